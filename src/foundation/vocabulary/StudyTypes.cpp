/*
 * Defines the study type names, the layout names and the version strings, and converts between
 * study type numbers and names. studyTypeName maps each number from 1 to 34 through one switch.
 * studyTypeFromName inverts that mapping by asking studyTypeName about a fixed list of numbers, so
 * a name changed in the switch changes both directions. isSteelConnectionType is a plain range
 * check over the same numbering.
 */
#include "foundation/vocabulary/StudyTypes.h"

// Study type names (numbers 16 to 18 share "ETecto2D", 20 and 21 share "Connect").
const QString studyTypeGHSnowWindSeism = QStringLiteral("GHSnowWindSeism");
const QString studyTypeWStrRafter = QStringLiteral("WStrRafter");
const QString studyTypeWStrPurlin = QStringLiteral("WStrPurlin");
const QString studyTypeWStrRidge = QStringLiteral("WStrRidge");
const QString studyTypeWStrFloor = QStringLiteral("WStrFloor");
const QString studyTypeWStrColumn = QStringLiteral("WStrColumn");
const QString studyTypeWStrSimpleGeneric = QStringLiteral("WStrSimpleGeneric");
const QString studyTypeWStrTrussHT = QStringLiteral("WStrTrussHT");
const QString studyTypeWStrTrussSTP = QStringLiteral("WStrTrussST_P");
const QString studyTypeWStrTrussSTA = QStringLiteral("WStrTrussST_A");
const QString studyTypeWStrTrussSTB = QStringLiteral("WStrTrussST_B");
const QString studyTypeWStrTrussSTL = QStringLiteral("WStrTrussST_L");
const QString studyTypeWStrTrussSTC = QStringLiteral("WStrTrussST_C");
const QString studyTypeBracingWall = QStringLiteral("BracingWall");
const QString studyTypeBracingWithDiaphragm = QStringLiteral("BracingWithDiaphragm");
const QString studyTypeETecto2D = QStringLiteral("ETecto2D");
const QString studyTypeETecto3D = QStringLiteral("ETecto3D");
const QString studyTypeConnect = QStringLiteral("Connect");
const QString studyTypeWJntGash1 = QStringLiteral("WJntGash1");
const QString studyTypeWJntGash2 = QStringLiteral("WJntGash2");
const QString studyTypeWJntGash3 = QStringLiteral("WJntGash3");
const QString studyTypeWJntGash4 = QStringLiteral("WJntGash4");
const QString studyTypeWJntJuxt = QStringLiteral("WJntJuxt");
const QString studyTypeWJntJuxtPlate = QStringLiteral("WJntJuxtPlate");
const QString studyTypeSJntBEPC = QStringLiteral("SJntBEPC");
const QString studyTypeSJntACLT = QStringLiteral("SJntACLT");
const QString studyTypeSJntBEPB = QStringLiteral("SJntBEPB");
const QString studyTypeSJntBSPL = QStringLiteral("SJntBSPL");
const QString studyTypeSJntFEP = QStringLiteral("SJntFEP");
const QString studyTypeSJntBASEC = QStringLiteral("SJntBASEC");
const QString studyTypeSJntBASEA = QStringLiteral("SJntBASEA");
const QString studyTypeUnknown = QStringLiteral("UnKnown");

// Layout names of the frame studies (attribute LayoutId).
const QString layout2DGeneral = QStringLiteral("2DGeneral");
const QString layout2DHorizontalExpress = QStringLiteral("2DHorizontalExpress");
const QString layout2DVerticalExpress = QStringLiteral("2DVerticalExpress");
const QString layout3DPlates = QStringLiteral("3DPlates");
const QString layout3DMembers = QStringLiteral("3DMembers");

// Versions: the Version attribute of every study written, and the analysis program's thresholds
// (lowest version for a session, library loading, the connection section, the connection document).
const QString studyVersion = QStringLiteral("6.0");
const QString eskolMinimumVersion = QStringLiteral("6.0.7.0");
const QString eskolLibraryVersion = QStringLiteral("6.3.0.0");
const QString eskolConnectSectionVersion = QStringLiteral("6.3.0.31");
const QString eskolConnectDocumentVersion = QStringLiteral("6.3.1.0");

// Any number with no case, including 0, negative numbers and anything above 34, falls to the
// default. For example, 17 gives "ETecto2D", while 0 and 35 both give "UnKnown".
QString studyTypeName(int type)
{
    switch (type) {
    case 1:
        return studyTypeGHSnowWindSeism;
    case 2:
        return studyTypeWStrRafter;
    case 3:
        return studyTypeWStrPurlin;
    case 4:
        return studyTypeWStrRidge;
    case 5:
        return studyTypeWStrFloor;
    case 6:
        return studyTypeWStrColumn;
    case 7:
        return studyTypeWStrSimpleGeneric;
    case 8:
        return studyTypeWStrTrussHT;
    case 9:
        return studyTypeWStrTrussSTP;
    case 10:
        return studyTypeWStrTrussSTA;
    case 11:
        return studyTypeWStrTrussSTB;
    case 12:
        return studyTypeWStrTrussSTL;
    case 13:
        return studyTypeWStrTrussSTC;
    case 14:
        return studyTypeBracingWall;
    case 15:
        return studyTypeBracingWithDiaphragm;
    // Because three numbers share one name here, the name alone cannot say which of 16, 17 or 18
    // produced it.
    case 16:
    case 17:
    case 18:
        return studyTypeETecto2D;
    case 19:
        return studyTypeETecto3D;
    case 20:
    case 21:
        return studyTypeConnect;
    case 22:
        return studyTypeWJntGash1;
    case 23:
        return studyTypeWJntGash2;
    case 24:
        return studyTypeWJntGash3;
    case 25:
        return studyTypeWJntGash4;
    case 26:
        return studyTypeWJntJuxt;
    case 27:
        return studyTypeWJntJuxtPlate;
    case 28:
        return studyTypeSJntBEPC;
    case 29:
        return studyTypeSJntACLT;
    case 30:
        return studyTypeSJntBEPB;
    case 31:
        return studyTypeSJntBSPL;
    case 32:
        return studyTypeSJntFEP;
    case 33:
        return studyTypeSJntBASEC;
    case 34:
        return studyTypeSJntBASEA;
    default:
        return studyTypeUnknown;
    }
}

// Runs a linear scan over 25 numbers, calling studyTypeName for each and comparing the result with
// the input as exact, case-sensitive QString text. For example, "Connect" returns 20, "connect"
// returns 0, and "UnKnown" returns 0 because no listed number maps to it.
int studyTypeFromName(const QString &name)
{
    // The wood connections (22 to 27) are never read back by name.
    static const int readable[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                   16, 19, 20, 28, 29, 30, 31, 32, 33, 34};
    // Numbers 17, 18 and 21 are left out of the list, so each name has at most one candidate. The
    // first match is therefore the only match.
    for (int type : readable) {
        if (studyTypeName(type) == name)
            return type;
    }
    // 0 lies outside firstStudyType..lastStudyType, so callers can tell a failed lookup from a
    // real type. Passing this 0 back to studyTypeName gives "UnKnown".
    return 0;
}

bool isSteelConnectionType(int type)
{
    // The bounds are inclusive. For example, 28 and 34 give true, while 27 (WJntJuxtPlate) and 35
    // give false.
    return type >= 28 && type <= 34;
}
