// A program run to its end by a test, with what it printed.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProcessRun
{
    int exitCode = -1; // -1 when it crashed or ran past the time allowed
    QString out;
    QString err;
};

// Runs the program and waits for it; one that runs longer than `timeoutMs` is killed, and
// nothing it printed is read.
ProcessRun runProcess(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                      int timeoutMs = 120000);

// The same with the event loop turning while it runs, so that a server of the test answers it
// meanwhile.
ProcessRun runProcessServed(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, int timeoutMs = 120000);
