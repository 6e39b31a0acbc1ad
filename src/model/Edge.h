#pragma once

// An edge of the analysis model between two nodes (and the centre of an arc).

#include "geometry/VLVector3D.h"
#include "model/Vertex.h"

#include <QList>
#include <QVector>

class Edge
{
public:
    enum Type { Line = 0, Arc = 1, Spline = 2 };

    Edge(SyElementId ownerElement, Vertex *vertex1, Vertex *vertex2, Vertex *vertex3 = nullptr,
         int type = Line);
    virtual ~Edge();

    Edge(const Edge &) = delete;
    Edge &operator=(const Edge &) = delete;

    quint64 getId() const { return m_id; }
    int type() const { return m_type; }
    // Vertex 1, 2 or 3 for i = 0, 1, 2; null otherwise.
    Vertex *getVertex(int i) const;
    int holeIndex() const { return m_holeIndex; }
    void setHoleIndex(int index) { m_holeIndex = index; }
    bool isExported() const { return m_exported; }
    void setExported(bool exported) { m_exported = exported; }
    const QList<SyElementId> &ownerElements() const { return m_ownerElements; }
    void addOwnerElement(SyElementId element) { m_ownerElements.append(element); }

    double length() const;
    // Normalised vertex 2 - vertex 1.
    VLVector3D direction() const;
    // Whether the node lies on the straight segment from vertex 1 to vertex 2.
    bool isVertexOnEdge(const Vertex *vertex) const;
    // The nodes of the list lying inside the segment, sorted by their distance
    // from vertex 1 (each gets that distance as its sort key).
    VertexList verticesOnEdge(const VertexList &list) const;

    void writeXml(XmlDocument &document, XmlElement &parent) const;

private:
    quint64 m_id;
    int m_type;
    Vertex *m_vertex1;
    Vertex *m_vertex2;
    Vertex *m_vertex3;
    int m_holeIndex = -1;
    QList<SyElementId> m_ownerElements;
    bool m_exported = true;
};

using EdgeVector = QVector<Edge *>;

// 0 for a null edge; an arc by its radius and the angle between its radius vectors.
double edgeLength(const Edge *edge);
// The first edge joining a and b in either order; sameDirection tells whether
// vertex 1 is a (it stays true when nothing is found).
Edge *findEdge(const EdgeVector &edges, const Vertex *a, const Vertex *b, bool &sameDirection);
