// Geometric measures of host elements, in millimetres and radians, read through the host API.
#pragma once

#include "syapi3d/SyAPI3D.h"

// The distance from the element's start point to its end point.
double elementAxisLength(ISyAPI3DControllerFactory *factory, SyElementId id);

// The absolute slope of the axis from start to end against the horizontal plane.
double elementSlope(ISyAPI3DControllerFactory *factory, SyElementId id);

// The spacing of two parallel elements across a's direction: the distance from a's start point to
// the foot of b's start point on the plane through a's start point normal to a's x axis.
double elementSpacing(ISyAPI3DControllerFactory *factory, SyElementId a, SyElementId b);

// The face along which a and b touch: the contact polygon that lies flattest (largest vertical
// component of its normal). A polygon reduced to one point on a round element gives the facet of
// that element starting at the point; without any polygon point the host's own contact face.
ISyAPI3DVertexList *contactFaceBetween(ISyAPI3DControllerFactory *factory, SyElementId a, SyElementId b);
