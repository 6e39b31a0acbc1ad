#include "ui/mainwindow/ViewButtons.h"

const QVector<ViewButton> &viewButtons()
{
    static const QVector<ViewButton> buttons = {
        {QStringLiteral("wr0_pb1_Chevron"), QStringLiteral("WStrRafter"), QString()},
        {QStringLiteral("wr0_pb2_Pannes"), QStringLiteral("WStrPurlin"), QString()},
        {QStringLiteral("wr0_pb3_Arba"), QStringLiteral("WStrRidge"), QStringLiteral("T_ARBA")},
        {QStringLiteral("wr0_pb4_Aretier"), QStringLiteral("WStrRidge"), QStringLiteral("T_ARETIER|T_NOUE")},
        {QStringLiteral("wr0_pb5_Solives"), QStringLiteral("WStrFloor"), QString()},
        {QStringLiteral("wr0_pb6_Poteaux"), QStringLiteral("WStrColumn"), QString()},
        {QStringLiteral("wr0_pb7_Generique"), QStringLiteral("WStrSimpleGeneric"), QString()},
        {QStringLiteral("wr1_pb1_DF"), QStringLiteral("WStrTrussHT"), QString()},
        {QStringLiteral("wr1_pb2_FP"), QStringLiteral("WStrTrussST_P"), QString()},
        {QStringLiteral("wr1_pb3_FA"), QStringLiteral("WStrTrussST_A"), QString()},
        {QStringLiteral("wr1_pb4_FB"), QStringLiteral("WStrTrussST_B"), QString()},
        {QStringLiteral("wr1_pb5_FL"), QStringLiteral("WStrTrussST_L"), QString()},
        {QStringLiteral("wr1_pb6_FC"), QStringLiteral("WStrTrussST_C"), QString()},
        {QStringLiteral("wr2_pb1_Paroi"), QStringLiteral("BracingWall"), QString()},
        {QStringLiteral("wr2_pb2_Ossature"), QStringLiteral("BracingWithDiaphragm"), QString()},
        {QStringLiteral("wr3_pb1_Verticale"), QStringLiteral("ETecto2D"), QStringLiteral("2DVerticalExpress")},
        {QStringLiteral("wr3_pb2_Horizontale"), QStringLiteral("ETecto2D"), QStringLiteral("2DHorizontalExpress")},
        {QStringLiteral("wr3_pb3_X"), QStringLiteral("ETecto2D"), QStringLiteral("2DGeneral")},
        {QStringLiteral("wr4_pb1_Standard"), QStringLiteral("ETecto3D"), QStringLiteral("3DMembers")},
        {QStringLiteral("wr4_pb2_Coques"), QStringLiteral("ETecto3D"), QStringLiteral("3DPlates")},
        {QStringLiteral("wr5_pb1_Gash_ArbaEntrait"), QStringLiteral("WJntGash1"), QString()},
        {QStringLiteral("wr5_pb1_Gash_CFArbaEntrait"), QStringLiteral("WJntGash2"), QString()},
        {QStringLiteral("wr5_pb1_Gash_ArbaPoincon"), QStringLiteral("WJntGash3"), QString()},
        {QStringLiteral("wr5_pb1_Gash_CFPoincon"), QStringLiteral("WJntGash4"), QString()},
        {QStringLiteral("wr5_pb2_Directs"), QStringLiteral("WJntJuxt"), QString()},
        {QStringLiteral("wr5_pb3_Plates"), QStringLiteral("WJntJuxtPlate"), QString()},
        {QStringLiteral("wr5_pb4_PoutrePoteau_Plates"), QStringLiteral("SJntBEPC"), QString()},
        {QStringLiteral("wr5_pb4_PoutrePoteau_Cleats"), QStringLiteral("SJntACLT"), QString()},
        {QStringLiteral("wr5_pb5_PoutrePoutre_Plates"), QStringLiteral("SJntBEPB"), QString()},
        {QStringLiteral("wr5_pb5_PoutrePoutre_Splices"), QStringLiteral("SJntBSPL"), QString()},
        {QStringLiteral("wr5_pb5_PoutrePoutre_Cleats"), QStringLiteral("SJntFEP"), QString()},
        {QStringLiteral("wr5_pb6_PiedsPoteau_Art"), QStringLiteral("SJntBASEA"), QString()},
        {QStringLiteral("wr5_pb6_PiedsPoteau_Enc"), QStringLiteral("SJntBASEC"), QString()},
    };
    return buttons;
}

const QStringList &studiesScrollAreaNames()
{
    static const QStringList names = {
        QStringLiteral("wr0_studiesScrollArea"),       QStringLiteral("wr1_studiesScrollArea"),
        QStringLiteral("wr2_studiesScrollArea"),       QStringLiteral("wr3_studiesScrollArea"),
        QStringLiteral("wr4_studiesScrollArea"),       QStringLiteral("wr5_studiesScrollArea"),
        QStringLiteral("wr5_Wood1_studiesScrollArea"), QStringLiteral("wr5_steel1_studiesScrollArea"),
        QStringLiteral("wr5_steel2_studiesScrollArea"), QStringLiteral("wr5_steel3_studiesScrollArea"),
    };
    return names;
}
