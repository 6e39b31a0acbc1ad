// The session's element filters: which host elements belong to a structural model, and which
// ones a tool section of the main window shows.

#include "eskol/EskolBoxProject.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "model/Material.h"
#include "projectdata/DataProject.h"


namespace {

// Tool sections of the main window.
constexpr int kNoSection = 0;
// Sections without a case of their own in isShownInSection, the two frame sections among them,
// fall to its default case: model elements, supports and excluded elements are shown there.
constexpr int kSimpleElementsSection = 1;
constexpr int kWallsSection = 3;
constexpr int kFrame2DSection = 4;
constexpr int kFrame3DSection = 5;
constexpr int kAllElementsSection = 7;

// A block shorter than three times its larger cross dimension is compact.
constexpr double kCompactRatio = 3.0;
// The host gives volumes in mm³, and dividing by this constant turns them into m³ before
// isSmallVolume compares them with 1 / minimum volume. For example, 5e6 mm³ becomes 0.005 m³.
constexpr double kCubicMillimetresPerCubicMetre = 1e9;
// Connectors and machinings enter a model only below these sizes (mm).
constexpr double kSmallPartMaxLength = 1000.0;
constexpr double kSmallPartMaxWidth = 100.0;

// applyElementVisibility uses this to skip the work when the user moves from one frame section to
// the other, since both use the same default filter.
bool isFrameSection(int section)
{
    return section == kFrame2DSection || section == kFrame3DSection;
}

} // namespace

// True as soon as the element's host type passes one of the listed tests. It is false with no
// factory, with no type for the element, or with an empty list.
bool EskolBoxProject::hasTypeTest(SyElementId element, std::initializer_list<int> tests) const
{
    if (!m_hostFactory)
        return false;
    const ISyAPI3DElementType *kind = m_hostFactory->getAttributeController()->getElementType(element);
    if (!kind)
        return false;
    for (const int test : tests) {
        if (kind->test(test))
            return true;
    }
    return false;
}

// A part counts as a connection part in either of two cases. Its name may be in m_linkedPartNames,
// which startRoad reads again at the start of each road. Or its connect attribute may split on '_'
// into exactly two pieces: "A_B" counts, while "A" and "A_B_C" do not.
bool EskolBoxProject::isConnectionPart(SyElementId element) const
{
    if (!m_hostFactory)
        return false;
    ISyAPI3DAttributeController *attributes = m_hostFactory->getAttributeController();
    if (m_linkedPartNames.contains(hostText(attributes->getName(element))))
        return true;
    // Without a configuration the connect attribute has no name, so only the name list can mark a
    // part.
    if (!m_configuration)
        return false;
    const QString link =
        hostText(attributes->getUserAttribute(element, m_configuration->connectAttribute()));
    return link.split(QLatin1Char('_')).size() == 2;
}

// Excluded elements skip the exportable check and the small-volume filter in isModelElement, and
// the default section always shows them.
bool EskolBoxProject::isExcludedElement(SyElementId element) const
{
    return hasTypeTest(element, {8, 9}) || isConnectionPart(element);
}

bool EskolBoxProject::isSurfaceElement(SyElementId element) const
{
    return hasTypeTest(element, {11});
}

bool EskolBoxProject::isWallElement(SyElementId element) const
{
    return hasTypeTest(element, {14, 16, 17});
}

bool EskolBoxProject::isOpeningElement(SyElementId element) const
{
    return hasTypeTest(element, {15});
}

// The three wrappers that follow return false when there is no factory, before they call the
// shared helpers that need it.
bool EskolBoxProject::isBracingWall(SyElementId element) const
{
    return m_hostFactory && isBracingWallElement(m_hostFactory, element);
}

bool EskolBoxProject::isBracingOpening(SyElementId element) const
{
    return m_hostFactory && isBracingOpeningElement(m_hostFactory, element);
}

bool EskolBoxProject::isWallKind(SyElementId element) const
{
    return m_hostFactory && isWallKindElement(m_hostFactory, element);
}

// The name index is built lazily, only while it is empty. The first library entry with a given
// user name wins over any later duplicates, and an unknown name gives null. An empty library
// leaves the index empty, so the scan is simply repeated on the next call.
const Material *EskolBoxProject::libraryMaterial(const QString &name) const
{
    if (m_materialsByName.isEmpty()) {
        for (const auto &entry : m_materialLibrary) {
            if (!m_materialsByName.contains(entry->userName()))
                m_materialsByName.insert(entry->userName(), entry.get());
        }
    }
    return m_materialsByName.value(name, nullptr);
}

// An element passes when there is no factory, when it is a support or excluded, or when its
// material name is not in the library. Only a library material's isExported flag can reject an
// element.
bool EskolBoxProject::passesMaterialFilter(SyElementId element) const
{
    if (!m_hostFactory)
        return true;
    if (isSupportElement(m_hostFactory, element, true) || isExcludedElement(element))
        return true;
    const Material *material = libraryMaterial(elementMaterialName(m_hostFactory, element));
    return !material || material->isExported();
}

bool EskolBoxProject::isSmallVolume(SyElementId element) const
{
    // A minimum volume of 0 or less sets no threshold, so nothing is dropped by it.
    const int minimumVolume = m_dataProject->getMinVol();
    if (minimumVolume <= 0)
        return false;
    ISyAPI3DGeometryController *geometry = m_hostFactory->getGeometryController();
    const double volume = geometry->getVolume(element);
    const double width = geometry->getWidth(element);
    const double height = geometry->getHeight(element);
    const double length = geometry->getLength(element);
    // The larger of the two cross dimensions is used, so a 100x300 block is measured against 300.
    const double crossSize = width > height ? width : height;
    // Both cross dimensions 0: the ratio is not below the limit, the block is kept.
    const bool compact = length / crossSize < kCompactRatio;
    // With a minimum volume of 100 the threshold is 0.01 m³. A 0.005 m³ block 200 long with a
    // cross size of 100 (ratio 2) is dropped. The same volume 400 long (ratio 4) is kept.
    return compact && 1.0 / double(minimumVolume) > volume / kCubicMillimetresPerCubicMetre;
}

// The checks run in a fixed order. A non-excluded element must be exportable, and every element
// must pass the material filter. The volume filter applies only when the project asks for it, and
// never to excluded, support or surface elements. Last, an element of type test 8 or 9 is kept
// only when it is under 1000 mm long and 100 mm wide.
bool EskolBoxProject::isModelElement(SyElementId element, bool surfaces, bool envelopes) const
{
    if (!m_hostFactory)
        return false;
    const bool excluded = isExcludedElement(element);
    if (!excluded && !isExportableElement(m_hostFactory, element, surfaces, envelopes))
        return false;
    if (!passesMaterialFilter(element))
        return false;
    if (m_dataProject && m_dataProject->getCheckVolume() && !excluded
        && !isSupportElement(m_hostFactory, element, true) && !isSurfaceElement(element)
        && isSmallVolume(element))
        return false;
    // Elements that pass neither type test need no size check and are kept at this point.
    if (!hasTypeTest(element, {8, 9}))
        return true;
    ISyAPI3DGeometryController *geometry = m_hostFactory->getGeometryController();
    return geometry->getLength(element) < kSmallPartMaxLength
        && geometry->getWidth(element) < kSmallPartMaxWidth;
}

// Section 1 shows non-support beam-section elements that pass the material filter. Section 3 shows
// non-support wall-kind elements. Section 7 shows everything. Any other section shows the model
// elements under the project's surface and envelope flags, together with supports and excluded
// elements.
bool EskolBoxProject::isShownInSection(SyElementId element, int section) const
{
    const bool support = isSupportElement(m_hostFactory, element, true);
    switch (section) {
    case kSimpleElementsSection:
        return isBeamSectionElement(m_hostFactory, element) && passesMaterialFilter(element) && !support;
    case kWallsSection:
        return isWallKindElement(m_hostFactory, element) && !support;
    case kAllElementsSection:
        return true;
    default: {
        // Without a data project both flags are false, so surfaces and envelopes are left out of
        // the model test.
        const bool surfaces = m_dataProject && m_dataProject->getSurface();
        const bool envelopes = m_dataProject && m_dataProject->getEnvelop();
        return isModelElement(element, surfaces, envelopes) || support || isExcludedElement(element);
    }
    }
}

void EskolBoxProject::applyElementVisibility(const ISyAPI3DElementIDList *elements, int section,
                                             int previousSection)
{
    // Nothing is hidden or shown when there is no list or factory, when there is no previous
    // section, or when both sections are frame sections, because their filter is the same.
    if (!elements || !m_hostFactory || previousSection == kNoSection
        || (isFrameSection(section) && isFrameSection(previousSection)))
        return;
    ISyAPI3DElementIDList *hidden = m_hostFactory->createElementIdList();
    ISyAPI3DElementIDList *shown = m_hostFactory->createElementIdList();
    // Each element goes into exactly one of the two lists, so every element in the input is either
    // hidden or shown.
    for (int i = 0; i < elements->count(); ++i) {
        const SyElementId element = elements->at(i);
        (isShownInSection(element, section) ? shown : hidden)->append(element);
    }
    ISyAPI3DVisualizationController *view = m_hostFactory->getVisualizationController();
    // Elements are hidden first and then shown, and a single refresh follows both calls.
    view->hideElements(hidden);
    view->showElements(shown);
    view->refresh();
}
