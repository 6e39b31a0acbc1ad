/*
 * Carries a splice study of two collinear beams from member picking, through the exchange
 * document, to the plates built in the host. updateStudy picks and checks the members, and through
 * computeJointFrame it sets the joint origin and axes from their largest contact face. The
 * document readers fill m_design field by field from kParameters and hold bp1u back until
 * finishDocument; documentRefusal and placementRefusal then vet the values read.
 * writeBodyConstructionStudy writes the same table back, with lengths divided by 1000. buildParts
 * fills the eight plate slots from m_design, and createPartsInHost places them at fixed offsets in
 * a local frame before moving them onto the joint frame, so buildParts must run first.
 */
#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"

#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionTables.h"
#include "connections/DocumentField.h"
#include "connections/DocumentRefusals.h"
#include "connections/DocumentValues.h"
#include "connections/LargestFaces.h"
#include "connections/SteelElementPlacement.h"
#include "foundation/host/HostPoints.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "geometry/Tools3D.h"
#include "geometry/VLVector3D.h"
#include "model/HostControllers.h"
#include "model/PropertyWriters.h"

#include <limits>

namespace {

const int studyType = 31;
// Name of the inner flange plate width. readDimension keeps its text aside, and finishDocument
// parses it last, after IsInside has set m_design.inside.
const QString kInnerWidth = QStringLiteral("bp1u");

using Design = StudyConnect_Steel_BeamBeam_Splices::Design;

using SpliceField = DocumentField<Design>;

// Gate for bp1u: the field counts as used only when the design has inner flange plates.
bool hasInnerPlates(const Design &design) { return design.inside; }

// The parameters in the order of the Construction element: a size is the width or thickness of
// a plate, a distance one between bolts or to an edge; the inner flange plates' width counts
// only with inner plates.
const SpliceField kParameters[] = {
    SpliceField::code("Category", [](Design &d) { return &d.category; }, spliceCategoryCode, spliceCategoryText),
    SpliceField::code("Splice_M_LibraryTable", [](Design &d) { return &d.steelStandard; }, steelStandardCode,
                steelStandardText),
    SpliceField::code("Splice_M_UniqueId", [](Design &d) { return &d.steelGrade; }, steelGradeCode, steelGradeText),
    SpliceField::flagField("IsInside", [](Design &d) { return &d.inside; }),
    SpliceField::length("bpu", LengthKind::Size, [](Design &d) { return &d.bpu; }),
    SpliceField::length("tpu", LengthKind::Size, [](Design &d) { return &d.tpu; }),
    SpliceField::length("bp1u", LengthKind::Size, [](Design &d) { return &d.bp1u; }, hasInnerPlates),
    SpliceField::code("F_Bolt_Diameter", [](Design &d) { return &d.flangeDiameter; }, boltDiameter, boltDiameterText),
    SpliceField::code("F_Bolt_Class", [](Design &d) { return &d.flangeClass; }, boltClassCode, boltClassText),
    SpliceField::count("F_Bolt_Nr", [](Design &d) { return &d.flangeBolts; }),
    SpliceField::length("F_Bolt_p2", LengthKind::Distance, [](Design &d) { return &d.flangeP2; }),
    SpliceField::length("F_Bolt_e1", LengthKind::Distance, [](Design &d) { return &d.flangeE1; }),
    SpliceField::length("F_Bolt_p1", LengthKind::Distance, [](Design &d) { return &d.flangeP1; }),
    SpliceField::length("F_Bolt_sm", LengthKind::Distance, [](Design &d) { return &d.flangeSm; }),
    SpliceField::plainNumber("F_Bolt_Friction", [](Design &d) { return &d.flangeFriction; }),
    SpliceField::length("bp", LengthKind::Size, [](Design &d) { return &d.bp; }),
    SpliceField::length("tp", LengthKind::Size, [](Design &d) { return &d.tp; }),
    SpliceField::code("W_Bolt_Diameter", [](Design &d) { return &d.webDiameter; }, boltDiameter, boltDiameterText),
    SpliceField::code("W_Bolt_Class", [](Design &d) { return &d.webClass; }, boltClassCode, boltClassText),
    SpliceField::count("W_Bolt_Nr", [](Design &d) { return &d.webBolts; }),
    SpliceField::count("W_Bolt_Nc", [](Design &d) { return &d.webRows; }),
    SpliceField::length("W_Bolt_p2", LengthKind::Distance, [](Design &d) { return &d.webP2; }),
    SpliceField::length("W_Bolt_e1", LengthKind::Distance, [](Design &d) { return &d.webE1; }),
    SpliceField::length("W_Bolt_p1", LengthKind::Distance, [](Design &d) { return &d.webP1; }),
    SpliceField::length("W_Bolt_sm", LengthKind::Distance, [](Design &d) { return &d.webSm; }),
    SpliceField::plainNumber("W_Bolt_Friction", [](Design &d) { return &d.webFriction; }),
};

// The field's value as the Construction element holds it (the accessor reaches the field for
// reading and writing alike; writing only reads it).
void write(XmlDocument &document, XmlElement &parent, Design &values, const SpliceField &field)
{
    const QString name = QString::fromLatin1(field.name);
    // Converts one field to a property according to its value kind. Lengths are held in
    // millimetres and written divided by 1000, so bpu 300 becomes 0.3. Plain numbers and counts
    // are written as they stand, and codes as text through the field's own converter.
    switch (field.value) {
    case SpliceField::Value::Flag: writeBoolProp(document, parent, name, *field.flag(values)); break;
    case SpliceField::Value::Length: writeDoubleProp(document, parent, name, *field.number(values) / 1000.0); break;
    case SpliceField::Value::Number: writeDoubleProp(document, parent, name, *field.number(values)); break;
    case SpliceField::Value::Count: writeIntProp(document, parent, name, *field.whole(values)); break;
    case SpliceField::Value::Code: writeStringProp(document, parent, name, field.textOfCode(*field.whole(values))); break;
    }
}

// Reads one point or axis of an element, such as getStartPoint or getXAxis, through the host
// geometry controller.
HostXYZ point(HostPointGetter getter, SyElementId element)
{
    return readHostPoint(hostControllers().geometry, getter, element);
}

// Plate length over both sides of the joint. Each side has bolts-1 pitches p1, so 2·bolts-2 in
// all, plus the gap sm between the innermost bolts and an edge distance e1 at each end. With the
// defaults (2, 41.75, 35, 22) this gives 2·41.75 + 35 + 44 = 162.5 mm. The count is widened to
// qint64 before doubling, so a large count cannot overflow int.
double plateLength(int bolts, double p1, double sm, double e1)
{
    return double(2 * qint64(bolts) - 2) * p1 + sm + 2 * e1;
}

// The plates in their slots of the study: web -y, web +y, outer top, outer bottom, inner 1, 2, 4, 5.
enum Slot { WebMinus, WebPlus, OuterTop, OuterBottom, Inner1, Inner2, Inner4, Inner5 };

} // namespace

double Design::flangePlateLength() const { return plateLength(flangeBolts, flangeP1, flangeSm, flangeE1); }

double Design::webPlateLength() const { return plateLength(webBolts, webP1, webSm, webE1); }

StudyConnect_Steel_BeamBeam_Splices::StudyConnect_Steel_BeamBeam_Splices(EskolBoxProject *project, quint64 id,
                                                                         const QString &label,
                                                                         const QString &version, const QString &uId)
    : SteelConnectionStudy(project, studyType, id, label, version, uId, QStringLiteral(" par eclisses"))
{
    writeLog(QStringLiteral("new (StudyConnect_Steel_BeamBeam_Splices)"), this);
}

StudyConnect_Steel_BeamBeam_Splices::~StudyConnect_Steel_BeamBeam_Splices()
{
    writeLog(QStringLiteral("delete (StudyConnect_Steel_BeamBeam_Splices)"), this);
}

// ---- Selection ------------------------------------------------------------------------------

bool StudyConnect_Steel_BeamBeam_Splices::updateStudy(bool *cancelled)
{
    *cancelled = false;
    // pickJointMembers reports through this whether the profiles were recognised; if not, the
    // selection is refused with steelProfileNotRecognised below.
    bool allIHProfiles = false;
    if (!pickJointMembers(cancelled, m_translate->hintBeamAndAlignedBeam, &allIHProfiles))
        return false;
    const SyElementId a = m_member1.elementId;
    const SyElementId b = m_member2.elementId;
    // Alignment requires both the X axes and the Y axes of the two members to be parallel. It is
    // read before the members are re-trimmed.
    const bool aligned = VLVector3D(point(&ISyAPI3DGeometryController::getXAxis, a))
                             .isParallel(VLVector3D(point(&ISyAPI3DGeometryController::getXAxis, b)))
                         && VLVector3D(point(&ISyAPI3DGeometryController::getYAxis, a))
                                .isParallel(VLVector3D(point(&ISyAPI3DGeometryController::getYAxis, b)));
    // The stored document is reloaded and the members re-trimmed and framed before any check, so
    // this happens even for a selection that is then refused. takeJointFrame reports whether a
    // contact face framed the joint.
    m_storedDocumentLoaded = reloadStoredDocument();
    const bool contact = takeJointFrame(retrimJointMembers());

    // The checks run in a fixed order, and the first one that fails gives the refusal message.
    if (!allIHProfiles)
        return refuseSelection(m_translate->steelProfileNotRecognised);
    // Profile names must match exactly as strings.
    if (m_member1.profileName != m_member2.profileName)
        return refuseSelection(m_translate->profilesNotIdentical);
    if (!aligned)
        return refuseSelection(m_translate->widthAxesNotCompatible);
    if (!contact)
        return refuseSelection(m_translate->profilesNotInContact);
    return true;
}

// An empty first profile leaves the members as they are; otherwise member 2 also takes member 1's
// profile.
void StudyConnect_Steel_BeamBeam_Splices::adoptPieceProfiles(const QString &first, const QString &)
{
    if (!first.isEmpty())
        adoptHostProfiles(first, first);
}

// The second profile is ignored, so the base class gives both members the first one.
void StudyConnect_Steel_BeamBeam_Splices::adoptHostProfiles(const QString &first, const QString &)
{
    SteelConnectionStudy::adoptHostProfiles(first, first);
}

HostXYZ StudyConnect_Steel_BeamBeam_Splices::computeJointFrame(SyElementId member1, SyElementId member2)
{
    const HostControllers &host = hostControllers();
    // The axes come from member 1 alone, and they are set even when no contact face is found
    // below.
    m_jointAxisX = point(&ISyAPI3DGeometryController::getXAxis, member1);
    m_jointAxisY = point(&ISyAPI3DGeometryController::getYAxis, member1);
    const double infinity = std::numeric_limits<double>::infinity();
    // Without the element controller or any contact polygon, the joint-end flags and m_jointAngle
    // keep their earlier values.
    const ISyAPI3DPolygonList *polygons = host.elements ? host.elements->getContactPolygons(member1, member2) : nullptr;
    if (!polygons || polygons->count() == 0)
        return {infinity, infinity, infinity};
    const ISyAPI3DVertexList *face = polygons->at(largestContactPolygon(polygons));
    // Bounding box of the largest face's vertices; its centre is the origin. For example, vertices
    // at x 5 spanning y from -0.1 to 0.1 and z from -0.2 to 0.2 give the origin (5, 0, 0).
    HostXYZ low{infinity, infinity, infinity};
    HostXYZ high{-infinity, -infinity, -infinity};
    for (int i = 0; i < face->count(); ++i) {
        HostXYZ p;
        face->at(i, &p);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const HostXYZ origin{(low.x + high.x) / 2.0, (low.y + high.y) / 2.0, (low.z + high.z) / 2.0};
    const HostXYZ start1 = point(&ISyAPI3DGeometryController::getStartPoint, member1);
    const HostXYZ end1 = point(&ISyAPI3DGeometryController::getEndPoint, member1);
    // A member's joint end is whichever of its start and end lies nearer the origin.
    m_member1AtStart = distanceBetweenPoints(start1, origin) < distanceBetweenPoints(end1, origin);
    m_member2AtStart = distanceBetweenPoints(point(&ISyAPI3DGeometryController::getStartPoint, member2), origin)
                       < distanceBetweenPoints(point(&ISyAPI3DGeometryController::getEndPoint, member2), origin);
    // The slope is always taken from member 1's far end toward its joint end, so it does not
    // depend on the direction in which the member was drawn.
    m_jointAngle = m_member1AtStart ? slopeAngle(end1, start1, QStringLiteral("Z"), false)
                                    : slopeAngle(start1, end1, QStringLiteral("Z"), false);
    return origin;
}

// ---- The result document ------------------------------------------------------------------

bool StudyConnect_Steel_BeamBeam_Splices::parseConnectionDocument(XmlDocument &document, bool check)
{
    // Member 1's section is the default, so a document without a section table still fits the
    // members; readSectionTable overwrites it otherwise.
    m_sectionRead = m_member1.catalogueProfile;
    return readResultDocument(document, check, m_design);
}

// Clears the held bp1u so that one document's width never carries into the next.
void StudyConnect_Steel_BeamBeam_Splices::startDimensions() { m_innerWidthRead = false; }

bool StudyConnect_Steel_BeamBeam_Splices::readDimension(const QString &name, const QString &text)
{
    // bp1u is only stored here and parsed later in finishDocument. Names that are not in
    // kParameters are reported as false.
    if (name == kInnerWidth) {
        m_innerWidthText = text;
        m_innerWidthRead = true;
        return true;
    }
    const SpliceField *field = findDocumentField(kParameters, name);
    if (field)
        m_documentValues.read(*field, m_design, text);
    return field != nullptr;
}

void StudyConnect_Steel_BeamBeam_Splices::finishDocument()
{
    // Read once IsInside is known: without inner plates the width is kept, unused.
    if (m_innerWidthRead)
        m_documentValues.read(*findDocumentField(kParameters, kInnerWidth), m_design, m_innerWidthText);
}

void StudyConnect_Steel_BeamBeam_Splices::readMaterialTable(const QString &, const QString &family,
                                                            const QString &name)
{
    // A null family or name leaves the member's code unchanged. Any family other than
    // STEEL_EN10113 gives standard 0.
    if (!family.isNull())
        m_member1.steelStandard = family == QLatin1String("STEEL_EN10113") ? 1 : 0;
    if (!name.isNull())
        m_member1.steelGrade = steelGradeCode(name);
}

void StudyConnect_Steel_BeamBeam_Splices::readSectionTable(const QString &, const QString &family,
                                                           const QString &name)
{
    // The section name is kept aside for documentFitsMembers, and member 1 only takes it in
    // acceptDocument.
    if (!family.isNull())
        m_member1.profileFamily = profileFamilyCode(family);
    if (!name.isNull())
        m_sectionRead = name;
}

// The bolts along each plate on each side of the joint, and the rows of the web plates, p2
// apart.
QString StudyConnect_Steel_BeamBeam_Splices::documentRefusal() const
{
    // The checks run in order and stop at the first refusal, so the result is empty only when
    // every check passes.
    QString refusal = countRefusal(QStringLiteral("F_Bolt_Nr"), m_design.flangeBolts, 1, maximumConnectionCount);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nr"), m_design.webBolts, 1, maximumConnectionCount);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nc"), m_design.webRows, 1, maximumConnectionCount);
    // Two sides of the joint, two web plates.
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nr x W_Bolt_Nc"), 4 * qint64(m_design.webBolts) * m_design.webRows,
                               maximumConnectionParts);
    // A pitch between bolts of one line stands them apart: a flange plate has two rows F_Bolt_p2
    // apart, a line of more than one bolt its pitch along the plate.
    if (refusal.isEmpty())
        refusal = pitchRefusal(QStringLiteral("F_Bolt_p2"), m_design.flangeP2);
    // p1 only matters with more than one bolt per side: with one bolt, plateLength's (2·1-2)·p1
    // term is zero.
    if (refusal.isEmpty() && m_design.flangeBolts > 1)
        refusal = pitchRefusal(QStringLiteral("F_Bolt_p1"), m_design.flangeP1);
    if (refusal.isEmpty() && m_design.webBolts > 1)
        refusal = pitchRefusal(QStringLiteral("W_Bolt_p1"), m_design.webP1);
    // The plates over both sides of the joint, from the bolts, pitches and edges read.
    const double flangeLength = m_design.flangePlateLength();
    // The formula text names the refused length. Its value is shown in metres with up to 12
    // significant digits, so 162.5 mm appears as 0.1625.
    if (refusal.isEmpty())
        refusal = lengthRefusal(QStringLiteral("(2 x F_Bolt_Nr - 2) x F_Bolt_p1 + F_Bolt_sm + 2 x F_Bolt_e1"),
                                QString::number(flangeLength / 1000.0, 'g', 12), flangeLength, LengthKind::Size);
    const double webLength = m_design.webPlateLength();
    if (refusal.isEmpty())
        refusal = lengthRefusal(QStringLiteral("(2 x W_Bolt_Nr - 2) x W_Bolt_p1 + W_Bolt_sm + 2 x W_Bolt_e1"),
                                QString::number(webLength / 1000.0, 'g', 12), webLength, LengthKind::Size);
    // The innermost bolts of the two sides of the joint stand sm apart.
    if (refusal.isEmpty())
        refusal = pitchRefusal(QStringLiteral("F_Bolt_sm"), m_design.flangeSm);
    if (refusal.isEmpty())
        refusal = pitchRefusal(QStringLiteral("W_Bolt_sm"), m_design.webSm);
    return refusal;
}

// The rows of the web plates stand over the web of the beam: two rows apart, no farther apart than
// the beam is high (a pitch in millimetres for metres is told by its own name), and no more rows
// than the pitch leaves room for; the flange rows stand on their plate.
QString StudyConnect_Steel_BeamBeam_Splices::placementRefusal() const
{
    // A beam height of zero or less skips the span check of the web rows, but the height still
    // goes to countFittingOn for the row count.
    const double beamHeight = m_member1.height;
    QString refusal;
    // Two rows of the web stand apart: a pitch of no size is told by its own name.
    if (m_design.webRows > 1)
        refusal = pitchRefusal(QStringLiteral("W_Bolt_p2"), m_design.webP2);
    if (refusal.isEmpty() && m_design.webRows > 1 && beamHeight > 0.0)
        refusal = spanRefusal(QStringLiteral("W_Bolt_p2"), m_design.webP2, beamHeight);
    // The number of web rows must lie between 1 and what countFittingOn allows for the beam height
    // at pitch W_Bolt_p2.
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nc"), m_design.webRows, 1,
                               countFittingOn(beamHeight, m_design.webP2));
    // The two flange rows stand on the flange plate, about its middle.
    if (refusal.isEmpty())
        refusal = spanRefusal(QStringLiteral("F_Bolt_p2"), m_design.flangeP2, m_design.bpu);
    return refusal;
}

bool StudyConnect_Steel_BeamBeam_Splices::documentFitsMembers() const
{
    // Plain string equality between the section read and member 1's catalogue profile.
    return m_sectionRead == m_member1.catalogueProfile;
}

void StudyConnect_Steel_BeamBeam_Splices::acceptDocument() { m_member1.catalogueProfile = m_sectionRead; }

bool StudyConnect_Steel_BeamBeam_Splices::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    XmlElement construction = document.createElement(xmlConstruction);
    parent.appendChild(construction);
    // Without a stored design only the category, the first parameter, is written.
    for (const SpliceField &field : kParameters) {
        // Comparing addresses with the array's first element lets the category through and stops
        // at the second field when no stored design was loaded.
        if (&field != kParameters && !m_storedDocumentLoaded)
            break;
        // isUsedBy skips bp1u when the design has no inner plates.
        if (field.isUsedBy(m_design))
            write(document, construction, m_design, field);
    }
    // Tells the caller whether the full design was written.
    return m_storedDocumentLoaded;
}

// ---- The parts ------------------------------------------------------------------------------

std::unique_ptr<Splice> StudyConnect_Steel_BeamBeam_Splices::plate(double width, double thickness, double length,
                                                                   int code) const
{
    // Every plate takes the design's steel standard and grade and the colour set by buildParts.
    return std::make_unique<Splice>(hostControllers().factory, m_design.steelStandard, m_design.steelGrade, m_colour,
                                    width, thickness, length, code);
}

void StudyConnect_Steel_BeamBeam_Splices::buildParts()
{
    const HostControllers &host = hostControllers();
    // Member 1's colour, or 1 when there is no visualization controller.
    m_colour = host.visualization ? host.visualization->getColor(m_member1.elementId) : 1;
    // All slots are emptied first, so inner plates from an earlier build do not outlive a design
    // without them.
    for (auto &part : m_plates)
        part.reset();
    const Design &d = m_design;
    const double webLength = d.webPlateLength();
    const double flangeLength = d.flangePlateLength();
    m_plates[WebMinus] = plate(d.bp, d.tp, webLength, 6);
    // The web bolts pass through both web plates and the web, giving 2·tp + tw, for example 2·8 +
    // 7.1 = 23.1 mm.
    m_plates[WebMinus]->setFasteners(0, d.webDiameter, d.webClass, 2.0 * d.tp + m_member1.webThickness);
    m_plates[WebMinus]->setE1(d.webE1);
    m_plates[WebMinus]->setPitches(d.webP1, d.webP2);
    m_plates[WebMinus]->setBoltGrid(d.webBolts, d.webRows);
    m_plates[WebPlus] = plate(d.bp, d.tp, webLength, 7);
    // The flange bolts pass through the outer plate and the flange, plus an inner plate when there
    // is one. With tpu 13 and a 10.7 mm flange this gives 23.7 mm, or 36.7 mm with inner plates.
    const double flangeBoltLength = d.tpu + m_member1.flangeThickness + (d.inside ? d.tpu : 0.0);
    for (Slot slot : {OuterTop, OuterBottom}) {
        m_plates[slot] = plate(d.bpu, d.tpu, flangeLength, slot == OuterTop ? 0 : 3);
        m_plates[slot]->setFasteners(0, d.flangeDiameter, d.flangeClass, flangeBoltLength);
        m_plates[slot]->setE1(d.flangeE1);
        m_plates[slot]->setPitches(d.flangeP1, d.flangeP2);
        // Two rows across the flange, with flangeBolts along each side of the joint.
        m_plates[slot]->setBoltGrid(d.flangeBolts, 2);
    }
    // Inner1 + k walks the four consecutive slots Inner1, Inner2, Inner4 and Inner5, while codes
    // gives each of them its plate code.
    if (d.inside) {
        const int codes[] = {1, 2, 4, 5};
        for (int k = 0; k < 4; ++k)
            m_plates[Inner1 + k] = plate(d.bp1u, d.tpu, flangeLength, codes[k]);
    }
}

QVector<const Splice *> StudyConnect_Steel_BeamBeam_Splices::parts() const
{
    QVector<const Splice *> built;
    // Web plates first, then the inner plates, then the outer ones: the same order in which
    // createPartsInHost creates them.
    for (Slot slot : {WebPlus, WebMinus, Inner1, Inner2, Inner4, Inner5, OuterTop, OuterBottom}) {
        if (m_plates[slot])
            built.append(m_plates[slot].get());
    }
    return built;
}

void StudyConnect_Steel_BeamBeam_Splices::createPartsInHost()
{
    const HostControllers &host = hostControllers();
    // Nothing is done without the element controller, or before buildParts has filled the web
    // plate slot.
    if (!host.elements || !m_plates[WebMinus])
        return;
    // Earlier host parts of this study are removed before the new ones are made.
    deleteHostParts(false);
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *list = host.factory->createElementIdList();
    const double h = m_member1.height;
    const double tf = m_member1.flangeThickness;
    const double tw = m_member1.webThickness;
    const double edge = m_design.bpu / 2.0;
    // Offsets in the local frame, indexed by Slot, so their order must follow the enum. Web plates
    // sit at ±tw/2 across, outer flange plates at ±h/2, and inner plates at ±bpu/2 across and one
    // flange thickness inside each flange. For example, h 300 and tf 10.7 put the upper inner
    // plates at z 139.3.
    const HostXYZ origins[] = {{0.0, -tw / 2.0, 0.0},    {0.0, tw / 2.0, 0.0},      {0.0, 0.0, h / 2.0},
                               {0.0, 0.0, -h / 2.0},     {0.0, -edge, h / 2.0 - tf}, {0.0, edge, h / 2.0 - tf},
                               {0.0, -edge, tf - h / 2.0}, {0.0, edge, tf - h / 2.0}};
    for (Slot slot : {WebPlus, WebMinus, Inner1, Inner2, Inner4, Inner5, OuterTop, OuterBottom}) {
        if (!m_plates[slot])
            continue;
        list->appendList(m_plates[slot]->createInHost(origins[slot]));
        // Only each Splice's plate element is recorded as a splice part, although all of its
        // elements go into the list.
        keepPart(m_plates[slot]->plateElementId(), m_translate->splicePart);
    }
    host.elements->finishConnectionParts(list);
    host.attributes->setGroup(list, hostChars(m_translate->steelConnectionsGroup));
    host.attributes->setSubgroup(list, hostChars(m_translate->beamColumnSubgroup));
    // The connect attribute is set only when a configuration exists.
    if (const Configuration *settings = configuration())
        host.attributes->setUserAttribute(list, settings->connectAttribute(), hostChars(m_hostKey));
    tagHostElements(list);
    host.utility->endModelChange();

    const HostXYZ origin{0.0, 0.0, 0.0};
    const HostXYZ x{1.0, 0.0, 0.0};
    const HostXYZ y{0.0, 1.0, 0.0};
    // The parts, made about the global origin and axes, are moved onto the joint origin and the
    // axes from computeJointFrame.
    host.elements->transformElements(list, &origin, &x, &y, &m_jointOrigin, &m_jointAxisX, &m_jointAxisY);
    replaceFailedPlacements(host.factory, list, hostKeyAttributes());
    m_membersRetrimmed = false;
    if (host.visualization)
        host.visualization->refresh();
}
