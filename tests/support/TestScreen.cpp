/*
 * The test area is kept both in this file's variable, read by availableArea(), and in ScreenSeam
 * for the plug-in's windows; the destructor resets both to an empty rectangle.
 */
#include "support/TestScreen.h"

#include "foundation/widgets/ScreenSeam.h"

#include <QScreen>
#include <QWidget>

namespace {

QRect testArea;

} // namespace

TestScreen::TestScreen(const QRect &availableArea)
{
    testArea = availableArea;
    ScreenSeam::setAvailableGeometry(availableArea);
}

TestScreen::~TestScreen()
{
    testArea = QRect();
    ScreenSeam::setAvailableGeometry(QRect());
}

// An empty test area means no TestScreen lives, so the window's own screen answers; the window
// must then be non-null, and one without a screen gets an empty rectangle.
QRect TestScreen::availableArea(const QWidget *window)
{
    if (!testArea.isEmpty())
        return testArea;
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}
