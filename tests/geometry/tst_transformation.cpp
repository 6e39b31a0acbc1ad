/*
 * Tests Transformation, which is given a host factory, a list of element ids, an optional
 * exclusion callback, a plane angle and a plane normal, and moves those elements into the XY plane
 * and back. Each test builds a scene in the simulated host through SceneBuilder and snapshots
 * every element's end points and axes with posesOf. It then constructs a Transformation over the
 * ids, calls rotateToPlanXY and rotateToInitialPlan, and compares snapshots between the calls. The
 * host's call recorder counts transformElements calls, which shows whether a rotation reached the
 * host at all. Other tests read the computed origin and axes directly to check how they were
 * chosen.
 */
#include "geometry/Transformation.h"

#include "support/SceneBuilder.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace {
const double pi = 3.141592653589793;

// Geometry of one element as the host holds it. The three axes sit beside the end points so that a
// pure translation, which leaves the axes unchanged, can be told apart from a turn.
struct ElementPose
{
    HostXYZ start;
    HostXYZ end;
    HostXYZ xAxis;
    HostXYZ yAxis;
    HostXYZ zAxis;
};

using Poses = QMap<SyElementId, ElementPose>;

// Copies every host element's geometry, keyed by id. The host moves elements in place, so only a
// copy lets a test compare before and after.
Poses posesOf(const SceneBuilder &s)
{
    Poses poses;
    for (const auto &entry : s.host().elements()) {
        const SimElement &e = entry.second;
        poses.insert(entry.first, ElementPose{e.start, e.end, e.xAxis, e.yAxis, e.zAxis});
    }
    return poses;
}

// Largest per-coordinate difference: (0, 0, 0) against (1, -3, 2) gives 3. Every tolerance in
// these tests is therefore per axis.
double gap(const HostXYZ &a, const HostXYZ &b)
{
    return std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
}

// Walks only the ids of a. QMap::value gives a default-constructed pose for an id missing from b,
// so both maps are expected to come from the same scene.
double largestGap(const Poses &a, const Poses &b)
{
    double largest = 0.0;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const ElementPose &p = it.value();
        const ElementPose &q = b.value(it.key());
        largest = std::max({largest, gap(p.start, q.start), gap(p.end, q.end), gap(p.xAxis, q.xAxis),
                            gap(p.yAxis, q.yAxis), gap(p.zAxis, q.zAxis)});
    }
    return largest;
}

bool isFinite(const HostXYZ &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Covers the source origin and axes and the two target axes; targetOrigin is not checked.
bool allFinite(const Transformation &t)
{
    return isFinite(t.origin()) && isFinite(t.xAxis()) && isFinite(t.yAxis())
        && isFinite(t.targetXAxis()) && isFinite(t.targetYAxis());
}

// Ids go in the order SceneBuilder added them. That order matters because the first listed element
// supplies the first origin candidate, as originSkipsExcludedButKeepsFirstStart shows.
ISyAPI3DElementIDList *listOf(const SceneBuilder &s)
{
    ISyAPI3DElementIDList *list = s.factory()->createElementIdList();
    for (SyElementId id : s.ids())
        list->append(id);
    return list;
}

// Number of transformElements calls the host has recorded since the scene was built, one per
// rotation that was sent.
int transformCalls(const SceneBuilder &s)
{
    return s.host().recorder().count(QStringLiteral("transformElements"));
}

// A floor of joists: the lowest end point is the start of the second joist.
SceneBuilder floorScene()
{
    return scene()
        .beam().from(0, 0, 2500).to(4000, 0, 2500).add()
        .beam().from(-200, 600, 2480).to(4000, 600, 2500).add()
        .beam().from(0, 1200, 2500).to(4000, 1200, 2520).add();
}

// A portal frame in the vertical plane through (0, 0) and (4000, 2000).
SceneBuilder portalScene()
{
    // In plan both beams run 4000 along x and 2000 along y. The second also rises from 2000 to
    // 3200 and has its own section, so one beam is level and one is inclined.
    return scene()
        .post().from(0, 0, 0).to(0, 0, 3000).add()
        .post().from(4000, 2000, 0).to(4000, 2000, 3000).add()
        .beam().from(0, 0, 3000).to(4000, 2000, 3000).add()
        .beam().from(0, 0, 2000).to(4000, 2000, 3200).section(60, 120).add();
}

// Rafters on a roof face sloping at 30 degrees towards -y.
SceneBuilder roofScene()
{
    // A 4000 mm rafter at 30 degrees runs 4000 cos 30° ≈ 3464 along y and rises 4000 sin 30° =
    // 2000. The height direction (0, -sin 30°, cos 30°) is at right angles to the rafter direction
    // (0, cos 30°, sin 30°), so it is the roof normal.
    const double run = 4000 * std::cos(pi / 6);
    const double rise = 4000 * std::sin(pi / 6);
    SceneBuilder s = scene();
    // Four rafters 800 mm apart along x, all in the same sloping plane.
    for (int i = 0; i < 4; ++i)
        s = s.rafter().from(800.0 * i, 0, 3000).to(800.0 * i, run, 3000 + rise)
                .heightTowards(HostXYZ{0, -std::sin(pi / 6), std::cos(pi / 6)}).add();
    return s;
}

// Any name other than floor or portal gives the roof.
SceneBuilder sceneNamed(const QString &name)
{
    if (name == QLatin1String("floor"))
        return floorScene();
    if (name == QLatin1String("portal"))
        return portalScene();
    return roofScene();
}
} // namespace

class TestTransformation : public QObject
{
    Q_OBJECT

private slots:
    void thereAndBack_data();
    void thereAndBack();
    void horizontalPlaneIsTranslation();
    void inclinedPlaneBecomesXY();
    void verticalPlaneTurnsByMeanInclination();
    void originSkipsExcludedButKeepsFirstStart();
    void callerDecidesExclusion();
    void supportsAreSkipped();
    void noElementsMovesNothing();
    void zeroCountGivesNoTurn();
    void degenerateNormalsStayFinite_data();
    void degenerateNormalsStayFinite();
};

// Each row pairs a scene with a plane angle and a normal: angle 0 with the upright normal for the
// floor, pi/2 with a zero normal for the portal, 30 degrees with the roof's own normal, and a
// plane inclined across the portal.
void TestTransformation::thereAndBack_data()
{
    QTest::addColumn<QString>("sceneName");
    QTest::addColumn<double>("planeAngle");
    QTest::addColumn<double>("nx");
    QTest::addColumn<double>("ny");
    QTest::addColumn<double>("nz");
    QTest::newRow("floor, horizontal") << "floor" << 0.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("portal, vertical") << "portal" << pi / 2 << 0.0 << 0.0 << 0.0;
    QTest::newRow("roof, inclined") << "roof" << pi / 6 << 0.0 << -std::sin(pi / 6) << std::cos(pi / 6);
    // The normal (0.3, -0.2, 0.93) is not of unit length; its norm is about 0.997.
    QTest::newRow("portal, inclined across") << "portal" << 0.4 << 0.3 << -0.2 << 0.93;
}

// Round trip. Each rotation must reach the host exactly once, the first must move something by
// more than 1 mm, and the second must restore every point and axis within 1e-9.
void TestTransformation::thereAndBack()
{
    QFETCH(QString, sceneName);
    QFETCH(double, planeAngle);
    QFETCH(double, nx);
    QFETCH(double, ny);
    QFETCH(double, nz);
    const SceneBuilder s = sceneNamed(sceneName);
    const Poses before = posesOf(s);
    const Transformation t(s.factory(), listOf(s), {}, planeAngle, nx, ny, nz);
    t.rotateToPlanXY();
    QCOMPARE(transformCalls(s), 1);
    const Poses moved = posesOf(s);
    // Without this check, a Transformation that did nothing would pass the round trip.
    QVERIFY(largestGap(before, moved) > 1.0);
    t.rotateToInitialPlan();
    QCOMPARE(transformCalls(s), 2);
    const double restored = largestGap(before, posesOf(s));
    QVERIFY2(restored <= 1e-9, qPrintable(QString::number(restored)));
}

// With angle 0 and normal (0, 0, 1) the target axes equal the source axes, so only a translation
// is left.
void TestTransformation::horizontalPlaneIsTranslation()
{
    const SceneBuilder s = floorScene();
    const Poses before = posesOf(s);
    const Transformation t(s.factory(), listOf(s), {}, 0.0, 0, 0, 1);
    // The origin is the lowest start, (-200, 600, 2480) of the second joist. Every start therefore
    // shifts by (200, -600, -2480) and every x axis stays as it was.
    QCOMPARE(t.origin().x, -200.0);
    QCOMPARE(t.origin().z, 2480.0);
    QCOMPARE(t.targetOrigin().x, 0.0);
    QCOMPARE(t.targetXAxis().x, t.xAxis().x);
    QCOMPARE(t.targetYAxis().y, t.yAxis().y);
    t.rotateToPlanXY();
    const Poses after = posesOf(s);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const ElementPose &p = it.value();
        const ElementPose &q = after.value(it.key());
        const HostXYZ shifted{p.start.x + 200.0, p.start.y - 600.0, p.start.z - 2480.0};
        QVERIFY(gap(q.start, shifted) <= 1e-9);
        QVERIFY(gap(q.xAxis, p.xAxis) <= 1e-12);
    }
    // The second joist's start was the origin, so it lands on (0, 0, 0).
    QVERIFY(gap(after.value(s.ids().at(1)).start, HostXYZ{0, 0, 0}) <= 1e-9);
}

// The target axes are the global x and y, the source x axis lies level in the roof and the source
// y axis runs up it. After rotateToPlanXY every rafter end must lie within 1e-3 of z = 0.
void TestTransformation::inclinedPlaneBecomesXY()
{
    const SceneBuilder s = roofScene();
    const HostXYZ n{0, -std::sin(pi / 6), std::cos(pi / 6)};
    const Transformation t(s.factory(), listOf(s), {}, pi / 6, n.x, n.y, n.z);
    // Up the 30 degree slope the unit direction has z = sin 30° = 0.5, hence the bound of 0.4 on
    // the source y axis.
    QCOMPARE(t.targetXAxis().x, 1.0);
    QCOMPARE(t.targetYAxis().y, 1.0);
    // The y axis is the line of greatest slope, pointing upwards.
    QVERIFY(t.yAxis().z > 0.4);
    // The source x axis runs level across the roof, so its z stays below 1e-6.
    QVERIFY(std::fabs(t.xAxis().z) < 1e-6);
    t.rotateToPlanXY();
    for (const auto &entry : s.host().elements()) {
        QVERIFY(std::fabs(entry.second.start.z) < 1e-3);
        QVERIFY(std::fabs(entry.second.end.z) < 1e-3);
    }
}

// A zero normal is passed for the vertical plane, and the turn still comes from the beams.
void TestTransformation::verticalPlaneTurnsByMeanInclination()
{
    const SceneBuilder s = portalScene();
    const Transformation t(s.factory(), listOf(s), {}, pi / 2, 0, 0, 0);
    // Both beams run at atan(4000 / 2000) from the y axis; the posts do not count.
    const double a = std::atan(2.0);
    const HostXYZ &x = t.xAxis();
    QVERIFY(std::fabs(t.targetXAxis().x - (std::cos(a) * x.x - std::sin(a) * x.y)) < 1e-12);
    QVERIFY(std::fabs(t.targetXAxis().y - (std::cos(a) * x.y + std::sin(a) * x.x)) < 1e-12);
    QCOMPARE(t.targetXAxis().z, x.z);
    // The inclined beam is the reference: its x axis rises.
    QVERIFY(x.z > 0.1);
    // The first listed element is the post standing on (0, 0, 0), so the origin height is 0.
    QCOMPARE(t.origin().z, 0.0);
}

// Elements made as connector or machining never lower the origin, but the first listed element
// seeds it whatever its kind.
void TestTransformation::originSkipsExcludedButKeepsFirstStart()
{
    const SceneBuilder s = scene()
        .element(QStringLiteral("connector")).from(100, 0, -500).to(200, 0, -500).add()
        .beam().from(0, 0, 0).to(4000, 0, 0).add()
        .element(QStringLiteral("machining")).from(0, 0, -900).to(10, 0, -900).add()
        .beam().from(0, 500, 10).to(4000, 500, 10).add();
    // The first listed element gives the first origin even though it is skipped.
    const Transformation t(s.factory(), listOf(s), {}, 0.0, 0, 0, 1);
    // The connector starts at (100, 0, -500). The beams above it cannot lower the origin, and the
    // machining at -900 is skipped.
    QCOMPARE(t.origin().z, -500.0);
    QCOMPARE(t.origin().x, 100.0);

    ISyAPI3DElementIDList *beamsFirst = s.factory()->createElementIdList();
    for (int i : {1, 2, 0})
        beamsFirst->append(s.ids().at(i));
    // The order is beam, machining, connector. The first beam gives (0, 0, 0), and neither later
    // element lowers it.
    const Transformation u(s.factory(), beamsFirst, {}, 0.0, 0, 0, 1);
    QCOMPARE(u.origin().z, 0.0);
    QCOMPARE(u.origin().x, 0.0);
}

// The callback is asked about every listed id in list order, the first one included, and any id it
// returns true for is skipped. With the lowest joist excluded, the origin stays at the first
// joist's start (0, 0, 2500).
void TestTransformation::callerDecidesExclusion()
{
    const SceneBuilder s = floorScene();
    const SyElementId lowest = s.ids().at(1);
    QVector<SyElementId> asked;
    const Transformation t(s.factory(), listOf(s),
                           [&asked, lowest](quint64 id) {
                               asked.append(id);
                               return id == lowest;
                           },
                           0.0, 0, 0, 1);
    QCOMPARE(asked, s.ids());
    QCOMPARE(t.origin().z, 2500.0);
    QCOMPARE(t.origin().x, 0.0);
    QCOMPARE(t.origin().y, 0.0);
}

// Supports are skipped whether built plainly or with a name and material. The origin goes from the
// first beam at z 500 to the second beam's start at 450, and never to the supports at 200 or 100.
void TestTransformation::supportsAreSkipped()
{
    const SceneBuilder s = scene()
        .beam().from(0, 0, 500).to(4000, 0, 500).add()
        .support().from(0, 0, 200).to(0, 0, 400).add()
        .support().name(QStringLiteral("Appui Libre")).material(QStringLiteral("C24"))
            .from(4000, 0, 100).to(4000, 0, 300).add()
        .beam().from(0, 0, 450).to(0, 4000, 450).add();
    const Transformation t(s.factory(), listOf(s), {}, 0.0, 0, 0, 1);
    QCOMPARE(t.origin().z, 450.0);
    QCOMPARE(t.origin().y, 0.0);
}

// An empty id list and a null list both send nothing to the host. The empty one, built with a
// vertical angle and a zero normal, still computes finite axes.
void TestTransformation::noElementsMovesNothing()
{
    const SceneBuilder s = floorScene();
    const Poses before = posesOf(s);
    const Transformation empty(s.factory(), s.factory()->createElementIdList(), {}, pi / 2, 0, 0, 0);
    empty.rotateToPlanXY();
    empty.rotateToInitialPlan();
    const Transformation none(s.factory(), nullptr, {}, 0.0, 0, 0, 1);
    none.rotateToPlanXY();
    QCOMPARE(transformCalls(s), 0);
    QCOMPARE(largestGap(before, posesOf(s)), 0.0);
    QVERIFY(allFinite(empty));
}

// Two posts, the second only 0.000001 out of plumb. Posts do not count towards the inclination, so
// no turn is made.
void TestTransformation::zeroCountGivesNoTurn()
{
    const SceneBuilder s = scene()
        .post().from(1000, 1000, 0).to(1000, 1000, 3000).add()
        .post().from(1000, 1000.000001, 3000).to(1000, 1000, 6000).add();
    const Transformation t(s.factory(), listOf(s), {}, pi / 2, 0, 0, 0);
    QVERIFY(allFinite(t));
    QCOMPARE(t.targetXAxis().x, t.xAxis().x);
    QCOMPARE(t.targetXAxis().y, t.xAxis().y);
    QCOMPARE(t.targetYAxis().x, t.yAxis().x);
    const Poses before = posesOf(s);
    t.rotateToPlanXY();
    QCOMPARE(transformCalls(s), 1);
    // Translation only: the first post's foot (1000, 1000, 0) goes to the origin and its top to
    // height 3000.
    const SimElement *post = s.host().element(s.ids().at(0));
    QVERIFY(gap(post->start, HostXYZ{0, 0, 0}) <= 1e-9);
    QVERIFY(gap(post->end, HostXYZ{0, 0, 3000}) <= 1e-9);
    t.rotateToInitialPlan();
    QVERIFY(largestGap(before, posesOf(s)) <= 1e-9);
}

// translationOnly marks the rows whose target axes must equal the source axes: the upright normal
// and the NaN normal. Two rows sit on either side of nz = 1e-5, as their names say.
void TestTransformation::degenerateNormalsStayFinite_data()
{
    QTest::addColumn<double>("planeAngle");
    QTest::addColumn<double>("nx");
    QTest::addColumn<double>("ny");
    QTest::addColumn<double>("nz");
    QTest::addColumn<bool>("translationOnly");
    QTest::newRow("inclined angle, vertical normal") << 0.7 << 1.0 << 0.0 << 0.0 << false;
    QTest::newRow("inclined angle, nz 1e-300") << 0.7 << 0.0 << 1.0 << 1e-300 << false;
    QTest::newRow("inclined angle, nz just inside 1e-5") << 0.7 << 0.6 << 0.8 << 9e-6 << false;
    QTest::newRow("inclined angle, nz just outside 1e-5") << 0.7 << 0.6 << 0.8 << 2e-5 << false;
    QTest::newRow("inclined angle, upright normal") << 0.7 << 0.0 << 0.0 << 1.0 << true;
    QTest::newRow("inclined angle, zero normal") << 0.7 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("inclined angle, NaN normal") << 0.7 << std::nan("") << 0.0 << 1.0 << true;
}

// Whatever the normal, the computed axes and every moved point must stay finite and one transform
// must be sent. The round trip must also restore the portal within 1e-9.
void TestTransformation::degenerateNormalsStayFinite()
{
    QFETCH(double, planeAngle);
    QFETCH(double, nx);
    QFETCH(double, ny);
    QFETCH(double, nz);
    QFETCH(bool, translationOnly);
    const SceneBuilder s = portalScene();
    const Poses before = posesOf(s);
    const Transformation t(s.factory(), listOf(s), {}, planeAngle, nx, ny, nz);
    QVERIFY(allFinite(t));
    if (translationOnly) {
        QCOMPARE(t.targetXAxis().x, t.xAxis().x);
        QCOMPARE(t.targetYAxis().z, t.yAxis().z);
    }
    t.rotateToPlanXY();
    QCOMPARE(transformCalls(s), 1);
    for (const auto &entry : s.host().elements()) {
        QVERIFY(isFinite(entry.second.start) && isFinite(entry.second.end));
        QVERIFY(isFinite(entry.second.xAxis));
    }
    t.rotateToInitialPlan();
    QVERIFY(largestGap(before, posesOf(s)) <= 1e-9);
}

QTEST_MAIN(TestTransformation)
#include "tst_transformation.moc"
