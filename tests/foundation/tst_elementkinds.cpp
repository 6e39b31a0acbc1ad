/*
 * Checks the element classification helpers and the host folder paths against a simulated host
 * scene. SceneBuilder chains build elements with geometry, names, materials and flags, and the
 * host's recorder counts calls such as getName or getElementType, so tests can check how many host
 * reads an answer took as well as the answer itself. addTyped overwrites an element's type-test
 * bits so that it answers true only to the listed test numbers. Data tables then drive the
 * support, exportability and kind predicates row by row. The last tests cover empty id lists and
 * the daily log path built from the host's current file.
 */
#include "foundation/host/ElementKinds.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/SupportNames.h"

#include "simhost/SimElementKinds.h"
#include "support/SceneBuilder.h"

#include <QTest>

#include <vector>

// Registers std::vector<int> with the meta-type system so it can serve as a QTest data column in
// exportable_data.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// An element that answers true to exactly these type tests.
SyElementId addTyped(SceneBuilder &s, const std::vector<int> &tests, bool wall = false, bool opening = false)
{
    // A one-metre beam with a 100 by 100 section; the wall and opening flags are set here, apart
    // from the type tests, and the bracing tests rely on both.
    const SyElementId id = s.beam().from(0, 0, 0).to(1000, 0, 0).section(100, 100)
                               .wallTest(wall).openingTest(opening).addId();
    SimElement *element = s.host().element(id);
    // Clears the bits the builder gave the beam, so the element answers true to exactly the listed
    // tests; an empty list leaves it answering none.
    element->typeTests = 0;
    for (const int test : tests)
        element->typeTests |= SimElementKinds::typeTestMask({test});
    return id;
}

} // namespace

class TestElementKinds : public QObject
{
    Q_OBJECT

private slots:
    void folders();
    void namesAndMaterials();
    void supports_data();
    void supports();
    void supportNameDecidesBeforeMaterial();
    void exportable_data();
    void exportable();
    void kinds_data();
    void kinds();
    void bracingWallsAndOpenings();
    void emptyList();
    void dailyLogFileOfTheHostFile();
};

void TestElementKinds::folders()
{
    SceneBuilder s = scene();
    s.host().project().installationDirectory = QStringLiteral("/opt/Sylvor/Profile/");
    // Returned as stored, trailing separator included.
    QCOMPARE(hostProfileFolder(s.factory()), QStringLiteral("/opt/Sylvor/Profile/"));
    QCOMPARE(pluginInstallFolder(s.factory(), QStringLiteral("Vantrel")),
             QStringLiteral("/opt/Sylvor/Profile/API.x64/Vantrel/"));
    QCOMPARE(userPluginFolder(s.factory(), QStringLiteral("Vantrel")),
             QStringLiteral("/opt/Sylvor/Profile/Plugins/Vantrel/"));

    // Without the trailing separator both plug-in folders come out identical to the case above, so
    // the helpers supply the separator themselves.
    s.host().project().installationDirectory = QStringLiteral("/opt/Sylvor/Profile");
    QCOMPARE(pluginInstallFolder(s.factory(), QStringLiteral("Vantrel")),
             QStringLiteral("/opt/Sylvor/Profile/API.x64/Vantrel/"));
    QCOMPARE(userPluginFolder(s.factory(), QStringLiteral("Vantrel")),
             QStringLiteral("/opt/Sylvor/Profile/Plugins/Vantrel/"));
}

void TestElementKinds::namesAndMaterials()
{
    SceneBuilder s = scene();
    const SyElementId id = s.beam().from(0, 0, 0).to(1000, 0, 0).name(QStringLiteral("Chevron éclairé"))
                               .material(QStringLiteral("GL24h")).addId();
    // A non-ASCII name and the material read back unchanged.
    QCOMPARE(elementName(s.factory(), id), QStringLiteral("Chevron éclairé"));
    QCOMPARE(elementMaterialName(s.factory(), id), QStringLiteral("GL24h"));
}

void TestElementKinds::supports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("withFree");
    QTest::addColumn<bool>("support");

    // Columns are name, material, withFree and the expected answer. Three support names always
    // count, the free name counts only when withFree is asked, the other support name never does,
    // the support-group material makes any name count even without withFree, and the last two rows
    // are refused even with withFree.
    QTest::newRow("pinned") << supportPinned << "C24" << false << true;
    QTest::newRow("fixed") << supportFixed << "C24" << false << true;
    QTest::newRow("roller") << supportRoller << "C24" << false << true;
    QTest::newRow("free, not asked") << supportFree << "C24" << false << false;
    QTest::newRow("free, asked") << supportFree << "C24" << true << true;
    QTest::newRow("other support name") << supportOther << "C24" << true << false;
    QTest::newRow("material Appuis, any name") << "Poteau" << supportGroup << false << true;
    QTest::newRow("free name, material Appuis") << supportFree << supportGroup << false << true;
    QTest::newRow("lower-case name") << "appui articulé" << "C24" << true << false;
    QTest::newRow("ordinary") << "Chevron" << "C24" << true << false;
}

void TestElementKinds::supports()
{
    QFETCH(QString, name);
    QFETCH(QString, material);
    QFETCH(bool, withFree);
    QFETCH(bool, support);

    SceneBuilder s = scene();
    // Every row uses the support builder, so only the name and material differ between rows.
    const SyElementId id = s.support().from(0, 0, 0).to(100, 0, 0).name(name).material(material).addId();
    QCOMPARE(isSupportElement(s.factory(), id, withFree), support);
}

void TestElementKinds::supportNameDecidesBeforeMaterial()
{
    SceneBuilder s = scene();
    // No name is given, so the support builder's default name is what the check sees, and the test
    // expects it accepted.
    const SyElementId pinned = s.support().from(0, 0, 0).to(100, 0, 0).addId();
    const SyElementId beam = s.beam().from(0, 0, 0).to(100, 0, 0).material(QStringLiteral("C24")).addId();

    // Clearing the recorder drops the calls made while building, so only the check's own host
    // reads are counted.
    s.host().recorder().clear();
    QVERIFY(isSupportElement(s.factory(), pinned, false));
    // One name read and no material read: a support name settles the answer before the material is
    // looked at.
    QCOMPARE(s.host().recorder().count(QStringLiteral("getName")), 1);
    QCOMPARE(s.host().recorder().count(QStringLiteral("getMaterialName")), 0);

    s.host().recorder().clear();
    QVERIFY(!isSupportElement(s.factory(), beam, false));
    // A name that is not a support name makes the check fall through to one material read, which
    // C24 does not satisfy.
    QCOMPARE(s.host().recorder().count(QStringLiteral("getMaterialName")), 1);
}

void TestElementKinds::exportable_data()
{
    QTest::addColumn<std::vector<int>>("tests");
    QTest::addColumn<bool>("withType11");
    QTest::addColumn<bool>("withWalls");
    QTest::addColumn<bool>("exportable");

    // Columns are the element's type tests, the two opt-in flags and the expected answer. Single
    // tests 22, 23 and 24 export with no flag; 11 needs withType11 and 14 to 17 need withWalls,
    // neither flag standing in for the other; rows adding a second test such as 8, 2, 9, 18 or 20
    // are refused; 25 and an empty set never export.
    QTest::newRow("beam") << std::vector<int>{22} << false << false << true;
    QTest::newRow("round") << std::vector<int>{23} << false << false << true;
    QTest::newRow("profile") << std::vector<int>{24} << false << false << true;
    QTest::newRow("beam and connector") << std::vector<int>{22, 8} << true << true << false;
    QTest::newRow("beam and line") << std::vector<int>{22, 2} << false << false << false;
    QTest::newRow("profile and machining") << std::vector<int>{24, 9} << false << false << false;
    QTest::newRow("beam and roof") << std::vector<int>{22, 18} << false << false << false;
    QTest::newRow("beam and floor") << std::vector<int>{23, 20} << false << false << false;
    QTest::newRow("surface, not asked") << std::vector<int>{11} << false << true << false;
    QTest::newRow("surface, asked") << std::vector<int>{11} << true << false << true;
    QTest::newRow("wall, not asked") << std::vector<int>{14} << true << false << false;
    QTest::newRow("wall, asked") << std::vector<int>{14} << false << true << true;
    QTest::newRow("opening, asked") << std::vector<int>{15} << false << true << true;
    QTest::newRow("frame wall, asked") << std::vector<int>{16} << false << true << true;
    QTest::newRow("log wall, asked") << std::vector<int>{17} << false << true << true;
    QTest::newRow("wall and roof, asked") << std::vector<int>{16, 18} << false << true << false;
    QTest::newRow("plate") << std::vector<int>{25} << true << true << false;
    QTest::newRow("no test") << std::vector<int>{} << true << true << false;
}

void TestElementKinds::exportable()
{
    QFETCH(std::vector<int>, tests);
    QFETCH(bool, withType11);
    QFETCH(bool, withWalls);
    QFETCH(bool, exportable);

    SceneBuilder s = scene();
    const SyElementId id = addTyped(s, tests);
    s.host().recorder().clear();
    QCOMPARE(isExportableElement(s.factory(), id, withType11, withWalls), exportable);
    // Whatever the answer, each call must read the element type from the host exactly once.
    QCOMPARE(s.host().recorder().count(QStringLiteral("getElementType")), 1);
}

void TestElementKinds::kinds_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("beamSection");
    QTest::addColumn<bool>("wallKind");
    QTest::addColumn<bool>("flatKind");

    // Each row feeds one test to three independent predicates: 14 satisfies all three, 15 only the
    // wall kind, 16 and 18 only the flat kind, 20 and 25 beam section and flat, 22 and 23 only
    // beam section, and 2, 11, 17 and 24 none.
    QTest::newRow("2") << 2 << false << false << false;
    QTest::newRow("11") << 11 << false << false << false;
    QTest::newRow("14") << 14 << true << true << true;
    QTest::newRow("15") << 15 << false << true << false;
    QTest::newRow("16") << 16 << false << false << true;
    QTest::newRow("17") << 17 << false << false << false;
    QTest::newRow("18") << 18 << false << false << true;
    QTest::newRow("20") << 20 << true << false << true;
    QTest::newRow("22") << 22 << true << false << false;
    QTest::newRow("23") << 23 << true << false << false;
    QTest::newRow("24") << 24 << false << false << false;
    QTest::newRow("25") << 25 << true << false << true;
}

void TestElementKinds::kinds()
{
    QFETCH(int, test);
    QFETCH(bool, beamSection);
    QFETCH(bool, wallKind);
    QFETCH(bool, flatKind);

    SceneBuilder s = scene();
    const SyElementId id = addTyped(s, {test});
    QCOMPARE(isBeamSectionElement(s.factory(), id), beamSection);
    QCOMPARE(isWallKindElement(s.factory(), id), wallKind);
    QCOMPARE(isFlatKindElement(s.factory(), id), flatKind);
}

void TestElementKinds::bracingWallsAndOpenings()
{
    SceneBuilder s = scene();
    // A bracing wall takes both test 14 and the wall flag: the frame wall has the flag but test
    // 16, the plain panel has test 14 without the flag, and both are refused below.
    const SyElementId wall = addTyped(s, {14}, true, false);
    const SyElementId opening = addTyped(s, {15}, false, true);
    const SyElementId frameWall = addTyped(s, {16}, true, false); // wall test, but not wall kind
    const SyElementId plainPanel = addTyped(s, {14}, false, false);

    QVERIFY(isBracingWallElement(s.factory(), wall));
    QVERIFY(!isBracingOpeningElement(s.factory(), wall));
    QVERIFY(isBracingOpeningElement(s.factory(), opening));
    QVERIFY(!isBracingWallElement(s.factory(), opening));
    QVERIFY(!isBracingWallElement(s.factory(), frameWall));
    QVERIFY(!isBracingWallElement(s.factory(), plainPanel));
    QVERIFY(!isBracingOpeningElement(s.factory(), plainPanel));
}

void TestElementKinds::emptyList()
{
    SceneBuilder s = scene();
    ISyAPI3DElementIDList *list = s.factory()->createElementIdList();
    // A freshly created list counts as empty; one appended id makes it non-empty.
    QVERIFY(isElementListEmpty(list));
    list->append(7);
    QVERIFY(!isElementListEmpty(list));
}

void TestElementKinds::dailyLogFileOfTheHostFile()
{
    SceneBuilder s = scene();
    // The host file name has two dots, which tests which extension is dropped.
    s.currentFile(QStringLiteral("/data/Chalet.v2.3d"));
    // Only the last extension, ".3d", is dropped, keeping "Chalet.v2"; today's date as yyyy_MM_dd
    // and then "_Log.txt" follow directly, with no separator before the date.
    const QString expected = QStringLiteral("/data/Chalet.v2")
        + QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral("_Log.txt");
    QCOMPARE(dailyLogFilePath(s.factory()), expected);
}

// No windows are needed, so the test runs under a core application.
QTEST_GUILESS_MAIN(TestElementKinds)
#include "tst_elementkinds.moc"
