/*
 * Creates a table's opening element with its id and type attributes, attaches it to the parent and
 * returns it for the table's values.
 */
#include "model/TableElement.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"

XmlElement appendTableElement(XmlDocument &document, XmlElement &parent, const QString &tag,
                               qint64 id, const QString &type)
{
    XmlElement table = document.createElement(tag);
    table.setAttribute(xmlId, id);
    table.setAttribute(xmlType, type);
    parent.appendChild(table);
    return table;
}
