/*
 * Holds two fixed tables for the main window: one row per view button, giving its object name, the
 * study type it lists, the sub-type pattern and whether the pattern property is set at all, plus
 * the names of the sections' studies scroll areas. Each table is a function-local static, built on
 * the first call and then returned by const reference, so every caller reads the same instance.
 * The wr0 to wr5 prefixes of the button names match the prefixes of the scroll area names.
 */
#include "ui/mainwindow/ViewButtons.h"

const QVector<ViewButton> &viewButtons()
{
    // Rows run section by section, wr0 to wr5. A patternProperty of true with an empty pattern
    // differs from false: the button carries the property, but it holds an empty value. Buttons
    // that share a study type, such as the three ETecto2D and the two ETecto3D rows, differ only
    // by pattern, and those patterns are the codes that subTypeOf in WorkingCopyStudies returns
    // for those types. "T_ARETIER|T_NOUE" joins two of the ridge codes with '|'.
    static const QVector<ViewButton> buttons = {
        {QStringLiteral("wr0_pb1_Chevron"), QStringLiteral("WStrRafter"), QString(), true},
        {QStringLiteral("wr0_pb2_Pannes"), QStringLiteral("WStrPurlin"), QString(), true},
        {QStringLiteral("wr0_pb3_Arba"), QStringLiteral("WStrRidge"), QStringLiteral("T_ARBA"), true},
        {QStringLiteral("wr0_pb4_Aretier"), QStringLiteral("WStrRidge"), QStringLiteral("T_ARETIER|T_NOUE"), true},
        {QStringLiteral("wr0_pb5_Solives"), QStringLiteral("WStrFloor"), QString(), true},
        {QStringLiteral("wr0_pb6_Poteaux"), QStringLiteral("WStrColumn"), QString(), true},
        {QStringLiteral("wr0_pb7_Generique"), QStringLiteral("WStrSimpleGeneric"), QString(), true},
        {QStringLiteral("wr1_pb1_DF"), QStringLiteral("WStrTrussHT"), QString(), false},
        {QStringLiteral("wr1_pb2_FP"), QStringLiteral("WStrTrussST_P"), QString(), false},
        {QStringLiteral("wr1_pb3_FA"), QStringLiteral("WStrTrussST_A"), QString(), false},
        {QStringLiteral("wr1_pb4_FB"), QStringLiteral("WStrTrussST_B"), QString(), false},
        {QStringLiteral("wr1_pb5_FL"), QStringLiteral("WStrTrussST_L"), QString(), false},
        {QStringLiteral("wr1_pb6_FC"), QStringLiteral("WStrTrussST_C"), QString(), false},
        {QStringLiteral("wr2_pb1_Paroi"), QStringLiteral("BracingWall"), QString(), false},
        {QStringLiteral("wr2_pb2_Ossature"), QStringLiteral("BracingWithDiaphragm"), QString(), false},
        {QStringLiteral("wr3_pb1_Verticale"), QStringLiteral("ETecto2D"), QStringLiteral("2DVerticalExpress"), true},
        {QStringLiteral("wr3_pb2_Horizontale"), QStringLiteral("ETecto2D"), QStringLiteral("2DHorizontalExpress"), true},
        {QStringLiteral("wr3_pb3_X"), QStringLiteral("ETecto2D"), QStringLiteral("2DGeneral"), true},
        {QStringLiteral("wr4_pb1_Standard"), QStringLiteral("ETecto3D"), QStringLiteral("3DMembers"), true},
        {QStringLiteral("wr4_pb2_Coques"), QStringLiteral("ETecto3D"), QStringLiteral("3DPlates"), true},
        {QStringLiteral("wr5_pb1_Gash_ArbaEntrait"), QStringLiteral("WJntGash1"), QString(), false},
        {QStringLiteral("wr5_pb1_Gash_CFArbaEntrait"), QStringLiteral("WJntGash2"), QString(), false},
        {QStringLiteral("wr5_pb1_Gash_ArbaPoincon"), QStringLiteral("WJntGash3"), QString(), false},
        {QStringLiteral("wr5_pb1_Gash_CFPoincon"), QStringLiteral("WJntGash4"), QString(), false},
        {QStringLiteral("wr5_pb2_Directs"), QStringLiteral("WJntJuxt"), QString(), false},
        {QStringLiteral("wr5_pb3_Plates"), QStringLiteral("WJntJuxtPlate"), QString(), false},
        {QStringLiteral("wr5_pb4_PoutrePoteau_Plates"), QStringLiteral("SJntBEPC"), QString(), false},
        {QStringLiteral("wr5_pb4_PoutrePoteau_Cleats"), QStringLiteral("SJntACLT"), QString(), false},
        {QStringLiteral("wr5_pb5_PoutrePoutre_Plates"), QStringLiteral("SJntBEPB"), QString(), false},
        {QStringLiteral("wr5_pb5_PoutrePoutre_Splices"), QStringLiteral("SJntBSPL"), QString(), false},
        {QStringLiteral("wr5_pb5_PoutrePoutre_Cleats"), QStringLiteral("SJntFEP"), QString(), false},
        {QStringLiteral("wr5_pb6_PiedsPoteau_Art"), QStringLiteral("SJntBASEA"), QString(), false},
        {QStringLiteral("wr5_pb6_PiedsPoteau_Enc"), QStringLiteral("SJntBASEC"), QString(), false},
    };
    // The reference points at the static, so it stays valid for the rest of the program.
    return buttons;
}

const QStringList &studiesScrollAreaNames()
{
    // Ten names: one each for wr0 to wr5, then four more under wr5 for its Wood1 and steel1 to
    // steel3 groups.
    static const QStringList names = {
        QStringLiteral("wr0_studiesScrollArea"),       QStringLiteral("wr1_studiesScrollArea"),
        QStringLiteral("wr2_studiesScrollArea"),       QStringLiteral("wr3_studiesScrollArea"),
        QStringLiteral("wr4_studiesScrollArea"),       QStringLiteral("wr5_studiesScrollArea"),
        QStringLiteral("wr5_Wood1_studiesScrollArea"), QStringLiteral("wr5_steel1_studiesScrollArea"),
        QStringLiteral("wr5_steel2_studiesScrollArea"), QStringLiteral("wr5_steel3_studiesScrollArea"),
    };
    // Same one-time static initialisation as the buttons table.
    return names;
}
