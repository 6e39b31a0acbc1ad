/*
 * Runs the type-3 purlin study, where each step of finding the slope depends on the result of the
 * step before it. updateStudy picks the purlin and its load width. When a second purlin comes
 * back, slopeFromNeighbour takes the slope from the height difference between the two.
 * mountingFromAxis then marks the purlin plumb when its local z axis is vertical, or tilted
 * otherwise; a tilted purlin with no slope yet takes its slope from that axis. A plumb purlin
 * whose slope is still zero prompts for a roof element to read the slope from, and the supports
 * are confirmed last.
 */
#include "eskol/StudyExpress_Purlin.h"

#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostPoints.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "geometry/ElementMeasures.h"
#include "geometry/Tools3D.h"
#include "model/HostControllers.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPurlinType = 3;
// One tolerance serves coordinate differences, axis components and angles alike.
constexpr double kZero = 1e-5;

bool isZero(double value)
{
    return std::fabs(value) <= kZero;
}

// The element's start and end points lie at one height.
bool runsHorizontally(ISyAPI3DGeometryController *geometry, SyElementId element)
{
    const HostXYZ start = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, element);
    const HostXYZ end = readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, element);
    // Only the heights of the two ends are compared; a purlin that changes height along its length
    // fails the test.
    return isZero(start.z - end.z);
}

} // namespace

StudyExpress_Purlin::StudyExpress_Purlin(EskolBoxProject *project, quint64 id, const QString &label,
                                         const QString &version, const QString &uId, const QString &layoutId)
    : StudyExpressSingleElement(project, kPurlinType, id, label, version, uId, layoutId)
{
    traceClassCreated("StudyExpress_Purlin", this);
}

StudyExpress_Purlin::~StudyExpress_Purlin()
{
    traceClassDeleted("StudyExpress_Purlin", this);
}

bool StudyExpress_Purlin::updateStudy(bool *cancelled)
{
    SyElementId second = 0;
    if (!selectElementAndLoadWidth(m_translate->selectPurlins, cancelled, &second))
        return false;
    // With second still at 0 the neighbour step is skipped, and m_slope carries its value into
    // mountingFromAxis.
    if (second != 0)
        slopeFromNeighbour(second);
    mountingFromAxis();
    // Only a plumb purlin whose slope is still zero needs the roof element; a tilted one has
    // already taken its slope from its axis.
    if (m_mounting == 1 && isZero(m_slope)) {
        ISyAPI3DControllerFactory *factory = hostControllers().factory;
        const SyElementId roof = promptSelectElement(factory, m_translate->selectRoofElement, m_logView, cancelled);
        // Cancelling this pick fails the whole update, even though the load width and the mounting
        // are already set.
        if (roof == SyElementId(-1))
            return false;
        m_slope = elementSlope(factory, roof);
    }
    return confirmSupports(cancelled);
}

void StudyExpress_Purlin::slopeFromNeighbour(SyElementId neighbour)
{
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    // If either purlin changes height along its length, or the spacing is zero, the slope is 0,
    // and the division below is never reached.
    if (!runsHorizontally(geometry, m_id) || !runsHorizontally(geometry, neighbour) || isZero(m_loadWidth)) {
        m_slope = 0.0;
        return;
    }
    // Both heights are read at the start points, which is enough because both purlins run level.
    // For example, a rise of 600 over a load width of 1200 gives asin(0.5), about 0.524 rad.
    const double rise = std::fabs(readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, neighbour).z
                                  - readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, m_id).z);
    // A neighbour straight above gives a ratio of 1 give or take the rounding of the spacing.
    m_slope = std::asin(std::clamp(rise / m_loadWidth, -1.0, 1.0));
}

void StudyExpress_Purlin::mountingFromAxis()
{
    const HostXYZ z = readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getZAxis, m_id);
    // A local z axis equal to (0,0,1), within the tolerance, means the purlin stands plumb.
    if (isZero(z.x) && isZero(z.y) && isZero(z.z - 1.0)) {
        m_mounting = 1;
        return;
    }
    m_mounting = 0;
    // A slope found from a neighbour wins; otherwise the slope is π/2 minus the angle from
    // slopeAngle, made positive. For example, an angle of π/3 gives π/6.
    if (isZero(m_slope))
        m_slope = std::fabs(M_PI_2 - slopeAngle(HostXYZ{0.0, 0.0, 0.0}, z, QStringLiteral("Z"), false));
}

bool StudyExpress_Purlin::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = appendConstruction(document, study);
    // A mounting of 1 is written as the plumb value, and any other value as the tilted one.
    writeStringProp(document, construction, cpPurlinMontage,
                    m_mounting == 1 ? purlinMountingPlumb : purlinMountingTilted);
    writeDoubleProp(document, construction, cpSlope, m_slope);
    writeDoubleProp(document, construction, cpEntraxe, m_loadWidth / 1000.0);
    return EskolBoxStudyExpress::writeBodyConstructionStudy(document, construction);
}
