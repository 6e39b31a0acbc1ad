/*
 * Builds a beam haunch at the end plate in the host and writes its Lj, hj and hp, in metres, to
 * the connection document. createInHost fills a Frame of pivot points from the end plate's size.
 * createLevel or createSloping then makes either one piece cut from the beam's section or a welded
 * flange and web. turnAndCut turns each piece about Ps and trims it by the flange plane and the
 * plate face; combine joins a welded flange and web.
 */
#include "connections/Renfort_T.h"

#include "connections/Platine.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "geometry/VLPlan3D.h"
#include "model/PropertyWriters.h"

#include <algorithm>
#include <cmath>

namespace {
// A beam angle of at most this magnitude counts as level.
const double levelTolerance = 1e-5;
// How far behind the plate face a section piece starts when it must begin behind it; its length
// grows by the same amount, so its far end does not move.
const double sectionSurplus = 500.0;
const HostXYZ yAxis{0.0, 1.0, 0.0};
} // namespace

// The haunch's points in the joint's local frame: the pivot Ps on the plate face at the end of
// the extension, Q on the beam flange at the plate, Pe where the haunch meets the flange.
struct Renfort_T::Frame
{
    // tp and Lp are the end plate's thickness and height; for an upper haunch z is measured down
    // from Lp.
    double tp = 0.0;
    double Lp = 0.0;
    double x0 = 0.0;
    double s = 1.0; // +1 when the haunch runs towards +x
    bool upper = false;
    HostXYZ ps;
    HostXYZ q;
    HostXYZ pe;
};

Renfort_T::Renfort_T(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int position, double angle,
                     double Lj, double flangeWidth, double hj, double hp, double beamHeight,
                     const QString &sectionName, int beamGradeCode)
    : Renfort(factory, gradeCode, colour, 3, position, angle, hp), m_sectionName(sectionName),
      m_beamHeight(beamHeight), m_beamMaterialId(steelPartMaterial(factory->getMaterialController(), beamGradeCode)),
      m_hj(hj), m_Lj(Lj), m_flangeWidth(flangeWidth)
{
}

double Renfort_T::extraLength() const { return m_hj; }

HostXYZ Renfort_T::offsetForPosition(const int &position) const
{
    if (position == 0 || position == 1)
        return {0.0, 0.0, m_hp};
    if (position == 4 || position == 5)
        return {m_Lj, 0.0, m_hj + m_hp};
    return {};
}

ISyAPI3DElementIDList *Renfort_T::createInHost(const Platine &endPlate)
{
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    m_refused.clear();
    if (isKnownPlace()) {
        Frame frame;
        frame.tp = endPlate.thickness();
        frame.Lp = endPlate.height();
        frame.x0 = plateFace(frame.tp);
        const HostXYZ d = outwardDirection();
        frame.s = d.x > 0.0 ? 1.0 : -1.0;
        frame.upper = isUpperPlace();
        // E.g. Lp 600, hp 50 and hj 200 at the top give Ps.z = 550 and Q.z = 350; Pe then lies Lj
        // from Q along the outward direction.
        frame.ps = {frame.x0, 0.0, frame.upper ? frame.Lp - m_hp : m_hp};
        frame.q = frame.ps + HostXYZ{0.0, 0.0, frame.upper ? -m_hj : m_hj};
        frame.pe = frame.q + m_Lj * d;
        if (std::abs(m_angle) <= levelTolerance)
            createLevel(frame, result);
        else
            createSloping(frame, result);
    }
    // finish runs even when no place is known and the list is still empty.
    finish(result, cutFromSection() ? m_beamMaterialId : m_materialId);
    return result;
}

void Renfort_T::createLevel(const Frame &frame, ISyAPI3DElementIDList *result)
{
    // A piece this long, laid flat from Ps and turned by atan(hj/Lj), ends at Pe: e.g. Lj 400 and
    // hj 300 give a length of 500 and a turn of about 0.64 rad.
    const double length = std::sqrt(m_Lj * m_Lj + m_hj * m_hj);
    const bool positive = m_position == 0 || m_position == 3 || m_position == 4;
    const double turn = (positive ? 1.0 : -1.0) * std::atan(m_hj / m_Lj);
    const HostXYZ normal{0.0, 0.0, frame.upper ? -1.0 : 1.0};
    // The flange plane is horizontal through Q, at z = hp + hj below or Lp - hp - hj above, and
    // the offset's sign follows the normal's.
    const double offset = frame.upper ? -(frame.Lp - m_hp - m_hj) : m_hp + m_hj;
    if (cutFromSection()) {
        const SyElementId piece = createSectionPiece(frame, 0.0, length);
        if (keepSolid(result, piece))
            turnAndCut(piece, frame, turn, normal, offset);
        return;
    }
    const SyElementId flange = createFlange(frame, 0.0, length);
    const double webZ = frame.upper ? frame.Lp - m_hp - m_hj / 2.0 : m_hp + m_hj / 2.0;
    const SyElementId web = m_factory->getElementController()->createRectangularPanel(
        m_hj, m_weldedPlateThickness, length, {frame.x0, 0.0, webZ}, {frame.s, 0.0, 0.0}, yAxis);
    for (SyElementId piece : {flange, web}) {
        if (piece != 0)
            turnAndCut(piece, frame, turn, normal, offset);
    }
    combine(flange, web, result);
}

void Renfort_T::createSloping(const Frame &frame, ISyAPI3DElementIDList *result)
{
    const double length = distanceBetweenPoints(frame.ps, frame.pe);
    // Rounding can put the ratio just outside [-1, 1]; acos would then give no angle at all.
    const double ratio = std::clamp(m_Lj * std::cos(m_angle) / length, -1.0, 1.0);
    // E.g. Lj 400, cos(angle) 0.8 and a Ps-Pe distance of 500 give a ratio of 0.64 and phi of
    // about 0.88 rad.
    const double phi = std::acos(ratio);
    const bool rises = frame.pe.z > frame.ps.z;
    const bool falls = frame.pe.z < frame.ps.z;
    // The turn is negative when the haunch runs towards +x and Pe rises, or when it runs towards
    // -x and Pe falls.
    const double turn = (frame.s > 0.0 && rises) || (frame.s < 0.0 && falls) ? -phi : phi;
    // The piece starts behind the plate when the haunch's outer line turns away from the beam;
    // the plate-face cut trims the surplus.
    const bool behind = frame.upper ? rises || (m_position == 2 && !falls) : !rises;

    // The flange plane holds Q, the Q-to-Pe direction and the y axis; its normal is flipped at
    // positions 0, 3 and 4, as in the level case.
    VLPlan3D flangePlane(VLPoint3D(frame.q), VLVector3D(unitVector(frame.pe - frame.q)),
                         VLVector3D(0.0, 100.0, 0.0).normalized());
    HostXYZ normal = flangePlane.normal().toXYZ();
    if (m_position == 0 || m_position == 3 || m_position == 4)
        normal = -normal;
    const double distance = flangePlane.distance(VLPoint3D(0.0, 0.0, 0.0));
    const double offset = frame.upper ? -distance : distance;

    // At positions 2 and 3 a sloping haunch is always welded, even when the section is high
    // enough.
    if (cutFromSection() && m_position != 2 && m_position != 3) {
        const SyElementId piece = behind ? createSectionPiece(frame, sectionSurplus, length + sectionSurplus)
                                         : createSectionPiece(frame, 0.0, length);
        if (keepSolid(result, piece))
            turnAndCut(piece, frame, turn, normal, offset);
        return;
    }
    // A welded flange that starts behind begins the plate thickness back, with its length grown to
    // match.
    const SyElementId flange = behind ? createFlange(frame, frame.tp, length + frame.tp)
                                      : createFlange(frame, 0.0, length);
    if (flange != 0)
        turnAndCut(flange, frame, turn, normal, offset);
    ISyAPI3DVertexList *outline = m_factory->createVertexList();
    // The web is the triangle Ps, Q, Pe, which is already in place, so it is neither turned nor
    // cut.
    for (const HostXYZ &p : {frame.ps, frame.q, frame.pe, frame.ps})
        outline->append(p);
    const SyElementId web = m_factory->getElementController()->createPolygonPlate(
        outline, m_weldedPlateThickness, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0});
    combine(flange, web, result);
}

void Renfort_T::turnAndCut(SyElementId piece, const Frame &frame, double turn, const HostXYZ &flangeNormal,
                           double flangeOffset) const
{
    ISyAPI3DElementController *elements = m_factory->getElementController();
    // The turn comes first so that both cuts act on the piece where it finally lies.
    elements->rotateElements(m_factory->toElementIdList(piece), frame.ps, yAxis, turn);
    elements->cutByPlane(m_factory->toElementIdList(piece), flangeNormal, flangeOffset);
    elements->cutByPlane(m_factory->toElementIdList(piece), {-frame.s, 0.0, 0.0}, -std::abs(frame.x0));
}

SyElementId Renfort_T::createSectionPiece(const Frame &frame, double start, double length) const
{
    const double z = frame.upper ? frame.Lp - m_hp - m_beamHeight / 2.0 : m_hp + m_beamHeight / 2.0;
    return m_factory->getElementController()->createSectionElement(
        hostChars(m_sectionName), length, {frame.x0 - frame.s * start, 0.0, z}, {frame.s, 0.0, 0.0}, {0.0, 0.0, 1.0});
}

SyElementId Renfort_T::createFlange(const Frame &frame, double start, double length) const
{
    const double t = m_weldedPlateThickness;
    const double z = frame.upper ? frame.Lp - m_hp - t / 2.0 : m_hp + t / 2.0;
    return m_factory->getElementController()->createRectangularPanel(
        m_flangeWidth, t, length, {frame.x0 - frame.s * start, 0.0, z}, {frame.s, 0.0, 0.0}, {0.0, 0.0, 1.0});
}

void Renfort_T::combine(SyElementId flange, SyElementId web, ISyAPI3DElementIDList *result)
{
    // Each id is checked without a list; only the result of the check is used below.
    const bool flangeMade = keepSolid(nullptr, flange);
    const bool webMade = keepSolid(nullptr, web);
    // When one piece is refused the other goes in alone; when both are refused nothing is added.
    if (!flangeMade || !webMade) {
        if (flangeMade || webMade)
            result->append(flangeMade ? flange : web);
        return;
    }
    const ISyAPI3DElementIDList *combined = m_factory->getElementController()->combineElements(
        m_factory->toElementIdList(flange), m_factory->toElementIdList(web));
    // A null combination counts as none and is noted as a refused reinforcement part.
    const int count = combined ? combined->count() : 0;
    for (int i = 0; i < count; ++i)
        keepSolid(result, combined->at(i));
    if (count == 0)
        m_refused.note(CTranslate::instance()->reinforcementPart);
}

bool Renfort_T::writeXml(XmlDocument &document, XmlElement &parent) const
{
    writeTypeName(document, parent);
    writeDoubleProp(document, parent, placeName(QStringLiteral("Lj")), m_Lj / 1000.0);
    writeDoubleProp(document, parent, placeName(QStringLiteral("hj")), m_hj / 1000.0);
    writeDoubleProp(document, parent, placeName(QStringLiteral("hp")), m_hp / 1000.0);
    return true;
}
