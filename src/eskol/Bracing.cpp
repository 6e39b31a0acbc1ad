/*
 * Reduces a host element to the outline of its mid-plane. The constructor reads the element's end
 * points and sizes and takes the thinnest dimension as the thickness and its axis as the normal.
 * It projects every facet corner onto the plane through the centre and merges near duplicates.
 * findCorners then sorts these points from the bottom up and picks the two bottom corners, the top
 * corner above each and an optional apex. The query methods read that outline; they return -1 or 0
 * when it is empty.
 */
#include "eskol/Bracing.h"

#include "foundation/host/HostPoints.h"
#include "geometry/Tools3D.h"
#include "model/ModelTrace.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Tolerance for comparing the thickness with a size and for telling one apex candidate higher than
// another.
constexpr double kZero = 1e-5;
// Points nearer than this (mm) are one point of the outline.
constexpr double kSamePoint = 0.01;
// The sort's dead band, and the height difference within which two points stand level.
constexpr double kOrdering = 0.01;
constexpr double kSameHeight = 1.0;
// The first guess of a top corner above its bottom corner.
constexpr double kTopGuess = 10.0;

// Height first, then y, then x, each ignoring differences within kOrdering: two points 0.005 mm
// apart in z are ordered by y.
bool bottomUpLess(const HostXYZ &a, const HostXYZ &b)
{
    if (std::fabs(a.z - b.z) > kOrdering)
        return a.z < b.z;
    if (std::fabs(a.y - b.y) > kOrdering)
        return a.y < b.y;
    return a.x < b.x;
}

bool atSameHeight(const HostXYZ &a, const HostXYZ &b)
{
    return std::fabs(a.z - b.z) <= kSameHeight;
}

// The distance from p to q brought to p's height.
double horizontalDistance(const HostXYZ &p, const HostXYZ &q)
{
    return distanceBetweenPoints(p, HostXYZ{q.x, q.y, p.z});
}

HostXYZ midpointAtHeight(const HostXYZ &a, const HostXYZ &b)
{
    return HostXYZ{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, a.z};
}

} // namespace

Bracing::Bracing(SyElementId elementId, ISyAPI3DControllerFactory *factory) : m_elementId(elementId)
{
    traceCreated("Bracing", qint64(elementId), this);
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    const HostXYZ start = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, elementId);
    const HostXYZ end = readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, elementId);
    // The centre is the midpoint of the start and end points, so the mid-plane passes through the
    // middle of the element.
    m_centre = HostXYZ{(start.x + end.x) / 2.0, (start.y + end.y) / 2.0, (start.z + end.z) / 2.0};
    const double width = geometry->getWidth(elementId);
    const double height = geometry->getHeight(elementId);
    // The smallest of width, length and height is the thickness, and the axis across it becomes
    // the plane's normal.
    m_thickness = std::min(width, std::min(geometry->getLength(elementId), height));
    HostPointGetter across = &ISyAPI3DGeometryController::getXAxis;
    // Height is tested before width, so when the two are equal the Z axis is chosen; when neither
    // matches, the length is the thinnest and the X axis is kept.
    if (std::fabs(m_thickness - height) <= kZero)
        across = &ISyAPI3DGeometryController::getZAxis;
    else if (std::fabs(m_thickness - width) <= kZero)
        across = &ISyAPI3DGeometryController::getYAxis;
    m_normal = readHostPoint(geometry, across, elementId);
    planeFromPointAndNormal(m_centre, m_normal, m_planeA, m_planeB, m_planeC, m_planeD);

    // The element's points are the corners of its facets, each brought into the mid-plane.
    QVector<HostXYZ> kept;
    const ISyAPI3DFacetList *facets = geometry->getFacets(elementId);
    for (int f = 0; facets && f < facets->count(); ++f) {
        const ISyAPI3DVertexList *points = facets->at(f);
        for (int i = 0; points && i < points->count(); ++i) {
            HostXYZ point;
            points->at(i, &point);
            const HostXYZ projected = projectOntoPlane(point, m_planeA, m_planeB, m_planeC, m_planeD);
            // Corners on the two faces of the thickness project onto the same point, so merging
            // points closer than 0.01 mm keeps one copy of each.
            const bool known = std::any_of(kept.cbegin(), kept.cend(), [&projected](const HostXYZ &k) {
                return distanceBetweenPoints(k, projected) < kSamePoint;
            });
            if (!known)
                kept.append(projected);
        }
    }
    findCorners(kept);
}

Bracing::~Bracing() = default;

// The corners from the points sorted bottom up: the two bottom corners (the two points of each
// end of the thickness merged), the top corner above each, and the highest point clear of all
// four as the apex.
void Bracing::findCorners(QVector<HostXYZ> points)
{
    const int n = points.size();
    // With two points or fewer the outline stays empty, and the other methods then return their
    // empty values.
    if (n <= 2)
        return;
    const double t2 = 2.0 * m_thickness;
    std::stable_sort(points.begin(), points.end(), bottomUpLess);
    HostXYZ a = points.at(0);
    int next = 1;
    HostXYZ b = points.at(next);
    // A second point that is not within 1 mm of the lowest one's height leaves a one-point
    // outline.
    if (!atSameHeight(a, b)) {
        m_outline = {a};
        return;
    }
    // Two bottom points closer than twice the thickness are taken as the two ends of one edge and
    // merged. For example, with a thickness of 100, points at x 0 and x 150 become one corner at x
    // 75, and the next point becomes the candidate end corner.
    if (n > 4 && distanceBetweenPoints(a, b) < t2) {
        a = midpointAtHeight(a, b);
        b = points.at(++next);
    }
    HostXYZ c = b;
    if (!atSameHeight(c, a)) {
        m_outline = {a, c};
        return;
    }
    // The end corner is levelled to the start corner's height, so the base is horizontal.
    c.z = a.z;
    ++next;
    if (n > 4 && next < n && distanceBetweenPoints(c, points.at(next)) < t2 && atSameHeight(points.at(next), c)) {
        c = midpointAtHeight(c, points.at(next));
        ++next;
    }
    // The top corner takes the height of the first remaining point that lies within twice the
    // thickness in plan; without one, it is placed 10 mm above its bottom corner.
    const auto topAbove = [&](const HostXYZ &corner) {
        HostXYZ top{corner.x, corner.y, corner.z + kTopGuess};
        for (int i = next; i < n; ++i) {
            if (horizontalDistance(corner, points.at(i)) < t2) {
                top.z = points.at(i).z;
                break;
            }
        }
        return top;
    };
    const HostXYZ d = topAbove(a);
    const HostXYZ e = topAbove(c);
    m_outline = {a, c, d, e};
    const double middle = (d.z + e.z) / 2.0;
    std::optional<HostXYZ> apex;
    // The apex must lie more than twice the thickness in plan from all four corners. The first
    // candidate must also stand over 1 mm above the mean of the tops: with tops at 2500 and 2700
    // it must exceed 2601. Any higher point then replaces it.
    for (int i = next; i < n; ++i) {
        const HostXYZ &r = points.at(i);
        const bool clear = horizontalDistance(a, r) > t2 && horizontalDistance(c, r) > t2
                           && horizontalDistance(d, r) > t2 && horizontalDistance(e, r) > t2;
        if (!clear)
            continue;
        if (!apex && r.z > middle + kSameHeight)
            apex = r;
        else if (apex && r.z > apex->z + kZero)
            apex = r;
    }
    if (apex)
        m_outline.append(*apex);
}

const HostXYZ *Bracing::outlinePoint(int i) const
{
    return i >= 0 && i < m_outline.size() ? &m_outline.at(i) : nullptr;
}

double Bracing::minZ() const
{
    if (m_outline.isEmpty())
        return -1.0;
    return std::min_element(m_outline.cbegin(), m_outline.cend(),
                            [](const HostXYZ &p, const HostXYZ &q) { return p.z < q.z; })->z;
}

double Bracing::maxZ() const
{
    if (m_outline.isEmpty())
        return -1.0;
    return std::max_element(m_outline.cbegin(), m_outline.cend(),
                            [](const HostXYZ &p, const HostXYZ &q) { return p.z < q.z; })->z;
}

double Bracing::outlineHeight() const
{
    return m_outline.isEmpty() ? 0.0 : maxZ() - minZ();
}

double Bracing::baseLength() const
{
    return distanceBetween(0, 1);
}

double Bracing::distanceBetween(int a, int b) const
{
    const HostXYZ *p = outlinePoint(a);
    const HostXYZ *q = outlinePoint(b);
    return p && q ? distanceBetweenPoints(*p, *q) : 0.0;
}
