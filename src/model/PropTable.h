#pragma once

// The base of the member property tables (sections, variable sections,
// materials, activities, releases). A table takes its id from the family's
// counter; the study keeps one table per distinct content and members refer to
// it by id.

#include "syapi3d/SyAPI3D.h"

#include <QDomDocument>
#include <QDomElement>
#include <QVector>

class PropTable
{
public:
    PropTable();
    virtual ~PropTable();

    PropTable(const PropTable &) = delete;
    PropTable &operator=(const PropTable &) = delete;

    // Appends the table's own element; true when one was appended.
    virtual bool writeXml(QDomDocument &document, QDomElement &parent) = 0;
    // Appends the element by which a member refers to the table, or nothing.
    virtual bool writeReference(QDomDocument &document, QDomElement &parent) = 0;
    // Completes the table from a host element.
    virtual void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) = 0;
    // The first table of the list with the same content, or null.
    virtual PropTable *findEqual(QVector<PropTable *> tables) = 0;

    int id() const { return m_id; }

protected:
    // Appends <PropTable Id=".." Type="type"> to the parent and returns it.
    QDomElement appendTableElement(QDomDocument &document, QDomElement &parent,
                                   const QString &type) const;
    // Appends <IdTable>id</IdTable> to the parent.
    void appendIdTable(QDomDocument &document, QDomElement &parent) const;

private:
    const int m_id;
};

// <IdTable>id</IdTable>, the reference to a table of any family.
void appendIdTableElement(QDomDocument &document, QDomElement &parent, qint64 id);
