/*
 * Reads the "script" object of a scene's JSON file into a CheckScript. A missing or empty path, an
 * unreadable file or invalid JSON all give an empty script.
 */
#include "CheckScript.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QStringList texts(const QJsonValue &value)
{
    QStringList result;
    // A value that is not an array gives an empty list, and an entry that is not text becomes an
    // empty step.
    for (const QJsonValue &entry : value.toArray())
        result << entry.toString();
    return result;
}

// Each answer is a text, or {"dialog": text, "answer": text}.
QVector<ScriptedAnswer> scriptedAnswers(const QJsonValue &value)
{
    QVector<ScriptedAnswer> result;
    for (const QJsonValue &entry : value.toArray()) {
        if (entry.isObject()) {
            const QJsonObject named = entry.toObject();
            // A missing "dialog" gives an empty name, which ModalDriver treats like a plain-text
            // answer given to whichever dialog comes.
            result.append({named.value(QStringLiteral("answer")).toString(), named.value(QStringLiteral("dialog")).toString()});
        } else {
            result.append({entry.toString(), QString()});
        }
    }
    return result;
}

} // namespace

CheckScript CheckScript::read(const QString &scenePath)
{
    QFile file(scenePath);
    if (scenePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject script = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("script")).toObject();
    return {texts(script.value(QStringLiteral("steps"))), scriptedAnswers(script.value(QStringLiteral("answers"))),
            script.value(QStringLiteral("zoningService")).toString()};
}
