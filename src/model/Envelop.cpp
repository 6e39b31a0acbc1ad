/*
 * Envelopes are planar faces of the host model. Each holds a facet with an optional reference
 * facet to fall back to, an outline and hole node chains, edge references and adjacent envelopes.
 * Preparation steps edit these shared node lists: grouping moves coplanar facets onto one plane,
 * trimToAdjacentPlanes moves corners onto neighbouring planes, addBaseSupports carries nodes down
 * to the base and supports them on the lowest level, and insertNodesOnContours splits contours at
 * study nodes. createSylvorEnvelop rebuilds the outline as a host surface with its holes
 * subtracted, and writeXml emits one Face for the envelope and one per hole.
 */
#include "model/Envelop.h"

#include "foundation/host/HostText.h"
#include "foundation/host/HostPoints.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/ContourTools.h"
#include "model/Edge.h"
#include "model/HostControllers.h"
#include "model/ModelLogging.h"
#include "model/ModelTrace.h"
#include "model/StudyScope.h"
#include "model/VertexIndex.h"

#include <QVector3D>

#include <cmath>
#include <limits>

namespace {

// Tolerance for calling an outline flat along one axis; also the rounding step for that
// coordinate.
constexpr double axisPlaneTolerance = 0.01;
// Candidates in nearestVertexVertically must lie within this x and y distance of the node.
constexpr double verticalReach = 1.0;
// Reach within which an existing study or outline node counts as being at a given position.
constexpr double nodeReach = 1.0;
// An envelope whose base lies less than this above the lowest level receives supports.
constexpr double lowestLevelReach = 500.0;
// A host polygon point closer than this to the last kept point is dropped.
constexpr double hostPointSpacing = 10.0;
constexpr double hostPlanTolerance = 1e-5;
constexpr double referenceCornerTolerance = 1e-4;
constexpr double validPlanTolerance = 1e-5;
constexpr int holeFaceColor = 8;
constexpr double infinity = std::numeric_limits<double>::infinity();

double coordinate(const HostXYZ &p, int axis)
{
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

HostXYZ toXYZ(const VLPoint3D &p)
{
    return {p.x, p.y, p.z};
}

VLPoint3D toPoint(const HostXYZ &p)
{
    return VLPoint3D(p.x, p.y, p.z);
}

QVector3D toSingle(const HostXYZ &p)
{
    // Single precision for distanceToLine, so feet computed from it carry float rounding.
    return QVector3D(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

HostXYZ hostPoint(const ISyAPI3DVertexList *points, int index)
{
    HostXYZ p;
    points->at(index, &p);
    return p;
}

bool isZeroWithin(double value)
{
    return isWithinTolerance(value, 0.0, Tolerance::singleEpsilon);
}

} // namespace

Envelop::Envelop(ISyAPI3DControllerFactory *factory, VLFacet3D *facet, VLFacet3D *referenceFacet,
                 SyElementId elementId, int number, double thickness)
    : CEskolObject(factory, number), m_elementId(elementId), m_thickness(thickness),
      m_facet(facet), m_referenceFacet(referenceFacet)
{
    traceCreated("Envelop", static_cast<qint64>(m_elementId), this);
    // The name is read only when an attribute controller is present.
    if (hostControllers().attributes)
        m_name = hostText(hostControllers().attributes->getName(m_elementId));
    m_xAxis = readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getXAxis, m_elementId);
    m_yAxis = readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getYAxis, m_elementId);
    m_zAxis = readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getZAxis, m_elementId);
}

Envelop::~Envelop()
{
    traceDeleted("Envelop", static_cast<qint64>(m_elementId), this);
}

void Envelop::addAdjacent(Envelop *envelop)
{
    m_adjacent.append(envelop);
}

void Envelop::addEdge(Edge *edge, bool sense)
{
    // An edge is added once per sense; the same edge in the opposite sense becomes a second
    // reference.
    for (const EdgeRef &ref : qAsConst(m_edges)) {
        if (ref.edge == edge && ref.sense == sense)
            return;
    }
    m_edges.append(EdgeRef{edge, sense});
}

void Envelop::addHole(const VertexList &hole)
{
    m_holes.append(hole);
}

void Envelop::addOutlineVertex(Vertex *node)
{
    m_outline.append(node);
}

bool Envelop::removeVertex(const Vertex *vertex)
{
    // The cast only matches removeAll's parameter type; the node is not modified.
    Vertex *node = const_cast<Vertex *>(vertex);
    bool removed = m_outline.removeAll(node) > 0;
    for (VertexList &hole : m_holes)
        removed = hole.removeAll(node) > 0 || removed;
    return removed;
}

bool Envelop::insertOutlineVertexBefore(Vertex *node, Vertex *before)
{
    // A node already on the outline is not inserted twice, and an unknown before leaves the
    // outline unchanged.
    if (m_outline.contains(node))
        return false;
    const int position = m_outline.indexOf(before);
    if (position < 0)
        return false;
    m_outline.insert(position, node);
    return true;
}

double Envelop::minOutlineZ() const
{
    // An empty outline gives +infinity here; maxOutlineZ gives the lowest double.
    double z = infinity;
    for (const Vertex *node : m_outline)
        z = std::min(z, node->z());
    return z;
}

double Envelop::maxOutlineZ() const
{
    double z = -std::numeric_limits<double>::max();
    for (const Vertex *node : m_outline)
        z = std::max(z, node->z());
    return z;
}

Vertex *Envelop::nearestVertexVertically(const Vertex *node, bool below) const
{
    Vertex *best = nullptr;
    double bestDistance = infinity;
    auto consider = [&](Vertex *candidate) {
        // A candidate must be another node inside a 2×2 column around the node in x and y, and
        // strictly below or above it. The nearest by 3D distance wins, and ties keep the first
        // found, outline before holes.
        if (candidate == node || std::fabs(candidate->x() - node->x()) > verticalReach
            || std::fabs(candidate->y() - node->y()) > verticalReach)
            return;
        if (below ? !(candidate->z() < node->z()) : !(candidate->z() > node->z()))
            return;
        const double d = distanceBetweenPoints(candidate->point(), node->point());
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    };
    for (Vertex *candidate : m_outline)
        consider(candidate);
    for (const VertexList &hole : m_holes) {
        for (Vertex *candidate : hole)
            consider(candidate);
    }
    return best;
}

Vertex *Envelop::nearestVertexBelow(const Vertex *node) const
{
    return nearestVertexVertically(node, true);
}

Vertex *Envelop::nearestVertexAbove(const Vertex *node) const
{
    return nearestVertexVertically(node, false);
}

bool Envelop::closestPointOnOutline(const Vertex *node, HostXYZ &point, Vertex *&next) const
{
    bool found = false;
    double best = infinity;
    const QVector3D p = toSingle(node->point());
    // Segments are the consecutive outline pairs; next receives the end node of the best segment,
    // and point and next stay untouched when nothing is found.
    for (int i = 0; i + 1 < m_outline.size(); ++i) {
        const HostXYZ a = m_outline.at(i)->point();
        const HostXYZ b = m_outline.at(i + 1)->point();
        double distance = 0.0;
        QVector3D foot;
        distanceToLine(p, toSingle(a), toSingle(b - a), distance, foot);
        const HostXYZ footPoint{foot.x(), foot.y(), foot.z()};
        // A foot outside its segment is ignored.
        if (isOnSegment(footPoint, a, b) && distance < best) {
            best = distance;
            point = footPoint;
            next = m_outline.at(i + 1);
            found = true;
        }
    }
    return found;
}

void Envelop::setAxisCoordinate(int axis, double value)
{
    // Sets one coordinate of every outline and hole node, leaving the other two.
    auto apply = [axis, value](Vertex *node) {
        node->setCoordinates(axis == 0 ? value : node->x(), axis == 1 ? value : node->y(),
                             axis == 2 ? value : node->z());
    };
    for (Vertex *node : qAsConst(m_outline))
        apply(node);
    for (const VertexList &hole : qAsConst(m_holes)) {
        for (Vertex *node : hole)
            apply(node);
    }
}

void Envelop::alignToAxisPlane()
{
    if (m_outline.isEmpty())
        return;
    const HostXYZ first = m_outline.first()->point();
    // flat[axis] stays true while every outline node matches the first one on that axis within
    // 0.01.
    bool flat[3] = {true, true, true};
    for (int i = 1; i < m_outline.size(); ++i) {
        const HostXYZ p = m_outline.at(i)->point();
        for (int axis = 0; axis < 3; ++axis)
            flat[axis] = flat[axis]
                && isWithinTolerance(coordinate(p, axis), coordinate(first, axis),
                                     axisPlaneTolerance);
        // Stops early once no axis can still be flat.
        if (!flat[0] && !flat[1] && !flat[2])
            return;
    }
    // Only the first flat axis is snapped, x before y before z. For example, z values 3.004 and
    // 3.006 all become round(3.004/0.01)·0.01 = 3.00, taken from the first node.
    for (int axis = 0; axis < 3; ++axis) {
        if (flat[axis]) {
            const double rounded =
                std::round(coordinate(first, axis) / axisPlaneTolerance) * axisPlaneTolerance;
            setAxisCoordinate(axis, rounded);
            return;
        }
    }
}

void Envelop::insertNodesOnContours(const VertexList &nodes)
{
    insertNodesOnChain(m_outline, nodes, true);
    for (VertexList &hole : m_holes)
        insertNodesOnChain(hole, nodes, true);
}

void Envelop::assignCoplanarGroup(const EnvelopList &envelops, int group)
{
    if (!m_facet)
        return;
    for (Envelop *other : envelops) {
        // Only ungrouped envelopes on the same plane join, and their facets move onto this one's
        // plane. This envelope is skipped because its group was set before the call.
        if (other->m_groupIndex != -1 || !other->m_facet || !m_facet->isSamePlan(*other->m_facet))
            continue;
        other->m_groupIndex = group;
        if (other->m_facet != m_facet)
            other->m_facet->moveToPlan(*m_facet);
    }
}

double Envelop::contactReach(const Envelop &other) const
{
    // For example, thicknesses 200 and 300 give a reach of 250.
    return (other.m_thickness + m_thickness) * 0.5;
}

// The corner's target on the other plane along the element's own x or y
// axis, whichever is nearer; false when neither meets the plane within reach.
bool Envelop::axisTarget(const VLPoint3D &corner, const Envelop &other, VLPoint3D &target) const
{
    const VLPlan3D &plane = *other.m_facet;
    const auto alongX = plane.projectInPlan(corner, VLVector3D(m_xAxis));
    const auto alongY = plane.projectInPlan(corner, VLVector3D(m_yAxis));
    if (!alongX && !alongY)
        return false;
    // A missing projection counts as infinitely far, so the other axis wins; on equal distances
    // the y target is taken.
    const double dx = alongX ? (*alongX - corner).norm() : infinity;
    const double dy = alongY ? (*alongY - corner).norm() : infinity;
    const VLPoint3D &nearer = dx < dy ? *alongX : *alongY;
    const double d = std::min(dx, dy);
    // Refuses a target beyond reach, a zero move or a non-finite point; the negated comparison
    // also rejects a NaN distance.
    if (!(d <= contactReach(other)) || isZeroWithin(d) || !isFinitePoint(toXYZ(nearer)))
        return false;
    target = nearer;
    return true;
}

// The move across the common line of the two planes, within this plane.
void Envelop::trimCornerAcross(VLPoint3D *corner, const Envelop &other) const
{
    const VLVector3D n = m_facet->normal();
    const VLVector3D otherNormal = other.m_facet->normal();
    // w runs along the line the two planes share, and v lies in this plane across that line, so
    // projecting along v moves the corner straight towards the other plane.
    const VLVector3D w = n.crossProduct(otherNormal).normalized();
    const VLVector3D v = n.crossProduct(w).normalized();
    const auto across = other.m_facet->projectInPlan(*corner, v);
    if (!across || !isFinitePoint(toXYZ(*across)))
        return;
    // The move is measured along the other plane's normal and must be within reach and non-zero.
    const double d = std::fabs((*across - *corner).dotProduct(otherNormal));
    if (d <= contactReach(other) && !isZeroWithin(d))
        m_facet->moveVertex(corner, *across);
}

void Envelop::trimToAdjacentPlanes()
{
    if (!m_facet)
        return;
    const VLVector3D n = m_facet->normal();
    bool ok = true;
    for (VLPoint3D *corner = m_facet->nextVertex(nullptr, false); corner;
         corner = m_facet->nextVertex(corner, false)) {
        // With a reference facet, only corners that also lie on it within 1e-4 are trimmed; other
        // corners stay where they are.
        if (m_referenceFacet
            && m_referenceFacet->countVerticesAt(*corner, QStringLiteral("Envelop::trimToAdjacentPlanes"),
                                                 referenceCornerTolerance)
                == 0)
            continue;
        for (const Envelop *other : qAsConst(m_adjacent)) {
            // Parallel neighbours share no line with this plane and are ignored.
            if (!other || !other->m_facet || other->m_facet->normal().isParallel(n))
                continue;
            VLPoint3D target(0.0, 0.0, 0.0);
            // An axis target takes priority; the trim across the common line is tried only when no
            // axis target exists.
            if (axisTarget(*corner, *other, target)) {
                // Once a move is refused, no further move along the axes.
                if (ok)
                    ok = m_facet->moveVertex(corner, target);
                continue;
            }
            trimCornerAcross(corner, *other);
        }
    }
    // A refused move puts the reference facet back; without one the
    // envelope keeps its own.
    if (!ok && m_referenceFacet)
        m_facet = m_referenceFacet;
}

QHash<const Vertex *, Vertex *> Envelop::knownFeet(const VertexList &nodes, double z,
                                                   const VertexIndex &studyIndex) const
{
    VertexList asked;
    QVector<HostXYZ> points;
    for (Vertex *node : nodes) {
        // Nodes already at level z need no foot and are not looked up.
        if (!isWithinTolerance(node->z(), z, Tolerance::singleEpsilon)) {
            asked.append(node);
            points.append(HostXYZ{node->x(), node->y(), z});
        }
    }
    // One batched lookup; found is read at the same positions as asked, and a null entry means
    // nothing lies within reach.
    const QVector<Vertex *> found = studyIndex.findNear(points, nodeReach);
    QHash<const Vertex *, Vertex *> feet;
    for (int i = 0; i < asked.size(); ++i) {
        if (found.at(i))
            feet.insert(asked.at(i), found.at(i));
    }
    return feet;
}

// The node at (x, y, z) under or over the given one: a study node within 1 mm
// or a new one appended to the study's nodes; the node itself when it is at z.
// A foot known beforehand stays the first study node within reach: nodes made
// since come later in the list.
Vertex *Envelop::footAt(Vertex *node, double z, const QHash<const Vertex *, Vertex *> &known,
                        VertexList &studyNodes, VertexIndex &studyIndex) const
{
    if (isWithinTolerance(node->z(), z, Tolerance::singleEpsilon))
        return node;
    if (Vertex *foot = known.value(node, nullptr))
        return foot;
    const HostXYZ position{node->x(), node->y(), z};
    if (Vertex *existing = studyIndex.findNear(position, nodeReach))
        return existing;
    // The new node joins the study list and index at once, so a later foot at the same position
    // finds it.
    auto *foot = new Vertex(position);
    studyNodes.append(foot);
    studyIndex.append(foot);
    return foot;
}

void Envelop::insertOnOutlineIfMissing(Vertex *node)
{
    // A node within reach of an outline node is not added. Otherwise it goes after the first
    // segment containing it, the closing segment included; a node on no segment is not added.
    if (findVertexNear(m_outline, node->point(), nodeReach))
        return;
    const int count = m_outline.size();
    for (int i = 0; i < count; ++i) {
        const Edge segment(0, m_outline.at(i), m_outline.at((i + 1) % count), nullptr, Edge::Line);
        if (segment.isVertexOnEdge(node)) {
            m_outline.insert(i + 1, node);
            return;
        }
    }
}

void Envelop::supportOutlineNodeAt(const Vertex *node, SupportTable *restraint,
                                   SupportTable *nodalTable)
{
    // The first call locks the node and adds both tables; later calls for a locked node do
    // nothing.
    Vertex *supported = findVertexNear(m_outline, node->point(), nodeReach);
    if (!supported || supported->isLocked())
        return;
    supported->setLocked(true);
    if (restraint)
        supported->addSupport(restraint);
    if (nodalTable)
        supported->addSupport(nodalTable);
}

void Envelop::addBaseSupports(VertexList &studyNodes, double lowestZ, SupportTable *restraint,
                              SupportTable *nodalTable)
{
    VertexIndex studyIndex;
    // Builds an index over the study nodes for callers that have none.
    studyIndex.rebuild(studyNodes);
    addBaseSupports(studyNodes, studyIndex, lowestZ, restraint, nodalTable);
}

void Envelop::addBaseSupports(VertexList &studyNodes, VertexIndex &studyIndex, double lowestZ,
                              SupportTable *restraint, SupportTable *nodalTable)
{
    const double base = minOutlineZ();
    int atBase = 0;
    for (const Vertex *node : qAsConst(m_outline)) {
        if (isWithinTolerance(node->z(), base, Tolerance::singleEpsilon))
            ++atBase;
    }
    // An outline with fewer than two nodes at its lowest level gets no feet or supports.
    if (atBase < 2)
        return;
    // With lowestZ 0, a base at 300 is on the lowest level; a base at 600 is not, so its nodes are
    // still carried down but left unsupported.
    const bool onLowestLevel = base < lowestZ + lowestLevelReach;
    VertexList walked = m_outline;
    for (const VertexList &hole : qAsConst(m_holes))
        walked += hole;
    // Feet are looked up from the outline and hole nodes before any new node is created.
    const QHash<const Vertex *, Vertex *> baseFeet = knownFeet(walked, base, studyIndex);
    auto carryDown = [&](Vertex *node) {
        Vertex *foot = footAt(node, base, baseFeet, studyNodes, studyIndex);
        insertOnOutlineIfMissing(foot);
        if (onLowestLevel)
            supportOutlineNodeAt(foot, restraint, nodalTable);
    };
    // The outline grows while it is walked: the inserted nodes are walked too.
    for (int i = 0; i < m_outline.size(); ++i)
        carryDown(m_outline.at(i));
    // Hole nodes are carried down too; their feet join the outline only when they lie on one of
    // its segments.
    const QList<VertexList> holes = m_holes;
    for (const VertexList &hole : holes) {
        for (Vertex *node : hole)
            carryDown(node);
    }
    // Each hole node also gets a foot at the top level, added to the outline under the same rule
    // and never supported.
    const double top = maxOutlineZ();
    VertexList holeNodes;
    for (const VertexList &hole : holes)
        holeNodes += hole;
    const QHash<const Vertex *, Vertex *> topFeet = knownFeet(holeNodes, top, studyIndex);
    for (Vertex *node : qAsConst(holeNodes))
        insertOnOutlineIfMissing(footAt(node, top, topFeet, studyNodes, studyIndex));
}

// A host surface through the points, or 0 when the host does not report success.
SyElementId Envelop::createHostSurface(const ISyAPI3DVertexList *points) const
{
    const SyElementId surface = hostControllers().elements->createSurface(points);
    int code = 0;
    hostControllers().elements->getLastStatus(&code);
    // Only a status of -1 is taken as success.
    return code == -1 ? surface : 0;
}

void Envelop::copyAttributesTo(const ISyAPI3DElementIDList *surface) const
{
    // The host colour is set from the envelope's number, not its palette colour.
    hostControllers().visualization->setColor(surface, number());
    hostControllers().attributes->setName(surface, hostChars(m_name));
    const QString material = hostText(hostControllers().attributes->getMaterialName(m_elementId));
    // Material, group, subgroup and each user attribute are copied only when the source value is
    // non-empty.
    if (!material.isEmpty())
        hostControllers().attributes->setMaterial(surface, hostControllers().materials->getMaterialId(hostChars(material)));
    const QString group = hostText(hostControllers().attributes->getGroup(m_elementId));
    if (!group.isEmpty())
        hostControllers().attributes->setGroup(surface, hostChars(group));
    const QString subgroup = hostText(hostControllers().attributes->getSubgroup(m_elementId));
    if (!subgroup.isEmpty())
        hostControllers().attributes->setSubgroup(surface, hostChars(subgroup));
    const int count = hostControllers().attributes->getUserAttributeCount();
    for (int i = 0; i < count; ++i) {
        const QString text = hostText(hostControllers().attributes->getUserAttribute(m_elementId, i));
        if (!text.isEmpty())
            hostControllers().attributes->setUserAttribute(surface, i, hostChars(text));
    }
}

void Envelop::createSylvorEnvelop(ISyAPI3DElementIDList *created)
{
    if (!hostControllers().factory || !hostControllers().elements)
        return;
    // Snapped first, so an outline flat within 0.01 on one axis is exactly flat when checked.
    alignToAxisPlane();
    const ISyAPI3DVertexList *outlinePoints = buildHostPolygon(hostControllers().factory, m_outline);
    if (!isValidHostPolygon(outlinePoints)) {
        // An invalid outline deactivates the envelope, so writeXml later skips it.
        setActive(false);
        qCDebug(lcModel).noquote() << QString::number(m_elementId)
                                  + QStringLiteral(" createSylvorEnvelop is not a valid plan");
        return;
    }
    const SyElementId surface = createHostSurface(outlinePoints);
    // A refused surface returns without deactivating the envelope.
    if (surface == 0)
        return;
    ISyAPI3DElementIDList *surfaceList = hostControllers().factory->createElementIdList();
    surfaceList->append(surface);
    ISyAPI3DElementIDList *openings = hostControllers().factory->createElementIdList();
    for (const VertexList &hole : qAsConst(m_holes)) {
        // A hole that gives no valid polygon, or that the host refuses, is
        // left out of the surface.
        const ISyAPI3DVertexList *holePoints = buildHostPolygon(hostControllers().factory, hole);
        if (!isValidHostPolygon(holePoints))
            continue;
        if (const SyElementId opening = createHostSurface(holePoints))
            openings->append(opening);
    }
    copyAttributesTo(surfaceList);
    // Openings are subtracted from the surface and then deleted; created receives only the pierced
    // surface.
    if (openings->count() > 0) {
        hostControllers().elements->subtractElements(openings, surfaceList);
        hostControllers().elements->deleteElements(openings);
    }
    if (created)
        created->appendList(surfaceList);
}

bool Envelop::writeXml(XmlDocument &document, XmlElement &parent) const
{
    // Inactive envelopes, and facets that are missing, non-finite or not a valid plane within
    // 1e-5, write nothing and return false.
    if (!isActive() || !m_facet || !isFiniteFacet(*m_facet)
        || !m_facet->isAValidPlan(validPlanTolerance, m_elementId))
        return false;
    XmlElement face = appendFaceElement(document, parent, static_cast<qint64>(m_elementId), m_name,
                                         color());
    // The envelope's own face lists every exported edge, hole edges included.
    appendEdgeReferences(document, face, m_edges);
    for (int i = 0; i < m_holes.size(); ++i) {
        // Each hole becomes its own unnamed Face with colour 8 and a fresh number from the study
        // counter, listing only the edges marked with that hole index.
        const int holeFaceId = ++StudyScope::nextFaceNumber;
        XmlElement holeFace = appendFaceElement(document, parent, holeFaceId, QString(),
                                                 holeFaceColor);
        appendEdgeReferences(document, holeFace, m_edges, i);
    }
    return true;
}

Vertex *findNearestEnvelopVertex(const EnvelopList &envelops, const Vertex *node)
{
    Vertex *best = nullptr;
    double bestDistance = infinity;
    for (const Envelop *envelop : envelops) {
        if (!envelop->isActive())
            continue;
        for (Vertex *candidate : envelop->getOutline()) {
            if (candidate == node)
                continue;
            const double d = distanceBetweenVertices(candidate, node);
            // With <=, the last candidate at an equal distance wins; only outlines of active
            // envelopes are searched, and the node itself is skipped.
            if (d <= bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
    }
    return best;
}

Envelop *findEnvelopByElementId(const EnvelopList &envelops, SyElementId elementId)
{
    for (Envelop *envelop : envelops) {
        if (envelop->elementId() == elementId)
            return envelop;
    }
    return nullptr;
}

void groupCoplanarEnvelops(const EnvelopList &envelops)
{
    int group = 0;
    for (Envelop *envelop : envelops) {
        if (envelop->groupIndex() != -1)
            continue;
        // Each ungrouped envelope starts a new group and pulls every ungrouped coplanar one into
        // it, so group numbers rise from 0 in list order.
        envelop->setGroupIndex(group);
        envelop->assignCoplanarGroup(envelops, group);
        ++group;
    }
}

ISyAPI3DVertexList *buildHostPolygon(ISyAPI3DControllerFactory *factory, const VertexList &nodes)
{
    if (!factory)
        return nullptr;
    ISyAPI3DVertexList *points = factory->createVertexList();
    HostXYZ last;
    bool first = true;
    for (const Vertex *node : nodes) {
        const HostXYZ p = node->point();
        // A point closer than 10 to the last kept point is dropped, so the first node is always
        // kept.
        if (!first && distanceBetweenPoints(p, last) < hostPointSpacing)
            continue;
        points->append(p);
        last = p;
        first = false;
    }
    return points;
}

bool isValidHostPolygon(const ISyAPI3DVertexList *points)
{
    if (!points || points->count() < 3)
        return false;
    const int count = points->count();
    const HostXYZ p0 = hostPoint(points, 0);
    const VLVector3D u = VLVector3D(hostPoint(points, 1) - p0).normalized();
    VLVector3D v = VLVector3D(hostPoint(points, 2) - p0).normalized();
    // When the first three points are collinear, the first later point off that line gives the
    // second direction.
    if (v.isParallel(u)) {
        for (int i = 3; i < count; ++i) {
            const VLVector3D w = VLVector3D(hostPoint(points, i) - p0).normalized();
            if (!w.isParallel(u)) {
                v = w;
                break;
            }
        }
    }
    // Three points are accepted without a plane test.
    if (count == 3)
        return true;
    const VLPlan3D plane(toPoint(p0), u, v);
    for (int i = 3; i < count; ++i) {
        // Every point from the fourth on must lie on the plane through p0 spanned by u and v,
        // within 1e-5.
        if (!plane.isInPlan(toPoint(hostPoint(points, i)), hostPlanTolerance))
            return false;
    }
    return true;
}
