/*
 * Swallows user input across the whole application by filtering the application's events from
 * construction to destruction: eventFilter consumes each event type that isUserInput lists and
 * passes every other one on.
 */
#include "foundation/widgets/UserInputBlocker.h"

#include <QCoreApplication>
#include <QEvent>

UserInputBlocker::UserInputBlocker()
{
    // Without an application instance nothing is installed, and the destructor then has nothing to
    // remove.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

UserInputBlocker::~UserInputBlocker()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool UserInputBlocker::isUserInput(const QEvent *event)
{
    // Mouse moves, hover, paint and timer events are not listed, so they still arrive; presses,
    // releases, double clicks, keys, shortcuts, wheel, touch and context menus are stopped.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool UserInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (isUserInput(event))
        return true;
    return QObject::eventFilter(watched, event);
}
