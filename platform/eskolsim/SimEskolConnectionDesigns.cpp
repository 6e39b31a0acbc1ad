// The connection kinds the simulated program designs, one row per study type.

#include "eskolsim/SimEskolConnectionDesign.h"
#include "eskolsim/SimEskolConnectionKinds.h"

namespace {

struct DesignRow {
    const char *type;
    SimEskolConnectionDesign (*design)(const QString &type);
};

const DesignRow kDesigns[] = {
    // End plates: beam to column, beam to beam.
    {"SJntBEPC", endPlateDesign},
    {"SJntBEPB", endPlateDesign},

    // Cleats and the splice: beam to column, beam to beam, splice.
    {"SJntACLT", cleatDesign},
    {"SJntFEP", cleatDesign},
    {"SJntBSPL", cleatDesign},

    // Column bases: fixed, pinned.
    {"SJntBASEC", columnBaseDesign},
    {"SJntBASEA", columnBaseDesign},

    // Wood: gash plates, fasteners, plates.
    {"WJntGash1", woodDesign},
    {"WJntGash2", woodDesign},
    {"WJntGash3", woodDesign},
    {"WJntGash4", woodDesign},
    {"WJntJuxt", woodDesign},
    {"WJntJuxtPlate", woodDesign},
};

const DesignRow *rowOf(const QString &type)
{
    for (const DesignRow &row : kDesigns) {
        if (type == QLatin1String(row.type))
            return &row;
    }
    return nullptr;
}

} // namespace

bool isConnectionStudyType(const QString &type)
{
    return rowOf(type) != nullptr;
}

SimEskolConnectionDesign connectionDesign(const QString &type)
{
    const DesignRow *row = rowOf(type);
    return row ? row->design(type) : SimEskolConnectionDesign();
}
