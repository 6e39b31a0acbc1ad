// The printer of the report page: a print preview, or the print dialog and then the printer.
// The page prints asynchronously; printDocument waits in a local event loop until it has ended,
// as the preview's paint request needs. While this printer's preview is open a second one is
// refused.
#pragma once

#include <QObject>

#include <memory>

class QPrinter;
class QWebEnginePage;
class ReportPrintTarget;

class VLPrintHandler : public QObject
{
    Q_OBJECT

public:
    explicit VLPrintHandler(QObject *parent);
    ~VLPrintHandler() override;

    // Prints that page (borrowed) from now on; a print request of its script opens the preview.
    void setPage(QWebEnginePage *page);
    // Prints through that target from now on.
    void setTarget(std::unique_ptr<ReportPrintTarget> target);

    bool isBusy() const { return m_busy; }

    // The text a page carries when the page could not be printed on it.
    static QString failureText();

public slots:
    // The print dialog, then A4 with margins 20, 20, 15, 20 mm on the chosen printer.
    void print();
    // The preview window, until the user closes it.
    void printPreview();
    // Prints the page on the printer and returns when that has ended; a failure leaves the
    // failure text on the printer's page.
    void printDocument(QPrinter *printer);

private:
    static void drawFailure(QPrinter *printer);

    std::unique_ptr<ReportPrintTarget> m_target;
    QMetaObject::Connection m_printRequest;
    bool m_busy = false;
};
