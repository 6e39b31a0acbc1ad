// The main window's actions on the analysis project and its init file, the export switches, the
// support hint, the zoning replies with the corner button and the general hypothesis, and the
// report opened after a login, on the simulated host with the analysis program served in process
// and the file-dialog and message-box seams.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "projectdata/DataProject.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "support/HostFileDialogs.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/ProgramLog.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

const QString kGeneralHypothesis = QStringLiteral("GHSnowWindSeism_1");

// A shown window with its analysis project open; the zoning service never answers the request of
// the start, so that only the test's own replies reach the window.
struct ProjectFixture : MainWindowFixture
{
    LoopbackHttpServer zoning;

    // A known customer (name, mail and company in the host's start settings) and a site the
    // zoning service can place make the print button ask for a login.
    explicit ProjectFixture(const QString &eskolVersion = QStringLiteral("6.3.1.0"), bool knownCustomer = false,
                            bool placedSite = false)
        : MainWindowFixture(options(eskolVersion))
    {
        FileDialogSeam::reset();
        if (!zoning.listen())
            qFatal("loopback server");
        zoning.answer("POST", "/api_vantrel", HttpAnswer::silence());
        WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                         zoning.baseAddress().toString());
        const QString customer[][2] = {{QStringLiteral("Kunden_User"), QStringLiteral("Anna Berg")},
                                       {QStringLiteral("Kunden_Mail"), QStringLiteral("anna@example.com")},
                                       {QStringLiteral("Kunden_Company"), QStringLiteral("Charpentes Berg")}};
        for (const auto &value : customer) {
            if (knownCustomer)
                WindowsSandbox::setRegistryValue(registryKeySylvorStart, value[0], value[1]);
        }
        if (placedSite) {
            scene.host().project().latitude = 45.19;
            scene.host().project().longitude = 5.72;
        }
        writeAnalysisProject();
        show();
    }
    ~ProjectFixture() { FileDialogSeam::reset(); }
    static Options options(const QString &version)
    {
        Options o;
        o.eskolVersion = version;
        return o;
    }
    bool generalHypothesisSent() { return program->core().project().study(kGeneralHypothesis) != nullptr; }
    QString studyNames()
    {
        QStringList names;
        for (const SimEskolStudy &study : program->core().project().studies())
            names << study.name;
        return names.join(QLatin1Char(','));
    }
};

// Copies a folder of the plug-in folder the build wrote into the window's plug-in folder.
void copyShippedFolder(const QString &name, const QString &pluginFolder)
{
    const QDir shipped(QStringLiteral(VANTREL_PLUGIN_FOLDER_DIR "/") + name);
    const QString target = QDir(pluginFolder).filePath(name);
    QVERIFY(QDir().mkpath(target));
    const QStringList files = shipped.entryList(QDir::Files);
    QVERIFY2(!files.isEmpty(), qPrintable(shipped.path()));
    for (const QString &file : files)
        QVERIFY(QFile::copy(shipped.filePath(file), QDir(target).filePath(file)));
}

} // namespace

class TestMainWindowProject : public QObject
{
    Q_OBJECT

private slots:
    void projectFile_data();
    void projectFile();
    void initFile_data();
    void initFile();
    void fileDialogsUnderAHost();
    void resetToTheDefaultProject();
    void zoningReply_data();
    void zoningReply();
    void zoningError_data();
    void zoningError();
    void reportGeometry();
    void reportOnlyAfterALogin_data();
    void reportOnlyAfterALogin();
    void printAfterALogin_data();
    void printAfterALogin();
    void exportSwitches();
    void supportHint();
    void standAloneStart_data();
    void standAloneStart();
    void projectDataDialog_data();
    void projectDataDialog();
    void refusedGeneralHypothesisIsTold_data();
    void refusedGeneralHypothesisIsTold();
    void hostProjectDataDialog();
    void pendingHypothesisReachesALaterSession();
    void supportPlacement_data();
    void supportPlacement();
    void missingSupportFile();
    void sampleStudies_data();
    void sampleStudies();
};

void TestMainWindowProject::projectFile_data()
{
    QTest::addColumn<QString>("answer"); // "cancel", "same" or a file of the sandbox
    QTest::addColumn<bool>("changed");
    QTest::newRow("cancelled") << "cancel" << false;
    QTest::newRow("the same file") << "same" << false;
    QTest::newRow("another file") << "Projects/Other.eskol6" << true;
}

// Another project file is kept in the project and opened in the program; the same or none changes
// nothing.
void TestMainWindowProject::projectFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, changed);
    ProjectFixture f;
    const QString current = f.window->projectData()->getAnalysisProjectFile();
    QString chosen = current;
    if (answer == QLatin1String("cancel")) {
        FileDialogSeam::queueCancel();
    } else if (answer != QLatin1String("same")) {
        chosen = f.sandbox.path(answer);
        SimEskolProject().save(chosen);
        FileDialogSeam::queueFileName(chosen);
    } else {
        FileDialogSeam::queueFileName(current);
    }
    f.ui()->pbProjetEskol->click();
    QCOMPARE(FileDialogSeam::asked().size(), 1);
    const FileDialogSeam::Request request = FileDialogSeam::asked().first();
    QCOMPARE(request.caption, CTranslate::instance()->selectEskolProject);
    QCOMPARE(request.startPath, current);
    QCOMPARE(request.filter, QStringLiteral("ESKOL 6.0.x (*.eskol6 *.eexp6)"));
    const QString expected = changed ? chosen : current;
    QCOMPARE(QFileInfo(f.window->projectData()->getAnalysisProjectFile()), QFileInfo(expected));
    QCOMPARE(QFileInfo(f.program->core().project().file()), QFileInfo(expected));
}

void TestMainWindowProject::initFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("a case-set file") << true;
    QTest::newRow("a file that is gone: the built-in set") << false;
}

// A chosen init file shows its button; the delete button goes back to the built-in set.
void TestMainWindowProject::initFile()
{
    QFETCH(bool, exists);
    ProjectFixture f;
    const QString file = f.sandbox.path(QStringLiteral("Cases/Timber.xml"));
    if (exists)
        f.sandbox.writeFile(QStringLiteral("Cases/Timber.xml"), "<Cases/>");
    FileDialogSeam::queueFileName(file);
    f.ui()->actionInitEskol->trigger();
    QCOMPARE(FileDialogSeam::asked().value(0).filter, QStringLiteral("ESKOL Case Sets (*.xml)"));
    QCOMPARE(f.window->projectData()->getLoadCase(), exists ? file : QStringLiteral("Vantrel"));
    QCOMPARE(f.ui()->pbInitEskol->isVisibleTo(f.window.get()), exists);

    f.ui()->pbDeleteInit->click();
    QCOMPARE(f.window->projectData()->getLoadCase(), QStringLiteral("Vantrel"));
    QVERIFY(!f.ui()->pbInitEskol->isVisibleTo(f.window.get()));
    QVERIFY(!f.ui()->pbDeleteInit->isVisibleTo(f.window.get()));
}

// Under a host that answers the modal widgets itself (a check run), the analysis-project chooser
// and the case-set chooser ask in Qt's own file dialog, and the host's choices are taken.
void TestMainWindowProject::fileDialogsUnderAHost()
{
    ProjectFixture f;
    const QString other = f.sandbox.path(QStringLiteral("Projects/Other.eskol6"));
    SimEskolProject().save(other);
    f.sandbox.writeFile(QStringLiteral("Cases/Timber.xml"), "<Cases/>");
    const QString cases = f.sandbox.path(QStringLiteral("Cases/Timber.xml"));
    {
        HostFileDialogs host;
        host.choose(other).choose(cases);
        f.ui()->pbProjetEskol->click();
        f.ui()->actionInitEskol->trigger();
        QCOMPARE(host.titles(), (QStringList{CTranslate::instance()->selectEskolProject,
                                             CTranslate::instance()->selectDefaultCaseSets}));
        QVERIFY2(host.unanswered().isEmpty(), qPrintable(host.unanswered().join(QLatin1Char('\n'))));
    }
    QCOMPARE(QFileInfo(f.window->projectData()->getAnalysisProjectFile()), QFileInfo(other));
    QCOMPARE(QFileInfo(f.program->core().project().file()), QFileInfo(other));
    QCOMPARE(f.window->projectData()->getLoadCase(), cases);
    QVERIFY(FileDialogSeam::asked().isEmpty());
}

// Back to the default path; the default file is gone, so the session ends.
void TestMainWindowProject::resetToTheDefaultProject()
{
    ProjectFixture f;
    const QString other = f.sandbox.path(QStringLiteral("Projects/Other.eskol6"));
    SimEskolProject().save(other);
    f.window->projectData()->setEskolPath(other);
    QFile::remove(f.analysisProjectFile());
    f.ui()->actionResetEskol->trigger();
    QCOMPARE(f.window->projectData()->getEskolPath(), f.window->projectData()->defaultAnalysisProjectPath());
    QVERIFY(!f.program->core().isSessionStarted());
}

void TestMainWindowProject::zoningReply_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("pushed");
    QTest::newRow("zoning: shown and pushed") << 0 << true << true;
    QTest::newRow("parameters: pushed") << 3 << false << true;
    QTest::newRow("other: neither") << 4 << false << false;
}

void TestMainWindowProject::zoningReply()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    QFETCH(bool, pushed);
    ProjectFixture f;
    f.window->refreshProjectData(type);
    QPushButton *corner = f.window->projectDataCornerButton();
    QCOMPARE(corner->isVisibleTo(f.window.get()), shown);
    // The sandbox's project has no valid location.
    QCOMPARE(corner->toolTip(), CTranslate::instance()->updateLocalisation);
    QCOMPARE(f.generalHypothesisSent(), pushed);
}

void TestMainWindowProject::zoningError_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("tip");
    const CTranslate *texts = CTranslate::instance();
    QTest::newRow("-1") << -1 << texts->userLoginFailed;
    QTest::newRow("2, two blanks kept") << 2 << texts->buildingListedByOtherCompany;
    QTest::newRow("3") << 3 << texts->calculationProcessError;
    QTest::newRow("other") << 7 << texts->localisationUnknown;
}

void TestMainWindowProject::zoningError()
{
    QFETCH(int, error);
    QFETCH(QString, tip);
    ProjectFixture f;
    f.window->refreshProjectErrorCity(error);
    QPushButton *corner = f.window->projectDataCornerButton();
    QVERIFY(corner->isVisibleTo(f.window.get()));
    QCOMPARE(corner->toolTip(), tip);
    QVERIFY(!f.ui()->wr00_rb3_Print->isEnabled());
    QVERIFY(f.generalHypothesisSent());
    if (error == 2)
        QVERIFY(tip.contains(QLatin1String("listed  by")));
}

void TestMainWindowProject::reportGeometry()
{
    const QRect report = VantrelMainWindow::reportGeometry(QRect(0, 0, 1920, 1040), QRect(100, 50, 316, 639),
                                                           QRect(108, 80, 300, 601));
    QCOMPARE(report, QRect(0, 0, 944, 1002));
    // An area that does not start at (0, 0) keeps its right and bottom edges.
    QCOMPARE(VantrelMainWindow::reportGeometry(QRect(50, 30, 1870, 1010), QRect(0, 0, 200, 100),
                                               QRect(0, 0, 200, 100)),
             QRect(0, 0, 960, 1040));
}

void TestMainWindowProject::reportOnlyAfterALogin_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("opened");
    QTest::newRow("login") << 5 << true;
    QTest::newRow("zoning") << 0 << false;
}

void TestMainWindowProject::reportOnlyAfterALogin()
{
    QFETCH(int, type);
    QFETCH(bool, opened);
    ProjectFixture f;
    QList<QRect> reports;
    f.window->setReportOpener([&](VantrelMainWindow *, DataProject *project, const QString &, const QRect &rect) {
        QCOMPARE(project, f.window->projectData());
        reports << rect;
    });
    f.window->nivaloAuthentificationOK(type);
    QCOMPARE(reports.size(), opened ? 1 : 0);
    if (opened)
        QVERIFY(reports.first().topLeft() == QPoint(0, 0) && reports.first().width() > 0);
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

void TestMainWindowProject::printAfterALogin_data()
{
    QTest::addColumn<bool>("knownCustomer");
    QTest::addColumn<bool>("placedSite");
    QTest::addColumn<QByteArray>("answer"); // of the login service
    QTest::addColumn<bool>("asked");       // a login was asked for
    QTest::addColumn<int>("reports");
    const QByteArray accepted = R"({"Result":"ok","Type":5,"token":"tk-secret-9"})";
    QTest::newRow("login accepted") << true << true << accepted << true << 1;
    QTest::newRow("login refused") << true << true << QByteArray(R"({"Result":"ko","Type":5})") << true << 0;
    QTest::newRow("customer unknown") << false << true << accepted << false << 0;
    QTest::newRow("site not placed") << true << false << accepted << false << 0;
}

// The print button asks for a login only for a known customer on a placed site; the report opens
// only after the service accepted it, and the login's token shows nowhere in the window.
void TestMainWindowProject::printAfterALogin()
{
    QFETCH(bool, knownCustomer);
    QFETCH(bool, placedSite);
    QFETCH(QByteArray, answer);
    QFETCH(bool, asked);
    QFETCH(int, reports);
    ProjectFixture f(QStringLiteral("6.3.1.0"), knownCustomer, placedSite);
    f.zoning.answer("POST", "/vantrel/login", HttpAnswer::json(answer));
    QList<QRect> opened;
    f.window->setReportOpener([&](VantrelMainWindow *, DataProject *, const QString &, const QRect &rect) {
        opened << rect;
    });
    const auto logins = [&] {
        int count = 0;
        for (const auto &request : f.zoning.requests())
            count += request.path == "/vantrel/login" ? 1 : 0;
        return count;
    };
    f.ui()->wr00_rb3_Print->click();
    if (asked) {
        QTRY_COMPARE(logins(), 1);
        QTRY_VERIFY(f.ui()->w1_softwares->isEnabled() && opened.size() == reports);
        QCOMPARE(Configuration::instance()->lastSection(), QStringLiteral("Nivalo"));
    } else {
        QTest::qWait(50);
        QCOMPARE(logins(), 0);
    }
    QCOMPARE(opened.size(), reports);
    QVERIFY(!f.ui()->lbApiExplain->toPlainText().contains(QLatin1String("tk-secret-9")));
}

void TestMainWindowProject::exportSwitches()
{
    ProjectFixture f;
    f.ui()->cbBTL->setChecked(!f.ui()->cbBTL->isChecked());
    QCOMPARE(Configuration::instance()->exportBtl(), f.ui()->cbBTL->isChecked());
    f.ui()->cbXESKOL->setChecked(!f.ui()->cbXESKOL->isChecked());
    QCOMPARE(Configuration::instance()->exportXEskol(), f.ui()->cbXESKOL->isChecked());
}

void TestMainWindowProject::supportHint()
{
    ProjectFixture f;
    f.ui()->wr3_l0_button->click();
    f.ui()->wr3_Appuis_l0_button->click();
    QVERIFY(f.ui()->wr3_Appuis_l0_button->isChecked());
    QVERIFY(f.ui()->lbApiExplain->toPlainText().contains(QStringLiteral("N 1")));
}

void TestMainWindowProject::standAloneStart_data()
{
    QTest::addColumn<bool>("installed"); // the program's executable exists
    QTest::newRow("a quote and blanks in the project path") << true;
    QTest::newRow("no executable") << false;
}

// The session ends; the program starts by itself with the project file as its one argument.
void TestMainWindowProject::standAloneStart()
{
    QFETCH(bool, installed);
    ProjectFixture f;
    const QString program = f.sandbox.path(QStringLiteral("Eskol/bin/ESKOL.exe"));
    QFile::remove(program);
    if (installed)
        QVERIFY(QFile::link(QStringLiteral(VANTREL_BINARY_DIR "/eskol-sim"), program));
    const QString project = f.sandbox.path(QStringLiteral("Projects/Calcul statique/Maison \"A\" --log x.eskol6"));
    f.window->projectData()->setEskolPath(project);
    const QString log = f.sandbox.path(QStringLiteral("standalone.log"));
    qputenv("ESKOL_SIM_LOG", QFile::encodeName(log));
    const auto unset = qScopeGuard([] { qunsetenv("ESKOL_SIM_LOG"); });
    f.ui()->actionOpenEskolStandAlone->trigger();
    QVERIFY(!f.program->core().isSessionStarted());
    if (installed)
        QTRY_COMPARE_WITH_TIMEOUT(programLogLines(log), (QStringList{QStringLiteral("STANDALONE 1"), QStringLiteral("OPEN ") + project}), 30000);
    else
        QVERIFY(!QFileInfo::exists(log));
}

// The host's own dialog changes the site; the project data reads it back.
void TestMainWindowProject::projectDataDialog_data()
{
    QTest::addColumn<QString>("sender");
    QTest::newRow("menu action") << "actionProjectData";
    QTest::newRow("climatic data button") << "wr00_rb2_Climatic";
    QTest::newRow("corner button") << "corner";
}

// The project-data dialog opens from each of its senders; what the user saved there reaches the
// analysis program as the general hypothesis of the placed site, and the corner button hides.
void TestMainWindowProject::projectDataDialog()
{
    QFETCH(QString, sender);
    ProjectFixture f(QStringLiteral("6.3.1.0"), false, true); // a site: the hypothesis is the project's own
    f.window->refreshProjectData(0);
    QPushButton *corner = f.window->projectDataCornerButton();
    QVERIFY(corner->isVisibleTo(f.window.get()));
    // The user edits the dialog once it is up (the slot lets events run before it opens it).
    int dialogs = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits("VantrelDataProject"))
            return;
        ++dialogs;
        dialog->findChild<QLineEdit *>(QStringLiteral("edName"))->setText(QStringLiteral("Barn on the hill"));
        dialog->findChild<QPushButton *>(QStringLiteral("pbSave"))->click();
    });
    user.start(10);
    if (sender == QLatin1String("corner"))
        corner->click();
    else if (auto *action = f.window->findChild<QAction *>(sender))
        action->trigger();
    else
        f.window->findChild<QAbstractButton *>(sender)->click();
    user.stop();
    QCOMPARE(dialogs, 1);
    QVERIFY(!corner->isVisibleTo(f.window.get()));
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const SimEskolStudy *hypothesis = f.program->core().project().study(kGeneralHypothesis);
    QVERIFY(hypothesis);
    QVERIFY2(hypothesis->exchange.contains("Barn on the hill"), hypothesis->exchange.left(400).constData());
}

void TestMainWindowProject::refusedGeneralHypothesisIsTold_data()
{
    QTest::addColumn<bool>("placedSite"); // else the default location is sent
    QTest::newRow("the project's site") << true;
    QTest::newRow("the default location") << false;
}

// The user saves the project-data dialog and the program refuses the general hypotheses sent
// then: once the action has ended the window says so, before its ready hint.
void TestMainWindowProject::refusedGeneralHypothesisIsTold()
{
    QFETCH(bool, placedSite);
    ProjectFixture f(QStringLiteral("6.3.1.0"), false, placedSite);
    f.program->faults().set(BoxMethod::CreateStudy, SimEskolFaults::answer(0, 1));
    int dialogs = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits("VantrelDataProject"))
            return;
        ++dialogs;
        dialog->findChild<QPushButton *>(QStringLiteral("pbSave"))->click();
    });
    user.start(10);
    f.ui()->wr00_rb2_Climatic->click();
    user.stop();
    QCOMPARE(dialogs, 1);
    QVERIFY(!f.generalHypothesisSent());
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    static const QRegularExpression emphasis(QStringLiteral("%[1-4]"));
    const CTranslate *texts = CTranslate::instance();
    const QString shown = f.ui()->lbApiExplain->toPlainText();
    const int refusal = shown.indexOf(QString(texts->generalInformationRefused).remove(emphasis));
    QVERIFY2(refusal >= 0, qPrintable(shown));
    QVERIFY2(shown.indexOf(QString(texts->clickOnExport).remove(emphasis)) > refusal, qPrintable(shown));
}

void TestMainWindowProject::hostProjectDataDialog()
{
    ProjectFixture f;
    SimProjectEdit edit;
    edit.latitude = 45.5;
    edit.longitude = 4.25;
    f.scene.host().script().editProject(edit);
    f.ui()->wr00_rb1_Project->click();
    QCOMPARE(f.scene.host().recorder().count(QStringLiteral("showProjectDataDialog")), 1);
    QCOMPARE(f.window->projectData()->getHostLatitude(), 45.5);
    QCOMPARE(f.window->projectData()->getHostLongitude(), 4.25);
    QCOMPARE(Configuration::instance()->lastSection(), QStringLiteral("Nivalo"));
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

// A zoning reply while no program is installed keeps the general hypothesis for the session that
// opens once it is.
void TestMainWindowProject::pendingHypothesisReachesALaterSession()
{
    ProjectFixture f{QString()};
    QVERIFY(!f.window->eskolSession());
    f.window->refreshProjectData(0);
    QVERIFY(!f.generalHypothesisSent());
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.3\\Settings"),
                                     QStringLiteral("AppPath"), f.sandbox.path(QStringLiteral("Eskol")));
    f.sandbox.writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), QStringLiteral("6.3.1.0"));
    f.window->initDataAndEskolProject(true);
    QVERIFY(f.window->eskolSession());
    QVERIFY(f.generalHypothesisSent());
}

// A support file is loaded with the support material, created once in its group; the user
// places copies until he cancels and the loaded model goes. A file that imports nothing places
// nothing.
void TestMainWindowProject::supportPlacement_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("support");
    QTest::newRow("pinned, 2D frames") << "wr3_Appuis_rb1_Art" << "Appui Articulé";
    QTest::newRow("roller, 2D frames") << "wr3_Appuis_rb2_RH" << "Appui Rouleau";
    QTest::newRow("fixed, 2D frames") << "wr3_Appuis_rb3_Enc" << "Appui Encastré";
    QTest::newRow("pinned, 3D frames") << "wr4_Appuis_rb1_Art" << "Appui Articulé";
    QTest::newRow("roller, 3D frames") << "wr4_Appuis_rb2_RH" << "Appui Rouleau";
    QTest::newRow("fixed, 3D frames") << "wr4_Appuis_rb3_Enc" << "Appui Encastré";
}

// A support button imports the plug-in folder's support file and lets the user place copies at
// the picked points: each copy a support of its kind in the material "Appuis" (made once, in the
// group "Statique"), the imported template gone.
void TestMainWindowProject::supportPlacement()
{
    QFETCH(QString, button);
    QFETCH(QString, support);
    ProjectFixture f;
    copyShippedFolder(QStringLiteral("Appuis Statique"), f.pluginFolder());
    SimHost &host = f.scene.host();
    const QVector<SyElementId> before = host.elementIds();
    const QVector<HostXYZ> points = {{1000, 0, 0}, {5000, 0, 3000}};
    for (const HostXYZ &point : points)
        host.script().place(point);
    host.script().cancelPlacement();
    // The user opens the frame section and its supports first: closed ones take no clicks.
    const QString section = button.left(3);
    const QStringList openers = {section + QStringLiteral("_l0_button"), section + QStringLiteral("_Appuis_l0_button")};
    for (const QString &opener : openers)
        f.window->findChild<QAbstractButton *>(opener)->click();
    auto *radio = f.window->findChild<QAbstractButton *>(button);
    QVERIFY(radio && radio->isEnabled());
    radio->click();
    radio->click();
    QVector<SyElementId> placed = host.elementIds();
    for (SyElementId id : before)
        placed.removeOne(id);
    QCOMPARE(placed.size(), points.size());
    for (int i = 0; i < placed.size(); ++i) {
        const SimElement *element = host.element(placed.at(i));
        QCOMPARE(element->name, support);
        QCOMPARE(host.materialName(element->material), QStringLiteral("Appuis"));
        QVERIFY(isSupportElement(f.scene.factory(), element->id, false));
        QCOMPARE(element->end.x, points.at(i).x);
        QCOMPARE(element->end.z, points.at(i).z);
        QVERIFY(element->start.z < element->end.z);
    }
    QCOMPARE(host.recorder().count(QStringLiteral("createMaterial")), 1);
    QStringList groups;
    for (const SimCall &call : host.recorder().calls()) {
        if (call.operation.endsWith(QLatin1String("setMaterialGroup")))
            groups << call.arguments;
    }
    QCOMPARE(groups.size(), 1);
    QVERIFY2(groups.first().contains(QLatin1String("Statique")), qPrintable(groups.first()));
}

// A support file that is missing places nothing and leaves the model as it was.
void TestMainWindowProject::missingSupportFile()
{
    ProjectFixture f;
    SimHost &host = f.scene.host();
    const int before = host.elementIds().size();
    host.script().place(HostXYZ{1000, 0, 0});
    host.script().cancelPlacement();
    f.ui()->wr3_l0_button->click();
    f.ui()->wr3_Appuis_l0_button->click();
    f.ui()->wr3_Appuis_rb1_Art->click();
    QCOMPARE(host.elementIds().size(), before);
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

void TestMainWindowProject::sampleStudies_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    QTest::newRow("rafter") << "actionTrialRafter" << "WStrRafter" << "Chevron (1).eebox6";
    QTest::newRow("purlin") << "actionTrialPurlin" << "WStrPurlin" << "Panne (2).eebox6";
    QTest::newRow("bracing") << "actionTrialBracing" << "BracingWithDiaphragm" << "CVT (3).eebox6";
    QTest::newRow("2D frame") << "actionTrialEtecto2D" << "ETecto2D" << "2D (4).eebox6";
    QTest::newRow("3D frame") << "actionTrialEtecto3D" << "ETecto3D" << "3D (5).eebox6";
}

// The sample file the build ships in the plug-in folder becomes a study of the program; the
// window keeps no study.
void TestMainWindowProject::sampleStudies()
{
    QFETCH(QString, action);
    QFETCH(QString, type);
    QFETCH(QString, file);
    ProjectFixture f;
    const QString label = file.section(QLatin1Char('.'), 0, 0);
    const QString shipped = f.sandbox.path(QStringLiteral("Profile/API.x64/Vantrel/Exemple/") + file);
    QVERIFY(QDir().mkpath(QFileInfo(shipped).absolutePath()));
    QVERIFY(QFile::copy(QStringLiteral(VANTREL_PLUGIN_FOLDER_DIR "/Exemple/") + file, shipped));
    f.window->findChild<QAction *>(action)->trigger();
    QStringList created;
    for (const SimEskolStudy &study : f.program->core().project().studies()) {
        if (study.label == label)
            created << study.type;
    }
    QCOMPARE(created, QStringList{type});
    QVERIFY(f.window->eskolSession()->studies().isEmpty());
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

QTEST_MAIN(TestMainWindowProject)
#include "tst_mainwindowproject.moc"
