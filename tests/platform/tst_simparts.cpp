// The connection-part services of the simulated host: panels, plates on an outline, section
// members, the cut by a plane, standard elements and their placement, element notes and
// material grades.

#include "foundation/host/HostText.h"
#include "simhost/SimElementIdList.h"
#include "simhost/SimVertexList.h"
#include "support/ElementFileCopy.h"
#include "support/SceneBuilder.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Registers HostXYZ with Qt's meta-type system, which QTest::addColumn<HostXYZ> and QFETCH need to
// carry a plane normal in each data row.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// The code starts at 99, so a status call that leaves it untouched matches neither -1, which these
// tests expect after a call that succeeded, nor 0, which they expect after a refused one. The
// status text is copied out only when text is given.
int statusCode(ISyAPI3DControllerFactory *factory, QString *text = nullptr)
{
    int code = 99;
    const QString status = hostText(factory->getElementController()->getLastStatus(&code));
    if (text)
        *text = status;
    return code;
}

// Absolute tolerance of 1e-9 per coordinate, suited to the small whole-number points these tests
// build.
bool near(const HostXYZ &a, const HostXYZ &b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

// The x range of a solid's vertices.
std::pair<double, double> xRange(const SimHost &host, SyElementId id)
{
    // The bounds start at opposite extremes so the first vertex sets both; a solid with no facets
    // comes back as {1e300, -1e300}, low above high.
    double low = 1e300, high = -1e300;
    for (const SimGeometry::Facet &facet : host.facets(id)) {
        for (const HostXYZ &p : facet.outline) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
    }
    return {low, high};
}

} // namespace

class TestSimParts : public QObject
{
    Q_OBJECT

private slots:
    void panels();
    void polygonPlates();
    void sectionMembers();
    void cutByPlane_data();
    void cutByPlane();
    void cutAcrossTheWidth();
    void standardElements();
    void notesAndGrades();
};

void TestSimParts::panels()
{
    SceneBuilder s = scene();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // The length direction {0, 0, 2} is not of unit length, yet the end is expected at {5, 0,
    // 600}, 600 along z from the start, so only its direction counts; the third vector becomes the
    // z axis as given.
    const SyElementId panel = elements->createRectangularPanel(200, 20, 600, {5, 0, 0}, {0, 0, 2}, {1, 0, 0});
    QCOMPARE(statusCode(s.factory()), -1);
    const SimElement *e = s.host().element(panel);
    QVERIFY(near(e->start, {5, 0, 0}) && near(e->end, {5, 0, 600}));
    QVERIFY(near(e->zAxis, {1, 0, 0}));
    QCOMPARE(e->width, 200.0);
    QCOMPARE(e->height, 20.0);
    // Width × height × length: 200 × 20 × 600 = 2,400,000.
    QCOMPARE(s.host().volume(panel), 200.0 * 20.0 * 600.0);
    // A zero width, a negative height and an infinite length: each must give the null id 0 and a
    // status of 0.
    for (const auto &bad : {std::array<double, 3>{0, 20, 600}, {200, -1, 600}, {200, 20, qInf()}}) {
        QCOMPARE(elements->createRectangularPanel(bad[0], bad[1], bad[2], {}, {1, 0, 0}, {0, 0, 1}), SyElementId(0));
        QCOMPARE(statusCode(s.factory()), 0);
    }
    // A zero length direction is refused too; the count below shows that no refused call left an
    // element behind.
    QCOMPARE(elements->createRectangularPanel(1, 1, 1, {}, {0, 0, 0}, {0, 0, 1}), SyElementId(0));
    QCOMPARE(int(s.host().elements().size()), 1);
}

void TestSimParts::polygonPlates()
{
    SceneBuilder s = scene();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    const auto outline = [&](const QVector<HostXYZ> &points) { return s.host().newVertexList(points); };
    // A right triangle in the xz plane, closed by repeating its first point: legs 300 and 400 give
    // an area of 60,000, so with thickness 12, held as the width, the volume is 720,000.
    const SyElementId triangle = elements->createPolygonPlate(
        outline({{0, 0, 0}, {300, 0, 0}, {0, 0, 400}, {0, 0, 0}}), 12, {1, 0, 0}, {0, 0, 1});
    QVERIFY(triangle != 0);
    QCOMPARE(s.host().element(triangle)->width, 12.0);
    QVERIFY(std::abs(s.host().volume(triangle) - 300.0 * 400.0 / 2.0 * 12.0) < 1e-6);
    QString status;
    // The last point lies 50 off the y = 0 plane of the others, so the outline is refused as not
    // planar.
    QCOMPARE(elements->createPolygonPlate(outline({{0, 0, 0}, {300, 0, 0}, {0, 0, 400}, {0, 50, 400}}), 12,
                                          {1, 0, 0}, {0, 0, 1}), SyElementId(0));
    QCOMPARE(statusCode(s.factory(), &status), 0);
    QVERIFY2(status.contains("not a planar polygon"), qPrintable(status));
    // After the closing repeat only two distinct points remain, which enclose no area.
    QCOMPARE(elements->createPolygonPlate(outline({{0, 0, 0}, {300, 0, 0}, {0, 0, 0}}), 12, {1, 0, 0}, {0, 0, 1}),
             SyElementId(0));
    // A valid, unclosed triangle, but a thickness of 0.
    QCOMPARE(elements->createPolygonPlate(outline({{0, 0, 0}, {300, 0, 0}, {0, 0, 400}}), 0, {1, 0, 0}, {0, 0, 1}),
             SyElementId(0));
}

void TestSimParts::sectionMembers()
{
    SceneBuilder s = scene();
    // Registers the section by name; the member below takes its width 200 and height 190 from this
    // entry.
    s.host().defineSection(QStringLiteral("HEA 200"), 200, 190);
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // Length 1000 from {0, 0, 95} in the -x direction, so the end is {-1000, 0, 95}.
    const SyElementId member = elements->createSectionElement(hostChars(QStringLiteral("HEA 200")), 1000, {0, 0, 95},
                                                              {-1, 0, 0}, {0, 0, 1});
    QVERIFY(member != 0);
    const SimElement *e = s.host().element(member);
    QCOMPARE(e->profileName, QStringLiteral("HEA 200"));
    QVERIFY(near(e->end, {-1000, 0, 95}));
    QCOMPARE(e->width, 200.0);
    QCOMPARE(e->height, 190.0);
    QString status;
    // An unregistered name gives id 0, status 0 and a message quoting the name; the count below
    // shows nothing was added.
    QCOMPARE(elements->createSectionElement(hostChars(QStringLiteral("HEA 999")), 1000, {}, {1, 0, 0}, {0, 0, 1}),
             SyElementId(0));
    QCOMPARE(statusCode(s.factory(), &status), 0);
    QVERIFY2(status.contains("HEA 999"), qPrintable(status));
    QCOMPARE(int(s.host().elements().size()), 1);
}

void TestSimParts::cutByPlane_data()
{
    // Each row is a plane normal · p = offset; the expected ranges show that the part with normal
    // · p <= offset is kept.
    QTest::addColumn<HostXYZ>("normal");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("low");  // x range kept; low > high: removed
    QTest::addColumn<double>("high");
    // A box from x = 0 to 1000, 100 wide, 200 high about z = 0.
    QTest::newRow("keeps below the plane") << HostXYZ{1, 0, 0} << 400.0 << 0.0 << 400.0;
    // -x <= -400 means x >= 400, so the far part, 400 to 1000, stays.
    QTest::newRow("normal the other way") << HostXYZ{-1, 0, 0} << -400.0 << 400.0 << 1000.0;
    // 2x <= 800 is the plane x <= 400: the offset is measured against the normal as given, not a
    // unit normal.
    QTest::newRow("unnormalised normal") << HostXYZ{2, 0, 0} << 800.0 << 0.0 << 400.0;
    QTest::newRow("plane beyond the box") << HostXYZ{1, 0, 0} << 1500.0 << 0.0 << 1000.0;
    // x <= -10 holds nowhere on the box, so the element is removed; low 1 above high 0 marks that
    // case.
    QTest::newRow("box on the removed side") << HostXYZ{1, 0, 0} << -10.0 << 1.0 << 0.0;
    // x + z <= 500 with z from -100 to 100 reaches x = 600 on the bottom face and x = 400 on the
    // top.
    QTest::newRow("sloping plane") << HostXYZ{1, 0, 1} << 500.0 << 0.0 << 600.0;
}

void TestSimParts::cutByPlane()
{
    QFETCH(HostXYZ, normal);
    QFETCH(double, offset);
    QFETCH(double, low);
    QFETCH(double, high);
    SceneBuilder s = scene().beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200).add();
    const SyElementId box = s.lastId();
    // A cut reports -1 even when it removes the whole element.
    s.factory()->getElementController()->cutByPlane(s.factory()->toElementIdList(box), normal, offset);
    QCOMPARE(statusCode(s.factory()), -1);
    if (low > high) {
        QVERIFY(!s.host().contains(box));
        return;
    }
    const auto range = xRange(s.host(), box);
    QVERIFY2(std::abs(range.first - low) < 1e-6 && std::abs(range.second - high) < 1e-6,
             qPrintable(QStringLiteral("%1 .. %2").arg(range.first).arg(range.second)));
    // The kept length along x is 500 - z, which averages 500 over the height, so the volume is 500
    // × 200 × 100 = 10,000,000.
    if (QTest::currentDataTag() == QByteArray("sloping plane")) // x + z <= 500 over z from -100 to 100
        QVERIFY(std::abs(s.host().volume(box) - 500.0 * 200.0 * 100.0) < 1e-3);
}

void TestSimParts::cutAcrossTheWidth()
{
    SceneBuilder s = scene().beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200).add();
    const SyElementId box = s.lastId();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // The plane y = 20 keeps y from -50 to 20 of the 100-wide box.
    elements->cutByPlane(s.factory()->toElementIdList(box), {0, 1, 0}, 20);
    const SimElement *e = s.host().element(box);
    QCOMPARE(e->width, 70.0); // y from -50 to 20
    // The axis moves to the middle of the kept width: (-50 + 20) / 2 = -15.
    QVERIFY(near(e->start, {0, -15, 0}));
    QCOMPARE(s.host().volume(box), 1000.0 * 200.0 * 70.0);
    // Obliquely across the width of a solid that is no longer a plain box: refused, left as it is.
    elements->cutByPlane(s.factory()->toElementIdList(box), {1, 0, 0}, 500);
    elements->cutByPlane(s.factory()->toElementIdList(box), {0, 1, 1}, 0);
    QString status;
    QCOMPARE(statusCode(s.factory(), &status), 0);
    QVERIFY2(status.contains("obliquely"), qPrintable(status));
    // 500 × 200 × 70 = 7,000,000: the first cut took effect and the refused oblique one changed
    // nothing.
    QCOMPARE(s.host().volume(box), 500.0 * 200.0 * 70.0);
}

void TestSimParts::standardElements()
{
    // The directory and both element files in it are removed when dir leaves scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("bolt.stdvbm");
    const QString bad = dir.filePath("bad.stdvbm");
    QVERIFY(writeElementFileCopy("BL M20-2RD-1E", good, {}));
    // The second copy is written with an extra statement; loading it must fail with a status
    // naming the file path and the missing ElementData table.
    QVERIFY(writeElementFileCopy("BL M20-2RD-1E", bad, {"DROP TABLE ElementData"}));
    SceneBuilder s = scene().language("en_GB");
    ISyAPI3DStandardElementController *standard = s.factory()->getStandardElementController();
    QCOMPARE(standard->getLoadedElementNames()->count(), 0);
    QCOMPARE(standard->placeElement(hostChars(QStringLiteral("BL M20-2RD-1E")), {0, 0, 0}, {0, 0, 80}), SyElementId(0));
    QString status;
    QCOMPARE(statusCode(s.factory(), &status), 0);
    QVERIFY2(status.contains("not loaded"), qPrintable(status));

    standard->loadElementFile(hostChars(bad));
    QCOMPARE(statusCode(s.factory(), &status), 0);
    QVERIFY2(status.contains(bad) && status.contains("no table ElementData"), qPrintable(status));
    standard->loadElementFile(hostChars(good));
    QCOMPARE(statusCode(s.factory()), -1);
    const ISyAPI3DStringList *names = standard->getLoadedElementNames();
    QCOMPARE(names->count(), 1);
    QCOMPARE(hostText(names->at(0)), QStringLiteral("BL M20-2RD-1E"));
    // An index past the end of the name list yields a null pointer.
    QVERIFY(names->at(1) == nullptr);

    // Start and end at the same point give no axis, so nothing is placed.
    QCOMPARE(standard->placeElement(hostChars(QStringLiteral("BL M20-2RD-1E")), {1, 2, 3}, {1, 2, 3}), SyElementId(0));
    int asked = 0;
    // The check returns false on its first call and true after; the false-then-true results
    // expected below rely on it being asked once per isPlacementValid call.
    s.host().standardElements().setPlacementCheck([&asked](const SimElement &) { return ++asked > 1; });
    const SyElementId first = standard->placeElement(hostChars(QStringLiteral("BL M20-2RD-1E")), {0, 0, 0}, {0, 0, 80});
    QVERIFY(first != 0);
    const SimElement *e = s.host().element(first);
    QCOMPARE(e->name, QStringLiteral("Bolt BL M20"));
    QCOMPARE(e->width, 20.0);
    // The distance from {0, 0, 0} to {0, 0, 80}.
    QCOMPARE(s.host().length(first), 80.0);
    QVERIFY(!standard->isPlacementValid(first));
    QVERIFY(standard->isPlacementValid(first));
    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    QVERIFY(attributes->isStandardElementInstance(first));
    QCOMPARE(hostText(attributes->getStandardElementName(first)), QStringLiteral("BL M20-2RD-1E"));
    const SyElementId beam = scene(s.host()).beam().from(0, 0, 0).to(100, 0, 0).add().lastId();
    QVERIFY(!attributes->isStandardElementInstance(beam));
    // The check would return true by now, so this false comes from the beam not being a standard
    // element instance.
    QVERIFY(!standard->isPlacementValid(beam));
    standard->processPlacedElement(first);
    // The host records the processing call with the element's id as its argument.
    QCOMPARE(s.host().recorder().calls().last().arguments, QString::number(first));
}

void TestSimParts::notesAndGrades()
{
    SceneBuilder s = scene().beam().from(0, 0, 0).to(100, 0, 0).add();
    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    attributes->setElementNote(s.factory()->toElementIdList(s.lastId()), hostChars(QStringLiteral("Error-Interface")));
    QCOMPARE(hostText(attributes->getElementNote(s.lastId())), QStringLiteral("Error-Interface"));
    // An id with no element reads as an empty note.
    QCOMPARE(hostText(attributes->getElementNote(999)), QString());
    ISyAPI3DMaterialController *materials = s.factory()->getMaterialController();
    const SyMaterialId steel = materials->createMaterial(hostChars(QStringLiteral("Acier 8.8")));
    materials->setMaterialGrade(steel, hostChars(QStringLiteral("8.8")));
    // A grade for a material id that does not exist must leave the existing material as it is.
    materials->setMaterialGrade(999, hostChars(QStringLiteral("8.8")));
    QCOMPARE(s.host().material(steel)->grade, QStringLiteral("8.8"));
}

QTEST_MAIN(TestSimParts)
#include "tst_simparts.moc"
