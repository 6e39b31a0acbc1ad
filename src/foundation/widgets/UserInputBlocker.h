// Keeps the user's mouse, keyboard, wheel and touch input from every object of the application
// while the object lives: events processed meanwhile (a status line, a progress bar) are
// handled, but no click or key press can start anything.
#pragma once

#include <QObject>

class UserInputBlocker : public QObject
{
    Q_OBJECT

public:
    // Nothing is blocked without an application.
    UserInputBlocker();
    ~UserInputBlocker() override;
    UserInputBlocker(const UserInputBlocker &) = delete;
    UserInputBlocker &operator=(const UserInputBlocker &) = delete;

    static bool isUserInput(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
