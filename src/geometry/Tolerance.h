#pragma once

// Tolerance comparisons on which every geometric test of the plug-in rests.
// All values are absolute and apply to millimetres.

namespace Tolerance {
// The recurring equality tolerance is the single-precision 1e-5 widened to
// double (9.999999747378752e-06), not the double 1e-5.
constexpr double singleEpsilon = static_cast<double>(1e-5f);
// 0.01 rounded to single precision (0.009999999776482582).
constexpr double singleHundredth = static_cast<double>(0.01f);
// Null and parallel vectors.
constexpr double nullVector = 0.001;
// Ordering and merging points and nodes.
constexpr double ordering = 0.01;
// Sections and points on lines.
constexpr double onLine = 0.1;
// Degrees per radian.
constexpr double degreesPerRadian = 57.29577951308232;
} // namespace Tolerance

// tol >= |a - b|; false when either value is NaN.
bool isWithinTolerance(double a, double b, double tol);

// a - b < tol; with orEqual also true when |a - b| <= tol.
bool lessWithTolerance(double a, double b, bool orEqual, double tol);

// Lower side: value - lower > tol, or |value - lower| <= tol when inclusive;
// upper side: value - upper < tol, or |value - upper| <= tol when inclusive.
bool isInRange(double value, double lower, double upper, bool lowerInclusive,
               bool upperInclusive, double tol);

// As isWithinTolerance; with trace set, |a - b| goes to the debug output first.
bool isWithinToleranceTraced(double a, double b, double tol, bool trace);
