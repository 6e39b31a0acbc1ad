/*
 * Edges of the analysis model, each with an id from the study counter, two end vertices and an
 * optional third vertex used as an arc centre, plus a hole index, an export flag and owner
 * elements. isVertexOnEdge projects a node onto the straight line between vertices 1 and 2.
 * verticesOnEdge uses it to collect and sort the nodes strictly inside, which the contour code
 * uses to split chains. edgeLength measures an arc with a centre by its radius and angle and
 * anything else as a chord; findEdge looks an edge up by its end vertices.
 */
#include "model/Edge.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/ModelTrace.h"
#include "model/ReferenceElements.h"
#include "model/StudyScope.h"

#include <algorithm>
#include <cmath>

Edge::Edge(SyElementId ownerElement, Vertex *vertex1, Vertex *vertex2, Vertex *vertex3, int type)
    : m_id(StudyScope::takeEdgeId()), m_type(type), m_vertex1(vertex1), m_vertex2(vertex2),
      m_vertex3(vertex3)
{
    // An owner of 0 records no owner, as for temporary edges.
    if (ownerElement != 0)
        m_ownerElements.append(ownerElement);
    traceCreated("Edge", static_cast<qint64>(m_id), this);
}

Edge::~Edge()
{
    traceDeleted("Edge", static_cast<qint64>(m_id), this);
}

Vertex *Edge::getVertex(int i) const
{
    switch (i) {
    case 0:
        return m_vertex1;
    case 1:
        return m_vertex2;
    case 2:
        return m_vertex3;
    default:
        return nullptr;
    }
}

double Edge::length() const
{
    return edgeLength(this);
}

VLVector3D Edge::direction() const
{
    return VLVector3D(m_vertex2->point() - m_vertex1->point()).normalized();
}

bool Edge::isVertexOnEdge(const Vertex *vertex) const
{
    const HostXYZ start = m_vertex1->point();
    const HostXYZ end = m_vertex2->point();
    const VLVector3D d = direction();
    const HostXYZ dir = d.toXYZ();
    // Foot of the perpendicular from the node to the line through vertex 1.
    const HostXYZ foot = start + dir * dotProduct(vertex->point() - start, dir);
    const double f = distanceBetweenPoints(start, foot);
    const double g = distanceBetweenPoints(end, foot);
    const double h = distanceBetweenPoints(start, end);
    // The foot lies between the ends when neither end is farther from it than the ends are from
    // each other, within 1e-5. For ends 10 apart, a foot 3 from the start and 7 from the end
    // passes, while 12 and 2 fails. The node must also lie on the line within 1e-5.
    return lessWithTolerance(f, h, true, 1e-5) && lessWithTolerance(g, h, true, 1e-5)
        && isWithinTolerance(distanceBetweenPoints(vertex->point(), foot), 0.0, 1e-5);
}

VertexList Edge::verticesOnEdge(const VertexList &list) const
{
    VertexList result;
    for (Vertex *vertex : list) {
        // Skipped: the ends, removed nodes, nodes off the segment, nodes within
        // Tolerance::ordering of one already kept, and nodes within Tolerance::singleEpsilon of
        // either end.
        if (vertex == m_vertex1 || vertex == m_vertex2 || vertex->isRemoved()
            || !isVertexOnEdge(vertex)
            || findVertexNear(result, vertex->point(), Tolerance::ordering)
            || isWithinTolerance(distanceBetweenVertices(vertex, m_vertex1), 0.0,
                                 Tolerance::singleEpsilon)
            || isWithinTolerance(distanceBetweenVertices(vertex, m_vertex2), 0.0,
                                 Tolerance::singleEpsilon))
            continue;
        result.append(vertex);
    }
    for (Vertex *vertex : result)
        vertex->setSortKey(distanceBetweenVertices(vertex, m_vertex1));
    std::stable_sort(result.begin(), result.end(), sortKeyLess);
    return result;
}

void Edge::writeXml(XmlDocument &document, XmlElement &parent) const
{
    // Unexported edges write nothing; appendEdgeReferences likewise skips references to them.
    if (!m_exported)
        return;
    XmlElement edge = document.createElement(xmlEdge);
    const QString type = m_type == Arc ? xmlArc : m_type == Spline ? xmlSpline : xmlLine;
    edge.setAttribute(xmlType, type);
    edge.setAttribute(xmlId, QString::number(m_id));
    for (const Vertex *vertex : {m_vertex1, m_vertex2, m_vertex3}) {
        if (!vertex)
            continue;
        appendIdElement(document, edge, xmlVertex, vertex->getId());
    }
    parent.appendChild(edge);
}

double edgeLength(const Edge *edge)
{
    if (!edge)
        return 0.0;
    const Vertex *start = edge->getVertex(0);
    const Vertex *end = edge->getVertex(1);
    const Vertex *centre = edge->getVertex(2);
    if (edge->type() == Edge::Arc && centre) {
        const VLVector3D toStart(start->point() - centre->point());
        const VLVector3D toEnd(end->point() - centre->point());
        const double radius = vectorLength(start->point() - centre->point());
        const double degrees = toStart.angle(toEnd);
        // The angle is treated as degrees and converted to radians: radius 2 and 90 degrees give
        // 2·π/2 ≈ 3.14.
        return radius * (std::fabs(degrees) / 360.0 * 2.0 * 3.141592653589793);
    }
    // Lines, splines and arcs without a centre are measured as the straight chord.
    return distanceBetweenVertices(start, end);
}

Edge *findEdge(const EdgeVector &edges, const Vertex *a, const Vertex *b, bool &sameDirection)
{
    sameDirection = true;
    for (Edge *edge : edges) {
        const Vertex *v1 = edge->getVertex(0);
        const Vertex *v2 = edge->getVertex(1);
        if ((v1 == a && v2 == b) || (v1 == b && v2 == a)) {
            sameDirection = v1 == a;
            return edge;
        }
    }
    return nullptr;
}
