#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"

#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionTables.h"
#include "connections/DocumentCounts.h"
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
const QString kTrue = QStringLiteral("True");
const QString kInnerWidth = QStringLiteral("bp1u");

using Design = StudyConnect_Steel_BeamBeam_Splices::Design;

// How a parameter is held in memory and written into the exchange files.
// A Size is the width or thickness of a plate, a Length a distance between bolts or to an edge.
enum class Kind { Category, Standard, Grade, Flag, Size, Length, Plain, Count, Diameter, BoltClass };

struct Parameter
{
    const char *name;
    Kind kind;
    int Design::*code;
    double Design::*value;
    bool Design::*flag;
};

constexpr Parameter code(const char *name, Kind kind, int Design::*field) { return {name, kind, field, nullptr, nullptr}; }
constexpr Parameter value(const char *name, Kind kind, double Design::*field) { return {name, kind, nullptr, field, nullptr}; }

// The parameters in the order of the Construction element.
const Parameter kParameters[] = {
    code("Category", Kind::Category, &Design::category),
    code("Splice_M_LibraryTable", Kind::Standard, &Design::steelStandard),
    code("Splice_M_UniqueId", Kind::Grade, &Design::steelGrade),
    {"IsInside", Kind::Flag, nullptr, nullptr, &Design::inside},
    value("bpu", Kind::Size, &Design::bpu),
    value("tpu", Kind::Size, &Design::tpu),
    value("bp1u", Kind::Size, &Design::bp1u),
    code("F_Bolt_Diameter", Kind::Diameter, &Design::flangeDiameter),
    code("F_Bolt_Class", Kind::BoltClass, &Design::flangeClass),
    code("F_Bolt_Nr", Kind::Count, &Design::flangeBolts),
    value("F_Bolt_p2", Kind::Length, &Design::flangeP2),
    value("F_Bolt_e1", Kind::Length, &Design::flangeE1),
    value("F_Bolt_p1", Kind::Length, &Design::flangeP1),
    value("F_Bolt_sm", Kind::Length, &Design::flangeSm),
    value("F_Bolt_Friction", Kind::Plain, &Design::flangeFriction),
    value("bp", Kind::Size, &Design::bp),
    value("tp", Kind::Size, &Design::tp),
    code("W_Bolt_Diameter", Kind::Diameter, &Design::webDiameter),
    code("W_Bolt_Class", Kind::BoltClass, &Design::webClass),
    code("W_Bolt_Nr", Kind::Count, &Design::webBolts),
    code("W_Bolt_Nc", Kind::Count, &Design::webRows),
    value("W_Bolt_p2", Kind::Length, &Design::webP2),
    value("W_Bolt_e1", Kind::Length, &Design::webE1),
    value("W_Bolt_p1", Kind::Length, &Design::webP1),
    value("W_Bolt_sm", Kind::Length, &Design::webSm),
    value("W_Bolt_Friction", Kind::Plain, &Design::webFriction),
};

int codeOfText(Kind kind, const QString &text)
{
    switch (kind) {
    case Kind::Category: return spliceCategoryCode(text);
    case Kind::Standard: return steelStandardCode(text);
    case Kind::Grade: return steelGradeCode(text);
    case Kind::Diameter: return boltDiameter(text);
    default: return boltClassCode(text);
    }
}

QString textOfCode(Kind kind, int code)
{
    switch (kind) {
    case Kind::Category: return spliceCategoryText(code);
    case Kind::Standard: return steelStandardText(code);
    case Kind::Grade: return steelGradeText(code);
    case Kind::Diameter: return boltDiameterText(code);
    default: return boltClassText(code);
    }
}

bool isLength(Kind kind) { return kind == Kind::Size || kind == Kind::Length; }

// A bolt line of a plate needs at least one bolt a side of the joint, a web plate one row.
void read(Design &design, const Parameter &parameter, const QString &text, DocumentValues &values)
{
    const QString name = QString::fromLatin1(parameter.name);
    if (parameter.flag)
        design.*parameter.flag = text == kTrue;
    else if (isLength(parameter.kind))
        design.*parameter.value = values.length(name, text, parameter.kind == Kind::Size ? LengthKind::Size
                                                                                          : LengthKind::Distance,
                                                design.*parameter.value);
    else if (parameter.value)
        design.*parameter.value = finiteNumber(text);
    else if (parameter.kind == Kind::Count)
        design.*parameter.code = values.count(name, text, 1, design.*parameter.code);
    else
        design.*parameter.code = codeOfText(parameter.kind, text);
}

void write(XmlDocument &document, XmlElement &parent, const Design &design, const Parameter &parameter)
{
    const QString name = QString::fromLatin1(parameter.name);
    if (parameter.flag)
        writeBoolProp(document, parent, name, design.*parameter.flag);
    else if (parameter.value)
        writeDoubleProp(document, parent, name, design.*parameter.value / (isLength(parameter.kind) ? 1000.0 : 1.0));
    else if (parameter.kind == Kind::Count)
        writeIntProp(document, parent, name, design.*parameter.code);
    else
        writeStringProp(document, parent, name, textOfCode(parameter.kind, design.*parameter.code));
}

HostXYZ point(HostPointGetter getter, SyElementId element)
{
    return readHostPoint(hostControllers().geometry, getter, element);
}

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
    bool allIHProfiles = false;
    if (!pickJointMembers(cancelled, m_translate->hintBeamAndAlignedBeam, &allIHProfiles))
        return false;
    const SyElementId a = m_member1.elementId;
    const SyElementId b = m_member2.elementId;
    const bool aligned = VLVector3D(point(&ISyAPI3DGeometryController::getXAxis, a))
                             .isParallel(VLVector3D(point(&ISyAPI3DGeometryController::getXAxis, b)))
                         && VLVector3D(point(&ISyAPI3DGeometryController::getYAxis, a))
                                .isParallel(VLVector3D(point(&ISyAPI3DGeometryController::getYAxis, b)));
    m_storedDocumentLoaded = reloadStoredDocument();
    const bool contact = takeJointFrame(retrimJointMembers());

    if (!allIHProfiles)
        return refuseSelection(m_translate->steelProfileNotRecognised);
    if (m_member1.profileName != m_member2.profileName)
        return refuseSelection(m_translate->profilesNotIdentical);
    if (!aligned)
        return refuseSelection(m_translate->widthAxesNotCompatible);
    if (!contact)
        return refuseSelection(m_translate->profilesNotInContact);
    return true;
}

void StudyConnect_Steel_BeamBeam_Splices::adoptPieceProfiles(const QString &first, const QString &)
{
    if (!first.isEmpty())
        adoptHostProfiles(first, first);
}

void StudyConnect_Steel_BeamBeam_Splices::adoptHostProfiles(const QString &first, const QString &)
{
    SteelConnectionStudy::adoptHostProfiles(first, first);
}

HostXYZ StudyConnect_Steel_BeamBeam_Splices::computeJointFrame(SyElementId member1, SyElementId member2)
{
    const HostControllers &host = hostControllers();
    m_jointAxisX = point(&ISyAPI3DGeometryController::getXAxis, member1);
    m_jointAxisY = point(&ISyAPI3DGeometryController::getYAxis, member1);
    const double infinity = std::numeric_limits<double>::infinity();
    const ISyAPI3DPolygonList *polygons = host.elements ? host.elements->getContactPolygons(member1, member2) : nullptr;
    if (!polygons || polygons->count() == 0)
        return {infinity, infinity, infinity};
    const ISyAPI3DVertexList *face = polygons->at(largestContactPolygon(polygons));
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
    m_member1AtStart = distanceBetweenPoints(start1, origin) < distanceBetweenPoints(end1, origin);
    m_member2AtStart = distanceBetweenPoints(point(&ISyAPI3DGeometryController::getStartPoint, member2), origin)
                       < distanceBetweenPoints(point(&ISyAPI3DGeometryController::getEndPoint, member2), origin);
    m_jointAngle = m_member1AtStart ? slopeAngle(end1, start1, QStringLiteral("Z"), false)
                                    : slopeAngle(start1, end1, QStringLiteral("Z"), false);
    return origin;
}

// ---- The result document ------------------------------------------------------------------

bool StudyConnect_Steel_BeamBeam_Splices::parseConnectionDocument(XmlDocument &document, bool check)
{
    m_sectionRead = m_member1.catalogueProfile;
    return readResultDocument(document, check, m_design);
}

void StudyConnect_Steel_BeamBeam_Splices::startDimensions() { m_innerWidthRead = false; }

bool StudyConnect_Steel_BeamBeam_Splices::readDimension(const QString &name, const QString &text)
{
    if (name == kInnerWidth) {
        m_innerWidthText = text;
        m_innerWidthRead = true;
        return true;
    }
    for (const Parameter &parameter : kParameters) {
        if (name == QLatin1String(parameter.name)) {
            read(m_design, parameter, text, m_documentValues);
            return true;
        }
    }
    return false;
}

void StudyConnect_Steel_BeamBeam_Splices::finishDocument()
{
    // Without inner plates the width is kept, unused, as any number within the bound.
    if (m_innerWidthRead)
        m_design.bp1u = m_documentValues.length(kInnerWidth, m_innerWidthText,
                                                m_design.inside ? LengthKind::Size : LengthKind::Offset, m_design.bp1u);
}

void StudyConnect_Steel_BeamBeam_Splices::readMaterialTable(const QString &, const QString &family,
                                                            const QString &name)
{
    if (!family.isNull())
        m_member1.steelStandard = family == QLatin1String("STEEL_EN10113") ? 1 : 0;
    if (!name.isNull())
        m_member1.steelGrade = steelGradeCode(name);
}

void StudyConnect_Steel_BeamBeam_Splices::readSectionTable(const QString &, const QString &family,
                                                           const QString &name)
{
    if (!family.isNull())
        m_member1.profileFamily = profileFamilyCode(family);
    if (!name.isNull())
        m_sectionRead = name;
}

// The bolts along each plate on each side of the joint, and the rows of the web plates, which
// stand over the web of the beam, p2 apart.
QString StudyConnect_Steel_BeamBeam_Splices::documentRefusal() const
{
    const qint64 rows = countFittingOn(m_member1.height, m_design.webP2);
    QString refusal = countRefusal(QStringLiteral("F_Bolt_Nr"), m_design.flangeBolts, 1, maximumConnectionCount);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nr"), m_design.webBolts, 1, maximumConnectionCount);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nc"), m_design.webRows, 1, rows);
    // Two sides of the joint, two web plates.
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("W_Bolt_Nr x W_Bolt_Nc"), 4 * qint64(m_design.webBolts) * m_design.webRows,
                               maximumConnectionParts);
    // The plates over both sides of the joint, from the bolts, pitches and edges read.
    const double flangeLength = m_design.flangePlateLength();
    if (refusal.isEmpty())
        refusal = lengthRefusal(QStringLiteral("(2 x F_Bolt_Nr - 2) x F_Bolt_p1 + F_Bolt_sm + 2 x F_Bolt_e1"),
                                QString::number(flangeLength / 1000.0, 'g', 12), flangeLength, LengthKind::Size);
    const double webLength = m_design.webPlateLength();
    if (refusal.isEmpty())
        refusal = lengthRefusal(QStringLiteral("(2 x W_Bolt_Nr - 2) x W_Bolt_p1 + W_Bolt_sm + 2 x W_Bolt_e1"),
                                QString::number(webLength / 1000.0, 'g', 12), webLength, LengthKind::Size);
    return refusal;
}

bool StudyConnect_Steel_BeamBeam_Splices::documentFitsMembers() const
{
    return m_sectionRead == m_member1.catalogueProfile;
}

void StudyConnect_Steel_BeamBeam_Splices::acceptDocument() { m_member1.catalogueProfile = m_sectionRead; }

bool StudyConnect_Steel_BeamBeam_Splices::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    XmlElement construction = document.createElement(xmlConstruction);
    parent.appendChild(construction);
    for (const Parameter &parameter : kParameters) {
        const bool first = parameter.code == &Design::category;
        if (!first && !m_storedDocumentLoaded)
            break;
        if (parameter.value == &Design::bp1u && !m_design.inside)
            continue;
        write(document, construction, m_design, parameter);
    }
    return m_storedDocumentLoaded;
}

// ---- The parts ------------------------------------------------------------------------------

std::unique_ptr<Splice> StudyConnect_Steel_BeamBeam_Splices::plate(double width, double thickness, double length,
                                                                   int code) const
{
    return std::make_unique<Splice>(hostControllers().factory, m_design.steelStandard, m_design.steelGrade, m_colour,
                                    width, thickness, length, code);
}

void StudyConnect_Steel_BeamBeam_Splices::buildParts()
{
    const HostControllers &host = hostControllers();
    m_colour = host.visualization ? host.visualization->getColor(m_member1.elementId) : 1;
    for (auto &part : m_plates)
        part.reset();
    const Design &d = m_design;
    const double webLength = d.webPlateLength();
    const double flangeLength = d.flangePlateLength();
    m_plates[WebMinus] = plate(d.bp, d.tp, webLength, 6);
    m_plates[WebMinus]->setFasteners(0, d.webDiameter, d.webClass, 2.0 * d.tp + m_member1.webThickness);
    m_plates[WebMinus]->setE1(d.webE1);
    m_plates[WebMinus]->setPitches(d.webP1, d.webP2);
    m_plates[WebMinus]->setBoltGrid(d.webBolts, d.webRows);
    m_plates[WebPlus] = plate(d.bp, d.tp, webLength, 7);
    const double flangeBoltLength = d.tpu + m_member1.flangeThickness + (d.inside ? d.tpu : 0.0);
    for (Slot slot : {OuterTop, OuterBottom}) {
        m_plates[slot] = plate(d.bpu, d.tpu, flangeLength, slot == OuterTop ? 0 : 3);
        m_plates[slot]->setFasteners(0, d.flangeDiameter, d.flangeClass, flangeBoltLength);
        m_plates[slot]->setE1(d.flangeE1);
        m_plates[slot]->setPitches(d.flangeP1, d.flangeP2);
        m_plates[slot]->setBoltGrid(d.flangeBolts, 2);
    }
    if (d.inside) {
        const int codes[] = {1, 2, 4, 5};
        for (int k = 0; k < 4; ++k)
            m_plates[Inner1 + k] = plate(d.bp1u, d.tpu, flangeLength, codes[k]);
    }
}

QVector<const Splice *> StudyConnect_Steel_BeamBeam_Splices::parts() const
{
    QVector<const Splice *> built;
    for (Slot slot : {WebPlus, WebMinus, Inner1, Inner2, Inner4, Inner5, OuterTop, OuterBottom}) {
        if (m_plates[slot])
            built.append(m_plates[slot].get());
    }
    return built;
}

void StudyConnect_Steel_BeamBeam_Splices::createPartsInHost()
{
    const HostControllers &host = hostControllers();
    if (!host.elements || !m_plates[WebMinus])
        return;
    deleteHostParts(false);
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *list = host.factory->createElementIdList();
    const double h = m_member1.height;
    const double tf = m_member1.flangeThickness;
    const double tw = m_member1.webThickness;
    const double edge = m_design.bpu / 2.0;
    const HostXYZ origins[] = {{0.0, -tw / 2.0, 0.0},    {0.0, tw / 2.0, 0.0},      {0.0, 0.0, h / 2.0},
                               {0.0, 0.0, -h / 2.0},     {0.0, -edge, h / 2.0 - tf}, {0.0, edge, h / 2.0 - tf},
                               {0.0, -edge, tf - h / 2.0}, {0.0, edge, tf - h / 2.0}};
    for (Slot slot : {WebPlus, WebMinus, Inner1, Inner2, Inner4, Inner5, OuterTop, OuterBottom}) {
        if (!m_plates[slot])
            continue;
        list->appendList(m_plates[slot]->createInHost(origins[slot]));
        keepPart(m_plates[slot]->plateElementId(), m_translate->splicePart);
    }
    host.elements->finishConnectionParts(list);
    host.attributes->setGroup(list, hostChars(m_translate->steelConnectionsGroup));
    host.attributes->setSubgroup(list, hostChars(m_translate->beamColumnSubgroup));
    if (const Configuration *settings = configuration())
        host.attributes->setUserAttribute(list, settings->connectAttribute(), hostChars(m_hostKey));
    tagHostElements(list);
    host.utility->endModelChange();

    const HostXYZ origin{0.0, 0.0, 0.0};
    const HostXYZ x{1.0, 0.0, 0.0};
    const HostXYZ y{0.0, 1.0, 0.0};
    host.elements->transformElements(list, &origin, &x, &y, &m_jointOrigin, &m_jointAxisX, &m_jointAxisY);
    replaceFailedPlacements(host.factory, list, hostKeyAttributes());
    m_membersRetrimmed = false;
    if (host.visualization)
        host.visualization->refresh();
}
