#pragma once

// What one action of the user has to tell him once it has ended: the outcomes it confirms and the
// failures it met, each text once, in the order they came. The session keeps one for the action
// under way; the main window empties it when an action starts and shows it when the action ends.

#include <QString>
#include <QStringList>

class ActionMessages
{
public:
    // Something the action did, such as a study created in the program.
    void confirm(const QString &text);
    // Something the action could not do, or did otherwise than the user asked.
    void report(const QString &text);

    const QStringList &confirmations() const { return m_confirmations; }
    const QStringList &failures() const { return m_failures; }
    bool isEmpty() const { return m_confirmations.isEmpty() && m_failures.isEmpty(); }
    void clear();

private:
    static void addOnce(QStringList &texts, const QString &text);

    QStringList m_confirmations;
    QStringList m_failures;
};
