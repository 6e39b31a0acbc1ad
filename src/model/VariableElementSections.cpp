/*
 * Samples the varying depth of a beam element from its profile outline and returns one Section per
 * sample, and judges whether an element's volume is close to its reference prism. The outline is
 * moved into the element's local frame. OutlineSampler then casts, for each outline edge, a ray
 * perpendicular to the edge in the XZ plane from the edge's end points and from every other
 * outline point, and turns usable hit lengths into sections at the hit midpoints.
 * crossSectionsAlongElement sorts the samples, rounds their depths and trims samples near the ends
 * where the sample line turns. The caller owns the returned sections.
 */
#include "model/VariableElementSections.h"

#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/HostControllers.h"
#include "model/Section.h"

#include <QMap>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// The id value treated as no element; isCompactElement answers true for it.
constexpr SyElementId noElement = static_cast<SyElementId>(-1);
// The reference prism may exceed the volume by this factor.
constexpr double compactVolumeRatio = 1.15;
// Depths below this, and depth points less than this above their start, are not measured.
constexpr double minimumDepth = 10.0;
// Inner depths within this of both end depths of an edge add nothing.
constexpr double depthTolerance = 1.0;
const double parallelPositions = 0.001;
// The local y axis: crossing an edge with it gives the edge's perpendicular in the XZ plane.
const HostXYZ outlineNormal{0.0, 1.0, 0.0};

// The element's local frame (no translation).
struct LocalFrame
{
    HostXYZ x;
    HostXYZ y;
    HostXYZ z;

    // toLocal projects onto the three axes and toGlobal rebuilds from them, which reverses toLocal
    // when the axes are orthonormal.
    HostXYZ toLocal(const HostXYZ &p) const { return {dotProduct(x, p), dotProduct(y, p), dotProduct(z, p)}; }
    HostXYZ toGlobal(const HostXYZ &q) const { return q.x * x + q.y * y + q.z * z; }
};

// A depth measured from an outline point: its length and its middle (local frame).
struct Depth
{
    double length = 0.0;
    // Empty when no hit was found; callers test it before trusting the length.
    std::optional<HostXYZ> middle;
};

Depth depthTowards(const HostXYZ &from, const HostXYZ &target, double middleY)
{
    Depth depth;
    depth.length = vectorLength(target - from);
    // The middle's y is passed in rather than averaged, so every middle of one edge lies at the y
    // the caller chooses.
    depth.middle = HostXYZ{(target.x + from.x) / 2.0, middleY, (from.z + target.z) / 2.0};
    return depth;
}

class OutlineSampler
{
public:
    OutlineSampler(ISyAPI3DControllerFactory *factory, SyElementId element, const LocalFrame &frame,
                   QVector<HostXYZ> points, double height)
        : m_factory(factory), m_element(element), m_frame(frame), m_points(std::move(points)), m_height(height)
    {
    }

    QList<Section *> sample()
    {
        for (int i = 0; i < m_points.size(); ++i)
            sampleEdge(i);
        return m_result;
    }

private:
    // Wraps the last point to the first, so the outline is treated as closed.
    int next(int i) const { return (i + 1) % m_points.size(); }

    // The depth from p along m up to the first other edge met more than 10 above p.
    Depth depthFrom(const HostXYZ &p, const HostXYZ &m, int edge) const
    {
        // Edges are tried in index order and the first qualifying hit wins, which need not be the
        // nearest one; the ray's own edge is skipped.
        for (int j = 0; j < m_points.size(); ++j) {
            if (j == edge)
                continue;
            HostXYZ x;
            bool parallel = false;
            const int code = intersectSegmentsXZ(x, parallel, p, p + m, m_points.at(j), m_points.at(next(j)));
            // Only result codes of 2 or more count as a hit, and the hit must lie more than 10
            // above p in local z; for p.z 0 the hit's z must exceed 10.
            if (code >= 2 && x.z > p.z + minimumDepth)
                return depthTowards(p, x, p.y);
        }
        return {};
    }

    bool isUsableDepth(double depth) const { return isBetween(minimumDepth, m_height, depth); }

    Section *newSection(double depth, const HostXYZ &localMiddle)
    {
        // Each sample is a frame-kind section measured on the host, and its height is then
        // overwritten with the depth. Start and end take the same values until recordDepthAt
        // extends the section.
        auto section = std::make_unique<Section>(0);
        section->readFromHost(m_factory, m_element);
        const HostXYZ middle = m_frame.toGlobal(localMiddle);
        section->setHeight(depth);
        section->setHeightEnd(depth);
        section->setPosition(middle);
        section->setEndPosition(middle);
        m_result.append(section.get());
        // The section is listed in m_result, and the raw pointer handed out leaves the sampler,
        // which never deletes it.
        return section.release();
    }

    void recordDepthAt(int point, const Depth &depth)
    {
        // Depths without a hit, or outside 10 to the element height, are dropped.
        if (!depth.middle || !isUsableDepth(depth.length))
            return;
        // Each outline point ends one edge and starts the next, so it can be measured twice. The
        // first usable depth creates its section, and the second becomes that section's end height
        // and end position.
        if (Section *section = m_byPoint.value(point)) {
            section->setHeightEnd(depth.length);
            section->setEndPosition(m_frame.toGlobal(*depth.middle));
            return;
        }
        m_byPoint.insert(point, newSection(depth.length, *depth.middle));
    }

    static bool differs(const HostXYZ &middle, const std::optional<HostXYZ> &measured)
    {
        return !measured || middle != *measured;
    }

    void sampleEdge(int i)
    {
        const HostXYZ &start = m_points.at(i);
        const HostXYZ &end = m_points.at(next(i));
        // m is the unit perpendicular of the edge in the XZ plane, and its sign follows the edge's
        // direction.
        const HostXYZ m = unitVector(crossProduct(end - start, outlineNormal));
        const Depth atStart = depthFrom(start, m, i);
        recordDepthAt(i, atStart);
        const Depth atEnd = depthFrom(end, m, i);
        recordDepthAt(next(i), atEnd);

        // Every other outline point is cast along m onto this edge to catch depth changes between
        // the edge's ends. These inner samples are not tied to a point, so they never get an end
        // value.
        for (const HostXYZ &r : qAsConst(m_points)) {
            if (r == start || r == end)
                continue;
            HostXYZ x;
            bool parallel = false;
            const int code = intersectSegmentsXZ(x, parallel, r, r + m, start, end);
            // Here the hit must lie less than 10 above r, the opposite test to the one in
            // depthFrom.
            if (code < 2 || !(x.z < r.z + minimumDepth))
                continue;
            const Depth inner = depthTowards(r, x, start.y);
            // Example: with end depths 300 and 300.5, an inner depth of 300.8 is within 1 of both
            // and is dropped, while 302 is kept.
            const bool equalsBothEnds = isWithinTolerance(inner.length, atStart.length, depthTolerance)
                && isWithinTolerance(inner.length, atEnd.length, depthTolerance);
            // An inner middle equal to either end middle would repeat that sample.
            if (isUsableDepth(inner.length) && !equalsBothEnds && differs(*inner.middle, atStart.middle)
                && differs(*inner.middle, atEnd.middle))
                newSection(inner.length, *inner.middle);
        }
    }

    ISyAPI3DControllerFactory *m_factory;
    SyElementId m_element;
    const LocalFrame &m_frame;
    const QVector<HostXYZ> m_points;
    const double m_height;
    QMap<int, Section *> m_byPoint;
    QList<Section *> m_result;
};

// Halves away from zero.
double roundedDepth(double depth)
{
    // Example: 12.5 becomes 13 and 12.4 becomes 12.
    return std::round(depth);
}

// The section takes its end sample when that one is the lower.
void keepLowerEnd(Section *section)
{
    // Only the start side changes: its height and position take the end sample's, and the end
    // values stay as they were.
    if (section->getHeight() > section->getHeightEnd()) {
        section->setHeight(section->getHeightEnd());
        section->setPosition(section->endPosition());
    }
}

bool turnsAt(const Section *before, const Section *section, const Section *after)
{
    const HostXYZ in = section->position() - before->position();
    const HostXYZ out = after->position() - section->position();
    // The cross product is not normalised, so the 0.001 threshold applies to the two step lengths
    // times the sine of their angle. Collinear positions never count as a turn.
    return vectorLength(crossProduct(in, out)) > parallelPositions;
}

// Drops the end samples that lie closer to a turning neighbour than the mean depth.
void cleanEnds(QList<Section *> &sections, double meanDepth, const HostXYZ &firstPosition,
               const HostXYZ &lastPosition)
{
    // Only inner samples are tested, so a list of one or two entries is left as it is.
    int i = 1;
    while (i < sections.size() - 1) {
        Section *section = sections.at(i);
        const bool turns = turnsAt(sections.at(i - 1), section, sections.at(i + 1));
        // firstPosition and lastPosition are fixed before the loop, so distances stay measured
        // from the original end samples even after those are deleted.
        if (turns && vectorLength(section->position() - firstPosition) < meanDepth) {
            // The dropped end sample is deleted here, and after each removal the scan restarts
            // from index 1.
            delete sections.takeFirst();
            keepLowerEnd(section);
            i = 1;
        } else if (turns && vectorLength(lastPosition - section->position()) < meanDepth) {
            delete sections.takeLast();
            keepLowerEnd(section);
            i = 1;
        } else {
            ++i;
        }
    }
}

QVector<HostXYZ> localOutline(const ISyAPI3DVertexList *outline, const LocalFrame &frame)
{
    QVector<HostXYZ> points;
    // A null outline yields an empty list, and the caller then returns no sections.
    for (int i = 0; outline && i < outline->count(); ++i) {
        HostXYZ p;
        outline->at(i, &p);
        points.append(frame.toLocal(p));
    }
    return points;
}

} // namespace

bool isCompactElement(ISyAPI3DGeometryController *geometry, SyElementId element)
{
    // Without geometry, without a real element, or with a volume of about zero, the element is
    // taken as compact.
    if (!geometry || element == noElement)
        return true;
    const double w = geometry->getWidth(element);
    const double h = geometry->getHeight(element);
    const double length = geometry->getLength(element);
    const double volume = geometry->getVolume(element);
    if (std::fabs(volume) <= Tolerance::singleEpsilon)
        return true;
    // Example: length 1000, width 200 and height 300 give 60e6 minus 9e6 = 51e6. With a volume of
    // 48e6 the ratio is about 1.06, which is at most 1.15, so the element is compact.
    return (length * w * h - w * h * h * 0.5) / volume <= compactVolumeRatio;
}

QList<Section *> crossSectionsAlongElement(ISyAPI3DControllerFactory *factory, SyElementId element)
{
    if (!factory)
        return {};
    // The shared host controllers get this factory only when they hold none yet.
    if (!hostControllers().factory)
        useHostFactory(factory);
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    LocalFrame frame;
    geometry->getXAxis(element, &frame.x);
    geometry->getYAxis(element, &frame.y);
    geometry->getZAxis(element, &frame.z);
    const double height = geometry->getHeight(element);
    const ISyAPI3DFacetList *facets = geometry->getFacets(element);
    const QVector<HostXYZ> points = localOutline(facets ? facets->getProfileOutline() : nullptr, frame);
    if (points.isEmpty())
        return {};

    QList<Section *> sections = OutlineSampler(factory, element, frame, points, height).sample();
    // stable_sort keeps the sampler's order for samples that compare equal.
    std::stable_sort(sections.begin(), sections.end(), sectionPositionLess);
    if (sections.isEmpty())
        return sections;

    double sum = 0.0;
    for (Section *section : qAsConst(sections)) {
        section->setHeight(roundedDepth(section->getHeight()));
        section->setHeightEnd(roundedDepth(section->getHeightEnd()));
        sum += section->getHeight() + section->getHeightEnd();
    }
    // The mean counts the start and end depth of each sample: depths 300/300 and 200/220 give 1020
    // / 4 = 255.
    const double meanDepth = sum / (2.0 * sections.size());
    const HostXYZ firstPosition = sections.first()->position();
    const HostXYZ lastPosition = sections.last()->position();
    if (sections.size() > 1)
        cleanEnds(sections, meanDepth, firstPosition, lastPosition);
    return sections;
}
