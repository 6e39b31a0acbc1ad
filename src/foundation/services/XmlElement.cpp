#include "foundation/services/XmlElement.h"

#include "foundation/services/XmlNodeData.h"

namespace {

// Up to this many attributes an element looks a name up in its list; from this many on, in its
// index.
constexpr int indexedAttributeCount = 16;

// The position of the attribute of that name; -1 when there is none.
int attributePosition(const XmlNodeData &data, const QString &name)
{
    if (!data.attributeIndex.isEmpty())
        return data.attributeIndex.value(name, -1);
    for (int i = 0; i < data.attributes.size(); ++i) {
        if (data.attributes.at(i).first == name)
            return i;
    }
    return -1;
}

// Enters the attribute at that position, just appended, in the index, and builds the index when
// the element reaches the count that needs one.
void indexAttribute(XmlNodeData &data, int position)
{
    if (!data.attributeIndex.isEmpty()) {
        data.attributeIndex.insert(data.attributes.at(position).first, position);
    } else if (data.attributes.size() >= indexedAttributeCount) {
        data.attributeIndex.reserve(data.attributes.size() * 2);
        for (int i = 0; i < data.attributes.size(); ++i)
            data.attributeIndex.insert(data.attributes.at(i).first, i);
    }
}

XmlElement elementFrom(const XmlNode &start, const QString &tag)
{
    for (XmlNode node = start; !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && (tag.isEmpty() || node.nodeName() == tag))
            return node.toElement();
    }
    return XmlElement();
}

void appendDescendantText(const XmlNodeData &node, QString &text)
{
    for (const std::shared_ptr<XmlNodeData> &child : node.children) {
        if (child->kind == XmlNode::Kind::Text)
            text += child->value;
        else if (child->kind == XmlNode::Kind::Element)
            appendDescendantText(*child, text);
    }
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<XmlNodeData> data)
    : XmlNode(std::move(data))
{
}

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    if (!d)
        return;
    const int position = attributePosition(*d, name);
    if (position >= 0) {
        d->attributes[position].second = value;
        return;
    }
    d->attributes.append({name, value});
    indexAttribute(*d, d->attributes.size() - 1);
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
    return d && attributePosition(*d, name) >= 0;
}

QString XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    const int position = d ? attributePosition(*d, name) : -1;
    return position >= 0 ? d->attributes.at(position).second : defaultValue;
}

QVector<XmlElement::Attribute> XmlElement::attributes() const
{
    return d ? d->attributes : QVector<Attribute>();
}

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
        appendDescendantText(*d, text);
    return text;
}
