// The plug-in's settings in the registry, one value at a time below a key path
// ("HKEY_CURRENT_USER\Software\Vorlen\Vantrel\Settings\EC_Export").
#pragma once

#include <QString>
#include <QVariant>

// The value as text, simplified; the default when that text is empty.
QString readSettingString(const QString &path, const QString &key, const QString &defaultValue);
// The default when the stored text is empty, else its base-10 value (0 when it is no number).
int readSettingInt(const QString &path, const QString &key, int defaultValue);
// Stores the value: booleans as "true" or "false", integers as numbers, texts as texts.
void writeSetting(const QString &path, const QString &key, const QVariant &value);
// True when the stored text, upper-cased, reads "TRUE".
bool readSettingSwitch(const QString &path, const QString &key);
