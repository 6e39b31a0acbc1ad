#include "ui/mainwindow/WindowGeometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

int withinRange(int value, int lowest, int highest)
{
    return std::max(lowest, std::min(value, highest));
}

} // namespace

QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QRect clientAreaAt(const QWidget *window, const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window->screen();
    if (!screen)
        return QRect();
    return screen->availableGeometry().marginsRemoved(frameMarginsOf(window));
}

QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size)
{
    const int lastLeft = std::max(area.left(), area.left() + area.width() - size.width());
    const int lastTop = std::max(area.top(), area.top() + area.height() - size.height());
    return QPoint(withinRange(corner.x(), area.left(), lastLeft), withinRange(corner.y(), area.top(), lastTop));
}

void fitOpenerBesideLauncher(QRadioButton *opener, QPushButton *launcher)
{
    const QWidget *row = launcher->parentWidget();
    if (!row || !row->layout())
        return;
    opener->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(opener);
    const QRect indicator = opener->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, opener);
    const int openerWidth = indicator.right() + 1 - option.rect.left();
    opener->setFixedWidth(openerWidth);
    const QMargins margins = row->layout()->contentsMargins();
    const int rest = row->minimumWidth() - margins.left() - margins.right() - openerWidth - row->layout()->spacing();
    launcher->setFixedWidth(std::max(0, rest));
}
