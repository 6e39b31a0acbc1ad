#include "foundation/widgets/ScreenRoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QSize frameOverhead(const QWidget *window)
{
    return window ? window->frameGeometry().size() - window->size() : QSize(0, 0);
}

} // namespace

QSize screenRoom(const QWidget *window)
{
    const QWidget *parent = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = parent ? parent->screen() : window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    QSize frame = frameOverhead(window);
    if (frame.isNull())
        frame = frameOverhead(parent);
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(0, 0));
}
