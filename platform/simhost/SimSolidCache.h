// The contact form (SimConvexSolid) of each solid element the contact tests have asked about,
// kept for the next test. A kept form answers only while every field of the element that its
// solid is made of (start, end, axes, width, height, profile, facet outlines) holds, bit for
// bit, what it held when the form was made: whatever way an element changes (a controller, a
// move, a field written through SimHost::element), the next test makes its form anew.
#pragma once

#include "simhost/SimConvexSolid.h"
#include "simhost/SimElement.h"

#include <unordered_map>

class SimSolidCache
{
public:
    // The form kept for the element under this id; null when none is, or the element has changed
    // since.
    const SimConvexSolid *find(SyElementId id, const SimElement &element) const;
    // Keeps the form of `solid`, the solid the element makes as it is now; the form kept.
    const SimConvexSolid &keep(SyElementId id, const SimElement &element, const SimGeometry::Solid &solid);
    void forget(SyElementId id) { m_entries.erase(id); }

private:
    // The fields a form was made from, and the form.
    struct Entry
    {
        HostXYZ start;
        HostXYZ end;
        HostXYZ xAxis;
        HostXYZ yAxis;
        HostXYZ zAxis;
        double width = 0.0;
        double height = 0.0;
        QVector<std::array<double, 2>> profile;
        QVector<QVector<HostXYZ>> facetOutlines;
        SimConvexSolid convex;
    };
    static bool madeFrom(const Entry &entry, const SimElement &element);

    std::unordered_map<SyElementId, Entry> m_entries;
};
