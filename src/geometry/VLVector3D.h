#pragma once

#include "geometry/IVL3DGeometry.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QVector>

class QDebug;
class VLPoint3D;

// A vector of three doubles.
class VLVector3D : public IVL3DGeometry
{
public:
    // The zero vector.
    VLVector3D();
    explicit VLVector3D(const HostXYZ &v);
    // to - from.
    VLVector3D(const VLPoint3D &from, const VLPoint3D &to);
    VLVector3D(double x, double y, double z);
    VLVector3D(const VLVector3D &) = default;
    VLVector3D &operator=(const VLVector3D &) = default;
    ~VLVector3D() override = default;

    // Every component within the single-precision 1e-5.
    bool operator==(const VLVector3D &other) const;
    bool operator!=(const VLVector3D &other) const;

    VLVector3D operator+(const VLVector3D &other) const;
    VLVector3D operator-(const VLVector3D &other) const;
    VLVector3D minus(const VLVector3D &other) const;
    VLVector3D operator-() const;
    VLVector3D operator*(double s) const;
    // No test for zero.
    VLVector3D operator/(double s) const;
    VLVector3D &operator+=(const VLVector3D &other);

    double dotProduct(const VLVector3D &other) const;
    VLVector3D crossProduct(const VLVector3D &other) const;
    double norm() const;
    // No test for a null vector: a zero vector gives NaN components.
    VLVector3D normalized() const;
    double distance(const VLVector3D &other) const;
    // Angle in degrees.
    double angle(const VLVector3D &other) const;
    // With three or more rows: (rows[0]·this, rows[1]·this, rows[2]·this);
    // with fewer, a copy of this vector.
    VLVector3D transformed(const QVector<VLVector3D> &rows) const;
    // Length of the raw cross product at most 0.001.
    bool isParallel(const VLVector3D &other) const;
    // Length at most 0.001.
    bool isNull() const;
    bool isPerpendicular(const VLVector3D &other, double tol) const;
    QString toString() const;
    HostXYZ toXYZ() const;

    double x;
    double y;
    double z;
};

using VLVectorList = QVector<VLVector3D>;

QDebug operator<<(QDebug dbg, const VLVector3D &v);
