/*
 * Keeps a member's local y-axis direction as three components under an id taken from the study's
 * attribute-table counter, which the destructor gives back. writeXml emits the direction as a
 * vector axis definition, and findEqual lets a caller reuse an existing table with matching
 * components instead of writing a duplicate.
 */
#include "model/AttributeTable.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "geometry/Tolerance.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"
#include "model/StudyScope.h"
#include "model/TableElement.h"

AttributeTable::AttributeTable(const HostXYZ &yAxis)
    : m_id(StudyScope::attributeTableCount.take()), m_vx(yAxis.x), m_vy(yAxis.y), m_vz(yAxis.z)
{
    traceCreated("AttributeTable", m_id, this);
}

AttributeTable::~AttributeTable()
{
    traceDeleted("AttributeTable", m_id, this);
    StudyScope::attributeTableCount.giveBack(m_id);
}

bool AttributeTable::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlAttributeTable, m_id, xmlMemberY);
    writeStringProp(document, table, xmlAxisDefinitionType, xmlVector);
    writeDoubleProp(document, table, xmlVx, m_vx);
    writeDoubleProp(document, table, xmlVy, m_vy);
    writeDoubleProp(document, table, xmlVz, m_vz);
    return true;
}

AttributeTable *AttributeTable::findEqual(QVector<AttributeTable *> tables)
{
    // Tables match only when all three components agree, each within Tolerance::ordering;
    // findEqualTable chooses which matching table is returned.
    return findEqualTable<AttributeTable>(tables, [this](const AttributeTable &other) {
        return isWithinTolerance(other.m_vx, m_vx, Tolerance::ordering)
            && isWithinTolerance(other.m_vy, m_vy, Tolerance::ordering)
            && isWithinTolerance(other.m_vz, m_vz, Tolerance::ordering);
    });
}
