#include "foundation/widgets/ScreenSeam.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

struct ScreenSeamState {
    QRect availableGeometry;
    std::optional<QMargins> windowFrame;
};

ScreenSeamState &screenSeamState()
{
    static ScreenSeamState state;
    return state;
}

} // namespace

QRect ScreenSeam::availableGeometry(const QScreen *screen)
{
    if (!screen)
        return QRect();
    const QRect &standIn = screenSeamState().availableGeometry;
    return standIn.isEmpty() ? screen->availableGeometry() : standIn;
}

QRect ScreenSeam::frameGeometry(const QWidget *window)
{
    if (!window)
        return QRect();
    const std::optional<QMargins> &standIn = screenSeamState().windowFrame;
    if (standIn)
        return window->geometry().marginsAdded(*standIn);
    // A window shown but not framed and exposed yet has its frame read from the root window on
    // X: the frame covers the whole desktop, the window's distances to its edges. It has no frame
    // yet.
    const QRect frame = window->frameGeometry();
    const QWindow *handle = window->windowHandle();
    const QScreen *screen = window->screen();
    if (window->isVisible() && handle && !handle->isExposed() && screen && frame == screen->virtualGeometry()
        && frame != window->geometry())
        return window->geometry();
    return frame;
}

void ScreenSeam::setAvailableGeometry(const QRect &area)
{
    screenSeamState().availableGeometry = area;
}

void ScreenSeam::setWindowFrame(const QMargins &frame)
{
    screenSeamState().windowFrame = frame;
}

void ScreenSeam::clearWindowFrame()
{
    screenSeamState().windowFrame.reset();
}
