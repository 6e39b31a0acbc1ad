/*
 * Builds a steel plate and its fasteners in the host, and writes their design values as
 * properties. The setters fill in the fastener, grid, pitch and anchor values before createInHost
 * runs. createInHost resolves the steel material, makes the plate through createPlate, then places
 * every fastener through placeFastener, following either the base-plate anchor layout or the
 * end-plate bolt grid. Pitches p1 run down from the plate's top edge after e1, and pitches p2 run
 * across, centred by the offset that setPitches keeps. Both XML writers turn millimetres into
 * metres.
 */
#include "connections/Platine.h"

#include "connections/ConnectionTables.h"
#include "connections/ConnectionsLogging.h"
#include "connections/SteelElementPlacement.h"
#include "connections/SteelPartMaterial.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/PropertyWriters.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Kind 1 builds a base plate; kinds 6 and 7 shift an end plate by half its thickness; any other
// kind is built as an end plate at x = 0.
const int basePlateKind = 1;
const int firstBeamPlateKind = 6;
const int secondBeamPlateKind = 7;
// Taken off for every fastener type of 3 or more, including those the default branch names.
const double washerPlateShortening = 15.0;

// Sums values[0..count); count must not exceed the size. Count 0 gives 0, which is the place of
// the first row or column.
double sumOfFirst(const QVector<double> &values, int count)
{
    return std::accumulate(values.begin(), values.begin() + count, 0.0);
}

} // namespace

Platine::Platine(ISyAPI3DControllerFactory *factory, int materialTableCode, int gradeCode, int colour, double bp,
                 double tp, double hp, int plateKind, int anchorLayout)
    : m_factory(factory), m_plateKind(plateKind), m_materialTableCode(materialTableCode), m_gradeCode(gradeCode),
      m_colour(colour), m_anchorLayout(anchorLayout), m_bp(bp), m_tp(tp), m_hp(hp)
{
}

Platine::~Platine() = default;

void Platine::setFasteners(int fastenerType, int diameter, int classCode, double userBoltLength, double extraLength)
{
    m_fastenerType = fastenerType;
    m_diameter = diameter;
    m_classCode = classCode;
    m_userBoltLength = userBoltLength;
    // Uses tp as it stands now, which the constructor fixed: tp 20 with extra 11.5 gives 31.5, or
    // 16.5 for a washer-plate anchor.
    m_fastenerLength = m_tp + extraLength;
    switch (fastenerType) {
    case 0: m_elementName = boltElementName(diameter); break;
    case 1:
    case 2: m_elementName = anElementName(diameter); break;
    case 3: m_elementName = ancElementName(diameter); break;
    default: m_elementName = anrElementName(diameter); break;
    }
    if (fastenerType >= 3)
        m_fastenerLength -= washerPlateShortening;
}

void Platine::setE1(double e1) { m_e1 = e1; }

void Platine::setBoltGrid(int columns, int rows)
{
    m_columns = columns;
    m_rows = rows;
}

void Platine::setPitches(const QVector<double> &p1, const QVector<double> &p2)
{
    m_p1 = p1;
    m_p2 = p2;
    // Keeps the grid centred: p2 {138} gives 69, so the two columns stand at y = -69 and y = +69.
    m_firstColumnOffset = sumOfFirst(m_p2, m_p2.size()) / 2.0;
}

void Platine::setAnchorDimensions(double L2, double ra, double dr, double tr, double br)
{
    m_anchorL2 = L2;
    m_anchorRa = ra;
    m_anchorDr = dr;
    m_anchorTr = tr;
    m_anchorBr = br;
}

ISyAPI3DElementIDList *Platine::createInHost()
{
    // The caller receives this new list; createPlate fills it first, so the plate's id comes
    // before the fasteners.
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    QStringList loadedNames = loadedStandardElementNames(m_factory->getStandardElementController());
    const SyMaterialId material = steelPartMaterial(m_factory->getMaterialController(), m_gradeCode);
    if (m_plateKind == basePlateKind)
        createBasePlate(result, loadedNames, material);
    else
        createEndPlate(result, loadedNames, material);
    return result;
}

SyElementId Platine::createPlate(ISyAPI3DElementIDList *result, double height, double length, const HostXYZ &origin,
                                 SyMaterialId material)
{
    m_plateElementId = m_factory->getElementController()->createRectangularPanel(m_bp, height, length, origin,
                                                                                 {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0});
    // One the host refused is no part: the study names it.
    if (m_plateElementId != 0)
        result->append(m_plateElementId);
    // At this point the list holds at most the plate, so only the plate gets colour, material and
    // name.
    m_factory->getVisualizationController()->setColor(result, m_colour);
    m_factory->getAttributeController()->setMaterial(result, material);
    m_factory->getAttributeController()->setName(result, hostChars(CTranslate::instance()->endPlatePart));
    return m_plateElementId;
}

void Platine::placeFastener(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &first,
                            const HostXYZ &second, bool passToHost)
{
    const SyElementId id = createSteelElementInHost(m_factory, loadedNames, m_elementName,
                                                    anchorRodLabel(m_fastenerType), m_classCode, VLPoint3D(first),
                                                    VLPoint3D(second));
    // A fastener the host refused is left out silently, so the list holds only ids the host made.
    if (id == 0)
        return;
    // Only end-plate bolts are handed back to the standard-element controller, and only when a
    // user bolt length is set.
    if (passToHost)
        m_factory->getStandardElementController()->processPlacedElement(id);
    result->append(id);
}

void Platine::createBasePlate(ISyAPI3DElementIDList *result, QStringList &loadedNames, SyMaterialId material)
{
    // The anchor rods start at z = 0 and run down by the fastener length.
    createPlate(result, m_hp, m_tp, {0.0, 0.0, -m_tp}, material);
    // Every layout uses p1, and layout 2 also needs p2 for its inner four rods.
    if (m_p1.isEmpty() || (m_anchorLayout == 2 && m_p2.isEmpty())) {
        qCWarning(lcConnections) << "Base plate" << m_plateElementId << "has no anchor pitch: no anchor rod placed";
        return;
    }
    // For example, p1 {285}, e1 74 and hp 400 give y = ±142.5 and x = ±126 for layout 1; layout 2
    // adds p2 138 and so x = ±12.
    const double y = m_p1.first() / 2.0;
    QVector<std::array<double, 2>> positions;
    if (m_anchorLayout == 1 || m_anchorLayout == 2) {
        const double x = m_e1 - m_hp / 2.0;
        positions = {{x, -y}, {x, y}, {-x, -y}, {-x, y}};
    }
    if (m_anchorLayout == 2) {
        const double x = m_e1 - m_hp / 2.0 + m_p2.first();
        positions += {{x, -y}, {x, y}, {-x, -y}, {-x, y}};
    }
    // Layout 0 puts two rods on x = 0; an unknown layout places no rod.
    if (m_anchorLayout == 0)
        positions = {{0.0, -y}, {0.0, y}};
    for (const auto &p : positions)
        placeFastener(result, loadedNames, {p[0], p[1], 0.0}, {p[0], p[1], -m_fastenerLength}, false);
}

void Platine::createEndPlate(ISyAPI3DElementIDList *result, QStringList &loadedNames, SyMaterialId material)
{
    // The second beam's plate is offset by +tp/2 and the first by -tp/2; a beam-to-column plate
    // has no offset.
    const double d = m_plateKind == firstBeamPlateKind ? -m_tp / 2.0
                   : m_plateKind == secondBeamPlateKind ? m_tp / 2.0 : 0.0;
    createPlate(result, m_tp, m_hp, {d, 0.0, 0.0}, material);
    if (m_plateKind == firstBeamPlateKind)
        return; // its bolts belong to the second plate
    // A grid larger than its pitch lists places only the rows and columns that have a pitch.
    const int columns = std::min(m_columns, static_cast<int>(m_p2.size()) + 1);
    const int rows = std::min(m_rows, static_cast<int>(m_p1.size()) + 1);
    if (columns < m_columns || rows < m_rows)
        qCWarning(lcConnections).nospace() << "End plate " << m_plateElementId << " (kind " << m_plateKind << "): "
                                           << m_rows - rows << " bolt rows and " << m_columns - columns
                                           << " columns have no pitch and are left out";
    // x of each bolt's head: tp for kind 7, tp/2 for other end plates. With tp 20 and kind 7, a
    // bolt runs from x = 20 to x = -11.5.
    const double t = m_tp / 2.0 + d;
    // The host centres the panel's width on its axis: the grid is centred on it as well, so that
    // every column whose pitches fit the width stands on the plate.
    for (int c = 0; c < columns; ++c) {
        // Offset 69 with p2 {138}: column 0 at y = -69, column 1 at y = 69.
        const double y = -m_firstColumnOffset + sumOfFirst(m_p2, c);
        for (int r = 0; r < rows; ++r) {
            // hp 400 and e1 74 give row 0 at z = 326 and row 1 at 326 - 285 = 41.
            const double z = m_hp - m_e1 - sumOfFirst(m_p1, r);
            placeFastener(result, loadedNames, {t, y, z}, {t - m_fastenerLength, y, z}, m_userBoltLength > 0.0);
        }
    }
}

bool Platine::writePlateXml(XmlDocument &document, XmlElement &parent) const
{
    writeDoubleProp(document, parent, QStringLiteral("EndPlate_bp"), m_bp / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("EndPlate_tp"), m_tp / 1000.0);
    return true;
}

bool Platine::writeBoltXml(XmlDocument &document, XmlElement &parent) const
{
    // Bolt_Nr is the requested row count, and value(0) writes 0 when p2 is empty.
    writeStringProp(document, parent, QStringLiteral("Bolt_Diameter"), boltDiameterText(m_diameter));
    writeStringProp(document, parent, QStringLiteral("Bolt_Class"), boltClassText(m_classCode));
    writeIntProp(document, parent, QStringLiteral("Bolt_Nr"), m_rows);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_p2"), m_p2.value(0) / 1000.0);
    writeDoubleProp(document, parent, QStringLiteral("Bolt_e1"), m_e1 / 1000.0);
    // The vertical pitches are numbered from 1: Bolt_p11, Bolt_p12, and so on.
    for (int j = 0; j < m_p1.size(); ++j)
        writeDoubleProp(document, parent, QStringLiteral("Bolt_p1") + QString::number(j + 1), m_p1.at(j) / 1000.0);
    return true;
}
