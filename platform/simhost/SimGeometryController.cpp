/*
 * Answers the plug-in's geometry questions about host elements. Each method first records the call
 * with the host under the controller's name and the argument ids, then reads the element or its
 * derived geometry from the host. A missing element gives a zero vector, 0.0 or an empty facet,
 * never an error. getFacets builds its facet list only from objects made through the host's
 * newVertexList and own, so the host holds every part of the returned list.
 */
#include "simhost/SimGeometryController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimFacetList.h"
#include "simhost/SimHost.h"

#include <algorithm>
#include <cmath>

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DGeometryController";
}

// Shared body of the five vector getters. The member pointer picks which HostXYZ field of the
// element to copy. A null out is left alone, and a missing element writes (0, 0, 0). out itself is
// returned either way.
HostXYZ *SimGeometryController::point(const char *operation, SyElementId id, HostXYZ *out,
                                      HostXYZ SimElement::*member)
{
    m_host.record(controller, operation, join(id));
    const SimElement *e = m_host.element(id);
    if (out)
        *out = e ? e->*member : HostXYZ{};
    return out;
}

HostXYZ *SimGeometryController::getStartPoint(SyElementId id, HostXYZ *out)
{
    return point("getStartPoint", id, out, &SimElement::start);
}

HostXYZ *SimGeometryController::getEndPoint(SyElementId id, HostXYZ *out)
{
    return point("getEndPoint", id, out, &SimElement::end);
}

HostXYZ *SimGeometryController::getXAxis(SyElementId id, HostXYZ *out)
{
    return point("getXAxis", id, out, &SimElement::xAxis);
}

HostXYZ *SimGeometryController::getYAxis(SyElementId id, HostXYZ *out)
{
    return point("getYAxis", id, out, &SimElement::yAxis);
}

HostXYZ *SimGeometryController::getZAxis(SyElementId id, HostXYZ *out)
{
    return point("getZAxis", id, out, &SimElement::zAxis);
}

double SimGeometryController::getWidth(SyElementId id)
{
    m_host.record(controller, "getWidth", join(id));
    const SimElement *e = m_host.element(id);
    return e ? e->width : 0.0;
}

double SimGeometryController::getHeight(SyElementId id)
{
    m_host.record(controller, "getHeight", join(id));
    const SimElement *e = m_host.element(id);
    return e ? e->height : 0.0;
}

double SimGeometryController::getLength(SyElementId id)
{
    m_host.record(controller, "getLength", join(id));
    return m_host.length(id);
}

double SimGeometryController::getVolume(SyElementId id)
{
    m_host.record(controller, "getVolume", join(id));
    return m_host.volume(id);
}

ISyAPI3DFacetList *SimGeometryController::getFacets(SyElementId id)
{
    m_host.record(controller, "getFacets", join(id));
    QVector<SimFacetEntry> entries;
    for (const SimGeometry::Facet &facet : m_host.facets(id)) {
        QVector<SimVertexList *> holes;
        for (const SimGeometry::Polygon &hole : facet.holes)
            holes.append(m_host.newVertexList(hole));
        entries.append({m_host.newVertexList(facet.outline), m_host.own<SimPolygonList>(holes)});
    }
    // The solid is rebuilt here, apart from the facet entries above. A surface element has no
    // solid, so its profile comes out empty even though its facets are not.
    const SimGeometry::Solid solid = m_host.solid(id);
    // The side profile is the solid's first facet (its face at -width/2).
    SimGeometry::Polygon outline = solid.facets.isEmpty() ? SimGeometry::Polygon() : solid.facets.first().outline;
    const SimElement *e = m_host.element(id);
    // Only the point order changes, so the profile runs clockwise for elements flagged this way.
    // An empty outline stays empty.
    if (e && e->clockwiseProfileOutline)
        std::reverse(outline.begin(), outline.end());
    SimVertexList *profile = m_host.newVertexList(outline);
    return m_host.own<SimFacetList>(entries, profile);
}

double SimGeometryController::measureBetween(SyElementId a, SyElementId b)
{
    m_host.record(controller, "measureBetween", join(a, b));
    const SimElement *first = m_host.element(a);
    const SimElement *second = m_host.element(b);
    if (!first || !second)
        return 0.0;
    const HostXYZ &y = first->yAxis;
    // The projection of the start-to-start vector on the first element's y axis. For y = (0, 1,
    // 0), starts differing by (3, 5, 0) and widths 2 and 4, the result is |5| + 0.5 * 6 = 8.
    const double across = (second->start.x - first->start.x) * y.x
        + (second->start.y - first->start.y) * y.y + (second->start.z - first->start.z) * y.z;
    return std::fabs(across) + 0.5 * (first->width + second->width);
}

double SimGeometryController::getElementDistance(SyElementId a, SyElementId b)
{
    m_host.record(controller, "getElementDistance", join(a, b));
    if (!m_host.element(a) || !m_host.element(b))
        return 0.0;
    // overlapDepth is negative across a gap, so it is negated and clamped. A depth of -2.5 gives
    // 2.5, and a depth of 1 (overlap) gives 0.
    return std::max(0.0, -SimGeometry::overlapDepth(m_host.solid(a), m_host.solid(b)));
}
