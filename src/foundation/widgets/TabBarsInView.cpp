/*
 * Keeps the tab bars of a scroll area's body at the top edge of the view while the body scrolls.
 * The constructor records each north-placed tab widget with its bar's laid-out y. Scroll changes
 * call placeBars, and the event filter picks up each relayout by the tab widget itself. placeBar
 * moves a bar between its laid-out top and the bottom of its tab widget, setting placing
 * meanwhile.
 */
#include "foundation/widgets/TabBarsInView.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

TabBarsInView::TabBarsInView(QScrollArea *area) : QObject(area), area(area)
{
    QWidget *body = area->widget();
    if (!body)
        return;
    for (QTabWidget *tabs : body->findChildren<QTabWidget *>()) {
        if (tabs->tabPosition() != QTabWidget::North)
            continue;
        // Bars are collected once here, so tab widgets added to the body later are not pinned.
        bars.append({tabs, tabs->tabBar()->y()});
        // The tab widget lays its bar out again whenever it is resized or its tabs change.
        tabs->tabBar()->installEventFilter(this);
    }
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &TabBarsInView::placeBars);
}

bool TabBarsInView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && !placing) {
        for (PinnedBar &bar : bars) {
            if (bar.tabs && watched == bar.tabs->tabBar()) {
                // A Move while placing is unset comes from the tab widget's own layout, so this y
                // becomes the new laid-out top before the bar is pinned again.
                bar.laidOutTop = bar.tabs->tabBar()->y();
                placeBar(bar);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void TabBarsInView::placeBars()
{
    for (PinnedBar &bar : bars)
        placeBar(bar);
}

void TabBarsInView::placeBar(PinnedBar &bar)
{
    if (!bar.tabs)
        return;
    QTabBar *tabBar = bar.tabs->tabBar();
    // The view's top edge where the tab widget lies, kept within the tab widget.
    const int viewTop = bar.tabs->mapFrom(area->viewport(), QPoint(0, 0)).y();
    // Example: bar laid out at 0, widget 300 high, bar 30 high gives a range of 0 to 270, so a
    // view top of 120 inside the widget gives 120 and one of -50 gives 0.
    const int lowest = qMax(bar.laidOutTop, bar.tabs->height() - tabBar->height());
    const int top = qBound(bar.laidOutTop, viewTop, lowest);
    if (tabBar->y() == top)
        return;
    // Without placing set, the Move this causes would overwrite laidOutTop with the pinned
    // position; raise draws the bar over the pages.
    placing = true;
    tabBar->move(tabBar->x(), top);
    tabBar->raise();
    placing = false;
}
