#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The room a window has on its screen: one reading of the screens' available areas and of the
// frame the window manager puts around a window, for every window and dialog of the plug-in.

// The margins of the frame around the window's client area. Until the window manager has framed
// the window its own frame is not known; its parent window's, framed alike, stands for it.
QMargins frameMarginsOf(const QWidget *window);

// The area the window's client area may take: the available area (without task bars) of the
// screen at `point` (the window's own screen when none is there), less the window's frame.
QRect clientAreaAt(const QWidget *window, const QPoint &point);

// The client area at `point` that holds the window whether or not the window manager has framed
// it yet: the available area less, on each side, the larger of the window's own frame and its
// parent window's, which stands in for it until it is framed.
QRect clientAreaForEitherFrame(const QWidget *window, const QPoint &point);

// The nearest corner to `corner` at which a client area of `size` lies within `area`; where the
// size does not fit, the left or top edge of the area.
QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size);

// The largest size the window may take on the screen it opens on: the client area of its
// screen (its parent's, or the primary screen, while it has none). An empty size without a screen.
QSize screenRoom(const QWidget *window);
