/*
 * Builds and edits the closed contours of a plate face. The constructor closes the given open
 * contour and holes on their first node and tags each node with the face id, and every editing
 * method keeps that closing copy in place. Snapping moves non-member contour nodes onto the
 * nearest member node in the plane, then collapses neighbours that became equal. Translation and
 * node removal open each chain, work on its distinct nodes and close it again. writeXml first
 * checks that the contour still gives a finite, valid plane.
 */
#include "model/Face.h"

#include "geometry/VLFacet3D.h"
#include "model/ContourTools.h"
#include "model/Member.h"
#include "model/ModelTrace.h"
#include "model/StudyScope.h"
#include "model/VertexFacet.h"

#include <QSet>

#include <algorithm>

namespace {

// A candidate node counts as lying in the face's plane only within this distance of it, whatever
// the snap tolerance the caller passes.
constexpr double snapInPlanTolerance = 1e-6;
constexpr double validPlanTolerance = 1e-5;

// The list closed on its first node, each node marked with the face's id.
VertexList closedChain(const VertexList &nodes, qint64 faceId)
{
    VertexList chain;
    chain.reserve(nodes.size() + 1);
    for (Vertex *node : nodes) {
        node->setFaceNumber(faceId);
        chain.append(node);
    }
    // An empty list stays empty rather than getting a closing node.
    if (!chain.isEmpty())
        chain.append(chain.first());
    return chain;
}

void removeConsecutiveDuplicates(VertexList &chain)
{
    // std::unique collapses only adjacent equal pointers, so neighbours snapped onto one target
    // merge; for example [A,B,C,A] with B and C both snapped to M becomes [A,M,A].
    chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
}

// The node of the lists nearest to `node` in the plane within the tolerance;
// the last one met among equal distances.
Vertex *nearestSnapTarget(const Vertex *node, const QList<VertexList> &memberNodes,
                          const VLPlan3D &plane, double tolerance)
{
    Vertex *best = nullptr;
    double bestDistance = 0.0;
    for (const VertexList &nodes : memberNodes) {
        for (Vertex *candidate : nodes) {
            if (candidate == node)
                continue;
            const HostXYZ p = candidate->point();
            if (!plane.isInPlan(VLPoint3D(p.x, p.y, p.z), snapInPlanTolerance))
                continue;
            const double d = distanceBetweenVertices(node, candidate);
            if (d > tolerance)
                continue;
            // Because of <=, a later candidate at the same distance replaces the earlier one; the
            // first candidate within tolerance is always taken, since best is still null.
            if (!best || d <= bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
    }
    return best;
}

void snapChain(VertexList &chain, const QList<VertexList> &memberNodes,
               const QSet<const Vertex *> &memberNodeSet, const VLPlan3D &plane,
               double tolerance)
{
    for (int i = 0; i < chain.size(); ++i) {
        Vertex *node = chain.at(i);
        // Member nodes are never moved; this also skips a position replaced earlier in the loop,
        // because its target is itself a member node.
        if (memberNodeSet.contains(node))
            continue;
        // std::replace changes every occurrence, so the first node and its closing copy move
        // together and the chain stays closed.
        if (Vertex *target = nearestSnapTarget(node, memberNodes, plane, tolerance))
            std::replace(chain.begin(), chain.end(), node, target);
    }
    removeConsecutiveDuplicates(chain);
}

} // namespace

Face::Face(ISyAPI3DControllerFactory *factory, const VLPlan3D &plane, const VertexList &contour,
           const QList<VertexList> &holes, qint64 id, int number)
    : CEskolObject(factory, number), m_id(id), m_plane(plane)
{
    traceCreated("Face", m_id, this);
    // For example id 7 with a next number of 5 raises it to 8; a higher next number is left as it
    // is.
    if (m_id + 1 > StudyScope::nextFaceNumber)
        StudyScope::nextFaceNumber = static_cast<int>(m_id + 1);
    m_contour = closedChain(contour, m_id);
    for (const VertexList &hole : holes)
        m_holes.append(closedChain(hole, m_id));
}

Face::~Face()
{
    traceDeleted("Face", m_id, this);
}

void Face::addEdge(Edge *edge, bool sense)
{
    m_edges.append(EdgeRef{edge, sense});
}

void Face::insertNodesOnContour(const VertexList &nodes)
{
    insertNodesOnChain(m_contour, nodes, false);
    for (VertexList &hole : m_holes)
        insertNodesOnChain(hole, nodes, false);
}

void Face::snapToVertices(const QList<VertexList> &memberNodes, double tolerance)
{
    QSet<const Vertex *> memberNodeSet;
    for (const VertexList &nodes : memberNodes) {
        for (const Vertex *node : nodes)
            memberNodeSet.insert(node);
    }
    snapChain(m_contour, memberNodes, memberNodeSet, m_plane, tolerance);
    for (VertexList &hole : m_holes)
        snapChain(hole, memberNodes, memberNodeSet, m_plane, tolerance);
}

void Face::snapToVertices(const QList<Member *> &members, double tolerance)
{
    QList<VertexList> memberNodes;
    memberNodes.reserve(members.size());
    for (const Member *member : members)
        memberNodes.append(member->getVertices());
    snapToVertices(memberNodes, tolerance);
}

void Face::setOwnerElement(SyElementId element)
{
    for (Vertex *node : qAsConst(m_contour))
        node->setOwnerElement(element);
    for (const VertexList &hole : qAsConst(m_holes)) {
        for (Vertex *node : hole)
            node->setOwnerElement(element);
    }
}

void Face::translate(const HostXYZ &vector)
{
    if (!m_contour.isEmpty()) {
        // The closing copy is the first node again; dropping it first moves that node once instead
        // of twice.
        m_contour.removeLast();
        for (Vertex *node : qAsConst(m_contour))
            node->translate(vector);
        if (!m_contour.isEmpty())
            m_contour.append(m_contour.first());
    }
    for (const VertexList &hole : qAsConst(m_holes)) {
        // i + 1 < size skips the closing copy of each hole's first node.
        for (int i = 0; i + 1 < hole.size(); ++i)
            hole.at(i)->translate(vector);
    }
    if (!m_contour.isEmpty()) {
        const HostXYZ origin = m_contour.first()->point();
        m_plane.setOrigin(VLPoint3D(origin.x, origin.y, origin.z));
    }
}

bool Face::writeXml(XmlDocument &document, XmlElement &parent) const
{
    const VLFacet3D facet = facetFromVertices(m_contour, 0);
    // The facet is built from the closed contour; an inactive face, a non-finite facet or one that
    // is not a valid plane writes nothing.
    if (!isActive() || !isFiniteFacet(facet)
        || !facet.isAValidPlan(validPlanTolerance, static_cast<quint64>(m_id)))
        return false;
    XmlElement face = appendFaceElement(document, parent, m_id, m_name, color());
    appendEdgeReferences(document, face, m_edges);
    return true;
}

namespace {

// Drops the node from a closed chain and closes the chain again.
bool dropFromClosedChain(VertexList &chain, const Vertex *vertex)
{
    if (!chain.contains(const_cast<Vertex *>(vertex)))
        return false;
    // The closing copy goes before removeAll: removing B from [A,B,C,A] without this would end as
    // [A,C,A,A]. Removing the first node then works too, giving [B,C,B].
    if (chain.size() > 1 && chain.first() == chain.last())
        chain.removeLast();
    chain.removeAll(const_cast<Vertex *>(vertex));
    if (!chain.isEmpty())
        chain.append(chain.first());
    return true;
}

} // namespace

bool Face::removeVertex(const Vertex *vertex)
{
    bool removed = dropFromClosedChain(m_contour, vertex);
    for (VertexList &hole : m_holes)
        removed = dropFromClosedChain(hole, vertex) || removed;
    return removed;
}
