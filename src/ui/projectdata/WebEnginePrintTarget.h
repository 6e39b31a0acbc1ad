#pragma once

#include "ui/projectdata/ReportPrintTarget.h"

#include <QPointer>

class QWebEnginePage;

// A web page as the report printer prints it. The page is borrowed; once it is gone every print
// fails at once.
class WebEnginePrintTarget : public ReportPrintTarget
{
public:
    explicit WebEnginePrintTarget(QWebEnginePage *page);

    QWidget *viewWidget() const override;
    void print(QPrinter *printer, std::function<void(bool)> finished) override;

private:
    QPointer<QWebEnginePage> m_page;
};
