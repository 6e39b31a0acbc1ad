#include "eskol/EskolBoxStudy3D.h"

#include "foundation/services/LogWriter.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"
#include "model/Face.h"
#include "model/Member.h"
#include "model/MemberShapes.h"
#include "model/Vertex.h"

#include <QDebug>
#include <QSet>
#include <QStringList>

namespace {

constexpr int frame3DType = 19;
// The roof-plane attributes that also bind a member to a moved group.
constexpr int firstRoofAttribute = 3;
constexpr int secondRoofAttribute = 4;

QString planeKind(int index)
{
    if (index == 0)
        return QStringLiteral("plan horizontal");
    if (index == 1 || index == 2)
        return QStringLiteral("plan vertical");
    return QStringLiteral("plan toiture");
}

bool sharesAttribute(const Member *a, const Member *b, int index)
{
    const QString value = a->userAttribute(index);
    return !value.isEmpty() && value == b->userAttribute(index);
}

} // namespace

EskolBoxStudy3D::EskolBoxStudy3D(EskolBoxProject *project, quint64 id, const QString &label,
                                 const QString &layoutId, const QString &version, const QString &uId)
    : EskolBoxStudy(project, frame3DType, id, label, version, uId, layoutId)
{
    writeLog(QStringLiteral("new (EskolBoxStudy3D)"), this);
}

EskolBoxStudy3D::~EskolBoxStudy3D()
{
    writeLog(QStringLiteral("delete (EskolBoxStudy3D)"), this);
}

bool EskolBoxStudy3D::updateStudy(bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    return false;
}

bool EskolBoxStudy3D::createDefaultLoads()
{
    return false;
}

bool EskolBoxStudy3D::regularizePlanes()
{
    for (int index = 0; index < planeAttributeCount; ++index) {
        QStringList handled;
        for (const Member *member : qAsConst(m_members)) {
            const QString value = member->userAttribute(index);
            if (value.isEmpty() || handled.contains(value))
                continue;
            flattenAttributeGroup(value, index);
            handled << value;
        }
    }
    return true;
}

bool EskolBoxStudy3D::flattenAttributeGroup(const QString &value, int index)
{
    MemberList group;
    for (Member *member : qAsConst(m_members)) {
        if (member->userAttribute(index) == value)
            group << member;
    }
    VLFacet3D best;
    int bestCount = 0;
    const Member *bestMember = nullptr;
    for (const Member *member : qAsConst(group)) {
        const Vertex *origin = member->getEndVertex(0);
        if (!origin)
            continue;
        const VLVector3D second(index == 1 || index == 2 ? member->getZAxis() : member->getYAxis());
        VLFacet3D candidate;
        candidate.setOrigin(VLPoint3D(origin->point()));
        candidate.setU(VLVector3D(member->getXAxis()));
        candidate.setV(second);
        const int count = countMembersInPlane(group, candidate);
        if (count > bestCount) {
            bestCount = count;
            best = candidate;
            bestMember = member;
        }
        if (count > group.size() / 2)
            break;
    }
    if (!bestMember || !best.isValid())
        return false;
    qDebug().noquote() << planeKind(index) << value << bestMember->getElementId() << bestCount
                       << "members" << "/" << group.size();
    for (Member *member : qAsConst(group)) {
        if (member->isActive())
            member->projectNodesOntoPlane(best);
    }
    return true;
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
    QSet<qint64> faceNumbers;
    bool any = false;
    for (Member *member : qAsConst(m_members)) {
        if (!inGroup(member))
            continue;
        member->collectFaceNumbers(faceNumbers, owner);
        member->setLevel(level + 1);
        any = true;
    }
    for (Face *face : qAsConst(m_faces)) {
        if (faceNumbers.contains(face->id()))
            face->setOwnerElement(owner);
    }
    for (Vertex *node : qAsConst(m_vertices)) {
        if (node->ownerElement() != owner)
            continue;
        node->translate(offset);
        node->setOwnerElement(0);
        node->setFaceNumber(0);
    }
    return any;
}
