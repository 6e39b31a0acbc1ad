#include "foundation/services/VLXMLNode.h"

#include <algorithm>

namespace {

const VLXMLNode *findChild(const QVector<VLXMLNode> &children, const QString &tag)
{
    const auto it = std::find_if(children.cbegin(), children.cend(),
                                 [&tag](const VLXMLNode &child) { return child.tag == tag; });
    return it == children.cend() ? nullptr : &*it;
}

} // namespace

bool VLXMLNode::hasChild(const QString &childTag) const
{
    return findChild(children, childTag) != nullptr;
}

QString VLXMLNode::attribute(const QString &name) const
{
    for (const Attribute &pair : attributes) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

VLXMLNode VLXMLNode::child(const QString &childTag) const
{
    const VLXMLNode *found = findChild(children, childTag);
    return found ? *found : VLXMLNode();
}

bool VLXMLNode::isEmpty() const
{
    return tag.isEmpty() && attributes.isEmpty() && children.isEmpty() && text.isEmpty();
}
