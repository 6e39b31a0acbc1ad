/*
 * Holds a plane as an origin, two unit in-plane directions and their unit cross product. setU and
 * setV accept a direction only if it is non-null and not parallel to the other one, and recompute
 * the normal once both are set; isValid is that same non-parallel test. Membership tests are
 * angular, using the cosine between the normal and the direction to the point, while projectInPlan
 * does a true line–plane intersection that distance and signedDistance build on.
 */
#include "geometry/VLPlan3D.h"

#include "geometry/GeometryLogging.h"
#include "geometry/Tolerance.h"

#include <cmath>

namespace {
// Bound on |normal·direction| for isDirectionInPlan, also used as the cosine bound in isSamePlan.
constexpr double directionInPlanTolerance = 1e-4;
// A point within this cosine is returned by projectInPlan unchanged rather than intersected.
constexpr double pointInPlanTolerance = 1e-7;
} // namespace

// All directions are zero, so the plane is invalid until u and v are set.
VLPlan3D::VLPlan3D()
    : m_origin(0.0, 0.0, 0.0), m_u(0.0, 0.0, 0.0), m_v(0.0, 0.0, 0.0), m_normal(0.0, 0.0, 0.0)
{
}

VLPlan3D::VLPlan3D(const VLPoint3D &origin, const VLVector3D &u, const VLVector3D &v)
    : m_origin(origin), m_u(u), m_v(v), m_normal(0.0, 0.0, 0.0)
{
    updateNormal();
}

void VLPlan3D::translate(const VLVector3D &vector)
{
    m_origin += vector;
}

void VLPlan3D::moveTo(const VLPoint3D &point)
{
    // Offset along the unit normal. With plane z=0 and normal (0,0,1), the point (3,4,5) gives a
    // translation of (0,0,5). An invalid plane's zero normal moves nothing.
    translate(m_normal * (point - m_origin).dotProduct(m_normal));
}

void VLPlan3D::setOrigin(const VLPoint3D &point)
{
    m_origin = point;
}

bool VLPlan3D::setU(const VLVector3D &direction)
{
    return setDirection(m_u, m_v, direction);
}

bool VLPlan3D::setV(const VLVector3D &direction)
{
    return setDirection(m_v, m_u, direction);
}

// The first of u and v to arrive is only stored, and the normal waits for the second. A direction
// parallel to the other one leaves both unchanged and returns false.
bool VLPlan3D::setDirection(VLVector3D &target, const VLVector3D &other,
                            const VLVector3D &direction)
{
    if (direction.isNull())
        return false;
    if (other.isNull()) {
        target = direction.normalized();
        return true;
    }
    if (direction.isParallel(other))
        return false;
    target = direction.normalized();
    updateNormal();
    return true;
}

void VLPlan3D::updateNormal()
{
    // When u and v are parallel the previous normal stays in place.
    if (m_u.isParallel(m_v))
        return;
    m_normal = m_u.crossProduct(m_v).normalized();
}

bool VLPlan3D::isValid() const
{
    return !m_u.isParallel(m_v);
}

bool VLPlan3D::isInPlan(const VLPoint3D &point, double tol) const
{
    if (!isValid())
        return false;
    const VLVector3D d = point - m_origin;
    // A point on the origin (within 1e-5 per coordinate) has no direction to normalise, which
    // would give NaN and fail the test, so it is accepted here.
    if (isWithinTolerance(d.x, 0.0, Tolerance::singleEpsilon)
        && isWithinTolerance(d.y, 0.0, Tolerance::singleEpsilon)
        && isWithinTolerance(d.z, 0.0, Tolerance::singleEpsilon))
        return true;
    // For the same offset, a point farther from the origin passes more easily: 0.01 off the plane
    // at distance 10 gives a cosine of about 0.001, while at distance 1000 it gives about 1e-5.
    return std::fabs(m_normal.dotProduct(d.normalized())) <= tol;
}

bool VLPlan3D::isDirectionInPlan(const VLVector3D &direction) const
{
    // The direction is not normalised, so a longer direction must lie at a smaller angle to the
    // plane to pass.
    return std::fabs(m_normal.dotProduct(direction)) <= directionInPlanTolerance;
}

bool VLPlan3D::isPerpendicularTo(const VLVector3D &direction) const
{
    return isValid() && m_normal.isParallel(direction);
}

bool VLPlan3D::isSamePlan(const VLPlan3D &other) const
{
    // Normals may point either way; the other origin must then pass the 1e-4 cosine test.
    return m_normal.isParallel(other.m_normal)
        && isInPlan(other.m_origin, directionInPlanTolerance);
}

std::unique_ptr<VLPoint3D> VLPlan3D::projectInPlan(const VLPoint3D &point,
                                                   const VLVector3D &direction) const
{
    if (direction.isNull()) {
        qCDebug(lcGeometry) << "VL3DPlan::projectInPlan: cannot project along a null vector";
        return nullptr;
    }
    if (isDirectionInPlan(direction))
        return nullptr;
    if (isInPlan(point, pointInPlanTolerance))
        return std::make_unique<VLPoint3D>(point);
    const VLVector3D dn = direction.normalized();
    const VLVector3D nn = m_normal.normalized();
    // Solves (point + t·dn − origin)·nn = 0. For plane z=0, point (1,2,3) and direction (0,0,1), t
    // = −3, giving (1,2,0).
    const double t = (m_origin - point).dotProduct(nn) / dn.dotProduct(nn);
    auto projected = std::make_unique<VLPoint3D>(point);
    *projected += dn * t;
    return projected;
}

double VLPlan3D::distance(const VLPoint3D &point) const
{
    // A null projection only comes from an invalid plane's zero normal, and it reads as distance
    // 0.
    const auto projected = projectInPlan(point, m_normal);
    if (!projected)
        return 0.0;
    return (*projected - point).norm();
}

double VLPlan3D::signedDistance(const VLPoint3D &point) const
{
    const auto projected = projectInPlan(point, m_normal);
    if (!projected)
        return 0.0;
    const VLVector3D towardsPlane = *projected - point;
    const double length = towardsPlane.norm();
    if (length == 0.0)
        return 0.0;
    // Positive when the path to the plane runs along the normal: for plane z=0 with normal +z, the
    // point z=−2 gives +2 and the point z=+2 gives −2.
    return (towardsPlane / length) != m_normal ? -length : length;
}
