#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The room a window has on its screen: one reading of the screens' available areas and of the
// frame the window manager puts around a window, for every window and dialog of the plug-in.

// The margins of the frame around the window's client area. While the window is not shown its
// own frame is not known yet; its parent window's, framed by the same window manager, stands for it.
QMargins frameMarginsOf(const QWidget *window);

// The area the window's client area may take: the available area (without task bars) of the
// screen at `point` (the window's own screen when none is there), less the window's frame.
QRect clientAreaAt(const QWidget *window, const QPoint &point);

// The nearest corner to `corner` at which a client area of `size` lies within `area`; where the
// size does not fit, the left or top edge of the area.
QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size);

// The largest size the window may take on the screen it opens on: the client area of its
// screen (its parent's, or the primary screen, while it has none). An empty size without a screen.
QSize screenRoom(const QWidget *window);

// The available area every screen reports from now on, as a test screen of another size would;
// an empty rectangle gives back the screens' own.
void overrideScreenArea(const QRect &area);

// The frame around every shown window from now on, as a test's window manager would put it: a
// window manager frames a window once it is shown, so a window not yet shown has no frame known.
// clearWindowFrameOverride gives back the platform's own answer.
void overrideWindowFrame(const QMargins &frame);
void clearWindowFrameOverride();

// Sets `body`, a part of its parent's layout, in a scroll area in its place: the parts beside it
// (a dialog's bottom band with its buttons) stay in view however little room the window has.
// The scroll area is named after the body ("<body>ScrollArea").
void scrollInPlace(QWidget *body);

// Widens or heightens the window where the texts of its body, set with scrollInPlace, need more
// than the form's size gives them, bounds the window's sizes by its screen room and moves it
// within the screen's available area. The body keeps the size it needs and scrolls where the
// window is smaller; a window whose body fits and that fits the screen keeps its size.
void fitWithinScreenRoom(QWidget *window, QWidget *body);
