/*
 * Runs the type-5 floor study. updateStudy picks the element and its load width, and asks for the
 * supports to be confirmed only when that pick succeeds. writeBodyConstructionStudy writes the
 * load width, divided by 1000, as cpEntraxe into a new Construction. The base writer then fills in
 * the rest of it.
 */
#include "eskol/StudyExpress_Floor.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

namespace {
constexpr int kFloorType = 5;
}

StudyExpress_Floor::StudyExpress_Floor(EskolBoxProject *project, quint64 id, const QString &label,
                                       const QString &version, const QString &uId, const QString &layoutId)
    : StudyExpressSingleElement(project, kFloorType, id, label, version, uId, layoutId)
{
    traceClassCreated("StudyExpress_Floor", this);
}

StudyExpress_Floor::~StudyExpress_Floor()
{
    traceClassDeleted("StudyExpress_Floor", this);
}

bool StudyExpress_Floor::updateStudy(bool *cancelled)
{
    SyElementId second = 0;
    // && short-circuits, so a failed or cancelled selection never reaches the support prompt.
    return selectElementAndLoadWidth(m_translate->selectFloorParts, cancelled, &second)
           && confirmSupports(cancelled);
}

bool StudyExpress_Floor::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = appendConstruction(document, study);
    writeDoubleProp(document, construction, cpEntraxe, m_loadWidth / 1000.0);
    // The base writer is handed the Construction element rather than the study element, so
    // everything it writes nests inside the Construction.
    return EskolBoxStudyExpress::writeBodyConstructionStudy(document, construction);
}
