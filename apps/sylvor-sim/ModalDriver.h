// Answers the modal boxes and dialogs of a check run, as the user would: each one that comes up
// takes the next scripted answer (the text of a button, or its standard name: "Yes", "No",
// "Save", "Ok", "Cancel" ...); a box without one is cancelled and noted. A dialog of the plug-in
// that is no box takes the next answer only when it is "Ok" or "Cancel", and is closed otherwise,
// leaving the answer to the box it names. A run never waits for a user. While the driver lives,
// the application tells the plug-in that its host answers every modal widget, so that the
// plug-in's boxes come up as they are, headless or not.
#pragma once

#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QTimer>

class QDialog;

class ModalDriver : public QObject
{
    Q_OBJECT

public:
    explicit ModalDriver(const QStringList &answers, QObject *parent = nullptr);
    ~ModalDriver() override;

    // What was answered, one line per box: its text and the button pressed.
    const QStringList &answered() const { return m_answered; }
    // The texts of the boxes that came up when no answer was left.
    const QStringList &unanswered() const { return m_unanswered; }
    // The answers no box or dialog took.
    QStringList unusedAnswers() const { return m_answers; }

private:
    void answerActiveModal();
    void answer(QDialog *dialog);

    QQueue<QString> m_answers;
    QTimer m_timer;
    QStringList m_answered;
    QStringList m_unanswered;
};
