// The picks of a check run, as the scene scripts them: while it lives, every pick the plug-in
// asks once the scene's picks are used up is noted with what the plug-in's window asked for
// (the host still answers it "cancelled", as a user who gives up), and at the end the picks no
// pick took are told. Picks are named by their place in the scene's script, "picks[2]".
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

    // One line for each pick asked with no scripted answer left.
    const QStringList &failures() const { return m_failures; }
    // The scripted picks no pick took, each with its answer ("picks[2] [3, 4]", "picks[3] null").
    QStringList unusedPicks() const;

private:
    void noteUnanswered(int number);

    SimScript &m_script;
    QStringList m_failures;
};
