// The one road by which the plug-in runs a context menu. Normally the menu pops up for the user;
// in scripted mode (the message box's: switched on by tests, always on a headless platform) the
// next queued choice is triggered instead, and every menu shown is recorded.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class QAction;
class QMenu;

class MenuSeam
{
public:
    // One menu as it was shown: its item texts and the texts of the checked items.
    struct Shown {
        QStringList items;
        QStringList checked;
    };

    // The scripted user picks the item with that text; a text no item has dismisses the menu.
    static void queueChoice(const QString &itemText);
    static void queueDismiss();
    static int pendingChoices();
    static QVector<Shown> shown();
    // Forgets queued choices and recorded menus.
    static void reset();

    // Runs the menu at a global position; returns the triggered item, null when dismissed.
    static QAction *exec(QMenu &menu, const QPoint &globalPosition);
};
