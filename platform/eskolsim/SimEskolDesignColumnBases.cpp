// What the simulated program designs for the fixed and the pinned column bases: a fixed base
// on four hooked rods with gussets and a shear key, a pinned base on two straight rods over a
// grout pad. Lengths in metres, as the program writes them.

#include "eskolsim/SimEskolConnectionKinds.h"

#include <initializer_list>

namespace {

struct DesignRow
{
    const char *name;
    const char *value;
    bool isText; // an sProp; else a length (dProp)
};

const std::initializer_list<DesignRow> fixedBase{
    {"EndPlate_M_LibraryTable", "STEEL_EN10025", true}, {"EndPlate_M_UniqueId", "S 275", true},
    {"afc", "0.008", false}, {"awc", "0.005", false}, {"Reinf_Type", "R1", true},
    {"bp", "0.4", false}, {"hp", "0.42", false}, {"tp", "0.025", false},
    {"br", "0.09", false}, {"hr", "0.18", false}, {"er", "0.01", false},
    {"Shear_Type", "SHEAR_A2", true}, {"hs", "0.03", false}, {"Ln", "0.12", false},
    {"Shear_S_DefinitionType", "Library", true}, {"Shear_S_LibraryTable", "IPE", true},
    {"Shear_S_UniqueId", "IPE 100", true}, {"Shear_M_LibraryTable", "STEEL_EN10025", true},
    {"Shear_M_UniqueId", "S 235", true}, {"afn", "0.004", false}, {"awn", "0.004", false},
    {"Bolt_Disp", "C1", true}, {"Bolt_p", "0.28", false}, {"Bolt_e1", "0.05", false},
    {"Bolt_Type", "BT_Hook", true}, {"Bolt_Diameter", "M24", true}, {"Bolt_Class", "4.6", true},
    {"Bolt_L1", "0.4", false}, {"Bolt_L2", "0.05", false}, {"Bolt_ra", "0.075", false},
    {"C_M_UniqueId", "C25/30", true}, {"eb", "0.25", false}, {"eh", "0.25", false}, {"df", "0.6", false},
};

const std::initializer_list<DesignRow> pinnedBase{
    {"EndPlate_M_LibraryTable", "STEEL_EN10025", true}, {"EndPlate_M_UniqueId", "S 235", true},
    {"afc", "0.006", false}, {"awc", "0.004", false}, {"Reinf_Type", "NONE", true},
    {"bp", "0.3", false}, {"hp", "0.32", false}, {"tp", "0.02", false},
    {"Shear_Type", "SHEAR_A1", true}, {"hs", "0.03", false},
    {"Bolt_Disp", "A1", true}, {"Bolt_p", "0.2", false},
    {"Bolt_Type", "BT_Simple", true}, {"Bolt_Diameter", "M20", true}, {"Bolt_Class", "4.6", true},
    {"Bolt_L1", "0.3", false},
    {"C_M_UniqueId", "C20/25", true}, {"eb", "0.2", false}, {"eh", "0.2", false}, {"df", "0.5", false},
};

} // namespace

SimEskolConnectionDesign columnBaseDesign(const QString &type)
{
    SimEskolConnectionDesign design;
    for (const DesignRow &row : type == QLatin1String("SJntBASEC") ? fixedBase : pinnedBase)
        design.setDimension(QLatin1String(row.name), QLatin1String(row.value),
                            row.isText ? QStringLiteral("sProp") : QStringLiteral("dProp"));
    return design;
}
