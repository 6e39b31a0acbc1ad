// One of the two members a connection joins: its host element, its section measures and the
// catalogue profile, steel standard and grade it is designed with.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>

struct JointMember
{
    SyElementId elementId = 0;
    QString profileName;            // as the host gives it
    double width = 0.0;             // mm
    double height = 0.0;            // mm
    double flangeThickness = 0.0;   // mm
    double webThickness = 0.0;      // mm
    int profileFamily = 2;          // "HEA"
    QString catalogueProfile = QStringLiteral("HE 360 A");
    int steelStandard = 0;          // "STEEL_EN10025"
    int steelGrade = 2;             // "S 355"
};
