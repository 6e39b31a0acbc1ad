// The session's element filters on a mixed scene (beams, supports, walls, openings, surfaces,
// connectors, connection parts, materials marked as not exported), the small-volume test, and
// the visibility of the main window's tool sections.

#include "eskol/EskolBoxProject.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/SessionSandbox.h"

#include <QTest>

namespace {

// The material map of the settings template marks "Acier" as not exported and "Douglas" as
// exported; "Zinc" is in neither.
const QString kExported = QStringLiteral("Douglas");
// Supports, connectors and the connection part of this material still pass the material filter in
// the rows below; only the plain beam of it fails.
const QString kNotExported = QStringLiteral("Acier");
// A material absent from the map does not make an element fail the material filter.
const QString kUnknown = QStringLiteral("Zinc");

// One element of each kind the filters tell apart, named after what it is.
void buildMixedScene(SceneBuilder &scene)
{
    // Maps CONNECTION_LINK to _LINK and _LINK to Plaque, the name of the connection part added
    // below, which the kinds rows expect to be excluded.
    scene.projectData(QStringLiteral("CONNECTION_LINK"), QStringLiteral("_LINK"))
        .projectData(QStringLiteral("_LINK"), QStringLiteral("Plaque"));
    scene.beam().name("beam").material(kExported).from(0, 0, 0).to(4000, 0, 0).section(80, 200).add();
    scene.beam().name("steel beam").material(kNotExported).from(0, 1000, 0).to(4000, 1000, 0).section(80, 200).add();
    scene.beam().name("zinc beam").material(kUnknown).from(0, 2000, 0).to(4000, 2000, 0).section(80, 200).add();
    // Given no name, this support is found under the name Appui Articulé by the rows below.
    scene.support().from(0, 0, -200).to(0, 0, 0).section(100, 100).add();
    scene.support().name("Appui Encastré").material(kNotExported).from(4000, 0, -200).to(4000, 0, 0)
        .section(100, 100).add();
    scene.wall().name("wall").from(0, 5000, 0).to(4000, 5000, 0).section(160, 2500).add();
    scene.opening().name("opening").from(1000, 5000, 0).to(2000, 5000, 0).section(160, 2100).add();
    // A wall of another element kind: the filters count it as a wall but not as wall kind or
    // bracing wall.
    scene.element("frame-wall").name("frame wall").from(0, 6000, 0).to(4000, 6000, 0).section(160, 2500).add();
    scene.surface({{0, 0, 3000}, {4000, 0, 3000}, {4000, 3000, 3000}}).name("surface").add();
    // 200 long and 16 thick, kept as a model element; the 1000 long connector below is not.
    scene.element("connector").name("connector").material(kNotExported).from(0, 0, 0).to(0, 0, 200)
        .section(16, 16).add();
    scene.element("connector").name("long connector").from(0, 0, 0).to(0, 0, 1000).section(16, 16).add();
    scene.beam().name("Plaque").material(kNotExported).from(0, 0, 0).to(200, 0, 0).section(10, 200).add();
    scene.line().name("line").from(0, 0, 0).to(1000, 0, 0).add();
    scene.plate().name("plate").from(0, 0, 0).to(1000, 0, 0).section(1000, 20).add();
}

// The names of the hidden elements, in scene order.
QStringList hiddenNames(SessionSandbox &sandbox)
{
    // Walks the scene's ids in creation order and reads each simulated element's visible flag, so
    // the result keeps the scene's order.
    QStringList names;
    for (const SyElementId id : sandbox.scene().ids()) {
        const SimElement *element = sandbox.scene().host().element(id);
        if (!element->visible)
            names << element->name;
    }
    return names;
}

ISyAPI3DElementIDList *allElements(SessionSandbox &sandbox)
{
    // Every element id the simulated host's element controller knows.
    return sandbox.scene().factory()->getElementController()->getAllElementIds();
}

} // namespace

class TestElementFilters : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void modelElement_data();
    void modelElement();
    void smallVolume_data();
    void smallVolume();
    void visibility_data();
    void visibility();
    void visibilityLeftAlone_data();
    void visibilityLeftAlone();
};

void TestElementFilters::kinds_data()
{
    QTest::addColumn<QString>("name");
    // Names of the checks that hold, space separated, in the order they are tried in kinds().
    QTest::addColumn<QString>("kinds"); // the tests that hold, in the order below
    QTest::addColumn<bool>("passesMaterials");
    // surface wall opening wallKind bracingWall bracingOpening excluded
    QTest::newRow("beam") << "beam" << "" << true;
    QTest::newRow("not-exported material") << "steel beam" << "" << false;
    QTest::newRow("material not in the library") << "zinc beam" << "" << true;
    QTest::newRow("support") << "Appui Articulé" << "" << true;
    // A support of a not-exported material still passes the material filter.
    QTest::newRow("support of a not-exported material") << "Appui Encastré" << "" << true;
    QTest::newRow("wall") << "wall" << "wall wallKind bracingWall" << true;
    QTest::newRow("opening") << "opening" << "opening wallKind bracingOpening" << true;
    // The frame wall is a wall but neither wall kind nor bracing wall.
    QTest::newRow("frame wall") << "frame wall" << "wall" << true;
    QTest::newRow("surface") << "surface" << "surface" << true;
    // Connectors and connection parts are excluded yet pass the material filter, even in the
    // not-exported material.
    QTest::newRow("connector") << "connector" << "excluded" << true;
    QTest::newRow("connection part") << "Plaque" << "excluded" << true;
}

void TestElementFilters::kinds()
{
    QFETCH(QString, name);
    QFETCH(QString, kinds);
    SessionSandbox sandbox;
    buildMixedScene(sandbox.scene());
    const auto session = sandbox.session();
    // The template's material library must load, otherwise the material rows test nothing.
    QVERIFY(!session->materialLibrary().empty());
    const SyElementId id = sandbox.scene().id(name);
    // A zero id means the name was not found in the scene.
    QVERIFY(id != 0);
    QStringList found;
    if (session->isSurfaceElement(id))
        found << "surface";
    if (session->isWallElement(id))
        found << "wall";
    if (session->isOpeningElement(id))
        found << "opening";
    if (session->isWallKind(id))
        found << "wallKind";
    if (session->isBracingWall(id))
        found << "bracingWall";
    if (session->isBracingOpening(id))
        found << "bracingOpening";
    if (session->isExcludedElement(id))
        found << "excluded";
    // The checks run in a fixed order, so the joined names compare as one string.
    QCOMPARE(found.join(' '), kinds);
    QTEST(session->passesMaterialFilter(id), "passesMaterials");
}

void TestElementFilters::modelElement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");     // without surfaces and envelopes
    QTest::addColumn<bool>("surfaces");  // with surfaces
    QTest::addColumn<bool>("envelopes"); // with envelopes
    QTest::newRow("beam") << "beam" << true << true << true;
    // A not-exported material drops the beam whatever the surface and envelope flags.
    QTest::newRow("not-exported material") << "steel beam" << false << false << false;
    QTest::newRow("material not in the library") << "zinc beam" << true << true << true;
    QTest::newRow("support") << "Appui Articulé" << true << true << true;
    // A surface is kept only when surfaces are asked for; walls and openings only when envelopes
    // are.
    QTest::newRow("surface") << "surface" << false << true << false;
    QTest::newRow("wall") << "wall" << false << false << true;
    QTest::newRow("opening") << "opening" << false << false << true;
    QTest::newRow("connector, short and thin") << "connector" << true << true << true;
    // The same connector kind is dropped once it is 1000 long.
    QTest::newRow("connector, 1000 long") << "long connector" << false << false << false;
    QTest::newRow("connection part") << "Plaque" << true << true << true;
    // Lines and plates are never model elements.
    QTest::newRow("line") << "line" << false << false << false;
    QTest::newRow("plate") << "plate" << false << false << false;
}

void TestElementFilters::modelElement()
{
    QFETCH(QString, name);
    SessionSandbox sandbox;
    buildMixedScene(sandbox.scene());
    const auto session = sandbox.session();
    const SyElementId id = sandbox.scene().id(name);
    QTEST(session->isModelElement(id, false, false), "plain");
    QTEST(session->isModelElement(id, true, false), "surfaces");
    QTEST(session->isModelElement(id, false, true), "envelopes");
}

void TestElementFilters::smallVolume_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("minVol"); // the threshold is 1 / minVol m³
    QTest::addColumn<bool>("kept");
    // 100 × 100 × 200 mm is 0.002 m³, over the 1 / 1000 m³ threshold, so the beam is kept; 50 × 50
    // × 100 mm is 0.00025 m³, under it, and is dropped.
    QTest::newRow("ratio 2, 0.002 m³ over 0.001") << "beam" << 100.0 << 100.0 << 200.0 << true << 1000 << true;
    QTest::newRow("ratio 2, 0.00025 m³ under 0.001") << "beam" << 50.0 << 50.0 << 100.0 << true << 1000 << false;
    // With length 3 times the side, even 30 × 30 × 90 mm, 0.000081 m³, is kept.
    QTest::newRow("ratio 3 is never tested") << "beam" << 30.0 << 30.0 << 90.0 << true << 1000 << true;
    QTest::newRow("check off") << "beam" << 50.0 << 50.0 << 100.0 << false << 1000 << true;
    // Length 120 over the larger side 50 is 2.4, so the volume is tested and 0.00018 m³ is
    // dropped; over the smaller side 30 it would be 4.
    QTest::newRow("larger of width and height") << "beam" << 30.0 << 50.0 << 120.0 << true << 1000 << false;
    // 1 / 2 in whole numbers would be 0 and drop nothing.
    QTest::newRow("threshold 0.5 m³") << "beam" << 500.0 << 500.0 << 1000.0 << true << 2 << false;
    // A minimum volume of 0 or below turns the test off.
    QTest::newRow("minimum volume 0 checks nothing") << "beam" << 50.0 << 50.0 << 100.0 << true << 0 << true;
    QTest::newRow("negative minimum volume checks nothing") << "beam" << 50.0 << 50.0 << 100.0 << true << -5 << true;
    // Supports and connectors of the same small volume are kept.
    QTest::newRow("support is never tested") << "support" << 50.0 << 50.0 << 100.0 << true << 1000 << true;
    QTest::newRow("connector is never tested") << "connector" << 50.0 << 50.0 << 100.0 << true << 1000 << true;
}

void TestElementFilters::smallVolume()
{
    QFETCH(QString, kind);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, length);
    QFETCH(bool, check);
    QFETCH(int, minVol);
    SessionSandbox sandbox;
    const SyElementId id = sandbox.scene().element(kind).from(0, 0, 0).to(length, 0, 0).section(width, height)
                               .material(kExported).addId();
    const auto session = sandbox.session();
    // Set after the session is made and before the call, so isModelElement reads them when called.
    sandbox.data().setCheckVolume(check);
    sandbox.data().setMinVol(minVol);
    QTEST(session->isModelElement(id, false, false), "kept");
}

void TestElementFilters::visibility_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("surfaces");
    QTest::addColumn<QStringList>("hidden");
    // Simple elements show the beam, the zinc beam, the wall, the connection part and the plate;
    // steel beam, supports, opening, frame wall, surface, connectors and line are hidden.
    QTest::newRow("simple elements") << 1 << false
                                     << QStringList{"steel beam", "Appui Articulé", "Appui Encastré", "opening",
                                                    "frame wall", "surface", "connector", "long connector", "line"};
    // Walls show only the wall and the opening.
    QTest::newRow("walls") << 3 << false
                           << QStringList{"beam", "steel beam", "zinc beam", "Appui Articulé", "Appui Encastré",
                                          "frame wall", "surface", "connector", "long connector", "Plaque",
                                          "line", "plate"};
    // Frames hide walls, opening, surface, line, plate and the not-exported steel beam; supports,
    // connectors and the connection part stay shown.
    QTest::newRow("frames") << 4 << false
                            << QStringList{"steel beam", "wall", "opening", "frame wall", "surface", "line", "plate"};
    // With surfaces on, frames also show the surface.
    QTest::newRow("frames with surfaces") << 5 << true
                                          << QStringList{"steel beam", "wall", "opening", "frame wall", "line", "plate"};
    // The section of every element hides nothing.
    QTest::newRow("every element") << 7 << false << QStringList();
}

void TestElementFilters::visibility()
{
    QFETCH(int, section);
    QFETCH(bool, surfaces);
    QFETCH(QStringList, hidden);
    SessionSandbox sandbox;
    buildMixedScene(sandbox.scene());
    const auto session = sandbox.session();
    sandbox.data().setSurface(surfaces);
    // Every element starts hidden, so that the shown ones are shown by the call.
    sandbox.scene().host().setVisible(sandbox.scene().ids(), false);

    // Going from section 2 to the row's section must refresh the host's view exactly once.
    session->applyElementVisibility(allElements(sandbox), section, 2);
    QCOMPARE(hiddenNames(sandbox), hidden);
    QCOMPARE(sandbox.scene().host().recorder().count(QStringLiteral("refresh")), 1);

    // Back to the section of every element: everything shows again.
    session->applyElementVisibility(allElements(sandbox), 7, section);
    QCOMPARE(hiddenNames(sandbox), QStringList());
}

void TestElementFilters::visibilityLeftAlone_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("list");
    // Going from 4 to 5, from 5 to 4, staying on 5, with no previous section, or with no list: no
    // element is hidden or shown and nothing is refreshed.
    QTest::newRow("from 4 to 5") << 5 << 4 << true;
    QTest::newRow("from 5 to 4") << 4 << 5 << true;
    QTest::newRow("from 5 to 5") << 5 << 5 << true;
    QTest::newRow("no previous section") << 3 << 0 << true;
    QTest::newRow("no list") << 3 << 1 << false;
}

void TestElementFilters::visibilityLeftAlone()
{
    QFETCH(int, section);
    QFETCH(int, previous);
    QFETCH(bool, list);
    SessionSandbox sandbox;
    buildMixedScene(sandbox.scene());
    const auto session = sandbox.session();
    // Fetched before the recorder is cleared, so only calls made by applyElementVisibility are
    // counted.
    ISyAPI3DElementIDList *elements = allElements(sandbox);
    SimCallRecorder &recorder = sandbox.scene().host().recorder();
    recorder.clear();
    // The last row passes no list at all.
    session->applyElementVisibility(list ? elements : nullptr, section, previous);
    QCOMPARE(recorder.count(QStringLiteral("hideElements")), 0);
    QCOMPARE(recorder.count(QStringLiteral("showElements")), 0);
    QCOMPARE(recorder.count(QStringLiteral("refresh")), 0);
    QCOMPARE(hiddenNames(sandbox), QStringList());
}

QTEST_MAIN(TestElementFilters)
#include "tst_elementfilters.moc"
