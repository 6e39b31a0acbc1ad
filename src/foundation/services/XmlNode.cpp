/*
 * Carries out the XmlNode handle operations over XmlStore. Each handle holds the shared store and
 * a node id, and each query reads that node's record. The id none becomes a null handle through
 * at(), so every walk ends on a null node. appendChild and removeChild change links only inside
 * the store, so every handle of a moved node sees the move.
 */
#include "foundation/services/XmlNode.h"

#include "foundation/services/XmlElement.h"
#include "foundation/services/XmlStore.h"

XmlNode::XmlNode(std::shared_ptr<XmlStore> store, quint32 id)
    : m_store(std::move(store))
    , m_id(id)
{
}

XmlNode XmlNode::at(quint32 id) const
{
    return id == XmlStore::none ? XmlNode() : XmlNode(m_store, id);
}

XmlNode::Kind XmlNode::kind() const
{
    return m_store ? m_store->node(m_id).kind : Kind::Null;
}

XmlElement XmlNode::toElement() const
{
    return isElement() ? XmlElement(m_store, m_id) : XmlElement();
}

QString XmlNode::nodeName() const
{
    return m_store ? m_store->name(m_store->node(m_id).name) : QString();
}

quint32 XmlNode::nameKey() const
{
    return m_store ? m_store->node(m_id).name : 0;
}

QString XmlNode::nodeValue() const
{
    return m_store ? m_store->text(m_store->node(m_id).value()) : QString();
}

XmlNode::TextView XmlNode::valueView() const
{
    return m_store ? m_store->view(m_store->node(m_id).value()) : TextView();
}

XmlNode XmlNode::parentNode() const
{
    return m_store ? at(m_store->node(m_id).parent) : XmlNode();
}

XmlNode XmlNode::firstChild() const
{
    // A leaf keeps its text position and length in first and last, so those fields must not be
    // read as children.
    if (!m_store || m_store->node(m_id).isLeaf())
        return XmlNode();
    return at(m_store->node(m_id).first);
}

XmlNode XmlNode::nextSibling() const
{
    return m_store ? at(m_store->node(m_id).next) : XmlNode();
}

int XmlNode::childCount() const
{
    return m_store ? int(m_store->node(m_id).childCount) : 0;
}

XmlNode XmlNode::childAt(int index) const
{
    // The index is checked against the count, so the walk below never runs past the last child.
    if (index < 0 || index >= childCount())
        return XmlNode();
    XmlNode child = firstChild();
    for (int i = 0; i < index; ++i)
        child = child.nextSibling();
    return child;
}

XmlNode XmlNode::appendChild(const XmlNode &child)
{
    if (!m_store || !child.m_store || (kind() != Kind::Element && kind() != Kind::Document)
        || child.kind() == Kind::Document)
        return XmlNode();
    if (child.m_store != m_store) {
        // The child is taken from its old parent first and then copied with its subtree. The
        // handle that was passed in still points into the other store.
        XmlNode(child).parentNode().removeChild(child);
        const quint32 copy = m_store->copyFrom(*child.m_store, child.m_id);
        m_store->link(m_id, copy);
        return XmlNode(m_store, copy);
    }
    // Walking up from this node to the root: meeting the child means this node lies at or below
    // it, and linking would make a cycle.
    for (quint32 up = m_id; up != XmlStore::none; up = m_store->node(up).parent) {
        if (up == child.m_id)
            return XmlNode();
    }
    // unlink does nothing for a node without a parent, so a newly created node is simply linked.
    m_store->unlink(child.m_id);
    m_store->link(m_id, child.m_id);
    return child;
}

XmlNode XmlNode::removeChild(const XmlNode &child)
{
    // Only a direct child of this node in the same store is taken.
    if (!m_store || child.m_store != m_store || m_store->node(child.m_id).parent != m_id)
        return XmlNode();
    m_store->unlink(child.m_id);
    return child;
}
