/*
 * Keeps symmetric link lists between members, sorted by kind, and asks the host element controller
 * whether two elements touch. Link kind is chosen in a fixed order: a shared end node or a
 * declared contact comes first, then host contact, then host collision. Each link is copied onto
 * the twins on one side, but never from twin to twin. canMergeWith compares axes, material,
 * length, section, shape and end gaps, and can also require a common touching cross member. The
 * join helpers clear the join marks between a member and a linked element, or move a marked node
 * onto the other member's axis.
 */
#include "model/MemberLinks.h"

#include "foundation/host/ContactTests.h"
#include "foundation/services/LogWriter.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/PolygonTools.h"
#include "geometry/Tolerance.h"
#include "geometry/VLVector3D.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/ModelLogging.h"
#include "model/Section.h"
#include "model/StudyScope.h"
#include "model/VariableSection.h"
#include "model/Vertex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Axes of fused members agree per component within this.
constexpr double axisTolerance = 0.01;
// Lengths of fused members differ by at most this ratio.
constexpr double lengthRatioTolerance = 0.1;
// The end gaps of fused members differ by at most this, and their spacing stays below this many widths.
constexpr double endGapTolerance = 1.0;
constexpr double spacingInWidths = 4.0;
// The nodes of a pending join lie at most this far apart.
constexpr double joinReach = 500.0;
// An intersection this close to the origin is suspicious.
constexpr double originReach = 0.1;

// The contains check scans the list linearly, so each link list stays free of duplicates.
template <typename T>
void appendOnce(QList<T> &list, const T &value)
{
    if (!list.contains(value))
        list.append(value);
}

// Gives the two element ids joined by " - ", for the log lines written when a link is made or
// broken.
QString pairText(const Member *a, const Member *b)
{
    return QString::number(a->getElementId()) + QStringLiteral(" - ") + QString::number(b->getElementId());
}

// Returns null when the host has no controller factory; every host query below then answers false
// or zero.
ISyAPI3DElementController *hostElements()
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    return factory ? factory->getElementController() : nullptr;
}

bool hostContact(const Member *a, const Member *b)
{
    ISyAPI3DElementController *elements = hostElements();
    // Short-circuits, so no host call is made without a controller; the query goes through the
    // cached helper.
    return elements && elementsInContactCached(elements, a->getElementId(), b->getElementId());
}

bool hostCollision(const Member *a, const Member *b)
{
    ISyAPI3DElementController *elements = hostElements();
    return elements && elementsCollideCached(elements, a->getElementId(), b->getElementId());
}

// The collision query runs only when the host does not report contact.
bool hostTouch(const Member *a, const Member *b)
{
    return hostContact(a, b) || hostCollision(a, b);
}

VLVector3D vectorOf(const HostXYZ &v)
{
    return VLVector3D(v);
}

// Accepts exactly the type codes 1 and 3; any other code rejects the fusion in canMergeWith.
bool isSquareOrRectangular(int sectionType)
{
    return sectionType == 1 || sectionType == 3;
}

// Clears the plain links in both directions; every matching entry goes, and the kind lists are not
// touched.
void unlinkOneWay(Member *member, Member *other)
{
    member->links().removeAll(other);
    other->links().removeAll(member);
}

// Two members touch at a node when they share an end node or one declared the other as a
// contact; a member never touches its own twin this way.
bool touchesAtNode(const Member *member, const Member *other)
{
    // The twin test comes first, so a twin is never counted even when it shares an end node. The
    // const_cast only serves the lookup in the non-const contact list.
    return other != member->getTwin()
        && (member->sharesEndNode(other) || member->contacts().contains(const_cast<Member *>(other)));
}

// Moves the node onto the axis of the member and inserts it there and into the twin.
void settleJoinOn(Member *member, Vertex *node)
{
    // The node is first projected, so it sits on this axis before insertVertex sorts it in. If a
    // node already lies within the merge tolerance there, insertVertex does not add it.
    node->setPoint(member->projectOntoAxis(node));
    member->insertVertex(node);
    if (member->getTwin())
        member->getTwin()->insertVertex(node);
}

} // namespace

// Always records the plain link. LinkPlain, or any other value, adds nothing to the kind lists.
void linkMembers(Member *member, Member *other, int kind)
{
    writeLog(QStringLiteral("Liaison : ") + pairText(member, other), member);
    appendOnce(member->links(), other);
    appendOnce(other->links(), member);
    if (kind == LinkByContact) {
        appendOnce(member->linksKind0(), other);
        appendOnce(other->linksKind0(), member);
    } else if (kind == LinkByTouch) {
        appendOnce(member->linksKind1(), other);
        appendOnce(other->linksKind1(), member);
    }
}

// Three pairs are unlinked: member with other, member's twin with other, and member with other's
// twin. This matches the pairs that linkWithTwins creates.
void unlinkMembers(Member *member, Member *other)
{
    writeLog(QStringLiteral("BREAK Liaison : ") + pairText(member, other));
    unlinkOneWay(member, other);
    if (member->getTwin())
        unlinkOneWay(member->getTwin(), other);
    if (other->getTwin())
        unlinkOneWay(member, other->getTwin());
}

QList<Member *> commonTouchingMembers(Member *member, Member *other, const QList<Member *> &list)
{
    QList<Member *> common;
    for (Member *g : list) {
        // Declared contacts are checked first; the host is asked only when either member has not
        // declared g. The list is kept in its given order and is not filtered for the two members
        // themselves.
        const bool declared = member->contacts().contains(g) && other->contacts().contains(g);
        if (declared || (hostTouch(member, g) && hostTouch(other, g)))
            common.append(g);
    }
    return common;
}

// Returns 0 without a controller or when the host gives no polygon list. Polygons whose area and
// centroid cannot be computed are skipped instead of stopping the sum.
double contactArea(const Member *member, SyElementId otherElementId)
{
    ISyAPI3DElementController *elements = hostElements();
    if (!elements)
        return 0.0;
    const ISyAPI3DPolygonList *polygons = elements->getContactPolygons(member->getElementId(), otherElementId);
    double total = 0.0;
    for (int i = 0; polygons && i < polygons->count(); ++i) {
        double area = 0.0;
        VLVector3D localCentroid, centroid;
        if (polygonAreaAndCentroid(toVectorList(polygons->at(i)), area, localCentroid, centroid))
            total += area;
    }
    return total;
}

// ---- Member: links --------------------------------------------------------------------------

bool Member::linkIfTouching(Member *other)
{
    // The starting kind is always overwritten or the method returns. A node-level touch wins over
    // host contact, so such a pair is filed as LinkByTouch even if the host also reports contact.
    // When nothing touches, no list changes and false is returned.
    int kind = LinkByTouch;
    if (touchesAtNode(this, other))
        kind = LinkByTouch;
    else if (hostContact(this, other))
        kind = LinkByContact;
    else if (hostCollision(this, other))
        kind = LinkByTouch;
    else
        return false;
    linkWithTwins(other, kind);
    return true;
}

bool Member::linkWith(Member *other)
{
    // Links in every case. The contact kind is chosen only when there is no node-level touch and
    // the host reports contact; otherwise, including when there is no controller, the link is
    // LinkByTouch.
    const int kind = touchesAtNode(this, other) || !hostContact(this, other) ? LinkByTouch : LinkByContact;
    linkWithTwins(other, kind);
    return true;
}

// The twins are never linked to each other; unlinkMembers undoes exactly these three pairs.
void Member::linkWithTwins(Member *other, int kind)
{
    linkMembers(this, other, kind);
    if (m_twin)
        linkMembers(m_twin, other, kind);
    if (other->getTwin())
        linkMembers(this, other->getTwin(), kind);
}

bool Member::isLinkedTo(const Member *other, int kind) const
{
    if (!other)
        return false;
    Member *key = const_cast<Member *>(other);
    switch (kind) {
    // The plain list holds every link whatever its kind, so this tells whether the members are
    // linked at all.
    case LinkPlain:
        return m_links.contains(key);
    case LinkByContact:
        return m_linksKind0.contains(key);
    case LinkByTouch:
        return m_linksKind1.contains(key);
    default:
        return false;
    }
}

// Skips this member and entries already present; null entries are not filtered.
void Member::addContacts(const QList<Member *> &list)
{
    for (Member *member : list) {
        if (member != this)
            appendOnce(m_contacts, member);
    }
}

// Ends are matched by vertex identity, not by position. A member with one node offers only that
// node, and one with no nodes never matches.
bool Member::sharesEndNode(const Member *other) const
{
    if (!other)
        return false;
    const auto ends = [](const Member *m) {
        VertexList list;
        if (!m->nodes().isEmpty())
            list.append(m->nodes().first());
        if (m->nodes().size() >= 2)
            list.append(m->nodes().last());
        return list;
    };
    const VertexList mine = ends(this);
    for (const Vertex *end : ends(other)) {
        if (mine.contains(const_cast<Vertex *>(end)))
            return true;
    }
    return false;
}

// ---- Member: fusion -------------------------------------------------------------------------

double mergeReach(const Member *member)
{
    const Section *section = member->findSection();
    const VariableSection *variable = member->findVariableSection();
    const double width = section ? section->getWidth() : (variable ? variable->firstWidth() : 0.0);
    return spacingInWidths * std::fabs(width) + endGapTolerance;
}

bool Member::canMergeWith(Member *other, const QList<Member *> &list)
{
    if (!other || m_nodes.isEmpty() || other->nodes().isEmpty())
        return false;
    const Section *section = findSection();
    const VariableSection *variable = findVariableSection();
    const double width = section ? section->getWidth() : (variable ? variable->firstWidth() : 0.0);

    // Each axis may match the other member's axis or its reverse, within 0.01 per component.
    if (!isEqualOrOpposite(m_xAxis, other->getXAxis(), axisTolerance) || !isEqualOrOpposite(m_yAxis, other->getYAxis(), axisTolerance)
        || !isEqualOrOpposite(m_zAxis, other->getZAxis(), axisTolerance))
        return false;
    if (findMaterial() != other->findMaterial())
        return false;
    // A member without length is never fused (two of them would compare as 0 / 0).
    const double ownLength = length();
    const double otherLength = other->length();
    if (!(ownLength > Tolerance::singleEpsilon) || !(otherLength > Tolerance::singleEpsilon))
        return false;
    // The ratio is taken in one direction only. Lengths 1000 and 909 give 1.100, which fails,
    // while 909 against 1000 gives 0.909, which passes. Lengths 1000 and 1080 give 0.926, which
    // passes.
    if (std::fabs(ownLength / otherLength - 1.0) > lengthRatioTolerance)
        return false;

    const VariableSection *otherVariable = other->findVariableSection();
    // Fixed sections must be the same object; variable sections are compared with isSameAs.
    const bool sameSection = section && section == other->findSection();
    const bool sameVariable = variable && otherVariable && variable->isSameAs(*otherVariable);
    if (!sameSection && !sameVariable)
        return false;
    // Only this member's section is tested for shape; the other member's section was already found
    // equal.
    const bool squareOrRectangular = (section && isSquareOrRectangular(section->sectionType()))
        || (variable && isSquareOrRectangular(variable->sectionType()));
    if (!squareOrRectangular)
        return false;

    // Pairs first with first and last with last, so the test expects both members' nodes to run
    // the same way. Example, width 100: gaps 300 and 300.5 pass, but a first gap of 400 fails. A
    // width of 0 always fails.
    const double d0 = distanceBetweenVertices(m_nodes.first(), other->nodes().first());
    const double d1 = distanceBetweenVertices(m_nodes.last(), other->nodes().last());
    if (std::fabs(d0 - d1) > endGapTolerance || !(d0 < spacingInWidths * width))
        return false;
    // With the cross-member check switched off, the geometric tests above decide alone.
    if (!StudyScope::crossMemberFusionCheck)
        return true;

    // Needs one member touching both whose y-axis is parallel to this y-axis, or a vertical one
    // whose z-axis is.
    const VLVector3D y = vectorOf(m_yAxis);
    for (const Member *g : commonTouchingMembers(this, other, list)) {
        if (vectorOf(g->getYAxis()).isParallel(y) || (g->isVertical() && vectorOf(g->getZAxis()).isParallel(y)))
            return true;
    }
    return false;
}

// An empty name on either side allows the connection. Otherwise only this member's map entry is
// read, and a missing key yields an empty list, so the answer is false.
bool Member::namesMayConnect(const Member *other, const QMap<QString, QStringList> &nameMap) const
{
    if (m_name.isEmpty() || other->name().isEmpty())
        return true;
    return nameMap.value(m_name).contains(other->name());
}

// ---- Member: joins --------------------------------------------------------------------------

void Member::setJoinedElement(SyElementId id, bool add)
{
    if (add)
        m_joinedElements.append(id);
    else
        m_joinedElements.removeAll(id);
}

bool Member::hasJoinedElements() const
{
    return !m_joinedElements.isEmpty();
}

int Member::joinedElementCount() const
{
    return m_joinedElements.size();
}

// The index starts at 1. Zero, a negative index or one past the end gives 0.
SyElementId Member::joinedElementAt(int i) const
{
    return i >= 1 && i <= m_joinedElements.size() ? m_joinedElements.at(i - 1) : 0;
}

void Member::insertJoinVertex(Vertex *vertex)
{
    if (!vertex)
        return;
    insertVertex(vertex);
    if (m_twin)
        m_twin->insertVertex(vertex);
}

void Member::insertIntersection(Member *other, Vertex *vertex)
{
    if (!vertex || !other)
        return;
    // A point within 0.1 of the origin on every axis is only logged; it is still inserted.
    if (std::fabs(vertex->x()) <= originReach && std::fabs(vertex->y()) <= originReach
        && std::fabs(vertex->z()) <= originReach)
        qCDebug(lcModel) << " intersection" << m_elementId << other->getElementId() << vertex->point();
    insertVertex(vertex);
    other->insertVertex(vertex);
    if (m_twin)
        m_twin->insertVertex(vertex);
    if (other->getTwin())
        other->getTwin()->insertVertex(vertex);
}

// The first linked member whose element id is id is used; without one, nothing changes and null is
// returned. The output parameters are set only on the nearest-pair path.
Vertex *Member::removeJoinWith(Vertex **otherNode, SyElementId id, bool *nodeMoved)
{
    if (nodeMoved)
        *nodeMoved = false;
    Member *linked = nullptr;
    for (Member *member : qAsConst(m_links)) {
        if (member->getElementId() == id) {
            linked = member;
            break;
        }
    }
    // A join with an element that no linked member has is left as it is.
    if (!linked)
        return nullptr;

    Vertex *nearestOwn = nullptr;
    Vertex *nearestOther = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    Vertex *otherJoinedHere = nullptr;
    Vertex *ownJoinedThere = nullptr;
    // Finds the closest pair of nodes no more than 500 apart; with <=, a later pair wins a tie. It
    // also records the last node on each side that is marked as joined to the other.
    for (Vertex *b : linked->nodes()) {
        if (b->joinElement() == m_elementId)
            otherJoinedHere = b;
        for (Vertex *a : qAsConst(m_nodes)) {
            const double d = distanceBetweenVertices(a, b);
            if (d <= joinReach && d <= nearest) {
                nearest = d;
                nearestOwn = a;
                nearestOther = b;
            }
        }
    }
    for (Vertex *a : qAsConst(m_nodes)) {
        if (a->joinElement() == id)
            ownJoinedThere = a;
    }

    const auto forgetJoin = [this, linked, id] {
        linked->joinedElements().removeAll(m_elementId);
        m_joinedElements.removeAll(id);
    };
    // A near pair wins: the marks on both nodes are cleared and the join ids are dropped on both
    // sides. The marked nodes found above are not touched.
    if (nearestOwn) {
        nearestOwn->setJoinElement(0);
        nearestOther->setJoinElement(0);
        forgetJoin();
        if (otherNode)
            *otherNode = nearestOther;
        return nearestOwn;
    }
    // Without a near pair, this member's marked node is moved onto the linked member's axis.
    // Failing that, the linked member's marked node is moved onto this axis. If neither exists,
    // nothing changes.
    Member *settledOn = ownJoinedThere ? linked : this;
    Vertex *settled = ownJoinedThere ? ownJoinedThere : otherJoinedHere;
    if (settled) {
        settleJoinOn(settledOn, settled);
        forgetJoin();
        settled->setJoinElement(0);
        if (nodeMoved)
            *nodeMoved = true;
    }
    return nullptr;
}

// Removes a join in both lists only when the two members also hold a common vertex object.
void Member::dropJoinsAtSharedNodes()
{
    for (Member *linked : qAsConst(m_links)) {
        if (!m_joinedElements.contains(linked->getElementId()))
            continue;
        // Node identity is compared, so two distinct vertices at the same position do not count.
        const bool sharesNode = std::any_of(m_nodes.cbegin(), m_nodes.cend(),
                                            [linked](Vertex *v) { return linked->nodes().contains(v); });
        if (!sharesNode)
            continue;
        m_joinedElements.removeAll(linked->getElementId());
        linked->joinedElements().removeAll(m_elementId);
    }
}
