/*
 * Builds the About dialog. The constructor sets up the form and scales its fixed sizes to the
 * display factor. It then fills the link buttons from addresses that the registry may override,
 * wires their clicks, and fills the version texts from the module's version resource. Every show
 * applies the style sheets again and then, once the layout has run, grows any caption and text
 * rows whose wrapped text needs more height. When the software manager reports an update, the
 * version button becomes active: clicking it starts a user check with install and closes the
 * dialog.
 */
#include "ui/dialogs/VantrelAbout.h"

#include "ui_VantrelAbout.h"

#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/services/VLLib_SoftwareManager.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"

#include <QDesktopServices>
#include <QLayout>
#include <QShowEvent>
#include <QUrl>

#include <cmath>

namespace {

// A display factor within this distance of 1.0 counts as unscaled, and the form's own sizes are
// kept.
constexpr float unscaledTolerance = 1e-5f;
// Mode and install flag of a check that downloads and installs the available update.
constexpr int userCheck = 1;

const QString quitImage = QStringLiteral(":/Main/Quit_H");
const QString quitHoverImage = QStringLiteral(":/Main/Quit_N");

QString interfaceLanguage()
{
    const Configuration *configuration = Configuration::instance();
    // Without a Configuration instance the download page is asked for in English.
    return configuration ? configuration->language() : QStringLiteral("en");
}

// The maker's site, which also serves the downloads.
QUrl makerSite()
{
    return webPageAddress(registryValueMakerSite, makerWebSite);
}

QSize scaled(const QSize &size, double factor)
{
    // Rounded to the nearest pixel: a 300x200 minimum at factor 1.25 becomes 375x250.
    return QSize(static_cast<int>(std::lround(size.width() * factor)),
                 static_cast<int>(std::lround(size.height() * factor)));
}

void fixHeight(QWidget *widget, double factor)
{
    // Truncates instead of rounding as scaled does: a minimum of 21 at factor 1.5 gives 31, not
    // 32.
    widget->setFixedHeight(static_cast<int>(widget->minimumHeight() * factor));
}

} // namespace

VantrelAbout::VantrelAbout(QWidget *parent, const QString &dllPath, VLLib_SoftwareManager *manager)
    : QDialogApi(parent), m_manager(manager)
{
    writeLog(QStringLiteral("NEW (Vantrel A propos - IHM)"), this);
    m_ui = std::make_unique<Ui_VantrelAboutClass>();
    m_ui->setupUi(this);
    // Scaling runs right after setupUi and before any text is filled, so the fixed sizes come from
    // the form's minimums.
    scaleToDisplay();
    m_ui->pbweb->setText(makerSite().toString());
    m_ui->pbmail->setText(mailAddressSetting(registryValueSupportMail, supportEmailAddress));
    m_ui->pbweb2->setText(webPageAddress(registryValueProductSite, productWebSite).toString());
    connect(m_ui->pbweb, &QPushButton::clicked, this, &VantrelAbout::webButtonClick);
    connect(m_ui->pbweb2, &QPushButton::clicked, this, &VantrelAbout::webVantrelButtonClick);
    connect(m_ui->pbmail, &QPushButton::clicked, this, &VantrelAbout::mailButtonClick);
    // Needs m_manager, which the initialiser list has already set, to decide whether an update is
    // offered.
    showVersionInformation(dllPath);
}

VantrelAbout::~VantrelAbout()
{
    writeLog(QStringLiteral("DELETE (Vantrel A propos - IHM)"), this);
}

void VantrelAbout::showEvent(QShowEvent *event)
{
    QDialogApi::showEvent(event);
    // The base class handles the event first. The row levelling comes after the style sheets, so
    // heights are measured with the sheets in force.
    applyStyleSheets();
    levelCaptionsWithTexts();
}

void VantrelAbout::levelCaptionsWithTexts()
{
    // Runs the layout now, so the label widths are final before heightForWidth is asked.
    layout()->activate();
    const QVector<QPair<QLabel *, QLabel *>> rows = {{m_ui->lbinfo1, m_ui->lbcopyright}, {m_ui->lbinfo2, m_ui->lbsociety}};
    for (const auto &row : rows) {
        // The height the text label needs at its current width; a row that already fits is left
        // alone.
        const int needed = row.second->heightForWidth(row.second->width());
        if (needed <= row.second->height())
            continue;
        for (QLabel *label : {row.first, row.second}) {
            // The maximum is raised before the minimum is set, so the minimum never exceeds it.
            // Caption and text get the same height, which keeps the two in one row.
            label->setMaximumHeight(qMax(label->maximumHeight(), needed));
            label->setMinimumHeight(needed);
        }
    }
}

void VantrelAbout::scaleToDisplay()
{
    const double factor = displayScaleFactor(1.0);
    // At a factor of about 1 the form's own sizes stand.
    if (isWithinTolerance(factor, 1.0, unscaledTolerance))
        return;
    setFixedSize(scaled(minimumSize(), factor));
    m_ui->pbOK->setFixedSize(scaled(m_ui->pbOK->minimumSize(), factor));
    m_ui->lbImgFunction_3->setFixedSize(scaled(m_ui->lbImgFunction_3->minimumSize(), factor));
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->lbinfo1), static_cast<QWidget *>(m_ui->lbinfo2),
                            static_cast<QWidget *>(m_ui->lbinfo3), static_cast<QWidget *>(m_ui->lbinfo4),
                            static_cast<QWidget *>(m_ui->lbinfo5), static_cast<QWidget *>(m_ui->lbcopyright),
                            static_cast<QWidget *>(m_ui->lbsociety), static_cast<QWidget *>(m_ui->pbmail),
                            static_cast<QWidget *>(m_ui->pbweb), static_cast<QWidget *>(m_ui->pbweb2),
                            m_ui->w2_Bottom, m_ui->w3_Bottom})
        fixHeight(widget, factor);
    // Only the width of the left column is fixed here.
    m_ui->w1_Corp_Left->setFixedWidth(static_cast<int>(m_ui->w1_Corp_Left->minimumWidth() * factor));
}

void VantrelAbout::showVersionInformation(const QString &dllPath)
{
    // The download progress bar is disabled here, and no code in this dialog enables it.
    m_ui->prbDownload->setEnabled(false);
    m_ui->pbnoVersion->setText(readFileVersion(dllPath).text());
    // With no manager a default UpdateInformation is used, and the branch below disables the
    // version button.
    const UpdateInformation update = m_manager ? m_manager->updateInformation() : UpdateInformation();
    if (m_manager && update.updateAvailable()) {
        m_ui->pbnoVersion->setEnabled(true);
        // The click is connected only when an update is available, so a disabled version button
        // has no handler.
        connect(m_ui->pbnoVersion, &QPushButton::clicked, this, &VantrelAbout::downloadInstall);
        m_ui->pbnoVersion->setToolTip(catalogue()->downloadLatestVersion.arg(update.latestVersion.text));
    } else {
        m_ui->pbnoVersion->setEnabled(false);
    }
    m_ui->lbfileDescription->setText(readVersionInfoString(dllPath, QStringLiteral("FileDescription")));
    m_ui->lbcopyright->setText(readVersionInfoString(dllPath, QStringLiteral("LegalCopyright")));
    m_ui->lbsociety->setText(readVersionInfoString(dllPath, QStringLiteral("CompanyName")));
}

void VantrelAbout::mailButtonClick()
{
    // The button shows the address itself, so the mail client receives exactly the text the user
    // sees.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + m_ui->pbmail->text()));
}

void VantrelAbout::webButtonClick()
{
    QDesktopServices::openUrl(makerSite());
}

void VantrelAbout::webVantrelButtonClick()
{
    // Trailing slashes are stripped so that downloadPagePath and the language code follow without
    // a doubled "/": a site text ending in "//" loses both slashes.
    QString site = makerSite().toString();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    QDesktopServices::openUrl(QUrl(site + downloadPagePath + interfaceLanguage()));
}

void VantrelAbout::downloadInstall()
{
    if (!m_manager)
        return;
    // The user-check mode with install set asks the manager to download and install. The dialog
    // closes once the call returns.
    m_manager->checkUpdate(userCheck, true);
    close();
}

void VantrelAbout::applyStyleSheets()
{
    const double scale = displayScaleFactor(1.0);
    // The dialog-wide sheet is set first; the sheets of single widgets below override it for those
    // widgets.
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10));
    m_ui->w1_Corp->setStyleSheet(widgetBackgroundStyleSheet());
    m_ui->w2_Bottom->setStyleSheet(widgetBackgroundStyleSheet());
    m_ui->pbOK->setStyleSheet(imageButtonStyleSheet(quitImage, quitHoverImage, quitHoverImage, scale));
    m_ui->lbfileDescription->setStyleSheet(labelStyleSheet(12, QStringLiteral("bold")));
    for (QPushButton *link : {m_ui->pbweb, m_ui->pbweb2, m_ui->pbmail})
        link->setStyleSheet(linkButtonStyleSheet(10));
    m_ui->lblaws->setStyleSheet(labelStyleSheet(8));
}
