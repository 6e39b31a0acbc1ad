#pragma once

#include "windows/ProcessTable.h"

#include <QList>

// A process table over a fabricated /proc folder that records terminations instead of
// signalling pids that belong to real processes. While it lives it is the table the process
// utilities use.
class RecordingProcessTable : public ProcessTable
{
public:
    explicit RecordingProcessTable(const QString &procRoot);
    ~RecordingProcessTable() override;
    RecordingProcessTable(const RecordingProcessTable &) = delete;
    RecordingProcessTable &operator=(const RecordingProcessTable &) = delete;

    bool terminate(qint64 pid) const override;
    // The pids ended so far, in ascending order.
    QList<qint64> ended() const;

private:
    mutable QList<qint64> m_ended;
};
