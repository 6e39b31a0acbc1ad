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
#include "support/MainWindowFixture.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QFileInfo>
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

QTEST_MAIN(TestMainWindowProject)
#include "tst_mainwindowproject.moc"
