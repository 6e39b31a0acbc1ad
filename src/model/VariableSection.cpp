/*
 * Holds the section of a member whose height varies as a chain of Segment values, with a section
 * type, a manual flag and a thickness. writeXml emits the general properties and then each
 * segment. isSameAs compares two sections segment by segment within single-precision tolerance.
 * mergeSegmentsAtExportedVertices rewrites the chain in place, using the member's edge list for
 * lengths.
 */
#include "model/VariableSection.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/MaterialVocabulary.h"
#include "geometry/Tolerance.h"
#include "model/Edge.h"
#include "model/PropertyWriters.h"
#include "model/Vertex.h"

namespace {

constexpr int kTableVersion = 2;
const QString kUserName = QStringLiteral("Section variable");

// An edge with sense true runs from its vertex 0 to its vertex 1, otherwise the reverse; a null
// edge has no start or end.
const Vertex *runStart(const EdgeRef &ref)
{
    return ref.edge ? ref.edge->getVertex(ref.sense ? 0 : 1) : nullptr;
}

const Vertex *runEnd(const EdgeRef &ref)
{
    return ref.edge ? ref.edge->getVertex(ref.sense ? 1 : 0) : nullptr;
}

// The length of the member's edges from the one that starts at `from` up to and including the
// first one after it that ends at `to`.
double lengthAlongEdges(const QVector<EdgeRef> &edges, const Vertex *from, const Vertex *to)
{
    double length = 0.0;
    bool started = false;
    // If no edge starts at `from` the result is 0; if none after it ends at `to`, every edge up to
    // the end of the list is summed.
    for (const EdgeRef &ref : edges) {
        if (!started && runStart(ref) != from)
            continue;
        started = true;
        length += edgeLength(ref.edge);
        if (runEnd(ref) == to)
            break;
    }
    return length;
}

// A segment without an end vertex never closes a run.
bool isExportedEnd(const Segment &segment)
{
    return segment.end() && segment.end()->isExported();
}

bool sameSegment(const Segment &a, const Segment &b)
{
    // Nodes are compared by position, not identity; distanceBetweenVertices gives 0 when either
    // node is null, so a null node passes this test.
    if (distanceBetweenVertices(a.start(), b.start()) > Tolerance::singleEpsilon
        || distanceBetweenVertices(a.end(), b.end()) > Tolerance::singleEpsilon
        || a.lengthType() != b.lengthType() || a.sectionCount() != b.sectionCount())
        return false;
    // All maxSections heights are compared, even those past sectionCount.
    for (int i = 0; i < Segment::maxSections; ++i) {
        if (!isWithinTolerance(a.height(i), b.height(i), Tolerance::singleEpsilon))
            return false;
    }
    return true;
}

} // namespace

bool VariableSection::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlVariableSection);
    XmlElement general = document.createElement(xmlGeneralProperties);
    writeIntProp(document, general, xmlVersionTable, kTableVersion);
    writeStringProp(document, general, xmlUserName, kUserName);
    writeStringProp(document, general, xmlSectionMaterial, materialWood);
    table.appendChild(general);
    // A nonzero m_manual selects the manual definition and zero selects the library one; each
    // segment is written with it.
    const QString definition = m_manual != 0 ? definitionManual : definitionLibrary;
    for (const Segment &segment : m_segments)
        segment.writeXml(document, table, m_sectionType, definition, m_thickness);
    return true;
}

bool VariableSection::writeReference(XmlDocument &document, XmlElement &parent)
{
    appendIdTable(document, parent);
    return true;
}

void VariableSection::readFromHost(ISyAPI3DControllerFactory *, SyElementId) {}

PropTable *VariableSection::findEqual(QVector<PropTable *>)
{
    return nullptr;
}

double VariableSection::firstWidth() const
{
    return m_segments.isEmpty() ? 0.0 : m_segments.first().width(0);
}

double VariableSection::meanHeight() const
{
    if (m_segments.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (const Segment &segment : m_segments) {
        // A one-section segment counts its first height, others the mean of heights 0 and 1; e.g.
        // segments (200, 300) and a single 400 give (250 + 400) / 2 = 325.
        sum += segment.sectionCount() == 1 ? segment.height(0)
                                           : (segment.height(0) + segment.height(1)) / 2.0;
    }
    return sum / m_segments.size();
}

bool VariableSection::isSameAs(const VariableSection &other) const
{
    if (m_sectionType != other.m_sectionType || m_manual != other.m_manual
        || !isWithinTolerance(m_thickness, other.m_thickness, Tolerance::singleEpsilon)
        || m_segments.size() != other.m_segments.size())
        return false;
    for (int i = 0; i < m_segments.size(); ++i) {
        if (!sameSegment(m_segments.at(i), other.m_segments.at(i)))
            return false;
    }
    return true;
}

void VariableSection::mergeSegmentsAtExportedVertices(const QVector<EdgeRef> &edges)
{
    if (m_segments.size() < 2)
        return;
    int first = 0;
    while (first < m_segments.size()) {
        // Walk from the run's first segment to the first one that ends at an exported node.
        int last = -1;
        // Every segment visited is deactivated and only the run's first is switched back on, so
        // the segments it absorbs stay inactive.
        for (int i = first; i < m_segments.size(); ++i) {
            m_segments[i].setActive(false);
            if (isExportedEnd(m_segments.at(i))) {
                last = i;
                break;
            }
        }
        if (last < 0)
            return;
        // The run keeps its start and first height and takes the end node and final height of its
        // last segment; e.g. A-B (200, 250) and B-C (250, 300), with only C exported, become one
        // active A-C segment (200, 300).
        Segment &run = m_segments[first];
        const Segment &end = m_segments.at(last);
        run.setActive(true);
        run.setEnd(end.end());
        run.setHeight(1, end.sectionCount() == 1 ? end.height(0) : end.height(1));
        // The length follows the member's edges rather than the straight line between the nodes,
        // so a run over bent edges keeps its path length.
        run.setLength(lengthAlongEdges(edges, run.start(), run.end()));
        first = last + 1;
    }
}
