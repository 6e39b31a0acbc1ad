// The host program's part of a scene's "script": the steps of the check mode (object names of
// the plug-in's widgets to press) and the answers to the plug-in's modal boxes, in order. The
// scene loader has checked the script and queued its picks.
#pragma once

#include <QStringList>

struct CheckScript
{
    QStringList steps;
    QStringList answers;

    // The script of the scene file; empty when it has none or cannot be read.
    static CheckScript read(const QString &scenePath);
};
