/*
 * Keeps a planar polygon and its inherited plane in step. Vertices enter through pushVertex, which
 * rejects near-duplicates and, once fillParentAttributes has set the plane from the first
 * non-collinear vertices, rejects points off that plane. Each vertex is allocated on its own, so
 * callers may hold the raw pointers from vertexAt, vertices or nextVertex; moveVertex and
 * positionOf find a vertex by pointer identity, not by coordinates. translate and moveToPlan move
 * the plane and the vertices together, while area, centroid and originFanArea measure the
 * implicitly closed polygon.
 */
#include "geometry/VLFacet3D.h"

#include "geometry/GeometryLogging.h"
#include "geometry/PolygonTools.h"
#include "geometry/Tolerance.h"

#include <QString>

namespace {
// Per-coordinate distance under which pushVertex treats a new point as an existing vertex.
constexpr double duplicateTolerance = 1e-4;
// Bound on a cosine in VLPlan3D::isInPlan, not a distance.
constexpr double inPlanTolerance = 1e-6;
// Per-coordinate distance under which moveVertex treats its destination as another vertex.
constexpr double moveDuplicateTolerance = 1e-5;
} // namespace

VLFacet3D::VLFacet3D(int index) : m_index(index) {}

VLFacet3D::VLFacet3D(const ISyAPI3DVertexList *points, int index) : m_index(index)
{
    for (const HostXYZ &p : hostPoints(points))
        pushVertex(p.x, p.y, p.z);
}

// Deep copy: each vertex gets its own new allocation, so pointers taken from the source never
// point into this facet.
VLFacet3D::VLFacet3D(const VLFacet3D &other) : VLPlan3D(other), m_index(other.m_index)
{
    m_vertices.reserve(other.m_vertices.size());
    for (const auto &vertex : other.m_vertices)
        m_vertices.push_back(std::make_unique<VLPoint3D>(*vertex));
}

VLFacet3D &VLFacet3D::operator=(const VLFacet3D &other)
{
    if (this != &other) {
        // The whole copy is built before anything is assigned, so a copy that throws leaves this
        // facet unchanged.
        VLFacet3D copy(other);
        VLPlan3D::operator=(copy);
        m_vertices.swap(copy.m_vertices);
        m_index = copy.m_index;
    }
    return *this;
}

VLFacet3D::~VLFacet3D() = default;

void VLFacet3D::translate(const VLVector3D &vector)
{
    // The plane's directions and normal do not change under a translation; only its origin and
    // every vertex shift.
    VLPlan3D::translate(vector);
    for (const auto &vertex : m_vertices)
        *vertex += vector;
}

void VLFacet3D::moveToPlan(const VLPlan3D &other)
{
    // Projecting along the other plane's normal drops each vertex straight onto it; if that plane
    // is invalid its normal is zero, projectInPlan returns null and every vertex stays where it
    // was.
    const VLVector3D n = other.normal();
    setOrigin(other.origin());
    setU(other.u());
    setV(other.v());
    for (const auto &vertex : m_vertices) {
        if (const auto projected = other.projectInPlan(*vertex, n))
            *vertex = *projected;
    }
}

bool VLFacet3D::pushVertex(double x, double y, double z)
{
    auto p = std::make_unique<VLPoint3D>(x, y, z);
    // Rejects the point if any existing vertex lies within 1e-4 on every coordinate;
    // countVerticesAt only logs when two or more match.
    if (countVerticesAt(*p, QStringLiteral("VLFacet3D::pushVertex"), duplicateTolerance) >= 1)
        return false;
    // Until a plane exists any point is accepted. After that the cosine test applies: with a plane
    // z=0 through (0,0,0), the point (1,0,0.01) gives a cosine of about 0.01, above 1e-6, so it is
    // rejected.
    if (isValid() && !isInPlan(*p, inPlanTolerance)) {
        qCDebug(lcGeometry).nospace() << "VLFacet3D::pushVertex: vertex not in plan, distance is " << *p
                           << " " << distance(*p);
        return false;
    }
    m_vertices.push_back(std::move(p));
    // The plane is only built while invalid. After (0,0,0), (1,0,0) and (2,0,0) it stays invalid;
    // a fourth vertex (0,1,0) sets it, and later pushes no longer change it.
    if (m_vertices.size() >= 3 && !isValid())
        fillParentAttributes();
    return true;
}

void VLFacet3D::fillParentAttributes()
{
    // With fewer than two vertices there is no direction to take.
    if (m_vertices.size() < 2)
        return;
    const VLPoint3D &v0 = *m_vertices.front();
    setOrigin(v0);
    const VLVector3D d = (*m_vertices[1] - v0).normalized();
    setU(d);
    // The first vertex whose direction from vertex 0 is not parallel to u becomes v, and setV
    // computes the normal. If every vertex is collinear, v stays unset and the plane stays
    // invalid.
    for (size_t i = 2; i < m_vertices.size(); ++i) {
        const VLVector3D w = (*m_vertices[i] - v0).normalized();
        if (w.isParallel(d))
            continue;
        setV(w);
        if (normal().isNull())
            qCDebug(lcGeometry) << "VLFacet3D::fillParentAttributes: error in fill parent attribute";
        return;
    }
}

// A vertex of this facet always counts itself, so callers that pass one of their own vertices
// treat a count above one as a duplicate.
int VLFacet3D::countVerticesAt(const VLPoint3D &point, const QString &callerName, double tol) const
{
    int count = 0;
    for (const auto &vertex : m_vertices) {
        if (vertex->isEqualWithin(point, tol))
            ++count;
    }
    if (count > 1)
        qCDebug(lcGeometry).noquote() << callerName + QStringLiteral(" : vertex already in same position") << count;
    return count;
}

// Valid only when the plane is defined, each vertex passes the 1e-6 cosine test and no two
// vertices lie within tol; elementId only labels the log line.
bool VLFacet3D::isAValidPlan(double tol, quint64 elementId) const
{
    if (!isValid()) {
        qCDebug(lcGeometry).noquote() << QString::number(elementId) + QStringLiteral(" is not a valid plan");
        return false;
    }
    for (const auto &vertex : m_vertices) {
        if (!isInPlan(*vertex, inPlanTolerance))
            return false;
        if (countVerticesAt(*vertex, QStringLiteral("VLFacet3D::isAValidPlan"), tol) > 1)
            return false;
    }
    return true;
}

// A pointer this facet does not own returns false and changes nothing. A destination that is off
// the plane or duplicated still moves the vertex but returns false, and the first other vertex
// within 1e-5 is erased. The moved vertex's pointer stays valid because it has its own allocation.
bool VLFacet3D::moveVertex(VLPoint3D *vertex, const VLPoint3D &destination)
{
    const int position = positionOf(vertex);
    if (position < 0)
        return false;
    bool result = true;
    if (!isInPlan(destination, inPlanTolerance)) {
        qCDebug(lcGeometry) << "VLFacet3D::moveVertex: destination is out of plan";
        result = false;
    }
    int duplicate = -1;
    for (int i = 0; i < vertexCount(); ++i) {
        const VLPoint3D *other = vertexAt(i);
        if (i != position && other->isEqualWithin(destination, moveDuplicateTolerance)) {
            qCDebug(lcGeometry) << "VLFacet3D::moveVertex: This vertex already exists"
                     << (*other - destination).norm();
            duplicate = i;
            result = false;
            break;
        }
    }
    *vertex = destination;
    if (duplicate >= 0) {
        m_vertices.erase(m_vertices.begin() + duplicate);
        qCDebug(lcGeometry) << "VLFacet3D::moveVertex: we delete vertex at the same position";
    }
    return result;
}

double VLFacet3D::area() const
{
    const int n = vertexCount();
    if (n < 3)
        return 0.0;
    const VLPoint3D c = centroid();
    // Sums unsigned triangles fanned from the centroid, including the closing triangle to the last
    // vertex. For a unit square the centroid is (0.5,0.5), giving four triangles of 0.25 and a
    // total of 1.
    double sum = c.triangleArea(*vertexAt(0), *vertexAt(n - 1));
    for (int i = 0; i + 1 < n; ++i)
        sum += c.triangleArea(*vertexAt(i), *vertexAt(i + 1));
    return sum;
}

VLPoint3D VLFacet3D::centroid() const
{
    // An empty facet gives the origin, which also avoids dividing by zero.
    VLPoint3D c(0.0, 0.0, 0.0);
    if (m_vertices.empty())
        return c;
    for (const auto &vertex : m_vertices) {
        c.x += vertex->x;
        c.y += vertex->y;
        c.z += vertex->z;
    }
    const double n = static_cast<double>(m_vertices.size());
    return VLPoint3D(c.x / n, c.y / n, c.z / n);
}

// Half the length of the summed cross products of consecutive position vectors. For the unit
// square in z=0 the sum is (0,0,2), giving 1. With no vertices the loop never runs, so the modulo
// by n is never reached.
double VLFacet3D::originFanArea() const
{
    VLVector3D sum(0.0, 0.0, 0.0);
    const int n = vertexCount();
    for (int i = 0; i < n; ++i) {
        const VLPoint3D *a = vertexAt(i);
        const VLPoint3D *b = vertexAt((i + 1) % n);
        sum += VLVector3D(a->x, a->y, a->z).crossProduct(VLVector3D(b->x, b->y, b->z));
    }
    return 0.5 * sum.norm();
}

// A null vertex means "start" and returns the first vertex. The last vertex returns the first only
// when wrap is set, and a pointer from elsewhere returns null.
VLPoint3D *VLFacet3D::nextVertex(const VLPoint3D *vertex, bool wrap) const
{
    if (m_vertices.empty())
        return nullptr;
    if (!vertex)
        return vertexAt(0);
    const int position = positionOf(vertex);
    if (position < 0)
        return nullptr;
    if (position + 1 < vertexCount())
        return vertexAt(position + 1);
    return wrap ? vertexAt(0) : nullptr;
}

// The pointers stay owned by the facet and become dangling once moveVertex erases their vertex or
// the facet is destroyed.
QVector<VLPoint3D *> VLFacet3D::vertices() const
{
    QVector<VLPoint3D *> list;
    list.reserve(vertexCount());
    for (const auto &vertex : m_vertices)
        list.append(vertex.get());
    return list;
}

// Linear search by identity: a different point with the same coordinates is not found.
int VLFacet3D::positionOf(const VLPoint3D *vertex) const
{
    for (int i = 0; i < vertexCount(); ++i) {
        if (vertexAt(i) == vertex)
            return i;
    }
    return -1;
}
