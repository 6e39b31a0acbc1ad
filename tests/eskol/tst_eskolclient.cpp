/*
 * Exercises the analysis program's client at two levels. `IE6BoxMX` connects on first use, logs a
 * line before a call and, for most calls, one after, and returns the program's answer.
 * `IIE6BoxMain` owns such a client, sets the status view and label, and wraps opening, saving,
 * creating and showing studies. Every test runs against a simulated program served in this process
 * and a sandboxed registry, with faults planned on the simulator deciding answers or breaking
 * calls. `ComRuntime`'s initialisation count shows that each end or failure releases the runtime
 * it took.
 */
#include "eskol/IE6BoxMX.h"
#include "eskol/IIE6BoxMain.h"
#include "eskol/StudyInfoRequests.h"
#include "eskolsim/SimEskolInProcess.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/EskolSessionLog.h"
#include "support/ExchangeFiles.h"
#include "support/FileContent.h"
#include "support/WindowsSandbox.h"
#include "windows/ComRuntime.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

namespace {

// Every client log line starts with this prefix. Filtering on it drops lines from other parts of
// the plug-in.
const QString kPrefix = QStringLiteral("     ESKOL ");
// The three lines a client logs as it connects, in this order. `callLines` finds them right after
// the first logged line.
const QStringList kConnectLines{QStringLiteral("     ESKOL AfxOleInit() (IE6BoxMX)"),
                                QStringLiteral("     ESKOL CoCreateInstance() (IE6BoxMX)"),
                                QStringLiteral("     ESKOL InitESKOL (IE6BoxMX)")};

const char16_t *w(const QString &text)
{
    // Hands the `QString`'s UTF-16 units to the client's wide-string parameters. The pointer is
    // only valid while the string lives unchanged, so it is used inside the call expression.
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// The simulated program served in this process, a registry of its own and the plug-in's log.
struct Fixture
{
    WindowsSandbox sandbox;
    EskolSessionLog log;
    SimEskolInProcess program;
    QTextEdit view;
    QLabel label;

    QString exchange(const QString &relative, const QString &type = QStringLiteral("WStrRafter")) const
    {
        // Writes an exchange file of the given study type into the sandbox and returns its
        // absolute path.
        return sandbox.writeFile(relative, exchangeFile(type, QStringLiteral("Rafter")));
    }
    // Puts studies prefix_0 .. prefix_(count - 1) into the open project.
    void holdStudies(const QString &prefix, int count)
    {
        for (int i = 0; i < count; ++i) {
            SimEskolStudy study;
            // With prefix "WStrRafter_1" and count 1 this holds "WStrRafter_1_0", the name the
            // study tests use.
            study.name = prefix + QLatin1Char('_') + QString::number(i);
            study.type = QStringLiteral("WStrRafter");
            program.core().project().studies().append(study);
        }
    }
    QStringList linesAfterConnecting() const
    {
        QStringList lines = log.messages(kPrefix);
        // The creation line is removed wherever it occurs. Each connection line is removed once
        // only, so a second connection's lines would still show.
        lines.removeAll(QStringLiteral("     ESKOL new (IE6BoxMX - COM)"));
        for (const QString &line : kConnectLines)
            lines.removeOne(line);
        return lines;
    }
};

// `Exists` and `Request` both reach `GetStudyInfo`: the first with an empty request, the second
// with a request text.
enum class Call { Show, Open, Save, Create, Change, Remove, Exists, Request };

long run(IE6BoxMX &client, Call call)
{
    // The fixed arguments here are the ones the expected log lines in `callLines_data` repeat.
    switch (call) {
    case Call::Show: return client.ShowESKOL();
    case Call::Open: return client.OpenProject(u"/p/house.eskol6");
    case Call::Save: return client.SaveProject(u"/p/house.eskol6");
    case Call::Create: return client.CreateStudy(u"WStrRafter_1_0", u"WStrRafter", u"/p/r.eebox6");
    case Call::Change: return client.ChangeCurrentStudy(u"WStrRafter_1_0");
    case Call::Remove: return client.RemoveStudy(u"WStrRafter_1_0");
    case Call::Exists: return client.GetStudyInfo(u"WStrRafter_1_0", u"");
    case Call::Request: return client.GetStudyInfo(u"WStrRafter_1_0", u"[GetBTL:/t/r.btl]");
    }
    // Reached only for a value outside the enumeration.
    return -99;
}

BoxMethod methodOf(Call call)
{
    // Tells which simulated method a planned answer goes on, so the fault meets the call that
    // `run` makes.
    switch (call) {
    case Call::Show: return BoxMethod::Show;
    case Call::Open: return BoxMethod::OpenProject;
    case Call::Save: return BoxMethod::SaveProject;
    case Call::Create: return BoxMethod::CreateStudy;
    case Call::Change: return BoxMethod::ChangeCurrentStudy;
    case Call::Remove: return BoxMethod::RemoveStudy;
    case Call::Exists:
    case Call::Request: return BoxMethod::GetStudyInfo;
    }
    return BoxMethod::Init;
}

} // namespace

class TestEskolClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void callLines_data();
    void callLines();
    void initOnConnectedClientDoesNothing();
    void failedStartReleasesTheRuntime_data();
    void failedStartReleasesTheRuntime();
    void failedCallsAnswerZeroAndReconnect_data();
    void failedCallsAnswerZeroAndReconnect();
    void failedEndAnswersMinusOne();
    void ownerLifecycle();
    void openProjectOnMissingFileEndsTheSession();
    void firstFreeStudyIndex_data();
    void firstFreeStudyIndex();
    void studyFileSent_data();
    void studyFileSent();
    void createAndShowStudy_data();
    void createAndShowStudy();
    void studyNamesCrossUnchanged_data();
    void studyNamesCrossUnchanged();
    void showStudyWarning_data();
    void showStudyWarning();
    void statusTexts_data();
    void statusTexts();
    void requestsUseThePrivateFolder();
    void callDllExtern_data();
    void callDllExtern();
};

void TestEskolClient::init()
{
    ComRuntime::setCallTimeout(120000);
}

// The rows show the logging rules. `ShowESKOL` and `SaveProject` log only their call line on
// success and add "- answer" otherwise. `OpenProject` logs -1 and -10, and `ChangeCurrentStudy`
// logs its answer even on success. `GetStudyInfo` logs nothing for an existing study, and
// otherwise a single "NO" line with no call line before it.
void TestEskolClient::callLines_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<long>("planned"); // the program's answer; 1 = success
    QTest::addColumn<QStringList>("lines");

    auto l = [](const QString &text) { return kPrefix + text; };
    QTest::newRow("show") << int(Call::Show) << 1L << QStringList{l("ShowESKOL (IE6BoxMX)")};
    QTest::newRow("show refused") << int(Call::Show) << 0L
                                  << QStringList{l("ShowESKOL (IE6BoxMX)"), l("ShowESKOL (IE6BoxMX) - 0")};
    QTest::newRow("open read-only") << int(Call::Open) << -10L
                                    << QStringList{l("OpenProject (IE6BoxMX) - /p/house.eskol6"), l("OpenProject (IE6BoxMX) - -10")};
    QTest::newRow("open save-as") << int(Call::Open) << -1L
                                  << QStringList{l("OpenProject (IE6BoxMX) - /p/house.eskol6"), l("OpenProject (IE6BoxMX) - -1")};
    QTest::newRow("save") << int(Call::Save) << 1L << QStringList{l("SaveProject (IE6BoxMX) - /p/house.eskol6")};
    QTest::newRow("create refused") << int(Call::Create) << 0L
                                    << QStringList{l("CreateStudy (IE6BoxMX) - STUDY : WStrRafter_1_0 TYPE : WStrRafter FILE : /p/r.eebox6"),
                                                   l("CreateStudy (IE6BoxMX) - 0")};
    QTest::newRow("change logs its success") << int(Call::Change) << 1L
                                             << QStringList{l("ChangeCurrentStudy (IE6BoxMX) - WStrRafter_1_0"),
                                                            l("ChangeCurrentStudy (IE6BoxMX) - 1")};
    QTest::newRow("remove refused") << int(Call::Remove) << 0L
                                    << QStringList{l("RemoveStudy (IE6BoxMX) - WStrRafter_1_0"), l("RemoveStudy (IE6BoxMX) - 0")};
    QTest::newRow("existing study") << int(Call::Exists) << 1L << QStringList();
    QTest::newRow("no such study") << int(Call::Exists) << 0L
                                   << QStringList{l("GetStudyInfo (IE6BoxMX) - EXISTING STUDY WStrRafter_1_0 ? : NO")};
    QTest::newRow("request refused") << int(Call::Request) << 0L
                                     << QStringList{l("GetStudyInfo (IE6BoxMX) - STUDY WStrRafter_1_0 [GetBTL:/t/r.btl] : NO")};
}

void TestEskolClient::callLines()
{
    QFETCH(int, call);
    QFETCH(long, planned);
    Fixture fixture;
    // Planned before the client exists, since the first call connects and is answered straight
    // away.
    fixture.program.faults().set(methodOf(Call(call)), SimEskolFaults::answer(planned));
    IE6BoxMX client(&fixture.view);
    // A fresh client connects first.
    QCOMPARE(run(client, Call(call)), planned);
    QVERIFY(client.isConnected());
    QStringList lines = fixture.log.messages(kPrefix);
    // The first logged line precedes the three connection lines.
    QCOMPARE(lines.mid(1, 3), kConnectLines);
    QTEST(fixture.linesAfterConnecting(), "lines");
    // Connecting on first use starts the program's session in mode 0.
    QCOMPARE(fixture.program.core().sessionMode(), 0L);
}

void TestEskolClient::initOnConnectedClientDoesNothing()
{
    Fixture fixture;
    IE6BoxMX client(&fixture.view);
    // An explicit start passes its mode, here 2, and takes the runtime once.
    QCOMPARE(client.InitESKOL(2), 1L);
    QCOMPARE(fixture.program.core().sessionMode(), 2L);
    QCOMPARE(ComRuntime::initialisationCount(), 1);
    fixture.view.setPlainText(QStringLiteral("kept"));
    fixture.log.clear();
    // A second start on a connected client answers 0, logs nothing, leaves the status view as it
    // was and takes no second runtime reference.
    QCOMPARE(client.InitESKOL(0), 0L);
    QCOMPARE(fixture.log.messages(QString()), QStringList());
    QCOMPARE(fixture.view.toPlainText(), QStringLiteral("kept"));
    QCOMPARE(ComRuntime::initialisationCount(), 1);
    // Ending answers 1 and gives the runtime back; ending again answers 0.
    QCOMPARE(client.EndESKOL(), 1L);
    QCOMPARE(ComRuntime::initialisationCount(), 0);
    // Ending a client that is not connected touches nothing.
    QCOMPARE(client.EndESKOL(), 0L);
    QCOMPARE(ComRuntime::initialisationCount(), 0);
}

void TestEskolClient::failedStartReleasesTheRuntime_data()
{
    // Without the registered class the failed creation logs no extra line. With the class
    // registered but no server behind it, the error code is logged after the creation line.
    QTest::addColumn<bool>("classRegistered");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no class for the ProgID") << false << QStringList();
    QTest::newRow("class without server")
        << true << QStringList{QStringLiteral("     ESKOL CoCreateInstance() (IE6BoxMX) - ERROR 0x80040154")};
}

void TestEskolClient::failedStartReleasesTheRuntime()
{
    QFETCH(bool, classRegistered);
    WindowsSandbox sandbox;
    EskolSessionLog log;
    // The registered server path is empty, so creation finds a class but no server.
    if (classRegistered)
        ComRuntime::registerLocalServer(boxServerProgId, QStringLiteral("{00000000-0000-0000-0000-000000000001}"), QString());
    // No status view is passed; the failed start must cope without one.
    IE6BoxMX client(nullptr);
    QCOMPARE(client.ShowESKOL(), 0L);
    QVERIFY(!client.isConnected());
    // The runtime taken for the attempt is released again, leaving the count at 0.
    QCOMPARE(ComRuntime::initialisationCount(), 0);
    QStringList lines = log.messages(kPrefix).mid(1);
    // The start stops after the creation step: the third connection line is never logged.
    QCOMPARE(lines.mid(0, 2), kConnectLines.mid(0, 2));
    // No call line: the call never started.
    QTEST(QStringList(lines.mid(2)), "lines");
}

void TestEskolClient::failedCallsAnswerZeroAndReconnect_data()
{
    // Each simulated fault kind is paired with the error code the client logs for it.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("code");
    QTest::newRow("no answer") << int(SimEskolFaults::Kind::NoAnswer) << QStringLiteral("0x8001011F");
    QTest::newRow("dropped connection") << int(SimEskolFaults::Kind::Drop) << QStringLiteral("0x80010108");
    QTest::newRow("malformed answer") << int(SimEskolFaults::Kind::Malformed) << QStringLiteral("0x8001000F");
}

void TestEskolClient::failedCallsAnswerZeroAndReconnect()
{
    QFETCH(int, fault);
    QFETCH(QString, code);
    Fixture fixture;
    IE6BoxMX client(&fixture.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    // Planned after the start, so connecting succeeds and only the following `ShowESKOL` fails.
    // The next `ShowESKOL` is answered normally.
    fixture.program.faults().set(BoxMethod::Show, SimEskolFaults::of(SimEskolFaults::Kind(fault), 1));
    // Cleared so that only the failed call's own lines are compared.
    fixture.log.clear();
    QCOMPARE(client.ShowESKOL(), 0L);
    // Any failed call answers 0, drops the connection and releases the runtime.
    QVERIFY(!client.isConnected());
    QCOMPARE(ComRuntime::initialisationCount(), 0);
    QCOMPARE(fixture.log.messages(kPrefix),
             (QStringList{kPrefix + QStringLiteral("ShowESKOL (IE6BoxMX)"),
                          kPrefix + QStringLiteral("ShowESKOL (IE6BoxMX) - ERROR ") + code}));
    // The next call connects again and goes through.
    QCOMPARE(client.ShowESKOL(), 1L);
    QVERIFY(fixture.program.core().isShown());
    QCOMPARE(ComRuntime::initialisationCount(), 1);
}

void TestEskolClient::failedEndAnswersMinusOne()
{
    Fixture fixture;
    IE6BoxMX client(&fixture.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    fixture.program.faults().set(BoxMethod::End, SimEskolFaults::of(SimEskolFaults::Kind::Drop, 1));
    // A failed end answers -1 rather than 0 and still leaves the client unconnected and the
    // runtime released.
    QCOMPARE(client.EndESKOL(), -1L);
    QVERIFY(!client.isConnected());
    QCOMPARE(ComRuntime::initialisationCount(), 0);
    QVERIFY(fixture.log.messages(kPrefix).contains(QStringLiteral("     ESKOL EndESKOL (IE6BoxMX) - ERROR 0x80010108")));
}

void TestEskolClient::ownerLifecycle()
{
    Fixture fixture;
    {
        // Building the owner connects its client and starts the program's session.
        IIE6BoxMain owner(&fixture.view, &fixture.label);
        QVERIFY(owner.hasClient() && owner.client()->isConnected());
        QVERIFY(fixture.program.core().isSessionStarted());
        QCOMPARE(owner.endSession(), 1L);
        QVERIFY(!owner.hasClient());
        QVERIFY(!fixture.program.core().isSessionStarted());
        // With no client left, ending again answers 0.
        QCOMPARE(owner.endSession(), 0L);
        // The next operation that connects builds a new client.
        QCOMPARE(owner.ensureConnected(0), 1L);
        QVERIFY(fixture.program.core().isSessionStarted());
    }
    // Deleting the owner ends the session.
    QVERIFY(!fixture.program.core().isSessionStarted());
    const QStringList lines = fixture.log.messages(QStringLiteral("IIE6BoxMain"));
    // The log holds the owner's creation as its first line and its deletion as its last.
    QCOMPARE(lines.first(), QStringLiteral("new (ESKOL IIE6BoxMain)"));
    QCOMPARE(lines.last(), QStringLiteral("delete (ESKOL IIE6BoxMain)"));
    QCOMPARE(ComRuntime::initialisationCount(), 0);
}

void TestEskolClient::openProjectOnMissingFileEndsTheSession()
{
    Fixture fixture;
    IIE6BoxMain owner(&fixture.view, &fixture.label);
    // A missing file still answers 1, but the owner drops its client and the program's session
    // ends.
    QCOMPARE(owner.openProject(fixture.sandbox.path(QStringLiteral("missing.eskol6"))), 1L);
    QVERIFY(!owner.hasClient());
    QVERIFY(!fixture.program.core().isSessionStarted());

    const QString project = fixture.sandbox.writeFile(QStringLiteral("Calcul statique/house.eskol6"),
                                                      "<EskolProject Version=\"6.3\"><Project/></EskolProject>");
    QDir::setCurrent(fixture.sandbox.path());
    // A relative path is resolved against the current folder, so the program receives the absolute
    // project path.
    QCOMPARE(owner.openProject(QStringLiteral("Calcul statique/house.eskol6")), 1L);
    QCOMPARE(fixture.program.core().project().file(), project);
    QFile::setPermissions(project, QFileDevice::ReadOwner);
    // A file only the owner can read is opened read-only, answer -10.
    QCOMPARE(owner.openProject(project), -10L);
}

void TestEskolClient::firstFreeStudyIndex_data()
{
    // Held studies "WStrRafter_9_0" up to "_(n - 1)" make n the first free index. With no program
    // the answer is 0. When every index up to `maxStudyIndexRounds` is held the answer is -1, and
    // only then is one line logged.
    QTest::addColumn<bool>("program");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("index");
    QTest::newRow("none held") << true << 0 << 0;
    QTest::newRow("two held") << true << 2 << 2;
    QTest::newRow("no program") << false << 0 << 0;
    QTest::newRow("every index held") << true << IIE6BoxMain::maxStudyIndexRounds << -1;
}

void TestEskolClient::firstFreeStudyIndex()
{
    QFETCH(bool, program);
    QFETCH(int, held);
    WindowsSandbox sandbox;
    EskolSessionLog log;
    // Left null when there is no program, so the owner finds nothing to connect to.
    std::unique_ptr<SimEskolInProcess> simulated(program ? new SimEskolInProcess : nullptr);
    QTextEdit view;
    IIE6BoxMain owner(&view, nullptr);
    if (simulated) {
        for (int i = 0; i < held; ++i) {
            SimEskolStudy study;
            study.name = QStringLiteral("WStrRafter_9_") + QString::number(i);
            simulated->core().project().studies().append(study);
        }
    }
    QTEST(owner.firstFreeStudyIndex(QStringLiteral("WStrRafter_9")), "index");
    // Exactly one line under this name marks the search running out of rounds.
    const bool bound = log.messages(QStringLiteral("firstFreeStudyIndex")).size() == 1;
    QCOMPARE(bound, held == IIE6BoxMain::maxStudyIndexRounds);
}

void TestEskolClient::studyFileSent_data()
{
    // A path with '@' in its folder or name is sent as a copy in the private temporary folder. Any
    // other path is sent as the original file's absolute path.
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("copied");
    QTest::newRow("plain path") << QStringLiteral("Calcul statique/house/r.eebox6") << false;
    QTest::newRow("at sign in the folder") << QStringLiteral("Calcul statique/j@x/r.eebox6") << true;
    QTest::newRow("at sign in the name") << QStringLiteral("Calcul statique/house/r@1.eebox6") << true;
}

void TestEskolClient::studyFileSent()
{
    QFETCH(QString, relative);
    QFETCH(bool, copied);
    Fixture fixture;
    const QString file = fixture.exchange(relative);
    QDir::setCurrent(fixture.sandbox.path());
    IIE6BoxMain owner(&fixture.view, &fixture.label);
    fixture.view.setHtml(QStringLiteral("<b>before</b>"));
    // Sent by its relative path: the program always receives an absolute one.
    QCOMPARE(owner.sendStudyFile(QStringLiteral("WStrRafter_1_0"), QStringLiteral("WStrRafter"), relative), 1L);
    const QString copy = privateTempFolder() + QLatin1Char('/') + IIE6BoxMain::atSignCopyName();
    const QString sent = copied ? copy : file;
    QVERIFY(fixture.log.messages(QStringLiteral("CreateStudy")).first().endsWith(QStringLiteral("FILE : ") + sent));
    // Copied or not, the program stores the original file's content.
    QCOMPARE(fixture.program.core().project().study(QStringLiteral("WStrRafter_1_0"))->exchange, readFileContent(file));
    // The status view shows again what it showed before.
    QCOMPARE(fixture.view.toPlainText(), QStringLiteral("before"));
    // The copy always has the same name, so it is removed before the next row.
    QFile::remove(copy);
}

void TestEskolClient::createAndShowStudy_data()
{
    // By rows: a refused creation answers the program's -1, and a held name answers 0 with nothing
    // created or shown. Without a file, or in mode 0, nothing is created and the existing study is
    // only shown. The label asks to wait only when a study was shown.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("held"); // the program holds a study of the name already
    QTest::addColumn<long>("createAnswer");
    QTest::addColumn<long>("answer");
    QTest::addColumn<bool>("created");
    QTest::addColumn<bool>("shown");

    QTest::newRow("create and show") << 1 << true << true << false << 1L << 1L << true << true;
    QTest::newRow("create only") << 1 << true << false << false << 1L << 1L << true << false;
    QTest::newRow("creation refused") << 1 << true << true << false << -1L << -1L << false << false;
    // The program creates a study under a free name only.
    QTest::newRow("name in use") << 1 << true << true << true << 1L << 0L << false << false;
    QTest::newRow("no file: show only") << 1 << false << true << true << 1L << 1L << false << true;
    QTest::newRow("mode 0: show only") << 0 << true << true << true << 1L << 1L << false << true;
}

void TestEskolClient::createAndShowStudy()
{
    QFETCH(int, mode);
    QFETCH(bool, withFile);
    QFETCH(bool, show);
    QFETCH(bool, held);
    QFETCH(long, createAnswer);
    Fixture fixture;
    const QString name = QStringLiteral("WStrRafter_1_0");
    // Holds "WStrRafter_1_0", the very name the row then asks to create.
    if (held)
        fixture.holdStudies(QStringLiteral("WStrRafter_1"), 1);
    if (createAnswer != 1)
        fixture.program.faults().set(BoxMethod::CreateStudy, SimEskolFaults::answer(createAnswer));
    const QString file = withFile ? fixture.exchange(QStringLiteral("r.eebox6")) : QString();
    IIE6BoxMain owner(&fixture.view, &fixture.label);
    QTEST(owner.createAndShowStudy(QStringLiteral("WStrRafter"), file, name, show, mode, false, false, false), "answer");
    const SimEskolStudy *study = fixture.program.core().project().study(name);
    // The study exists when it was held beforehand or its creation was accepted. Only a created
    // study carries exchange content.
    QCOMPARE(study != nullptr, held || createAnswer == 1);
    QTEST(study && !study->exchange.isEmpty(), "created");
    QTEST(fixture.program.core().isShown(), "shown");
    QFETCH(bool, shown);
    QCOMPARE(fixture.program.core().currentStudy(), shown ? name : QString());
    QCOMPARE(fixture.label.text(), shown ? CTranslate::instance()->waitingForEskolToClose : QString());
    // No busy cursor may remain, whatever the outcome.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Other programs drive the client too, with names of their own: each unit reaches the program
// and the log as it was given, a leading U+FEFF or U+FFFE included.
void TestEskolClient::studyNamesCrossUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("WStrRafter_1_0");
    QTest::newRow("leading U+FEFF") << QStringLiteral("\uFEFFWStrRafter_1_0");
    QTest::newRow("leading U+FFFE") << QStringLiteral("\uFFFEWStrRafter_1_0");
}

void TestEskolClient::studyNamesCrossUnchanged()
{
    QFETCH(QString, name);
    Fixture fixture;
    const QString file = fixture.exchange(QStringLiteral("r.eebox6"));
    IE6BoxMX client(&fixture.view);
    // Passed as raw UTF-16 units, so a leading U+FEFF or U+FFFE reaches the program as an ordinary
    // first character.
    QCOMPARE(client.CreateStudy(w(name), u"WStrRafter", w(file)), 1L);
    const QVector<SimEskolStudy> &studies = fixture.program.core().project().studies();
    QCOMPARE(studies.size(), 1);
    QCOMPARE(studies.first().name, name);
    QCOMPARE(client.ChangeCurrentStudy(w(name)), 1L);
    QCOMPARE(fixture.program.core().currentStudy(), name);
    QVERIFY(fixture.linesAfterConnecting().contains(
        kPrefix + QStringLiteral("ChangeCurrentStudy (IE6BoxMX) - ") + name));
}

void TestEskolClient::showStudyWarning_data()
{
    // At most one caution is shown. Broken fibres come before unknown profiles, which come before
    // unconnected elements. For the "none" row the empty warning is contained in any text.
    QTest::addColumn<bool>("profileUnknown");
    QTest::addColumn<bool>("brokenFibres");
    QTest::addColumn<bool>("unconnected");
    QTest::addColumn<QString>("warning");
    QTest::newRow("none") << false << false << false << QString();
    QTest::newRow("all: broken fibres first") << true << true << true << QStringLiteral("fibres");
    QTest::newRow("profile before unconnected") << true << false << true << QStringLiteral("metal profiles");
    QTest::newRow("unconnected") << false << false << true << QStringLiteral("could not be connected");
}

void TestEskolClient::showStudyWarning()
{
    QFETCH(bool, profileUnknown);
    QFETCH(bool, brokenFibres);
    QFETCH(bool, unconnected);
    QFETCH(QString, warning);
    Fixture fixture;
    IIE6BoxMain owner(&fixture.view, &fixture.label);
    // Showing answers 1 whichever warnings are set.
    QCOMPARE(owner.showStudy(profileUnknown, brokenFibres, unconnected), 1L);
    const QString shown = fixture.view.toPlainText();
    QVERIFY(shown.contains(QStringLiteral("Ongoing study in the software Eskol.")));
    QVERIFY(shown.contains(QStringLiteral("Please complete it before continuing.")));
    const int cautions = shown.count(QStringLiteral("Caution:"));
    QCOMPARE(cautions, warning.isEmpty() ? 0 : 1);
    QVERIFY(shown.contains(warning));
    QCOMPARE(fixture.label.text(), CTranslate::instance()->waitingForEskolToClose);
}

void TestEskolClient::statusTexts_data()
{
    // Operation numbers 0 to 4 select the owner method in the switch below. Each must answer 1 and
    // leave the view starting with its own status text.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("text");
    QTest::newRow("remove") << 0 << QStringLiteral("Deleting/updating of the Eskol study.");
    QTest::newRow("change") << 1 << QStringLiteral("Selecting the Eskol study.");
    QTest::newRow("save") << 2 << QStringLiteral("Saving the Eskol project.");
    QTest::newRow("open") << 3 << QStringLiteral("Opening of the Eskol project.");
    QTest::newRow("change and show") << 4 << QStringLiteral("Ongoing study in the software Eskol.");
}

void TestEskolClient::statusTexts()
{
    QFETCH(int, operation);
    QFETCH(QString, text);
    Fixture fixture;
    const QString project = fixture.sandbox.writeFile(QStringLiteral("house.eskol6"), "<EskolProject Version=\"6.3\"><Project/></EskolProject>");
    IIE6BoxMain owner(&fixture.view, &fixture.label);
    // Cleared after the owner is built, so any text found comes from the operation alone.
    fixture.view.clear();
    const QString study = QStringLiteral("WStrRafter_1_0");
    fixture.holdStudies(QStringLiteral("WStrRafter_1"), 1);
    long answer = 0;
    switch (operation) {
    case 0: answer = owner.removeStudy(study); break;
    case 1: answer = owner.changeCurrentStudy(study); break;
    case 2: answer = owner.saveProject(project); break;
    case 3: answer = owner.openProject(project); break;
    case 4: answer = owner.changeAndShowStudy(study); break;
    }
    QCOMPARE(answer, 1L);
    QVERIFY2(fixture.view.toPlainText().startsWith(text), qPrintable(fixture.view.toPlainText()));
}

void TestEskolClient::requestsUseThePrivateFolder()
{
    Fixture fixture;
    const QString folder = privateTempFolder();
    QVERIFY(!folder.isEmpty());
    const QString sections = studyAnswerFilePath(sectionAnswerFileName);
    // Answer files are placed in the private temporary folder under fixed names.
    QCOMPARE(sections, folder + QStringLiteral("/WStrSection.xml"));
    QDir::setCurrent(fixture.sandbox.path());
    // An absolute path is kept as it is, while the relative "m.xml" is made absolute against the
    // current folder.
    QCOMPARE(sectionsAndMaterialsRequest(sections, QStringLiteral("m.xml")),
             QStringLiteral("[GetSections:%1][GetMaterials:%2/m.xml]").arg(sections, fixture.sandbox.path()));
    // An empty path still gives a complete request with nothing after the colon.
    QCOMPARE(btlRequest(QString()), QStringLiteral("[GetBTL:]"));

    // The stored exchange carries a section and material body, which is what the program writes
    // back in answer to the request.
    fixture.program.core().project().putStudy(SimEskolStudy{QStringLiteral("WStrRafter_1_0"), QStringLiteral("WStrRafter"), QString(), QString(), QString(),
                                                           exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("R"), sectionAndMaterialBody(QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("C24"))), {}, {}, {}, {}});
    IIE6BoxMain owner(&fixture.view, &fixture.label);
    const QString materials = studyAnswerFilePath(materialAnswerFileName);
    QCOMPARE(owner.getStudyInfo(QStringLiteral("WStrRafter_1_0"), sectionsAndMaterialsRequest(sections, materials)), 1L);
    // Both requested answer files are written into the private folder and removed again so later
    // tests find it empty of them.
    QVERIFY(QFile::exists(sections) && QFile::exists(materials));
    QFile::remove(sections);
    QFile::remove(materials);
}

void TestEskolClient::callDllExtern_data()
{
    // The call is made only when the folder is absolute and contains the probe library. The
    // relative "eskol-plugin-probe/" is refused even though the current folder holds it.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("called");
    const QString probe = QStringLiteral(VANTREL_BINARY_DIR "/eskol-plugin-probe/");
    QTest::newRow("library in the folder") << probe << true;
    QTest::newRow("folder without the library") << QStringLiteral(VANTREL_BINARY_DIR "/") << false;
    QTest::newRow("relative folder") << QStringLiteral("eskol-plugin-probe/") << false;
}

void TestEskolClient::callDllExtern()
{
    QFETCH(QString, folder);
    Fixture fixture;
    const QString record = fixture.sandbox.path(QStringLiteral("calls.txt"));
    // The probe library writes its received arguments to the file this variable names.
    qputenv("ESKOL_PLUGIN_PROBE_FILE", record.toLocal8Bit());
    QDir::setCurrent(QStringLiteral(VANTREL_BINARY_DIR));
    IE6BoxMX client(&fixture.view);
    // 1 << 40 is 1099511627776, so the record reads "5 1099511627776". The answer is 1 in every
    // row.
    QCOMPARE(client.callDllExtern(5, 1LL << 40, w(folder)), 1L);
    qunsetenv("ESKOL_PLUGIN_PROBE_FILE");
    QFETCH(bool, called);
    QCOMPARE(readFileContent(record), called ? QByteArray("5 1099511627776\n") : QByteArray());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // This call does not connect the client to the program.
    QVERIFY(!client.isConnected());
}

QTEST_MAIN(TestEskolClient)
#include "tst_eskolclient.moc"
