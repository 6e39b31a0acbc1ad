#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

// The desktop of the window tests that measure what the user sees: an X server with a window
// manager that frames the windows (tests/xsession/run-on-x.sh), drawing fonts at the screen's dpi.
namespace XDesktop {

// Empty when the test runs on such a desktop; otherwise what is missing, as a failure message.
QString missing();

// Waits until the shown window is on the screen and framed by the window manager; false when it
// is not within a few seconds.
bool waitFramed(QWidget *window);

// The frame the window manager has put around the shown window, its borders and title bar, as the
// window manager announces it; null before it has framed the window.
QMargins frameOf(const QWidget *window);
// The window's rectangle on the screen with that frame.
QRect frameGeometry(const QWidget *window);

// The dots per inch the fonts are drawn at: 96, or 120 and 144 at the display scales 1.25 and 1.5.
int fontDpi();

} // namespace XDesktop
