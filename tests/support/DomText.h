// A stable text of a DOM element for comparisons in tests: Qt keeps attributes in a hash, so
// their order in QDomElement::save changes from run to run. Here attributes come sorted by name.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <functional>

QString canonicalXml(const QDomElement &element);
// The canonical text of every child element of the parent, in order.
QString canonicalChildrenXml(const QDomElement &parent);
// The canonical text of what `write` appends under a fresh root element.
QString xmlOf(const std::function<void(QDomDocument &, QDomElement &)> &write);
