#pragma once

// The fire combinations: G + psi1 Q1 + sum psi2 Qi.

#include "model/LinearCombinationCase.h"

class LinearCombinationCaseELU_FIRE : public LinearCombinationCase
{
public:
    // Always with the Eurocode names, whatever the country.
    LinearCombinationCaseELU_FIRE(const QVector<LoadCase *> &cases,
        int nbVariable, bool autoUpdate);
};
