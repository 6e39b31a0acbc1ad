/*
 * Reads and writes an element's attributes and walks its child elements and text, all through the
 * XmlStore the handle points into. Attribute names become the store's name keys. Setting an
 * attribute interns a new name, while lookups use findNameKey, so reading never adds names. A null
 * element, one with no store, does nothing and answers empty values.
 */
#include "foundation/services/XmlElement.h"

#include "foundation/services/XmlStore.h"

namespace {

XmlElement elementFrom(const XmlNode &start, const QString &tag)
{
    for (XmlNode node = start; !node.isNull(); node = node.nextSibling()) {
        // An empty tag matches any element. The walk tests the start node itself, so
        // nextSiblingElement hands in the sibling and not this element.
        if (node.isElement() && (tag.isEmpty() || node.nodeName() == tag))
            return node.toElement();
    }
    return XmlElement();
}

void appendDescendantText(const XmlStore &store, XmlStore::Id element, QString &text)
{
    // Only text nodes and elements add text, so processing instructions and comments below the
    // element are left out. The recursion goes as deep as the tree does.
    for (XmlStore::Id child = store.node(element).first; child != XmlStore::none; child = store.node(child).next) {
        const XmlStore::Node &node = store.node(child);
        if (node.kind == XmlNode::Kind::Text)
            text += store.text(node.value());
        else if (node.kind == XmlNode::Kind::Element)
            appendDescendantText(store, child, text);
    }
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<XmlStore> store, quint32 id)
    : XmlNode(std::move(store), id)
{
}

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    // nameKey adds the name to the store when it is new, so the name gets a key before the
    // attribute is set.
    if (m_store)
        m_store->setAttribute(m_id, m_store->nameKey(name), value);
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
    // An unknown name gives no key, and findAttribute then answers none at once without walking
    // the list.
    return m_store && m_store->findAttribute(m_id, m_store->findNameKey(name)) != XmlStore::none;
}

QString XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    const XmlStore::Id found = m_store ? m_store->findAttribute(m_id, m_store->findNameKey(name)) : XmlStore::none;
    // An attribute set to an empty text exists and answers that empty text, not defaultValue.
    return found != XmlStore::none ? m_store->text(m_store->attribute(found).value) : defaultValue;
}

QVector<XmlElement::Attribute> XmlElement::attributes() const
{
    QVector<Attribute> all;
    if (!m_store)
        return all;
    for (XmlStore::Id a = m_store->node(m_id).firstAttribute; a != XmlStore::none; a = m_store->attribute(a).next) {
        const XmlStore::Attribute &attribute = m_store->attribute(a);
        all.append({m_store->name(attribute.name), m_store->text(attribute.value)});
    }
    return all;
}

void XmlElement::readAttributes(std::vector<AttributeView> &views) const
{
    views.clear();
    if (!m_store)
        return;
    for (XmlStore::Id a = m_store->node(m_id).firstAttribute; a != XmlStore::none; a = m_store->attribute(a).next) {
        const XmlStore::Attribute &attribute = m_store->attribute(a);
        // Only the name is copied. The value view points into the store's characters and stays
        // valid only while the document lasts.
        views.push_back({m_store->name(attribute.name), attribute.name, m_store->view(attribute.value)});
    }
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
    // The children link forward only: the last match met on the way.
    XmlElement found;
    for (XmlNode node = firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && (tag.isEmpty() || node.nodeName() == tag))
            found = node.toElement();
    }
    return found;
}

QString XmlElement::text() const
{
    QString text;
    if (m_store)
        appendDescendantText(*m_store, m_id, text);
    return text;
}
