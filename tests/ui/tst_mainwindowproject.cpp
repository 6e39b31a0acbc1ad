// The main window's actions on the analysis project and its init file, the export switches, the
// support hint, the zoning replies with the corner button and the general hypothesis, and the
// report opened after a login, on the simulated host with the analysis program served in process
// and the file-dialog and message-box seams.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "projectdata/DataProject.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "support/LoopbackHttpServer.h"
#include "support/ElementFileCopy.h"
#include "support/MainWindowFixture.h"
#include "support/ProgramLog.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

namespace {

const QString kGeneralHypothesis = QStringLiteral("GHSnowWindSeism_1");

// A shown window with its analysis project open; the zoning service never answers the request of
// the start, so that only the test's own replies reach the window.
struct ProjectFixture : MainWindowFixture
{
    LoopbackHttpServer zoning;

    explicit ProjectFixture(const QString &eskolVersion = QStringLiteral("6.3.1.0"))
        : MainWindowFixture(options(eskolVersion))
    {
        FileDialogSeam::reset();
        if (!zoning.listen())
            qFatal("loopback server");
        zoning.answer("POST", "/api_vantrel", HttpAnswer::silence());
        WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                         zoning.baseAddress().toString());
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

} // namespace

class TestMainWindowProject : public QObject
{
    Q_OBJECT

private slots:
    void projectFile_data();
    void projectFile();
    void initFile_data();
    void initFile();
    void resetToTheDefaultProject();
    void zoningReply_data();
    void zoningReply();
    void zoningError_data();
    void zoningError();
    void reportGeometry();
    void reportOnlyAfterALogin_data();
    void reportOnlyAfterALogin();
    void exportSwitches();
    void supportHint();
    void standAloneStart_data();
    void standAloneStart();
    void hostProjectDataDialog();
    void pendingHypothesisReachesALaterSession();
    void supportPlacement();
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
void TestMainWindowProject::supportPlacement()
{
    ProjectFixture f;
    const QString folder = f.pluginFolder() + QStringLiteral("/Appuis Statique/");
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY2(writeElementFileCopy(QStringLiteral("BL M16-2RD-1E"), folder + QStringLiteral("Articulé.3dc"), {}, &error),
             qPrintable(error));
    SimHost &host = f.scene.host();
    const int before = host.elementIds().size();
    host.script().place(HostXYZ{1000, 0, 0});
    host.script().cancelPlacement();
    QVERIFY(QMetaObject::invokeMethod(f.window.get(), "supportArtClick"));
    const QVector<SyElementId> after = host.elementIds();
    QCOMPARE(after.size(), before + 1);
    const SimElement *placed = host.element(after.last());
    QCOMPARE(host.materialName(placed->material), QStringLiteral("Appuis"));
    const SyMaterialId material = placed->material;

    // Rouleau.3dc is not there: the material stays the one made before, nothing is placed.
    QVERIFY(QMetaObject::invokeMethod(f.window.get(), "supportRHClick"));
    QCOMPARE(host.elementIds().size(), before + 1);
    QCOMPARE(f.scene.factory()->getMaterialController()->getMaterialId(u"Appuis"), material);
    QCOMPARE(host.recorder().count(QStringLiteral("createMaterial")), 1);
    QCOMPARE(host.recorder().count(QStringLiteral("setMaterialGroup")), 1);
    bool grouped = false;
    for (const SimCall &call : host.recorder().calls())
        grouped = grouped || (call.operation.endsWith(QLatin1String("setMaterialGroup")) && call.arguments.contains(QLatin1String("Statique")));
    QVERIFY(grouped);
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
