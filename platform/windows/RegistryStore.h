#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The Windows registry, stood in for by Qt's native settings stores.
//
// A key path "HKEY_CURRENT_USER\Software\<Organisation>\<Application>\<group>..."
// opens the store QSettings(NativeFormat, UserScope, Organisation, Application)
// positioned at the group, so "HKEY_CURRENT_USER\Software\Vorlen\Vantrel" is the
// same store as QSettings("Vorlen", "Vantrel"). HKEY_LOCAL_MACHINE keys map onto
// the system scope in the same way. Value and sub-key names may use "\" or "/".
// A key path of any other shape is invalid: it reads as empty and ignores writes.
class RegistryStore
{
public:
    explicit RegistryStore(const QString &keyPath);
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    bool isValid() const { return m_settings != nullptr; }
    const QString &keyPath() const { return m_keyPath; }

    QStringList childGroups() const;
    QStringList childKeys() const;
    // True when the named sub-key holds any value or sub-key.
    bool hasSubKey(const QString &name) const;
    bool contains(const QString &name) const;
    QVariant value(const QString &name, const QVariant &defaultValue = QVariant()) const;
    QString stringValue(const QString &name, const QString &defaultValue = QString()) const;
    void setValue(const QString &name, const QVariant &value);
    void remove(const QString &name);
    // Writes pending changes; false when the store could not be written.
    bool sync();

    // Moves both hives below a folder (user hive in "user", machine hive in
    // "machine"), for tests; QSettings objects made afterwards follow as well.
    // An empty folder restores the platform's own locations.
    static void setRoot(const QString &folder);
    static QString root();

private:
    QString m_keyPath;
    std::unique_ptr<QSettings> m_settings;
};
