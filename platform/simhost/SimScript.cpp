/*
 * Hands out the scripted answers queued by pick, place, answerDialog and editProject, one per
 * request, in the order they were queued. Picks and placements also count every request, answered
 * or not. That count gives the unanswered observers the request's number and lets refuseLastPick
 * name the pick taken last.
 */
#include "simhost/SimScript.h"

void SimScript::pick(const QVector<SyElementId> &elements) { m_picks.enqueue(elements); }
void SimScript::cancelPick() { m_picks.enqueue(std::nullopt); }

std::optional<QVector<SyElementId>> SimScript::takePick()
{
    // The count rises before the queue is read, so a request that finds the queue empty still gets
    // its number: the third pick asked is number 2.
    const int number = m_picksAsked++;
    if (!m_picks.isEmpty())
        return m_picks.dequeue();
    if (m_unansweredPick)
        m_unansweredPick(number);
    return std::nullopt;
}

void SimScript::place(const HostXYZ &target) { m_placements.enqueue(target); }
void SimScript::cancelPlacement() { m_placements.enqueue(std::nullopt); }

void SimScript::refuseLastPick(const QVector<SyElementId> &answer, const QVector<SyElementId> &offered)
{
    // The pick taken last has number picksAsked minus one, since takePick raised the count on
    // taking it.
    if (m_refusedPick)
        m_refusedPick(m_picksAsked - 1, answer, offered);
}

std::optional<HostXYZ> SimScript::takePlacement()
{
    const int number = m_placementsAsked++;
    if (!m_placements.isEmpty())
        return m_placements.dequeue();
    if (m_unansweredPlacement)
        m_unansweredPlacement(number);
    return std::nullopt;
}

void SimScript::answerDialog(int answer) { m_dialogs.enqueue(answer); }

// An empty queue answers 0, the same code a scripted cancel gives, so the caller cannot tell the
// two apart.
int SimScript::takeDialogAnswer() { return m_dialogs.isEmpty() ? 0 : m_dialogs.dequeue(); }

void SimScript::editProject(const SimProjectEdit &edit) { m_projectEdits.enqueue(edit); }

std::optional<SimProjectEdit> SimScript::takeProjectEdit()
{
    if (m_projectEdits.isEmpty())
        return std::nullopt;
    return m_projectEdits.dequeue();
}
