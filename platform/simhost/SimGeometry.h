// Geometry of the simulated host: vector arithmetic on HostXYZ, rigid motions, the facets of
// solid elements and the contact and collision of two solids.
//
// Tolerance: one tolerance, contactTolerance (0.01 mm), decides every contact question.
// - Two solids collide when their volumes overlap by more than contactTolerance along every
//   separating direction (the separating-axis test of their convex hulls).
// - Two solids are in contact when they do not collide and a facet of one and a facet of the
//   other face each other (opposite normals) in planes no more than contactTolerance apart and
//   overlap in an area larger than contactTolerance squared. The overlap polygons are the
//   contact polygons.
// - Otherwise they are apart.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QVector>

#include <array>

class SimConvexSolid;

namespace SimGeometry {

constexpr double contactTolerance = 0.01;

using Polygon = QVector<HostXYZ>;

HostXYZ add(const HostXYZ &a, const HostXYZ &b);
HostXYZ sub(const HostXYZ &a, const HostXYZ &b);
HostXYZ scale(const HostXYZ &a, double f);
double dot(const HostXYZ &a, const HostXYZ &b);
HostXYZ cross(const HostXYZ &a, const HostXYZ &b);
double norm(const HostXYZ &a);
// The unit vector of a; a itself when its length is 0.
HostXYZ normalized(const HostXYZ &a);
double distance(const HostXYZ &a, const HostXYZ &b);

// The unit normal of a planar polygon by Newell's method (right-hand rule on the point order);
// (0, 0, 0) for a degenerate polygon.
HostXYZ polygonNormal(const Polygon &polygon);
// The area of a planar polygon.
double polygonArea(const Polygon &polygon);

// A right-handed orthonormal frame (x, y, z) from an x direction and a hint for z: y is
// perpendicular to the hint and x, z completes the frame. Without a usable hint z is taken as
// near the global z as possible; a vertical x takes y along the global y.
struct Frame
{
    HostXYZ x;
    HostXYZ y;
    HostXYZ z;
};
Frame frameFromXAndZHint(const HostXYZ &xDirection, const HostXYZ &zHint);
// The orthonormal frame of an x axis and a y axis (y made perpendicular to x).
Frame frameFromXAndY(const HostXYZ &xAxis, const HostXYZ &yAxis);

// A rigid motion p -> R p + t.
class RigidMotion
{
public:
    RigidMotion();
    static RigidMotion translation(const HostXYZ &offset);
    // Turns by `angle` radians about the axis through `point` along `axis`.
    static RigidMotion rotation(const HostXYZ &point, const HostXYZ &axis, double angle);
    // Takes the frame (origin, x, y) onto the frame (targetOrigin, targetX, targetY).
    static RigidMotion frameToFrame(const HostXYZ &origin, const HostXYZ &xAxis, const HostXYZ &yAxis,
                                    const HostXYZ &targetOrigin, const HostXYZ &targetXAxis,
                                    const HostXYZ &targetYAxis);

    HostXYZ applyToPoint(const HostXYZ &p) const;
    HostXYZ applyToVector(const HostXYZ &v) const;

private:
    std::array<std::array<double, 3>, 3> m_r;
    HostXYZ m_t;
};

// A planar facet: its outline (counter-clockwise seen from outside) and holes.
struct Facet
{
    Polygon outline;
    QVector<Polygon> holes;
};

// A solid: a convex prism given by its facets.
struct Solid
{
    QVector<Facet> facets;
};

// The prism of a profile outline in the local x-z plane, extruded across y from -width/2 to
// +width/2 and placed at origin with the frame's axes. Facets: the side face at -y/2 (the
// profile), the side face at +y/2, then one face per profile edge in profile order.
Solid prism(const QVector<std::array<double, 2>> &profileXZ, double width, const HostXYZ &origin,
            const Frame &frame);

// The overlap depth of two solids: the smallest overlap of their projections over the
// separating axes (negative when a gap separates them).
double overlapDepth(const Solid &a, const Solid &b);
bool collide(const Solid &a, const Solid &b);
QVector<Polygon> contactPolygons(const Solid &a, const Solid &b);
bool inContact(const Solid &a, const Solid &b);
// The contact polygons of two colliding solids: each end face of a (a facet across its x axis)
// clipped to the volume of b, kept when an area larger than contactTolerance squared is left.
// A beam whose end runs into its support (a notched joist) gives exactly one: the part of its
// end face inside the support.
QVector<Polygon> collisionPolygons(const Solid &a, const HostXYZ &aXAxis, const Solid &b);

// The same answers for solids already worked out for the tests (SimConvexSolid), bit for bit.
double overlapDepth(const SimConvexSolid &a, const SimConvexSolid &b);
bool collide(const SimConvexSolid &a, const SimConvexSolid &b);
QVector<Polygon> contactPolygons(const SimConvexSolid &a, const SimConvexSolid &b);
bool inContact(const SimConvexSolid &a, const SimConvexSolid &b);
QVector<Polygon> collisionPolygons(const SimConvexSolid &a, const HostXYZ &aXAxis, const SimConvexSolid &b);
// collisionPolygons when the solids collide, contactPolygons otherwise, from one separating-axis
// test.
QVector<Polygon> touchingPolygons(const SimConvexSolid &a, const HostXYZ &aXAxis, const SimConvexSolid &b);

} // namespace SimGeometry
