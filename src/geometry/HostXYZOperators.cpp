/*
 * Implements point arithmetic and comparisons on the host's three-double record. Equality tests
 * the distance against the single-precision tolerance. Ordering compares x, then y, with a dead
 * band, and z exactly. The other relational operators are built from these two.
 */
#include "geometry/HostXYZOperators.h"

#include "geometry/Tolerance.h"

#include <QDebug>

#include <cmath>

bool isEqualWithin(const HostXYZ &a, const HostXYZ &b, double tol)
{
    return isWithinTolerance(a.x, b.x, tol) && isWithinTolerance(a.y, b.y, tol)
        && isWithinTolerance(a.z, b.z, tol);
}

bool isEqualOrOpposite(const HostXYZ &a, const HostXYZ &b, double tol)
{
    const HostXYZ zero{0.0, 0.0, 0.0};
    // Example: a=(1,0,0) and b=(-1,0,0) fail the difference test, but a+b is zero, so they count
    // as opposite.
    return isEqualWithin(a - b, zero, tol) || isEqualWithin(a + b, zero, tol);
}

bool operator==(const HostXYZ &a, const HostXYZ &b)
{
    // The test is on distance, not on each component: points 0.8e-5 apart in both x and y are
    // about 1.13e-5 apart, so they are unequal.
    return vectorLength(a - b) < Tolerance::singleEpsilon;
}

bool operator!=(const HostXYZ &a, const HostXYZ &b)
{
    return !(a == b);
}

bool operator<(const HostXYZ &a, const HostXYZ &b)
{
    // Example: x values of 1.000 and 1.005 fall within the band, so y decides.
    if (std::fabs(a.x - b.x) > Tolerance::ordering)
        return a.x < b.x;
    if (std::fabs(a.y - b.y) > Tolerance::ordering)
        return a.y < b.y;
    return a.z < b.z;
}

bool operator<=(const HostXYZ &a, const HostXYZ &b)
{
    // The relations > and >= are the negations of <= and <, not < with its operands swapped.
    return a < b || a == b;
}

bool operator>(const HostXYZ &a, const HostXYZ &b)
{
    return !(a <= b);
}

bool operator>=(const HostXYZ &a, const HostXYZ &b)
{
    return !(a < b);
}

HostXYZ operator+(const HostXYZ &a, const HostXYZ &b)
{
    return HostXYZ{a.x + b.x, a.y + b.y, a.z + b.z};
}

HostXYZ operator-(const HostXYZ &a, const HostXYZ &b)
{
    return HostXYZ{a.x - b.x, a.y - b.y, a.z - b.z};
}

HostXYZ operator-(const HostXYZ &a)
{
    return HostXYZ{-a.x, -a.y, -a.z};
}

HostXYZ operator*(double s, const HostXYZ &p)
{
    return HostXYZ{s * p.x, s * p.y, s * p.z};
}

HostXYZ operator*(const HostXYZ &p, double s)
{
    return s * p;
}

HostXYZ operator/(const HostXYZ &p, double s)
{
    return HostXYZ{p.x / s, p.y / s, p.z / s};
}

double dotProduct(const HostXYZ &a, const HostXYZ &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double vectorLength(const HostXYZ &a)
{
    return std::sqrt(dotProduct(a, a));
}

double vectorNorm(const HostXYZ &a)
{
    return vectorLength(a);
}

HostXYZ unitVector(const HostXYZ &a)
{
    const double length = vectorLength(a);
    // Only an exact zero length gives the zero vector; a very short vector is still divided by its
    // length.
    if (length <= 0.0)
        return {0.0, 0.0, 0.0};
    return a / length;
}

HostXYZ crossProduct(const HostXYZ &a, const HostXYZ &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

HostXYZ transformByRows(const HostXYZ *rows, const HostXYZ &p)
{
    // Each component of the result is one row dotted with p, which is the matrix times p as a
    // column vector.
    return HostXYZ{dotProduct(rows[0], p), dotProduct(rows[1], p), dotProduct(rows[2], p)};
}

QDebug operator<<(QDebug dbg, const HostXYZ &p)
{
    dbg << "(" << p.x << ", " << p.y << ", " << p.z << " )";
    return dbg;
}
