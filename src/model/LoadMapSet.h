#pragma once

// One load case of a study as the analysis program sees it: a named set of
// load tables applied together. Ids come from the study's load-map-set counter.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>
#include <QVector>

class LoadGeneral;
class LoadTable;

class LoadMapSet
{
public:
    // subtype: the imposed-load category 1 to 7 of an exploitation set, any
    // other value a roof; number: the running number of the set within its
    // nature. An empty name takes the default name of the nature.
    LoadMapSet(int nature, int subtype, const QString &name, int number);
    virtual ~LoadMapSet();

    LoadMapSet(const LoadMapSet &) = delete;
    LoadMapSet &operator=(const LoadMapSet &) = delete;

    virtual bool writeXml(XmlDocument &document, XmlElement &parent);

    // The set does not own its tables; the study does.
    void addLoadTable(LoadTable *table);
    LoadGeneral *firstLoadGeneral() const;

    int id() const { return m_id; }
    int getNature() const { return m_nature; }
    int subtype() const { return m_subtype; }
    int number() const { return m_number; }
    QString name() const { return m_name; }
    const QVector<LoadTable *> &tables() const { return m_tables; }

    // The letter of the nature, followed by the number when it is above 1.
    QString shortcut() const;

    // The name a set takes when it is given none, in the interface language.
    static QString defaultName(int nature, int subtype, int number);

private:
    const int m_id;
    int m_nature;
    int m_subtype;
    int m_number;
    QString m_name;
    QVector<LoadTable *> m_tables;
};
