/*
 * Writes settings Key elements. The int and bool writers turn their value into text and pass it to
 * writeKeyString. That function creates the element, sets its name attribute and appends it to the
 * parent.
 */
#include "foundation/services/KeyElementWriters.h"

#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/TextFormats.h"

void writeKeyString(XmlDocument &document, XmlElement &parent, const QString &key, const QString &value)
{
    XmlElement element = document.createElement(settingsKeyElement);
    element.setAttribute(settingsNameAttribute, key);
    element.appendChild(document.createTextNode(value));
    // Appended last, so successive calls add their Keys after the parent's existing children, in
    // call order.
    parent.appendChild(element);
}

void writeKeyInt(XmlDocument &document, XmlElement &parent, const QString &key, int value)
{
    writeKeyString(document, parent, key, QString::number(value));
}

void writeKeyBool(XmlDocument &document, XmlElement &parent, const QString &key, bool value)
{
    writeKeyString(document, parent, key, boolToText(value));
}
