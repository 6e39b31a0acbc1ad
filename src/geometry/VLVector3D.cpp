/*
 * Vector algebra for the geometry classes: products, norms, angles and tolerance tests. Equality
 * compares components within Tolerance::singleEpsilon, while isParallel and isNull compare
 * unnormalised lengths with Tolerance::nullVector, so their answers depend on how long the vectors
 * are.
 */
#include "geometry/VLVector3D.h"

#include "geometry/Tolerance.h"
#include "geometry/VLPoint3D.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

VLVector3D::VLVector3D() : x(0.0), y(0.0), z(0.0) {}

VLVector3D::VLVector3D(const HostXYZ &v) : x(v.x), y(v.y), z(v.z) {}

VLVector3D::VLVector3D(const VLPoint3D &from, const VLPoint3D &to)
    : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z)
{
}

VLVector3D::VLVector3D(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}

// For example (1,0,0) equals (1.000001,0,0).
bool VLVector3D::operator==(const VLVector3D &other) const
{
    return isWithinTolerance(x, other.x, Tolerance::singleEpsilon)
        && isWithinTolerance(y, other.y, Tolerance::singleEpsilon)
        && isWithinTolerance(z, other.z, Tolerance::singleEpsilon);
}

bool VLVector3D::operator!=(const VLVector3D &other) const
{
    return !(*this == other);
}

VLVector3D VLVector3D::operator+(const VLVector3D &other) const
{
    return VLVector3D(x + other.x, y + other.y, z + other.z);
}

VLVector3D VLVector3D::operator-(const VLVector3D &other) const
{
    return VLVector3D(x - other.x, y - other.y, z - other.z);
}

VLVector3D VLVector3D::minus(const VLVector3D &other) const
{
    return *this - other;
}

VLVector3D VLVector3D::operator-() const
{
    return VLVector3D(-x, -y, -z);
}

VLVector3D VLVector3D::operator*(double s) const
{
    return VLVector3D(x * s, y * s, z * s);
}

VLVector3D VLVector3D::operator/(double s) const
{
    // Dividing by zero gives infinite or NaN components under IEEE rules.
    return VLVector3D(x / s, y / s, z / s);
}

VLVector3D &VLVector3D::operator+=(const VLVector3D &other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

double VLVector3D::dotProduct(const VLVector3D &other) const
{
    return x * other.x + y * other.y + z * other.z;
}

VLVector3D VLVector3D::crossProduct(const VLVector3D &o) const
{
    return VLVector3D(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

double VLVector3D::norm() const
{
    return std::sqrt(dotProduct(*this));
}

VLVector3D VLVector3D::normalized() const
{
    // A zero vector gives 0/0, so every component is NaN.
    return *this / norm();
}

double VLVector3D::distance(const VLVector3D &other) const
{
    return (*this - other).norm();
}

double VLVector3D::angle(const VLVector3D &other) const
{
    // Rounding can push the cosine of two parallel vectors just beyond ±1;
    // clamped so that they give 0 or 180 degrees rather than NaN.
    const double cosine = dotProduct(other) / (norm() * other.norm());
    // A NaN cosine, which comes from a zero-length vector, is passed on as it is, so the angle is
    // NaN.
    const double clamped = std::isnan(cosine) ? cosine : std::clamp(cosine, -1.0, 1.0);
    return std::acos(clamped) * Tolerance::degreesPerRadian;
}

VLVector3D VLVector3D::transformed(const QVector<VLVector3D> &rows) const
{
    // Each row dotted with this vector gives one component, so the rows act as a 3×3 matrix.
    if (rows.size() < 3)
        return *this;
    return VLVector3D(rows.at(0).dotProduct(*this), rows.at(1).dotProduct(*this),
                      rows.at(2).dotProduct(*this));
}

bool VLVector3D::isParallel(const VLVector3D &other) const
{
    // For unit vectors the bound is about 0.001 rad. (1,0,0) and (1,0.0005,0) count as parallel,
    // but (1000,0,0) and (1000,1,0) do not, since their cross product has length 1000.
    return crossProduct(other).norm() <= Tolerance::nullVector;
}

bool VLVector3D::isNull() const
{
    return norm() <= Tolerance::nullVector;
}

bool VLVector3D::isPerpendicular(const VLVector3D &other, double tol) const
{
    return std::fabs(dotProduct(other)) <= tol;
}

QString VLVector3D::toString() const
{
    // Ten significant digits per component.
    return QStringLiteral("Coord (") + QString::number(x, 'g', 10) + QStringLiteral(", ")
        + QString::number(y, 'g', 10) + QStringLiteral(", ") + QString::number(z, 'g', 10)
        + QStringLiteral(")");
}

HostXYZ VLVector3D::toXYZ() const
{
    return HostXYZ{x, y, z};
}

QDebug operator<<(QDebug dbg, const VLVector3D &v)
{
    QDebugStateSaver saver(dbg);
    dbg.noquote().nospace() << v.toString();
    return dbg;
}
