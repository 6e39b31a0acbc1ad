#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Writers of the settings files' "Key" elements: each appends to the parent a
// <Key Name="key">value</Key> element.
void writeKeyString(QDomDocument &document, QDomElement &parent, const QString &key, const QString &value);
void writeKeyInt(QDomDocument &document, QDomElement &parent, const QString &key, int value);
// Booleans are written "True" or "False".
void writeKeyBool(QDomDocument &document, QDomElement &parent, const QString &key, bool value);
