#include "eskol/StudyExpress_Rafter.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

namespace {
constexpr int kRafterType = 2;
}

StudyExpress_Rafter::StudyExpress_Rafter(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId, const QString &layoutId)
    : StudyExpressSingleElement(project, kRafterType, id, label, version, uId, layoutId)
{
    traceClassCreated("StudyExpress_Rafter", this);
}

StudyExpress_Rafter::~StudyExpress_Rafter()
{
    traceClassDeleted("StudyExpress_Rafter", this);
}

bool StudyExpress_Rafter::updateStudy(bool *cancelled)
{
    return updateSlopedElement(m_translate->selectRafters, cancelled);
}

bool StudyExpress_Rafter::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = appendConstruction(document, study);
    writeStringProp(document, construction, cpRafterType, rafterTypeSimple);
    writeDoubleProp(document, construction, cpSlope, m_slope);
    writeDoubleProp(document, construction, cpEntraxe, m_loadWidth / 1000.0);
    return EskolBoxStudyExpress::writeBodyConstructionStudy(document, construction);
}
