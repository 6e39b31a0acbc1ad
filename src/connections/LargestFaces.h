#pragma once

// The choice of the face a connection part is built on: the largest of the contact polygons of
// two members, or the largest facet facing a direction.

#include "geometry/VLFacet3D.h"
#include "syapi3d/SyAPI3D.h"

#include <QVector>

// The index of the polygon of largest area (the first among equals); 0 for fewer than two
// polygons, whose areas are then not computed.
int largestContactPolygon(const ISyAPI3DPolygonList *polygons);

// The index of the largest facet whose normal is parallel to the direction (the first among
// equals); -1 when none is, or when every such facet has no area.
int largestParallelFacet(const QVector<VLFacet3D> &facets, const VLVector3D &direction);
