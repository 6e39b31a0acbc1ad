/*
 * Designs a bolted two-cleat joint between a beam and a vertical column, with the cleats on either
 * a column flange or the column web. updateStudy picks and checks the two members, reloads any
 * stored document, re-trims the members and records the frame through takeJointFrame.
 * computeJointFrame turns both members so that the cleat side of the column faces global y, finds
 * the contact face there, and sets the joint origin, axes, slope and which member ends meet. The
 * m_jointFlag set in updateStudy is then read by computeJointFrame, writeJointGroup and
 * supportThickness, so updateStudy has to run first.
 */
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"

#include "connections/LargestFaces.h"
#include "foundation/host/HostPoints.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "geometry/VLVector3D.h"
#include "model/HostControllers.h"
#include "model/PropertyWriters.h"

#include <cmath>
#include <limits>

namespace {

const int studyType = 29;

HostXYZ point(HostPointGetter getter, SyElementId element)
{
    return readHostPoint(hostControllers().geometry, getter, element);
}

// The middle of the contact face's extent across y and z at the x of its first point; at
// infinity without a face.
HostXYZ contactFaceCentre(SyElementId beam, SyElementId column)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const ISyAPI3DPolygonList *polygons = hostControllers().elements->getContactPolygons(beam, column);
    // With no contact polygon, y and z are infinite; computeJointFrame detects the missing face
    // with std::isfinite.
    if (!polygons || polygons->count() == 0)
        return {0.0, infinity, infinity};
    // Only the largest contact polygon is used, and x comes from its first vertex alone.
    const ISyAPI3DVertexList *face = polygons->at(largestContactPolygon(polygons));
    HostXYZ first;
    face->at(0, &first);
    double lowY = infinity, lowZ = infinity;
    double highY = -std::numeric_limits<double>::max(), highZ = -std::numeric_limits<double>::max();
    for (int i = 0; i < face->count(); ++i) {
        HostXYZ p;
        face->at(i, &p);
        lowY = std::min(lowY, p.y);
        lowZ = std::min(lowZ, p.z);
        highY = std::max(highY, p.y);
        highZ = std::max(highZ, p.z);
    }
    // This is the centre of the bounding box: vertices with y from -50 to 150 and z from 0 to 300
    // give y 50 and z 150.
    return {first.x, (lowY + highY) / 2.0, (lowZ + highZ) / 2.0};
}

} // namespace

StudyConnect_Steel_BeamColumn_Cleats::StudyConnect_Steel_BeamColumn_Cleats(EskolBoxProject *project, quint64 id,
                                                                           const QString &label,
                                                                           const QString &version,
                                                                           const QString &uId)
    : StudyConnect_Steel_Cleats(project, studyType, id, label, version, uId,
                                Defaults{31.25, 127.0, 22.0, 35.0, 41.75, 96.5})
{
    writeLog(QStringLiteral("new (StudyConnect_Steel_BeamColumn_Cleats)"), this);
}

StudyConnect_Steel_BeamColumn_Cleats::~StudyConnect_Steel_BeamColumn_Cleats()
{
    writeLog(QStringLiteral("delete (StudyConnect_Steel_BeamColumn_Cleats)"), this);
}

bool StudyConnect_Steel_BeamColumn_Cleats::updateStudy(bool *cancelled)
{
    *cancelled = false;
    bool allIHProfiles = false;
    if (!pickJointMembers(cancelled, m_translate->hintBeamAndColumn, &allIHProfiles)) {
        // On failure the trim is reverted, unless the user cancelled, and false is returned.
        if (!*cancelled)
            revertRetrim();
        return false;
    }
    const SyElementId beam = m_member1.elementId;
    const SyElementId column = m_member2.elementId;
    const VLVector3D beamY(point(&ISyAPI3DGeometryController::getYAxis, beam));
    // The column must run along global Z. flange is set when the column and beam width axes are
    // parallel, and m_jointFlag when the column's Z axis is parallel to the beam's width axis.
    const bool vertical = VLVector3D(point(&ISyAPI3DGeometryController::getXAxis, column))
                              .isParallel(VLVector3D(HostXYZ{0.0, 0.0, 1.0}));
    const bool flange = VLVector3D(point(&ISyAPI3DGeometryController::getYAxis, column)).isParallel(beamY);
    m_jointFlag = VLVector3D(point(&ISyAPI3DGeometryController::getZAxis, column)).isParallel(beamY);

    // The stored document is reloaded and the frame taken before any check, so both happen even
    // when the selection is then refused.
    m_storedDocumentLoaded = reloadStoredDocument();
    const bool contact = takeJointFrame(EskolBoxStudyConnect::retrimJointMembers());

    // Checks run in this order, so only the first failing one's message reaches refuseSelection.
    if (!allIHProfiles)
        return refuseSelection(m_translate->steelProfileNotRecognised);
    if (!vertical)
        return refuseSelection(m_translate->columnNotVertical);
    if (!flange && !m_jointFlag)
        return refuseSelection(m_translate->widthAxesNotCompatible);
    if (!contact)
        return refuseSelection(m_translate->profilesNotInContact);
    return true;
}

HostXYZ StudyConnect_Steel_BeamColumn_Cleats::computeJointFrame(SyElementId beam, SyElementId column)
{
    const HostControllers &host = hostControllers();
    // Every turn of the members, the marker and its deletion happen inside one model change.
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *list = host.factory->createElementIdList();
    list->append(beam);
    list->append(column);
    const HostPointGetter sideAxis = m_jointFlag ? &ISyAPI3DGeometryController::getZAxis
                                                 : &ISyAPI3DGeometryController::getYAxis;
    const HostXYZ s = point(&ISyAPI3DGeometryController::getStartPoint, column);
    const HostXYZ x = point(&ISyAPI3DGeometryController::getXAxis, column);
    const HostXYZ side = point(sideAxis, column);
    const HostXYZ y{0.0, 1.0, 0.0};
    // Turns beam and column together about the column start so that the side axis lands on global
    // y while the column's x axis stays put. The same call with the last two frames swapped turns
    // them back.
    host.elements->transformElements(list, &s, &x, &side, &s, &x, &y);

    const HostXYZ p = contactFaceCentre(beam, column);
    if (!std::isfinite(p.y)) {
        // No contact face: the members are turned back and the joint has no origin.
        host.elements->transformElements(list, &s, &x, &y, &s, &x, &side);
        host.utility->endModelChange();
        return p;
    }
    // p is in turned coordinates. A point element placed there is turned back with the members, so
    // its start point later gives the origin in model coordinates.
    const SyElementId marker = host.elements->createPointElement(p);
    list->append(marker);
    // The side flags with the column turned; the axis component is compared exactly.
    const double a = point(m_jointFlag ? &ISyAPI3DGeometryController::getYAxis : &ISyAPI3DGeometryController::getZAxis,
                           column).x;
    const double columnX = point(&ISyAPI3DGeometryController::getStartPoint, column).x;
    // flagX is true when a points from the column start toward the face: a = 1 with the face at
    // larger x, or a = -1 with it at smaller x. An a that is not exactly ±1 leaves both flags
    // false, so both flange axes are negated.
    const bool flagX = (columnX > p.x && a == -1.0) || (p.x > columnX && a == 1.0);
    const bool flagY = (a == 1.0 && flagX) || (a == -1.0 && !flagX);
    host.elements->transformElements(list, &s, &x, &y, &s, &x, &side);

    const HostXYZ beamStart = point(&ISyAPI3DGeometryController::getStartPoint, beam);
    const HostXYZ beamEnd = point(&ISyAPI3DGeometryController::getEndPoint, beam);
    // A member's start is at the joint when its end lies farther from the face centre: start 20
    // away and end 3000 away give true.
    m_member1AtStart = distanceBetweenPoints(beamEnd, p) > distanceBetweenPoints(beamStart, p);
    m_member2AtStart = distanceBetweenPoints(point(&ISyAPI3DGeometryController::getEndPoint, column), p)
                       > distanceBetweenPoints(point(&ISyAPI3DGeometryController::getStartPoint, column), p);
    // The slope is measured from the joint end toward the far end.
    m_jointAngle = m_member1AtStart ? slopeAngle(beamStart, beamEnd, QStringLiteral("Z"), false)
                                    : slopeAngle(beamEnd, beamStart, QStringLiteral("Z"), false);
    const HostXYZ origin = point(&ISyAPI3DGeometryController::getStartPoint, marker);
    // Web joint: the axes follow the beam's own x and y, reversed when the beam's end, not its
    // start, meets the column.
    if (m_jointFlag) {
        const double sign = m_member1AtStart ? 1.0 : -1.0;
        m_jointAxisX = sign * point(&ISyAPI3DGeometryController::getXAxis, beam);
        m_jointAxisY = sign * point(&ISyAPI3DGeometryController::getYAxis, beam);
    } else {
        // Flange joint: the axes follow the column's Z and Y, signed by the flags found in the
        // turned position.
        m_jointAxisX = (flagX ? 1.0 : -1.0) * point(&ISyAPI3DGeometryController::getZAxis, column);
        m_jointAxisY = (flagY ? 1.0 : -1.0) * point(&ISyAPI3DGeometryController::getYAxis, column);
    }
    // Only the marker is deleted; the origin was already read from it.
    host.elements->deleteElements(host.factory->toElementIdList(marker));
    host.utility->endModelChange();
    return origin;
}

void StudyConnect_Steel_BeamColumn_Cleats::writeJointGroup(XmlDocument &document, XmlElement &construction) const
{
    writeBoolProp(document, construction, QStringLiteral("IsWeb"), m_jointFlag);
}

void StudyConnect_Steel_BeamColumn_Cleats::writeCleatLengths(XmlDocument &document, XmlElement &construction) const
{
    // Each length is written at a thousandth of its value, so an m_lc of 127 becomes 0.127.
    writeDoubleProp(document, construction, QStringLiteral("L_ds"), m_ds / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("L_j"), m_j / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("L_Lc"), m_lc / 1000.0);
}

double StudyConnect_Steel_BeamColumn_Cleats::supportThickness() const
{
    // This is the thickness of the column part the cleats bolt onto: the web for a web joint, the
    // flange otherwise. buildParts passes it to each cleat's bolts.
    return m_jointFlag ? m_member2.webThickness : m_member2.flangeThickness;
}
