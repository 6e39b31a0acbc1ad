#pragma once

// The reference elements of the exchange file: <Id{kind}>id</Id{kind}> names a table, a node,
// an edge or an object by its id (<IdTable>3</IdTable>, <IdVertex>12</IdVertex>).

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"

#include <QString>

#include <type_traits>

// The tag of a reference to a kind: "Id" + kind.
QString idTag(const QString &kind);

// <Id{kind}>text</Id{kind}> appended as the parent's last child; the element, for a caller that
// adds attributes.
XmlElement appendIdElement(const XmlDocument &document, XmlElement &parent, const QString &kind,
                           const QString &text);
template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
XmlElement appendIdElement(const XmlDocument &document, XmlElement &parent, const QString &kind,
                           Number id)
{
    return appendIdElement(document, parent, kind, QString::number(id));
}
