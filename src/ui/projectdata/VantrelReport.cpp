/*
 * Shows the zoning service's report on the project in a web view and drives it from the choice bar
 * and tool bar. The constructor builds the form, wires every button, styles it and turns on the
 * web settings; loadNivaloReport then turns the project record, the choices and the language into
 * a POST request and loads it. Each finished load clears the page wait cursor, colours the project
 * label, switches reload and back, and opens the dialog on its first page. m_reportAddress, set at
 * each request, is what showsReport compares against. PDF export runs asynchronously from
 * printToPdf to pdfIsFinish, under its own wait cursor.
 */
#include "ui/projectdata/VantrelReport.h"

#include "ui_VantrelReport.h"

#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "foundation/widgets/StyleSheets.h"
#include "foundation/widgets/WaitCursor.h"
#include "geometry/DisplayScale.h"
#include "projectdata/DataProject.h"
#include "ui/projectdata/ReportRequest.h"
#include "ui/projectdata/VLPrintHandler.h"

#include <QDesktopServices>
#include <QPageLayout>
#include <QPageSize>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QtMath>

namespace {

constexpr int bottomBarHeight = 50;
constexpr int closeButtonSide = 31;
const QMarginsF pdfMarginsPt(20.0, 20.0, 15.0, 20.0);
const QString loginPath = QStringLiteral("/login");
const QString loadedColour = QStringLiteral("rgb(255, 255, 255)");
const QString failedColour = QStringLiteral("rgb(255, 0, 0)");

} // namespace

VantrelReport::VantrelReport(QWidget *parent, DataProject *data, QString language, QRect geometry)
    : QDialogApi(parent), m_data(data), m_language(std::move(language)),
      m_reportAddress(serviceRequestAddress(nivaloServiceAddress(), nivaloReportPath))
{
    m_ui = std::make_unique<Ui_VantrelReport>();
    m_ui->setupUi(this);
    // The fire box stays hidden, but choices() still reads its checked state into the request.
    m_ui->cbFire->hide();
    connectSignals();
    m_ui->pbUser->setToolTip(m_ui->pbUser->toolTip() + QStringLiteral(" (") + m_data->getCustomerMail()
                             + QLatin1Char(')'));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    applyStyleSheets();
    setGeometry(geometry);
    // The window is not yet maximised, so the toggle maximises it; doing this after setGeometry
    // keeps the given rectangle as the normal geometry.
    setWindowState(windowState() ^ Qt::WindowMaximized);
    enableWebSettings();
}

VantrelReport::~VantrelReport()
{
    // A page still loading ends with the view, after this object's members are gone.
    disconnect(m_ui->webEngineView, nullptr, this, nullptr);
    // The page's PDF signal is connected separately from the view, so it needs its own disconnect.
    disconnect(m_ui->webEngineView->page(), nullptr, this, nullptr);
}

void VantrelReport::connectSignals()
{
    const Ui_VantrelReport &f = *m_ui;
    connect(f.pbPrint, &QPushButton::clicked, this, &VantrelReport::printButtonClick);
    connect(f.pbPdf, &QPushButton::clicked, this, &VantrelReport::pdfButtonClick);
    // Each detail level and each topic asks for a fresh report when clicked, so the page always
    // matches the bar.
    for (QAbstractButton *choice : std::initializer_list<QAbstractButton *>{
             f.rbLevelDetail0, f.rbLevelDetail1, f.cbSnow, f.cbWind, f.cbSeism, f.cbMap})
        connect(choice, &QAbstractButton::clicked, this, &VantrelReport::filtersReportClick);
    connect(f.pbBack, &QPushButton::clicked, this, &VantrelReport::pbBackReportClick);
    connect(f.pbReload, &QPushButton::clicked, this, &VantrelReport::pbReloadReportClick);
    connect(f.pbUser, &QPushButton::clicked, this, &VantrelReport::webNivaloClick);
    connect(f.pbNivalo, &QPushButton::clicked, this, &VantrelReport::webNivaloClick);
    connect(f.webEngineView, &QWebEngineView::loadFinished, this, &VantrelReport::reportIsLoaded);
    connect(f.webEngineView->page(), &QWebEnginePage::pdfPrintingFinished, this, &VantrelReport::pdfIsFinish);
    connect(f.pbClose, &QPushButton::clicked, this, &QWidget::close);
}

void VantrelReport::applyStyleSheets()
{
    const double scale = displayScaleFactor(1.0);
    const Ui_VantrelReport &f = *m_ui;
    f.pbBack->setStyleSheet(imageButtonStyleSheet(QStringLiteral(":/Param/Back_N"), QStringLiteral(":/Param/Back_H"),
                                                  QStringLiteral(":/Param/Back_D"), scale));
    f.pbReload->setStyleSheet(imageButtonStyleSheet(QStringLiteral(":/Param/Reload_N"),
                                                    QStringLiteral(":/Param/Reload_H"),
                                                    QStringLiteral(":/Param/Reload_D"), scale));
    f.pbPdf->setStyleSheet(
        imageButtonStyleSheet(QStringLiteral(":/Param/Pdf_N"), QStringLiteral(":/Param/Pdf_H"), QString(), scale));
    f.pbPrint->setStyleSheet(imageButtonStyleSheet(QStringLiteral(":/Param/PrintHTML_N"),
                                                   QStringLiteral(":/Param/PrintHTML_H"),
                                                   QStringLiteral(":/Param/PrintHTML_D"), scale));
    f.pbUser->setStyleSheet(
        imageButtonStyleSheet(QStringLiteral(":/Param/User_N"), QStringLiteral(":/Param/User_H"), QString(), scale));
    f.pbClose->setStyleSheet(
        imageButtonStyleSheet(QStringLiteral(":/Main/Quit_H"), QStringLiteral(":/Main/Quit_N"), QString(), scale));
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(12, QStringLiteral("bold"), QStringLiteral("rgb(128,128,128)"))
                  + greyCheckBoxStyleSheet(10) + greyRadioButtonStyleSheet());
    // The static_cast truncates: at scale 1.25 the bar is 62 pixels (62.5), while qRound makes the
    // close button 39 (38.75).
    f.w3_Bottom->setFixedHeight(static_cast<int>(bottomBarHeight * scale));
    const int side = qRound(closeButtonSide * scale);
    f.pbClose->setFixedSize(side, side);
}

void VantrelReport::enableWebSettings()
{
    QWebEngineSettings *settings = m_ui->webEngineView->settings();
    for (const QWebEngineSettings::WebAttribute attribute :
         {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::JavascriptCanOpenWindows,
          QWebEngineSettings::FullScreenSupportEnabled, QWebEngineSettings::SpatialNavigationEnabled})
        settings->setAttribute(attribute, true);
    // The report needs no plug-in.
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}

// full is true only for the second level-of-detail radio button; the first one means the short
// report.
ReportChoices VantrelReport::choices() const
{
    ReportChoices choices;
    choices.full = m_ui->rbLevelDetail1->isChecked();
    choices.snow = m_ui->cbSnow->isChecked();
    choices.wind = m_ui->cbWind->isChecked();
    choices.seism = m_ui->cbSeism->isChecked();
    choices.fire = m_ui->cbFire->isChecked();
    choices.maps = m_ui->cbMap->isChecked();
    return choices;
}

void VantrelReport::loadNivaloReport()
{
    const ReportRequest request = buildReportRequest(readReportRequestInput(m_data, choices(), m_language));
    // The address is stored even when the request is refused, so showsReport compares against the
    // last address built.
    m_reportAddress = request.address;
    const bool first = m_firstRequest;
    // The flag is cleared before the sendable check, so only the very first call can delete the
    // dialog.
    m_firstRequest = false;
    if (!request.sendable) {
        // Never shown and never to be: nothing keeps it.
        if (first && !isVisible())
            deleteLater();
        return;
    }
    QWebEngineHttpRequest http(request.address, QWebEngineHttpRequest::Post);
    for (const auto &header : request.headers)
        http.setHeader(header.first, header.second);
    http.setPostData(request.body);
    // The cursor is released in reportIsLoaded, which runs at the end of every load of the view.
    waitForPage();
    m_ui->webEngineView->load(http);
}

bool VantrelReport::showsReport() const
{
    // A case-insensitive substring test, so a view URL that only extends the report address, for
    // example with a query, still counts as the report.
    return m_ui->webEngineView->url().toString().contains(m_reportAddress.toString(), Qt::CaseInsensitive);
}

void VantrelReport::waitForPage()
{
    // One wait cursor for the loads in progress, however many follow each other.
    if (!m_pageCursor)
        m_pageCursor = std::make_unique<WaitCursor>();
}

void VantrelReport::reportIsLoaded(bool loadingIsOk)
{
    m_pageCursor.reset();
    m_ui->lbProject->setText(catalogue()->reportProjectLabel + m_data->getProjectName());
    m_ui->lbProject->setStyleSheet(plainLabelStyleSheet(10, loadingIsOk ? loadedColour : failedColour));
    // Reload works only on the report itself; back is offered only on pages reached from it, such
    // as links followed inside the report.
    const bool report = showsReport();
    m_ui->pbReload->setEnabled(report);
    m_ui->pbBack->setEnabled(!report);
    // open() shows the dialog window-modal; it runs on the first finished load, even one that
    // failed, whose label is then red.
    if (!isVisible())
        open();
}

void VantrelReport::pbReloadReportClick()
{
    // Away from the report, reload does nothing; back is the way to the report.
    if (!showsReport())
        return;
    waitForPage();
    // The wait cursor set just before this is cleared when the reload's loadFinished reaches
    // reportIsLoaded.
    m_ui->webEngineView->reload();
}

void VantrelReport::pbBackReportClick()
{
    // Back does not use the view's history: it posts a new request with the current choices.
    loadNivaloReport();
}

void VantrelReport::filtersReportClick()
{
    loadNivaloReport();
}

void VantrelReport::pdfButtonClick()
{
    const QString path = FileDialogSeam::getSaveFileName(nullptr, catalogue()->projectNameLabel + QStringLiteral(" pdf"),
                                                         QStringLiteral("."), catalogue()->pdfFileFilter);
    // An empty path means the save dialog was cancelled, so nothing is written and no cursor is
    // taken.
    if (path.isEmpty())
        return;
    if (!m_pdfCursor)
        m_pdfCursor = std::make_unique<WaitCursor>();
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, pdfMarginsPt, QPageLayout::Point,
                             QMarginsF());
    // A4 portrait, margins in points (left 20, top 20, right 15, bottom 20); the result arrives
    // through pdfPrintingFinished in pdfIsFinish.
    m_ui->webEngineView->page()->printToPdf(path, layout);
}

void VantrelReport::pdfIsFinish(const QString &aFilePath, bool aSuccess)
{
    // The cursor is released on failure too; only a written file is opened, in the desktop's
    // default application.
    m_pdfCursor.reset();
    if (aSuccess)
        QDesktopServices::openUrl(QUrl::fromLocalFile(aFilePath));
}

void VantrelReport::printButtonClick()
{
    // The handler lives only for this call and prints the view's current page, report or not.
    VLPrintHandler printer(this);
    printer.setPage(m_ui->webEngineView->page());
    printer.printPreview();
}

void VantrelReport::webNivaloClick()
{
    // The login page opens in the desktop browser, outside this view.
    QDesktopServices::openUrl(serviceRequestAddress(nivaloServiceAddress(), loginPath));
}
