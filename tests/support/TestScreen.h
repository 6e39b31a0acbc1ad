#pragma once

#include <QRect>

class QWidget;

// A test screen of another size than the offscreen platform's: every screen reports this
// available area to the plug-in's windows and dialogs while the object lives.
class TestScreen
{
public:
    explicit TestScreen(const QRect &availableArea);
    ~TestScreen();
    TestScreen(const TestScreen &) = delete;
    TestScreen &operator=(const TestScreen &) = delete;

    // The available area the window's screen reports: the test screen's while one lives.
    static QRect availableArea(const QWidget *window);
};
