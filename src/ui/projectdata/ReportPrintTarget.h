// What the report printer prints: the report's web page, or anything that prints like it.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

class ReportPrintTarget
{
public:
    virtual ~ReportPrintTarget() = default;

    // The widget that shows the page: the parent of the print windows; may be null.
    virtual QWidget *viewWidget() const = 0;
    // Prints the page on the printer and calls finished with the success once printing has
    // ended, later or at once.
    virtual void print(QPrinter *printer, std::function<void(bool)> finished) = 0;
};
