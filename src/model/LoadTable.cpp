#include "model/LoadTable.h"

#include "foundation/ExchangeVocabulary.h"
#include "foundation/LoadCaseVocabulary.h"
#include "model/StudyScope.h"

LoadTable::LoadTable() : m_id(StudyScope::loadTableCount.take())
{
}

LoadTable::~LoadTable()
{
    StudyScope::loadTableCount.giveBack(m_id);
}

QDomElement LoadTable::appendTableElement(QDomDocument &document, QDomElement &parent,
                                          const QString &type) const
{
    QDomElement table = document.createElement(xmlLoadTable);
    table.setAttribute(xmlId, m_id);
    table.setAttribute(xmlType, type);
    parent.appendChild(table);
    return table;
}
