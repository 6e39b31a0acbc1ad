// The main window driving the analysis program as a process of its own (eskol-sim), which the
// system kills between two studies of the user: the next study finds the user's project in the
// program again, the project file keeps every study it held, and the user is told once.

#include "ui_VantrelMainWindow.h"

#include "foundation/vocabulary/CTranslate.h"
#include "support/EskolProcessWindow.h"
#include "support/FileContent.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QMessageBox>
#include <QSet>
#include <QTest>

#include <csignal>

namespace {

// The user's project holds the general hypotheses and a study made before this session.
struct ProcessFixture : EskolProcessWindow
{
    ProcessFixture()
        : EskolProcessWindow(QStringList{QStringLiteral("GHSnowWindSeism_1"), QStringLiteral("WStrPurlin_3_0")})
    {
        show();
    }
};

} // namespace

class TestMainWindowEskolRestart : public QObject
{
    Q_OBJECT

private slots:
    void programKilledBetweenTwoStudies_data();
    void programKilledBetweenTwoStudies();
    void programKilledBeforeThePush();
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
    QCOMPARE(shown.count(plainStatusText(texts->programRestarted)), openRefused ? 0 : 1);
    QCOMPARE(shown.count(plainStatusText(texts->projectNotReopened)), openRefused ? 1 : 0);
    QVERIFY2(!shown.contains(QStringLiteral("Eskol refused")), qPrintable(shown));
}

// The program is killed after a study; the user then saves the project-data dialog, whose push
// of the general hypotheses is the first call to the program since: that action, not the next
// one, says the program stopped, and the file keeps its studies.
void TestMainWindowEskolRestart::programKilledBeforeThePush()
{
    ProcessFixture f;
    QVERIFY(f.installed);
    f.studyOfRafter(7);
    const QStringList held = f.savedStudies();
    const qint64 first = f.lastProgramPid();
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    f.saveProjectData();

    const QStringList saved = f.savedStudies();
    QVERIFY(QSet<QString>(saved.begin(), saved.end()).contains(QSet<QString>(held.begin(), held.end())));
    const CTranslate *texts = CTranslate::instance();
    const QString shown = f.status();
    QCOMPARE(shown.count(plainStatusText(texts->programStopped)) + shown.count(plainStatusText(texts->programRestarted)),
             1);
}

QTEST_MAIN(TestMainWindowEskolRestart)
#include "tst_mainwindoweskolrestart.moc"
