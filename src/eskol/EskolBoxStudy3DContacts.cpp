// The contacts between the members of the 3D study. Working outward from the members of the top
// layer, wave by wave, every touching pair is connected where the first member's axis crosses
// the second member's planes: a second member not placed yet is moved with its group so that
// the axes meet there; one placed by an earlier wave keeps its place, and the first member gets
// a join node.

#include "eskol/EskolBoxStudy3D.h"

#include "eskol/EskolLogging.h"
#include "eskol/MemberGroupIndex.h"
#include "eskol/MemberNearIndex.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "geometry/VLVector3D.h"
#include "model/Face.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/MemberLinks.h"
#include "model/MemberShapes.h"
#include "model/Section.h"
#include "model/VariableSection.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"

#include <QSet>

#include <algorithm>

namespace {

// The roof-plane attributes that also bind a member to a moved group.
constexpr int firstRoofAttribute = 3;
constexpr int secondRoofAttribute = 4;
// Contacts smaller than this (mm²) between members of square-cut sections make no node.
constexpr double smallestContactArea = 500.0;
// Pairs without a contact point in a row before the pair is reported as impossible.
constexpr int failuresReported = 5;
// Nodes within this distance (mm) are one node; an offset below it in every component is none.
constexpr double nodeTolerance = 0.01;
constexpr double axisTolerance = 1e-5;
// The slack of the near test of two members (mm), and the margin the near index adds for the
// moves made since it was built.
constexpr double nearSlack = 100.0;
constexpr double nearMargin = 1000.0;
constexpr int statusPlain = 0;
constexpr int statusInformation = 1;

bool sharesAttribute(const Member *a, const Member *b, int index)
{
    const QString value = a->userAttribute(index);
    return !value.isEmpty() && value == b->userAttribute(index);
}

QString pairText(const Member *a, const Member *b)
{
    return QString::number(a->getElementId()) + QStringLiteral(" / ") + QString::number(b->getElementId());
}

// The sum of the distances from the point to the nearer node of each pair.
double closeness(const HostXYZ &p, const Vertex *a1, const Vertex *a2, const Vertex *b1, const Vertex *b2)
{
    return std::min(distanceBetweenPoints(p, a1->point()), distanceBetweenPoints(p, a2->point()))
        + std::min(distanceBetweenPoints(p, b1->point()), distanceBetweenPoints(p, b2->point()));
}

} // namespace

// What a wave keeps while it walks the pairs of one first member.
struct EskolBoxStudy3D::PairContext
{
    int level = 0;
    HostXYZ firstNode;
    int contacts = 0;
    int failures = 0;
};

void EskolBoxStudy3D::findMemberContacts()
{
    showStudyStatus(m_translate->generatingLinksContacts, statusInformation);
    sortMembersForProcessing(m_members);
    const QMap<QString, QStringList> nameMap = partLinkMap();
    assignTopLevel();
    m_groupIndex = std::make_unique<MemberGroupIndex>(m_members, m_faces, firstRoofAttribute, secondRoofAttribute);
    quint64 handled = 0;
    for (int level = 0; connectLevel(level, handled, nameMap); ++level) {
    }
    m_nearIndex.reset();
    m_groupIndex.reset();
}

void EskolBoxStudy3D::noteDisplacement(double distance)
{
    m_drift += distance;
    invalidateVertexIndex();
}

void EskolBoxStudy3D::refreshNearIndex(Member *first, Member *second)
{
    // A node inserted beyond an end stretches the member (and its twin) but moves no node.
    if (!m_nearIndex)
        return;
    for (const Member *member : {first, first->getTwin(), second, second->getTwin()}) {
        if (member)
            m_nearIndex->update(member);
    }
}

bool EskolBoxStudy3D::connectLevel(int level, quint64 &handled, const QMap<QString, QStringList> &nameMap)
{
    PairContext context;
    context.level = level;
    bool any = false;
    const auto rebuildIndex = [this]() {
        m_nearIndex = std::make_unique<MemberNearIndex>(m_members, nearSlack, nearMargin);
        m_drift = 0.0;
    };
    rebuildIndex();
    for (int position = 0; position < m_members.size(); ++position) {
        Member *first = m_members.at(position);
        if (first->getLevel() != level || first->nodeCount() < 2)
            continue;
        context.firstNode = first->getEndVertex(0)->point();
        first->removeFreeInnerNodes(false);
        ++handled;
        context.contacts = 0;
        // The index stays a superset of the near members while the model moved less than a
        // quarter of its margin (midpoints and half-lengths change by at most twice the drift).
        if (m_drift > nearMargin / 4.0)
            rebuildIndex();
        QVector<int> near = m_nearIndex->candidates(position);
        for (int i = 0; i < near.size(); ++i) {
            Member *second = m_members.at(near.at(i));
            if (!first->namesMayConnect(second, nameMap))
                continue;
            if (second->getLevel() != -1 && second->getLevel() < first->getLevel())
                continue;
            if (!areMembersNear(first, second) || first->isLinkedTo(second, LinkPlain)
                || !first->linkIfTouching(second))
                continue;
            ++context.contacts;
            second->removeFreeInnerNodes(false);
            showStudyStatus(m_translate->generatingContactsProgress.arg(handled).arg(m_members.size())
                                .arg(context.contacts),
                            statusPlain);
            if (connectPair(first, second, context) == PairResult::Connected) {
                any = true;
                context.failures = 0;
            }
            if (m_drift > nearMargin / 4.0) {
                // The pair moved the model: the rest of the walk goes on over a fresh index.
                const int visited = near.at(i);
                rebuildIndex();
                near = m_nearIndex->candidates(position);
                near.erase(near.begin(), std::upper_bound(near.begin(), near.end(), visited));
                i = -1;
            }
        }
    }
    return any;
}

Vertex *EskolBoxStudy3D::nodeOfMember(const Member *member, int id) const
{
    for (Vertex *node : member->nodes()) {
        if (node->getId() == id)
            return node;
    }
    return nullptr;
}

EskolBoxStudy3D::PairResult EskolBoxStudy3D::connectPair(Member *first, Member *second, PairContext &context)
{
    if (second->isLinkedTo(first, LinkByContact) && !hasRoundSection(first) && !hasRoundSection(second)) {
        const double area = contactArea(second, first->getElementId());
        if (area < smallestContactArea) {
            writeLog(QStringLiteral("CONTACT TOO SMALL BETWEEN ") + QString::number(first->getElementId())
                         + QStringLiteral(" AND ") + QString::number(second->getElementId())
                         + QStringLiteral(" : ") + QString::number(area, 'g', 6),
                     this);
            return PairResult::NoNode;
        }
    }
    int ids[4] = {0, 0, 0, 0};
    first->nearestNodeIds(second, ids[0], ids[1]);
    second->nearestNodeIds(first, ids[2], ids[3]);
    const Vertex *mNear = nodeOfMember(first, ids[0]);
    const Vertex *mNext = nodeOfMember(first, ids[1]);
    const Vertex *nNear = nodeOfMember(second, ids[2]);
    const Vertex *nNext = nodeOfMember(second, ids[3]);
    if (!mNear || !mNext || !nNear || !nNext)
        return PairResult::NoNode;
    const HostXYZ dM = unitVectorBetween(mNear, mNext);
    const HostXYZ dN = unitVectorBetween(nNear, nNext);
    const HostXYZ yN = second->getYAxis();
    const HostXYZ zN = VLVector3D(dN).crossProduct(VLVector3D(yN)).normalized().toXYZ();

    HostXYZ pY, pZ;
    int sY = 2;
    int sZ = 2;
    intersectLinePlane(pY, mNear->point(), dM, nNear->point(), yN, sY);
    intersectLinePlane(pZ, mNear->point(), dM, nNear->point(), zN, sZ);
    HostXYZ point = pY;
    int status = sY;
    bool useY = true;
    if (sY == 0 && sZ == 0
        && closeness(pY, mNear, mNext, nNear, nNext) > closeness(pZ, mNear, mNext, nNear, nNext)) {
        point = pZ;
        useY = false;
    } else if (status == 2) {
        useY = false;
        point = pZ;
        status = sZ;
    }

    if (status == 2) {
        projectParallelMember(first, second, context);
        return PairResult::NoNode;
    }
    if (status == 1) {
        if (isOnLine(mNear->point(), nNear->point(), nNext->point())
            && isOnLine(mNext->point(), nNear->point(), nNext->point())) {
            point = nearestEndsMidpoint(first, second);
            status = 0;
        } else {
            intersectLinePlane(point, mNext->point(), dM, nNear->point(), zN, status);
        }
        Vertex *node = findVertex(point, nodeTolerance);
        if (!node && status == 0)
            node = findOrCreateVertex(point, nodeTolerance);
        if (node) {
            first->insertIntersection(second, node);
            refreshNearIndex(first, second);
        }
        if (second->getLevel() == -1)
            moveGroupOntoContact(second, HostXYZ{}, context.level, useY);
        return PairResult::Connected;
    }

    // A proper crossing: the foot of the point on the second member's axis.
    const HostXYZ along = useY ? zN : yN;
    HostXYZ foot;
    int footStatus = 2;
    intersectLinePlane(foot, point, along, nNear->point(), along, footStatus);
    if (footStatus != 0) {
        writeLog(QStringLiteral("PAS DE CONTACT MEMBER typInter2 != 0 : ") + pairText(first, second), this);
        return PairResult::Connected;
    }
    HostXYZ offset = point - foot;
    if (second->getLevel() == -1) {
        moveGroupOntoContact(second, offset, context.level, useY);
        offset = HostXYZ{};
    }
    Vertex *node = findOrCreateVertex(point, nodeTolerance);
    if (!isEqualWithin(offset, HostXYZ{}, nodeTolerance) && first->isBuiltFromEnds()) {
        node->setJoinElement(second->getElementId());
        first->insertJoinVertex(node);
        first->setJoinedElement(second->getElementId(), true);
        second->setJoinedElement(first->getElementId(), true);
    } else {
        first->insertIntersection(second, node);
    }
    refreshNearIndex(first, second);
    return PairResult::Connected;
}

void EskolBoxStudy3D::projectParallelMember(Member *first, Member *second, PairContext &context)
{
    qCDebug(lcEskol).noquote() << "  Members are // and not aligned  :  " << first->getElementId()
                               << second->getElementId();
    writeLog(QStringLiteral("MEMBER typInter1 == 2 : ") + pairText(first, second), this);
    const HostXYZ normal = isEqualOrOpposite(first->getZAxis(), second->getYAxis(), axisTolerance)
        ? first->getZAxis()
        : first->getYAxis();
    double a = 0, b = 0, c = 0, d = 0;
    planeFromPointAndNormal(context.firstNode, normal, a, b, c, d);
    for (int end = 0; end < 2; ++end) {
        Vertex *node = second->getEndVertex(end);
        if (!node)
            continue;
        const HostXYZ projected = projectOntoPlane(node->point(), a, b, c, d);
        noteDisplacement(distanceBetweenPoints(projected, node->point()));
        node->setPoint(projected);
    }
    ++context.failures;
    --context.contacts;
    if (context.failures >= failuresReported)
        writeLog(QStringLiteral("Contact IMPOSSIBLE A DETERMINER : ") + pairText(first, second), this);
}

bool EskolBoxStudy3D::moveGroupOntoContact(Member *second, const HostXYZ &offset, int level,
                                           bool useYPlane)
{
    const auto inGroup = [second, useYPlane](const Member *member) {
        if (member == second)
            return member->isActive();
        if (!member->isActive() || member->getLevel() != -1)
            return false;
        const bool aligned = useYPlane ? member->isAlignedWithZ(second) : member->isAlignedWithY(second);
        return aligned || sharesAttribute(second, member, firstRoofAttribute)
            || sharesAttribute(second, member, secondRoofAttribute);
    };
    const SyElementId owner = second->getElementId();
    // Outside the contact analysis (no index, or one over other lists) an index of the moment.
    std::unique_ptr<MemberGroupIndex> local;
    MemberGroupIndex *index = m_groupIndex.get();
    if (!index || !index->covers(m_members, m_faces)) {
        local = std::make_unique<MemberGroupIndex>(m_members, m_faces, firstRoofAttribute, secondRoofAttribute);
        index = local.get();
    }
    QSet<qint64> faceNumbers;
    bool any = false;
    // The nodes marked with the owner: those of the group's members and of their faces.
    VertexList marked;
    for (Member *member : index->candidates(second)) {
        if (!inGroup(member))
            continue;
        member->collectFaceNumbers(faceNumbers, owner);
        member->setLevel(level + 1);
        marked += member->nodes();
        any = true;
    }
    for (Face *face : index->facesNumbered(faceNumbers)) {
        face->setOwnerElement(owner);
        marked += face->getContour();
        for (const VertexList &hole : face->getHoles())
            marked += hole;
    }
    // An owner of 0 is what every unmarked node reads: then each such node of the study moves.
    const VertexList &moved = owner == 0 ? m_vertices : marked;
    for (Vertex *node : moved) {
        if (node->ownerElement() != owner)
            continue;
        node->translate(offset);
        node->setOwnerElement(0);
        node->setFaceNumber(0);
    }
    if (vectorLength(offset) > 0.0)
        noteDisplacement(vectorLength(offset));
    return any;
}
