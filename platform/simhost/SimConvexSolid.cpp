#include "simhost/SimConvexSolid.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(HostXYZ) == 3 * sizeof(double), "a point is its three coordinates, bit for bit");

SimConvexSolid::SimConvexSolid(const SimGeometry::Solid &solid)
{
    for (const SimGeometry::Facet &facet : solid.facets) {
        m_facetStarts.append(m_rings.size());
        for (const HostXYZ &p : facet.outline)
            m_rings.append(cornerNumber(p));
        m_normals.append(SimGeometry::polygonNormal(facet.outline));
    }
    m_facetStarts.append(m_rings.size());
    for (const SimGeometry::Facet &facet : solid.facets) {
        const SimGeometry::Polygon &o = facet.outline;
        for (int i = 0; i < o.size(); ++i) {
            const HostXYZ d = SimGeometry::normalized(SimGeometry::sub(o[(i + 1) % o.size()], o[i]));
            if (SimGeometry::norm(d) == 0.0)
                continue;
            const bool known = std::any_of(m_edges.cbegin(), m_edges.cend(), [&](const HostXYZ &e) {
                return SimGeometry::norm(SimGeometry::cross(d, e)) < 1e-9;
            });
            if (!known)
                m_edges.append(d);
        }
    }
}

// A point met before has the number it was given then: only the same bits are the same point,
// so that a range over the corners is the range over every point of every outline.
int SimConvexSolid::cornerNumber(const HostXYZ &point)
{
    for (int i = 0; i < m_corners.size(); ++i) {
        if (std::memcmp(&m_corners[i], &point, sizeof(HostXYZ)) == 0)
            return i;
    }
    m_corners.append(point);
    return m_corners.size() - 1;
}
