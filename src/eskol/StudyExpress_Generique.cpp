/*
 * Runs the type-7 generic study for any beam. updateStudy passes the generic parts prompt to
 * updateSlopedElement, which does all of the picking. writeBodyConstructionStudy writes the slope
 * and the load width into a new Construction, and then lets the base writer add its own properties
 * there.
 */
#include "eskol/StudyExpress_Generique.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

namespace {
constexpr int kGenericType = 7;
}

StudyExpress_Generique::StudyExpress_Generique(EskolBoxProject *project, quint64 id, const QString &label,
                                               const QString &version, const QString &uId,
                                               const QString &layoutId)
    : StudyExpressSingleElement(project, kGenericType, id, label, version, uId, layoutId)
{
    traceClassCreated("StudyExpress_Generique", this);
}

StudyExpress_Generique::~StudyExpress_Generique()
{
    traceClassDeleted("StudyExpress_Generique", this);
}

bool StudyExpress_Generique::updateStudy(bool *cancelled)
{
    return updateSlopedElement(m_translate->selectParts, cancelled);
}

bool StudyExpress_Generique::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = appendConstruction(document, study);
    // The slope is written as it is kept, while the width below is divided by 1000, so a width of
    // 3600 is written as 3.6.
    writeDoubleProp(document, construction, cpSlope, m_slope);
    writeDoubleProp(document, construction, cpEntraxe, m_loadWidth / 1000.0);
    return EskolBoxStudyExpress::writeBodyConstructionStudy(document, construction);
}
