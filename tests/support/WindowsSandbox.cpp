#include "WindowsSandbox.h"

#include "windows/FileVersionResource.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

WindowsSandbox::WindowsSandbox()
{
    QStandardPaths::setTestModeEnabled(true);
    if (m_dir.isValid())
        RegistryStore::setRoot(path(QStringLiteral("registry")));
}

WindowsSandbox::~WindowsSandbox()
{
    RegistryStore::setRoot(QString());
}

QString WindowsSandbox::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void WindowsSandbox::setRegistryValue(const QString &keyPath, const QString &name, const QVariant &value)
{
    RegistryStore key(keyPath);
    key.setValue(name, value);
    key.sync();
}

QString WindowsSandbox::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString filePath = path(relative);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return filePath;
}

QString WindowsSandbox::writeVersionedFile(const QString &relative, const QString &version) const
{
    const QString filePath = writeFile(relative, QByteArrayLiteral("binary"));
    FileVersionResource::write(filePath, version);
    return filePath;
}
