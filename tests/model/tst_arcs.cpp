// Arc detection on node polylines: the turning diagram, its straight runs and the arcs through
// them.
#include "geometry/UndefinedPoint.h"
#include "model/ArcDetection.h"

#include <QTest>

#include <cmath>

namespace {

// Converts degrees to radians; M_PI comes from cmath.
const double degree = M_PI / 180.0;

// Points on a circle in the plane spanned by u and v (unit, at right angles) about the centre.
PointList circlePoints(const VLVector3D &centre, double radius, double startDegrees, double stepDegrees, int count,
                       const VLVector3D &u = VLVector3D(1, 0, 0), const VLVector3D &v = VLVector3D(0, 1, 0))
{
    PointList points;
    for (int i = 0; i < count; ++i) {
        // Point i lies at start + i·step degrees, so six points from 0 in steps of 10 cover 0 to
        // 50 degrees.
        const double a = (startDegrees + i * stepDegrees) * degree;
        const VLVector3D p = centre + u * (radius * std::cos(a)) + v * (radius * std::sin(a));
        points.append(VLPoint3D(p.x, p.y, p.z));
    }
    return points;
}

// Per-axis tolerance between a found point and an expected vector.
bool near(const VLPoint3D &p, const VLVector3D &q, double tolerance)
{
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance && std::fabs(p.z - q.z) <= tolerance;
}

} // namespace

class TestArcs : public QObject
{
    Q_OBJECT

private slots:
    void sixPointsOnACircle();
    void sweepSignFollowsTheNormal();
    void circleInATiltedPlane();
    void tooFewPointsForAnArc_data();
    void tooFewPointsForAnArc();
    void straightLineHasNoArc();
    void straightThenCircularSplits();
    void skewLines_data();
    void skewLines();
};

// Six points 10 degrees apart on a circle of radius 1000 about (500, 200, 0).
void TestArcs::sixPointsOnACircle()
{
    const VLVector3D centre(500, 200, 0);
    const PointList points = circlePoints(centre, 1000, 0, 10, 6);
    const VLVector3D normal(0, 0, 1);

    // One diagram point per interior point, so six points give four. The x values sit at the
    // middles of four equal steps, (k + 0.5) / 4, and y rises by 0.25 each time, so all four lie
    // on one line.
    const PointList diagram = turningFunction(points, normal);
    QCOMPARE(diagram.size(), 4);
    const double xs[] = {0.125, 0.375, 0.625, 0.875};
    const double ys[] = {0, 0.25, 0.5, 0.75};
    for (int k = 0; k < 4; ++k) {
        QVERIFY(std::fabs(diagram.at(k).x - xs[k]) < 1e-9);
        QVERIFY(std::fabs(diagram.at(k).y - ys[k]) < 1e-9);
    }

    // A run is held as a point whose x is its first index and whose y is its last; here it is (0,
    // 4), the whole diagram.
    const PointList runs = splitIntoLinearRuns(diagram, 0, diagram.size());
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().x, 0.0);
    QCOMPARE(runs.first().y, 4.0);

    // The arc spans points 0 to 4, four steps of 10 degrees, and recovers the centre.
    const QVector<DetectedArc> arcs = findArcs(normal, points);
    QCOMPARE(arcs.size(), 1);
    QCOMPARE(arcs.first().first, 0);
    QCOMPARE(arcs.first().last, 4);
    QVERIFY(near(arcs.first().centre, centre, 1e-6));
    QVERIFY(std::fabs(arcs.first().sweep - 40 * degree) < 1e-9);
}

// The same points about the reversed normal give the same arc with its sweep negated: +50 degrees
// about +z and -50 about -z.
void TestArcs::sweepSignFollowsTheNormal()
{
    const PointList points = circlePoints(VLVector3D(0, 0, 0), 1000, 30, 10, 7);
    const QVector<DetectedArc> up = findArcs(VLVector3D(0, 0, 1), points);
    const QVector<DetectedArc> down = findArcs(VLVector3D(0, 0, -1), points);
    QCOMPARE(up.size(), 1);
    QCOMPARE(down.size(), 1);
    // Seven points: the run covers p0 .. p5, the arc runs from p0 through p2 to p5.
    QCOMPARE(up.first().last, 5);
    QVERIFY(std::fabs(up.first().sweep - 50 * degree) < 1e-9);
    QVERIFY(std::fabs(down.first().sweep + 50 * degree) < 1e-9);
}

// u runs along the horizontal diagonal and v is vertical. Eleven points 6 degrees apart on a
// radius of 6000 give an arc sweeping nine steps, 54 degrees, that keeps the centre.
void TestArcs::circleInATiltedPlane()
{
    // A glulam arch standing in a vertical plane along the diagonal, normal horizontal.
    const VLVector3D u = VLVector3D(1, 1, 0).normalized();
    const VLVector3D v(0, 0, 1);
    const VLVector3D centre(2000, 1000, 3000);
    const PointList points = circlePoints(centre, 6000, 60, 6, 11, u, v);
    const VLVector3D normal = u.crossProduct(v);
    const QVector<DetectedArc> arcs = findArcs(normal, points);
    QCOMPARE(arcs.size(), 1);
    QVERIFY(near(arcs.first().centre, centre, 1e-6));
    QVERIFY(std::fabs(arcs.first().sweep - 54 * degree) < 1e-9);
}

// From three points on, the diagram holds count − 2 points, and any non-empty diagram forms one
// run. Even so, none of these counts gives an arc.
void TestArcs::tooFewPointsForAnArc_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("diagramPoints");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("two") << 2 << 0;
    QTest::newRow("three") << 3 << 1;
    QTest::newRow("four") << 4 << 2;
    QTest::newRow("five: run (0, 3) is too short") << 5 << 3;
}

void TestArcs::tooFewPointsForAnArc()
{
    QFETCH(int, count);
    QFETCH(int, diagramPoints);
    const PointList points = circlePoints(VLVector3D(0, 0, 0), 1000, 0, 10, count);
    const PointList diagram = turningFunction(points, VLVector3D(0, 0, 1));
    QCOMPARE(diagram.size(), diagramPoints);
    const PointList runs = splitIntoLinearRuns(diagram, 0, diagram.size());
    QCOMPARE(runs.size(), diagramPoints > 0 ? 1 : 0);
    QVERIFY(findArcs(VLVector3D(0, 0, 1), points).isEmpty());
}

void TestArcs::straightLineHasNoArc()
{
    PointList points;
    for (int i = 0; i < 8; ++i)
        points.append(VLPoint3D(100.0 * i, 50.0 * i, 20.0 * i));
    // Eight collinear points give a six-point diagram with no turn, so the range 0 to 6 stays a
    // single run.
    const PointList runs = splitIntoLinearRuns(turningFunction(points, VLVector3D(0, 0, 1)), 0, 6);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().y - runs.first().x, 6.0);
    // No circle passes through a straight run, so arcThroughRun reports the undefined point as its
    // centre.
    QVERIFY(arcThroughRun(points, 0, 6, VLVector3D(0, 0, 1)).centre.x == undefinedPoint.x);
    QVERIFY(findArcs(VLVector3D(0, 0, 1), points).isEmpty());
}

void TestArcs::straightThenCircularSplits()
{
    // Four points along x up to the origin, then a quarter circle of radius 1000 about (0, 1000).
    PointList points;
    // Three straight points, followed by the circle's first point at -90 degrees about (0, 1000,
    // 0), which is the origin.
    for (int i = -3; i < 0; ++i)
        points.append(VLPoint3D(250.0 * i, 0, 0));
    points += circlePoints(VLVector3D(0, 1000, 0), 1000, -90, 10, 10);
    const VLVector3D normal(0, 0, 1);
    // The range 0 to size − 2 covers the whole diagram.
    const PointList runs = splitIntoLinearRuns(turningFunction(points, normal), 0, points.size() - 2);
    QVERIFY(runs.size() >= 2);
    // The runs cover the diagram in order without gaps.
    QCOMPARE(runs.first().x, 0.0);
    QCOMPARE(runs.last().y, double(points.size() - 2));
    for (int i = 1; i < runs.size(); ++i)
        QCOMPARE(runs.at(i).x, runs.at(i - 1).y);

    const QVector<DetectedArc> arcs = findArcs(normal, points);
    // The circular run gives the circle; the straight run ends with the first turn, so it is
    // tried as a flat arc of its own.
    QVERIFY(!arcs.isEmpty());
    // The last run is the circular one; its arc matches it index for index and sweeps 70 degrees.
    const DetectedArc &arc = arcs.last();
    QCOMPARE(arc.first, int(runs.last().x));
    QCOMPARE(arc.last, int(runs.last().y));
    QVERIFY(near(arc.centre, VLVector3D(0, 1000, 0), 1e-6));
    QVERIFY(std::fabs(arc.sweep - 70 * degree) < 1e-9);
}

void TestArcs::skewLines_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("meet");
    QTest::newRow("0.002 apart") << 0.002 << false;
    QTest::newRow("0.0005 apart") << 0.0005 << true;
    QTest::newRow("crossing") << 0.0 << true;
}

void TestArcs::skewLines()
{
    QFETCH(double, gap);
    QFETCH(bool, meet);
    // A line along x through (-10, 5, 0) and a line along y through (3, 40, gap) meet, when they
    // do, at (3, 5).
    const VLPoint3D p = intersectLines(VLPoint3D(-10, 5, 0), VLPoint3D(3, 40, gap), VLVector3D(1, 0, 0),
                                       VLVector3D(0, 1, 0), 0.001);
    if (!meet) {
        QVERIFY(p.x == undefinedPoint.x);
        return;
    }
    QVERIFY(std::fabs(p.x - 3) < 1e-12);
    QVERIFY(std::fabs(p.y - 5) < 1e-12);
    // Parallel lines never meet.
    QVERIFY(intersectLines(VLPoint3D(0, 0, 0), VLPoint3D(0, 1, 0), VLVector3D(1, 1, 1), VLVector3D(2, 2, 2), 0.001).x
            == undefinedPoint.x);
    // Lines in a vertical plane fall back to the xz plane.
    const VLPoint3D q = intersectLines(VLPoint3D(0, 7, 0), VLPoint3D(5, 7, -5), VLVector3D(1, 0, 1),
                                       VLVector3D(0, 0, 1), 0.001);
    // Both lines lie in y = 7: (0, 7, 0) + t(1, 0, 1) and (5, 7, -5) + s(0, 0, 1) meet at t = 5,
    // the point (5, 7, 5).
    QVERIFY(std::fabs(q.x - 5) < 1e-12 && std::fabs(q.z - 5) < 1e-12 && q.y == 7);
}

QTEST_MAIN(TestArcs)
#include "tst_arcs.moc"
