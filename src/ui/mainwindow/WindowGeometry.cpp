/*
 * Sizes title rows and the columns that hold them from widgets' minimum widths plus layout margins
 * and spacing. It fixes a row's opener and launcher widths, and it measures what a row needs once
 * its launcher grows to its text. It also measures the room a column has in its panel and widens a
 * row within that room. Every figure reads minimumWidth, so results depend on the fixed widths set
 * before the call.
 */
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
    // Without a parent layout there are no margins or spacing to subtract, so nothing is resized.
    if (!row || !row->layout())
        return;
    // Polishing first applies the style, so the indicator rectangle is measured as it will be
    // drawn.
    opener->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(opener);
    const QRect indicator = opener->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, opener);
    // The width runs from the option's left edge to the indicator's inclusive right edge; for
    // example, left 0 and right 15 give 16.
    const int openerWidth = indicator.right() + 1 - option.rect.left();
    opener->setFixedWidth(openerWidth);
    const QMargins margins = row->layout()->contentsMargins();
    // For example, a row minimum of 200, margins of 4 and 4, an opener of 16 and spacing of 6
    // leave 170; a negative rest clamps to 0.
    const int rest = row->minimumWidth() - margins.left() - margins.right() - openerWidth - row->layout()->spacing();
    launcher->setFixedWidth(std::max(0, rest));
}

namespace {

// The width a row's layout needs with the launcher at its least width beside the row's other
// shown widgets, with the layout's margins and spacing.
int rowWidthAroundLauncher(const QWidget *launcher)
{
    const QWidget *row = launcher->parentWidget();
    const QLayout *layout = row ? row->layout() : nullptr;
    if (!layout)
        return launcher->minimumWidth();
    const QMargins margins = layout->contentsMargins();
    int width = margins.left() + launcher->minimumWidth() + margins.right();
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget *widget = layout->itemAt(i)->widget();
        // Spacers and hidden widgets add nothing; each other shown widget adds its minimum plus
        // one spacing.
        if (widget && widget != launcher && !widget->isHidden())
            width += widget->minimumWidth() + layout->spacing();
    }
    return width;
}

} // namespace

int growLauncherToText(QPushButton *launcher)
{
    growToText(launcher);
    return rowWidthAroundLauncher(launcher);
}

int growLauncherToText(QRadioButton *opener)
{
    growToText(opener);
    return rowWidthAroundLauncher(opener);
}

int roomInPanel(const QWidget *column)
{
    const QWidget *panel = column->parentWidget();
    const QLayout *layout = panel ? panel->layout() : nullptr;
    // A column the panel's layout does not manage gets no more than its own minimum.
    if (!layout || layout->indexOf(const_cast<QWidget *>(column)) < 0)
        return column->minimumWidth();
    const QMargins margins = layout->contentsMargins();
    int room = panel->minimumWidth() - margins.left() - margins.right();
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget *widget = layout->itemAt(i)->widget();
        if (widget && widget != column && !widget->isHidden())
            room -= widget->minimumWidth() + layout->spacing();
    }
    return room;
}

void widenRowTo(QWidget *row, int needed, int room)
{
    if (row->minimumWidth() < needed)
        row->setFixedWidth(qMin(needed, qMax(room, row->minimumWidth())));
}
