// A stable text of a DOM element for comparisons in tests: Qt keeps attributes in a hash, so
// their order in QDomElement::save changes from run to run. Here attributes come sorted by name.
#pragma once

#include <QDomElement>
#include <QString>

QString canonicalXml(const QDomElement &element);
// The canonical text of every child element of the parent, in order.
QString canonicalChildrenXml(const QDomElement &parent);
