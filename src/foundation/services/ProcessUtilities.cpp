/*
 * Lists and ends the current user's processes by executable name through the platform's process
 * table. Each process is recorded as an id text of pid and start time. Termination enumerates the
 * table again and ends only entries whose name, owner and id text all still match.
 */
#include "foundation/services/ProcessUtilities.h"

#include "windows/ProcessTable.h"

#include <QCoreApplication>
#include <QSet>

namespace {

QString idText(const ProcessTable::Entry &entry)
{
    return QString::number(entry.pid) + QLatin1Char(':') + QString::number(entry.startTime);
}

// A process of the current user running that executable.
bool isOwnNamed(const ProcessTable::Entry &entry, const QString &executableName)
{
    return entry.ownerId == ProcessTable::currentUserId()
        && entry.imageName.compare(executableName, Qt::CaseInsensitive) == 0;
}

} // namespace

QString currentProcessIdText()
{
    ProcessTable::Entry entry;
    if (!ProcessTable::current().readEntry(QCoreApplication::applicationPid(), entry))
        return QString::number(QCoreApplication::applicationPid());
    return idText(entry);
}

QString currentProcessImageName()
{
    ProcessTable::Entry entry;
    if (!ProcessTable::current().readEntry(QCoreApplication::applicationPid(), entry))
        return QString();
    return entry.imageName;
}

int findProcessIds(const QString &executableName, QStringList &ids)
{
    ids.clear();
    QList<ProcessTable::Entry> entries;
    if (!ProcessTable::current().enumerate(entries))
        return 0;
    for (const ProcessTable::Entry &entry : qAsConst(entries)) {
        if (isOwnNamed(entry, executableName))
            ids.append(idText(entry));
    }
    return ids.size();
}

int terminateProcesses(const QString &executableName, const QStringList &ids)
{
    const ProcessTable &table = ProcessTable::current();
    QList<ProcessTable::Entry> entries;
    if (!table.enumerate(entries))
        return 0;
    const QSet<QString> recorded(ids.cbegin(), ids.cend());
    int ended = 0;
    for (const ProcessTable::Entry &entry : qAsConst(entries)) {
        // Only terminations the table reports as done are counted; for the ids {"1234:500"} and a
        // running pid 1234 started at 600, nothing is ended.
        if (isOwnNamed(entry, executableName) && recorded.contains(idText(entry)) && table.terminate(entry.pid))
            ++ended;
    }
    return ended;
}
