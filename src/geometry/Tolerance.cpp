/*
 * Absolute-tolerance comparisons of doubles: equality, a tolerant less-than and a range test built
 * from the same one-sided checks, plus an equality that can log the gap first.
 */
#include "geometry/Tolerance.h"

#include "geometry/GeometryLogging.h"

#include <cmath>

bool isWithinTolerance(double a, double b, double tol)
{
    // A NaN on either side makes the comparison false.
    return tol >= std::fabs(a - b);
}

bool lessWithTolerance(double a, double b, bool orEqual, double tol)
{
    // Near-equal values already pass here; orEqual adds only a - b exactly equal to tol, as with a
    // = 1, b = 0.5, tol = 0.5.
    if (a - b < tol)
        return true;
    return orEqual && std::fabs(a - b) <= tol;
}

bool isInRange(double value, double lower, double upper, bool lowerInclusive,
               bool upperInclusive, double tol)
{
    const bool lowerOk = value - lower > tol
        || (lowerInclusive && std::fabs(value - lower) <= tol);
    const bool upperOk = value - upper < tol
        || (upperInclusive && std::fabs(value - upper) <= tol);
    return lowerOk && upperOk;
}

bool isWithinToleranceTraced(double a, double b, double tol, bool trace)
{
    if (trace)
        qCDebug(lcGeometry) << "isWithinToleranceTraced:" << std::fabs(a - b);
    return isWithinTolerance(a, b, tol);
}
