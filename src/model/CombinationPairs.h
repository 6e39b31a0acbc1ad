#pragma once

// The pairs of a load combination: one <Pair CaseSetId="id">factor</Pair> per
// case, the factor in the general format with six significant digits.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Unlike the double properties, a small factor keeps its own digits.
QString combinationFactorText(double factor);

void appendCombinationPair(QDomDocument &document, QDomElement &parent, int caseId, double factor);
