/*
 * Carries a beam-to-column end plate joint (member 1 the beam, member 2 a vertical column) from
 * picking, through the exchange document, to the host parts. updateStudy checks the pair and
 * frames the joint through computeJointFrame, which records in m_frameFound whether a frame was
 * found. The document readers fill m_parameters and hold the profile names and angle read until
 * acceptDocument adopts them. buildParts makes the reinforcements, end plate and stiffeners from
 * m_parameters and the joint angle. createPartsInHost needs both a built end plate and a found
 * frame; it creates the parts, moves them onto the joint and fits them against the members.
 */
#include "connections/StudyConnect_Steel_BeamColumn.h"

#include "catalogue/EskolSteelSection.h"
#include "catalogue/SteelSectionCatalogue.h"
#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionsLogging.h"
#include "connections/EndPlateJoint.h"
#include "connections/Platine.h"
#include "connections/Raidisseur.h"
#include "connections/Renfort.h"
#include "connections/SteelElementPlacement.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/VLVector3D.h"
#include "model/ContourTools.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "model/PropertyWriters.h"
#include "model/Section.h"

#include <QMessageBox>

#include <cmath>
#include <limits>

namespace {

const QString kSuffix = QStringLiteral(" par platine");

// Negates every component of a vector, turning an axis around.
HostXYZ reversed(const HostXYZ &v)
{
    return HostXYZ{-v.x, -v.y, -v.z};
}

} // namespace

StudyConnect_Steel_BeamColumn::StudyConnect_Steel_BeamColumn(EskolBoxProject *project, quint64 id,
                                                             const QString &label, const QString &version,
                                                             const QString &uId)
    : SteelConnectionStudy(project, 28, id, label, version, uId, kSuffix)
{
    writeLog(QStringLiteral("new (StudyConnect_Steel_BeamColumn)"));
}

StudyConnect_Steel_BeamColumn::~StudyConnect_Steel_BeamColumn()
{
    writeLog(QStringLiteral("delete (StudyConnect_Steel_BeamColumn)"));
}

// ---- Selection ---------------------------------------------------------------------------------

bool StudyConnect_Steel_BeamColumn::updateStudy(bool *cancelled)
{
    bool profiles = false;
    if (!pickJointMembers(cancelled, m_translate->hintBeamAndColumn, &profiles))
        return false;
    const HostControllers &host = hostControllers();
    const SyElementId beam = m_member1.elementId;
    const SyElementId column = m_member2.elementId;
    HostXYZ columnX;
    HostXYZ columnY;
    HostXYZ beamY;
    host.geometry->getXAxis(column, &columnX);
    host.geometry->getYAxis(column, &columnY);
    host.geometry->getYAxis(beam, &beamY);
    // The column must run along global Z, and its Y axis must be parallel to the beam's.
    const bool vertical = VLVector3D(columnX).isParallel(VLVector3D(0.0, 0.0, 1.0));
    const bool sameWidth = VLVector3D(columnY).isParallel(VLVector3D(beamY));

    // The document is reloaded and the members retrimmed before the checks, so this happens even
    // when the selection is then refused.
    m_storedDocumentLoaded = reloadStoredDocument();
    // Without a contact face there is no joint to place parts at.
    const bool inContact = takeJointFrame(retrimJointMembers());

    // The outcomes are checked in order: an unrecognised profile, then a column that is not
    // vertical, then contact and width axes. Incompatible width axes are reported even when
    // contact also failed.
    QString failure;
    if (!profiles)
        failure = m_translate->steelProfileNotRecognised;
    else if (!vertical)
        failure = m_translate->columnNotVertical;
    else if (sameWidth && inContact)
        return true;
    else if (sameWidth)
        failure = m_translate->profilesNotInContact;
    else
        failure = m_translate->widthAxesNotCompatible;
    return refuseSelection(failure);
}

HostXYZ StudyConnect_Steel_BeamColumn::computeJointFrame(SyElementId beam, SyElementId column)
{
    // Infinity in every coordinate marks a frame that was not found.
    bool found = false;
    const HostXYZ origin = computeJointFrame(beam, column, &found);
    const double none = std::numeric_limits<double>::infinity();
    return found ? origin : HostXYZ{none, none, none};
}

HostXYZ StudyConnect_Steel_BeamColumn::computeJointFrame(SyElementId beam, SyElementId column, bool *found)
{
    const HostControllers &host = hostControllers();
    *found = false;
    // Inside one model change, both members are turned about the column's start and X axis so that
    // its Y axis becomes global Y while the contact face is measured; they are turned back
    // afterwards.
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *joint = hostIdList(host, {beam, column});
    HostXYZ S;
    HostXYZ X;
    HostXYZ Y;
    host.geometry->getStartPoint(column, &S);
    host.geometry->getXAxis(column, &X);
    host.geometry->getYAxis(column, &Y);
    const HostXYZ globalY{0.0, 1.0, 0.0};
    host.elements->transformElements(joint, &S, &X, &Y, &S, &X, &globalY);

    // In the turned frame, the origin is the face's first x, the middle of its y extent and its
    // lowest z. A point element marks it so that the turn back carries it into model coordinates.
    const PolygonExtent face = largestContactExtent(host, beam, column);
    HostXYZ origin = m_jointOrigin;
    if (face.valid) {
        const double f = face.first.x;
        const HostXYZ turned{f, (face.lowest.y + face.highest.y) / 2.0, face.lowest.z};
        const SyElementId marker = host.elements->createPointElement(turned);
        HostXYZ Z;
        HostXYZ start;
        host.geometry->getZAxis(column, &Z);
        host.geometry->getStartPoint(column, &start);
        // Z is read while the members are turned. a holds when the face lies toward the side that
        // Z.x points to from the column start. b holds when Z.x is 1 and a holds, or when Z.x is
        // -1 and a fails. For example, Z.x -1 with the face at smaller x gives X = Z and Y
        // reversed.
        const bool a = (f < start.x && Z.x == -1.0) || (f > start.x && Z.x == 1.0);
        const bool b = (Z.x == 1.0 && a) || (Z.x == -1.0 && !a);
        // A marker id of 0 means no marker was made; the origin then keeps m_jointOrigin and no
        // frame is found.
        if (marker != 0)
            joint->append(marker);
        host.elements->transformElements(joint, &S, &X, &globalY, &S, &X, &Y);
        if (marker != 0) {
            host.geometry->getStartPoint(marker, &origin);
            *found = isFinitePoint(origin);
        }
        if (*found) {
            // The joint ends and the beam slope are taken in model coordinates after the turn
            // back, and only when the origin is finite.
            m_member1AtStart = startIsNearer(host, beam, origin);
            m_member2AtStart = startIsNearer(host, column, origin);
            HostXYZ beamStart;
            HostXYZ beamEnd;
            host.geometry->getStartPoint(beam, &beamStart);
            host.geometry->getEndPoint(beam, &beamEnd);
            m_jointAngle = m_member1AtStart ? slopeBetween(host, beam, beamStart, beamEnd)
                                            : slopeBetween(host, beam, beamEnd, beamStart);
            // Z and Y are read again after the turn back, so the joint axes are in model
            // coordinates.
            host.geometry->getZAxis(column, &Z);
            host.geometry->getYAxis(column, &Y);
            m_jointAxisX = a ? Z : reversed(Z);
            m_jointAxisY = b ? Y : reversed(Y);
        }
        // The marker is deleted whether or not an origin was found.
        if (marker != 0)
            host.elements->deleteElements(host.factory->toElementIdList(marker));
    } else {
        // Without a face, the members are still turned back.
        host.elements->transformElements(joint, &S, &X, &globalY, &S, &X, &Y);
    }
    host.utility->endModelChange();
    // Kept for createPartsInHost, which builds nothing without a frame.
    m_frameFound = *found;
    return origin;
}

// ---- The exchange file ---------------------------------------------------------------------------

bool StudyConnect_Steel_BeamColumn::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    const EndPlateParameters &p = m_parameters;
    XmlElement construction = document.createElement(QStringLiteral("Construction"));
    parent.appendChild(construction);
    // The angle and extension types are always written. Everything after them needs a reloaded
    // stored document, and the return value tells whether one was loaded.
    writeDoubleProp(document, construction, QStringLiteral("B_Angle"), m_jointAngle);
    writeStringProp(document, construction, QStringLiteral("Up_Type"), extensionTypeText(p.upper.type));
    writeStringProp(document, construction, QStringLiteral("Dn_Type"), extensionTypeText(p.lower.type));
    if (!m_storedDocumentLoaded)
        return false;
    writeBoolProp(document, construction, QStringLiteral("ColumnIsContinues"), p.columnIsContinues);
    p.writeEndPlate(document, construction);
    p.writeSide(document, construction, true);
    p.writeSide(document, construction, false);
    writeStringProp(document, construction, QStringLiteral("Stiff_M_LibraryTable"), steelStandardText(p.stiffLibrary));
    writeStringProp(document, construction, QStringLiteral("Stiff_M_UniqueId"), steelGradeText(p.stiffGrade));
    // Each stiffener flag is set by a positive thickness, and the thickness is written divided by
    // 1000 either way; tcru 12 gives true and 0.012.
    writeBoolProp(document, construction, QStringLiteral("Stiff_Up"), p.tcru > 0.0);
    writeDoubleProp(document, construction, QStringLiteral("tcru"), p.tcru / 1000.0);
    writeBoolProp(document, construction, QStringLiteral("Stiff_Dn"), p.tcrd > 0.0);
    writeDoubleProp(document, construction, QStringLiteral("tcrd"), p.tcrd / 1000.0);
    writeBoolProp(document, construction, QStringLiteral("Stiff_In"), p.tsb > 0.0);
    writeDoubleProp(document, construction, QStringLiteral("tsb"), p.tsb / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("afc"), p.afc / 1000.0);
    p.writeBolts(document, construction);
    return true;
}

// ---- The connection document -------------------------------------------------------------------

bool StudyConnect_Steel_BeamColumn::parseConnectionDocument(XmlDocument &document, bool check)
{
    // The members' current profiles and angle are the defaults, so a document without tables or an
    // angle fits as it is; the readers overwrite them.
    m_beamProfile = m_member1.catalogueProfile;
    m_columnProfile = m_member2.catalogueProfile;
    m_documentAngle = m_jointAngle;
    return readResultDocument(document, check, m_parameters);
}

void StudyConnect_Steel_BeamColumn::startDimensions()
{
    m_parameters.startDimensions();
}

bool StudyConnect_Steel_BeamColumn::readDimension(const QString &name, const QString &text)
{
    return m_parameters.readDimension(name, text, &m_documentAngle, m_documentValues);
}

QString StudyConnect_Steel_BeamColumn::documentRefusal() const
{
    return m_parameters.gridRefusal();
}

QString StudyConnect_Steel_BeamColumn::placementRefusal() const
{
    return m_parameters.rowsRefusal(m_parameters.plateHeight(m_member1.height, m_documentAngle));
}

// Ids are compared as text, so "1" and "2" select the beam and "3" selects the column.
JointMember &StudyConnect_Steel_BeamColumn::memberOfTable(const QString &id)
{
    // The study writes the tables of the beam with the Ids 1 and 2, those of the column after.
    return id <= QLatin1String("2") ? m_member1 : m_member2;
}

void StudyConnect_Steel_BeamColumn::readMaterialTable(const QString &id, const QString &family, const QString &name)
{
    JointMember &member = memberOfTable(id);
    member.steelStandard = steelStandardCode(family);
    member.steelGrade = steelGradeCode(name);
}

void StudyConnect_Steel_BeamColumn::readSectionTable(const QString &id, const QString &family, const QString &name)
{
    // The name goes to the held beam or column profile by the same Id rule, for
    // documentFitsMembers.
    memberOfTable(id).profileFamily = profileFamilyCode(family);
    (&memberOfTable(id) == &m_member1 ? m_beamProfile : m_columnProfile) = name;
}

void StudyConnect_Steel_BeamColumn::finishDocument()
{
    // Once all dimensions are read, the stiffener flags are settled, and then the haunch rule
    // receives both Lj values and which sides are haunches.
    m_parameters.applyStiffenerFlags();
    applyHaunchRule(m_parameters.upper.Lj, m_parameters.lower.Lj,
                    m_parameters.upper.type == ReinforcementHaunch, m_parameters.lower.type == ReinforcementHaunch);
}

bool StudyConnect_Steel_BeamColumn::documentFitsMembers() const
{
    // The document fits when its angle is within 0.01 of the joint's and both profile names match
    // exactly.
    return std::abs(m_jointAngle - m_documentAngle) <= 0.01 && m_beamProfile == m_member1.catalogueProfile
        && m_columnProfile == m_member2.catalogueProfile;
}

void StudyConnect_Steel_BeamColumn::acceptDocument()
{
    m_jointAngle = m_documentAngle;
    m_member1.catalogueProfile = m_beamProfile;
    m_member2.catalogueProfile = m_columnProfile;
}

// ---- Parts -------------------------------------------------------------------------------------

void StudyConnect_Steel_BeamColumn::buildParts()
{
    const HostControllers &host = hostControllers();
    const EndPlateParameters &p = m_parameters;
    // The parts take the column's colour.
    const int colour = host.visualization->getColor(m_member2.elementId);
    // The project data under the study's key holds a part key built from both joint ends and the
    // plate thickness.
    host.utility->setProjectData(hostChars(m_hostKey),
                                 hostChars(endPlatePartKey(m_member1AtStart, m_member2AtStart, p.tp)));
    // The upper reinforcement goes at position 0 and the lower at position 1, both in the beam's
    // grade.
    m_upperReinforcement = p.buildReinforcement(host.factory, true, 0, colour, m_jointAngle, m_member1, m_member1.steelGrade);
    m_lowerReinforcement = p.buildReinforcement(host.factory, false, 1, colour, m_jointAngle, m_member1, m_member1.steelGrade);
    // The end plate height follows from the beam height and the joint angle.
    const double hp = p.plateHeight(m_member1.height, m_jointAngle);
    m_endPlate = p.buildPlate(host.factory, colour, hp, 11, true, m_member2.flangeThickness);
    // A thickness of zero or less builds no part. The upper and lower stiffeners take the column's
    // width and height, and the web plate takes the beam's.
    const auto stiffener = [&](double t, const JointMember &member, int kind) {
        return t > 0.0 ? std::make_unique<Raidisseur>(host.factory, p.stiffGrade, colour, member.width, member.height, t, kind)
                       : nullptr;
    };
    m_upperStiffener = stiffener(p.tcru, m_member2, 0);
    m_lowerStiffener = stiffener(p.tcrd, m_member2, 1);
    m_webPlate = stiffener(p.tsb, m_member1, 8);
}

void StudyConnect_Steel_BeamColumn::createPartsInHost()
{
    const HostControllers &host = hostControllers();
    // Without a joint to build at, the parts of the earlier build stay.
    if (!m_endPlate || !m_frameFound)
        return;
    // Earlier host parts are removed only once a new build is certain.
    deleteHostParts(false);
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *all = host.factory->createElementIdList();
    ISyAPI3DElementIDList *plates = host.factory->createElementIdList();
    ISyAPI3DElementIDList *stiffeners = host.factory->createElementIdList();
    const auto addStiffener = [&](Raidisseur *part, const HostXYZ &offset, double angle) {
        const ISyAPI3DElementIDList *ids = part->createInHost(*m_endPlate, offset, angle);
        appendIds(all, ids);
        keepPart(part->elementId(), m_translate->stiffenerPart, stiffeners);
    };
    // Each stiffener is placed against the end plate at its reinforcement's offset. The web plate
    // is added only with a lower haunch, and it is turned by the joint angle.
    if (m_upperStiffener && m_upperReinforcement)
        addStiffener(m_upperStiffener.get(), m_upperReinforcement->offsetForPosition(0), 0.0);
    if (m_lowerStiffener && m_lowerReinforcement)
        addStiffener(m_lowerStiffener.get(), m_lowerReinforcement->offsetForPosition(1), 0.0);
    if (m_webPlate && m_parameters.lower.type == ReinforcementHaunch && m_lowerReinforcement)
        addStiffener(m_webPlate.get(), m_lowerReinforcement->offsetForPosition(5), m_jointAngle);
    // The lower reinforcement is created before the upper one, and any parts it refused are noted
    // for the study.
    for (Renfort *reinforcement : {m_lowerReinforcement.get(), m_upperReinforcement.get()}) {
        if (!reinforcement)
            continue;
        appendIds(all, reinforcement->createInHost(*m_endPlate));
        noteRefusedParts(reinforcement->refusedParts());
    }
    // The end plate is created last, and it is the only part in the plate list.
    appendIds(all, m_endPlate->createInHost());
    keepPart(m_endPlate->plateElementId(), m_translate->endPlatePart, plates);

    const Configuration *settings = configuration();
    finishSteelConnectionParts(host, all, m_translate->beamColumnSubgroup, settings ? settings->connectAttribute() : 0,
                               m_hostKey);
    tagHostElements(all);
    host.utility->endModelChange();

    // Shifts m_jointOrigin itself: down by the lower reinforcement's height and extra length, and
    // up by tp·tan(angle). For example, a height of 200, no extra and angle 0 lower it by 200.
    if (m_lowerReinforcement)
        m_jointOrigin.z = m_jointOrigin.z - (m_lowerReinforcement->plateHeight() + m_lowerReinforcement->extraLength())
            + m_parameters.tp * std::tan(m_jointAngle);
    // The local point (-tp/2, 0, 0) is mapped onto the joint origin, so the parts move half a
    // plate thickness along the joint X axis.
    const HostXYZ localOrigin{-m_parameters.tp / 2.0, 0.0, 0.0};
    const HostXYZ localX{1.0, 0.0, 0.0};
    const HostXYZ localY{0.0, 1.0, 0.0};
    host.elements->transformElements(all, &localOrigin, &localX, &localY, &m_jointOrigin, &m_jointAxisX, &m_jointAxisY);
    replaceFailedPlacements(host.factory, all, hostKeyAttributes());
    // The members join the list only for finishJointElements. The two fits use separate lists and
    // run only when those lists are non-empty.
    all->append(m_member1.elementId);
    all->append(m_member2.elementId);
    host.elements->finishJointElements(all);
    ISyAPI3DElementIDList *members = hostIdList(host, {m_member1.elementId, m_member2.elementId});
    if (stiffeners->count() > 0)
        host.elements->fitElements(members, stiffeners, 1);
    if (plates->count() > 0)
        host.elements->fitElements(plates, members, 1);
    m_membersRetrimmed = false;
    host.visualization->refresh();
}
