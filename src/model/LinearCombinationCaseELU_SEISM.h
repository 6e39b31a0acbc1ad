#pragma once

// The seismic combinations: every permanent case with each seismic case
// leading, and the accompanying cases with psi2 (G + E + sum psi2 Qi).

#include "model/LinearCombinationCase.h"

class LinearCombinationCaseELU_SEISM : public LinearCombinationCase
{
public:
    // Always with the Eurocode names, whatever the country.
    LinearCombinationCaseELU_SEISM(const QVector<LoadCase *> &cases,
        int nbVariable, bool autoUpdate);

    void generate(XmlDocument &document, XmlElement &parent,
                  double permanentFactor) override;
};
