#include "CheckScript.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QStringList texts(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &entry : value.toArray())
        result << entry.toString();
    return result;
}

} // namespace

CheckScript CheckScript::read(const QString &scenePath)
{
    QFile file(scenePath);
    if (scenePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject script = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("script")).toObject();
    return {texts(script.value(QStringLiteral("steps"))), texts(script.value(QStringLiteral("answers")))};
}
