#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

// Writers of the settings files' "Key" elements: each appends to the parent a
// <Key Name="key">value</Key> element.
void writeKeyString(XmlDocument &document, XmlElement &parent, const QString &key, const QString &value);
void writeKeyInt(XmlDocument &document, XmlElement &parent, const QString &key, int value);
// Booleans are written "True" or "False".
void writeKeyBool(XmlDocument &document, XmlElement &parent, const QString &key, bool value);
