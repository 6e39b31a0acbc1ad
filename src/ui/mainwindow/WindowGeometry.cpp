#include "ui/mainwindow/WindowGeometry.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

QPoint cornerWithin(const QRect &area, const QPoint &corner, const QSize &size)
{
    const int lastLeft = std::max(area.left(), area.left() + area.width() - size.width());
    const int lastTop = std::max(area.top(), area.top() + area.height() - size.height());
    return QPoint(qBound(area.left(), corner.x(), lastLeft), qBound(area.top(), corner.y(), lastTop));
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
