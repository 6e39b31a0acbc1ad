#include "model/PropTable.h"

#include "foundation/ExchangeVocabulary.h"
#include "model/StudyScope.h"

PropTable::PropTable() : m_id(StudyScope::propTableCount.take()) {}

PropTable::~PropTable()
{
    StudyScope::propTableCount.giveBack(m_id);
}

QDomElement PropTable::appendTableElement(QDomDocument &document, QDomElement &parent,
                                          const QString &type) const
{
    QDomElement table = document.createElement(xmlPropTable);
    table.setAttribute(xmlId, m_id);
    table.setAttribute(xmlType, type);
    parent.appendChild(table);
    return table;
}

void PropTable::appendIdTable(QDomDocument &document, QDomElement &parent) const
{
    appendIdTableElement(document, parent, m_id);
}

void appendIdTableElement(QDomDocument &document, QDomElement &parent, qint64 id)
{
    QDomElement reference = document.createElement(xmlId + xmlTable);
    reference.appendChild(document.createTextNode(QString::number(id)));
    parent.appendChild(reference);
}
