// A program's process stopped by the system (SIGSTOP), as a frozen program is: it keeps its
// endpoint and takes connections in, and answers nothing. It is continued when the test says so,
// and continued and ended when this goes, whatever the test did, so that no test leaves a stopped
// process behind.
#pragma once

#include <QtGlobal>

class StoppedProgram
{
public:
    StoppedProgram() = default;
    ~StoppedProgram();
    StoppedProgram(const StoppedProgram &) = delete;
    StoppedProgram &operator=(const StoppedProgram &) = delete;

    // Stops the process; false when it runs no more, or another is held already.
    bool stop(qint64 pid);
    // Lets it go on; it is still ended with this object.
    void resume();
    bool isStopped() const { return m_stopped; }

private:
    // Whether the pid still names the process that was stopped (and not a later one).
    bool isTheSameProcess() const;

    qint64 m_pid = 0;
    quint64 m_startTime = 0;
    bool m_stopped = false;
};
