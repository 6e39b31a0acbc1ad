/*
 * Drives a simulated in-process core through its call interface: session start, opening and saving
 * projects, creating, switching and removing studies, and info requests that write answer files.
 * The Program helper holds a sandbox folder and a started session, and reduces each call to its
 * long answer so tests compare plain numbers. Inputs are exchange files written into the sandbox.
 * Outputs are read back as XML files, a BTL text, or the working copy that lists the studies. The
 * last group of tests checks a JSON fault plan: per-method rules with counts that carry across
 * restarts within one run folder, and plans refused on any wrong field.
 */
#include "eskolsim/SimEskolCore.h"
#include "eskolsim/SimEskolFaults.h"
#include "eskolsim/SimEskolRequests.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/VLXML.h"
#include "support/ExchangeFiles.h"
#include "support/FileContent.h"
#include "support/WindowsSandbox.h"
#include "ui/mainwindow/WorkingCopyStudies.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Hands the QString's UTF-16 buffer to the char16_t interface. The pointer is only used while the
// text is alive and unchanged, which is why every call passes it inline inside the call's own
// argument list.
const char16_t *w(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// One call's answer (the status of an in-process call always succeeds).
template <typename Call>
long answerOf(Call &&call)
{
    // 99 is a sentinel. It is returned when the status fails or when the call never writes an
    // answer, and no expected value uses it, so such a case shows up as a mismatch.
    long answer = 99;
    const HResult status = call(&answer);
    return ComResult::succeeded(status) ? answer : 99;
}

// The sandbox is declared before the core, so it is built first. Each Program has its own folder,
// so its files never mix with another test's.
struct Program
{
    WindowsSandbox sandbox;
    SimEskolCore core{QStringLiteral("Session_A")};

    Program()
    {
        // Points the user temporary path at the sandbox's "user" folder. This is written before
        // Init is called.
        WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL\\6.3.2"),
                                         QStringLiteral("ClientUserTMPPath"), sandbox.path(QStringLiteral("user")));
        // The answer to Init is ignored here. refusesWithoutSession covers Init's refusals on a
        // bare core.
        answerOf([&](long *a) { return core.Init(u"ESKOL", 0, a); });
    }
    long open(const QString &file) { return answerOf([&](long *a) { return core.OpenProject(w(file), a); }); }
    long save(const QString &file) { return answerOf([&](long *a) { return core.SaveProject(w(file), a); }); }
    long create(const QString &name, const QString &type, const QString &file)
    {
        return answerOf([&](long *a) { return core.CreateStudy(w(name), w(type), w(file), a); });
    }
    long info(const QString &name, const QString &request)
    {
        return answerOf([&](long *a) { return core.GetStudyInfo(w(name), w(request), a); });
    }
    QString exchange(const QString &name, const QByteArray &content) const
    {
        // Writes the content as name + ".eebox6" in the sandbox and returns the path that
        // CreateStudy expects.
        return sandbox.writeFile(name + QStringLiteral(".eebox6"), content);
    }
};

// The text of the first element named `key` below the root's element `table` of the given type
// ("" for any type).
QString valueIn(const QString &file, const QString &table, const QString &type, const QString &key)
{
    QDomDocument document;
    QFile input(file);
    // The "<unreadable>" marker keeps a missing or malformed file apart from an empty result,
    // which means the key was not found.
    if (!input.open(QIODevice::ReadOnly) || !document.setContent(&input))
        return QStringLiteral("<unreadable>");
    for (QDomElement group = document.documentElement().firstChildElement(table); !group.isNull();
         group = group.nextSiblingElement(table)) {
        // An empty type matches tables of every type.
        if (!type.isEmpty() && group.attribute(QStringLiteral("Type")) != type)
            continue;
        for (QDomElement value = group.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
            if (value.attribute(QStringLiteral("Name")) == key)
                return value.text();
        }
    }
    // Empty when no element matches. Tests use this to show that a key is absent.
    return QString();
}

} // namespace

class TestEskolSimCore : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void textsArriveUnitForUnit_data();
    void textsArriveUnitForUnit();
    void refusesWithoutSession();
    void projectStates_data();
    void projectStates();
    void savedProjectKeepsItsStudies();
    void studies_data();
    void studies();
    void nameInUse_data();
    void nameInUse();
    void sectionsAndMaterialsWithEdits();
    void studyProperties_data();
    void studyProperties();
    void connectionDocument_data();
    void connectionDocument();
    void wholeDesign();
    void btlFile();
    void workingCopyListsStudies();
    void workingCopyHoldsTheDesign();
    void workingCopyListsStudiesInsideFrames();
    void faultPlan();
    void faultCountsLastAcrossRestarts();
    void mistypedPlanRefused_data();
    void mistypedPlanRefused();
};

// An empty text is accepted with no requests. Each [Command:path] gives one request whose path is
// kept as written, spaces included. A relative or empty path, an unknown command, text outside the
// brackets, an unclosed bracket or a nested bracket refuses the whole text.
void TestEskolSimCore::requests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("existence test") << QString() << QStringList();
    QTest::newRow("sections and materials") << QStringLiteral("[GetSections:/t/s.xml][GetMaterials:/t/m.xml]")
                                            << QStringList{QStringLiteral("/t/s.xml"), QStringLiteral("/t/m.xml")};
    QTest::newRow("properties") << QStringLiteral("[GetStudyXProperties:/t/a b.xml]") << QStringList{QStringLiteral("/t/a b.xml")};
    QTest::newRow("btl") << QStringLiteral("[GetBTL:/t/x.btl]") << QStringList{QStringLiteral("/t/x.btl")};
    const QStringList refused{QStringLiteral("<refused>")};
    QTest::newRow("relative path") << QStringLiteral("[GetBTL:x.btl]") << refused;
    QTest::newRow("empty path") << QStringLiteral("[GetBTL:]") << refused;
    QTest::newRow("unknown command") << QStringLiteral("[GetEverything:/t/x]") << refused;
    QTest::newRow("text outside") << QStringLiteral("[GetBTL:/t/x.btl] and more") << refused;
    QTest::newRow("unclosed") << QStringLiteral("[GetBTL:/t/x.btl") << refused;
    QTest::newRow("nested") << QStringLiteral("[GetBTL:[GetBTL:/t/x]]") << refused;
}

void TestEskolSimCore::requests()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QVector<SimEskolRequest> parsed;
    QStringList got;
    // The marker goes first and any parsed paths would follow it. Because refused rows expect only
    // the marker, a refusal must also leave parsed empty.
    if (!parseStudyInfoRequests(text, parsed))
        got << QStringLiteral("<refused>");
    for (const SimEskolRequest &request : qAsConst(parsed))
        got << request.path;
    QCOMPARE(got, paths);
}

// A study name is the caller's text whatever its first unit: neither U+FEFF nor U+FFFE is taken
// for a byte-order mark.
void TestEskolSimCore::textsArriveUnitForUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("WStrRafter_1_0");
    QTest::newRow("leading U+FEFF") << QStringLiteral("\uFEFFWStrRafter_1_0");
    QTest::newRow("leading U+FFFE") << QStringLiteral("\uFFFEWStrRafter_1_0");
    QTest::newRow("U+FEFF inside") << QStringLiteral("WStrRafter\uFEFF_1_0");
}

// Creating the study, asking for its info and making it current all succeed with the exact name,
// so every call must compare the name unit for unit, including its first unit.
void TestEskolSimCore::textsArriveUnitForUnit()
{
    QFETCH(QString, name);
    Program program;
    const QString file =
        program.exchange(QStringLiteral("r"), exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("Rafter")));
    QCOMPARE(program.create(name, QStringLiteral("WStrRafter"), file), 1L);
    QCOMPARE(program.core.project().studies().size(), 1);
    QCOMPARE(program.core.project().studies().first().name, name);
    QCOMPARE(program.info(name, QString()), 1L);
    QCOMPARE(answerOf([&](long *a) { return program.core.ChangeCurrentStudy(w(name), a); }), 1L);
    QCOMPARE(program.core.currentStudy(), name);
}

void TestEskolSimCore::refusesWithoutSession()
{
    WindowsSandbox sandbox;
    // This core is built without a session name, unlike Program's.
    SimEskolCore core;
    const QString file = sandbox.writeFile(QStringLiteral("a.eebox6"), exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("R")));
    QCOMPARE(answerOf([&](long *a) { return core.CreateStudy(u"S", u"WStrRafter", w(file), a); }), 0L);
    QCOMPARE(answerOf([&](long *a) { return core.Show(a); }), 0L);
    QCOMPARE(answerOf([&](long *a) { return core.End(a); }), 0L);
    // Init with another name also answers 0 and leaves the session unstarted, so only the right
    // name opens the session.
    QCOMPARE(answerOf([&](long *a) { return core.Init(u"OTHER", 0, a); }), 0L);
    QVERIFY(!core.isSessionStarted());
    // The mode argument is kept and read back as sessionMode. Show succeeds once the session has
    // started.
    QCOMPARE(answerOf([&](long *a) { return core.Init(u"ESKOL", 3, a); }), 1L);
    QCOMPARE(core.sessionMode(), 3L);
    QCOMPARE(answerOf([&](long *a) { return core.Show(a); }), 1L);
    QVERIFY(core.isShown());
}

// When content is empty, no file is written, and opening a missing path starts a new project (1).
// An older version opens with -1 and then refuses a save to the same name. A read-only file opens
// with -10 and refuses both saves. A file that is not a project, or is malformed, opens with 0 yet
// saves to both names.
void TestEskolSimCore::projectStates_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<long>("opened");
    QTest::addColumn<long>("savedSameName");
    QTest::addColumn<long>("savedNewName");

    const QByteArray current = "<EskolProject Name=\"p\" Version=\"6.3\"><Project/></EskolProject>";
    QTest::newRow("new project") << QByteArray() << false << 1L << 1L << 1L;
    QTest::newRow("current version") << current << false << 1L << 1L << 1L;
    QTest::newRow("older version") << QByteArray("<EskolProject Version=\"6.2\"><Project/></EskolProject>") << false
                                   << -1L << 0L << 1L;
    QTest::newRow("read-only") << current << true << -10L << 0L << 0L;
    QTest::newRow("not a project") << QByteArray("<Other/>") << false << 0L << 1L << 1L;
    QTest::newRow("malformed") << QByteArray("<EskolProject") << false << 0L << 1L << 1L;
}

void TestEskolSimCore::projectStates()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    Program program;
    // The path sits in a subfolder whose name contains a space, so paths with spaces must open and
    // save.
    const QString file = program.sandbox.path(QStringLiteral("Calcul statique/house.eskol6"));
    if (!content.isEmpty())
        program.sandbox.writeFile(QStringLiteral("Calcul statique/house.eskol6"), content);
    if (readOnly)
        QFile::setPermissions(file, QFileDevice::ReadOwner);
    QTEST(program.open(file), "opened");
    QTEST(program.save(file), "savedSameName");
    QTEST(program.save(program.sandbox.path(QStringLiteral("other.eskol6"))), "savedNewName");
    // A relative path is refused in every state.
    QCOMPARE(program.open(QStringLiteral("relative.eskol6")), 0L);
}

// A second Program opens the saved file and must restore the study's name, label and exchange
// bytes exactly as they were created.
void TestEskolSimCore::savedProjectKeepsItsStudies()
{
    Program program;
    const QString project = program.sandbox.path(QStringLiteral("house.eskol6"));
    QCOMPARE(program.open(project), 1L);
    const QByteArray content = exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("Rafter"), sectionAndMaterialBody(QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("C24")));
    QCOMPARE(program.create(QStringLiteral("WStrRafter_1234_0"), QStringLiteral("WStrRafter"),
                            program.exchange(QStringLiteral("r"), content)),
             1L);
    QCOMPARE(program.save(project), 1L);

    Program reopened;
    QCOMPARE(reopened.open(project), 1L);
    QCOMPARE(reopened.core.project().studies().size(), 1);
    const SimEskolStudy &study = reopened.core.project().studies().first();
    QCOMPARE(study.name, QStringLiteral("WStrRafter_1234_0"));
    QCOMPARE(study.label, QStringLiteral("Rafter"));
    QCOMPARE(study.exchange, content);
}

// Only an absolute path to a file with the expected root and a study is accepted. Another root, no
// study or malformed XML answers 0.
void TestEskolSimCore::studies_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<long>("created");

    QTest::newRow("exchange file") << exchangeFile(QStringLiteral("ETecto2D"), QStringLiteral("Frame")) << false << 1L;
    QTest::newRow("relative path") << exchangeFile(QStringLiteral("ETecto2D"), QStringLiteral("Frame")) << true << 0L;
    QTest::newRow("other root") << QByteArray("<Other><VizarudAveRevir/></Other>") << false << 0L;
    QTest::newRow("no study") << QByteArray("<ExpressBoxProject/>") << false << 0L;
    QTest::newRow("malformed") << QByteArray("<ExpressBoxProject>") << false << 0L;
}

void TestEskolSimCore::studies()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, relative);
    QFETCH(long, created);
    Program program;
    const QString file = program.exchange(QStringLiteral("s"), content);
    // Making the sandbox the current folder lets "s.eebox6" resolve to an existing file. A 0 on
    // the relative row therefore means relative paths are refused as such, not that the file was
    // not found.
    QDir::setCurrent(program.sandbox.path());
    const QString name = QStringLiteral("ETecto2D_1234_0");
    QCOMPARE(program.create(name, QStringLiteral("ETecto2D"), relative ? QStringLiteral("s.eebox6") : file), created);
    QCOMPARE(program.info(name, QString()), created);
    // Switching to the study and removing it give the same answer that creation did.
    const long known = created;
    QCOMPARE(answerOf([&](long *a) { return program.core.ChangeCurrentStudy(w(name), a); }), known);
    QCOMPARE(program.core.currentStudy(), created ? name : QString());
    QCOMPARE(answerOf([&](long *a) { return program.core.RemoveStudy(w(name), a); }), known);
    // After removal, info answers 0, the current study is cleared, and a second removal answers 0.
    QCOMPARE(program.info(name, QString()), 0L);
    QCOMPARE(program.core.currentStudy(), QString());
    QCOMPARE(answerOf([&](long *a) { return program.core.RemoveStudy(w(name), a); }), 0L);
}

// again is 1 when the second creation replaces the first and 0 when it is refused. In either case
// the project still holds one study of that name afterwards.
void TestEskolSimCore::nameInUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstType");
    QTest::addColumn<QString>("secondType");
    QTest::addColumn<long>("again"); // the answer to a second study of the same name
    const QString rafter = QStringLiteral("WStrRafter");
    const QString hypotheses = QStringLiteral("GHSnowWindSeism");
    QTest::newRow("study") << QStringLiteral("WStrRafter_1_0") << rafter << rafter << 0L;
    // The project's one set of general hypotheses: each one sent takes the place of the last.
    QTest::newRow("general hypotheses") << QStringLiteral("GHSnowWindSeism_1") << hypotheses << hypotheses << 1L;
    QTest::newRow("general hypotheses, another name") << QStringLiteral("GHSnowWindSeism_2") << hypotheses << hypotheses << 0L;
    QTest::newRow("general hypotheses over a study") << QStringLiteral("WStrRafter_1_0") << rafter << hypotheses << 0L;
    QTest::newRow("study over the general hypotheses") << QStringLiteral("GHSnowWindSeism_1") << hypotheses << rafter << 0L;
}

void TestEskolSimCore::nameInUse()
{
    QFETCH(QString, name);
    QFETCH(QString, firstType);
    QFETCH(QString, secondType);
    QFETCH(long, again);
    Program program;
    const QByteArray first = exchangeFile(firstType, QStringLiteral("First"));
    const QByteArray second = exchangeFile(secondType, QStringLiteral("Second"));
    QCOMPARE(program.create(name, firstType, program.exchange(QStringLiteral("first"), first)), 1L);
    QCOMPARE(program.create(name, secondType, program.exchange(QStringLiteral("second"), second)), again);
    QCOMPARE(program.core.project().studies().size(), 1);
    const SimEskolStudy *kept = program.core.project().study(name);
    QVERIFY(kept);
    // A replacement keeps the second exchange and type. A refusal keeps the first.
    QCOMPARE(kept->exchange, again == 1 ? second : first);
    QCOMPARE(kept->type, again == 1 ? secondType : firstType);

    // Once the old study is removed, the name is free again.
    QCOMPARE(answerOf([&](long *a) { return program.core.RemoveStudy(w(name), a); }), 1L);
    // The name is free again after RemoveStudy, so the same creation that was refused now answers
    // 1.
    QCOMPARE(program.create(name, secondType, program.exchange(QStringLiteral("second"), second)), 1L);
    QCOMPARE(program.core.project().study(name)->label, QStringLiteral("Second"));
}

// One info call with two bracketed requests writes both the sections file and the materials file
// from the exchange body's values. Edits then change what the next request writes.
void TestEskolSimCore::sectionsAndMaterialsWithEdits()
{
    Program program;
    const QString name = QStringLiteral("WStrRafter_1234_0");
    const QString file = program.exchange(QStringLiteral("r"), exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("Rafter"),
                                                                           sectionAndMaterialBody(QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("C24"))));
    QCOMPARE(program.create(name, QStringLiteral("WStrRafter"), file), 1L);
    const QString sections = program.sandbox.path(QStringLiteral("tmp/WStrSection.xml"));
    const QString materials = program.sandbox.path(QStringLiteral("tmp/WStrMaterial.xml"));
    const QString request = QStringLiteral("[GetSections:%1][GetMaterials:%2]").arg(sections, materials);
    QCOMPARE(program.info(name, request), 1L);
    QCOMPARE(valueIn(sections, QStringLiteral("PropTable"), QString(), QStringLiteral("1-1-b")), QStringLiteral("0.1"));
    QCOMPARE(valueIn(sections, QStringLiteral("PropTable"), QString(), QStringLiteral("1-1-h")), QStringLiteral("0.2"));
    QCOMPARE(valueIn(materials, QStringLiteral("PropTable"), QString(), QStringLiteral("UniqueId")), QStringLiteral("C24"));

    // The user changes the section and the grade in the program.
    SimEskolStudy *study = program.core.project().study(name);
    QVERIFY(study);
    // The edits map stands for changes made inside the program. The next request writes the edited
    // values in place of the exchange values.
    study->edits.insert(QStringLiteral("1-1-h"), QStringLiteral("0.24"));
    study->edits.insert(QStringLiteral("UniqueId"), QStringLiteral("GL24h"));
    QCOMPARE(program.info(name, request), 1L);
    QCOMPARE(valueIn(sections, QStringLiteral("PropTable"), QString(), QStringLiteral("1-1-h")), QStringLiteral("0.24"));
    QCOMPARE(valueIn(materials, QStringLiteral("PropTable"), QString(), QStringLiteral("UniqueId")), QStringLiteral("GL24h"));

    // An unknown study and a relative answer path both answer 0.
    QCOMPARE(program.info(QStringLiteral("Unknown_1"), request), 0L);
    QCOMPARE(program.info(name, QStringLiteral("[GetSections:relative.xml]")), 0L);
}

// A general-hypotheses study is answered with its InternalDimensions as sent. For a connection
// study, the values under Construction appear under InternalDimensions, and the material PropTable
// keeps its Type.
void TestEskolSimCore::studyProperties_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("tableType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QByteArray hypotheses = "  <InternalDimensions><sProp Name=\"Project_Country\">T_FRANCE</sProp>"
                                  "<dProp Name=\"Wind_User_qp0\">1300</dProp></InternalDimensions>\n";
    QTest::newRow("general hypotheses") << QStringLiteral("GHSnowWindSeism") << hypotheses
                                        << QStringLiteral("InternalDimensions") << QString()
                                        << QStringLiteral("Wind_User_qp0") << QStringLiteral("1300");
    const QByteArray connection = "  <Construction><Beam><dProp Name=\"B_Angle\">1.5708</dProp></Beam></Construction>\n"
                                  "  <PropTable Id=\"3\" Type=\"Material\"><sProp Name=\"Name\">S235</sProp></PropTable>\n";
    QTest::newRow("connection parameter") << QStringLiteral("SJntBEPC") << connection << QStringLiteral("InternalDimensions")
                                          << QString() << QStringLiteral("B_Angle") << QStringLiteral("1.5708");
    QTest::newRow("connection material") << QStringLiteral("SJntBEPC") << connection << QStringLiteral("PropTable")
                                         << QStringLiteral("Material") << QStringLiteral("Name") << QStringLiteral("S235");
}

void TestEskolSimCore::studyProperties()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, body);
    Program program;
    const QString name = type + QStringLiteral("_1");
    QCOMPARE(program.create(name, type, program.exchange(QStringLiteral("s"), exchangeFile(type, QStringLiteral("Study"), body))), 1L);
    const QString answer = program.sandbox.path(QStringLiteral("answer.xml"));
    QCOMPARE(program.info(name, QStringLiteral("[GetStudyXProperties:") + answer + QLatin1Char(']')), 1L);
    QFETCH(QString, table);
    QFETCH(QString, tableType);
    QFETCH(QString, key);
    QTEST(valueIn(answer, table, tableType, key), "value");
    QDomDocument document;
    QFile input(answer);
    QVERIFY(input.open(QIODevice::ReadOnly) && document.setContent(&input));
    // The answer's root carries the study type in its Type attribute.
    QCOMPARE(document.documentElement().attribute(QStringLiteral("Type")), type);
}

// Section Family comes from LibraryTable and Name from UniqueId. An override replaces a
// construction value, adds a designed value such as Plate_t, or replaces the profile name. A study
// that is not a connection takes no override and keeps its tables as written.
void TestEskolSimCore::connectionDocument_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("table");     // "InternalDimensions", or a PropTable's Type
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("override");  // the override's value of the key ("" for none)
    QTest::addColumn<QString>("value");

    QTest::newRow("construction value") << "SJntBEPB" << "InternalDimensions" << "B_Angle" << "" << "0.005";
    QTest::newRow("construction value overridden") << "SJntBEPB" << "InternalDimensions" << "B_Angle" << "0.02" << "0.02";
    QTest::newRow("designed value joins") << "SJntBEPB" << "InternalDimensions" << "Plate_t" << "0.015" << "0.015";
    QTest::newRow("section family") << "SJntBEPB" << "Section" << "Family" << "" << "HEA";
    QTest::newRow("section profile") << "SJntBEPB" << "Section" << "Name" << "" << "HE 200 A";
    QTest::newRow("section profile overridden") << "SJntBEPB" << "Section" << "Name" << "HE 220 A" << "HE 220 A";
    QTest::newRow("material grade") << "WJntJuxt" << "Material" << "Name" << "" << "S 355";
    QTest::newRow("not a connection") << "GHSnowWindSeism" << "InternalDimensions" << "Plate_t" << "0.015" << "";
    QTest::newRow("not a connection, table as written") << "GHSnowWindSeism" << "Section" << "UniqueId" << "" << "HE 200 A";
}

void TestEskolSimCore::connectionDocument()
{
    QFETCH(QString, type);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, override);
    const QByteArray body = "  <Construction><Beam><dProp Name=\"B_Angle\">0.005</dProp></Beam></Construction>\n"
                            "  <PropTable Id=\"1\" Type=\"Section\"><iProp Name=\"SectionType\">11</iProp>"
                            "<sProp Name=\"LibraryTable\">HEA</sProp><sProp Name=\"UniqueId\">HE 200 A</sProp></PropTable>\n"
                            "  <PropTable Id=\"2\" Type=\"Material\"><sProp Name=\"LibraryTable\">STEEL_EN10025</sProp>"
                            "<sProp Name=\"UniqueId\">S 355</sProp></PropTable>\n";
    Program program;
    // Overrides are only set for rows that give one. Dimensions are addressed by key, and table
    // values by PropTable Id "1", which is the section table in the body.
    if (!override.isEmpty()) {
        SimEskolConnectionDesign overrides;
        if (table == QLatin1String("InternalDimensions"))
            overrides.setDimension(key, override);
        else
            overrides.setTableValue(QStringLiteral("1"), key, override);
        // Set before the study is created, so the answer is built with the overrides already in
        // place.
        program.core.setDesignOverrides(overrides);
    }
    const QString name = type + QStringLiteral("_3_5_0");
    QCOMPARE(program.create(name, type, program.exchange(QStringLiteral("c"), exchangeFile(type, QStringLiteral("Joint"), body))), 1L);
    const QString answer = program.sandbox.path(QStringLiteral("WStrConnect.xml"));
    QCOMPARE(program.info(name, QStringLiteral("[GetStudyXProperties:") + answer + QLatin1Char(']')), 1L);
    const bool dimensions = table == QLatin1String("InternalDimensions");
    // InternalDimensions is searched with any type. Other rows look in the PropTable of the given
    // Type.
    QTEST(valueIn(answer, dimensions ? table : QStringLiteral("PropTable"), dimensions ? QString() : table, key), "value");
}

// A test's whole design stands in place of the kind's own: the answer holds what the study sent
// and the design's values, and none of the values the program designs for the kind by itself.
void TestEskolSimCore::wholeDesign()
{
    Program program;
    SimEskolConnectionDesign design;
    design.setDimension(QStringLiteral("EndPlate_tp"), QStringLiteral("0.02"));
    // whole makes this design replace the kind's own values instead of being added to them.
    design.whole = true;
    program.core.setDesignOverrides(design);
    const QString type = QStringLiteral("SJntBEPB");
    const QString name = type + QStringLiteral("_3_5_0");
    const QByteArray body = "  <Construction><dProp Name=\"B_Angle\">0.005</dProp></Construction>\n";
    QCOMPARE(program.create(name, type, program.exchange(QStringLiteral("c"), exchangeFile(type, QStringLiteral("Joint"), body))), 1L);
    const QString answer = program.sandbox.path(QStringLiteral("WStrConnect.xml"));
    QCOMPARE(program.info(name, QStringLiteral("[GetStudyXProperties:") + answer + QLatin1Char(']')), 1L);
    const QString dimensions = QStringLiteral("InternalDimensions");
    QCOMPARE(valueIn(answer, dimensions, QString(), QStringLiteral("EndPlate_tp")), QStringLiteral("0.02"));
    QCOMPARE(valueIn(answer, dimensions, QString(), QStringLiteral("B_Angle")), QStringLiteral("0.005"));
    // The kind's own plate width and bolts are not there.
    QCOMPARE(valueIn(answer, dimensions, QString(), QStringLiteral("EndPlate_bp")), QString());
    QCOMPARE(valueIn(answer, dimensions, QString(), QStringLiteral("Bolt_Nr")), QString());
    // Merged onto another design, it stays whole.
    SimEskolConnectionDesign more;
    more.setDimension(QStringLiteral("Bolt_Nr"), QStringLiteral("4"), QStringLiteral("iProp"));
    // merge adds the other design's values, but whole stays set on the design it is merged into.
    design.merge(more);
    QVERIFY(design.whole);
}

// The BTL text opens with [GENERAL]. It takes the project name from the opened file's base name,
// "house", and the list name from the study label, "Truss 77".
void TestEskolSimCore::btlFile()
{
    Program program;
    QCOMPARE(program.open(program.sandbox.path(QStringLiteral("house.eskol6"))), 1L);
    const QString name = QStringLiteral("WStrTrussHT_77_0");
    QCOMPARE(program.create(name, QStringLiteral("WStrTrussHT"),
                            program.exchange(QStringLiteral("t"), exchangeFile(QStringLiteral("WStrTrussHT"), QStringLiteral("Truss 77")))),
             1L);
    const QString btl = program.sandbox.path(QStringLiteral("Truss 77.btl"));
    QCOMPARE(program.info(name, QStringLiteral("[GetBTL:") + btl + QLatin1Char(']')), 1L);
    const QString content = QString::fromUtf8(readFileContent(btl));
    QVERIFY2(content.startsWith(QStringLiteral("[GENERAL]")), qPrintable(content));
    QVERIFY(content.contains(QStringLiteral("PROJECTNAME: \"house\"")));
    QVERIFY(content.contains(QStringLiteral("LISTNAME: \"Truss 77\"")));
}

// Every created study is listed in the working copy as UId/Id/text, where the text is the layout
// sent in the exchange file. End removes the copy's registration, after which the lookup by
// project name finds nothing.
void TestEskolSimCore::workingCopyListsStudies()
{
    Program program;
    QCOMPARE(program.open(program.sandbox.path(QStringLiteral("house.eskol6"))), 1L);
    const QString file = program.exchange(QStringLiteral("f"), exchangeFile(QStringLiteral("ETecto2D"), QStringLiteral("Frame"), QByteArray(), QStringLiteral("2DGeneral")));
    QCOMPARE(program.create(QStringLiteral("ETecto2D_5_0"), QStringLiteral("ETecto2D"), file), 1L);
    QCOMPARE(program.create(QStringLiteral("ETecto2D_5_1"), QStringLiteral("ETecto2D"), file), 1L);

    // The plug-in's own reader finds the working copy through the registry.
    const QString copy = findEskolWorkingCopy(QStringLiteral("house"));
    QCOMPARE(copy, program.core.workingCopy());
    QDomDocument document;
    QFile input(copy);
    QVERIFY(input.open(QIODevice::ReadOnly) && document.setContent(&input));
    QStringList listed;
    for (QDomElement study = document.documentElement().firstChildElement(QStringLiteral("Project")).firstChildElement(QStringLiteral("Study"));
         !study.isNull(); study = study.nextSiblingElement(QStringLiteral("Study")))
        listed << study.attribute(QStringLiteral("UId")) + QLatin1Char('/') + study.attribute(QStringLiteral("Id")) + QLatin1Char('/') + study.text();
    QCOMPARE(listed, (QStringList{QStringLiteral("ETecto2D_5_0/ETecto2D/2DGeneral"), QStringLiteral("ETecto2D_5_1/ETecto2D/2DGeneral")}));

    QCOMPARE(answerOf([&](long *a) { return program.core.End(a); }), 1L);
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("house")), QString());
}

// Design data set after the studies exist is written into the working copy, only under the
// connection study. It is saved with the project, vanishes when the overrides are cleared, and
// comes back when the saved project is reopened.
void TestEskolSimCore::workingCopyHoldsTheDesign()
{
    Program program;
    QCOMPARE(program.open(program.sandbox.path(QStringLiteral("house.eskol6"))), 1L);
    const QString name = QStringLiteral("SJntBEPC_3_5_0");
    QCOMPARE(program.create(name, QStringLiteral("SJntBEPC"), program.exchange(QStringLiteral("c"), exchangeFile(QStringLiteral("SJntBEPC"), QStringLiteral("Joint")))), 1L);
    QCOMPARE(program.create(QStringLiteral("ETecto2D_5_0"), QStringLiteral("ETecto2D"),
                            program.exchange(QStringLiteral("f"), exchangeFile(QStringLiteral("ETecto2D"), QStringLiteral("Frame")))),
             1L);
    // Set after the studies exist: the working copy is written again.
    SimEskolConnectionDesign overrides;
    // Each slash-separated path becomes nested elements under the study's Data element.
    // setWorkingData returns the design, so calls can be chained.
    overrides.setWorkingData(QStringLiteral("PGData/Configuration/BStiff_Up_Type"), QStringLiteral("Haunch"))
        .setWorkingData(QStringLiteral("PGData/Configuration/Haunch_Up_lj"), QStringLiteral("0.4"));
    program.core.setDesignOverrides(overrides);

    // Collects every Configuration child of every study as "UId tag=value", in file order. A study
    // without that path adds nothing.
    const auto configurations = [](const QString &file) {
        QStringList found;
        QDomDocument document;
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly) || !document.setContent(&input))
            return QStringList{QStringLiteral("<unreadable>")};
        for (QDomElement study = document.documentElement().firstChildElement(QStringLiteral("Project")).firstChildElement(QStringLiteral("Study"));
             !study.isNull(); study = study.nextSiblingElement(QStringLiteral("Study"))) {
            const QDomElement configuration = study.firstChildElement(QStringLiteral("Data")).firstChildElement(QStringLiteral("PGData"))
                                                  .firstChildElement(QStringLiteral("Configuration"));
            for (QDomElement value = configuration.firstChildElement(); !value.isNull(); value = value.nextSiblingElement())
                found << study.attribute(QStringLiteral("UId")) + QLatin1Char(' ') + value.tagName() + QLatin1Char('=') + value.text();
        }
        return found;
    };
    const QStringList expected{name + QStringLiteral(" BStiff_Up_Type=Haunch"), name + QStringLiteral(" Haunch_Up_lj=0.4")};
    // Only the connection study carries the configuration. The frame study adds no entries.
    QCOMPARE(configurations(program.core.workingCopy()), expected);

    // The data lives with the saved project and comes back with it.
    const QString saved = program.sandbox.path(QStringLiteral("saved.eskol6"));
    QCOMPARE(program.save(saved), 1L);
    // Clearing the overrides rewrites the working copy without the data.
    program.core.setDesignOverrides(SimEskolConnectionDesign());
    QCOMPARE(configurations(program.core.workingCopy()), QStringList());
    QCOMPARE(program.open(saved), 1L);
    QCOMPARE(configurations(program.core.workingCopy()), expected);
}

// A detail study is nested under an existing frame and rejected for an unknown parent. The
// plug-in's reader then lists studies with a joint before its frame.
void TestEskolSimCore::workingCopyListsStudiesInsideFrames()
{
    Program program;
    QCOMPARE(program.open(program.sandbox.path(QStringLiteral("house.eskol6"))), 1L);
    const QString ridge = program.exchange(QStringLiteral("r"), exchangeFile(QStringLiteral("WStrRidge"), QStringLiteral("Valley")));
    QCOMPARE(program.create(QStringLiteral("WStrRidge_1_0"), QStringLiteral("WStrRidge"), ridge), 1L);
    // The ridge's sub type is set on the study after creation, and the reader must pick it up from
    // the working copy.
    program.core.project().study(QStringLiteral("WStrRidge_1_0"))->subTypeCode = QStringLiteral("T_NOUE");
    const QString frame = program.exchange(QStringLiteral("f"), exchangeFile(QStringLiteral("ETecto2D"), QStringLiteral("Portal"), QByteArray(), QStringLiteral("2DGeneral")));
    QCOMPARE(program.create(QStringLiteral("ETecto2D_5_0"), QStringLiteral("ETecto2D"), frame), 1L);
    SimEskolStudy joint;
    joint.name = QStringLiteral("SJntBEPC_1_0");
    joint.type = QStringLiteral("SJntBEPC");
    joint.label = QStringLiteral("joint");
    QVERIFY(program.core.addDetailStudy(QStringLiteral("ETecto2D_5_0"), joint));
    QVERIFY(!program.core.addDetailStudy(QStringLiteral("ETecto2D_9_0"), joint));

    // As the plug-in lists them: the joint before its frame, the codes from the studies' texts.
    QStringList listed;
    const WorkingCopyStudies studies = WorkingCopyStudies::read(VLXML(QStringLiteral("ixa"), program.core.workingCopy()).read());
    for (const StudyEntry &entry : studies.entries)
        listed << QStringList{entry.name, entry.uid, entry.subType, entry.type}.join(QLatin1Char('|'));
    // The joint's uid is the frame's name and its own joined by ':'. Its sub type is empty, while
    // the frame takes its sub type from its layout text.
    QCOMPARE(listed, (QStringList{QStringLiteral("Valley|WStrRidge_1_0|T_NOUE|WStrRidge"),
                                  QStringLiteral("Joint (2D)|ETecto2D_5_0:SJntBEPC_1_0||SJntBEPC"),
                                  QStringLiteral("Portal|ETecto2D_5_0|2DGeneral|ETecto2D")}));

    // The joint answers by its nested name.
    const QString answer = program.sandbox.path(QStringLiteral("joint.xml"));
    // Info requests reach the nested study through that joined name.
    QCOMPARE(program.info(QStringLiteral("ETecto2D_5_0:SJntBEPC_1_0"), QStringLiteral("[GetStudyXProperties:") + answer + QLatin1Char(']')), 1L);
    QDomDocument document;
    QFile input(answer);
    QVERIFY(input.open(QIODevice::ReadOnly) && document.setContent(&input));
    QCOMPARE(document.documentElement().attribute(QStringLiteral("Type")), QStringLiteral("SJntBEPC"));
}

// Each JSON key is a method name. A rule with "times" applies that many calls and then gives None,
// and a rule without it applies on every call.
void TestEskolSimCore::faultPlan()
{
    WindowsSandbox sandbox;
    const QString run = sandbox.path(QStringLiteral("run"));
    SimEskolFaults faults;
    faults.setRunFolder(run);
    const QString file = sandbox.writeFile(QStringLiteral("faults.json"),
                                           "{\"OpenProject\": {\"answer\": -10, \"times\": 1}, \"Show\": {\"fault\": \"noAnswer\"}}");
    QVERIFY(faults.loadFile(file));
    QCOMPARE(faults.take(BoxMethod::OpenProject).answer, -10L);
    // The one-time answer is spent after the first call.
    QCOMPARE(faults.take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::None);
    QCOMPARE(faults.take(BoxMethod::Show).kind, SimEskolFaults::Kind::NoAnswer);
    QCOMPARE(faults.take(BoxMethod::Show).kind, SimEskolFaults::Kind::NoAnswer);
    // An unchanged file is not read again: the spent fault stays spent.
    QVERIFY(faults.loadFile(file));
    QCOMPARE(faults.take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::None);
    // A malformed plan is refused and the plan stays.
    writeFileContent(file, "{\"Show\": {\"fault\": \"sometimes\"}}");
    // A refused file leaves the earlier plan in force. A removed file loads as an empty plan.
    QVERIFY(!faults.loadFile(file));
    QCOMPARE(faults.take(BoxMethod::Show).kind, SimEskolFaults::Kind::NoAnswer);
    QFile::remove(file);
    QVERIFY(faults.loadFile(file));
    QCOMPARE(faults.take(BoxMethod::Show).kind, SimEskolFaults::Kind::None);
    // A fault for the calls of one study only; a death, which the program started again no
    // longer finds in the plan.
    writeFileContent(file, "{\"CreateStudy\": {\"answer\": 0, \"first\": \"WStrRafter_7_0\"},"
                           " \"SaveProject\": {\"fault\": \"killed\"}}");
    QVERIFY(faults.loadFile(file));
    // A rule with "first" applies only to calls for that study name.
    QCOMPARE(faults.take(BoxMethod::CreateStudy, QStringLiteral("GHSnowWindSeism_1")).kind, SimEskolFaults::Kind::None);
    QCOMPARE(faults.take(BoxMethod::CreateStudy, QStringLiteral("WStrRafter_7_0")).kind, SimEskolFaults::Kind::Answer);
    QCOMPARE(faults.take(BoxMethod::SaveProject).kind, SimEskolFaults::Kind::Killed);
    SimEskolFaults restarted;
    restarted.setRunFolder(run);
    QVERIFY(restarted.loadFile(file));
    // A killed fault does not come back for a program started again in the same run. The
    // CreateStudy rule has no count and still answers 0.
    QCOMPARE(restarted.take(BoxMethod::SaveProject).kind, SimEskolFaults::Kind::None);
    QCOMPARE(restarted.take(BoxMethod::CreateStudy, QStringLiteral("WStrRafter_7_0")).answer, 0L);
    // A call held before the program carries it out.
    writeFileContent(file, "{\"Show\": {\"hold\": 250, \"times\": 1}}");
    QVERIFY(faults.loadFile(file));
    const SimEskolFaults::Fault held = faults.take(BoxMethod::Show);
    QCOMPARE(held.kind, SimEskolFaults::Kind::Hold);
    // A hold delays the call by holdMs milliseconds. With times 1 it applies once.
    QCOMPARE(held.holdMs, 250);
    QCOMPARE(faults.take(BoxMethod::Show).kind, SimEskolFaults::Kind::None);
}

// A rule's count belongs to the plan and the run: a program started again in the run goes on
// with the calls the last one left, a new plan starts its counts afresh, and so does a new run
// on the same plan.
void TestEskolSimCore::faultCountsLastAcrossRestarts()
{
    WindowsSandbox sandbox;
    const QString run = sandbox.path(QStringLiteral("run"));
    const QByteArray plan = "{\"OpenProject\": {\"fault\": \"noAnswer\", \"times\": 2}}";
    const QString file = sandbox.writeFile(QStringLiteral("faults.json"), plan);
    // Each instance lives in its own scope, like a program that exits before the next one starts
    // in the same run folder.
    const auto startedIn = [&](const QString &folder) {
        auto faults = std::make_unique<SimEskolFaults>();
        faults->setRunFolder(folder);
        return faults;
    };
    {
        const auto first = startedIn(run);
        QVERIFY(first->loadFile(file));
        QCOMPARE(first->take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::NoAnswer);
    }
    {
        const auto second = startedIn(run);
        QVERIFY(second->loadFile(file));
        QCOMPARE(second->take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::NoAnswer);
    }
    const auto third = startedIn(run);
    QVERIFY(third->loadFile(file));
    // Two instances each spent one of the two counts, so the third gets nothing.
    QCOMPARE(third->take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::None);
    // Nothing is kept beside the plan, which the next run reads as it is.
    QCOMPARE(QDir(sandbox.path()).entryList(QDir::Files), QStringList{QStringLiteral("faults.json")});
    // A different run folder starts with fresh counts.
    const auto nextRun = startedIn(sandbox.path(QStringLiteral("next run")));
    QVERIFY(nextRun->loadFile(file));
    QCOMPARE(nextRun->take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::NoAnswer);
    // The same rule written again as another plan is counted again.
    writeFileContent(file, plan + ' ');
    const auto renewed = startedIn(run);
    QVERIFY(renewed->loadFile(file));
    QCOMPARE(renewed->take(BoxMethod::OpenProject).kind, SimEskolFaults::Kind::NoAnswer);
}

// reason only has to appear somewhere in the error text. The rows show that times must be a
// positive integer, first must be text, and answer and hold must be integers. Keys, fault names
// and method names must be known, the rule must be an object, and exactly one of answer or fault
// is given.
void TestEskolSimCore::mistypedPlanRefused_data()
{
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<QString>("reason"); // a part of the message
    QTest::newRow("times not whole") << QByteArray("{\"Show\": {\"fault\": \"drop\", \"times\": 1.5}}")
                                     << QStringLiteral("\"times\"");
    QTest::newRow("times a text") << QByteArray("{\"Show\": {\"fault\": \"drop\", \"times\": \"2\"}}")
                                  << QStringLiteral("\"times\"");
    QTest::newRow("times zero") << QByteArray("{\"Show\": {\"fault\": \"drop\", \"times\": 0}}")
                                << QStringLiteral("\"times\"");
    QTest::newRow("first a number") << QByteArray("{\"CreateStudy\": {\"answer\": 0, \"first\": 5}}")
                                    << QStringLiteral("\"first\"");
    QTest::newRow("answer a text") << QByteArray("{\"Show\": {\"answer\": \"1\"}}") << QStringLiteral("\"answer\"");
    QTest::newRow("answer not whole") << QByteArray("{\"Show\": {\"answer\": 0.5}}") << QStringLiteral("\"answer\"");
    QTest::newRow("unknown key") << QByteArray("{\"Show\": {\"fault\": \"drop\", \"time\": 1}}")
                                 << QStringLiteral("unknown key \"time\"");
    QTest::newRow("answer and fault") << QByteArray("{\"Show\": {\"answer\": 0, \"fault\": \"drop\"}}")
                                      << QStringLiteral("one of");
    QTest::newRow("neither") << QByteArray("{\"Show\": {\"times\": 1}}") << QStringLiteral("one of");
    QTest::newRow("hold not whole") << QByteArray("{\"Show\": {\"hold\": \"5 min\"}}") << QStringLiteral("\"hold\"");
    QTest::newRow("unknown fault") << QByteArray("{\"Show\": {\"fault\": \"sometimes\"}}") << QStringLiteral("\"fault\"");
    QTest::newRow("unknown operation") << QByteArray("{\"Shw\": {\"fault\": \"drop\"}}") << QStringLiteral("\"Shw\"");
    QTest::newRow("rule not an object") << QByteArray("{\"Show\": 0}") << QStringLiteral("not an object");
}

void TestEskolSimCore::mistypedPlanRefused()
{
    QFETCH(QByteArray, plan);
    QFETCH(QString, reason);
    WindowsSandbox sandbox;
    const QString file = sandbox.writeFile(QStringLiteral("faults.json"), plan);
    SimEskolFaults faults;
    QString error;
    // A refused file leaves no rules, so Show gets None.
    QVERIFY(!faults.loadFile(file, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(faults.take(BoxMethod::Show).kind, SimEskolFaults::Kind::None);
}

// Builds main without a GUI application object, since no test here shows any widget.
QTEST_GUILESS_MAIN(TestEskolSimCore)
#include "tst_eskolsimcore.moc"
