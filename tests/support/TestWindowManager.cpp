/*
 * The frame goes to ScreenSeam while the object lives; frameOf() adds the same margins to a
 * window's geometry, e.g. margins 8, 30, 8, 8 turn a 400x300 area at (100, 100) into 416x338 at
 * (92, 70).
 */
#include "support/TestWindowManager.h"

#include "foundation/widgets/ScreenSeam.h"

#include <QRect>
#include <QWidget>

TestWindowManager::TestWindowManager(const QMargins &frame) : m_frame(frame)
{
    ScreenSeam::setWindowFrame(frame);
}

TestWindowManager::~TestWindowManager()
{
    ScreenSeam::clearWindowFrame();
}

QRect TestWindowManager::frameOf(const QWidget *window) const
{
    return window->geometry().marginsAdded(m_frame);
}
