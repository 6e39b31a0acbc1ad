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
#include "foundation/widgets/NestedEvents.h"
#include "support/FileContent.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/PlainStudy.h"
#include "support/TestWindowManager.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/ComCallHandler.h"
#include "windows/ComRuntime.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocumentFragment>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QExposeEvent>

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
        if (onCall)
            onCall(call);
        if (!m_window->isWithinAction())
            outside << QStringLiteral("program call outside an action: ") + call;
        return m_program->handle(request, reply);
    }

    QStringList calls;
    QStringList outside;
    // Runs as each call reaches the program, before it is handed on.
    std::function<void(const QString &)> onCall;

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

// Closes the main window in every pass of the events that the plug-in's code makes while it runs,
// as a user whose close is handled there: in an end step, a status line, a box, a refit. The close
// comes as an event of that pass, as the window manager's does.
class NestedCloser : public QObject
{
public:
    NestedCloser()
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, &NestedCloser::post);
    }

    // The closes handled, and those of them that came in an action's end step.
    int tried = 0;
    int inEndStep = 0;

private:
    void post()
    {
        if (m_posted || !NestedEvents::isOpen())
            return;
        m_posted = true;
        QMetaObject::invokeMethod(this, &NestedCloser::close, Qt::QueuedConnection);
    }

    void close()
    {
        m_posted = false;
        if (m_closing || !NestedEvents::isOpen())
            return;
        const QScopedValueRollback<bool> closing(m_closing, true);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<VantrelMainWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            ++tried;
            if (window->isWithinAction() && !window->isActionUnderWay())
                ++inEndStep;
            window->close();
        }
    }

    bool m_posted = false;
    bool m_closing = false;
};

// Calls back each time a window is shown.
class ShowWatch : public QObject
{
public:
    ShowWatch(QObject *application, std::function<void(QObject *)> shown) : m_shown(std::move(shown))
    {
        application->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            m_shown(object);
        return false;
    }

private:
    std::function<void(QObject *)> m_shown;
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
    // deleteOnClose: the window is deleted once a close is accepted, as the plug-in's entry has it.
    // listsStudies: the program keeps its working copy where the window reads the studies list.
    explicit ScopeFixture(bool olderFormat = false, bool deleteOnClose = false, bool listsStudies = false)
        : MainWindowFixture(options())
    {
        if (listsStudies)
            useProgramWorkingFolder();
        if (deleteOnClose) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(window.get(), &QObject::destroyed, [this] { (void)window.release(); });
        }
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
        // A close accepted as the window started leaves nothing to set up.
        if (!window || !window->isVisible())
            return;
        Configuration::instance()->setAutoSaveProject(false);
        window->eskolSession()->keepStudy(std::make_unique<PlainStudy>(window->eskolSession(), 2, 1));
    }
    // The window's session holds the probe: it goes first.
    ~ScopeFixture()
    {
        if (window)
            window->setAttribute(Qt::WA_DeleteOnClose, false);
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
    QStringList listedStudies() const
    {
        QStringList uids;
        for (const StudyEntry &entry : window->studyEntries())
            uids << entry.uid;
        return uids;
    }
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
    void replyDuringThePush();
    void closeWhereEventsComeIn_data();
    void closeWhereEventsComeIn();
    void closeAtTheEdgesOfAnAction_data();
    void closeAtTheEdgesOfAnAction();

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
    QTest::addColumn<bool>("startsAgain"); // whether a program can be started again after it
    QTest::newRow("the program refuses the save") << int(SimEskolFaults::Kind::Answer) << false << false << true;
    QTest::newRow("the program dies at the save") << int(SimEskolFaults::Kind::Drop) << false << true << true;
    QTest::newRow("the program dies at the save, none starts again")
        << int(SimEskolFaults::Kind::Drop) << false << true << false;
    QTest::newRow("older format, the new name cancelled") << int(SimEskolFaults::Kind::None) << true << false << true;
}

void TestMainWindowActionScopes::closeWithASaveThatFails()
{
    QFETCH(int, fault);
    QFETCH(bool, olderFormat);
    QFETCH(bool, stopped);
    QFETCH(bool, startsAgain);
    FileDialogSeam::reset();
    ScopeFixture f(olderFormat, false, true);
    // The program's registration is gone once it has died: none starts again.
    if (!startsAgain) {
        f.probe->onCall = [](const QString &call) {
            if (call.startsWith(QLatin1String("SaveProject")))
                ComRuntime::revokeClassObject(SimEskolInstallation::classId);
        };
    }
    const QStringList listed = {QStringLiteral("WStrRafter_1")};
    QCOMPARE(f.listedStudies(), listed);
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
    // The program that stopped is started again on the project file as the close ends, and lists
    // what the file holds; where none starts, no program holds the project and the list is empty.
    const QString restarted =
        QTextDocumentFragment::fromHtml(CTranslate::instance()->programRestarted.arg(QString(), QString(), QString(), QString()))
            .toPlainText();
    QVERIFY2(f.statusText().contains(restarted) == (stopped && startsAgain), qPrintable(f.statusText()));
    QVERIFY2(f.statusText().contains(programStopped) == (stopped && !startsAgain), qPrintable(f.statusText()));
    QCOMPARE(f.listedStudies(), startsAgain ? listed : QStringList());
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
    QTest::addColumn<QString>("event"); // study, reply or refusedStudy
    QTest::newRow("outcome shown, a study button clicked") << false << "study";
    QTest::newRow("outcome shown, a zoning reply") << false << "reply";
    QTest::newRow("outcome shown, a study button clicked, its study refused") << false << "refusedStudy";
    QTest::newRow("sections back, a study button clicked") << true << "study";
    QTest::newRow("sections back, a zoning reply") << true << "reply";
    QTest::newRow("sections back, a study button clicked, its study refused") << true << "refusedStudy";
}

void TestMainWindowActionScopes::eventDuringTheEndStep()
{
    QFETCH(bool, sectionsBack);
    QFETCH(QString, event);
    const bool refused = event == QLatin1String("refusedStudy");
    const bool click = event == QLatin1String("study") || refused;
    ScopeFixture f;
    if (refused) {
        f.scene.rafter().id(7).name(QStringLiteral("Chevron")).from(0, 0, 0).to(3000, 0, 0).section(100, 200)
            .material(QStringLiteral("C24")).add();
        f.scene.beam().id(20).from(50, -200, -150).to(50, 1200, -150).section(100, 100).add();
        f.scene.beam().id(21).from(2950, -200, -150).to(2950, 1200, -150).section(100, 100).add();
    }
    const QString hypothesisSent = QStringLiteral("CreateStudy GHSnowWindSeism_1");
    f.probe->calls.clear();
    int handled = 0;
    const auto handleOnce = [&] {
        if (handled > 0)
            return;
        ++handled;
        QTimer::singleShot(0, f.window.get(), [&] {
            ++handled;
            if (refused) {
                // The user picks the rafter and its supports; the program refuses the study.
                f.scene.host().script().pick({7});
                f.scene.host().script().pick({20, 21});
                f.program->faults().set(BoxMethod::CreateStudy, {SimEskolFaults::Kind::Answer, 0, 1, QString()});
            }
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
    QVERIFY2(f.probe->calls.contains(hypothesisSent) == (event == QLatin1String("reply")),
             qPrintable(f.probe->calls.join(QLatin1Char('\n'))));
    // What the click's own action met is told at its end: the refusal of its study.
    if (refused) {
        const CTranslate *t = CTranslate::instance();
        const auto plain = [](const QString &text) {
            return QTextDocumentFragment::fromHtml(text.arg(QString(), QString(), QString(), QString())).toPlainText();
        };
        QVERIFY2(f.statusText().contains(plain(t->studyNotCreated)) || f.statusText().contains(plain(t->studyNotReplaced)),
                 qPrintable(f.statusText()));
    }
    QVERIFY2(f.outside().isEmpty(), qPrintable(f.outside().join(QLatin1Char('\n'))));
    QSignalSpy closing(f.window.get(), &VantrelMainWindow::closePluggin);
    f.boxes.click(QMessageBox::No);
    QVERIFY(f.window->close());
    QCOMPARE(closing.count(), 1);
}

// The project data are saved, and their push to the program ends the action. A zoning reply that
// changes them again is handled while that push runs (its status lines let events in): the
// general hypotheses it changed reach the program too, before the action's end returns.
void TestMainWindowActionScopes::replyDuringThePush()
{
    ScopeFixture f;
    const QString hypothesisSent = QStringLiteral("CreateStudy GHSnowWindSeism_1");
    f.probe->calls.clear();
    int replies = 0;
    f.probe->onCall = [&](const QString &call) {
        if (call == hypothesisSent && replies++ == 0)
            f.window->refreshParameterProjectData(3);
    };

    f.click("wr00_rb2_Climatic");

    QCOMPARE(replies, 2);
    QCOMPARE(f.probe->calls.count(hypothesisSent), 2);
    QVERIFY(f.usable());
    QVERIFY2(f.outside().isEmpty(), qPrintable(f.outside().join(QLatin1Char('\n'))));
}

// Every slot, with the window closed at every pass of the events its code makes: the close is
// refused there, and the window is usable once the slot has returned. The close slot itself
// closes the window, asking its question once.
void TestMainWindowActionScopes::closeWhereEventsComeIn_data()
{
    slotRunsWithinAnAction_data();
}

void TestMainWindowActionScopes::closeWhereEventsComeIn()
{
    QFETCH(QByteArray, slot);
    const Trigger start = triggers().value(slot);
    QVERIFY2(start, "the test does not know how the user starts this slot");
    // A window of its own, deleted on close as the plug-in's is.
    if (!shared || !shared->window || !shared->window->isVisible()
        || !shared->window->testAttribute(Qt::WA_DeleteOnClose)) {
        shared.reset();
        shared = std::make_unique<ScopeFixture>(false, true);
    }
    ScopeFixture &f = *shared;
    const QPointer<VantrelMainWindow> window = f.window.get();
    QSignalSpy closing(window.data(), &VantrelMainWindow::closePluggin);
    const bool closes = slot == "beforeWindowClosed()";
    const int asked = f.boxes.asked().size();
    // The project saves by itself: a close that went through would ask nothing.
    Configuration::instance()->setAutoSaveProject(!closes);
    {
        const NestedCloser closer;
        start(f);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window && window->isVisible())
        Configuration::instance()->setAutoSaveProject(false);

    QCOMPARE(closing.count(), closes ? 1 : 0);
    QCOMPARE(window.isNull(), closes);
    if (closes)
        QCOMPARE(f.boxes.asked().size(), asked + 1);
    else if (window->isVisible())
        QVERIFY(f.usable());
}

// The user closes the window at the edges of an action: as the plug-in starts and its end step
// runs, in the end step of a study, of the push from the project data, of a section header, of
// the project button and of "Open Eskol", in a refit after the window manager moved, resized or
// exposed it, during a dialog of an action, and during the close's own question. Each close that
// comes while that code runs is refused; the window is then usable, and a close asked afterwards
// closes it, with its question where the session holds a study.
void TestMainWindowActionScopes::closeAtTheEdgesOfAnAction_data()
{
    QTest::addColumn<QString>("edge");
    QTest::addColumn<bool>("endStep"); // whether a close must have come in an end step
    QTest::newRow("the start") << "start" << true;
    QTest::newRow("a study") << "study" << true;
    QTest::newRow("the push from the project data") << "push" << true;
    QTest::newRow("a section header") << "header" << true;
    QTest::newRow("the project button") << "project" << true;
    QTest::newRow("Open Eskol") << "openEskol" << true;
    QTest::newRow("a refit after a move") << "move" << false;
    QTest::newRow("a refit after a resize") << "resize" << false;
    QTest::newRow("a refit after an expose") << "expose" << false;
    QTest::newRow("a dialog during an action") << "dialog" << false;
    QTest::newRow("the close's question") << "question" << false;
}

void TestMainWindowActionScopes::closeAtTheEdgesOfAnAction()
{
    QFETCH(QString, edge);
    QFETCH(bool, endStep);
    shared.reset();
    auto closer = std::make_unique<NestedCloser>();
    const bool atStart = edge == QLatin1String("start");
    if (!atStart)
        closer.reset();
    ScopeFixture f(false, true);
    const QPointer<VantrelMainWindow> window = f.window.get();
    QVERIFY(window);
    QSignalSpy closing(window.data(), &VantrelMainWindow::closePluggin);
    std::unique_ptr<TestWindowManager> manager;
    // The project saves by itself: a close that went through would ask nothing.
    const bool question = edge == QLatin1String("question");
    if (window)
        Configuration::instance()->setAutoSaveProject(!question);
    if (!atStart)
        closer = std::make_unique<NestedCloser>();
    if (edge == QLatin1String("study")) {
        f.click("wr0_rb1_Chevron");
    } else if (edge == QLatin1String("push")) {
        f.click("wr00_rb2_Climatic");
    } else if (edge == QLatin1String("header")) {
        f.click("wr1_l0_button");
    } else if (edge == QLatin1String("project")) {
        // Another project of the user's, which the program opens.
        const QString other = f.sandbox.path(QStringLiteral("Projects/Other/Other.eskol6"));
        QDir().mkpath(QFileInfo(other).absolutePath());
        QVERIFY(QFile::copy(f.analysisProjectFile(), other));
        FileDialogSeam::queueFileName(other);
        f.click("pbProjetEskol");
        FileDialogSeam::reset();
    } else if (edge == QLatin1String("openEskol")) {
        f.trigger("actionOpenEskol");
    } else if (edge == QLatin1String("dialog")) {
        f.click("pbParam");
    } else if (question) {
        // The user closes the window again as the question shows.
        ShowWatch boxShown(qApp, [&](QObject *shown) {
            if (qobject_cast<QMessageBox *>(shown) && window) {
                ++closer->tried;
                window->close();
            }
        });
        f.boxes.click(QMessageBox::No);
        window->close();
    } else if (!atStart) {
        // The window manager frames the window: the refit its next event queues lets events in.
        manager = std::make_unique<TestWindowManager>(QMargins(4, 30, 4, 4));
        if (edge == QLatin1String("move"))
            window->move(window->pos() + QPoint(10, 10));
        else if (edge == QLatin1String("resize"))
            window->windowHandle()->resize(window->size() + QSize(0, 1));
        else {
            QExposeEvent expose{QRegion(window->rect())};
            QCoreApplication::sendEvent(window->windowHandle(), &expose);
        }
    }
    // The window system's events, then the refit they queue.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const int tried = closer->tried;
    const int inEndStep = closer->inEndStep;
    closer.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(tried > 0, "no close came while the plug-in's code let events in");
    QVERIFY2(!endStep || inEndStep > 0, "no close came in the end step");
    if (question) {
        // The close asked its question once, and closed on the answer.
        QCOMPARE(closing.count(), 1);
        QVERIFY(window.isNull());
        return;
    }
    QVERIFY(window);
    QCOMPARE(closing.count(), 0);
    QVERIFY(f.usable());
    // Closed now, it asks whether to save the study the session holds.
    Configuration::instance()->setAutoSaveProject(false);
    const int asked = f.boxes.asked().size();
    f.boxes.click(QMessageBox::No);
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(closing.count(), 1);
    QVERIFY(window.isNull());
    QCOMPARE(f.boxes.asked().size(), asked + 1);
}

QTEST_MAIN(TestMainWindowActionScopes)
#include "tst_mainwindowactionscopes.moc"
