/*
 * Every coordinate is infinite, so no finite intersection can compare equal in x.
 */
#include "geometry/UndefinedPoint.h"

#include <limits>

const VLVector3D undefinedPoint(std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::infinity());
