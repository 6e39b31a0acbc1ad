#pragma once

// A planar plate of the analysis model taken from a host surface element: a
// closed outer contour and closed holes of model nodes (the first node is
// repeated at the end of each), the plane they lie in, and the model edges
// that bound it. The face owns its lists, not the nodes or edges.

#include "geometry/VLPlan3D.h"
#include "model/CEskolObject.h"
#include "model/EdgeRef.h"
#include "model/Vertex.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QList>
#include <QString>
#include <QVector>

class Member;

class Face : public CEskolObject
{
public:
    // The contour and holes are given open; the face closes each of them and
    // marks their nodes with its id. Raises the study's next face number past id.
    Face(ISyAPI3DControllerFactory *factory, const VLPlan3D &plane, const VertexList &contour,
         const QList<VertexList> &holes, qint64 id, int number);
    ~Face() override;

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }

    void addEdge(Edge *edge, bool sense);
    int edgeCount() const { return m_edges.size(); }
    const QVector<EdgeRef> &edges() const { return m_edges; }

    VertexList getContour() const { return m_contour; }
    QList<VertexList> getHoles() const { return m_holes; }
    VLPlan3D getPlane() const { return m_plane; }

    // Inserts the nodes that lie on the contour and hole segments.
    void insertNodesOnContour(const VertexList &nodes);
    // Moves every contour node that belongs to none of the node lists (one per
    // member) onto the nearest node of those lists lying in the plane within
    // the tolerance; the later one wins between equal distances.
    void snapToVertices(const QList<VertexList> &memberNodes, double tolerance);
    // The same over the node lists of the members.
    void snapToVertices(const QList<Member *> &members, double tolerance);
    void setOwnerElement(SyElementId element);
    // Drops the node from the contour and the holes, which stay closed; true when it was there.
    bool removeVertex(const Vertex *vertex);
    // Moves the contours (each node once) and puts the plane's origin on the
    // first contour node.
    void translate(const HostXYZ &vector);

    // The Face element with its exported edges; false (nothing written) for an
    // inactive face or a contour that gives no valid plane.
    bool writeXml(XmlDocument &document, XmlElement &parent) const;

private:
    qint64 m_id;
    QString m_name;
    QVector<EdgeRef> m_edges;
    VertexList m_contour;
    QList<VertexList> m_holes;
    VLPlan3D m_plane;
};
