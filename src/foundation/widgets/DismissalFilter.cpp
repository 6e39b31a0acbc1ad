/*
 * Turns Escape and a window close on one dialog into a plain rejection: a filter installed on the
 * dialog sees these events before the dialog's own handlers do.
 */
#include "foundation/widgets/DismissalFilter.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>

namespace {

bool isDismissal(const QEvent *event)
{
    if (event->type() == QEvent::Close)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    return static_cast<const QKeyEvent *>(event)->matches(QKeySequence::Cancel);
}

} // namespace

DismissalFilter::DismissalFilter(QDialog *dialog) : QObject(dialog), m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool DismissalFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_dialog || !isDismissal(event))
        return QObject::eventFilter(watched, event);
    if (m_dialog->isVisible())
        m_dialog->done(QDialog::Rejected);
    // The event is swallowed even when the dialog is hidden, so no button's handler ever sees it.
    return true;
}
