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
    StudyScope::supportTableCount.giveBack(m_id);
}

bool SupportTable::writeReference(QDomDocument &, QDomElement &)
{
    return false;
}

QDomElement SupportTable::appendTableElement(QDomDocument &document, QDomElement &parent,
                                             const QString &type) const
{
    return ::appendTableElement(document, parent, xmlBCTable, m_id, type);
}
