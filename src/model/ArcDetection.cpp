/*
 * Finds circular arcs in a polyline lying in the plane of a given normal. turningFunction turns
 * the polyline into a diagram of cumulative length against cumulative turn, each scaled to at most
 * 1 in magnitude. splitIntoLinearRuns cuts that diagram where it bends, since a straight stretch
 * means constant turning per length. arcsFromRuns fits a circle to each long enough run with
 * arcThroughRun, whose centre is where two chord bisectors meet in intersectLines.
 */
#include "model/ArcDetection.h"

#include "geometry/Tolerance.h"
#include "geometry/UndefinedPoint.h"

#include <algorithm>
#include <cmath>

namespace {

// Deviation from a run's chord above which the run is split.
constexpr double runStraightness = 0.05;
// A run needs more than this many segments to be tried as an arc.
constexpr int minimumArcSteps = 3;
// 0.001 as a float widened to double, used in intersectLines both as the determinant bound and as
// the miss distance.
const double bisectorTolerance = static_cast<double>(0.001f);

VLVector3D asVector(const VLPoint3D &p)
{
    return VLVector3D(p.x, p.y, p.z);
}

VLPoint3D asPoint(const VLVector3D &v)
{
    return VLPoint3D(v.x, v.y, v.z);
}

double clampUnit(double c)
{
    return std::max(-1.0, std::min(1.0, c));
}

// The signed turn from direction u to direction v about the normal (unit vectors).
double turnAngle(const VLVector3D &u, const VLVector3D &v, const VLVector3D &normal)
{
    const VLVector3D cross = u.crossProduct(v);
    // Exactly parallel or zero directions give no turn. Otherwise acos gives the size and the
    // normal's dot with the unit cross product, ±1 for in-plane directions, gives the sign.
    if (cross.norm() == 0.0)
        return 0.0;
    return normal.dotProduct(cross.normalized()) * std::acos(clampUnit(u.dotProduct(v)));
}

void scaleUnlessZero(double &value, double largest)
{
    // A polyline with no total turn keeps y at 0 instead of being divided by zero.
    if (!isWithinTolerance(largest, 0.0, Tolerance::singleEpsilon))
        value /= largest;
}

// The components of a coordinate plane of 3D space.
struct PlaneAxes
{
    // Pointers to members pick which two components a coordinate plane uses.
    double VLVector3D::*a;
    double VLVector3D::*b;
};

const PlaneAxes coordinatePlanes[] = {
    {&VLVector3D::x, &VLVector3D::y},
    {&VLVector3D::x, &VLVector3D::z},
    {&VLVector3D::y, &VLVector3D::z},
};

} // namespace

QVector<DetectedArc> findArcs(const VLVector3D &normal, const PointList &points)
{
    const PointList diagram = turningFunction(points, normal);
    const PointList runs = splitIntoLinearRuns(diagram, 0, diagram.size());
    return arcsFromRuns(runs, points, normal);
}

PointList turningFunction(const PointList &points, const VLVector3D &normal)
{
    PointList diagram;
    double accX = 0.0;
    double accY = 0.0;
    double largestX = 0.0;
    double largestY = 0.0;
    // One entry per interior vertex: x is the midpoint of the incoming segment and y is the turn
    // accumulated before it. For (0,0),(1,0),(1,1),(0,1) with normal +z the entries are (0.5,0)
    // and (1.5,π/2), scaled to (0.25,0) and (0.75,0.5). Fewer than three points give an empty
    // diagram.
    for (int k = 0; k + 2 < points.size(); ++k) {
        const VLVector3D a = points.at(k + 1) - points.at(k);
        const VLVector3D b = points.at(k + 2) - points.at(k + 1);
        const double turn = turnAngle(a.normalized(), b.normalized(), normal);
        diagram.append(VLPoint3D(accX + a.norm() / 2.0, accY, 0.0));
        accX += a.norm();
        accY += turn;
        largestX = std::max(largestX, std::fabs(accX));
        largestY = std::max(largestY, std::fabs(accY));
    }
    for (VLPoint3D &p : diagram) {
        scaleUnlessZero(p.x, largestX);
        scaleUnlessZero(p.y, largestY);
    }
    return diagram;
}

PointList splitIntoLinearRuns(const PointList &diagram, int first, int end)
{
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(diagram.size()));
    if (end <= first)
        return {};
    const int last = end - 1;
    // Deviation is the distance from the chord line through the range's ends; a single-entry range
    // has nothing to test and becomes its own run.
    const VLVector3D d = (diagram.at(last) - diagram.at(first)).normalized();
    const VLVector3D w(-d.y, d.x, 0.0);
    int farthest = -1;
    float largest = 0.0f;
    for (int i = first + 1; i <= last; ++i) {
        const float deviation = std::fabs(static_cast<float>(w.dotProduct(diagram.at(i) - diagram.at(first))));
        if (deviation > largest) {
            largest = deviation;
            farthest = i;
        }
    }
    // Splits at the entry farthest from the chord when it lies over 0.05 from it; that entry
    // closes the left part.
    if (farthest >= 0 && static_cast<double>(largest) > runStraightness)
        return splitIntoLinearRuns(diagram, first, farthest + 1) + splitIntoLinearRuns(diagram, farthest + 1, end);
    // A run is stored as (first, end) in x and y, with end exclusive.
    return {VLPoint3D(first, end, 0.0)};
}

QVector<DetectedArc> arcsFromRuns(const PointList &runs, const PointList &points, const VLVector3D &normal)
{
    QVector<DetectedArc> arcs;
    for (const VLPoint3D &run : runs) {
        const int start = static_cast<int>(run.x);
        const int end = static_cast<int>(run.y);
        // Diagram entries first..end−1 describe the segments from point first to point end, so end
        // serves as the last point's index; a run needs more than three segments.
        if (end - start <= minimumArcSteps || start < 0 || end >= points.size())
            continue;
        const DetectedArc arc = arcThroughRun(points, start, end, normal);
        // Exact comparison with the infinite marker.
        if (arc.centre.x != undefinedPoint.x)
            arcs.append(arc);
    }
    return arcs;
}

DetectedArc arcThroughRun(const PointList &points, int first, int last, const VLVector3D &normal)
{
    DetectedArc arc;
    arc.first = first;
    arc.last = last;
    const VLVector3D p0 = asVector(points.at(first));
    const VLVector3D pm = asVector(points.at(first + (last - first) / 2));
    const VLVector3D p1 = asVector(points.at(last));
    const VLVector3D t1 = (pm - p0).normalized();
    const VLVector3D t2 = (p1 - pm).normalized();
    // Both perpendicular bisectors lie in the plane and pass through the circle's centre, so their
    // meeting point is the centre.
    arc.centre = intersectLines(asPoint((p0 + pm) / 2.0), asPoint((pm + p1) / 2.0), normal.crossProduct(t1),
                                normal.crossProduct(t2), bisectorTolerance);
    if (arc.centre.x == undefinedPoint.x)
        return arc;
    const VLVector3D centre = asVector(arc.centre);
    const VLVector3D r1 = (p0 - centre).normalized();
    const VLVector3D r2 = (p1 - centre).normalized();
    const double angle = std::acos(clampUnit(r1.dotProduct(r2)));
    // acos gives a magnitude in [0, π]; the sign is positive when r1 turns towards r2
    // counter-clockwise about the normal.
    arc.sweep = normal.dotProduct(r1.crossProduct(r2)) > 0.0 ? angle : -angle;
    return arc;
}

VLPoint3D intersectLines(const VLPoint3D &p1, const VLPoint3D &p2, const VLVector3D &d1,
                         const VLVector3D &d2, double tolerance)
{
    const VLVector3D delta = p2 - p1;
    for (const PlaneAxes &plane : coordinatePlanes) {
        // Tries the xy, xz and yz projections in order; a determinant at most tolerance means the
        // directions are parallel in that projection. t and s come from Cramer's rule.
        const double D = d1.*plane.a * d2.*plane.b - d2.*plane.a * d1.*plane.b;
        if (std::fabs(D) <= tolerance)
            continue;
        const double t = (d2.*plane.b * delta.*plane.a - d2.*plane.a * delta.*plane.b) / D;
        const double s = (d1.*plane.b * delta.*plane.a - d1.*plane.a * delta.*plane.b) / D;
        const VLVector3D P = asVector(p1) + d1 * t;
        const VLVector3D Q = asVector(p2) + d2 * s;
        // Lines that are more than tolerance apart in 3D end the search, and no other plane is
        // tried.
        if (P.distance(Q) > tolerance)
            break;
        return asPoint(P);
    }
    return asPoint(undefinedPoint);
}
