// The one road by which the plug-in puts a modal question to the user. Normally the box simply
// runs; in scripted mode (switched on by tests, and always on a headless platform) each box takes
// the next queued answer instead of waiting for a user, and every question is recorded. A host
// that answers every modal widget of the application itself (it sets the application's property
// hostAnswersProperty) gets the boxes as they are on a headless platform too.
#pragma once

#include <QMap>
#include <QString>
#include <QVector>

class QAbstractButton;
class QMessageBox;

class MessageBoxSeam
{
public:
    // What the scripted user does with the box: click one of its buttons (by its bit), press
    // Escape or Enter, or close the window. The box reacts as it would to the real user.
    enum class Action { Click, Escape, Enter, Close };

    struct Answer {
        Action action = Action::Escape;
        int button = 0; // the bit to click, for Action::Click
    };

    // One question as the box showed it, and the bit it returned.
    struct Question {
        int icon = 0;
        QString title;
        QString text;
        int buttons = 0; // the bits of the offered buttons
        QMap<int, QString> captions; // the caption of each offered button, by bit
        int defaultButton = 0; // the bit of the default button, 0 when there is none
        Action action = Action::Escape;
        int answer = 0;
    };

    // The boolean property of the application by which a host says that it answers every modal
    // widget itself (hostAnswersModalWidgetsProperty of the host interface).
    static const char *const hostAnswersProperty;

    static void setScripted(bool scripted);
    // True when scripted mode was switched on or the platform has no screen ("offscreen",
    // "minimal"), so that nothing ever waits for a user who is not there.
    static bool isScripted();
    // True when the application's host answers its modal widgets itself (the property above)
    // and scripted mode was not switched on: the seam's own queue comes first.
    static bool isAnsweredByHost();

    static void queueClick(int button);
    static void queueEscape();
    static void queueEnter();
    static void queueClose();
    static int pendingAnswers();

    // The questions asked in scripted mode, oldest first.
    static QVector<Question> asked();
    // Forgets queued answers and recorded questions and leaves scripted mode.
    static void reset();

    // Marks a button of a box with the bit it stands for; buttonBit reads it back
    // (0x400000, the cancel bit, for a null or unmarked button).
    static void tagButton(QAbstractButton *button, int bit);
    static int buttonBit(const QAbstractButton *button);

    // Runs the box: modal for the user (or the host that answers it), or answered from the queue
    // in scripted mode; a box left without an answer takes Escape. A box that ignores its answer
    // is closed without a button.
    static void exec(QMessageBox &box);
};
