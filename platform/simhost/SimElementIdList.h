// A host list of element ids.
#pragma once

#include "simhost/SimHostObject.h"
#include "syapi3d/SyAPI3D.h"

#include <QVector>

// A list of ids kept in a QVector in insertion order; duplicates are kept and ids are never
// sorted.
class SimElementIdList : public ISyAPI3DElementIDList, public SimHostObject
{
public:
    SimElementIdList() = default;
    explicit SimElementIdList(QVector<SyElementId> ids) : m_ids(std::move(ids)) {}

    int count() const override { return m_ids.size(); }
    SyElementId at(int index) const override
    {
        // An index out of range returns 0 instead of failing, so a stored id of 0 looks the same
        // as a miss; with two ids, at(2) and at(-1) both give 0.
        return index >= 0 && index < m_ids.size() ? m_ids[index] : 0;
    }
    void append(SyElementId id) override { m_ids.append(id); }
    void appendList(const ISyAPI3DElementIDList *other) override
    {
        // A null list adds nothing; otherwise the other list's ids are appended in order.
        if (!other)
            return;
        const int n = other->count();
        for (int i = 0; i < n; ++i)
            m_ids.append(other->at(i));
    }

    // The reference stays valid only while this list is alive and unchanged.
    const QVector<SyElementId> &ids() const { return m_ids; }

private:
    QVector<SyElementId> m_ids;
};

// The ids of any host id list (empty for null).
inline QVector<SyElementId> idsOf(const ISyAPI3DElementIDList *list)
{
    QVector<SyElementId> ids;
    if (list) {
        for (int i = 0; i < list->count(); ++i)
            ids.append(list->at(i));
    }
    return ids;
}
