#include "foundation/widgets/ScreenSeam.h"

#include <QScreen>
#include <QWidget>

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
    return frame ? window->geometry().marginsAdded(*frame) : window->frameGeometry();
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
