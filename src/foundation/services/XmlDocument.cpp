/*
 * Makes new nodes of each kind in the document's own store and finds its document element. Each
 * creation adds a node to the store the document shares with its handles, then wraps the new id in
 * a handle.
 */
#include "foundation/services/XmlDocument.h"

#include "foundation/services/XmlStore.h"

XmlDocument::XmlDocument()
    : XmlNode(std::make_shared<XmlStore>(), 0)
{
    // The document node must be the store's first node, the one the handle's id 0 refers to.
    m_store->create(Kind::Document, QStringView(), QStringView());
}

XmlNode XmlDocument::create(Kind kind, QStringView name, QStringView value) const
{
    return at(m_store->create(kind, name, value));
}

XmlElement XmlDocument::createElement(const QString &tag) const
{
    return createElement(QStringView(tag));
}

XmlElement XmlDocument::createElement(QStringView tag) const
{
    return create(Kind::Element, tag, QStringView()).toElement();
}

XmlNode XmlDocument::createTextNode(const QString &text) const
{
    return create(Kind::Text, QStringView(), text);
}

XmlNode XmlDocument::createProcessingInstruction(const QString &target, const QString &data) const
{
    return create(Kind::ProcessingInstruction, target, data);
}

XmlNode XmlDocument::createComment(const QString &text) const
{
    return create(Kind::Comment, QStringView(), text);
}

XmlElement XmlDocument::documentElement() const
{
    // Processing instructions and comments before the root element are skipped.
    for (XmlNode node = firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            return node.toElement();
    }
    return XmlElement();
}
