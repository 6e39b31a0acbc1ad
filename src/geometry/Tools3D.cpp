/*
 * Free geometry helpers over double host points and single-precision Qt vectors. Several results
 * pass through float: isOnLine narrows its points and signedDistanceToPlane divides by a
 * float-rounded length. Planes travel as coefficients a, b, c, d, and most tests compare with
 * fixed millimetre tolerances, so how far they reach depends on how long the input vectors are.
 */
#include "geometry/Tools3D.h"

#include "geometry/HostXYZOperators.h"
#include "geometry/PolygonTools.h"
#include "geometry/Tolerance.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {
constexpr double halfPi = 1.5707963267948966;
// Bounds a 2D cross product of the two directions, so it scales with both lengths: 1 mm segments
// 0.5° apart count as parallel.
constexpr double parallelDeterminant = 0.01;

double toUnit(double radians, bool degrees)
{
    return degrees ? radians * Tolerance::degreesPerRadian : radians;
}

// Clamps a cosine or sine into [-1, 1]; NaN stays NaN.
double clampUnit(double value)
{
    return std::isnan(value) ? value : std::clamp(value, -1.0, 1.0);
}

// The ratio loses the quadrant: (1, 1) and (-1, -1) both give π/4, and a near-zero denominator
// gives +π/2 whatever the numerator's sign.
double atanOrRightAngle(double numerator, double denominator)
{
    return std::fabs(denominator) <= Tolerance::singleEpsilon ? halfPi
                                                               : std::atan(numerator / denominator);
}

QVector3D toSingle(const HostXYZ &p)
{
    return QVector3D(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

bool sameSingle(const QVector3D &a, const QVector3D &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

double singleLength(double a, double b, double c)
{
    return static_cast<double>(static_cast<float>(std::sqrt(a * a + b * b + c * c)));
}

HostXYZ crossing(const HostXYZ &p3, const HostXYZ &p4, double t)
{
    return p3 + t * (p4 - p3);
}

// The lines p1 p2 and p3 p4 in the plane of x and a second coordinate: false
// when they are parallel (determinant within 0.01), else t such that the
// crossing is p3 + t·(p4 - p3).
bool crossingOnSecondLine(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &p3,
                          const HostXYZ &p4, double HostXYZ::*second, double &t)
{
    // den is the cross product of the two directions and t follows by Cramer's rule: p1 (0,0), p2
    // (2,0), p3 (1,-1), p4 (1,1) give den 4, t 0.5 and the crossing (1,0).
    const double den = (p4.*second - p3.*second) * (p2.x - p1.x)
        - (p2.*second - p1.*second) * (p4.x - p3.x);
    if (std::fabs(den) <= parallelDeterminant)
        return false;
    t = ((p2.x - p1.x) * (p1.*second - p3.*second) - (p2.*second - p1.*second) * (p1.x - p3.x))
        / den;
    return true;
}
} // namespace

double angleBetweenVectors(const HostXYZ &a, const HostXYZ &b, bool degrees)
{
    // A zero-length vector makes the cosine NaN, which clampUnit passes on; clamping only stops
    // rounding just past ±1 from turning into a NaN from acos.
    const double cosine = dotProduct(a, b) / (vectorLength(a) * vectorLength(b));
    return toUnit(std::acos(clampUnit(cosine)), degrees);
}

// The default is atan(dx/dy), measured from the y axis towards x: p2 - p1 = (1, 1) gives π/4, (1,
// 0) gives π/2.
double inclinationInPlane(const HostXYZ &p1, const HostXYZ &p2, const QString &axis, bool degrees)
{
    double angle = 0.0;
    if (axis == QLatin1String("X"))
        angle = atanOrRightAngle(p2.y - p1.y, p2.z - p1.z);
    else if (axis == QLatin1String("Y"))
        angle = atanOrRightAngle(p2.z - p1.z, p2.x - p1.x);
    else
        angle = atanOrRightAngle(p2.x - p1.x, p2.y - p1.y);
    return toUnit(angle, degrees);
}

double elevationAngle(const QVector3D &v, bool degrees)
{
    const double length = floatPointDistance(v, QVector3D(0.0f, 0.0f, 0.0f));
    return toUnit(std::asin(clampUnit(static_cast<double>(v.z()) / length)), degrees);
}

double slopeAngle(const HostXYZ &p1, const HostXYZ &p2, const QString &axis, bool degrees)
{
    // From (0,0,0) to (3,0,4) about Z gives asin(0.8), about 53.13°; coincident points divide by
    // zero and give NaN.
    double delta = p2.z - p1.z;
    if (axis == QLatin1String("X"))
        delta = p2.x - p1.x;
    else if (axis == QLatin1String("Y"))
        delta = p2.y - p1.y;
    return toUnit(std::asin(clampUnit(delta / distanceBetweenPoints(p1, p2))), degrees);
}

double distanceBetweenPoints(const HostXYZ &a, const HostXYZ &b)
{
    return vectorLength(a - b);
}

double floatPointDistance(const QVector3D &a, const QVector3D &b)
{
    const double dx = static_cast<double>(a.x()) - static_cast<double>(b.x());
    const double dy = static_cast<double>(a.y()) - static_cast<double>(b.y());
    const double dz = static_cast<double>(a.z()) - static_cast<double>(b.z());
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double triangleArea(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &p3)
{
    const HostXYZ u = p2 - p1;
    const HostXYZ v = p3 - p1;
    const HostXYZ cross{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    return 0.5 * vectorLength(cross);
}

// The plain vertex average, not the area centroid: a vertex repeated or added along an edge pulls
// it over. No vertices give the origin.
HostXYZ polygonCentroid(const ISyAPI3DVertexList *list)
{
    const QVector<HostXYZ> points = hostPoints(list);
    HostXYZ sum{0.0, 0.0, 0.0};
    if (points.isEmpty())
        return sum;
    for (const HostXYZ &p : points)
        sum = sum + p;
    return sum / static_cast<double>(points.size());
}

double polygonArea(const ISyAPI3DVertexList *list)
{
    const QVector<HostXYZ> points = hostPoints(list);
    const int n = points.size();
    if (n < 3)
        return 0.0;
    // Fans triangles from the vertex average c over every edge, the closing edge first; the
    // unsigned areas sum to the polygon's area only when c sees each edge without overlap, as in a
    // convex polygon. A unit square gives four triangles of 0.25.
    const HostXYZ c = polygonCentroid(list);
    double area = triangleArea(c, points.first(), points.last());
    for (int j = 0; j + 1 < n; ++j)
        area += triangleArea(c, points.at(j), points.at(j + 1));
    return area;
}

double distanceToLine(const QVector3D &p, const QVector3D &linePoint, const QVector3D &direction,
                      double &distance, QVector3D &foot)
{
    // t divides by the squared length, so the direction need not be a unit vector; a zero
    // direction gives 0/0.
    const float along = QVector3D::dotProduct(direction, p - linePoint);
    const float squared = QVector3D::dotProduct(direction, direction);
    const double t = static_cast<double>(along) / static_cast<double>(squared);
    foot = linePoint + direction * static_cast<float>(t);
    distance = floatPointDistance(p, foot);
    return distance;
}

double planeThroughPoints(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &p3, double &a,
                          double &b, double &c, double &d)
{
    const HostXYZ u = p2 - p1;
    const HostXYZ v = p3 - p1;
    a = u.y * v.z - u.z * v.y;
    b = u.z * v.x - u.x * v.z;
    c = u.x * v.y - u.y * v.x;
    d = -(a * p1.x + b * p1.y + c * p1.z);

    // The first coefficient beyond the tolerance, c, then b, then a, is made positive, so point
    // order does not flip the plane: (0,0,1), (1,0,1), (0,1,1) give 0, 0, 1, -1 either way round.
    const double eps = Tolerance::singleEpsilon;
    if (std::fabs(c) > eps) {
        if (c < 0.0) {
            a = -a;
            b = -b;
            c = -c;
            d = -d;
        }
    } else if (std::fabs(b) > eps) {
        if (b < 0.0) {
            a = -a;
            b = -b;
            d = -d;
        }
    } else if (std::fabs(a) > eps && a < 0.0) {
        a = -a;
        d = -d;
    }

    // The returned length is twice the triangle's area; collinear points make it zero and every
    // coefficient NaN.
    const double length = std::sqrt(a * a + b * b + c * c);
    a /= length;
    b /= length;
    c /= length;
    d /= length;
    return length;
}

void planeFromPointAndNormal(const HostXYZ &point, const HostXYZ &normal, double &a, double &b,
                             double &c, double &d)
{
    a = normal.x;
    b = normal.y;
    c = normal.z;
    d = -dotProduct(normal, point);
}

double signedDistanceToPlane(const HostXYZ &p, double a, double b, double c, double d)
{
    return (a * p.x + b * p.y + c * p.z + d) / singleLength(a, b, c);
}

HostXYZ projectOntoPlane(const HostXYZ &p, double a, double b, double c, double d)
{
    // The exact squared length lets the coefficients stay unnormalized: plane 0, 0, 1, -1 and p
    // (2,3,5) give t = -4 and the foot (2,3,1).
    const double t = (-a * p.x - b * p.y - c * p.z - d) / (a * a + b * b + c * c);
    return p + t * HostXYZ{a, b, c};
}

bool isSegmentParallelToPlane(const HostXYZ &p1, const HostXYZ &p2, double a, double b, double c,
                              double d, double &distance1)
{
    const double d1 = signedDistanceToPlane(p1, a, b, c, d);
    const double d2 = signedDistanceToPlane(p2, a, b, c, d);
    distance1 = d1;
    return std::fabs(d1 - d2) <= Tolerance::onLine;
}

bool isSegmentInPlane(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &planePoint,
                      const HostXYZ &normal)
{
    return isPointInPlane(p1, planePoint, normal, Tolerance::singleHundredth)
        && isPointInPlane(p2, planePoint, normal, Tolerance::singleHundredth);
}

bool isPointInPlane(const HostXYZ &p, const HostXYZ &planePoint, const HostXYZ &normal, double tol)
{
    // Not divided by the normal's length, so tol is in millimetres only for a unit normal, here
    // and in isSegmentInPlane.
    return std::fabs(dotProduct(p - planePoint, normal)) <= tol;
}

bool isBetween(double a, double b, double v)
{
    // Negative only strictly between a and b, in either order; the tolerance bounds the product,
    // not a distance: a 0, b 10, v -1e-7 passes with 1e-6, but b 1000 fails with 1e-4.
    const double product = (v - a) * (v - b);
    return product < 0.0 || std::fabs(product) <= Tolerance::singleEpsilon;
}

bool isInBox(const HostXYZ &corner1, const HostXYZ &corner2, const HostXYZ &p)
{
    return isBetween(corner1.x, corner2.x, p.x) && isBetween(corner1.y, corner2.y, p.y)
        && isBetween(corner1.z, corner2.z, p.z);
}

bool isOnLine(const HostXYZ &p, const HostXYZ &a, const HostXYZ &b)
{
    return isOnLineSingle(toSingle(p), toSingle(a), toSingle(b));
}

bool isOnLineSingle(const QVector3D &p, const QVector3D &a, const QVector3D &b)
{
    // A degenerate line contains every point.
    if (sameSingle(p, a) || sameSingle(p, b) || sameSingle(a, b))
        return true;
    // Measures against the foot on the infinite line through a and b, so the ends bound nothing
    // here.
    const QVector3D d = b - a;
    const double t = static_cast<double>(QVector3D::dotProduct(d, p - a))
        / static_cast<double>(QVector3D::dotProduct(d, d));
    const QVector3D foot(static_cast<float>(a.x() + d.x() * t), static_cast<float>(a.y() + d.y() * t),
                         static_cast<float>(a.z() + d.z() * t));
    return floatPointDistance(p, foot) <= Tolerance::onLine;
}

bool isOnSegment(const HostXYZ &p, const HostXYZ &a, const HostXYZ &b)
{
    if (!isOnLine(p, a, b))
        return false;
    // The ends and p are compared by the HostXYZ ordering operators, not by distance along the
    // line.
    const HostXYZ &smaller = a < b ? a : b;
    const HostXYZ &larger = a < b ? b : a;
    return p >= smaller && p <= larger;
}

int intersectLines2D(HostXYZ &xy, bool &parallel, const HostXYZ &p1, const HostXYZ &p2,
                     const HostXYZ &p3, const HostXYZ &p4)
{
    xy = HostXYZ{0.0, 0.0, 0.0};
    double t = 0.0;
    parallel = !crossingOnSecondLine(p1, p2, p3, p4, &HostXYZ::y, t);
    if (parallel)
        return 0;
    const HostXYZ c = crossing(p3, p4, t);
    xy.x = c.x;
    xy.y = c.y;
    return 1;
}

int intersectSegmentsXZ(HostXYZ &point, bool &parallel, const HostXYZ &p1, const HostXYZ &p2,
                        const HostXYZ &p3, const HostXYZ &p4)
{
    point = HostXYZ{0.0, 0.0, 0.0};
    double t = 0.0;
    parallel = !crossingOnSecondLine(p1, p2, p3, p4, &HostXYZ::z, t);
    if (parallel)
        return 0;
    const HostXYZ c = crossing(p3, p4, t);
    // The crossing takes p1's y, reading all four points in one plane of constant y; both segment
    // tests also carry isOnLine's 0.1.
    point = HostXYZ{c.x, p1.y, c.z};
    const bool onFirst = isOnSegment(point, p1, p2);
    const bool onSecond = isOnSegment(point, p3, p4);
    if (onFirst && onSecond)
        return 2;
    if (onFirst)
        return 3;
    if (onSecond)
        return 4;
    return 1;
}

void intersectLinePlane(HostXYZ &point, const HostXYZ &linePoint, const HostXYZ &direction,
                        const HostXYZ &planePoint, const HostXYZ &normal, int &status)
{
    point = HostXYZ{0.0, 0.0, 0.0};
    // Both offsets within 0.001 mean the line lies in the plane; direction (0,0,2) from the origin
    // and plane point (0,0,3) with normal (0,0,1) give 3/2 and the point (0,0,3).
    const double num = dotProduct(planePoint - linePoint, normal);
    const double den = dotProduct(direction, normal);
    if (std::fabs(num) <= Tolerance::nullVector && std::fabs(den) <= Tolerance::nullVector) {
        status = 1;
    } else if (std::fabs(den) > Tolerance::nullVector) {
        status = 0;
        point = linePoint + direction * (num / den);
    } else {
        status = 2;
    }
}

bool isAbovePolygon(const HostXYZ &p, const ISyAPI3DVertexList *list)
{
    const QVector<HostXYZ> points = hostPoints(list);
    // Strict in z against each vertex; a null or empty list has no vertex to fail, so it gives
    // true.
    return std::all_of(points.cbegin(), points.cend(),
                       [&p](const HostXYZ &q) { return p.z > q.z; });
}

bool spansPoint(const HostXYZ &a, const HostXYZ &b, const HostXYZ &c)
{
    // True when ab is the longest side, ties included, so c may lie off the line: a (0,0,0), b
    // (10,0,0), c (5,3,0) pass.
    const double ab = distanceBetweenPoints(a, b);
    return ab >= distanceBetweenPoints(a, c) && ab >= distanceBetweenPoints(b, c);
}
