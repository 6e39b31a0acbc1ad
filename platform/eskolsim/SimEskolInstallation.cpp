/*
 * Builds the registry and file layout of an installed program for the simulator. registerProgram
 * links bin/ESKOL.exe to the program and stamps its version resource. It then writes AppPath and
 * ClientUserTMPPath and registers classId under boxServerProgId with commandLine() as the local
 * server. registerInProcessClass registers the same class with an empty command line.
 */
#include "eskolsim/SimEskolInstallation.h"

#include "eskolapi/IBoxServer.h"
#include "windows/ComRuntime.h"
#include "windows/FileVersionResource.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

const QString kMachineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL");
const QString kUserKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The registry's folder for a version "a.b.c.d": "a.b" for the installation, "a.b.c" for the user.
QString versionPart(const QString &version, int fields)
{
    return version.split(QLatin1Char('.')).mid(0, fields).join(QLatin1Char('.'));
}

} // namespace

const QString SimEskolInstallation::classId = QStringLiteral("{5E7A0C2B-91D4-4F3A-B8E6-3C1F0A9D7E21}");

QString SimEskolInstallation::commandLine() const
{
    // Each path is quoted so folders with spaces stay one argument: "<exe>" --log "<log>" --faults
    // "<faults>" when both files are set.
    QStringList parts{quoted(QDir(installFolder).filePath(QStringLiteral("bin/ESKOL.exe")))};
    if (!logFile.isEmpty())
        parts << QStringLiteral("--log") << quoted(logFile);
    if (!faultFile.isEmpty())
        parts << QStringLiteral("--faults") << quoted(faultFile);
    return parts.join(QLatin1Char(' '));
}

bool SimEskolInstallation::registerProgram() const
{
    const QString executable = QDir(installFolder).filePath(QStringLiteral("bin/ESKOL.exe"));
    QDir().mkpath(QDir(installFolder).filePath(QStringLiteral("bin")));
    // Any earlier file or link goes first, since QFile::link returns false when the link name
    // already exists.
    QFile::remove(executable);
    if (!QFile::link(program, executable) || !FileVersionResource::write(executable, version))
        return false;
    RegistryStore installations(kMachineKey);
    installations.setValue(versionPart(version, 2) + QStringLiteral("/Settings/AppPath"), QDir::toNativeSeparators(installFolder));
    RegistryStore user(kUserKey);
    user.setValue(versionPart(version, 3) + QStringLiteral("/ClientUserTMPPath"), userFolder);
    // Both stores are synced before the class is registered, and && stops at the first failure,
    // leaving the class unregistered.
    return installations.sync() && user.sync()
        && ComRuntime::registerLocalServer(boxServerProgId, classId, commandLine());
}

bool SimEskolInstallation::registerInProcessClass()
{
    return ComRuntime::registerLocalServer(boxServerProgId, classId, QString());
}
