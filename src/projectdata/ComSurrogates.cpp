/*
 * Reads and writes the registry record of COM surrogate processes, one entry per host process id
 * text, whose value is that host's surrogate id texts joined by ';'. cleanupComSurrogates compares
 * the entries with the running host processes, and registerComSurrogates stores the current
 * process's list.
 */
#include "projectdata/ComSurrogates.h"

#include "foundation/services/ProcessUtilities.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/ProjectDataLogging.h"
#include "windows/RegistryStore.h"

#include <QSet>

namespace {

const QLatin1Char idSeparator(';');

// The plug-in runs inside the host: the host's executable is the current one.
QString hostImageName()
{
    const QString own = currentProcessImageName();
    // When the current process's image name comes back empty, the host's known image name is used,
    // so the host look-up still has a name to match.
    return own.isEmpty() ? sylvorImageName : own;
}

} // namespace

QStringList findHostProcessIds()
{
    QStringList ids;
    findProcessIds(hostImageName(), ids);
    return ids;
}

QStringList findComSurrogatePids()
{
    QStringList ids;
    findProcessIds(comSurrogateImageName, ids);
    return ids;
}

void cleanupComSurrogates()
{
    const QStringList hosts = findHostProcessIds();
    const QSet<QString> running(hosts.cbegin(), hosts.cend());
    const QString own = currentProcessIdText();
    RegistryStore record(registryKeyComSurrogate);
    // Each key is the id text of the host that wrote it. An entry is skipped only when it belongs
    // to another host that is still running. The current process's own entry is always ended,
    // because its old surrogates are stale once the process calls this. Changes are synced once,
    // after the loop.
    for (const QString &host : record.childKeys()) {
        if (host != own && running.contains(host))
            continue;
        const int ended = terminateProcesses(comSurrogateImageName, record.stringValue(host).split(idSeparator));
        qCDebug(lcProjectData) << "COM surrogates of host process" << host << "ended:" << ended;
        record.remove(host);
    }
    record.sync();
}

void registerComSurrogates(const QStringList &surrogateIds)
{
    RegistryStore record(registryKeyComSurrogate);
    // Setting the value under the current id replaces any earlier list of this process.
    record.setValue(currentProcessIdText(), surrogateIds.join(idSeparator));
    record.sync();
}
