#include "support/EskolFaultRoads.h"

#include "ui_VantrelMainWindow.h"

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
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace EskolFaultRoads {

namespace {

QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

const QString kGeneralHypothesis = QStringLiteral("GHSnowWindSeism_1");
const QString kPurlin = QStringLiteral("WStrPurlin_3_0");
// Long enough for any answer of the program under the sanitizers, short enough for the table.
constexpr int kCallTimeoutMs = 2000;
// The rafter study's label, as the view names it.
const QString kRafterLabel = QStringLiteral("Chevron (7)");

// The failures a road may tell, as the view shows them.
QStringList failureTexts()
{
    const CTranslate *t = CTranslate::instance();
    QStringList texts;
    for (const QString &text : {t->studyNotCreated, t->studyNotReplaced, t->studyRemovedNewRefused,
                                t->programRestarted, t->programStopped, t->projectNotReopened, t->projectNotSaved,
                                t->generalInformationRefused})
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
    const QString stopped = (replacement ? t->studyKeptProgramStopped : t->studyLostProgramStopped).arg(kRafterLabel);
    if (road == Road::Push) {
        if (call == QLatin1String("CreateStudy"))
            return plainStatusText(refused ? t->generalInformationRefused : t->programStopped);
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

// The UIds of the rafter studies the window lists.
QStringList Window::listedRafters() const
{
    window->updateStudiesScrollArea(ui()->wr0_studiesContent, QStringLiteral("WStrRafter"));
    QStringList uids;
    for (const QAbstractButton *button : ui()->wr0_studiesContent->findChildren<QAbstractButton *>()) {
        const QString uid = button->property("Uid").toString();
        if (!uid.isEmpty())
            uids << uid;
    }
    return uids;
}

void addRows(std::initializer_list<Road> roads)
{
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("call");  // the call of the program that fails; empty: none
    QTest::addColumn<QString>("fault"); // answer0, noAnswer or killed
    const struct {
        Road road;
        const char *name;
        QStringList calls;
        QStringList waits; // the calls also left unanswered
    } table[] = {
        {Road::NewStudy, "new study",
         {"GetStudyInfo", "CreateStudy", "ChangeCurrentStudy", "Show", "SaveProject"}, {"CreateStudy", "SaveProject"}},
        {Road::Replacement, "replacement",
         {"GetStudyInfo", "RemoveStudy", "CreateStudy", "ChangeCurrentStudy", "Show", "SaveProject"},
         {"RemoveStudy", "CreateStudy", "SaveProject"}},
        {Road::Push, "push", {"CreateStudy", "SaveProject"}, {"SaveProject"}},
        {Road::ResetThenStudy, "reset, study", {"CreateStudy", "SaveProject"}, {}},
        {Road::NewProjectThenStudy, "new project, study", {"CreateStudy", "SaveProject"}, {}},
        {Road::OlderFormat, "older format", {"OpenProject", "SaveProject"}, {"OpenProject"}},
    };
    for (const auto &road : table) {
        if (std::find(roads.begin(), roads.end(), road.road) == roads.end())
            continue;
        QTest::addRow("%s", road.name) << int(road.road) << QString() << QString();
        for (const QString &call : road.calls) {
            for (const char *fault : {"answer0", "noAnswer", "killed"}) {
                // A call left unanswered waits out its time: the restart that follows is the one a
                // death brings, so only the calls that create or save a study are left unanswered.
                if (qstrcmp(fault, "noAnswer") == 0 && !road.waits.contains(call))
                    continue;
                QTest::addRow("%s, %s %s", road.name, qPrintable(call), fault)
                    << int(road.road) << call << QString::fromLatin1(fault);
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
    Window f(which, atOpening ? faultPlan(call, fault) : QByteArray(), !(atOpening && fault == QLatin1String("answer0")));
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
    // 2. What the view confirms is true of the file; what failed is told, each failure once.
    const QString created = CTranslate::instance()->studyCreatedInEskol.arg(kRafterLabel);
    if (which != Road::Push) {
        const bool holdsNew = saved.contains(kRafter)
            && (which != Road::Replacement || !f.savedExchange(kRafter).isEmpty());
        QVERIFY2(!shown.contains(created) || holdsNew, qPrintable(shown));
        bool told = shown.contains(created);
        for (const QString &failure : failureTexts())
            told = told || shown.contains(failure);
        QVERIFY2(told, qPrintable(shown));
    }
    const QString told = expectedTold(which, call, fault);
    QVERIFY2(told.isEmpty() || shown.contains(told), qPrintable(QStringLiteral("expected: ") + told + "\n" + shown));
    QVERIFY2(!shown.contains(QStringLiteral("Section:")) && !shown.contains(QStringLiteral("Material:")),
             qPrintable(shown));
    for (const QString &failure : failureTexts())
        QVERIFY2(shown.count(failure) <= 1, qPrintable(shown));
    // A stop at the opening is told at the opening, an action of its own.
    if (!atOpening && (fault == QLatin1String("noAnswer") || fault == QLatin1String("killed"))) {
        const CTranslate *t = CTranslate::instance();
        QVERIFY2(shown.contains(plainStatusText(t->programRestarted)) || shown.contains(plainStatusText(t->programStopped))
                     || shown.contains(plainStatusText(t->projectNotReopened)),
                 qPrintable(shown + QLatin1Char('\n') + QString::fromUtf8(readFileContent(f.programLog))));
    }
    QCOMPARE(FileDialogSeam::pendingAnswers(), 0);
    // 3. The list is the program's, when the program's project has a file under the name the
    // window knows it by (a save under a new name the program refused leaves none).
    QStringList held;
    if (QFileInfo::exists(f.window->projectData()->getAnalysisProjectFile()) && f.runningProgramStudies(&held)) {
        QStringList rafters = held.filter(QStringLiteral("WStrRafter"));
        QCOMPARE(asSet(f.listedRafters()), asSet(rafters));
    }
}


} // namespace EskolFaultRoads
