/*
 * keep sends an id of 0 to note and any other id to the list; note and add append a name only
 * once, so the names stay in order of first refusal.
 */
#include "connections/RefusedParts.h"

bool RefusedParts::keep(SyElementId id, const QString &part, ISyAPI3DElementIDList *made)
{
    if (id == 0) {
        note(part);
        return false;
    }
    if (made)
        made->append(id);
    return true;
}

void RefusedParts::note(const QString &part)
{
    if (!m_parts.contains(part))
        m_parts.append(part);
}

void RefusedParts::add(const RefusedParts &other)
{
    for (const QString &part : other.m_parts)
        note(part);
}
