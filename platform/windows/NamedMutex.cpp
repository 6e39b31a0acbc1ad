/*
 * Keeps named locks as lock files in a folder. Each lock this process takes is stored in a
 * process-wide map keyed by its file path, so it stays locked until release or the end of the
 * process.
 */
#include "windows/NamedMutex.h"

#include <QDir>
#include <QLockFile>

#include <map>
#include <memory>

namespace {

// The mutexes of this process, held until it ends.
std::map<QString, std::unique_ptr<QLockFile>> &heldMutexes()
{
    static std::map<QString, std::unique_ptr<QLockFile>> held;
    return held;
}

QString lockPath(const QString &name, const QString &folder)
{
    return QDir(folder).absoluteFilePath(name + QLatin1String(".lock"));
}

} // namespace

bool NamedMutex::create(const QString &name, const QString &folder)
{
    if (name.isEmpty() || folder.isEmpty() || !QDir(folder).exists())
        return false;
    const QString path = lockPath(name, folder);
    auto &held = heldMutexes();
    // Taking the mutex again in this process succeeds without opening a second lock file.
    if (held.count(path))
        return true;
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);  // only a lock of an ended process is stale
    if (!lock->tryLock(0))
        return false;
    held.emplace(path, std::move(lock));
    return true;
}

bool NamedMutex::exists(const QString &name, const QString &folder)
{
    if (name.isEmpty() || folder.isEmpty())
        return false;
    const QString path = lockPath(name, folder);
    if (heldMutexes().count(path))
        return true;
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    // A probe that gets the lock shows that no one holds it; it lets go at once so that the test
    // does not take the mutex.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Any other error, such as a folder that cannot be written, counts as not held.
    return probe.error() == QLockFile::LockFailedError;
}

void NamedMutex::release(const QString &name, const QString &folder)
{
    // Erasing the entry destroys its QLockFile, which unlocks the file; a name that is not held
    // changes nothing.
    heldMutexes().erase(lockPath(name, folder));
}
