#pragma once

// Normals, areas and centroids of planar polygons given as host point lists
// or as lists of position vectors.

#include "geometry/VLVector3D.h"
#include "syapi3d/SyAPI3D.h"

#include <QVector>

// The points of a host point list, in order; empty for a null list.
QVector<HostXYZ> hostPoints(const ISyAPI3DVertexList *list);

VLVectorList toVectorList(const ISyAPI3DVertexList *list);
HostXYZ polygonNormal(const ISyAPI3DVertexList *list, bool unit);
// Zero below three elements; otherwise (v1 - v0) × (v2 - v0).
VLVector3D normalOfVectors(const VLVectorList &vectors, bool unit);
VLVectorList translateAll(const VLVectorList &vectors, const VLVector3D &point);
VLVectorList transformAll(const VLVectorList &vectors, const VLVectorList &rows,
                          const VLVector3D &point, bool subtract);
// The columns of the 3x3 matrix given by three rows; fewer rows come back as
// they are.
VLVectorList transposeRows(const VLVectorList &rows);
// Area and centroid of a planar polygon. False, with area 0, when the polygon
// has fewer than three points or no area; the centroid is then the midpoint of
// two points or the single point.
bool polygonAreaAndCentroid(const VLVectorList &points, double &area,
                            VLVector3D &localCentroid, VLVector3D &centroid);
