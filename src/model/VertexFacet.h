#pragma once

// The planar polygon through a list of nodes: starts from the default plane and
// an empty vertex list and pushes each node's coordinates in order.

#include "geometry/VLFacet3D.h"
#include "model/Vertex.h"

VLFacet3D facetFromVertices(const VertexList &vertices, int index);
