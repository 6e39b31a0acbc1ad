/*
 * Works out the room a window has on its screen from ScreenSeam's readings of available areas and
 * frames. Frame margins are the gaps between the frame and client rectangles, taken from the
 * parent window while the window's own are all zero. Each area is the available area less those
 * margins, never of negative size, and cornerWithin places a rectangle inside such an area.
 */
#include "foundation/widgets/ScreenRoom.h"

#include "foundation/widgets/ScreenSeam.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QWidget *parentWindowOf(const QWidget *window)
{
    return window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

QMargins ownFrameMargins(const QWidget *window)
{
    if (!window)
        return QMargins();
    const QRect frame = ScreenSeam::frameGeometry(window);
    const QRect client = window->geometry();
    // A frame equal to the client rectangle gives null margins, which frameMarginsOf reads as not
    // framed yet.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QRect clientAreaOf(const QWidget *window, const QScreen *screen)
{
    if (!screen)
        return QRect();
    const QRect area = ScreenSeam::availableGeometry(screen).marginsRemoved(frameMarginsOf(window));
    // expandedTo keeps a screen smaller than the frame from giving a negative width or height; the
    // corner stays where the margins put it.
    return QRect(area.topLeft(), area.size().expandedTo(QSize(0, 0)));
}

} // namespace

QMargins frameMarginsOf(const QWidget *window)
{
    const QMargins own = ownFrameMargins(window);
    return own.isNull() ? ownFrameMargins(parentWindowOf(window)) : own;
}

QRect clientAreaAt(const QWidget *window, const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen && window)
        screen = window->screen();
    return clientAreaOf(window, screen);
}

QRect clientAreaForEitherFrame(const QWidget *window, const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        return QRect();
    const QMargins own = ownFrameMargins(window);
    const QMargins parent = ownFrameMargins(parentWindowOf(window));
    const QMargins larger(qMax(own.left(), parent.left()), qMax(own.top(), parent.top()),
                          qMax(own.right(), parent.right()), qMax(own.bottom(), parent.bottom()));
    const QRect area = ScreenSeam::availableGeometry(screen).marginsRemoved(larger);
    return QRect(area.topLeft(), area.size().expandedTo(QSize(0, 0)));
}

QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size)
{
    // Example: area left 0 and width 1000 with a size 1200 wide gives lastLeft max(0, -200) = 0,
    // so the window goes to the left edge; a width of 300 gives lastLeft 700.
    const int lastLeft = qMax(area.left(), area.left() + area.width() - size.width());
    const int lastTop = qMax(area.top(), area.top() + area.height() - size.height());
    return QPoint(qBound(area.left(), corner.x(), lastLeft), qBound(area.top(), corner.y(), lastTop));
}

QSize screenRoom(const QWidget *window)
{
    const QWidget *parent = parentWindowOf(window);
    // The parent window's screen comes first, then the window's own, and the primary screen only
    // when there is no window at all.
    const QScreen *screen = parent ? parent->screen() : window ? window->screen() : QGuiApplication::primaryScreen();
    return clientAreaOf(window, screen).size();
}
