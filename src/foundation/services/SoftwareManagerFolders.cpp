/*
 * Locates the maker's program-data folders in two roots, one beside the host installation and one
 * that is the system's, and keeps the software-manager library in them in step. ManagerRoots
 * derives every compared path from the plug-in folder. copyMissingFolders and installLocalLibrary
 * move folders and the library from the host side to the system side, and softwareManagerFolder
 * then picks the root to load from, refusing any library whose file or folder another user could
 * replace.
 */
#include "foundation/services/SoftwareManagerFolders.h"

#include "foundation/services/AnalysisProgram.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/VersionNumber.h"
#include "windows/FileVersionResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The program-data folder beside the host installation, and the system's
// when no generic data location names one.
const QLatin1String kProgramData("ProgramData");
const QLatin1String kDefaultProgramData("/var/lib/ProgramData");

// The places both roots are compared at.
struct ManagerRoots
{
    QString local;
    QString system;
    QString installation;

    QString localManager() const { return joinPath(local, softwareManagerProgramDataFolder); }
    QString systemManager() const { return joinPath(system, softwareManagerProgramDataFolder); }
    QString localLibrary() const { return joinPath(localManager(), softwareManagerLibrary); }
    QString systemLibrary() const { return joinPath(systemManager(), softwareManagerLibrary); }
};

QString withoutTrailingSeparators(QString path)
{
    // The size test keeps a lone "/" whole; "/opt/host/plugin/" becomes "/opt/host/plugin", whose
    // QFileInfo has "/opt/host" as absolute path and "plugin" as complete base name.
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

ManagerRoots managerRoots(const QString &pluginFolder)
{
    const QFileInfo plugin(withoutTrailingSeparators(pluginFolder));
    ManagerRoots roots;
    // With the plug-in at "/opt/host/plugin", the local root is "/opt/host/ProgramData" and the
    // installation folder name is "plugin".
    roots.local = joinPath(plugin.absolutePath(), kProgramData);
    roots.system = systemProgramDataFolder();
    roots.installation = plugin.completeBaseName();
    return roots;
}

bool folderExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

// A library may come from a folder only when neither the folder nor the file
// can be replaced by another user.
bool isSafeLibrary(const QString &library)
{
    return isProtectedFromOtherUsers(QFileInfo(library).absolutePath()) && isProtectedFromOtherUsers(library);
}

// Step 2 of the migration: the first missing level of the maker's folders.
void copyMissingFolders(const ManagerRoots &roots)
{
    const QString levels[] = {makerProgramDataFolder, softwareManagerProgramDataFolder,
                              joinPath(softwareManagerProgramDataFolder, roots.installation)};
    for (const QString &level : levels) {
        const QString system = joinPath(roots.system, level);
        const QString local = joinPath(roots.local, level);
        // A level already in the system root, or absent beside the host, is passed over; only the
        // first level missing from the system alone is handled.
        if (folderExists(system) || !folderExists(local))
            continue;
        // The copies carry the library: never from where others can plant one.
        if (isProtectedFromOtherUsers(roots.localManager()) || !folderExists(roots.localManager()))
            copyFolder(local, system);
        // The loop ends at that level whether or not it was copied, so deeper levels wait for a
        // later call.
        return;
    }
}

// Replaces the system's library by the local one.
void installLocalLibrary(const ManagerRoots &roots)
{
    if (!isSafeLibrary(roots.localLibrary()))
        return;
    QDir().mkpath(roots.systemManager());
    // The version resource travels with the library.
    for (const QString &suffix : {QString(), FileVersionResource::sidecarPath(QString())}) {
        // QFile::copy does not overwrite an existing file, so the old system copy is removed
        // first.
        QFile::remove(roots.systemLibrary() + suffix);
        QFile::copy(roots.localLibrary() + suffix, roots.systemLibrary() + suffix);
    }
}

bool localIsNewer(const ManagerRoots &roots)
{
    return readFileVersion(roots.localLibrary()) > readFileVersion(roots.systemLibrary());
}

} // namespace

QString systemProgramDataFolder()
{
    QString folder = kDefaultProgramData;
    for (const QString &location : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // Each match replaces the previous one, so the last listed location containing the name
        // wins.
        if (location.contains(kProgramData, Qt::CaseInsensitive))
            folder = location;
    }
    return folder;
}

void migrateSoftwareManagerFolders(const QString &pluginFolder)
{
    const ManagerRoots roots = managerRoots(pluginFolder);
    copyMissingFolders(roots);
    if (fileExists(roots.localLibrary()) && fileExists(roots.systemLibrary()) && localIsNewer(roots))
        installLocalLibrary(roots);
}

QString softwareManagerFolder(const QString &pluginFolder)
{
    const ManagerRoots roots = managerRoots(pluginFolder);
    copyMissingFolders(roots);
    const bool local = fileExists(roots.localLibrary());
    const bool systemBefore = fileExists(roots.systemLibrary());
    // A host library is installed when the system has none or an older one; systemBefore keeps the
    // state from before that install.
    if (local && (!systemBefore || localIsNewer(roots)))
        installLocalLibrary(roots);

    const QFileInfo plugin(withoutTrailingSeparators(pluginFolder));
    // localIsNewer is read again after a possible install, so it now compares against the system
    // copy as it stands.
    const bool preferLocal = local
        && (isInsideHostInstallDir(plugin.absolutePath()) || !systemBefore || localIsNewer(roots));
    const QString first = preferLocal ? roots.localLibrary() : roots.systemLibrary();
    const QString second = preferLocal ? roots.systemLibrary() : roots.localLibrary();
    // When the preferred library is missing or unsafe the other root is tried; a local library
    // writable by its group, say, falls through to the system's.
    for (const QString &library : {first, second}) {
        if (fileExists(library) && isSafeLibrary(library))
            return QFileInfo(library).absolutePath() + QLatin1Char('/');
    }
    return QString();
}

QStringList softwareManagerLibraryPaths(const QString &pluginFolder)
{
    const ManagerRoots roots = managerRoots(pluginFolder);
    return {roots.localLibrary(), roots.systemLibrary()};
}

bool isProtectedFromOtherUsers(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const uint owner = info.ownerId();
    // The owner must be the effective user or root (uid 0), and no group or other write bit may be
    // set: mode 0755 owned by root passes, 0775 does not.
    if (owner != static_cast<uint>(::geteuid()) && owner != 0)
        return false;
    return !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}
