// Study type names of the analysis program, layout names of the frame studies and
// the analysis program's version thresholds.
#pragma once

#include <QString>

// Study type names (numbers 16 to 18 share "ETecto2D", 20 and 21 share "Connect").
extern const QString studyTypeGHSnowWindSeism; // "GHSnowWindSeism"
extern const QString studyTypeWStrRafter; // "WStrRafter"
extern const QString studyTypeWStrPurlin; // "WStrPurlin"
extern const QString studyTypeWStrRidge; // "WStrRidge"
extern const QString studyTypeWStrFloor; // "WStrFloor"
extern const QString studyTypeWStrColumn; // "WStrColumn"
extern const QString studyTypeWStrSimpleGeneric; // "WStrSimpleGeneric"
extern const QString studyTypeWStrTrussHT; // "WStrTrussHT"
extern const QString studyTypeWStrTrussSTP; // "WStrTrussST_P"
extern const QString studyTypeWStrTrussSTA; // "WStrTrussST_A"
extern const QString studyTypeWStrTrussSTB; // "WStrTrussST_B"
extern const QString studyTypeWStrTrussSTL; // "WStrTrussST_L"
extern const QString studyTypeWStrTrussSTC; // "WStrTrussST_C"
extern const QString studyTypeBracingWall; // "BracingWall"
extern const QString studyTypeBracingWithDiaphragm; // "BracingWithDiaphragm"
extern const QString studyTypeETecto2D; // "ETecto2D"
extern const QString studyTypeETecto3D; // "ETecto3D"
extern const QString studyTypeConnect; // "Connect"
extern const QString studyTypeWJntGash1; // "WJntGash1"
extern const QString studyTypeWJntGash2; // "WJntGash2"
extern const QString studyTypeWJntGash3; // "WJntGash3"
extern const QString studyTypeWJntGash4; // "WJntGash4"
extern const QString studyTypeWJntJuxt; // "WJntJuxt"
extern const QString studyTypeWJntJuxtPlate; // "WJntJuxtPlate"
extern const QString studyTypeSJntBEPC; // "SJntBEPC"
extern const QString studyTypeSJntACLT; // "SJntACLT"
extern const QString studyTypeSJntBEPB; // "SJntBEPB"
extern const QString studyTypeSJntBSPL; // "SJntBSPL"
extern const QString studyTypeSJntFEP; // "SJntFEP"
extern const QString studyTypeSJntBASEC; // "SJntBASEC"
extern const QString studyTypeSJntBASEA; // "SJntBASEA"
extern const QString studyTypeUnknown; // "UnKnown"

// Layout names of the frame studies (attribute LayoutId).
extern const QString layout2DGeneral; // "2DGeneral"
extern const QString layout2DHorizontalExpress; // "2DHorizontalExpress"
extern const QString layout2DVerticalExpress; // "2DVerticalExpress"
extern const QString layout3DPlates; // "3DPlates"
extern const QString layout3DMembers; // "3DMembers"

// Versions: the Version attribute of every study written, and the analysis program's thresholds
// (lowest version for a session, library loading, the connection section, the connection document).
extern const QString studyVersion; // "6.0"
extern const QString eskolMinimumVersion; // "6.0.7.0"
extern const QString eskolLibraryVersion; // "6.3.0.0"
extern const QString eskolConnectSectionVersion; // "6.3.0.31"
extern const QString eskolConnectDocumentVersion; // "6.3.1.0"

constexpr int firstStudyType = 1;
constexpr int lastStudyType = 34;

// The type name of a study type number; studyTypeUnknown for a number without a name.
QString studyTypeName(int type);

// The type number of a name read back from the analysis program's project file: the first number
// of each name (16 for "ETecto2D", 20 for "Connect"); 0 for any other text, the wood-connection
// names included. Exact and case-sensitive.
int studyTypeFromName(const QString &name);

// The steel connection studies, 28 to 34.
bool isSteelConnectionType(int type);
