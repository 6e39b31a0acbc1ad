/*
 * Writes combination pairs, each holding a case id attribute and its factor as text with six
 * significant digits, so 1.35 is written as "1.35".
 */
#include "model/CombinationPairs.h"

#include "foundation/vocabulary/LoadCaseVocabulary.h"

QString combinationFactorText(double factor)
{
    return QString::number(factor, 'g', 6);
}

void appendCombinationPair(XmlDocument &document, XmlElement &parent, int caseId, double factor)
{
    XmlElement pair = document.createElement(xmlPair);
    pair.setAttribute(xmlCaseSetId, caseId);
    pair.appendChild(document.createTextNode(combinationFactorText(factor)));
    parent.appendChild(pair);
}
