/*
 * Builds the solids of connection parts by filling an element of the plate or profile kind with
 * its axis, size and, for plates on an outline, its side profile. It also cuts a solid by a plane.
 * When the plane's normal runs along the width axis, a cut narrows the width and recentres the
 * axis. Otherwise it clips the side profile in the local x-z plane, and the areas before and after
 * decide whether the solid is unchanged, cut or removed.
 */
#include "simhost/SimPartShapes.h"

#include "simhost/SimElementKinds.h"
#include "simhost/SimGeometry.h"

#include <algorithm>
#include <cmath>


namespace {

// Tolerance for a direction lying along or across an axis, and for a width or area counting as
// unchanged.
const double squareTolerance = 1e-9;

SimElement solidOfKind(const QString &kind)
{
    SimElement element;
    element.kind = kind;
    SimElementKinds::applyKind(element);
    return element;
}

using Point2 = std::array<double, 2>;

// The part of a polygon where a·u + b·w <= c (one edge of Sutherland-Hodgman).
QVector<Point2> clip(const QVector<Point2> &polygon, double a, double b, double c)
{
    QVector<Point2> kept;
    const auto value = [&](const Point2 &p) { return a * p[0] + b * p[1] - c; };
    // On each edge p→q, p is kept when inside or on the line, and the crossing point is added only
    // when p and q lie strictly on opposite sides.
    for (int i = 0; i < polygon.size(); ++i) {
        const Point2 &p = polygon[i];
        const Point2 &q = polygon[(i + 1) % polygon.size()];
        const double vp = value(p);
        const double vq = value(q);
        if (vp <= 0.0)
            kept.append(p);
        if ((vp < 0.0 && vq > 0.0) || (vp > 0.0 && vq < 0.0)) {
            // t is where the value reaches 0 along p→q; vp = 2 and vq = −2 give t = 0.5, the
            // midpoint.
            const double t = vp / (vp - vq);
            kept.append({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
        }
    }
    return kept;
}

double area(const QVector<Point2> &polygon)
{
    double twice = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const Point2 &p = polygon[i];
        const Point2 &q = polygon[(i + 1) % polygon.size()];
        // Shoelace sum; the absolute value makes the area independent of the winding.
        twice += p[0] * q[1] - q[0] * p[1];
    }
    return std::abs(twice) / 2.0;
}

SimPartShapes::CutResult cutAcrossWidth(SimElement &solid, double along, double from)
{
    // Kept: from + v·along <= 0 for v across the width from -width/2 to +width/2.
    double low = -solid.width / 2.0;
    double high = solid.width / 2.0;
    // from + along·v reaches 0 at v = limit; a positive along caps v from above, a negative one
    // from below. With width 100, along 1 and from −20: limit is 20, and v runs from −50 to 20.
    const double limit = -from / along;
    if (along > 0.0)
        high = std::min(high, limit);
    else
        low = std::max(low, limit);
    // Less than the contact tolerance left means the whole width lies on the removed side.
    if (high - low <= SimGeometry::contactTolerance)
        return SimPartShapes::CutResult::Removed;
    if (high - low >= solid.width - squareTolerance)
        return SimPartShapes::CutResult::Unchanged;
    // The axis moves to the middle of the kept band: in the example above it shifts by −15 along
    // y, and the width becomes 70.
    const HostXYZ shift = SimGeometry::scale(solid.yAxis, (low + high) / 2.0);
    solid.start = SimGeometry::add(solid.start, shift);
    solid.end = SimGeometry::add(solid.end, shift);
    solid.width = high - low;
    return SimPartShapes::CutResult::Cut;
}

} // namespace

namespace SimPartShapes {

SimElement panel(double width, double height, double length, const HostXYZ &origin, const HostXYZ &lengthDirection,
                 const HostXYZ &heightDirection)
{
    SimElement plate = solidOfKind(QStringLiteral("plate"));
    plate.start = origin;
    plate.end = SimGeometry::add(origin, SimGeometry::scale(SimGeometry::normalized(lengthDirection), length));
    plate.zAxis = heightDirection;
    plate.width = width;
    plate.height = height;
    return plate;
}

bool polygonPlate(QVector<HostXYZ> outline, double thickness, SimElement *plate)
{
    // A closing point that repeats the first is dropped, so a closed and an open outline give the
    // same plate.
    if (outline.size() > 1 && SimGeometry::distance(outline.first(), outline.last()) <= SimGeometry::contactTolerance)
        outline.removeLast();
    const HostXYZ normal = outline.size() >= 3 ? SimGeometry::polygonNormal(outline) : HostXYZ{};
    // Fewer than three points, a zero normal, or a thickness that is not positive (NaN included)
    // refuse the plate.
    if (SimGeometry::norm(normal) == 0.0 || !(thickness > 0.0))
        return false;
    const HostXYZ origin = outline.first();
    // Local x runs from the first point to the second and z = x × normal, so the outline lies in
    // the local x-z plane.
    const HostXYZ x = SimGeometry::normalized(SimGeometry::sub(outline[1], origin));
    const HostXYZ z = SimGeometry::cross(x, normal);
    SimElement result = solidOfKind(QStringLiteral("plate"));
    double extent = 0.0;
    for (const HostXYZ &p : outline) {
        const HostXYZ offset = SimGeometry::sub(p, origin);
        // A point off the plane through the first point by more than the contact tolerance refuses
        // the outline, leaving *plate untouched.
        if (std::abs(SimGeometry::dot(offset, normal)) > SimGeometry::contactTolerance)
            return false;
        result.profile.append({SimGeometry::dot(offset, x), SimGeometry::dot(offset, z)});
        extent = std::max(extent, SimGeometry::dot(offset, x));
    }
    result.start = origin;
    // The axis reaches the farthest x of the outline; it is 1 long when no point has a positive x.
    result.end = SimGeometry::add(origin, SimGeometry::scale(x, extent > 0.0 ? extent : 1.0));
    result.zAxis = z;
    result.width = thickness;
    result.height = thickness;
    *plate = result;
    return true;
}

SimElement sectionMember(const QString &section, double width, double height, double length, const HostXYZ &origin,
                         const HostXYZ &xDirection, const HostXYZ &zDirection)
{
    SimElement member = solidOfKind(QStringLiteral("profile"));
    member.profileName = section;
    member.start = origin;
    member.end = SimGeometry::add(origin, SimGeometry::scale(SimGeometry::normalized(xDirection), length));
    member.zAxis = zDirection;
    member.width = width;
    member.height = height;
    return member;
}

CutResult cut(SimElement &solid, const QVector<std::array<double, 2>> &profile, const HostXYZ &normal, double offset)
{
    const HostXYZ n = SimGeometry::normalized(normal);
    const double scaleOfNormal = SimGeometry::norm(normal);
    // A zero normal defines no plane, so nothing is cut.
    if (scaleOfNormal == 0.0)
        return CutResult::Unchanged;
    // Dividing by |normal| gives the plane n·p <= offset/|normal| with a unit normal; subtracting
    // n·start makes c bound n·(p − start).
    const double c = offset / scaleOfNormal - SimGeometry::dot(n, solid.start);
    const double across = SimGeometry::dot(n, solid.yAxis);
    // A normal along the width axis only narrows the width; from = −c turns n·(p − start) <= c
    // into the kept band.
    if (std::abs(across) > 1.0 - squareTolerance)
        return cutAcrossWidth(solid, across, -c);
    QVector<Point2> side = profile;
    // A normal tilted toward the width axis can only be cut on a plain box whose height axis lies
    // in the plane; the box is turned so that its old width becomes its height.
    if (std::abs(across) > squareTolerance) {
        // A box is a prism along its height as well: extruded that way when the plane holds that axis.
        if (!solid.profile.isEmpty() || std::abs(SimGeometry::dot(n, solid.zAxis)) > squareTolerance)
            return CutResult::Oblique;
        // A quarter turn about x: y takes z and z takes −y, and width and height swap, so the box
        // stays the same solid.
        const HostXYZ oldY = solid.yAxis;
        solid.yAxis = solid.zAxis;
        solid.zAxis = SimGeometry::scale(oldY, -1.0);
        std::swap(solid.width, solid.height);
        const double length = SimGeometry::distance(solid.start, solid.end);
        const double h = solid.height / 2.0;
        // The turned box's side is its length by its new height, centred on the axis.
        side = {{0.0, -h}, {length, -h}, {length, h}, {0.0, h}};
    }
    // Clips by (n·x)u + (n·z)w <= c in the local x-z coordinates.
    const QVector<Point2> kept = clip(side, SimGeometry::dot(n, solid.xAxis), SimGeometry::dot(n, solid.zAxis), c);
    const double before = area(side);
    const double after = kept.size() >= 3 ? area(kept) : 0.0;
    // An area below the square of the contact tolerance counts as nothing left.
    if (after <= SimGeometry::contactTolerance * SimGeometry::contactTolerance)
        return CutResult::Removed;
    // Area lost within a tolerance relative to the side's area, or absolute for a side under 1,
    // counts as no cut.
    if (after >= before - squareTolerance * std::max(1.0, before))
        return CutResult::Unchanged;
    solid.profile = kept;
    return CutResult::Cut;
}

} // namespace SimPartShapes
