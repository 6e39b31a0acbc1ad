#pragma once

#include <QList>
#include <QString>

// The running processes, read from a /proc folder (the platform's process
// enumeration stood in for). The folder is injectable so that tests can lay out
// a table of their own; termination is a virtual operation so that such tests
// record it instead of signalling real process ids.
class ProcessTable
{
public:
    struct Entry
    {
        qint64 pid = 0;
        // Base name of the process's executable image ("first module").
        QString imageName;
        // Start time in clock ticks after boot: with the pid, it tells a
        // process apart from a later one that reuses the pid.
        quint64 startTime = 0;
        // The user the process runs for (its real user id).
        quint32 ownerId = 0;
    };

    explicit ProcessTable(const QString &procRoot = QStringLiteral("/proc"));
    virtual ~ProcessTable();

    const QString &procRoot() const { return m_procRoot; }

    // Every process that can be queried (others are skipped); false when the
    // table itself cannot be read.
    bool enumerate(QList<Entry> &entries) const;
    // One process; false when it does not run or cannot be queried.
    bool readEntry(qint64 pid, Entry &entry) const;
    // Ends a process at once; false when it could not be signalled.
    virtual bool terminate(qint64 pid) const;

    // The user this process runs for, as Entry::ownerId gives it.
    static quint32 currentUserId();
    // Whether the process runs: false once it has ended, also while the system still keeps its
    // exit status for a parent that has not collected it (a zombie), which a signal test alone
    // would count as running. Read from the system's own table, whatever table is current.
    static bool isRunning(qint64 pid);

    // The table the utilities use; setCurrent(nullptr) restores the real one.
    // The caller keeps ownership of a table it sets.
    static const ProcessTable &current();
    static void setCurrent(const ProcessTable *table);

private:
    QString m_procRoot;
};
