// The one road by which the project-data dialog and the main window open the report: the
// report's normal geometry computed from the creator, the dialog created as the creator's child
// and its page asked for. Tests replace the creation (no web view there).
#pragma once

#include <QRect>
#include <QString>

#include <functional>

class DataProject;
class QWidget;

class ReportFactory
{
public:
    using Creator = std::function<void(QWidget *parent, DataProject *data, const QString &language,
                                       const QRect &geometry)>;

    // Opens the report for the creator; the report shows and deletes itself.
    static void openReport(QWidget *creator, DataProject *data, const QString &language);

    // Left 0, top 0, half the available width of the primary screen less the creator's frame
    // overhead in width, its available height less the overhead in height.
    static QRect reportGeometry(const QWidget *creator);

    // Replaces the creation of the report; an empty creator restores the report dialog.
    static void setCreator(Creator creator);
};
