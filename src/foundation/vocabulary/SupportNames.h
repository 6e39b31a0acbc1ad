// Names of the host's support elements and the axis name of the angle operations.
#pragma once

#include <QString>

// Host group of the support elements and the support element names.
extern const QString supportGroup; // "Appuis"
extern const QString supportPinned; // "Appui Articulé"
extern const QString supportFixed; // "Appui Encastré"
extern const QString supportRoller; // "Appui Rouleau"
extern const QString supportFree; // "Appui Libre"
extern const QString supportOther; // "Appui Divers"

// Axis name of the angle of a direction with the vertical axis.
extern const QString axisZ; // "Z"
