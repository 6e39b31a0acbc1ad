/*
 * Sets up the accidental combination set with no psi on the leading term and psi2 on the
 * accompanying ones. Only accidental cases may lead.
 */
#include "model/LinearCombinationCaseELU_ACC.h"

#include "model/LoadNatures.h"

LinearCombinationCaseELU_ACC::LinearCombinationCaseELU_ACC(const QVector<LoadCase *> &cases,
        int nbVariable, bool autoUpdate)
    : LinearCombinationCase(CombinationKind::eluAccidental, cases, nbVariable, autoUpdate, true, -1)
{
    setPsiChoices(PsiChoice::none, PsiChoice::psi2);
}

void LinearCombinationCaseELU_ACC::generate(XmlDocument &document, XmlElement &parent,
        double permanentFactor)
{
    // Each accidental case leads under each permanent case, and the accompanying cases are added
    // after it.
    generateWithLeadingNature(document, parent, permanentFactor, LoadNature::accidental);
}
