#include "foundation/vocabulary/SupportNames.h"

// Host group of the support elements and the support element names.
const QString supportGroup = QStringLiteral("Appuis");
const QString supportPinned = QStringLiteral("Appui Articulé");
const QString supportFixed = QStringLiteral("Appui Encastré");
const QString supportRoller = QStringLiteral("Appui Rouleau");
const QString supportFree = QStringLiteral("Appui Libre");
const QString supportOther = QStringLiteral("Appui Divers");

// Axis name of the angle of a direction with the vertical axis.
const QString axisZ = QStringLiteral("Z");
