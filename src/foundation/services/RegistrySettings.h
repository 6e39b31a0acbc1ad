#pragma once

#include <QString>
#include <QVariant>

// Single values under a registry key given as a path, such as
// "HKEY_CURRENT_USER\Software\Vorlen\Vantrel\Settings". Failures are silent: a
// missing key or value reads as the default, a write that fails is dropped.

// The value as text, simplified; the default when the value is absent or empty
// (a value of blanks only reads as an empty text).
QString readSettingString(const QString &path, const QString &key, const QString &defaultValue);

// The value's decimal number (0 when the text, blanks at the ends aside, is not a
// number); the default when the value is absent or empty.
int readSettingInt(const QString &path, const QString &key, int defaultValue);

// Sets the value, creating the key when needed.
void writeSetting(const QString &path, const QString &key, const QVariant &value);

// True when the value's text, upper-cased, reads "TRUE" (a switch written as "true" or "false").
bool readSettingSwitch(const QString &path, const QString &key);
