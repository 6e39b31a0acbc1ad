/*
 * Tests for the Tools3D geometry helpers and the display scale factor, run with Qt Test. Most
 * slots call free functions on HostXYZ or QVector3D values and pin boundaries with data rows; the
 * polygon slot builds its vertex lists through a SimHost. The display-factor slots share
 * process-wide state: a DPI override, a language source and a kept factor. cleanup resets that
 * state after each test function so every test starts from the same DPI and language. One slot
 * also creates and releases the Configuration singleton, whose language sets the factor when no
 * language source is given.
 */
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "simhost/SimHost.h"
#include "simhost/SimVertexList.h"
#include "support/WindowsSandbox.h"
#include "windows/DisplayDpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>

// Registered so that HostXYZ can serve as a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(HostXYZ)

namespace {
const double pi = 3.141592653589793;

HostXYZ xyz(double x, double y, double z)
{
    return HostXYZ{x, y, z};
}

// Absolute comparison with a default tolerance of 1e-9, for results of trigonometry or square
// roots that need not be exact.
bool near(double a, double b, double tol = 1e-9)
{
    return std::fabs(a - b) <= tol;
}
} // namespace

class TestTools3D : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void angles();
    void inclination_data();
    void inclination();
    void distancesAndAreas();
    void distanceToLineFoot();
    void hostPolygons();
    void planeFlips_data();
    void planeFlips();
    void planeCoefficients();
    void segmentAndPointInPlane_data();
    void segmentAndPointInPlane();
    void between_data();
    void between();
    void onLineAndSegment_data();
    void onLineAndSegment();
    void linesInXY();
    void segmentsInXZ_data();
    void segmentsInXZ();
    void lineAndPlane_data();
    void lineAndPlane();
    void spans();
    void displayFactor_data();
    void displayFactor();
    void displayFactorIsKept();
    void displayFactorReadsConfiguration();
    void dpiStandIn();
};

// Qt Test calls cleanup after each test function. Passing true to displayScaleFactor recomputes
// the kept factor, so a value formed under one test's DPI or language does not carry into the next
// test.
void TestTools3D::cleanup()
{
    DisplayDpi::clearOverride();
    setDisplayLanguageSource({});
    displayScaleFactor(1, true);
}

void TestTools3D::angles()
{
    // The quotient of this vector with itself rounds above 1.
    const HostXYZ odd = xyz(0.1, 1.2, 0.7);
    QCOMPARE(angleBetweenVectors(odd, odd, false), 0.0);
    // The third argument selects degrees; with false the angle is in radians, so opposite vectors
    // give pi.
    QCOMPARE(angleBetweenVectors(xyz(1, 0, 0), xyz(0, 5, 0), true), 90.0);
    QCOMPARE(angleBetweenVectors(xyz(2, 0, 0), xyz(-3, 0, 0), false), pi);
    // elevationAngle works on single-precision QVector3D, so it reaches 45 degrees only to about
    // 1e-5.
    QCOMPARE(elevationAngle(QVector3D(0, 0, 5), true), 90.0);
    QVERIFY(near(elevationAngle(QVector3D(1, 0, 1), true), 45.0, 1e-5));
    QVERIFY(near(elevationAngle(QVector3D(0, 1, -1), false), -pi / 4, 1e-7));
    // The rows fit the arcsine of the named axis's difference over the distance. For (3, 0, 4),
    // axis Z gives asin(4/5) and X gives asin(3/5), and (0, -2, 0) on Y gives -90 degrees.
    QVERIFY(near(slopeAngle(xyz(0, 0, 0), xyz(3, 0, 4), QStringLiteral("Z"), false), std::asin(0.8)));
    QVERIFY(near(slopeAngle(xyz(0, 0, 0), xyz(3, 0, 4), QStringLiteral("X"), false), std::asin(0.6)));
    QVERIFY(near(slopeAngle(xyz(0, 0, 0), xyz(0, -2, 0), QStringLiteral("Y"), true), -90.0));
}

// With axis Z the rows read the x and y differences. A y difference within single eps gives 90
// whatever x is; 0.000011 on each axis with opposite signs gives -45; equal differences give 45.
// Axes X and Y follow the same pattern with y over z and z over x.
void TestTools3D::inclination_data()
{
    QTest::addColumn<HostXYZ>("p2");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("degrees");
    // p1 is the origin.
    QTest::newRow("Z, equal y") << xyz(1000, 0, 50) << "Z" << 90.0;
    QTest::newRow("Z, y within single eps") << xyz(1000, 0.000009, 0) << "Z" << 90.0;
    QTest::newRow("Z, y beyond single eps") << xyz(-0.000011, 0.000011, 0) << "Z" << -45.0;
    QTest::newRow("Z, diagonal") << xyz(1000, 1000, 0) << "Z" << 45.0;
    QTest::newRow("X, equal z") << xyz(0, 1000, 0) << "X" << 90.0;
    QTest::newRow("X, rise") << xyz(0, 1000, 1000) << "X" << 45.0;
    QTest::newRow("Y, equal x") << xyz(0, 0, 1000) << "Y" << 90.0;
    QTest::newRow("Y, fall") << xyz(1000, 0, -1000) << "Y" << -45.0;
}

void TestTools3D::inclination()
{
    QFETCH(HostXYZ, p2);
    QFETCH(QString, axis);
    QFETCH(double, degrees);
    QVERIFY(near(inclinationInPlane(xyz(0, 0, 0), p2, axis, true), degrees));
    // 57.29577951308232 is degrees per radian, so the radian result must equal the degree value of
    // the row converted.
    QVERIFY(near(inclinationInPlane(xyz(0, 0, 0), p2, axis, false), degrees / 57.29577951308232));
}

void TestTools3D::distancesAndAreas()
{
    // The differences (3, 4, 12) give an exact distance of 13.
    QCOMPARE(distanceBetweenPoints(xyz(1, 2, 3), xyz(4, 6, 15)), 13.0);
    QCOMPARE(floatPointDistance(QVector3D(0, 0, 0), QVector3D(3, 4, 0)), 5.0);
    // Widened before subtracting: no loss on large, close values.
    QCOMPARE(floatPointDistance(QVector3D(16777216.0f, 0, 0), QVector3D(16777218.0f, 0, 0)), 2.0);
    // Half of 3000 * 3000; collinear points give an area of zero.
    QCOMPARE(triangleArea(xyz(0, 0, 0), xyz(3000, 0, 0), xyz(0, 3000, 0)), 4500000.0);
    QCOMPARE(triangleArea(xyz(0, 0, 0), xyz(1, 1, 1), xyz(2, 2, 2)), 0.0);
}

void TestTools3D::distanceToLineFoot()
{
    // distance starts at -1, so the check below fails unless distanceToLine writes it. (500, 30,
    // 40) lies 30 and 40 off the x axis, so its distance is sqrt(900 + 1600) = 50, the foot is
    // (500, 0, 0), and the same 50 is both returned and written.
    double distance = -1;
    QVector3D foot;
    const double result = distanceToLine(QVector3D(500, 30, 40), QVector3D(0, 0, 0),
                                         QVector3D(2000, 0, 0), distance, foot);
    QCOMPARE(result, 50.0);
    QCOMPARE(distance, 50.0);
    QCOMPARE(foot, QVector3D(500, 0, 0));
}

void TestTools3D::hostPolygons()
{
    // The square rises from z 10 to z 20 along y. Its centroid z is therefore 15, and its area is
    // the sloped one, 1000 * hypot(1000, 10), rather than 1e6.
    SimHost host;
    const QVector<HostXYZ> square{{0, 0, 10}, {1000, 0, 10}, {1000, 1000, 20}, {0, 1000, 20}};
    const HostXYZ c = polygonCentroid(host.newVertexList(square));
    QCOMPARE(c.x, 500.0);
    QCOMPARE(c.z, 15.0);
    QVERIFY(near(polygonArea(host.newVertexList(square)), 1000.0 * std::hypot(1000.0, 10.0), 1e-6));
    // Two vertices enclose no area, and an empty list gives a centroid of zero.
    QCOMPARE(polygonArea(host.newVertexList(square.mid(0, 2))), 0.0);
    QCOMPARE(polygonCentroid(host.newVertexList({})).x, 0.0);
    // "Above" is strict, and it is not judged against the surface height at the point: z 20 is not
    // above, even though the surface under (0, 0) is at 10. An empty list counts every point as
    // above.
    QVERIFY(isAbovePolygon(xyz(0, 0, 20.001), host.newVertexList(square)));
    QVERIFY(!isAbovePolygon(xyz(0, 0, 20), host.newVertexList(square)));
    QVERIFY(isAbovePolygon(xyz(0, 0, -1e9), host.newVertexList({})));
}

// planeThroughPoints returns the length of the unnormalised normal, 1000 * 1000 = 1e6 for legs of
// 1000. It writes a unit normal with d = -n·p1, so the z = 10 plane gets d = -10. The rows show
// the orientation rule: whichever way the points wind, a normal along z is turned to +z, one along
// y to +y and one along x to +x.
void TestTools3D::planeFlips_data()
{
    QTest::addColumn<HostXYZ>("p1");
    QTest::addColumn<HostXYZ>("p2");
    QTest::addColumn<HostXYZ>("p3");
    QTest::addColumn<HostXYZ>("normal");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("length");
    QTest::newRow("downward normal turned up")
        << xyz(0, 0, 0) << xyz(0, 1000, 0) << xyz(1000, 0, 0) << xyz(0, 0, 1) << 0.0 << 1e6;
    QTest::newRow("upward normal kept")
        << xyz(0, 0, 10) << xyz(1000, 0, 10) << xyz(0, 1000, 10) << xyz(0, 0, 1) << -10.0 << 1e6;
    QTest::newRow("horizontal normal turned to +y")
        << xyz(0, 5, 0) << xyz(0, 5, 100) << xyz(100, 5, 0) << xyz(0, 1, 0) << -5.0 << 1e4;
    QTest::newRow("normal along x turned to +x")
        << xyz(7, 0, 0) << xyz(7, 100, 0) << xyz(7, 0, 100) << xyz(1, 0, 0) << -7.0 << 1e4;
    QTest::newRow("normal along x kept")
        << xyz(7, 0, 0) << xyz(7, 0, 100) << xyz(7, 100, 0) << xyz(1, 0, 0) << -7.0 << 1e4;
}

void TestTools3D::planeFlips()
{
    QFETCH(HostXYZ, p1);
    QFETCH(HostXYZ, p2);
    QFETCH(HostXYZ, p3);
    QFETCH(HostXYZ, normal);
    QFETCH(double, d);
    QFETCH(double, length);
    double a = 0, b = 0, c = 0, dd = 0;
    QCOMPARE(planeThroughPoints(p1, p2, p3, a, b, c, dd), length);
    QVERIFY(near(a, normal.x) && near(b, normal.y) && near(c, normal.z));
    QVERIFY(near(dd, d));
}

void TestTools3D::planeCoefficients()
{
    double a = 0, b = 0, c = 0, d = 0;
    // Collinear points span no plane, so the returned length is 0.
    QCOMPARE(planeThroughPoints(xyz(0, 0, 0), xyz(1, 1, 1), xyz(3, 3, 3), a, b, c, d), 0.0);

    // The normal is not normalised here: with (0, 0, 2) through z 100, d = -2 * 100 = -200.
    // signedDistanceToPlane still gives 30 for z 130, so it divides by the normal's length: (2 *
    // 130 - 200) / 2 = 30.
    planeFromPointAndNormal(xyz(0, 0, 100), xyz(0, 0, 2), a, b, c, d);
    QCOMPARE(d, -200.0);
    QCOMPARE(signedDistanceToPlane(xyz(5, 5, 130), a, b, c, d), 30.0);
    QCOMPARE(signedDistanceToPlane(xyz(5, 5, 70), a, b, c, d), -30.0);
    const HostXYZ projected = projectOntoPlane(xyz(5, 6, 130), a, b, c, d);
    QCOMPARE(projected.x, 5.0);
    QCOMPARE(projected.z, 100.0);

    double distance1 = 0;
    // The segment's ends lie 30 and 30.1 above the plane, which counts as parallel; 30.11 does
    // not. distance1 receives 30, the distance of the first end.
    QVERIFY(isSegmentParallelToPlane(xyz(0, 0, 130), xyz(900, 0, 130.1), a, b, c, d, distance1));
    QVERIFY(near(distance1, 30.0));
    QVERIFY(!isSegmentParallelToPlane(xyz(0, 0, 130), xyz(900, 0, 130.11), a, b, c, d, distance1));
}

// Tolerance::singleHundredth is 0.01 in single precision widened to double, which sits just below
// 0.01. That row is therefore inside, while a double 0.01 offset is not.
void TestTools3D::segmentAndPointInPlane_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("segmentIn");
    QTest::newRow("inside") << 0.005 << true;
    QTest::newRow("single 0.01") << Tolerance::singleHundredth << true;
    QTest::newRow("double 0.01") << 0.01 << false;
}

void TestTools3D::segmentAndPointInPlane()
{
    QFETCH(double, offset);
    QFETCH(bool, segmentIn);
    const HostXYZ planePoint = xyz(0, 0, 0);
    const HostXYZ up = xyz(0, 0, 1);
    QCOMPARE(isSegmentInPlane(xyz(0, 0, 0), xyz(100, 50, -offset), planePoint, up), segmentIn);
    QCOMPARE(isSegmentInPlane(xyz(0, 0, offset), xyz(100, 50, 0), planePoint, up), segmentIn);
    // isPointInPlane's tolerance is inclusive: an offset equal to it passes, and 99% of the offset
    // as tolerance fails.
    QVERIFY(isPointInPlane(xyz(10, 10, offset), planePoint, up, offset));
    QVERIFY(!isPointInPlane(xyz(10, 10, offset), planePoint, up, offset * 0.99));
}

// The rows test the product (v - a)(v - b) against a bound near 1e-5. For 10.001 the product is
// 10.001 * 0.001 = 0.010001. For v = -0.000001 it is just over 1e-5, while -0.0000009999 stays
// just under.
void TestTools3D::between_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("expected");
    QTest::newRow("inside") << 5.0 << true;
    QTest::newRow("upper end") << 10.0 << true;
    QTest::newRow("lower end") << 0.0 << true;
    QTest::newRow("10.001: product 0.010001") << 10.001 << false;
    QTest::newRow("product just inside") << -0.0000009999 << true;
    QTest::newRow("product just outside") << -0.000001 << false;
}

void TestTools3D::between()
{
    QFETCH(double, v);
    QFETCH(bool, expected);
    // Swapped bounds must give the same answer. isInBox applies the same test on each axis with
    // corners in any order: here x runs from 0 to 10, y from -10 to 0 and z from 10 down to 0.
    QCOMPARE(isBetween(0, 10, v), expected);
    QCOMPARE(isBetween(10, 0, v), expected);
    QCOMPARE(isInBox(xyz(0, -10, 10), xyz(10, 0, 0), xyz(v, -5, 5)), expected);
    QCOMPARE(isInBox(xyz(0, -10, 10), xyz(10, 0, 0), xyz(5, -v, 5)), expected);
}

void TestTools3D::onLineAndSegment_data()
{
    // A point 0.09 off the line counts as on it, and 0.11 off does not. Points on the line past
    // either end are on the line but not on the segment. When a equals b, (40, 50, 60) counts as
    // on the line but not on the segment.
    QTest::addColumn<HostXYZ>("p");
    QTest::addColumn<HostXYZ>("b");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("onSegment");
    QTest::newRow("0.09 off") << xyz(500, 0.09, 0) << xyz(1000, 0, 0) << true << true;
    QTest::newRow("0.11 off") << xyz(500, 0.11, 0) << xyz(1000, 0, 0) << false << false;
    QTest::newRow("beyond b") << xyz(1500, 0, 0) << xyz(1000, 0, 0) << true << false;
    QTest::newRow("before a") << xyz(-0.5, 0, 0) << xyz(1000, 0, 0) << true << false;
    QTest::newRow("at b") << xyz(1000, 0, 0) << xyz(1000, 0, 0) << true << true;
    QTest::newRow("slanted, inside") << xyz(250, 250, 250) << xyz(1000, 1000, 1000) << true << true;
    QTest::newRow("degenerate line") << xyz(40, 50, 60) << xyz(0, 0, 0) << true << false;
}

void TestTools3D::onLineAndSegment()
{
    QFETCH(HostXYZ, p);
    QFETCH(HostXYZ, b);
    QFETCH(bool, onLine);
    QFETCH(bool, onSegment);
    const HostXYZ a = xyz(0, 0, 0);
    // Each check also runs with the ends swapped, so the answers must not depend on direction.
    QCOMPARE(isOnLine(p, a, b), onLine);
    QCOMPARE(isOnLine(p, b, a), onLine);
    QCOMPARE(isOnSegment(p, a, b), onSegment);
    QCOMPARE(isOnSegment(p, b, a), onSegment);
}

void TestTools3D::linesInXY()
{
    // xy starts at (9, 9, 9) and parallel at true, so the checks show both outputs were
    // overwritten.
    HostXYZ xy = xyz(9, 9, 9);
    bool parallel = true;
    // intersectLines2D ignores z: the first line lies at z 5 and the second at z 0, yet they still
    // meet. The second line, y = 1 + 0.02x, crosses y = 0 at x = -50.
    QCOMPARE(intersectLines2D(xy, parallel, xyz(0, 0, 5), xyz(1, 0, 5), xyz(0, 1, 0), xyz(1, 1.02, 0)), 1);
    QVERIFY(!parallel);
    QVERIFY(near(xy.x, -50.0) && near(xy.y, 0.0, 1e-12));
    QCOMPARE(intersectLines2D(xy, parallel, xyz(0, 0, 0), xyz(1000, 1000, 0), xyz(0, 1000, 7),
                              xyz(1000, 0, -7)),
             1);
    QVERIFY(near(xy.x, 500.0) && near(xy.y, 500.0));
    // Determinant 0.005: parallel.
    QCOMPARE(intersectLines2D(xy, parallel, xyz(0, 0, 0), xyz(1, 0, 0), xyz(0, 1, 0), xyz(1, 1.005, 0)), 0);
    QVERIFY(parallel);
    // For parallel lines the result point is zeroed and 0 is returned.
    QCOMPARE(xy.x, 0.0);
    QCOMPARE(xy.y, 0.0);
}

// The rows pin these return codes: 2 when the crossing lies on both segments, 3 when it lies only
// on the first, 4 only on the second, and 1 on neither. Parallel segments return 0 and also zero
// the point.
void TestTools3D::segmentsInXZ_data()
{
    QTest::addColumn<HostXYZ>("p3");
    QTest::addColumn<HostXYZ>("p4");
    QTest::addColumn<int>("result");
    QTest::addColumn<HostXYZ>("point");
    // The first segment runs from (0, 20, 0) to (1000, 20, 0).
    QTest::newRow("crossing") << xyz(500, 20, -500) << xyz(500, 20, 500) << 2 << xyz(500, 20, 0);
    QTest::newRow("beyond the first's end") << xyz(2000, 20, -500) << xyz(2000, 20, 500) << 4
                                            << xyz(2000, 20, 0);
    QTest::newRow("beyond the second's end") << xyz(500, 20, 100) << xyz(500, 20, 500) << 3
                                             << xyz(500, 20, 0);
    QTest::newRow("on neither") << xyz(2000, 20, 100) << xyz(2000, 20, 500) << 1 << xyz(2000, 20, 0);
    // The second segment climbs 0.000001 over a length of 1000, which is close enough to count as
    // parallel.
    QTest::newRow("parallel") << xyz(0, 20, 100) << xyz(1000, 20, 100.000001) << 0 << xyz(0, 0, 0);
}

void TestTools3D::segmentsInXZ()
{
    QFETCH(HostXYZ, p3);
    QFETCH(HostXYZ, p4);
    QFETCH(int, result);
    QFETCH(HostXYZ, point);
    // got starts at (9, 9, 9), so the zero point of the parallel row shows it was written.
    HostXYZ got = xyz(9, 9, 9);
    bool parallel = false;
    QCOMPARE(intersectSegmentsXZ(got, parallel, xyz(0, 20, 0), xyz(1000, 20, 0), p3, p4), result);
    QCOMPARE(parallel, result == 0);
    QVERIFY(near(got.x, point.x) && near(got.y, point.y) && near(got.z, point.z));
}

// The plane is z = 100 with normal +z. Status 0 is a crossing: from (10, 20, 0) along (0, 1, 1),
// 100 steps reach z 100 at (10, 120, 100). Status 1 is a line lying in the plane within tolerance,
// and status 2 a parallel line off the plane; both zero the point.
void TestTools3D::lineAndPlane_data()
{
    QTest::addColumn<HostXYZ>("linePoint");
    QTest::addColumn<HostXYZ>("direction");
    QTest::addColumn<int>("status");
    QTest::addColumn<HostXYZ>("point");
    QTest::newRow("crossing") << xyz(10, 20, 0) << xyz(0, 1, 1) << 0 << xyz(10, 120, 100);
    QTest::newRow("in the plane") << xyz(10, 20, 100.0005) << xyz(1, 1, 0.0005) << 1 << xyz(0, 0, 0);
    QTest::newRow("parallel outside") << xyz(10, 20, 0) << xyz(1, 1, 0.0005) << 2 << xyz(0, 0, 0);
}

void TestTools3D::lineAndPlane()
{
    QFETCH(HostXYZ, linePoint);
    QFETCH(HostXYZ, direction);
    QFETCH(int, status);
    QFETCH(HostXYZ, point);
    HostXYZ got = xyz(9, 9, 9);
    int gotStatus = -1;
    intersectLinePlane(got, linePoint, direction, xyz(0, 0, 100), xyz(0, 0, 1), gotStatus);
    QCOMPARE(gotStatus, status);
    QVERIFY(near(got.x, point.x) && near(got.y, point.y) && near(got.z, point.z));
}

// spansPoint includes the end point and excludes points beyond either end.
void TestTools3D::spans()
{
    QVERIFY(spansPoint(xyz(0, 0, 0), xyz(10, 0, 0), xyz(4, 0, 0)));
    QVERIFY(spansPoint(xyz(0, 0, 0), xyz(10, 0, 0), xyz(10, 0, 0)));
    QVERIFY(!spansPoint(xyz(0, 0, 0), xyz(10, 0, 0), xyz(11, 0, 0)));
    QVERIFY(!spansPoint(xyz(0, 0, 0), xyz(10, 0, 0), xyz(-1, 0, 0)));
}

// The rows fit a DPI factor of dpi / 96 (1, 1.25 or 1.5) times 1.3 for German, and times 1 for
// other languages or no language. For example, 120 dpi with German gives 1.25 * 1.3 = 1.625, so
// ten units become 16.25.
void TestTools3D::displayFactor_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("ten");
    QTest::newRow("96 en") << 96 << "en" << 10.0;
    QTest::newRow("96 de") << 96 << "de" << 13.0;
    QTest::newRow("120 fr") << 120 << "fr" << 12.5;
    QTest::newRow("120 de") << 120 << "de" << 16.25;
    QTest::newRow("144 en") << 144 << "en" << 15.0;
    QTest::newRow("144 de") << 144 << "de" << 19.5;
    QTest::newRow("144 no language") << 144 << "" << 15.0;
}

void TestTools3D::displayFactor()
{
    QFETCH(int, dpi);
    QFETCH(QString, language);
    QFETCH(double, ten);
    DisplayDpi::setOverride(dpi);
    setDisplayLanguageSource([language] { return language; });
    // factor only feeds the failure message. This first call, with true, recomputes the kept
    // factor for the row's DPI and language; the later calls with false reuse it.
    const double factor = displayScaleFactor(10, true) / 10;
    QVERIFY2(near(displayScaleFactor(10, false), ten, 1e-5), qPrintable(QString::number(factor)));
    if (dpi == 120 && language == QLatin1String("de"))
        QCOMPARE(displayScaleFactor(1, false), 1.625);
    // The product is formed in single precision.
    QCOMPARE(displayScaleFactor(7, false),
             static_cast<double>(7.0f * static_cast<float>(displayScaleFactor(1, false))));
}

// The first call keeps 1.5, for 144 dpi and English. Changing the DPI and language afterwards
// still leaves calls with false at 15; only a call with true picks up 96 dpi with German, a factor
// of 1.3.
void TestTools3D::displayFactorIsKept()
{
    QString language = QStringLiteral("en");
    setDisplayLanguageSource([&language] { return language; });
    DisplayDpi::setOverride(144);
    QCOMPARE(displayScaleFactor(10, true), 15.0);
    language = QStringLiteral("de");
    DisplayDpi::setOverride(96);
    QCOMPARE(displayScaleFactor(10, false), 15.0);
    QVERIFY(near(displayScaleFactor(10, true), 13.0, 1e-5));
}

// With no language source and no Configuration instance, no language factor applies, so 120 dpi
// gives 1.25. Once a Configuration exists its language sets the factor: 1.625 for de, and back to
// 1.25 for fr.
void TestTools3D::displayFactorReadsConfiguration()
{
    DisplayDpi::setOverride(120);
    QVERIFY(!Configuration::instance());
    QCOMPARE(displayScaleFactor(1, true), 1.25);

    // The sandbox supplies the profile and project paths, and the host's project fields are set
    // before Configuration::instance is called with the host's factory.
    WindowsSandbox sandbox;
    SimHost host;
    host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
    host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
    host.project().language = QStringLiteral("en_US");
    Configuration *configuration =
        Configuration::instance(host.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
    QVERIFY(configuration);
    configuration->setLanguage(QStringLiteral("de"));
    QCOMPARE(configuration->language(), QStringLiteral("de"));
    QCOMPARE(displayScaleFactor(1, true), 1.625);
    configuration->setLanguage(QStringLiteral("fr"));
    QCOMPARE(displayScaleFactor(1, true), 1.25);
    // The singleton is released so that later tests, like the start of this one, again find no
    // instance.
    Configuration::release();
    Configuration::clearUserAttributeNameCache();
    configureLog(false, false, QString());
}

void TestTools3D::dpiStandIn()
{
    // An override of 0 turns the override off, so logicalDpiX falls back to the primary screen's
    // logical DPI, rounded.
    DisplayDpi::setOverride(144);
    QCOMPARE(DisplayDpi::logicalDpiX(), 144);
    DisplayDpi::setOverride(0);
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(DisplayDpi::logicalDpiX(), qRound(screen->logicalDotsPerInchX()));
    QVERIFY(DisplayDpi::logicalDpiX() > 0);
}

// QTEST_MAIN creates the application object, which dpiStandIn needs for
// QGuiApplication::primaryScreen.
QTEST_MAIN(TestTools3D)
#include "tst_tools3D.moc"
