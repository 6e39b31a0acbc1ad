/*
 * Reads and writes single registry values through RegistryStore, opening the store anew for each
 * call.
 */
#include "foundation/services/RegistrySettings.h"

#include "windows/RegistryStore.h"

namespace {

QString storedText(const QString &path, const QString &key)
{
    return RegistryStore(path).stringValue(key);
}

} // namespace

QString readSettingString(const QString &path, const QString &key, const QString &defaultValue)
{
    const QString text = storedText(path, key);
    return text.isEmpty() ? defaultValue : text.simplified();
}

int readSettingInt(const QString &path, const QString &key, int defaultValue)
{
    const QString text = storedText(path, key);
    // A stored "  12 " gives 12; a stored "abc" fails toInt and gives 0, not the default.
    return text.isEmpty() ? defaultValue : text.simplified().toInt();
}

void writeSetting(const QString &path, const QString &key, const QVariant &value)
{
    RegistryStore store(path);
    store.setValue(key, value);
    // sync() writes the value out before the store goes out of scope.
    store.sync();
}

bool readSettingSwitch(const QString &path, const QString &key)
{
    return readSettingString(path, key, QString()).toUpper() == QLatin1String("TRUE");
}
