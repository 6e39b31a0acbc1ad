#include "foundation/services/XmlNode.h"

#include "foundation/services/XmlElement.h"
#include "foundation/services/XmlNodeData.h"

XmlNode::XmlNode(std::shared_ptr<XmlNodeData> data)
    : d(std::move(data))
{
}

XmlNode XmlNode::create(Kind kind, const QString &name, const QString &value)
{
    auto data = std::make_shared<XmlNodeData>();
    data->kind = kind;
    data->name = name;
    data->value = value;
    return XmlNode(std::move(data));
}

XmlNode::Kind XmlNode::kind() const
{
    return d ? d->kind : Kind::Null;
}

XmlElement XmlNode::toElement() const
{
    return isElement() ? XmlElement(d) : XmlElement();
}

QString XmlNode::nodeName() const
{
    return d ? d->name : QString();
}

QString XmlNode::nodeValue() const
{
    return d ? d->value : QString();
}

XmlNode XmlNode::parentNode() const
{
    return d ? XmlNode(d->parent.lock()) : XmlNode();
}

XmlNode XmlNode::firstChild() const
{
    return childAt(0);
}

XmlNode XmlNode::nextSibling() const
{
    if (!d)
        return XmlNode();
    const std::shared_ptr<XmlNodeData> parent = d->parent.lock();
    return parent ? XmlNode(parent).childAt(d->index + 1) : XmlNode();
}

int XmlNode::childCount() const
{
    return d ? d->children.size() : 0;
}

XmlNode XmlNode::childAt(int index) const
{
    if (!d || index < 0 || index >= d->children.size())
        return XmlNode();
    return XmlNode(d->children.at(index));
}

XmlNode XmlNode::appendChild(const XmlNode &child)
{
    if (!d || !child.d || (d->kind != Kind::Element && d->kind != Kind::Document)
        || child.d->kind == Kind::Document)
        return XmlNode();
    for (std::shared_ptr<XmlNodeData> up = d; up; up = up->parent.lock()) {
        if (up == child.d)
            return XmlNode();
    }
    if (const std::shared_ptr<XmlNodeData> old = child.d->parent.lock())
        XmlNode(old).removeChild(child);
    child.d->parent = d;
    child.d->index = d->children.size();
    d->children.append(child.d);
    return child;
}

XmlNode XmlNode::removeChild(const XmlNode &child)
{
    if (!d || !child.d || child.d->parent.lock() != d)
        return XmlNode();
    d->children.removeAt(child.d->index);
    for (int i = child.d->index; i < d->children.size(); ++i)
        d->children[i]->index = i;
    child.d->parent.reset();
    child.d->index = -1;
    return child;
}
