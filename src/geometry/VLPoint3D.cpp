/*
 * Point arithmetic for the geometry classes: subtracting two points gives a VLVector3D, adding a
 * vector moves a point in place, and equality is a per-coordinate tolerance test.
 */
#include "geometry/VLPoint3D.h"

#include "geometry/Tolerance.h"
#include "geometry/VLVector3D.h"

#include <QDebug>

VLPoint3D::VLPoint3D(const HostXYZ &p) : x(p.x), y(p.y), z(p.z) {}

VLPoint3D::VLPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

VLVector3D VLPoint3D::operator-(const VLPoint3D &other) const
{
    return VLVector3D(x - other.x, y - other.y, z - other.z);
}

VLPoint3D &VLPoint3D::operator+=(const VLVector3D &v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

HostXYZ VLPoint3D::toXYZ() const
{
    return HostXYZ{x, y, z};
}

bool VLPoint3D::isEqualWithin(const VLPoint3D &other, double tol) const
{
    return isWithinTolerance(x, other.x, tol) && isWithinTolerance(y, other.y, tol)
        && isWithinTolerance(z, other.z, tol);
}

double VLPoint3D::triangleArea(const VLPoint3D &a, const VLPoint3D &b) const
{
    // Half the cross product's length: with this at (0,0,0), a at (2,0,0) and b at (0,3,0) the
    // result is 3.
    return 0.5 * (a - *this).crossProduct(b - *this).norm();
}

QDebug operator<<(QDebug dbg, const VLPoint3D &p)
{
    // Restores the stream's spacing after nospace so later output is not affected.
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return dbg;
}
