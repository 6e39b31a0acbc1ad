/*
 * Makes each WindowAction a scope. The constructor adopts the window's currentAction as its outer
 * action, and only an action with no outer one calls startAction. The destructor folds an inner
 * action into its outer one, and only the outermost calls endAction. Nested actions must therefore
 * be destroyed before the action they run in.
 */
#include "ui/mainwindow/WindowAction.h"

#include "ui/mainwindow/VantrelMainWindow.h"

#include <QtGlobal>

WindowAction::WindowAction(VantrelMainWindow *window, Ending ending)
    : m_window(window), m_outer(window->currentAction), m_ending(ending)
{
    Q_ASSERT(window);
    if (!m_outer)
        m_window->startAction(this);
}

WindowAction::~WindowAction()
{
    if (m_outer)
        m_outer->takeOver(*this);
    else
        m_window->endAction(*this);
}

void WindowAction::endWith(Ending ending)
{
    // By declaration order Quiet < Ready < Finish, so calls can only strengthen the ending.
    m_ending = qMax(m_ending, ending);
}

void WindowAction::setContainer(QWidget *container)
{
    m_container = container;
}

void WindowAction::setResult(const QString &result, const QString &uid)
{
    m_result = result;
    m_uid = uid;
}

void WindowAction::setNotice(const QString &notice, StatusKind kind)
{
    m_notice = notice;
    m_noticeKind = kind;
}

void WindowAction::takeOver(const WindowAction &inner)
{
    endWith(inner.m_ending);
    // Only values the inner action set replace the outer's. A null container or an empty string
    // keeps what the outer already has.
    if (inner.m_container)
        m_container = inner.m_container;
    if (!inner.m_result.isEmpty())
        m_result = inner.m_result;
    if (!inner.m_uid.isEmpty())
        m_uid = inner.m_uid;
    if (!inner.m_notice.isEmpty())
        setNotice(inner.m_notice, inner.m_noticeKind);
}
