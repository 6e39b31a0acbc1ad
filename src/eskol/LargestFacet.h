// The facet of a host element that the wall and envelope steps take as the element's plane.
#pragma once

#include "geometry/VLVector3D.h"
#include "syapi3d/SyAPI3D.h"

#include <memory>

class VLFacet3D;

// Among the facets with a valid plane whose normal is parallel to the direction (0.001), the one
// of the largest area (the first of equal areas; never one of zero area); null when none or
// without facets.
std::unique_ptr<VLFacet3D> largestFacetNormalTo(const ISyAPI3DFacetList *facets, const VLVector3D &direction);
