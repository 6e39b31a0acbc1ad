#include "model/ReferenceElements.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

QString idTag(const QString &kind)
{
    return xmlId + kind;
}

XmlElement appendIdElement(const XmlDocument &document, XmlElement &parent, const QString &kind,
                           const QString &text)
{
    XmlElement element = document.createElement(idTag(kind));
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}
