// One answer of a scene's script: the button to press (its text, or its role: yes, no, ok,
// cancel), and the dialog it is meant for (its object name or title; for a message box also its
// text), empty when it goes to the next box or dialog that comes up.
#pragma once

#include <QString>

struct ScriptedAnswer
{
    QString answer;
    QString dialog;

    // The answer as the run's report names it: "Ok", or "Ok (for VantrelDataProjectClass)".
    QString description() const
    {
        return dialog.isEmpty() ? answer : answer + QStringLiteral(" (for ") + dialog + QLatin1Char(')');
    }
};
