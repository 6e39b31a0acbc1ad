/*
 * Writes the table under a throwaway "p" parent and returns the canonical text of the first
 * element it wrote; any later sibling is left out.
 */
#include "support/TableText.h"

#include "model/PropTable.h"
#include "support/DomText.h"

QString tableText(PropTable &table)
{
    XmlDocument document;
    XmlElement parent = document.createElement(QStringLiteral("p"));
    table.writeXml(document, parent);
    return canonicalXml(parent.firstChildElement());
}
