/*
 * Gives a test a throwaway root under a temporary folder and writes fixtures into it: plain files,
 * files with a version resource, registry values through RegistryStore, and proc-style process
 * entries. The constructor points RegistryStore at the root's "registry" folder and the destructor
 * resets it, so any registry write must happen while the sandbox lives. Process entries build on
 * writeFile and setProcessOwner, so each of them lands below the same root.
 */
#include "WindowsSandbox.h"

#include "windows/FileVersionResource.h"
#include "windows/ProcessTable.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

WindowsSandbox::WindowsSandbox()
{
    QStandardPaths::setTestModeEnabled(true);
    // When the temporary folder could not be made, the registry root is left as it was and
    // isValid() reports false.
    if (m_dir.isValid())
        RegistryStore::setRoot(path(QStringLiteral("registry")));
}

WindowsSandbox::~WindowsSandbox()
{
    // Reset unconditionally, even when the constructor never set a root.
    RegistryStore::setRoot(QString());
}

QString WindowsSandbox::path(const QString &relative) const
{
    // An empty relative path gives the root itself.
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void WindowsSandbox::setRegistryValue(const QString &keyPath, const QString &name, const QVariant &value)
{
    RegistryStore key(keyPath);
    key.setValue(name, value);
    // The value is synced before the key goes out of scope at the end of this call.
    key.sync();
}

QString WindowsSandbox::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString filePath = path(relative);
    // Parent folders are made first. If the open fails, nothing is written but the path is still
    // returned.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return filePath;
}

QString WindowsSandbox::writeVersionedFile(const QString &relative, const QString &version) const
{
    // The placeholder bytes only give the version resource a file to be written into.
    const QString filePath = writeFile(relative, QByteArrayLiteral("binary"));
    FileVersionResource::write(filePath, version);
    return filePath;
}

QString WindowsSandbox::writeProcessEntry(const QString &procRelative, qint64 pid, const QString &image,
                                          quint64 startTime, const QByteArray &command) const
{
    const QString root = path(procRelative);
    const QString folder = root + QLatin1Char('/') + QString::number(pid);
    // The image lives under "images/<pid>/" in the proc folder, and "<pid>/exe" is a link to it.
    const QString target = writeFile(procRelative + QStringLiteral("/images/") + QString::number(pid)
                                     + QLatin1Char('/') + image);
    QDir().mkpath(folder);
    QFile::link(target, folder + QStringLiteral("/exe"));
    // Fields 1 to 3 are pid, command in parentheses and state; fields 4 to 21 hold their own
    // numbers, field 22 the start time. For pid 42 and "cmd": "42 (cmd) S 4 5 … 21 <startTime> 99
    // 100".
    QByteArray line = QByteArray::number(pid) + " (" + command + ") S";
    for (int field = 4; field <= 21; ++field)
        line += ' ' + QByteArray::number(field);
    writeFile(procRelative + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/stat"),
              line + ' ' + QByteArray::number(startTime) + " 99 100\n");
    setProcessOwner(procRelative, pid, ProcessTable::currentUserId());
    return root;
}

void WindowsSandbox::setProcessOwner(const QString &procRelative, qint64 pid, quint32 ownerId) const
{
    const QByteArray uid = QByteArray::number(ownerId);
    // Overwrites any earlier status file; the Uid line repeats the id four times.
    writeFile(procRelative + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/status"),
              "Name:\tcmd\nState:\tS (sleeping)\nUid:\t" + uid + '\t' + uid + '\t' + uid + '\t' + uid + '\n');
}
