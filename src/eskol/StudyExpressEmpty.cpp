/*
 * A study with no host elements and empty output: it takes a new id and writes only an empty
 * Construction element.
 */
#include "eskol/StudyExpressEmpty.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

StudyExpressEmpty::StudyExpressEmpty(EskolBoxProject *project, int type, quint64 id, const QString &label,
                                     const QString &version, const QString &uId)
    : EskolBoxStudyExpress(project, type, id, label, version, uId, QString())
{
}

bool StudyExpressEmpty::updateStudy(bool *cancelled)
{
    // Cleared before reserveStudyId gets the same pointer, so a cancel it reports is kept.
    if (cancelled)
        *cancelled = false;
    return reserveStudyId(cancelled);
}

bool StudyExpressEmpty::computeSpans()
{
    return true;
}

bool StudyExpressEmpty::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    study.appendChild(document.createElement(xmlConstruction));
    return true;
}

bool StudyExpressEmpty::writePropTables(XmlDocument &, XmlElement &)
{
    return true;
}

bool StudyExpressEmpty::writePropMapSet(XmlDocument &, XmlNode &)
{
    return true;
}
