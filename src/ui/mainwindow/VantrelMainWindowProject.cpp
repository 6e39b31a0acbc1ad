// The main window's actions on the analysis project and its load-combination init file, the
// stand-alone start of the analysis program, the export switches, the support hint and the
// support placement, the project-data dialogs, the print login and the answers to the zoning
// service's replies.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy.h"
#include "eskol/SampleStudies.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/WaitCursor.h"
#include "foundation/host/ElementPlacement.h"
#include "foundation/host/HostText.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "foundation/widgets/ScreenSeam.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"
#include "ui/UiLogging.h"
#include "ui/mainwindow/WindowAction.h"
#include "ui/projectdata/VantrelDataProject.h"
#include "ui/projectdata/VantrelReport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>

namespace {

// The reply type for which nivaloAuthentificationOK opens the report; the other reply types only
// run its action.
constexpr int kLoginRequest = 5;
// Zoning replies after which the general hypothesis goes to the analysis program again.
constexpr int kZoningRequest = 0;
// With kZoningRequest, the reply type after which refreshParameterProjectData sets the general
// hypothesis to be pushed.
constexpr int kParameterRequest = 3;
// The user-default key that initEskolChangeClick reads for the dialog's start when the project
// still uses the built-in set, named productName.
const QString kLoadCaseDefault = QStringLiteral("LoadCase");
// Stored as the last section by the three project-data handlers; checkLastSectionHeader matches
// the same text to check the project-data header at the next show.
const QString kProjectDataSection = QStringLiteral("Nivalo");
// The folder, under the plugin folder, that holds the support element files named by the three
// support handlers.
const QString kSupportFolder = QStringLiteral("Appuis Statique");
// The host material given to imported supports; supportElementFile creates it in
// kSupportMaterialGroup when the host has none of that name.
const QString kSupportMaterial = QStringLiteral("Appuis");
const QString kSupportMaterialGroup = QStringLiteral("Statique");

// The opener that setReportOpener falls back to when given none; the window does not keep the
// report it creates.
void openReport(VantrelMainWindow *window, DataProject *project, const QString &language, const QRect &geometry)
{
    // The dialog deletes itself when closed, or when its first request cannot be sent.
    auto *report = new VantrelReport(window, project, language, geometry);
    // The report's first request is sent at once, so a failure there ends the dialog before the
    // user sees it.
    report->loadNivaloReport();
}

} // namespace

// The left half of the available area, less the frame's borders, so that the report's frame fits
// beside the window. Example: available 1920x1040 at the origin, frame 1936x1079, client
// 1920x1040: width 960 - 16 = 944, height 1040 - 39 = 1001.
QRect VantrelMainWindow::reportGeometry(const QRect &available, const QRect &frame, const QRect &client)
{
    QRect area = available;
    area.setLeft(0);
    area.setTop(0);
    area.setWidth(area.width() / 2 - (frame.width() - client.width()));
    area.setHeight(area.height() - (frame.height() - client.height()));
    return area;
}

// A menu action and its button go to the same slot, and each support kind is reached from both the
// 2D and the 3D section, so a handler must not tell them apart by sender.
void VantrelMainWindow::connectProjectActions()
{
    connect(ui->actionProjetEskol, &QAction::triggered, this, &VantrelMainWindow::projetEskolChangeClick);
    connect(ui->pbProjetEskol, &QAbstractButton::clicked, this, &VantrelMainWindow::projetEskolChangeClick);
    connect(ui->actionInitEskol, &QAction::triggered, this, &VantrelMainWindow::initEskolChangeClick);
    connect(ui->pbInitEskol, &QAbstractButton::clicked, this, &VantrelMainWindow::initEskolChangeClick);
    connect(ui->actionResetEskol, &QAction::triggered, this, &VantrelMainWindow::resetEskolClick);
    connect(ui->actionInitVantrel, &QAction::triggered, this, &VantrelMainWindow::resetParameterClick);
    connect(ui->pbDeleteInit, &QAbstractButton::clicked, this, &VantrelMainWindow::btInitClick);
    connect(ui->cbBTL, &QAbstractButton::toggled, this, &VantrelMainWindow::exportBtl);
    connect(ui->cbXESKOL, &QAbstractButton::toggled, this, &VantrelMainWindow::exportXEskol);
    for (QAbstractButton *opener : {ui->wr3_Appuis_l0_button, ui->wr4_Appuis_l0_button})
        connect(opener, &QAbstractButton::clicked, this, &VantrelMainWindow::supportButtonClick);
    // The corner button, the climatic button and the menu action all open the project-data dialog.
    connect(cornerButton, &QAbstractButton::clicked, this, &VantrelMainWindow::dataProjectButtonClick);
    connect(ui->wr00_rb2_Climatic, &QAbstractButton::clicked, this, &VantrelMainWindow::dataProjectButtonClick);
    connect(ui->actionProjectData, &QAction::triggered, this, &VantrelMainWindow::dataProjectButtonClick);
    // Each sample action goes to exportFileTest, which finds the sample by the sender's place in
    // its own list, not by the order here.
    for (QAction *sample : {ui->actionTrialRafter, ui->actionTrialPurlin, ui->actionTrialBracing, ui->actionTrialEtecto2D,
                            ui->actionTrialEtecto3D})
        connect(sample, &QAction::triggered, this, &VantrelMainWindow::exportFileTest);
    connect(ui->actionOpenEskolStandAlone, &QAction::triggered, this, &VantrelMainWindow::openStandAloneClick);
    connect(ui->wr00_rb1_Project, &QAbstractButton::clicked, this, &VantrelMainWindow::dataSylvorProjectButtonClick);
    connect(ui->wr00_rb3_Print, &QAbstractButton::clicked, this, &VantrelMainWindow::dataPrintProjectButtonClick);
    for (QAbstractButton *support : {ui->wr3_Appuis_rb1_Art, ui->wr4_Appuis_rb1_Art})
        connect(support, &QAbstractButton::clicked, this, &VantrelMainWindow::supportArtClick);
    for (QAbstractButton *support : {ui->wr3_Appuis_rb2_RH, ui->wr4_Appuis_rb2_RH})
        connect(support, &QAbstractButton::clicked, this, &VantrelMainWindow::supportRHClick);
    for (QAbstractButton *support : {ui->wr3_Appuis_rb3_Enc, ui->wr4_Appuis_rb3_Enc})
        connect(support, &QAbstractButton::clicked, this, &VantrelMainWindow::supportEncClick);
}

// ---- Project data --------------------------------------------------------------------------------

void VantrelMainWindow::dataProjectButtonClick()
{
    {
        // Kept in its own scope, so the action ends before updateDynamicTexts runs.
        WindowAction action(this, WindowAction::Ending::Finish);
        action.setContainer(ui->wr00_l1_Contains1);
        // refreshProjectData shows the corner button again after a zoning reply.
        cornerButton->hide();
        Configuration *settings = Configuration::instance();
        // Without a configuration the section is not stored and the dialog gets an empty language.
        if (settings)
            settings->setLastSection(kProjectDataSection);
        showProjectDataStatus();
        if (dataProject) {
            // The dialog runs only when there is a project, but the hypothesis is still pushed
            // without one.
            VantrelDataProject dialog(this, dataProject.get(), settings ? settings->language() : QString());
            NestedEvents::exec(dialog);
        }
        // Sent as the action ends, before its end step tells what it met.
        pushGeneralHypothesis();
    }
    // Runs once the action has ended, so the texts see what its end step did.
    updateDynamicTexts();
}

// The events are processed so that the message is painted before a dialog or a request holds the
// thread.
void VantrelMainWindow::showProjectDataStatus()
{
    showStatusMessage(CTranslate::instance()->localisationClimaticData, ui->lbApiExplain, StatusInformation, this);
    NestedEvents::process();
}

// The host's own project-data dialog opens first, then the project reloads what it may have
// changed.
void VantrelMainWindow::dataSylvorProjectButtonClick()
{
    WindowAction action(this, WindowAction::Ending::Finish);
    action.setContainer(ui->wr00_l1_Contains1);
    showProjectDataStatus();
    if (Configuration *settings = Configuration::instance())
        settings->setLastSection(kProjectDataSection);
    // Without a host factory the project is still reloaded.
    if (hostFactory)
        hostFactory->getUtilityController()->showProjectDataDialog();
    if (dataProject)
        dataProject->reload(this, false);
}

void VantrelMainWindow::dataPrintProjectButtonClick()
{
    // An incomplete project starts no action and shows no status message.
    if (!dataProject || !dataProject->hasValidLocation() || !dataProject->hasCompleteIdentity())
        return;
    // The status line waits for the login's reply, whose action ends this one's step.
    const WindowAction action(this, WindowAction::Ending::Quiet);
    showProjectDataStatus();
    if (Configuration *settings = Configuration::instance())
        settings->setLastSection(kProjectDataSection);
    // For a reply of type kLoginRequest, nivaloAuthentificationOK opens the report.
    dataProject->sendLoginRequest(this);
}

// ---- The analysis project and the init file ------------------------------------------------------

void VantrelMainWindow::openStandAloneClick()
{
    // The session is closed and marked not opened before the separate program starts, so the two
    // do not hold the project at once.
    if (!session || !dataProject)
        return;
    const WindowAction action(this, WindowAction::Ending::Finish);
    session->setProjectOpened(false);
    session->closeSession();
    const QString program = analysisProgramExePath();
    // A missing program leaves the session closed, with nothing started.
    if (!fileExists(program))
        return;
    // The project file goes as one argument, whatever quotes or blanks its path holds.
    if (!QProcess::startDetached(program, {dataProject->getAnalysisProjectFile()}))
        qCWarning(lcUi).noquote() << "the analysis program did not start:" << program;
}

// The dialog starts at the current project file; a cancel or the same file starts no action and
// leaves the session open.
void VantrelMainWindow::projetEskolChangeClick()
{
    if (!session || !dataProject)
        return;
    const QString current = dataProject->getAnalysisProjectFile();
    const QString chosen = FileDialogSeam::getOpenFileName(nullptr, CTranslate::instance()->selectEskolProject,
                                                           current, eskolProjectFilter);
    if (chosen.isEmpty() || chosen == current)
        return;
    // The new path is set before the close and reopen, so the reopen loads the chosen project.
    const WindowAction action(this, WindowAction::Ending::Finish);
    dataProject->setEskolPath(chosen);
    session->closeSession();
    session->reopenProject();
}

// The built-in set is marked by productName, so the dialog then starts from the user's stored
// default instead.
void VantrelMainWindow::initEskolChangeClick()
{
    if (!session || !dataProject)
        return;
    QString start = dataProject->getLoadCase();
    if (start == productName)
        start = dataProject->readUserDefault(kLoadCaseDefault);
    const QString chosen = FileDialogSeam::getOpenFileName(nullptr, CTranslate::instance()->selectDefaultCaseSets,
                                                           start, loadCaseSetFilter);
    if (chosen.isEmpty())
        return;
    // Unlike a project change, no action runs and the session is not reopened.
    dataProject->setLoadCase(chosen);
    // The set in use: a file that is gone or empty leaves the built-in one.
    showInitFile(dataProject->getLoadCase(), true);
}

// Does nothing when the built-in set is already in use, so a repeated click shows nothing again.
void VantrelMainWindow::btInitClick()
{
    if (!session || !dataProject || dataProject->getLoadCase() == productName)
        return;
    dataProject->setLoadCase(productName);
    showInitFile(productName, true);
}

// The default project is reopened when its file exists, otherwise the session only closes; the
// user defaults load only when that call returns true.
void VantrelMainWindow::resetEskolClick()
{
    if (!session || !dataProject)
        return;
    const WindowAction action(this, WindowAction::Ending::Finish);
    const QString path = dataProject->defaultAnalysisProjectPath();
    dataProject->setEskolPath(path);
    const bool done = fileExists(path) ? session->reopenProject() : session->closeSession();
    if (done)
        dataProject->loadUserDefaults();
}

// Only the user defaults reload; the session and the project path stay as they are.
void VantrelMainWindow::resetParameterClick()
{
    if (dataProject)
        dataProject->loadUserDefaults();
}

// ---- Export switches and the support hint --------------------------------------------------------

void VantrelMainWindow::exportBtl(bool state)
{
    // Only the configuration changes; nothing is exported here.
    if (Configuration *settings = Configuration::instance())
        settings->setExportBtl(state);
}

void VantrelMainWindow::exportXEskol(bool state)
{
    if (Configuration *settings = Configuration::instance())
        settings->setExportXEskol(state);
}

// Only the Appuis header buttons are connected, and they must be radio buttons; any other sender
// is ignored.
void VantrelMainWindow::supportButtonClick()
{
    const auto *opener = qobject_cast<QRadioButton *>(sender());
    if (!opener)
        return;
    WindowAction action(this, WindowAction::Ending::Ready);
    // The steps show only when the panel opens; closing it ends the action with the plain ready
    // message.
    if (opener->isChecked()) {
        const CTranslate *texts = CTranslate::instance();
        action.setNotice(texts->addSupport + texts->addSupportSteps);
    }
    // Runs inside the action, so the notice is shown with the panel's new state.
    updateSectionsAccordion();
}

// ---- Sample studies ----------------------------------------------------------------------------

void VantrelMainWindow::exportFileTest()
{
    // A missing session or configuration leaves the window enabled and shows nothing.
    const Configuration *settings = Configuration::instance();
    if (!session || !settings)
        return;
    // The test menu's actions, in the order of the samples.
    const QVector<const QObject *> actions{ui->actionTrialRafter, ui->actionTrialPurlin, ui->actionTrialBracing,
                                           ui->actionTrialEtecto2D, ui->actionTrialEtecto3D};
    // A call not sent by one of these actions, such as a direct call, finds no place and returns.
    const int index = actions.indexOf(sender());
    if (index < 0)
        return;
    const WindowAction action(this, WindowAction::Ending::Finish);
    // The place in the list above indexes sampleStudies(), so both must keep the same order and
    // the list at least five entries.
    const SampleStudy sample = sampleStudies().at(index);
    // The study lives until this method returns, after exportStudyTest.
    const std::unique_ptr<EskolBoxStudy> study = makeSampleStudy(sample, session.get());
    const QString file = sampleStudyFileName(sample);
    ui->lbCalculEnCours->setText(CTranslate::instance()->computationInProgress.arg(QStringLiteral("Test"), file));
    // The window stays disabled after this method returns.
    setUiEnabled(false);
    // The sample file is looked for in sampleStudiesFolder under the plugin folder.
    session->exportStudyTest(study.get(), joinPath(joinPath(settings->pluginFolder(), sampleStudiesFolder), file));
}

// ---- Supports ------------------------------------------------------------------------------------

void VantrelMainWindow::supportArtClick()
{
    // Each support kind imports its own element file from kSupportFolder.
    supportElementFile(QStringLiteral("Articulé.3dc"));
}

void VantrelMainWindow::supportRHClick()
{
    supportElementFile(QStringLiteral("Rouleau.3dc"));
}

void VantrelMainWindow::supportEncClick()
{
    supportElementFile(QStringLiteral("Encastré.3dc"));
}

void VantrelMainWindow::supportElementFile(const QString &file)
{
    const Configuration *settings = Configuration::instance();
    if (!hostFactory || !settings)
        return;
    const QString path = joinPath(joinPath(settings->pluginFolder(), kSupportFolder), file);
    ISyAPI3DMaterialController *materials = hostFactory->getMaterialController();
    // Zero means no material of that name, so it is created and put in its group.
    SyMaterialId material = materials->getMaterialId(hostChars(kSupportMaterial));
    if (material == 0) {
        material = materials->createMaterial(hostChars(kSupportMaterial));
        materials->setMaterialGroup(material, hostChars(kSupportMaterialGroup));
    }
    const ISyAPI3DElementIDList *supports = nullptr;
    {
        // Events are processed under the wait cursor so that it shows before the import holds the
        // thread.
        const WaitCursor wait;
        NestedEvents::process();
        supports = hostFactory->getImportController()->importElementFile(hostChars(path));
        // The material is set only when the import returned elements and the material id is not
        // zero, as creating it may also give zero.
        if (supports && supports->count() > 0 && material != 0)
            hostFactory->getAttributeController()->setMaterial(supports, material);
    }
    // Runs after the wait cursor has gone, before the placement action starts.
    NestedEvents::process();
    // Only the placement runs inside the action; the list may be null when the import gave
    // nothing.
    const WindowAction action(this, WindowAction::Ending::Ready);
    placeSupportCopies(hostFactory, supports);
}

// ---- Replies of the zoning service ---------------------------------------------------------------

void VantrelMainWindow::pushGeneralHypothesis()
{
    // The push goes at the end of the action under way: nothing saves the program's project in
    // the middle of a study's road.
    Q_ASSERT(isActionUnderWay());
    // Only a flag is set. Each caller in this file opens a WindowAction before it calls, which the
    // assert checks in debug builds.
    generalHypothesisPending = true;
}

// The corner button's icon and tip follow whether the location is valid, and it shows only after a
// zoning reply.
void VantrelMainWindow::refreshProjectData(int type)
{
    // A reply on its own is an action that tells only what it met; within an action, it is
    // that action's.
    const WindowAction reply(this, WindowAction::Ending::Quiet);
    const CTranslate *texts = CTranslate::instance();
    const bool valid = dataProject && dataProject->hasValidLocation();
    cornerButton->setIcon(QIcon(valid ? QStringLiteral(":/Main/LANG_H") : QStringLiteral(":/Main/LANG_D")));
    cornerButton->setToolTip(valid ? texts->localisationChanged : texts->updateLocalisation);
    cornerButton->setVisible(type == kZoningRequest);
    // Runs inside this reply's action, so it pushes the hypothesis for zoning and parameter
    // replies.
    refreshParameterProjectData(type);
    // When the project asks for a user to be created and the location is valid, the project-data
    // dialog opens as a nested action.
    if (dataProject && dataProject->getCreateUser() && valid)
        dataProjectButtonClick();
}

// Any error disables printing. The tip follows the code: -1 login failed, 2 listed by another
// company, 3 service unreachable or a calculation error, any other the unknown location.
void VantrelMainWindow::refreshProjectErrorCity(int error)
{
    const WindowAction reply(this, WindowAction::Ending::Quiet);
    const CTranslate *texts = CTranslate::instance();
    cornerButton->setIcon(QIcon(QStringLiteral(":/Main/LANG_D")));
    ui->wr00_rb3_Print->setEnabled(false);
    QString tip = texts->localisationUnknown;
    if (error == -1)
        tip = texts->userLoginFailed;
    else if (error == 2)
        tip = texts->buildingListedByOtherCompany;
    else if (error == 3)
        tip = dataProject && dataProject->getErrorMessage() == texts->zoningServiceUnreachable
            ? texts->zoningServiceUnreachable
            : texts->calculationProcessError;
    cornerButton->setToolTip(tip);
    cornerButton->show();
    // The reply's own action is open here, as pushGeneralHypothesis requires.
    pushGeneralHypothesis();
    updateDynamicTexts();
}

// Any other reply type only refreshes the texts.
void VantrelMainWindow::refreshParameterProjectData(int type)
{
    const WindowAction reply(this, WindowAction::Ending::Quiet);
    if (type == kZoningRequest || type == kParameterRequest)
        pushGeneralHypothesis();
    updateDynamicTexts();
}

void VantrelMainWindow::nivaloAuthentificationOK(int type)
{
    // The action ends with the project-data container for every reply type, not only the login.
    WindowAction action(this, WindowAction::Ending::Finish);
    action.setContainer(ui->wr00_l1_Contains1);
    if (type == kLoginRequest) {
        // The report takes half the primary screen's available area; this uses the configuration
        // member, not Configuration::instance().
        const QScreen *screen = QGuiApplication::primaryScreen();
        reportOpener(this, dataProject.get(), configuration ? configuration->language() : QString(),
                     reportGeometry(ScreenSeam::availableGeometry(screen), ScreenSeam::frameGeometry(this), geometry()));
    }
}

// A failed login only logs and ends its action; no message box is shown.
void VantrelMainWindow::nivaloAuthentificationKO(int type)
{
    Q_UNUSED(type)
    qCDebug(lcUi) << "nivaloAuthentificationKO()";
    WindowAction action(this, WindowAction::Ending::Finish);
    action.setContainer(ui->wr00_l1_Contains1);
}

// A null opener restores openReport, so reportOpener is never empty after this call.
void VantrelMainWindow::setReportOpener(ReportOpener opener)
{
    reportOpener = opener ? std::move(opener) : ReportOpener(openReport);
}
