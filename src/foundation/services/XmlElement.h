// An element of the program's own XML tree (see XmlNode.h): a tag, attributes in the order in
// which they were first set, and child nodes in document order.
#pragma once

#include "foundation/services/XmlNode.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <vector>

class XmlElement : public XmlNode
{
public:
    using Attribute = QPair<QString, QString>;

    XmlElement() = default;

    QString tagName() const { return nodeName(); }

    // Sets an attribute. A new name goes after the attributes set before; setting a name again
    // changes its value in place, keeping its position.
    void setAttribute(const QString &name, const QString &value);
    void setAttribute(const QString &name, qlonglong value);
    void setAttribute(const QString &name, qulonglong value);
    void setAttribute(const QString &name, int value) { setAttribute(name, qlonglong(value)); }
    void setAttribute(const QString &name, uint value) { setAttribute(name, qulonglong(value)); }

    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    // Every attribute as (name, value), in order.
    QVector<Attribute> attributes() const;

    // An attribute read in place: its name, the name's key (see nameKey) and its value.
    struct AttributeView
    {
        QString name;
        quint32 nameKey = 0;
        TextView value;
    };
    // Every attribute, in order, into `views` (emptied first).
    void readAttributes(std::vector<AttributeView> &views) const;

    // The first child element (of the tag, when one is given) and the next sibling element
    // (likewise); null when there is none.
    XmlElement firstChildElement(const QString &tag = QString()) const;
    XmlElement nextSiblingElement(const QString &tag = QString()) const;
    XmlElement lastChildElement(const QString &tag = QString()) const;

    // All text of the element and of its descendants, concatenated in document order.
    QString text() const;

private:
    friend class XmlNode;
    friend class XmlDocument;
    XmlElement(std::shared_ptr<XmlStore> store, quint32 id);
};
