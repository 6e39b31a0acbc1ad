#include "model/ReferenceElements.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

QString idTag(const QString &kind)
{
    return xmlId + kind;
}

QDomElement appendIdElement(QDomDocument &document, QDomElement &parent, const QString &kind,
                            const QString &text)
{
    QDomElement element = document.createElement(idTag(kind));
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}

