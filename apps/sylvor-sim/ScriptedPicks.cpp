#include "ScriptedPicks.h"

#include "CheckRun.h"

#include "simhost/SimScript.h"

namespace {

QString pickPlace(int number)
{
    return QStringLiteral("picks[%1]").arg(number);
}

QString pickText(const std::optional<QVector<SyElementId>> &pick)
{
    if (!pick)
        return QStringLiteral("null");
    QStringList ids;
    for (SyElementId id : *pick)
        ids << QString::number(id);
    return QLatin1Char('[') + ids.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// What the plug-in's window asks for when it picks: its status view, on one line.
QString prompt()
{
    const QString text = CheckRun::statusText().simplified();
    return text.isEmpty() ? QStringLiteral("(empty status view)") : text;
}

} // namespace

ScriptedPicks::ScriptedPicks(SimScript &script) : m_script(script)
{
    m_script.setUnansweredPickObserver([this](int number) { noteUnanswered(number); });
}

ScriptedPicks::~ScriptedPicks()
{
    m_script.setUnansweredPickObserver({});
}

QStringList ScriptedPicks::unusedPicks() const
{
    QStringList unused;
    const QList<std::optional<QVector<SyElementId>>> pending = m_script.pendingPickAnswers();
    for (int i = 0; i < pending.size(); ++i)
        unused << pickPlace(m_script.picksAsked() + i) + QLatin1Char(' ') + pickText(pending.at(i));
    return unused;
}

void ScriptedPicks::noteUnanswered(int number)
{
    m_failures << QStringLiteral("Pick without a scripted answer: %1 (the plug-in asked: %2)").arg(pickPlace(number), prompt());
}
