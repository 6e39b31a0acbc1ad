// A host list of polygons; the point lists it gives belong to the host's arena too.
#pragma once

#include "simhost/SimHostObject.h"
#include "simhost/SimVertexList.h"

class SimPolygonList : public ISyAPI3DPolygonList, public SimHostObject
{
public:
    SimPolygonList() = default;
    explicit SimPolygonList(QVector<SimVertexList *> polygons) : m_polygons(std::move(polygons)) {}

    int count() const override { return m_polygons.size(); }
    ISyAPI3DVertexList *at(int index) const override
    {
        return index >= 0 && index < m_polygons.size() ? m_polygons[index] : nullptr;
    }

private:
    QVector<SimVertexList *> m_polygons;   // owned by the arena
};
