#pragma once

// The accidental combinations: every permanent case with each accidental case
// leading, and the accompanying cases with psi2 (G + A + sum psi2 Qi).

#include "model/LinearCombinationCase.h"

class LinearCombinationCaseELU_ACC : public LinearCombinationCase
{
public:
    // Always with the Eurocode names, whatever the country.
    LinearCombinationCaseELU_ACC(const QVector<LoadCase *> &cases,
        int nbVariable, bool autoUpdate);

    void generate(XmlDocument &document, XmlElement &parent,
                  double permanentFactor) override;
};
