// Answers the modal boxes and dialogs of a check run, as the user would. Each one that comes up
// takes the first scripted answer that names it (by object name or title; a message box also by
// its text), or else the first answer that names no dialog, and presses the button the answer
// names, one the user can press (enabled and shown): by its text, by its standard name ("Yes",
// "Save", ...) or by its role in a message box or a button box ("yes", "no", "ok", "cancel"), so
// that "Yes" presses "Oui" in a French session; an empty answer names no button. A dialog that is
// no message box also takes "cancel" as the Escape key. A file dialog takes a path, which a user
// types as its file name (a relative one lies in the folder the dialog shows; "~/", "$HOME/" and
// "file://" are understood), or "cancel"; a path the dialog cannot take (a folder, an empty name,
// a double quote, a name too long, a file to open that is not there) is refused with its reason.
// A box or dialog without an answer, and one whose answer names none of its buttons, is
// cancelled so that the run goes on, and noted as a failure. A run never waits for a user. While
// the driver lives, the application tells the plug-in that its host answers every modal widget,
// so that the plug-in's boxes, file dialogs and print windows come up as they are, headless or
// not.
#pragma once

#include "ScriptedAnswer.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

class QAbstractButton;
class QDialog;
class QFileDialog;

class ModalDriver : public QObject
{
    Q_OBJECT

public:
    explicit ModalDriver(const QVector<ScriptedAnswer> &answers, QObject *parent = nullptr);
    ~ModalDriver() override;

    // What was answered, one line per box or dialog: "Box answered: " or "Dialog answered: ", what
    // it is and the button pressed.
    const QStringList &answered() const { return m_answered; }
    // Why the run must fail: each box or dialog that found no answer, or an answer that named none
    // of its buttons, one line each.
    const QStringList &failures() const { return m_failures; }
    // The answers no box or dialog took.
    QStringList unusedAnswers() const;

signals:
    // A dialog that is neither a message box nor a file dialog took the scene's answer, and it was
    // no cancel: the user pressed one of its buttons or accepted it.
    void dialogAnswered();

private:
    void answerActiveModal();
    void answer(QDialog *dialog);
    // Types the path as the dialog's file name and has the dialog accept it, or cancels.
    void answerFileDialog(QFileDialog &dialog, const QString &answer);
    // The index of the answer this box or dialog takes; -1 when none is left for it.
    int answerIndexFor(const QDialog &dialog) const;
    // Cancels a box or dialog that cannot be answered as the scene says.
    void cancel(QDialog &dialog);
    void noteAnswered(const QDialog &dialog, const QString &button);

    QVector<ScriptedAnswer> m_answers;
    QTimer m_timer;
    QStringList m_answered;
    QStringList m_failures;
};
