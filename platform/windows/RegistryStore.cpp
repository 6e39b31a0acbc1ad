/*
 * Maps registry-style key paths onto QSettings stores and forwards every read and write to them.
 * When a path does not parse, each operation does nothing. A process-wide root, set by setRoot or
 * from the environment at start-up, redirects the settings paths of both scopes for every
 * QSettings made afterwards.
 */
#include "windows/RegistryStore.h"

#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

QString g_root;

QString toSettingsName(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

bool hiveScope(const QString &hive, QSettings::Scope &scope)
{
    const QString upper = hive.toUpper();
    if (upper == QLatin1String("HKEY_CURRENT_USER") || upper == QLatin1String("HKCU")) {
        scope = QSettings::UserScope;
        return true;
    }
    if (upper == QLatin1String("HKEY_LOCAL_MACHINE") || upper == QLatin1String("HKLM")) {
        scope = QSettings::SystemScope;
        return true;
    }
    return false;
}

} // namespace

RegistryStore::RegistryStore(const QString &keyPath) : m_keyPath(keyPath)
{
    // Example: "HKCU\Software\Org\App\A\B" splits into HKCU, Software, Org, App, A and B, which
    // gives UserScope, organisation Org, application App and group "A/B".
    const QStringList parts = toSettingsName(keyPath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QSettings::Scope scope = QSettings::UserScope;
    // Fewer than three parts, an unknown hive, or a second part other than Software leaves
    // m_settings null, so the store is invalid.
    if (parts.size() < 3 || !hiveScope(parts.at(0), scope)
        || parts.at(1).compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
        return;
    // With exactly three parts, the store has an organisation but no application name.
    const QString application = parts.size() > 3 ? parts.at(3) : QString();
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, scope, parts.at(2), application);
    // A registry key sees only its own values, never another hive's.
    m_settings->setFallbacksEnabled(false);
    if (parts.size() > 4)
        m_settings->beginGroup(parts.mid(4).join(QLatin1Char('/')));
}

RegistryStore::~RegistryStore() = default;

QStringList RegistryStore::childGroups() const
{
    return m_settings ? m_settings->childGroups() : QStringList();
}

QStringList RegistryStore::childKeys() const
{
    return m_settings ? m_settings->childKeys() : QStringList();
}

bool RegistryStore::hasSubKey(const QString &name) const
{
    if (!m_settings)
        return false;
    // The begin and end calls must pair on the shared m_settings, which otherwise stays positioned
    // at the key's own group; pairing them leaves it where it was.
    m_settings->beginGroup(toSettingsName(name));
    // A sub-key counts only when some value lies somewhere below it.
    const bool found = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return found;
}

bool RegistryStore::contains(const QString &name) const
{
    return m_settings && m_settings->contains(toSettingsName(name));
}

QVariant RegistryStore::value(const QString &name, const QVariant &defaultValue) const
{
    return m_settings ? m_settings->value(toSettingsName(name), defaultValue) : defaultValue;
}

QString RegistryStore::stringValue(const QString &name, const QString &defaultValue) const
{
    return value(name, defaultValue).toString();
}

void RegistryStore::setValue(const QString &name, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(toSettingsName(name), value);
}

void RegistryStore::remove(const QString &name)
{
    if (m_settings)
        m_settings->remove(toSettingsName(name));
}

bool RegistryStore::sync()
{
    if (!m_settings)
        return false;
    // status() after sync reports an access or format error from writing the store.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

void RegistryStore::setRoot(const QString &folder)
{
    g_root = folder;
    // An empty folder brings back the platform's default user and system locations.
    const QString user = folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : folder + QLatin1String("/user");
    const QString machine = folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::SettingsPath)
                                             : folder + QLatin1String("/machine");
    // Both formats are redirected, so INI-format settings follow the root as well.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, user);
        QSettings::setPath(format, QSettings::SystemScope, machine);
    }
}

QString RegistryStore::root()
{
    return g_root;
}

namespace {

// A process started with a registry root in its environment (a run of the host program with the
// plug-in, a local server the component runtime started) keeps its registry there from the start.
[[maybe_unused]] const bool g_rootFromEnvironment = [] {
    // Runs once while this file's globals are initialised, so the root is in place before code
    // that opens a store later.
    const QString root = qEnvironmentVariable("VANTREL_REGISTRY_ROOT");
    if (!root.isEmpty())
        RegistryStore::setRoot(root);
    return !root.isEmpty();
}();

} // namespace
