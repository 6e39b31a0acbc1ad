// The picks and placements of a check run, as the scene scripts them: while it lives, every pick
// or placement the plug-in asks once the scene's are used up is noted with what the plug-in's
// window asked for (the host still answers it "cancelled", as a user who gives up), so is a pick
// that names elements the prompt did not offer (the host refuses it as cancelled), and at the end
// the picks and placements nothing took are told. They are named by their place in the scene's
// script, "picks[2]", "placements[0]".
#pragma once

#include <QStringList>

class SimScript;

class ScriptedPicks
{
public:
    explicit ScriptedPicks(SimScript &script);
    ~ScriptedPicks();
    ScriptedPicks(const ScriptedPicks &) = delete;
    ScriptedPicks &operator=(const ScriptedPicks &) = delete;

    // One line for each pick or placement asked with no scripted answer left, and for each pick
    // that named elements the prompt did not offer.
    const QStringList &failures() const { return m_failures; }
    // The scripted picks and placements nothing took, each with its answer ("picks[2] [3, 4]",
    // "picks[3] null", "placements[1] [0, 0, 0]").
    QStringList unusedPicks() const;
    QStringList unusedPlacements() const;

private:
    void noteUnanswered(const QString &place, const QString &kind);

    SimScript &m_script;
    QStringList m_failures;
};
