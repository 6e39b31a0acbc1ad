/*
 * Holds the logic shared by two-angle-cleat connection studies: reading and checking a result
 * document, writing the exchange file, and building the cleat parts and placing them in the host
 * model. parseConnectionDocument seeds the read flag and section names, then hands the document to
 * readResultDocument. readDimension and the table readers store the design values, but the joint
 * flag and section names are held apart until documentFitsMembers compares them with the current
 * members and acceptDocument copies them in. buildParts must run before createPartsInHost, which
 * builds the cleats around a local origin, moves them into the subclass's joint frame, cuts the
 * notch and shortens member 1 by m_j.
 */
#include "connections/StudyConnect_Steel_Cleats.h"

#include "connections/ConnectionCodecs.h"
#include "connections/ConnectionTables.h"
#include "connections/DocumentRefusals.h"
#include "connections/DocumentValues.h"
#include "connections/SteelElementPlacement.h"
#include "foundation/host/HostPoints.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "geometry/HostXYZOperators.h"
#include "model/HostControllers.h"
#include "model/PropertyWriters.h"

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Uses the same True/False spelling that readDimension compares against; buildParts uses it for
// the project-data key.
QString flagText(bool flag) { return flag ? kTrue : kFalse; }

} // namespace

// Seeds ds, lc, e1, e2, p1 and p2 from the subclass's Defaults; a read document may replace them.
StudyConnect_Steel_Cleats::StudyConnect_Steel_Cleats(EskolBoxProject *project, int type, quint64 id,
                                                     const QString &label, const QString &version,
                                                     const QString &uId, const Defaults &defaults)
    : SteelConnectionStudy(project, type, id, label, version, uId, QStringLiteral(" par cornieres")), m_ds(defaults.ds),
      m_lc(defaults.lc), m_e1(defaults.e1), m_e2(defaults.e2), m_p1(defaults.p1), m_p2(defaults.p2)
{
}

StudyConnect_Steel_Cleats::~StudyConnect_Steel_Cleats() = default;

// ---- The result document ------------------------------------------------------------------

bool StudyConnect_Steel_Cleats::parseConnectionDocument(XmlDocument &document, bool check)
{
    // The flag starts false, so a document without the joint flag key reads as false. The sections
    // start as the members' current profiles, so a missing section name still matches in
    // documentFitsMembers.
    m_flagRead = false;
    m_section1Read = m_member1.catalogueProfile;
    m_section2Read = m_member2.catalogueProfile;
    return readResultDocument(document, check);
}

bool StudyConnect_Steel_Cleats::readDimension(const QString &name, const QString &text)
{
    // Each length is read through m_documentValues, given its kind and the current value.
    const auto length = [&](LengthKind kind, double current) {
        return m_documentValues.length(name, text, kind, current);
    };
    // Names are tried in this order. A name not listed here and not accepted by jointLength
    // returns false; every other name returns true.
    if (name == jointFlagKey())
        m_flagRead = text == kTrue;
    else if (name == QLatin1String("L_LibraryTable"))
        m_profileFamily = profileFamilyCode(text);
    else if (name == QLatin1String("L_UniqueId"))
        m_angleProfile = text;
    else if (name == QLatin1String("L_M_LibraryTable"))
        m_steelStandard = steelStandardCode(text);
    else if (name == QLatin1String("L_M_UniqueId"))
        m_steelGrade = steelGradeCode(text);
    else if (name == QLatin1String("L_Reversed"))
        m_reversed = text == kTrue;
    else if (name == QLatin1String("L_ds"))
        m_ds = length(LengthKind::Offset, m_ds);
    else if (name == QLatin1String("L_Lc"))
        m_lc = length(LengthKind::Size, m_lc);
    else if (name == QLatin1String("L_j"))
        m_j = length(LengthKind::Distance, m_j);
    else if (name == QLatin1String("Bolt_Diameter"))
        m_boltDiameter = ::boltDiameter(text);
    else if (name == QLatin1String("Bolt_Class"))
        m_boltClass = boltClassCode(text);
    else if (name == QLatin1String("Bolt_Nr"))
        m_boltRows = m_documentValues.count(name, text, 1, m_boltRows);
    else if (name == QLatin1String("Bolt_e1"))
        m_e1 = length(LengthKind::Distance, m_e1);
    else if (name == QLatin1String("Bolt_e2"))
        m_e2 = length(LengthKind::Distance, m_e2);
    else if (name == QLatin1String("Bolt_p1"))
        m_p1 = length(LengthKind::Distance, m_p1);
    else if (name == QLatin1String("Bolt_p2"))
        m_p2 = length(LengthKind::Distance, m_p2);
    else if (double *joint = jointLength(name))
        *joint = length(LengthKind::Offset, *joint);
    else
        return false;
    return true;
}

JointMember &StudyConnect_Steel_Cleats::memberOfTable(const QString &id)
{
    // Table ids are compared as text: "1" and "2" give member 1 and "3" gives member 2, while "10"
    // sorts before "2" and so also gives member 1.
    return id.compare(QLatin1String("2")) <= 0 ? m_member1 : m_member2;
}

QString &StudyConnect_Steel_Cleats::sectionReadOfTable(const QString &id)
{
    return id.compare(QLatin1String("2")) <= 0 ? m_section1Read : m_section2Read;
}

void StudyConnect_Steel_Cleats::readMaterialTable(const QString &id, const QString &family, const QString &name)
{
    JointMember &member = memberOfTable(id);
    // A null family or name leaves the field unchanged. Any family other than STEEL_EN10113, even
    // an empty one, gives standard 0.
    if (!family.isNull())
        member.steelStandard = family == QLatin1String("STEEL_EN10113") ? 1 : 0;
    if (!name.isNull())
        member.steelGrade = steelGradeCode(name);
}

void StudyConnect_Steel_Cleats::readSectionTable(const QString &id, const QString &family, const QString &name)
{
    // The family goes straight to the member, but the section name is only held until
    // acceptDocument.
    if (!family.isNull())
        memberOfTable(id).profileFamily = profileFamilyCode(family);
    if (!name.isNull())
        sectionReadOfTable(id) = name;
}

// The bolt rows lie along the cleat, p1 apart.
QString StudyConnect_Steel_Cleats::documentRefusal() const
{
    // Bolt_Nr is checked with the lower bound 1 and the number of rows at pitch m_p1 that fit on
    // m_lc.
    return countRefusal(QStringLiteral("Bolt_Nr"), m_boltRows, 1, countFittingOn(m_lc, m_p1));
}

// The first row e1 below the cleat's top, the last on it.
QString StudyConnect_Steel_Cleats::placementRefusal() const
{
    // For example, e1 30 and three rows at p1 40 give 30 + 2 x 40 = 110, set against a cleat
    // length of 120.
    return spanRefusal(QStringLiteral("Bolt_e1 + (Bolt_Nr - 1) x Bolt_p1"), m_e1 + (m_boltRows - 1) * m_p1, m_lc);
}

bool StudyConnect_Steel_Cleats::documentFitsMembers() const
{
    // The document fits only when the flag and both section names equal the held values and
    // jointFits holds.
    return m_flagRead == m_jointFlag && m_section1Read == m_member1.catalogueProfile
           && m_section2Read == m_member2.catalogueProfile && jointFits();
}

void StudyConnect_Steel_Cleats::acceptDocument()
{
    // The held flag and section names become the members' values.
    m_jointFlag = m_flagRead;
    m_member1.catalogueProfile = m_section1Read;
    m_member2.catalogueProfile = m_section2Read;
}

// ---- The exchange file ----------------------------------------------------------------------

bool StudyConnect_Steel_Cleats::writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent)
{
    XmlElement construction = document.createElement(xmlConstruction);
    parent.appendChild(construction);
    // The joint group is written even without a stored document; in that case the method returns
    // false with nothing else written.
    writeJointGroup(document, construction);
    if (!m_storedDocumentLoaded)
        return false;
    // Design values are written only once a stored document has been reloaded, with lengths
    // divided by 1000.
    writeStringProp(document, construction, QStringLiteral("L_LibraryTable"), profileFamilyText(m_profileFamily));
    writeStringProp(document, construction, QStringLiteral("L_UniqueId"), m_angleProfile);
    writeStringProp(document, construction, QStringLiteral("L_M_LibraryTable"), steelStandardText(m_steelStandard));
    writeStringProp(document, construction, QStringLiteral("L_M_UniqueId"), steelGradeText(m_steelGrade));
    writeBoolProp(document, construction, QStringLiteral("L_Reversed"), m_reversed);
    writeCleatLengths(document, construction);
    writeStringProp(document, construction, QStringLiteral("Bolt_Diameter"), boltDiameterText(m_boltDiameter));
    writeStringProp(document, construction, QStringLiteral("Bolt_Class"), boltClassText(m_boltClass));
    writeIntProp(document, construction, QStringLiteral("Bolt_Nr"), m_boltRows);
    // Each pitch is written right after its edge distance: e1, p1, e2, p2.
    writeDoubleProp(document, construction, QStringLiteral("Bolt_e1"), m_e1 / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("Bolt_p1"), m_p1 / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("Bolt_e2"), m_e2 / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("Bolt_p2"), m_p2 / 1000.0);
    return true;
}

// ---- The parts ------------------------------------------------------------------------------

void StudyConnect_Steel_Cleats::buildParts()
{
    const HostControllers &host = hostControllers();
    // Without visualization the cleats get colour 1; otherwise they take member 1's colour.
    const int colour = host.visualization ? host.visualization->getColor(m_member1.elementId) : 1;
    if (host.utility) {
        // The key joins both end flags and m_j: beam start at the joint, column end at it and m_j
        // 10 give True_False_10. It is stored as project data under m_hostKey.
        const QString key = flagText(m_member1AtStart) + QLatin1Char('_') + flagText(m_member2AtStart)
                            + QLatin1Char('_') + QString::number(m_j, 'g', 6);
        host.utility->setProjectData(hostChars(m_hostKey), hostChars(key));
    }
    // The old cleats are dropped before two new ones are made; the two differ only in their last
    // argument.
    m_firstCleat.reset();
    m_secondCleat.reset();
    m_firstCleat = std::make_unique<Cleat>(host.factory, m_steelStandard, m_steelGrade, colour, m_profileFamily,
                                           m_angleProfile, m_ds, m_j, m_lc, m_reversed, 9);
    m_secondCleat = std::make_unique<Cleat>(host.factory, m_steelStandard, m_steelGrade, colour, m_profileFamily,
                                            m_angleProfile, m_ds, m_j, m_lc, m_reversed, 10);
    // Both cleats get identical bolts, which clamp member 1's web and the support thickness, with
    // the same edge distances, row count and pitches.
    for (Cleat *cleat : {m_firstCleat.get(), m_secondCleat.get()}) {
        cleat->setBolt(0, m_boltDiameter, m_boltClass, m_member1.webThickness, supportThickness());
        cleat->setBoltEdgeDistances(m_e1, m_e2);
        cleat->setBoltCount(m_boltRows);
        cleat->setBoltPitches(m_p1, m_p2);
    }
}

void StudyConnect_Steel_Cleats::createPartsInHost()
{
    const HostControllers &host = hostControllers();
    // Does nothing without the host element controller, or before buildParts has made both cleats.
    if (!host.elements || !m_firstCleat || !m_secondCleat)
        return;
    // Parts from an earlier placement are removed first.
    deleteHostParts(false);
    host.utility->beginModelChange();
    ISyAPI3DElementIDList *parts = host.factory->createElementIdList();
    // The cleats straddle the beam web in y, the second at plus half its thickness and the first
    // at minus half, both at x 0 and at height cleatLevel.
    const double halfWeb = m_member1.webThickness / 2.0;
    parts->appendList(m_secondCleat->createInHost({0.0, halfWeb, cleatLevel()}));
    parts->appendList(m_firstCleat->createInHost({0.0, -halfWeb, cleatLevel()}));
    for (const Cleat *cleat : {m_secondCleat.get(), m_firstCleat.get()}) {
        keepPart(cleat->angleElementId(), m_translate->cleatPart);
    }
    host.elements->finishConnectionParts(parts);
    host.attributes->setGroup(parts, hostChars(m_translate->steelConnectionsGroup));
    host.attributes->setSubgroup(parts, hostChars(m_translate->beamColumnSubgroup));
    if (const Configuration *settings = configuration())
        host.attributes->setUserAttribute(parts, settings->connectAttribute(), hostChars(m_hostKey));
    tagHostElements(parts);
    // The model change ends before the notch block is made and the parts are moved.
    host.utility->endModelChange();

    ISyAPI3DElementIDList *notch = createNotchBlock(parts);
    const HostXYZ origin{0.0, 0.0, 0.0};
    const HostXYZ x{1.0, 0.0, 0.0};
    const HostXYZ y{0.0, 1.0, 0.0};
    // Moves the parts from the model frame at the origin into the joint frame the subclass
    // computed.
    host.elements->transformElements(parts, &origin, &x, &y, &m_jointOrigin, &m_jointAxisX, &m_jointAxisY);
    replaceFailedPlacements(host.factory, parts, hostKeyAttributes());
    if (notch) {
        // The block always goes; it cuts the notch only when the joint is notched.
        if (m_jointFlag && notch->count() > 0)
            host.elements->fitElements(notch, host.factory->toElementIdList(m_member1.elementId), 0);
        host.elements->deleteElements(notch);
    }
    // The members join the list only after the notch step, so finishJointElements covers the
    // cleats and the members together.
    parts->append(m_member1.elementId);
    parts->append(m_member2.elementId);
    host.elements->finishJointElements(parts);

    const HostXYZ axis = readHostPoint(host.geometry, &ISyAPI3DGeometryController::getXAxis, m_member1.elementId);
    // Member 1 is shortened by m_j at its joint end: the start moves along its x axis and the end
    // against it. With m_j 10 and axis (1,0,0), the start moves from x 0 to x 10.
    const HostXYZ shortening = axis * m_j;
    ISyAPI3DElementIDList *member1 = host.factory->toElementIdList(m_member1.elementId);
    if (m_member1AtStart)
        host.elements->moveStartPoint(member1, shortening);
    else
        host.elements->moveEndPoint(member1, -shortening);
    m_membersRetrimmed = false;
    if (host.visualization)
        host.visualization->refresh();
}
