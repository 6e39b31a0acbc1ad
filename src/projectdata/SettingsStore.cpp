/*
 * Reads and writes single plug-in settings through RegistryStore, building a fresh store for each
 * call, so nothing is kept between calls. Reads normalise the stored text before any default is
 * chosen, and a write syncs the store before it returns.
 */
#include "projectdata/SettingsStore.h"

#include "windows/RegistryStore.h"

QString readSettingString(const QString &path, const QString &key, const QString &defaultValue)
{
    const QString text = RegistryStore(path).stringValue(key).simplified();
    return text.isEmpty() ? defaultValue : text;
}

int readSettingInt(const QString &path, const QString &key, int defaultValue)
{
    // Trimmed, not simplified: inner spaces stay, so " 1 2" becomes "1 2", fails to parse and
    // reads as 0.
    const QString text = RegistryStore(path).stringValue(key).trimmed();
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

void writeSetting(const QString &path, const QString &key, const QVariant &value)
{
    RegistryStore store(path);
    // Only booleans are turned into text here; every other type goes to RegistryStore as it is.
    if (value.type() == QVariant::Bool)
        store.setValue(key, value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    else
        store.setValue(key, value);
    store.sync();
}

bool readSettingSwitch(const QString &path, const QString &key)
{
    // An absent value reads as the empty default, which never equals "TRUE", so the switch is off.
    return readSettingString(path, key, QString()).toUpper() == QLatin1String("TRUE");
}
