// The main window's help menu (manual, news, video page), the tutorial search in the status view,
// the settings action and the update check through the maker's software manager.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/HostText.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/OrderedJsonWriter.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/services/VLLib_SoftwareManager.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/UpdateVocabulary.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/ScreenSeam.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "syapi3d/SyAPI3D.h"
#include "ui/UiLogging.h"
#include "ui/dialogs/VantrelParametre.h"
#include "ui/mainwindow/HelpWebAddresses.h"
#include "ui/mainwindow/WindowAction.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Dynamic property set on the status view by enterSearchMode; isSearchReturn treats Return as a
// search only while this property is true.
const char *const kTutorialProperty = "Tutora";
const QString kProductTag = QStringLiteral("Vantrel");
// Sent as the request's expireAt value: the current local time plus this many seconds, so a search
// made at 10:00:00.000 expires at 11:00:00.000.
constexpr qint64 kSearchLifetimeSeconds = 3600;

// The software manager's form.
const QString kFormBackground = QStringLiteral("rgb(212, 208, 200)");
// The form's colours and font are handed to the software manager once, in setUpSoftwareManager.
const QString kFormTheme = QStringLiteral("rgb(0,106,149)");
const QString kFormFont = QStringLiteral("\"Lato\"");
const QString kFormTextColour = QStringLiteral("rgb(60,60,60)");
const QString kFormActiveColour = QStringLiteral("rgb(0,106,149)");
constexpr int kFormFontSize = 9;
// Passed as the first argument of checkUpdate when the update check comes from the menu action.
constexpr int kUserCheck = 1;

// {"Terms": "<search>","FilterTags": ["Plugin:Vantrel"]}
QByteArray searchBody(const QString &search)
{
    // The writer joins names and values with ": " and items with ","; the empty name given to
    // text() inside the array writes a bare array element, as in the example above.
    OrderedJsonWriter json(QStringLiteral(": "), QStringLiteral(","));
    json.beginObject()
        .text(QStringLiteral("Terms"), search)
        .beginArray(QStringLiteral("FilterTags"))
        .text(QString(), QStringLiteral("Plugin:") + kProductTag)
        .endArray()
        .endObject();
    // The body is sent as UTF-8, matching the JSON content type set in postTutorialSearch.
    return json.toString().toUtf8();
}

// The service's search address; each value is encoded whole, so that no text of the search can
// start another query item.
QUrl searchAddress(const QString &search, const QString &expiry)
{
    // The service's base address and the search path; only the query is built here.
    QUrl address = serviceRequestAddress(tutorialServiceAddress(), tutorialSearchPath);
    // For example, the search "beams & joists" becomes name=beams%20%26%20joists, so its '&'
    // cannot split off a new query item.
    const QByteArray query = "name=" + QUrl::toPercentEncoding(search) + "&expireAt=" + QUrl::toPercentEncoding(expiry);
    // StrictMode takes the already encoded text as it is; a malformed sequence makes the address
    // invalid instead of being re-encoded.
    address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return address;
}

bool isWebAddress(const QUrl &address)
{
    const QString scheme = address.scheme();
    return address.isValid() && !address.isRelative() && !address.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

// Called once from connectSignals; the settings dialog is reachable from both the menu action and
// the pbParam button.
void VantrelMainWindow::connectHelpActions()
{
    connect(ui->actionParam, &QAction::triggered, this, &VantrelMainWindow::parametrageButtonClick);
    connect(ui->pbParam, &QAbstractButton::clicked, this, &VantrelMainWindow::parametrageButtonClick);
    connect(ui->actionSearchUpdate, &QAction::triggered, this, &VantrelMainWindow::updateButtonClick);
    connect(ui->actionManualPDF, &QAction::triggered, this, &VantrelMainWindow::manualPDFButtonClick);
    connect(ui->actionNews, &QAction::triggered, this, &VantrelMainWindow::newsHTMLMenuClick);
    connect(ui->actionVideoHelp, &QAction::triggered, this, &VantrelMainWindow::openVideoHelpInBrowser);
    connect(ui->actionVideoTutorials, &QAction::triggered, this, &VantrelMainWindow::openVideoTutorialsInBrowser);
}

// ---- Manual, news and the video page -------------------------------------------------------------

void VantrelMainWindow::openHelpFile(const QString &fileName) const
{
    // Without a configuration the help file is looked up with an empty folder.
    const QString folder = configuration ? configuration->pluginFolder() : QString();
    QDesktopServices::openUrl(QUrl::fromLocalFile(helpFilePath(folder, fileName)));
}

// The file name comes from the translation texts, so the manual opened follows the current
// language.
void VantrelMainWindow::manualPDFButtonClick()
{
    openHelpFile(CTranslate::instance()->manualFileName);
}

void VantrelMainWindow::newsHTMLMenuClick()
{
    openHelpFile(CTranslate::instance()->newsFileName);
}

// Unlike the video help action, this opens the video page directly in the browser.
void VantrelMainWindow::openVideoTutorialsInBrowser()
{
    QDesktopServices::openUrl(videoPageAddress());
}

// ---- Tutorial search -----------------------------------------------------------------------------

void VantrelMainWindow::openVideoHelpInBrowser()
{
    // Rather than opening a page, this action turns the status view into a search field;
    // isSearchReturn then recognises Return there.
    const WindowAction action(this, WindowAction::Ending::Quiet);
    enterSearchMode();
}

void VantrelMainWindow::enterSearchMode()
{
    // The property is set before the view becomes editable, so Return already counts as a search
    // once focus arrives; clearing removes the status text so the placeholder shows.
    ui->lbApiExplain->setProperty(kTutorialProperty, true);
    ui->lbApiExplain->clear();
    ui->lbApiExplain->setPlaceholderText(CTranslate::instance()->tutorialSearchPlaceholder);
    ui->lbApiExplain->setReadOnly(false);
    ui->lbApiExplain->setFocus(Qt::OtherFocusReason);
}

// Event-filter test: true only for a key press in the status view while it is in search mode; the
// cast is valid because the event type was checked first.
bool VantrelMainWindow::isSearchReturn(QObject *object, QEvent *event) const
{
    if (object != ui->lbApiExplain || event->type() != QEvent::KeyPress
        || !ui->lbApiExplain->property(kTutorialProperty).toBool())
        return false;
    // The keypad's Enter key edits the text as any other key.
    return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Return;
}

// The ending switches to Ready only when postTutorialSearch reports success; a missing API key
// leaves it Quiet after the warning has been shown.
void VantrelMainWindow::searchFromStatusView()
{
    WindowAction action(this, WindowAction::Ending::Quiet);
    if (postTutorialSearch(ui->lbApiExplain->toPlainText()))
        action.endWith(WindowAction::Ending::Ready);
}

// The success flag is ignored here, so the ending stays Quiet either way.
void VantrelMainWindow::searchTutoraRequest(const QString &aSearch)
{
    const WindowAction action(this, WindowAction::Ending::Quiet);
    postTutorialSearch(aSearch);
}

// Returns false only when no API key is set; true means nothing was needed or the request was
// posted, whose reply later reaches replyTutoraFinish through networkManager's finished signal.
bool VantrelMainWindow::postTutorialSearch(const QString &aSearch)
{
    // Tested before the simplification: a text of blanks only is sent as an empty search.
    if (aSearch.isEmpty())
        return true;
    const QString key = tutorialApiKey();
    if (key.isEmpty()) {
        showStatusMessage(CTranslate::instance()->tutorialSearchNotSetUp, ui->lbApiExplain, StatusWarning, this);
        return false;
    }
    const QString search = aSearch.simplified();
    const QString expiry = QDateTime::currentDateTime().addSecs(kSearchLifetimeSeconds).toString(Qt::ISODateWithMs);
    QNetworkRequest request(searchAddress(search, expiry));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("x-api-key"), key.toUtf8());
    // The key goes to the service's own address only, never to where a reply redirects.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // No handle to the reply is kept; replyTutoraFinish receives and deletes it.
    networkManager->post(request, searchBody(search));
    return true;
}

void VantrelMainWindow::replyTutoraFinish(QNetworkReply *anReply)
{
    if (!anReply)
        return;
    const WindowAction reply(this, WindowAction::Ending::Quiet);
    // Deletion is deferred to the event loop, so readAll below still works and every return path
    // below frees the reply.
    anReply->deleteLater();
    const QByteArray raw = anReply->readAll();
    // A reply that is not a JSON object gives an empty object, so hasData is false and the
    // no-result box follows.
    const QJsonObject answer = QJsonDocument::fromJson(raw).object();
    const bool hasData = answer.value(QStringLiteral("hasData")).toBool();
    const bool found = answer.contains(QStringLiteral("hasErrors")) && answer.contains(QStringLiteral("hasData"))
        && answer.contains(QStringLiteral("data")) && !answer.value(QStringLiteral("hasErrors")).toBool() && hasData;
    if (found) {
        const QUrl link(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("accessLink")).toString(),
                        QUrl::TolerantMode);
        // Only a web address is opened; anything else counts as no result.
        if (isWebAddress(link)) {
            QDesktopServices::openUrl(link);
            return;
        }
    } else if (hasData) {
        qCDebug(lcUi).noquote() << "tutorial search:" << QString::fromUtf8(raw);
        return;
    }
    const CTranslate *texts = CTranslate::instance();
    const int choice = askMessageBox(QMessageBox::Information, texts->tutorialSearchTitle, texts->noTutorialFound,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, this);
    // Ok puts the status view back into search mode for another try; Cancel leaves it as it is.
    if (choice == QMessageBox::Ok)
        enterSearchMode();
}

// ---- Settings ------------------------------------------------------------------------------------

void VantrelMainWindow::parametrageButtonClick()
{
    // Without a session the settings dialog does not open.
    if (!session)
        return;
    const WindowAction action(this, WindowAction::Ending::Quiet);
    // The corner is taken before the window hides so the dialog opens where the window stood.
    const QPoint corner = ScreenSeam::frameGeometry(this).topLeft();
    // Libraries are reloaded before the dialog is built so it receives the current material
    // library.
    session->reloadLibraries();
    VantrelParametre dialog(this, logFilePath, session->materialLibrary(), dataProject.get());
    dialog.move(corner);
    // The main window stays hidden while the dialog runs in its nested event loop.
    hide();
    NestedEvents::exec(dialog);
    if (dialog.materialLinksSaved()) {
        session->reloadLibraries();
        session->refreshHostElements();
    }
    // The configuration is fetched again after the dialog, and the dialog's final position is
    // stored as the window's position before the window shows again.
    configuration = Configuration::instance(hostFactory, logFilePath);
    if (configuration) {
        configuration->setWindowLeft(dialog.x());
        configuration->setWindowTop(dialog.y());
        configuration->save();
    }
    show();
}

// ---- Update check --------------------------------------------------------------------------------

void VantrelMainWindow::setUpSoftwareManager()
{
    // The manager is created only once; later calls return at once.
    if (softwareManager)
        return;
    // Without a host factory or utility controller the plugin folder is empty and no API version
    // is given.
    ISyAPI3DUtilityController *utility = hostFactory ? hostFactory->getUtilityController() : nullptr;
    const QString pluginFolder = utility ? hostText(utility->getPluginDirectory()).simplified() : QString();
    softwareManager = std::make_unique<VLLib_SoftwareManager>(this, productName,
                                                              joinPath(pluginFolder, pluginModuleFileName), true, false);
    softwareManager->setOption2(false);
    softwareManager->setColors(kFormBackground, kFormTheme);
    softwareManager->setFont(kFormFont, kFormTextColour, kFormActiveColour, kFormFontSize);
    softwareManager->setForm(productTitle, configuration ? configuration->language() : QString(), QString(),
                             QString(), QString());
    softwareManager->setCheck(updateCheckFile);
    softwareManager->setSetup(updateSetupFile);
    if (utility)
        softwareManager->setApiVersion(utility->getApiVersion(), utility->getApiBuild());
    softwareManager->setThirdPartyApplication(QString(), CTranslate::instance()->incompatibleEskolVersion,
                                              installedAnalysisVersion());
}

void VantrelMainWindow::updateButtonClick()
{
    // The flag is set even when no manager exists; updateSetupIsLoaded clears it.
    ownLanguageChange = true;
    if (softwareManager)
        softwareManager->checkUpdate(kUserCheck, false);
}

void VantrelMainWindow::updateXmlIsLoaded(bool anAvailableUpdate)
{
    // The availability flag is ignored: the update information is always read, then the data and
    // analysis project are initialised again.
    Q_UNUSED(anAvailableUpdate)
    if (!softwareManager)
        return;
    UpdateInformation record;
    softwareManager->readUpdateInformation(&record);
    initDataAndEskolProject(false);
}

void VantrelMainWindow::updateSetupIsLoaded(bool aSetupIsLaunch)
{
    ownLanguageChange = false;
    // When the setup was launched, the window closes.
    if (aSetupIsLaunch)
        close();
}
