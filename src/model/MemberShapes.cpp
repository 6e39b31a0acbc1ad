/*
 * Geometric tests and edits on members, and searches and ordering over member lists. The member
 * methods check straightness and orientation, and move nodes onto a line, a plane or the member's
 * local x axis. The free functions walk a MemberList in order and skip null entries.
 * StudyScope::verticalPlaneMode is read at each call and decides whether heights are z or y. The
 * processing order computes one ProcessingKey per member and stable-sorts the keys, so the member
 * predicates run once per member rather than once per comparison.
 */
#include "model/MemberShapes.h"

#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLPlan3D.h"
#include "geometry/VLVector3D.h"
#include "model/Section.h"
#include "model/StudyScope.h"
#include "model/VariableSection.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Tolerance of the in-plane test of countMembersInPlane and of findNearestNodeInFacet.
constexpr double memberInPlaneTolerance = 1e-4;
constexpr double nodeInFacetTolerance = 1e-6;
// Slack added to the half lengths of two members tested for nearness, mm.
constexpr double nearMembersSlack = 100.0;

// The height coordinate of the study being built.
double heightOf(const Vertex *vertex)
{
    return StudyScope::verticalPlaneMode ? vertex->y() : vertex->z();
}

// Compares each node's chosen coordinate with the first node's, so the list must not be empty;
// callers check isEmpty first. A single node always passes.
bool allNodesShare(const VertexList &nodes, double (Vertex::*coordinate)() const)
{
    const double first = (nodes.first()->*coordinate)();
    return std::all_of(nodes.cbegin(), nodes.cend(), [&](const Vertex *node) {
        return isWithinTolerance((node->*coordinate)(), first, Tolerance::singleEpsilon);
    });
}

// Narrows to float for the QVector3D distance helper, so a point found through it and widened back
// by doublePrecision carries only float precision.
QVector3D singlePrecision(const HostXYZ &p)
{
    return QVector3D(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

HostXYZ doublePrecision(const QVector3D &p)
{
    return {static_cast<double>(p.x()), static_cast<double>(p.y()), static_cast<double>(p.z())};
}

// -1, 0 or +1: whether a decides before b, neither, or b before a.
int preferTrue(bool a, bool b)
{
    if (a == b)
        return 0;
    return a ? -1 : 1;
}

// -1 when a is higher than b by more than the single-precision 1e-5, +1 when lower.
int preferHigher(double a, double b)
{
    // Example: a = 5.0 and b = 5.000004 give 0, which leaves the decision to the next criterion
    // instead of ordering by a difference within the tolerance.
    if (std::fabs(a - b) <= Tolerance::singleEpsilon)
        return 0;
    return a > b ? -1 : 1;
}

double midHeight(const Member *member)
{
    // Reads z even in vertical-plane mode, and only vertices 0 and 1; processingKeyOf calls it
    // only for members with at least two nodes. Example: end heights 0 and 6 give 3.
    return (member->getVertex(0)->z() + member->getVertex(1)->z()) / 2.0;
}

double topHeight(const Member *member)
{
    const double first = member->getVertex(0)->z();
    const double last = member->getVertex(1)->z();
    return first > last ? first : last;
}

} // namespace

// --- Shape of one member ----------------------------------------------------

bool Member::checkBent(const Vertex *vertex, const HostXYZ &direction)
{
    // Each node's expected place is the vertex plus the unit direction times the node's distance
    // from the vertex; the first node farther than Tolerance::ordering from that place marks the
    // member as off the line.
    const double length = vectorLength(direction);
    // A null vertex or a direction no longer than Tolerance::ordering returns false and leaves
    // m_bent unchanged.
    if (!vertex || length <= Tolerance::ordering)
        return false;
    bool offLine = false;
    for (const Vertex *node : qAsConst(m_nodes)) {
        const HostXYZ expected
            = vertex->point() + direction * (distanceBetweenVertices(vertex, node) / length);
        if (!isEqualWithin(node->point(), expected, Tolerance::ordering)) {
            offLine = true;
            break;
        }
    }
    // m_bent is stored only when more than one node is shared; otherwise the result is returned
    // without being recorded.
    if (countSharedNodes() > 1)
        m_bent = offLine;
    return offLine;
}

bool Member::isHorizontal() const
{
    if (m_nodes.isEmpty())
        return false;
    // Horizontal means every node has the same height within the single-precision tolerance: y in
    // vertical-plane mode, z otherwise.
    return allNodesShare(m_nodes, StudyScope::verticalPlaneMode ? &Vertex::y : &Vertex::z);
}

bool Member::isHorizontalWithVerticalZ() const
{
    // The z axis must equal (0, 0, 1); a member whose z axis points down, (0, 0, -1), fails
    // because the test is not equal-or-opposite.
    return isHorizontal() && isEqualWithin(m_zAxis, HostXYZ{0.0, 0.0, 1.0}, Tolerance::ordering);
}

bool Member::isVertical() const
{
    if (m_nodes.isEmpty())
        return false;
    // In vertical-plane mode heights are y, so a vertical member is one whose nodes all share x.
    if (StudyScope::verticalPlaneMode)
        return allNodesShare(m_nodes, &Vertex::x);
    // A local x axis parallel to global z is enough; otherwise every node must share both x and y.
    if (VLVector3D(m_xAxis).isParallel(VLVector3D(0.0, 0.0, 1.0)))
        return true;
    return allNodesShare(m_nodes, &Vertex::x) && allNodesShare(m_nodes, &Vertex::y);
}

bool Member::alignNodesOnLine(const Vertex *from, const Vertex *to)
{
    if (!from || !to)
        return false;
    const HostXYZ d = to->point() - from->point();
    const double length = vectorLength(d);
    // A zero-length line returns false before any node is moved.
    if (length <= Tolerance::ordering)
        return false;
    bool moved = false;
    // The sign stays -1 until `from` is met in the node list, so nodes listed before it are placed
    // on the side of `from` away from `to`.
    double sign = -1.0;
    for (Vertex *node : qAsConst(m_nodes)) {
        if (node == from) {
            sign = 1.0;
            continue;
        }
        if (node == to || !isMovableNode(node))
            continue;
        // The distance along the member's own node path sets the new place. Example: from (0,0,0),
        // to (10,0,0) and a later node with path length 4 land at (0,0,0) + (10,0,0) * 0.4 =
        // (4,0,0).
        const double along = pathLength(from, node, m_nodes);
        node->setPoint(from->point() + d * (sign * along / length));
        moved = true;
    }
    // True only when at least one node was moved; `from`, `to` and nodes that isMovableNode
    // rejects are never moved.
    return moved;
}

bool Member::projectNodesOntoPlane(const VLFacet3D &facet)
{
    // A node whose projection along the facet normal fails keeps its position, and the method
    // returns true in every case.
    for (Vertex *node : qAsConst(m_nodes)) {
        if (const auto projected = facet.projectInPlan(VLPoint3D(node->point()), facet.normal()))
            node->setPoint(projected->toXYZ());
    }
    return true;
}

bool Member::closestPointOnAxis(const Vertex *vertex, HostXYZ &point) const
{
    if (!vertex)
        return false;
    const QVector3D p = singlePrecision(vertex->point());
    double best = std::numeric_limits<double>::infinity();
    bool found = false;
    // Each pair of consecutive nodes forms a segment. Zero-length segments are skipped, and a foot
    // point counts only if it lies on its segment.
    for (int i = 0; i + 1 < m_nodes.size(); ++i) {
        const HostXYZ a = m_nodes.at(i)->point();
        const HostXYZ b = m_nodes.at(i + 1)->point();
        const QVector3D direction = singlePrecision(b - a);
        if (direction.isNull())
            continue;
        double distance = 0.0;
        QVector3D foot;
        distanceToLine(p, singlePrecision(a), direction, distance, foot);
        const HostXYZ footPoint = doublePrecision(foot);
        // The strict less-than keeps the first segment when two are equally near. When nothing is
        // found, point is left untouched.
        if (isOnSegment(footPoint, a, b) && distance < best) {
            best = distance;
            point = footPoint;
            found = true;
        }
    }
    return found;
}

HostXYZ Member::projectOntoAxis(const Vertex *vertex) const
{
    if (!vertex)
        return {0.0, 0.0, 0.0};
    if (m_nodes.isEmpty())
        return vertex->point();
    // The xy and zx planes both pass through the first node and both contain the local x axis.
    // Projecting along z into xy and then along y into zx therefore lands on that axis.
    const VLPoint3D origin(m_nodes.first()->point());
    const VLVector3D x(m_xAxis);
    const VLVector3D y(m_yAxis);
    const VLVector3D z(m_zAxis);
    const VLPlan3D xy(origin, x, y);
    const VLPlan3D zx(origin, z, x);
    const auto inXY = xy.projectInPlan(VLPoint3D(vertex->point()), z);
    // When either projection fails, the vertex's own point is returned unchanged, as it is for a
    // member without nodes.
    if (!inXY)
        return vertex->point();
    const auto onAxis = zx.projectInPlan(*inXY, y);
    if (!onAxis)
        return vertex->point();
    return onAxis->toXYZ();
}

bool Member::isAlignedWith(const Member *other, const HostXYZ &normal) const
{
    // other must not be null; the Z and Y wrappers check it.
    if (m_nodes.isEmpty() || other->nodes().isEmpty())
        return false;
    // Tests the first-to-last segment of this member against the plane through other's first node
    // with the given normal, and requires the y and z axes to match up to sign.
    return isSegmentInPlane(m_nodes.first()->point(), m_nodes.last()->point(),
                            other->nodes().first()->point(), normal)
        && isEqualOrOpposite(m_yAxis, other->m_yAxis, Tolerance::ordering)
        && isEqualOrOpposite(m_zAxis, other->m_zAxis, Tolerance::ordering);
}

bool Member::isAlignedWithZ(const Member *other) const
{
    // The normal is other's z axis, so both members lie in one plane perpendicular to that axis.
    return other && isAlignedWith(other, other->m_zAxis);
}

bool Member::isAlignedWithY(const Member *other) const
{
    return other && isAlignedWith(other, other->m_yAxis);
}

// --- Nodes ------------------------------------------------------------------

bool sameLevel(const Vertex *a, const Vertex *b, double tolerance)
{
    return a && b && isWithinTolerance(heightOf(a), heightOf(b), tolerance);
}

bool isVerticalSegment(const Vertex *a, const Vertex *b, double tolerance)
{
    if (!a || !b)
        return false;
    // v is compared with an upward vector of the same length, so only the direction counts.
    // Example: a (0,0,0) and b (0,0,-3) give up (0,0,3), which is opposite, so the result is true.
    const HostXYZ v = b->point() - a->point();
    const double length = vectorLength(v);
    const HostXYZ up = StudyScope::verticalPlaneMode ? HostXYZ{0.0, length, 0.0}
                                                     : HostXYZ{0.0, 0.0, length};
    return isEqualOrOpposite(v, up, tolerance);
}

HostXYZ unitVectorBetween(const Vertex *a, const Vertex *b)
{
    if (!a || !b)
        return {0.0, 0.0, 0.0};
    return unitVector(b->point() - a->point());
}

// --- Two members ------------------------------------------------------------

bool areMembersNear(const Member *a, const Member *b)
{
    if (!a || !b)
        return false;
    // The bound is inclusive. Example: lengths 2000 and 1000 give 1500 + 100 = 1600, so midpoints
    // exactly 1600 apart count as near.
    const double apart = distanceBetweenPoints(midpointOfMember(a), midpointOfMember(b));
    return apart <= (a->length() + b->length()) / 2.0 + nearMembersSlack;
}

// --- Member lists -----------------------------------------------------------

Member *findMemberByElementId(const MemberList &members, SyElementId id)
{
    // Returns the first match in list order; null entries are skipped.
    for (Member *member : members) {
        if (member && member->getElementId() == id)
            return member;
    }
    return nullptr;
}

Member *findVerticalMemberAt(const MemberList &members, const Vertex *vertex)
{
    for (Member *member : members) {
        // The first member in list order that is vertical and holds the vertex wins, even when
        // several do.
        if (member && member->isVertical() && member->holdsVertex(vertex))
            return member;
    }
    return nullptr;
}

int countMembersHolding(const MemberList &members, const Vertex *vertex)
{
    return static_cast<int>(std::count_if(members.cbegin(), members.cend(), [vertex](const Member *m) {
        return m && m->holdsVertex(vertex);
    }));
}

int countMembersInPlane(const MemberList &members, const VLFacet3D &facet)
{
    return static_cast<int>(std::count_if(members.cbegin(), members.cend(), [&facet](const Member *m) {
        return m && std::all_of(m->nodes().cbegin(), m->nodes().cend(), [&facet](const Vertex *v) {
                   return facet.isInPlan(VLPoint3D(v->point()), memberInPlaneTolerance);
               });
    }));
}

Vertex *findNearestMemberNode(const MemberList &members, const Vertex *vertex)
{
    if (!vertex)
        return nullptr;
    Vertex *nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    // Null and inactive members are skipped. Only the vertex object itself is excluded, so another
    // node at the same position (d = 0) can be returned. The result is null when no other node
    // exists.
    for (const Member *member : members) {
        if (!member || !member->isActive())
            continue;
        for (Vertex *node : member->nodes()) {
            const double d = distanceBetweenVertices(vertex, node);
            if (node != vertex && d <= best) {
                best = d;
                nearest = node;
            }
        }
    }
    return nearest;
}

Vertex *findNearestNodeInFacet(const MemberList &members, const Vertex *vertex,
                               const VLFacet3D &facet, double maxDistance)
{
    if (!vertex)
        return nullptr;
    Vertex *nearest = nullptr;
    // Starting best at maxDistance makes the bound inclusive. Unlike findNearestMemberNode,
    // inactive members are searched here too; on a tie the later node wins.
    double best = maxDistance;
    for (const Member *member : members) {
        if (!member)
            continue;
        for (Vertex *node : member->nodes()) {
            if (node == vertex)
                continue;
            const double d = distanceBetweenVertices(vertex, node);
            if (d <= best && facet.isInPlan(VLPoint3D(node->point()), nodeInFacetTolerance)) {
                best = d;
                nearest = node;
            }
        }
    }
    return nearest;
}

namespace {

// What the processing order reads of a member, worked out once a member rather than at every
// comparison of a sort.
struct ProcessingKey
{
    const Member *member = nullptr;
    int position = 0; // in the list being sorted
    // When set, the remaining fields keep their defaults, and goesBefore reads none of them.
    bool isShort = true;
    bool active = false;
    bool horizontalWithVerticalZ = false;
    bool horizontal = false;
    bool vertical = false;
    double midHeight = 0.0;
    double topHeight = 0.0;
};

ProcessingKey processingKeyOf(const Member *member, int position = 0)
{
    ProcessingKey key;
    key.member = member;
    key.position = position;
    key.isShort = member->nodeCount() < 2;
    // Members with fewer than two nodes return early, because midHeight and topHeight read
    // vertices 0 and 1.
    if (key.isShort)
        return key;
    key.active = member->isActive();
    key.horizontalWithVerticalZ = member->isHorizontalWithVerticalZ();
    key.horizontal = member->isHorizontal();
    key.vertical = member->isVertical();
    key.midHeight = midHeight(member);
    key.topHeight = topHeight(member);
    return key;
}

bool goesBefore(const ProcessingKey &a, const ProcessingKey &b)
{
    // Short members go before all others. Two short members compare false both ways, which the
    // stable sort keeps in list order.
    if (a.isShort || b.isShort)
        return a.isShort && !b.isShort;
    // The first non-zero criterion decides, and -1 means a goes first. Example: two active
    // horizontal members with mid heights 3.0 and 2.5 reach preferHigher, which returns -1 for the
    // 3.0 one, so it goes first.
    for (const int decided :
         {preferTrue(a.active, b.active), preferTrue(a.horizontalWithVerticalZ, b.horizontalWithVerticalZ),
          preferTrue(a.horizontal, b.horizontal), preferTrue(a.vertical, b.vertical),
          preferHigher(a.midHeight, b.midHeight), preferHigher(a.topHeight, b.topHeight)}) {
        if (decided != 0)
            return decided < 0;
    }
    // The element id breaks the remaining ties; a member compared with itself gives false.
    return a.member->getElementId() < b.member->getElementId();
}

} // namespace

bool compareMembersForProcessing(const Member *a, const Member *b)
{
    // Builds both keys on every call with position 0, so it suits single comparisons rather than
    // large sorts.
    return goesBefore(processingKeyOf(a), processingKeyOf(b));
}

void sortMembersForProcessing(MemberList &members)
{
    // Each key records its member's index, so the sorted keys can rebuild the list. Example: [A
    // short, B, C short] becomes [A, C, B].
    std::vector<ProcessingKey> keys;
    keys.reserve(static_cast<std::size_t>(members.size()));
    for (int i = 0; i < members.size(); ++i)
        keys.push_back(processingKeyOf(members.at(i), i));
    std::stable_sort(keys.begin(), keys.end(), goesBefore);
    MemberList sorted;
    sorted.reserve(members.size());
    for (const ProcessingKey &key : keys)
        sorted.append(members.at(key.position));
    // Only the order of the pointers changes; no member is created or deleted.
    members = sorted;
}

bool hasRoundSection(const Member *member)
{
    // member must not be null; a round section or a round variable section is enough.
    const Section *section = member->findSection();
    const VariableSection *variable = member->findVariableSection();
    return (section && section->isRound()) || (variable && variable->isRound());
}
