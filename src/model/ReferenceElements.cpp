#include "model/ReferenceElements.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

#include <QVarLengthArray>

QString idTag(const QString &kind)
{
    return xmlId + kind;
}

XmlElement appendIdElement(const XmlDocument &document, XmlElement &parent, const QString &kind,
                           const QString &text)
{
    // The tag is put together on the stack: the document keeps each name once.
    QVarLengthArray<QChar, 64> tag;
    tag.append(xmlId.constData(), xmlId.size());
    tag.append(kind.constData(), kind.size());
    XmlElement element = document.createElement(QStringView(tag.constData(), tag.size()));
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}
