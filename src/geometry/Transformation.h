#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QtGlobal>

#include <functional>

// The local frame of a 2D study: moves the study's elements from their place
// into a frame whose xy plane is the study plane, and back again.
//
// The source frame starts at the lowest end point of the considered elements;
// the target frame starts at (0, 0, 0). The frames are fixed at construction.
class Transformation
{
public:
    // Answers whether an element takes no part in the frame (the study's
    // project knows which ones: connection parts and some element kinds).
    using ExclusionTest = std::function<bool(quint64)>;

    // planeAngle is the study plane's angle in radians (0 horizontal, π/2
    // vertical), (nx, ny, nz) its normal for an inclined plane. Without an
    // exclusion test, elements answering the host's type test 8 or 9 are
    // excluded.
    Transformation(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *elements,
                   ExclusionTest isExcluded, double planeAngle, double nx, double ny, double nz);
    virtual ~Transformation();

    Transformation(const Transformation &) = delete;
    Transformation &operator=(const Transformation &) = delete;

    // Moves the elements from the source frame onto the target frame.
    void rotateToPlanXY() const;
    // Moves them back.
    void rotateToInitialPlan() const;

    const HostXYZ &origin() const { return m_origin; }
    const HostXYZ &xAxis() const { return m_xAxis; }
    const HostXYZ &yAxis() const { return m_yAxis; }
    const HostXYZ &targetOrigin() const { return m_targetOrigin; }
    const HostXYZ &targetXAxis() const { return m_targetXAxis; }
    const HostXYZ &targetYAxis() const { return m_targetYAxis; }

    // The exclusion by element kind: type test 8 or 9.
    static bool isExcludedKind(ISyAPI3DControllerFactory *factory, quint64 id);
    // The frames keep a plane of that angle and normal height vertical: within 0.01 rad of
    // pi/2, or an inclined plane whose normal has no height.
    static bool isVerticalPlane(double planeAngle, double nz);

private:
    void buildFrames(const ExclusionTest &isExcluded, double planeAngle, double nx, double ny,
                     double nz);
    bool setInclinedFrame(double nx, double ny, double nz);
    void transform(const HostXYZ &fromOrigin, const HostXYZ &fromX, const HostXYZ &fromY,
                   const HostXYZ &toOrigin, const HostXYZ &toX, const HostXYZ &toY) const;
    bool framesAreUsable() const;

    const ISyAPI3DElementIDList *m_elements;
    ISyAPI3DControllerFactory *m_factory;
    HostXYZ m_origin{0.0, 0.0, 0.0};
    HostXYZ m_xAxis{0.0, 0.0, 0.0};
    HostXYZ m_yAxis{0.0, 0.0, 0.0};
    HostXYZ m_targetOrigin{0.0, 0.0, 0.0};
    HostXYZ m_targetXAxis{0.0, 0.0, 0.0};
    HostXYZ m_targetYAxis{0.0, 0.0, 0.0};
};
