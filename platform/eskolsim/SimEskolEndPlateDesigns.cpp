/*
 * Builds the end-plate design as a flat list of tagged values in the result document's order:
 * plate values, the upper side, the lower side, bolts and stiffener material, and then the column
 * extras. sideValues produces one side's block, and endPlateDesign joins the blocks, picking the
 * values that differ by type. Every value is text, and lengths are given in metres.
 */
#include "eskolsim/SimEskolEndPlateDesigns.h"

namespace {

QVector<SimEskolDesignValue> sideValues(const QString &side, const QString &type)
{
    // Each length is tagged dProp and gets the side appended, so "lr" with "u" becomes "lru" with
    // text 0.172.
    const auto length = [&](const QString &name, const QString &metres) {
        return SimEskolDesignValue{QStringLiteral("dProp"), name + side, metres};
    };
    // The side's type comes first, then the nine lengths, which gives ten entries per side.
    return {
        {QStringLiteral("sProp"), (side == QLatin1String("u") ? QStringLiteral("Up_Type") : QStringLiteral("Dn_Type")),
         type},
        length(QStringLiteral("hp"), QStringLiteral("0.016")),
        length(QStringLiteral("lr"), QStringLiteral("0.172")),
        length(QStringLiteral("lr1"), QStringLiteral("0.129")),
        length(QStringLiteral("hr"), QStringLiteral("0.086")),
        length(QStringLiteral("hr1"), QStringLiteral("0.043")),
        length(QStringLiteral("tr"), QStringLiteral("0.0085")),
        length(QStringLiteral("awr"), QStringLiteral("0.008")),
        length(QStringLiteral("Lj"), QStringLiteral("1.025")),
        length(QStringLiteral("hj"), QStringLiteral("0.275")),
    };
}

} // namespace

QVector<SimEskolDesignValue> endPlateDesign(const QString &type)
{
    const bool column = type == QLatin1String("SJntBEPC");
    // Any type other than the two end-plate types gets an empty list.
    if (!column && type != QLatin1String("SJntBEPB"))
        return {};
    // Short names for the four tags keep the table below readable; each entry is tag, name and
    // text.
    const QString d = QStringLiteral("dProp");
    const QString s = QStringLiteral("sProp");
    const QString i = QStringLiteral("iProp");
    const QString b = QStringLiteral("bProp");
    QVector<SimEskolDesignValue> values = {
        {s, QStringLiteral("EndPlate_M_LibraryTable"), QStringLiteral("STEEL_EN10025")},
        {s, QStringLiteral("EndPlate_M_UniqueId"), QStringLiteral("S 235")},
        {d, QStringLiteral("EndPlate_bp"), QStringLiteral("0.3")},
        {d, QStringLiteral("EndPlate_tp"), QStringLiteral("0.014")},
        {d, QStringLiteral("afb"), QStringLiteral("0.008")},
        {d, QStringLiteral("awb"), QStringLiteral("0.003")},
    };
    values += sideValues(QStringLiteral("u"), QStringLiteral("None"));
    // The upper side never has reinforcement; only the beam-to-column joint gets a haunch below.
    values += sideValues(QStringLiteral("d"), column ? QStringLiteral("Haunch") : QStringLiteral("None"));
    // Bolt diameter and stiffener grade depend on the type; every other bolt value here is the
    // same for both types.
    values += {
        {s, QStringLiteral("Bolt_Diameter"), column ? QStringLiteral("M16") : QStringLiteral("M14")},
        {s, QStringLiteral("Bolt_Class"), QStringLiteral("6.6")},
        {i, QStringLiteral("Fb"), QStringLiteral("2")},
        {i, QStringLiteral("Bolt_Nr"), QStringLiteral("5")},
        {d, QStringLiteral("Bolt_e1"), QStringLiteral("0.068")},
        {d, QStringLiteral("LubUser"), QStringLiteral("0.05")},
        {b, QStringLiteral("IsLubUser"), QStringLiteral("False")},
        {d, QStringLiteral("Bolt_p11"), QStringLiteral("0.09")},
        {d, QStringLiteral("Bolt_p12"), QStringLiteral("0.094")},
        {d, QStringLiteral("Bolt_p13"), QStringLiteral("0.131")},
        {d, QStringLiteral("Bolt_p14"), QStringLiteral("0.134")},
        {d, QStringLiteral("Bolt_p2"), QStringLiteral("0.14")},
        {d, QStringLiteral("tsb"), QStringLiteral("0")},
        {s, QStringLiteral("Stiff_M_LibraryTable"), QStringLiteral("STEEL_EN10025")},
        {s, QStringLiteral("Stiff_M_UniqueId"), column ? QStringLiteral("S 355") : QStringLiteral("S 235")},
    };
    // The column values are appended last, so a beam-to-beam list ends at the stiffener grade.
    if (column) {
        values += {
            {b, QStringLiteral("ColumnIsContinues"), QStringLiteral("False")},
            {b, QStringLiteral("Stiff_Up"), QStringLiteral("True")},
            {d, QStringLiteral("tcru"), QStringLiteral("0.014")},
            {b, QStringLiteral("Stiff_Dn"), QStringLiteral("True")},
            {d, QStringLiteral("tcrd"), QStringLiteral("0.014")},
            {b, QStringLiteral("Stiff_In"), QStringLiteral("False")},
            {d, QStringLiteral("afc"), QStringLiteral("0.009")},
        };
    }
    return values;
}
