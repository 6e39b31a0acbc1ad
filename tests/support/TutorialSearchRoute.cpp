#include "support/TutorialSearchRoute.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

HttpAnswer answerOf(bool hasErrors, bool hasData, const QJsonObject &data, int status = 200)
{
    const QJsonObject body{{QStringLiteral("hasErrors"), hasErrors},
                           {QStringLiteral("hasData"), hasData},
                           {QStringLiteral("data"), data}};
    return HttpAnswer::json(QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

} // namespace

void serveTutorialSearch(LoopbackHttpServer &server, const QByteArray &key, const HttpAnswer &answer)
{
    server.answer("POST", "/sessions/search/share", answer);
    server.requireHeader("POST", "/sessions/search/share", "x-api-key", key, tutorialErrors(false, 403));
}

HttpAnswer tutorialLink(const QString &link)
{
    return answerOf(false, true, QJsonObject{{QStringLiteral("accessLink"), link}});
}

HttpAnswer tutorialNoData()
{
    return answerOf(false, false, QJsonObject());
}

HttpAnswer tutorialErrors(bool hasData, int status)
{
    return answerOf(true, hasData, QJsonObject{{QStringLiteral("message"), QStringLiteral("refused")}}, status);
}

HttpAnswer tutorialNotJson()
{
    return HttpAnswer::reply(200, "<html>Service unavailable</html>", "text/html");
}
