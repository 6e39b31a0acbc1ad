#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QScrollArea;
class QTabBar;
class QTabWidget;

// The tab bars of the tab widgets in a scrolling body stay at the top of the view while the body
// scrolls down past them: each bar is drawn over the top of its pages, so that the user can
// change pages wherever the body is scrolled to. Owned by the area.
class TabBarsInView : public QObject
{
    Q_OBJECT

public:
    explicit TabBarsInView(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PinnedBar {
        QPointer<QTabWidget> tabs;
        // Where the tab widget lays its bar out.
        int laidOutTop = 0;
    };

    void placeBars();
    void placeBar(PinnedBar &bar);

    QScrollArea *area;
    QList<PinnedBar> bars;
    bool placing = false;
};
