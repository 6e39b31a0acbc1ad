/*
 * Moves a host element set from its own frame into a working frame and back. The constructor fixes
 * both frames once: the lowest point of the considered elements becomes the origin, a chosen
 * element gives the source axes, and the plane's angle and normal pick the target axes. These are
 * turned by the mean plan inclination for a vertical plane, the plane's own axes mapped onto
 * global x and y for an inclined one, or left unchanged otherwise. rotateToPlanXY and
 * rotateToInitialPlan hand the same frames to the host in opposite order.
 */
#include "geometry/Transformation.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostPoints.h"
#include "foundation/services/LogWriter.h"
#include "geometry/GeometryLogging.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"

#include <QVector3D>

#include <cmath>

namespace {
constexpr double halfPi = 1.5707963267948966;
constexpr double planeAngleTolerance = 0.01;

// The candidate is strictly lower: by z beyond 0.01, else by y beyond 0.01,
// else by x.
bool isLower(const HostXYZ &candidate, const HostXYZ &current)
{
    // Heights within 0.01 count as equal and fall through to y, then x: z 0.005 against 0 decides
    // nothing.
    if (std::fabs(candidate.z - current.z) > Tolerance::ordering)
        return candidate.z < current.z;
    if (std::fabs(candidate.y - current.y) > Tolerance::ordering)
        return candidate.y < current.y;
    return candidate.x < current.x;
}

bool isSmall(double value)
{
    return std::fabs(value) <= Tolerance::singleEpsilon;
}

HostXYZ turnedAboutZ(const HostXYZ &v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return HostXYZ{c * v.x - s * v.y, c * v.y + s * v.x, v.z};
}

HostXYZ widened(const QVector3D &v)
{
    return HostXYZ{static_cast<double>(v.x()), static_cast<double>(v.y()),
                   static_cast<double>(v.z())};
}

bool isFinite(const HostXYZ &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Axes the host can move by: finite, and spanning a plane.
bool areUsableAxes(const HostXYZ &x, const HostXYZ &y)
{
    if (!isFinite(x) || !isFinite(y))
        return false;
    // The cross product's length over the product of the lengths is the sine of the angle between
    // the axes, so the test holds at any scale and fails for a zero axis.
    const HostXYZ cross{x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x};
    return vectorLength(cross) > Tolerance::singleEpsilon * vectorLength(x) * vectorLength(y);
}
} // namespace

Transformation::Transformation(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *elements,
                               ExclusionTest isExcluded, double planeAngle, double nx, double ny,
                               double nz)
    : m_elements(elements), m_factory(factory)
{
    writeLog(QStringLiteral("new (Transformation)"), this);
    if (!isExcluded) {
        isExcluded = [factory](quint64 id) { return isExcludedKind(factory, id); };
    }
    buildFrames(isExcluded, planeAngle, nx, ny, nz);
}

Transformation::~Transformation()
{
    writeLog(QStringLiteral("delete (Transformation)"), this);
}

bool Transformation::isExcludedKind(ISyAPI3DControllerFactory *factory, quint64 id)
{
    const ISyAPI3DElementType *type = factory->getAttributeController()->getElementType(id);
    // Excluded only when the host knows the type and it tests true for 8 or 9.
    return type && (type->test(8) || type->test(9));
}

void Transformation::buildFrames(const ExclusionTest &isExcluded, double planeAngle, double nx,
                                 double ny, double nz)
{
    if (!m_factory || !m_elements || m_elements->count() == 0)
        return;
    ISyAPI3DGeometryController *geometry = m_factory->getGeometryController();

    // The first element seeds both the origin and the reference even if the loop then skips it, so
    // an all-excluded list keeps its start point and axes.
    quint64 reference = m_elements->at(0);
    m_origin = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, reference);
    int count = 0;
    double angleSum = 0.0;
    for (int i = 0; i < m_elements->count(); ++i) {
        const quint64 id = m_elements->at(i);
        if (isExcluded(id) || isSupportElement(m_factory, id, true))
            continue;
        const HostXYZ s = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, id);
        const HostXYZ e = readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, id);
        if (isLower(s, m_origin))
            m_origin = s;
        if (isLower(e, m_origin))
            m_origin = e;
        // Elements vertical in plan still move the origin but add no inclination, which
        // atanOrRightAngle would put at π/2.
        if (isSmall(s.x - e.x) && isSmall(s.y - e.y))
            continue; // vertical in plan
        ++count;
        angleSum += inclinationInPlane(s, e, QStringLiteral("Z"), false);
        const HostXYZ x = readHostPoint(geometry, &ISyAPI3DGeometryController::getXAxis, id);
        const HostXYZ y = readHostPoint(geometry, &ISyAPI3DGeometryController::getYAxis, id);
        // The last considered element whose y axis is level becomes the reference; on a
        // non-horizontal plane its x axis must also not be level.
        if (isSmall(y.z) && (std::fabs(planeAngle) <= planeAngleTolerance || !isSmall(x.z)))
            reference = id;
    }
    m_xAxis = readHostPoint(geometry, &ISyAPI3DGeometryController::getXAxis, reference);
    m_yAxis = readHostPoint(geometry, &ISyAPI3DGeometryController::getYAxis, reference);

    const bool horizontal = std::fabs(planeAngle) <= planeAngleTolerance;
    // A vertical plane turns the source axes by the mean inclination; a horizontal plane, or an
    // inclined one whose axes fail, keeps target and source equal; otherwise setInclinedFrame has
    // set all four axes.
    if (isVerticalPlane(planeAngle, nz)) {
        // Without a considered element that is not vertical in plan the mean
        // inclination is taken as 0: the axes stay as they are.
        const double mean = count > 0 ? angleSum / count : 0.0;
        m_targetXAxis = turnedAboutZ(m_xAxis, mean);
        m_targetYAxis = turnedAboutZ(m_yAxis, mean);
    } else if (horizontal || !setInclinedFrame(nx, ny, nz)) {
        m_targetXAxis = m_xAxis;
        m_targetYAxis = m_yAxis;
    }
}

bool Transformation::isVerticalPlane(double planeAngle, double nz)
{
    const bool horizontal = std::fabs(planeAngle) <= planeAngleTolerance;
    // A plane whose normal has no height is vertical, whatever its angle says.
    return std::fabs(planeAngle - halfPi) <= planeAngleTolerance || (!horizontal && isSmall(nz));
}

// Reached from buildFrames only when the plane is neither horizontal nor vertical, so |nz| exceeds
// the tolerance and the divisions stay finite.
bool Transformation::setInclinedFrame(double nx, double ny, double nz)
{
    // The line of greatest slope of the plane, pointing upwards.
    const QVector3D slope(static_cast<float>(-nx / nz), static_cast<float>(-ny / nz),
                          static_cast<float>((nx * nx + ny * ny) / (nz * nz)));
    // slope dotted with n is zero, so it lies in the plane. n (0,1,1) gives slope (0,-1,1), x =
    // slope × n normalized as (-1,0,0) and y = n × x as (0,-1,1)/√2: x runs level, y up the slope.
    const QVector3D n(static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz));
    const QVector3D x = QVector3D::normal(slope, n);
    const QVector3D y = QVector3D::normal(n, x);
    const HostXYZ xAxis = widened(x);
    const HostXYZ yAxis = widened(y);
    // A normal that is (nearly) vertical has no slope: the plane is horizontal.
    if (!areUsableAxes(xAxis, yAxis))
        return false;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
    m_targetXAxis = HostXYZ{1.0, 0.0, 0.0};
    m_targetYAxis = HostXYZ{0.0, 1.0, 0.0};
    return true;
}

// Both origins must be finite and both axis pairs must span a plane; transform checks this before
// each call to the host.
bool Transformation::framesAreUsable() const
{
    return isFinite(m_origin) && isFinite(m_targetOrigin) && areUsableAxes(m_xAxis, m_yAxis)
        && areUsableAxes(m_targetXAxis, m_targetYAxis);
}

void Transformation::rotateToPlanXY() const
{
    transform(m_origin, m_xAxis, m_yAxis, m_targetOrigin, m_targetXAxis, m_targetYAxis);
}

// The reverse of rotateToPlanXY, with the source and target frames swapped.
void Transformation::rotateToInitialPlan() const
{
    transform(m_targetOrigin, m_targetXAxis, m_targetYAxis, m_origin, m_xAxis, m_yAxis);
}

void Transformation::transform(const HostXYZ &fromOrigin, const HostXYZ &fromX,
                               const HostXYZ &fromY, const HostXYZ &toOrigin, const HostXYZ &toX,
                               const HostXYZ &toY) const
{
    if (!m_factory || !m_elements || m_elements->count() == 0)
        return;
    if (!framesAreUsable()) {
        qCDebug(lcGeometry) << "Transformation::transform: no usable frame, the elements stay in place";
        return;
    }
    // The host takes the six frame vectors by pointer; they live in this array for the length of
    // the call, ordered from origin, x, y, then to origin, x, y.
    HostXYZ frames[6] = {fromOrigin, fromX, fromY, toOrigin, toX, toY};
    m_factory->getElementController()->transformElements(m_elements, &frames[0], &frames[1],
                                                         &frames[2], &frames[3], &frames[4],
                                                         &frames[5]);
}
