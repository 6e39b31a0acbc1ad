// The simulated host's geometry: facets of solids, moving elements, contact and collision.
#include "simhost/SimGeometry.h"
#include "simhost/SimVertexList.h"
#include "support/SceneBuilder.h"

#include <QTest>

#include <cmath>

using namespace SimGeometry;

// Tests the simulated host's geometry through the element and geometry controllers that a
// SceneBuilder's factory hands out. Each test builds beams, rafters, surfaces or lines, changes
// them through those controllers or by writing SimElement fields directly, and reads the results
// back. The results checked are facets and axes, transformed points, collision, contact, contact
// polygons and distances. The data-driven tests pair each `_data` table with a test of the same
// name, and Qt runs that test once per row. The last test asks about contact first and then asks
// again after changing the second element, so the second round of answers must reflect the change.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// A change made to the second element between two rounds of contact questions.
enum class SolidChange { Moved, Turned, StartMoved, AxesWritten, Narrower, Lower, ProfileWritten, FacetsWritten, Deleted };

// The vertex list's `at` fills the buffer `p` it is given and returns a pointer, which is
// dereferenced so that the caller gets a copy by value.
HostXYZ point(ISyAPI3DVertexList *list, int i)
{
    HostXYZ p;
    return *list->at(i, &p);
}

// Gives the plain mean of the points, with duplicates counted each time. An empty polygon returns
// the default-constructed sum unscaled, which avoids dividing by zero.
HostXYZ centroid(const Polygon &points)
{
    HostXYZ c;
    for (const HostXYZ &p : points)
        c = add(c, p);
    return points.isEmpty() ? c : scale(c, 1.0 / points.size());
}

// The tolerance applies to each coordinate separately, so the distance allowed along a diagonal is
// larger than the tolerance itself.
bool near(const HostXYZ &a, const HostXYZ &b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

// Every point that describes an element: axis, axes and facet corners.
Polygon elementPoints(SimHost &host, SyElementId id)
{
    // The element pointer is used unchecked. The fixed order matters: start, end, the three axes,
    // then each facet's outline and holes. The round-trip transform test compares points index by
    // index.
    const SimElement *e = host.element(id);
    Polygon points{e->start, e->end, e->xAxis, e->yAxis, e->zAxis};
    for (const Facet &facet : host.facets(id)) {
        points += facet.outline;
        for (const Polygon &hole : facet.holes)
            points += hole;
    }
    return points;
}

// The total area of the polygons in a host's list.
double totalArea(const ISyAPI3DPolygonList *polygons)
{
    // A list with no polygons sums to 0.0, which the rows expecting no contact rely on.
    double sum = 0.0;
    for (int i = 0; i < polygons->count(); ++i)
        sum += polygonArea(pointsOf(polygons->at(i)));
    return sum;
}

} // namespace

// Registers SolidChange so that it can be a QTest column type read with QFETCH.
Q_DECLARE_METATYPE(SolidChange)

class TestSimGeometry : public QObject
{
    Q_OBJECT

private slots:
    void facetsOfRotatedBoxPointOutwards();
    void transformThereAndBackRestoresEveryPoint();
    void contactCollisionApart_data();
    void contactCollisionApart();
    void contactPolygonOfTouchingBoxes();
    void answersFollowAChangedSolid_data();
    void answersFollowAChangedSolid();
};

// The two rotations about different axes leave no face normal parallel to a world axis, so the
// checks below cover a general orientation.
void TestSimGeometry::facetsOfRotatedBoxPointOutwards()
{
    SceneBuilder s = scene().beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200).add();
    const SyElementId id = s.lastId();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    ISyAPI3DGeometryController *geometry = s.factory()->getGeometryController();
    // 30 degrees about the vertical through the beam's midpoint.
    elements->rotateElements(s.factory()->toElementIdList(id), HostXYZ{500, 0, 0}, HostXYZ{0, 0, 1}, M_PI / 6);
    elements->rotateElements(s.factory()->toElementIdList(id), HostXYZ{0, 0, 0}, HostXYZ{1, 1, 0}, 0.4);

    HostXYZ x, y, z;
    geometry->getXAxis(id, &x);
    geometry->getYAxis(id, &y);
    geometry->getZAxis(id, &z);
    // The element's frame must be right-handed: x cross y gives z.
    QVERIFY(near(cross(x, y), z, 1e-12));
    QCOMPARE(geometry->getLength(id), 1000.0);
    // The volume must stay at 1000 × 100 × 200 = 2e7 after rotating.
    QVERIFY(std::abs(geometry->getVolume(id) - 1000.0 * 100 * 200) < 1e-6);

    ISyAPI3DFacetList *facets = geometry->getFacets(id);
    QCOMPARE(facets->count(), 6);
    Polygon corners;
    for (int i = 0; i < facets->count(); ++i)
        corners += pointsOf(facets->at(i));
    // 6 facets of 4 corners give 24 points, and each of the box's 8 corners appears 3 times. The
    // mean is therefore still the box's centre.
    const HostXYZ middle = centroid(corners);
    double area = 0.0;
    QVector<HostXYZ> normals;
    for (int i = 0; i < facets->count(); ++i) {
        const Polygon outline = pointsOf(facets->at(i));
        QCOMPARE(outline.size(), 4);
        const HostXYZ n = polygonNormal(outline);
        for (const HostXYZ &p : outline)   // planar
            QVERIFY(std::abs(dot(sub(p, outline.first()), n)) < 1e-9);
        // A face points outward when its normal leads from the box centre towards the face's own
        // centre. The message names the failing facet.
        QVERIFY2(dot(n, sub(centroid(outline), middle)) > 0.0, qPrintable(QString::number(i)));
        normals << n;
        area += polygonArea(outline);
    }
    // Surface area 2 × (100000 + 200000 + 20000) = 640000.
    QVERIFY(std::abs(area - 2 * (1000.0 * 100 + 1000.0 * 200 + 100.0 * 200)) < 1e-6);
    // The normals are the six directions of the element's axes.
    for (const HostXYZ &axis : {x, y, z}) {
        for (double sign : {1.0, -1.0}) {
            const HostXYZ wanted = scale(axis, sign);
            QVERIFY(std::any_of(normals.cbegin(), normals.cend(),
                                [&](const HostXYZ &n) { return near(n, wanted, 1e-12); }));
        }
    }
    // The profile outline is the side face across y, counter-clockwise seen from -y.
    const Polygon profile = pointsOf(facets->getProfileOutline());
    QCOMPARE(profile.size(), 4);
    // The profile's normal is -y, so its corners wind counter-clockwise when seen from -y.
    QVERIFY(near(polygonNormal(profile), scale(y, -1.0), 1e-12));
}

void TestSimGeometry::transformThereAndBackRestoresEveryPoint()
{
    SceneBuilder s = scene()
                         .rafter().from(120, -40, 300).to(2900, 700, 1850).section(80, 220).heightTowards({0.2, 0.1, 1}).add()
                         .surface({{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 500}, {0, 2000, 500}}).add()
                         .line().from(10, 20, 30).to(-400, 900, 77).add();
    SimHost &host = s.host();
    QVector<Polygon> before;
    for (SyElementId id : s.ids())
        before << elementPoints(host, id);

    ISyAPI3DElementIDList *list = s.factory()->createElementIdList();
    for (SyElementId id : s.ids())
        list->append(id);
    // The source axes are orthonormal: 0.8² + 0.6² = 1, and their dot product is -0.48 + 0.48 = 0.
    // The origin is the rafter's start, so that point must land on the target origin.
    const HostXYZ origin{120, -40, 300}, xAxis{0.8, 0.6, 0}, yAxis{-0.6, 0.8, 0};
    const HostXYZ targetOrigin{0, 0, 0}, targetX{1, 0, 0}, targetY{0, 1, 0};
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    elements->transformElements(list, &origin, &xAxis, &yAxis, &targetOrigin, &targetX, &targetY);

    // The source frame landed on the target frame.
    const SimElement *rafter = host.element(s.ids()[0]);
    QVERIFY(near(rafter->start, targetOrigin, 1e-9));
    const HostXYZ along = host.element(s.ids()[2])->end;
    // The line's end must have moved, so a transform that changed nothing cannot pass the round
    // trip below.
    QVERIFY(!near(along, HostXYZ{-400, 900, 77}, 1.0));

    // Swapping the source and target frames gives the inverse transform.
    elements->transformElements(list, &targetOrigin, &targetX, &targetY, &origin, &xAxis, &yAxis);
    for (int i = 0; i < s.ids().size(); ++i) {
        const Polygon after = elementPoints(host, s.ids()[i]);
        QCOMPARE(after.size(), before[i].size());
        for (int k = 0; k < after.size(); ++k)
            QVERIFY2(near(after[k], before[i][k], 1e-9), qPrintable(QStringLiteral("element %1 point %2").arg(i).arg(k)));
    }
    // The host's recorder must log exactly the two transform calls.
    QCOMPARE(host.recorder().count(QStringLiteral("transformElements")), 2);
}

void TestSimGeometry::contactCollisionApart_data()
{
    // Box A: x 0..1000, y -50..50, z -100..100. Box B: 1000 long, 100 x 200, from `start`.
    QTest::addColumn<HostXYZ>("start");
    QTest::addColumn<HostXYZ>("end");
    QTest::addColumn<bool>("collision");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<double>("distance"); // the gap between them, 0 when they touch or overlap

    // outlined: contact polygons exist, those of the faces in contact or, for colliding boxes,
    // A's end faces inside B.
    QTest::addColumn<bool>("outlined");

    // B starts on A's end face at x = 1000, so the two touch face to face without collision.
    QTest::newRow("end to end") << HostXYZ{1000, 0, 0} << HostXYZ{2000, 0, 0} << false << true << 0.0 << true;
    QTest::newRow("side by side, shifted") << HostXYZ{300, 100, 0} << HostXYZ{1300, 100, 0} << false << true << 0.0 << true;
    QTest::newRow("on top, crossing") << HostXYZ{500, -500, 200} << HostXYZ{500, 500, 200} << false << true << 0.0 << true;
    // A gap of 0.005 still counts as contact, yet getElementDistance reports it exactly.
    QTest::newRow("gap within tolerance") << HostXYZ{1000.005, 0, 0} << HostXYZ{2000, 0, 0} << false << true << 0.005 << true;
    // An overlap of 0.005 is not a collision and reports distance 0.
    QTest::newRow("overlap within tolerance") << HostXYZ{999.995, 0, 0} << HostXYZ{2000, 0, 0} << false << true << 0.0 << true;
    // At 5 mm the gap is beyond the contact tolerance, so there is no contact and no polygons.
    QTest::newRow("gap of 5 mm") << HostXYZ{1005, 0, 0} << HostXYZ{2005, 0, 0} << false << false << 5.0 << false;
    // B covers x 900..1900, so A's end face at x = 1000 lies inside B and gives the polygons.
    QTest::newRow("overlapping volumes") << HostXYZ{900, 0, 0} << HostXYZ{1900, 0, 0} << true << false << 0.0 << true;
    // Only A's sides pass through B, and neither end face of A lies inside it, so no polygons come
    // back.
    QTest::newRow("crossing through") << HostXYZ{500, -500, 0} << HostXYZ{500, 500, 0} << true << false << 0.0 << false;
    // B at y 50..150, z 100..300 meets A only along the edge y = 50, z = 100. The distance is 0,
    // but there is no contact.
    QTest::newRow("edges touching only") << HostXYZ{1000, 100, 200} << HostXYZ{2000, 100, 200} << false << false << 0.0 << false;
    // A ends at y = 50 and B starts at y = 4950, which leaves a gap of 4900.
    QTest::newRow("far apart") << HostXYZ{0, 5000, 0} << HostXYZ{1000, 5000, 0} << false << false << 4900.0 << false;
}

void TestSimGeometry::contactCollisionApart()
{
    QFETCH(HostXYZ, start);
    QFETCH(HostXYZ, end);
    QFETCH(bool, collision);
    QFETCH(bool, contact);
    SceneBuilder s = scene().beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200).add()
                         .beam().from(start).to(end).section(100, 200).add();
    const SyElementId a = s.ids()[0];
    const SyElementId b = s.ids()[1];
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // Each question is asked both ways round, so the answers must not depend on the order of the
    // elements.
    QCOMPARE(elements->checkCollision(a, b), collision);
    QCOMPARE(elements->checkCollision(b, a), collision);
    QCOMPARE(elements->checkContact(a, b), contact);
    QCOMPARE(elements->checkContact(b, a), contact);
    QTEST(elements->getContactPolygons(a, b)->count() > 0, "outlined");
    QFETCH(double, distance);
    ISyAPI3DGeometryController *geometry = s.factory()->getGeometryController();
    // The failure message prints the distance actually found.
    QVERIFY2(std::abs(geometry->getElementDistance(a, b) - distance) < 1e-9,
             qPrintable(QString::number(geometry->getElementDistance(a, b))));
    QVERIFY(std::abs(geometry->getElementDistance(b, a) - distance) < 1e-9);
}

void TestSimGeometry::contactPolygonOfTouchingBoxes()
{
    // B lies on A's top face (z = 100) over x 200..700.
    SceneBuilder s = scene().beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200).add()
                         .beam().from(200, 0, 200).to(700, 0, 200).section(100, 200).add();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    ISyAPI3DPolygonList *polygons = elements->getContactPolygons(s.ids()[0], s.ids()[1]);
    // B's lower face at z = 100 lies on A's top face and overlaps it over x 200..700, giving 500 ×
    // 100 = 50000.
    QCOMPARE(polygons->count(), 1);
    const Polygon contact = pointsOf(polygons->at(0));
    QCOMPARE(contact.size(), 4);
    QVERIFY(std::abs(polygonArea(contact) - 500.0 * 100.0) < 1e-6);
    for (const HostXYZ &p : contact) {
        QVERIFY(std::abs(p.z - 100.0) < 1e-9);
        QVERIFY(p.x > 200.0 - 1e-9 && p.x < 700.0 + 1e-9);
        // The polygon's long sides lie on A's side edges at y = ±50.
        QVERIFY(std::abs(std::abs(p.y) - 50.0) < 1e-9);
    }
    // The polygon runs on A's face: its normal is A's outward normal there.
    QVERIFY(near(polygonNormal(contact), HostXYZ{0, 0, 1}, 1e-12));
    QVERIFY(near(centroid(contact), HostXYZ{450, 0, 100}, 1e-9));
    // Sylvor's own contact face is that polygon too.
    ISyAPI3DVertexList *face = elements->getContactFace(s.ids()[0], s.ids()[1]);
    QCOMPARE(face->count(), 4);
    // The first vertex of the contact face must match the first corner of the contact polygon, so
    // both start at the same point.
    QVERIFY(near(point(face, 0), contact[0], 1e-12));
}

void TestSimGeometry::answersFollowAChangedSolid_data()
{
    // Box A: x 0..1000, y -50..50, z -100..100; box B, of the same section, runs on from x 1000
    // to 2000: its end face lies on A's (100 x 200). Once asked, B changes, and is asked about
    // again.
    QTest::addColumn<SolidChange>("change");
    QTest::addColumn<bool>("collision");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<double>("area"); // of the polygons getContactPolygons(A, B) gives

    // 50 mm into A: A's end face lies inside B.
    QTest::newRow("moved into A") << SolidChange::Moved << true << false << 100.0 * 200.0;
    // A quarter turn about the vertical through its start: B crosses A's end, its width
    // 950..1050 across x; the half of A's end face at y >= 0 lies inside it.
    QTest::newRow("turned about the vertical") << SolidChange::Turned << true << false << 50.0 * 200.0;
    // B's start moves to x = 1005, which leaves the 5 mm gap that has no contact.
    QTest::newRow("start moved 5 mm away") << SolidChange::StartMoved << false << false << 0.0;
    // Its section a quarter turned about its axis (y and z written): 200 wide, 100 high.
    QTest::newRow("axes written") << SolidChange::AxesWritten << false << true << 100.0 * 100.0;
    // B's 60 mm width inside A's 100 mm gives 60 × 200.
    QTest::newRow("narrower") << SolidChange::Narrower << false << true << 60.0 * 200.0;
    QTest::newRow("lower") << SolidChange::Lower << false << true << 100.0 * 100.0;
    // The profile of its lower half.
    QTest::newRow("profile written") << SolidChange::ProfileWritten << false << true << 100.0 * 100.0;
    // Its own facets 5 mm further on.
    QTest::newRow("facet outlines written") << SolidChange::FacetsWritten << false << false << 0.0;
    QTest::newRow("deleted") << SolidChange::Deleted << false << false << 0.0;
}

// Contact is asked about before the change, so an answer left over from that first round would
// fail the checks after it.
void TestSimGeometry::answersFollowAChangedSolid()
{
    QFETCH(SolidChange, change);
    SceneBuilder s = scene().beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200).add()
                         .beam().from(1000, 0, 0).to(2000, 0, 0).section(100, 200).add();
    const SyElementId a = s.ids()[0];
    const SyElementId b = s.ids()[1];
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    QVERIFY(!elements->checkCollision(a, b));
    QVERIFY(elements->checkContact(a, b));
    QVERIFY(elements->checkContact(b, a));
    QVERIFY(std::abs(totalArea(elements->getContactPolygons(a, b)) - 100.0 * 200.0) < 1e-6);

    // The switch's field writes go straight to the element rather than through a controller, so
    // the host must notice them on its own.
    SimElement &e = *s.host().element(b);
    ISyAPI3DElementIDList *second = s.factory()->toElementIdList(b);
    switch (change) {
    case SolidChange::Moved: elements->moveElements(second, HostXYZ{-50, 0, 0}); break;
    case SolidChange::Turned:
        // acos(-1) / 2 is a quarter turn, π/2.
        elements->rotateElements(second, HostXYZ{1000, 0, 0}, HostXYZ{0, 0, 1}, std::acos(-1.0) / 2);
        break;
    case SolidChange::StartMoved: elements->moveStartPoint(second, HostXYZ{5, 0, 0}); break;
    case SolidChange::AxesWritten:
        e.yAxis = {0, 0, 1};
        e.zAxis = {0, -1, 0};
        break;
    case SolidChange::Narrower: e.width = 60; break;
    case SolidChange::Lower: e.height = 100; break;
    case SolidChange::ProfileWritten: e.profile = {{0, -100}, {1000, -100}, {1000, 0}, {0, 0}}; break;
    case SolidChange::FacetsWritten:
        // host.facets(b) is read before any outline is appended. Each of B's facets is copied
        // shifted 5 in x.
        for (const Facet &facet : s.host().facets(b)) {
            Polygon outline = facet.outline;
            for (HostXYZ &p : outline)
                p.x += 5;
            e.facetOutlines.append(outline);
        }
        break;
    case SolidChange::Deleted: elements->deleteElements(second); break;
    }

    // The expected columns are compared in both orders, as in contactCollisionApart.
    QTEST(elements->checkCollision(a, b), "collision");
    QTEST(elements->checkCollision(b, a), "collision");
    QTEST(elements->checkContact(a, b), "contact");
    QTEST(elements->checkContact(b, a), "contact");
    QFETCH(double, area);
    const double found = totalArea(elements->getContactPolygons(a, b));
    QVERIFY2(std::abs(found - area) < 1e-6, qPrintable(QString::number(found)));
}

QTEST_GUILESS_MAIN(TestSimGeometry)
#include "tst_simgeometry.moc"
