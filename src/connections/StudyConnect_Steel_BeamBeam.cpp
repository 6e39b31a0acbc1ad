/*
 * Drives the study of two beams of one profile joined end to end by bolted end plates. It covers
 * the selection checks, the joint frame, the exchange-file body, the reading of a result document,
 * and the building of the plates, reinforcements and stiffeners in the host. updateStudy picks the
 * beams, reloads any stored document, lengthens beams trimmed by an earlier build and computes the
 * joint frame from their contact face. A result document is read into m_parameters and into staged
 * values for angle and profile, which documentFitsMembers compares with the members and
 * acceptDocument adopts. buildParts turns m_parameters into part objects and writes the
 * project-data key that retrimJointMembers reads back; createPartsInHost then builds the parts in
 * a local frame and moves them onto the joint.
 */
#include "connections/StudyConnect_Steel_BeamBeam.h"

#include "catalogue/EskolSteelSection.h"
#include "catalogue/SteelSectionCatalogue.h"
#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionTables.h"
#include "connections/LargestFaces.h"
#include "connections/EndPlateJoint.h"
#include "connections/Platine.h"
#include "connections/Raidisseur.h"
#include "connections/Renfort.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLVector3D.h"
#include "model/ContourTools.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/PropertyWriters.h"
#include "model/Section.h"

#include <QMessageBox>
#include <QStringList>

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

const QString kSuffix = QStringLiteral(" par platine");

// Scales each component of v by s; used below for moves along a beam axis.
HostXYZ scaled(const HostXYZ &v, double s)
{
    return HostXYZ{v.x * s, v.y * s, v.z * s};
}

} // namespace

StudyConnect_Steel_BeamBeam::StudyConnect_Steel_BeamBeam(EskolBoxProject *project, quint64 id, const QString &label,
                                                         const QString &version, const QString &uId)
    : SteelConnectionStudy(project, 30, id, label, version, uId, kSuffix)
{
    writeLog(QStringLiteral("new (StudyConnect_Steel_BeamBeam)"));
}

StudyConnect_Steel_BeamBeam::~StudyConnect_Steel_BeamBeam()
{
    writeLog(QStringLiteral("delete (StudyConnect_Steel_BeamBeam)"));
}

// ---- Selection ---------------------------------------------------------------------------------

bool StudyConnect_Steel_BeamBeam::updateStudy(bool *cancelled)
{
    bool profiles = false;
    // profiles receives the pick's profile check and is refused below as an unrecognised steel
    // profile when false; a cancelled or failed pick ends the update before any host query.
    if (!pickJointMembers(cancelled, m_translate->hintBeamAndAlignedBeam, &profiles))
        return false;
    const HostControllers &host = hostControllers();
    const SyElementId beam1 = m_member1.elementId;
    const SyElementId beam2 = m_member2.elementId;
    // Both beams must share a profile name and have parallel Y (width) axes to be accepted.
    const bool sameProfile = m_member1.profileName == m_member2.profileName;
    HostXYZ y1;
    HostXYZ y2;
    host.geometry->getYAxis(beam1, &y1);
    host.geometry->getYAxis(beam2, &y2);
    const bool sameWidth = VLVector3D(y1).isParallel(VLVector3D(y2));

    // The stored document is reloaded before the retrim, which reads m_parameters.tp for the
    // second beam.
    m_storedDocumentLoaded = reloadStoredDocument();
    // The retrim and the frame run even for a selection that is refused below.
    const bool inContact = takeJointFrame(retrimJointMembers());

    QString failure;
    // With recognised, identical profiles, parallel width axes decide between acceptance and the
    // contact refusal; non-parallel axes are refused as incompatible whatever the contact.
    if (!profiles)
        failure = m_translate->steelProfileNotRecognised;
    else if (!sameProfile)
        failure = m_translate->profilesNotIdentical;
    else if (sameWidth && inContact)
        return true;
    else if (sameWidth)
        failure = m_translate->profilesNotInContact;
    else
        failure = m_translate->widthAxesNotCompatible;
    return refuseSelection(failure);
}

void StudyConnect_Steel_BeamBeam::adoptPieceProfiles(const QString &first, const QString &)
{
    // An empty first profile leaves both members' catalogue profiles as they are, unlike
    // adoptHostProfiles, which copies even an empty one; the second profile is ignored in both.
    if (!first.isEmpty()) {
        m_member1.catalogueProfile = first;
        m_member2.catalogueProfile = first;
    }
}

void StudyConnect_Steel_BeamBeam::adoptHostProfiles(const QString &first, const QString &)
{
    m_member1.catalogueProfile = first;
    m_member2.catalogueProfile = first;
}

bool StudyConnect_Steel_BeamBeam::retrimJointMembers()
{
    const HostControllers &host = hostControllers();
    if (!host.elements || !host.geometry || !host.utility)
        return false;
    const SyElementId beam1 = m_member1.elementId;
    const SyElementId beam2 = m_member2.elementId;
    // buildParts stored this key through endPlatePartKey, and it is read here as three
    // '_'-separated fields: "True" when beam 1's joint end is its start, the same for beam 2, and
    // a thickness. Any other field count, or beams already in contact, skip the retrim.
    const QStringList parts = hostText(host.utility->getProjectData(hostChars(m_hostKey))).split(QLatin1Char('_'));
    if (parts.size() == 3 && !host.elements->checkContact(beam1, beam2)) {
        // prepareElementChange covers both beams before either end is moved.
        host.elements->prepareElementChange(hostIdList(host, {beam1, beam2}));
        // Each beam grows at its joint end by thickness / cos(m_jointAngle), since the start point
        // moves against the X axis and the end point along it; a 20 thick plate at 0.2 rad gives
        // 20 / 0.980 ≈ 20.41.
        const auto moveBack = [&](SyElementId beam, bool atStart, double thickness) {
            HostXYZ axis;
            host.geometry->getXAxis(beam, &axis);
            const HostXYZ v = scaled(axis, thickness / std::cos(m_jointAngle));
            const ISyAPI3DElementIDList *one = host.factory->toElementIdList(beam);
            if (atStart)
                host.elements->moveStartPoint(one, scaled(v, -1.0));
            else
                host.elements->moveEndPoint(one, v);
        };
        moveBack(beam1, parts.at(0) == QLatin1String("True"), finiteNumber(parts.at(2)));
        // The second beam goes back by the thickness the design holds now.
        moveBack(beam2, parts.at(1) == QLatin1String("True"), m_parameters.tp);
        // Records that the beams were lengthened; createPartsInHost clears it after a new build.
        m_membersRetrimmed = true;
    }
    // The result is the host's contact test after any move, so a retrim that does not close the
    // gap still returns false.
    return host.elements->checkContact(beam1, beam2);
}

HostXYZ StudyConnect_Steel_BeamBeam::computeJointFrame(SyElementId beam1, SyElementId beam2)
{
    bool found = false;
    const HostXYZ origin = computeJointFrame(beam1, beam2, &found);
    // Without a contact face the origin is returned with every coordinate infinite.
    const double none = std::numeric_limits<double>::infinity();
    return found ? origin : HostXYZ{none, none, none};
}

HostXYZ StudyConnect_Steel_BeamBeam::computeJointFrame(SyElementId beam1, SyElementId beam2, bool *found)
{
    const HostControllers &host = hostControllers();
    *found = false;
    // Every path runs on to endModelChange below; there is no early return between the two calls.
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *joint = hostIdList(host, {beam1, beam2});
    HostXYZ S;
    HostXYZ X1;
    HostXYZ Y1;
    host.geometry->getStartPoint(beam1, &S);
    host.geometry->getXAxis(beam1, &X1);
    host.geometry->getYAxis(beam1, &Y1);
    // Without a usable contact face the origin stays the previous m_jointOrigin, and found stays
    // false.
    HostXYZ origin = m_jointOrigin;
    const ISyAPI3DPolygonList *polygons = host.elements->getContactPolygons(beam1, beam2);
    const VLVector3D n = polygons && polygons->count() > 0
        ? VLFacet3D(polygons->at(largestContactPolygon(polygons)), 0).normal()
        : VLVector3D();
    // A null or non-finite normal, such as one from an empty polygon list, leaves found false.
    if (!n.isNull() && isFinitePoint(n.toXYZ())) {
        // A contact face square to beam 1 keeps beam 1's own axes; otherwise the face normal
        // becomes X and the normalized Z × n becomes Y.
        if (n.isParallel(VLVector3D(X1))) {
            m_jointAxisX = X1;
            m_jointAxisY = Y1;
        } else {
            m_jointAxisX = n.toXYZ();
            m_jointAxisY = VLVector3D(0.0, 0.0, 1.0).crossProduct(n).normalized().toXYZ();
        }
        const HostXYZ globalX{1.0, 0.0, 0.0};
        const HostXYZ globalY{0.0, 1.0, 0.0};
        // The beams are turned about S so the joint axes line up with the global axes, making the
        // contact face's extent axis-aligned. The marker created in that pose is carried back by
        // the inverse transform below, so its start point gives the origin in model coordinates.
        host.elements->transformElements(joint, &S, &m_jointAxisX, &m_jointAxisY, &S, &globalX, &globalY);
        const PolygonExtent face = largestContactExtent(host, beam1, beam2);
        // The origin is the middle of the face in X and Y at its lowest Z; e.g. X from 100 to 300,
        // Y from -50 to 50 and Z from 0 to 400 give (200, 0, 0).
        const HostXYZ turned{(face.lowest.x + face.highest.x) / 2.0, (face.lowest.y + face.highest.y) / 2.0,
                             face.lowest.z};
        const SyElementId marker = face.valid ? host.elements->createPointElement(turned) : 0;
        if (marker != 0)
            joint->append(marker);
        host.elements->transformElements(joint, &S, &globalX, &globalY, &S, &m_jointAxisX, &m_jointAxisY);
        if (marker != 0) {
            host.geometry->getStartPoint(marker, &origin);
            // The marker is read and then deleted at once, so it does not stay in the model.
            host.elements->deleteElements(host.factory->toElementIdList(marker));
            *found = isFinitePoint(origin);
        }
    }
    if (*found) {
        m_member1AtStart = startIsNearer(host, beam1, origin);
        m_member2AtStart = startIsNearer(host, beam2, origin);
        HostXYZ x2;
        HostXYZ start;
        HostXYZ end;
        host.geometry->getXAxis(beam1, &X1);
        host.geometry->getXAxis(beam2, &x2);
        host.geometry->getStartPoint(beam1, &start);
        host.geometry->getEndPoint(beam1, &end);
        // Positive when beam 1 falls away from the joint.
        m_jointAngle = VLVector3D(X1).isParallel(VLVector3D(x2)) ? 0.0
            : m_member1AtStart ? slopeBetween(host, beam1, end, start)
                               : slopeBetween(host, beam1, start, end);
    }
    host.utility->endModelChange();
    // m_frameFound gates createPartsInHost.
    m_frameFound = *found;
    return origin;
}

// ---- The exchange file ---------------------------------------------------------------------------

bool StudyConnect_Steel_BeamBeam::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    const EndPlateParameters &p = m_parameters;
    XmlElement construction = document.createElement(QStringLiteral("Construction"));
    parent.appendChild(construction);
    // B_Angle is written before the check below, so without a stored document the Construction
    // element holds only the angle and the call returns false.
    writeDoubleProp(document, construction, QStringLiteral("B_Angle"), m_jointAngle);
    if (!m_storedDocumentLoaded)
        return false;
    p.writeEndPlate(document, construction);
    writeStringProp(document, construction, QStringLiteral("Up_Type"), extensionTypeText(p.upper.type));
    p.writeSide(document, construction, true);
    writeStringProp(document, construction, QStringLiteral("Dn_Type"), extensionTypeText(p.lower.type));
    p.writeSide(document, construction, false);
    if (p.lower.type == ReinforcementHaunch) {
        writeBoolProp(document, construction, QStringLiteral("Stiff_In"), p.tsb > 0.0);
        // Lengths go out divided by 1000, e.g. a tsb of 12 is written as 0.012.
        writeDoubleProp(document, construction, QStringLiteral("tsb"), p.tsb / 1000.0);
    } else {
        // Without a lower haunch, the stiffener entries say there is none: Stiff_In is false and
        // tsb is the integer 0.
        writeBoolProp(document, construction, QStringLiteral("Stiff_In"), false);
        writeIntProp(document, construction, QStringLiteral("tsb"), 0);
    }
    writeStringProp(document, construction, QStringLiteral("Stiff_M_LibraryTable"), steelStandardText(p.stiffLibrary));
    writeStringProp(document, construction, QStringLiteral("Stiff_M_UniqueId"), steelGradeText(p.stiffGrade));
    p.writeBolts(document, construction);
    return true;
}

// ---- The connection document -------------------------------------------------------------------

bool StudyConnect_Steel_BeamBeam::parseConnectionDocument(XmlDocument &document, bool check)
{
    // The staged profile and angle start from the members' current values, so a document that sets
    // neither still passes documentFitsMembers.
    m_documentProfile = m_member1.catalogueProfile;
    m_documentAngle = m_jointAngle;
    return readResultDocument(document, check, m_parameters);
}

void StudyConnect_Steel_BeamBeam::startDimensions()
{
    m_parameters.startDimensions();
}

bool StudyConnect_Steel_BeamBeam::readDimension(const QString &name, const QString &text)
{
    // The angle pointer given is the staged m_documentAngle; among the document readers, only
    // acceptDocument changes m_jointAngle.
    return m_parameters.readDimension(name, text, &m_documentAngle, m_documentValues);
}

QString StudyConnect_Steel_BeamBeam::documentRefusal() const
{
    return m_parameters.gridRefusal();
}

QString StudyConnect_Steel_BeamBeam::placementRefusal() const
{
    // The plate height for the row check uses the document's angle, so the rows are judged against
    // the plate the document describes.
    return m_parameters.rowsRefusal(m_parameters.plateHeight(m_member1.height, m_documentAngle));
}

void StudyConnect_Steel_BeamBeam::readMaterialTable(const QString &, const QString &family, const QString &name)
{
    // The steel standard and grade go straight into member 1 rather than into staged values.
    m_member1.steelStandard = steelStandardCode(family);
    m_member1.steelGrade = steelGradeCode(name);
}

void StudyConnect_Steel_BeamBeam::readSectionTable(const QString &, const QString &family, const QString &name)
{
    m_member1.profileFamily = profileFamilyCode(family);
    // The family goes to member 1 at once, while the profile name is staged for
    // documentFitsMembers.
    m_documentProfile = name;
}

void StudyConnect_Steel_BeamBeam::finishDocument()
{
    applyHaunchRule(m_parameters.upper.Lj, m_parameters.lower.Lj,
                    m_parameters.upper.type == ReinforcementHaunch, m_parameters.lower.type == ReinforcementHaunch);
}

bool StudyConnect_Steel_BeamBeam::documentFitsMembers() const
{
    // Fits when the angles differ by at most 0.01 rad and the profile names match exactly; e.g.
    // 0.105 against 0.100 fits, while 0.115 does not.
    return std::abs(m_jointAngle - m_documentAngle) <= 0.01 && m_documentProfile == m_member1.catalogueProfile;
}

void StudyConnect_Steel_BeamBeam::acceptDocument()
{
    m_jointAngle = m_documentAngle;
    m_member1.catalogueProfile = m_documentProfile;
}

// ---- Parts -------------------------------------------------------------------------------------

void StudyConnect_Steel_BeamBeam::buildParts()
{
    const HostControllers &host = hostControllers();
    const EndPlateParameters &p = m_parameters;
    // Every part takes the colour of beam 1.
    const int colour = host.visualization->getColor(m_member1.elementId);
    // This key is what retrimJointMembers reads back on a later update to lengthen the beams
    // again.
    host.utility->setProjectData(hostChars(m_hostKey),
                                 hostChars(endPlatePartKey(m_member1AtStart, m_member2AtStart, p.tp)));
    // Every reinforcement takes beam 1's steel grade, including those on the second beam.
    const int grade = m_member1.steelGrade;
    // Each part receives its own integer from 2 to 7; createPartsInHost passes 4 and 5 to
    // offsetForPosition of the lower reinforcements.
    m_upper1 = p.buildReinforcement(host.factory, true, 2, colour, m_jointAngle, m_member1, grade);
    m_upper2 = p.buildReinforcement(host.factory, true, 3, colour, m_jointAngle, m_member2, grade);
    m_lower1 = p.buildReinforcement(host.factory, false, 4, colour, m_jointAngle, m_member1, grade);
    m_lower2 = p.buildReinforcement(host.factory, false, 5, colour, m_jointAngle, m_member2, grade);
    // Both plates share one height, derived from beam 1's height and the joint angle.
    const double hp = p.plateHeight(m_member1.height, m_jointAngle);
    m_firstPlate = p.buildPlate(host.factory, colour, hp, 6, false, 0.0);
    // The bolts of the second plate cross both plates.
    m_secondPlate = p.buildPlate(host.factory, colour, hp, 7, true, p.tp);
    // Web stiffeners are made only with a lower haunch and a positive tsb; otherwise both stay
    // null and createPartsInHost skips them.
    const bool webStiffeners = p.tsb > 0.0 && p.lower.type == ReinforcementHaunch;
    m_webStiffener1 = webStiffeners ? std::make_unique<Raidisseur>(host.factory, p.stiffGrade, colour, m_member1.width,
                                                                   m_member1.height, p.tsb, 6)
                                    : nullptr;
    m_webStiffener2 = webStiffeners ? std::make_unique<Raidisseur>(host.factory, p.stiffGrade, colour, m_member2.width,
                                                                   m_member2.height, p.tsb, 7)
                                    : nullptr;
}

void StudyConnect_Steel_BeamBeam::createPartsInHost()
{
    const HostControllers &host = hostControllers();
    // Without a joint to build at, the parts of the earlier build stay.
    if (!m_firstPlate || !m_secondPlate || !m_frameFound)
        return;
    // The earlier parts are removed only once a new build is sure to follow.
    deleteHostParts(false);
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *all = host.factory->createElementIdList();
    ISyAPI3DElementIDList *plates = host.factory->createElementIdList();
    ISyAPI3DElementIDList *stiffeners = host.factory->createElementIdList();
    // The stiffeners are built first, each against its plate and at the offset its lower
    // reinforcement gives.
    if (m_webStiffener1 && m_webStiffener2) {
        for (const auto &[stiffener, plate, lower, position] :
             {std::tuple{m_webStiffener1.get(), m_firstPlate.get(), m_lower1.get(), 4},
              std::tuple{m_webStiffener2.get(), m_secondPlate.get(), m_lower2.get(), 5}}) {
            appendIds(all, stiffener->createInHost(*plate, lower->offsetForPosition(position), m_jointAngle));
            keepPart(stiffener->elementId(), m_translate->stiffenerPart, stiffeners);
        }
    }
    // Lower reinforcements are built before upper ones, and each one's refused parts are reported
    // through noteRefusedParts.
    for (const auto &[reinforcement, plate] :
         {std::pair{m_lower1.get(), m_firstPlate.get()}, std::pair{m_lower2.get(), m_secondPlate.get()},
          std::pair{m_upper1.get(), m_firstPlate.get()}, std::pair{m_upper2.get(), m_secondPlate.get()}}) {
        appendIds(all, reinforcement->createInHost(*plate));
        noteRefusedParts(reinforcement->refusedParts());
    }
    for (Platine *plate : {m_firstPlate.get(), m_secondPlate.get()}) {
        appendIds(all, plate->createInHost());
        keepPart(plate->plateElementId(), m_translate->endPlatePart, plates);
    }
    const Configuration *settings = configuration();
    // Parts get the beam-beam subgroup, the configured connect attribute (0 without a
    // configuration) and the host key.
    finishSteelConnectionParts(host, all, m_translate->beamBeamSubgroup, settings ? settings->connectAttribute() : 0,
                               m_hostKey);
    tagHostElements(all);
    // Everything so far is built in a local frame at the origin with global axes; the move and the
    // transform below run after endModelChange.
    host.utility->endModelChange();

    // The parts drop by the lower reinforcement's height and extra length plus the plate thickness
    // times tan of the angle; e.g. 150 + 20 + 20 × tan 0.1 ≈ 172.01.
    const double drop = m_lower1->plateHeight() + m_lower1->extraLength()
        + m_firstPlate->thickness() * std::tan(m_jointAngle);
    host.elements->moveElements(all, HostXYZ{0.0, 0.0, -drop});
    const HostXYZ localOrigin{0.0, 0.0, 0.0};
    const HostXYZ localX{1.0, 0.0, 0.0};
    const HostXYZ localY{0.0, 1.0, 0.0};
    // Maps the local frame onto the joint origin and axes found by computeJointFrame.
    host.elements->transformElements(all, &localOrigin, &localX, &localY, &m_jointOrigin, &m_jointAxisX, &m_jointAxisY);
    ISyAPI3DElementIDList *members = hostIdList(host, {m_member1.elementId, m_member2.elementId});
    // The members are fitted against the stiffeners and the plates against the members, each only
    // when that list has parts.
    if (stiffeners->count() > 0)
        host.elements->fitElements(members, stiffeners, 1);
    if (plates->count() > 0)
        host.elements->fitElements(plates, members, 1);
    // The retrim flag is cleared once the new parts stand at the joint.
    m_membersRetrimmed = false;
    host.visualization->refresh();
}
