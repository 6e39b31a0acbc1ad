#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementPlacement.h"
#include "foundation/host/HostText.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/services/SoftwareManagerFolders.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/services/VLLib_SoftwareManager.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/ScreenSeam.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/DialogFitting.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/ScreenRoom.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/StyleSheets.h"
#include "foundation/widgets/TextRoom.h"
#include "geometry/DisplayScale.h"
#include "projectdata/ComSurrogates.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "syapi3d/SyAPI3D.h"
#include "ui/mainwindow/PluginState.h"
#include "ui/mainwindow/ViewButtons.h"
#include "ui/mainwindow/WindowAction.h"
#include "windows/NamedMutex.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {

const QString kMutexName = QStringLiteral("VantrelMutex");
const QString kProductLoadCase = QStringLiteral("Vantrel");
const QString kDataProjectVersion = QStringLiteral("6.0");
const QString kViewsVersion = QStringLiteral("2.8.0.0");
const QString kVideoHelpVersion = QStringLiteral("2.7.0.0");
const QString kNormalColour = QStringLiteral("rgb(0,106,149)");
const QString kWarningColour = QStringLiteral("rgb(255, 128, 0)");
const QString kErrorColour = QStringLiteral("rgb(255, 0, 0)");

// Offsets of the first placement from the parent's top-right corner, in pixels.
constexpr int kRightOffset = 204;
constexpr int kTopOffset = 112;
constexpr double kPlacementTolerance = 0.00001;
// The width of the sections' scroll bar at the form's scale, in pixels.
constexpr int kSlimScrollBarWidth = 8;

bool withinBounds(int value, int lower, int upper)
{
    return value >= lower - kPlacementTolerance && value <= upper + kPlacementTolerance;
}

QString completeBaseName(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

VersionNumber pluginFileVersion(const Configuration *configuration)
{
    return configuration ? readFileVersion(configuration->pluginDllPath()) : VersionNumber::parse(QString());
}

} // namespace

VantrelMainWindow::VantrelMainWindow(QWidget *parent, ISyAPI3DControllerFactory *factory,
                                     QTranslator *pluginTranslatorPointer)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::VantrelMainWindowClass>()),
      hostFactory(factory),
      translator(pluginTranslatorPointer)
{
    ui->setupUi(this);
    ui->pbInitEskol->hide();
    ui->pbDeleteInit->hide();
    ui->menuTest->menuAction()->setVisible(false);
    wrapSectionsInScrollArea();
    applyDisplayScale();
    loadApplicationFonts();

    // Installers test for it; it lives as long as the host process.
    NamedMutex::create(kMutexName, privateTempFolder());

    connectSignals();
    setReportOpener(nullptr);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    translationChanged = false;

    for (QObject *watched : {static_cast<QObject *>(ui->lbApiExplain), static_cast<QObject *>(ui->wr5_rb3_CopyPaste),
                             static_cast<QObject *>(ui->wr4_rb3_Connexion),
                             static_cast<QObject *>(ui->wr3_rb4_Connexion)})
        watched->installEventFilter(this);

    if (hostFactory)
        migrateSoftwareManagerFolders(hostText(hostFactory->getUtilityController()->getPluginDirectory()).simplified());
    logFilePath = dailyLogFilePath(hostFactory);
    client = std::make_unique<VLClient>(hostFactory);
    webRequestsEnabled = true;
}

VantrelMainWindow::~VantrelMainWindow()
{
    // The close sequence normally ends the session; a window destroyed without it still ends
    // the connection, before the record the session reads from goes.
    session.reset();
    dataProject.reset();
    Configuration::release();
    configuration = nullptr;
    CTranslate::release();
    catalogue = nullptr;
    client.reset();
    writeLog(QStringLiteral("DELETE (VANTREL - IHM) "), this);
}

// ---- Placement -----------------------------------------------------------------------------------

int VantrelMainWindow::panelsHeight() const
{
    return ui->w3_communication->height() + ui->w3_calculencours->height() + ui->w2_separator->height()
        + ui->w1_softwares->height() + ui->w0_separator->height();
}

void VantrelMainWindow::restoreWindowPosition(bool fromSettings)
{
    if (!fromSettings)
        return;
    configuration = Configuration::instance(hostFactory, logFilePath);
    if (!configuration)
        return;
    // The saved corner is checked at the size the window shows with: its panels fitted to the
    // screen less the frame around it (the host window's stands for it until it is shown).
    winId();
    setUiEnabled(ui->w1_softwares->isEnabled());
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->virtualGeometry() : QRect();
    const QPoint saved(configuration->windowLeft(), configuration->windowTop());
    const bool everSaved = saved != QPoint(-1, -1);
    const bool fits = everSaved && withinBounds(saved.x(), screen.left(), screen.right() - width())
        && withinBounds(saved.y(), screen.top(), screen.bottom() - height());
    QPoint corner = saved;
    if (!fits && everSaved && screen.contains(saved)) {
        // A corner the user left on the screen stays the saved one: the window opens as near to
        // it as the screen's available area lets it.
        corner = cornerWithin(clientAreaAt(this, saved), saved, size());
    } else if (!fits) {
        // Without a parent window the primary screen's available area stands for it.
        const QWidget *host = parentWidget();
        const QRect area = host ? host->geometry() : ScreenSeam::availableGeometry(primary);
        corner = QPoint(area.left() + area.width() - width() - kRightOffset, area.top() + kTopOffset);
        configuration->setWindowLeft(corner.x());
        configuration->setWindowTop(corner.y());
    }
    setGeometry(corner.x(), corner.y(), width(), panelsHeight());
    keepOnScreen();
}

void VantrelMainWindow::keepOnScreen()
{
    // A hidden window has its height once shown, and its show keeps it on the screen.
    if (!isVisible())
        return;
    const QPoint corner = cornerWithin(clientAreaAt(this, geometry().center()), geometry().topLeft(), size());
    if (corner != geometry().topLeft())
        setGeometry(QRect(corner, size()));
}

void VantrelMainWindow::wrapSectionsInScrollArea()
{
    // The tab bar stays beside the sections, which scroll within the first tab's page.
    QTabWidget *tabs = ui->w1_Main;
    const int index = tabs->indexOf(ui->tab0_R);
    const QIcon icon = tabs->tabIcon(index);
    const QString text = tabs->tabText(index);
    tabs->removeTab(index);
    sectionsArea = new QScrollArea(tabs);
    sectionsArea->setObjectName(QStringLiteral("w1_sectionsScrollArea"));
    sectionsArea->setFrameShape(QFrame::NoFrame);
    sectionsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sectionsArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    sectionsArea->setWidgetResizable(true);
    sectionsArea->setWidget(ui->tab0_R);
    // The areas draw nothing that shows the focus: the buttons they hold take it, and the
    // sections scroll to the one that takes it, from within the sections or from without.
    keepOutOfTabChain(sectionsArea);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui->tab0_R->isAncestorOf(now))
            sectionsArea->ensureWidgetVisible(now, 0, 0);
    });
    for (const QString &name : studiesScrollAreaNames()) {
        if (auto *area = findChild<QScrollArea *>(name))
            keepOutOfTabChain(area);
    }
    tabs->insertTab(index, sectionsArea, icon, text);
    tabs->setCurrentIndex(index);
    // The tab widget takes the height its panel has, at every scale and on a low screen.
    tabs->setMinimumHeight(0);
    tabs->setMaximumHeight(QWIDGETSIZE_MAX);
    // The status view scrolls its own text: on a low screen it can give height to the sections.
    ui->lbApiExplain->setMinimumHeight(0);
    statusViewHeight = ui->w3_communication->minimumHeight();
}

void VantrelMainWindow::scrollSectionIntoView(QWidget *section)
{
    if (!section || !ui->tab0_R->isAncestorOf(section))
        return;
    // The whole section where it fits, else from its title down.
    const QRect placed(section->mapTo(ui->tab0_R, QPoint(0, 0)), section->size());
    sectionsArea->ensureVisible(placed.left(), placed.bottom() + 1, 0, 0);
    sectionsArea->ensureVisible(placed.left(), placed.top(), 0, 0);
}

void VantrelMainWindow::fitSectionsScrollBar()
{
    const int barWidth = static_cast<int>(kSlimScrollBarWidth * displayScaleFactor(1));
    const QString sheet = slimVerticalScrollBarStyleSheet(barWidth);
    if (sectionsArea->verticalScrollBar()->styleSheet() != sheet)
        sectionsArea->verticalScrollBar()->setStyleSheet(sheet);
    // The page's height once the tab widget follows its panel's new height.
    const int page = ui->w1_softwares->height() - (ui->w1_Main->height() - sectionsArea->height());
    const bool scrolls = ui->w1_softwares->height() > 0 && ui->tab0_R->minimumSizeHint().height() > page;
    widenForSectionsScrollBar(scrolls ? barWidth : 0);
}

void VantrelMainWindow::widenForSectionsScrollBar(int room)
{
    const int change = room - sectionsScrollBarRoom;
    if (change == 0)
        return;
    sectionsScrollBarRoom = room;
    // From the widths last set, not the present ones: a shown window takes a new width only once
    // the platform has answered, and a width read before would count the room twice.
    for (QWidget *widget : {static_cast<QWidget *>(this), ui->w1_softwares, static_cast<QWidget *>(ui->w1_Main),
                            ui->w3_communication})
        widget->setFixedWidth(widget->minimumWidth() + change);
}

// ---- Showing -------------------------------------------------------------------------------------

void VantrelMainWindow::createDataProject()
{
    if (!dataProject)
        dataProject = std::make_unique<DataProject>(hostFactory, this, webRequestsEnabled, kDataProjectVersion);
}

void VantrelMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this);
    configuration = Configuration::instance(hostFactory, logFilePath);
    if (configuration) {
        writeLog(QStringLiteral("NEW (VANTREL - IHM) "), this, true, configuration->logEnabled(),
                 configuration->advancedLog(), logFilePath);
    }
    catalogue = CTranslate::instance();
    createDataProject();
    applyPanelStyleSheets();
    initPanels();
    setUpSoftwareManager();
    QMetaObject::invokeMethod(this, "afterWindowShown", Qt::QueuedConnection);
}

void VantrelMainWindow::afterWindowShown()
{
    writeLog(QStringLiteral("SHOW (VANTREL - IHM) "), this);
    identifyUser();
    if (installedAnalysisVersion() >= VersionNumber::parse(eskolMinimumVersion))
        initDataAndEskolProject(true);
    if (!isActiveWindow())
        activateWindow();
    // From here on a language change that the window did not start is the host's.
    ownLanguageChange = false;
    ui->actionVideoHelp->setVisible(pluginFileVersion(configuration) >= VersionNumber::parse(kVideoHelpVersion));
}

void VantrelMainWindow::initDataAndEskolProject()
{
    initDataAndEskolProject(false);
}

void VantrelMainWindow::initDataAndEskolProject(bool aForceLoading)
{
    Q_UNUSED(aForceLoading)
    {
        WindowAction action(this, WindowAction::Ending::Finish);
        createDataProject();
        dataProject->ensureProjectFolders();
        openProjectSession();
        restoreLastSection();
        const VersionNumber installed = installedAnalysisVersion();
        if (session && installed < VersionNumber::parse(eskolMinimumVersion))
            action.setNotice(eskolVersionMessage(installed), StatusError);
    }
    enableProjectActions();
    setFocus(Qt::OtherFocusReason);
}

void VantrelMainWindow::enableProjectActions()
{
    ui->pbProjetEskol->setEnabled(true);
    ui->pbParam->setEnabled(true);
    ui->actionParam->setEnabled(true);
    ui->actionProjetEskol->setEnabled(true);
    ui->menuEskolProjet->setEnabled(true);
    ui->actionInitEskol->setEnabled(true);
}

void VantrelMainWindow::openProjectSession()
{
    createDataProject();
    showStatusMessage(CTranslate::instance()->loadInProgress, ui->lbApiExplain, StatusError, this);
    showInitFile(dataProject->getLoadCase(), true);
    showProjectFile(ui->lbApiExplain->toPlainText(), false);
    if (!session) {
        cleanupComSurrogates();
        const QStringList before = findComSurrogatePids();
        session = std::make_unique<EskolBoxProject>(hostFactory, this, dataProject.get(), ui->lbApiExplain,
                                                    ui->lbAbort, ui->pbWorkInProgress, currentSectionIndex());
        registerComSurrogates(subtractStringLists(findComSurrogatePids(), before));
        if (configuration && configuration->autoSave3D())
            backupHost3DFile(hostFactory, ui->lbApiExplain);
    }
    const QString projectFile = dataProject->getAnalysisProjectFile();
    if (!projectFile.isEmpty())
        showProjectFile(projectFile, true);
    // The flag goes first: a reply handled during the push asks for a push of its own.
    if (std::exchange(generalHypothesisPending, false) && session)
        session->pushGeneralHypothesis();
    followWorkingCopy();
    if (!workingCopyPath.isEmpty())
        reloadStudiesFromProject(QString());
}

bool VantrelMainWindow::followWorkingCopy()
{
    // A program that stopped left its working copy behind: it holds nothing any more.
    const bool held = dataProject && !(session && session->isProgramGone());
    const QString previous = std::exchange(
        workingCopyPath, held ? findEskolWorkingCopy(dataProject->getAnalysisProjectName()) : QString());
    if (workingCopyPath.isEmpty() && !studies.isEmpty()) {
        // Nothing of the previous project's list may stay on the view buttons.
        studies.clear();
        applyViewButtonStates();
    }
    return workingCopyPath != previous;
}

int VantrelMainWindow::currentSectionIndex() const
{
    const QVector<QAbstractButton *> headers = {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button,
                                                ui->wr2_l0_button,  ui->wr3_l0_button, ui->wr4_l0_button,
                                                ui->wr5_l0_button};
    static const int indexes[] = {7, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < headers.size(); ++i) {
        if (headers.at(i)->isChecked())
            return indexes[i];
    }
    return 0;
}

void VantrelMainWindow::restoreLastSection()
{
    const QVector<QAbstractButton *> headers = {ui->wr5_l0_button, ui->wr4_l0_button, ui->wr3_l0_button,
                                                ui->wr2_l0_button, ui->wr1_l0_button, ui->wr0_l0_button,
                                                ui->wr00_l0_button};
    for (QAbstractButton *header : headers) {
        const bool exclusive = header->autoExclusive();
        header->setAutoExclusive(false);
        header->setChecked(false);
        header->setAutoExclusive(exclusive);
    }
    checkLastSectionHeader(configuration ? configuration->lastSection() : QString());

    const int index = currentSectionIndex();
    if (session) {
        session->refreshHostElements();
        session->applyElementVisibility(session->hostElementIds(), index, 0);
        currentSection = index;
    }
    updateSectionsAccordion();
}

// ---- Project and init file -----------------------------------------------------------------------

void VantrelMainWindow::showInitFile(const QString &path, bool show)
{
    const CTranslate *texts = CTranslate::instance();
    const bool visible = show && path != kProductLoadCase;
    if (visible) {
        ui->pbInitEskol->setText(QStringLiteral("(") + completeBaseName(path) + QStringLiteral(")   "));
        ui->pbInitEskol->setToolTip(path + QStringLiteral("<br>") + texts->tipChangeEskolInit);
    }
    ui->pbInitEskol->setVisible(visible);
    ui->pbDeleteInit->setVisible(visible);
    ui->actionInitResult->setText(texts->loadCombinationsLabel + completeBaseName(path));
    showProjectFile(dataProject ? dataProject->getAnalysisProjectFile() : QString(), true);
}

void VantrelMainWindow::showProjectFile(const QString &path, bool showFile)
{
    const CTranslate *texts = CTranslate::instance();
    const bool productLoadCase = !dataProject || dataProject->getLoadCase() == kProductLoadCase;
    const QString prefix = productLoadCase ? texts->eskolProjectLabel : QString();
    if (showFile && !path.isEmpty()) {
        const QString name = completeBaseName(path);
        ui->pbProjetEskol->setText(prefix + name);
        ui->menuEskolProjet->setTitle(texts->projectNameLabel + name);
        QString firstLine;
        QString colour = kNormalColour;
        if (session && !session->isProjectOpened()) {
            firstLine = texts->eskolProjectDisconnected;
            colour = kWarningColour;
        } else if (session && session->isReadOnlyProject()) {
            firstLine = texts->eskolProjectReadOnly;
            colour = kWarningColour;
        } else if (session && session->needsSaveAs()) {
            firstLine = texts->newEskolProjectName;
            colour = kErrorColour;
        }
        const QString lead = firstLine.isEmpty() ? QString() : firstLine + QStringLiteral("<br>");
        ui->pbProjetEskol->setToolTip(lead + path + QStringLiteral("<br>") + texts->tipChangeEskolProject);
        ui->pbProjetEskol->setStyleSheet(projectButtonStyleSheet(8, colour));
    } else {
        ui->pbProjetEskol->setText(prefix + path);
        ui->pbProjetEskol->setToolTip(QString());
        ui->menuEskolProjet->setTitle(path);
    }
    // The style sheet draws the text two pixels up into the button's top edge.
    growToLineOfText(ui->pbProjetEskol);
    ui->actionResetEskol->setEnabled(dataProject
                                     && dataProject->getEskolPath() != dataProject->defaultAnalysisProjectPath());
}

void VantrelMainWindow::changeProjectEskolHasChanged(long aTypeOfChange)
{
    // A change within an action is told at that action's end; one on its own ends as an action.
    const WindowAction action(this, isActionUnderWay() ? WindowAction::Ending::Quiet : WindowAction::Ending::Finish);
    if (aTypeOfChange == -1 && session)
        session->saveProject();
    showProjectFile(dataProject ? dataProject->getAnalysisProjectFile() : QString(), true);
    // The project may be another one now (changed, reset or saved under a new name).
    followWorkingCopy();
}

// ---- Busy state and the end step -----------------------------------------------------------------

void VantrelMainWindow::setUiEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    ui->w1_softwares->setEnabled(enabled);
    ui->w3_communication_L3->setEnabled(enabled);
    const double factor = displayScaleFactor(1);
    const auto scaled = [factor](double value) { return static_cast<int>(factor * value); };
    ui->w3_communication->setFixedHeight(statusViewHeight);
    if (enabled) {
        ui->w0_separator->setFixedHeight(2);
        ui->w1_softwares->setFixedHeight(scaled(510));
        ui->w3_calculencours->setFixedHeight(0);
        ui->lbAbort->setText(QString());
    } else {
        ui->w0_separator->setFixedHeight(0);
        ui->w1_softwares->setFixedHeight(0);
        ui->w3_calculencours->setFixedHeight(scaled(45));
        ui->lbAbort->setText(CTranslate::instance()->escapeToStopExport);
    }
    NestedEvents::process();
    shareHeightWithStatusView();
    fitSectionsScrollBar();
    setFixedHeight(menuBar()->height() + panelsHeight());
    keepOnScreen();
    NestedEvents::process();
}

void VantrelMainWindow::shareHeightWithStatusView()
{
    const int sections = ui->w1_softwares->height();
    const int status = ui->w3_communication->height();
    const int others = menuBar()->height() + panelsHeight() - sections - status;
    // The same room before and after the window manager frames the window.
    sharedFrame = frameMarginsOf(this);
    const int room = qMax(0, clientAreaForEitherFrame(this, geometry().center()).height() - others);
    if (sections + status <= room)
        return;
    const int sectionsShare = static_cast<int>(static_cast<qint64>(room) * sections / (sections + status));
    ui->w1_softwares->setFixedHeight(sectionsShare);
    ui->w3_communication->setFixedHeight(room - sectionsShare);
}

void VantrelMainWindow::refitToOwnFrame()
{
    if (windowHandle() && windowHandle()->isExposed() && frameMarginsOf(this) != sharedFrame)
        setUiEnabled(ui->w1_softwares->isEnabled());
}

void VantrelMainWindow::finishStudy(QWidget *container, const QString &result, const QString &uid)
{
    showReadyMessage(result, uid);
    if (container)
        uncheckSectionButtons(container);
    if (container == ui->wr00_l1_Contains1 && dataProject) {
        ui->wr00_rb3_Print->setEnabled(dataProject->hasValidLocation() && dataProject->hasCompleteIdentity()
                                       && dataProject->errorMessage().isEmpty());
    }
}

void VantrelMainWindow::restoreAfterAction()
{
    Q_ASSERT(!isActionUnderWay());
    setUiEnabled(true);
    raise();
    activateWindow();
}

void VantrelMainWindow::uncheckSectionButtons(QWidget *widget)
{
    if (!widget)
        return;
    const QList<QPushButton *> buttons = widget->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->autoExclusive())
            continue;
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void VantrelMainWindow::showReadyMessage(const QString &message, const QString &uid)
{
    ui->pbWorkInProgress->hide();
    if (message.isEmpty() && !workingCopyPath.isEmpty())
        reloadStudiesFromProject(uid);
    showActionOutcome(message);
}

void VantrelMainWindow::startAction(WindowAction *action)
{
    Q_ASSERT(!currentAction);
    currentAction = action;
    // What an earlier action left unshown is not this action's to tell.
    if (session)
        session->beginAction();
}

void VantrelMainWindow::endAction(const WindowAction &action)
{
    Q_ASSERT(currentAction == &action);
    const QScopedValueRollback<int> endStep(endStepDepth, endStepDepth + 1);
    // What waited for the action's end runs within it, so that what it meets is told with it. The
    // flag goes first: a reply handled during the push asks for a push of its own.
    if (generalHypothesisPending && session) {
        generalHypothesisPending = false;
        session->pushGeneralHypothesis();
    }
    // The program may have been started again during the action: the list is read from the
    // working copy of the program that holds the project now, not from the one that stopped, and
    // what the stopped one took with it is told.
    if (session && session->programStoppedInAction())
        followProgramAfterStop();
    else if (followWorkingCopy() && action.ending() == WindowAction::Ending::Quiet && !workingCopyPath.isEmpty())
        reloadStudiesFromProject(QString());
    switch (action.ending()) {
    case WindowAction::Ending::Finish:
        finishStudy(action.container(), action.result(), action.uid());
        break;
    case WindowAction::Ending::Ready:
        showReadyMessage(action.result(), action.uid());
        break;
    case WindowAction::Ending::Quiet:
        if (session && session->hasUntoldReports())
            showActionOutcome(action.result());
        break;
    }
    leaveAction();
    // From here on the end step lets events in: a click or a zoning reply handled now is an action
    // of its own, which ends before this end returns.
    if (!action.notice().isEmpty())
        showStatusMessage(action.notice(), ui->lbApiExplain, action.noticeKind(), this);
    if (action.ending() == WindowAction::Ending::Finish)
        restoreAfterAction();
    // A push that became pending while the end step could not send it any more goes now.
    if (generalHypothesisPending && session)
        sendPendingGeneralHypothesis();
}

void VantrelMainWindow::leaveAction()
{
    currentAction = nullptr;
}

void VantrelMainWindow::sendPendingGeneralHypothesis()
{
    const WindowAction push(this, WindowAction::Ending::Quiet);
    generalHypothesisPending = false;
    session->pushGeneralHypothesis();
}

void VantrelMainWindow::showActionOutcome(const QString &message)
{
    const QString paragraph = QStringLiteral("<br><br>");
    // What the action did is confirmed first; what failed on the way follows, each failure as it
    // was reported, then the program's report on the study and the ready hint.
    QStringList parts;
    if (session) {
        session->reportBrokenCalls();
        ActionMessages &messages = session->actionMessages();
        for (const QString &confirmation : messages.confirmations())
            parts << formatStatusText(confirmation, StatusInformation);
        for (const QString &failure : messages.failures())
            parts << formatStatusText(failure, StatusError);
        messages.clear();
    }
    const QString hint = CTranslate::instance()->clickOnExport;
    parts << formatStatusText(message.isEmpty() ? hint : message + paragraph + hint, StatusInformation);
    // Everything the action had to tell is taken: showing it lets events in, which are no longer
    // this action's.
    leaveAction();
    showStatusMessage(parts.join(paragraph), ui->lbApiExplain, StatusPlain, this);
}

QString VantrelMainWindow::eskolVersionMessage(const VersionNumber &installed)
{
    const CTranslate *texts = CTranslate::instance();
    const VersionNumber required = VersionNumber::parse(eskolMinimumVersion);
    QString text;
    if (installed.major > 0 && installed < required) {
        text = texts->eskolVersionNotCompatible + texts->versionLabel + QStringLiteral("%1%3 ") + installed.text()
            + QStringLiteral("%4%2") + texts->installedSuffix + texts->versionLabel + QStringLiteral("%1 ")
            + eskolMinimumVersion + QStringLiteral("%2") + texts->requiredSuffix + QStringLiteral("<br>")
            + texts->contactSylvorReseller;
    } else if (installed.major == 0) {
        text = texts->eskolNotInstalled + QStringLiteral("<br>") + texts->contactSylvorReseller;
    } else {
        return QString();
    }
    ui->pbParam->setEnabled(false);
    return text;
}

// ---- Studies list --------------------------------------------------------------------------------

void VantrelMainWindow::reloadStudiesFromProject(const QString &uid)
{
    // The list of the working copy belongs to the plug-in's versions from 2.8.0.0 on; below that
    // it stays as it is and only the view buttons are brought in line with it.
    if (pluginFileVersion(configuration) >= VersionNumber::parse(kViewsVersion))
        readStudiesList(uid);
    applyViewButtonStates();
}

bool VantrelMainWindow::hasStudyOfType(const QString &studyType, const QString &pattern) const
{
    for (const StudyEntry &entry : studies) {
        if (entry.matches(studyType, pattern))
            return true;
    }
    return false;
}

void VantrelMainWindow::applyViewButtonStates()
{
    for (const ViewButton &view : viewButtons()) {
        auto *button = findChild<QAbstractButton *>(view.objectName);
        if (!button)
            continue;
        button->setEnabled(hasStudyOfType(view.studyType, view.pattern));
        button->setChecked(false);
    }
    for (const QString &name : studiesScrollAreaNames()) {
        if (QWidget *area = findChild<QWidget *>(name))
            area->hide();
    }
}

// ---- Closing -------------------------------------------------------------------------------------

void VantrelMainWindow::closeEvent(QCloseEvent *event)
{
    QMetaObject::invokeMethod(this, "beforeWindowClosed", Qt::DirectConnection);
    if (closeAccepted) {
        event->accept();
        emit closePluggin();
    } else {
        event->ignore();
    }
}

void VantrelMainWindow::beforeWindowClosed()
{
    // A close while an action runs (the window disabled during a study) is refused, and so is one
    // that comes while the plug-in's code lets events in (an end step, a status line, a box, the
    // save question below): the window it would delete is still in use further up the stack. The
    // user closes it once that code has returned.
    closeAccepted = ui->w1_softwares->isEnabled() && !isActionUnderWay() && !NestedEvents::isOpen();
    if (!closeAccepted)
        return;
    // The close is an action: a save that fails is told as it ends, and the window stays.
    const WindowAction action(this, WindowAction::Ending::Quiet);
    closeAccepted = saveBeforeClosing();
    if (closeAccepted)
        releaseOnClose();
}

void VantrelMainWindow::releaseOnClose()
{
    writeLog(QStringLiteral("SAVE CONFIGURATION FILE"));
    configuration = Configuration::instance(hostFactory, logFilePath);
    if (configuration) {
        // The client area's corner, as restoreWindowPosition places it.
        configuration->setWindowLeft(geometry().x());
        configuration->setWindowTop(geometry().y());
        configuration->save();
    }
    writeLog(QStringLiteral("CLOSE - Free memory"));
    if (hostFactory)
        hostFactory->getUtilityController()->resetHostText(u"", 0, 0);

    session.reset();
    dataProject.reset();
    softwareManager.reset();
    Configuration::release();
    configuration = nullptr;
    CTranslate::release();
    catalogue = nullptr;
    writeLog(QStringLiteral("CLOSE (VANTREL - IHM) "), this);
}

bool VantrelMainWindow::saveBeforeClosing()
{
    if (!configuration || configuration->autoSaveProject() || !session || !session->hasStudies())
        return true;
    const CTranslate *texts = CTranslate::instance();
    const int answer = askMessageBox(QMessageBox::Question, texts->eskolCalculationProjectTitle,
                                     texts->saveCalculationProjectQuestion,
                                     QMessageBox::Save | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
                                     this);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    if (session->saveProject())
        return true;
    // A project the program cannot save at all (read only, or not open) says so too: the user
    // asked for a save, and the window stays open until it is done or declined.
    if (session->isReadOnlyProject() || !session->isProjectOpened())
        session->actionMessages().report(texts->projectNotSaved);
    return false;
}

// ---- Events --------------------------------------------------------------------------------------

bool VantrelMainWindow::swapIcon(QObject *object, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (!enter && event->type() != QEvent::Leave)
        return false;
    QString icon;
    if (object == ui->wr5_rb3_CopyPaste)
        icon = enter ? QStringLiteral(":/Main/copy_H") : QStringLiteral(":/Main/copy_N");
    else
        icon = enter ? QStringLiteral(":/Main/Parametre_H") : QStringLiteral(":/Main/Parametre_N");
    static_cast<QAbstractButton *>(object)->setIcon(QIcon(icon));
    return true;
}

bool VantrelMainWindow::eventFilter(QObject *object, QEvent *event)
{
    if (object == windowHandle()) {
        // The frame the window manager puts is known once the window has taken in the event.
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)
            QMetaObject::invokeMethod(this, &VantrelMainWindow::refitToOwnFrame, Qt::QueuedConnection);
        return QMainWindow::eventFilter(object, event);
    }
    if (isSearchReturn(object, event)) {
        searchFromStatusView();
        return true;
    }
    if (object == ui->wr5_rb3_CopyPaste || object == ui->wr4_rb3_Connexion || object == ui->wr3_rb4_Connexion) {
        if (swapIcon(object, event))
            return true;
    }
    if (highlightStudyOnHover(object, event))
        return true;
    return QMainWindow::eventFilter(object, event);
}
