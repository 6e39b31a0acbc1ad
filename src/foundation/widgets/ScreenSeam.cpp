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
    const std::optional<QMargins> &frame = screenSeamState().windowFrame;
    if (frame)
        return window->geometry().marginsAdded(*frame);
    // Until the window manager has framed the window and shown it, what the platform reports of
    // its frame is a guess (on X, the window's distances to the screen's edges).
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->isExposed())
        return window->geometry();
    return window->geometry().marginsAdded(handle->frameMargins());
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
