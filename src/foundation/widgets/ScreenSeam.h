// The one road by which the plug-in reads the room its windows have: the available areas of the
// screens and the frame the window manager puts around a window. Normally the platform answers;
// a test stands in a screen of another size or a window manager's frame.
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

class ScreenSeam
{
public:
    // The screen's area without task bars; empty without a screen.
    static QRect availableGeometry(const QScreen *screen);
    // The window's rectangle with its frame: as large as its client area where the window
    // manager has not framed it (yet).
    static QRect frameGeometry(const QWidget *window);

    // Every screen reports this available area from now on; an empty rectangle gives back the
    // screens' own.
    static void setAvailableGeometry(const QRect &area);
    // Every window has this frame from now on; clearWindowFrame gives back the platform's frames.
    static void setWindowFrame(const QMargins &frame);
    static void clearWindowFrame();
};
