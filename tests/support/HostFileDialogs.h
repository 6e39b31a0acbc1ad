// For the length of a test, a host that answers the plug-in's modal widgets itself, as the host
// program's check run does: the plug-in's file dialogs come up as Qt's own dialog, and each takes
// the next queued answer, a file typed into its name field and accepted, or a cancel. A file
// dialog without an answer, and a message box, is closed without a choice and noted; the test's
// own dialogs are left alone.
// The test's scripted message boxes are switched off meanwhile and on again at the end.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QFileDialog;

class HostFileDialogs : public QObject
{
    Q_OBJECT

public:
    HostFileDialogs();
    ~HostFileDialogs() override;

    // The next file dialog takes this file (a path, or a name in the folder it shows).
    HostFileDialogs &choose(const QString &file);
    // The next file dialog is cancelled.
    HostFileDialogs &cancel();

    // The titles of the file dialogs that came up, in order.
    const QStringList &titles() const { return m_titles; }
    // What came up without an answer, a message box, and a file dialog the platform could have
    // drawn instead of Qt (which no host could answer): one line each.
    const QStringList &unanswered() const { return m_unanswered; }
    int pending() const { return m_answers.size(); }

private:
    void answerActiveModal();
    void answer(QFileDialog &dialog);

    QStringList m_answers; // a null text: cancel
    QStringList m_titles;
    QStringList m_unanswered;
    QTimer m_timer;
};
