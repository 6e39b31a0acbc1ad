#pragma once

// The direction of a member's local y axis: a table family of its own.

#include "syapi3d/SyAPI3D.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QVector>

class AttributeTable
{
public:
    explicit AttributeTable(const HostXYZ &yAxis);
    virtual ~AttributeTable();

    AttributeTable(const AttributeTable &) = delete;
    AttributeTable &operator=(const AttributeTable &) = delete;

    virtual bool writeXml(XmlDocument &document, XmlElement &parent);
    // The first non-null table whose axis components each lie within 0.01 of this one's.
    virtual AttributeTable *findEqual(QVector<AttributeTable *> tables);

    int id() const { return m_id; }
    HostXYZ yAxis() const { return {m_vx, m_vy, m_vz}; }

private:
    const int m_id;
    double m_vx;
    double m_vy;
    double m_vz;
};
