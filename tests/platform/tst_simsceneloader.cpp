// The JSON scene loader of the simulated host: the examples load, and a faulty scene is
// refused whole with a message naming the file and the place of the fault.
#include "simhost/SimHost.h"
#include "simhost/SimSceneLoader.h"

#include <QTest>

namespace {
// Joins the source directory given to the build with the examples folder, so the tests read the
// example scenes where they lie in the source tree.
QString example(const QString &name) { return QStringLiteral(VANTREL_SOURCE_DIR "/examples/") + name; }

// A scene with one valid element before `element`, so that a fault cannot hide behind an
// early stop; the project part is valid too.
QByteArray sceneWith(const QByteArray &element)
{
    // The element is appended after the valid element with id 4, so it is always reported as
    // elements[1], and the closing "]}" ends both the list and the scene. The project part sets a
    // file path and data that a refused load must not take over.
    return R"({"project": {"file": "/elsewhere/Bad.3d", "data": {"K": "V"}},
               "materials": [{"name": "C24"}],
               "elements": [{"id": 4, "kind": "beam", "from": [0, 0, 0], "to": [1000, 0, 0], "section": [80, 200]},
                            )" + element + "]}";
}
} // namespace

class TestSimSceneLoader : public QObject
{
    Q_OBJECT

private slots:
    void loadsTimberFrame();
    void loadsSteelPortal();
    void loadsRafterStudy();
    void loadsPlacementsAndSections();
    void refusesFaultyScene_data();
    void refusesFaultyScene();
    void refusesUnreadableFile();
    void refusesIdAlreadyInModel();
};

void TestSimSceneLoader::loadsTimberFrame()
{
    SimHost host;
    QString error;
    // The counts and values checked below are those of the timber-frame example file and change
    // with it.
    QVERIFY2(SimSceneLoader::load(example(QStringLiteral("timber-frame.json")), host, &error), qPrintable(error));
    QCOMPARE(int(host.elements().size()), 25);
    QCOMPARE(host.project().currentFilePath, QStringLiteral("/tmp/Sylvor/Projects/Charpente.3d"));
    QCOMPARE(host.project().data.value(QStringLiteral("VX_Project_Name")), QStringLiteral("Abri de jardin"));
    QCOMPARE(host.project().projectCity, QStringLiteral("Annecy"));
    QCOMPARE(host.project().latitude, 45.899);
    QCOMPARE(host.project().altitude, 448000.0);
    QCOMPARE(host.project().clientNumber, QStringLiteral("40512"));
    QCOMPARE(host.containers().value(QStringLiteral("Toiture")).size(), 13);

    // A post stands on its support and carries its purlin: the example's geometry is sound.
    const SimElement *support = host.element(1);
    const SimElement *post = host.element(7);
    QVERIFY(support && post);
    QCOMPARE(support->name, QStringLiteral("Appui Articulé"));
    QCOMPARE(host.materialName(support->material), QStringLiteral("Appuis"));
    QCOMPARE(post->kind, QStringLiteral("post"));
    // Contact and collision are checked apart: the example's pieces touch without overlapping.
    QVERIFY(host.inContact(1, 7));
    QVERIFY(host.inContact(7, 13));   // post under the first eave purlin
    QVERIFY(!host.collide(7, 13));
    const SimElement *rafter = host.element(16);
    QCOMPARE(rafter->kind, QStringLiteral("rafter"));
    QVERIFY(rafter->hasTypeTest(22));
    // The z axis is the direction the section's height runs; a z component above 0.8 means it
    // points mostly upwards.
    QVERIFY(rafter->zAxis.z > 0.8);   // the section's height stands across the slope, upwards
}

void TestSimSceneLoader::loadsSteelPortal()
{
    SimHost host;
    QString error;
    QVERIFY2(SimSceneLoader::load(example(QStringLiteral("steel-portal.json")), host, &error), qPrintable(error));
    QCOMPARE(int(host.elements().size()), 13);
    const SimElement *column = host.element(5);
    QCOMPARE(column->profileName, QStringLiteral("HEA 200"));
    QVERIFY(column->hasTypeTest(24));
    QVERIFY(host.inContact(5, 9));    // column under its beam
    QVERIFY(host.inContact(9, 11));   // beam under a purlin
}

void TestSimSceneLoader::loadsRafterStudy()
{
    SimHost host;
    QString error;
    QVERIFY2(SimSceneLoader::load(example(QStringLiteral("rafter-study.json")), host, &error), qPrintable(error));
    // The rafters lie on the purlins face to face: a study finds its supports there.
    for (SyElementId rafter : {3, 4}) {
        QVERIFY(host.inContact(rafter, 1));
        QVERIFY(host.inContact(rafter, 2));
        QVERIFY(!host.collide(rafter, 1));
    }
    // The script's picks are queued for the scripted user, a cancel as a cancel.
    QCOMPARE(host.script().pendingPicks(), 2);
    QCOMPARE(host.script().takePick(), std::optional<QVector<SyElementId>>(QVector<SyElementId>{3, 4}));
    QString cancelled;
    // A second scene loaded into the same host, with no elements; its one pick, null, is queued
    // after the example's remaining pick rather than replacing it.
    QVERIFY2(SimSceneLoader::loadData(R"({"elements": [], "script": {"picks": [null], "steps": ["a"], "answers": ["Yes", {"dialog": "Login", "answer": "Ok"}], "zoningService": "http://127.0.0.1:8080"}})",
                                     QStringLiteral("cancel.json"), host, &cancelled), qPrintable(cancelled));
    // The example's second pick, elements 1 and 2, still comes first.
    QCOMPARE(host.script().takePick(), std::optional<QVector<SyElementId>>(QVector<SyElementId>{1, 2}));
    QCOMPARE(host.script().pendingPicks(), 1);
    // The null pick comes out as an empty optional, which stands for a cancel; the queue is then
    // empty.
    QCOMPARE(host.script().takePick(), std::optional<QVector<SyElementId>>());
    QCOMPARE(host.script().pendingPicks(), 0);
}

// A scene scripts placements as it scripts picks, a cancel as a cancel, and gives the host the
// sections its model holds.
void TestSimSceneLoader::loadsPlacementsAndSections()
{
    SimHost host;
    QString error;
    // Two raw strings joined into one scene: one section and two scripted placements, the second
    // of them null.
    QVERIFY2(SimSceneLoader::loadData(R"({"elements": [], "sections": [{"name": "HEA 200", "section": [200, 190]}],)"
                                      R"( "script": {"placements": [[100, 2000, 50], null]}})",
                                      QStringLiteral("placed.json"), host, &error),
             qPrintable(error));
    QCOMPARE(host.script().pendingPlacements(), 2);
    const std::optional<HostXYZ> first = host.script().takePlacement();
    QVERIFY(first.has_value());
    QCOMPARE(first->y, 2000.0);
    // The null placement is an empty optional, a cancel.
    QVERIFY(!host.script().takePlacement().has_value());
    QCOMPARE(host.script().pendingPlacements(), 0);
    // Sections are looked up by exact name; a name the scene did not give yields null.
    const SimSection *section = host.section(QStringLiteral("HEA 200"));
    QVERIFY(section);
    QCOMPARE(section->width, 200.0);
    QCOMPARE(section->height, 190.0);
    QVERIFY(!host.section(QStringLiteral("HEA 220")));
}

void TestSimSceneLoader::refusesFaultyScene_data()
{
    // Each row holds a scene text and the start of the message its refusal must give; the message
    // is compared as a prefix, so text after it, such as the JSON parser's own description, is
    // free.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // The place of a parse error is given as line and column in the scene text.
    QTest::newRow("bad json") << QByteArray("{\n  \"elements\": [\n    {\"id\": 1,,}\n  ]\n}")
                              << QStringLiteral("scene.json: line 3, column 15: ");
    // A latitude written as quoted text is refused: numbers must be JSON numbers.
    QTest::newRow("latitude not a number") << QByteArray(R"({"project": {"latitude": "45.9"}, "elements": []})")
                                           << QStringLiteral("scene.json: project.latitude: must be a number");
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringLiteral("scene.json: scene: must be an object");
    QTest::newRow("no elements") << QByteArray("{\"materials\": []}") << QStringLiteral("scene.json: scene: missing \"elements\"");
    QTest::newRow("unknown top key") << QByteArray("{\"elements\": [], \"elemnts\": []}")
                                     << QStringLiteral("scene.json: scene: unknown key \"elemnts\"");
    // The prefix ends after "beam, ", so the rest of the list of known kinds is not pinned.
    QTest::newRow("unknown kind")
        << sceneWith(R"({"id": 7, "kind": "beem", "from": [0, 0, 0], "to": [1, 0, 0], "section": [1, 1]})")
        << QStringLiteral("scene.json: elements[1] (id 7).kind: unknown kind \"beem\" (known: beam, ");
    // The place names the index and, once it is known, the id; a key path follows after a dot.
    QTest::newRow("missing kind") << sceneWith(R"({"id": 7, "from": [0, 0, 0], "to": [1, 0, 0]})")
                                  << QStringLiteral("scene.json: elements[1] (id 7): missing \"kind\"");
    QTest::newRow("missing end point") << sceneWith(R"({"id": 7, "kind": "rafter", "from": [0, 0, 0], "section": [80, 200]})")
                                       << QStringLiteral("scene.json: elements[1] (id 7): missing \"to\"");
    // With no id in the element the place is the index alone.
    QTest::newRow("line without start") << sceneWith(R"({"kind": "line", "to": [0, 0, 0]})")
                                        << QStringLiteral("scene.json: elements[1]: missing \"from\"");
    QTest::newRow("short point")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [0, 0], "to": [0, 0, 1], "section": [80, 80]})")
        << QStringLiteral("scene.json: elements[1] (id 7).from: must be an array of three numbers");
    QTest::newRow("text coordinate")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [0, 0, 0], "to": [0, "1", 1], "section": [80, 80]})")
        << QStringLiteral("scene.json: elements[1] (id 7).to[1]: must be a number");
    QTest::newRow("same points")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [5, 5, 5], "to": [5, 5, 5], "section": [80, 80]})")
        << QStringLiteral("scene.json: elements[1] (id 7): \"from\" and \"to\" are the same point");
    QTest::newRow("missing section") << sceneWith(R"({"id": 7, "kind": "post", "from": [0, 0, 0], "to": [0, 0, 1]})")
                                     << QStringLiteral("scene.json: elements[1] (id 7): missing \"section\"");
    // Reuses id 4 of elements[0]; the message names both places.
    QTest::newRow("duplicate id")
        << sceneWith(R"({"id": 4, "kind": "post", "from": [0, 0, 0], "to": [0, 0, 1], "section": [80, 80]})")
        << QStringLiteral("scene.json: elements[1].id: duplicate id 4 (also elements[0])");
    // The id is checked first, so the fields this row lacks are never reported.
    QTest::newRow("bad id") << sceneWith(R"({"id": -3, "kind": "post"})")
                            << QStringLiteral("scene.json: elements[1].id: must be a positive integer");
    QTest::newRow("misspelt key")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [0, 0, 0], "to": [0, 0, 1], "secton": [80, 80]})")
        << QStringLiteral("scene.json: elements[1] (id 7): unknown key \"secton\"");
    QTest::newRow("surface without outline") << sceneWith(R"({"id": 7, "kind": "surface"})")
                                             << QStringLiteral("scene.json: elements[1] (id 7): missing \"outline\"");
    // Three points on one line enclose no area.
    QTest::newRow("flat outline") << sceneWith(R"({"id": 7, "kind": "surface", "outline": [[0, 0, 0], [1, 0, 0], [2, 0, 0]]})")
                                  << QStringLiteral("scene.json: elements[1] (id 7).outline: is not a polygon");
    // Values that would make a volume or an axis non-finite, absurd counts, broken side profiles.
    QTest::newRow("axis too long")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [-1e308, 0, 0], "to": [1e308, 0, 0], "section": [80, 80]})")
        << QStringLiteral("scene.json: elements[1] (id 7): \"from\" and \"to\" lie too far apart: the axis is not finite");
    // 1e150 × 1e100 × 1e100 = 1e350, beyond the range of a double.
    QTest::newRow("volume beyond doubles")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [0, 0, 0], "to": [0, 0, 1e150], "section": [1e100, 1e100]})")
        << QStringLiteral("scene.json: elements[1] (id 7).section: makes the volume not a finite number");
    // The length of [1e200, 1e200, 0] needs 2e400 under its square root, which overflows.
    QTest::newRow("height direction beyond doubles")
        << sceneWith(R"({"id": 7, "kind": "post", "from": [0, 0, 0], "to": [0, 0, 1], "section": [80, 80],
                         "heightTowards": [1e200, 1e200, 0]})")
        << QStringLiteral("scene.json: elements[1] (id 7).heightTowards: is too large: the axis is not finite");
    // The cross product of the outline's edges is of order 1e400, so the area overflows.
    QTest::newRow("surface area beyond doubles")
        << sceneWith(R"({"id": 7, "kind": "surface", "outline": [[0, 0, 0], [1e200, 0, 0], [1e200, 1e200, 0]]})")
        << QStringLiteral("scene.json: elements[1] (id 7).outline: is too large: its area is not a finite number");
    // Counts below 0 and above 10000 get the same message.
    QTest::newRow("negative attribute count") << QByteArray(R"({"project": {"userAttributeCount": -1}, "elements": []})")
                                              << QStringLiteral("scene.json: project.userAttributeCount: must lie between 0 and 10000");
    QTest::newRow("absurd attribute count")
        << QByteArray(R"({"project": {"userAttributeCount": 900000000}, "elements": []})")
        << QStringLiteral("scene.json: project.userAttributeCount: must lie between 0 and 10000");
    // Point 3, (4000, 0), repeats point 1; indices count from 0.
    QTest::newRow("side profile repeats a point")
        << sceneWith(R"({"id": 7, "kind": "beam", "from": [0, 0, 0], "to": [4000, 0, 0], "section": [80, 200],
                         "sideProfile": [[0, 0], [4000, 0], [4000, 200], [4000, 0], [0, 200]]})")
        << QStringLiteral("scene.json: elements[1] (id 7).sideProfile[3]: repeats point 1");
    // Edge 0 runs from (0, 0) to (4000, 200) and edge 2 from (4000, 0) to (0, 200); they cross at
    // (2000, 100).
    QTest::newRow("side profile crosses itself")
        << sceneWith(R"({"id": 7, "kind": "beam", "from": [0, 0, 0], "to": [4000, 0, 0], "section": [80, 200],
                         "sideProfile": [[0, 0], [4000, 200], [4000, 0], [0, 200]]})")
        << QStringLiteral("scene.json: elements[1] (id 7).sideProfile: edges 0 and 2 cross");
    QTest::newRow("duplicate material") << QByteArray(R"({"materials": [{"name": "C24"}, {"name": "C24"}], "elements": []})")
                                        << QStringLiteral("scene.json: materials[1]: duplicate material \"C24\"");
    // Container members are checked against the scene's ids; index [1] is the 9.
    QTest::newRow("container of unknown element")
        << QByteArray(R"({"elements": [{"id": 4, "kind": "line", "from": [0, 0, 0], "to": [1, 0, 0]}], "containers": {"Roof": [4, 9]}})")
        << QStringLiteral("scene.json: containers.Roof[1]: no element has the id 9");
    // Picks are checked the same way, with the pick's index and the id's index both in the place.
    QTest::newRow("pick of unknown element")
        << QByteArray(R"({"elements": [{"id": 4, "kind": "line", "from": [0, 0, 0], "to": [1, 0, 0]}], "script": {"picks": [[4], [9]]}})")
        << QStringLiteral("scene.json: script.picks[1][0]: no element has the id 9");
    QTest::newRow("step not a text") << QByteArray(R"({"elements": [], "script": {"steps": ["wr0_l0_button", 3]}})")
                                     << QStringLiteral("scene.json: script.steps[1]: must be a text");
    QTest::newRow("answer neither text nor object") << QByteArray(R"({"elements": [], "script": {"answers": ["Yes", 1]}})")
                                                    << QStringLiteral("scene.json: script.answers[1]: must be a text or an object");
    // An answer given as an object needs its "answer" key; the dialog name alone is refused.
    QTest::newRow("named answer without its answer")
        << QByteArray(R"({"elements": [], "script": {"answers": [{"dialog": "VantrelUserIdClass"}]}})")
        << QStringLiteral("scene.json: script.answers[0]: missing \"answer\"");
    QTest::newRow("named answer, unknown key")
        << QByteArray(R"({"elements": [], "script": {"answers": [{"answer": "Ok", "window": "Login"}]}})")
        << QStringLiteral("scene.json: script.answers[0]: unknown key \"window\"");
    QTest::newRow("zoning service not a text") << QByteArray(R"({"elements": [], "script": {"zoningService": 9}})")
                                               << QStringLiteral("scene.json: script.zoningService: must be a text");
    QTest::newRow("placement not a point") << QByteArray(R"({"elements": [], "script": {"placements": [[0, 0]]}})")
                                           << QStringLiteral("scene.json: script.placements[0]: must be an array of three numbers");
    QTest::newRow("section without its size") << QByteArray(R"({"elements": [], "sections": [{"name": "HEA 200"}]})")
                                              << QStringLiteral("scene.json: sections[0].section: must be [width, height]");
    QTest::newRow("duplicate section")
        << QByteArray(R"({"elements": [], "sections": [{"name": "HEA 200", "section": [200, 190]},)"
                      R"( {"name": "HEA 200", "section": [200, 190]}]})")
        << QStringLiteral("scene.json: sections[1]: duplicate section \"HEA 200\"");
    // "step" for "steps" is refused as an unknown key rather than ignored.
    QTest::newRow("unknown script key") << QByteArray(R"({"elements": [], "script": {"step": []}})")
                                        << QStringLiteral("scene.json: script: unknown key \"step\"");
}

void TestSimSceneLoader::refusesFaultyScene()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    SimHost host;
    // The host starts with one line element and a project data entry, so the checks below can show
    // that a refused scene leaves what was there.
    host.addElement([] {
        SimElement e;
        e.kind = QStringLiteral("line");
        e.end = {1, 0, 0};
        return e;
    }());
    host.project().data[QStringLiteral("Kept")] = QStringLiteral("yes");
    // A copy of the project taken before the load, to compare after it.
    const SimProject before = host.project();

    QString error;
    // The file name given here is what every expected message starts with.
    QVERIFY(!SimSceneLoader::loadData(json, QStringLiteral("scene.json"), host, &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // Nothing of the scene was taken.
    QCOMPARE(int(host.elements().size()), 1);
    QCOMPARE(int(host.materials().size()), 0);
    QVERIFY(host.containers().isEmpty());
    QCOMPARE(host.script().pendingPicks(), 0);
    // Path and data are those from before, though the sceneWith rows carry a valid project part of
    // their own.
    QCOMPARE(host.project().currentFilePath, before.currentFilePath);
    QCOMPARE(host.project().data, before.data);
}

void TestSimSceneLoader::refusesUnreadableFile()
{
    SimHost host;
    QString error;
    const QString path = QStringLiteral("/nonexistent/scene.json");
    QVERIFY(!SimSceneLoader::load(path, host, &error));
    // The message begins with the path and goes on with the reason the file could not be read.
    QVERIFY2(error.startsWith(path + QStringLiteral(": cannot be read: ")), qPrintable(error));
}

void TestSimSceneLoader::refusesIdAlreadyInModel()
{
    SimHost host;
    QString error;
    QVERIFY(SimSceneLoader::load(example(QStringLiteral("steel-portal.json")), host, &error));
    // The same file again is refused, since its id 1 is already held by the host.
    QVERIFY(!SimSceneLoader::load(example(QStringLiteral("steel-portal.json")), host, &error));
    // Compared as a suffix, since the message starts with the full path of the example.
    QVERIFY2(error.endsWith(QStringLiteral("steel-portal.json: elements: the id 1 is already in the model")), qPrintable(error));
    // Still 13: nothing of the refused second load was added.
    QCOMPARE(int(host.elements().size()), 13);
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestSimSceneLoader)
#include "tst_simsceneloader.moc"
