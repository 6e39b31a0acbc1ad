#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPushButton;
class QRadioButton;
class QWidget;

// Where the main window may lie on the screen, and the title rows that hold a group opener and
// the button that starts the group's study side by side.

// The window frame's margins around the client area (none before the window is on the screen).
QMargins frameMarginsOf(const QWidget *window);

// The area the window's client area may take: the available area (without task bars) of the
// screen at `point` (the window's own screen when none is there), less the window's frame.
QRect clientAreaAt(const QWidget *window, const QPoint &point);

// The nearest corner to `corner` at which a client area of `size` lies within `area`; where the
// size does not fit, the left or top edge of the area.
QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size);

// The opener takes the width of its indicator only (its text, which the launcher repeats, stays
// out of sight) and the launcher the rest of their row, as wide as the row's own minimum allows.
void fitOpenerBesideLauncher(QRadioButton *opener, QPushButton *launcher);
