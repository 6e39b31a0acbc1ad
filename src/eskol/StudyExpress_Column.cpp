/*
 * Builds the type-6 column study from a single picked element. updateStudy prompts for the column,
 * takes it, adds the study's id to the study element list and derives the supports from the column
 * itself. computeSpans keeps the distance between the highest and the lowest vertex as the height.
 * writeBodyConstructionStudy writes only that height, divided by 1000, into a new Construction
 * element.
 */
#include "eskol/StudyExpress_Column.h"

#include "foundation/host/ElementPicking.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "model/HostControllers.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"
#include "model/Vertex.h"

#include <algorithm>

namespace {
constexpr int kColumnType = 6;
}

StudyExpress_Column::StudyExpress_Column(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId, const QString &layoutId)
    : StudyExpressSingleElement(project, kColumnType, id, label, version, uId, layoutId)
{
    traceClassCreated("StudyExpress_Column", this);
}

StudyExpress_Column::~StudyExpress_Column()
{
    traceClassDeleted("StudyExpress_Column", this);
}

bool StudyExpress_Column::updateStudy(bool *cancelled)
{
    const SyElementId column =
        promptSelectElement(hostControllers().factory, m_translate->selectColumn, m_logView, cancelled);
    // A pick of -1 stops here, before any element is taken or any support is computed.
    if (column == SyElementId(-1))
        return false;
    takeElement(column);
    m_studyElements->append(m_id);
    computeColumnSupports();
    return true;
}

bool StudyExpress_Column::computeSpans()
{
    QList<Vertex *> nodes = m_vertices;
    // The sort runs on a copy, so m_vertices keeps its order; stable_sort leaves vertices that
    // compare equal in their list order.
    std::stable_sort(nodes.begin(), nodes.end(), vertexHigherFirst);
    // With no vertices the height is 0, and nothing is read from the empty list.
    m_columnHeight = nodes.isEmpty() ? 0.0 : distanceBetweenVertices(nodes.constFirst(), nodes.constLast());
    return true;
}

bool StudyExpress_Column::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = appendConstruction(document, study);
    // The height is divided by 1000, so a height of 2500 is written as 2.5.
    writeDoubleProp(document, construction, cpH, m_columnHeight / 1000.0);
    return true;
}
