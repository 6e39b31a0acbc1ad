// What the simulated program designs for the wood connections.

#include "eskolsim/SimEskolConnectionKinds.h"

namespace {

// The fastener joint as an engineer defines it in the program: two C24 members of 100 x 200, a
// grid of 2 x 2 bolts M16 of class 6.8 at 100 mm.
SimEskolConnectionDesign fastenerDesign()
{
    SimEskolConnectionDesign design;
    const QString members = QStringLiteral("PGData/P_MembersProperties/");
    for (const QString &member : {QStringLiteral("p1_"), QStringLiteral("p2_")}) {
        design.setWorkingData(members + member + QStringLiteral("Wood_LibraryTable"), QStringLiteral("EN338"))
            .setWorkingData(members + member + QStringLiteral("Wood_UniqueId"), QStringLiteral("C24"))
            .setWorkingData(members + member + QStringLiteral("Node_Position"), QStringLiteral("T_ENDNODE"))
            .setWorkingData(members + member + QStringLiteral("Angle"), QStringLiteral("0"))
            .setWorkingData(members + member + QStringLiteral("TypeSection"), QStringLiteral("T_ENDNODE"))
            .setWorkingData(members + member + QStringLiteral("b"), QStringLiteral("0.1"))
            .setWorkingData(members + member + QStringLiteral("h"), QStringLiteral("0.2"));
    }
    const QString organ = QStringLiteral("PGData/P_OrganType/");
    design.setWorkingData(organ + QStringLiteral("p1_Organ_Type"), QStringLiteral("T_BOLTS"))
        .setWorkingData(organ + QStringLiteral("p1_Bolt_Dref"), QStringLiteral("M16"))
        .setWorkingData(organ + QStringLiteral("p1_Bolt_Class"), QStringLiteral("6.8"));
    const QString distribution = QStringLiteral("PGData/P_OrganDistribution/");
    design.setWorkingData(distribution + QStringLiteral("p1_Distrib_Mode"), QStringLiteral("T_CENTER"))
        .setWorkingData(distribution + QStringLiteral("p1_Center_X"), QStringLiteral("0"))
        .setWorkingData(distribution + QStringLiteral("p1_Center_Z"), QStringLiteral("0"))
        .setWorkingData(distribution + QStringLiteral("p1_Distrib_Type"), QStringLiteral("T_DPARALLEL"))
        .setWorkingData(distribution + QStringLiteral("p1_Distrib_Nr"), QStringLiteral("2"))
        .setWorkingData(distribution + QStringLiteral("p1_Distrib_Nc"), QStringLiteral("2"))
        .setWorkingData(distribution + QStringLiteral("p1_Distrib_d1"), QStringLiteral("0.1"))
        .setWorkingData(distribution + QStringLiteral("p1_Distrib_d2"), QStringLiteral("0.1"));
    return design;
}

} // namespace

SimEskolConnectionDesign woodDesign(const QString &type)
{
    // The gash and plate joints add nothing: the study's own values pass through unchanged.
    return type == QLatin1String("WJntJuxt") ? fastenerDesign() : SimEskolConnectionDesign();
}
