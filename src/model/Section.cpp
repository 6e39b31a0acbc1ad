/*
 * Describes a member's constant cross-section as an exchange table. readFromHost measures width
 * and height on the host element and picks a type and a generated name from the element type.
 * resolveLibraryProfile may then attach a steel catalogue entry by that name or map known hollow
 * families to plain shapes. writeXml writes either the catalogue identity or the type with its
 * dimensions in metres. findEqual lets equal sections share one table, and the copy-with-type
 * constructor derives wall-thickness sections.
 */
#include "model/Section.h"

#include "catalogue/EskolSteelSection.h"
#include "catalogue/SteelSectionIndex.h"
#include "foundation/vocabulary/MaterialVocabulary.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

#include <cmath>
#include <utility>

namespace {

const char *const kClassName = "Section";
constexpr int kTableVersion = 2;
// Host measures are taken as millimetres and the file takes metres, so 200 mm is written as 0.2.
constexpr double kMetresPerMillimetre = 0.001;

// The profile families the analysis program takes as plain shapes when its catalogue lacks them.
const QString kHollowRoundPrefix = QStringLiteral("RS");
const QStringList kHollowRectanglePrefixes = {QStringLiteral("VKS"), QStringLiteral("FS"),
                                              QStringLiteral("BFS")};

bool startsWithAny(const QString &text, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

// Centimetres of a measure in millimetres, as a name shows them.
QString centimetres(double millimetres)
{
    // Example: 125 mm gives 12.5, and 200 mm gives 20, because the 'g' format drops trailing
    // zeros.
    return sixDigitText(millimetres / 10.0);
}

} // namespace

QString sixDigitText(double value)
{
    return QString::number(value, 'g', 6);
}

void writeSectionDimensions(XmlDocument &document, XmlElement &parent, int type, double width,
                            double height, double thickness)
{
    // A circle writes only its diameter, taken from the width; height and thickness are ignored.
    if (type == Section::Circular) {
        writeDoubleProp(document, parent, sectionDimD, width * kMetresPerMillimetre);
        return;
    }
    writeDoubleProp(document, parent, sectionDimB, width * kMetresPerMillimetre);
    // A square writes b alone, and no type other than WallThickness writes e.
    if (type != Section::Square)
        writeDoubleProp(document, parent, sectionDimH, height * kMetresPerMillimetre);
    if (type == Section::WallThickness)
        writeDoubleProp(document, parent, sectionDimE, thickness * kMetresPerMillimetre);
}

Section::Section(int kind) : m_kind(kind)
{
    traceCreated(kClassName, id(), this);
}

// Position, end position, end height and the catalogue entry are not copied; they keep their
// defaults.
Section::Section(const Section &source, int type, double value)
    : m_b(source.m_b),
      m_e(source.m_e),
      m_h(source.m_h),
      m_manual(source.m_manual),
      m_sectionType(type),
      m_kind(source.m_kind),
      m_name(source.m_name)
{
    // value is used only for a wall-thickness type; for any other type the source's thickness
    // stays.
    if (type == WallThickness)
        m_e = value;
    traceCreated(kClassName, id(), this);
}

Section::~Section()
{
    traceDeleted(kClassName, id(), this);
}

void Section::readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element)
{
    // A section whose type is already set, such as a derived or resolved one, is not measured
    // again.
    if (m_sectionType != NotSet)
        return;
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    m_b = geometry->getWidth(element);
    m_h = geometry->getHeight(element);
    ISyAPI3DAttributeController *attributes = factory->getAttributeController();
    const ISyAPI3DElementType *type = attributes->getElementType(element);
    // Without an element type, the width and height are kept but the type stays NotSet and the
    // name unchanged.
    if (!type)
        return;
    // In express studies (kind 1) a profile element is also taken as a rectangle. Only there can a
    // section become Square, when width and height differ by no more than the single-precision
    // epsilon.
    if (type->isRectangularBeam() || (m_kind == 1 && type->isProfile())) {
        const bool square = m_kind == 1 && std::fabs(m_b - m_h) <= Tolerance::singleEpsilon;
        m_sectionType = square ? Square : Rectangular;
        // Example: 200 by 300 mm gives the name R20x30.
        m_name = QLatin1Char('R') + centimetres(m_b) + QLatin1Char('x') + centimetres(m_h);
    } else if (type->isRoundBeam()) {
        m_sectionType = Circular;
        // A round beam takes its width as the diameter, so 300 mm gives Cx30.
        m_name = QStringLiteral("Cx") + centimetres(m_b);
    } else if (type->isProfile()) {
        // A profile in a frame study keeps the host's profile name, which resolveLibraryProfile
        // looks up in the catalogue.
        m_name = hostText(attributes->getProfileName(element));
        m_sectionType = LibraryProfile;
    }
}

PropTable *Section::findEqual(QVector<PropTable *> tables)
{
    return findEqualTable<Section>(tables, [this](const Section &other) {
        // The name counts only for library profiles. Kind, end height and positions are not
        // compared, and each dimension may differ by Tolerance::onLine.
        return other.m_manual == m_manual && other.m_sectionType == m_sectionType
            && (m_sectionType != LibraryProfile || other.m_name == m_name)
            && isWithinTolerance(other.m_h, m_h, Tolerance::onLine)
            && isWithinTolerance(other.m_b, m_b, Tolerance::onLine)
            && isWithinTolerance(other.m_e, m_e, Tolerance::onLine);
    });
}

bool Section::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlSection);
    writeIntProp(document, table, xmlVersionTable, kTableVersion);
    writeStringProp(document, table, xmlUserName, m_name);
    // m_manual starts at 1 and only a catalogue match sets it to 0, so every other section is
    // written as manual.
    writeStringProp(document, table, xmlDefinitionType, m_manual != 0 ? definitionManual : definitionLibrary);
    // A library profile with a catalogue entry is written by its catalogue identity alone, without
    // type or dimensions.
    if (m_sectionType == LibraryProfile && m_libraryProfile) {
        writeStringProp(document, table, xmlSectionMaterial, m_libraryProfile->sectionMaterial());
        writeStringProp(document, table, xmlLibraryName, m_libraryProfile->libraryName());
        writeStringProp(document, table, xmlLibraryTable, m_libraryProfile->libraryTable());
        writeStringProp(document, table, xmlUniqueId, m_libraryProfile->uniqueId());
        return true;
    }
    // A library profile the catalogue does not know is written as the rectangle measured.
    const int writtenType = m_sectionType == LibraryProfile ? Rectangular : m_sectionType;
    writeIntProp(document, table, xmlSectionType, writtenType);
    writeSectionDimensions(document, table, writtenType, m_b, m_h, m_e);
    return true;
}

bool Section::writeReference(XmlDocument &document, XmlElement &parent)
{
    appendIdTable(document, parent);
    return true;
}

bool Section::resolveLibraryProfile(const SteelSectionIndex &catalogue)
{
    // The catalogue takes precedence over the prefix families, and a match also switches the
    // definition to library.
    if (EskolSteelSection *entry = findSteelSection(catalogue, m_name)) {
        m_libraryProfile = entry;
        m_manual = 0;
        return true;
    }
    // A hollow-family name keeps its manual definition and its measured dimensions; only the type
    // changes.
    if (m_name.startsWith(kHollowRoundPrefix)) {
        m_sectionType = Circular;
        return true;
    }
    if (startsWithAny(m_name, kHollowRectanglePrefixes)) {
        m_sectionType = Rectangular;
        return true;
    }
    return false;
}

void Section::swapWidthHeight()
{
    std::swap(m_b, m_h);
}

bool sectionPositionLess(const Section *a, const Section *b)
{
    return a->position() < b->position();
}
