#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>

// The parts of a connection the host did not create during one build, each named once, in the
// order they were refused, by the name the user sees the part under. Every solid the host hands
// back to a part or to a study is taken through `keep`, so that none it refused goes unnamed or
// into a list of parts as the id 0.
class RefusedParts
{
public:
    // A solid the host made (an id other than 0) goes into `made` when one is given; one it did
    // not make is noted as the part named so. Whether the host made it.
    bool keep(SyElementId id, const QString &part, ISyAPI3DElementIDList *made = nullptr);
    // Notes the part as refused (once).
    void note(const QString &part);
    // Notes every part the other record holds.
    void add(const RefusedParts &other);
    void clear() { m_parts.clear(); }
    bool isEmpty() const { return m_parts.isEmpty(); }
    const QStringList &parts() const { return m_parts; }

private:
    QStringList m_parts;
};
