/*
 * Builds a cleat in the host and writes its bolt data as properties. The cleat is an angle of a
 * catalogue section, turned by kind and leg order, or two joined plates when the host lacks the
 * section, plus rows of bolts. The constructor derives the legs a and b and the thickness t from
 * the host profile name. The bolt setters supply values that createInHost reads, so they come
 * before it; it places the angle, then the bolts, into one result list.
 */
#include "connections/Cleat.h"

#include "catalogue/SteelSectionCatalogue.h"
#include "connections/ConnectionTables.h"
#include "connections/SteelElementPlacement.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "geometry/HostXYZOperators.h"
#include "model/PropertyWriters.h"

#include <utility>

namespace {

// The kind whose cleat also gets bolts through the supported web; it is moved and bolted on the -y
// side, where other kinds use +y.
const int webBoltsKind = 9;
const double directionTolerance = 1e-5;

struct AnglePlacement
{
    HostXYZ start;
    HostXYZ firstDirection;
    HostXYZ secondDirection;
    HostXYZ plateDirection;
};

// Where the angle starts and how it is turned, by kind and by whether its legs are swapped.
AnglePlacement anglePlacement(int kind, bool reversed, const HostXYZ &origin, double top, double length)
{
    // Kind 9 starts at the bottom and runs up; other kinds start at the top and run down.
    // Reversing swaps the start end and sets the second direction to -y for kind 9 or +y
    // otherwise. plateDirection is up for kind 9 and down otherwise, reversed or not.
    const HostXYZ atTop{origin.x, origin.y, top};
    const HostXYZ atBottom{origin.x, origin.y, top - length};
    const HostXYZ up{0.0, 0.0, 1.0};
    const HostXYZ down{0.0, 0.0, -1.0};
    if (kind == webBoltsKind)
        return reversed ? AnglePlacement{atTop, down, {0.0, -1.0, 0.0}, up}
                        : AnglePlacement{atBottom, up, {1.0, 0.0, 0.0}, up};
    return reversed ? AnglePlacement{atBottom, up, {0.0, 1.0, 0.0}, down}
                    : AnglePlacement{atTop, down, {1.0, 0.0, 0.0}, down};
}

} // namespace

Cleat::Cleat(ISyAPI3DControllerFactory *factory, int /*steelStandard*/, int grade, int colour, int profileFamily,
             QString catalogueName, double topOffset, double /*jointGap*/, double length, bool reversed, int kind)
    : m_factory(factory), m_kind(kind), m_grade(grade), m_colour(colour), m_profileFamily(profileFamily),
      m_catalogueName(std::move(catalogueName)), m_reversed(reversed), m_topOffset(topOffset), m_length(length)
{
    parseProfile();
}

Cleat::~Cleat() = default;

void Cleat::parseProfile()
{
    // Example: family 11 with "L 80 X 80 X 8" gives "LNP 80.8", split into "80" and "8": a = b =
    // 80, t = 8. A three-part name sets a, b and t in order.
    m_hostProfileName = ::hostProfileName(m_profileFamily, m_catalogueName);
    const QStringList parts = QString(m_hostProfileName)
                                  .remove(QLatin1String("LNPL "))
                                  .remove(QLatin1String("LNP "))
                                  .split(QLatin1Char('.'));
    m_a = finiteNumber(parts.at(0));
    m_b = m_a;
    if (parts.size() == 2) {
        m_t = finiteNumber(parts.at(1));
    } else if (parts.size() == 3) {
        m_b = finiteNumber(parts.at(1));
        m_t = finiteNumber(parts.at(2));
    }
    if (m_reversed)
        std::swap(m_a, m_b);
}

void Cleat::setBolt(int type, int diameter, int classIndex, double /*supportedWebThickness*/, double supportThickness)
{
    m_boltType = type;
    m_diameter = diameter;
    m_classIndex = classIndex;
    m_supportThickness = supportThickness;
    // Only types 0 and 1 choose a bolt element name; any other type keeps the previous one.
    if (type == 0)
        m_boltElementName = ::boltElementName(diameter);
    else if (type == 1)
        m_boltElementName = anElementName(diameter);
}

void Cleat::setBoltPitches(double p1, double p2)
{
    m_p1 = p1;
    m_p2 = p2;
}

void Cleat::setBoltEdgeDistances(double e1, double e2)
{
    m_e1 = e1;
    m_e2 = e2;
}

ISyAPI3DElementIDList *Cleat::createInHost(const HostXYZ &origin)
{
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    ISyAPI3DElementController *elements = m_factory->getElementController();
    QStringList loadedNames = loadedStandardElementNames(m_factory->getStandardElementController());
    const SyMaterialId material = steelPartMaterial(m_factory->getMaterialController(), m_grade);
    QString partName = CTranslate::instance()->cleatPart;

    const double top = origin.z - m_topOffset;
    const AnglePlacement placement = anglePlacement(m_kind, m_reversed, origin, top, m_length);
    m_angleElementId = elements->createSectionElement(hostChars(m_hostProfileName), m_length, placement.start,
                                                      placement.firstDirection, placement.secondDirection);
    // With no such section in the host, two joined plates with the same legs are built, and the
    // part is named after the profile.
    if (m_angleElementId == 0) {
        m_angleElementId = buildCleatPlate(m_length, placement.start, placement.plateDirection);
        partName = m_hostProfileName;
    }
    // The status comes from the host's last call, which is the plate route's join or delete when
    // that route ran.
    int code = 0;
    elements->getLastStatus(&code);
    if (code == -1 && m_angleElementId != 0) {
        // Shifted by half its legs. Colour, material and name go to the list while it holds only
        // the angle, so the bolts added below are not given them.
        const double side = m_kind == webBoltsKind ? -1.0 : 1.0;
        result->append(m_angleElementId);
        elements->moveElements(result, HostXYZ{m_a / 2.0, side * m_b / 2.0, 0.0});
        m_factory->getVisualizationController()->setColor(result, m_colour);
        m_factory->getAttributeController()->setMaterial(result, material);
        m_factory->getAttributeController()->setName(result, hostChars(partName));
    } else if (m_angleElementId != 0) {
        // An angle the host made but could not finish would stay at the local origin, outside
        // the connection: it goes, and the cleat counts as not built.
        elements->deleteElements(m_factory->toElementIdList(m_angleElementId));
        m_angleElementId = 0;
    }

    // Row i lies at top - e1 - i p1. The web bolts of kind 9 run from this cleat through the
    // web to the cleat on the other side; the support bolts run from the leg into the support.
    const double x = m_a - m_e2;
    if (m_kind == webBoltsKind) {
        for (int i = 0; i < m_rows; ++i) {
            const double z = top - m_e1 - i * m_p1;
            placeBolt(result, loadedNames, {x, origin.y - m_t, z}, {x, m_t - origin.y, z});
        }
    }
    // Every kind, kind 9 included, gets these support bolts at half the gauge p2 off the axis,
    // running in x from t to -supportThickness.
    const double y = m_kind == webBoltsKind ? -m_p2 / 2.0 : m_p2 / 2.0;
    for (int i = 0; i < m_rows; ++i) {
        const double z = top - m_e1 - i * m_p1;
        placeBolt(result, loadedNames, {m_t, y, z}, {-m_supportThickness, y, z});
    }
    return result;
}

void Cleat::placeBolt(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &first,
                      const HostXYZ &second) const
{
    // A bolt the host does not make is left out of the result without notice.
    const SyElementId id = createSteelElementInHost(m_factory, loadedNames, m_boltElementName,
                                                    anchorRodLabel(m_boltType), m_classIndex, VLPoint3D(first),
                                                    VLPoint3D(second));
    if (id != 0)
        result->append(id);
}

SyElementId Cleat::buildCleatPlate(double length, const HostXYZ &origin, const HostXYZ &direction)
{
    ISyAPI3DElementController *elements = m_factory->getElementController();
    // Any direction not within 1e-5 of straight up counts as down, putting the web leg on the
    // other side of origin.y and turning its face.
    const bool upwards = isEqualWithin(direction, HostXYZ{0.0, 0.0, 1.0}, directionTolerance);
    const double side = upwards ? 1.0 : -1.0;
    // Example: b 80 and t 8 put the web leg's mid-plane 36 off origin.y.
    const SyElementId legAlongWeb = elements->createRectangularPanel(
        m_a, m_t, length, {origin.x, origin.y + side * (m_b / 2.0 - m_t / 2.0), origin.z}, direction,
        {0.0, -side, 0.0});
    const SyElementId legOnSupport = elements->createRectangularPanel(
        m_b, m_t, length, {origin.x - m_a / 2.0 + m_t / 2.0, origin.y, origin.z}, direction, {1.0, 0.0, 0.0});
    ISyAPI3DElementIDList *plates = m_factory->createElementIdList();
    plates->append(legAlongWeb);
    plates->append(legOnSupport);
    const ISyAPI3DElementIDList *joined = elements->joinElements(plates);
    if (joined && joined->count() > 0)
        return joined->at(0);
    // A leg alone is no angle: the plate made is not left behind.
    ISyAPI3DElementIDList *made = m_factory->createElementIdList();
    for (const SyElementId leg : {legAlongWeb, legOnSupport}) {
        if (leg != 0)
            made->append(leg);
    }
    elements->deleteElements(made);
    return 0;
}

// Lengths are held in mm and written in metres, so p1 70 becomes 0.07.
bool Cleat::writeBoltXml(XmlDocument &document, XmlElement &parent) const
{
    writeStringProp(document, parent, QStringLiteral("Bolt_Diameter"), boltDiameterText(m_diameter));
    writeStringProp(document, parent, QStringLiteral("Bolt_Class"), boltClassText(m_classIndex));
    writeIntProp(document, parent, QStringLiteral("Bolt_Nr"), m_rows);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_p1"), m_p1 / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_e1"), m_e1 / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_p2"), m_p2 / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_e2"), m_e2 / 1000.0);
    return true;
}
