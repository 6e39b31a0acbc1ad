#include "ui/mainwindow/WindowGeometry.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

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
