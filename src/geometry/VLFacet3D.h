#pragma once

#include "geometry/VLPlan3D.h"

#include <QVector>

#include <memory>
#include <vector>

class ISyAPI3DVertexList;
class QString;

// A planar polygon that owns its vertices and keeps its plane consistent with
// them. The polygon is closed implicitly. Each vertex is allocated on its own,
// so a vertex pointer stays valid while the list changes around it.
class VLFacet3D : public VLPlan3D
{
public:
    // An empty facet; vertices come with pushVertex.
    explicit VLFacet3D(int index = 0);
    // The points of a host point list, each through pushVertex.
    VLFacet3D(const ISyAPI3DVertexList *points, int index);
    VLFacet3D(const VLFacet3D &other);
    VLFacet3D &operator=(const VLFacet3D &other);
    ~VLFacet3D() override;

    void translate(const VLVector3D &vector) override;
    // Takes over the other plane and projects every vertex into it along the
    // other plane's normal; a vertex whose projection fails stays.
    virtual void moveToPlan(const VLPlan3D &other);

    // Appends a vertex unless it duplicates one (1e-4) or lies off the plane
    // once three vertices have defined it.
    bool pushVertex(double x, double y, double z);
    void fillParentAttributes();
    int countVerticesAt(const VLPoint3D &point, const QString &callerName, double tol) const;
    bool isAValidPlan(double tol, quint64 elementId) const;
    bool moveVertex(VLPoint3D *vertex, const VLPoint3D &destination);

    double area() const;
    VLPoint3D centroid() const;
    double originFanArea() const;
    VLPoint3D *nextVertex(const VLPoint3D *vertex, bool wrap) const;

    int index() const { return m_index; }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    VLPoint3D *vertexAt(int i) const { return m_vertices.at(static_cast<size_t>(i)).get(); }
    QVector<VLPoint3D *> vertices() const;

private:
    int positionOf(const VLPoint3D *vertex) const;

    std::vector<std::unique_ptr<VLPoint3D>> m_vertices;
    int m_index;
};
