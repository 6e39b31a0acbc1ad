// A host list of facets: outline and holes of each, and the element's profile outline. The
// lists it gives belong to the host's arena too.
#pragma once

#include "simhost/SimHostObject.h"
#include "simhost/SimPolygonList.h"

struct SimFacetEntry
{
    SimVertexList *outline = nullptr;
    SimPolygonList *holes = nullptr;
};

class SimFacetList : public ISyAPI3DFacetList, public SimHostObject
{
public:
    SimFacetList(QVector<SimFacetEntry> facets, SimVertexList *profileOutline)
        : m_facets(std::move(facets)), m_profile(profileOutline)
    {
    }

    int count() const override { return m_facets.size(); }
    ISyAPI3DVertexList *at(int index) const override { return getOutline(index); }
    ISyAPI3DVertexList *getProfileOutline() const override { return m_profile; }
    ISyAPI3DVertexList *getOutline(int index) const override
    {
        return valid(index) ? m_facets[index].outline : nullptr;
    }
    ISyAPI3DPolygonList *getHoles(int index) const override
    {
        return valid(index) ? m_facets[index].holes : nullptr;
    }

private:
    bool valid(int index) const { return index >= 0 && index < m_facets.size(); }

    QVector<SimFacetEntry> m_facets;   // lists owned by the arena
    SimVertexList *m_profile;          // owned by the arena
};
