#pragma once

#include <QSize>

class QWidget;

// The largest size the window may take on the screen it opens on: the available area of its
// screen (of its parent's, or the primary screen, while it has none), less the room its frame
// takes around its client area. While the window's own frame is not known yet, its parent's
// stands for it. An empty size when there is no screen.
QSize screenRoom(const QWidget *window);
