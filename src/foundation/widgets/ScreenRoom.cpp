#include "foundation/widgets/ScreenRoom.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

QRect &screenAreaOverride()
{
    static QRect area;
    return area;
}

std::optional<QMargins> &windowFrameOverride()
{
    static std::optional<QMargins> frame;
    return frame;
}

const QWidget *parentWindowOf(const QWidget *window)
{
    return window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

QMargins ownFrameMargins(const QWidget *window)
{
    if (!window)
        return QMargins();
    if (windowFrameOverride())
        return window->isVisible() ? *windowFrameOverride() : QMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QRect availableArea(const QScreen *screen)
{
    if (!screenAreaOverride().isEmpty())
        return screenAreaOverride();
    return screen ? screen->availableGeometry() : QRect();
}

QRect clientAreaOf(const QWidget *window, const QScreen *screen)
{
    if (!screen)
        return QRect();
    const QRect area = availableArea(screen).marginsRemoved(frameMarginsOf(window));
    return QRect(area.topLeft(), area.size().expandedTo(QSize(0, 0)));
}

} // namespace

QMargins frameMarginsOf(const QWidget *window)
{
    const QMargins own = ownFrameMargins(window);
    return own.isNull() ? ownFrameMargins(parentWindowOf(window)) : own;
}

QRect clientAreaAt(const QWidget *window, const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen && window)
        screen = window->screen();
    return clientAreaOf(window, screen);
}

QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size)
{
    const int lastLeft = qMax(area.left(), area.left() + area.width() - size.width());
    const int lastTop = qMax(area.top(), area.top() + area.height() - size.height());
    return QPoint(qBound(area.left(), corner.x(), lastLeft), qBound(area.top(), corner.y(), lastTop));
}

QSize screenRoom(const QWidget *window)
{
    const QWidget *parent = parentWindowOf(window);
    const QScreen *screen = parent ? parent->screen() : window ? window->screen() : QGuiApplication::primaryScreen();
    return clientAreaOf(window, screen).size();
}

void overrideScreenArea(const QRect &area)
{
    screenAreaOverride() = area;
}

void scrollInPlace(QWidget *body)
{
    QWidget *parent = body ? body->parentWidget() : nullptr;
    if (!parent || !parent->layout())
        return;
    auto *area = new QScrollArea(parent);
    area->setObjectName(body->objectName() + QStringLiteral("ScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    const std::unique_ptr<QLayoutItem> replaced(parent->layout()->replaceWidget(body, area));
    area->setWidget(body);
}

void fitWithinScreenRoom(QWidget *window, QWidget *body)
{
    const QSize room = screenRoom(window);
    if (room.isEmpty() || !window->layout())
        return;
    window->layout()->activate();
    // The window grows by what its body's texts need beyond the room the form gives them.
    const QSize shown = body ? body->size() : QSize(0, 0);
    const QSize needed = body ? shown.expandedTo(body->minimumSizeHint()) : shown;
    const QSize extra = needed - shown;
    if (body)
        body->setMinimumSize(needed);
    window->setMinimumSize((window->minimumSize() + extra).boundedTo(room));
    window->setMaximumSize((window->maximumSize() + extra).boundedTo(room));
    window->resize((window->size() + extra).boundedTo(room));
    const QRect client = window->geometry();
    const QPoint corner = cornerWithin(clientAreaAt(window, client.center()), client.topLeft(), client.size());
    if (corner != client.topLeft())
        window->setGeometry(QRect(corner, client.size()));
}

void overrideWindowFrame(const QMargins &frame)
{
    windowFrameOverride() = frame;
}

void clearWindowFrameOverride()
{
    windowFrameOverride().reset();
}
