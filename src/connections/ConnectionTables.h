#pragma once

#include <QString>

// The tables the steel and wood connections share: bolt classes, diameters and types, the
// names of the standard elements of bolts and anchor rods, and the codes of the wood fastener
// document. Each decoder answers its default for a text it does not list, each encoder its
// default for a code or diameter it does not list.

int boltClassCode(const QString &text);     // "4.6" 0 ... "10.9" 7; default 5
QString boltClassText(int code);            // default "5.6"

int boltDiameter(const QString &text);      // "M8" 8 ... "M30" 30 (mm); default 18
QString boltDiameterText(int millimetres);  // default "M18"

int boltTypeCode(const QString &text);      // "BT_Simple" 1 ... "BT_RectPlate" 4; default 1
QString boltTypeText(int code);             // "BT_Double" 0 ... "BT_RectPlate" 4; default "BT_Simple"
// The translated label of an anchor rod kind 1 to 4; the empty text for any other kind.
QString anchorRodLabel(int code);

// Standard-element names by diameter (mm), e.g. "AN M16-1RD-1E"; a diameter outside 8, 10, 12,
// 14, 16, 18, 20, 22, 24, 27 and 30 gives the name of the family's default diameter.
QString anElementName(int diameter);        // default "AN M18-1RD-1E"
QString anrElementName(int diameter);       // default "ANR M20-2RD-3E"
QString ancElementName(int diameter);       // default "ANC M20-2RD-3E"
QString boltElementName(int diameter);      // default "BL M18-2RD-1E"

// The organ types of the wood fastener document ("T_BOLTS" ... "T_SCREWINF"), by their codes.
enum WoodOrganType {
    OrganBolts = 0,
    OrganRods = 1,
    OrganNails = 2,
    OrganCrampsDouble = 3,
    OrganRings = 4,
    OrganScrewsUp = 5,
    OrganScrewsDown = 6
};

// Codes of the wood fastener document; 0 for a text not listed.
int nodePositionCode(const QString &text);      // "T_ENDNODE" 0, "T_INTERMEDIATENODE" 1
int sectionNodeTypeCode(const QString &text);   // "T_ENDNODE" 0, "T_INTERMEDIATENODE" 1
int organTypeCode(const QString &text);         // "T_BOLTS" OrganBolts ... "T_SCREWINF" OrganScrewsDown
// The element that holds the reference of the fastener of an organ type ("p1_Bolt_Dref" for
// bolts, "p1_Rod_Ref" for rods ...); the bolts' for a code not listed.
QString organReferenceElement(int organType);
// The diameter (mm) a rod reference gives by the number after its letters ("TF 12" 12,
// "TF 7.5" 7.5); the default of boltDiameter, 18, for a reference that gives none.
double rodDiameter(const QString &reference);
int distributionModeCode(const QString &text);  // "T_CENTER" 0, "T_P1" 1, "T_P2" 2
int distributionTypeCode(const QString &text);  // "T_DPARALLEL" 0 ... "T_DANGLES" 3
