#include "foundation/services/XmlDocument.h"

#include "foundation/services/XmlNodeData.h"

XmlDocument::XmlDocument()
    : XmlNode(create(Kind::Document, QString(), QString()))
{
}

XmlElement XmlDocument::createElement(const QString &tag) const
{
    return create(Kind::Element, tag, QString()).toElement();
}

XmlNode XmlDocument::createTextNode(const QString &text) const
{
    return create(Kind::Text, QString(), text);
}

XmlNode XmlDocument::createProcessingInstruction(const QString &target, const QString &data) const
{
    return create(Kind::ProcessingInstruction, target, data);
}

XmlNode XmlDocument::createComment(const QString &text) const
{
    return create(Kind::Comment, QString(), text);
}

XmlElement XmlDocument::documentElement() const
{
    for (XmlNode node = firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            return node.toElement();
    }
    return XmlElement();
}
