#pragma once

// The base of the load tables of a study: the general properties of a load case
// and its self weight. Ids come from the study's load-table counter.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

class LoadTable
{
public:
    LoadTable();
    virtual ~LoadTable();

    LoadTable(const LoadTable &) = delete;
    LoadTable &operator=(const LoadTable &) = delete;

    virtual bool writeXml(XmlDocument &document, XmlElement &parent) = 0;

    int id() const { return m_id; }

protected:
    // Appends <LoadTable Id=".." Type="type"> to the parent and returns it.
    XmlElement appendTableElement(XmlDocument &document, XmlElement &parent,
                                   const QString &type) const;

private:
    const int m_id;
};
