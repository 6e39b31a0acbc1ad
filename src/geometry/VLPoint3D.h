#pragma once

#include "geometry/IVL3DGeometry.h"
#include "syapi3d/SyAPI3D.h"

class QDebug;
class VLVector3D;

// A point of three doubles (millimetres in the host's global frame).
class VLPoint3D : public IVL3DGeometry
{
public:
    explicit VLPoint3D(const HostXYZ &p);
    VLPoint3D(double x, double y, double z);
    VLPoint3D(const VLPoint3D &) = default;
    VLPoint3D &operator=(const VLPoint3D &) = default;
    ~VLPoint3D() override = default;

    // The vector from other to this point.
    VLVector3D operator-(const VLPoint3D &other) const;
    VLPoint3D &operator+=(const VLVector3D &v);

    HostXYZ toXYZ() const;
    bool isEqualWithin(const VLPoint3D &other, double tol) const;
    // Area of the triangle (this, a, b).
    double triangleArea(const VLPoint3D &a, const VLPoint3D &b) const;

    double x;
    double y;
    double z;
};

QDebug operator<<(QDebug dbg, const VLPoint3D &p);
