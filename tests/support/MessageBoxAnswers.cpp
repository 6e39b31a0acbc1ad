/*
 * Wraps the static state of MessageBoxSeam for one object's lifetime. The constructor clears that
 * state and switches to scripted answers; the destructor clears it again. The queueing methods
 * return the object itself so answers can be chained, for example boxes.click(x).escape().
 */
#include "support/MessageBoxAnswers.h"

MessageBoxAnswers::MessageBoxAnswers()
{
    MessageBoxSeam::reset();
    MessageBoxSeam::setScripted(true);
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    MessageBoxSeam::reset();
}

MessageBoxAnswers &MessageBoxAnswers::click(int button)
{
    MessageBoxSeam::queueClick(button);
    return *this;
}

MessageBoxAnswers &MessageBoxAnswers::escape()
{
    MessageBoxSeam::queueEscape();
    return *this;
}

MessageBoxAnswers &MessageBoxAnswers::enter()
{
    MessageBoxSeam::queueEnter();
    return *this;
}

MessageBoxAnswers &MessageBoxAnswers::close()
{
    MessageBoxSeam::queueClose();
    return *this;
}

QVector<MessageBoxSeam::Question> MessageBoxAnswers::asked() const
{
    return MessageBoxSeam::asked();
}

MessageBoxSeam::Question MessageBoxAnswers::last() const
{
    const QVector<MessageBoxSeam::Question> questions = MessageBoxSeam::asked();
    // A default-constructed Question stands for "nothing asked", so callers need no emptiness
    // check.
    return questions.isEmpty() ? MessageBoxSeam::Question() : questions.last();
}

int MessageBoxAnswers::pending() const
{
    return MessageBoxSeam::pendingAnswers();
}

QString MessageBoxAnswers::askedTexts() const
{
    QStringList texts;
    // When nothing was asked, the result is an empty string.
    for (const MessageBoxSeam::Question &question : asked())
        texts << question.text;
    return texts.join(QLatin1Char('\n'));
}
