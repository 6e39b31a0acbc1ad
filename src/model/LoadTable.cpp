/*
 * Each load table takes its id from the study's load-table counter when it is built and gives it
 * back when it is destroyed; appendTableElement writes the table element under that id.
 */
#include "model/LoadTable.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "model/StudyScope.h"
#include "model/TableElement.h"

LoadTable::LoadTable() : m_id(StudyScope::loadTableCount.take())
{
}

LoadTable::~LoadTable()
{
    StudyScope::loadTableCount.giveBack(m_id);
}

XmlElement LoadTable::appendTableElement(XmlDocument &document, XmlElement &parent,
                                          const QString &type) const
{
    return ::appendTableElement(document, parent, xmlLoadTable, m_id, type);
}
