// The study's nodes: the look-ups through the node index, the removal of a node and the
// simplification helpers that move nodes.

#include "eskol/EskolBoxStudy.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/Member.h"

#include <QProgressBar>

void EskolBoxStudy::syncVertexIndex()
{
    // A stale flag, or an index holding more nodes than the list, means nodes were removed, so the
    // index is rebuilt from the list. Otherwise the index is taken to match the list's head.
    if (m_vertexIndexStale || m_vertexIndex.count() > m_vertices.size()) {
        m_vertexIndex.rebuild(m_vertices);
        m_vertexIndexStale = false;
        return;
    }
    // Nodes appended to the list by other steps join the index in list order.
    for (int i = m_vertexIndex.count(); i < m_vertices.size(); ++i)
        m_vertexIndex.append(m_vertices.at(i));
}

Vertex *EskolBoxStudy::findVertex(const HostXYZ &point, double tolerance)
{
    // Syncing first means nodes added straight to m_vertices can be found too.
    syncVertexIndex();
    return m_vertexIndex.findNear(point, tolerance);
}

Vertex *EskolBoxStudy::findOrCreateVertex(const HostXYZ &point, double tolerance)
{
    // A point within tolerance of an existing node reuses that node, so near-duplicates merge into
    // one vertex.
    if (Vertex *found = findVertex(point, tolerance))
        return found;
    auto *vertex = new Vertex(point);
    appendVertex(vertex);
    return vertex;
}

void EskolBoxStudy::appendVertex(Vertex *vertex)
{
    // The sync runs before the append so that list and index grow together from the same length.
    syncVertexIndex();
    m_vertices.append(vertex);
    m_vertexIndex.append(vertex);
}

void EskolBoxStudy::detachVertex(const Vertex *vertex)
{
    // Clears every reference to the node from members, faces, envelopes, pending supports and arc
    // centres. removeVertex deletes the node only after this.
    for (Member *member : qAsConst(m_members)) {
        if (member->holdsVertex(vertex)) {
            VertexList nodes = member->getVertices();
            nodes.removeAll(const_cast<Vertex *>(vertex));
            member->setVertices(nodes);
        }
    }
    for (Face *face : qAsConst(m_faces))
        face->removeVertex(vertex);
    for (Envelop *envelop : qAsConst(m_envelops))
        envelop->removeVertex(vertex);
    m_pendingSupportVertices.removeAll(const_cast<Vertex *>(vertex));
    for (Vertex *other : qAsConst(m_vertices)) {
        if (other->getArcCentre() == vertex)
            other->setArcCentre(nullptr);
    }
}

void EskolBoxStudy::removeVertex(Vertex *vertex)
{
    const int position = m_vertices.indexOf(vertex);
    // A node not in the list is left alone and is not deleted.
    if (position < 0)
        return;
    m_vertices.removeAt(position);
    // Removing a node shifts list positions, so the index is marked stale and rebuilt at the next
    // look-up.
    invalidateVertexIndex();
    detachVertex(vertex);
    delete vertex;
}

// ---- Progress ----------------------------------------------------------------------------------

void EskolBoxStudy::startProgress(int maximum)
{
    // Every progress call does nothing when there is no bar.
    if (!m_progressBar)
        return;
    m_progressBar->setMinimum(0);
    m_progressBar->setMaximum(maximum);
    m_progressBar->setValue(0);
    m_progressBar->show();
}

void EskolBoxStudy::stepProgress()
{
    if (m_progressBar)
        m_progressBar->setValue(m_progressBar->value() + 1);
}

void EskolBoxStudy::hideProgress()
{
    if (m_progressBar)
        m_progressBar->hide();
}

// ---- Simplification helpers --------------------------------------------------------------------

bool EskolBoxStudy::straightenBentMembers()
{
    // Free inner nodes are removed first, so the straightening check sees only nodes that matter.
    for (Member *member : qAsConst(m_members))
        member->removeFreeInnerNodes(true);
    bool realigned = false;
    int number = 0;
    for (Member *member : qAsConst(m_members)) {
        if (!member->needsStraightening())
            continue;
        ++number;
        int count = 0;
        // The same count is passed to both look-ups. A missing shared node falls back to the
        // member's end vertex.
        Vertex *from = member->sharedNodeAt(1, count);
        if (!from)
            from = member->getEndVertex(0);
        Vertex *to = member->sharedNodeAt(0, count);
        if (!to)
            to = member->getEndVertex(1);
        if (!from || !to || from == to)
            continue;
        showStudyStatus(m_translate->simplificationAligningBrokenFibres.arg(number), StatusPlain);
        // The call comes before the OR, so every member needing it is realigned even after one has
        // already succeeded.
        realigned = member->alignNodesOnLine(from, to) || realigned;
    }
    // Aligning moves nodes, so the index is rebuilt at the next look-up.
    invalidateVertexIndex();
    checkMemberAlignment();
    return realigned;
}

bool EskolBoxStudy::checkMemberAlignment()
{
    showStudyStatus(m_translate->simplificationCheckingAlignment, StatusPlain);
    for (Member *member : qAsConst(m_members)) {
        const Vertex *first = member->getEndVertex(0);
        const Vertex *last = member->getEndVertex(1);
        if (first && last)
            member->checkBent(first, last->point() - first->point());
    }
    // Always returns false. Each member is checked against the direction from its first end to its
    // last.
    return false;
}

bool EskolBoxStudy::intersectBentMembers()
{
    bool intersected = false;
    for (Member *member : qAsConst(m_members)) {
        const Vertex *first = member->getEndVertex(0);
        if (!first)
            continue;
        // The origin and axes are read before inner nodes are removed.
        const HostXYZ origin = first->point();
        const HostXYZ yAxis = member->getYAxis();
        const HostXYZ zAxis = member->getZAxis();
        member->removeFreeInnerNodes(false);
        if (!member->needsStraightening() || member->isVertical() || !member->innerNodesMovable())
            continue;
        const QList<Member *> contacts = member->contacts();
        for (Member *other : contacts) {
            other->removeFreeInnerNodes(false);
            const Vertex *otherFirst = other->getEndVertex(0);
            if (member->singleSharedNode(other) || !otherFirst)
                continue;
            HostXYZ point;
            int status = 0;
            intersectLinePlane(point, otherFirst->point(), other->axisDirection(), origin, yAxis, status);
            // Status 2 with the y axis retries with the z axis. A second status 2 skips this
            // contact.
            if (status == 2)
                intersectLinePlane(point, otherFirst->point(), other->axisDirection(), origin, zAxis, status);
            if (status == 2)
                continue;
            intersected = true;
            // Any other status counts as intersected, but only status 0 inserts a node, reusing
            // one within 0.01.
            if (status == 0)
                other->insertIntersection(member, findOrCreateVertex(point, 0.01));
        }
    }
    return intersected;
}
