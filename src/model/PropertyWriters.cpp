/*
 * Writes one typed property element per value. Each public writer formats its value as text and
 * hands the tag to one helper, which builds the element and appends it last under the parent.
 */
#include "model/PropertyWriters.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/TextFormats.h"
#include "geometry/Tolerance.h"

#include <cmath>

namespace {

void appendProp(XmlDocument &document, XmlElement &parent, const QString &tag,
                const QString &key, const QString &text)
{
    XmlElement element = document.createElement(tag);
    element.setAttribute(xmlName, key);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

QString doublePropText(double value)
{
    // Values within 1e-5 of zero are written as "0", so noise such as 3e-6 or -0.00001 never
    // appears in scientific form.
    if (std::fabs(value) <= Tolerance::singleEpsilon)
        return QStringLiteral("0");
    // Example: 1234567 becomes "1.23457e+06" and 0.5 becomes "0.5".
    return QString::number(value, 'g', 6);
}

void writeStringProp(XmlDocument &document, XmlElement &parent, const QString &key,
                     const QString &value)
{
    appendProp(document, parent, xmlSProp, key, value);
}

void writeIntProp(XmlDocument &document, XmlElement &parent, const QString &key, int value)
{
    appendProp(document, parent, xmlIProp, key, QString::number(value));
}

void writeDoubleProp(XmlDocument &document, XmlElement &parent, const QString &key, double value)
{
    appendProp(document, parent, xmlDProp, key, doublePropText(value));
}

void writeBoolProp(XmlDocument &document, XmlElement &parent, const QString &key, bool value)
{
    appendProp(document, parent, xmlBProp, key, boolToText(value));
}
