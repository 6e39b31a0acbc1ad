#pragma once

// The base of the load cases a study hands to the analysis program: the basic
// cases, one per load map set, and the combination sets. Ids come from the
// study's load-case counter.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

class LoadCase
{
public:
    LoadCase();
    virtual ~LoadCase();

    LoadCase(const LoadCase &) = delete;
    LoadCase &operator=(const LoadCase &) = delete;

    // Appends the case's element; true.
    virtual bool writeXml(XmlDocument &document, XmlElement &parent) = 0;

    int getId() const { return m_id; }
    int idPropMapSet() const { return m_idPropMapSet; }
    int idBCMapSet() const { return m_idBCMapSet; }
    QString name() const { return m_name; }
    QString shortcut() const { return m_shortcut; }

protected:
    // A case read from a user's file keeps the file's id; the counter has still
    // moved on.
    void setId(int id) { m_id = id; }
    void setMapSetIds(int idPropMapSet, int idBCMapSet);
    void setNames(const QString &name, const QString &shortcut);
    // Appends <tag>number</tag> to the parent.
    static void appendNumber(XmlDocument &document, XmlElement &parent, const QString &tag,
                             int number);
    static void appendText(XmlDocument &document, XmlElement &parent, const QString &tag,
                           const QString &text);

private:
    const int m_counterId;
    int m_id;
    int m_idPropMapSet = 1;
    int m_idBCMapSet = 1;
    QString m_name;
    QString m_shortcut;
};
