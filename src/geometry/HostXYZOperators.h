#pragma once

// Arithmetic, ordering and equality on the host's plain point record.

#include "syapi3d/SyAPI3D.h"

#include <algorithm>

class QDebug;

// Components within tol of each other (isWithinTolerance on x, y and z).
bool isEqualWithin(const HostXYZ &a, const HostXYZ &b, double tol);
// Every component of a - b within tol, or every component of a + b within tol.
bool isEqualOrOpposite(const HostXYZ &a, const HostXYZ &b, double tol);

// Euclidean distance strictly below the single-precision 1e-5.
bool operator==(const HostXYZ &a, const HostXYZ &b);
bool operator!=(const HostXYZ &a, const HostXYZ &b);
// Lexicographic on x, y, z with a dead band of 0.01 on x and y; z is compared
// exactly. The dead band makes this order intransitive: sort with
// stableSortByPosition (or std::stable_sort), never with std::sort.
bool operator<(const HostXYZ &a, const HostXYZ &b);
bool operator<=(const HostXYZ &a, const HostXYZ &b);
bool operator>(const HostXYZ &a, const HostXYZ &b);
bool operator>=(const HostXYZ &a, const HostXYZ &b);

HostXYZ operator+(const HostXYZ &a, const HostXYZ &b);
HostXYZ operator-(const HostXYZ &a, const HostXYZ &b);
HostXYZ operator-(const HostXYZ &a);
HostXYZ operator*(double s, const HostXYZ &p);
HostXYZ operator*(const HostXYZ &p, double s);
// No test for zero.
HostXYZ operator/(const HostXYZ &p, double s);

double dotProduct(const HostXYZ &a, const HostXYZ &b);
double vectorLength(const HostXYZ &a);
double vectorNorm(const HostXYZ &a);
// a over its length; the zero vector for a vector of no length.
HostXYZ unitVector(const HostXYZ &a);
HostXYZ crossProduct(const HostXYZ &a, const HostXYZ &b);
// rows: three consecutive records, a 3x3 matrix by rows.
HostXYZ transformByRows(const HostXYZ *rows, const HostXYZ &p);

QDebug operator<<(QDebug dbg, const HostXYZ &p);

// Sorts a range by the point order above. A merge sort stays within the range
// whatever the comparator answers, which the introsort of std::sort does not
// guarantee for an intransitive order. Equal points keep their order.
template <typename Iterator, typename PositionOf>
void stableSortByPosition(Iterator begin, Iterator end, PositionOf positionOf)
{
    std::stable_sort(begin, end, [&positionOf](const auto &a, const auto &b) {
        return positionOf(a) < positionOf(b);
    });
}

template <typename Iterator>
void stableSortByPosition(Iterator begin, Iterator end)
{
    std::stable_sort(begin, end, [](const HostXYZ &a, const HostXYZ &b) { return a < b; });
}
