// Every dialog and the main window as a user meets them: in the four languages, at display scales
// 1.0, 1.25 and 1.5, on a 1920 x 1080 and a 1366 x 768 screen framed by a window manager. Each
// window lies within the screen, shows every text whole and every button within reach, and
// scrolls only where the screen is too small for its form, in the direction that lacks room.
//
// The table runs on an X server with a window manager (tests/xsession/run-on-x.sh), one screen and
// one font dpi a run: each run takes the rows of its screen and of the display scale its fonts
// are drawn at.
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "model/Material.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "support/ArtifactPath.h"
#include "support/DisplayScaleSetting.h"
#include "support/FormTestSetup.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/WidestZoneValues.h"
#include "support/WidgetReach.h"
#include "support/WindowsSandbox.h"
#include "support/XDesktop.h"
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
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace {

const QString eskolSettingsKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.0\\Settings");

// The scroll areas that hold a window's body: they scroll only where the screen lacks room.
const QStringList bodyAreas = {QStringLiteral("w1_CorpScrollArea"), QStringLiteral("w1_MainScrollArea"),
                               QStringLiteral("saCorpMain"), QStringLiteral("w2_Corp_MainScrollArea"),
                               QStringLiteral("w1_sectionsScrollArea")};

// The screen's picture as a row leaves it, a failed row's always, every row's on request
// (VANTREL_KEEP_WINDOW_PICTURES): declared after the row's language and scale, it is taken while
// they still hold, as the row measured the windows.
class RowPicture
{
public:
    RowPicture() = default;
    RowPicture(const RowPicture &) = delete;
    RowPicture &operator=(const RowPicture &) = delete;
    ~RowPicture()
    {
        if (QTest::currentTestFailed() || qEnvironmentVariableIsSet("VANTREL_KEEP_WINDOW_PICTURES"))
            keep();
    }

private:
    static void keep()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The window drawn at its last size.
        constexpr int kRepaintMs = 300;
        QTest::qWait(kRepaintMs);
        QString name = QStringLiteral("windowsfit %1 %2.png")
                           .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()));
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        screen->grabWindow(0).save(artifactPath(name));
    }
};

// The height of the large screen of the table; the small one is 768 px high.
constexpr int kLargeScreenHeight = 1080;

// The zoning reply's error when the service cannot be reached.
constexpr int kZoningServiceUnreachable = 3;

// How long the web engine may take to load, lay out and draw the report page. It works in
// processes of its own, which a machine running several tests a core keeps waiting: 16 s were
// seen there for the first page of a run. A wait ends as soon as the page is there.
constexpr int kWebEngineMs = 60000;

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The report page the zoning service sends for the scene's project, and its heading.
const char reportHeading[] = "Zoning report";
const QByteArray reportPage = QByteArray("<html><body><h1>") + reportHeading + "</h1><p>Snow C2, wind 2.</p></body></html>";
const QByteArray reportToken = "tk-windows-fit";

// The main window as the login answer sees it.
class LoginReceiver : public QWidget
{
    Q_OBJECT

public:
    bool loggedIn = false;

public slots:
    void nivaloAuthentificationOK(int) { loggedIn = true; }
    void nivaloAuthentificationKO(int) { loggedIn = false; }
};

// Everything a dialog needs around it, made once for all rows; each row opens its own dialog over
// the scene's window.
struct WindowScene {
    WindowScene()
    {
        MainWindowFixture::useSilentZoningService(zoning);
        // The report page, for the token of the login.
        zoning.answer("POST", "/vantrel/login",
                      HttpAnswer::json(R"({"Result":"ok","Type":5,"token":")" + reportToken + "\"}"));
        zoning.answer("POST", "/vantrel/report",
                      HttpAnswer::reply(200, reportPage, "text/html").onlyWithHeader("authorization", "Bearer " + reportToken));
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
        // Without the login's token the report row finds no page, and says so.
        constexpr int kLoginMs = 10000;
        if (!record->sendLoginRequest(&login) || !QTest::qWaitFor([this] { return login.loggedIn; }, kLoginMs))
            qWarning("the zoning service's login did not answer");
    }
    ~WindowScene()
    {
        closeWindows();
        owner.reset();
        client.reset();
        record.reset();
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
    }

    // The window the dialogs are opened over, as the main window is: shown and framed, so that a
    // dialog knows the frame the window manager will give it before its own first show.
    QWidget *parentWindow()
    {
        if (!owner) {
            owner = std::make_unique<QWidget>();
            owner->setWindowTitle(QStringLiteral("Vantrel"));
            owner->resize(320, 200);
            owner->show();
            XDesktop::waitFramed(owner.get());
        }
        return owner.get();
    }

    // The row's dialog, then the project-data dialog it may have been opened from.
    void closeWindows()
    {
        window.reset();
        projectDataDialog.reset();
    }

    // The project-data dialog shown and framed over the scene's window, as the user has it open
    // when they open the zoning export from it.
    QWidget *projectData(const QString &language)
    {
        projectDataDialog = std::make_unique<VantrelDataProject>(parentWindow(), record.get(), language);
        projectDataDialog->show();
        XDesktop::waitFramed(projectDataDialog.get());
        return projectDataDialog.get();
    }

    // The zoning export as the project data's attribute button opens it, over that dialog, with
    // the export on and every value as wide as a zoning reply can make it in the values' font.
    QWidget *zoningExport(const QString &language)
    {
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, QStringLiteral("true"));
        auto *dialog = new VantrelExportNivalo(projectData(language), record.get(), language);
        if (const auto *value = dialog->findChild<QLabel *>(QStringLiteral("lbWGroundValue")))
            takeWidestZoneValues(*record, value->fontMetrics());
        return dialog;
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
    LoginReceiver login;
    std::unique_ptr<VLClient> client;
    MaterialList library;
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<VantrelDataProject> projectDataDialog;
    // The row's dialog; a child of projectDataDialog where it was opened from it.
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
    // The window shows itself (the report, once its page has loaded).
    bool opensItself = false;
};

const QVector<WindowKind> &windowKinds()
{
    static const QVector<WindowKind> kinds = {
        {"about", QSize(420, 325),
         [](WindowScene &s, const QString &) { return new VantrelAbout(s.parentWindow(), s.moduleWithVersion(), nullptr); }},
        // At 1.0 as high as its body and bottom band, and at least as wide as its minimum.
        {"settings", QSize(520, 436),
         [](WindowScene &s, const QString &) {
             return new VantrelParametre(s.parentWindow(), s.sandbox.path(QStringLiteral("Projects/House_Log.txt")), s.library,
                                         s.record.get());
         },
         QSize(520, 404)},
        {"parts connection", QSize(600, 380),
         [](WindowScene &s, const QString &) {
             return new VantrelConnectParts(s.parentWindow(), {"Beam", "Column", "Purlin"}, {"Beam", "Column", "Shoe"},
                                            s.record.get());
         }},
        {"project data", QSize(690, 650),
         [](WindowScene &s, const QString &language) { return new VantrelDataProject(s.parentWindow(), s.record.get(), language); }},
        {"zoning export", QSize(800, 785),
         [](WindowScene &s, const QString &language) { return s.zoningExport(language); }},
        {"report", QSize(),
         [](WindowScene &s, const QString &language) {
             // As the project data and the main window open it: it shows itself with its first page.
             auto *report = new VantrelReport(s.parentWindow(), s.record.get(), language, QRect(0, 0, 640, 700));
             report->loadNivaloReport();
             return report;
         },
         QSize(), true},
        {"user identification", QSize(500, 368),
         [](WindowScene &s, const QString &) {
             s.client = std::make_unique<VLClient>(s.sandbox.factory());
             return new VantrelUserId(s.parentWindow(), s.client.get());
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

// The shown lists' items whose text is not whole when the user picks them, each in turn; the
// window does not answer the picks, and each list shows its own item again afterwards.
QStringList itemsCut(QWidget *window)
{
    QStringList faults;
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisible())
            continue;
        const QSignalBlocker quiet(box);
        const int shown = box->currentIndex();
        for (int item = 0; item < box->count(); ++item) {
            box->setCurrentIndex(item);
            faults << textCut(box);
        }
        box->setCurrentIndex(shown);
    }
    faults.removeAll(QString());
    return faults;
}

// The window's texts and buttons with every page of its tab widgets shown in turn.
QStringList textsCutOnEveryPage(QWidget *window)
{
    QStringList faults = textsCut(window);
    faults << itemsCut(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == current || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            // The whole window: a page may show buttons of its own outside the tab widget.
            faults << textsCut(window) << itemsCut(window) << buttonsOutOfReach(window);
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
    // The window took the room of the screen before its first show, when only its owner's frame
    // was known: a window framed with less (no resize handle) may fall short by the difference.
    QRect frame = window->geometry().marginsAdded(XDesktop::frameOf(window));
    if (const QWidget *owner = window->parentWidget()) {
        const QMargins guessed = XDesktop::frameOf(owner->window());
        const QMargins own = XDesktop::frameOf(window);
        frame.adjust(0, 0, qMax(0, guessed.left() + guessed.right() - own.left() - own.right()),
                     qMax(0, guessed.top() + guessed.bottom() - own.top() - own.bottom()));
    }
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

QString widgetName(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The shown controls and texts that a layout has laid over one another, where one hides part of
// the other: a layout given less room than its least. (Parts that hold a layout of their own are
// measured by what they hold.)
QStringList overlapping(const QWidget *window)
{
    QStringList faults;
    for (const QLayout *layout : window->findChildren<QLayout *>()) {
        QList<const QWidget *> shown;
        for (int index = 0; index < layout->count(); ++index) {
            const QWidget *widget = layout->itemAt(index)->widget();
            if (widget && widget->isVisible() && !widget->layout())
                shown << widget;
        }
        for (int first = 0; first < shown.size(); ++first) {
            for (int second = first + 1; second < shown.size(); ++second) {
                const QRect common = shown.at(first)->geometry() & shown.at(second)->geometry();
                if (!common.isEmpty())
                    faults << QStringLiteral("%1 and %2 overlap by %3")
                                  .arg(widgetName(shown.at(first)), widgetName(shown.at(second)), sizeText(common.size()));
            }
        }
    }
    return faults;
}

// Everything the window does not let the user see: a text cut, a button out of reach, a body
// larger than its view where no scroll bar reaches the rest, widgets laid over one another.
QStringList unseen(QWidget *window)
{
    QStringList faults = buttonsOutOfReach(window);
    faults << overlapping(window);
    faults << bodiesBeyondView(window) << textsCutOnEveryPage(window);
    faults.removeDuplicates();
    return faults;
}

// The tab bars that a scrolling body takes out of sight with it: each body scrolled to its end,
// every tab bar it holds still shows whole; the body is scrolled back.
QStringList tabBarsScrolledAway(QWidget *window)
{
    QStringList faults;
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        QScrollBar *bar = area->verticalScrollBar();
        if (!area->isVisible() || !area->widget() || !bodyAreas.contains(area->objectName()) || bar->maximum() == 0)
            continue;
        const int kept = bar->value();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        for (const QTabBar *tabs : area->widget()->findChildren<QTabBar *>()) {
            if (tabs->isVisible())
                faults << cutOff(tabs);
        }
        bar->setValue(kept);
        QCoreApplication::processEvents();
    }
    faults.removeAll(QString());
    return faults;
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
    return !unseen(window).isEmpty();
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

// A stop of the Tab key that shows the user nothing: a widget not drawn, or seen too small to show
// that it has the focus (a sliver of a pixel or two), a scroll area around a body, or a bare
// container.
bool invisibleStop(const QWidget *widget)
{
    // The least a focus frame needs to be told from the lines around it.
    constexpr int kLeastSeenPixels = 6;
    const QRect seen = partLetSeen(widget);
    if (!widget->isVisible() || seen.width() < kLeastSeenPixels || seen.height() < kLeastSeenPixels)
        return true;
    if (const auto *area = qobject_cast<const QScrollArea *>(widget))
        return area->widget() != nullptr;
    const QByteArray type = widget->metaObject()->className();
    return type == "QWidget" || type == "QFrame";
}

// The Tab key pressed round the window's focus chain from the widget that has the window's focus:
// each stop the user cannot see, and each text box that the key does not leave or types into. The
// keys go to the widgets themselves, so that no window manager's hand-over of the focus to the
// window weighs in.
QStringList tabFaults(QWidget *window)
{
    QStringList faults;
    QWidget *first = window->focusWidget();
    if (!first) {
        QTest::keyClick(window, Qt::Key_Tab);
        first = window->focusWidget();
    }
    if (!first) {
        // Nothing to stop at is no fault; a stop the key never reaches is.
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
                return {QStringLiteral("the Tab key never reaches %1").arg(widgetName(widget))};
        }
        return {};
    }
    QWidget *current = first;
    // A date or spin field takes the key from section to section before it lets it go.
    constexpr int kMostStops = 200;
    constexpr int kMostPressesInOneWidget = 6;
    int pressesHere = 0;
    for (int stop = 0; stop < kMostStops; ++stop) {
        auto *textBox = qobject_cast<QTextEdit *>(current);
        const QString kept = textBox ? textBox->toPlainText() : QString();
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget *next = window->focusWidget();
        if (textBox && textBox->toPlainText() != kept)
            faults << widgetName(current) + QStringLiteral(" took the Tab key as a character");
        if (next == first && next != current)
            break;
        if (!next || (next == current && ++pressesHere >= kMostPressesInOneWidget)) {
            if (next != first || current != first)
                faults << QStringLiteral("the Tab key does not leave ") + widgetName(current);
            break;
        }
        if (next == current)
            continue;
        pressesHere = 0;
        if (invisibleStop(next))
            faults << QStringLiteral("the Tab key stops at %1, which the user does not see (%2 seen of %3)")
                          .arg(widgetName(next), sizeText(partLetSeen(next).size()), sizeText(next->size()));
        current = next;
    }
    faults.removeDuplicates();
    return faults;
}

// What a web view of the window does not show of the report page: the view cut off, the page laid
// out at another size than the view's, another page, or nothing of it drawn.
QStringList pagesUnseen(QWidget *window)
{
    QStringList faults;
    for (QWebEngineView *view : window->findChildren<QWebEngineView *>()) {
        if (!view->isVisible())
            continue;
        faults << cutOff(view);
        // The page's own measure of the room it is laid out in, once it has met the view's size.
        QVariantList page;
        const auto measured = [&page, view] {
            bool answered = false;
            view->page()->runJavaScript(
                QStringLiteral("[window.innerWidth, window.innerHeight, document.body ? document.body.innerText : '']"),
                [&](const QVariant &result) {
                    page = result.toList();
                    answered = true;
                });
            constexpr int kAnswerMs = 5000;
            return QTest::qWaitFor([&answered] { return answered; }, kAnswerMs) && page.size() == 3
                && page.at(0).toInt() == view->width() && page.at(1).toInt() == view->height();
        };
        if (!QTest::qWaitFor(measured, kWebEngineMs)) {
            faults << QStringLiteral("%1 lays its page out in %2x%3, not in its own %4")
                          .arg(widgetName(view), page.value(0).toString(), page.value(1).toString(),
                               sizeText(view->size()));
            continue;
        }
        if (!page.at(2).toString().contains(QLatin1String(reportHeading)))
            faults << widgetName(view) + QStringLiteral(" shows another page than the report: ")
                    + page.at(2).toString().left(80);
        // Drawn: more than the page's background, once the engine has drawn the view's new size.
        const auto drawn = [view] {
            const QImage picture = view->grab().toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height() && colours.size() < 2; ++y) {
                for (int x = 0; x < picture.width() && colours.size() < 2; ++x)
                    colours.insert(picture.pixel(x, y));
            }
            return colours.size() > 1;
        };
        if (!QTest::qWaitFor(drawn, kWebEngineMs))
            faults << widgetName(view) + QStringLiteral(" draws nothing of its page");
    }
    faults.removeAll(QString());
    return faults;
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
    void initTestCase()
    {
        const QString desktop = XDesktop::missing();
        QVERIFY2(desktop.isEmpty(), qPrintable(desktop));
        QVERIFY(setUpFormTests());
    }
    void cleanup()
    {
        if (m_scene)
            m_scene->closeWindows();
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
    void reopen_data();
    void reopen();
    void keyboard_data();
    void keyboard();

private:
    static void addRows(const QStringList &windows);
    QWidget *openMainWindow(const QString &code, QWidget *host = nullptr);
    QStringList mainWindowUnseen(const QList<QAbstractButton *> &headers = {});

    std::unique_ptr<WindowScene> m_scene;
    std::unique_ptr<MainWindowFixture> m_main;
    std::unique_ptr<LoopbackHttpServer> m_mainZoning;
};

// The screen as the user saw it when a row failed, frames included, for the reviewer.

void TestWindowsFit::addRows(const QStringList &windows)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRect>("screen");
    // The run's screen (1920 x 1080 or 1366 x 768) with the room the window manager leaves on it
    // (less a task bar), at the display scale of the run's font dpi (1.0, 1.25 or 1.5).
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QString screenName = sizeText(screen->size());
    const int dpi = XDesktop::fontDpi();
    for (const QString &window : windows)
        for (const char *code : {"fr", "en", "de", "it"})
            QTest::addRow("%s %s %.2f %s", qPrintable(window), code, dpi / 96.0, qPrintable(screenName))
                << window << QString::fromLatin1(code) << dpi << screen->availableGeometry();
}

void TestWindowsFit::dialogs_data()
{
    QStringList windows;
    for (const WindowKind &kind : windowKinds())
        windows << QString::fromLatin1(kind.name);
    addRows(windows);
}

// Each dialog opened once, as its caller opens it.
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
    const DisplayScaleSetting scale(dpi, code);
    const RowPicture picture;
    if (!m_scene)
        m_scene = std::make_unique<WindowScene>();
    WindowScene &scene = *m_scene;
    Configuration::instance()->setLanguage(code);
    scene.window.reset(kind->open(scene, code));
    QWidget *dialog = scene.window.get();
    if (kind->opensItself)
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), kWebEngineMs);
    else
        dialog->show();
    QVERIFY(XDesktop::waitFramed(dialog));
    if (dialog->isMaximized()) {
        // The report at its normal geometry, as the user gets it back from the maximised one: its
        // frame on the left half of the screen.
        dialog->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        const QRect half(screen.topLeft(), QSize(screen.width() / 2, screen.height()));
        const QRect client = half.marginsRemoved(XDesktop::frameOf(dialog));
        dialog->setGeometry(client);
        // As large as the window may be: no smaller than its least size.
        const QSize granted = client.size().expandedTo(dialog->minimumSize());
        QTRY_COMPARE(dialog->size(), granted);
    }

    const QString outside = offScreen(dialog);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const QStringList missed = unseen(dialog);
    QVERIFY2(missed.isEmpty(), qPrintable(joined(missed)));
    const QStringList pages = pagesUnseen(dialog);
    QVERIFY2(pages.isEmpty(), qPrintable(joined(pages)));
    const QStringList tabsAway = tabBarsScrolledAway(dialog);
    QVERIFY2(tabsAway.isEmpty(), qPrintable(joined(tabsAway)));

    if (kind->form.isEmpty())
        return;
    const QSize scaled = dpi == 96 && code != QLatin1String("de") ? kind->form
        : (kind->scaledFrom.isEmpty() ? kind->form : kind->scaledFrom) * scale.factor();
    // The room the dialog could know of before its first show: the screen less its owner's frame.
    const QSize room = screen.size().shrunkBy(XDesktop::frameOf(dialog->parentWidget()->window()));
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

// The main window as the entry point opens it, in the language, over the host's window where
// one is given: shown and framed on the screen; null where the window manager did not frame it.
QWidget *TestWindowsFit::openMainWindow(const QString &code, QWidget *host)
{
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
    f.createWindow(host);
    f.window->restoreWindowPosition(true);
    f.show();
    return XDesktop::waitFramed(f.window.get()) ? f.window.get() : nullptr;
}

// Every text of the main window that is not whole, in its own box or in the window as drawn, and
// every button out of reach, with each of the sections opened in turn (every section where none
// is given).
QStringList TestWindowsFit::mainWindowUnseen(const QList<QAbstractButton *> &headers)
{
    const Ui::VantrelMainWindowClass *ui = m_main->ui();
    QWidget *window = m_main->window.get();
    const QList<QAbstractButton *> opened = !headers.isEmpty() ? headers
        : QList<QAbstractButton *>{ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                                   ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button};
    QStringList faults;
    for (QAbstractButton *header : opened) {
        header->click();
        QCoreApplication::processEvents();
        faults << buttonsOutOfReach(window) << bodiesBeyondView(window) << textsCut(window)
               << textsPaintedOver(window);
    }
    faults.removeDuplicates();
    return faults;
}

// The main window as the entry point opens it, with every section opened in turn; for a site in
// France, then in Switzerland, whose climatic data are the SIA's, as they are for a Swiss customer
// (the window opened again). The corner button of the menu bar shows, as after a zoning request
// that found no service.
void TestWindowsFit::mainWindow()
{
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(QRect, screen);
    TestLanguage language;
    QVERIFY(code == QLatin1String("en") || language.install(code));
    const DisplayScaleSetting scale(dpi, code);
    const RowPicture picture;
    QWidget *window = openMainWindow(code);
    QVERIFY(window);
    // The menu bar's corner button, as a zoning service out of reach has it shown.
    m_main->window->refreshProjectErrorCity(kZoningServiceUnreachable);
    QVERIFY(m_main->window->projectDataCornerButton()->isVisibleTo(window));
    QCoreApplication::processEvents();

    const QString outside = offScreen(window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    QStringList unseenHere = mainWindowUnseen();
    DataProject *site = m_main->window->projectData();
    QVERIFY(site);
    const QString country = site->countryName();
    site->setProjectCountryName(CTranslate::instance()->countrySwitzerland);
    m_main->window->updateDynamicTexts();
    QCOMPARE(m_main->ui()->wr00_rb2_Climatic->text(), CTranslate::instance()->climaticSiaData);
    // The site's country changes the texts of the project-data section only.
    for (const QString &fault : mainWindowUnseen({m_main->ui()->wr00_l0_button}))
        unseenHere << QStringLiteral("(Swiss site) ") + fault;
    site->setProjectCountryName(country);
    // A Swiss customer's window, which opens with the SIA's climatic data for the site in France.
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueCustomerCountry, QStringLiteral("Switzerland"));
    m_main->window.reset();
    window = openMainWindow(code);
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueCustomerCountry, QString());
    QVERIFY(window);
    QCOMPARE(m_main->ui()->wr00_rb2_Climatic->text(), CTranslate::instance()->climaticSiaData);
    for (const QString &fault : mainWindowUnseen({m_main->ui()->wr00_l0_button}))
        unseenHere << QStringLiteral("(Swiss customer) ") + fault;
    QVERIFY2(unseenHere.isEmpty(), qPrintable(joined(unseenHere)));
    const QStringList bars = misplacedScrollBars(window, screen, false);
    QVERIFY2(bars.isEmpty(), qPrintable(joined(bars)));
}

void TestWindowsFit::reopen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("reopenings");
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The small screen's work area is what the window's height reaches: a reopen that leaves out
    // the share of heights with the status view shows there as a window taller than the screen.
    // The ten reopenings run where that was seen, at 1.25 on the small screen; elsewhere a
    // single reopen shows the size kept.
    constexpr int kSeenReopenings = 10;
    constexpr int kOtherReopenings = 1;
    constexpr int kSeenDpi = 120;
    const int dpi = XDesktop::fontDpi();
    const bool seen = screen->size().height() < kLargeScreenHeight && dpi == kSeenDpi;
    // German: the tallest window at every scale.
    QTest::addRow("de %.2f %s", dpi / 96.0, qPrintable(sizeText(screen->size())))
        << QStringLiteral("de") << dpi << (seen ? kSeenReopenings : kOtherReopenings);
}

// Closed and opened again over the host's window, as the host does it, the main window comes
// back at the size of its first opening each time, within the screen.
void TestWindowsFit::reopen()
{
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(int, reopenings);
    TestLanguage language;
    QVERIFY(language.install(code));
    const DisplayScaleSetting scale(dpi, code);
    const RowPicture picture;
    QWidget host;
    host.setWindowTitle(QStringLiteral("Sylvor"));
    host.resize(640, 480);
    host.show();
    QVERIFY(XDesktop::waitFramed(&host));
    QSize first;
    QStringList faults;
    for (int opening = 0; opening <= reopenings; ++opening) {
        QWidget *window = openMainWindow(code, &host);
        QVERIFY2(window, qPrintable(QStringLiteral("opening %1 is not framed").arg(opening)));
        if (opening == 0)
            first = window->size();
        else if (window->size() != first)
            faults << QStringLiteral("opening %1 is %2, the first was %3")
                          .arg(opening).arg(sizeText(window->size()), sizeText(first));
        const QString outside = offScreen(window);
        if (!outside.isEmpty())
            faults << QStringLiteral("opening %1: ").arg(opening) + outside;
        QVERIFY(window->close());
        m_main->window.reset();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
}

void TestWindowsFit::keyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("country");
    const QString france = QStringLiteral("France");
    // First, while the main window's rows keep its settings.
    QTest::newRow("main window") << QStringLiteral("main window") << france;
    for (const WindowKind &kind : windowKinds()) {
        if (!kind.form.isEmpty())
            QTest::newRow(kind.name) << QString::fromLatin1(kind.name) << france;
    }
    // The climatic page of the other countries.
    QTest::newRow("project data abroad") << "project data" << "Deutschland";
}

// The Tab key takes the user round the main window and each dialog on every page of its tabs: it
// leaves every text box and stops only where the user sees the focus.
void TestWindowsFit::keyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, country);
    const QString code = QStringLiteral("fr");
    TestLanguage language;
    QVERIFY(language.install(code));
    const DisplayScaleSetting scale(XDesktop::fontDpi(), code);
    const RowPicture picture;
    if (window == QLatin1String("main window")) {
        QWidget *main = openMainWindow(code);
        QVERIFY(main);
        // Round the window with each section open in turn.
        const Ui::VantrelMainWindowClass *ui = m_main->ui();
        QStringList faults;
        for (QAbstractButton *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                                        ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button}) {
            header->click();
            header->setFocus(Qt::TabFocusReason);
            faults << tabFaults(main);
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
        return;
    }
    const WindowKind *kind = windowKind(window);
    QVERIFY(kind);
    // The main window's rows released the settings the dialogs' scene made.
    if (m_main || !Configuration::instance()) {
        m_main.reset();
        m_scene.reset();
    }
    if (!m_scene)
        m_scene = std::make_unique<WindowScene>();
    WindowScene &scene = *m_scene;
    Configuration::instance()->setLanguage(code);
    scene.record->setProjectCountryName(country);
    scene.window.reset(kind->open(scene, code));
    QWidget *dialog = scene.window.get();
    dialog->show();
    const bool framed = XDesktop::waitFramed(dialog);
    QStringList faults = tabFaults(dialog);
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            faults << tabFaults(dialog);
        }
    }
    // The scene's site lies in France.
    scene.record->setProjectCountryName(QStringLiteral("France"));
    QVERIFY(framed);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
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
