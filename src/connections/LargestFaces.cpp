/*
 * Picks, by area, the face a connection part is built on. Contact polygons come from the host as
 * vertex lists, are copied into vector lists and measured with polygonAreaAndCentroid, whose
 * centroids are discarded. Facets compete only when their normal is parallel to the given
 * direction, and they are measured by their own area.
 */
#include "connections/LargestFaces.h"

#include "geometry/PolygonTools.h"

namespace {

// A null polygon gives an empty point list rather than a dereference.
double polygonArea(const ISyAPI3DVertexList *polygon)
{
    VLVectorList points;
    HostXYZ point;
    for (int i = 0; polygon && i < polygon->count(); ++i)
        points.append(VLVector3D(*polygon->at(i, &point)));
    double area = 0.0;
    VLVector3D localCentroid;
    VLVector3D centroid;
    polygonAreaAndCentroid(points, area, localCentroid, centroid);
    return area;
}

} // namespace

int largestContactPolygon(const ISyAPI3DPolygonList *polygons)
{
    if (!polygons || polygons->count() < 2)
        return 0;
    int largest = 0;
    // The first polygon is the starting best, and a strict > keeps the earliest index when two
    // areas are equal.
    double largestArea = polygonArea(polygons->at(0));
    for (int i = 1; i < polygons->count(); ++i) {
        const double area = polygonArea(polygons->at(i));
        if (area > largestArea) {
            largest = i;
            largestArea = area;
        }
    }
    return largest;
}

int largestParallelFacet(const QVector<VLFacet3D> &facets, const VLVector3D &direction)
{
    // With -1 and a zero threshold, a parallel facet is chosen only if its area is positive.
    int largest = -1;
    double largestArea = 0.0;
    for (int i = 0; i < facets.size(); ++i) {
        const VLFacet3D &facet = facets.at(i);
        if (!facet.normal().isParallel(direction))
            continue;
        const double area = facet.area();
        if (area > largestArea) {
            largest = i;
            largestArea = area;
        }
    }
    return largest;
}
