#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A temporary root for a test that touches the stood-in Windows services:
// switches QStandardPaths to test mode and moves the registry hives into the
// root, so nothing is read from or written to the user's own settings. The
// hives return to the platform's locations when the sandbox ends.
class WindowsSandbox
{
public:
    WindowsSandbox();
    ~WindowsSandbox();
    WindowsSandbox(const WindowsSandbox &) = delete;
    WindowsSandbox &operator=(const WindowsSandbox &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // The root itself, or a path below it.
    QString path(const QString &relative = QString()) const;

    // Writes a registry value below a key path ("HKEY_...\...").
    static void setRegistryValue(const QString &keyPath, const QString &name, const QVariant &value);

    // Creates a file below the root (parent folders included); returns its path.
    QString writeFile(const QString &relative, const QByteArray &content = QByteArray()) const;
    // Creates a file with a version resource holding that version.
    QString writeVersionedFile(const QString &relative, const QString &version) const;
    // Lays out "<proc>/<pid>/exe" (a link to an image of that name), "<proc>/<pid>/stat"
    // (the command in parentheses, the start time in field 22) and "<proc>/<pid>/status"
    // (the current user as owner) for a fabricated process below the root; returns the
    // proc folder.
    QString writeProcessEntry(const QString &procRelative, qint64 pid, const QString &image, quint64 startTime,
                              const QByteArray &command = QByteArrayLiteral("cmd")) const;
    // Makes a fabricated process run for another user.
    void setProcessOwner(const QString &procRelative, qint64 pid, quint32 ownerId) const;

private:
    QTemporaryDir m_dir;
};
