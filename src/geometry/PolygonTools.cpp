/*
 * Turns host point lists into vector lists and computes normals, areas and centroids of planar
 * polygons. polygonAreaAndCentroid carries the points into an orthonormal frame built from the
 * first three points and shifts them next to the origin. It then applies the shoelace sums in that
 * plane and maps the centroid back with the transposed frame.
 */
#include "geometry/PolygonTools.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double zeroAreaTolerance = 1e-5;

VLVector3D componentMinimum(const VLVectorList &vectors)
{
    // Seeds from the first vector, so callers must pass a non-empty list.
    VLVector3D m = vectors.first();
    for (const VLVector3D &v : vectors) {
        m.x = std::min(m.x, v.x);
        m.y = std::min(m.y, v.y);
        m.z = std::min(m.z, v.z);
    }
    return m;
}
} // namespace

QVector<HostXYZ> hostPoints(const ISyAPI3DVertexList *list)
{
    QVector<HostXYZ> points;
    if (!list)
        return points;
    for (int i = 0; i < list->count(); ++i) {
        HostXYZ p{0.0, 0.0, 0.0};
        list->at(i, &p);
        points.append(p);
    }
    return points;
}

VLVectorList toVectorList(const ISyAPI3DVertexList *list)
{
    VLVectorList vectors;
    for (const HostXYZ &p : hostPoints(list))
        vectors.append(VLVector3D(p));
    return vectors;
}

HostXYZ polygonNormal(const ISyAPI3DVertexList *list, bool unit)
{
    return normalOfVectors(toVectorList(list), unit).toXYZ();
}

VLVector3D normalOfVectors(const VLVectorList &vectors, bool unit)
{
    if (vectors.size() < 3)
        return VLVector3D(0.0, 0.0, 0.0);
    // Only the first three points count, so a polygon whose first three points are collinear gets
    // a zero normal.
    const VLVector3D n = (vectors.at(1) - vectors.at(0)).crossProduct(vectors.at(2) - vectors.at(0));
    return unit ? n.normalized() : n;
}

VLVectorList translateAll(const VLVectorList &vectors, const VLVector3D &point)
{
    VLVectorList result;
    result.reserve(vectors.size());
    for (const VLVector3D &v : vectors)
        result.append(v - point);
    return result;
}

VLVectorList transformAll(const VLVectorList &vectors, const VLVectorList &rows,
                          const VLVector3D &point, bool subtract)
{
    VLVectorList result;
    result.reserve(vectors.size());
    for (const VLVector3D &v : vectors) {
        const VLVector3D t = v.transformed(rows);
        result.append(subtract ? t - point : t);
    }
    return result;
}

VLVectorList transposeRows(const VLVectorList &rows)
{
    // For orthonormal rows the transpose is the inverse, which is how polygonAreaAndCentroid maps
    // its centroid back.
    if (rows.size() < 3)
        return rows;
    const VLVector3D &r0 = rows.at(0);
    const VLVector3D &r1 = rows.at(1);
    const VLVector3D &r2 = rows.at(2);
    return {VLVector3D(r0.x, r1.x, r2.x), VLVector3D(r0.y, r1.y, r2.y),
            VLVector3D(r0.z, r1.z, r2.z)};
}

bool polygonAreaAndCentroid(const VLVectorList &points, double &area,
                            VLVector3D &localCentroid, VLVector3D &centroid)
{
    area = 0.0;
    localCentroid = VLVector3D(0.0, 0.0, 0.0);
    centroid = VLVector3D(0.0, 0.0, 0.0);
    if (points.size() == 1) {
        centroid = points.first();
        return false;
    }
    if (points.size() == 2) {
        centroid = (points.at(0) + points.at(1)) * 0.5;
        return false;
    }
    if (points.isEmpty())
        return false;

    const VLVector3D n = normalOfVectors(points, true);
    // u runs along the first edge and w = n × u lies in the plane, so the rows u, w, n give
    // coordinates along the edge, across it and along the normal.
    const VLVector3D u = (points.at(1) - points.at(0)).normalized();
    const VLVector3D w = n.crossProduct(u);
    const VLVectorList rows{u, w, n};
    const VLVectorList inverse = transposeRows(rows);
    const VLVector3D zero(0.0, 0.0, 0.0);

    VLVectorList local = transformAll(points, rows, zero, true);
    // Subtracting the componentwise minimum keeps the coordinates small, so the shoelace products
    // lose less to cancellation far from the origin.
    const VLVector3D m = componentMinimum(local);
    local = translateAll(local, m);
    // Repeating the first point closes the ring, so the loop also sums the last edge.
    local.append(local.first());

    double s = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (int j = 0; j + 1 < local.size(); ++j) {
        const VLVector3D &a = local.at(j);
        const VLVector3D &b = local.at(j + 1);
        // Unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0): s = 2 and sx = sy = 3, so the area is 1
        // and the local centroid (0.5, 0.5).
        const double c = a.x * b.y - a.y * b.x;
        s += c;
        sx += (a.x + b.x) * c;
        sy += (a.y + b.y) * c;
    }
    const double signedArea = s * 0.5;
    // A collinear start leaves the frame undefined and every sum NaN: that is
    // no area either.
    if (!(std::fabs(signedArea) > zeroAreaTolerance))
        return false;

    area = std::fabs(signedArea);
    // Dividing by the signed area keeps the centroid right whichever way round the points run
    // relative to n; the minimum is added back through the inverse.
    localCentroid = VLVector3D(sx / (6.0 * signedArea), sy / (6.0 * signedArea), local.first().z);
    centroid = localCentroid.transformed(inverse) + m.transformed(inverse);
    return true;
}
