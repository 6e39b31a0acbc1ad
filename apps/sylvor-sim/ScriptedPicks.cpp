/*
 * Records the failures and leftovers of a scene's scripted picks and placements. The constructor
 * installs observers on the SimScript. They append a line to m_failures when a pick or placement
 * is asked with no answer left, or when a pick is refused, and each line quotes the plug-in's
 * status view as the prompt. Once the run is over, unusedPicks and unusedPlacements read the
 * answers that are still pending.
 */
#include "ScriptedPicks.h"

#include "CheckRun.h"

#include "simhost/SimScript.h"

namespace {

QString pickPlace(int number)
{
    return QStringLiteral("picks[%1]").arg(number);
}

QString placementPlace(int number)
{
    return QStringLiteral("placements[%1]").arg(number);
}

QString idsText(const QVector<SyElementId> &elements)
{
    QStringList ids;
    for (SyElementId id : elements)
        ids << QString::number(id);
    return QLatin1Char('[') + ids.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString pickText(const std::optional<QVector<SyElementId>> &pick)
{
    // An answer that holds no value is written as "null".
    return pick ? idsText(*pick) : QStringLiteral("null");
}

QString placementText(const std::optional<HostXYZ> &point)
{
    if (!point)
        return QStringLiteral("null");
    return QStringLiteral("[%1, %2, %3]").arg(point->x).arg(point->y).arg(point->z);
}

// What the plug-in's window asks for when it picks: its status view, on one line.
QString prompt()
{
    // simplified() folds line breaks and runs of spaces into single spaces, so the prompt fits on
    // one line.
    const QString text = CheckRun::statusText().simplified();
    return text.isEmpty() ? QStringLiteral("(empty status view)") : text;
}

} // namespace

ScriptedPicks::ScriptedPicks(SimScript &script) : m_script(script)
{
    m_script.setUnansweredPickObserver([this](int number) { noteUnanswered(pickPlace(number), QStringLiteral("Pick")); });
    m_script.setUnansweredPlacementObserver(
        [this](int number) { noteUnanswered(placementPlace(number), QStringLiteral("Placement")); });
    m_script.setRefusedPickObserver(
        [this](int number, const QVector<SyElementId> &answer, const QVector<SyElementId> &offered) {
            m_failures << QStringLiteral("Scripted pick %1 %2 names elements the prompt did not offer "
                                         "(offered: %3; the plug-in asked: %4)")
                              .arg(pickPlace(number), idsText(answer), idsText(offered), prompt());
        });
}

ScriptedPicks::~ScriptedPicks()
{
    // The observers capture this, so they are cleared before the object goes away. Otherwise the
    // script could call into a destroyed object.
    m_script.setUnansweredPickObserver({});
    m_script.setUnansweredPlacementObserver({});
    m_script.setRefusedPickObserver({});
}

QStringList ScriptedPicks::unusedPicks() const
{
    QStringList unused;
    const QList<std::optional<QVector<SyElementId>>> pending = m_script.pendingPickAnswers();
    for (int i = 0; i < pending.size(); ++i)
        unused << pickPlace(m_script.picksAsked() + i) + QLatin1Char(' ') + pickText(pending.at(i));
    return unused;
}

QStringList ScriptedPicks::unusedPlacements() const
{
    QStringList unused;
    const QList<std::optional<HostXYZ>> pending = m_script.pendingPlacementAnswers();
    for (int i = 0; i < pending.size(); ++i)
        unused << placementPlace(m_script.placementsAsked() + i) + QLatin1Char(' ') + placementText(pending.at(i));
    return unused;
}

void ScriptedPicks::noteUnanswered(const QString &place, const QString &kind)
{
    m_failures << QStringLiteral("%1 without a scripted answer: %2 (the plug-in asked: %3)").arg(kind, place, prompt());
}
