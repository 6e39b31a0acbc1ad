// What the engineer defined in the analysis program for a timber joint made with dowel-type
// fasteners: the two members, the fastener and the distribution of the fasteners. Lengths are
// millimetres.
#pragma once

#include <QString>

struct WoodMemberProperties
{
    int libraryTable = 1;
    QString grade = QStringLiteral("C24");
    int nodePosition = 0;
    int sectionType = 0;
};

struct WoodOrganRecord
{
    WoodMemberProperties member1;
    WoodMemberProperties member2;

    int organType = 0;                          // "T_BOLTS"
    int boltDiameter = 16;
    int boltClass = 5;                          // "6.8"
    QString organReference = QStringLiteral("M16");
    QString rodClass = QStringLiteral("S235");

    int distributionMode = 0;                   // "T_CENTER"
    double centreX = 0.0;
    double centreZ = 0.0;
    int distributionType = 0;                   // "T_DPARALLEL"
    int countAlongX = 2;                        // along member 1's x axis
    int countAlongZ = 2;                        // along member 1's z axis
    double spacingX = 100.0;
    double spacingZ = 100.0;

    int fastenerKind = 0;                       // 0: the fasteners carry no label
};
