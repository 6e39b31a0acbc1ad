#pragma once

// The base of the member property tables (sections, variable sections,
// materials, activities, releases). A table takes its id from the family's
// counter; the study keeps one table per distinct content and members refer to
// it by id.

#include "syapi3d/SyAPI3D.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QVector>

class PropTable
{
public:
    PropTable();
    virtual ~PropTable();

    PropTable(const PropTable &) = delete;
    PropTable &operator=(const PropTable &) = delete;

    // Appends the table's own element; true when one was appended.
    virtual bool writeXml(XmlDocument &document, XmlElement &parent) = 0;
    // Appends the element by which a member refers to the table, or nothing.
    virtual bool writeReference(XmlDocument &document, XmlElement &parent) = 0;
    // Completes the table from a host element.
    virtual void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) = 0;
    // The first table of the list with the same content, or null.
    virtual PropTable *findEqual(QVector<PropTable *> tables) = 0;

    int id() const { return m_id; }

protected:
    // Appends <PropTable Id=".." Type="type"> to the parent and returns it.
    XmlElement appendTableElement(XmlDocument &document, XmlElement &parent,
                                   const QString &type) const;
    // Appends <IdTable>id</IdTable> to the parent.
    void appendIdTable(XmlDocument &document, XmlElement &parent) const;

private:
    const int m_id;
};

// <IdTable>id</IdTable>, the reference to a table of any family.
void appendIdTableElement(XmlDocument &document, XmlElement &parent, qint64 id);
