#pragma once

// The base of the support tables (restraints and nodal frames). Ids come from
// the support-table counter of the study.

#include "syapi3d/SyAPI3D.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QVector>

class SupportTable
{
public:
    explicit SupportTable(ISyAPI3DControllerFactory *hostFactory);
    virtual ~SupportTable();

    SupportTable(const SupportTable &) = delete;
    SupportTable &operator=(const SupportTable &) = delete;

    virtual bool writeXml(XmlDocument &document, XmlElement &parent) = 0;
    // The element by which a node refers to the table; the base writes nothing.
    virtual bool writeReference(XmlDocument &document, XmlElement &parent);
    virtual SupportTable *findEqual(QVector<SupportTable *> tables) = 0;
    virtual void readFromHost(SyElementId element) = 0;
    virtual void setDefault() = 0;

    qint64 id() const { return m_id; }

protected:
    ISyAPI3DControllerFactory *hostFactory() const { return m_hostFactory; }
    // Appends <BCTable Id=".." Type="type"> to the parent and returns it.
    XmlElement appendTableElement(XmlDocument &document, XmlElement &parent,
                                   const QString &type) const;

private:
    ISyAPI3DControllerFactory *m_hostFactory;
    const qint64 m_id;
};
