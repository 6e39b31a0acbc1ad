// Supports: their tables from the support elements, and the pending ones attached to the members,
// envelopes or nodes they stand on.

#include "eskol/EskolBoxStudy.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/HostPoints.h"
#include "foundation/services/LogWriter.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/MemberShapes.h"
#include "model/NodalCS.h"
#include "model/Restrain.h"
#include "model/SupportTable.h"
#include "projectdata/DataProject.h"

#include <QHash>

namespace {

HostXYZ hostPoint(HostPointGetter getter, SyElementId element)
{
    // Reads one point or axis of the element through the host geometry controller, using the given
    // getter.
    return readHostPoint(hostControllers().geometry, getter, element);
}

// The element the support stands on: the first the host finds in contact with it, or 0.
SyElementId supportBase(const Vertex *pending)
{
    // The element id was stored in the node's face number when the support was created. Without an
    // element controller, or without any contact, this returns 0.
    ISyAPI3DElementController *controller = hostControllers().elements;
    const ISyAPI3DElementIDList *contacts =
        controller ? controller->getElementsInContact(static_cast<SyElementId>(pending->faceNumber()))
                   : nullptr;
    return contacts && contacts->count() > 0 ? contacts->at(0) : 0;
}

// The node takes a copy of the pending node's supports and its lock; the pending node keeps none.
void handOverSupports(Vertex *pending, Vertex *node)
{
    node->setSupports(pending->getSupports());
    node->setLocked(pending->isLocked());
    pending->clearSupports();
}

} // namespace

bool EskolBoxStudy::createSupport(SyElementId element)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    HostXYZ startPoint;
    HostXYZ endPoint;
    // Both ends are brought into the study plane. A model node within 1.0 of the start is
    // preferred; the end point is searched only when no node is found at the start.
    toStudyPlane(startPoint, hostPoint(&ISyAPI3DGeometryController::getStartPoint, element), false);
    toStudyPlane(endPoint, hostPoint(&ISyAPI3DGeometryController::getEndPoint, element), false);
    Vertex *start = findVertex(startPoint, 1.0);
    Vertex *end = start ? nullptr : findVertex(endPoint, 1.0);
    Vertex *target = start ? start : end;
    const bool attached = target != nullptr;
    if (attached) {
        writeLog(QStringLiteral("ETUDE - CREATE APPUIS N") + QString::number(element), this);
    } else {
        target = new Vertex(endPoint);
        target->setFaceNumber(static_cast<qint64>(element));
        m_pendingSupportVertices.append(target);
    }
    // Two support tables are added to the target: the restraint and the nodal coordinate system.
    // The axes are passed in the order Y, Z, X.
    target->addSupport(addSupportTableFromHost(std::make_unique<Restrain>(factory, m_type, m_layoutId), element));
    target->addSupport(addSupportTableFromHost(
        std::make_unique<NodalCS>(factory, m_type, m_layoutId,
                                  hostPoint(&ISyAPI3DGeometryController::getYAxis, element),
                                  hostPoint(&ISyAPI3DGeometryController::getZAxis, element),
                                  hostPoint(&ISyAPI3DGeometryController::getXAxis, element)),
        element));
    // True means the supports went onto an existing node; false means they wait on a pending node.
    return attached;
}

void EskolBoxStudy::attachSupportsToMembers()
{
    if (m_pendingSupportVertices.isEmpty())
        return;
    QHash<SyElementId, Member *> byElement;
    // The members are inserted in reverse order, so when ids repeat, QHash keeps the member that
    // comes first in the list.
    for (auto it = m_members.crbegin(); it != m_members.crend(); ++it)
        byElement.insert((*it)->getElementId(), *it);
    // The loop runs over a copy, because successful nodes are removed from the pending list inside
    // it.
    const VertexList pending = m_pendingSupportVertices;
    for (Vertex *node : pending) {
        Member *member = byElement.value(supportBase(node));
        if (!member)
            continue;
        // An inactive member that has a twin is replaced by that twin, which is the member left
        // active after fusion.
        if (!member->isActive() && member->hasTwin())
            member = member->getTwin();
        HostXYZ point;
        if (!member->closestPointOnAxis(node, point))
            continue;
        node->setPoint(point);
        // Only a node that the member (and its twin) accepts leaves the pending list and joins the
        // model's vertices; otherwise it stays pending, already moved onto the axis.
        if (member->insertVertexAndTwin(node)) {
            m_pendingSupportVertices.removeOne(node);
            appendVertex(node);
        }
    }
}

void EskolBoxStudy::snapFacesToMemberNodes()
{
    const DataProject *options = m_project ? m_project->dataProject() : nullptr;
    const double maxSpace = options ? options->getMaxSpace() : 0.0;
    for (Face *face : qAsConst(m_faces))
        face->snapToVertices(m_members, maxSpace);
    // Snapping changes face nodes, so the cached vertex index is dropped.
    invalidateVertexIndex();
}

void EskolBoxStudy::attachSupportsToEnvelops()
{
    if (m_pendingSupportVertices.isEmpty())
        return;
    const VertexList pending = m_pendingSupportVertices;
    for (Vertex *node : pending) {
        Envelop *envelop = findEnvelopByElementId(m_envelops, supportBase(node));
        HostXYZ point;
        Vertex *next = nullptr;
        if (!envelop || !envelop->closestPointOnOutline(node, point, next))
            continue;
        node->setPoint(point);
        // When a model node already lies within 1.0 of the projected point, that node takes the
        // supports. The pending node then stays pending with no supports, and
        // attachRemainingSupports discards it.
        if (Vertex *near = findVertex(point, 1.0)) {
            handOverSupports(node, near);
            continue;
        }
        // Otherwise the node is inserted into the outline before the next node found on the
        // closest outline segment.
        if (envelop->insertOutlineVertexBefore(node, next)) {
            m_pendingSupportVertices.removeOne(node);
            appendVertex(node);
        }
    }
}

void EskolBoxStudy::attachRemainingSupports()
{
    for (Vertex *node : qAsConst(m_pendingSupportVertices)) {
        // Pending nodes whose supports were already handed over are skipped.
        if (node->getSupports().isEmpty())
            continue;
        Vertex *memberNode = findNearestMemberNode(m_members, node);
        Vertex *envelopNode = findNearestEnvelopVertex(m_envelops, node);
        Vertex *chosen = envelopNode;
        // The member node wins only when it is strictly closer; on a tie, or when only an envelope
        // node exists, the envelope node is chosen.
        if (memberNode
            && (!envelopNode
                || distanceBetweenVertices(node, memberNode) < distanceBetweenVertices(node, envelopNode)))
            chosen = memberNode;
        // A locked target keeps its own supports, so this pending node's supports are dropped
        // along with the node.
        if (!chosen || chosen->isLocked())
            continue;
        handOverSupports(node, chosen);
    }
    // The pending nodes left are discarded: nothing may keep pointing at them.
    const VertexList discarded = m_pendingSupportVertices;
    m_pendingSupportVertices.clear();
    // Each node is detached from the model before it is deleted.
    for (Vertex *node : discarded) {
        detachVertex(node);
        delete node;
    }
}
