// The web addresses behind the help menu's two video entries. Each is a value of the plug-in's
// registry group "Settings"; its default names the domain that the entry's text shows in
// parentheses ("Video tutorials (videos.vorlen.com)", "Video tutorials (tutora.vorlen.com)").
#pragma once

#include <QString>
#include <QUrl>

// The product's video channel page, opened by the video-tutorials entry.
extern const QString registryValueVideoPage; // "VideoPage"
extern const QString defaultVideoPageAddress; // "https://videos.vorlen.com/vantrel"

// The tutorial search service, asked by the video-help entry.
extern const QString registryValueTutorialService; // "TutorialService"
extern const QString defaultTutorialServiceAddress; // "https://tutora.vorlen.com"

// The key the tutorial search service asks for in its "x-api-key" header: a value of the same
// registry group, with no default (an empty value: the search is not set up).
extern const QString registryValueTutorialApiKey; // "TutorialApiKey"
// The search request's path on the service.
extern const QString tutorialSearchPath; // "/sessions/search/share"

// The video page held under the registry value when it is an absolute http or https address with
// a host, the default otherwise.
QUrl videoPageAddress();
// The tutorial service held under the registry value when it is an https address, or an http
// address of a loopback host; the default otherwise.
QUrl tutorialServiceAddress();
// The key as stored, without blanks at its ends; empty when none is stored.
QString tutorialApiKey();

// A help file of the plug-in folder's "Language" sub-folder.
QString helpFilePath(const QString &pluginFolder, const QString &fileName);
