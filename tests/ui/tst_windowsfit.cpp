// Every dialog and the main window as a user meets them: in the four languages, at display scales
// 1.0, 1.25 and 1.5, on a 1920 x 1080 and a 1366 x 768 screen framed by a window manager. Each
// window lies within the screen, shows every text whole and every button within reach, and
// scrolls only where the screen is too small for its form, in the direction that lacks room.
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "model/Material.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "support/DisplayScaleSetting.h"
#include "support/FormTestSetup.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/TestScreen.h"
#include "support/TestWindowManager.h"
#include "support/WidgetReach.h"
#include "support/WindowsSandbox.h"
#include "ui/dialogs/VantrelAbout.h"
#include "ui/dialogs/VantrelConnectParts.h"
#include "ui/dialogs/VantrelParametre.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "ui/projectdata/VantrelDataProject.h"
#include "ui/projectdata/VantrelExportNivalo.h"
#include "ui/projectdata/VantrelReport.h"
#include "ui/projectdata/VantrelUserId.h"
#include "windows/FileVersionResource.h"

#include "ui_VantrelMainWindow.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace {

const QString eskolSettingsKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.0\\Settings");

// The frame an ordinary window manager puts around a window: borders and a title bar.
const QMargins windowFrame(4, 24, 4, 4);

// The scroll areas that hold a window's body: they scroll only where the screen lacks room.
const QStringList bodyAreas = {QStringLiteral("w1_CorpScrollArea"), QStringLiteral("w1_MainScrollArea"),
                               QStringLiteral("saCorpMain"), QStringLiteral("w2_Corp_MainScrollArea"),
                               QStringLiteral("w1_sectionsScrollArea")};

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Everything a dialog needs around it, made once for all rows; each row opens its own dialog.
struct WindowScene {
    WindowScene()
    {
        MainWindowFixture::useSilentZoningService(zoning);
        for (const auto &value : {qMakePair(registryValueCustomerUser, QStringLiteral("Anna Berg")),
                                  qMakePair(registryValueCustomerMail, QStringLiteral("anna@example.com")),
                                  qMakePair(registryValueCustomerCompany, QStringLiteral("Charpentes Berg"))})
            WindowsSandbox::setRegistryValue(registryKeySylvorStart, value.first, value.second);
        SimProject &host = sandbox.project();
        host.language = QStringLiteral("en_US");
        host.latitude = 45.19;
        host.longitude = 5.72;
        host.altitude = 412700.0;
        host.projectName = QStringLiteral("House");
        Configuration::clearUserAttributeNameCache();
        // An analysis program recent enough for every page of the settings.
        WindowsSandbox::setRegistryValue(eskolSettingsKey, QStringLiteral("AppPath"), sandbox.path(QStringLiteral("Eskol")));
        sandbox.windows().writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), QStringLiteral("6.3.1.0"));
        Configuration::instance(sandbox.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        record = sandbox.record(true);
    }
    ~WindowScene()
    {
        window.reset();
        client.reset();
        record.reset();
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
    }

    QString moduleWithVersion()
    {
        const QString path = sandbox.windows().writeFile(QStringLiteral("Sylvor/API.x64/Vantrel/Vantrel.so"), "module");
        FileVersionResource::write(path, QStringLiteral("2.7.1.0"),
                                   {{QStringLiteral("000904b0"),
                                     {{"FileDescription", "Vantrel"},
                                      {"LegalCopyright", "Copyright (C) 2026 Vorlen"},
                                      {"CompanyName", "Vorlen"}}}});
        return path;
    }

    ProjectSandbox sandbox;
    LoopbackHttpServer zoning;
    std::unique_ptr<DataProject> record;
    std::unique_ptr<VLClient> client;
    MaterialList library;
    std::unique_ptr<QWidget> window;
};

// One window of the plug-in: how to open it and the size of its form before scaling (empty where
// the window takes the screen's room, as the maximised report does).
struct WindowKind {
    const char *name;
    QSize form;
    std::function<QWidget *(WindowScene &, const QString &language)> open;
    // The size the form is scaled from, where it is not the form's own: the settings dialog
    // opens at 1.0 as large as its body and scales its minimum size.
    QSize scaledFrom = QSize();
};

const QVector<WindowKind> &windowKinds()
{
    static const QVector<WindowKind> kinds = {
        {"about", QSize(420, 325),
         [](WindowScene &s, const QString &) { return new VantrelAbout(nullptr, s.moduleWithVersion(), nullptr); }},
        {"settings", QSize(680, 436),
         [](WindowScene &s, const QString &) {
             return new VantrelParametre(nullptr, s.sandbox.path(QStringLiteral("Projects/House_Log.txt")), s.library,
                                         s.record.get());
         },
         QSize(520, 404)},
        {"parts connection", QSize(600, 380),
         [](WindowScene &s, const QString &) {
             return new VantrelConnectParts(nullptr, {"Beam", "Column", "Purlin"}, {"Beam", "Column", "Shoe"},
                                            s.record.get());
         }},
        {"project data", QSize(690, 650),
         [](WindowScene &s, const QString &language) { return new VantrelDataProject(nullptr, s.record.get(), language); }},
        {"zoning export", QSize(800, 785),
         [](WindowScene &s, const QString &language) { return new VantrelExportNivalo(nullptr, s.record.get(), language); }},
        {"report", QSize(),
         [](WindowScene &s, const QString &language) {
             auto *report = new VantrelReport(nullptr, s.record.get(), language, QRect(0, 0, 640, 700));
             // The page stays blank: the offscreen platform has no graphics context for the engine.
             report->findChild<QWebEngineView *>()->hide();
             return report;
         }},
        {"user identification", QSize(500, 368),
         [](WindowScene &s, const QString &) {
             s.client = std::make_unique<VLClient>(s.sandbox.factory());
             return new VantrelUserId(nullptr, s.client.get());
         }},
    };
    return kinds;
}

const WindowKind *windowKind(const QString &name)
{
    for (const WindowKind &kind : windowKinds()) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// The window's texts on every page of its tab widgets, each page shown in turn.
QStringList textsCutOnEveryPage(QWidget *window)
{
    QStringList faults = textsCut(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == current || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            faults << textsCut(tabs->widget(page));
        }
        tabs->setCurrentIndex(current);
    }
    faults.removeDuplicates();
    return faults;
}

// The scroll bars that show where they should not: a body scrolls only where its window cannot
// grow on the screen, and not at all where the form, scaled, fits it; no other area scrolls
// sideways.
QStringList misplacedScrollBars(const QWidget *window, const QRect &screen, bool formFits)
{
    QStringList faults;
    const QRect frame = window->geometry().marginsAdded(windowFrame);
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (!area->isVisible())
            continue;
        const bool body = bodyAreas.contains(area->objectName());
        const QString name = area->objectName();
        if (area->horizontalScrollBar()->isVisible()) {
            if (!body || formFits)
                faults << name + QStringLiteral(" scrolls sideways by %1 px").arg(area->horizontalScrollBar()->maximum());
            else if (frame.width() < screen.width())
                faults << name + QStringLiteral(" scrolls sideways while the window (%1 wide) could widen on the screen")
                                     .arg(frame.width());
        }
        if (body && area->verticalScrollBar()->isVisible()) {
            if (formFits)
                faults << name + QStringLiteral(" scrolls by %1 px though the form fits the screen")
                                     .arg(area->verticalScrollBar()->maximum());
            else if (frame.height() < screen.height())
                faults << name + QStringLiteral(" scrolls while the window (%1 high) could grow on the screen")
                                     .arg(frame.height());
        }
    }
    return faults;
}

// A window that its program did not place goes where the window manager puts it: its frame at
// the screen's top left corner.
void placeAsWindowManager(QWidget *window, const QRect &screen)
{
    if (!window->testAttribute(Qt::WA_Moved))
        window->setGeometry(QRect(screen.topLeft() + QPoint(windowFrame.left(), windowFrame.top()), window->size()));
    QCoreApplication::processEvents();
}

// Something the user would miss in the window: a text cut, a button out of reach, or a body
// larger than its view.
bool missesSomething(QWidget *window)
{
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (bodyAreas.contains(area->objectName()) && area->isVisible()
            && (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0))
            return true;
    }
    return !textsCutOnEveryPage(window).isEmpty() || !buttonsOutOfReach(window).isEmpty();
}

// Empty when the window is no larger than its form where all would show at the form's size:
// in each direction it exceeds the form, the form's size there would cut something.
QString roomNotNeeded(QWidget *window, const QSize &form)
{
    const QSize size = window->size();
    QString fault;
    for (const QSize &smaller : {QSize(form.width(), size.height()), QSize(size.width(), form.height())}) {
        if (smaller == size)
            continue;
        window->setFixedSize(smaller);
        QCoreApplication::processEvents();
        if (!missesSomething(window))
            fault = QStringLiteral("the window is %1 though all of it shows at %2").arg(sizeText(size), sizeText(smaller));
        window->setFixedSize(size);
        QCoreApplication::processEvents();
        if (!fault.isEmpty())
            break;
    }
    return fault;
}

QString joined(const QStringList &faults)
{
    return faults.join(QStringLiteral("\n    "));
}

} // namespace

class TestWindowsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpFormTests()); }
    void cleanup()
    {
        if (m_scene)
            m_scene->window.reset();
        if (m_main)
            m_main->window.reset();
    }
    void cleanupTestCase()
    {
        m_scene.reset();
        m_main.reset();
    }

    void dialogs_data();
    void dialogs();
    void mainWindow_data();
    void mainWindow();

private:
    static void addRows(const QStringList &windows);

    std::unique_ptr<WindowScene> m_scene;
    std::unique_ptr<MainWindowFixture> m_main;
    std::unique_ptr<LoopbackHttpServer> m_mainZoning;
};

void TestWindowsFit::addRows(const QStringList &windows)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRect>("screen");
    // The screens' available areas: each less a task bar 40 px high.
    const QVector<QPair<QString, QRect>> screens = {{"1920x1080", QRect(0, 0, 1920, 1040)},
                                                    {"1366x768", QRect(0, 0, 1366, 728)}};
    for (const QString &window : windows)
        for (const auto &screen : screens)
            for (const int dpi : {96, 120, 144})
                for (const char *code : {"fr", "en", "de", "it"})
                    QTest::addRow("%s %s %.2f %s", qPrintable(window), code, dpi / 96.0, qPrintable(screen.first))
                        << window << QString::fromLatin1(code) << dpi << screen.second;
}

void TestWindowsFit::dialogs_data()
{
    QStringList windows;
    for (const WindowKind &kind : windowKinds())
        windows << QString::fromLatin1(kind.name);
    addRows(windows);
}

// Each dialog opened once, as its caller opens it. The table opens 194 windows; under the
// sanitizers it takes about a minute.
void TestWindowsFit::dialogs()
{
    QFETCH(QString, window);
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(QRect, screen);
    const WindowKind *kind = windowKind(window);
    QVERIFY(kind);
    TestLanguage language;
    QVERIFY(code == QLatin1String("en") || language.install(code));
    const TestScreen testScreen(screen);
    const TestWindowManager windowManager(windowFrame);
    const DisplayScaleSetting scale(dpi, code);
    if (!m_scene)
        m_scene = std::make_unique<WindowScene>();
    WindowScene &scene = *m_scene;
    Configuration::instance()->setLanguage(code);
    scene.window.reset(kind->open(scene, code));
    QWidget *dialog = scene.window.get();
    dialog->show();
    QCoreApplication::processEvents();
    if (dialog->isMaximized()) {
        // The report at its normal geometry, as the user gets it back from the maximised one: its
        // frame on the left half of the screen.
        dialog->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        const QRect half(screen.topLeft(), QSize(screen.width() / 2, screen.height()));
        dialog->setGeometry(half.marginsRemoved(windowFrame));
        QCoreApplication::processEvents();
    }
    placeAsWindowManager(dialog, screen);

    const QString outside = offScreen(dialog);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const QStringList unreached = buttonsOutOfReach(dialog);
    QVERIFY2(unreached.isEmpty(), qPrintable(joined(unreached)));
    const QStringList cut = textsCutOnEveryPage(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));

    if (kind->form.isEmpty())
        return;
    const QSize scaled = dpi == 96 && code != QLatin1String("de") ? kind->form
        : (kind->scaledFrom.isEmpty() ? kind->form : kind->scaledFrom) * scale.factor();
    const QSize room = screen.size().shrunkBy(windowFrame);
    const bool formFits = scaled.width() <= room.width() && scaled.height() <= room.height();
    const QStringList bars = misplacedScrollBars(dialog, screen, formFits);
    QVERIFY2(bars.isEmpty(), qPrintable(joined(bars)));
    // The form's size, larger only where the texts of a longer language need it.
    const QSize least = scaled.boundedTo(room);
    QVERIFY2(dialog->width() >= least.width() && dialog->height() >= least.height(),
             qPrintable(QStringLiteral("%1 is smaller than its form %2").arg(sizeText(dialog->size()), sizeText(least))));
    if (formFits && qFuzzyCompare(scale.factor(), 1.0)) {
        const QString needless = roomNotNeeded(dialog, scaled);
        QVERIFY2(needless.isEmpty(), qPrintable(needless));
    }
}

void TestWindowsFit::mainWindow_data()
{
    addRows({QStringLiteral("main window")});
}

// The main window as the entry point opens it, with every section opened in turn.
void TestWindowsFit::mainWindow()
{
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(QRect, screen);
    TestLanguage language;
    QVERIFY(code == QLatin1String("en") || language.install(code));
    const TestScreen testScreen(screen);
    const TestWindowManager windowManager(windowFrame);
    const DisplayScaleSetting scale(dpi, code);
    if (!m_main) {
        MainWindowFixture::Options options;
        options.hostLanguage = QStringLiteral("en_US");
        options.pluginVersion = QStringLiteral("2.8.0.0");
        options.createWindow = false;
        m_main = std::make_unique<MainWindowFixture>(options);
        m_mainZoning = std::make_unique<LoopbackHttpServer>();
        MainWindowFixture::useSilentZoningService(*m_mainZoning);
        m_main->writeAnalysisProject();
    }
    MainWindowFixture &f = *m_main;
    // As the entry point: the window's close released the last row's settings.
    Configuration::instance(f.scene.factory(), f.sandbox.path(QStringLiteral("Projects/House_Log.txt")))
        ->setLanguage(code);
    f.createWindow();
    f.window->restoreWindowPosition(true);
    f.show();
    QWidget *window = f.window.get();
    placeAsWindowManager(window, screen);

    const QString outside = offScreen(window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const Ui::VantrelMainWindowClass *ui = f.ui();
    QStringList cut;
    QStringList unreached;
    for (QAbstractButton *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                                    ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button}) {
        header->click();
        QCoreApplication::processEvents();
        cut << textsCut(window);
        unreached << buttonsOutOfReach(window);
    }
    cut.removeDuplicates();
    unreached.removeDuplicates();
    QVERIFY2(unreached.isEmpty(), qPrintable(joined(unreached)));
    QVERIFY2(cut.isEmpty(), qPrintable(joined(cut)));
    const QStringList bars = misplacedScrollBars(window, screen, false);
    QVERIFY2(bars.isEmpty(), qPrintable(joined(bars)));
}

// The report's web view needs its engine set up before the application, without the sandbox
// that a test's user cannot have.
int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TestWindowsFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowsfit.moc"
