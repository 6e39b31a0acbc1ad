/*
 * Builds one stiffener plate in the host against an end plate, and writes its flag and thickness
 * as properties. The material is resolved once, in the constructor. placementOf turns the
 * stiffener kind, the plate's thickness and height, the stiffener thickness, the offset and the
 * angle into a panel origin and axes. For kinds 6, 7 and 8 it also gives a turn about y through
 * that origin. createInHost builds the panel, applies the turn, then sets colour, material and
 * name.
 */
#include "connections/Raidisseur.h"

#include "connections/Platine.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/PropertyWriters.h"

#include <cmath>

namespace {

// Where a stiffener kind goes: the panel's origin and axes, and the turn about y afterwards.
struct Placement
{
    HostXYZ origin;
    HostXYZ lengthDirection;
    HostXYZ heightDirection;
    bool turned = false;
    double turn = 0.0;
};

// Kinds 0 and 1 are measured from the top and bottom edges: hp 400, t 10 and p.z 0 give z = 395
// and z = 5. Kinds 6–8 project the along-beam distance q by cos and sin of the angle. Any other
// kind returns false and leaves the placement untouched.
bool placementOf(int kind, double tp, double hp, double t, const HostXYZ &p, double angle, Placement *placement)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const HostXYZ up{0.0, 0.0, 1.0};
    const HostXYZ across{1.0, 0.0, 0.0};
    switch (kind) {
    case 0: *placement = {{p.x - tp / 2.0, 0.0, hp - t / 2.0 - p.z}, {-1.0, 0.0, 0.0}, up}; return true;
    case 1: *placement = {{p.x - tp / 2.0, 0.0, t / 2.0 + p.z}, {-1.0, 0.0, 0.0}, up}; return true;
    case 6: {
        // Kind 6 mirrors kind 7: q is negated, the origin starts at -tp, and the turn is -angle.
        const double q = -(p.x - t / 2.0);
        *placement = {{-tp + q * c, 0.0, p.z + q * s}, up, across, true, -angle};
        return true;
    }
    case 7: {
        const double q = p.x - t / 2.0;
        *placement = {{tp + q * c, 0.0, p.z - q * s}, up, across, true, angle};
        return true;
    }
    case 8: {
        const double q = p.x - t / 2.0;
        *placement = {{tp / 2.0 + q * c, 0.0, p.z + q * s}, up, across, true, -angle};
        return true;
    }
    default: return false;
    }
}

} // namespace

Raidisseur::Raidisseur(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, double w, double l, double t,
                       int stiffenerKind)
    : m_factory(factory), m_colour(colour),
      m_materialId(steelPartMaterial(factory->getMaterialController(), gradeCode)), m_stiffenerKind(stiffenerKind),
      m_t(t), m_w(w), m_l(l)
{
}

Raidisseur::~Raidisseur() = default;

ISyAPI3DElementIDList *Raidisseur::createInHost(const Platine &plate, const HostXYZ &position, double angle)
{
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    Placement placement;
    // An unknown kind returns an empty list, and no element is made.
    if (!placementOf(m_stiffenerKind, plate.thickness(), plate.height(), m_t, position, angle, &placement))
        return result;
    ISyAPI3DElementController *elements = m_factory->getElementController();
    m_elementId = elements->createRectangularPanel(m_w, m_t, m_l, placement.origin, placement.lengthDirection,
                                                   placement.heightDirection);
    // A refused panel is not coloured, given a material or named.
    if (m_elementId == 0)
        return result; // no part: the study names it
    // The panel is turned about the y axis through its own origin, so the origin stays where
    // placementOf put it.
    if (placement.turned)
        elements->rotateElements(m_factory->toElementIdList(m_elementId), placement.origin, {0.0, 1.0, 0.0},
                                 placement.turn);
    result->append(m_elementId);
    m_factory->getVisualizationController()->setColor(result, m_colour);
    m_factory->getAttributeController()->setMaterial(result, m_materialId);
    m_factory->getAttributeController()->setName(result, hostChars(CTranslate::instance()->stiffenerPart));
    return result;
}

bool Raidisseur::writeXml(XmlDocument &document, XmlElement &parent) const
{
    QString flag;
    QString thickness;
    switch (m_stiffenerKind) {
    case 0: flag = QStringLiteral("Stiff_Up"), thickness = QStringLiteral("tcru"); break;
    case 1: flag = QStringLiteral("Stiff_Dn"), thickness = QStringLiteral("tcrd"); break;
    case 6:
    case 7: flag = QStringLiteral("Stiff_In"), thickness = QStringLiteral("tsb"); break;
    // Kind 8 and unknown kinds write nothing and still report success.
    default: return true;
    }
    // A thickness of zero or less writes the flag as false and leaves out the thickness; t 12
    // writes 0.012.
    writeBoolProp(document, parent, flag, m_t > 0.0);
    if (m_t > 0.0)
        writeDoubleProp(document, parent, thickness, m_t / 1000.0);
    return true;
}
