/*
 * Gives every support table an id from the study's support-table counter for its lifetime, and
 * writes the table's opening element through the shared table-element helper.
 */
#include "model/SupportTable.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/StudyScope.h"
#include "model/TableElement.h"

SupportTable::SupportTable(ISyAPI3DControllerFactory *hostFactory)
    : m_hostFactory(hostFactory), m_id(StudyScope::supportTableCount.take())
{
}

SupportTable::~SupportTable()
{
    // The id is given back only if no newer table has taken one since; otherwise the gap stays.
    StudyScope::supportTableCount.giveBack(m_id);
}

bool SupportTable::writeReference(XmlDocument &, XmlElement &)
{
    return false;
}

XmlElement SupportTable::appendTableElement(XmlDocument &document, XmlElement &parent,
                                             const QString &type) const
{
    return ::appendTableElement(document, parent, xmlBCTable, m_id, type);
}
