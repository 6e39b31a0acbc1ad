/*
 * Carries the plane-frame study from the user's pick to a built model. updateStudy reads a
 * selection in the configured mode, deriving the plane coefficients and study plane from the first
 * element, through planeAxesFromReference directly or inside filterSelectionToPlane. It refuses
 * the selection when setPlaneThroughPoints marked the plane undetermined, when canTurnPlane fails
 * or when checkSelectionInPlane rejects an element. buildTurnedModel then turns the selection onto
 * the XY plane, runs buildModel's fixed sequence of steps and turns the elements back through a
 * scope guard. The same plane coefficients and angle later drive default loads, exported
 * properties and toStudyPlane.
 */
#include "eskol/EskolBoxStudy2D.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostPoints.h"
#include "foundation/host/HostSequence.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/UserInputBlocker.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "geometry/Transformation.h"
#include "model/HostControllers.h"
#include "model/PropertyWriters.h"
#include "projectdata/DataProject.h"

#include <cmath>

namespace {

// Layout id that makes usesVerticalPlane true whatever the plane coefficients are.
const QString layoutVertical = QStringLiteral("2DVerticalExpress");
// Three points closer to a line than this (the length of the cross product of the two plane
// directions, mm²) make no plane.
constexpr double smallestPlaneSpan = 1e-6;

// Turns the elements back onto their place when the scope ends, whichever way it ends.
class TurnedBack
{
public:
    // Holds only a reference, so the Transformation must outlive the guard; buildTurnedModel
    // ensures this by declaring the guard after it.
    explicit TurnedBack(const Transformation &turn) : m_turn(turn) {}
    // Runs on a normal return and also when an exception leaves the model build, so the host
    // elements do not stay turned.
    ~TurnedBack()
    {
        writeLog(QStringLiteral("ETUDE - Rotation Elements dans plan initial (updateStudy) "));
        m_turn.rotateToInitialPlan();
    }
    TurnedBack(const TurnedBack &) = delete;
    TurnedBack &operator=(const TurnedBack &) = delete;

private:
    const Transformation &m_turn;
};

} // namespace

EskolBoxStudy2D::EskolBoxStudy2D(EskolBoxProject *project, quint64 id, const QString &label,
                                 const QString &layoutId, const QString &version, const QString &uId)
    : EskolBoxStudy(project, frame2DType, id, label, version, uId, layoutId)
{
}

EskolBoxStudy2D::~EskolBoxStudy2D() = default;

bool EskolBoxStudy2D::updateStudy(bool *cancelled)
{
    bool userCancelled = false;
    // Reset first so that only a plane failure in this run refuses the selection. It is tested
    // before the cancel and empty tests, so a degenerate plane shows the status message even when
    // the user then cancelled.
    m_planeUndetermined = false;
    const int mode = configuration()->selectionType();
    ISyAPI3DElementIDList *selection = readSelection(mode, &userCancelled);
    if (!userCancelled && !isElementListEmpty(selection)) {
        // In manual mode the user picked the whole plane, so only the first element derives it.
        // Other modes have already gathered the plane and let the user adjust the gathered
        // elements, which the prompt receives as its candidates.
        if (mode == Manual)
            planeAxesFromReference(selection->at(0), true);
        else
            selection = promptSelection(m_translate->adjustSelectionOf2DPlane, &userCancelled, 0,
                                        false, selection);
    }
    // The cancel flag is reported before any refusal, so callers learn of a cancel even when false
    // comes from a later test.
    if (cancelled)
        *cancelled = userCancelled;
    if (m_planeUndetermined)
        return refuseSelection();
    if (userCancelled || isElementListEmpty(selection))
        return false;
    if (!canTurnPlane(selection) || !checkSelectionInPlane(selection))
        return refuseSelection();
    keepPartLinkMap();
    const HostControllers &host = hostControllers();
    // Without a visualization controller the deactivation is skipped, but the model is still
    // built.
    if (host.visualization) {
        host.visualization->deactivateElements(selection);
        host.visualization->refresh();
    }
    buildTurnedModel(selection);
    return true;
}

bool EskolBoxStudy2D::refuseSelection()
{
    showStatusMessage(m_translate->selectionNotPlane, nullptr, StatusInformation);
    return false;
}

ISyAPI3DElementIDList *EskolBoxStudy2D::readSelection(int mode, bool *cancelled)
{
    // Manual mode asks for at least one element and returns the pick without the plane filter.
    if (mode == Manual)
        return promptSelection(m_translate->selectAllPartsOf2DPlane, cancelled, 1, true, nullptr);
    // Automatic mode and any unlisted mode fall to the non-vertical-part prompt. criterionOf gives
    // those modes an empty criterion, so the plane filter then keeps elements of any group or
    // colour.
    const QString &prompt = mode == BySubgroup ? m_translate->selectPartOfSubGroup
                          : mode == ByGroup    ? m_translate->selectPartOfGroup
                          : mode == ByColour   ? m_translate->selectPartOfColour
                                               : m_translate->selectNonVerticalPartOf2DPlane;
    ISyAPI3DElementIDList *picked = promptSelection(prompt, cancelled, 1, true, nullptr);
    // A cancelled pick skips the plane filter.
    if (*cancelled)
        return picked;
    ISyAPI3DElementIDList *selection = filterSelectionToPlane(picked, mode, true);
    // The general plane tries the plane of the element's x and z axes when that of its x and y
    // axes holds nothing else.
    if (selection && selection->count() == 1 && m_type == frame2DType
        && m_layoutId == QLatin1String("2DGeneral"))
        selection = filterSelectionToPlane(picked, mode, false);
    return selection;
}

ISyAPI3DElementIDList *EskolBoxStudy2D::promptSelection(const QString &prompt, bool *cancelled,
                                                        int minimum, bool deactivateAfterPick,
                                                        const ISyAPI3DElementIDList *candidates)
{
    return promptSelectElements(hostControllers().factory, prompt, m_logView, cancelled, minimum, 0,
                                deactivateAfterPick, candidates);
}

bool EskolBoxStudy2D::canTurnPlane(const ISyAPI3DElementIDList *selection) const
{
    // The coefficients must form a finite unit normal within 1e-6 of length 1. Coefficients left
    // at zero give length 0 and refuse the turn.
    const double normal = std::sqrt(m_planeA * m_planeA + m_planeB * m_planeB + m_planeC * m_planeC);
    if (!std::isfinite(normal) || !std::isfinite(m_planeD) || std::fabs(normal - 1.0) > 1e-6)
        return false;
    if (!Transformation::isVerticalPlane(m_planeAngle, m_planeC))
        return true;
    // A vertical plane takes its direction from the elements that run across the plan.
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    for (int i = 0; i < selection->count(); ++i) {
        const SyElementId element = selection->at(i);
        if (isExcluded(element) || isSupportElement(factory, element, true))
            continue;
        const HostXYZ start = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, element);
        const HostXYZ end = readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, element);
        // An element counts when its start and end differ in x or y by more than
        // Tolerance::singleEpsilon. A member from (0,0,0) to (0,0,3000) does not count.
        if (std::fabs(start.x - end.x) > Tolerance::singleEpsilon
            || std::fabs(start.y - end.y) > Tolerance::singleEpsilon)
            return true;
    }
    // Every usable element is vertical, excluded or a support, so the vertical plane has nothing
    // to take its direction from.
    return false;
}

void EskolBoxStudy2D::buildTurnedModel(const ISyAPI3DElementIDList *selection)
{
    const HostControllers &host = hostControllers();
    // No click may start anything while the user's elements stand turned.
    const UserInputBlocker noInput;
    const HostSequence sequence(host.utility);
    writeLog(QStringLiteral("ETUDE - Rotation Element dans plan X/Y (updateStudy) "));
    const Transformation turn(host.factory, selection,
                              [this](quint64 element) { return isExcluded(element); },
                              m_planeAngle, m_planeA, m_planeB, m_planeC);
    // Locals are destroyed in reverse order. turnedBack therefore turns the elements back first,
    // while the host sequence and the input block still hold; turn, sequence and noInput go after
    // it.
    const TurnedBack turnedBack(turn);
    turn.rotateToPlanXY();
    buildModel(selection);
}

void EskolBoxStudy2D::buildModel(const ISyAPI3DElementIDList *selection)
{
    const DataProject *options = analysisOptions();
    // A missing options object reads as every option off. findContacts, simplifyModel and
    // deletePartEnds are then skipped, and checkMemberAlignment runs.
    const auto option = [options](bool (DataProject::*getter)() const) {
        return options && (options->*getter)();
    };
    // Pieces and fused duplicates exist before contacts and supports are handled. Faces are
    // aligned and snapped only after surfaces and walls are created.
    createPieces(selection);
    fuseDoubleParts();
    if (option(&DataProject::getExportBrut))
        findContacts();
    attachSupportsToMembers();
    if (option(&DataProject::getCanonique))
        simplifyModel();
    else
        checkMemberAlignment();
    if (option(&DataProject::getDeletePF))
        deletePartEnds();
    createSurfaceAndWall(selection);
    alignFacesToMembers();
    snapFacesToMemberNodes();
    attachRemainingSupports();
    buildWireframe();
    buildStudyLabel(selection);
    // The selection is recorded as the study's elements only when that list exists.
    if (m_studyElements)
        m_studyElements->appendList(selection);
}

bool EskolBoxStudy2D::createDefaultLoads()
{
    addLoadMap(0, 0, 0, m_planeAngle);
    return true;
}

bool EskolBoxStudy2D::importLoadCases(const QString &file, double)
{
    return EskolBoxStudy::importLoadCases(file, m_planeAngle);
}

bool EskolBoxStudy2D::writeExtraProps(XmlDocument &document, XmlElement &study)
{
    // Only a plane kind of 2 adds the extra-properties element. Other kinds leave the study
    // element unchanged and still succeed.
    if (m_planeKind != 2)
        return true;
    XmlElement extra = document.createElement(xmlExtraProps);
    study.appendChild(extra);
    writeDoubleProp(document, extra, cpSlope, m_planeAngle);
    return true;
}

bool EskolBoxStudy2D::writeAttributeTables(XmlDocument &document, XmlElement &parent)
{
    writeEveryAttributeTable(document, parent);
    return true;
}

HostXYZ EskolBoxStudy2D::toStudyPlane(HostXYZ &out, const HostXYZ &point, bool isDirection)
{
    // Worked example: point (10, 20, 30) in a vertical plane gives (20, 30, 0), or (20, 30, 10) as
    // a direction; otherwise it gives (10, 20, 0) or (10, 20, 30). The result is also written into
    // out.
    if (usesVerticalPlane())
        out = HostXYZ{point.y, point.z, isDirection ? point.x : 0.0};
    else
        out = HostXYZ{point.x, point.y, isDirection ? point.z : 0.0};
    return out;
}

bool EskolBoxStudy2D::usesVerticalPlane() const
{
    return m_layoutId == layoutVertical || isVerticalPlane();
}

bool EskolBoxStudy2D::isVerticalPlane() const
{
    // This is the squared length of the normal. The 0.5 threshold keeps coefficients left at zero,
    // before any plane is derived, from counting as vertical.
    const double normal = m_planeA * m_planeA + m_planeB * m_planeB + m_planeC * m_planeC;
    return normal > 0.5 && Transformation::isVerticalPlane(m_planeAngle, m_planeC);
}

void EskolBoxStudy2D::readReferencePoints(SyElementId reference)
{
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    m_firstPoint = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, reference);
    m_secondPoint = readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, reference);
}

bool EskolBoxStudy2D::setPlaneThroughPoints(const HostXYZ &third)
{
    // Worked example: first (0,0,0), second (1000,0,0) and third (0,1000,0) give u=(1000,0,0),
    // v=(0,1000,0), cross (0,0,1e6) and span 1e6, which is a plane. A third point of (2000,0,0)
    // lies on the line, gives a zero cross product and marks the plane undetermined, which
    // updateStudy turns into a refusal.
    const HostXYZ u = m_secondPoint - m_firstPoint;
    const HostXYZ v = third - m_firstPoint;
    const HostXYZ cross{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double span = vectorLength(cross);
    if (!std::isfinite(span) || span <= smallestPlaneSpan) {
        m_planeUndetermined = true;
        return false;
    }
    // The third point and coefficients are written only after the span test, so a failed call
    // leaves the previous plane in place.
    m_thirdPoint = third;
    planeThroughPoints(m_firstPoint, m_secondPoint, m_thirdPoint, m_planeA, m_planeB, m_planeC, m_planeD);
    // The study plane takes the first point as origin and the two normalized edge directions.
    // filterSelectionToPlane uses it for its distance and direction tests.
    m_studyPlane = VLPlan3D(VLPoint3D(m_firstPoint), VLVector3D(u).normalized(), VLVector3D(v).normalized());
    return true;
}
