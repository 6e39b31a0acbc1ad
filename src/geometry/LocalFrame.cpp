/*
 * Reads host points and directions in an element's frame: toLocal adds the negated start point,
 * then both turn about the vertical using the cosine and sine the constructor computes once.
 */
#include "geometry/LocalFrame.h"

#include "geometry/Tools3D.h"

#include <QString>

#include <cmath>

LocalFrame::LocalFrame(const HostXYZ &start, const HostXYZ &end)
    : m_shift{-start.x, -start.y, -start.z},
      m_planAngle(inclinationInPlane(start, end, QStringLiteral("Z"), false)),
      m_cos(std::cos(m_planAngle)), m_sin(std::sin(m_planAngle))
{
}

HostXYZ LocalFrame::toLocal(const HostXYZ &point) const
{
    return toLocalDirection({point.x + m_shift.x, point.y + m_shift.y, point.z + m_shift.z});
}

// With start (0,0,0) and end (1,1,0) the plan angle is π/4, and (1,1,0) turns to (0, √2, 0), on
// the plane x = 0.
HostXYZ LocalFrame::toLocalDirection(const HostXYZ &direction) const
{
    // The turn about the vertical through the origin, right-handed.
    return {m_cos * direction.x - m_sin * direction.y, m_sin * direction.x + m_cos * direction.y,
            direction.z};
}
