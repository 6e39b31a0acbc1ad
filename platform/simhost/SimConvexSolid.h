// A solid as the contact and collision tests read it: its distinct corners, each facet as a
// ring of corner numbers with the facet's normal, and the directions of its edges without
// parallel repeats, each worked out once from the solid's facets exactly as the tests of
// SimGeometry work them out (the same operations in the same order, so the same bits).
//
// The arrays hold a box without touching the heap; a solid of more facets or corners spills
// over onto it and is answered the same.
#pragma once

#include "simhost/SimGeometry.h"

#include <QVarLengthArray>

class SimConvexSolid
{
public:
    SimConvexSolid() = default;
    explicit SimConvexSolid(const SimGeometry::Solid &solid);

    // Every point of the solid, each once, in the order the facets first give it.
    int cornerCount() const { return m_corners.size(); }
    const HostXYZ *corners() const { return m_corners.constData(); }

    int facetCount() const { return m_normals.size(); }
    // The number of points of the facet's outline and its k-th point.
    int outlineSize(int facet) const { return m_facetStarts[facet + 1] - m_facetStarts[facet]; }
    const HostXYZ &outlinePoint(int facet, int k) const { return m_corners[m_rings[m_facetStarts[facet] + k]]; }
    // SimGeometry::polygonNormal of the facet's outline.
    const HostXYZ &normal(int facet) const { return m_normals[facet]; }

    // The edge directions, in the order the facets' outlines first run along them.
    int edgeCount() const { return m_edges.size(); }
    const HostXYZ &edge(int i) const { return m_edges[i]; }

private:
    int cornerNumber(const HostXYZ &point);

    QVarLengthArray<HostXYZ, 8> m_corners;
    // The corner numbers of every facet's outline, facet after facet; facet f's from
    // m_facetStarts[f] up to m_facetStarts[f + 1].
    QVarLengthArray<int, 24> m_rings;
    QVarLengthArray<int, 7> m_facetStarts;
    QVarLengthArray<HostXYZ, 6> m_normals;
    QVarLengthArray<HostXYZ, 3> m_edges;
};
