// The study's part of the exchange file: its VizarudAveRevir element and the base's writers of
// the model, the tables, the maps and the load cases.

#include "eskol/EskolBoxStudy.h"

#include "eskol/EskolLogging.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/AttributeTable.h"
#include "model/Edge.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/LoadCase.h"
#include "model/LoadMapSet.h"
#include "model/LoadTable.h"
#include "model/Member.h"
#include "model/PropTable.h"
#include "model/SupportTable.h"
#include "model/Vertex.h"

#include <algorithm>

namespace {

// Edges shorter than this (mm) would give the analysis program a null element.
constexpr double kShortestEdge = 0.02;

// A map set element with its fixed id and name, appended to the parent even when it stays empty.
XmlElement appendMapSet(XmlDocument &document, XmlNode &parent, const QString &tag, int id,
                        const QString &name)
{
    // Returned so the caller can fill the set after it is already attached to parent.
    XmlElement set = document.createElement(tag);
    set.setAttribute(xmlId, id);
    set.setAttribute(xmlName, name);
    parent.appendChild(set);
    return set;
}

// Lets every table of the vector write its element under the parent, in order.
template <typename Table>
void writeAll(const QVector<Table *> &tables, XmlDocument &document, XmlElement &parent)
{
    for (Table *table : tables)
        table->writeXml(document, parent);
}

} // namespace

// Writes the study element, then its children in the order of the calls below, which is their
// order in the file. The id is m_id followed by m_idSuffix, so 42 and "b" give "42b", and the
// layout id is written only when set. The writers' results are not looked at, so the method
// returns true.
bool EskolBoxStudy::writeStudy(XmlDocument &document, XmlElement &parent)
{
    XmlElement study = document.createElement(xmlVizarudAveRevir);
    study.setAttribute(xmlName, m_label);
    study.setAttribute(xmlVersion, m_version);
    study.setAttribute(xmlType, typeName());
    study.setAttribute(xmlId, QString::number(m_id) + m_idSuffix);
    study.setAttribute(xmlUId, m_uId);
    if (!m_layoutId.isEmpty())
        study.setAttribute(xmlLayoutId, m_layoutId);
    parent.appendChild(study);

    writeExtraProps(document, study);
    writeBodyConstructionStudy(document, study);
    writePropTables(document, study);
    writeBCTables(document, study);
    writeLoadTables(document, study);
    writeAttributeTables(document, study);
    writePropMapSet(document, study);
    writeBCMapSet(document, study);
    writeLoadMapSets(document, study);
    writeAttributeMapSet(document, study);
    writeLoadCases(document, study);
    return true;
}

bool EskolBoxStudy::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    // Vertices are written from a copy sorted by id, leaving m_vertices in its own order; the
    // stable sort keeps equal ids in list order.
    QList<Vertex *> vertices = m_vertices;
    std::stable_sort(vertices.begin(), vertices.end(),
                     [](const Vertex *a, const Vertex *b) { return a->getId() < b->getId(); });
    for (const Vertex *vertex : qAsConst(vertices))
        vertex->writeXml(document, parent);
    for (Edge *edge : qAsConst(m_edges)) {
        // Edges at least kShortestEdge long are written. A shorter one is only logged with its end
        // coordinates, a missing vertex printing as 0, 0, 0, and then marked not exported.
        if (edgeLength(edge) >= kShortestEdge) {
            edge->writeXml(document, parent);
            continue;
        }
        const Vertex *a = edge->getVertex(0);
        const Vertex *b = edge->getVertex(1);
        qCDebug(lcEskol).nospace() << "writeBodyConstructionStudy : Edge null " << edge->getId() << " ("
                                   << (a ? a->x() : 0.0) << ", " << (a ? a->y() : 0.0) << ", "
                                   << (a ? a->z() : 0.0) << ") (" << (b ? b->x() : 0.0) << ", "
                                   << (b ? b->y() : 0.0) << ", " << (b ? b->z() : 0.0) << ")";
        edge->setExported(false);
    }
    // Members, faces and envelops follow in their list order, after all vertices and edges.
    for (const Member *member : qAsConst(m_members))
        member->writeXml(document, parent);
    for (const Face *face : qAsConst(m_faces))
        face->writeXml(document, parent);
    for (const Envelop *envelop : qAsConst(m_envelops))
        envelop->writeXml(document, parent);
    return true;
}

bool EskolBoxStudy::writePropTables(XmlDocument &document, XmlElement &parent)
{
    // Tables go out in the order they were appended to m_propTables.
    writeAll(m_propTables, document, parent);
    return true;
}

bool EskolBoxStudy::writeBCTables(XmlDocument &document, XmlElement &parent)
{
    writeAll(m_supportTables, document, parent);
    return true;
}

bool EskolBoxStudy::writeLoadTables(XmlDocument &document, XmlElement &parent)
{
    writeAll(m_loadTables, document, parent);
    return true;
}

bool EskolBoxStudy::writePropMapSet(XmlDocument &document, XmlNode &parent)
{
    // The property map set has id 1 and gets one writer call per member.
    XmlElement set = appendMapSet(document, parent, xmlPropMapSet, 1, propMapSetName);
    for (const Member *member : qAsConst(m_members))
        member->writePropMapXml(document, set);
    return true;
}

bool EskolBoxStudy::writeBCMapSet(XmlDocument &document, XmlNode &parent)
{
    XmlElement set = appendMapSet(document, parent, xmlBCMapSet, 1, bcMapSetName);
    // Unlike the construction, the support map walks m_vertices unsorted.
    for (const Vertex *vertex : qAsConst(m_vertices))
        vertex->writeSupportMapXml(document, set);
    return true;
}

bool EskolBoxStudy::writeLoadMapSets(XmlDocument &document, XmlElement &parent)
{
    writeAll(m_loadMapSets, document, parent);
    return true;
}

// Writes the attribute tables in list order, with the same loop as writeAll.
void EskolBoxStudy::writeEveryAttributeTable(XmlDocument &document, XmlElement &parent)
{
    for (AttributeTable *table : qAsConst(m_attributeTables))
        table->writeXml(document, parent);
}

bool EskolBoxStudy::writeAttributeMapSet(XmlDocument &document, XmlNode &parent)
{
    // This set uses id 0, where the property and support map sets use 1.
    XmlElement set = appendMapSet(document, parent, xmlAttributeMapSet, 0, attributeMapSetName);
    for (const Member *member : qAsConst(m_members))
        member->writeAttributeMapXml(document, set);
    return true;
}

bool EskolBoxStudy::writeLoadCases(XmlDocument &document, XmlElement &parent)
{
    writeAll(m_loadCases, document, parent);
    return true;
}
