/*
 * Generates frame points storey by storey: first the columns at every grid point, then the beams
 * along x, then the beams along y, all at the storey's top. Each member is emitted from its first
 * end, through its inner division points, to its second end. frameNodeCount counts the distinct
 * points by a formula rather than from the list, and frameShapeFor grows the bay count until that
 * count reaches the request.
 */
#include "support/FrameNodes.h"

#include <algorithm>

namespace {

constexpr double bay = 6000.0;
constexpr double storeyHeight = 3000.0;

HostXYZ gridPoint(int i, int j, int k)
{
    return HostXYZ{i * bay, j * bay, k * storeyHeight};
}

void appendMember(QVector<HostXYZ> &points, const HostXYZ &a, const HostXYZ &b, int segments)
{
    points.append(a);
    for (int s = 1; s < segments; ++s) {
        // t is s/segments for s from 1 to segments-1, so a member with 1 segment adds no inner
        // point; with 4 segments t is 0.25, 0.5 and 0.75.
        const double t = static_cast<double>(s) / segments;
        points.append(HostXYZ{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
    }
    points.append(b);
}

} // namespace

QVector<HostXYZ> framePoints(const FrameShape &shape)
{
    QVector<HostXYZ> points;
    const int n = shape.bays;
    for (int k = 0; k < shape.storeys; ++k) {
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i)
                appendMember(points, gridPoint(i, j, k), gridPoint(i, j, k + 1), shape.segments);
        }
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i < n; ++i)
                appendMember(points, gridPoint(i, j, k + 1), gridPoint(i + 1, j, k + 1), shape.segments);
        }
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j < n; ++j)
                appendMember(points, gridPoint(i, j, k + 1), gridPoint(i, j + 1, k + 1), shape.segments);
        }
    }
    return points;
}

int frameNodeCount(const FrameShape &shape)
{
    const int n = shape.bays;
    const int lines = (n + 1) * (n + 1);
    const int members = shape.storeys * (lines + 2 * n * (n + 1));
    return lines * (shape.storeys + 1) + members * (shape.segments - 1);
}

FrameShape frameShapeFor(int nodeCount)
{
    FrameShape shape;
    shape.segments = 4;
    for (;;) {
        // Storeys are bays/2 but never fall below 1. Example: for 50 nodes, bays 1 gives 32 nodes,
        // so bays grows to 2, which gives 81 and is returned.
        shape.storeys = std::max(1, shape.bays / 2);
        if (frameNodeCount(shape) >= nodeCount)
            return shape;
        ++shape.bays;
    }
}
