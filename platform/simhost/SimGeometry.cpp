#include "simhost/SimGeometry.h"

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

HostXYZ newellVector(const Polygon &polygon)
{
    HostXYZ n;
    const int count = polygon.size();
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
    const HostXYZ n = newellVector(polygon);
    return norm(n) > 1e-12 ? normalized(n) : HostXYZ{};
}

double polygonArea(const Polygon &polygon) { return 0.5 * norm(newellVector(polygon)); }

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

// Every point of a solid.
Polygon solidPoints(const Solid &solid)
{
    Polygon points;
    for (const Facet &facet : solid.facets)
        points += facet.outline;
    return points;
}

// Every edge direction of a solid, without parallel repeats.
Polygon edgeDirections(const Solid &solid)
{
    Polygon directions;
    for (const Facet &facet : solid.facets) {
        const Polygon &o = facet.outline;
        for (int i = 0; i < o.size(); ++i) {
            const HostXYZ d = normalized(sub(o[(i + 1) % o.size()], o[i]));
            if (norm(d) == 0.0)
                continue;
            const bool known = std::any_of(directions.cbegin(), directions.cend(),
                                           [&](const HostXYZ &e) { return norm(cross(d, e)) < 1e-9; });
            if (!known)
                directions.append(d);
        }
    }
    return directions;
}

void projectionRange(const Polygon &points, const HostXYZ &axis, double *low, double *high)
{
    *low = std::numeric_limits<double>::infinity();
    *high = -std::numeric_limits<double>::infinity();
    for (const HostXYZ &p : points) {
        const double v = dot(p, axis);
        *low = std::min(*low, v);
        *high = std::max(*high, v);
    }
}

// Clips `subject` by the convex polygon `clip` (both in one plane with normal n),
// Sutherland-Hodgman style: keeps the part of subject inside every edge of clip.
Polygon clipPolygon(const Polygon &subject, const Polygon &clip, const HostXYZ &n)
{
    Polygon result = subject;
    for (int i = 0; i < clip.size() && !result.isEmpty(); ++i) {
        const HostXYZ a = clip[i];
        const HostXYZ b = clip[(i + 1) % clip.size()];
        const HostXYZ inward = cross(n, sub(b, a)); // points into a counter-clockwise polygon
        const auto side = [&](const HostXYZ &p) { return dot(sub(p, a), inward); };
        Polygon input = result;
        result.clear();
        for (int j = 0; j < input.size(); ++j) {
            const HostXYZ p = input[j];
            const HostXYZ q = input[(j + 1) % input.size()];
            const double sp = side(p);
            const double sq = side(q);
            if (sp >= 0.0)
                result.append(p);
            if ((sp >= 0.0) != (sq >= 0.0)) {
                const double t = sp / (sp - sq);
                result.append(add(p, scale(sub(q, p), t)));
            }
        }
    }
    return result;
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

double overlapDepth(const Solid &a, const Solid &b)
{
    Polygon axes;
    for (const Solid *s : {&a, &b}) {
        for (const Facet &facet : s->facets) {
            const HostXYZ n = polygonNormal(facet.outline);
            if (norm(n) > 0.0)
                axes.append(n);
        }
    }
    const Polygon edgesA = edgeDirections(a);
    const Polygon edgesB = edgeDirections(b);
    for (const HostXYZ &ea : edgesA) {
        for (const HostXYZ &eb : edgesB) {
            const HostXYZ c = cross(ea, eb);
            if (norm(c) > 1e-9)
                axes.append(normalized(c));
        }
    }
    const Polygon pointsA = solidPoints(a);
    const Polygon pointsB = solidPoints(b);
    if (axes.isEmpty() || pointsA.isEmpty() || pointsB.isEmpty())
        return -std::numeric_limits<double>::infinity();
    double depth = std::numeric_limits<double>::infinity();
    for (const HostXYZ &axis : axes) {
        double lowA, highA, lowB, highB;
        projectionRange(pointsA, axis, &lowA, &highA);
        projectionRange(pointsB, axis, &lowB, &highB);
        depth = std::min(depth, std::min(highA, highB) - std::max(lowA, lowB));
    }
    return depth;
}

bool collide(const Solid &a, const Solid &b) { return overlapDepth(a, b) > contactTolerance; }

QVector<Polygon> contactPolygons(const Solid &a, const Solid &b)
{
    QVector<Polygon> result;
    if (collide(a, b) || overlapDepth(a, b) < -contactTolerance)
        return result;
    for (const Facet &fa : a.facets) {
        const HostXYZ na = polygonNormal(fa.outline);
        if (norm(na) == 0.0)
            continue;
        for (const Facet &fb : b.facets) {
            const HostXYZ nb = polygonNormal(fb.outline);
            if (dot(na, nb) > -1.0 + 1e-9 || fb.outline.isEmpty())
                continue;
            if (std::abs(dot(sub(fb.outline.first(), fa.outline.first()), na)) > contactTolerance)
                continue;
            // Bring b's facet into a's plane and reverse it so both run the same way.
            Polygon clip;
            for (auto it = fb.outline.crbegin(); it != fb.outline.crend(); ++it)
                clip.append(sub(*it, scale(na, dot(sub(*it, fa.outline.first()), na))));
            const Polygon overlap = clipPolygon(fa.outline, clip, na);
            if (overlap.size() >= 3 && polygonArea(overlap) > contactTolerance * contactTolerance)
                result.append(overlap);
        }
    }
    return result;
}

bool inContact(const Solid &a, const Solid &b) { return !contactPolygons(a, b).isEmpty(); }

namespace {

// The part of a convex polygon on the inner side of the plane through `point` with the outward
// normal `normal`.
Polygon clipToHalfSpace(const Polygon &polygon, const HostXYZ &point, const HostXYZ &normal)
{
    Polygon result;
    for (int i = 0; i < polygon.size(); ++i) {
        const HostXYZ &p = polygon.at(i);
        const HostXYZ &q = polygon.at((i + 1) % polygon.size());
        const double dp = dot(sub(p, point), normal);
        const double dq = dot(sub(q, point), normal);
        if (dp <= 0.0)
            result.append(p);
        if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0))
            result.append(add(p, scale(sub(q, p), dp / (dp - dq))));
    }
    return result;
}

} // namespace

QVector<Polygon> collisionPolygons(const Solid &a, const HostXYZ &aXAxis, const Solid &b)
{
    QVector<Polygon> result;
    if (!collide(a, b))
        return result;
    const HostXYZ axis = normalized(aXAxis);
    for (const Facet &face : a.facets) {
        if (std::abs(dot(polygonNormal(face.outline), axis)) < 1.0 - 1e-9)
            continue;
        Polygon inside = face.outline;
        for (const Facet &fb : b.facets) {
            const HostXYZ nb = polygonNormal(fb.outline);
            if (norm(nb) > 0.0 && !inside.isEmpty())
                inside = clipToHalfSpace(inside, fb.outline.first(), nb);
        }
        if (inside.size() >= 3 && polygonArea(inside) > contactTolerance * contactTolerance)
            result.append(inside);
    }
    return result;
}

} // namespace SimGeometry
