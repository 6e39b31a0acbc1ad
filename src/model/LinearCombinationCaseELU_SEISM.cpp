/*
 * Sets up the seismic combination set with no psi on the leading term and psi2 on the accompanying
 * ones. Only seismic cases may lead.
 */
#include "model/LinearCombinationCaseELU_SEISM.h"

#include "model/LoadNatures.h"

LinearCombinationCaseELU_SEISM::LinearCombinationCaseELU_SEISM(const QVector<LoadCase *> &cases,
        int nbVariable, bool autoUpdate)
    : LinearCombinationCase(CombinationKind::eluSeismic, cases, nbVariable, autoUpdate, true, -1)
{
    setPsiChoices(PsiChoice::none, PsiChoice::psi2);
}

void LinearCombinationCaseELU_SEISM::generate(XmlDocument &document, XmlElement &parent,
        double permanentFactor)
{
    // Each seismic case leads under each permanent case, and it needs no compatibility test with
    // that case.
    generateWithLeadingNature(document, parent, permanentFactor, LoadNature::seismic);
}
