// The scripted answers of the simulated user, each kind in its own first-in first-out queue.
// An interactive operation takes the next answer of its kind; an empty queue answers
// "cancelled".
#pragma once

#include "simhost/SimProject.h"
#include "syapi3d/SyAPI3D.h"

#include <QQueue>
#include <QVector>

#include <functional>
#include <optional>

class SimScript
{
public:
    // Picking: the user picks these elements (an empty list: he confirms without picking).
    void pick(const QVector<SyElementId> &elements);
    void cancelPick();
    // The next pick, or no value when the user cancels (also when nothing is scripted).
    std::optional<QVector<SyElementId>> takePick();
    // How many picks were asked so far, answered or not.
    int picksAsked() const { return m_picksAsked; }
    // The answers no pick has taken yet, in order (no value: a cancel).
    QList<std::optional<QVector<SyElementId>>> pendingPickAnswers() const { return m_picks; }
    // Called for each pick asked when no answer is left, with its number among the picks asked
    // (from 0), before it answers "cancelled"; an empty function calls nothing.
    void setUnansweredPickObserver(std::function<void(int)> observer) { m_unansweredPick = std::move(observer); }
    // Tells that the last pick taken named elements the prompt did not offer (a user can pick only
    // among them): the observer hears its number, its answer and the elements offered.
    void refuseLastPick(const QVector<SyElementId> &answer, const QVector<SyElementId> &offered);
    using RefusedPickObserver = std::function<void(int, const QVector<SyElementId> &, const QVector<SyElementId> &)>;
    void setRefusedPickObserver(RefusedPickObserver observer) { m_refusedPick = std::move(observer); }

    // Placing: the user drops the elements at this point (the base point goes there).
    void place(const HostXYZ &target);
    void cancelPlacement();
    // The next placement, or no value when the user cancels (also when nothing is scripted).
    std::optional<HostXYZ> takePlacement();
    // How many placements were asked so far, answered or not.
    int placementsAsked() const { return m_placementsAsked; }
    // The answers no placement has taken yet, in order (no value: a cancel).
    QList<std::optional<HostXYZ>> pendingPlacementAnswers() const { return m_placements; }
    // Called for each placement asked when no answer is left, with its number among the
    // placements asked (from 0), before it answers "cancelled".
    void setUnansweredPlacementObserver(std::function<void(int)> observer)
    {
        m_unansweredPlacement = std::move(observer);
    }

    // Host dialogs: the user answers with this code (1 accepted, 0 cancelled).
    void answerDialog(int answer);
    // The next answer; 0 (cancelled) when nothing is scripted.
    int takeDialogAnswer();

    // The host's project-data dialog: the user makes this edit before closing it.
    void editProject(const SimProjectEdit &edit);
    // The next edit; no value (the user changed nothing) when nothing is scripted.
    std::optional<SimProjectEdit> takeProjectEdit();

    int pendingPicks() const { return m_picks.size(); }
    int pendingPlacements() const { return m_placements.size(); }
    int pendingDialogAnswers() const { return m_dialogs.size(); }

private:
    QQueue<std::optional<QVector<SyElementId>>> m_picks;
    int m_picksAsked = 0;
    std::function<void(int)> m_unansweredPick;
    RefusedPickObserver m_refusedPick;
    QQueue<std::optional<HostXYZ>> m_placements;
    int m_placementsAsked = 0;
    std::function<void(int)> m_unansweredPlacement;
    QQueue<int> m_dialogs;
    QQueue<SimProjectEdit> m_projectEdits;
};
