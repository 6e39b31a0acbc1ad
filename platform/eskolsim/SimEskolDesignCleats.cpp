// What the simulated program designs for the cleats and the splice.

#include "eskolsim/SimEskolConnectionKinds.h"

namespace {

// The angle and the bolts of a cleated joint (lengths in metres); the beam-to-beam joint keeps
// the depths its study derives from the levels of the two beams.
SimEskolConnectionDesign cleatedJoint(double e1, double e2, double p1, double p2)
{
    SimEskolConnectionDesign design;
    design.setDimension(QStringLiteral("L_LibraryTable"), QStringLiteral("LE"), QStringLiteral("sProp"))
        .setDimension(QStringLiteral("L_UniqueId"), QStringLiteral("L 80 X 80 X 10"), QStringLiteral("sProp"))
        .setDimension(QStringLiteral("L_M_LibraryTable"), QStringLiteral("STEEL_EN10025"), QStringLiteral("sProp"))
        .setDimension(QStringLiteral("L_M_UniqueId"), QStringLiteral("S 235"), QStringLiteral("sProp"))
        .setDimension(QStringLiteral("L_Reversed"), QStringLiteral("False"), QStringLiteral("bProp"))
        .setDimension(QStringLiteral("Bolt_Diameter"), QStringLiteral("M10"), QStringLiteral("sProp"))
        .setDimension(QStringLiteral("Bolt_Class"), QStringLiteral("4.6"), QStringLiteral("sProp"))
        .setDimension(QStringLiteral("Bolt_Nr"), QStringLiteral("3"), QStringLiteral("iProp"))
        .setDimension(QStringLiteral("Bolt_e1"), QString::number(e1))
        .setDimension(QStringLiteral("Bolt_e2"), QString::number(e2))
        .setDimension(QStringLiteral("Bolt_p1"), QString::number(p1))
        .setDimension(QStringLiteral("Bolt_p2"), QString::number(p2));
    return design;
}

// The cover plates and bolts of a splice (lengths in metres), outer plates only.
SimEskolConnectionDesign spliceDesign()
{
    SimEskolConnectionDesign design;
    const QString s = QStringLiteral("sProp");
    const QString i = QStringLiteral("iProp");
    design.setDimension(QStringLiteral("Splice_M_LibraryTable"), QStringLiteral("STEEL_EN10025"), s)
        .setDimension(QStringLiteral("Splice_M_UniqueId"), QStringLiteral("S 235"), s)
        .setDimension(QStringLiteral("IsInside"), QStringLiteral("False"), QStringLiteral("bProp"))
        .setDimension(QStringLiteral("bpu"), QStringLiteral("0.3"))
        .setDimension(QStringLiteral("tpu"), QStringLiteral("0.013"));
    for (const QString &side : {QStringLiteral("F_"), QStringLiteral("W_")}) {
        design.setDimension(side + QStringLiteral("Bolt_Diameter"), side == QLatin1String("F_") ? QStringLiteral("M14")
                                                                                                 : QStringLiteral("M12"), s)
            .setDimension(side + QStringLiteral("Bolt_Class"), QStringLiteral("10.9"), s)
            .setDimension(side + QStringLiteral("Bolt_Nr"), QStringLiteral("2"), i)
            .setDimension(side + QStringLiteral("Bolt_p2"), QStringLiteral("0.0965"))
            .setDimension(side + QStringLiteral("Bolt_e1"), QStringLiteral("0.022"))
            .setDimension(side + QStringLiteral("Bolt_p1"), QStringLiteral("0.04175"))
            .setDimension(side + QStringLiteral("Bolt_sm"), QStringLiteral("0.035"))
            .setDimension(side + QStringLiteral("Bolt_Friction"), QStringLiteral("0.3"));
    }
    design.setDimension(QStringLiteral("W_Bolt_Nc"), QStringLiteral("2"), i)
        .setDimension(QStringLiteral("bp"), QStringLiteral("0.117"))
        .setDimension(QStringLiteral("tp"), QStringLiteral("0.008"));
    return design;
}

} // namespace

SimEskolConnectionDesign cleatDesign(const QString &type)
{
    if (type == QLatin1String("SJntFEP"))
        return cleatedJoint(0.025, 0.025, 0.045, 0.12);
    if (type == QLatin1String("SJntACLT")) {
        return cleatedJoint(0.022, 0.035, 0.04175, 0.0965)
            .setDimension(QStringLiteral("L_ds"), QStringLiteral("0.03125"))
            .setDimension(QStringLiteral("L_Lc"), QStringLiteral("0.127"))
            .setDimension(QStringLiteral("L_j"), QStringLiteral("0.01"));
    }
    if (type == QLatin1String("SJntBSPL"))
        return spliceDesign();
    return SimEskolConnectionDesign();
}
