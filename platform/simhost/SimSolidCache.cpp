/*
 * Compares a solid element's geometry fields with the copies kept when its contact form was made,
 * and keeps fresh copies together with a new form. Every comparison works bit for bit through
 * memcmp. Lists are first checked for shared storage, so a list left untouched matches without its
 * values being read.
 */
#include "simhost/SimSolidCache.h"

#include <cstring>

namespace {

// Comparing bytes rather than using == makes a NaN match itself and tells -0 from 0, so a value
// that merely compares equal still leads to a new form.
template <class T>
bool sameBits(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The same values bit for bit (-0 is not 0, a NaN is itself): a list still shared with the copy
// kept has not been written since, as writing a shared list copies it first.
template <class T>
bool sameList(const QVector<T> &a, const QVector<T> &b)
{
    // Two lists of three points with the same bits but separate storage still match, through the
    // memcmp over all 3 elements.
    return a.isSharedWith(b)
        || (a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(T) * size_t(a.size())) == 0);
}

bool sameOutlines(const QVector<QVector<HostXYZ>> &a, const QVector<QVector<HostXYZ>> &b)
{
    // When the outer list is still shared, no outline was written since the copy was kept, so the
    // per-outline check is skipped.
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameList(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

bool SimSolidCache::madeFrom(const Entry &entry, const SimElement &element)
{
    return sameBits(entry.start, element.start) && sameBits(entry.end, element.end)
        && sameBits(entry.xAxis, element.xAxis) && sameBits(entry.yAxis, element.yAxis)
        && sameBits(entry.zAxis, element.zAxis) && sameBits(entry.width, element.width)
        && sameBits(entry.height, element.height) && sameList(entry.profile, element.profile)
        && sameOutlines(entry.facetOutlines, element.facetOutlines);
}

const SimConvexSolid *SimSolidCache::find(SyElementId id, const SimElement &element) const
{
    const auto it = m_entries.find(id);
    // An entry whose fields no longer match stays in the map; keep overwrites it when the caller
    // makes the form anew.
    return it != m_entries.end() && madeFrom(it->second, element) ? &it->second.convex : nullptr;
}

const SimConvexSolid &SimSolidCache::keep(SyElementId id, const SimElement &element, const SimGeometry::Solid &solid)
{
    // operator[] makes an empty entry for a new id, and every field is then assigned, so any older
    // entry for the id is replaced whole.
    Entry &entry = m_entries[id];
    entry.start = element.start;
    entry.end = element.end;
    entry.xAxis = element.xAxis;
    entry.yAxis = element.yAxis;
    entry.zAxis = element.zAxis;
    entry.width = element.width;
    entry.height = element.height;
    // Assigning a QVector shares its storage with the element's list, which lets sameList answer
    // through isSharedWith until the element writes its list.
    entry.profile = element.profile;
    entry.facetOutlines = element.facetOutlines;
    entry.convex = SimConvexSolid(solid);
    return entry.convex;
}
