#include "support/TableText.h"

#include "model/PropTable.h"
#include "support/DomText.h"

QString tableText(PropTable &table)
{
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("p"));
    table.writeXml(document, parent);
    return canonicalXml(parent.firstChildElement());
}
