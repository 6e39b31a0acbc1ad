// The simplification of a study's model before its wireframe is built: fusion of doubled
// parts, merging of close nodes, member ends moved onto joints, overrunning part ends removed,
// faces moved onto the members that carry them, the level of the top layer and the joins of
// members that already share a node.

#include "eskol/EskolBoxStudy.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/MemberNearIndex.h"
#include "eskol/MemberNodeHolders.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/NestedEvents.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"
#include "model/Edge.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/HostControllers.h"
#include "model/MemberLinks.h"
#include "model/MemberShapes.h"
#include "model/Section.h"
#include "model/VariableSection.h"
#include "model/Vertex.h"
#include "model/VertexIndex.h"
#include "projectdata/DataProject.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Level and verticality tolerance of the merging of close nodes (mm).
constexpr double levelTolerance = 10.0;
// A node this close to the midpoint of two fused nodes stands for it (mm).
constexpr double fusedMidpointTolerance = 0.1;
// The section type of a fused pair: a section with a thickness.
constexpr int fusedSectionType = 301;

// Thin wrapper so the chain helpers read as list membership tests; the same node appearing twice
// in one list still counts as one hold.
bool holdsList(const VertexList &list, const Vertex *node)
{
    return listContains(list, node);
}

// Uses of the node in one closed or open chain and its holes: one per list holding it.
uint chainUses(const VertexList &outline, const QList<VertexList> &holes, const Vertex *node)
{
    // Example: a node in the outline and in one of two holes gives 1 + 1 + 0 = 2.
    uint uses = holdsList(outline, node) ? 1 : 0;
    for (const VertexList &hole : holes)
        uses += holdsList(hole, node) ? 1 : 0;
    return uses;
}

// Adds the same counts as chainUses, but for every node of the chain at once. Each list is turned
// into a set first, so a closed list that repeats its first node, or any duplicate, adds only one
// use for that list.
void countChainUses(const VertexList &outline, const QList<VertexList> &holes,
                    QHash<const Vertex *, uint> &uses)
{
    QSet<const Vertex *> seen(outline.cbegin(), outline.cend());
    for (const Vertex *node : qAsConst(seen))
        ++uses[node];
    for (const VertexList &hole : holes) {
        seen = QSet<const Vertex *>(hole.cbegin(), hole.cend());
        for (const Vertex *node : qAsConst(seen))
            ++uses[node];
    }
}

// The node itself, the first node of a list, else the other end.
Vertex *alignmentStart(const Member *member, Vertex *s1, Vertex *s2, const Vertex *kept)
{
    // The shared nodes are preferred over the member's ends, and the kept node is never returned,
    // because the caller aligns from this node to the joint that replaced the kept node. Null only
    // when every candidate is missing or is the kept node.
    if (s1 && s1 != kept)
        return s1;
    if (s2 && s2 != kept)
        return s2;
    Vertex *first = member->getEndVertex(0);
    if (first && first != kept)
        return first;
    Vertex *last = member->getEndVertex(1);
    if (last && last != kept)
        return last;
    return nullptr;
}

} // namespace

const DataProject *EskolBoxStudy::analysisOptions() const
{
    // Explicit analysis options take precedence; without them the project's data is used, and with
    // neither, callers fall back to zero limits.
    if (m_analysisOptions)
        return m_analysisOptions;
    return m_project ? m_project->dataProject() : nullptr;
}

// ---- Fusion of doubled parts ------------------------------------------------------------------

void EskolBoxStudy::fuseDoubleParts()
{
    // Sorting comes first because the pair loop below pairs each member only with later members in
    // this order.
    sortMembersForProcessing(m_members);
    showStudyStatus(m_translate->fusionOfDoubleParts);
    // Every edge is marked for export and every member activated, so the loop starts from a clean
    // state. fusePair then deactivates the member that loses a pair.
    for (Edge *edge : qAsConst(m_edges))
        edge->setExported(true);
    for (Member *member : qAsConst(m_members))
        member->setActive(true);

    VertexIndex nodeIndex;
    nodeIndex.rebuild(m_vertices);
    // Two members that merge lie side by side: only the members near each one are tested, in
    // list order, with the host kept alive between tests. A fused pair moves by less than the
    // reach, which the index's margin covers.
    double reach = 0.0;
    // The neighbour search must reach at least as far as the widest merge test, so the largest
    // mergeReach of all members is used both as the search distance and as the margin.
    for (const Member *member : qAsConst(m_members))
        reach = std::max(reach, mergeReach(member));
    const MemberNearIndex near(m_members, reach, reach);
    NestedEvents::Pacer events;
    for (int i = 0; i < m_members.size(); ++i) {
        Member *first = m_members.at(i);
        for (const int j : near.candidates(i)) {
            // Each unordered pair is tested once, with the earlier member as first. After the
            // first fusion the inner loop stops, so member i fuses with at most one later member
            // here; a member fused as second can still fuse again when it is reached as first.
            if (j <= i)
                continue;
            Member *second = m_members.at(j);
            events.pass();
            if (first->canMergeWith(second, m_members)) {
                fusePair(first, second, nodeIndex);
                break;
            }
        }
    }
}

void EskolBoxStudy::fusePair(Member *first, Member *second, VertexIndex &nodeIndex)
{
    // Without a geometry controller the fused section gets thickness 0.
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    const double thickness = geometry
        ? geometry->measureBetween(first->getElementId(), second->getElementId())
        : 0.0;
    // A fixed section is copied into a new table of the fused type, registered under first's id,
    // and shared by both members. A variable section is changed in place on each member that has
    // one.
    if (Section *section = first->findSection()) {
        PropTable *kept = addPropTable(
            std::make_unique<Section>(*section, fusedSectionType, thickness), first->getElementId());
        first->replaceSection(kept);
        second->replaceSection(kept);
    } else if (VariableSection *variable = first->findVariableSection()) {
        variable->setSectionType(fusedSectionType);
        variable->setThickness(thickness);
        if (VariableSection *other = second->findVariableSection()) {
            other->setSectionType(fusedSectionType);
            other->setThickness(thickness);
        }
    }
    first->setTwin(second);

    // Nodes are paired by position, up to the shorter list. Example: with 4 nodes on first and 3
    // on second, positions 0 to 2 are merged, position 3 keeps first's node, and both members end
    // up with this same 4-node list.
    VertexList nodes = first->getVertices();
    const VertexList otherNodes = second->getVertices();
    const int pairs = std::min(nodes.size(), otherNodes.size());
    for (int k = 0; k < pairs; ++k) {
        Vertex *a = nodes.at(k);
        Vertex *b = otherNodes.at(k);
        if (a == b)
            continue;
        const HostXYZ middle = midpointOfVertices(a, b);
        // An existing node within 0.1 mm of the midpoint is reused, so a midpoint created for an
        // earlier pair or an earlier fusion is not duplicated. A new node is added to both
        // m_vertices and the index so that later pairs can find it.
        Vertex *merged = nodeIndex.findNear(middle, fusedMidpointTolerance);
        if (!merged) {
            auto copy = std::make_unique<Vertex>(*a);
            copy->renumber();
            copy->setPoint(middle);
            merged = copy.release();
            m_vertices.append(merged);
            nodeIndex.append(merged);
        }
        nodes[k] = merged;
        // A node that stands for itself keeps its supports.
        for (Vertex *source : {a, b}) {
            // Only a locked node that is replaced hands over its supports. When a and b are both
            // locked and both replaced, b's supports are set on the merged node last.
            if (source == merged || !source->isLocked())
                continue;
            merged->setSupports(source->getSupports());
            merged->setLocked(true);
            source->clearSupports();
        }
    }
    first->setVertices(nodes);
    second->setVertices(nodes);
    // The member with the larger element id becomes inactive. Example: ids 12 and 7 leave member 7
    // active; with equal ids, second is the one deactivated.
    if (first->getElementId() > second->getElementId())
        first->setActive(false);
    else
        second->setActive(false);
}

// ---- The simplification loop --------------------------------------------------------------------

bool EskolBoxStudy::simplifyModel()
{
    const DataProject *options = analysisOptions();
    const bool canonical = options && options->getCanonique();
    // Without options the model is not treated as canonical and the merge distance is 0.
    const int maxSpace = options ? options->getMaxSpace() : 0;
    for (int pass = 0; pass < simplificationPasses; ++pass) {
        // Snapping runs on every pass. Close nodes are merged only in canonical mode and only when
        // snapping changed nothing, so the two never move nodes in the same pass.
        bool changed = snapMemberEndsToJoints();
        bool merged = false;
        if (canonical) {
            if (!changed)
                changed = mergeCloseNodes(maxSpace, pass);
            showStudyStatus(m_translate->simplificationCheckingNearFibres.arg(pass));
            for (Member *member : qAsConst(m_members)) {
                if (member->isActive() && member->mergeNearbyNodes(maxSpace))
                    merged = true;
            }
        }
        // Any change starts another pass. Only a quiet pass tries intersecting bent members, and
        // the loop ends early once that finds nothing as well.
        if (changed || merged)
            continue;
        if (!intersectBentMembers())
            break;
    }
    bool straightened = false;
    // The result is that of the last straightening call made. Example: with calls returning true,
    // true, false, the method returns false; it returns true only if every allowed call still
    // straightened something.
    for (int call = 0; call < straighteningCalls; ++call) {
        straightened = straightenBentMembers();
        if (!straightened)
            break;
    }
    return straightened;
}

bool EskolBoxStudy::mergeCloseNodes(int distance, int pass)
{
    // Free inner nodes are removed before the holder table is built, so the table matches the node
    // lists used below.
    for (Member *member : qAsConst(m_members))
        member->removeFreeInnerNodes(false);
    MemberNodeHolders holders(m_members);
    int merges = 0;
    for (Member *member : qAsConst(m_members)) {
        // Only active members with exactly two shared nodes are candidates; their two shared nodes
        // are s1 and s2.
        if (!member->isActive() || member->countSharedNodes() != 2)
            continue;
        int c1 = 0;
        int c2 = 0;
        Vertex *s1 = member->sharedNodeAt(1, c1);
        Vertex *s2 = member->sharedNodeAt(2, c2);
        // On the first pass the counts read from the member are replaced by 1 before the joint
        // search.
        if (pass == 0) {
            c1 = 1;
            c2 = 1;
        }
        Vertex *t1 = member->nearestJointNode(s1, c1, distance);
        Vertex *t2 = member->nearestJointNode(s2, c2, distance);
        // A move is skipped when no target is found, when both ends would go to one node, or when
        // a target is the member's other shared node; each of these would collapse the member.
        if ((!t1 && !t2) || t1 == t2 || t1 == s2 || t2 == s1)
            continue;
        const bool horizontal = member->isHorizontal();
        const bool vertical = member->isVertical();
        // A horizontal member fits only if some pair among the targets and unmoved shared nodes is
        // level within 10 mm, and a vertical member only if its targets stay vertical within 10
        // mm. A member that is neither always fits.
        const bool fits = (horizontal
                           && (sameLevel(t1, t2, levelTolerance) || sameLevel(t1, s2, levelTolerance)
                               || sameLevel(s1, t2, levelTolerance)))
            || (vertical && isVerticalSegment(t1, t2, levelTolerance)) || (!horizontal && !vertical);
        if (!fits)
            continue;
        ++merges;
        showStudyStatus(m_translate->simplificationMergingNodes.arg(pass).arg(merges));
        // An end without a target stays where it is and is used as its own target for the
        // alignment below.
        if (t1)
            moveMemberNode(member, s1, t1, holders);
        else
            t1 = s1;
        if (t2)
            moveMemberNode(member, s2, t2, holders);
        else
            t2 = s2;
        // Alignment can move nodes, so the cached vertex index is dropped whenever it reports a
        // change.
        if (member->alignNodesOnLine(t1, t2))
            invalidateVertexIndex();
    }
    return merges > 0;
}

bool EskolBoxStudy::moveMemberNode(Member *member, Vertex *oldNode, Vertex *newNode)
{
    // Builds a holder table just for this move; loops use the overload that takes a shared table
    // instead.
    MemberNodeHolders holders(m_members);
    return moveMemberNode(member, oldNode, newNode, holders);
}

bool EskolBoxStudy::moveMemberNode(Member *member, Vertex *oldNode, Vertex *newNode,
                                   MemberNodeHolders &holders)
{
    // Returns false, and changes nothing, for a null argument or a move onto the same node.
    if (!member || !oldNode || !newNode || oldNode == newNode)
        return false;
    // Links are rewired before the lists change, because the holder table still describes the old
    // node lists. The member leaves every holder of the old node and joins every holder of the new
    // one, twins included.
    for (Member *other : holders.holders(oldNode)) {
        if (other != member)
            unlinkMembers(member, other);
    }
    for (Member *other : holders.holders(newNode)) {
        if (other != member)
            member->linkWithTwins(other, LinkPlain);
    }
    Member *twin = member->getTwin();
    const VertexList before = member->getVertices();
    const VertexList twinBefore = twin ? twin->getVertices() : VertexList();
    // The twin carries the same node, so it is moved as well. Each refresh receives the list from
    // before the change, so the table can drop stale entries.
    member->replaceVertex(oldNode, newNode);
    if (twin)
        twin->replaceVertex(oldNode, newNode);
    holders.refresh(member, before);
    if (twin)
        holders.refresh(twin, twinBefore);
    return true;
}

bool EskolBoxStudy::snapMemberEndsToJoints()
{
    for (Member *member : qAsConst(m_members))
        member->removeFreeInnerNodes(false);
    MemberNodeHolders holders(m_members);
    bool changed = false;
    for (Member *member : qAsConst(m_members)) {
        // Only active, oblique members with at most one shared node and exactly one joined element
        // are snapped.
        if (!member->isActive() || member->countSharedNodes() > 1
            || member->joinedElementCount() != 1 || member->isHorizontal() || member->isVertical())
            continue;
        int count = 0;
        // The shared nodes are read before the join is removed, because removeJoinWith can change
        // the member's nodes.
        Vertex *s1 = member->sharedNodeAt(1, count);
        Vertex *s2 = member->sharedNodeAt(2, count);
        const SyElementId joined = member->joinedElementAt(1);
        Vertex *joint = nullptr;
        bool nodeMoved = false;
        Vertex *kept = member->removeJoinWith(&joint, joined, &nodeMoved);
        // removeJoinWith reports whether it moved a node, and any such move makes the cached
        // vertex index stale.
        if (nodeMoved)
            invalidateVertexIndex();
        // A join settled on the other member's axis adds a node to it (and to its twin).
        for (Member *linked : member->links()) {
            if (linked->getElementId() != joined)
                continue;
            holders.refresh(linked, VertexList());
            if (linked->getTwin())
                holders.refresh(linked->getTwin(), VertexList());
        }
        // Each refresh passes an empty previous list here.
        holders.refresh(member, VertexList());
        if (member->getTwin())
            holders.refresh(member->getTwin(), VertexList());
        // When the join yields no kept node or no joint, the member is skipped and does not count
        // as a change.
        if (!kept || !joint)
            continue;
        // When the kept node differs from the joint, the member's links are rewired as in
        // moveMemberNode, and then the kept node is replaced by the joint on this member.
        if (kept != joint) {
            for (Member *other : holders.holders(kept)) {
                if (other != member)
                    unlinkMembers(member, other);
            }
            for (Member *other : holders.holders(joint)) {
                if (other != member)
                    member->linkWithTwins(other, LinkPlain);
            }
            const VertexList before = member->getVertices();
            Member *twin = member->getTwin();
            const VertexList twinBefore = twin ? twin->getVertices() : VertexList();
            member->replaceVertex(kept, joint);
            holders.refresh(member, before);
            if (twin)
                holders.refresh(twin, twinBefore);
        }
        // The member is straightened from a remaining node onto the joint. This step runs, and the
        // member counts as changed, even when the kept node already was the joint.
        Vertex *from = alignmentStart(member, s1, s2, kept);
        if (from && member->alignNodesOnLine(from, joint))
            invalidateVertexIndex();
        changed = true;
    }
    return changed;
}

// ---- Part ends ------------------------------------------------------------------------------

uint EskolBoxStudy::countVertexUses(const Vertex *node) const
{
    // Each active member counts once. Each active face or envelope counts once per list holding
    // the node, so its outline and every hole count separately.
    uint uses = 0;
    for (const Member *member : m_members) {
        if (member->isActive() && member->holdsVertex(node))
            ++uses;
    }
    for (const Face *face : m_faces) {
        if (face->isActive())
            uses += chainUses(face->getContour(), face->getHoles(), node);
    }
    for (const Envelop *envelop : m_envelops) {
        if (envelop->isActive())
            uses += chainUses(envelop->getOutline(), envelop->getHoles(), node);
    }
    return uses;
}

void EskolBoxStudy::deletePartEnds()
{
    showStudyStatus(m_translate->deletePartEnds);
    const DataProject *options = analysisOptions();
    // Without options the minimum length is 0.
    const int minLength = options ? options->getMinPF() : 0;
    // The uses countVertexUses gives, counted once for the whole model; and every holder of a
    // node, active or not, so that no list keeps a node that is deleted.
    QHash<const Vertex *, uint> activeUses;
    QHash<const Vertex *, uint> anyUses;
    // Each member counts a node once however often it lists it, which matches the per-member count
    // of countVertexUses. Inactive members count only towards anyUses.
    for (const Member *member : qAsConst(m_members)) {
        for (const Vertex *node : QSet<const Vertex *>(member->nodes().cbegin(), member->nodes().cend())) {
            ++anyUses[node];
            if (member->isActive())
                ++activeUses[node];
        }
    }
    for (const Face *face : qAsConst(m_faces)) {
        countChainUses(face->getContour(), face->getHoles(), anyUses);
        if (face->isActive())
            countChainUses(face->getContour(), face->getHoles(), activeUses);
    }
    for (const Envelop *envelop : qAsConst(m_envelops)) {
        countChainUses(envelop->getOutline(), envelop->getHoles(), anyUses);
        if (envelop->isActive())
            countChainUses(envelop->getOutline(), envelop->getHoles(), activeUses);
    }
    // Edges only count towards anyUses, so a node used by an edge is never deleted, even though
    // that use does not stop an end from being dropped.
    for (const Edge *edge : qAsConst(m_edges)) {
        for (int i = 0; i < 3; ++i) {
            if (const Vertex *node = edge->getVertex(i))
                ++anyUses[node];
        }
    }

    QSet<Vertex *> deleted;
    for (Member *member : qAsConst(m_members)) {
        if (!member->isActive())
            continue;
        for (const bool atEnd : {false, true}) {
            Vertex *end = member->getEndVertex(atEnd ? 1 : 0);
            // An end is dropped only when no other active holder uses it and the member keeps at
            // least two nodes afterwards.
            if (!end || activeUses.value(end) != 1 || member->nodeCount() <= 2)
                continue;
            Vertex *dropped = member->dropShortEndSegment(atEnd, minLength);
            if (!dropped)
                continue;
            // Both counts are decremented for the node that was actually dropped. It is deleted
            // only when nothing at all still holds it.
            --activeUses[dropped];
            if (--anyUses[dropped] == 0)
                deleted.insert(dropped);
        }
    }
    if (deleted.isEmpty())
        return;
    const auto isDeleted = [&deleted](Vertex *node) { return deleted.contains(node); };
    // Before the nodes are freed, deleted nodes are removed from the vertex list and the pending
    // support list, and arc-centre references to them are cleared, so that no pointer to them
    // remains.
    m_vertices.erase(std::remove_if(m_vertices.begin(), m_vertices.end(), isDeleted), m_vertices.end());
    invalidateVertexIndex();
    m_pendingSupportVertices.erase(std::remove_if(m_pendingSupportVertices.begin(),
                                                  m_pendingSupportVertices.end(), isDeleted),
                                   m_pendingSupportVertices.end());
    for (Vertex *node : qAsConst(m_vertices)) {
        if (deleted.contains(node->getArcCentre()))
            node->setArcCentre(nullptr);
    }
    qDeleteAll(deleted);
}

// ---- Faces onto members, levels and joins ---------------------------------------------------------

void EskolBoxStudy::alignFacesToMembers()
{
    const DataProject *options = analysisOptions();
    // With a maximum spacing of 0, no distance is below the starting best, so no face moves.
    const double maxSpace = options ? options->getMaxSpace() : 0.0;
    for (Face *face : qAsConst(m_faces)) {
        const VLPlan3D plane = face->getPlane();
        const HostXYZ normal = plane.normal().toXYZ();
        // The best distance starts at the maximum spacing and shrinks to each accepted member's
        // offset, so the nearest qualifying member wins. Example: with a limit of 50, members at
        // 30 then 12 give a final shift of 12; in the opposite order, the 30 fails against 12.
        double best = maxSpace;
        HostXYZ shift{0.0, 0.0, 0.0};
        for (const Member *member : qAsConst(m_members)) {
            const Vertex *first = member->getEndVertex(0);
            // Only active members whose Z axis matches the face normal within the single-precision
            // epsilon are considered, measured at their first end node.
            if (!member->isActive() || !first
                || !isEqualWithin(member->getZAxis(), normal, Tolerance::singleEpsilon))
                continue;
            const VLPoint3D point(first->point());
            if (!(plane.distance(point) < best))
                continue;
            if (const auto projected = plane.projectInPlan(point, plane.normal())) {
                // The shift runs from the member's end to its projection on the plane, so
                // translating the face by the negated shift puts its plane through that end.
                shift = projected->toXYZ() - first->point();
                best = vectorLength(shift);
            }
        }
        if (best != 0.0 && vectorLength(shift) > 0.0)
            face->translate(-shift);
    }
}

void EskolBoxStudy::assignTopLevel()
{
    for (Member *member : qAsConst(m_members))
        member->setMark(false);
    writeLog(QStringLiteral("ORDER MEMBER LIST  : "), this);
    // The first member with at least two nodes sets the reference and gets level 0. Later members
    // get level 0 only when they match it in flatness, mean Z and top Z within the epsilon; the
    // level of any other member is left unchanged here.
    bool haveReference = false;
    double referenceMean = 0.0;
    double referenceTop = 0.0;
    bool referenceFlat = false;
    int number = 0;
    for (Member *member : qAsConst(m_members)) {
        ++number;
        writeLog(QStringLiteral("N ") + QString::number(number) + QStringLiteral("  : ")
                     + QString::number(member->getElementId()),
                 this);
        if (member->nodeCount() < 2)
            continue;
        const double mean = member->meanNodeZ();
        const double top = member->maxNodeZ();
        const bool flat = member->isHorizontalWithVerticalZ();
        if (!haveReference) {
            haveReference = true;
            referenceMean = mean;
            referenceTop = top;
            referenceFlat = flat;
            member->setLevel(0);
            continue;
        }
        if (flat == referenceFlat && isWithinTolerance(mean, referenceMean, Tolerance::singleEpsilon)
            && isWithinTolerance(top, referenceTop, Tolerance::singleEpsilon))
            member->setLevel(0);
    }
}

void EskolBoxStudy::dropJoinsOfJoinedMembers()
{
    for (Member *member : qAsConst(m_members)) {
        // Only members that still have joined elements are asked to drop their joins at shared
        // nodes.
        if (member->hasJoinedElements())
            member->dropJoinsAtSharedNodes();
    }
}
