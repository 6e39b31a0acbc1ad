#include "windows/ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

const ProcessTable *g_current = nullptr;

// Field 22 of /proc/<pid>/stat; the command name (field 2) is in parentheses
// and may itself hold spaces and parentheses, so fields are counted after the
// last ")".
bool readStartTime(const QString &statPath, quint64 &startTime)
{
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = stat.readAll();
    const int close = content.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = content.mid(close + 1).simplified().split(' ');
    // After the command name come fields 3, 4, ...; the start time is field 22.
    constexpr int startTimeIndex = 22 - 3;
    if (fields.size() <= startTimeIndex)
        return false;
    bool ok = false;
    startTime = fields.at(startTimeIndex).toULongLong(&ok);
    return ok;
}

// The real user id: the first number of the "Uid:" line of /proc/<pid>/status.
bool readOwnerId(const QString &statusPath, quint32 &ownerId)
{
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // Files under /proc report no size, so read until a line comes back empty.
    constexpr int maxLines = 64;
    for (int line = 0; line < maxLines; ++line) {
        const QByteArray text = status.readLine(256);
        if (text.isEmpty())
            break;
        if (!text.startsWith("Uid:"))
            continue;
        const QList<QByteArray> fields = text.mid(4).simplified().split(' ');
        bool ok = false;
        ownerId = fields.value(0).toUInt(&ok);
        return ok;
    }
    return false;
}

// The state letter of /proc/<pid>/stat (field 3, the first after the command name); 0 when the
// file cannot be read.
char readState(const QString &statPath)
{
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray content = stat.readAll();
    const int close = content.lastIndexOf(')');
    const QByteArray fields = close < 0 ? QByteArray() : content.mid(close + 1).trimmed();
    return fields.isEmpty() ? 0 : fields.at(0);
}

} // namespace

ProcessTable::ProcessTable(const QString &procRoot) : m_procRoot(procRoot) {}

ProcessTable::~ProcessTable() = default;

bool ProcessTable::enumerate(QList<Entry> &entries) const
{
    entries.clear();
    const QDir root(m_procRoot);
    if (!root.exists() || !root.isReadable())
        return false;
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        Entry entry;
        if (ok && pid > 0 && readEntry(pid, entry))
            entries.append(entry);
    }
    return true;
}

bool ProcessTable::readEntry(qint64 pid, Entry &entry) const
{
    const QString folder = m_procRoot + QLatin1Char('/') + QString::number(pid);
    const QString image = QFileInfo(folder + QLatin1String("/exe")).symLinkTarget();
    quint64 startTime = 0;
    quint32 ownerId = 0;
    if (image.isEmpty() || !readStartTime(folder + QLatin1String("/stat"), startTime)
        || !readOwnerId(folder + QLatin1String("/status"), ownerId))
        return false;
    entry.pid = pid;
    entry.imageName = QFileInfo(image).fileName();
    entry.startTime = startTime;
    entry.ownerId = ownerId;
    return true;
}

bool ProcessTable::terminate(qint64 pid) const
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

quint32 ProcessTable::currentUserId()
{
    return static_cast<quint32>(::getuid());
}

bool ProcessTable::isRunning(qint64 pid)
{
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return false;
    // Dead ('X') or ended and not yet collected ('Z'); a process gone between the signal test
    // and the read has ended too.
    const char state = readState(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    return state != 0 && state != 'Z' && state != 'X';
}

const ProcessTable &ProcessTable::current()
{
    static const ProcessTable system;
    return g_current ? *g_current : system;
}

void ProcessTable::setCurrent(const ProcessTable *table)
{
    g_current = table;
}
