// The node list of a member: ordering, insertion, removal and merging of
// nodes, and the questions about the nodes it shares with its linked members.
// Nodes belong to the study: these operations only add them to node lists,
// take them out and mark them removed.

#include "model/Member.h"

#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/Edge.h"
#include "model/MemberShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A node within this distance of a point stands for it (plus half its size).
constexpr double nodeMergeTolerance = 0.01;

} // namespace

// Keys each node by its distance from the current first node. The stable sort keeps the first node
// first and keeps the order of equal keys, which holds only while the first node is an end.
void Member::refreshNodeOrder()
{
    if (m_nodes.isEmpty())
        return;
    const Vertex *first = m_nodes.first();
    for (Vertex *node : qAsConst(m_nodes))
        node->setSortKey(distanceBetweenVertices(first, node));
    std::stable_sort(m_nodes.begin(), m_nodes.end(), sortKeyLess);
}

bool Member::addVertexInOrder(Vertex *vertex)
{
    if (!vertex)
        return false;
    // A node within tolerance is kept instead of the new one. A lock and supports move onto it
    // only when the new vertex is locked and the found one is not.
    if (Vertex *found = findVertexNear(m_nodes, vertex->point(), nodeMergeTolerance)) {
        if (!found->isLocked() && vertex->isLocked()) {
            found->setSupports(vertex->getSupports());
            found->setLocked(vertex->isLocked());
            vertex->clearSupports();
        }
        return false;
    }
    if (m_nodes.size() >= 2) {
        const HostXYZ first = m_nodes.first()->point();
        const HostXYZ last = m_nodes.last()->point();
        const HostXYZ p = vertex->point();
        // A point outside the span becomes the new end on its nearer side; equal distances append.
        // Example: ends at x = 0 and 1000 and a point at −50 give 50 < 1050, so it is prepended
        // and becomes the origin for the sort.
        if (!spansPoint(first, last, p)) {
            if (distanceBetweenPoints(first, p) < distanceBetweenPoints(last, p))
                m_nodes.prepend(vertex);
            else
                m_nodes.append(vertex);
            return true;
        }
    }
    // A point inside the span is appended and then put in place by refreshNodeOrder in
    // insertVertex.
    m_nodes.append(vertex);
    return true;
}

bool Member::insertVertex(Vertex *vertex)
{
    if (!addVertexInOrder(vertex))
        return false;
    refreshNodeOrder();
    // With more than two nodes, a new end takes the lock and supports from its inner neighbour, so
    // they stay at the member's end.
    if (m_nodes.size() <= 2)
        return true;
    Vertex *neighbour = nullptr;
    if (m_nodes.first() == vertex)
        neighbour = m_nodes.at(1);
    else if (m_nodes.last() == vertex)
        neighbour = m_nodes.at(m_nodes.size() - 2);
    if (neighbour && neighbour->isLocked()) {
        vertex->setSupports(neighbour->getSupports());
        vertex->setLocked(neighbour->isLocked());
        neighbour->clearSupports();
    }
    return true;
}

// Returns only this member's result; whether the twin accepted the vertex is ignored.
bool Member::insertVertexAndTwin(Vertex *vertex)
{
    const bool added = insertVertex(vertex);
    if (m_twin)
        m_twin->insertVertex(vertex);
    return added;
}

// Does not mark the vertex removed or reorder the nodes.
void Member::dropFromNodesAndTwin(Vertex *vertex)
{
    m_nodes.removeAll(vertex);
    if (m_twin)
        m_twin->m_nodes.removeAll(vertex);
}

// Returns true even when the new vertex is refused because a node already lies near it. The old
// vertex is not marked removed.
bool Member::replaceVertex(Vertex *oldVertex, Vertex *newVertex)
{
    if (oldVertex == newVertex)
        return true;
    dropFromNodesAndTwin(oldVertex);
    addVertexInOrder(newVertex);
    refreshNodeOrder();
    return true;
}

void Member::insertVerticesOnAxis(const VertexList &vertices)
{
    // Only applies when the member was built from its ends.
    removeFreeInnerNodes(false);
    int i = 0;
    while (i + 1 < m_nodes.size()) {
        Vertex *a = m_nodes.at(i);
        Vertex *b = m_nodes.at(i + 1);
        VertexList found;
        {
            // Each consecutive pair is treated as an edge. Vertices the member already holds are
            // filtered out, so one vertex is never inserted twice.
            const Edge segment(0, a, b);
            found = segment.verticesOnEdge(vertices);
        }
        // A vertex the member already holds stays where it is.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [this](const Vertex *v) { return holdsVertex(v); }),
                    found.end());
        if (found.isEmpty()) {
            ++i;
            continue;
        }
        // Found vertices are inserted in the order verticesOnEdge returns them, with no re-sort.
        // Jumping past them avoids testing the new sub-segments again.
        for (int k = 0; k < found.size(); ++k)
            m_nodes.insert(i + 1 + k, found.at(k));
        // Go on with the pair (last inserted vertex, b).
        i += found.size();
    }
}

bool Member::removeNode(Vertex *vertex, bool alsoFromLinked)
{
    if (!vertex)
        return false;
    if (holdsVertex(vertex)) {
        vertex->setRemoved(true);
        dropFromNodesAndTwin(vertex);
        refreshNodeOrder();
    }
    if (alsoFromLinked) {
        for (Member *linked : linkedMembersHolding(vertex)) {
            linked->dropFromNodesAndTwin(vertex);
            linked->refreshNodeOrder();
        }
    }
    // Returns false in every case. Only a vertex this member holds gets marked removed; linked
    // members just drop it.
    return false;
}

bool Member::removeFreeInnerNodes(bool alsoJoinNodes)
{
    // Returns false with no change unless the member was built from its ends.
    if (!m_builtFromEnds)
        return false;
    bool dropped = false;
    for (;;) {
        Vertex *free = nullptr;
        // End nodes are never candidates. The scan restarts after each removal, since removing
        // shifts the indices; removing keeps the order, so no re-sort is needed.
        for (int i = 1; i + 1 < m_nodes.size(); ++i) {
            Vertex *node = m_nodes.at(i);
            if (!node->isLocked() && countMembersAt(node) == 1
                && (alsoJoinNodes || node->joinElement() == 0)) {
                free = node;
                break;
            }
        }
        if (!free)
            return dropped;
        free->setRemoved(true);
        dropFromNodesAndTwin(free);
        dropped = true;
    }
}

// Returns the dropped end, or null. The end is not taken from the twin or marked removed.
Vertex *Member::dropShortEndSegment(bool atEnd, int minLength)
{
    const int count = m_nodes.size();
    if (count < 2)
        return nullptr;
    Vertex *end = atEnd ? m_nodes.last() : m_nodes.first();
    const Vertex *neighbour = atEnd ? m_nodes.at(count - 2) : m_nodes.at(1);
    // A locked end is never dropped.
    if (end->isLocked())
        return nullptr;
    const double length = distanceBetweenVertices(end, neighbour);
    bool kink = false;
    if (count >= 3) {
        const Vertex *inner = atEnd ? m_nodes.at(count - 3) : m_nodes.at(2);
        kink = unitVectorBetween(end, neighbour) != unitVectorBetween(neighbour, inner)
            && length < sectionHeight();
    }
    // Drops segments shorter than minLength or equal within epsilon; with minLength 50, a segment
    // of 49.99 or 50 goes and 60 stays. A change of direction at the neighbour also drops a
    // segment shorter than the section height; the unit vectors are compared exactly.
    if (minLength > length || std::fabs(minLength - length) <= Tolerance::singleEpsilon
        || kink) {
        m_nodes.removeAll(end);
        return end;
    }
    return nullptr;
}

bool Member::mergeNearbyNodes(int distance)
{
    removeFreeInnerNodes(false);
    bool result = false;
    // Dropping nodes from other members may reach this one through a twin, so
    // walk a copy and skip what this member no longer holds.
    const VertexList walk = m_nodes;
    for (int ia = 0; ia < walk.size(); ++ia) {
        Vertex *a = walk.at(ia);
        if (!holdsVertex(a))
            continue;
        const QList<Member *> membersA = linkedMembersHolding(a);
        for (int ib = ia + 1; ib < walk.size(); ++ib) {
            Vertex *b = walk.at(ib);
            // The walk is sorted by distance from the first node, so the scan for b stops at the
            // first node farther than the given distance from a.
            if (distanceBetweenVertices(a, b) > distance)
                break;
            if (!holdsVertex(b))
                continue;
            const QList<Member *> membersB = linkedMembersHolding(b);
            // When a has one linked holder that b also has, a is dropped from this member and that
            // holder, and the method returns at once.
            if (membersA.size() == 1 && membersB.size() >= 2 && membersB.contains(membersA.first())) {
                Member *m = membersA.first();
                removeNode(a, false);
                m->removeNode(a, false);
                return true;
            }
            if (membersA.size() >= 2 && membersB.size() == 1 && membersA.contains(membersB.first())) {
                Member *m = membersB.first();
                removeNode(b, false);
                m->removeNode(b, false);
                return true;
            }
            if (membersA.isEmpty() || membersB.isEmpty())
                continue;
            // Otherwise, two distinct active linked holders other than this one lose their single
            // common node. This happens only if that node lies closer to a than twice the distance
            // and has no more holders than a or b.
            for (Member *p : membersA) {
                for (Member *q : membersB) {
                    if (p == q || p == this || q == this || !p->isActive() || !q->isActive())
                        continue;
                    Vertex *common = p->singleSharedNode(q);
                    if (!common || distanceBetweenVertices(common, a) >= 2.0 * distance)
                        continue;
                    const int holders = p->linkedMembersHolding(common).size();
                    if (holders > membersA.size() || holders > membersB.size())
                        continue;
                    p->removeNode(common, false);
                    q->removeNode(common, false);
                    result = true;
                }
            }
        }
    }
    return result;
}

// Follows the link order and skips null entries; this member itself is never included.
QList<Member *> Member::linkedMembersHolding(const Vertex *vertex) const
{
    QList<Member *> holding;
    for (Member *linked : m_links) {
        if (linked && linked->holdsVertex(vertex))
            holding.append(linked);
    }
    return holding;
}

int Member::countMembersAt(const Vertex *vertex) const
{
    // Starts at 1 for this member, whether or not it holds the vertex. Inactive linked members are
    // not counted.
    int count = 1;
    for (const Member *linked : m_links) {
        if (linked && linked->isActive() && linked->holdsVertex(vertex))
            ++count;
    }
    return count;
}

int Member::countSharedNodes() const
{
    return static_cast<int>(std::count_if(m_nodes.cbegin(), m_nodes.cend(), [this](const Vertex *v) {
        return countMembersAt(v) > 1;
    }));
}

// n starts at 1, and n = 0 asks for the last shared node. count ends as the holder count of the
// last node examined. Example: counts 1, 3, 2 give the third node for n = 2 or n = 0, and null for
// n = 3.
Vertex *Member::sharedNodeAt(int n, int &count) const
{
    count = 0;
    Vertex *lastShared = nullptr;
    int found = 0;
    for (Vertex *node : m_nodes) {
        count = countMembersAt(node);
        if (count <= 1)
            continue;
        lastShared = node;
        if (n != 0 && ++found == n)
            return node;
    }
    return n == 0 ? lastShared : nullptr;
}

// Null when the members share no node or share more than one.
Vertex *Member::singleSharedNode(const Member *other) const
{
    if (!other)
        return nullptr;
    Vertex *common = nullptr;
    for (Vertex *node : m_nodes) {
        if (!other->holdsVertex(node))
            continue;
        if (common)
            return nullptr;
        common = node;
    }
    return common;
}

// A node held only here is movable; otherwise one active holder with more than two shared nodes
// pins it.
bool Member::isMovableNode(const Vertex *vertex) const
{
    if (countMembersAt(vertex) == 1)
        return true;
    for (const Member *linked : m_links) {
        if (linked && linked->holdsVertex(vertex) && linked->isActive()
            && linked->countSharedNodes() > 2)
            return false;
    }
    return true;
}

bool Member::innerNodesMovable() const
{
    for (int i = 1; i + 1 < m_nodes.size(); ++i) {
        if (!isMovableNode(m_nodes.at(i)))
            return false;
    }
    return true;
}

// Keeps only nodes strictly closer than the current best, starting from maxDistance. Holders are
// counted from the linked member's side and must be at least minMembers and more than one.
Vertex *Member::nearestJointNode(const Vertex *vertex, int minMembers, double maxDistance) const
{
    if (!vertex)
        return nullptr;
    Vertex *nearest = nullptr;
    double best = maxDistance;
    for (const Member *linked : m_links) {
        if (!linked || !linked->isActive())
            continue;
        for (Vertex *node : linked->nodes()) {
            if (node == vertex)
                continue;
            const double d = distanceBetweenVertices(vertex, node);
            if (!(d < best))
                continue;
            const int c = linked->countMembersAt(node);
            if (minMembers <= c && c > 1) {
                best = d;
                nearest = node;
            }
        }
    }
    return nearest;
}

// Returns false only when this member has no nodes, and then leaves the ids unchanged.
bool Member::nearestNodeIds(const Member *other, int &id1, int &id2) const
{
    if (m_nodes.isEmpty())
        return false;
    id1 = m_nodes.first()->getId();
    id2 = id1;
    QVector<double> distances;
    distances.reserve(m_nodes.size());
    double smallest = std::numeric_limits<double>::infinity();
    for (const Vertex *node : m_nodes) {
        distances.append(minDistanceToMemberVertices(node, other));
        smallest = std::min(smallest, distances.last());
    }
    // If every distance is infinite, both ids stay on the first node.
    if (std::isinf(smallest))
        return true;
    double second = std::numeric_limits<double>::infinity();
    // id1 becomes the last node at the smallest distance. id2 becomes the last node at the next
    // distance up; if every node ties, id2 stays on the first node.
    for (int i = 0; i < m_nodes.size(); ++i) {
        const double d = distances.at(i);
        if (d <= smallest)
            id1 = m_nodes.at(i)->getId();
        else if (d <= second) {
            second = d;
            id2 = m_nodes.at(i)->getId();
        }
    }
    return true;
}

// Sets the owner on every node, not only the nodes with a face number; zero face numbers are not
// collected.
void Member::collectFaceNumbers(QSet<qint64> &faceNumbers, SyElementId owner) const
{
    for (Vertex *node : m_nodes) {
        if (node->faceNumber() != 0)
            faceNumbers.insert(node->faceNumber());
        node->setOwnerElement(owner);
    }
}

// Returns 0 for an empty node list.
double Member::meanNodeZ() const
{
    if (m_nodes.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (const Vertex *node : m_nodes)
        sum += node->z();
    return sum / m_nodes.size();
}

// Returns the lowest double for an empty node list.
double Member::maxNodeZ() const
{
    double highest = std::numeric_limits<double>::lowest();
    for (const Vertex *node : m_nodes)
        highest = std::max(highest, node->z());
    return highest;
}
