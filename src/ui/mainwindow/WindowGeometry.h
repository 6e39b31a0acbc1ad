#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QPushButton;
class QRadioButton;

// Where the main window may lie on the screen (the room it has there: foundation/widgets/ScreenRoom.h),
// and the title rows that hold a group opener and the button that starts the group's study side by side.

// The nearest corner to `corner` at which a client area of `size` lies within `area`; where the
// size does not fit, the left or top edge of the area.
QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size);

// The opener takes the width of its indicator only (its text, which the launcher repeats, stays
// out of sight) and the launcher the rest of their row, as wide as the row's own minimum allows.
void fitOpenerBesideLauncher(QRadioButton *opener, QPushButton *launcher);
