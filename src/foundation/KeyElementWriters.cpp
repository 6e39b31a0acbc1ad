/*
 * Writes named values into a DOM tree: each call appends one Key element to the parent, with the
 * key in its Name attribute and the value as its text. Integers and booleans are turned into text
 * and then take the string path.
 */
#include "foundation/KeyElementWriters.h"

namespace {

// TODO(vocab): replace by the shared constants once they land.
const QLatin1String kKeyElement("Key");
const QLatin1String kNameAttribute("Name");
const QLatin1String kTrue("True");
const QLatin1String kFalse("False");

} // namespace

void writeKeyString(QDomDocument &document, QDomElement &parent, const QString &key, const QString &value)
{
    QDomElement element = document.createElement(kKeyElement);
    element.setAttribute(kNameAttribute, key);
    element.appendChild(document.createTextNode(value));
    parent.appendChild(element);
}

void writeKeyInt(QDomDocument &document, QDomElement &parent, const QString &key, int value)
{
    writeKeyString(document, parent, key, QString::number(value));
}

void writeKeyBool(QDomDocument &document, QDomElement &parent, const QString &key, bool value)
{
    // A bool is written as the text True or False, so a reader must compare against exactly these
    // spellings to get it back.
    writeKeyString(document, parent, key, value ? QString(kTrue) : QString(kFalse));
}
