/*
 * Opens the report through one replaceable creator held in a function-local static. openReport
 * computes the report's geometry from the creator widget and hands it, with the project and the
 * language, to whichever creator is current. By default that creator builds the report dialog and
 * asks it for its page. setCreator swaps the creator, and an empty one puts the default back.
 */
#include "ui/projectdata/ReportFactory.h"

#include "foundation/widgets/ScreenSeam.h"
#include "ui/projectdata/VantrelReport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

void createReportDialog(QWidget *parent, DataProject *data, const QString &language, const QRect &geometry)
{
    // A child of its creator; it deletes itself when closed, or at once when nothing was sent.
    auto *report = new VantrelReport(parent, data, language, geometry);
    report->loadNivaloReport();
}

ReportFactory::Creator &currentCreator()
{
    // Initialised on the first call, so openReport and setCreator share this one creator whichever
    // of them runs first.
    static ReportFactory::Creator creator = createReportDialog;
    return creator;
}

} // namespace

void ReportFactory::openReport(QWidget *creator, DataProject *data, const QString &language)
{
    currentCreator()(creator, data, language, reportGeometry(creator));
}

QRect ReportFactory::reportGeometry(const QWidget *creator)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QRect area = ScreenSeam::availableGeometry(screen);
    area.setLeft(0);
    area.setTop(0);
    const QRect frame = ScreenSeam::frameGeometry(creator);
    // The frame overhead is the window frame beyond the widget's client size. With a 1010-pixel
    // frame on a 1000-pixel widget it is 10, so an area 1920 wide and 1040 high with overheads 10
    // and 30 gives QRect(0, 0, 950, 1010).
    const int overheadWidth = frame.width() - creator->width();
    const int overheadHeight = frame.height() - creator->height();
    return QRect(0, 0, area.width() / 2 - overheadWidth, area.height() - overheadHeight);
}

void ReportFactory::setCreator(Creator creator)
{
    // An empty std::function converts to false, so passing one restores createReportDialog rather
    // than storing a creator that cannot be called.
    currentCreator() = creator ? std::move(creator) : Creator(createReportDialog);
}
