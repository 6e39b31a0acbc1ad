#include "foundation/services/FileUtilities.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "windows/FileVersionResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

// The folder of the user's settings files inside the plug-in's user folder.
const QLatin1String kSettingsFolder("Settings");

// Writes the content of a file to the target through a temporary file, so
// that a failed copy leaves the target as it was.
bool replaceWithCopy(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = input.readAll();
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    if (output.write(content) != content.size()) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}

// Follows a chain of symbolic links: "loops" when it comes back to a link seen before or
// runs longer than the system would follow, "to nothing" when it ends at no file.
QString brokenLinkReason(const QString &path)
{
    QSet<QString> seen;
    QFileInfo link(path);
    while (link.isSymLink()) {
        const QString absolute = link.absoluteFilePath();
        if (seen.contains(absolute) || seen.size() >= 40)
            return QStringLiteral("is a symbolic link that loops");
        seen.insert(absolute);
        link = QFileInfo(link.symLinkTarget());
    }
    return link.exists() ? QString() : QStringLiteral("is a symbolic link to nothing");
}

} // namespace

QString unusableFileReason(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return brokenLinkReason(path);
    if (info.isDir())
        return QStringLiteral("is a directory");
    return QString();
}

QString unreadableFileReason(const QString &path)
{
    const QString problem = unusableFileReason(path);
    if (!problem.isEmpty())
        return problem;
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("does not exist");
    return info.isReadable() ? QString() : QStringLiteral("cannot be read");
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

VersionNumber readFileVersion(const QString &path)
{
    VersionNumber version;
    version.reset();
    FileVersionResource resource;
    if (!resource.load(path))
        return version;
    version.major = static_cast<qint32>(resource.fileVersionMS() >> 16);
    version.minor = static_cast<qint32>(resource.fileVersionMS() & 0xFFFF);
    version.patch = static_cast<qint32>(resource.fileVersionLS() >> 16);
    version.build = static_cast<qint32>(resource.fileVersionLS() & 0xFFFF);
    version.updateText();
    return version;
}

bool copyFolder(const QString &source, const QString &destination)
{
    const QDir from(source);
    if (source.isEmpty() || !from.exists())
        return false;
    QDir().mkpath(destination);
    const QDir::Filters hidden = QDir::Hidden | QDir::System;
    for (const QString &file : from.entryList(QDir::Files | hidden)) {
        if (!QFile::copy(from.filePath(file), joinPath(destination, file)))
            return false;
    }
    for (const QString &folder : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot | hidden)) {
        if (!copyFolder(from.filePath(folder), joinPath(destination, folder)))
            return false;
    }
    return true;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    QString head = folder;
    while (head.size() > 1 && (head.endsWith(QLatin1Char('/')) || head.endsWith(QLatin1Char('\\'))))
        head.chop(1);
    QString tail = name;
    while (tail.startsWith(QLatin1Char('/')) || tail.startsWith(QLatin1Char('\\')))
        tail.remove(0, 1);
    if (head == QLatin1String("/"))
        return head + tail;
    return head + QLatin1Char('/') + tail;
}

QString provisionUserFile(const QString &userFolder, const QString &name, const QString &legacyPath,
                          bool force)
{
    return provisionUserFile(userFolder, name, legacyPath, force, settingsResourcePrefix);
}

QString provisionUserFile(const QString &userFolder, const QString &name, const QString &legacyPath,
                          bool force, const QString &templateFolder)
{
    const QString templatePath = joinPath(templateFolder, name);
    const QString settingsFolder = joinPath(userFolder, kSettingsFolder);
    const QString userFile = joinPath(settingsFolder, name + userFileSuffix);
    // A folder or a broken link in the file's place is the user's to mend: it is reported and
    // left as it is, never replaced.
    const QString problem = unusableFileReason(userFile);
    if (!problem.isEmpty()) {
        qCDebug(lcFoundation).noquote() << "File ERROR :" << userFile << problem;
        return userFile;
    }
    const bool hasLegacy = !legacyPath.isEmpty() && fileExists(legacyPath);

    if (!fileExists(userFile) || force) {
        QDir().mkpath(settingsFolder);
        if (hasLegacy && !force) {
            // A failed move leaves the legacy file, the user's only copy, alone.
            QFile::rename(legacyPath, userFile);
        } else if (QFileInfo::exists(templatePath)) {
            // Without a template the user's file stays as it is.
            if (replaceWithCopy(templatePath, userFile))
                qCDebug(lcFoundation) << "Copy init in user file :" << userFile;
        }
        if (fileExists(userFile))
            QFile::setPermissions(userFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The legacy file goes only once the user's file exists.
    if (hasLegacy && fileExists(legacyPath) && fileExists(userFile))
        QFile::remove(legacyPath);
    if (!fileExists(userFile))
        qCDebug(lcFoundation) << "File ERROR :" << userFile << "does not exist";
    return userFile;
}

QString userSettingsPath(const QString &path, const QString &userFolder, const QString &baseName,
                         const QString &legacyFolder, const QString &fileName, bool force)
{
    if (!path.isEmpty())
        return path;
    const QString legacyPath = legacyFolder.isEmpty() ? QString() : joinPath(legacyFolder, fileName);
    return provisionUserFile(userFolder, baseName, legacyPath, force);
}
