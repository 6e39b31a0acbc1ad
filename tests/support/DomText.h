// A compact text of an element for comparisons in tests: tag, attributes in the order the
// element holds them, then its text and child elements, on one line.
#pragma once

#include "foundation/services/XmlElement.h"

#include <QString>

QString canonicalXml(const XmlElement &element);
// The canonical text of every child element of the parent, in order.
QString canonicalChildrenXml(const XmlElement &parent);
