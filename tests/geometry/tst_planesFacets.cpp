/*
 * Checks plane and facet geometry: planes built from two directions, in-plane tests with their
 * absolute and angular tolerances, projection and distance, and facets that take vertices one at a
 * time and refuse duplicates and off-plane points. It also covers vertex moves and walks, deep
 * copies, and free polygon helpers for normals, transforms, area and centroid. A plane's normal is
 * the normalised u × v. A facet takes its origin and u from its first two vertices and its plane
 * from the first vertex off their line. Several checks expect exact debug messages through
 * QTest::ignoreMessage, which fails the test if the message never comes.
 */
#include "geometry/PolygonTools.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLPlan3D.h"
#include "simhost/SimHost.h"
#include "simhost/SimVertexList.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

// Lets VLVector3D serve as a column type in the rows of areaAndCentroid.
Q_DECLARE_METATYPE(VLVector3D)

namespace {
// Each component of a unit vector at 45 degrees between x and y, as in v of the square facet.
const double halfSqrt2 = std::sqrt(0.5);

// Pushes a 1000 by 1000 square at height z, counter-clockwise seen from +z, so the facet normal is
// +z. A failing QVERIFY returns from this helper only, but the test is still marked failed.
void pushSquare(VLFacet3D &facet, double z)
{
    QVERIFY(facet.pushVertex(0, 0, z));
    QVERIFY(facet.pushVertex(1000, 0, z));
    QVERIFY(facet.pushVertex(1000, 1000, z));
    QVERIFY(facet.pushVertex(0, 1000, z));
}

// Compares each component within an absolute tol, for results that come from square roots or
// projections.
bool nearly(const VLVector3D &a, const VLVector3D &b, double tol = 1e-9)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// Origin at 0, u along x and v along y, so its normal is (0, 0, 1) and being in the plane means z
// is near 0.
const VLPlan3D groundPlane(VLPoint3D(0, 0, 0), VLVector3D(1, 0, 0), VLVector3D(0, 1, 0));
} // namespace

class TestPlanesFacets : public QObject
{
    Q_OBJECT

private slots:
    void planeFromDirections();
    void setDirectionRules();
    void inPlanIsAngular_data();
    void inPlanIsAngular();
    void projection();
    void distances();
    void moveToFollowsNormal();
    void squareFacet();
    void facetFromHostOutline();
    void pushRefusals_data();
    void pushRefusals();
    void collinearStartThenPlane();
    void validPlanCheck();
    void moveVertexOntoAnother();
    void moveVertexOutOfPlan();
    void nextVertexWalk();
    void moveToPlanProjectsVertices();
    void copyIsDeep();
    void polygonHelpers();
    void areaAndCentroid_data();
    void areaAndCentroid();
};

// A default plane is not valid and has a zero normal. With u = (2, 0, 0) and v = (0, 0, 5), u × v
// = (0, -10, 0), which normalises to (0, -1, 0).
void TestPlanesFacets::planeFromDirections()
{
    const VLPlan3D empty;
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.normal(), VLVector3D(0, 0, 0));

    const VLPlan3D plane(VLPoint3D(1, 2, 3), VLVector3D(2, 0, 0), VLVector3D(0, 0, 5));
    QVERIFY(plane.isValid());
    QCOMPARE(plane.u(), VLVector3D(2, 0, 0)); // taken as given
    QCOMPARE(plane.normal(), VLVector3D(0, -1, 0));
    // Against this normal, the in-plane limit for a direction lies between a y of 0.0001 and a y
    // of 0.00011.
    QVERIFY(plane.isDirectionInPlan(VLVector3D(1, 0.0001, 1)));
    QVERIFY(!plane.isDirectionInPlan(VLVector3D(1, 0.00011, 1)));
    QVERIFY(plane.isPerpendicularTo(VLVector3D(0, 3, 0)));
    // A zero vector counts as perpendicular to nothing, even on the default plane.
    QVERIFY(!empty.isPerpendicularTo(VLVector3D(0, 0, 0)));

    // Points with y = 2 and directions spanning x and z give the same plane as plane, even with
    // another origin and other axes. Moving to y = 3, or turning to the ground plane, does not.
    const VLPlan3D shifted(VLPoint3D(50, 2, -7), VLVector3D(1, 0, 1), VLVector3D(0, 0, 1));
    QVERIFY(plane.isSamePlan(shifted));
    const VLPlan3D parallelApart(VLPoint3D(50, 3, -7), VLVector3D(1, 0, 0), VLVector3D(0, 0, 1));
    QVERIFY(!plane.isSamePlan(parallelApart));
    QVERIFY(!plane.isSamePlan(groundPlane));
}

// Unlike the constructor, setU and setV normalise what they keep; a vector of length 0.0005 counts
// as null.
void TestPlanesFacets::setDirectionRules()
{
    VLPlan3D plane;
    QVERIFY(!plane.setU(VLVector3D(0.0005, 0, 0)));            // null
    QVERIFY(plane.setU(VLVector3D(10, 0, 0)));                 // v null: normalised, no normal
    QCOMPARE(plane.u(), VLVector3D(1, 0, 0));
    QCOMPARE(plane.normal(), VLVector3D(0, 0, 0));
    // u × v = (1, 0, 0) × (0, 0, -1) = (0, 1, 0).
    QVERIFY(plane.setV(VLVector3D(0, 0, -3)));
    QCOMPARE(plane.v(), VLVector3D(0, 0, -1));
    QCOMPARE(plane.normal(), VLVector3D(0, 1, 0));
    QVERIFY(!plane.setU(VLVector3D(0, 0, 7)));                 // parallel to v: refused
    // A refused setU leaves u as it was.
    QCOMPARE(plane.u(), VLVector3D(1, 0, 0));
    // (0, 1, 0) × (0, 0, -1) = (-1, 0, 0).
    QVERIFY(plane.setU(VLVector3D(0, 1, 0)));
    QCOMPARE(plane.normal(), VLVector3D(-1, 0, 0));
}

// A point within about 1e-5 of the plane is in it whatever tol is. A point just beyond is out even
// with tol 0.5, because its offset from the origin lies along the normal. The other rows treat tol
// as a cosine limit between the offset and the normal: 0.00099 / 1000 is 9.9e-7, inside 1e-6;
// 0.00101 / 1000 is 1.01e-6, outside; the same 0.00101 at 1e6 is 1.01e-9, inside.
void TestPlanesFacets::inPlanIsAngular_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("tol");
    QTest::addColumn<bool>("expected");
    QTest::newRow("offset within single eps") << 0.0 << 0.000009 << 0.0 << true;
    QTest::newRow("offset beyond single eps") << 0.0 << 0.000011 << 0.5 << false;
    QTest::newRow("cosine just inside") << 1000.0 << 0.00099 << 1e-6 << true;
    QTest::newRow("cosine just outside") << 1000.0 << 0.00101 << 1e-6 << false;
    QTest::newRow("far point, same offset") << 1e6 << 0.00101 << 1e-6 << true;
}

void TestPlanesFacets::inPlanIsAngular()
{
    QFETCH(double, x);
    QFETCH(double, z);
    QFETCH(double, tol);
    QFETCH(bool, expected);
    QCOMPARE(groundPlane.isInPlan(VLPoint3D(x, 0, z), tol), expected);
    // A default plane holds no point, even the origin with a wide tol.
    QVERIFY(!VLPlan3D().isInPlan(VLPoint3D(0, 0, 0), 1.0));
}

// Projection gives an empty result for a null direction, with a debug message, and also for a
// direction nearly parallel to the plane.
void TestPlanesFacets::projection()
{
    QTest::ignoreMessage(QtDebugMsg, "VL3DPlan::projectInPlan: cannot project along a null vector");
    QVERIFY(!groundPlane.projectInPlan(VLPoint3D(1, 2, 3), VLVector3D(0, 0, 0)));
    QVERIFY(!groundPlane.projectInPlan(VLPoint3D(1, 2, 3), VLVector3D(1, 1, 0.0001)));

    const auto copy = groundPlane.projectInPlan(VLPoint3D(5, 6, 0), VLVector3D(0, 0, 1));
    QVERIFY(copy);
    QCOMPARE(copy->toXYZ().x, 5.0);

    // From (0, 0, 100) along (1, 0, -1), the line reaches z = 0 after 100 steps, at (100, 0, 0).
    const auto slanted = groundPlane.projectInPlan(VLPoint3D(0, 0, 100), VLVector3D(1, 0, -1));
    QVERIFY(slanted);
    QVERIFY(nearly(*slanted - VLPoint3D(0, 0, 0), VLVector3D(100, 0, 0)));
}

void TestPlanesFacets::distances()
{
    QCOMPARE(groundPlane.signedDistance(VLPoint3D(3, 4, 0)), 0.0);
    QCOMPARE(groundPlane.distance(VLPoint3D(3, 4, 0)), 0.0);
    QCOMPARE(groundPlane.distance(VLPoint3D(3, 4, 25)), 25.0);
    // The sign follows the way from the point to its projection.
    QCOMPARE(groundPlane.signedDistance(VLPoint3D(3, 4, 25)), -25.0);
    QCOMPARE(groundPlane.signedDistance(VLPoint3D(3, 4, -25)), 25.0);
    // A default plane gives distance 0 instead of failing.
    QCOMPARE(VLPlan3D().distance(VLPoint3D(3, 4, 25)), 0.0);
}

// moveTo shifts the origin only along the normal, to the target's height, so (70, -20, 30) brings
// it to (0, 0, 30). translate adds the whole vector.
void TestPlanesFacets::moveToFollowsNormal()
{
    VLPlan3D plane = groundPlane;
    plane.moveTo(VLPoint3D(70, -20, 30));
    QVERIFY(nearly(plane.origin() - VLPoint3D(0, 0, 0), VLVector3D(0, 0, 30)));
    plane.translate(VLVector3D(1, 2, 3));
    QVERIFY(nearly(plane.origin() - VLPoint3D(0, 0, 0), VLVector3D(1, 2, 33)));
}

// Index 7 is kept as given. The facet becomes valid at the third vertex. Its origin is the first
// vertex, u is the unit direction to the second, and v is the unit direction to the third, (1000,
// 1000, 0) / 1414.2, which is not made orthogonal to u.
void TestPlanesFacets::squareFacet()
{
    VLFacet3D facet(7);
    QVERIFY(facet.pushVertex(0, 0, 0));
    QVERIFY(facet.pushVertex(1000, 0, 0));
    QVERIFY(!facet.isValid());
    QVERIFY(facet.pushVertex(1000, 1000, 0));
    QVERIFY(facet.isValid());
    QCOMPARE(facet.origin().toXYZ().x, 0.0);
    QCOMPARE(facet.u(), VLVector3D(1, 0, 0));
    QVERIFY(nearly(facet.v(), VLVector3D(halfSqrt2, halfSqrt2, 0)));
    QCOMPARE(facet.normal(), VLVector3D(0, 0, 1));
    QVERIFY(facet.pushVertex(0, 1000, 0));
    QCOMPARE(facet.vertexCount(), 4);
    QCOMPARE(facet.index(), 7);
    QCOMPARE(facet.area(), 1000000.0);
    QCOMPARE(facet.originFanArea(), 1000000.0);
    QVERIFY(nearly(facet.centroid() - VLPoint3D(0, 0, 0), VLVector3D(500, 500, 0)));

    // moveTo moves the vertices in place. The pointer from vertexAt stays valid and sees the new
    // height, and the area is unchanged.
    VLPoint3D *first = facet.vertexAt(0);
    facet.moveTo(VLPoint3D(10, 10, 5000));
    QCOMPARE(facet.vertexAt(0), first);
    QCOMPARE(first->z, 5000.0);
    QCOMPARE(facet.origin().z, 5000.0);
    QCOMPARE(facet.originFanArea(), 1000000.0);
    QCOMPARE(facet.area(), 1000000.0);

    // An empty facet gives 0 area and a zero centroid.
    QCOMPARE(VLFacet3D().area(), 0.0);
    QCOMPARE(VLFacet3D().centroid().toXYZ().x, 0.0);
}

// A facet built from a host vertex list keeps the given index and applies the same push checks.
// The four points left form a 2000 by 500 rectangle, area 1e6.
void TestPlanesFacets::facetFromHostOutline()
{
    SimHost host;
    // The third point repeats the second and the fifth lies off the plane: both are refused.
    const QVector<HostXYZ> outline{{0, 0, 100}, {2000, 0, 100}, {2000, 0, 100}, {2000, 500, 100},
                                   {1000, 800, 140}, {0, 500, 100}};
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("vertex not in plan")));
    const VLFacet3D facet(host.newVertexList(outline), 4);
    QCOMPARE(facet.index(), 4);
    QCOMPARE(facet.vertexCount(), 4);
    QCOMPARE(facet.normal(), VLVector3D(0, 0, 1));
    QCOMPARE(facet.area(), 1000000.0);
    QCOMPARE(facet.vertexAt(3)->y, 500.0);

    // toVectorList copies every point without the facet's checks, so all six remain, the off-plane
    // one included.
    const VLVectorList vectors = toVectorList(host.newVertexList(outline));
    QCOMPARE(vectors.size(), outline.size());
    QCOMPARE(vectors.at(4), VLVector3D(1000, 800, 140));
    // The normal of the first three points only: here the second and third coincide.
    const HostXYZ none = polygonNormal(host.newVertexList(outline), false);
    QCOMPARE(none.z, 0.0);
    // With three distinct first points the normal is +z, and true asks for it normalised.
    const HostXYZ up = polygonNormal(host.newVertexList({{0, 0, 100}, {2000, 0, 100}, {2000, 500, 100}}), true);
    QCOMPARE(VLVector3D(up), VLVector3D(0, 0, 1));
    // A null list gives an empty vector list and an empty facet.
    QCOMPARE(toVectorList(nullptr).size(), 0);
    QCOMPARE(VLFacet3D(nullptr, 0).vertexCount(), 0);
}

// Works on the triangle (0,0,0), (1000,0,0), (0,1000,0). A point within 1e-4 of a vertex, the
// bound included, is refused silently. Off-plane points are refused with a message that prints
// their offset. The angular limit is 1e-6 at about 707.1 from the first vertex: 0.00072 / 707.1 is
// 1.02e-6, out, and 0.0007 / 707.1 is 9.9e-7, in.
void TestPlanesFacets::pushRefusals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("offPlane");
    QTest::newRow("duplicate within 1e-4") << 0.0 << 0.0 << 0.00005 << false << false;
    QTest::newRow("duplicate at 1e-4") << 1000.0 - 1e-4 << 0.0 << 0.0 << false << false;
    QTest::newRow("off the plane by 0.01") << 500.0 << 500.0 << 0.01 << false << true;
    QTest::newRow("cosine just outside 1e-6") << 500.0 << 500.0 << 0.00072 << false << true;
    QTest::newRow("cosine just inside 1e-6") << 500.0 << 500.0 << 0.0007 << true << false;
    QTest::newRow("in the plane") << 500.0 << 500.0 << 0.0 << true << false;
}

void TestPlanesFacets::pushRefusals()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(bool, accepted);
    QFETCH(bool, offPlane);
    VLFacet3D facet;
    QVERIFY(facet.pushVertex(0, 0, 0));
    QVERIFY(facet.pushVertex(1000, 0, 0));
    QVERIFY(facet.pushVertex(0, 1000, 0));
    // Only the off-plane rows log, so only they expect the message.
    if (offPlane)
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^VLFacet3D::pushVertex: vertex not in plan, distance is \\(500, 500, .*\\) .+")));
    QCOMPARE(facet.pushVertex(x, y, z), accepted);
    // A refused point must leave the count at 3.
    QCOMPARE(facet.vertexCount(), accepted ? 4 : 3);
}

// Collinear first vertices leave the facet invalid, since no direction off u's line is known yet.
void TestPlanesFacets::collinearStartThenPlane()
{
    VLFacet3D facet;
    QVERIFY(facet.pushVertex(0, 0, 0));
    QVERIFY(facet.pushVertex(100, 0, 0));
    QVERIFY(facet.pushVertex(300, 0, 0));
    QVERIFY(!facet.isValid());
    // Accepted without an in-plane test: it is what defines the plane.
    QVERIFY(facet.pushVertex(300, 0, 400));
    QVERIFY(facet.isValid());
    // (1, 0, 0) × (300, 0, 400) = (0, -400, 0), which normalises to (0, -1, 0).
    QCOMPARE(facet.normal(), VLVector3D(0, -1, 0));
    // With the plane now set, y = 1 at about 400 from the origin is a cosine of 2.5e-3, far over
    // the limit.
    QVERIFY(!facet.pushVertex(0, 1, 400));
}

// isAValidPlan takes a duplicate tolerance and a number that appears in its messages; an empty
// facet fails it.
void TestPlanesFacets::validPlanCheck()
{
    VLFacet3D facet;
    QTest::ignoreMessage(QtDebugMsg, "42 is not a valid plan");
    QVERIFY(!facet.isAValidPlan(0.01, 42));
    pushSquare(facet, 0);
    QVERIFY(facet.isAValidPlan(0.01, 42));
    // Two vertices within the caller's tolerance count as one position.
    QVERIFY(facet.pushVertex(0.5, 0, 0));
    // The new vertex is 0.5 from vertex 0. It passes at 0.4 and fails at 0.5, so a distance equal
    // to the tolerance counts as the same position.
    QVERIFY(facet.isAValidPlan(0.4, 42));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                         "^VLFacet3D::isAValidPlan : vertex already in same position 2")));
    QVERIFY(!facet.isAValidPlan(0.5, 42));
}

// Moving vertex 1 onto vertex 2 still moves it, then deletes the vertex already there, and returns
// false. The count drops to 3, the moved pointer stays at index 1 with y = 1000, and the triangle
// (0,0), (1000,1000), (0,1000) has area 500000.
void TestPlanesFacets::moveVertexOntoAnother()
{
    VLFacet3D facet;
    pushSquare(facet, 0);
    VLPoint3D *moving = facet.vertexAt(1);
    VLPoint3D *target = facet.vertexAt(2);
    const VLPoint3D destination = *target;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("This vertex already exists")));
    QTest::ignoreMessage(QtDebugMsg, "VLFacet3D::moveVertex: we delete vertex at the same position");
    QVERIFY(!facet.moveVertex(moving, destination));
    QCOMPARE(facet.vertexCount(), 3);
    QCOMPARE(facet.vertexAt(1), moving);
    QCOMPARE(moving->y, 1000.0);
    QCOMPARE(facet.area(), 500000.0);

    // A point the facet does not own is refused and left untouched.
    VLPoint3D outsider(1, 1, 0);
    QVERIFY(!facet.moveVertex(&outsider, VLPoint3D(2, 2, 0)));
    QCOMPARE(outsider.x, 1.0);
    QVERIFY(facet.moveVertex(moving, VLPoint3D(1000, 900, 0)));
    QCOMPARE(moving->y, 900.0);
}

void TestPlanesFacets::moveVertexOutOfPlan()
{
    VLFacet3D facet;
    pushSquare(facet, 0);
    VLPoint3D *moving = facet.vertexAt(3);
    QTest::ignoreMessage(QtDebugMsg, "VLFacet3D::moveVertex: destination is out of plan");
    // Reported as failed with a message, while the count stays at 4.
    QVERIFY(!facet.moveVertex(moving, VLPoint3D(0, 1000, 10)));
    QCOMPARE(moving->z, 10.0); // moved even so
    QCOMPARE(facet.vertexCount(), 4);
}

// nextVertex(nullptr) gives the first vertex, or nothing on an empty facet. The second argument
// decides whether the last vertex wraps to the first. A vertex the facet does not own gives
// nothing, even with wrap.
void TestPlanesFacets::nextVertexWalk()
{
    VLFacet3D facet;
    QVERIFY(!facet.nextVertex(nullptr, true));
    pushSquare(facet, 0);
    VLPoint3D *last = facet.vertexAt(3);
    QCOMPARE(facet.nextVertex(nullptr, false), facet.vertexAt(0));
    QCOMPARE(facet.nextVertex(facet.vertexAt(1), false), facet.vertexAt(2));
    QCOMPARE(facet.nextVertex(last, true), facet.vertexAt(0));
    QVERIFY(!facet.nextVertex(last, false));
    const VLPoint3D stranger(0, 0, 0);
    QVERIFY(!facet.nextVertex(&stranger, true));
    // vertices() holds the same pointers that vertexAt returns.
    QCOMPARE(facet.vertices().size(), 4);
    QCOMPARE(facet.vertices().at(3), last);
}

// moveToPlan puts each vertex onto the target plane. With the plane raised to z = 100, every
// vertex and the origin reach 100, and the area stays 1e6.
void TestPlanesFacets::moveToPlanProjectsVertices()
{
    VLFacet3D facet;
    pushSquare(facet, 0);
    const VLPlan3D raised(VLPoint3D(0, 0, 100), VLVector3D(1, 0, 0), VLVector3D(0, 1, 0));
    facet.moveToPlan(raised);
    for (const VLPoint3D *vertex : facet.vertices())
        QCOMPARE(vertex->z, 100.0);
    QCOMPARE(facet.origin().z, 100.0);
    QCOMPARE(facet.area(), 1000000.0);

    // A tilted target: the vertices go along its normal.
    const VLPlan3D tilted(VLPoint3D(0, 0, 100), VLVector3D(1, 0, 1), VLVector3D(0, 1, 0));
    // Here the normal is (1, 0, 1) × (0, 1, 0) = (-1, 0, 1).
    facet.moveToPlan(tilted);
    for (const VLPoint3D *vertex : facet.vertices())
        QVERIFY(std::fabs(tilted.distance(*vertex)) < 1e-9);
}

// Copy construction and assignment duplicate the vertices instead of sharing pointers, and both
// carry the index.
void TestPlanesFacets::copyIsDeep()
{
    VLFacet3D facet(3);
    pushSquare(facet, 0);
    VLFacet3D copy(facet);
    QCOMPARE(copy.vertexCount(), 4);
    QVERIFY(copy.vertexAt(0) != facet.vertexAt(0));
    copy.translate(VLVector3D(0, 0, 10));
    QCOMPARE(facet.vertexAt(0)->z, 0.0);
    QCOMPARE(copy.vertexAt(0)->z, 10.0);
    facet = copy;
    QCOMPARE(facet.vertexAt(2)->z, 10.0);
    QCOMPARE(facet.index(), 3);
}

// normalOfVectors crosses the edges from the first point: (10, 0, 0) × (10, 10, 0) = (0, 0, 100),
// or (0, 0, 1) when normalised. Fewer than three points give zero.
void TestPlanesFacets::polygonHelpers()
{
    const VLVectorList square{VLVector3D(0, 0, 0), VLVector3D(10, 0, 0), VLVector3D(10, 10, 0)};
    QCOMPARE(normalOfVectors(square, false), VLVector3D(0, 0, 100));
    QCOMPARE(normalOfVectors(square, true), VLVector3D(0, 0, 1));
    QCOMPARE(normalOfVectors(square.mid(0, 2), true), VLVector3D(0, 0, 0));
    const VLVectorList rows{VLVector3D(1, 2, 3), VLVector3D(4, 5, 6), VLVector3D(7, 8, 9)};
    // transposeRows swaps the rows and columns of the 3 × 3 list.
    const VLVectorList columns = transposeRows(rows);
    QCOMPARE(columns.at(0), VLVector3D(1, 4, 7));
    QCOMPARE(columns.at(2), VLVector3D(3, 6, 9));
    // translateAll subtracts the vector: (10, 0, 0) - (1, 1, 1) = (9, -1, -1).
    const VLVectorList moved = translateAll(square, VLVector3D(1, 1, 1));
    QCOMPARE(moved.at(1), VLVector3D(9, -1, -1));
    // The rows of swap exchange x and y, so (10, 0, 0) becomes (0, 10, 0). With true, (1, 0, 0) is
    // then subtracted, giving (-1, 10, 0); with false it is not.
    const VLVectorList swap{VLVector3D(0, 1, 0), VLVector3D(1, 0, 0), VLVector3D(0, 0, 1)};
    const VLVectorList turned = transformAll(square, swap, VLVector3D(1, 0, 0), true);
    QCOMPARE(turned.at(1), VLVector3D(-1, 10, 0));
    QCOMPARE(transformAll(square, swap, VLVector3D(1, 0, 0), false).at(1), VLVector3D(0, 10, 0));
}

// The L is a 2000 by 1000 block with centroid (1000, 500) plus a 1000 by 1000 block with centroid
// (500, 1500). Its area is 3e6, and x = (2e6 × 1000 + 1e6 × 500) / 3e6 = 5000/6, with y the same.
// Its clockwise order still gives a positive area.
void TestPlanesFacets::areaAndCentroid_data()
{
    QTest::addColumn<VLVectorList>("points");
    QTest::addColumn<bool>("result");
    QTest::addColumn<double>("area");
    QTest::addColumn<VLVector3D>("centroid");
    QTest::newRow("triangle")
        << VLVectorList{VLVector3D(0, 0, 0), VLVector3D(3000, 0, 0), VLVector3D(0, 3000, 0)}
        << true << 4500000.0 << VLVector3D(1000, 1000, 0);
    QTest::newRow("clockwise L in a raised plane")
        << VLVectorList{VLVector3D(0, 0, 50), VLVector3D(0, 2000, 50), VLVector3D(1000, 2000, 50),
                        VLVector3D(1000, 1000, 50), VLVector3D(2000, 1000, 50), VLVector3D(2000, 0, 50)}
        << true << 3000000.0 << VLVector3D(5000.0 / 6.0, 5000.0 / 6.0, 50);
    QTest::newRow("square in a vertical plane")
        << VLVectorList{VLVector3D(100, 0, 0), VLVector3D(100, 0, 1000), VLVector3D(100, 1000, 1000),
                        VLVector3D(100, 1000, 0)}
        << true << 1000000.0 << VLVector3D(100, 500, 500);
    QTest::newRow("collinear") << VLVectorList{VLVector3D(0, 0, 0), VLVector3D(1, 1, 1), VLVector3D(5, 5, 5)}
                               << false << 0.0 << VLVector3D(0, 0, 0);
    // The area here is 0.5 × 1 × 1e-5 = 5e-6.
    QTest::newRow("sliver below 1e-5")
        << VLVectorList{VLVector3D(0, 0, 0), VLVector3D(1, 0, 0), VLVector3D(1, 0.00001, 0)}
        << false << 0.0 << VLVector3D(0, 0, 0);
    QTest::newRow("repeated first point")
        << VLVectorList{VLVector3D(0, 0, 0), VLVector3D(0, 0, 0), VLVector3D(5, 5, 0)}
        << false << 0.0 << VLVector3D(0, 0, 0);
    // Failing inputs give area 0. With one or two points the centroid is still their mean; with
    // none it is zero.
    QTest::newRow("two points") << VLVectorList{VLVector3D(0, 0, 0), VLVector3D(10, 20, 30)} << false
                                << 0.0 << VLVector3D(5, 10, 15);
    QTest::newRow("one point") << VLVectorList{VLVector3D(4, 5, 6)} << false << 0.0
                               << VLVector3D(4, 5, 6);
    QTest::newRow("none") << VLVectorList{} << false << 0.0 << VLVector3D(0, 0, 0);
}

void TestPlanesFacets::areaAndCentroid()
{
    QFETCH(VLVectorList, points);
    QFETCH(bool, result);
    QFETCH(double, area);
    QFETCH(VLVector3D, centroid);
    // Seeded with values no row expects, so gotArea and global must be written on every path to
    // pass.
    double gotArea = -1.0;
    VLVector3D local(9, 9, 9);
    VLVector3D global(9, 9, 9);
    QCOMPARE(polygonAreaAndCentroid(points, gotArea, local, global), result);
    QVERIFY(std::fabs(gotArea - area) < 1e-6);
    QVERIFY2(nearly(global, centroid, 1e-6), qPrintable(global.toString()));
    QVERIFY(!std::isnan(gotArea));
}

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestPlanesFacets)
#include "tst_planesFacets.moc"
