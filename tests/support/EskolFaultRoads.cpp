#include "support/EskolFaultRoads.h"

#include "ui_VantrelMainWindow.h"

#include "eskolapi/IBoxServer.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "projectdata/DataProject.h"
#include "support/FileContent.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace EskolFaultRoads {

namespace {

QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

const QString kGeneralHypothesis = QStringLiteral("GHSnowWindSeism_1");

// The studies of a project the window lists, in order: all but the general hypotheses, which are
// the project's data.
QStringList listable(const QStringList &studies)
{
    QStringList listed = sorted(studies);
    listed.removeAll(kGeneralHypothesis);
    return listed;
}
const QString kPurlin = QStringLiteral("WStrPurlin_3_0");
// Long enough for any answer of the program under the sanitizers on a machine running several
// tests a core, short enough for the table.
constexpr int kCallTimeoutMs = 4000;
// How long the user works in the program that a held call shows: well past the call timeout.
constexpr int kHoldMs = kCallTimeoutMs + 2000;
// The rafter study's label, as the view names it.
const QString kRafterLabel = QStringLiteral("Chevron (7)");

// The failures a road may tell, as the view shows them.
QStringList failureTexts()
{
    const CTranslate *t = CTranslate::instance();
    QStringList texts;
    for (const QString &text : {t->studyNotCreated, t->studyNotReplaced, t->studyRemovedNewRefused,
                                t->programRestarted, t->programStopped, t->programNotAnswering, t->projectNotReopened,
                                t->projectNotSaved, t->generalInformationRefused})
        texts << plainStatusText(text);
    for (const QString &text : {t->studyNotShown, t->studyNotSaved, t->studyLostProgramStopped,
                                t->studyKeptProgramStopped, t->studyNotInProgram})
        texts << text.arg(kRafterLabel);
    return texts;
}

// What the view must tell after the road, whatever else it says; empty where the row only keeps
// the general rules.
QString expectedTold(Road road, const QString &call, const QString &fault)
{
    const CTranslate *t = CTranslate::instance();
    const bool refused = fault == QLatin1String("answer0");
    const bool replacement = road == Road::Replacement;
    // A call left unanswered is told as such, whatever it was for; Show waits for the user.
    if (fault == QLatin1String("noAnswer") && call != QLatin1String("OpenProject"))
        return plainStatusText(t->programNotAnswering);
    if (fault == QLatin1String("hold"))
        return t->studyCreatedInEskol.arg(kRafterLabel);
    const QString stopped = (replacement ? t->studyKeptProgramStopped : t->studyLostProgramStopped).arg(kRafterLabel);
    if (road == Road::Push) {
        // A program that stopped at the push is started again as the action ends, on the file.
        if (call == QLatin1String("CreateStudy"))
            return plainStatusText(refused ? t->generalInformationRefused : t->programRestarted);
        if (call == QLatin1String("SaveProject"))
            return plainStatusText(t->projectNotSaved);
        return QString();
    }
    if (call.isEmpty() || ((call == QLatin1String("GetStudyInfo") || call == QLatin1String("OpenProject")) && !refused))
        return t->studyCreatedInEskol.arg(kRafterLabel);
    if (call == QLatin1String("CreateStudy"))
        return refused ? plainStatusText(replacement ? t->studyNotReplaced : t->studyNotCreated) : stopped;
    if (call == QLatin1String("RemoveStudy"))
        return refused ? plainStatusText(t->studyNotReplaced) : stopped;
    if (call == QLatin1String("ChangeCurrentStudy") || call == QLatin1String("Show"))
        return refused ? t->studyNotShown.arg(kRafterLabel) : stopped;
    if (call == QLatin1String("SaveProject"))
        return refused ? t->studyNotSaved.arg(kRafterLabel) : stopped;
    return QString();
}

} // namespace

const QString kRafter = QStringLiteral("WStrRafter_7_0");

QStringList studiesBefore(Road road)
{
    if (road == Road::Replacement)
        return {kGeneralHypothesis, kPurlin, kRafter};
    if (road == Road::NewProjectThenStudy)
        return {};
    return {kGeneralHypothesis, kPurlin};
}


QByteArray faultPlan(const QString &call, const QString &fault)
{
    // The program answers nothing at all.
    if (call == QLatin1String("every call")) {
        QByteArray plan = "{";
        for (int method = 1; method <= boxMethodCount; ++method)
            plan += QByteArray(method > 1 ? ", " : "") + '"' + boxMethodName(method).toLatin1() + "\": {\"fault\": \"" + fault.toLatin1() + "\"}";
        return plan + '}';
    }
    // The user works in the program longer than any other call may take.
    if (fault == QLatin1String("hold"))
        return "{\"" + call.toLatin1() + "\": {\"hold\": " + QByteArray::number(kHoldMs) + ", \"times\": 1}}";
    if (fault == QLatin1String("answer0"))
        return "{\"" + call.toLatin1() + "\": {\"answer\": 0}}";
    return "{\"" + call.toLatin1() + "\": {\"fault\": \"" + fault.toLatin1() + "\", \"times\": 1}}";
}

Window::Window(Road road, const QByteArray &openingPlan, bool opens)
    : EskolProcessWindow(studiesBefore(road), road != Road::NewProjectThenStudy, kCallTimeoutMs)
{
    if (road == Road::OlderFormat) {
        // A file an earlier version of the program wrote.
        QByteArray content = readFileContent(analysisProjectFile());
        content.replace("Version=\"6.3\"", "Version=\"6.0\"");
        writeFileContent(analysisProjectFile(), content);
        // The program asks for a new name once it has opened it: the user gives one.
        if (opens)
            FileDialogSeam::queueFileName(renamedFile());
    }
    // A site: the general hypotheses sent are the project's own, and saved.
    scene.host().project().latitude = 45.19;
    scene.host().project().longitude = 5.72;
    if (!openingPlan.isEmpty())
        plan(openingPlan);
    show();
}

Window::~Window()
{
    FileDialogSeam::reset();
}

QString Window::renamedFile() const
{
    return sandbox.path(QStringLiteral("Projects/Calcul statique/House 2.eskol6"));
}

// The file that holds the user's project once the road is over.
QString Window::projectFileAfter(Road road) const
{
    if (road == Road::OlderFormat && QFileInfo::exists(renamedFile()))
        return renamedFile();
    if (road == Road::ResetThenStudy)
        return window->projectData()->defaultAnalysisProjectPath();
    return analysisProjectFile();
}

// The user chooses another project, then "Reset Eskol project": the default place holds no file yet.
QString Window::resetToDefault()
{
    const QString other = sandbox.path(QStringLiteral("Projects/Other/Other.eskol6"));
    QDir().mkpath(QFileInfo(other).absolutePath());
    QFile::copy(analysisProjectFile(), other);
    FileDialogSeam::queueFileName(other);
    ui()->pbProjetEskol->click();
    QFile::remove(window->projectData()->defaultAnalysisProjectPath());
    ui()->actionResetEskol->trigger();
    return other;
}

// The UIds of the studies the window lists, of every kind, as the action left them.
QStringList Window::listedStudies() const
{
    QStringList uids;
    for (const StudyEntry &entry : window->studyEntries())
        uids << entry.uid;
    return uids;
}

namespace {

// The list is that of the program's project: the running program's; that of the program that left
// of its own once its client gave up on a call it did not answer (as the action left it: a program
// that does not answer does not leave, but this one does a second after its client, and a loaded
// machine checks later than that); else the file's, which a program started again opens (a save
// under a new name the program refused leaves no file under the name the window knows).
void checkListedStudies(const Window &f, const QString &fault)
{
    const QString known = f.window->projectData()->getAnalysisProjectFile();
    const QString listed = sorted(f.listedStudies()).join(QLatin1Char(' '));
    QStringList held;
    QStringList left;
    if (f.runningProgramStudies(known, &held))
        QCOMPARE(listed, listable(held).join(QLatin1Char(' ')));
    else if (fault == QLatin1String("noAnswer") && f.leftProgramStudies(known, &left))
        QCOMPARE(listed, listable(left).join(QLatin1Char(' ')));
    else if (QFileInfo::exists(known))
        QCOMPARE(listed, listable(f.savedStudies(known)).join(QLatin1Char(' ')));
}

// The kind of rows a fault belongs to; a fault of a kind not named here is waited for, so that a
// row added with it runs in one of the tables.
RowFaults faultKind(const QString &fault)
{
    if (fault.isEmpty() || fault == QLatin1String("answer0"))
        return RowFaults::Refused;
    if (fault == QLatin1String("killed"))
        return RowFaults::Killed;
    return RowFaults::Waited;
}

bool rowTakesFault(RowFaults taken, const QString &fault)
{
    return taken == RowFaults::All || taken == faultKind(fault);
}

} // namespace

void addRows(std::initializer_list<Road> roads, RowFaults taken)
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("call");  // the call of the program that fails; empty: none
    QTest::addColumn<QString>("fault"); // answer0, noAnswer, killed or hold
    const QStringList study = {"GetStudyInfo", "CreateStudy", "ChangeCurrentStudy", "Show", "SaveProject"};
    const struct {
        Road road;
        const char *name;
        QStringList calls;
        QStringList waits; // the calls also left unanswered
    } table[] = {
        {Road::NewStudy, "new study", QStringList{"OpenProject"} + study, {"OpenProject", "CreateStudy", "SaveProject", "every call"}},
        {Road::Replacement, "replacement", {"OpenProject", "GetStudyInfo", "RemoveStudy", "CreateStudy", "ChangeCurrentStudy", "Show", "SaveProject"},
         {"RemoveStudy", "CreateStudy", "SaveProject"}},
        {Road::Push, "push", {"CreateStudy", "SaveProject"}, {"SaveProject", "every call"}},
        {Road::ResetThenStudy, "reset, study", study, {}},
        {Road::NewProjectThenStudy, "new project, study", study, {}},
        {Road::OlderFormat, "older format", QStringList{"OpenProject"} + study, {"OpenProject"}},
    };
    for (const auto &road : table) {
        if (std::find(roads.begin(), roads.end(), road.road) == roads.end())
            continue;
        if (rowTakesFault(taken, QString()))
            QTest::addRow("%s", road.name) << int(road.road) << QString() << QString();
        for (const QString &call : road.calls + QStringList{"every call"}) {
            // Show has no deadline: the program holds it while the user works there.
            const QStringList faults = call == QLatin1String("Show")
                ? QStringList{"answer0", "killed", "hold"}
                : call == QLatin1String("every call") ? QStringList{"noAnswer"} : QStringList{"answer0", "noAnswer", "killed"};
            for (const QString &fault : faults) {
                // A call left unanswered costs the action its deadline: only some of them are rows.
                if ((fault == QLatin1String("noAnswer") && !road.waits.contains(call)) || !rowTakesFault(taken, fault))
                    continue;
                QTest::addRow("%s, %s %s", road.name, qPrintable(call), qPrintable(fault))
                    << int(road.road) << call << fault;
            }
        }
    }
}

void runRow()
{
    QFETCH(int, road);
    QFETCH(QString, call);
    QFETCH(QString, fault);
    const Road which = static_cast<Road>(road);
    // A fault of the opening is planned before the window opens the project.
    const bool atOpening = call == QLatin1String("OpenProject");
    const bool opens = !(atOpening && fault == QLatin1String("answer0"));
    Window f(which, atOpening ? faultPlan(call, fault) : QByteArray(), opens);
    QVERIFY(f.installed);
    const QStringList before = studiesBefore(which);
    QString otherFile;
    if (which == Road::ResetThenStudy)
        otherFile = f.resetToDefault();
    if (!call.isEmpty() && !atOpening)
        f.plan(faultPlan(call, fault));
    if (which == Road::Replacement)
        f.boxes.click(QMessageBox::Yes);
    if (which == Road::Push)
        f.saveProjectData();
    else
        f.studyOfRafter(7);

    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const QString file = f.projectFileAfter(which);
    const QStringList saved = f.savedStudies(file);
    const QString shown = f.status();
    // 1. Nothing the file held is lost; the replaced study is there, old or new.
    const QStringList kept = f.savedStudies(otherFile.isEmpty() ? f.analysisProjectFile() : otherFile);
    QVERIFY2(asSet(kept).contains(asSet(before)), qPrintable(kept.join(' ') + " | " + shown));
    // The project saved under its new name holds them too.
    if (which == Road::OlderFormat && file != f.analysisProjectFile())
        QVERIFY2(asSet(saved).contains(asSet(before)), qPrintable(saved.join(' ')));
    // 2. What the view confirms is true of the file and of the program; what failed is told,
    // each failure once; a road that met no failure tells none.
    const QString created = CTranslate::instance()->studyCreatedInEskol.arg(kRafterLabel);
    const QString log = QString::fromUtf8(readFileContent(f.programLog));
    const QString known = f.window->projectData()->getAnalysisProjectFile();
    QStringList held;
    const bool running = f.runningProgramStudies(known, &held);
    const bool clean = call.isEmpty() || fault == QLatin1String("hold");
    if (which != Road::Push) {
        const bool holdsNew = saved.contains(kRafter)
            && (which != Road::Replacement || !f.savedExchange(kRafter).isEmpty());
        QVERIFY2(!shown.contains(created) || holdsNew, qPrintable(shown));
        QVERIFY2(!shown.contains(created) || !running || held.contains(kRafter), qPrintable(held.join(' ') + '\n' + shown));
        bool told = shown.contains(created);
        for (const QString &failure : failureTexts())
            told = told || shown.contains(failure);
        QVERIFY2(told, qPrintable(shown));
    }
    if (clean) {
        for (const QString &failure : failureTexts())
            QVERIFY2(!shown.contains(failure), qPrintable(shown));
        // Nothing stopped: every program started has ended of its own (one that nobody used any
        // more leaves after a while, a second start made while the first was still taking its
        // place hands over to it), but for the one that holds the project now. A killed program
        // writes no end.
        const int vanished = log.count(QStringLiteral("START pid")) - log.count(QStringLiteral("] EXIT"));
        QVERIFY2(vanished <= 1, qPrintable(log));
    }
    const QString told = expectedTold(which, call, fault);
    QVERIFY2(told.isEmpty() || shown.contains(told), qPrintable(QStringLiteral("expected: ") + told + "\n" + shown));
    QVERIFY2(!shown.contains(QStringLiteral("Section:")) && !shown.contains(QStringLiteral("Material:")),
             qPrintable(shown));
    for (const QString &failure : failureTexts())
        QVERIFY2(shown.count(failure) <= 1, qPrintable(shown));
    // A call left unanswered costs the action one deadline: nothing is sent after it, and what the
    // action read after it is no answer of the program's: no refusal or stop is told.
    if (fault == QLatin1String("noAnswer")) {
        QVERIFY2(log.count(QStringLiteral("-> NO ANSWER")) == 1, qPrintable(log));
        const QString notAnswering = plainStatusText(CTranslate::instance()->programNotAnswering);
        for (const QString &failure : failureTexts())
            QVERIFY2(failure == notAnswering || !shown.contains(failure), qPrintable(shown));
    }
    // A stop at the opening is told at the opening, an action of its own.
    if (!atOpening && fault == QLatin1String("killed")) {
        const CTranslate *t = CTranslate::instance();
        QVERIFY2(shown.contains(plainStatusText(t->programRestarted)) || shown.contains(plainStatusText(t->programStopped))
                     || shown.contains(plainStatusText(t->projectNotReopened)),
                 qPrintable(shown + QLatin1Char('\n') + QString::fromUtf8(readFileContent(f.programLog))));
    }
    // The new name an older project needs is asked at its first save: a road that ends before
    // it saves leaves the answer unused, and no file under the new name.
    const bool savedAtAll = log.contains(QStringLiteral("SaveProject("));
    QCOMPARE(FileDialogSeam::pendingAnswers(), which == Road::OlderFormat && !savedAtAll && opens ? 1 : 0);
    // 3. The list is that of the program's project.
    checkListedStudies(f, fault);
}


void addCloseRows()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("fault");
    QTest::newRow("close, Save") << int(Road::NewStudy) << QString() << QString();
    for (const char *fault : {"answer0", "noAnswer", "killed"})
        QTest::addRow("close, Save, SaveProject %s", fault) << int(Road::NewStudy) << QStringLiteral("SaveProject") << fault;
    QTest::newRow("close, Save, older format, new name cancelled") << int(Road::OlderFormat) << QString() << QString();
}

void runCloseRow()
{
    QFETCH(int, road);
    QFETCH(QString, call);
    QFETCH(QString, fault);
    const Road which = static_cast<Road>(road);
    // The older project's new name is not given: its save cancels.
    Window f(which, QByteArray(), which != Road::OlderFormat);
    QVERIFY(f.installed);
    Configuration::instance()->setAutoSaveProject(false);
    f.studyOfRafter(7);
    QVERIFY2(!f.savedStudies().contains(kRafter), qPrintable(f.status()));
    QStringList held;
    QVERIFY(f.runningProgramStudies(f.analysisProjectFile(), &held) && held.contains(kRafter));
    if (!call.isEmpty())
        f.plan(faultPlan(call, fault));
    const QByteArray before = readFileContent(f.analysisProjectFile());
    QSignalSpy closing(f.window.get(), &VantrelMainWindow::closePluggin);

    f.boxes.click(QMessageBox::Save);
    const bool closed = f.window->close();

    const bool saves = call.isEmpty() && which != Road::OlderFormat;
    QCOMPARE(closed, saves);
    QCOMPARE(closing.count(), saves ? 1 : 0);
    if (saves) {
        // The file holds what the view confirmed.
        QVERIFY2(f.savedStudies().contains(kRafter), qPrintable(f.savedStudies().join(' ')));
        return;
    }
    // The window stays, usable, the file as it was, and the failure is told once.
    QVERIFY(f.ui()->w1_softwares->isEnabled() && f.window->menuBar()->isEnabled());
    QCOMPARE(readFileContent(f.analysisProjectFile()), before);
    const QString shown = f.status();
    const CTranslate *t = CTranslate::instance();
    const bool killed = fault == QLatin1String("killed");
    const QString told = plainStatusText(fault == QLatin1String("noAnswer") ? t->programNotAnswering : t->projectNotSaved);
    QVERIFY2(shown.count(told) == 1, qPrintable(shown));
    for (const QString &failure : failureTexts())
        QVERIFY2(shown.count(failure) <= 1, qPrintable(shown));
    // The list is that of the program holding the project now; the study the stopped program took
    // with it is named as lost, and only then.
    checkListedStudies(f, fault);
    QCOMPARE(f.listedStudies().contains(kRafter), !killed);
    QCOMPARE(shown.count(t->studyLostProgramStopped.arg(kRafterLabel)), killed ? 1 : 0);
    // The user closes again: the question, where it comes, is about what the program holds now,
    // and the answer that keeps it keeps the file as the program holds it.
    const int asked = f.boxes.asked().size();
    f.boxes.click(killed ? QMessageBox::Save : QMessageBox::No);
    QVERIFY(f.window->close());
    QCOMPARE(closing.count(), 1);
    QVERIFY(f.boxes.asked().size() <= asked + 1);
    QCOMPARE(f.boxes.pending(), f.boxes.asked().size() == asked ? 1 : 0);
    if (!killed)
        QCOMPARE(readFileContent(f.analysisProjectFile()), before);
    const QStringList saved = f.savedStudies();
    QVERIFY2(!saved.contains(kRafter) && asSet(saved).contains(asSet(studiesBefore(which))), qPrintable(saved.join(' ')));
}

} // namespace EskolFaultRoads
