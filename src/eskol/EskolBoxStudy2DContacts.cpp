// The contacts between the members of the plane-frame study. The model lies in its XY plane
// while it is built: a touching pair gets one node where the lines through their nearest nodes
// cross, or at the middle of their nearest ends when they run on one line.

#include "eskol/EskolBoxStudy2D.h"

#include "eskol/MemberNearIndex.h"
#include "foundation/services/LogWriter.h"
#include "foundation/widgets/NestedEvents.h"
#include "geometry/Tools3D.h"
#include "model/Member.h"
#include "model/MemberLinks.h"
#include "model/MemberShapes.h"
#include "model/Vertex.h"

#include <QCoreApplication>

namespace {

// Contacts smaller than this (mm²) between members of square-cut sections make no node.
constexpr double smallestContactArea = 500.0;
// Nodes within this distance (mm) are one node.
constexpr double nodeTolerance = 0.01;
// The slack of the near test of two members (mm), and the margin the near index adds for the
// members a contact node stretches.
constexpr double nearSlack = 100.0;
constexpr double nearMargin = 1000.0;

bool hasTwoNodes(const Member *member)
{
    return member->nodes().size() >= 2;
}

} // namespace

void EskolBoxStudy2D::findContacts()
{
    sortMembersForProcessing(m_members);
    const QMap<QString, QStringList> nameMap = partLinkMap();
    const MemberList members = m_members;
    MemberNearIndex nearIndex(members, nearSlack, nearMargin);
    NestedEvents::Pacer events;
    for (int i = 0; i < members.size(); ++i) {
        Member *first = members.at(i);
        if (!hasTwoNodes(first))
            continue;
        for (const int j : nearIndex.candidates(i)) {
            Member *second = members.at(j);
            if (!hasTwoNodes(second) || !areMembersNear(first, second)
                || !first->namesMayConnect(second, nameMap) || first->isLinkedTo(second, 2)
                || !first->linkIfTouching(second))
                continue;
            events.pass();
            writeLog(QStringLiteral("FIND CONTACT  : ") + QString::number(first->getElementId())
                     + QStringLiteral(" - ") + QString::number(second->getElementId()));
            connectContact(first, second);
            for (const Member *member : {first, first->getTwin(), second, second->getTwin()}) {
                if (member)
                    nearIndex.update(member);
            }
        }
    }
}

void EskolBoxStudy2D::connectContact(Member *first, Member *second)
{
    if (second->isLinkedTo(first, 0) && !hasRoundSection(first) && !hasRoundSection(second)) {
        const double area = contactArea(second, first->getElementId());
        if (area < smallestContactArea) {
            writeLog(QStringLiteral("CONTACT TOO SMALL BETWEEN ") + QString::number(first->getElementId())
                     + QStringLiteral(" AND ") + QString::number(second->getElementId())
                     + QStringLiteral(" : ") + QString::number(area, 'g', 6));
            return;
        }
    }
    int ids[4] = {0, 0, 0, 0};
    first->nearestNodeIds(second, ids[0], ids[1]);
    second->nearestNodeIds(first, ids[2], ids[3]);
    const Vertex *a1 = findVertexById(first->nodes(), ids[0]);
    const Vertex *a2 = findVertexById(first->nodes(), ids[1]);
    const Vertex *b1 = findVertexById(second->nodes(), ids[2]);
    const Vertex *b2 = findVertexById(second->nodes(), ids[3]);
    if (!a1 || !a2 || !b1 || !b2)
        return;
    HostXYZ point;
    bool parallel = false;
    intersectLines2D(point, parallel, a1->point(), a2->point(), b1->point(), b2->point());
    if (parallel) {
        const VertexList &others = second->nodes();
        if (!isOnLine(first->nodes().first()->point(), others.first()->point(), others.last()->point()))
            return;
        point = nearestEndsMidpoint(first, second);
    }
    point.z = 0.0;
    first->insertIntersection(second, findOrCreateVertex(point, nodeTolerance));
}
