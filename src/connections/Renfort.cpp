/*
 * The plate-extension reinforcement builds no solid: createInHost returns an empty list, and
 * writeXml writes the type and hp. The protected helpers map a position code to upper or lower, to
 * the end-plate face and outward direction, and to Up or Dn property names. Derived reinforcements
 * use finish and keepSolid to colour, name and record the solids they build.
 */
#include "connections/Renfort.h"

#include "connections/ConnectionCodecs.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/PropertyWriters.h"

#include <cmath>

Renfort::Renfort(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int reinforcementType, int position,
                 double angle, double hp)
    : m_factory(factory), m_materialId(steelPartMaterial(factory->getMaterialController(), gradeCode)),
      m_colour(colour), m_reinforcementType(reinforcementType), m_position(position), m_angle(angle), m_hp(hp)
{
}

Renfort::~Renfort() = default;

double Renfort::extraLength() const { return 0.0; }

HostXYZ Renfort::offsetForPosition(const int &position) const
{
    // Only the beam-to-column places move the stiffener up, by hp: with hp 120 the offset is {0,
    // 0, 120}.
    return position == 0 || position == 1 ? HostXYZ{0.0, 0.0, m_hp} : HostXYZ{};
}

double Renfort::plateHeight() const { return m_hp; }

int Renfort::positionCode() const { return m_position; }

ISyAPI3DElementIDList *Renfort::createInHost(const Platine &)
{
    return m_factory->createElementIdList();
}

bool Renfort::writeXml(XmlDocument &document, XmlElement &parent) const
{
    writeTypeName(document, parent);
    writeDoubleProp(document, parent, placeName(QStringLiteral("hp")), m_hp / 1000.0);
    return true;
}

// Position 3 counts as upper here, yet placeName and writeTypeName give it the Dn names.
bool Renfort::isUpperPlace() const { return m_position == 0 || m_position == 2 || m_position == 3; }

bool Renfort::isKnownPlace() const { return m_position >= 0 && m_position <= 5; }

// With tp 20: 10 at places 0 and 1, -20 at 2 and 4, and 20 at 3, 5 and any unknown place.
double Renfort::plateFace(double tp) const
{
    switch (m_position) {
    case 0:
    case 1: return tp / 2.0;
    case 2:
    case 4: return -tp;
    default: return tp;
    }
}

// At angle 0 the direction is +x everywhere except places 2 and 4, which point to -x.
HostXYZ Renfort::outwardDirection() const
{
    const double c = std::cos(m_angle);
    const double s = std::sin(m_angle);
    switch (m_position) {
    case 0:
    case 1: return {c, 0.0, s};
    case 2:
    case 4: return {-c, 0.0, -s};
    default: return {c, 0.0, -s};
    }
}

QString Renfort::placeName(const QString &base) const
{
    // Only places 0 and 2 get "u"; every other code, unknown ones included, gets "d".
    return base + (m_position == 0 || m_position == 2 ? QStringLiteral("u") : QStringLiteral("d"));
}

void Renfort::writeTypeName(XmlDocument &document, XmlElement &parent) const
{
    const QString name = m_position == 0 || m_position == 2 ? QStringLiteral("Up_Type") : QStringLiteral("Dn_Type");
    writeStringProp(document, parent, name, extensionTypeText(m_reinforcementType));
}

void Renfort::finish(ISyAPI3DElementIDList *solids, SyMaterialId material) const
{
    m_factory->getVisualizationController()->setColor(solids, m_colour);
    m_factory->getAttributeController()->setMaterial(solids, material);
    m_factory->getAttributeController()->setName(solids, hostChars(CTranslate::instance()->reinforcementPart));
}

bool Renfort::keepSolid(ISyAPI3DElementIDList *solids, SyElementId id)
{
    // The refused solid is recorded under the same name that finish gives the solids the host
    // made.
    return m_refused.keep(id, CTranslate::instance()->reinforcementPart, solids);
}
