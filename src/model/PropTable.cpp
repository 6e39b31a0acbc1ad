/*
 * The shared base of the member property tables: the id taken at construction identifies the table
 * in XML and is given back on destruction. Subclasses write their table element and member
 * references through the two helpers.
 */
#include "model/PropTable.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "model/ReferenceElements.h"
#include "model/StudyScope.h"
#include "model/TableElement.h"

// Copying is deleted, so each id taken here is given back by exactly one destructor.
PropTable::PropTable() : m_id(StudyScope::propTableCount.take()) {}

PropTable::~PropTable()
{
    StudyScope::propTableCount.giveBack(m_id);
}

XmlElement PropTable::appendTableElement(XmlDocument &document, XmlElement &parent,
                                          const QString &type) const
{
    // The global helper is named explicitly because this member has the same name.
    return ::appendTableElement(document, parent, xmlPropTable, m_id, type);
}

void PropTable::appendIdTable(XmlDocument &document, XmlElement &parent) const
{
    appendIdTableElement(document, parent, m_id);
}

void appendIdTableElement(XmlDocument &document, XmlElement &parent, qint64 id)
{
    appendIdElement(document, parent, xmlTable, id);
}
