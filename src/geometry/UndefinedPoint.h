#pragma once

#include "geometry/VLVector3D.h"

// The answer of a line intersection when the lines do not meet: every
// coordinate is +infinity. Recognise it by comparing x exactly with
// undefinedPoint.x, never with a tolerance.
extern const VLVector3D undefinedPoint;
