#include "connections/Splice.h"

#include "connections/ConnectionTables.h"
#include "connections/SteelElementPlacement.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/PropertyWriters.h"

namespace {

struct PlatePlacement
{
    double dy;     // the panel origin's offset from the origin, in units of W/2 and t/2
    double dz;
    HostXYZ thicknessDirection;
};

// By position code: the panel origin is (x0, Py + dy.W/2 or t/2, Pz + dz.t/2).
const PlatePlacement kPlacements[] = {
    {0.0, 1.0, {0.0, 0.0, 1.0}},   // 0 outer top
    {1.0, -1.0, {0.0, 0.0, 1.0}},  // 1 inner under the top flange, +y
    {-1.0, -1.0, {0.0, 0.0, 1.0}}, // 2 inner under the top flange, -y
    {0.0, -1.0, {0.0, 0.0, 1.0}},  // 3 outer bottom
    {1.0, 1.0, {0.0, 0.0, 1.0}},   // 4 inner on the bottom flange, +y
    {-1.0, 1.0, {0.0, 0.0, 1.0}},  // 5 inner on the bottom flange, -y
    {-1.0, 0.0, {0.0, -1.0, 0.0}}, // 6 web, -y face
    {1.0, 0.0, {0.0, 1.0, 0.0}},   // 7 web, +y face
};

const int outerTop = 0;
const int outerBottom = 3;
const int webBolted = 6;

bool isWebPlate(int code) { return code >= webBolted; }

} // namespace

Splice::Splice(ISyAPI3DControllerFactory *factory, int /*steelStandard*/, int grade, int colour, double width,
               double thickness, double length, int positionCode)
    : m_factory(factory), m_grade(grade), m_colour(colour), m_positionCode(positionCode), m_width(width),
      m_thickness(thickness), m_length(length)
{
}

Splice::~Splice() = default;

void Splice::setFasteners(int kind, int diameter, int classCode, double length)
{
    m_fastenerKind = kind;
    m_diameter = diameter;
    m_classCode = classCode;
    m_fastenerLength = length;
    if (kind == 0)
        m_elementName = boltElementName(diameter);
    else if (kind == 1)
        m_elementName = anElementName(diameter);
}

void Splice::setBoltGrid(int nb, int nr)
{
    m_nb = nb;
    m_nr = nr;
}

void Splice::setPitches(double p1, double p2)
{
    m_p1 = p1;
    m_p2 = p2;
}

ISyAPI3DElementIDList *Splice::createInHost(const HostXYZ &origin)
{
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    if (m_positionCode < 0 || m_positionCode > 7)
        return result;
    QStringList loadedNames = loadedStandardElementNames(m_factory->getStandardElementController());
    const SyMaterialId material = steelPartMaterial(m_factory->getMaterialController(), m_grade);
    const PlatePlacement &placement = kPlacements[m_positionCode];
    const double half = isWebPlate(m_positionCode) ? m_thickness / 2.0 : m_width / 2.0;
    const HostXYZ panelOrigin{origin.x - m_length / 2.0, origin.y + placement.dy * half,
                              origin.z + placement.dz * m_thickness / 2.0};
    m_plateElementId = m_factory->getElementController()->createRectangularPanel(
        m_width, m_thickness, m_length, panelOrigin, {1.0, 0.0, 0.0}, placement.thicknessDirection);

    if (m_positionCode == outerTop)
        placeFlangeBolts(result, loadedNames, origin, origin.z + m_thickness, -1.0);
    else if (m_positionCode == outerBottom)
        placeFlangeBolts(result, loadedNames, origin, origin.z - m_thickness, 1.0);
    else if (m_positionCode == webBolted)
        placeWebBolts(result, loadedNames, origin);

    // One the host refused is no part: the study names it.
    if (m_plateElementId != 0)
        result->append(m_plateElementId);
    m_factory->getVisualizationController()->setColor(result, m_colour);
    m_factory->getAttributeController()->setMaterial(result, material);
    m_factory->getAttributeController()->setName(result, hostChars(CTranslate::instance()->splicePart));
    return result;
}

void Splice::placeFastener(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &first,
                           const HostXYZ &second) const
{
    const SyElementId id = createSteelElementInHost(m_factory, loadedNames, m_elementName,
                                                    anchorRodLabel(m_fastenerKind), m_classCode, VLPoint3D(first),
                                                    VLPoint3D(second));
    if (id != 0)
        result->append(id);
}

// Bolt k of the first side lies at x0 + e1 + k p1, its mirror at x0 + L - e1 - k p1; a flange
// plate has two rows symmetric about the web plane.
void Splice::placeFlangeBolts(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &origin,
                              double face, double inwards) const
{
    const double x0 = origin.x - m_length / 2.0;
    const double end = face + inwards * m_fastenerLength;
    for (int k = 0; k < m_nb; ++k) {
        for (double x : {x0 + m_e1 + k * m_p1, x0 + m_length - m_e1 - k * m_p1}) {
            for (double y : {-m_p2 / 2.0, m_p2 / 2.0})
                placeFastener(result, loadedNames, {x, y, face}, {x, y, end});
        }
    }
}

// The rows of a web plate are centred on the origin's level, the top row first.
void Splice::placeWebBolts(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &origin) const
{
    const double x0 = origin.x - m_length / 2.0;
    const double face = origin.y - m_thickness;
    for (int r = 0; r < m_nr; ++r) {
        const double z = origin.z + (m_nr - 1) * m_p2 / 2.0 - r * m_p2;
        for (int k = 0; k < m_nb; ++k) {
            for (double x : {x0 + m_e1 + k * m_p1, x0 + m_length - m_e1 - k * m_p1})
                placeFastener(result, loadedNames, {x, face, z}, {x, face + m_fastenerLength, z});
        }
    }
}

bool Splice::writeBoltXml(XmlDocument &document, XmlElement &parent) const
{
    writeStringProp(document, parent, QStringLiteral("Bolt_Diameter"), boltDiameterText(m_diameter));
    writeStringProp(document, parent, QStringLiteral("Bolt_Class"), boltClassText(m_classCode));
    writeIntProp(document, parent, QStringLiteral("Bolt_Nr"), m_nb);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_p1"), m_p1 / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_e1"), m_e1 / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_p2"), m_p2 / 1000.0);
    return true;
}
