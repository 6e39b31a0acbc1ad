// The window of the zoning service's report on the project: the page, asked for with the
// project's site, zoning and customer and the bearer token of the service login, in a web view
// under a bar of choices (level of detail, topics) and a tool bar (back to the report, reload,
// PDF, print, the service's login page). The dialog opens itself, window-modal, when its first
// page has loaded, and deletes itself when it is closed.
#pragma once

#include "foundation/widgets/QDialogApi.h"

#include <QRect>
#include <QString>
#include <QUrl>

#include <memory>

class DataProject;
class WaitCursor;
class Ui_VantrelReport;
struct ReportChoices;

class VantrelReport : public QDialogApi
{
    Q_OBJECT

public:
    // The record is read, not owned, and must outlive the dialog; geometry is the window's
    // normal geometry (it opens maximised).
    VantrelReport(QWidget *parent, DataProject *data, QString language, QRect geometry);
    ~VantrelReport() override;

    // The address of the last report request built.
    QUrl reportAddress() const { return m_reportAddress; }

public slots:
    // Asks for the report with the current choices. A first request that cannot be sent (no
    // token, or an address that may not carry it) deletes the dialog, which was never shown.
    void loadNivaloReport();

private slots:
    void printButtonClick();
    void pdfButtonClick();
    void pbReloadReportClick();
    void pbBackReportClick();
    void filtersReportClick();
    void reportIsLoaded(bool loadingIsOk);
    void pdfIsFinish(const QString &aFilePath, bool aSuccess);
    void webNivaloClick();

private:
    void connectSignals();
    void applyStyleSheets();
    void enableWebSettings();
    ReportChoices choices() const;
    bool showsReport() const;
    // The wait cursor from a page request to its page's load, once however many are asked.
    void waitForPage();

    std::unique_ptr<Ui_VantrelReport> m_ui;
    DataProject *m_data;
    QString m_language;
    QUrl m_reportAddress;
    bool m_firstRequest = true;
    // Held while a page loads and while a PDF is written; each is let go when its work ends or
    // when the dialog goes, so the host's cursor comes back whichever way the user leaves.
    std::unique_ptr<WaitCursor> m_pageCursor;
    std::unique_ptr<WaitCursor> m_pdfCursor;
};
