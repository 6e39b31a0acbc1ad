/*
 * Runs modal message boxes either for a user or, in scripted mode, by feeding each box the next
 * queued answer once its nested event loop has started, then recording what the box showed and
 * which button it returned. Buttons are identified by an integer bit stored as a dynamic property,
 * so boxes with custom buttons can still be answered and described. The queue, the record and the
 * scripted flag share one function-local static, which reset replaces whole.
 */
#include "foundation/widgets/MessageBoxSeam.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/widgets/NestedEvents.h"
#include "syapi3d/SyAPI3DHostProperties.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVariant>

namespace {

const char *const buttonBitProperty = "vantrelButtonBit";
// QMessageBox::Cancel's value doubles as the bit of a null or unmarked button.
const int noButtonBit = QMessageBox::Cancel;

struct SeamState {
    bool scripted = false;
    QVector<MessageBoxSeam::Answer> answers;
    QVector<MessageBoxSeam::Question> asked;
};

SeamState &seamState()
{
    static SeamState state;
    return state;
}

void queueAnswer(MessageBoxSeam::Action action, int button = 0)
{
    seamState().answers.append({action, button});
}

MessageBoxSeam::Answer takeAnswer()
{
    SeamState &state = seamState();
    // An empty queue yields a default Answer, whose action is Escape.
    if (state.answers.isEmpty())
        return {};
    return state.answers.takeFirst();
}

QAbstractButton *findButton(const QMessageBox &box, int bit)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    for (QAbstractButton *button : buttons) {
        if (MessageBoxSeam::buttonBit(button) == bit)
            return button;
    }
    return nullptr;
}

void describeButtons(const QMessageBox &box, MessageBoxSeam::Question &question)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    for (const QAbstractButton *button : buttons) {
        const int bit = MessageBoxSeam::buttonBit(button);
        // Buttons that share a bit, such as several unmarked ones, add it once and keep the
        // caption of the last one.
        question.buttons |= bit;
        question.captions.insert(bit, button->text());
    }
}

void pressKey(QMessageBox &box, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the key at once, so the box has already reacted by the time applyAnswer
    // checks whether it is still visible.
    QCoreApplication::sendEvent(&box, &press);
}

void applyAnswer(QMessageBox &box, const MessageBoxSeam::Answer &answer)
{
    switch (answer.action) {
    case MessageBoxSeam::Action::Click:
        if (QAbstractButton *button = findButton(box, answer.button))
            button->click();
        else
            qCDebug(lcFoundation, "MessageBoxSeam::exec: button 0x%x is not offered", unsigned(answer.button));
        break;
    case MessageBoxSeam::Action::Escape:
        pressKey(box, Qt::Key_Escape);
        break;
    case MessageBoxSeam::Action::Enter:
        pressKey(box, Qt::Key_Return);
        break;
    case MessageBoxSeam::Action::Close:
        box.close();
        break;
    }
    // A real user would now be stuck in front of the box; a scripted one must never be.
    if (box.isVisible())
        box.done(0);
}

} // namespace

const char *const MessageBoxSeam::hostAnswersProperty = hostAnswersModalWidgetsProperty;

void MessageBoxSeam::setScripted(bool scripted)
{
    seamState().scripted = scripted;
}

bool MessageBoxSeam::isScripted()
{
    if (seamState().scripted)
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool MessageBoxSeam::isAnsweredByHost()
{
    const QCoreApplication *application = QCoreApplication::instance();
    // The explicit scripted flag overrides the host's property; a headless platform alone does
    // not.
    return !seamState().scripted && application && application->property(hostAnswersProperty).toBool();
}

void MessageBoxSeam::queueClick(int button)
{
    queueAnswer(Action::Click, button);
}

void MessageBoxSeam::queueEscape()
{
    queueAnswer(Action::Escape);
}

void MessageBoxSeam::queueEnter()
{
    queueAnswer(Action::Enter);
}

void MessageBoxSeam::queueClose()
{
    queueAnswer(Action::Close);
}

int MessageBoxSeam::pendingAnswers()
{
    return seamState().answers.size();
}

QVector<MessageBoxSeam::Question> MessageBoxSeam::asked()
{
    return seamState().asked;
}

void MessageBoxSeam::reset()
{
    seamState() = SeamState();
}

void MessageBoxSeam::tagButton(QAbstractButton *button, int bit)
{
    button->setProperty(buttonBitProperty, bit);
}

int MessageBoxSeam::buttonBit(const QAbstractButton *button)
{
    if (!button)
        return noButtonBit;
    const QVariant bit = button->property(buttonBitProperty);
    return bit.isValid() ? bit.toInt() : noButtonBit;
}

void MessageBoxSeam::exec(QMessageBox &box)
{
    // Neither the answer queue nor the record is touched on this path.
    if (!isScripted() || isAnsweredByHost()) {
        NestedEvents::exec(box);
        return;
    }
    const Answer answer = takeAnswer();
    // The zero-delay timer fires only once exec's event loop runs, so the answer reaches a box
    // that is already shown and modal; with the box as its context, the call is dropped if the box
    // is destroyed first.
    QTimer::singleShot(0, &box, [&box, answer] { applyAnswer(box, answer); });
    NestedEvents::exec(box);

    Question question;
    question.icon = box.icon();
    question.title = box.windowTitle();
    question.text = box.text();
    describeButtons(box, question);
    question.defaultButton = box.defaultButton() ? buttonBit(box.defaultButton()) : 0;
    question.action = answer.action;
    // A box left without a clicked button records the Cancel value, the same as an unmarked
    // button.
    question.answer = buttonBit(box.clickedButton());
    seamState().asked.append(question);
}
