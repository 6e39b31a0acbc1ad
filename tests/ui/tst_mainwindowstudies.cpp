// The study buttons of the main window and the study run: which study each button builds, the
// caption, the remembered section and the Esc hint of each slot, and runs in the analysis
// program served in process over a rafter of the simulated host: a study kept, one given up
// (cancelled pick, dismissed naming) and a connection run that asks for two redo passes.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/StudyExpress_Ridge.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/RoadStudy.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QMessageBox>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

namespace {

const QString kSelfMade = QStringLiteral("(self-made)");

// A window that notes what reaches the run and its end step. With `recordOnly` a study from a
// button is kept here instead of being run.
class StudyWindow : public VantrelMainWindow
{
public:
    using VantrelMainWindow::VantrelMainWindow;

    void runStudy(std::unique_ptr<EskolBoxStudy> study, QWidget *container) override
    {
        abortHiddenInRun = form()->lbAbort->isHidden();
        captionInRun = QTextDocumentFragment::fromHtml(form()->lbCalculEnCours->text()).toPlainText();
        runContainer = container ? container->objectName() : QString();
        if (recordOnly)
            recorded = std::move(study);
        else
            VantrelMainWindow::runStudy(std::move(study), container);
    }
    void finishStudy(QWidget *container, const QString &result, const QString &uid) override
    {
        finished << QStringList{container ? container->objectName() : QString(), result, uid};
        VantrelMainWindow::finishStudy(container, result, uid);
    }

    bool recordOnly = true;
    std::unique_ptr<EskolBoxStudy> recorded;
    bool abortHiddenInRun = false;
    QString captionInRun;
    QString runContainer;
    QList<QStringList> finished;
};

// A road study that tells the test when it is gone.
class ProbedStudy : public RoadStudy
{
public:
    ProbedStudy(EskolBoxProject *project, std::shared_ptr<int> probe) : RoadStudy(project, 2), m_probe(std::move(probe)) {}

private:
    std::shared_ptr<int> m_probe;
};

// A connection study whose first pass and each redo pass answer in turn from `answers`, with
// the assembly of the host project as its stored document.
class RedoStudy : public RoadStudy
{
public:
    explicit RedoStudy(EskolBoxProject *project) : RoadStudy(project, 28, QStringLiteral("Beam Column")) {}

    bool isSteelConnection() const override { return true; }
    QString readStoredDocument() const override { return QStringLiteral("<Assembly/>"); }
    bool updateStudy(bool *cancelled) override
    {
        redoFlags << connectFlag();
        return RoadStudy::updateStudy(cancelled);
    }
    QString applyConnectionDocument(XmlDocument &document, bool redo) override
    {
        RoadStudy::applyConnectionDocument(document, redo);
        return nextAnswer();
    }
    QString readStudyXProperties(const QString &file) override
    {
        RoadStudy::readStudyXProperties(file);
        return nextAnswer();
    }

    QStringList answers;
    QList<bool> redoFlags;

private:
    QString nextAnswer() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};

// A shown window in English on a rafter (id 7), its analysis project open; the zoning service
// is a local one that never answers.
struct StudyFixture : MainWindowFixture
{
    StudyWindow *studyWindow = nullptr;
    LoopbackHttpServer zoning;

    // The analysis project holds studies of these names.
    explicit StudyFixture(const QStringList &programStudies = {}) : MainWindowFixture(options())
    {
        if (!zoning.listen())
            qFatal("loopback server");
        zoning.answer("POST", "/api_vantrel", HttpAnswer::silence());
        WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                         zoning.baseAddress().toString());
        scene.rafter().id(7).from(0, 0, 0).to(3000, 0, 0).section(100, 200).material(QStringLiteral("C24")).add();
        auto created = std::make_unique<StudyWindow>(nullptr, scene.factory(), &translator);
        studyWindow = created.get();
        window = std::move(created);
        SimEskolProject project;
        for (const QString &name : programStudies) {
            SimEskolStudy study;
            study.name = name;
            study.type = name.section(QLatin1Char('_'), 0, 0);
            project.studies().append(study);
        }
        project.save(analysisProjectFile());
        show();
    }
    static Options options()
    {
        Options o;
        o.hostLanguage = QStringLiteral("en_US");
        o.createWindow = false;
        return o;
    }
    QPushButton *button(const QString &name) const { return window->findChild<QPushButton *>(name); }
    // As the user does: the section's header first, then the button.
    void press(const QString &name) const
    {
        window->findChild<QAbstractButton *>(name.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_l0_button"))->click();
        button(name)->click();
    }
    QWidget *container(const QString &name) const { return window->findChild<QWidget *>(name); }
    QString lastSection() const { return Configuration::instance()->lastSection(); }
};

} // namespace

class TestMainWindowStudies : public QObject
{
    Q_OBJECT

private slots:
    void studyOfEachButton_data();
    void studyOfEachButton();
    void sectionOfEachSlot_data();
    void sectionOfEachSlot();
    void buttonsThatBuildNothing_data();
    void buttonsThatBuildNothing();
    void studyGivenUpOrKept_data();
    void studyGivenUpOrKept();
    void redoPasses();
};

void TestMainWindowStudies::studyOfEachButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ridgePosition"); // -1: not a ridge study

    QTest::newRow("rafter") << "wr0_rb1_Chevron" << 2 << "WStrRafter" << "" << "Rafter" << -1;
    QTest::newRow("purlin") << "wr0_rb2_Pannes" << 3 << "WStrPurlin" << "" << "Purlin" << -1;
    QTest::newRow("roof beam") << "wr0_rb3_Arba" << 4 << "WStrRidge" << "" << "Roof beam" << 0;
    QTest::newRow("hip or valley") << "wr0_rb4_Aretier" << 4 << "WStrRidge" << "" << "Roof hip, Roof valley" << 1;
    QTest::newRow("floor beam") << "wr0_rb5_Solives" << 5 << "WStrFloor" << "" << "Floor beam" << -1;
    QTest::newRow("column") << "wr0_rb6_Poteaux" << 6 << "WStrColumn" << "" << "Column" << -1;
    QTest::newRow("generic beam") << "wr0_rb7_Generique" << 7 << "WStrSimpleGeneric" << "" << "Generic beam" << -1;
    QTest::newRow("half truss") << "wr1_rb1_DF" << 8 << "WStrTrussHT" << "" << "Half truss" << -1;
    QTest::newRow("truss Palladio") << "wr1_rb2_FP" << 9 << "WStrTrussST_P" << "" << "Truss Palladio" << -1;
    QTest::newRow("truss A") << "wr1_rb3_FA" << 10 << "WStrTrussST_A" << "" << "Truss A" << -1;
    QTest::newRow("truss B") << "wr1_rb4_FB" << 11 << "WStrTrussST_B" << "" << "Truss B" << -1;
    QTest::newRow("truss L") << "wr1_rb5_FL" << 12 << "WStrTrussST_L" << "" << "Truss L" << -1;
    QTest::newRow("truss C") << "wr1_rb6_FC" << 13 << "WStrTrussST_C" << "" << "Truss C" << -1;
    QTest::newRow("single wall") << "wr2_rb1_Paroi" << 14 << "BracingWall" << "" << "Single wall" << -1;
    QTest::newRow("rigid diaphragms") << "wr2_rb2_Ossature" << 15 << "BracingWithDiaphragm" << ""
                                      << "Rigid diaphragms" << -1;
    QTest::newRow("3D beam structures") << "wr4_rb1_Standard" << 19 << "ETecto3D" << "3DMembers"
                                        << "3D Beam structures" << -1;
}

void TestMainWindowStudies::studyOfEachButton()
{
    QFETCH(QString, button);
    StudyFixture f;
    QVERIFY(f.window->eskolSession());
    f.press(button);
    const EskolBoxStudy *study = f.studyWindow->recorded.get();
    QVERIFY(study);
    QTEST(study->type(), "type");
    QTEST(study->typeName(), "typeName");
    QTEST(study->layoutId(), "layout");
    QTEST(study->label(), "name");
    QCOMPARE(study->id(), quint64(1));
    QCOMPARE(study->version(), QStringLiteral("6.0"));
    QFETCH(int, ridgePosition);
    const auto *ridge = dynamic_cast<const StudyExpress_Ridge *>(study);
    QCOMPARE(ridge != nullptr, ridgePosition >= 0);
    if (ridge)
        QCOMPARE(ridge->positionType(), ridgePosition);
}

void TestMainWindowStudies::sectionOfEachSlot_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<bool>("abortHidden");

    QTest::newRow("simple elements") << "wr0_rb3_Arba" << "Computation in progress: Simple elements > Roof beam"
                                     << "Beam" << "wr0_l1_Contains1" << false;
    QTest::newRow("trusses") << "wr1_rb2_FP" << "Computation in progress: Predefined trusses > Truss Palladio" << "Truss"
                             << "wr1_l1_Contains1" << true;
    QTest::newRow("bracings") << "wr2_rb2_Ossature" << "Computation in progress: Bracings > Rigid diaphragms"
                              << "Wall" << "wr2_l1_Contains1" << true;
    QTest::newRow("3D") << "wr4_rb1_Standard" << "Computation in progress: 3D Structures > Beam structures"
                        << "Etecto3D" << "wr4_l1_Contains1" << false;
}

void TestMainWindowStudies::sectionOfEachSlot()
{
    QFETCH(QString, button);
    StudyFixture f;
    f.press(button);
    QVERIFY(f.studyWindow->recorded);
    QTEST(f.studyWindow->captionInRun, "caption");
    QTEST(f.lastSection(), "kind");
    QTEST(f.studyWindow->runContainer, "container");
    QTEST(f.studyWindow->abortHiddenInRun, "abortHidden");
    // The hint is back once the run is over.
    QVERIFY(!f.ui()->lbAbort->isHidden());
}

void TestMainWindowStudies::buttonsThatBuildNothing_data()
{
    QTest::addColumn<QString>("button");

    QTest::newRow("beam and shell") << "wr4_rb2_Coques";
    QTest::newRow("2D vertical, no study yet") << "wr3_rb1_Verticale";
    QTest::newRow("steel beam column, no study yet") << "wr5_rb4_PoutrePoteau_Plates";
    QTest::newRow("wood organs, no study yet") << "wr5_rb2_Directs";
    QTest::newRow("no push button") << "";
}

void TestMainWindowStudies::buttonsThatBuildNothing()
{
    QFETCH(QString, button);
    StudyFixture f;
    const QString caption = f.ui()->lbCalculEnCours->text();
    const QString section = f.lastSection();
    if (button.isEmpty()) {
        f.window->SimpleElementsButtonClick();
    } else {
        QPushButton *pushButton = f.button(button);
        QVERIFY(pushButton);
        // Whether or not the form lets the user reach it.
        for (QWidget *widget = pushButton; widget; widget = widget->parentWidget())
            widget->setEnabled(true);
        pushButton->click();
    }
    QVERIFY(!f.studyWindow->recorded);
    QVERIFY(f.studyWindow->runContainer.isNull());
    QCOMPARE(f.ui()->lbCalculEnCours->text(), caption);
    QCOMPARE(f.lastSection(), section);
}

void TestMainWindowStudies::studyGivenUpOrKept_data()
{
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("existing"); // the program has a study of the first name already
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("uid");

    QTest::newRow("kept") << true << false << true << "WStrRafter_7_0";
    QTest::newRow("pick cancelled") << false << false << false << "WStrRafter_0";
    QTest::newRow("replace question closed: ABORT") << true << true << false << "WStrRafter_7_1";
}

void TestMainWindowStudies::studyGivenUpOrKept()
{
    QFETCH(bool, picked);
    QFETCH(bool, existing);
    QFETCH(bool, kept);
    StudyFixture f(existing ? QStringList{QStringLiteral("WStrRafter_7_0")} : QStringList());
    f.studyWindow->recordOnly = false;
    f.studyWindow->finished.clear();
    if (picked)
        f.scene.host().script().pick({7});
    // A button the replace question does not offer: it is closed without an answer.
    if (existing)
        f.boxes.click(QMessageBox::Cancel);
    auto probe = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = probe;
    auto study = std::make_unique<ProbedStudy>(f.window->eskolSession(), std::move(probe));
    EskolBoxStudy *running = study.get();

    f.window->runStudy(std::move(study), f.container(QStringLiteral("wr0_l1_Contains1")));

    QCOMPARE(!watch.expired(), kept);
    const QList<EskolBoxStudy *> &studies = f.window->eskolSession()->studies();
    QCOMPARE(studies.contains(running), kept);
    QCOMPARE(studies.size(), kept ? 1 : 0);
    QCOMPARE(f.ui()->actionOpenEskol->isEnabled(), kept);
    QFETCH(QString, uid);
    QCOMPARE(f.studyWindow->finished, (QList<QStringList>{{QStringLiteral("wr0_l1_Contains1"), QString(), uid}}));
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

void TestMainWindowStudies::redoPasses()
{
    StudyFixture f;
    f.studyWindow->recordOnly = false;
    f.studyWindow->finished.clear();
    for (int pass = 0; pass < 3; ++pass)
        f.scene.host().script().pick({7});
    auto study = std::make_unique<RedoStudy>(f.window->eskolSession());
    study->answers = QStringList{QStringLiteral("REDO_ASS"), QStringLiteral("REDO_ASS"), QStringLiteral("Two members left")};
    RedoStudy *running = study.get();

    f.window->runStudy(std::move(study), f.container(QStringLiteral("wr5_l1_Contains1")));

    // Kept by the session, so still alive here.
    QVERIFY(f.window->eskolSession()->studies().contains(running));
    QCOMPARE(running->redoFlags, (QList<bool>{false, true, true}));
    // Each redo pass gets a document of its own: the one kept in the host project.
    QCOMPARE(running->calls.filter(QStringLiteral("applyConnectionDocument")),
             (QStringList{QStringLiteral("applyConnectionDocument Assembly"),
                          QStringLiteral("applyConnectionDocument Assembly")}));
    QCOMPARE(f.studyWindow->finished,
             (QList<QStringList>{{QStringLiteral("wr5_l1_Contains1"), QStringLiteral("Two members left"), running->uId()}}));
}

QTEST_MAIN(TestMainWindowStudies)
#include "tst_mainwindowstudies.moc"
