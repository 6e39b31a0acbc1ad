#include "model/TableElement.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

QDomElement appendTableElement(QDomDocument &document, QDomElement &parent, const QString &tag,
                               qint64 id, const QString &type)
{
    QDomElement table = document.createElement(tag);
    table.setAttribute(xmlId, id);
    table.setAttribute(xmlType, type);
    parent.appendChild(table);
    return table;
}
