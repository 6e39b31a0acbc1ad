/*
 * Runs context menus either for a real user through the nested event loop or, in scripted mode, by
 * triggering the item whose text matches the next queued choice. MessageBoxSeam decides which mode
 * applies; the choices and the record of shown menus sit in one function-local static.
 */
#include "foundation/widgets/MenuSeam.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/widgets/MessageBoxSeam.h"
#include "foundation/widgets/NestedEvents.h"

#include <QAction>
#include <QMenu>

namespace {

struct MenuState {
    QStringList choices;
    QVector<MenuSeam::Shown> shown;
};

MenuState &menuState()
{
    static MenuState state;
    return state;
}

MenuSeam::Shown describe(const QMenu &menu)
{
    MenuSeam::Shown shown;
    const QList<QAction *> actions = menu.actions();
    // Only top-level actions are read; a submenu shows up as the text of its own action.
    for (const QAction *action : actions) {
        shown.items << action->text();
        if (action->isChecked())
            shown.checked << action->text();
    }
    return shown;
}

QAction *findItem(const QMenu &menu, const QString &text)
{
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions) {
        // A disabled item is passed over, just as a user could not pick it.
        if (action->text() == text && action->isEnabled())
            return action;
    }
    return nullptr;
}

} // namespace

void MenuSeam::queueChoice(const QString &itemText)
{
    menuState().choices << itemText;
}

void MenuSeam::queueDismiss()
{
    menuState().choices << QString();
}

int MenuSeam::pendingChoices()
{
    return menuState().choices.size();
}

QVector<MenuSeam::Shown> MenuSeam::shown()
{
    return menuState().shown;
}

void MenuSeam::reset()
{
    menuState() = MenuState();
}

QAction *MenuSeam::exec(QMenu &menu, const QPoint &globalPosition)
{
    if (!MessageBoxSeam::isScripted())
        return NestedEvents::exec(menu, globalPosition);
    MenuState &state = menuState();
    // The menu is recorded before the choice is looked up, so a choice that matches nothing still
    // leaves a record.
    state.shown << describe(menu);
    const QString choice = state.choices.isEmpty() ? QString() : state.choices.takeFirst();
    QAction *item = findItem(menu, choice);
    if (!item) {
        if (!choice.isEmpty())
            qCDebug(lcFoundation) << "MenuSeam::exec: no item" << choice;
        return nullptr;
    }
    // trigger() runs the item's connected slots at once and toggles a checkable item, as a click
    // would.
    item->trigger();
    return item;
}
