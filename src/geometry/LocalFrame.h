// The frame an express study measures its element in: the element's start point at the origin
// and its axis turned about the vertical into the plane x = 0. Points and directions given in
// the host's global frame are read in it; the host's elements themselves stay where they are.
#pragma once

#include "syapi3d/SyAPI3D.h"

class LocalFrame
{
public:
    // The global frame itself.
    LocalFrame() = default;
    // The frame of an element running from start to end.
    LocalFrame(const HostXYZ &start, const HostXYZ &end);

    // The translation into the frame (the start point negated), the point and direction of the
    // vertical axis the frame is turned about, and the angle of that turn (radians).
    HostXYZ shift() const { return m_shift; }
    HostXYZ axisPoint() const { return {0.0, 0.0, 0.0}; }
    HostXYZ axis() const { return {0.0, 0.0, 1.0}; }
    double planAngle() const { return m_planAngle; }

    HostXYZ toLocal(const HostXYZ &point) const;
    HostXYZ toLocalDirection(const HostXYZ &direction) const;

private:
    HostXYZ m_shift;
    double m_planAngle = 0.0;
    double m_cos = 1.0;
    double m_sin = 0.0;
};
