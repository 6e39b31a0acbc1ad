// The window with the analysis program run as the eskol-sim process, which the system stops
// between two actions (SIGSTOP): the program keeps its endpoint, takes connections in and answers
// nothing, not even the greeting. Every action then costs one deadline and is told once as not
// answering, with no box, no refusal and no second program; once the process goes on, the next
// action succeeds.
//
// This program adopts the processes its window starts (a child subreaper), as a session leader
// would: a program that ends stays in the process table until it is collected, and the fixture
// must count it gone all the same.

#include "foundation/vocabulary/CTranslate.h"
#include "support/EskolProcessWindow.h"
#include "support/FileContent.h"
#include "support/ProcessState.h"
#include "support/StoppedProgram.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "ui_VantrelMainWindow.h"

#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace {

// Short enough for the table, long enough for any answer under the sanitizers on a busy machine.
constexpr int kCallTimeoutMs = 4000;

// Whether an action that met the stopped program took about one deadline: at least the deadline,
// and less than a second one on top of what the same action takes when the program answers
// (`answeredMs`, measured on this machine in this run).
bool tookOneDeadline(qint64 tookMs, qint64 answeredMs)
{
    return tookMs >= kCallTimeoutMs && tookMs < answeredMs + kCallTimeoutMs * 3 / 2;
}
const QString kPurlin = QStringLiteral("WStrPurlin_3_0");
const QString kNorthRafter = QStringLiteral("WStrRafter_8_0");
const QString kNorthRafterLabel = QStringLiteral("Chevron Nord (8)");

// What an action may tell that is not true of a program that does not answer.
QStringList untrueTexts()
{
    const CTranslate *t = CTranslate::instance();
    QStringList texts;
    for (const QString &text : {t->studyNotCreated, t->studyNotReplaced, t->studyRemovedNewRefused, t->programRestarted,
                                t->programStopped, t->projectNotReopened, t->projectNotSaved,
                                t->generalInformationRefused})
        texts << plainStatusText(text);
    for (const QString &text : {t->studyNotShown, t->studyNotSaved, t->studyLostProgramStopped,
                                t->studyKeptProgramStopped, t->studyNotInProgram, t->studyCreatedInEskol})
        texts << text.arg(kNorthRafterLabel);
    return texts;
}

int programStarts(const EskolProcessWindow &f)
{
    return QString::fromUtf8(readFileContent(f.programLog)).count(QStringLiteral("START pid"));
}

// The program that went on serves the next action, unless it left of its own first: a program
// whose clients all gave up on it leaves a second after them, which a loaded machine may let pass
// before the next action connects. A program started then is the only other one.
bool servedByTheProgramThatWentOn(const EskolProcessWindow &f, int starts, qint64 pid)
{
    if (programStarts(f) == starts)
        return f.servingProgramPid() == pid;
    const QString ended = QLatin1Char('[') + QString::number(pid) + QStringLiteral("] EXIT");
    return programStarts(f) == starts + 1 && QString::fromUtf8(readFileContent(f.programLog)).contains(ended);
}

} // namespace

class TestMainWindowEskolFrozen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frozenBetweenTwoActions();
    void reopenedOverAFrozenProgram();
    void killedProgramCountsAsGone();
};

void TestMainWindowEskolFrozen::initTestCase()
{
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestMainWindowEskolFrozen::cleanupTestCase()
{
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

void TestMainWindowEskolFrozen::frozenBetweenTwoActions()
{
    // Declared first: whatever happens, the window goes before the stopped process is ended.
    StoppedProgram frozen;
    EskolProcessWindow f({kPurlin}, true, kCallTimeoutMs);
    QVERIFY(f.installed);
    f.show();
    const QString file = f.analysisProjectFile();
    QElapsedTimer answered;
    answered.start();
    f.studyOfRafter(7);
    const qint64 answeredMs = answered.elapsed();
    QVERIFY2(f.status().contains(CTranslate::instance()->studyCreatedInEskol.arg(QStringLiteral("Chevron (7)"))),
             qPrintable(f.status()));
    const int starts = programStarts(f);
    const QByteArray saved = readFileContent(file);
    const qint64 pid = f.servingProgramPid();
    QVERIFY(frozen.stop(pid));

    const QString notAnswering = plainStatusText(CTranslate::instance()->programNotAnswering);
    // The first action meets the program stopped in one of its calls; the second tries again and
    // meets it at the connection.
    for (const char *action : {"first study", "second study"}) {
        QElapsedTimer timer;
        timer.start();
        f.studyOfRafter(8);
        const qint64 took = timer.elapsed();
        const QString shown = f.status();
        const QString about = QStringLiteral("%1: %2 ms (answered: %3 ms)\n%4\n%5")
                                  .arg(QLatin1String(action)).arg(took).arg(answeredMs).arg(shown, f.boxes.askedTexts());
        QVERIFY2(tookOneDeadline(took, answeredMs), qPrintable(about));
        QVERIFY2(shown.count(notAnswering) == 1, qPrintable(about));
        for (const QString &text : untrueTexts())
            QVERIFY2(!shown.contains(text), qPrintable(text + QStringLiteral("\n") + about));
        QVERIFY2(f.boxes.asked().isEmpty(), qPrintable(about));
        QCOMPARE(programStarts(f), starts);
        QVERIFY(f.ui()->w1_softwares->isEnabled());
        QCOMPARE(readFileContent(file), saved);
    }

    // The program goes on: the next action is served by it as before.
    frozen.resume();
    f.studyOfRafter(8);
    const QString shown = f.status();
    QVERIFY2(shown.contains(CTranslate::instance()->studyCreatedInEskol.arg(kNorthRafterLabel)), qPrintable(shown));
    QVERIFY2(!shown.contains(notAnswering), qPrintable(shown));
    QVERIFY2(!shown.contains(plainStatusText(CTranslate::instance()->programRestarted)), qPrintable(shown));
    QVERIFY2(servedByTheProgramThatWentOn(f, starts, pid), qPrintable(QString::fromUtf8(readFileContent(f.programLog))));
    QVERIFY2(f.savedStudies().contains(kNorthRafter), qPrintable(f.savedStudies().join(QLatin1Char(' '))));
    QVERIFY2(f.boxes.asked().isEmpty(), qPrintable(f.boxes.askedTexts()));
}

// The user closes the window and opens it again while the program is stopped: the opening costs
// one deadline, is told once as not answering, asks nothing and starts no second program; once the
// process goes on, a study is served by it.
void TestMainWindowEskolFrozen::reopenedOverAFrozenProgram()
{
    StoppedProgram frozen;
    EskolProcessWindow f({kPurlin}, true, kCallTimeoutMs);
    QVERIFY(f.installed);
    // The first opening also starts the program: it takes no less than one the program answers.
    QElapsedTimer answered;
    answered.start();
    f.show();
    const qint64 answeredMs = answered.elapsed();
    const int starts = programStarts(f);
    const qint64 pid = f.servingProgramPid();
    QVERIFY(frozen.stop(pid));
    f.window->close();
    f.window.reset();
    const int askedBefore = f.boxes.asked().size();

    f.createWindow();
    QElapsedTimer timer;
    timer.start();
    f.show();
    const qint64 took = timer.elapsed();
    const QString shown = f.status();
    const QString about = QStringLiteral("%1 ms (answered: %2 ms)\n%3\n%4")
                              .arg(took).arg(answeredMs).arg(shown, f.boxes.askedTexts());
    QVERIFY2(tookOneDeadline(took, answeredMs), qPrintable(about));
    QVERIFY2(shown.count(plainStatusText(CTranslate::instance()->programNotAnswering)) == 1, qPrintable(about));
    for (const QString &text : untrueTexts())
        QVERIFY2(!shown.contains(text), qPrintable(text + QStringLiteral("\n") + about));
    QVERIFY2(f.boxes.asked().size() == askedBefore, qPrintable(about));
    QCOMPARE(programStarts(f), starts);
    QVERIFY(f.ui()->w1_softwares->isEnabled());

    frozen.resume();
    f.studyOfRafter(8);
    QVERIFY2(f.status().contains(CTranslate::instance()->studyCreatedInEskol.arg(kNorthRafterLabel)),
             qPrintable(f.status()));
    QVERIFY2(servedByTheProgramThatWentOn(f, starts, pid), qPrintable(QString::fromUtf8(readFileContent(f.programLog))));
    QVERIFY2(f.savedStudies().contains(kNorthRafter), qPrintable(f.savedStudies().join(QLatin1Char(' '))));
}

// A program killed and not yet collected by the process that adopted it is gone: it serves
// nobody and holds no project.
void TestMainWindowEskolFrozen::killedProgramCountsAsGone()
{
    EskolProcessWindow f({kPurlin}, true, kCallTimeoutMs);
    QVERIFY(f.installed);
    f.show();
    const QString file = f.analysisProjectFile();
    QStringList held;
    QVERIFY(f.runningProgramStudies(file, &held));
    QVERIFY2(held.contains(kPurlin), qPrintable(held.join(QLatin1Char(' '))));
    const qint64 pid = f.servingProgramPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    QTRY_COMPARE(processStateLetter(pid), 'Z');
    QVERIFY(!f.runningProgramStudies(file, &held));
}

QTEST_MAIN(TestMainWindowEskolFrozen)
#include "tst_mainwindoweskolfrozen.moc"
