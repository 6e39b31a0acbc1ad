// A host list of points.
#pragma once

#include "simhost/SimHostObject.h"
#include "syapi3d/SyAPI3D.h"

#include <QVector>

// A host point list that keeps its points in a QVector, which the simulated host reads back
// through points().
class SimVertexList : public ISyAPI3DVertexList, public SimHostObject
{
public:
    SimVertexList() = default;
    explicit SimVertexList(QVector<HostXYZ> points) : m_points(std::move(points)) {}

    int count() const override { return m_points.size(); }
    HostXYZ *at(int index, HostXYZ *out) const override
    {
        // An index outside the list writes a default HostXYZ. A null out writes nothing and is
        // returned as null.
        if (out)
            *out = index >= 0 && index < m_points.size() ? m_points[index] : HostXYZ{};
        return out;
    }
    void append(const HostXYZ &point) override { m_points.append(point); }

    const QVector<HostXYZ> &points() const { return m_points; }

private:
    QVector<HostXYZ> m_points;
};

// The points of any host point list (empty for null).
inline QVector<HostXYZ> pointsOf(const ISyAPI3DVertexList *list)
{
    QVector<HostXYZ> points;
    if (list) {
        for (int i = 0; i < list->count(); ++i) {
            HostXYZ p;
            // Works on any list that offers the interface, reading each point into p through at(),
            // which fills p and returns it.
            points.append(*list->at(i, &p));
        }
    }
    return points;
}
