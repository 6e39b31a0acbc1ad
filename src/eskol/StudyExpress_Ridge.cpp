/*
 * Runs the type-4 ridge study, in which one class covers a principal rafter, a hip and a valley. A
 * principal rafter goes through updateSlopedElement. Otherwise updateHipOrValley picks the member,
 * then two eaves purlins, whose directions give the eaves angle and whose half length gives the
 * load width. It then picks two rafters, whose slopes are kept and whose lower end decides between
 * hip and valley, and the supports are confirmed last. writeBodyConstructionStudy writes a
 * different set of properties for each position type.
 */
#include "eskol/StudyExpress_Ridge.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostPoints.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "geometry/ElementMeasures.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "model/HostControllers.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

#include <cmath>

namespace {

constexpr int kRidgeType = 4;
// Both the purlin prompt and the rafter prompt require exactly this many elements.
constexpr int kPair = 2;

HostXYZ startOf(SyElementId element)
{
    return readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getStartPoint, element);
}

HostXYZ endOf(SyElementId element)
{
    return readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getEndPoint, element);
}

} // namespace

StudyExpress_Ridge::StudyExpress_Ridge(EskolBoxProject *project, quint64 id, const QString &label, int position,
                                       const QString &version, const QString &uId, const QString &layoutId)
    : StudyExpressSingleElement(project, kRidgeType, id, label, version, uId, layoutId),
      m_positionType(position == PrincipalRafter ? PrincipalRafter : Hip)
{
    traceClassCreated("StudyExpress_Ridge", this);
}

StudyExpress_Ridge::~StudyExpress_Ridge()
{
    traceClassDeleted("StudyExpress_Ridge", this);
}

bool StudyExpress_Ridge::updateStudy(bool *cancelled)
{
    if (m_positionType == PrincipalRafter)
        return updateSlopedElement(m_translate->selectRoofParts, cancelled);
    // confirmSupports runs only after every pick in updateHipOrValley has succeeded.
    return updateHipOrValley(cancelled) && confirmSupports(cancelled);
}

bool StudyExpress_Ridge::updateHipOrValley(bool *cancelled)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    const ISyAPI3DElementIDList *picked = promptSelectElements(factory, m_translate->selectDoubleSupportedBeam,
                                                               m_logView, cancelled, 1, 1, true, nullptr);
    // cancelled may be null, so it is tested before it is read; an empty pick fails too.
    if ((cancelled && *cancelled) || isElementListEmpty(picked))
        return false;
    takeElement(picked->at(0));
    const ISyAPI3DElementIDList *purlins =
        pickPair(m_translate->selectEavesPurlins + m_translate->hintEavesPurlins, cancelled);
    if (!purlins)
        return false;
    measureEaves(purlins);
    const ISyAPI3DElementIDList *rafters = pickPair(m_translate->selectTwoRafters + m_translate->hintRafters, cancelled);
    if (!rafters)
        return false;
    measureRafters(rafters);
    return true;
}

ISyAPI3DElementIDList *StudyExpress_Ridge::pickPair(const QString &prompt, bool *cancelled) const
{
    // A local flag receives the cancel state, so the check below works even when the caller passes
    // a null cancelled.
    bool userCancelled = false;
    ISyAPI3DElementIDList *picked = promptSelectElements(hostControllers().factory, prompt, m_logView,
                                                         &userCancelled, kPair, kPair, false, nullptr);
    if (cancelled)
        *cancelled = userCancelled;
    // A cancel, or any count other than two, gives null, which each caller treats as failure.
    return userCancelled || picked->count() != kPair ? nullptr : picked;
}

double StudyExpress_Ridge::distanceFromReferencePlane(const HostXYZ &point) const
{
    // The plane passes through the member's start point and is normal to its y axis; the result is
    // the distance along that axis, made positive.
    const HostXYZ normal = readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getYAxis, m_id);
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    planeFromPointAndNormal(startOf(m_id), normal, a, b, c, d);
    return std::fabs(signedDistanceToPlane(point, a, b, c, d));
}

// The angle between the eaves, each purlin's direction pointing away from the ridge member.
void StudyExpress_Ridge::measureEaves(const ISyAPI3DElementIDList *purlins)
{
    HostXYZ directions[kPair];
    for (int i = 0; i < kPair; ++i) {
        const SyElementId purlin = purlins->at(i);
        directions[i] = readHostPoint(hostControllers().geometry, &ISyAPI3DGeometryController::getXAxis, purlin);
        // The end farther from the plane becomes the head of the direction. A purlin whose start
        // is 3000 away and whose end is 500 away has its x axis reversed.
        if (distanceFromReferencePlane(startOf(purlin)) > distanceFromReferencePlane(endOf(purlin)))
            directions[i] = -directions[i];
    }
    m_eavesAngle = angleBetweenVectors(directions[0], directions[1], false);
    // Half the first purlin's axis length is the load width: a 4000 purlin gives 2000, which is
    // written later as 2.0.
    m_loadWidth = elementAxisLength(hostControllers().factory, purlins->at(0)) * 0.5;
}

// The slopes of both roof slopes; a rafter whose lower end meets the member makes it a valley.
void StudyExpress_Ridge::measureRafters(const ISyAPI3DElementIDList *rafters)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    m_slopePanA = elementSlope(factory, rafters->at(0));
    m_slopePanB = elementSlope(factory, rafters->at(1));
    const HostXYZ start = startOf(rafters->at(0));
    const HostXYZ end = endOf(rafters->at(0));
    // A rafter with equal end heights takes its start as the lower end.
    const bool startIsLower = start.z <= end.z;
    const HostXYZ lower = startIsLower ? start : end;
    const HostXYZ upper = startIsLower ? end : start;
    // Only the first rafter decides. If its lower end lies nearer the member's plane than its
    // upper end, the member is a valley, otherwise a hip, ties included. For example, a lower end
    // 200 away and an upper end 2500 away give Valley.
    m_positionType = distanceFromReferencePlane(lower) < distanceFromReferencePlane(upper) ? Valley : Hip;
}

bool StudyExpress_Ridge::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = appendConstruction(document, study);
    // Every width property below takes this same load width divided by 1000.
    const double width = m_loadWidth / 1000.0;
    switch (m_positionType) {
    case PrincipalRafter:
        writeStringProp(document, construction, cpPositionType, ridgePositionPrincipal);
        writeDoubleProp(document, construction, cpSlope, m_slope);
        writeDoubleProp(document, construction, cpE2, width);
        writeDoubleProp(document, construction, cpE3, width);
        break;
    case Hip:
    case Valley:
        writeStringProp(document, construction, cpPositionType,
                        m_positionType == Hip ? ridgePositionHip : ridgePositionValley);
        writeDoubleProp(document, construction, cpSlopePA, m_slopePanA);
        writeDoubleProp(document, construction, cpSlopePB, m_slopePanB);
        writeDoubleProp(document, construction, cpAngleG, m_eavesAngle);
        // A hip adds its load-zone type along with F2, while a valley writes the width twice, as
        // E1 and F1.
        if (m_positionType == Hip) {
            writeStringProp(document, construction, cpLZoneType, hipLoadZoneType);
            writeDoubleProp(document, construction, cpF2, width);
        } else {
            writeDoubleProp(document, construction, cpE1, width);
            writeDoubleProp(document, construction, cpF1, width);
        }
        break;
    // The constructor and measureRafters set only the three values above, so this branch writes
    // nothing before the base writer.
    default:
        break;
    }
    return EskolBoxStudyExpress::writeBodyConstructionStudy(document, construction);
}
