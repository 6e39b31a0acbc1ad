// Scripted answers to the plug-in's message boxes for the length of a test: queue what the
// user does, run the code, then look at what was asked.
#pragma once

#include "foundation/widgets/MessageBoxSeam.h"

class MessageBoxAnswers
{
public:
    MessageBoxAnswers();
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers &) = delete;
    MessageBoxAnswers &operator=(const MessageBoxAnswers &) = delete;

    MessageBoxAnswers &click(int button);
    MessageBoxAnswers &escape();
    MessageBoxAnswers &enter();
    MessageBoxAnswers &close();

    QVector<MessageBoxSeam::Question> asked() const;
    // The texts of the questions asked, one a line.
    QString askedTexts() const;
    // The last question; an empty one when nothing was asked.
    MessageBoxSeam::Question last() const;
    int pending() const;
};
