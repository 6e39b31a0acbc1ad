#pragma once

#include "geometry/IVL3DGeometry.h"
#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"

#include <memory>

// An oriented plane: origin, two in-plane directions and the unit normal
// u × v (zero while the plane is not valid).
class VLPlan3D : public IVL3DGeometry
{
public:
    VLPlan3D();
    // u and v are taken as they are (not normalised).
    VLPlan3D(const VLPoint3D &origin, const VLVector3D &u, const VLVector3D &v);
    VLPlan3D(const VLPlan3D &) = default;
    VLPlan3D &operator=(const VLPlan3D &) = default;
    ~VLPlan3D() override = default;

    virtual void translate(const VLVector3D &vector);
    // Moves the plane along its normal so that it passes through the point.
    virtual void moveTo(const VLPoint3D &point);

    const VLPoint3D &origin() const { return m_origin; }
    const VLVector3D &u() const { return m_u; }
    const VLVector3D &v() const { return m_v; }
    const VLVector3D &normal() const { return m_normal; }

    void setOrigin(const VLPoint3D &point);
    bool setU(const VLVector3D &direction);
    bool setV(const VLVector3D &direction);
    void updateNormal();

    bool isValid() const;
    // Angular test: tol bounds the cosine between the normal and the
    // direction from the origin towards the point.
    bool isInPlan(const VLPoint3D &point, double tol) const;
    bool isDirectionInPlan(const VLVector3D &direction) const;
    bool isPerpendicularTo(const VLVector3D &direction) const;
    bool isSamePlan(const VLPlan3D &other) const;
    // The point moved along the direction into the plane; null when the
    // direction is null or lies in the plane.
    std::unique_ptr<VLPoint3D> projectInPlan(const VLPoint3D &point,
                                             const VLVector3D &direction) const;
    double distance(const VLPoint3D &point) const;
    double signedDistance(const VLPoint3D &point) const;

private:
    bool setDirection(VLVector3D &target, const VLVector3D &other, const VLVector3D &direction);

    VLPoint3D m_origin;
    VLVector3D m_u;
    VLVector3D m_v;
    VLVector3D m_normal;
};
