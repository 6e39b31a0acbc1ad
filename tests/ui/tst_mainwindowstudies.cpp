// The study buttons of the main window and the study run: which study each button builds, the
// caption, the remembered section and the Esc hint of each slot, and runs in the analysis
// program served in process over a rafter of the simulated host: a study kept, one given up
// (cancelled pick, dismissed naming) and a connection run that asks for two redo passes; what the
// user reads once a study the program refused has ended, the studies a refusal leaves listed
// and "Open Eskol" on them or on a study the program lost, a study the program does not make
// current, a round column's section; the parts-connection dialog over the selection.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/StudyExpress_Ridge.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/PerFunctionFixture.h"
#include "support/RoadStudy.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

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
        writeAnalysisProject(programStudies);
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
    // As the user does: the section's header first, for a steel connection the steel panel and
    // the sub-panel of the button's row, then the button; forced: whether or not the window lets
    // the user reach it.
    void press(const QString &name, bool forced = false) const
    {
        window->findChild<QAbstractButton *>(name.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_l0_button"))->click();
        const QString row = name.section(QLatin1Char('_'), 2, 2);
        if (QStringList{"PoutrePoteau", "PoutrePoutre", "PiedsPoteau"}.contains(row)) {
            window->findChild<QAbstractButton *>(QStringLiteral("wr5_Steel_l0_button"))->click();
            if (name.startsWith(QLatin1String("wr5_rb")))
                window->findChild<QAbstractButton *>(name.section(QLatin1Char('_'), 0, 2))->click();
        }
        for (QWidget *widget = button(name); forced && widget; widget = widget->parentWidget())
            widget->setEnabled(true);
        button(name)->click();
    }
    QWidget *container(const QString &name) const { return window->findChild<QWidget *>(name); }
    QString lastSection() const { return Configuration::instance()->lastSection(); }
    QString status() const { return ui()->lbApiExplain->toPlainText(); }
    // The rafter of the "Rafter" button, named, on two cross beams near its ends (20 and 21);
    // the user picks it, then confirms the supports.
    void pickRafterOnSupports()
    {
        scene.host().element(7)->name = QStringLiteral("Chevron Sud");
        scene.beam().id(20).from(50, -200, -150).to(50, 200, -150).section(100, 100).add();
        scene.beam().id(21).from(2950, -200, -150).to(2950, 200, -150).section(100, 100).add();
        scene.host().script().pick({7});
        scene.host().script().pick({20, 21});
    }
};

// A catalogue text as the status view shows it: without its emphasis.
QString plainText(const QString &text)
{
    static const QRegularExpression emphasis(QStringLiteral("%[1-4]"));
    return QString(text).remove(emphasis);
}

const QString kReadyHint = QStringLiteral("Click on the export of your choice.");

} // namespace

class TestMainWindowStudies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void studyOfEachButton_data();
    void studyOfEachButton();
    void sectionOfEachSlot_data();
    void sectionOfEachSlot();
    void buttonsThatBuildNothing_data();
    void buttonsThatBuildNothing();
    void woodButtonsKeptDisabled_data();
    void woodButtonsKeptDisabled();
    void studyGivenUpOrKept_data();
    void studyGivenUpOrKept();
    void redoPasses();
    void refusedStudyIsReadAfterTheRun_data();
    void refusedStudyIsReadAfterTheRun();
    void openEskolOnAStudyTheProgramLost();
    void refusedSaveOfOpenEskolIsTold();
    void refusedStudyIsNotListed_data();
    void refusedStudyIsNotListed();
    void studyNotMadeCurrentIsTold_data();
    void studyNotMadeCurrentIsTold();
    void roundColumnKeepsItsSection_data();
    void roundColumnKeepsItsSection();
    void connexionDialog_data();
    void connexionDialog();

private:
    // The window of the current test function, built for its first row and kept for the next
    // ones: for rows that press a button and read what it built, not what a run left behind.
    StudyFixture &sharedFixture();

    PerFunctionFixture<StudyFixture> m_shared;
};

void TestMainWindowStudies::init()
{
    m_shared.keepForCurrentFunction();
}

void TestMainWindowStudies::cleanupTestCase()
{
    m_shared.reset();
}

StudyFixture &TestMainWindowStudies::sharedFixture()
{
    // Nothing a former row noted counts for this one.
    StudyWindow *window = m_shared.get().studyWindow;
    window->recorded.reset();
    window->abortHiddenInRun = false;
    window->captionInRun = QString();
    window->runContainer = QString();
    window->finished.clear();
    return m_shared.get();
}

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
    QTest::newRow("2D vertical") << "wr3_rb1_Verticale" << 16 << "ETecto2D" << "2DVerticalExpress"
                                 << "2D Vertical" << -1;
    QTest::newRow("2D horizontal") << "wr3_rb2_Horizontale" << 16 << "ETecto2D" << "2DHorizontalExpress"
                                   << "2D Horizontal" << -1;
    QTest::newRow("2D general") << "wr3_rb3_X" << 16 << "ETecto2D" << "2DGeneral" << "2D General" << -1;
    QTest::newRow("3D beam structures") << "wr4_rb1_Standard" << 19 << "ETecto3D" << "3DMembers"
                                        << "3D Beam structures" << -1;
    QTest::newRow("beam to column by cleats") << "wr5_rb4_PoutrePoteau_Cleats" << 29 << "SJntACLT" << ""
                                              << "Connect By cleats" << -1;
    QTest::newRow("beam splice") << "wr5_rb5_PoutrePoutre_Splices" << 31 << "SJntBSPL" << "" << "Connect By splices"
                                 << -1;
    QTest::newRow("beam to beam by cleats") << "wr5_rb5_PoutrePoutre_Cleats" << 32 << "SJntFEP" << ""
                                            << "Connect By cleats" << -1;
    QTest::newRow("wood gash") << "wr5_rb1_Gash_ArbaEntrait" << 22 << "WJntGash1" << "" << "Connect Ridge Entrait" << -1;
    QTest::newRow("wood fasteners") << "wr5_rb2_Directs" << 26 << "WJntJuxt" << "" << "Connect Direct by organs" << -1;
    QTest::newRow("wood plates") << "wr5_rb3_Plates" << 27 << "WJntJuxtPlate" << "" << "Connect By Plates" << -1;
    QTest::newRow("pinned column base") << "wr5_rb6_PiedsPoteau_Art" << 34 << "SJntBASEA" << "" << "Connect Articule"
                                        << -1;
    QTest::newRow("fixed column base") << "wr5_rb6_PiedsPoteau_Enc" << 33 << "SJntBASEC" << "" << "Connect Encastre"
                                       << -1;
    QTest::newRow("steel beam column") << "wr5_pb4_PoutrePoteau" << 28 << "SJntBEPC" << "" << "Connect Beam Column" << -1;
    QTest::newRow("steel beam column by plates") << "wr5_rb4_PoutrePoteau_Plates" << 28 << "SJntBEPC" << ""
                                                 << "Connect By plates" << -1;
    QTest::newRow("steel beam beam") << "wr5_pb5_PoutrePoutre" << 30 << "SJntBEPB" << "" << "Connect Beam Beam" << -1;
    QTest::newRow("steel beam beam by plates") << "wr5_rb5_PoutrePoutre_Plates" << 30 << "SJntBEPB" << ""
                                               << "Connect By plates" << -1;
}

void TestMainWindowStudies::studyOfEachButton()
{
    QFETCH(QString, button);
    StudyFixture &f = sharedFixture();
    QVERIFY(f.window->eskolSession());
    // The window keeps the wood gash and plate buttons disabled; enabled, they build their study.
    f.press(button, true);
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
    QTest::newRow("2D") << "wr3_rb2_Horizontale" << "Computation in progress: 2D Structures > Horizontal"
                        << "Etecto2D" << "wr3_l1_Contains1" << false;
    QTest::newRow("3D") << "wr4_rb1_Standard" << "Computation in progress: 3D Structures > Beam structures"
                        << "Etecto3D" << "wr4_l1_Contains1" << false;
    QTest::newRow("steel connections") << "wr5_rb5_PoutrePoutre_Plates" << "Computation in progress: Connections > By plates"
                                       << "Connect" << "wr5_l1_Contains1" << false;
}

void TestMainWindowStudies::sectionOfEachSlot()
{
    QFETCH(QString, button);
    StudyFixture &f = sharedFixture();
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
    QTest::newRow("notch joint with bracing") << "wr5_rb1_Gash_CFArbaEntrait";
    QTest::newRow("no push button") << "";
}

void TestMainWindowStudies::woodButtonsKeptDisabled_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("notch joints header") << "wr5_rb1_Entailles" << false;
    QTest::newRow("gash") << "wr5_rb1_Gash_ArbaEntrait" << false;
    QTest::newRow("notch joint with bracing") << "wr5_rb1_Gash_CFArbaEntrait" << false;
    QTest::newRow("notch joint at the post") << "wr5_rb1_Gash_ArbaPoincon" << false;
    QTest::newRow("notch joint with bracing at the post") << "wr5_rb1_Gash_CFPoincon" << false;
    QTest::newRow("plates") << "wr5_rb3_Plates" << false;
    QTest::newRow("fasteners") << "wr5_rb2_Directs" << true;
}

// Of the wood connections only the fastener study can be started from the window.
void TestMainWindowStudies::woodButtonsKeptDisabled()
{
    QFETCH(QString, button);
    StudyFixture &f = sharedFixture();
    QAbstractButton *widget = f.window->findChild<QAbstractButton *>(button);
    QVERIFY(widget);
    // Whatever the accordion does with the section around it.
    QTEST(widget->isEnabledTo(f.window->findChild<QWidget *>(QStringLiteral("wr5_Wood_l1_Contains"))), "enabled");
}

void TestMainWindowStudies::buttonsThatBuildNothing()
{
    QFETCH(QString, button);
    StudyFixture &f = sharedFixture();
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

void TestMainWindowStudies::refusedStudyIsReadAfterTheRun_data()
{
    QTest::addColumn<bool>("existing"); // the program holds the rafter's study: "Yes" to replace it
    QTest::addColumn<int>("fault");     // the call the program refuses
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("autoSave"); // the project is saved after each study
    const CTranslate *texts = CTranslate::instance();
    QTest::newRow("new study refused") << false << int(BoxMethod::CreateStudy) << texts->studyNotCreated << true;
    QTest::newRow("replacement refused, old study removed")
        << true << int(BoxMethod::CreateStudy) << texts->studyRemovedNewRefused << false;
    // The file holds what the program held: opened again, the program holds the old study again.
    QTest::newRow("replacement refused, old study back from the file")
        << true << int(BoxMethod::CreateStudy) << texts->studyNotReplaced << true;
    QTest::newRow("old study not removed") << true << int(BoxMethod::RemoveStudy) << texts->studyNotReplaced << true;
}

// The user presses "Rafter", picks the rafter, confirms its supports (and replaces the study the
// program holds); the program refuses. Once the run is over the window still says so, before
// its ready hint, and confirms no study.
void TestMainWindowStudies::refusedStudyIsReadAfterTheRun()
{
    QFETCH(bool, existing);
    QFETCH(int, fault);
    QFETCH(QString, told);
    QFETCH(bool, autoSave);
    StudyFixture f(existing ? QStringList{QStringLiteral("WStrRafter_7_0")} : QStringList());
    Configuration::instance()->setAutoSaveProject(autoSave);
    f.studyWindow->recordOnly = false;
    f.pickRafterOnSupports();
    if (existing)
        f.boxes.click(QMessageBox::Yes);
    f.program->faults().set(BoxMethod(fault), SimEskolFaults::answer(0, 1));

    f.press(QStringLiteral("wr0_rb1_Chevron"));

    QCOMPARE(f.scene.host().script().pendingPicks(), 0);
    QCOMPARE(f.boxes.pending(), 0);
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const QString shown = f.status();
    const int refusal = shown.indexOf(plainText(told));
    QVERIFY2(refusal >= 0, qPrintable(shown));
    QVERIFY2(shown.indexOf(kReadyHint) > refusal, qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("created in Eskol")), qPrintable(shown));
}

// The program no longer holds the rafter's study the session created (the user removed it in
// the program); "Open Eskol" then targets that study: the user is told it is not in the
// project, and the program is not shown.
void TestMainWindowStudies::openEskolOnAStudyTheProgramLost()
{
    StudyFixture f;
    f.studyWindow->recordOnly = false;
    f.pickRafterOnSupports();
    f.press(QStringLiteral("wr0_rb1_Chevron"));
    QVERIFY(f.program->core().project().removeStudy(QStringLiteral("WStrRafter_7_0")));
    QVERIFY(f.ui()->actionOpenEskol->isEnabled());

    f.ui()->actionOpenEskol->trigger();

    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const QString shown = f.status();
    const QString told = QStringLiteral("The study \"Chevron Sud (7)\" is not in the Eskol project");
    QVERIFY2(shown.contains(told), qPrintable(shown));
    QVERIFY2(shown.indexOf(kReadyHint) > shown.indexOf(told), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("Ongoing study")), qPrintable(shown));
}

// "Open Eskol" shows the rafter's study and saves the project, which the program refuses: once
// the action has ended the window says the project was not saved, before its ready hint.
void TestMainWindowStudies::refusedSaveOfOpenEskolIsTold()
{
    StudyFixture f;
    f.studyWindow->recordOnly = false;
    f.pickRafterOnSupports();
    f.press(QStringLiteral("wr0_rb1_Chevron"));
    QVERIFY(f.ui()->actionOpenEskol->isEnabled());
    f.program->faults().set(BoxMethod::SaveProject, SimEskolFaults::answer(0));

    f.ui()->actionOpenEskol->trigger();

    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const QString shown = f.status();
    const QString told = plainText(CTranslate::instance()->projectNotSaved);
    QVERIFY2(shown.count(told) == 1, qPrintable(shown));
    QVERIFY2(shown.indexOf(kReadyHint) > shown.indexOf(told), qPrintable(shown));
}

void TestMainWindowStudies::refusedStudyIsNotListed_data()
{
    QTest::addColumn<int>("answer"); // to the question whether the first study is to be replaced
    QTest::addColumn<int>("fault");  // the call the program refuses
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("autoSave"); // the project is saved after each study
    QTest::newRow("new study refused") << int(QMessageBox::No) << int(BoxMethod::CreateStudy)
                                       << QStringList{QStringLiteral("WStrRafter_7_0")} << true;
    QTest::newRow("replacement refused, old study removed")
        << int(QMessageBox::Yes) << int(BoxMethod::CreateStudy) << QStringList() << false;
    QTest::newRow("replacement refused, old study back from the file")
        << int(QMessageBox::Yes) << int(BoxMethod::CreateStudy) << QStringList{QStringLiteral("WStrRafter_7_0")}
        << true;
    QTest::newRow("old study not removed") << int(QMessageBox::Yes) << int(BoxMethod::RemoveStudy)
                                           << QStringList{QStringLiteral("WStrRafter_7_0")} << true;
}

// The user makes the rafter's study, then a second one of the same rafter (a new one, or the
// first replaced), which the program refuses: the session lists only what the program holds,
// and "Open Eskol" aims at a study the program has, or is not offered.
void TestMainWindowStudies::refusedStudyIsNotListed()
{
    QFETCH(int, answer);
    QFETCH(int, fault);
    QFETCH(QStringList, listed);
    QFETCH(bool, autoSave);
    StudyFixture f;
    f.studyWindow->recordOnly = false;
    f.pickRafterOnSupports();
    f.press(QStringLiteral("wr0_rb1_Chevron"));
    QVERIFY(f.program->core().project().study(QStringLiteral("WStrRafter_7_0")));
    Configuration::instance()->setAutoSaveProject(autoSave);
    f.scene.host().script().pick({7});
    f.scene.host().script().pick({20, 21});
    f.boxes.click(answer);
    f.program->faults().set(BoxMethod(fault), SimEskolFaults::answer(0, 1));
    f.press(QStringLiteral("wr0_rb1_Chevron"));
    QCOMPARE(f.boxes.pending(), 0);

    QStringList kept;
    for (const EskolBoxStudy *study : f.window->eskolSession()->studies())
        kept << study->uId();
    QCOMPARE(kept, listed);
    QStringList held;
    for (const SimEskolStudy &study : f.program->core().project().studies())
        held << study.name;
    for (const QString &uId : kept)
        QVERIFY2(held.contains(uId), qPrintable(held.join(QLatin1Char(' '))));
    QCOMPARE(f.ui()->actionOpenEskol->isEnabled(), !listed.isEmpty());
    if (listed.isEmpty())
        return;
    f.ui()->actionOpenEskol->trigger();
    QCOMPARE(f.program->core().currentStudy(), listed.last());
    const QString shown = f.status();
    QVERIFY2(!shown.contains(QStringLiteral("is not in the Eskol project")), qPrintable(shown));
    QVERIFY2(shown.contains(kReadyHint), qPrintable(shown));
}

void TestMainWindowStudies::studyNotMadeCurrentIsTold_data()
{
    QTest::addColumn<bool>("openEskol"); // else the program refuses to make the new study current
    QTest::newRow("Open Eskol") << true;
    QTest::newRow("new study") << false;
}

// The program holds the rafter's study but does not make it current: it is not shown, and once
// the action has ended the user reads that the study was not opened, before the ready hint.
void TestMainWindowStudies::studyNotMadeCurrentIsTold()
{
    QFETCH(bool, openEskol);
    StudyFixture f;
    f.studyWindow->recordOnly = false;
    f.pickRafterOnSupports();
    if (openEskol)
        f.press(QStringLiteral("wr0_rb1_Chevron"));
    f.program->faults().set(BoxMethod::ChangeCurrentStudy, SimEskolFaults::answer(0, 1));
    if (openEskol)
        f.ui()->actionOpenEskol->trigger();
    else
        f.press(QStringLiteral("wr0_rb1_Chevron"));

    QVERIFY(f.program->core().project().study(QStringLiteral("WStrRafter_7_0")));
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const QString shown = f.status();
    const QString told = CTranslate::instance()->studyNotShown.arg(QStringLiteral("Chevron Sud (7)"));
    QVERIFY2(shown.contains(told), qPrintable(shown));
    QVERIFY2(shown.indexOf(kReadyHint) > shown.indexOf(told), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("Ongoing study")), qPrintable(shown));
    QCOMPARE(f.window->eskolSession()->studies().size(), 1);
}

void TestMainWindowStudies::roundColumnKeepsItsSection_data()
{
    QTest::addColumn<QString>("kind"); // of the host element
    QTest::newRow("round post") << "round";
    QTest::newRow("square post") << "post";
}

// The user presses "Column" and picks a post 120 mm across, which the program keeps as it was
// sent: the run ends without a section change to report.
void TestMainWindowStudies::roundColumnKeepsItsSection()
{
    QFETCH(QString, kind);
    StudyFixture f;
    f.studyWindow->recordOnly = false;
    f.scene.element(kind).id(30).name(QStringLiteral("Poteau Rond")).from(0, 1000, 0).to(0, 1000, 3000)
        .section(120, 120).material(QStringLiteral("C24")).add();
    f.scene.host().script().pick({30});
    f.press(QStringLiteral("wr0_rb6_Poteaux"));

    QCOMPARE(f.scene.host().script().pendingPicks(), 0);
    QCOMPARE(f.window->eskolSession()->studies().size(), 1);
    const QString shown = f.status();
    QVERIFY2(shown.contains(QStringLiteral("created in Eskol")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("Section:")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("Modification")), qPrintable(shown));
}

void TestMainWindowStudies::connexionDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("connectorParts");
    QTest::addColumn<QStringList>("candidates");

    // The rafter has no name: it offers none.
    const QStringList selected{QStringLiteral("Poteau"), QStringLiteral("Tirefond")};
    QTest::newRow("2D, every part may connect") << "wr3_rb4_Connexion" << QStringList{QStringLiteral("ALL")} << selected;
    QTest::newRow("3D, no connector list") << "wr4_rb3_Connexion" << QStringList() << selected;
    QTest::newRow("2D, named connectors") << "wr3_rb4_Connexion"
                                          << QStringList{QStringLiteral("Tirefond"), QStringLiteral("Boulon")}
                                          << QStringList{QStringLiteral("Tirefond")};
}

void TestMainWindowStudies::connexionDialog()
{
    QFETCH(QString, button);
    QFETCH(QStringList, connectorParts);
    StudyFixture f;
    // Selected: the rafter (7), a post, a support, a connector; not selected: a second post and
    // a line, which the frame sections hide.
    f.scene.post().id(8).name(QStringLiteral("Poteau")).from(0, 0, -2000).to(0, 0, 0).section(100, 100).add()
        .support().id(9).from(3000, 0, -100).to(3000, 0, 0).section(100, 100).add()
        .element(QStringLiteral("connector")).id(10).name(QStringLiteral("Tirefond")).from(0, 0, 0).to(0, 0, 100).section(8, 8).add()
        .post().id(11).name(QStringLiteral("Potelet")).from(3000, 0, -2000).to(3000, 0, 0).section(100, 100).add()
        .line().id(12).name(QStringLiteral("Axe")).from(0, 0, 0).to(0, 1000, 0).add();
    for (SyElementId id : {7, 8, 9, 10})
        f.scene.host().element(id)->active = true;
    f.window->projectData()->setConnectorParts(connectorParts);

    QStringList offered;
    bool lineShownInDialog = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        const auto *list = dialog ? dialog->findChild<QListWidget *>(QStringLiteral("listPartsConnection")) : nullptr;
        if (!list)
            return;
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        lineShownInDialog = f.scene.host().element(12)->visible;
        closer.stop();
        dialog->close();
    });
    closer.start(20);
    f.press(button);
    QVERIFY(!closer.isActive());

    QTEST(offered, "candidates");
    // The connection display shows every element while the dialog is open, the section's after.
    QVERIFY(lineShownInDialog);
    QVERIFY(!f.scene.host().element(12)->visible);
    QCOMPARE(f.scene.host().factory()->getElementController()->getActiveElementIds()->count(), 0);
}

QTEST_MAIN(TestMainWindowStudies)
#include "tst_mainwindowstudies.moc"
