/*
 * While it lives, it is registered as the current ProcessTable, and it unregisters on destruction.
 * terminate only appends the pid and reports success. ended returns a sorted copy, so the recorded
 * order stays as it was.
 */
#include "support/RecordingProcessTable.h"

#include <algorithm>

RecordingProcessTable::RecordingProcessTable(const QString &procRoot) : ProcessTable(procRoot)
{
    ProcessTable::setCurrent(this);
}

RecordingProcessTable::~RecordingProcessTable()
{
    ProcessTable::setCurrent(nullptr);
}

bool RecordingProcessTable::terminate(qint64 pid) const
{
    m_ended.append(pid);
    return true;
}

QList<qint64> RecordingProcessTable::ended() const
{
    QList<qint64> pids = m_ended;
    std::sort(pids.begin(), pids.end());
    return pids;
}
