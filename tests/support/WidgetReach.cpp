#include "support/WidgetReach.h"

#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QString cutOff(const QWidget *widget)
{
    if (!widget->isVisible())
        return widget->objectName() + QStringLiteral(" is not shown");
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    if (!widget->window()->rect().contains(inWindow))
        return widget->objectName() + QStringLiteral(" at ") + rectText(inWindow) + QStringLiteral(" lies outside its window ")
            + rectText(widget->window()->rect());
    const QRect seen = widget->visibleRegion().boundingRect();
    if (widget->visibleRegion() != QRegion(widget->rect()))
        return widget->objectName() + QStringLiteral(" shows only ") + rectText(seen) + QStringLiteral(" of ")
            + rectText(widget->rect());
    return QString();
}

QString unreachable(const QWidget *widget, QScrollArea *scrollArea)
{
    if (scrollArea)
        scrollArea->ensureWidgetVisible(const_cast<QWidget *>(widget), 0, 0);
    return cutOff(widget);
}

QString textCut(const QLabel *label)
{
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed)
            return label->objectName() + QStringLiteral(" is %1 px high, its text needs %2").arg(label->height()).arg(needed);
        return QString();
    }
    const int needed = label->sizeHint().width();
    if (label->width() < needed)
        return label->objectName() + QStringLiteral(" is %1 px wide, its text needs %2").arg(label->width()).arg(needed);
    return QString();
}

QString offScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (!area.contains(window->frameGeometry()))
        return window->objectName() + QStringLiteral(" at ") + rectText(window->frameGeometry())
            + QStringLiteral(" leaves the screen's area ") + rectText(area);
    return QString();
}
