/*
 * Prints a borrowed web page, and fails at once when the page is gone.
 */
#include "ui/projectdata/WebEnginePrintTarget.h"

#include <QWebEnginePage>

WebEnginePrintTarget::WebEnginePrintTarget(QWebEnginePage *page) : m_page(page) {}

QWidget *WebEnginePrintTarget::viewWidget() const
{
    return m_page ? m_page->view() : nullptr;
}

void WebEnginePrintTarget::print(QPrinter *printer, std::function<void(bool)> finished)
{
    if (!m_page) {
        finished(false);
        return;
    }
    // The callback passes the page's print result on unchanged.
    m_page->print(printer, [finished = std::move(finished)](bool success) { finished(success); });
}
