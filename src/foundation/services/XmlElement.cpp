#include "foundation/services/XmlElement.h"

#include "foundation/services/XmlNodeData.h"

XmlElement::XmlElement(std::shared_ptr<XmlNodeData> data)
    : XmlNode(std::move(data))
{
}

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    if (!d)
        return;
    for (Attribute &attribute : d->attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    d->attributes.append({name, value});
}

void XmlElement::setAttribute(const QString &name, qlonglong value)
{
    setAttribute(name, QString::number(value));
}

void XmlElement::setAttribute(const QString &name, qulonglong value)
{
    setAttribute(name, QString::number(value));
}

bool XmlElement::hasAttribute(const QString &name) const
{
    if (!d)
        return false;
    for (const Attribute &attribute : d->attributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

QString XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    if (d) {
        for (const Attribute &attribute : d->attributes) {
            if (attribute.first == name)
                return attribute.second;
        }
    }
    return defaultValue;
}

QVector<XmlElement::Attribute> XmlElement::attributes() const
{
    return d ? d->attributes : QVector<Attribute>();
}

namespace {

XmlElement elementFrom(const XmlNode &start, const QString &tag)
{
    for (XmlNode node = start; !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && (tag.isEmpty() || node.nodeName() == tag))
            return node.toElement();
    }
    return XmlElement();
}

void appendText(const XmlNodeData &node, QString &text)
{
    for (const std::shared_ptr<XmlNodeData> &child : node.children) {
        if (child->kind == XmlNode::Kind::Text)
            text += child->value;
        else if (child->kind == XmlNode::Kind::Element)
            appendText(*child, text);
    }
}

} // namespace

XmlElement XmlElement::firstChildElement(const QString &tag) const
{
    return elementFrom(firstChild(), tag);
}

XmlElement XmlElement::nextSiblingElement(const QString &tag) const
{
    return elementFrom(nextSibling(), tag);
}

XmlElement XmlElement::lastChildElement(const QString &tag) const
{
    for (int i = childCount() - 1; i >= 0; --i) {
        const XmlNode node = childAt(i);
        if (node.isElement() && (tag.isEmpty() || node.nodeName() == tag))
            return node.toElement();
    }
    return XmlElement();
}

QString XmlElement::text() const
{
    QString text;
    if (d)
        appendText(*d, text);
    return text;
}
