/*
 * Answers queries on a VLXMLNode tree built by VLXML::toNode. Each element keeps its own character
 * data once in ownText, and childTextAt marks where each child's text falls in it. text() first
 * measures the whole subtree, reserves that size, then interleaves slices of own text with each
 * child's recursive text, so the result is built without regrowing.
 */
#include "foundation/services/VLXMLNode.h"

#include <algorithm>

namespace {

int subtreeTextSize(const VLXMLNode &node)
{
    int size = node.ownText.size();
    for (const VLXMLNode &child : node.children)
        size += subtreeTextSize(child);
    return size;
}

void appendSubtreeText(const VLXMLNode &node, QString &out)
{
    int from = 0;
    for (int i = 0; i < node.children.size(); ++i) {
        // A child without a recorded position gets its text after all own text. For example,
        // ownText "ab", childTextAt {1} and a child whose text is "X" give "a", then "X", then the
        // rest "b": "aXb".
        const int at = i < node.childTextAt.size() ? node.childTextAt.at(i) : node.ownText.size();
        out += QStringView(node.ownText).mid(from, at - from);
        from = at;
        appendSubtreeText(node.children.at(i), out);
    }
    out += QStringView(node.ownText).mid(from);
}

const VLXMLNode *findChild(const QVector<VLXMLNode> &children, const QString &tag)
{
    const auto it = std::find_if(children.cbegin(), children.cend(),
                                 [&tag](const VLXMLNode &child) { return child.tag == tag; });
    return it == children.cend() ? nullptr : &*it;
}

} // namespace

QString VLXMLNode::text() const
{
    // A leaf's text is its own: shared, not copied.
    if (children.isEmpty())
        return ownText;
    QString out;
    out.reserve(subtreeTextSize(*this));
    appendSubtreeText(*this, out);
    return out;
}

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
    // A missing child gives the default node, whose isEmpty() is true.
    return found ? *found : VLXMLNode();
}

bool VLXMLNode::isEmpty() const
{
    return tag.isEmpty() && attributes.isEmpty() && children.isEmpty() && ownText.isEmpty();
}
