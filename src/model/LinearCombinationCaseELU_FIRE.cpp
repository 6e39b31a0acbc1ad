/*
 * Sets up the fire combination set, with psi1 on the leading term and psi2 on the accompanying
 * ones. It keeps the generation of the base class.
 */
#include "model/LinearCombinationCaseELU_FIRE.h"

#include "model/LoadNatures.h"

LinearCombinationCaseELU_FIRE::LinearCombinationCaseELU_FIRE(const QVector<LoadCase *> &cases,
        int nbVariable, bool autoUpdate)
    : LinearCombinationCase(CombinationKind::eluFire, cases, nbVariable, autoUpdate, true, -1)
{
    setPsiChoices(PsiChoice::psi1, PsiChoice::psi2);
}
