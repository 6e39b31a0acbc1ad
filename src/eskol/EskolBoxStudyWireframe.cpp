// The wireframe of the analysis model: the edges of the members, faces and envelopes, with the arc
// edges of curved members and the link members along face and envelope outlines.

#include "eskol/EskolBoxStudy.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolLogging.h"
#include "eskol/VertexGrid.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/VLVector3D.h"
#include "model/ArcDetection.h"
#include "model/Edge.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/Member.h"
#include "model/MemberShapes.h"
#include "model/StudyScope.h"
#include "model/VariableSection.h"
#include "projectdata/DataProject.h"

#include <memory>

namespace {

// Edges shorter or longer than these limits are not built by walkMember.
constexpr double shortestMemberEdge = 0.02;
constexpr double longestMemberEdge = 50000.0;
// How far from a polyline's box the nodes that may lie on it are looked for.
constexpr double onLineMargin = 1.0;

QPair<const Vertex *, const Vertex *> nodePair(const Vertex *a, const Vertex *b)
{
    // Ordering the two pointers by address gives (a, b) and (b, a) the same key, so an edge is
    // found whichever way it runs.
    return a < b ? qMakePair(a, b) : qMakePair(b, a);
}

// A node the walk of a member may pass over without an edge end.
bool passable(const Member *member, const Vertex *node, bool isLast)
{
    // A node is passed over only when it is not the last node, not locked, has no support element
    // id and is held by just this member. One edge then spans it, and every walk reaches the
    // member's last node.
    return !isLast && !node->isLocked() && node->faceNumber() == 0 && member->countMembersAt(node) == 1;
}

VertexList closed(VertexList chain)
{
    // Repeats the first node at the end, so a chain of 4 nodes yields 4 segments, including the
    // closing one.
    if (!chain.isEmpty())
        chain.append(chain.first());
    return chain;
}

} // namespace

Edge *EskolBoxStudy::edgeBetween(Vertex *a, Vertex *b, bool &sameDirection) const
{
    // With no edge found, the sense stays true; otherwise it is true only when the stored edge
    // starts at a.
    sameDirection = true;
    Edge *edge = m_edgeByNodes.value(nodePair(a, b));
    if (edge)
        sameDirection = edge->getVertex(0) == a;
    return edge;
}

Edge *EskolBoxStudy::appendEdge(std::unique_ptr<Edge> edge)
{
    Edge *kept = edge.release();
    kept->setExported(true);
    m_edges.append(kept);
    const auto key = nodePair(kept->getVertex(0), kept->getVertex(1));
    // Every edge is kept in m_edges, but only the first edge for a node pair is entered in the
    // lookup.
    if (!m_edgeByNodes.contains(key))
        m_edgeByNodes.insert(key, kept);
    return kept;
}

void EskolBoxStudy::createArcCentres(Member *member)
{
    if (!member || member->isBuiltFromEnds())
        return;
    PointList points;
    for (const Vertex *node : member->nodes())
        points.append(VLPoint3D(node->point()));
    // In vertical-plane mode arcs are searched about the global Z axis; otherwise about the
    // member's Y axis.
    const VLVector3D normal = StudyScope::verticalPlaneMode ? VLVector3D(HostXYZ{0.0, 0.0, 1.0})
                                                            : VLVector3D(member->getYAxis());
    for (const DetectedArc &arc : findArcs(normal, points)) {
        // Both arc ends must match model nodes within 0.01, or the arc is ignored. The centre is
        // reused within 1.0 or created.
        Vertex *first = findVertex(points.at(arc.first).toXYZ(), 0.01);
        Vertex *last = findVertex(points.at(arc.last).toXYZ(), 0.01);
        if (!first || !last)
            continue;
        Vertex *centre = findOrCreateVertex(arc.centre.toXYZ(), 1.0);
        // Roles are 1 for an arc start, 2 for an arc end and 3 for a centre. Only the start node
        // records its centre.
        centre->setArcRole(3);
        first->setArcRole(1);
        first->setArcCentre(centre);
        last->setArcRole(2);
    }
}

void EskolBoxStudy::walkMember(Member *member)
{
    const bool straight = member->isBuiltFromEnds();
    if (!straight)
        createArcCentres(member);
    const VertexList nodes = member->getVertices();
    const int count = nodes.size();
    if (count > 0)
        nodes.first()->setExported(true);
    int i = 0;
    while (i < count) {
        Vertex *a = nodes.at(i);
        int j = i + 1;
        // A straight member skips passable nodes. An arc start skips only passable nodes that have
        // no arc role. The node reached then becomes an arc start unless it ends an arc, so a
        // following arc segment can begin there.
        if (straight) {
            while (j < count && passable(member, nodes.at(j), j == count - 1))
                ++j;
        } else if (a->getArcRole() == 1) {
            while (j < count && nodes.at(j)->getArcRole() == 0 && passable(member, nodes.at(j), j == count - 1))
                ++j;
            if (j < count && nodes.at(j)->getArcRole() != 2)
                nodes.at(j)->setArcRole(1);
        }
        if (j >= count)
            break;
        Vertex *b = nodes.at(j);
        const double length = distanceBetweenVertices(a, b);
        // An edge outside the length limits is not built, and b is marked not exported. The walk
        // still continues from b, so a later edge starting at b marks it exported again.
        if (length < shortestMemberEdge || length > longestMemberEdge) {
            b->setExported(false);
            qCWarning(lcEskol).noquote() << "Delete Extra Short/Long Edge  on member" << member->getElementId()
                                         << length;
            i = j;
            continue;
        }
        a->setExported(true);
        b->setExported(true);
        bool sense = true;
        // An edge already built between the two nodes, for instance by a twin, is not duplicated
        // and is not added to this member.
        if (!edgeBetween(a, b, sense)) {
            Vertex *centre = a->getArcCentre();
            // An edge becomes an arc only when its start is an arc start with a recorded centre;
            // the member is then marked curved and the centre exported.
            const bool arc = !straight && a->getArcRole() == 1 && centre;
            if (arc) {
                centre->setExported(true);
                member->setCurved(1);
            }
            Edge *edge = appendEdge(std::make_unique<Edge>(member->getElementId(), a, b,
                                                           arc ? centre : nullptr, arc ? Edge::Arc : Edge::Line));
            member->addEdge(edge, true);
        }
        i = j;
    }
    // A member that produced no edge is deactivated.
    if (member->edgeCount() == 0)
        member->setActive(false);
    if (VariableSection *variable = member->findVariableSection())
        variable->mergeSegmentsAtExportedVertices(member->getEdges());
}

Edge *EskolBoxStudy::linkEdge(Vertex *a, Vertex *b, const HostXYZ &normal, bool &sense)
{
    a->setExported(true);
    b->setExported(true);
    // An existing edge is reused with the sense edgeBetween reports, and no link member is made.
    if (Edge *existing = edgeBetween(a, b, sense))
        return existing;
    sense = true;
    // The new link member's X runs from a to b and its Z is the given normal; Y is their cross
    // product. The shared counter supplies its number, which also becomes the edge's element id.
    const VLVector3D x = VLVector3D(b->point() - a->point()).normalized();
    const VLVector3D z(normal);
    const VLVector3D y = x.crossProduct(z).normalized();
    const int number = StudyScope::linkMemberCounter++;
    Member *link = createLinkMember(number, a, b, x.toXYZ(), y.toXYZ(), z.toXYZ());
    Edge *edge = appendEdge(std::make_unique<Edge>(static_cast<SyElementId>(number), a, b));
    link->addEdge(edge, true);
    return edge;
}

void EskolBoxStudy::edgesOfFaces()
{
    for (Face *face : qAsConst(m_faces)) {
        if (!face->isActive())
            continue;
        const HostXYZ normal = face->getPlane().normal().toXYZ();
        QList<VertexList> chains{face->getContour()};
        chains += face->getHoles();
        for (const VertexList &chain : qAsConst(chains)) {
            // Consecutive nodes of the contour and of each hole are joined; no closing segment is
            // added here.
            for (int i = 0; i + 1 < chain.size(); ++i) {
                bool sense = true;
                Edge *edge = linkEdge(chain.at(i), chain.at(i + 1), normal, sense);
                face->addEdge(edge, sense);
            }
        }
        // A face that produced no edge is deactivated.
        if (face->edgeCount() == 0)
            face->setActive(false);
    }
}

void EskolBoxStudy::autoSupportHoles(Envelop *envelop)
{
    for (const VertexList &hole : envelop->getHoles()) {
        for (Vertex *v : hole) {
            // Each hole node is tied to the nearest envelope nodes above and below, unless an edge
            // already joins them or no vertical member with edges stands at the hole node.
            for (Vertex *w : {envelop->nearestVertexAbove(v), envelop->nearestVertexBelow(v)}) {
                bool sense = true;
                if (!w || edgeBetween(v, w, sense))
                    continue;
                Member *column = findVerticalMemberAt(m_members, v);
                if (!column || column->edgeCount() == 0)
                    continue;
                const EdgeRef first = column->getEdges().first();
                // If the column's first edge starts at the hole node, the new edge goes in front;
                // otherwise it is appended.
                if (first.edge && first.edge->getVertex(0) == v) {
                    column->insertEdgeFront(appendEdge(std::make_unique<Edge>(column->getElementId(), w, v)), true);
                } else {
                    column->addEdge(appendEdge(std::make_unique<Edge>(column->getElementId(), v, w)), true);
                }
                column->insertVertexAndTwin(w);
            }
        }
    }
}

void EskolBoxStudy::edgesOfEnvelops()
{
    const DataProject *options = m_project ? m_project->dataProject() : nullptr;
    for (Envelop *envelop : qAsConst(m_envelops)) {
        // An envelope without a facet gives its link members a zero normal.
        const HostXYZ normal = envelop->getFacet() ? envelop->getFacet()->normal().toXYZ() : HostXYZ{};
        if (envelop->isActive()) {
            const VertexList outline = closed(envelop->getOutline());
            int i = 0;
            while (i + 1 < outline.size()) {
                Vertex *a = outline.at(i);
                int j = i + 1;
                // Nodes within 1.0 of the current start are skipped, so very close outline nodes
                // do not produce tiny edges. If every remaining node is that close, the outline
                // gets no further edge.
                while (j < outline.size() && distanceBetweenVertices(a, outline.at(j)) <= 1.0)
                    ++j;
                if (j >= outline.size())
                    break;
                bool sense = true;
                Edge *edge = linkEdge(a, outline.at(j), normal, sense);
                envelop->addEdge(edge, sense);
                i = j;
            }
        }
        // Hole edges are built even for an inactive envelope, and each one records its hole's
        // index.
        const QList<VertexList> holes = envelop->getHoles();
        for (int h = 0; h < holes.size(); ++h) {
            const VertexList hole = closed(holes.at(h));
            for (int i = 0; i + 1 < hole.size(); ++i) {
                bool sense = true;
                Edge *edge = linkEdge(hole.at(i), hole.at(i + 1), normal, sense);
                edge->setHoleIndex(h);
                envelop->addEdge(edge, sense);
            }
        }
        if (options && options->getAutoSupport())
            autoSupportHoles(envelop);
        // Only an envelope that is active and produced no edge is deactivated.
        if (envelop->isActive() && envelop->edgeCount() == 0)
            envelop->setActive(false);
    }
}

void EskolBoxStudy::buildWireframe()
{
    showStudyStatus(m_translate->creatingWireframeModelBars, StatusInformation);
    invalidateVertexIndex();
    // Export flags are reset so that only nodes used by the edges built below end up exported.
    for (Vertex *vertex : qAsConst(m_vertices))
        vertex->setExported(false);
    // The lookup is rebuilt from the edges already present, so none of them is duplicated.
    m_edgeByNodes.clear();
    for (Edge *edge : qAsConst(m_edges)) {
        const auto key = nodePair(edge->getVertex(0), edge->getVertex(1));
        if (!m_edgeByNodes.contains(key))
            m_edgeByNodes.insert(key, edge);
    }

    {
        // Each stage builds its own grid from m_vertices as it stands at that point. Nodes lying
        // on a member's axis within the margin are inserted into it before the member is walked.
        const VertexGrid grid(m_vertices);
        for (Member *member : qAsConst(m_members)) {
            if (member->isActive())
                member->insertVerticesOnAxis(grid.nodesNear(member->nodes(), onLineMargin));
        }
    }
    // Link members made below are appended to the list; they already have their edge.
    const QList<Member *> members = m_members;
    for (Member *member : members) {
        if (member->isActive())
            walkMember(member);
    }

    {
        const VertexGrid grid(m_vertices);
        for (Face *face : qAsConst(m_faces)) {
            if (!face->isActive())
                continue;
            VertexList outline = face->getContour();
            for (const VertexList &hole : face->getHoles())
                outline += hole;
            face->insertNodesOnContour(grid.nodesNear(outline, onLineMargin));
        }
    }
    edgesOfFaces();

    {
        const VertexGrid grid(m_vertices);
        for (Envelop *envelop : qAsConst(m_envelops)) {
            if (!envelop->isActive())
                continue;
            VertexList outline = envelop->getOutline();
            for (const VertexList &hole : envelop->getHoles())
                outline += hole;
            envelop->insertNodesOnContours(grid.nodesNear(outline, onLineMargin));
        }
    }
    edgesOfEnvelops();
    // The lookup is cleared once the wireframe is complete.
    m_edgeByNodes.clear();
}
