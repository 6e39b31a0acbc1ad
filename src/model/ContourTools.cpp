/*
 * Contour helpers shared by faces and envelopes. insertNodesOnChain splits each segment of a node
 * chain at the nodes lying on it, using a temporary straight Edge to find and order them. The XML
 * helpers write a Face element and its edge references, and the finite checks let callers refuse
 * points or facets with NaN or infinite coordinates.
 */
#include "model/ContourTools.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/Edge.h"
#include "model/ReferenceElements.h"

#include <cmath>

namespace {

// The nodes lying inside the segment (a, b), sorted from a.
VertexList nodesOnSegment(Vertex *a, Vertex *b, const VertexList &nodes)
{
    // An owner of 0 records no owner element for this temporary edge.
    const Edge segment(0, a, b, nullptr, Edge::Line);
    return segment.verticesOnEdge(nodes);
}

} // namespace

void insertNodesOnChain(VertexList &chain, const VertexList &nodes, bool closingSegment)
{
    int i = 0;
    while (i + 1 < chain.size()) {
        const VertexList found = nodesOnSegment(chain.at(i), chain.at(i + 1), nodes);
        for (int k = 0; k < found.size(); ++k)
            chain.insert(i + 1 + k, found.at(k));
        // Skips past the inserted nodes so they are not re-examined: with two nodes found on
        // segment 0, i goes from 0 to 3, which is the old second node.
        i += found.size() + 1;
    }
    if (closingSegment && chain.size() > 1)
        chain.append(nodesOnSegment(chain.last(), chain.first(), nodes));
}

XmlElement appendFaceElement(XmlDocument &document, XmlElement &parent, qint64 id,
                              const QString &name, int color)
{
    XmlElement face = document.createElement(xmlFace);
    face.setAttribute(xmlId, QString::number(id));
    face.setAttribute(xmlName, name);
    face.setAttribute(xmlColor, QString::number(color));
    parent.appendChild(face);
    return face;
}

void appendEdgeReferences(XmlDocument &document, XmlElement &face,
                          const QVector<EdgeRef> &edges, int holeIndex)
{
    for (const EdgeRef &ref : edges) {
        if (!ref.edge || !ref.edge->isExported())
            continue;
        // A negative holeIndex writes every exported edge, outline and holes alike.
        if (holeIndex >= 0 && ref.edge->holeIndex() != holeIndex)
            continue;
        appendIdElement(document, face, xmlEdge, ref.edge->getId())
            .setAttribute(xmlSense, ref.sense ? QStringLiteral("1") : QStringLiteral("-1"));
    }
}

bool isFinitePoint(const HostXYZ &point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

bool isFiniteFacet(const VLFacet3D &facet)
{
    const VLPoint3D &origin = facet.origin();
    const VLVector3D &normal = facet.normal();
    if (!isFinitePoint({origin.x, origin.y, origin.z}) || !isFinitePoint(normal.toXYZ()))
        return false;
    for (const VLPoint3D *corner : facet.vertices()) {
        if (!isFinitePoint({corner->x, corner->y, corner->z}))
            return false;
    }
    return true;
}
