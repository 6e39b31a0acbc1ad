// The tutorial service's search route on the loopback server: the key check and the kinds of
// answer the service gives.
//
//   LoopbackHttpServer server;
//   serveTutorialSearch(server, key, tutorialLink("https://tutorials.example.com/t/42"));
#pragma once

#include "support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QString>

// POST "/sessions/search/share" (any query) answers `answer`; a request without the header
// "x-api-key" holding `key` gets 401.
void serveTutorialSearch(LoopbackHttpServer &server, const QByteArray &key, const HttpAnswer &answer);

// A tutorial found: the link to open.
HttpAnswer tutorialLink(const QString &link);
// Nothing found.
HttpAnswer tutorialNoData();
// The service's own error answer, with or without data.
HttpAnswer tutorialErrors(bool hasData = false);
// A body that is not JSON.
HttpAnswer tutorialNotJson();
