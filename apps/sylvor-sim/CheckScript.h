// The host program's part of a scene's "script": the steps of the check mode (object names of
// the plug-in's widgets to press), the answers to the plug-in's modal boxes and dialogs, in order,
// and where the run finds the zoning service. The scene loader has checked the script and queued
// its picks.
#pragma once

#include "ScriptedAnswer.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct CheckScript
{
    QStringList steps;
    QVector<ScriptedAnswer> answers;
    // The base address of the zoning service the run may ask; empty when the scene names none.
    QString zoningService;

    // The script of the scene file; empty when it has none or cannot be read.
    static CheckScript read(const QString &scenePath);
};
