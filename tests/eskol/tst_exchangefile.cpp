// The study exchange file and the loads it carries: a small two-member study written as the
// analysis program receives it (compared with its golden file, and identical from two processes
// of different hash seeds), a failed write, the load-map sets and combination sets of the
// built-in scheme, and the load-case init file.

#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "model/BasicCase.h"
#include "model/Edge.h"
#include "model/LinearCombinationCase.h"
#include "model/LoadGeneral.h"
#include "model/LoadMapSet.h"
#include "model/LoadVolume.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Restrain.h"
#include "model/Section.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/FileContent.h"
#include "support/PlainStudy.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Runs a Qt Test suite against a session that writes studies to an XML exchange file and imports
// load cases from an XML init file. Each test builds a Fixture, which points the scene's host
// project at sandbox paths, creates the Configuration singleton, a DataProject and an
// EskolBoxProject session, and tears them down in reverse order. keepTwoMemberStudy assembles
// vertices, edges, members, property tables, a support and two load maps, then hands the study to
// the session; writeTwoMemberStudy writes that study and returns its bytes. The executable is also
// its own child process: main looks for kWriteOption and, when it is followed by a path, writes
// the study there instead of running the tests. sameBytesFromTwoProcesses uses this to compare the
// output under two QT_HASH_SEED values.
const QString kWriteOption = QStringLiteral("--write-exchange-file");
// The macro prefix is joined to the path at compile time. goldenFile and sameBytesFromTwoProcesses
// both compare against this file, so any change to the writer's output means refreshing it.
const QString kGoldenFile = QStringLiteral(VANTREL_SOURCE_DIR "/tests/eskol/data/two-member-study.eebox6");

// A host project with its record and a session without the analysis program (none is
// installed in the sandbox): enough to build, load and write studies.
struct Fixture
{
    // Declared first so it is destroyed last, after every member that may hold paths inside it.
    WindowsSandbox sandbox;
    SceneBuilder scene;
    // Not owned. It comes from Configuration::instance in the constructor and is given back
    // through Configuration::release in the destructor; it is never deleted here.
    Configuration *configuration = nullptr;
    std::unique_ptr<DataProject> data;
    // Built with data.get(), so it must go before data; the destructor enforces this by resetting
    // it first.
    std::unique_ptr<EskolBoxProject> session;

    // The host paths are set before Configuration::instance is called, so the singleton is created
    // against the sandboxed project and log file.
    Fixture()
    {
        SimHost &host = scene.host();
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        // Only the analysis folder is created here. The project-named folder under it is not.
        QDir().mkpath(sandbox.path(QStringLiteral("Projects/Calcul statique")));
        // Cleared before the singleton is created, so no user attribute names cached by an earlier
        // test carry over.
        Configuration::clearUserAttributeNameCache();
        configuration = Configuration::instance(scene.factory(),
                                                sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        data = std::make_unique<DataProject>(scene.factory(), nullptr, false, QStringLiteral("6.0"));
        // The project name comes from this file name. studySelection expects Maison é as the root
        // Name and as the file name for all studies, and goldenFile expects a folder of that name,
        // with the accented letter kept.
        data->setAnalysisProjectPath(sandbox.path(QStringLiteral("Projects/Calcul statique/Maison é.eskol6")));
        session = std::make_unique<EskolBoxProject>(scene.factory(), nullptr, data.get(), nullptr,
                                                    nullptr, nullptr);
    }
    // The session refers to data, and both use the configuration, so both are reset before
    // Configuration::release. The cache is cleared again so the next Fixture starts fresh.
    ~Fixture()
    {
        session.reset();
        data.reset();
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
    }
    // Returns a study numbered 7 and named Study that the session does not yet hold; the caller
    // keeps ownership unless it passes the study to keepStudy. failedWriteGivesNoPath relies on
    // the name giving Study.eebox6.
    std::unique_ptr<PlainStudy> study(int type = 19)
    {
        return std::make_unique<PlainStudy>(session.get(), type, 7, QStringLiteral("Study"),
                                            QStringLiteral("6.0"));
    }
    // The two parts are joined as they stand, with no separator added. goldenFile expects the
    // resulting folder to end in Maison é.
    QString folder() const
    {
        return data->getAnalysisProjectFolder() + data->getAnalysisProjectName();
    }
};

// A column and a beam on it, their sections and material, a fixed base, the permanent and an
// imposed load case with the combinations of a French project.
PlainStudy *keepTwoMemberStudy(Fixture &f)
{
    // The scene's builder adds host elements and returns their ids. The members below copy their
    // names from these host elements, which is why the names are set here.
    const SyElementId columnId = f.scene.column().id(101).from(0, 0, 0).to(0, 0, 3000)
                                     .section(100, 200).name(QStringLiteral("Poteau")).material(QStringLiteral("C24")).addId();
    const SyElementId beamId = f.scene.beam().id(102).from(0, 0, 3000).to(4500, 0, 3000)
                                   .section(100, 240).name(QStringLiteral("Poutre")).material(QStringLiteral("C24")).addId();
    // The accented and Greek letters in the name check that they survive into the file name;
    // goldenFile expects Hall é Ω.eebox6.
    auto study = std::make_unique<PlainStudy>(f.session.get(), 19, 203,
                                              QStringLiteral("Hall é Ω"), QStringLiteral("6.0"),
                                              QString(), QStringLiteral("3DMembers"));
    // The _0 uId suffix and id suffix 0 give the numbering the golden file holds; changing either
    // changes the written bytes.
    study->setUId(study->uId() + QStringLiteral("_0"));
    study->setIdSuffix(0);

    // Vertices, edges and members are allocated raw and appended to the study's lists, and nothing
    // in this function deletes them.
    auto *base = new Vertex(0, 0, 0);
    auto *knee = new Vertex(0, 0, 3000);
    auto *end = new Vertex(4500, 0, 3000);
    // Written by id, whatever the list order.
    study->vertexList() << end << knee << base;
    // Both edges share the knee vertex, which is what joins the column to the beam.
    auto *columnEdge = new Edge(columnId, base, knee);
    auto *beamEdge = new Edge(beamId, knee, end);
    study->edgeList() << columnEdge << beamEdge;

    // x runs along each member, y is (0,1,0) for both, and z = x × y. For the column, (0,0,1) ×
    // (0,1,0) = (-1,0,0); for the beam, (1,0,0) × (0,1,0) = (0,0,1).
    const struct { SyElementId id; Vertex *a; Vertex *b; Edge *edge; HostXYZ x; HostXYZ z; } pieces[] = {
        {columnId, base, knee, columnEdge, {0, 0, 1}, {-1, 0, 0}},
        {beamId, knee, end, beamEdge, {1, 0, 0}, {0, 0, 1}},
    };
    // Member numbers are given in array order: 1 for the column, 2 for the beam.
    int number = 1;
    for (const auto &piece : pieces) {
        auto *member = new Member(f.scene.factory(), piece.id, piece.a, piece.b, piece.x,
                                  {0, 1, 0}, piece.z, number++, f.configuration, 0);
        member->setName(f.scene.host().element(piece.id)->name);
        member->addEdge(piece.edge, true);
        // Each member gets its own Section and Material table, registered with the study under
        // that member's element id.
        member->addTable(study->addPropTable(std::make_unique<Section>(0), piece.id));
        member->addTable(study->addPropTable(
            std::make_unique<Material>(QString(), QString(), QStringLiteral("C24"), 0), piece.id));
        study->memberList() << member;
    }
    // Only the base vertex gets a support; the knee and the beam end stay free.
    base->addSupport(study->addDefaultSupportTable(
        std::make_unique<Restrain>(f.scene.factory(), 19, QStringLiteral("3DMembers"))));

    // createLoadCases must come after these two sets, because it derives the basic cases and
    // combinations from the sets present.
    study->addLoadMap(0, 0, 0, 0.0);
    study->addLoadMap(1, 1, 0, 0.0);
    study->createLoadCases();
    // keepStudy takes ownership and returns a base pointer, which is cast back because a
    // PlainStudy was passed in.
    return static_cast<PlainStudy *>(f.session->keepStudy(std::move(study)));
}

// Builds its own Fixture, so every call, in the test process or the child, starts from the same
// fresh sandbox. The bytes are read while the Fixture is still alive.
QByteArray writeTwoMemberStudy(QString *path = nullptr)
{
    Fixture f;
    const PlainStudy *study = static_cast<PlainStudy *>(keepTwoMemberStudy(f));
    // Passing this uId writes only this study, into a file named after it, as studySelection shows
    // for a single id.
    const QString file = f.session->writeStudyFile(f.folder(), study->uId());
    if (path)
        *path = file;
    return readFileContent(file);
}

// Collects combinationType from each LinearCombinationCase, in load-case order, and skips basic
// cases. The flags report whether all or none of those combinations are Eurocode; with no
// combinations, both stay true.
QVector<int> combinationTypes(const EskolBoxStudy &study, bool *allEurocode = nullptr, bool *noneEurocode = nullptr)
{
    QVector<int> types;
    bool all = true;
    bool none = true;
    for (const LoadCase *c : study.loadCases()) {
        if (const auto *combination = dynamic_cast<const LinearCombinationCase *>(c)) {
            types << combination->combinationType();
            all = all && combination->isEurocode();
            none = none && !combination->isEurocode();
        }
    }
    if (allEurocode)
        *allEurocode = all;
    if (noneEurocode)
        *noneEurocode = none;
    return types;
}

// Every call writes the same file name in the sandbox and returns the written path.
QString writeInitFile(const WindowsSandbox &sandbox, const QByteArray &content)
{
    return sandbox.writeFile(QStringLiteral("LoadCases.xml"), content);
}

} // namespace

// Each _data slot supplies the rows for the slot of the same name that follows it, as Qt Test's
// data-driven tests require.
class TestExchangeFile : public QObject
{
    Q_OBJECT

private slots:
    void goldenFile();
    void sameBytesFromTwoProcesses();
    void studySelection_data();
    void studySelection();
    void failedWriteGivesNoPath();
    void shortEdgesLeftOut();
    void snowCategory_data();
    void snowCategory();
    void combinationOrder_data();
    void combinationOrder();
    void permanentSetHasSelfWeightFirst();
    void initFileRefused_data();
    void initFileRefused();
    void initFileCases();
    void initFileNonFiniteNumbers_data();
    void initFileNonFiniteNumbers();
    void initFileCombinations_data();
    void initFileCombinations();
};

void TestExchangeFile::goldenFile()
{
    QString path;
    const QByteArray written = writeTwoMemberStudy(&path);
    // The path is the project-named folder followed by the study name, with its accented and Greek
    // letters intact.
    QVERIFY(path.endsWith(QStringLiteral("/Maison é/Hall é Ω.eebox6")));
    QVERIFY(!written.isEmpty());
    // On a mismatch, the written bytes are saved under VANTREL_ARTIFACT_DIR for comparison or for
    // use as the new golden file. If the variable is unset, QDir of an empty path is the current
    // directory.
    if (written != readFileContent(kGoldenFile)) {
        const QString artifact = QDir(qEnvironmentVariable("VANTREL_ARTIFACT_DIR")).filePath(QStringLiteral("two-member-study.eebox6"));
        QFile out(artifact);
        // A failure to save the artifact is ignored; QFAIL reports the mismatch either way.
        if (out.open(QIODevice::WriteOnly))
            out.write(written);
        QFAIL(qPrintable(QStringLiteral("the exchange file differs from the golden file; written to ") + artifact));
    }
}

// Output that followed QHash iteration order would change with the seed, so identical bytes from
// seeds 1 and 12345 show the writer does not depend on it.
void TestExchangeFile::sameBytesFromTwoProcesses()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVector<QByteArray> files;
    // The seed also serves as the child's output file name, so the two runs never write to the
    // same file.
    for (const char *seed : {"1", "12345"}) {
        const QString out = folder.filePath(QString::fromLatin1(seed));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_HASH_SEED"), QString::fromLatin1(seed));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {kWriteOption, out});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        files << readFileContent(out);
        QVERIFY(!files.constLast().isEmpty());
    }
    QCOMPARE(files.at(0), files.at(1));
    // Also comparing with the golden file shows that the child, running with QStandardPaths test
    // mode, writes the same bytes as goldenFile does in-process.
    QCOMPARE(files.at(0), readFileContent(kGoldenFile));
}

// An empty uId writes every study into a file named after the project. A known uId writes one
// study, into a file named after that study. An unknown uId writes no study, yet still produces
// the project-named file.
void TestExchangeFile::studySelection_data()
{
    QTest::addColumn<QString>("uId");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("every study") << QString() << "Maison é.eebox6" << QStringList{"First 7", "Second 8"};
    QTest::newRow("one study") << "ETecto3D_8" << "Second.eebox6" << QStringList{"Second 8"};
    QTest::newRow("unknown study") << "ETecto3D_99" << "Maison é.eebox6" << QStringList{};
}

void TestExchangeFile::studySelection()
{
    QFETCH(QString, uId);
    QFETCH(QString, fileName);
    QFETCH(QStringList, written);
    Fixture f;
    // These studies get no setUId or setIdSuffix, so their Id attributes are the bare numbers 7
    // and 8.
    f.session->keepStudy(std::make_unique<PlainStudy>(f.session.get(), 19, 7, QStringLiteral("First")));
    f.session->keepStudy(std::make_unique<PlainStudy>(f.session.get(), 19, 8, QStringLiteral("Second")));
    const QString path = f.session->writeStudyFile(f.folder(), uId);
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    XmlDocument document;
    QVERIFY(readXmlFile(path, document));
    const XmlElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("ExpressBoxProject"));
    QCOMPARE(root.attribute(QStringLiteral("Name")), QStringLiteral("Maison é"));
    QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("6.0"));
    QStringList names;
    for (XmlElement study = root.firstChildElement(); !study.isNull(); study = study.nextSiblingElement()) {
        // A study never numbered has the bare id.
        names << study.attribute(QStringLiteral("Name")) + QLatin1Char(' ') + study.attribute(QStringLiteral("Id"));
        // No layout id, no attribute; the three map sets even without members.
        QVERIFY(!study.hasAttribute(QStringLiteral("LayoutId")));
        // The three map sets appear even though these studies have no members.
        for (const char *set : {"PropMapSet", "BCMapSet", "AttributeMapSet"})
            QVERIFY(!study.firstChildElement(QLatin1String(set)).isNull());
    }
    QCOMPARE(names, written);
}

// Both failures come back as a null QString. In the first, the existing folder must stay a folder
// and not be replaced.
void TestExchangeFile::failedWriteGivesNoPath()
{
    Fixture f;
    f.session->keepStudy(f.study());
    // A folder stands where the file would go.
    QVERIFY(QDir().mkpath(f.folder() + QStringLiteral("/Study.eebox6")));
    QVERIFY(f.session->writeStudyFile(f.folder(), f.session->firstStudyUId()).isNull());
    // The failed write leaves the blocking folder in place.
    QVERIFY(QFileInfo(f.folder() + QStringLiteral("/Study.eebox6")).isDir());
    // A folder that does not exist.
    QVERIFY(f.session->writeStudyFile(f.folder() + QStringLiteral("/missing"), QString()).isNull());
}

// An edge 0.01 long, between a and b, is left out by writeStudy and marked as not exported. The
// member is written with only its remaining edge.
void TestExchangeFile::shortEdgesLeftOut()
{
    Fixture f;
    auto study = f.study();
    auto *a = new Vertex(0, 0, 0);
    // Coordinates are written divided by 1000, so c at 1500 appears as x 1.5, as checked on the
    // last Vertex element.
    auto *b = new Vertex(0.01, 0, 0);
    auto *c = new Vertex(1500, 0, 0);
    study->vertexList() << a << b << c;
    auto *tiny = new Edge(1, a, b);
    auto *edge = new Edge(1, b, c);
    study->edgeList() << tiny << edge;
    auto *member = new Member(f.scene.factory(), 1, a, c, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, f.configuration, 0);
    member->addEdge(tiny, true);
    // The false passed here shows up as Sense -1 on the written edge reference.
    member->addEdge(edge, false);
    study->memberList() << member;
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Root"));
    document.appendChild(root);
    QVERIFY(study->writeStudy(document, root));
    const XmlElement written = root.firstChildElement();
    QCOMPARE(written.lastChildElement(QStringLiteral("Vertex")).firstChildElement(QStringLiteral("x")).text(), QStringLiteral("1.5"));
    int edges = 0;
    for (XmlElement e = written.firstChildElement(QStringLiteral("Edge")); !e.isNull(); e = e.nextSiblingElement(QStringLiteral("Edge")))
        ++edges;
    QCOMPARE(edges, 1);
    QVERIFY(!tiny->isExported());
    const XmlElement reference = written.firstChildElement(QStringLiteral("Member")).firstChildElement();
    // The member's only reference is the long edge's id; the null next sibling shows the short
    // edge is not referenced.
    QCOMPARE(reference.text(), QString::number(edge->getId()));
    QCOMPARE(reference.attribute(QStringLiteral("Sense")), QStringLiteral("-1"));
    QVERIFY(reference.nextSiblingElement().isNull());
}

// 1000 m still gives 9, so the switch to category 10 lies above 1000 m.
void TestExchangeFile::snowCategory_data()
{
    QTest::addColumn<double>("altitude");
    QTest::addColumn<int>("category");
    QTest::newRow("900 m") << 900.0 << 9;
    QTest::newRow("1000 m") << 1000.0 << 9;
    QTest::newRow("1200 m") << 1200.0 << 10;
}

void TestExchangeFile::snowCategory()
{
    QFETCH(double, altitude);
    QFETCH(int, category);
    Fixture f;
    f.data->setHostAltitude(altitude);
    auto study = f.study();
    // Yields six sets: natures 3 and 6, each numbered 0, 2 and 3, in that order.
    study->addSnowLoadMaps(true, true);
    QVector<QPair<int, int>> sets;
    for (const LoadMapSet *set : study->loadMapSets())
        sets << qMakePair(set->getNature(), set->number());
    const QVector<QPair<int, int>> expected = {{3, 0}, {3, 2}, {3, 3}, {6, 0}, {6, 2}, {6, 3}};
    QCOMPARE(sets, expected);
    // The altitude-dependent category is checked only on the first set's first table; the last set
    // carries one table.
    const auto *general = dynamic_cast<const LoadGeneral *>(study->loadMapSets().constFirst()->tables().constFirst());
    QVERIFY(general);
    QCOMPARE(general->getCategory(), category);
    QCOMPARE(study->loadMapSets().constLast()->tables().size(), 1);
}

// The types are in load-case order. The five common ones, 0, 4, 5, 11 and 12, come first; ELS-CR
// appends 9, and the options row appends 1, 2 and 3.
void TestExchangeFile::combinationOrder_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("elsCr");
    QTest::addColumn<bool>("options");
    QTest::addColumn<QVector<int>>("types");
    QTest::newRow("France") << "France" << false << false << QVector<int>{0, 4, 5, 11, 12};
    QTest::newRow("France, ELS-CR") << "France" << true << false << QVector<int>{0, 4, 5, 11, 12, 9};
    QTest::newRow("France, accidental fire seismic")
        << "France" << false << true << QVector<int>{0, 4, 5, 11, 12, 1, 2, 3};
    QTest::newRow("Switzerland")
        << "Switzerland" << true << false << QVector<int>{0, 4, 5, 11, 12, 6, 13, 14, 9, 10, 15};
}

void TestExchangeFile::combinationOrder()
{
    QFETCH(QString, country);
    QFETCH(bool, elsCr);
    QFETCH(bool, options);
    QFETCH(QVector<int>, types);
    Fixture f;
    f.data->setProjectCountryName(country);
    f.data->setElsCr(elsCr);
    // A single flag turns snow, fire and seismic on or off together, matching the options column.
    f.data->setSnow(options);
    f.data->setEluFire(options);
    f.data->setEluSism(options);
    auto study = f.study();
    study->addLoadMap(0, 0, 0, 0.0);
    study->addSnowLoadMaps(false, options);
    QVERIFY(study->createLoadCases());
    bool allEurocode = false;
    bool noneEurocode = false;
    QCOMPARE(combinationTypes(*study, &allEurocode, &noneEurocode), types);
    const bool swiss = country == QStringLiteral("Switzerland");
    // Swiss combinations must all be non-Eurocode, and French ones all Eurocode.
    QVERIFY(swiss ? noneEurocode : allEurocode);
    // The basic cases come first, one per set, then the sets refer to the final deformations.
    const QVector<LoadCase *> &cases = study->loadCases();
    // With n load-map sets, cases 0 to n-1 are basic cases, and the combinations start at index n.
    QVERIFY(dynamic_cast<BasicCase *>(cases.at(0)) && dynamic_cast<BasicCase *>(cases.at(study->loadMapSets().size() - 1)));
    const int first = study->loadMapSets().size();
    // Index first+3 is the fourth combination, type 11 in both lists; its idUFIN must name case
    // first+2, type 5. For Switzerland, first+6 (type 13) must likewise name first+5 (type 6).
    const auto *qpFin = static_cast<LinearCombinationCase *>(cases.at(first + 3));
    QCOMPARE(qpFin->idUFIN(), cases.at(first + 2)->getId());
    if (swiss)
        QCOMPARE(static_cast<LinearCombinationCase *>(cases.at(first + 6))->idUFIN(), cases.at(first + 5)->getId());
}

// The permanent set gets a self-weight volume load ahead of its general table, even with the study
// rotated by π/2; the imposed set gets only a general table.
void TestExchangeFile::permanentSetHasSelfWeightFirst()
{
    Fixture f;
    auto study = f.study(16);
    const LoadMapSet *permanent = study->addLoadMap(0, 0, 0, M_PI / 2);
    const LoadMapSet *imposed = study->addLoadMap(1, 3, 0, 0.0);
    QCOMPARE(permanent->tables().size(), 2);
    const auto *weight = dynamic_cast<const LoadVolume *>(permanent->tables().at(0));
    QVERIFY(weight && weight->isLoadVolume());
    QCOMPARE(weight->gy(), 1.0);
    QVERIFY(dynamic_cast<const LoadGeneral *>(permanent->tables().at(1)));
    QCOMPARE(imposed->tables().size(), 1);
    // Three tables in total: two from the permanent set and one from the imposed set. The set ids
    // start at 1, in the order the sets were added.
    QCOMPARE(study->loadTables().size(), 3);
    QCOMPARE(permanent->id(), 1);
    QCOMPARE(imposed->id(), 2);
}

// Six import failures: a missing file, an empty file, non-XML text, unclosed XML, and a root whose
// first child node is not UserDefinition.
void TestExchangeFile::initFileRefused_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("not XML") << true << QByteArray("Nature = Snow\n");
    QTest::newRow("unclosed") << true << QByteArray("<Root><UserDefinition><BasicCaseSet Name=\"G\"/></Root>");
    // A comment ahead of UserDefinition is refused, the same as another element in that place.
    QTest::newRow("comment first") << true << QByteArray("<Root><!-- cases --><UserDefinition/></Root>");
    QTest::newRow("other element first") << true << QByteArray("<Root><Header/><UserDefinition/></Root>");
}

void TestExchangeFile::initFileRefused()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    Fixture f;
    const QString path = exists ? writeInitFile(f.sandbox, content) : f.sandbox.path(QStringLiteral("None.xml"));
    QVERIFY(!path.isEmpty());
    auto study = f.study();
    study->addLoadMap(0, 0, 0, 0.0);
    // Expects a warning that contains the path. The path is regex-escaped because it contains
    // characters such as the dot.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)));
    QVERIFY(!study->importLoadCases(path, 0.0));
    // The study's own scheme is as it was.
    QCOMPARE(study->loadMapSets().size(), 1);
    QCOMPARE(study->loadTables().size(), 2);
    QVERIFY(study->loadCases().isEmpty());
    QVERIFY(!study->importLoadCases(QString(), 0.0));
}

void TestExchangeFile::initFileNonFiniteNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("overflow") << QByteArray("1e400");
    QTest::newRow("nan") << QByteArray("nan");
    QTest::newRow("inf") << QByteArray("-inf");
}

// A factor that is no finite number reads as none (0), so nothing non-finite reaches the
// exchange file.
void TestExchangeFile::initFileNonFiniteNumbers()
{
    QFETCH(QByteArray, text);
    Fixture f;
    // Only Psi0 and PartLongTerm carry the non-finite text; psi1, absent from the file, keeps its
    // value of 1.0.
    const QString path = writeInitFile(f.sandbox, "<Cases><UserDefinition><BasicCaseSet CaseSetId=\"2\" Name=\"Q\">"
                                                  "<Nature>Exploitation</Nature><Psi0>" + text + "</Psi0><PartLongTerm>"
                                                  + text + "</PartLongTerm></BasicCaseSet></UserDefinition></Cases>");
    auto study = f.study(16);
    QVERIFY(study->importLoadCases(path, 0.0));
    const auto *q = study->loadMapSets().at(0)->firstLoadGeneral();
    QCOMPARE(q->psi0(), 0.0);
    QCOMPARE(q->partLongTerm(), 0.0);
    QCOMPARE(q->psi1(), 1.0);
}

void TestExchangeFile::initFileCases()
{
    Fixture f;
    // The first set has no id and no nature, so it becomes the permanent case with id 0. The Other
    // element is skipped, Psi2 appears twice, and the last set has a nature the reader does not
    // know.
    const QString path = writeInitFile(f.sandbox, QByteArray(
        "<Cases><UserDefinition>"
        "<BasicCaseSet Name=\"G\"/>"
        "<Other/>"
        "<BasicCaseSet CaseSetId=\"4\" Name=\"Neige\" Shortcut=\"S\"><Nature>Snow</Nature>"
        "<Duration>ShortTerm</Duration><Category>SnowHGT1000</Category><Psi0>0.7</Psi0>"
        "<Psi2>0.1</Psi2><Psi2>0.2</Psi2></BasicCaseSet>"
        "<BasicCaseSet CaseSetId=\"5\" Name=\"X\"><Nature>Avalanche</Nature></BasicCaseSet>"
        "</UserDefinition></Cases>"));
    auto study = f.study(16);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown nature \"Avalanche\"")));
    // Expects a warning for the unknown nature.
    QVERIFY(study->importLoadCases(path, M_PI / 2));
    QCOMPARE(study->loadMapSets().size(), 3);
    QCOMPARE(study->loadCases().size(), 3);
    // The permanent case: its self weight in the plane of the study, factors 1, id 0.
    const LoadMapSet *permanent = study->loadMapSets().at(0);
    QCOMPARE(permanent->name(), QStringLiteral("G"));
    QCOMPARE(permanent->tables().size(), 2);
    QCOMPARE(static_cast<const LoadVolume *>(permanent->tables().at(0))->gy(), 1.0);
    const auto *g = static_cast<const LoadGeneral *>(permanent->tables().at(1));
    QCOMPARE(g->getNature(), 0);
    QCOMPARE(g->psi0(), 1.0);
    QCOMPARE(g->partLongTerm(), 1.0);
    QCOMPARE(study->loadCases().at(0)->getId(), 0);
    // The snow case: the last of a repeated value wins.
    const auto *snow = study->loadMapSets().at(1)->firstLoadGeneral();
    QCOMPARE(snow->getNature(), 3);
    QCOMPARE(snow->duration(), 3);
    // SnowHGT1000 gives category 10, the same category snowCategory gets for 1200 m.
    QCOMPARE(snow->getCategory(), 10);
    QCOMPARE(snow->psi0(), 0.7);
    QCOMPARE(snow->psi1(), 1.0);
    QCOMPARE(snow->psi2(), 0.2);
    QCOMPARE(study->loadMapSets().at(1)->tables().size(), 1);
    QCOMPARE(study->loadCases().at(1)->getId(), 4);
    QCOMPARE(study->loadCases().at(1)->shortcut(), QStringLiteral("S"));
    // An unknown nature reads as accidental.
    QCOMPARE(static_cast<const BasicCase *>(study->loadCases().at(2))->getNature(), 6);

    // An empty UserDefinition is accepted, unlike the refused files, and yields no sets and no
    // cases.
    auto empty = f.study();
    const QString nothing = writeInitFile(f.sandbox, "<Cases><UserDefinition/></Cases>");
    QVERIFY(empty->importLoadCases(nothing, 0.0));
    QVERIFY(empty->loadMapSets().isEmpty());
    QVERIFY(empty->loadCases().isEmpty());
}

void TestExchangeFile::initFileCombinations_data()
{
    // When IsAutoUpdateLCs is absent or True, the file's explicit combinations are dropped; only
    // False keeps both of them.
    QTest::addColumn<QByteArray>("autoUpdate");
    QTest::addColumn<int>("combinations");
    QTest::newRow("absent") << QByteArray() << 0;
    QTest::newRow("True") << QByteArray(" IsAutoUpdateLCs=\"True\"") << 0;
    QTest::newRow("False") << QByteArray(" IsAutoUpdateLCs=\"False\"") << 2;
}

void TestExchangeFile::initFileCombinations()
{
    QFETCH(QByteArray, autoUpdate);
    QFETCH(int, combinations);
    Fixture f;
    // The second Pair has no CaseSetId and reads as case 0, and the Note element between the pairs
    // is skipped. This gives {1, 1.35} and {0, 1.5} for the first combination.
    const QString path = writeInitFile(f.sandbox,
        "<Cases><UserDefinition><BasicCaseSet CaseSetId=\"1\" Name=\"G\"/>"
        "<LinearCombinationCaseSet CaseSetId=\"9\" Name=\"Mine\"" + autoUpdate + ">"
        "<CombinationType>ELS-QPFIN</CombinationType><IdUFIN>3</IdUFIN>"
        "<Combination><Pair CaseSetId=\"1\">1.35</Pair><Note/><Pair>1.5</Pair></Combination>"
        "<Combination><Pair CaseSetId=\"1\">1</Pair></Combination>"
        "</LinearCombinationCaseSet></UserDefinition></Cases>");
    auto study = f.study();
    QVERIFY(study->importLoadCases(path, 0.0));
    QCOMPARE(study->loadCases().size(), 2);
    const auto *set = dynamic_cast<const LinearCombinationCase *>(study->loadCases().at(1));
    QVERIFY(set);
    QCOMPARE(set->getId(), 9);
    QCOMPARE(set->name(), QStringLiteral("Mine"));
    QCOMPARE(set->combinationType(), 11);
    QCOMPARE(set->idUFIN(), 3);
    QCOMPARE(set->combinations().size(), combinations);
    if (combinations > 0) {
        // The pairs follow file order, and ELS-QPFIN maps to type 11.
        const ExplicitCombination expected = {{1, 1.35}, {0, 1.5}};
        QCOMPARE(set->combinations().at(0), expected);
    }
}

// When kWriteOption is followed by a path, the program runs as the child of
// sameBytesFromTwoProcesses; otherwise it runs the suite. An option given without a path falls
// through to the tests.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The child of sameBytesFromTwoProcesses: writes the two-member study to the given path.
    const QStringList arguments = app.arguments();
    const int option = arguments.indexOf(kWriteOption);
    if (option >= 0 && option + 1 < arguments.size()) {
        // Test mode points QStandardPaths at test locations, so the child never touches the user's
        // real folders.
        QStandardPaths::setTestModeEnabled(true);
        QFile out(arguments.at(option + 1));
        const QByteArray content = writeTwoMemberStudy();
        // Exits with 0 only when the content is non-empty, the file opens, and every byte is
        // written.
        return !content.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(content) == content.size() ? 0 : 1;
    }
    TestExchangeFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exchangefile.moc"
