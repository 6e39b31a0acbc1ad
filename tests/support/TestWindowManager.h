#pragma once

#include <QMargins>

class QRect;
class QWidget;

// A window manager for the tests on the offscreen platform, which has none: every window has this
// frame around its client area while the object lives.
class TestWindowManager
{
public:
    explicit TestWindowManager(const QMargins &frame);
    ~TestWindowManager();
    TestWindowManager(const TestWindowManager &) = delete;
    TestWindowManager &operator=(const TestWindowManager &) = delete;

    // The window's frame rectangle once it is shown: its client area with the frame around it.
    QRect frameOf(const QWidget *window) const;

private:
    QMargins m_frame;
};
