// The analysis project session against the simulated program served in process and the
// simulated host: the version gate, opening, saving under a new name, closing and reopening,
// the library reload, the studies kept and the connection-part filter.

#include "eskol/EskolBoxProject.h"
#include "eskol/IIE6BoxMain.h"
#include "eskolsim/SimEskolInProcess.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/FileContent.h"
#include "support/MessageBoxAnswers.h"
#include "support/PlainStudy.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"
#include "windows/ComRuntime.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <optional>

namespace {

// Registry key under the current user where the session stores the version of the program that
// last read the material library. The tests also write to it directly, to stand for what an
// earlier start left there.
const QString kSettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings");
// Name of the stored library version value. `libraryVersion` expects it to hold the installed
// program's version once a session has been built, whatever it held before.
const QString kMaterialVersion = QStringLiteral("Material_Version");

// The main window's side of the session's signal.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Each value the session signals, in the order it arrives. The tests compare whole lists: in
    // `reopenAfterProgramRestart`, construction and `closeSession` each add a 1, giving {1, 1}.
    QList<long> changes;

public slots:
    // Records the value exactly as sent. In `openAnswers` this is the program's answer to opening
    // the project, so a read-only open shows up here as -10.
    void changeProjectEskolHasChanged(long aTypeOf) { changes << aTypeOf; }
};

// Members are built in declaration order and destroyed in reverse. So the sandbox, with its
// registry and folders, exists before the simulated program and is torn down after it.
struct Fixture
{
    WindowsSandbox sandbox;
    // Built in place at fixture start. Being optional lets a test destroy the simulated program
    // and build a new one while the session object lives on.
    std::optional<SimEskolInProcess> program{std::in_place};
    SceneBuilder scene;
    // Process-wide instance returned by `Configuration::instance`, not owned here. The destructor
    // releases it so the next test function builds its own.
    Configuration *configuration = nullptr;
    std::unique_ptr<DataProject> data;
    Receiver window;
    QTextEdit view;
    MessageBoxAnswers boxes;
    // Path of the analysis project file given to the data project. It exists on disk only after
    // `writeProjectFile`.
    QString projectFile;

    // An empty version registers no program at all, which is the "not installed" row of
    // `versionGate`. Any other string becomes the version of the executable the session checks.
    explicit Fixture(const QString &version = QStringLiteral("6.3.1.0"))
    {
        // Clears queued file names and recorded dialogs, so counts of `asked()` start at zero in
        // each test.
        FileDialogSeam::reset();
        if (!version.isEmpty()) {
            const QString folder = sandbox.path(QStringLiteral("Eskol"));
            // Points the program's install path at the sandbox folder that receives the versioned
            // executable below.
            WindowsSandbox::setRegistryValue(
                QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.3\\Settings"),
                QStringLiteral("AppPath"), folder);
            sandbox.writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), version);
        }
        SimHost &host = scene.host();
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        // The project file and any file saved under a new name live in this folder, so it must
        // exist before anything is written there.
        QDir().mkpath(sandbox.path(QStringLiteral("Projects/Calcul statique")));
        // Cleared before the configuration is created, so the new instance does not start from
        // attribute names cached by an earlier fixture.
        Configuration::clearUserAttributeNameCache();
        configuration = Configuration::instance(scene.factory(),
                                                sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        data = std::make_unique<DataProject>(scene.factory(), nullptr, false, QStringLiteral("1"));
        projectFile = sandbox.path(QStringLiteral("Projects/Calcul statique/House.eskol6"));
        // The session opens this path, whether or not the file exists yet.
        data->setAnalysisProjectPath(projectFile);
    }
    ~Fixture()
    {
        FileDialogSeam::reset();
        // Releasing the singleton and clearing the cache again leaves nothing for the next test
        // function to inherit.
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
    }
    // The project file exists, so that the program is asked to open it.
    void writeProjectFile()
    {
        // An empty simulated project is enough: only the file's existence matters to the session's
        // open.
        SimEskolProject project;
        project.save(projectFile);
    }
    // Building the session already connects and opens the project, and signals the window. Faults
    // on the simulated program must therefore be planned before this call. The final argument 2 is
    // what `sectionIndex()` returns in `versionGate`.
    std::unique_ptr<EskolBoxProject> session()
    {
        return std::make_unique<EskolBoxProject>(scene.factory(), &window, data.get(), &view, nullptr,
                                                 nullptr, 2);
    }
    QString libraryFile() const
    {
        // Same path that `editLibrary` writes and `libraryKeepsEdit` reads, under the
        // configuration's user folder.
        return configuration->userFolder() + QStringLiteral("Settings/MaterialEUser.xml");
    }
};

QString storedMaterialVersion()
{
    return RegistryStore(kSettingsKey).stringValue(kMaterialVersion);
}

// An XML comment, so the library stays well-formed once the marker is appended after its root
// element.
const QByteArray kUserEdit = QByteArrayLiteral("<!-- kept -->\n");

// The user's own edit to his copy of the library.
bool editLibrary(const QString &file)
{
    QByteArray content = readFileContent(file);
    // Before any session there may be no user copy yet. The edit then starts from the template in
    // the resources.
    if (content.isEmpty())
        content = readFileContent(QStringLiteral(":/Settings/MaterialE"));
    // Creates the Settings folder, which may not exist before the first session.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Fails when neither the user copy nor the template had content, so the caller's `QVERIFY`
    // catches a missing template.
    return !content.isEmpty() && writeFileContent(file, content + kUserEdit);
}

bool libraryKeepsEdit(const QString &file)
{
    // True only while the marker is still present; restoring the template drops it.
    return readFileContent(file).contains(kUserEdit);
}

} // namespace

class TestEskolBoxProject : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each starts with the same long call timeout on the COM
    // runtime.
    void init() { ComRuntime::setCallTimeout(120000); }
    void versionGate_data();
    void versionGate();
    void openAnswers_data();
    void openAnswers();
    void saveUnderNewName_data();
    void saveUnderNewName();
    void reopenAfterProgramRestart();
    void libraryVersion_data();
    void libraryVersion();
    void libraryEditSurvivesSessions_data();
    void libraryEditSurvivesSessions();
    void unreadableLibraryKeepsTheLibraries();
    void viewStudy_data();
    void viewStudy();
    void studiesKeptByUId();
    void connectionParts_data();
    void connectionParts();
};

void TestEskolBoxProject::versionGate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("session");
    QTest::addColumn<bool>("newer");
    QTest::newRow("not installed") << QString() << false << false;
    QTest::newRow("6.0.6.9") << "6.0.6.9" << false << false;
    QTest::newRow("6.0.7.0") << "6.0.7.0" << true << false;
    QTest::newRow("6.3.0.0") << "6.3.0.0" << true << false;
    QTest::newRow("6.3.0.1") << "6.3.0.1" << true << true;
}

void TestEskolBoxProject::versionGate()
{
    QFETCH(QString, version);
    QFETCH(bool, session);
    Fixture f(version);
    // One host element, so that with a session `hostElementIds()` counts exactly 1.
    f.scene.beam().from(0, 0, 0).to(3000, 0, 0).section(80, 200).add();
    const auto project = f.session();
    QCOMPARE(project->hasSession(), session);
    QTEST(project->isNewerThan6300(), "newer");
    // Without a session, reopening fails too, so every operation's answer follows the gate.
    QCOMPARE(project->reopenProject(), session);
    QCOMPARE(project->hostElementIds() != nullptr, session);
    QCOMPARE(!project->materialLibrary().empty(), session);
    QCOMPARE(!project->steelSections().empty(), session);
    // The section index comes from the construction argument, whatever the version.
    QCOMPARE(project->sectionIndex(), 2);
    if (session) {
        QCOMPARE(project->hostElementIds()->count(), 1);
        QCOMPARE(f.window.changes.size(), 2); // construction and reopen
    } else {
        // Below the gate nothing is signalled, and every operation answers false or 0 without
        // reaching the program.
        QCOMPARE(f.window.changes, QList<long>());
        QVERIFY(!project->saveProject());
        QVERIFY(!project->closeSession());
        QCOMPARE(project->getStudyInfo(QStringLiteral("X"), QString()), 0L);
        QVERIFY(!project->removeStudy(QStringLiteral("X")));
        QVERIFY(!project->viewStudy(QStringLiteral("X")));
    }
}

// The program's answers to opening: 1 opened, -1 needs a new name, -10 read-only, 0 refused. Only
// -1 sets `needsSaveAs`, and only -10 sets the read-only flag.
void TestEskolBoxProject::openAnswers_data()
{
    QTest::addColumn<long>("answer");
    QTest::addColumn<bool>("needsSaveAs");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("opened") << 1L << false << false;
    QTest::newRow("new name needed") << -1L << true << false;
    QTest::newRow("read-only") << -10L << false << true;
    QTest::newRow("refused") << 0L << false << false;
}

void TestEskolBoxProject::openAnswers()
{
    QFETCH(long, answer);
    Fixture f;
    f.writeProjectFile();
    // Planned before the session is built, since its constructor is what sends the open.
    f.program->faults().set(BoxMethod::OpenProject, SimEskolFaults::answer(answer, 1));
    const auto project = f.session();
    QCOMPARE(f.window.changes, QList<long>{answer});
    QTEST(project->needsSaveAs(), "needsSaveAs");
    QTEST(project->isReadOnlyProject(), "readOnly");
    // Even the refused answer 0 leaves the project counted as opened.
    QVERIFY(project->isProjectOpened());
    if (project->isReadOnlyProject()) {
        // A read-only project is never saved, and nobody is asked.
        QVERIFY(!project->saveProject());
        QCOMPARE(f.boxes.asked().size(), 0);
        QCOMPARE(FileDialogSeam::asked().size(), 0);
    }
    // With the opened flag cleared, saving refuses for every answer.
    project->setProjectOpened(false);
    QVERIFY(!project->saveProject());
}

// One queued name per save dialog. The current file's own name is not taken, and the dialog opens
// again, so "same name, then a new one" needs 2 dialogs.
void TestEskolBoxProject::saveUnderNewName_data()
{
    QTest::addColumn<QStringList>("names"); // what the user gives, "" for Cancel
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("cancel") << QStringList{""} << false << 1;
    QTest::newRow("new name") << QStringList{"Other.eskol6"} << true << 1;
    QTest::newRow("same name, then a new one") << QStringList{"House.eskol6", "Other.eskol6"} << true << 2;
    QTest::newRow("same name, then cancel") << QStringList{"House.eskol6", ""} << false << 2;
}

void TestEskolBoxProject::saveUnderNewName()
{
    QFETCH(QStringList, names);
    QFETCH(bool, saved);
    Fixture f;
    f.writeProjectFile();
    // Answer -1 to the open is what makes the first save ask for a new name.
    f.program->faults().set(BoxMethod::OpenProject, SimEskolFaults::answer(-1, 1));
    const auto project = f.session();
    QVERIFY(project->needsSaveAs());
    const QString folder = f.sandbox.path(QStringLiteral("Projects/Calcul statique/"));
    for (const QString &name : names)
        FileDialogSeam::queueFileName(name.isEmpty() ? QString() : folder + name);
    const QString newFile = folder + QStringLiteral("Other.eskol6");

    QCOMPARE(project->saveProject(), saved);
    QTEST(int(FileDialogSeam::asked().size()), "dialogs");
    // Every first dialog starts at the current project file.
    QCOMPARE(FileDialogSeam::asked().constFirst().startPath, f.projectFile);
    QCOMPARE(FileDialogSeam::asked().constFirst().filter, QStringLiteral("ESKOL 6.0.x (*.eskol6 *.eexp6)"));
    QCOMPARE(project->needsSaveAs(), !saved);
    // The data project's analysis file changes only when a new name was saved.
    QCOMPARE(f.data->getAnalysisProjectFile(), saved ? newFile : f.projectFile);
    QCOMPARE(QFileInfo::exists(newFile), saved);
    // A successful save under a new name signals 1 after the open's -1.
    QCOMPARE(f.window.changes, saved ? (QList<long>{-1, 1}) : QList<long>{-1});
    if (!saved) {
        // Cancelled: the next save asks again.
        FileDialogSeam::queueFileName(newFile);
        QVERIFY(project->saveProject());
        QCOMPARE(f.data->getAnalysisProjectFile(), newFile);
        QVERIFY(QFileInfo::exists(newFile));
    }
    // Named once, the project is saved without a question.
    const int asked = FileDialogSeam::asked().size();
    // With a name given, `needsSaveAs` is cleared and saving no longer opens a dialog.
    QVERIFY(project->saveProject());
    QCOMPARE(FileDialogSeam::asked().size(), asked);
}

void TestEskolBoxProject::reopenAfterProgramRestart()
{
    Fixture f;
    f.writeProjectFile();
    const auto project = f.session();
    QVERIFY(f.program->core().isSessionStarted());
    // `QFileInfo` comparison, so differences in how the two paths are written do not matter.
    QCOMPARE(QFileInfo(f.program->core().project().file()), QFileInfo(f.projectFile));
    QVERIFY(project->closeSession());
    QCOMPARE(f.window.changes, (QList<long>{1, 1}));
    QVERIFY(!f.program->core().isSessionStarted());
    // Closing drops the owner's client as well as ending the program's session.
    QVERIFY(!project->session()->hasClient());

    // The program starts afresh; the session reconnects to it.
    f.program.reset();
    // A fresh simulated program with no session. Only `reopenProject` can start one again.
    f.program.emplace();
    QVERIFY(!f.program->core().isSessionStarted());
    QVERIFY(project->reopenProject());
    QVERIFY(f.program->core().isSessionStarted());
    QCOMPARE(QFileInfo(f.program->core().project().file()), QFileInfo(f.projectFile));
    QCOMPARE(f.window.changes, (QList<long>{1, 1, 1}));
    // After reopening, the project is saved without asking for a name.
    QVERIFY(project->saveProject());
}

// The template replaces the user's library when the stored version is missing or older than
// 6.3.0.0. A three-part version reads as if its fourth part were zero: 6.3.1 is kept and 6.2.9 is
// replaced.
void TestEskolBoxProject::libraryVersion_data()
{
    QTest::addColumn<QString>("stored"); // empty: no value
    QTest::addColumn<bool>("templateRestored");
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("6.2.9.9") << "6.2.9.9" << true;
    QTest::newRow("6.3.0.0") << "6.3.0.0" << false;
    QTest::newRow("6.3.1.0") << "6.3.1.0" << false;
    QTest::newRow("6.3.1, left without its zero build") << "6.3.1" << false;
    QTest::newRow("6.2.9, left without its zero build") << "6.2.9" << true;
}

void TestEskolBoxProject::libraryVersion()
{
    QFETCH(QString, stored);
    QFETCH(bool, templateRestored);
    Fixture f(QStringLiteral("6.3.1.5"));
    // Before the session: the user's copy of the library, marked.
    QVERIFY(editLibrary(f.libraryFile()));
    if (!stored.isEmpty())
        WindowsSandbox::setRegistryValue(kSettingsKey, kMaterialVersion, stored);

    const auto project = f.session();
    QVERIFY(!project->materialLibrary().empty());
    QCOMPARE(libraryKeepsEdit(f.libraryFile()), !templateRestored);
    // The next start compares with the version that read the library.
    QCOMPARE(storedMaterialVersion(), QStringLiteral("6.3.1.5"));
}

void TestEskolBoxProject::libraryEditSurvivesSessions_data()
{
    QTest::addColumn<QString>("version"); // the installed program
    QTest::newRow("6.3.1.0") << "6.3.1.0";
    QTest::newRow("6.4.0.0") << "6.4.0.0";
    QTest::newRow("6.3.1.5") << "6.3.1.5";
}

// In every row the first session stores the installed version. Later reloads and a second session
// neither restore the template nor change that value.
void TestEskolBoxProject::libraryEditSurvivesSessions()
{
    QFETCH(QString, version);
    Fixture f(version);
    {
        // A first session installs the library; the user then edits his copy.
        const auto first = f.session();
        QCOMPARE(storedMaterialVersion(), version);
        QVERIFY(editLibrary(f.libraryFile()));
        // Every study reloads the libraries.
        QVERIFY(first->reloadLibraries());
        QVERIFY(libraryKeepsEdit(f.libraryFile()));
        QCOMPARE(storedMaterialVersion(), version);
    }
    // The next session starts from what the first one stored.
    const auto second = f.session();
    // The second session finds the stored version equal to the installed one, so it reads the
    // edited copy as it is.
    QVERIFY(!second->materialLibrary().empty());
    QVERIFY(libraryKeepsEdit(f.libraryFile()));
    QCOMPARE(storedMaterialVersion(), version);
    QVERIFY(second->reloadLibraries());
    QVERIFY(libraryKeepsEdit(f.libraryFile()));
}

void TestEskolBoxProject::unreadableLibraryKeepsTheLibraries()
{
    Fixture f;
    const auto project = f.session();
    const size_t materials = project->materialLibrary().size();
    const size_t sections = project->steelSections().size();
    QVERIFY(materials > 0);
    QVERIFY(sections > 0);
    const Material *first = project->materialLibrary().front().get();
    const QString firstName = first->userName();

    // Truncated XML that cannot be read, stored together with a version different from the
    // installed 6.3.1.0.
    QVERIFY(writeFileContent(f.libraryFile(), QByteArrayLiteral("<Materials><Mat")));
    WindowsSandbox::setRegistryValue(kSettingsKey, kMaterialVersion, QStringLiteral("6.3.0.5"));
    // The reload fails and the libraries already loaded stay untouched. The first material is the
    // same object with the same name, and the stored version is not overwritten.
    QVERIFY(!project->reloadLibraries());
    QCOMPARE(project->materialLibrary().size(), materials);
    QCOMPARE(project->materialLibrary().front().get(), first);
    QCOMPARE(first->userName(), firstName);
    QCOMPARE(project->steelSections().size(), sections);
    QCOMPARE(storedMaterialVersion(), QStringLiteral("6.3.0.5"));
}

// Rows: the program shows the study (1) or refuses (0). The study is saved only when it was shown
// and automatic saving is on, and `viewStudy` answers true only then.
void TestEskolBoxProject::viewStudy_data()
{
    QTest::addColumn<long>("shown"); // the program's answer to the show
    QTest::addColumn<bool>("autoSave");
    QTest::addColumn<bool>("answer");
    QTest::newRow("shown, saved") << 1L << true << true;
    QTest::newRow("shown, no automatic save") << 1L << false << false;
    QTest::newRow("show refused") << 0L << true << false;
}

void TestEskolBoxProject::viewStudy()
{
    QFETCH(long, shown);
    QFETCH(bool, autoSave);
    QFETCH(bool, answer);
    Fixture f;
    f.writeProjectFile();
    const auto project = f.session();
    SimEskolStudy study;
    study.name = QStringLiteral("WStrRafter_1_0");
    study.type = QStringLiteral("WStrRafter");
    // Put straight into the simulated program's project, so the session finds a study it never
    // created.
    f.program->core().project().studies().append(study);
    f.program->faults().set(BoxMethod::Show, SimEskolFaults::answer(shown, 1));
    f.configuration->setAutoSaveProject(autoSave);
    // Removed so that its reappearance proves a save happened during the view.
    QFile::remove(f.projectFile);
    QCOMPARE(project->viewStudy(QStringLiteral("WStrRafter_1_0"), 2), answer);
    // The study is made current even when the program refuses to show it.
    QCOMPARE(f.program->core().currentStudy(), QStringLiteral("WStrRafter_1_0"));
    // Saved exactly when the answer says so.
    QCOMPARE(QFileInfo::exists(f.projectFile), answer);
}

// A `PlainStudy` of type 19 and id 1 has the UId "ETecto3D_1", and type 2 with id 5 gives
// "WStrRafter_5". These are the first and last UIds kept.
void TestEskolBoxProject::studiesKeptByUId()
{
    Fixture f;
    const auto project = f.session();
    QVERIFY(!project->hasStudies());
    QCOMPARE(project->firstStudyUId(), QString());
    QCOMPARE(project->lastStudyUId(), QString());

    // A `QPointer`, so the deletion of the replaced study becomes visible as null.
    QPointer<EskolBoxStudy> first = project->keepStudy(std::make_unique<PlainStudy>(project.get(), 19, 1));
    project->keepStudy(std::make_unique<PlainStudy>(project.get(), 2, 5));
    QCOMPARE(project->firstStudyUId(), QStringLiteral("ETecto3D_1"));
    QCOMPARE(project->lastStudyUId(), QStringLiteral("WStrRafter_5"));

    // A study of the same UId replaces the kept one, which is deleted; it goes to the end.
    EskolBoxStudy *again = project->keepStudy(std::make_unique<PlainStudy>(project.get(), 19, 1));
    // Kept studies are owned by the session: replacing one deletes the old object and leaves two
    // studies.
    QVERIFY(first.isNull());
    QCOMPARE(project->studies().size(), 2);
    QCOMPARE(project->studies().constLast(), again);
    QCOMPARE(project->firstStudyUId(), QStringLiteral("WStrRafter_5"));
    // A study of the session takes its host and settings from it.
    QCOMPARE(again->configuration(), f.configuration);
    QVERIFY(again->studyElements());
}

// The project data names the key `_LINK`, whose value "Bolt,,Plate" lists the part names with the
// empty entry dropped. Without a listed name, a link with exactly one underscore ("K12_3") makes a
// part and two ("K_12_3") do not. Names must match in case.
void TestEskolBoxProject::connectionParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("part");
    QTest::addColumn<bool>("excludedKind");
    QTest::newRow("listed name") << "Bolt" << "" << true << false;
    QTest::newRow("listed name, long link") << "Bolt" << "a_b_c" << true << false;
    QTest::newRow("one underscore") << "Beam" << "K12_3" << true << false;
    QTest::newRow("two underscores") << "Beam" << "K_12_3" << false << false;
    QTest::newRow("no link") << "Beam" << "" << false << false;
    QTest::newRow("name differs in case") << "bolt" << "" << false << false;
    QTest::newRow("excluded kind") << "Beam" << "" << false << true;
}

void TestEskolBoxProject::connectionParts()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(bool, excludedKind);
    Fixture f;
    // `CONNECTION_LINK` holds the name of the project data entry that lists the connection parts.
    f.scene.projectData(QStringLiteral("CONNECTION_LINK"), QStringLiteral("_LINK"))
        .projectData(QStringLiteral("_LINK"), QStringLiteral("Bolt,,Plate"));
    SceneElementBuilder element = f.scene.beam().id(7).from(0, 0, 0).to(3000, 0, 0).section(80, 200)
                                      .name(name).attribute(f.configuration->connectAttribute(), link);
    if (excludedKind)
        element.typeTests({8});
    element.add();
    const auto project = f.session();
    QCOMPARE(project->linkedPartNames(), (QStringList{"Bolt", "Plate"}));
    QTEST(project->isConnectionPart(7), "part");
    // An element is excluded when it is a connection part or of the excluded kind.
    QCOMPARE(project->isExcludedElement(7), project->isConnectionPart(7) || excludedKind);
}

QTEST_MAIN(TestEskolBoxProject)
#include "tst_eskolboxproject.moc"
