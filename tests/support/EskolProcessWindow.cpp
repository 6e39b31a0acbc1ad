/*
 * Builds a main-window fixture whose analysis program is a simulated process registered in the
 * test sandbox, then reads back what that process left behind: its log, the project files it saved
 * and the working copies in its session folder. The constructor sets the log, fault-file and
 * user-folder paths that every reader below uses, and only then creates the window. Process ids
 * come from the log's START lines, and whether a process still runs comes from the process table.
 * The fault plan is a file the fixture overwrites, and the simulated program is registered with
 * its path.
 */
#include "support/EskolProcessWindow.h"

#include "eskolsim/SimEskolInstallation.h"
#include "eskolsim/SimEskolProject.h"
#include "support/FileContent.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "ui_VantrelMainWindow.h"
#include "windows/ComRuntime.h"
#include "windows/ProcessTable.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kProgramVersion = QStringLiteral("6.3.1.0");

// createWindow is off so that the constructor can register the program and build the scene before
// it creates the window itself.
MainWindowFixture::Options processOptions()
{
    MainWindowFixture::Options o;
    o.eskolVersion = kProgramVersion;
    o.hostLanguage = QStringLiteral("en_US");
    o.pluginVersion = QStringLiteral("2.8.0.0");
    o.createWindow = false;
    return o;
}

} // namespace

EskolProcessWindow::EskolProcessWindow(const QStringList &studies, bool projectFile, int callTimeoutMs)
    : MainWindowFixture(processOptions())
{
    useSilentZoningService(zoning);
    program.reset();
    programLog = sandbox.path(QStringLiteral("eskol-sim.log"));
    programUserFolder = sandbox.path(QStringLiteral("EskolUser"));
    // The install folder, user folder, log and fault file all lie in the sandbox, and the readers
    // below find them through the fields set here.
    SimEskolInstallation installation;
    installation.program = QStringLiteral(VANTREL_BINARY_DIR "/eskol-sim");
    installation.installFolder = sandbox.path(QStringLiteral("Eskol"));
    installation.userFolder = programUserFolder;
    installation.version = kProgramVersion;
    installation.logFile = programLog;
    faultFile = sandbox.path(QStringLiteral("faults.json"));
    installation.faultFile = faultFile;
    // installed records whether registration succeeded; the constructor goes on either way, so a
    // test checks it before it relies on the program.
    installed = installation.registerProgram();
    // The timeout is set through a static call, not per window, so it holds for every call until
    // something sets it again.
    ComRuntime::setCallTimeout(callTimeoutMs);
    // Rafters 7 and 8 lie 1000 apart in y and each spans 3000 in x; beams 20 and 21 run across
    // both at x 50 and 2950, 150 below them.
    scene.rafter().id(7).name(QStringLiteral("Chevron")).from(0, 0, 0).to(3000, 0, 0).section(100, 200)
        .material(QStringLiteral("C24")).add();
    scene.rafter().id(8).name(QStringLiteral("Chevron Nord")).from(0, 1000, 0).to(3000, 1000, 0)
        .section(100, 200).material(QStringLiteral("C24")).add();
    scene.beam().id(20).from(50, -200, -150).to(50, 1200, -150).section(100, 100).add();
    scene.beam().id(21).from(2950, -200, -150).to(2950, 1200, -150).section(100, 100).add();
    // The window is created only after the program is registered and the scene is built, so it
    // meets both when it starts.
    createWindow();
    if (projectFile)
        writeAnalysisProject(studies);
}

void EskolProcessWindow::studyOfRafter(SyElementId rafter)
{
    // The rafter is picked first, then beams 20 and 21, the two that the constructor placed under
    // both rafters.
    scene.host().script().pick({rafter});
    scene.host().script().pick({20, 21});
    ui()->wr0_l0_button->click();
    ui()->wr0_rb1_Chevron->click();
}

void EskolProcessWindow::saveProjectData()
{
    // The timer polls every 10 ms while the menu action's modal dialog runs its own loop; a tick
    // presses pbSave only once the project-data dialog is the active modal widget, and the timer
    // stops when the call returns.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog && dialog->inherits("VantrelDataProject"))
            dialog->findChild<QPushButton *>(QStringLiteral("pbSave"))->click();
    });
    user.start(10);
    ui()->actionProjectData->trigger();
}

QStringList EskolProcessWindow::savedStudies(const QString &file) const
{
    SimEskolProject saved;
    // An empty file name stands for the user's analysis project file.
    saved.open(file.isEmpty() ? analysisProjectFile() : file);
    QStringList names;
    for (const SimEskolStudy &study : saved.studies())
        names << study.name;
    return names;
}

QString EskolProcessWindow::savedName() const
{
    SimEskolProject saved;
    saved.open(analysisProjectFile());
    return saved.name();
}

QByteArray EskolProcessWindow::savedExchange(const QString &study) const
{
    SimEskolProject saved;
    saved.open(analysisProjectFile());
    const SimEskolStudy *found = saved.study(study);
    return found ? found->exchange : QByteArray();
}

qint64 EskolProcessWindow::lastProgramPid() const
{
    // Every START line in the log is matched and the last one wins; with no log or no match the id
    // is 0. Example: lines "START pid 41" then "START pid 57" give 57.
    static const QRegularExpression start(QStringLiteral("START pid (\\d+)"));
    qint64 pid = 0;
    auto match = start.globalMatch(QString::fromUtf8(readFileContent(programLog)));
    while (match.hasNext())
        pid = match.next().captured(1).toLongLong();
    return pid;
}

qint64 EskolProcessWindow::servingProgramPid() const
{
    // Each start is matched by the id in brackets; a start whose own EXIT line says another server
    // answers handed over and is skipped, and the last start left stands. Example: [41] starts and
    // serves, [57] starts and exits with that line, so 41 is returned.
    static const QRegularExpression start(QStringLiteral("\\[(\\d+)\\] START pid"));
    const QString log = QString::fromUtf8(readFileContent(programLog));
    qint64 pid = 0;
    auto match = start.globalMatch(log);
    while (match.hasNext()) {
        const QString started = match.next().captured(1);
        if (!log.contains(QLatin1Char('[') + started + QStringLiteral("] EXIT another server answers")))
            pid = started.toLongLong();
    }
    return pid;
}

namespace {

// The studies of the working copies of the project that the program's session folder holds;
// false when it holds none.
bool workingCopyStudies(const QString &userFolder, qint64 pid, const QString &project, QStringList *studies)
{
    // The session folder sits in the user folder and is named after the process id; pid 57 gives
    // Session_57.
    const QString session = userFolder + QStringLiteral("/Session_") + QString::number(pid);
    studies->clear();
    bool found = false;
    // The program keeps a working copy of each project it opened in the session, by its name.
    const QString name = QFileInfo(project).completeBaseName();
    // Each subfolder named like the project's base name is tried; its copy is the .ixa file of the
    // same name inside it. A copy that refuses to open is skipped, and the studies of every copy
    // that opens are appended.
    for (const QFileInfo &copyFolder : QDir(session).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (copyFolder.fileName() != name)
            continue;
        const QString copy = copyFolder.filePath() + QLatin1Char('/') + copyFolder.fileName() + QStringLiteral(".ixa");
        SimEskolProject held;
        if (held.open(copy) == SimEskolProject::Open::Refused)
            continue;
        found = true;
        for (const SimEskolStudy &study : held.studies())
            studies->append(study.name);
    }
    return found;
}

} // namespace

bool EskolProcessWindow::runningProgramStudies(const QString &project, QStringList *studies) const
{
    const qint64 pid = servingProgramPid();
    if (!ProcessTable::isRunning(pid))
        return false;
    // When the serving program runs, the result is true even if its session holds no working copy;
    // studies is then left empty.
    workingCopyStudies(programUserFolder, pid, project, studies);
    return true;
}

bool EskolProcessWindow::leftProgramStudies(const QString &project, QStringList *studies) const
{
    const qint64 pid = servingProgramPid();
    // A pid of 0 means the log holds no start, and a program that still runs has not ended.
    if (pid <= 0 || ProcessTable::isRunning(pid))
        return false;
    // A killed program writes no end.
    const QString ended = QLatin1Char('[') + QString::number(pid) + QStringLiteral("] EXIT");
    // Any EXIT line of that pid counts, whatever its reason.
    if (!QString::fromUtf8(readFileContent(programLog)).contains(ended))
        return false;
    // The result is then whether any working copy opened.
    return workingCopyStudies(programUserFolder, pid, project, studies);
}

QString EskolProcessWindow::status() const
{
    return ui()->lbApiExplain->toPlainText();
}

void EskolProcessWindow::plan(const QByteArray &json) const
{
    // The whole plan replaces the fault file's content; an empty array leaves the file empty.
    writeFileContent(faultFile, json);
}

QString plainStatusText(const QString &text)
{
    // Removes every %1 to %4 marker and leaves other percent signs, such as %5, as they are.
    // Example: "Study %1saved%2" gives "Study saved".
    static const QRegularExpression emphasis(QStringLiteral("%[1-4]"));
    return QString(text).remove(emphasis);
}
