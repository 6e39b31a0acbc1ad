// A compact text of an element for comparisons in tests: tag, attributes in the order the
// element holds them, then its text and child elements, on one line.
#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"

#include <QString>

#include <functional>

QString canonicalXml(const XmlElement &element);
// The canonical text of every child element of the parent, in order.
QString canonicalChildrenXml(const XmlElement &parent);
// The canonical text of what `write` appends under a fresh root element.
QString xmlOf(const std::function<void(XmlDocument &, XmlElement &)> &write);
