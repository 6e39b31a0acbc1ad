#pragma once

#include <QString>

// The simulated program's own log: one line per event, appended to a file (nothing without one),
// each "<time> [<pid>] <text>", so that a test can see what reached the program.
class SimEskolLog
{
public:
    explicit SimEskolLog(const QString &path = QString()) : m_path(path) {}

    void write(const QString &text) const;
    const QString &path() const { return m_path; }

private:
    QString m_path;
};
