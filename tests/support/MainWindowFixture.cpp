/*
 * Builds the main window's test world in the constructor and takes it down in the destructor. The
 * constructor writes registry values and versioned files into the sandbox, points the simulated
 * host project at sandbox folders, creates the configuration singleton with a log file in the
 * model's folder, and only then, if asked, creates the window. The destructor releases the window
 * before the configuration and translation singletons. The menu helpers queue a zero-delay timer
 * before emitting a button's context-menu signal, so the timer's callback can act on the menu
 * while it is open and then close it.
 */
#include "support/MainWindowFixture.h"

#include "eskolsim/SimEskolProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/LoopbackHttpServer.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/ComRuntime.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

MainWindowFixture::MainWindowFixture() : MainWindowFixture(Options()) {}

MainWindowFixture::MainWindowFixture(const Options &options)
{
    // The call timeout is set to 120000 ms, two minutes, before the window exists, so calls the
    // window makes later run under it.
    ComRuntime::setCallTimeout(120000);
    // An empty eskolVersion leaves both the AppPath value and the executable unwritten; that is
    // how a test sees the analysis program as not installed.
    if (!options.eskolVersion.isEmpty()) {
        WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.3\\Settings"),
                                         QStringLiteral("AppPath"), sandbox.path(QStringLiteral("Eskol")));
        sandbox.writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), options.eskolVersion);
    }
    if (!options.pluginVersion.isEmpty())
        sandbox.writeVersionedFile(QStringLiteral("Profile/API.x64/Vantrel/Vantrel.so"), options.pluginVersion);
    const QString startKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Sylvor\\Sylvor start\\6.0");
    // Each customer value is written only when non-empty. With the default options the country
    // stays unset, while the user name and mail are written.
    const QPair<QString, QString> customer[] = {{QStringLiteral("Kunden_Country"), options.customerCountry},
                                                {QStringLiteral("Kunden_User"), options.customerUser},
                                                {QStringLiteral("Kunden_Mail"), options.customerMail}};
    for (const auto &value : customer) {
        if (!value.second.isEmpty())
            WindowsSandbox::setRegistryValue(startKey, value.first, value.second);
    }
    // The host project's paths all lie below the sandbox root; the installation and plug-in
    // folders end with "/".
    SimProject &project = scene.host().project();
    project.installationDirectory = sandbox.path(QStringLiteral("Profile/"));
    project.pluginDirectory = pluginFolder();
    project.currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
    project.language = options.hostLanguage;
    // The Projects folder exists before Configuration::instance is given its log file inside it.
    QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
    // The cache is cleared before the configuration is made, so attribute names cached by an
    // earlier fixture in the same process are not reused.
    Configuration::clearUserAttributeNameCache();
    Configuration::instance(scene.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
    if (options.createWindow)
        createWindow(options.parent);
}

MainWindowFixture::~MainWindowFixture()
{
    // The window goes first, while the configuration and translation singletons still exist. The
    // members are destroyed after this body.
    window.reset();
    Configuration::release();
    CTranslate::release();
    Configuration::clearUserAttributeNameCache();
}

void MainWindowFixture::createWindow(QWidget *parent)
{
    // The translator is a member declared before the window, and the destructor resets the window
    // first, so the pointer passed here outlives the window.
    window = std::make_unique<VantrelMainWindow>(parent, scene.factory(), &translator);
}

Ui::VantrelMainWindowClass *MainWindowFixture::ui() const
{
    // Needs a window: when Options::createWindow is false, call createWindow before this.
    return window->form();
}

void MainWindowFixture::show()
{
    window->show();
    // Two passes are made: events posted while the first pass runs, such as the window's queued
    // start, are handled in the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void MainWindowFixture::writeAnalysisProject(const QStringList &studies) const
{
    SimEskolProject project;
    for (const QString &name : studies) {
        SimEskolStudy study;
        study.name = name;
        // The type is the text before the first '_': "WStrRafter_7_0" gives "WStrRafter", and a
        // name without '_' is its own type.
        study.type = name.section(QLatin1Char('_'), 0, 0);
        project.studies().append(study);
    }
    project.save(analysisProjectFile());
}

QString MainWindowFixture::analysisProjectFile() const
{
    return sandbox.path(QStringLiteral("Projects/Calcul statique/House.eskol6"));
}

QString MainWindowFixture::settingsFile() const
{
    return sandbox.path(QStringLiteral("Profile/Plugins/Vantrel/Settings/VantrelSUser.xml"));
}

QString MainWindowFixture::pluginFolder() const
{
    return sandbox.path(QStringLiteral("Profile/API.x64/Vantrel/"));
}

void MainWindowFixture::setZoningAddress(const QString &address)
{
    WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService, address);
}

void MainWindowFixture::useSilentZoningService(LoopbackHttpServer &zoning)
{
    // qFatal ends the whole test run, not just the current test, when no loopback port can be
    // opened.
    if (!zoning.listen())
        qFatal("loopback server");
    // A route's last answer repeats, and a path without a query matches any query. So every POST
    // to /api_vantrel, now and later, is read and left unanswered.
    zoning.answer("POST", "/api_vantrel", HttpAnswer::silence());
    setZoningAddress(zoning.baseAddress().toString());
}

void MainWindowFixture::useProgramWorkingFolder() const
{
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL\\6.3.1"),
                                     QStringLiteral("ClientUserTMPPath"), sandbox.path(QStringLiteral("EskolUser")));
}

void MainWindowFixture::openStudyMenu(const QString &key, const std::function<void(QMenu *)> &inMenu)
{
    // A stack button carrying the key as its Uid property stands in for a study's button. It lives
    // until this method returns.
    QPushButton button;
    button.setProperty("Uid", key);
    QObject::connect(&button, &QWidget::customContextMenuRequested, window.get(), &VantrelMainWindow::showStudyMenu);
    // The timer is queued before the emit and fires only from an event loop. A menu that runs its
    // own loop during the emit lets it fire while the menu is open. When no study menu is current,
    // the callback does nothing.
    QTimer::singleShot(0, window.get(), [this, inMenu] {
        if (QMenu *menu = window->currentStudyMenu()) {
            inMenu(menu);
            menu->close();
        }
    });
    emit button.customContextMenuRequested(QPoint());
}

void MainWindowFixture::chooseInButtonMenu(QPushButton *button, const QString &entry)
{
    // The Enter event is delivered synchronously, before the menu is requested, as a pointer
    // moving onto the button would be.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    QTimer::singleShot(0, window.get(), [this, entry] {
        if (QMenu *menu = window->currentStudyMenu()) {
            trigger(menu, entry);
            menu->close();
        }
    });
    emit button->customContextMenuRequested(QPoint());
}

void MainWindowFixture::trigger(QMenu *menu, const QString &name)
{
    // The loop does not stop at a match, so every action with that object name is triggered. When
    // none matches, nothing happens.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name)
            action->trigger();
    }
}
