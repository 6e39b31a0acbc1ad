// Standard steel elements in the host: the names the model holds, the placement of a bolt
// (loading its element file first when needed), and the repair of unconfirmed placements.

#include "connections/SteelElementPlacement.h"
#include "foundation/host/HostText.h"
#include "support/SceneBuilder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its own scene with SceneBuilder. It checks createSteelElementInHost,
// loadedStandardElementNames and replaceFailedPlacements against the host's recorder and elements,
// and against the contents of the process's temporary folder.
class TestSteelElementPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsOnceThenPlaces();
    void knownNameLeavesTemporaryFolderAlone();
    void staleTemporaryFileIsHarmless();
    void boltMaterial_data();
    void boltMaterial();
    void marksAndReplacesFailedPlacements();
    void placementThatFailsAgainIsLeftOut();

private:
    // Lists everything in the test's temporary folder except "." and "..". An empty result means
    // no copy of an element file was left there.
    QStringList temporaryEntries() const { return QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    // Every placement uses the name "Bolt 1" and the points (10, 20, 30) to (-40, 20, 30), so
    // tests differ only by element name and bolt class. Class 6 is the one boltMaterial_data pairs
    // with "Acier 8.8".
    SyElementId place(SceneBuilder &s, QStringList &loaded, const QString &element = QStringLiteral("BL M16-2RD-1E"),
                      int boltClass = 6);

    // Created with the test object and removed with it. initTestCase makes it the process's
    // temporary folder, so every copy the code under test writes lands here.
    QTemporaryDir m_temp;
};

void TestSteelElementPlacement::initTestCase()
{
    // Without a usable folder, the checks of temporaryEntries would have nothing to look at, so
    // the whole run stops here.
    QVERIFY(m_temp.isValid());
    // The user's temporary folder of this test: the copies of the element files go there.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // QDir::tempPath must now resolve to m_temp. Otherwise the copies would go elsewhere and the
    // empty-folder checks would pass without proving anything.
    QCOMPARE(QDir::tempPath(), QDir(m_temp.path()).canonicalPath());
}

void TestSteelElementPlacement::init()
{
    // The folder is emptied before each test, so an entry found afterwards came from that test. An
    // entry is removed as a directory or, if that fails, as a file; the check fails only if both
    // fail.
    for (const QString &entry : temporaryEntries())
        QVERIFY(QDir(m_temp.filePath(entry)).removeRecursively() || QFile::remove(m_temp.filePath(entry)));
}

SyElementId TestSteelElementPlacement::place(SceneBuilder &s, QStringList &loaded, const QString &element,
                                             int boltClass)
{
    // loaded is passed by reference. A name the call has to load is added to it, which is how a
    // later call with the same list knows the element is already in the host.
    return createSteelElementInHost(s.factory(), loaded, element, QStringLiteral("Bolt 1"), boltClass,
                                    VLPoint3D(10, 20, 30), VLPoint3D(-40, 20, 30));
}

void TestSteelElementPlacement::loadsOnceThenPlaces()
{
    SceneBuilder s = scene();
    // A fresh scene has no standard element loaded, so the list starts empty and the first
    // placement must load its file.
    QStringList loaded = loadedStandardElementNames(s.factory()->getStandardElementController());
    QVERIFY(loaded.isEmpty());
    const SyElementId bolt = place(s, loaded);
    QVERIFY(bolt != 0);
    QCOMPARE(loaded, QStringList{"BL M16-2RD-1E"});
    // The element file is copied into the temporary folder only to be loaded, and must be gone
    // once the placement returns.
    QVERIFY2(temporaryEntries().isEmpty(), qPrintable(temporaryEntries().join(' '))); // the copy is gone
    const SimElement *e = s.host().element(bolt);
    QCOMPARE(e->name, QStringLiteral("Bolt 1"));
    QCOMPARE(e->standardElementName, QStringLiteral("BL M16-2RD-1E"));
    QVERIFY(e->note.isEmpty());
    QCOMPARE(e->width, 16.0);
    // 50 is the distance between the two points, which differ only in x: 10 − (−40) = 50.
    QCOMPARE(s.host().length(bolt), 50.0);

    // The second placement of the same element loads nothing; the host's names come back sorted.
    QVERIFY(place(s, loaded) != 0);
    // Load count trace: the first "BL" placement loads one file, the second finds its name in
    // loaded and loads none, and "AN" loads one more, giving 2.
    QVERIFY(place(s, loaded, QStringLiteral("AN M20-1RD-1E")) != 0);
    QCOMPARE(s.host().recorder().count("loadElementFile"), 2);
    QCOMPARE(s.host().standardElements().names(), (QStringList{"BL M16-2RD-1E", "AN M20-1RD-1E"}));
    // The host keeps the names in load order (BL first), while loadedStandardElementNames returns
    // them sorted, so "AN" comes first.
    QCOMPARE(loadedStandardElementNames(s.factory()->getStandardElementController()),
             (QStringList{"AN M20-1RD-1E", "BL M16-2RD-1E"}));
}

void TestSteelElementPlacement::knownNameLeavesTemporaryFolderAlone()
{
    SceneBuilder s = scene();
    QStringList loaded;
    QVERIFY(place(s, loaded) != 0);
    // The temporary folder gone: a name already loaded never needs it.
    QVERIFY(QDir(m_temp.path()).removeRecursively());
    s.host().recorder().clear();
    const SyElementId again = place(s, loaded);
    // The folder is recreated before any check can end the test early, so init of the next test
    // still finds it.
    QVERIFY(QDir().mkpath(m_temp.path()));
    QVERIFY(again != 0);
    QCOMPARE(s.host().recorder().count("loadElementFile"), 0);
    QVERIFY(temporaryEntries().isEmpty());
}

void TestSteelElementPlacement::staleTemporaryFileIsHarmless()
{
    // A file left over (or planted) under the old fixed name changes nothing.
    QFile stale(m_temp.filePath(QStringLiteral("temp.stdvbm")));
    // The file named temp.stdvbm sits in the folder the copies go to. The placement must use
    // another name and must neither overwrite nor delete this file.
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("not an element file");
    stale.close();
    SceneBuilder s = scene();
    QStringList loaded;
    const SyElementId bolt = place(s, loaded);
    QVERIFY(bolt != 0);
    QCOMPARE(s.host().element(bolt)->standardElementName, QStringLiteral("BL M16-2RD-1E"));
    // Only the planted file is left: the placement's own copy was removed, and the planted one was
    // not touched.
    QCOMPARE(temporaryEntries(), QStringList{"temp.stdvbm"});
    QVERIFY(stale.open(QIODevice::ReadOnly));
    QCOMPARE(stale.readAll(), QByteArray("not an element file"));
}

void TestSteelElementPlacement::boltMaterial_data()
{
    QTest::addColumn<int>("boltClass");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("grade");
    // Classes 6 and 7 have their own materials. Class 12 has none in the table and falls back to
    // "Acier 5.6" with grade "5.6".
    QTest::newRow("8.8") << 6 << "Acier 8.8" << "8.8";
    QTest::newRow("10.9") << 7 << "Acier 10.9" << "10.9";
    QTest::newRow("unknown class") << 12 << "Acier 5.6" << "5.6";
}

void TestSteelElementPlacement::boltMaterial()
{
    QFETCH(int, boltClass);
    QFETCH(QString, material);
    QFETCH(QString, grade);
    SceneBuilder s = scene();
    QStringList loaded;
    const SyElementId first = place(s, loaded, QStringLiteral("BL M16-2RD-1E"), boltClass);
    // The second placement uses the same class, so it must find the material the first one created
    // rather than make another. The createMaterial count of 1 checks that.
    const SyElementId second = place(s, loaded, QStringLiteral("BL M16-2RD-1E"), boltClass);
    const SyMaterialId id = s.host().materialId(material);
    QVERIFY(id != 0);
    QCOMPARE(s.host().element(first)->material, id);
    QCOMPARE(s.host().element(second)->material, id); // found, not created again
    QCOMPARE(s.host().material(id)->group, QStringLiteral("Métal"));
    QCOMPARE(s.host().material(id)->grade, grade);
    QCOMPARE(s.host().recorder().count("createMaterial"), 1);
}

void TestSteelElementPlacement::marksAndReplacesFailedPlacements()
{
    // The plate is a part that is no standard element. It must come through the repair unchanged
    // and keep its place at the head of the list handed on.
    SceneBuilder s = scene().plate().name(QStringLiteral("End Plate")).from(0, 0, 0).to(0, 0, 300).section(200, 20).add();
    const SyElementId plate = s.lastId();
    int placements = 0;
    // The check fails only on the second placement (++placements equals 2). The first placement
    // and the later replacement, the third call, both pass.
    s.host().standardElements().setPlacementCheck([&placements](const SimElement &) { return ++placements != 2; });
    QStringList loaded;
    const SyElementId good = place(s, loaded);
    const SyElementId failed = place(s, loaded);
    QVERIFY(good != 0 && failed != 0);
    QCOMPARE(s.host().element(good)->note, QString());
    // A placement the check rejects still yields an element; it is marked only through its note.
    QCOMPARE(s.host().element(failed)->note, failedPlacementNote);
    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    ISyAPI3DElementIDList *parts = s.factory()->createElementIdList();
    for (SyElementId id : {plate, good, failed})
        parts->append(id);
    // Group and subgroup are set on every part, so the replacement can be checked for taking them
    // from the element it replaces.
    attributes->setGroup(parts, hostChars(QStringLiteral("Steel connections")));
    attributes->setSubgroup(parts, hostChars(QStringLiteral("Beam Column")));

    s.host().recorder().clear();
    // Returns true because one marked element was found and replaced. The element carrying the
    // note is deleted.
    QVERIFY(replaceFailedPlacements(s.factory(), parts));
    QVERIFY(!s.host().contains(failed));
    const QVector<SimCall> calls = s.host().recorder().calls();
    QCOMPARE(calls.last().operation, QStringLiteral("ISyAPI3DElementController::finishConnectionParts"));
    const SyElementId replacement = s.host().elementIds().last();
    // The list handed to finishConnectionParts keeps the parts' order, with the replacement in the
    // failed element's place. The replacement is the newest element, hence the last id in the
    // host.
    QCOMPARE(calls.last().arguments, QStringLiteral("[%1, %2, %3]").arg(plate).arg(good).arg(replacement));
    const SimElement *e = s.host().element(replacement);
    QCOMPARE(e->standardElementName, QStringLiteral("BL M16-2RD-1E"));
    QCOMPARE(e->name, QStringLiteral("Bolt 1"));
    QCOMPARE(e->group, QStringLiteral("Steel connections"));
    QCOMPARE(e->subgroup, QStringLiteral("Beam Column"));
    QCOMPARE(e->start.x, 10.0);
    // The replacement keeps the failed element's start (x = 10) and end (x = −40).
    QCOMPARE(e->end.x, -40.0);

    // Nothing marked: nothing replaced, nothing handed on.
    s.host().recorder().clear();
    // After the repair no element carries the note, so the call returns false and nothing is
    // handed on.
    QVERIFY(!replaceFailedPlacements(s.factory(), parts));
    QCOMPARE(s.host().recorder().count("finishConnectionParts"), 0);
}

void TestSteelElementPlacement::placementThatFailsAgainIsLeftOut()
{
    SceneBuilder s = scene();
    // Every placement fails the check, so the first one is already marked.
    s.host().standardElements().setPlacementCheck([](const SimElement &) { return false; });
    QStringList loaded;
    const SyElementId failed = place(s, loaded);
    // The host no longer places the element (its file was replaced by an unreadable one).
    SimElement *e = s.host().element(failed);
    e->standardElementName = QStringLiteral("BL M99-2RD-1E");
    // QTest fails the test if this warning is not emitted, and it keeps the expected warning out
    // of the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("BL M99-2RD-1E.* could not be placed again"));
    // Still true: the marked element is removed even though no replacement could be placed. The
    // list handed on is then empty.
    QVERIFY(replaceFailedPlacements(s.factory(), s.factory()->toElementIdList(failed)));
    QVERIFY(!s.host().contains(failed));
    QCOMPARE(s.host().recorder().calls().last().arguments, QStringLiteral("[]"));
}

QTEST_MAIN(TestSteelElementPlacement)
#include "tst_steelelementplacement.moc"
