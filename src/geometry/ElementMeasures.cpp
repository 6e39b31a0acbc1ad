/*
 * Measures host elements through the host's controllers. Start and end points give an element's
 * axis length and slope. One element's start point, taken onto the plane normal to another's x
 * axis, gives their spacing. contactFaceBetween chooses among contact polygons, the facets of
 * round elements and the host's own contact face.
 */
#include "geometry/ElementMeasures.h"

#include "geometry/HostXYZOperators.h"
#include "geometry/PolygonTools.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"

#include <QString>

#include <cmath>

namespace {

HostXYZ startPoint(ISyAPI3DGeometryController *geometry, SyElementId id)
{
    HostXYZ point;
    geometry->getStartPoint(id, &point);
    return point;
}

HostXYZ endPoint(ISyAPI3DGeometryController *geometry, SyElementId id)
{
    HostXYZ point;
    geometry->getEndPoint(id, &point);
    return point;
}

// Precondition: the list holds at least one point; both callers check the count first.
HostXYZ firstPoint(const ISyAPI3DVertexList *list)
{
    HostXYZ point;
    list->at(0, &point);
    return point;
}

// The index of the polygon with a point whose unit normal has the largest |z|; the first of
// equals, 0 when none beats 0.
int flattestPolygon(const ISyAPI3DPolygonList *polygons)
{
    // Starting from index 0 and a best |z| of 0 means that when every normal is horizontal, or
    // every polygon is empty, the first polygon is chosen.
    int best = 0;
    double bestZ = 0.0;
    for (int i = 0; i < polygons->count(); ++i) {
        const ISyAPI3DVertexList *polygon = polygons->at(i);
        if (polygon->count() < 1)
            continue;
        const double z = std::fabs(polygonNormal(polygon, true).z);
        if (z > bestZ) {
            bestZ = z;
            best = i;
        }
    }
    return best;
}

// The first facet of a round element that starts at the point; null for another element or
// when no facet does.
ISyAPI3DVertexList *roundFacetStartingAt(ISyAPI3DControllerFactory *factory, SyElementId id,
                                         const HostXYZ &point)
{
    const ISyAPI3DElementType *type = factory->getAttributeController()->getElementType(id);
    // Only round beams are searched; any other type, or a missing type, gives null.
    if (!type || !type->isRoundBeam())
        return nullptr;
    const ISyAPI3DFacetList *facets = factory->getGeometryController()->getFacets(id);
    if (!facets)
        return nullptr;
    for (int i = 0; i < facets->count(); ++i) {
        ISyAPI3DVertexList *facet = facets->at(i);
        // A facet counts as starting at the point when each coordinate of its first point lies
        // within the single-precision tolerance.
        if (facet && facet->count() > 0 && isEqualWithin(firstPoint(facet), point, Tolerance::singleEpsilon))
            return facet;
    }
    return nullptr;
}

} // namespace

double elementAxisLength(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    return distanceBetweenPoints(startPoint(geometry, id), endPoint(geometry, id));
}

double elementSlope(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    // fabs makes an axis running downhill give the same slope as one running uphill.
    return std::fabs(slopeAngle(startPoint(geometry, id), endPoint(geometry, id), QStringLiteral("Z"), false));
}

double elementSpacing(ISyAPI3DControllerFactory *factory, SyElementId a, SyElementId b)
{
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    const HostXYZ origin = startPoint(geometry, a);
    HostXYZ xAxis;
    geometry->getXAxis(a, &xAxis);
    double pa = 0.0, pb = 0.0, pc = 0.0, pd = 0.0;
    // The plane through a's start point with a's x axis as its normal; b's start point taken onto
    // it keeps only the offset across a's direction. Example: a at the origin with x axis (1,0,0)
    // and b starting at (500,300,0) give a spacing of 300.
    planeFromPointAndNormal(origin, xAxis, pa, pb, pc, pd);
    const HostXYZ foot = projectOntoPlane(startPoint(geometry, b), pa, pb, pc, pd);
    return distanceBetweenPoints(origin, foot);
}

ISyAPI3DVertexList *contactFaceBetween(ISyAPI3DControllerFactory *factory, SyElementId a, SyElementId b)
{
    ISyAPI3DElementController *elements = factory->getElementController();
    const ISyAPI3DPolygonList *polygons = elements->getContactPolygons(a, b);
    // An empty list from the factory is chosen when the host gives no polygons, so the count tests
    // below need no null check.
    ISyAPI3DVertexList *chosen = factory->createVertexList();
    if (polygons && polygons->count() > 0)
        chosen = polygons->at(flattestPolygon(polygons));
    // A one-point polygon is looked up among the facets of round elements, a's before b's; when
    // neither matches, the one-point polygon itself is returned.
    if (chosen->count() == 1) {
        const HostXYZ point = firstPoint(chosen);
        if (ISyAPI3DVertexList *facet = roundFacetStartingAt(factory, a, point))
            return facet;
        if (ISyAPI3DVertexList *facet = roundFacetStartingAt(factory, b, point))
            return facet;
    }
    // Only an empty choice falls back to the host's contact face.
    if (chosen->count() == 0)
        return elements->getContactFace(a, b);
    return chosen;
}
