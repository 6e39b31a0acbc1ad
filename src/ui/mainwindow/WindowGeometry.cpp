#include "ui/mainwindow/WindowGeometry.h"

#include "foundation/widgets/TextRoom.h"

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

int growLauncherToText(QPushButton *launcher)
{
    growToText(launcher);
    const QWidget *row = launcher->parentWidget();
    const QLayout *layout = row ? row->layout() : nullptr;
    if (!layout)
        return launcher->minimumWidth();
    const QMargins margins = layout->contentsMargins();
    int width = margins.left() + launcher->minimumWidth() + margins.right();
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget *widget = layout->itemAt(i)->widget();
        if (widget && widget != launcher && !widget->isHidden())
            width += widget->minimumWidth() + layout->spacing();
    }
    return width;
}
