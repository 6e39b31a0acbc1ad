/*
 * Host steps shared by the end-plate connections: building and merging host id lists, finding
 * which end of a member lies at a point, the slope along a member, the axis-aligned box of the
 * largest contact polygon between two elements, and handing finished connection parts to the host
 * with their group, subgroup and key attribute. Each function stands alone and reaches the host
 * only through the HostControllers it is given. endPlatePartKey builds the kind of key that
 * finishSteelConnectionParts stamps on the parts.
 */
#include "connections/EndPlateJoint.h"

#include "connections/LargestFaces.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/ContourTools.h"
#include "model/HostControllers.h"

#include <algorithm>
#include <cmath>

namespace {

double distanceBetween(const HostXYZ &a, const HostXYZ &b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

} // namespace

ISyAPI3DElementIDList *hostIdList(const HostControllers &host, std::initializer_list<SyElementId> ids)
{
    // The caller gets the list the host factory made. Ids are appended in the order given, and
    // duplicates stay.
    ISyAPI3DElementIDList *list = host.factory->createElementIdList();
    for (SyElementId id : ids)
        list->append(id);
    return list;
}

void appendIds(ISyAPI3DElementIDList *to, const ISyAPI3DElementIDList *from)
{
    // The null test sits in the loop condition, so a null `from` appends nothing.
    for (int i = 0; from && i < from->count(); ++i)
        to->append(from->at(i));
}

bool startIsNearer(const HostControllers &host, SyElementId element, const HostXYZ &point)
{
    HostXYZ start;
    HostXYZ end;
    host.geometry->getStartPoint(element, &start);
    host.geometry->getEndPoint(element, &end);
    // The comparison is strict, so a point equally far from both ends counts as nearer the end.
    return distanceBetween(start, point) < distanceBetween(end, point);
}

double slopeBetween(const HostControllers &host, SyElementId element, const HostXYZ &from, const HostXYZ &to)
{
    const double length = host.geometry->getLength(element);
    // A zero or negative length would make the ratio meaningless, so the slope is then taken as
    // flat.
    if (length <= 0.0)
        return 0.0;
    // The rise over the length is a sine. Clamping keeps asin defined when the rise exceeds the
    // length: a rise of 1200 over a length of 1000 gives asin(1) = pi/2.
    return std::asin(std::clamp((to.z - from.z) / length, -1.0, 1.0));
}

PolygonExtent largestContactExtent(const HostControllers &host, SyElementId a, SyElementId b)
{
    PolygonExtent extent;
    const ISyAPI3DPolygonList *polygons = host.elements->getContactPolygons(a, b);
    // With no polygons the default extent is returned, with valid still false.
    if (!polygons || polygons->count() == 0)
        return extent;
    const ISyAPI3DVertexList *polygon = polygons->at(largestContactPolygon(polygons));
    if (!polygon || polygon->count() == 0)
        return extent;
    // The first vertex seeds both corners, so a polygon of one vertex gives a box of zero size at
    // that point.
    polygon->at(0, &extent.first);
    extent.lowest = extent.first;
    extent.highest = extent.first;
    for (int i = 1; i < polygon->count(); ++i) {
        HostXYZ p;
        polygon->at(i, &p);
        // Minimum and maximum are taken per axis in host coordinates: vertices (0,5,2) and (3,1,4)
        // give lowest (0,1,2) and highest (3,5,4).
        extent.lowest = HostXYZ{std::min(extent.lowest.x, p.x), std::min(extent.lowest.y, p.y),
                                std::min(extent.lowest.z, p.z)};
        extent.highest = HostXYZ{std::max(extent.highest.x, p.x), std::max(extent.highest.y, p.y),
                                 std::max(extent.highest.z, p.z)};
    }
    // The extent is valid only when both corners are finite numbers.
    extent.valid = isFinitePoint(extent.lowest) && isFinitePoint(extent.highest);
    return extent;
}

void finishSteelConnectionParts(const HostControllers &host, const ISyAPI3DElementIDList *parts,
                                const QString &subgroup, int connectAttribute, const QString &key)
{
    // The host finishes the parts first; the same list then receives its group, subgroup and
    // connect attribute.
    host.elements->finishConnectionParts(parts);
    host.attributes->setGroup(parts, hostChars(CTranslate::instance()->steelConnectionsGroup));
    host.attributes->setSubgroup(parts, hostChars(subgroup));
    host.attributes->setUserAttribute(parts, connectAttribute, hostChars(key));
}


QString endPlatePartKey(bool member1AtStart, bool member2AtStart, double thickness)
{
    const auto flag = [](bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); };
    // For example, true, false and 12.5 give True_False_12.5. The 'g' format with six significant
    // digits drops trailing zeros, so 12.0 gives 12.
    return flag(member1AtStart) + QLatin1Char('_') + flag(member2AtStart) + QLatin1Char('_')
        + QString::number(thickness, 'g', 6);
}
