#pragma once

// The four property writers: one element per value, named after the value's
// type (sProp, iProp, dProp, bProp), the key in the attribute "Name" and the
// value as element text, appended as the last child of the parent.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

void writeStringProp(XmlDocument &document, XmlElement &parent, const QString &key,
                     const QString &value);
void writeIntProp(XmlDocument &document, XmlElement &parent, const QString &key, int value);
void writeDoubleProp(XmlDocument &document, XmlElement &parent, const QString &key, double value);
void writeBoolProp(XmlDocument &document, XmlElement &parent, const QString &key, bool value);

// The text of a double property: "0" within the single-precision 1e-5 of zero,
// else the general format with six significant digits ("1.25e+06", "2e-05").
QString doublePropText(double value);
