/*
 * Holds at most one process stopped by SIGSTOP, keeping its pid with its start time so that later
 * signals reach only that same process.
 */
#include "support/StoppedProgram.h"

#include "windows/ProcessTable.h"

#include <csignal>
#include <sys/types.h>

// Continues and then kills the held process, whether stopped or resumed; nothing is sent when no
// pid was taken or the pid now names another process.
StoppedProgram::~StoppedProgram()
{
    if (m_pid <= 0 || !isTheSameProcess())
        return;
    ::kill(static_cast<pid_t>(m_pid), SIGCONT);
    ::kill(static_cast<pid_t>(m_pid), SIGKILL);
}

bool StoppedProgram::isTheSameProcess() const
{
    ProcessTable::Entry entry;
    // A pid can be reused after its process ends; matching the start time read in stop() tells the
    // held process from a new one with the same pid.
    return ProcessTable().readEntry(m_pid, entry) && entry.startTime == m_startTime;
}

bool StoppedProgram::stop(qint64 pid)
{
    ProcessTable::Entry entry;
    // The pid is kept even if SIGSTOP then fails, so a second stop() is refused and the destructor
    // still ends the process.
    if (m_pid > 0 || !ProcessTable::isRunning(pid) || !ProcessTable().readEntry(pid, entry))
        return false;
    m_pid = pid;
    m_startTime = entry.startTime;
    m_stopped = ::kill(static_cast<pid_t>(pid), SIGSTOP) == 0;
    return m_stopped;
}

void StoppedProgram::resume()
{
    if (!m_stopped || !isTheSameProcess())
        return;
    ::kill(static_cast<pid_t>(m_pid), SIGCONT);
    m_stopped = false;
}
