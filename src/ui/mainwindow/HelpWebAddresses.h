// The web addresses behind the help menu's two video entries. Each is a value of the plug-in's
// registry group "Settings"; its default names the domain that the entry's text shows in
// parentheses ("Video tutorials (video.example.com)", "Video tutorials (tutora.vorlen.com)").
#pragma once

#include <QString>
#include <QUrl>

// The product's video channel page, opened by the video-tutorials entry.
extern const QString registryValueVideoPage; // "VideoPage"
extern const QString defaultVideoPageAddress; // "https://video.example.com/vantrel"

// The tutorial search service, asked by the video-help entry.
extern const QString registryValueTutorialService; // "TutorialService"
extern const QString defaultTutorialServiceAddress; // "https://tutora.vorlen.com"

// The address held under the registry value when it is an absolute http or https address with a
// host, the default otherwise.
QUrl videoPageAddress();
QUrl tutorialServiceAddress();
