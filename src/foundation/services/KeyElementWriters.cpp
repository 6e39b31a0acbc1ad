#include "foundation/services/KeyElementWriters.h"

#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/TextFormats.h"

void writeKeyString(QDomDocument &document, QDomElement &parent, const QString &key, const QString &value)
{
    QDomElement element = document.createElement(settingsKeyElement);
    element.setAttribute(settingsNameAttribute, key);
    element.appendChild(document.createTextNode(value));
    parent.appendChild(element);
}

void writeKeyInt(QDomDocument &document, QDomElement &parent, const QString &key, int value)
{
    writeKeyString(document, parent, key, QString::number(value));
}

void writeKeyBool(QDomDocument &document, QDomElement &parent, const QString &key, bool value)
{
    writeKeyString(document, parent, key, boolToText(value));
}
