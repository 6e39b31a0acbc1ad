#pragma once

// The pairs of a load combination: one <Pair CaseSetId="id">factor</Pair> per
// case, the factor in the general format with six significant digits.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

// Unlike the double properties, a small factor keeps its own digits.
QString combinationFactorText(double factor);

void appendCombinationPair(XmlDocument &document, XmlElement &parent, int caseId, double factor);
