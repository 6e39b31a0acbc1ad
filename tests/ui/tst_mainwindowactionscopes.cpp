// Every slot of the main window, started as the user or a reply starts it, reaches the analysis
// program and the status view only while an action of the user is under way: what it meets is
// then told once, at that action's end. The rows come from the window's own list of slots, so a
// slot added without a way to start it here fails.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolInstallation.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "support/FileContent.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/PlainStudy.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/ComCallHandler.h"
#include "windows/ComRuntime.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QTextDocumentFragment>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Stands between the window and the program: each call is handed on, and one made while no
// action is under way is noted.
class ScopeProbe : public ComCallHandler
{
public:
    ScopeProbe(ComCallHandler *program, const VantrelMainWindow *window) : m_program(program), m_window(window) {}

    Outcome handle(const ComRequest &request, ComReply &reply) override
    {
        const QString call = boxMethodName(request.method) + QLatin1Char(' ')
            + (request.arguments.isEmpty() ? QString() : request.arguments.first().toString());
        calls << call;
        if (!m_window->isWithinAction())
            outside << QStringLiteral("program call outside an action: ") + call;
        return m_program->handle(request, reply);
    }

    QStringList calls;
    QStringList outside;

private:
    ComCallHandler *m_program;
    const VantrelMainWindow *m_window;
};

// Takes the web and file addresses the window opens, so that nothing leaves the test.
class AddressSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

// Closes every modal dialog and popup menu as soon as it shows, as a user who changes nothing.
class ModalCloser
{
public:
    ModalCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Calls back each time the widget becomes enabled.
class EnabledWatch : public QObject
{
public:
    EnabledWatch(QWidget *widget, std::function<void()> enabled) : m_widget(widget), m_enabled(std::move(enabled))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_widget && event->type() == QEvent::EnabledChange && m_widget->isEnabled())
            m_enabled();
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_enabled;
};

struct ScopeFixture : MainWindowFixture
{
    // The zoning service takes the start's request and never answers: only the test's replies
    // reach the window.
    LoopbackHttpServer zoning;
    std::unique_ptr<ScopeProbe> probe;
    QStringList statusOutside;

    // olderFormat: the project file is one an earlier version of the program wrote, which the
    // program saves only under a new name.
    explicit ScopeFixture(bool olderFormat = false) : MainWindowFixture(options())
    {
        useSilentZoningService(zoning);
        writeAnalysisProject({QStringLiteral("WStrRafter_1")});
        if (olderFormat) {
            QByteArray content = readFileContent(analysisProjectFile());
            content.replace("Version=\"6.3\"", "Version=\"6.0\"");
            writeFileContent(analysisProjectFile(), content);
        }
        probe = std::make_unique<ScopeProbe>(&program->server(), window.get());
        ComRuntime::registerClassObject(SimEskolInstallation::classId, probe.get());
        QObject::connect(ui()->lbApiExplain, &QTextEdit::textChanged, [this] {
            if (!window->isWithinAction())
                statusOutside << QStringLiteral("status view: ") + ui()->lbApiExplain->toPlainText().left(60);
        });
        show();
        Configuration::instance()->setAutoSaveProject(false);
        window->eskolSession()->keepStudy(std::make_unique<PlainStudy>(window->eskolSession(), 2, 1));
    }
    // The window's session holds the probe: it goes first.
    ~ScopeFixture()
    {
        window.reset();
        ComRuntime::registerClassObject(SimEskolInstallation::classId, &program->server());
    }

    static Options options()
    {
        Options options;
        options.pluginVersion = QStringLiteral("2.8.0.0");
        options.hostLanguage = QStringLiteral("en_GB");
        return options;
    }

    QStringList outside() const { return probe->outside + statusOutside; }
    QString statusText() const { return ui()->lbApiExplain->toPlainText(); }
    // The window as the user finds it between actions: the sections there and usable.
    bool usable() const
    {
        return !window->isActionUnderWay() && ui()->w1_softwares->isEnabled() && window->menuBar()->isEnabled()
            && ui()->w1_softwares->height() > 0;
    }

    template <typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }
    void click(const char *button) const { emit child<QAbstractButton>(button)->clicked(false); }
    void trigger(const char *action) const { emit child<QAction>(action)->triggered(false); }
};

using Trigger = std::function<void(ScopeFixture &)>;

Trigger clicking(const char *button)
{
    return [button](ScopeFixture &f) { f.click(button); };
}

Trigger triggering(const char *action)
{
    return [action](ScopeFixture &f) { f.trigger(action); };
}

Trigger invoking(const char *slot)
{
    return [slot](ScopeFixture &f) { QMetaObject::invokeMethod(f.window.get(), slot, Qt::DirectConnection); };
}

template <typename T>
Trigger invokingWith(const char *slot, T argument)
{
    return [slot, argument](ScopeFixture &f) {
        QMetaObject::invokeMethod(f.window.get(), slot, Qt::DirectConnection, QArgument<T>(QMetaType::typeName(qMetaTypeId<T>()), argument));
    };
}

// A finished reply of no content, as the tutorial service's reply reaches its slot.
void finishedReply(ScopeFixture &f)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(QStringLiteral("data:,"))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(5000))
        qFatal("a data reply did not finish");
    QMetaObject::invokeMethod(f.window.get(), "replyTutoraFinish", Qt::DirectConnection, Q_ARG(QNetworkReply *, reply));
}

// The study menu of the rafter study, its entry chosen.
Trigger studyMenuEntry(const char *entry)
{
    return [entry](ScopeFixture &f) {
        f.openStudyMenu(QStringLiteral("WStrRafter_1"),
                        [entry](QMenu *menu) { MainWindowFixture::trigger(menu, QLatin1String(entry)); });
    };
}

// How each slot of the window is started: by the widget or the menu entry the user presses, or
// as the reply, the library or the session that calls it.
const QHash<QByteArray, Trigger> &triggers()
{
    static const QHash<QByteArray, Trigger> table = {
        {"afterWindowShown()", invoking("afterWindowShown")},
        {"beforeWindowClosed()", [](ScopeFixture &f) {
             f.boxes.click(QMessageBox::Save);
             f.window->close();
         }},
        {"initDataAndEskolProject(bool)", invokingWith("initDataAndEskolProject", true)},
        {"initDataAndEskolProject()", invoking("initDataAndEskolProject")},
        {"changeProjectEskolHasChanged(long)", invokingWith("changeProjectEskolHasChanged", 1L)},
        {"logicielButtonClick()", clicking("wr0_l0_button")},
        {"woodOrSteelButtonClick()", clicking("wr5_Wood_l0_button")},
        {"aboutButtonClick()", clicking("vantrelAbout")},
        {"btLanguageClick(QAction*)", [](ScopeFixture &f) {
             for (QAction *language : {f.ui()->actionGerman, f.ui()->actionSylvor}) {
                 language->setChecked(true);
                 QMetaObject::invokeMethod(f.window.get(), "btLanguageClick", Qt::DirectConnection,
                                           Q_ARG(QAction *, language));
             }
         }},
        {"SimpleElementsButtonClick()", clicking("wr0_rb1_Chevron")},
        {"eskolExpressFermesButtonClick()", clicking("wr1_rb1_DF")},
        {"eskolExpressOssaturesButtonClick()", clicking("wr2_rb1_Paroi")},
        {"eskolTecto2DTypeButtonClick()", clicking("wr3_rb1_Verticale")},
        {"eskolTecto3DTypeButtonClick()", clicking("wr4_rb1_Standard")},
        {"eskolConnectSteelButtonClick()", clicking("wr5_pb4_PoutrePoteau")},
        {"eskolConnectWoodButtonClick()", clicking("wr5_rb2_Directs")},
        {"eskolTectoConnexionClick()", clicking("wr4_rb3_Connexion")},
        {"manualPDFButtonClick()", triggering("actionManualPDF")},
        {"newsHTMLMenuClick()", triggering("actionNews")},
        {"openVideoTutorialsInBrowser()", triggering("actionVideoTutorials")},
        {"openVideoHelpInBrowser()", triggering("actionVideoHelp")},
        {"searchTutoraRequest(QString)", invokingWith("searchTutoraRequest", QStringLiteral("rafter"))},
        {"replyTutoraFinish(QNetworkReply*)", finishedReply},
        {"parametrageButtonClick()", clicking("pbParam")},
        {"projetEskolChangeClick()", clicking("pbProjetEskol")},
        {"initEskolChangeClick()", triggering("actionInitEskol")},
        {"btInitClick()", clicking("pbDeleteInit")},
        {"resetEskolClick()", triggering("actionResetEskol")},
        {"resetParameterClick()", triggering("actionInitVantrel")},
        {"dataProjectButtonClick()", clicking("wr00_rb2_Climatic")},
        {"exportBtl(bool)", invokingWith("exportBtl", true)},
        {"exportXEskol(bool)", invokingWith("exportXEskol", true)},
        {"supportButtonClick()", clicking("wr3_Appuis_l0_button")},
        {"refreshProjectData(int)", invokingWith("refreshProjectData", 1)},
        {"refreshProjectErrorCity(int)", invokingWith("refreshProjectErrorCity", 3)},
        {"refreshParameterProjectData(int)", invokingWith("refreshParameterProjectData", 1)},
        {"nivaloAuthentificationOK(int)", invokingWith("nivaloAuthentificationOK", 0)},
        {"nivaloAuthentificationKO(int)", invokingWith("nivaloAuthentificationKO", 0)},
        {"openStandAloneClick()", triggering("actionOpenEskolStandAlone")},
        {"dataSylvorProjectButtonClick()", clicking("wr00_rb1_Project")},
        {"dataPrintProjectButtonClick()", clicking("wr00_rb3_Print")},
        {"exportFileTest()", triggering("actionTrialRafter")},
        {"supportArtClick()", clicking("wr3_Appuis_rb1_Art")},
        {"supportRHClick()", clicking("wr3_Appuis_rb2_RH")},
        {"supportEncClick()", clicking("wr3_Appuis_rb3_Enc")},
        {"updateButtonClick()", triggering("actionSearchUpdate")},
        {"updateXmlIsLoaded(bool)", invokingWith("updateXmlIsLoaded", false)},
        {"updateSetupIsLoaded(bool)", invokingWith("updateSetupIsLoaded", false)},
        {"simpleElementsViewStudiesClick()", clicking("wr0_pb1_Chevron")},
        {"trussViewStudiesClick()", clicking("wr1_pb1_DF")},
        {"mobViewStudiesClick()", clicking("wr2_pb1_Paroi")},
        {"tecto2DViewStudiesClick()", clicking("wr3_pb1_Verticale")},
        {"tecto3DViewStudiesClick()", clicking("wr4_pb1_Standard")},
        {"connectWood1ViewStudiesClick()", clicking("wr5_pb1_Gash_ArbaEntrait")},
        {"connectWoodViewStudiesClick()", clicking("wr5_pb2_Directs")},
        {"connectSteel1ViewStudiesClick()", clicking("wr5_pb4_PoutrePoteau_Plates")},
        {"connectSteel2ViewStudiesClick()", clicking("wr5_pb5_PoutrePoutre_Plates")},
        {"connectSteel3ViewStudiesClick()", clicking("wr5_pb6_PiedsPoteau_Art")},
        {"displayEskolStudyClick()", [](ScopeFixture &f) {
             QPushButton study;
             study.setProperty("Uid", QStringLiteral("WStrRafter_1"));
             QObject::connect(&study, &QAbstractButton::clicked, f.window.get(),
                              &VantrelMainWindow::displayEskolStudyClick);
             emit study.clicked(false);
         }},
        {"showStudyMenu(QPoint)", studyMenuEntry("menuStudyShow")},
        {"doActionfromEskolStudy()", studyMenuEntry("menuStudyDeleteEskol")},
        {"doMenuAboutToHide()", studyMenuEntry("menuStudyHide")},
        {"eskolConnectSteelCopyClick()", clicking("wr5_rb3_CopyPaste")},
        {"openEskolClick()", triggering("actionOpenEskol")},
    };
    return table;
}

} // namespace

class TestMainWindowActionScopes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void slotRunsWithinAnAction_data();
    void slotRunsWithinAnAction();
    void closeWithASaveThatFails_data();
    void closeWithASaveThatFails();
    void eventDuringTheEndStep_data();
    void eventDuringTheEndStep();

private:
    AddressSink addresses;
    std::unique_ptr<ModalCloser> closer;
    // The window the slots' rows share while it stays open.
    std::unique_ptr<ScopeFixture> shared;
};

void TestMainWindowActionScopes::initTestCase()
{
    for (const char *scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &addresses, "open");
    closer = std::make_unique<ModalCloser>();
}

void TestMainWindowActionScopes::cleanupTestCase()
{
    shared.reset();
    closer.reset();
}

void TestMainWindowActionScopes::slotRunsWithinAnAction_data()
{
    QTest::addColumn<QByteArray>("slot");
    const QMetaObject &window = VantrelMainWindow::staticMetaObject;
    for (int i = window.methodOffset(); i < window.methodCount(); ++i) {
        const QMetaMethod method = window.method(i);
        if (method.methodType() == QMetaMethod::Slot)
            QTest::newRow(method.methodSignature().constData()) << method.methodSignature();
    }
}

void TestMainWindowActionScopes::slotRunsWithinAnAction()
{
    QFETCH(QByteArray, slot);
    const Trigger start = triggers().value(slot);
    QVERIFY2(start, "the test does not know how the user starts this slot");
    if (!shared || !shared->window->isVisible()) {
        // One window at a time: a fixture frees the configuration the window shares.
        shared.reset();
        shared = std::make_unique<ScopeFixture>();
    }
    ScopeFixture &f = *shared;
    f.probe->outside.clear();
    f.statusOutside.clear();

    start(f);
    QCoreApplication::processEvents();

    QVERIFY2(f.outside().isEmpty(), qPrintable(f.outside().join(QLatin1Char('\n'))));
    QVERIFY(!f.window->isActionUnderWay());
}

// The user closes the window and answers "Save": a save that does not happen keeps the window
// open and says so once; cancelling the new name an older project needs cancels the close. A
// second close answered "No" then closes.
void TestMainWindowActionScopes::closeWithASaveThatFails_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("olderFormat");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("the program refuses the save") << int(SimEskolFaults::Kind::Answer) << false << false;
    QTest::newRow("the program dies at the save") << int(SimEskolFaults::Kind::Drop) << false << true;
    QTest::newRow("older format, the new name cancelled") << int(SimEskolFaults::Kind::None) << true << false;
}

void TestMainWindowActionScopes::closeWithASaveThatFails()
{
    QFETCH(int, fault);
    QFETCH(bool, olderFormat);
    QFETCH(bool, stopped);
    FileDialogSeam::reset();
    ScopeFixture f(olderFormat);
    QVERIFY(f.window->eskolSession()->needsSaveAs() == olderFormat);
    const QByteArray before = readFileContent(f.analysisProjectFile());
    if (fault != int(SimEskolFaults::Kind::None))
        f.program->faults().set(BoxMethod::SaveProject, {SimEskolFaults::Kind(fault), 0, 1, QString()});
    else
        FileDialogSeam::queueCancel();
    QSignalSpy closing(f.window.get(), &VantrelMainWindow::closePluggin);

    f.boxes.click(QMessageBox::Save);
    QVERIFY(!f.window->close());

    QCOMPARE(closing.count(), 0);
    QVERIFY(f.window->eskolSession());
    QVERIFY(f.usable());
    QCOMPARE(readFileContent(f.analysisProjectFile()), before);
    const QString notSaved =
        QTextDocumentFragment::fromHtml(CTranslate::instance()->projectNotSaved.arg(QString(), QString(), QString(), QString()))
            .toPlainText();
    QCOMPARE(f.statusText().count(notSaved), 1);
    const QString programStopped =
        QTextDocumentFragment::fromHtml(CTranslate::instance()->programStopped.arg(QString(), QString(), QString(), QString()))
            .toPlainText();
    QVERIFY2(f.statusText().contains(programStopped) == stopped, qPrintable(f.statusText()));
    QVERIFY2(f.outside().isEmpty(), qPrintable(f.outside().join(QLatin1Char('\n'))));

    f.boxes.click(QMessageBox::No);
    QVERIFY(f.window->close());
    QCOMPARE(closing.count(), 1);
    QCOMPARE(readFileContent(f.analysisProjectFile()), before);
    FileDialogSeam::reset();
}

// A study ends. As its end step shows what it met, or as the sections come back, a click on a
// study button or a zoning reply is handled. Either is an action of its own: it runs to its end,
// the window is usable afterwards and closes, and the general hypotheses the reply changed reach
// the program before the end returns.
void TestMainWindowActionScopes::eventDuringTheEndStep_data()
{
    QTest::addColumn<bool>("sectionsBack");
    QTest::addColumn<bool>("click");
    QTest::newRow("outcome shown, a study button clicked") << false << true;
    QTest::newRow("outcome shown, a zoning reply") << false << false;
    QTest::newRow("sections back, a study button clicked") << true << true;
    QTest::newRow("sections back, a zoning reply") << true << false;
}

void TestMainWindowActionScopes::eventDuringTheEndStep()
{
    QFETCH(bool, sectionsBack);
    QFETCH(bool, click);
    ScopeFixture f;
    const QString hypothesisSent = QStringLiteral("CreateStudy GHSnowWindSeism_1");
    f.probe->calls.clear();
    int handled = 0;
    const auto handleOnce = [&] {
        if (handled > 0)
            return;
        ++handled;
        QTimer::singleShot(0, f.window.get(), [&] {
            ++handled;
            if (click)
                f.click("wr0_rb1_Chevron");
            else
                f.window->refreshParameterProjectData(3);
        });
    };
    const QString readyHint =
        QTextDocumentFragment::fromHtml(CTranslate::instance()->clickOnExport.arg(QString(), QString(), QString(), QString()))
            .toPlainText();
    // The ready hint shows while the window is still disabled: the end step tells what it met.
    QObject::connect(f.ui()->lbApiExplain, &QTextEdit::textChanged, f.window.get(), [&] {
        if (!sectionsBack && !f.ui()->w1_softwares->isEnabled() && f.statusText().contains(readyHint))
            handleOnce();
    });
    // The sections are enabled again: the end step gives the window back.
    EnabledWatch sections(f.ui()->w1_softwares, [&] {
        if (sectionsBack)
            handleOnce();
    });

    f.click("wr0_rb1_Chevron");

    QCOMPARE(handled, 2);
    QVERIFY(f.usable());
    QVERIFY2(f.probe->calls.contains(hypothesisSent) == !click, qPrintable(f.probe->calls.join(QLatin1Char('\n'))));
    QVERIFY2(f.outside().isEmpty(), qPrintable(f.outside().join(QLatin1Char('\n'))));
    QSignalSpy closing(f.window.get(), &VantrelMainWindow::closePluggin);
    f.boxes.click(QMessageBox::No);
    QVERIFY(f.window->close());
    QCOMPARE(closing.count(), 1);
}

QTEST_MAIN(TestMainWindowActionScopes)
#include "tst_mainwindowactionscopes.moc"
