// The main window driving the analysis program as a process of its own (eskol-sim), which the
// system kills between two studies of the user: the next study finds the user's project in the
// program again, the project file keeps every study it held, and the user is told once.

#include "ui_VantrelMainWindow.h"

#include "eskolsim/SimEskolInstallation.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/FileContent.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/ProgramLog.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/ComRuntime.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

namespace {

const QString kProgramVersion = QStringLiteral("6.3.1.0");

// A shown window in English over two rafters on two cross beams, the analysis program installed
// as the eskol-sim process; the zoning service is a local one that never answers.
struct ProcessFixture : MainWindowFixture
{
    LoopbackHttpServer zoning;
    QString programLog;
    QString faultFile;

    ProcessFixture() : MainWindowFixture(options())
    {
        useSilentZoningService(zoning);
        program.reset();
        programLog = sandbox.path(QStringLiteral("eskol-sim.log"));
        SimEskolInstallation installation;
        installation.program = QStringLiteral(VANTREL_BINARY_DIR "/eskol-sim");
        installation.installFolder = sandbox.path(QStringLiteral("Eskol"));
        installation.userFolder = sandbox.path(QStringLiteral("EskolUser"));
        installation.version = kProgramVersion;
        installation.logFile = programLog;
        faultFile = sandbox.path(QStringLiteral("faults.json"));
        installation.faultFile = faultFile;
        installed = installation.registerProgram();
        ComRuntime::setCallTimeout(20000);
        scene.rafter().id(7).name(QStringLiteral("Chevron")).from(0, 0, 0).to(3000, 0, 0).section(100, 200)
            .material(QStringLiteral("C24")).add();
        scene.rafter().id(8).name(QStringLiteral("Chevron Nord")).from(0, 1000, 0).to(3000, 1000, 0)
            .section(100, 200).material(QStringLiteral("C24")).add();
        scene.beam().id(20).from(50, -200, -150).to(50, 1200, -150).section(100, 100).add();
        scene.beam().id(21).from(2950, -200, -150).to(2950, 1200, -150).section(100, 100).add();
        createWindow();
        // The user's project holds the general hypotheses and a study made before this session.
        writeAnalysisProject(QStringList{QStringLiteral("GHSnowWindSeism_1"), QStringLiteral("WStrPurlin_3_0")});
        show();
    }
    static Options options()
    {
        Options o;
        o.eskolVersion = kProgramVersion;
        o.hostLanguage = QStringLiteral("en_US");
        o.pluginVersion = QStringLiteral("2.8.0.0");
        o.createWindow = false;
        return o;
    }
    // The user presses "Rafter", picks the rafter and confirms its supports.
    void studyOfRafter(SyElementId rafter)
    {
        scene.host().script().pick({rafter});
        scene.host().script().pick({20, 21});
        ui()->wr0_l0_button->click();
        ui()->wr0_rb1_Chevron->click();
    }
    // The studies the project file holds, and its name.
    QStringList savedStudies() const
    {
        SimEskolProject saved;
        saved.open(analysisProjectFile());
        QStringList names;
        for (const SimEskolStudy &study : saved.studies())
            names << study.name;
        return names;
    }
    QString savedName() const
    {
        SimEskolProject saved;
        saved.open(analysisProjectFile());
        return saved.name();
    }
    // The process id of the program's last start.
    qint64 lastProgramPid() const
    {
        static const QRegularExpression start(QStringLiteral("START pid (\\d+)"));
        qint64 pid = 0;
        auto match = start.globalMatch(QString::fromUtf8(readFileContent(programLog)));
        while (match.hasNext())
            pid = match.next().captured(1).toLongLong();
        return pid;
    }
    QString status() const { return ui()->lbApiExplain->toPlainText(); }
    // What the program started from now on answers instead of doing the call.
    void plan(const QByteArray &json) const { writeFileContent(faultFile, json); }

    bool installed = false;
};

// A catalogue text as the status view shows it: without its emphasis.
QString plainText(const QString &text)
{
    static const QRegularExpression emphasis(QStringLiteral("%[1-4]"));
    return QString(text).remove(emphasis);
}

} // namespace

class TestMainWindowEskolRestart : public QObject
{
    Q_OBJECT

private slots:
    void programKilledBetweenTwoStudies_data();
    void programKilledBetweenTwoStudies();
};

void TestMainWindowEskolRestart::programKilledBetweenTwoStudies_data()
{
    QTest::addColumn<int>("second");       // the rafter of the second study
    QTest::addColumn<QString>("created");  // the study the second one creates
    QTest::addColumn<bool>("openRefused"); // the program started again refuses to open the project
    // The program holds the first study again: the user replaces it.
    QTest::newRow("same rafter, replaced") << 7 << QStringLiteral("WStrRafter_7_0") << false;
    QTest::newRow("another rafter") << 8 << QStringLiteral("WStrRafter_8_0") << false;
    // What the program then holds is not the user's project: the file is left as it was.
    QTest::newRow("project not opened again") << 8 << QString() << true;
}

// The user makes a rafter study, the program is killed, and the user makes the next study: the
// program started again opens the user's project, so the project file holds every study it held
// and the new one, under its own name; the user reads once, after the run, what happened.
void TestMainWindowEskolRestart::programKilledBetweenTwoStudies()
{
    QFETCH(int, second);
    QFETCH(QString, created);
    QFETCH(bool, openRefused);
    ProcessFixture f;
    QVERIFY(f.installed);
    f.studyOfRafter(7);
    const QStringList held = f.savedStudies();
    QCOMPARE(held, (QStringList{QStringLiteral("GHSnowWindSeism_1"), QStringLiteral("WStrPurlin_3_0"),
                                QStringLiteral("WStrRafter_7_0")}));
    const QString projectName = f.savedName();
    QVERIFY(!projectName.isEmpty());

    const qint64 first = f.lastProgramPid();
    QVERIFY(first > 0);
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    if (openRefused)
        f.plan("{\"OpenProject\": {\"answer\": 0}}");
    if (second == 7)
        f.boxes.click(QMessageBox::Yes);
    f.studyOfRafter(SyElementId(second));

    QVERIFY(f.lastProgramPid() != first);
    QCOMPARE(f.boxes.pending(), 0);
    QCOMPARE(f.scene.host().script().pendingPicks(), 0);
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    QStringList expected = held;
    if (!created.isEmpty() && !expected.contains(created))
        expected << created;
    const QStringList saved = f.savedStudies();
    QCOMPARE(QSet<QString>(saved.begin(), saved.end()), QSet<QString>(expected.begin(), expected.end()));
    QCOMPARE(f.savedName(), projectName);
    const CTranslate *texts = CTranslate::instance();
    const QString shown = f.status();
    QCOMPARE(shown.count(plainText(texts->programRestarted)), openRefused ? 0 : 1);
    QCOMPARE(shown.count(plainText(texts->projectNotReopened)), openRefused ? 1 : 0);
    QVERIFY2(!shown.contains(QStringLiteral("Eskol refused")), qPrintable(shown));
}

QTEST_MAIN(TestMainWindowEskolRestart)
#include "tst_mainwindoweskolrestart.moc"
