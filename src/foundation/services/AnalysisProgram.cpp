/*
 * Registry look-ups for the analysis program and the host. Values are read through RegistryStore,
 * and folders are normalised to forward slashes. The file system is used only to check the
 * executable and to scan Eskol's working folders. installedAnalysisVersion builds on
 * analysisProgramExePath, and isInsideHostInstallDir builds on hostInstallFolder.
 */
#include "foundation/services/AnalysisProgram.h"

#include "foundation/services/FileUtilities.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Every installed version keeps its folder in its "Settings" sub-key.
const QLatin1String kSettingsGroup("Settings");
const QLatin1String kEskolExecutable("bin/ESKOL.exe");
const QLatin1String kWorkingCopySuffix(".ixa");

const char *const kInstalledVersions[] = {"6.3", "6.2", "6.1", "6.0"};
const char *const kUserVersions[] = {"6.3.2", "6.3.1", "6.3.0"};

// A folder as the registry records it, with "/" separators.
QString registryFolder(const QString &value)
{
    QString folder = value.trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

QFileInfoList subFoldersNewestFirst(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
}

QStringList pathComponents(const QString &path)
{
    // Uppercased whole components make the comparison ignore case, and they keep C:/Sylvor from
    // matching C:/SylvorX.
    return QDir::cleanPath(QDir::fromNativeSeparators(path)).toUpper().split(QLatin1Char('/'));
}

} // namespace

QString analysisProgramExePath()
{
    const RegistryStore installations(registryKeyEskolMachine);
    for (const char *version : kInstalledVersions) {
        const QString subKey = QLatin1String(version);
        if (!installations.hasSubKey(subKey))
            continue;
        const QString appPath = registryFolder(
            installations.stringValue(subKey + QLatin1Char('/') + kSettingsGroup + QLatin1Char('/') + registryValueAppPath));
        // The first version present decides. If its AppPath is empty the result is empty, and
        // older versions are not tried.
        return appPath.isEmpty() ? QString() : QDir::cleanPath(joinPath(appPath, kEskolExecutable));
    }
    return QString();
}

VersionNumber installedAnalysisVersion()
{
    const QString executable = analysisProgramExePath();
    if (fileExists(executable))
        return readFileVersion(executable);
    VersionNumber none;
    none.reset();
    return none;
}

QString findEskolWorkingCopy(const QString &projectName)
{
    if (projectName.isEmpty())
        return QString();
    const RegistryStore userSettings(registryKeyEskolUser);
    QString workingFolder;
    for (const char *version : kUserVersions) {
        const QString subKey = QLatin1String(version);
        if (userSettings.hasSubKey(subKey)) {
            workingFolder = registryFolder(userSettings.stringValue(subKey + QLatin1Char('/') + registryValueClientUserTmpPath));
            // Here too the first version present decides, even when its folder value is empty.
            break;
        }
    }
    if (workingFolder.isEmpty())
        return QString();
    // Sessions are scanned newest first by modification time. The first project folder with that
    // exact name that holds the working copy wins.
    for (const QFileInfo &session : subFoldersNewestFirst(workingFolder)) {
        for (const QFileInfo &project : subFoldersNewestFirst(session.filePath())) {
            if (project.fileName() != projectName)
                continue;
            const QString copy = joinPath(project.filePath(), projectName + kWorkingCopySuffix);
            if (fileExists(copy))
                return copy;
        }
    }
    return QString();
}

QString hostInstallFolder()
{
    return registryFolder(RegistryStore(registryKeySylvorEnv).stringValue(registryValueSylvorDir));
}

bool isInsideHostInstallDir(const QString &path)
{
    const QString installFolder = hostInstallFolder();
    if (installFolder.isEmpty() || path.isEmpty())
        return false;
    const QStringList host = pathComponents(QFileInfo(installFolder).absoluteFilePath());
    // absolutePath drops the file name, so the folder holding the path is what is compared. With
    // install folder C:/Sylvor, c:/sylvor/bin/x.dll gives [C:, SYLVOR, BIN] against [C:, SYLVOR],
    // which is true. C:/SylvorX/a.txt gives [C:, SYLVORX], which is false.
    const QStringList folder = pathComponents(QFileInfo(path).absolutePath());
    if (folder.size() < host.size())
        return false;
    return folder.mid(0, host.size()) == host;
}
