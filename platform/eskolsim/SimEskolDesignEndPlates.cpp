// What the simulated program designs for the beam-to-column and beam-to-beam end plates: the
// program's initial values, lengths in metres. The joint angle passes through from the study.
// Between two beams without extensions the plate is only as high as the beam: the program keeps
// three of its five bolt rows there (the row pitches it writes stay the initial four).

#include "eskolsim/SimEskolConnectionKinds.h"

namespace {

// Type tags written with each value. Text, integer and boolean values pass theirs; lengths are set
// with two arguments and take setDimension's default.
const QString kDouble = QStringLiteral("dProp");
const QString kText = QStringLiteral("sProp");
const QString kInt = QStringLiteral("iProp");
const QString kBool = QStringLiteral("bProp");

// The reinforcement of one side ("u" above, "d" below) and its values.
void setSide(SimEskolConnectionDesign &design, const QString &side, const QString &type)
{
    // The two sides differ only in the type's name, Up_Type or Dn_Type. Each length name gets the
    // side appended, so "hp" with side "d" gives "hpd", and each side adds ten values.
    design.setDimension(side == QLatin1String("u") ? QStringLiteral("Up_Type") : QStringLiteral("Dn_Type"), type, kText);
    design.setDimension(QStringLiteral("hp") + side, QStringLiteral("0.016"));
    design.setDimension(QStringLiteral("lr") + side, QStringLiteral("0.172"));
    design.setDimension(QStringLiteral("lr1") + side, QStringLiteral("0.129"));
    design.setDimension(QStringLiteral("hr") + side, QStringLiteral("0.086"));
    design.setDimension(QStringLiteral("hr1") + side, QStringLiteral("0.043"));
    design.setDimension(QStringLiteral("tr") + side, QStringLiteral("0.0085"));
    design.setDimension(QStringLiteral("awr") + side, QStringLiteral("0.008"));
    design.setDimension(QStringLiteral("Lj") + side, QStringLiteral("1.025"));
    design.setDimension(QStringLiteral("hj") + side, QStringLiteral("0.275"));
}

} // namespace

SimEskolConnectionDesign endPlateDesign(const QString &type)
{
    SimEskolConnectionDesign design;
    // SJntBEPC is the beam-to-column plate and SJntBEPB the beam-to-beam plate; any other type
    // gets the empty design.
    const bool column = type == QLatin1String("SJntBEPC");
    if (!column && type != QLatin1String("SJntBEPB"))
        return design;
    // setDimension returns the design, so calls chain. Plate material, plate sizes and weld sizes
    // are the same for both types.
    design.setDimension(QStringLiteral("EndPlate_M_LibraryTable"), QStringLiteral("STEEL_EN10025"), kText)
        .setDimension(QStringLiteral("EndPlate_M_UniqueId"), QStringLiteral("S 235"), kText)
        .setDimension(QStringLiteral("EndPlate_bp"), QStringLiteral("0.3"))
        .setDimension(QStringLiteral("EndPlate_tp"), QStringLiteral("0.014"))
        .setDimension(QStringLiteral("afb"), QStringLiteral("0.008"))
        .setDimension(QStringLiteral("awb"), QStringLiteral("0.003"));
    setSide(design, QStringLiteral("u"), QStringLiteral("None"));
    // Only the beam-to-column joint gets a haunch, below; the upper side has no reinforcement for
    // either type.
    setSide(design, QStringLiteral("d"), column ? QStringLiteral("Haunch") : QStringLiteral("None"));
    // Column joints take M16 bolts in five rows and beam joints take M14 in three, while class,
    // edge distance and pitches are shared. Stiffener grade also follows the type: S 355 for a
    // column, S 235 between beams.
    design.setDimension(QStringLiteral("Bolt_Diameter"), column ? QStringLiteral("M16") : QStringLiteral("M14"), kText)
        .setDimension(QStringLiteral("Bolt_Class"), QStringLiteral("6.6"), kText)
        .setDimension(QStringLiteral("Fb"), QStringLiteral("2"), kInt)
        .setDimension(QStringLiteral("Bolt_Nr"), column ? QStringLiteral("5") : QStringLiteral("3"), kInt)
        .setDimension(QStringLiteral("Bolt_e1"), QStringLiteral("0.068"))
        .setDimension(QStringLiteral("LubUser"), QStringLiteral("0.05"))
        .setDimension(QStringLiteral("IsLubUser"), QStringLiteral("False"), kBool)
        .setDimension(QStringLiteral("Bolt_p11"), QStringLiteral("0.09"))
        .setDimension(QStringLiteral("Bolt_p12"), QStringLiteral("0.094"))
        .setDimension(QStringLiteral("Bolt_p13"), QStringLiteral("0.131"))
        .setDimension(QStringLiteral("Bolt_p14"), QStringLiteral("0.134"))
        .setDimension(QStringLiteral("Bolt_p2"), QStringLiteral("0.14"))
        .setDimension(QStringLiteral("tsb"), QStringLiteral("0"))
        .setDimension(QStringLiteral("Stiff_M_LibraryTable"), QStringLiteral("STEEL_EN10025"), kText)
        .setDimension(QStringLiteral("Stiff_M_UniqueId"), column ? QStringLiteral("S 355") : QStringLiteral("S 235"), kText);
    // The column's stiffeners above and below, with their thickness, and the column weld exist
    // only for the beam-to-column type.
    if (column) {
        design.setDimension(QStringLiteral("ColumnIsContinues"), QStringLiteral("False"), kBool)
            .setDimension(QStringLiteral("Stiff_Up"), QStringLiteral("True"), kBool)
            .setDimension(QStringLiteral("tcru"), QStringLiteral("0.014"))
            .setDimension(QStringLiteral("Stiff_Dn"), QStringLiteral("True"), kBool)
            .setDimension(QStringLiteral("tcrd"), QStringLiteral("0.014"))
            .setDimension(QStringLiteral("Stiff_In"), QStringLiteral("False"), kBool)
            .setDimension(QStringLiteral("afc"), QStringLiteral("0.009"));
    }
    // The design comes back by value, with its values in the order they were set here.
    return design;
}
