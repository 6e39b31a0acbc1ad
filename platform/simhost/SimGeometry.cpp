#include "simhost/SimGeometry.h"

#include "simhost/SimConvexSolid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SimGeometry {

HostXYZ add(const HostXYZ &a, const HostXYZ &b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
HostXYZ sub(const HostXYZ &a, const HostXYZ &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
HostXYZ scale(const HostXYZ &a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double dot(const HostXYZ &a, const HostXYZ &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

HostXYZ cross(const HostXYZ &a, const HostXYZ &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double norm(const HostXYZ &a) { return std::sqrt(dot(a, a)); }

HostXYZ normalized(const HostXYZ &a)
{
    const double n = norm(a);
    return n > 0.0 ? scale(a, 1.0 / n) : a;
}

double distance(const HostXYZ &a, const HostXYZ &b) { return norm(sub(a, b)); }

namespace {

HostXYZ newellVector(const HostXYZ *polygon, int count)
{
    HostXYZ n;
    for (int i = 0; i < count; ++i) {
        const HostXYZ &p = polygon[i];
        const HostXYZ &q = polygon[(i + 1) % count];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

} // namespace

HostXYZ polygonNormal(const Polygon &polygon)
{
    const HostXYZ n = newellVector(polygon.constData(), polygon.size());
    return norm(n) > 1e-12 ? normalized(n) : HostXYZ{};
}

double polygonArea(const Polygon &polygon) { return 0.5 * norm(newellVector(polygon.constData(), polygon.size())); }

Frame frameFromXAndZHint(const HostXYZ &xDirection, const HostXYZ &zHint)
{
    const HostXYZ x = normalized(xDirection);
    HostXYZ y = cross(zHint, x);
    if (norm(y) < 1e-9)
        y = cross(HostXYZ{0.0, 0.0, 1.0}, x);
    if (norm(y) < 1e-9)
        y = HostXYZ{0.0, 1.0, 0.0};
    y = normalized(y);
    return {x, y, cross(x, y)};
}

Frame frameFromXAndY(const HostXYZ &xAxis, const HostXYZ &yAxis)
{
    const HostXYZ x = normalized(xAxis);
    const HostXYZ y = normalized(sub(yAxis, scale(x, dot(yAxis, x))));
    return {x, y, cross(x, y)};
}

RigidMotion::RigidMotion() : m_r{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}} {}

RigidMotion RigidMotion::translation(const HostXYZ &offset)
{
    RigidMotion m;
    m.m_t = offset;
    return m;
}

RigidMotion RigidMotion::rotation(const HostXYZ &point, const HostXYZ &axis, double angle)
{
    const HostXYZ k = normalized(axis);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double v = 1.0 - c;
    RigidMotion m;
    m.m_r = {{{c + k.x * k.x * v, k.x * k.y * v - k.z * s, k.x * k.z * v + k.y * s},
              {k.y * k.x * v + k.z * s, c + k.y * k.y * v, k.y * k.z * v - k.x * s},
              {k.z * k.x * v - k.y * s, k.z * k.y * v + k.x * s, c + k.z * k.z * v}}};
    m.m_t = sub(point, m.applyToVector(point));
    return m;
}

RigidMotion RigidMotion::frameToFrame(const HostXYZ &origin, const HostXYZ &xAxis,
                                      const HostXYZ &yAxis, const HostXYZ &targetOrigin,
                                      const HostXYZ &targetXAxis, const HostXYZ &targetYAxis)
{
    const Frame from = frameFromXAndY(xAxis, yAxis);
    const Frame to = frameFromXAndY(targetXAxis, targetYAxis);
    // R = [to] * [from]^T: a vector's components in the source frame become the same
    // components in the target frame.
    const HostXYZ f[3] = {from.x, from.y, from.z};
    const HostXYZ t[3] = {to.x, to.y, to.z};
    RigidMotion m;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double tk[3] = {t[k].x, t[k].y, t[k].z};
                const double fk[3] = {f[k].x, f[k].y, f[k].z};
                sum += tk[row] * fk[col];
            }
            m.m_r[row][col] = sum;
        }
    }
    m.m_t = sub(targetOrigin, m.applyToVector(origin));
    return m;
}

HostXYZ RigidMotion::applyToVector(const HostXYZ &v) const
{
    return {m_r[0][0] * v.x + m_r[0][1] * v.y + m_r[0][2] * v.z,
            m_r[1][0] * v.x + m_r[1][1] * v.y + m_r[1][2] * v.z,
            m_r[2][0] * v.x + m_r[2][1] * v.y + m_r[2][2] * v.z};
}

HostXYZ RigidMotion::applyToPoint(const HostXYZ &p) const { return add(applyToVector(p), m_t); }

namespace {

double signedAreaXZ(const QVector<std::array<double, 2>> &profile)
{
    double sum = 0.0;
    for (int i = 0; i < profile.size(); ++i) {
        const auto &p = profile[i];
        const auto &q = profile[(i + 1) % profile.size()];
        sum += p[0] * q[1] - q[0] * p[1];
    }
    return 0.5 * sum;
}

} // namespace

Solid prism(const QVector<std::array<double, 2>> &profileXZ, double width, const HostXYZ &origin,
            const Frame &frame)
{
    QVector<std::array<double, 2>> profile = profileXZ;
    if (signedAreaXZ(profile) < 0.0)
        std::reverse(profile.begin(), profile.end());
    const auto place = [&](const std::array<double, 2> &p, double y) {
        return add(origin, add(scale(frame.x, p[0]), add(scale(frame.y, y), scale(frame.z, p[1]))));
    };
    const double half = width / 2.0;
    Solid solid;
    Facet near;
    Facet far;
    for (const auto &p : profile)
        near.outline.append(place(p, -half));
    for (auto it = profile.crbegin(); it != profile.crend(); ++it)
        far.outline.append(place(*it, half));
    solid.facets << near << far;
    for (int i = 0; i < profile.size(); ++i) {
        const auto &p = profile[i];
        const auto &q = profile[(i + 1) % profile.size()];
        Facet side;
        side.outline << place(p, -half) << place(p, half) << place(q, half) << place(q, -half);
        solid.facets << side;
    }
    return solid;
}

namespace {

// The points of a polygon while it is clipped: a facet's outline and what is left of it fit
// without a heap allocation.
using PointBuffer = QVarLengthArray<HostXYZ, 16>;

double bufferArea(const PointBuffer &polygon)
{
    return 0.5 * norm(newellVector(polygon.constData(), polygon.size()));
}

Polygon polygonOf(const PointBuffer &points)
{
    Polygon polygon;
    polygon.reserve(points.size());
    for (const HostXYZ &p : points)
        polygon.append(p);
    return polygon;
}

// The outline of one facet of a solid, copied into `points`.
void copyOutline(const SimConvexSolid &solid, int facet, PointBuffer *points)
{
    points->clear();
    const int size = solid.outlineSize(facet);
    for (int k = 0; k < size; ++k)
        points->append(solid.outlinePoint(facet, k));
}

// The range of a solid's corners along an axis.
inline void cornerRange(const SimConvexSolid &solid, const HostXYZ &axis, double *low, double *high)
{
    double l = std::numeric_limits<double>::infinity();
    double h = -std::numeric_limits<double>::infinity();
    const HostXYZ *corners = solid.corners();
    const int count = solid.cornerCount();
    for (int i = 0; i < count; ++i) {
        const double v = dot(corners[i], axis);
        l = std::min(l, v);
        h = std::max(h, v);
    }
    *low = l;
    *high = h;
}

// The overlap depth of two solids over their separating axes: the face normals of a, those of
// b, then the cross products of their edge directions. It stops at the first axis after which
// `settled(depth)` holds: the depth only falls from axis to axis, so whatever the depth so far
// is below, the whole depth is below too; only an answer never settled is the exact depth.
template <class Settled>
double overlapDepthUntil(const SimConvexSolid &a, const SimConvexSolid &b, Settled settled)
{
    if (a.cornerCount() == 0 || b.cornerCount() == 0)
        return -std::numeric_limits<double>::infinity();
    double depth = std::numeric_limits<double>::infinity();
    bool anyAxis = false;
    const auto along = [&](const HostXYZ &axis) {
        double lowA, highA, lowB, highB;
        cornerRange(a, axis, &lowA, &highA);
        cornerRange(b, axis, &lowB, &highB);
        depth = std::min(depth, std::min(highA, highB) - std::max(lowA, lowB));
        anyAxis = true;
        return settled(depth);
    };
    for (const SimConvexSolid *s : {&a, &b}) {
        for (int f = 0; f < s->facetCount(); ++f) {
            const HostXYZ &n = s->normal(f);
            if (norm(n) > 0.0 && along(n))
                return depth;
        }
    }
    for (int i = 0; i < a.edgeCount(); ++i) {
        for (int j = 0; j < b.edgeCount(); ++j) {
            const HostXYZ c = cross(a.edge(i), b.edge(j));
            const double length = norm(c);
            if (length > 1e-9 && along(scale(c, 1.0 / length)))
                return depth;
        }
    }
    return anyAxis ? depth : -std::numeric_limits<double>::infinity();
}

constexpr auto settledNever = [](double) { return false; };
constexpr auto settledNoCollision = [](double depth) { return depth <= contactTolerance; };
constexpr auto settledApart = [](double depth) { return depth < -contactTolerance; };

// Solids whose depth (overlapDepthUntil settled on settledApart) neither makes them collide nor
// sets them apart: those whose facets are looked at for contact.
bool touchingDepth(double depth) { return depth <= contactTolerance && depth >= -contactTolerance; }

// Clips the polygon in `*result` by the convex polygon `clip` (both in one plane with normal n),
// Sutherland-Hodgman style: keeps what of it lies inside every edge of clip. `*spare` is worked
// in; the answer is left in whichever of the two is returned.
PointBuffer *clipByPolygon(PointBuffer *result, PointBuffer *spare, const PointBuffer &clip, const HostXYZ &n)
{
    for (int i = 0; i < clip.size() && !result->isEmpty(); ++i) {
        const HostXYZ a = clip[i];
        const HostXYZ b = clip[(i + 1) % clip.size()];
        const HostXYZ inward = cross(n, sub(b, a)); // points into a counter-clockwise polygon
        const auto side = [&](const HostXYZ &p) { return dot(sub(p, a), inward); };
        std::swap(result, spare);
        const PointBuffer &input = *spare;
        result->clear();
        for (int j = 0; j < input.size(); ++j) {
            const HostXYZ p = input[j];
            const HostXYZ q = input[(j + 1) % input.size()];
            const double sp = side(p);
            const double sq = side(q);
            if (sp >= 0.0)
                result->append(p);
            if ((sp >= 0.0) != (sq >= 0.0)) {
                const double t = sp / (sp - sq);
                result->append(add(p, scale(sub(q, p), t)));
            }
        }
    }
    return result;
}

// Hands each contact polygon of two touching solids, in order, to `found` until it answers false:
// the overlap of each facet of a with each facet of b that faces it (opposite normals) in a plane
// no more than contactTolerance away, in a's plane, kept when larger than contactTolerance squared.
template <class Found>
void forEachContactPolygon(const SimConvexSolid &a, const SimConvexSolid &b, Found found)
{
    PointBuffer clip;
    PointBuffer first;
    PointBuffer second;
    for (int fa = 0; fa < a.facetCount(); ++fa) {
        const HostXYZ &na = a.normal(fa);
        if (norm(na) == 0.0)
            continue;
        const HostXYZ &originA = a.outlinePoint(fa, 0);
        for (int fb = 0; fb < b.facetCount(); ++fb) {
            const HostXYZ &nb = b.normal(fb);
            const int sizeB = b.outlineSize(fb);
            if (dot(na, nb) > -1.0 + 1e-9 || sizeB == 0)
                continue;
            if (std::abs(dot(sub(b.outlinePoint(fb, 0), originA), na)) > contactTolerance)
                continue;
            // Bring b's facet into a's plane and reverse it so both run the same way.
            clip.clear();
            for (int k = sizeB - 1; k >= 0; --k) {
                const HostXYZ &p = b.outlinePoint(fb, k);
                clip.append(sub(p, scale(na, dot(sub(p, originA), na))));
            }
            copyOutline(a, fa, &first);
            const PointBuffer &overlap = *clipByPolygon(&first, &second, clip, na);
            if (overlap.size() >= 3 && bufferArea(overlap) > contactTolerance * contactTolerance && !found(overlap))
                return;
        }
    }
}

// What of a convex polygon lies on the inner side of the plane through `point` with the outward
// normal `normal`, from `polygon` into `result`.
void clipToHalfSpace(const PointBuffer &polygon, const HostXYZ &point, const HostXYZ &normal, PointBuffer *result)
{
    result->clear();
    for (int i = 0; i < polygon.size(); ++i) {
        const HostXYZ &p = polygon.at(i);
        const HostXYZ &q = polygon.at((i + 1) % polygon.size());
        const double dp = dot(sub(p, point), normal);
        const double dq = dot(sub(q, point), normal);
        if (dp <= 0.0)
            result->append(p);
        if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0))
            result->append(add(p, scale(sub(q, p), dp / (dp - dq))));
    }
}

// collisionPolygons of two solids known to collide.
QVector<Polygon> endFacesInside(const SimConvexSolid &a, const HostXYZ &aXAxis, const SimConvexSolid &b)
{
    QVector<Polygon> result;
    const HostXYZ axis = normalized(aXAxis);
    PointBuffer first;
    PointBuffer second;
    for (int face = 0; face < a.facetCount(); ++face) {
        if (std::abs(dot(a.normal(face), axis)) < 1.0 - 1e-9)
            continue;
        PointBuffer *inside = &first;
        PointBuffer *spare = &second;
        copyOutline(a, face, inside);
        for (int fb = 0; fb < b.facetCount(); ++fb) {
            const HostXYZ &nb = b.normal(fb);
            if (norm(nb) > 0.0 && !inside->isEmpty()) {
                clipToHalfSpace(*inside, b.outlinePoint(fb, 0), nb, spare);
                std::swap(inside, spare);
            }
        }
        if (inside->size() >= 3 && bufferArea(*inside) > contactTolerance * contactTolerance)
            result.append(polygonOf(*inside));
    }
    return result;
}

QVector<Polygon> contactPolygonsOfTouching(const SimConvexSolid &a, const SimConvexSolid &b)
{
    QVector<Polygon> result;
    forEachContactPolygon(a, b, [&](const PointBuffer &overlap) {
        result.append(polygonOf(overlap));
        return true;
    });
    return result;
}

} // namespace

double overlapDepth(const SimConvexSolid &a, const SimConvexSolid &b) { return overlapDepthUntil(a, b, settledNever); }

bool collide(const SimConvexSolid &a, const SimConvexSolid &b)
{
    return overlapDepthUntil(a, b, settledNoCollision) > contactTolerance;
}

QVector<Polygon> contactPolygons(const SimConvexSolid &a, const SimConvexSolid &b)
{
    if (!touchingDepth(overlapDepthUntil(a, b, settledApart)))
        return {};
    return contactPolygonsOfTouching(a, b);
}

bool inContact(const SimConvexSolid &a, const SimConvexSolid &b)
{
    if (!touchingDepth(overlapDepthUntil(a, b, settledApart)))
        return false;
    bool any = false;
    forEachContactPolygon(a, b, [&](const PointBuffer &) {
        any = true;
        return false;
    });
    return any;
}

QVector<Polygon> collisionPolygons(const SimConvexSolid &a, const HostXYZ &aXAxis, const SimConvexSolid &b)
{
    if (!collide(a, b))
        return {};
    return endFacesInside(a, aXAxis, b);
}

QVector<Polygon> touchingPolygons(const SimConvexSolid &a, const HostXYZ &aXAxis, const SimConvexSolid &b)
{
    const double depth = overlapDepthUntil(a, b, settledApart);
    if (depth > contactTolerance)
        return endFacesInside(a, aXAxis, b);
    if (depth < -contactTolerance)
        return {};
    return contactPolygonsOfTouching(a, b);
}

double overlapDepth(const Solid &a, const Solid &b) { return overlapDepth(SimConvexSolid(a), SimConvexSolid(b)); }

bool collide(const Solid &a, const Solid &b) { return collide(SimConvexSolid(a), SimConvexSolid(b)); }

QVector<Polygon> contactPolygons(const Solid &a, const Solid &b)
{
    return contactPolygons(SimConvexSolid(a), SimConvexSolid(b));
}

bool inContact(const Solid &a, const Solid &b) { return inContact(SimConvexSolid(a), SimConvexSolid(b)); }

QVector<Polygon> collisionPolygons(const Solid &a, const HostXYZ &aXAxis, const Solid &b)
{
    return collisionPolygons(SimConvexSolid(a), aXAxis, SimConvexSolid(b));
}

} // namespace SimGeometry
