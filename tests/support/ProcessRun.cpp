/*
 * Runs a program until it ends or its time runs out, in two ways that share endOfRun to turn the
 * QProcess into a ProcessRun. runProcess blocks this thread. runProcessServed turns a local event
 * loop, which either the program's end or the timer quits.
 */
#include "support/ProcessRun.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// What a run left: nothing when it did not start or is still running (it is killed), else its
// code and output.
ProcessRun endOfRun(QProcess &process)
{
    ProcessRun result;
    // A program that never started yields exitCode -1 and empty output.
    if (process.error() == QProcess::FailedToStart)
        return result;
    // After the timeout the program is killed, and waitForFinished waits for the kill to take
    // effect. Its output is never read.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash gives -1, although what it printed is still read.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

ProcessRun runProcess(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return endOfRun(process);
}

ProcessRun runProcessServed(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    // The signal is connected before start, so a program that ends at once still quits the loop;
    // QOverload picks the two-argument finished signal.
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    // Whichever comes first, the program's end or this timer, quits the loop. endOfRun then tells
    // the two cases apart by the process state.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    return endOfRun(process);
}
