/*
 * Builds the tutorial service's search answers and puts one of them on the loopback server's
 * search route, behind the API key check. Every JSON answer is a compact body with the same three
 * fields: hasErrors, hasData and data.
 */
#include "support/TutorialSearchRoute.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The flags and the data object are set independently. tutorialErrors(true) says there is data,
// yet data holds only a message and no accessLink, so a reader of the answer has to weigh both
// flags.
HttpAnswer answerOf(bool hasErrors, bool hasData, const QJsonObject &data)
{
    const QJsonObject body{{QStringLiteral("hasErrors"), hasErrors},
                           {QStringLiteral("hasData"), hasData},
                           {QStringLiteral("data"), data}};
    return HttpAnswer::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

} // namespace

void serveTutorialSearch(LoopbackHttpServer &server, const QByteArray &key, const HttpAnswer &answer)
{
    server.answer("POST", "/sessions/search/share", answer.onlyWithHeader("x-api-key", key));
}

HttpAnswer tutorialLink(const QString &link)
{
    return answerOf(false, true, QJsonObject{{QStringLiteral("accessLink"), link}});
}

HttpAnswer tutorialNoData()
{
    return answerOf(false, false, QJsonObject());
}

HttpAnswer tutorialErrors(bool hasData)
{
    return answerOf(true, hasData, QJsonObject{{QStringLiteral("message"), QStringLiteral("refused")}});
}

HttpAnswer tutorialNotJson()
{
    // The status is 200, so nothing but the body's parse fails.
    return HttpAnswer::reply(200, "<html>Service unavailable</html>", "text/html");
}
