#include "eskol/IE6BoxMX.h"
#include "eskol/IIE6BoxMain.h"
#include "eskol/StudyInfoRequests.h"
#include "eskolapi/IBoxServer.h"
#include "eskolsim/SimEskolInstallation.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/PrivateTempFolder.h"
#include "support/EskolSessionLog.h"
#include "support/ExchangeFiles.h"
#include "support/FileContent.h"
#include "support/MessageBoxAnswers.h"
#include "support/ProgramLog.h"
#include "support/StoppedProgram.h"
#include "support/WindowsSandbox.h"
#include "windows/ComChannel.h"
#include "windows/ComRuntime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The simulated program installed in a registry root of the test's own, run as eskol-sim.
struct Installed
{
    WindowsSandbox sandbox;
    EskolSessionLog log;
    SimEskolInstallation installation;
    QTextEdit view;
    QLabel label;

    Installed()
    {
        installation.program = QStringLiteral(VANTREL_BINARY_DIR "/eskol-sim");
        installation.installFolder = sandbox.path(QStringLiteral("Praxon/Eskol 6.3"));
        installation.userFolder = sandbox.path(QStringLiteral("EskolUser"));
        installation.logFile = sandbox.path(QStringLiteral("eskol-sim.log"));
        installation.faultFile = sandbox.path(QStringLiteral("faults.json"));
        installation.version = QStringLiteral("6.3.1.7");
        ComRuntime::setCallTimeout(20000);
    }
    bool install() const { return installation.registerProgram(); }
    void plan(const QByteArray &json) const { writeFileContent(installation.faultFile, json); }
    // What reached the program: its log without times and process ids.
    QStringList programLog() const { return programLogLines(installation.logFile); }
    // The process id of the program's last start.
    qint64 lastProgramPid() const
    {
        static const QRegularExpression start(QStringLiteral("START pid (\\d+)"));
        qint64 pid = 0;
        auto match = start.globalMatch(QString::fromUtf8(readFileContent(installation.logFile)));
        while (match.hasNext())
            pid = match.next().captured(1).toLongLong();
        return pid;
    }
    // Waits until the program's log shows the line (a program ends after its client has gone).
    bool waitForProgramLine(const QString &line) const
    {
        QElapsedTimer timer;
        timer.start();
        while (!programLog().contains(line)) {
            if (timer.elapsed() > 10000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
};

// A server that is ending, as one the system has just killed: it still holds the endpoint, where
// connections queue, takes none of them in, and drops them all when its socket closes.
class EndingServer
{
public:
    EndingServer(const QString &endpoint, int millisecondsLeft)
    {
        // Where a local socket of that bare name lies.
        const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + endpoint);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::unlink(path.constData());
        if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
            || ::listen(socket, 8) != 0) {
            if (socket >= 0)
                ::close(socket);
            return;
        }
        m_listening = true;
        m_end = std::thread([socket, millisecondsLeft] {
            std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsLeft));
            ::close(socket);
        });
    }
    ~EndingServer()
    {
        if (m_end.joinable())
            m_end.join();
    }
    EndingServer(const EndingServer &) = delete;
    EndingServer &operator=(const EndingServer &) = delete;

    bool isListening() const { return m_listening; }

private:
    bool m_listening = false;
    std::thread m_end;
};

} // namespace

class TestEskolSimProcess : public QObject
{
    Q_OBJECT

private slots:
    void installationFound();
    void mainRoad();
    void killedMidSession();
    void killedBeforeTheExistenceTest();
    void firstConnectionAfterAnUnreachableStart();
    void endingServerAtTheEndpoint();
    void serverThatNeverAnswers();
    void frozenProgram();
    void heldShowWaitsForTheProgram();
    void showFailsAtOnceWhenTheProgramDies();
    void mistypedPlanEndsTheProgram_data();
    void mistypedPlanEndsTheProgram();
    void plannedFailures_data();
    void plannedFailures();
    void faultCountsBelongToTheirRun();
    void noProgram_data();
    void noProgram();
};

void TestEskolSimProcess::installationFound()
{
    Installed program;
    QVERIFY(program.install());
    QCOMPARE(analysisProgramExePath(), program.installation.installFolder + QStringLiteral("/bin/ESKOL.exe"));
    QCOMPARE(installedAnalysisVersion().text(), QStringLiteral("6.3.1.7"));
}

void TestEskolSimProcess::mainRoad()
{
    Installed program;
    QVERIFY(program.install());
    const QString project = program.sandbox.path(QStringLiteral("Calcul statique/house.eskol6"));
    const QString rafter = program.sandbox.writeFile(
        QStringLiteral("Calcul statique/house/WStrRafter_12_0.eebox6"),
        exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("Rafter (12)"),
                     sectionAndMaterialBody(QStringLiteral("0.08"), QStringLiteral("0.2"), QStringLiteral("C24"))));
    const QString atSign = program.sandbox.writeFile(QStringLiteral("j@x/GHSnowWindSeism.eebox6"),
                                                     exchangeFile(QStringLiteral("GHSnowWindSeism"), QStringLiteral("GHSnowWindSeism_1"),
                                                                  "<InternalDimensions><dProp Name=\"Altitude\">200</dProp></InternalDimensions>"));
    const QString sections = studyAnswerFilePath(sectionAnswerFileName);
    const QString materials = studyAnswerFilePath(materialAnswerFileName);
    const QString hypotheses = studyAnswerFilePath(generalHypothesisAnswerFileName);
    const QString btl = studyAnswerFilePath(QStringLiteral("Rafter (12).btl"));
    const QString copy = privateTempFolder() + QLatin1Char('/') + IIE6BoxMain::atSignCopyName();
    {
        IIE6BoxMain owner(&program.view, &program.label);
        QVERIFY(owner.client()->isConnected());
        QCOMPARE(owner.saveProject(project), 1L);
        QCOMPARE(owner.openProject(project), 1L);
        QCOMPARE(owner.firstFreeStudyIndex(QStringLiteral("WStrRafter_12")), 0);
        QCOMPARE(owner.createAndShowStudy(QStringLiteral("WStrRafter"), rafter, QStringLiteral("WStrRafter_12_0"), true, 1,
                                          false, false, false),
                 1L);
        QCOMPARE(owner.firstFreeStudyIndex(QStringLiteral("WStrRafter_12")), 1);
        QCOMPARE(owner.createNamedStudy(QStringLiteral("GHSnowWindSeism"), atSign), 1L);
        QCOMPARE(owner.getStudyInfo(QStringLiteral("WStrRafter_12_0"), sectionsAndMaterialsRequest(sections, materials)), 1L);
        QCOMPARE(owner.getStudyInfo(QStringLiteral("WStrRafter_12_0"), btlRequest(btl)), 1L);
        QCOMPARE(owner.getStudyInfo(QStringLiteral("GHSnowWindSeism_1"), studyPropertiesRequest(hypotheses)), 1L);
        const QString workingCopy = findEskolWorkingCopy(QStringLiteral("house"));
        QVERIFY(readFileContent(workingCopy).contains("UId=\"WStrRafter_12_0\""));
        QCOMPARE(owner.changeAndShowStudy(QStringLiteral("GHSnowWindSeism_1")), 1L);
        QCOMPARE(owner.removeStudy(QStringLiteral("WStrRafter_12_0")), 1L);
        QCOMPARE(owner.saveProject(project), 1L);
        QCOMPARE(owner.endSession(), 1L);
    }
    QVERIFY(readFileContent(sections).contains("0.08"));
    QVERIFY(readFileContent(materials).contains("C24"));
    QVERIFY(readFileContent(hypotheses).contains("Altitude"));
    QVERIFY(readFileContent(btl).startsWith("[GENERAL]"));
    QVERIFY(program.waitForProgramLine(QStringLiteral("EXIT")));
    const QStringList expected{
        QStringLiteral("Init(\"ESKOL\", 0) -> 1"),
        QStringLiteral("SaveProject(\"%1\") -> 1").arg(project),
        QStringLiteral("OpenProject(\"%1\") -> 1").arg(project),
        QStringLiteral("GetStudyInfo(\"WStrRafter_12_0\", \"\") -> 0"),
        QStringLiteral("CreateStudy(\"WStrRafter_12_0\", \"WStrRafter\", \"%1\") -> 1").arg(rafter),
        QStringLiteral("ChangeCurrentStudy(\"WStrRafter_12_0\") -> 1"),
        QStringLiteral("Show() -> 1"),
        QStringLiteral("GetStudyInfo(\"WStrRafter_12_0\", \"\") -> 1"),
        QStringLiteral("GetStudyInfo(\"WStrRafter_12_1\", \"\") -> 0"),
        // The path with the at sign arrives as the private copy.
        QStringLiteral("CreateStudy(\"GHSnowWindSeism_1\", \"GHSnowWindSeism\", \"%1\") -> 1").arg(copy),
        QStringLiteral("GetStudyInfo(\"WStrRafter_12_0\", \"%1\") -> 1").arg(sectionsAndMaterialsRequest(sections, materials)),
        QStringLiteral("GetStudyInfo(\"WStrRafter_12_0\", \"%1\") -> 1").arg(btlRequest(btl)),
        QStringLiteral("GetStudyInfo(\"GHSnowWindSeism_1\", \"%1\") -> 1").arg(studyPropertiesRequest(hypotheses)),
        QStringLiteral("ChangeCurrentStudy(\"GHSnowWindSeism_1\") -> 1"),
        QStringLiteral("Show() -> 1"),
        QStringLiteral("RemoveStudy(\"WStrRafter_12_0\") -> 1"),
        QStringLiteral("SaveProject(\"%1\") -> 1").arg(project),
        QStringLiteral("End() -> 1"),
    };
    QStringList calls = program.programLog();
    calls.removeFirst(); // START
    calls.removeLast();  // EXIT
    QCOMPARE(calls, expected);
    for (const QString &file : {sections, materials, hypotheses, btl, copy})
        QFile::remove(file);
}

void TestEskolSimProcess::killedMidSession()
{
    Installed program;
    QVERIFY(program.install());
    IE6BoxMX client(&program.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    const qint64 first = program.lastProgramPid();
    QVERIFY(first > 0);
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    // The next call finds the connection broken: 0, with the status logged.
    QCOMPARE(client.ShowESKOL(), 0L);
    QVERIFY(!client.isConnected());
    QVERIFY(program.log.messages(QStringLiteral("ShowESKOL")).last().startsWith(QStringLiteral("     ESKOL ShowESKOL (IE6BoxMX) - ERROR 0x8001")));
    // The call after starts the program again.
    QCOMPARE(client.ShowESKOL(), 1L);
    QVERIFY(program.lastProgramPid() != first);
    QCOMPARE(client.EndESKOL(), 1L);
    QCOMPARE(ComRuntime::initialisationCount(), 0);
}

// The program is killed with the project open; the existence test that finds it gone is asked
// again of the program started again, once the owner's handler has opened the project there.
void TestEskolSimProcess::killedBeforeTheExistenceTest()
{
    Installed program;
    QVERIFY(program.install());
    SimEskolProject saved;
    SimEskolStudy rafter;
    rafter.name = QStringLiteral("WStrRafter_12_0");
    rafter.type = QStringLiteral("WStrRafter");
    saved.studies().append(rafter);
    const QString project = program.sandbox.path(QStringLiteral("house.eskol6"));
    QVERIFY(saved.save(project));
    IIE6BoxMain owner(&program.view, &program.label);
    int reopened = 0;
    owner.setReconnectionHandler([&] {
        ++reopened;
        owner.openProject(project);
    });
    QCOMPARE(owner.openProject(project), 1L);
    QCOMPARE(owner.connectionSerial(), 1);
    const qint64 first = program.lastProgramPid();
    QVERIFY(first > 0);
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);

    QCOMPARE(owner.firstFreeStudyIndex(QStringLiteral("WStrRafter_12")), 1);
    QCOMPARE(reopened, 1);
    QCOMPARE(owner.connectionSerial(), 2);
    QVERIFY(program.lastProgramPid() != first);
    QCOMPARE(owner.takeBrokenCalls(), QStringList{QStringLiteral("GetStudyInfo")});
    QVERIFY(!owner.hasBrokenCalls());
    QCOMPARE(owner.endSession(), 1L);
}

// The program could not be reached when the owner was made: the first connection made later is
// told to the handler all the same, so that the project is opened there before the call goes on.
void TestEskolSimProcess::firstConnectionAfterAnUnreachableStart()
{
    Installed program;
    IIE6BoxMain owner(&program.view, &program.label);
    QVERIFY(!owner.client()->isConnected());
    QCOMPARE(owner.connectionSerial(), 0);
    int told = 0;
    owner.setReconnectionHandler([&] { ++told; });
    QVERIFY(program.install());
    QCOMPARE(owner.firstFreeStudyIndex(QStringLiteral("WStrRafter_12")), 0);
    QCOMPARE(told, 1);
    QCOMPARE(owner.connectionSerial(), 1);
    QCOMPARE(owner.endSession(), 1L);
}

// The program crashed a moment ago and the system is still closing what it held: the connection
// it let queue is dropped, and the program is started again, as on the first call.
void TestEskolSimProcess::endingServerAtTheEndpoint()
{
    Installed program;
    QVERIFY(program.install());
    const EndingServer ending(ComRuntime::localServerEndpoint(SimEskolInstallation::classId), 300);
    QVERIFY(ending.isListening());
    IE6BoxMX client(&program.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    QVERIFY(program.lastProgramPid() > 0);
    QCOMPARE(client.ShowESKOL(), 1L);
    QCOMPARE(client.EndESKOL(), 1L);
}

// A call other than Show that the running program leaves unanswered waits out the call timeout
// once; the calls after it are not sent, nor is the program connected to again, until the calls
// resume (the next action).
void TestEskolSimProcess::serverThatNeverAnswers()
{
    Installed program;
    QVERIFY(program.install());
    program.plan("{\"ChangeCurrentStudy\": {\"fault\": \"noAnswer\", \"times\": 1}}");
    ComRuntime::setCallTimeout(600);
    IE6BoxMX client(&program.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(client.ChangeCurrentStudy(u"WStrRafter_7_0"), 0L);
    QCOMPARE(client.GetStudyInfo(u"WStrRafter_7_0", u""), 0L);
    QCOMPARE(client.ShowESKOL(), 0L);
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(program.log.messages(QStringLiteral("ChangeCurrentStudy")).contains(QStringLiteral("     ESKOL ChangeCurrentStudy (IE6BoxMX) - ERROR 0x8001011F")));
    QVERIFY(program.log.messages(QStringLiteral("ShowESKOL")).contains(QStringLiteral("     ESKOL ShowESKOL (IE6BoxMX) - NOT SENT, ESKOL DOES NOT ANSWER")));
    QVERIFY(program.programLog().contains(QStringLiteral("ChangeCurrentStudy(\"WStrRafter_7_0\") -> NO ANSWER")));
    QVERIFY(!program.programLog().contains(QStringLiteral("Show() -> 1")));
    // The program runs: nothing is told as its stop.
    QVERIFY(!client.isAnswering());
    QVERIFY(!client.hasBrokenCalls());
    QVERIFY(!client.isConnected());
    QCOMPARE(client.connectionCount(), 1);
    client.resumeCalls();
    QCOMPARE(client.ShowESKOL(), 1L);
    QCOMPARE(client.connectionCount(), 2);
}

// The program's process is stopped (as a frozen program is): it takes connections in and answers
// nothing, not even the greeting. The call that meets it waits one call timeout; so does the
// connection of the next action, which is told as a call left unanswered, not as a failed start,
// and starts no second program. Once the process goes on, the calls reach it again.
void TestEskolSimProcess::frozenProgram()
{
    Installed program;
    QVERIFY(program.install());
    constexpr int callTimeoutMs = 1500;
    ComRuntime::setCallTimeout(callTimeoutMs);
    const MessageBoxAnswers boxes;
    // Declared before the client: the stopped process is continued and ended last, whatever happens.
    StoppedProgram frozen;
    IE6BoxMX client(&program.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    const qint64 pid = program.lastProgramPid();
    QVERIFY(frozen.stop(pid));
    QCOMPARE(client.GetStudyInfo(u"WStrRafter_7_0", u""), 0L);
    QVERIFY(!client.isAnswering());

    client.resumeCalls();
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(client.GetStudyInfo(u"WStrRafter_7_0", u""), 0L);
    const qint64 waited = timer.elapsed();
    QVERIFY2(waited >= callTimeoutMs && waited < 2 * callTimeoutMs, qPrintable(QString::number(waited)));
    QVERIFY(!client.isAnswering());
    QVERIFY(!client.hasBrokenCalls());
    QVERIFY(!client.isConnected());
    QCOMPARE(client.connectionCount(), 1);
    QVERIFY2(boxes.asked().isEmpty(), qPrintable(boxes.askedTexts()));
    QVERIFY(program.log.messages(QStringLiteral("CoCreateInstance()"))
                .contains(QStringLiteral("     ESKOL CoCreateInstance() (IE6BoxMX) - ERROR 0x8001011F")));
    // The calls after it in the action are not sent.
    timer.restart();
    QCOMPARE(client.ShowESKOL(), 0L);
    QVERIFY(timer.elapsed() < callTimeoutMs);

    // The runtime's own creation: one wait, timedOut, nothing started.
    QVERIFY(ComResult::succeeded(ComRuntime::initialize()));
    std::unique_ptr<ComChannel> channel;
    timer.restart();
    QCOMPARE(ComRuntime::createInstance(SimEskolInstallation::classId, channel), ComResult::timedOut);
    QVERIFY2(timer.elapsed() < 2 * callTimeoutMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!channel);
    ComRuntime::uninitialize();
    QCOMPARE(program.programLog().filter(QRegularExpression(QStringLiteral("^START pid"))).size(), 1);

    // Going on, the program answers what waited for it, to clients that have gone, and serves
    // the next one; it ends of its own once that one has gone too.
    frozen.resume();
    client.resumeCalls();
    QCOMPARE(client.ShowESKOL(), 1L);
    QVERIFY(client.isAnswering());
    QCOMPARE(client.connectionCount(), 2);
    QCOMPARE(program.lastProgramPid(), pid);
    QCOMPARE(client.EndESKOL(), 1L);
    QVERIFY2(program.waitForProgramLine(QStringLiteral("EXIT")), qPrintable(program.programLog().join('\n')));
    QCOMPARE(program.programLog().filter(QRegularExpression(QStringLiteral("^START pid"))).size(), 1);
}

// Show hands the user over to the program, which answers once the user is done there: it waits
// past the call timeout for as long as the program runs, on the same connection.
void TestEskolSimProcess::heldShowWaitsForTheProgram()
{
    Installed program;
    QVERIFY(program.install());
    constexpr int callTimeoutMs = 500;
    constexpr int holdMs = 2500;
    program.plan(QStringLiteral("{\"Show\": {\"hold\": %1}}").arg(holdMs).toLatin1());
    ComRuntime::setCallTimeout(callTimeoutMs);
    IE6BoxMX client(&program.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(client.ShowESKOL(), 1L);
    QVERIFY(timer.elapsed() >= holdMs);
    QVERIFY(client.isConnected());
    QVERIFY(!client.hasBrokenCalls());
    QVERIFY(client.isAnswering());
    QCOMPARE(client.connectionCount(), 1);
    QVERIFY(program.programLog().contains(QStringLiteral("Show() -> 1")));
}

// A Show that has no deadline still ends at once when the program dies under it.
void TestEskolSimProcess::showFailsAtOnceWhenTheProgramDies()
{
    Installed program;
    QVERIFY(program.install());
    program.plan("{\"Show\": {\"hold\": 60000}}");
    IE6BoxMX client(&program.view);
    QCOMPARE(client.InitESKOL(0), 1L);
    const qint64 pid = program.lastProgramPid();
    QVERIFY(pid > 0);
    std::thread killer([pid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    });
    QElapsedTimer timer;
    timer.start();
    const long shown = client.ShowESKOL();
    killer.join();
    QCOMPARE(shown, 0L);
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(client.takeBrokenCalls(), QStringList{QStringLiteral("ShowESKOL")});
}

// A plan that does not read as one ends the program at its start, with the reason.
void TestEskolSimProcess::mistypedPlanEndsTheProgram_data()
{
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<QString>("reason");
    QTest::newRow("times not whole") << QByteArray("{\"OpenProject\": {\"fault\": \"noAnswer\", \"times\": 1.5}}")
                                     << QStringLiteral("OpenProject: \"times\" is not a whole number above 0");
    QTest::newRow("answer and fault") << QByteArray("{\"Show\": {\"answer\": 1, \"fault\": \"drop\"}}")
                                      << QStringLiteral("Show: a rule has one of");
}

void TestEskolSimProcess::mistypedPlanEndsTheProgram()
{
    QFETCH(QByteArray, plan);
    QFETCH(QString, reason);
    Installed program;
    program.plan(plan);
    QProcess eskol;
    eskol.start(program.installation.program,
                {QStringLiteral("--log"), program.installation.logFile, QStringLiteral("--faults"),
                 program.installation.faultFile, ComRuntime::embeddingArgument});
    QVERIFY(eskol.waitForFinished(10000));
    QCOMPARE(eskol.exitCode(), 2);
    QVERIFY2(QString::fromLocal8Bit(eskol.readAllStandardError()).contains(reason), qPrintable(reason));
    const QString last = program.programLog().constLast();
    QVERIFY2(last.startsWith(QStringLiteral("EXIT fault plan")) && last.contains(reason), qPrintable(last));
}

void TestEskolSimProcess::plannedFailures_data()
{
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<long>("answer");
    QTest::addColumn<QString>("line"); // the client's last log line of the call
    QTest::newRow("read-only project") << QByteArray("{\"OpenProject\": {\"answer\": -10}}") << -10L
                                       << QStringLiteral("     ESKOL OpenProject (IE6BoxMX) - -10");
    QTest::newRow("save under a new name") << QByteArray("{\"OpenProject\": {\"answer\": -1}}") << -1L
                                           << QStringLiteral("     ESKOL OpenProject (IE6BoxMX) - -1");
    QTest::newRow("refused") << QByteArray("{\"OpenProject\": {\"answer\": 0}}") << 0L
                             << QStringLiteral("     ESKOL OpenProject (IE6BoxMX) - 0");
    QTest::newRow("dropped connection") << QByteArray("{\"OpenProject\": {\"fault\": \"drop\"}}") << 0L
                                        << QStringLiteral("     ESKOL OpenProject (IE6BoxMX) - ERROR 0x80010108");
    QTest::newRow("malformed answer") << QByteArray("{\"OpenProject\": {\"fault\": \"malformed\"}}") << 0L
                                      << QStringLiteral("     ESKOL OpenProject (IE6BoxMX) - ERROR 0x8001000F");
}

void TestEskolSimProcess::plannedFailures()
{
    QFETCH(QByteArray, plan);
    Installed program;
    QVERIFY(program.install());
    program.plan(plan);
    const QString project = program.sandbox.writeFile(QStringLiteral("house.eskol6"), "<EskolProject Version=\"6.3\"><Project/></EskolProject>");
    IIE6BoxMain owner(&program.view, &program.label);
    QTEST(owner.openProject(project), "answer");
    QTEST(program.log.messages(QStringLiteral("OpenProject")).last(), "line");
}

// Two check runs, each with an installation of its own, on one plan file: a counted rule lasts
// its calls across the program's restarts within a run, and the next run meets it afresh.
void TestEskolSimProcess::faultCountsBelongToTheirRun()
{
    const QTemporaryDir plans;
    QVERIFY(plans.isValid());
    const QString plan = plans.filePath(QStringLiteral("faults.json"));
    writeFileContent(plan, "{\"OpenProject\": {\"answer\": -10, \"times\": 1}}");
    for (const char *run : {"first run", "second run"}) {
        Installed program;
        program.installation.faultFile = plan;
        QVERIFY(program.install());
        const QString project = program.sandbox.writeFile(QStringLiteral("house.eskol6"),
                                                          "<EskolProject Version=\"6.3\"><Project/></EskolProject>");
        const auto open = [&](IE6BoxMX &client) {
            return client.OpenProject(reinterpret_cast<const char16_t *>(project.utf16()));
        };
        IE6BoxMX client(&program.view);
        QVERIFY2(open(client) == -10L, run);
        QVERIFY2(open(client) == 1L, run);
        // The program started again in the same run goes on with the count the first one left.
        const qint64 first = program.lastProgramPid();
        QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);
        QCOMPARE(open(client), 0L);
        QVERIFY2(open(client) == 1L, run);
        QVERIFY(program.lastProgramPid() != first);
        QCOMPARE(client.EndESKOL(), 1L);
    }
    QCOMPARE(QDir(plans.path()).entryList(QDir::Files), QStringList{QStringLiteral("faults.json")});
}

void TestEskolSimProcess::noProgram_data()
{
    QTest::addColumn<QString>("command"); // the registered command line; empty: nothing registered
    QTest::newRow("nothing registered") << QString();
    QTest::newRow("relative program") << QStringLiteral("eskol-sim");
    QTest::newRow("program missing") << QStringLiteral("/nonexistent/eskol-sim");
}

void TestEskolSimProcess::noProgram()
{
    QFETCH(QString, command);
    Installed program;
    if (!command.isEmpty())
        QVERIFY(ComRuntime::registerLocalServer(boxServerProgId, SimEskolInstallation::classId, command));
    ComRuntime::setStartTimeout(2000);
    {
        IIE6BoxMain owner(&program.view, &program.label);
        QVERIFY(!owner.client()->isConnected());
        QCOMPARE(owner.firstFreeStudyIndex(QStringLiteral("WStrRafter_1")), 0);
        QCOMPARE(owner.showStudy(false, false, false), 0L);
        QCOMPARE(owner.createNamedStudy(QStringLiteral("GHSnowWindSeism"), program.sandbox.path(QStringLiteral("g.eebox6"))), 0L);
    }
    ComRuntime::setStartTimeout(15000);
    QCOMPARE(ComRuntime::initialisationCount(), 0);
}

QTEST_MAIN(TestEskolSimProcess)
#include "tst_eskolsimprocess.moc"
