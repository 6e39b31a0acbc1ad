#include "model/PropTable.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/ReferenceElements.h"
#include "model/StudyScope.h"
#include "model/TableElement.h"

PropTable::PropTable() : m_id(StudyScope::propTableCount.take()) {}

PropTable::~PropTable()
{
    StudyScope::propTableCount.giveBack(m_id);
}

QDomElement PropTable::appendTableElement(QDomDocument &document, QDomElement &parent,
                                          const QString &type) const
{
    return ::appendTableElement(document, parent, xmlPropTable, m_id, type);
}

void PropTable::appendIdTable(QDomDocument &document, QDomElement &parent) const
{
    appendIdTableElement(document, parent, m_id);
}

void appendIdTableElement(QDomDocument &document, QDomElement &parent, qint64 id)
{
    appendIdElement(document, parent, xmlTable, id);
}
