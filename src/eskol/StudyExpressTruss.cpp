/*
 * A truss-kind study with no host elements: it takes a new id and writes an empty Construction
 * element and no tables.
 */
#include "eskol/StudyExpressTruss.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

StudyExpressTruss::StudyExpressTruss(EskolBoxProject *project, int type, quint64 id, const QString &label,
                                     const QString &version, const QString &uId)
    : EskolBoxStudyExpress(project, type, id, label, version, uId, QString())
{
}

bool StudyExpressTruss::updateStudy(bool *cancelled)
{
    // Cleared first; reserveStudyId gets the same pointer and may set it.
    if (cancelled)
        *cancelled = false;
    return reserveStudyId(cancelled);
}

bool StudyExpressTruss::computeSpans()
{
    return true;
}

bool StudyExpressTruss::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    study.appendChild(document.createElement(xmlConstruction));
    return true;
}

bool StudyExpressTruss::writePropTables(XmlDocument &, XmlElement &)
{
    return true;
}

bool StudyExpressTruss::writePropMapSet(XmlDocument &, XmlNode &)
{
    return true;
}
