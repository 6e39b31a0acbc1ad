/*
 * Unit tests for the tolerance helpers, the HostXYZ free operators and the VLVector3D and
 * VLPoint3D classes, run with Qt Test. Each *_data slot builds a table of rows, and its partner
 * slot reads the columns back by name and type, so a column's declared type must match its QFETCH
 * exactly. The rows pin exact bounds: which side of a tolerance counts as inside, where the
 * single-precision epsilon differs from 1e-5, and how the dead-band ordering of HostXYZ behaves.
 * That ordering includes the cycle that makes the stable sort necessary.
 */
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/UndefinedPoint.h"
#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

// Registering HostXYZ with the meta-type system lets it be a column type in QTest::addColumn and
// be read back by QFETCH; the data-driven host tests depend on it.
Q_DECLARE_METATYPE(HostXYZ)

namespace {
// Quiet NaN checks that each comparison helper answers false when any operand, the tolerance
// included, is not a number.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double eps = Tolerance::singleEpsilon;

// Builds a HostXYZ by aggregate initialisation so that rows can list points inline.
HostXYZ xyz(double x, double y, double z)
{
    return HostXYZ{x, y, z};
}
} // namespace

class TestPointsVectors : public QObject
{
    Q_OBJECT

private slots:
    void singlePrecisionTolerance();
    void withinTolerance_data();
    void withinTolerance();
    void lessAndRange_data();
    void lessAndRange();
    void vectorEquality_data();
    void vectorEquality();
    void hostEquality_data();
    void hostEquality();
    void hostOrdering_data();
    void hostOrdering();
    void equalOrOpposite();
    void hostArithmetic();
    void nullAndParallel_data();
    void nullAndParallel();
    void vectorOperations();
    void transformedNeedsThreeRows();
    void pointOperations();
    void textAndDebugOutput();
    void undefinedPointIsInfinite();
    void sortingWithDeadBandIsSafe();
};

// The shared tolerance is a single-precision 1e-5 widened to double, which lands just below 1e-5.
// Several rows below rely on that gap to tell a difference of exactly eps from one of 1e-5.
void TestPointsVectors::singlePrecisionTolerance()
{
    QCOMPARE(eps, 9.999999747378752e-06);
    QVERIFY(eps < 1e-5);
}

void TestPointsVectors::withinTolerance_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("expected");
    QTest::newRow("inside") << 1.0 << 1.0009 << 0.001 << true;
    QTest::newRow("on the bound") << 0.0 << 0.25 << 0.25 << true;
    QTest::newRow("outside") << 1.0 << 1.0011 << 0.001 << false;
    QTest::newRow("negative side") << -5.0 << -5.0099 << 0.01 << true;
    QTest::newRow("single eps, double 1e-5 apart") << 0.0 << 1e-5 << eps << false;
    QTest::newRow("single eps, exactly apart") << 0.0 << eps << eps << true;
    QTest::newRow("NaN left") << notANumber << 0.0 << 1e9 << false;
    QTest::newRow("NaN right") << 0.0 << notANumber << 1e9 << false;
    QTest::newRow("NaN tolerance") << 0.0 << 0.0 << notANumber << false;
}

void TestPointsVectors::withinTolerance()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, tol);
    QFETCH(bool, expected);
    // The traced variant, with its flag off, must agree with the plain one on every row, so a
    // change to either comparison must be made to both.
    QCOMPARE(isWithinTolerance(a, b, tol), expected);
    QCOMPARE(isWithinToleranceTraced(a, b, tol, false), expected);
}

// The rows pin these bounds for isInRange over [5, 10]. An exclusive lower end needs value > 5 +
// tol (at tol 0.25, 5.25 fails and 5.2500001 passes). An inclusive lower end accepts value >= 5 -
// tol (4.75 passes, 4.7499999 fails). The upper end accepts value < 10 + tol when exclusive and
// value <= 10 + tol when inclusive. lessWithTolerance follows the same upper rule, with 5 as its
// bound.
void TestPointsVectors::lessAndRange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("lowerInclusive");
    QTest::addColumn<bool>("upperInclusive");
    QTest::addColumn<bool>("expected");
    // isInRange over [5, 10].
    QTest::newRow("range lower exclusive") << "range" << 5.0 << 0.01 << false << false << false;
    QTest::newRow("range lower inclusive") << "range" << 5.0 << 0.01 << true << false << true;
    QTest::newRow("range upper within tol") << "range" << 10.005 << 0.01 << false << false << true;
    QTest::newRow("range lower at tol, exclusive") << "range" << 5.25 << 0.25 << false << false << false;
    QTest::newRow("range just above lower tol") << "range" << 5.2500001 << 0.25 << false << false << true;
    QTest::newRow("range below lower, inclusive") << "range" << 4.75 << 0.25 << true << false << true;
    QTest::newRow("range beyond lower, inclusive") << "range" << 4.7499999 << 0.25 << true << true << false;
    QTest::newRow("range upper at tol, exclusive") << "range" << 10.25 << 0.25 << false << false << false;
    QTest::newRow("range upper at tol, inclusive") << "range" << 10.25 << 0.25 << false << true << true;
    QTest::newRow("range beyond upper") << "range" << 10.2500001 << 0.25 << true << true << false;
    // lessWithTolerance (value, 5, orEqual = lowerInclusive, tol).
    QTest::newRow("less inside band") << "less" << 5.009 << 0.01 << false << false << true;
    QTest::newRow("less at band, strict") << "less" << 5.25 << 0.25 << false << false << false;
    QTest::newRow("less at band, or equal") << "less" << 5.25 << 0.25 << true << false << true;
    QTest::newRow("less above band") << "less" << 5.2500001 << 0.25 << true << false << false;
}

void TestPointsVectors::lessAndRange()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(double, tol);
    QFETCH(bool, lowerInclusive);
    QFETCH(bool, upperInclusive);
    QFETCH(bool, expected);
    // kind selects which helper a row runs. For the "less" rows lowerInclusive serves as the
    // orEqual flag, and upperInclusive is ignored.
    if (kind == QLatin1String("range"))
        QCOMPARE(isInRange(value, 5.0, 10.0, lowerInclusive, upperInclusive, tol), expected);
    else
        QCOMPARE(lessWithTolerance(value, 5.0, lowerInclusive, tol), expected);
}

// For vectors a difference of exactly eps still counts as equal, while 1e-5 does not. HostXYZ
// below draws the line the other way and treats exactly eps as unequal.
void TestPointsVectors::vectorEquality_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<bool>("expected");
    QTest::newRow("0.0000099") << 0.0000099 << true;
    QTest::newRow("single eps") << eps << true;
    QTest::newRow("double 1e-5") << 1e-5 << false;
    QTest::newRow("0.0000100001") << 0.0000100001 << false;
}

void TestPointsVectors::vectorEquality()
{
    QFETCH(double, delta);
    QFETCH(bool, expected);
    // Each pass offsets one axis, the z axis by a negative amount, so the result must not depend
    // on which component differs or on its sign.
    for (int axis = 0; axis < 3; ++axis) {
        const VLVector3D a(0.0, 0.0, 0.0);
        const VLVector3D b(axis == 0 ? delta : 0.0, axis == 1 ? delta : 0.0, axis == 2 ? -delta : 0.0);
        QCOMPARE(a == b, expected);
        QCOMPARE(a != b, !expected);
    }
}

// HostXYZ equality goes by distance and is strict: (eps, 0, 0) is unequal while 9.99e-6 is equal.
// The diagonal row has a length of about 1.13e-5, though each of its components is 8e-6.
void TestPointsVectors::hostEquality_data()
{
    QTest::addColumn<HostXYZ>("b");
    QTest::addColumn<bool>("expected");
    QTest::newRow("z 0.000009") << xyz(0, 0, 0.000009) << true;
    // Each component inside but the distance not.
    QTest::newRow("diagonal 8e-6") << xyz(8e-6, 8e-6, 0) << false;
    QTest::newRow("exactly single eps") << xyz(eps, 0, 0) << false;
    QTest::newRow("just below single eps") << xyz(9.99e-6, 0, 0) << true;
    QTest::newRow("NaN") << xyz(notANumber, 0, 0) << false;
}

void TestPointsVectors::hostEquality()
{
    QFETCH(HostXYZ, b);
    QFETCH(bool, expected);
    const HostXYZ a = xyz(0, 0, 0);
    // Both operand orders are checked so the comparison stays symmetric, and != must be the exact
    // negation of ==.
    QCOMPARE(a == b, expected);
    QCOMPARE(b == a, expected);
    QCOMPARE(a != b, !expected);
}

// Ordering compares x, then y, then z. x and y each have a dead band of 0.01 inside which the next
// axis decides: 0.009 and 0.01 fall inside, 0.011 and 0.0101 outside. z is compared exactly, so a
// point can be less than a point it also equals, as the two 9e-6 rows show.
void TestPointsVectors::hostOrdering_data()
{
    QTest::addColumn<HostXYZ>("a");
    QTest::addColumn<HostXYZ>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("lessOrEqual");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("greaterOrEqual");
    QTest::newRow("x in dead band, y decides")
        << xyz(0, 0, 0) << xyz(0.009, 5, 0) << true << true << false << false;
    QTest::newRow("x beyond dead band decides")
        << xyz(0.011, 0, 0) << xyz(0, 5, 0) << false << false << true << true;
    QTest::newRow("z exactly, though equal")
        << xyz(0, 0, 0) << xyz(0, 0, 0.000009) << true << true << false << false;
    QTest::newRow("z exactly, reversed")
        << xyz(0, 0, 0.000009) << xyz(0, 0, 0) << false << true << false << true;
    // This row expects a < b and a <= b to fail and a > b to hold. x lies in the band and y and z
    // are equal, so nothing makes a less, while the 0.005 distance keeps the points unequal.
    QTest::newRow("0.005 apart in x: neither")
        << xyz(0, 0, 0) << xyz(0.005, 0, 0) << false << false << true << true;
    QTest::newRow("y in dead band, z decides")
        << xyz(0, 0.01, 3) << xyz(0, 0, 4) << true << true << false << false;
    QTest::newRow("y beyond dead band")
        << xyz(0, 0.0101, 3) << xyz(0, 0, 4) << false << false << true << true;
}

void TestPointsVectors::hostOrdering()
{
    QFETCH(HostXYZ, a);
    QFETCH(HostXYZ, b);
    QFETCH(bool, less);
    QFETCH(bool, lessOrEqual);
    QFETCH(bool, greater);
    QFETCH(bool, greaterOrEqual);
    QCOMPARE(a < b, less);
    QCOMPARE(a <= b, lessOrEqual);
    QCOMPARE(a > b, greater);
    QCOMPARE(a >= b, greaterOrEqual);
}

void TestPointsVectors::equalOrOpposite()
{
    // isEqualOrOpposite accepts b when it matches a or -a within 0.001. (-1, 2, -3) matches
    // neither, since only two of its signs are flipped.
    QVERIFY(isEqualOrOpposite(xyz(1, 2, 3), xyz(1.0005, 2, 3), 0.001));
    QVERIFY(isEqualOrOpposite(xyz(1, 2, 3), xyz(-1, -2.0005, -3), 0.001));
    QVERIFY(!isEqualOrOpposite(xyz(1, 2, 3), xyz(-1, 2, -3), 0.001));
    // isEqualWithin's bound is inclusive: differences of exactly 0.25 pass and 0.2500001 fails.
    QVERIFY(isEqualWithin(xyz(1, 2, 3), xyz(1.25, 1.75, 3), 0.25));
    QVERIFY(!isEqualWithin(xyz(1, 2, 3), xyz(1, 2, 3.2500001), 0.25));
}

void TestPointsVectors::hostArithmetic()
{
    const HostXYZ a = xyz(1, 2, 3);
    const HostXYZ b = xyz(4, -5, 6);
    const HostXYZ sum = a + b;
    QCOMPARE(sum.x, 5.0);
    QCOMPARE(sum.y, -3.0);
    QCOMPARE((a - b).z, -3.0);
    QCOMPARE((-a).y, -2.0);
    QCOMPARE((2.0 * a).z, 6.0);
    QCOMPARE((a * 2.0).x, 2.0);
    QCOMPARE((b / 2.0).y, -2.5);
    // 1*4 + 2*(-5) + 3*6 = 12.
    QCOMPARE(dotProduct(a, b), 4.0 - 10.0 + 18.0);
    // The 3-4-12 vector has an exact length of 13, so length, norm and the unit vector can all be
    // compared exactly.
    QCOMPARE(vectorLength(xyz(3, 4, 12)), 13.0);
    QCOMPARE(vectorNorm(xyz(3, 4, 12)), 13.0);
    const HostXYZ unit = unitVector(xyz(3, -4, 12));
    QCOMPARE(unit.x, 3.0 / 13.0);
    QCOMPARE(unit.y, -4.0 / 13.0);
    QCOMPARE(unit.z, 12.0 / 13.0);
    // No length, no direction: zero rather than a division by zero.
    const HostXYZ none = unitVector(xyz(0, 0, 0));
    QVERIFY(none.x == 0.0 && none.y == 0.0 && none.z == 0.0);
    const HostXYZ normal = crossProduct(xyz(1, 0, 0), xyz(0, 1, 0));
    QVERIFY(normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0);
    // Each output component of transformByRows is one row dotted with a: (0,1,0)·(1,2,3) = 2,
    // (-1,0,0)·(1,2,3) = -1, and (0,0,2)·(1,2,3) = 6.
    const HostXYZ rows[3] = {xyz(0, 1, 0), xyz(-1, 0, 0), xyz(0, 0, 2)};
    const HostXYZ t = transformByRows(rows, a);
    QCOMPARE(t.x, 2.0);
    QCOMPARE(t.y, -1.0);
    QCOMPARE(t.z, 6.0);
}

// isNull treats a length up to and including 0.001 as null; 0.0011 is not null.
void TestPointsVectors::nullAndParallel_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("0.0005") << 0.0005 << true;
    QTest::newRow("0.001") << 0.001 << true;
    QTest::newRow("0.0011") << 0.0011 << false;
}

void TestPointsVectors::nullAndParallel()
{
    QFETCH(double, length);
    QFETCH(bool, isNull);
    QCOMPARE(VLVector3D(length, 0, 0).isNull(), isNull);
    QCOMPARE(VLVector3D(0, 0, -length).isNull(), isNull);
    // The parallel test is not normalised: the same small angle passes for
    // short vectors and fails for long ones.
    const VLVector3D x(1, 0, 0);
    // x is expected to be parallel to (1, length, 0) exactly when length is within the same 0.001
    // bound that isNull uses.
    QCOMPARE(x.isParallel(VLVector3D(1, length, 0)), isNull);
    QVERIFY(!VLVector3D(1000, 0, 0).isParallel(VLVector3D(1000, 0.5, 0)));
    // Vectors pointing in opposite directions count as parallel.
    QVERIFY(VLVector3D(1, 0, 0).isParallel(VLVector3D(-5, 0, 0)));
}

void TestPointsVectors::vectorOperations()
{
    const VLVector3D a(1, 0, 0);
    const VLVector3D b(0, 1, 0);
    QCOMPARE(a.crossProduct(b), VLVector3D(0, 0, 1));
    QCOMPARE(b.crossProduct(a), VLVector3D(0, 0, -1));
    QCOMPARE(a.minus(b), a - b);
    QCOMPARE(a.dotProduct(b), 0.0);
    QCOMPARE(VLVector3D(3, 4, 0).norm(), 5.0);
    QCOMPARE(VLVector3D(3, 4, 0).normalized(), VLVector3D(0.6, 0.8, 0));
    QCOMPARE(VLVector3D(0, 3, 4).distance(VLVector3D(0, 0, 0)), 5.0);
    // angle returns degrees.
    QCOMPARE(a.angle(b), 90.0);
    QCOMPARE(a.angle(-a), 180.0);
    // Rounding would push the cosine of equal vectors above 1.
    const VLVector3D odd(0.1, 1.2, 0.7);
    QVERIFY(odd.dotProduct(odd) / (odd.norm() * odd.norm()) > 1.0);
    QCOMPARE(odd.angle(odd), 0.0);
    // The perpendicular tolerance is inclusive: the dot product with a is 0.001 for the first
    // vector and 0.0011 for the second.
    QVERIFY(a.isPerpendicular(VLVector3D(0.001, 1, 0), 0.001));
    QVERIFY(!a.isPerpendicular(VLVector3D(0.0011, 1, 0), 0.001));
    const VLVector3D zero(0, 0, 0);
    // unitVector for HostXYZ returns zero for a zero vector, but normalising a zero VLVector3D
    // gives NaN in every component.
    const VLVector3D n = zero.normalized();
    QVERIFY(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
    VLVector3D c(1, 1, 1);
    c += VLVector3D(1, 2, 3);
    QCOMPARE(c, VLVector3D(2, 3, 4));
    QCOMPARE(c * 0.5, VLVector3D(1, 1.5, 2));
    QCOMPARE(c / 2.0, VLVector3D(1, 1.5, 2));
    // The two-point constructor gives end minus start: (4-1, 4-2, 4-3) = (3, 2, 1).
    const VLVector3D fromPoints(VLPoint3D(1, 2, 3), VLPoint3D(4, 4, 4));
    QCOMPARE(fromPoints, VLVector3D(3, 2, 1));
    QCOMPARE(VLVector3D(xyz(7, 8, 9)).toXYZ().y, 8.0);
}

void TestPointsVectors::transformedNeedsThreeRows()
{
    const VLVector3D v(1, 2, 3);
    // transformed returns the vector unchanged unless it gets three rows; the empty list and the
    // two-row list both return v.
    QCOMPARE(v.transformed({}), v);
    QCOMPARE(v.transformed({VLVector3D(0, 1, 0), VLVector3D(1, 0, 0)}), v);
    const VLVectorList rows{VLVector3D(0, 1, 0), VLVector3D(1, 0, 0), VLVector3D(0, 0, -1)};
    // Each result component is a row dotted with v: (0,1,0)·v = 2, (1,0,0)·v = 1, and (0,0,-1)·v =
    // -3.
    QCOMPARE(v.transformed(rows), VLVector3D(2, 1, -3));
}

void TestPointsVectors::pointOperations()
{
    VLPoint3D p(xyz(1, 2, 3));
    const VLPoint3D q(4, 6, 3);
    // (4-1, 6-2, 3-3) = (3, 4, 0).
    QCOMPARE(q - p, VLVector3D(3, 4, 0));
    p += VLVector3D(1, 1, 1);
    QCOMPARE(p.toXYZ().z, 4.0);
    // After += p is (2, 3, 4). The tolerance is inclusive, so an offset of 0.01 passes and 0.02
    // fails.
    QVERIFY(p.isEqualWithin(VLPoint3D(2.01, 3, 4), 0.01));
    QVERIFY(!p.isEqualWithin(VLPoint3D(2.02, 3, 4), 0.01));
    // Half of 3000 * 3000 is 4,500,000; collinear points give an area of 0.
    QCOMPARE(VLPoint3D(0, 0, 0).triangleArea(VLPoint3D(3000, 0, 0), VLPoint3D(0, 3000, 0)),
             4500000.0);
    QCOMPARE(VLPoint3D(0, 0, 0).triangleArea(VLPoint3D(1, 1, 1), VLPoint3D(2, 2, 2)), 0.0);
}

void TestPointsVectors::textAndDebugOutput()
{
    // toString puts "Coord" in front of the coordinates. QDebug of a vector prints the same text,
    // while a point prints without the prefix.
    QCOMPARE(VLVector3D(1, 2.5, -0.000123456789012).toString(),
             QStringLiteral("Coord (1, 2.5, -0.000123456789)"));
    QString text;
    QDebug(&text) << VLPoint3D(1, 2.5, -3);
    QCOMPARE(text.trimmed(), QStringLiteral("(1, 2.5, -3)"));
    text.clear();
    QDebug(&text) << VLVector3D(1, 2, 3);
    QCOMPARE(text.trimmed(), QStringLiteral("Coord (1, 2, 3)"));
    text.clear();
    // HostXYZ debug output pads with spaces, so its content is compared with all spaces removed,
    // and the closing " )" is checked on its own.
    QDebug(&text) << xyz(1, 2, 3);
    QCOMPARE(text.simplified().remove(QLatin1Char(' ')), QStringLiteral("(1,2,3)"));
    QVERIFY(text.trimmed().endsWith(QLatin1String(" )")));
}

void TestPointsVectors::undefinedPointIsInfinite()
{
    // Each coordinate of undefinedPoint must be positive infinity, and the point must convert
    // implicitly to VLVector3D with its values intact.
    QVERIFY(std::isinf(undefinedPoint.x) && undefinedPoint.x > 0);
    QVERIFY(std::isinf(undefinedPoint.y) && undefinedPoint.y > 0);
    QVERIFY(std::isinf(undefinedPoint.z) && undefinedPoint.z > 0);
    const VLVector3D answer = undefinedPoint;
    QVERIFY(answer.x == undefinedPoint.x);
}

// The dead band makes the order intransitive (it has cycles), which the
// introsort of std::sort does not survive. The stable sort stays inside the
// range, keeps every point, and still orders points that lie far apart.
void TestPointsVectors::sortingWithDeadBandIsSafe()
{
    // a < b and b < c hold because x differs by 0.008, inside the band, and y rises. c < a holds
    // because x differs by 0.016, outside the band, which closes the cycle.
    const HostXYZ a = xyz(0.016, 0, 0);
    const HostXYZ b = xyz(0.008, 5, 0);
    const HostXYZ c = xyz(0, 10, 0);
    QVERIFY(a < b && b < c && c < a);

    // The fixed seed gives the same points on every run. x clusters at 0, 100, up to 500 with a
    // spread of up to 0.02, wider than the 0.01 band, and z takes 0, 0.004 or 0.008. Ties and
    // cycles therefore occur inside each cluster, while the clusters stay far apart.
    QRandomGenerator random(20261215);
    QVector<HostXYZ> points;
    for (int i = 0; i < 3000; ++i) {
        const int cluster = random.bounded(6);
        points.append(xyz(cluster * 100.0 + random.bounded(0.02), random.bounded(10.0),
                          random.bounded(3) * 0.004));
    }
    QVector<HostXYZ> sorted = points;
    stableSortByPosition(sorted.begin(), sorted.end());
    QCOMPARE(sorted.size(), points.size());
    // Only the cluster order is checked, taken as floor(x / 100). The order within a cluster is
    // not defined, because of the cycles.
    for (int i = 1; i < sorted.size(); ++i)
        QVERIFY2(std::floor(sorted.at(i - 1).x / 100.0) <= std::floor(sorted.at(i).x / 100.0),
                 "clusters out of order");

    // Sorting both copies by an exact lexicographic key and comparing them element by element
    // shows the result is a permutation of the input, with no point lost or duplicated.
    auto key = [](const HostXYZ &p) { return std::make_tuple(p.x, p.y, p.z); };
    std::sort(points.begin(), points.end(),
              [&key](const HostXYZ &l, const HostXYZ &r) { return key(l) < key(r); });
    std::sort(sorted.begin(), sorted.end(),
              [&key](const HostXYZ &l, const HostXYZ &r) { return key(l) < key(r); });
    for (int i = 0; i < points.size(); ++i)
        QVERIFY(key(points.at(i)) == key(sorted.at(i)));

    // Sorting records by their position point works the same way.
    struct Sample { HostXYZ position; int id; };
    // id 3 at x = 0 and id 2 at x = 0.005 share an x band, so y decides and 1 comes before 3. id 1
    // at x = 200 comes last.
    QVector<Sample> samples{{xyz(200, 0, 0), 1}, {xyz(0.005, 3, 0), 2}, {xyz(0, 1, 0), 3}};
    stableSortByPosition(samples.begin(), samples.end(), [](const Sample &s) { return s.position; });
    QCOMPARE(samples.at(0).id, 3);
    QCOMPARE(samples.at(1).id, 2);
    QCOMPARE(samples.at(2).id, 1);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object, since nothing here
// uses a screen.
QTEST_APPLESS_MAIN(TestPointsVectors)
#include "tst_pointsVectors.moc"
