#pragma once

// One action of the user in the main window, from the press to what the window shows once it has
// ended. Its scope is the action: it starts the action (what an earlier action left untold is not
// this one's to tell; what arrives meanwhile, a zoning reply or a project change, waits for its
// end) and ends it once (the held-back push of the general hypotheses, the studies list of the
// program's project, then the calls the program stopped answering and the action's messages).
//
// An action started while another runs is part of it: its ending, container, result and notice go
// to the action it runs in, which ends once, as the stronger of the two endings asks. The action is
// no longer under way once its end lets events in (the window enabled again): a click or a reply
// handled then is an action of its own.

#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QString>

class QWidget;
class VantrelMainWindow;

class WindowAction
{
public:
    // How the action ends, from the weakest: only what it has to tell (nothing when it met
    // nothing); the ready message; or the whole end step (the window enabled again, the
    // section's buttons unchecked, the window raised).
    enum class Ending { Quiet, Ready, Finish };

    WindowAction(VantrelMainWindow *window, Ending ending);
    ~WindowAction();
    WindowAction(const WindowAction &) = delete;
    WindowAction &operator=(const WindowAction &) = delete;

    // At least this ending.
    void endWith(Ending ending);
    // The section whose buttons the end step unchecks.
    void setContainer(QWidget *container);
    // The program's report to show in place of the studies list, and the study whose list the
    // end reloads.
    void setResult(const QString &result, const QString &uid = QString());
    // A hint the status view shows once the ending has told what the action met, in place of the
    // ready hint (a section's own advice, a version too old for it).
    void setNotice(const QString &notice, StatusKind kind = StatusInformation);

    Ending ending() const { return m_ending; }
    QWidget *container() const { return m_container; }
    const QString &result() const { return m_result; }
    const QString &uid() const { return m_uid; }
    const QString &notice() const { return m_notice; }
    StatusKind noticeKind() const { return m_noticeKind; }

private:
    void takeOver(const WindowAction &inner);

    VantrelMainWindow *m_window;
    // The action this one runs in; null for the action the user started.
    WindowAction *m_outer;
    Ending m_ending;
    QWidget *m_container = nullptr;
    QString m_result;
    QString m_uid;
    QString m_notice;
    StatusKind m_noticeKind = StatusInformation;
};
