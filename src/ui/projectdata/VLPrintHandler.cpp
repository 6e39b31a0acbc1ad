/*
 * Prints the report page through a ReportPrintTarget, which is either a WebEnginePrintTarget
 * wrapping the page given to setPage or any target given directly. print goes through the print
 * dialog to a high-resolution printer. printPreview opens a preview whose paint requests come back
 * to printDocument. printDocument blocks in a local event loop until the target reports the end of
 * its asynchronous print. If that report is a failure, the failure text is drawn on the printer.
 */
#include "ui/projectdata/VLPrintHandler.h"

#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/PrintDialogSeam.h"
#include "ui/projectdata/WebEnginePrintTarget.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEnginePage>

namespace {

constexpr int failureFontPixels = 20;
const QPoint failureTextOrigin(10, 25);
const QMarginsF printMarginsMm(20.0, 20.0, 15.0, 20.0);

} // namespace

VLPrintHandler::VLPrintHandler(QObject *parent) : QObject(parent) {}

VLPrintHandler::~VLPrintHandler() = default;

void VLPrintHandler::setPage(QWebEnginePage *page)
{
    // Cuts the previous page's print request first, so a replaced page no longer opens this
    // handler's preview; disconnecting an empty connection does nothing.
    disconnect(m_printRequest);
    if (!page) {
        // A null page leaves no target, and print, printPreview and printDocument then return at
        // once.
        m_target.reset();
        return;
    }
    setTarget(std::make_unique<WebEnginePrintTarget>(page));
    m_printRequest = connect(page, &QWebEnginePage::printRequested, this, &VLPrintHandler::printPreview);
}

void VLPrintHandler::setTarget(std::unique_ptr<ReportPrintTarget> target)
{
    m_target = std::move(target);
}

QString VLPrintHandler::failureText()
{
    return QStringLiteral("Could not generate print preview.");
}

void VLPrintHandler::print()
{
    if (!m_target)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, m_target->viewWidget());
    // A cancelled dialog returns before any printer settings are touched.
    if (!PrintDialogSeam::execPrintDialog(dialog))
        return;
    // Applied after the dialog, so A4 and these margins replace the page size and margins chosen
    // in it.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(printMarginsMm, QPageLayout::Millimeter);
    printer.setFullPage(true);
    printDocument(&printer);
}

void VLPrintHandler::printPreview()
{
    // m_busy stays set while the preview runs modally, so a second print request from the page
    // during that time is ignored instead of opening a nested preview.
    if (!m_target || m_busy)
        return;
    m_busy = true;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, m_target->viewWidget());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &VLPrintHandler::printDocument);
    PrintDialogSeam::execPreview(preview);
    m_busy = false;
}

void VLPrintHandler::printDocument(QPrinter *printer)
{
    if (!m_target)
        return;
    // The preview draws its pages only when paintRequested returns, so the asynchronous print has
    // to be finished first; the loop keeps events flowing until the callback quits it.
    QEventLoop loop;
    bool ended = false;
    bool success = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback captures these locals by reference. It also restores the wait cursor set just
    // above, so each print pairs one set with one restore.
    m_target->print(printer, [&](bool printed) {
        success = printed;
        ended = true;
        loop.quit();
        QApplication::restoreOverrideCursor();
    });
    // A target that ended at once has already quit a loop that was not running yet.
    if (!ended)
        NestedEvents::exec(loop);
    // This covers both an explicit failure from the target and a target that never reported
    // success.
    if (!success)
        drawFailure(printer);
}

void VLPrintHandler::drawFailure(QPrinter *printer)
{
    QPainter painter;
    // If the painter cannot begin on this printer, the page is left blank rather than drawn on.
    if (!painter.begin(printer))
        return;
    QFont font = painter.font();
    font.setPixelSize(failureFontPixels);
    painter.setFont(font);
    painter.drawText(failureTextOrigin, failureText());
    painter.end();
}
