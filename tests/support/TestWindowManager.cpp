#include "support/TestWindowManager.h"

#include "foundation/widgets/ScreenRoom.h"

#include <QRect>
#include <QWidget>

TestWindowManager::TestWindowManager(const QMargins &frame) : m_frame(frame)
{
    overrideWindowFrame(frame);
}

TestWindowManager::~TestWindowManager()
{
    clearWindowFrameOverride();
}

QRect TestWindowManager::frameOf(const QWidget *window) const
{
    return window->geometry().marginsAdded(m_frame);
}
