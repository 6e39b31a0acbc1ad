/*
 * Builds the bracing model from a selection of host elements. updateStudy picks elements in the
 * way configuration() gives (or automatically), lets the user adjust them, then calls buildModel.
 * buildModel turns wall elements into BracingWall objects, attaches opening elements to the walls
 * they lie in, and groups the walls into CvtLevel storeys. writeBodyConstructionStudy later writes
 * those storeys relative to the component-wise lowest first corner of the walls. The study owns
 * every wall, opening and level it creates and deletes them in its destructor.
 */
#include "eskol/StudyExpress_BracingCvt.h"

#include "eskol/BracingOpening.h"
#include "eskol/BracingWall.h"
#include "eskol/CvtLevel.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostSequence.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "model/HostControllers.h"
#include "model/ModelTrace.h"
#include "projectdata/DataProject.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kBracingCvtType = 15;
// Walls whose feet lie this close (mm) stand on one storey.
constexpr double kStoreyReach = 300.0;

enum SelectionType { BySubgroup = 0, ByGroup = 1, ByColour = 2, Automatic = 3 };

void setFlag(bool *flag, bool value)
{
    if (flag)
        *flag = value;
}

// The wall-kind elements of the model, in model order, that pass the test.
template <typename Test>
ISyAPI3DElementIDList *wallsWhere(Test test)
{
    const HostControllers &host = hostControllers();
    ISyAPI3DElementIDList *walls = host.factory->createElementIdList();
    const ISyAPI3DElementIDList *all = host.elements->getAllElementIds();
    for (int i = 0; i < all->count(); ++i) {
        const SyElementId element = all->at(i);
        if (test(element) && isWallKindElement(host.factory, element))
            walls->append(element);
    }
    return walls;
}

} // namespace

StudyExpress_BracingCvt::StudyExpress_BracingCvt(EskolBoxProject *project, quint64 id, const QString &label,
                                                 const QString &version, const QString &uId)
    : EskolBoxStudyExpress(project, kBracingCvtType, id, label, version, uId, QString())
{
    // Reset before this study creates any level.
    CvtLevel::resetCounter();
    // Without analysis options the flag keeps its default of false.
    if (const DataProject *options = analysisOptions())
        m_manageFloorThickness = options->getManageRoof();
    traceClassCreated("StudyExpress_BracingCvt", this);
}

StudyExpress_BracingCvt::~StudyExpress_BracingCvt()
{
    // The three lists hold raw pointers released from unique_ptr, so the study owns them.
    qDeleteAll(m_bracingWalls);
    qDeleteAll(m_bracingOpenings);
    qDeleteAll(m_levels);
    traceClassDeleted("StudyExpress_BracingCvt", this);
}

bool StudyExpress_BracingCvt::computeSpans()
{
    return true;
}

bool StudyExpress_BracingCvt::writePropTables(XmlDocument &, XmlElement &)
{
    return true;
}

bool StudyExpress_BracingCvt::writePropMapSet(XmlDocument &, XmlNode &)
{
    return true;
}

// ---- Selection -------------------------------------------------------------------------------

bool StudyExpress_BracingCvt::updateStudy(bool *cancelled)
{
    setFlag(cancelled, false);
    const Configuration *settings = configuration();
    // With no configuration, the selection falls back to Automatic.
    const int selectionType = settings ? settings->selectionType() : Automatic;
    bool userCancelled = false;
    ISyAPI3DElementIDList *selected = selectionOfType(selectionType, &userCancelled);
    if (userCancelled) {
        setFlag(cancelled, true);
        return false;
    }
    const HostControllers &host = hostControllers();
    // The first selection is shown before the user is asked to adjust it, and it is passed as the
    // proposed list of that prompt.
    activateAndRefresh(selected);
    if (selectionType >= BySubgroup && selectionType <= Automatic) {
        selected = promptSelectElements(host.factory, m_translate->adjustSelectionOfBracingModel, m_logView,
                                        &userCancelled, 0, 0, false, selected);
        if (userCancelled) {
            setFlag(cancelled, true);
            return false;
        }
    }
    // An empty selection ends the study without setting the cancelled flag.
    if (isElementListEmpty(selected))
        return false;
    host.visualization->deactivateElements(selected);
    host.visualization->refresh();
    // Scoped to the rest of the method, so it lasts through building the model and the label.
    const HostSequence sequence(host.utility);
    buildModel(selected);
    buildStudyLabel(selected);
    m_studyElements->appendList(selected);
    return true;
}

ISyAPI3DElementIDList *StudyExpress_BracingCvt::selectionOfType(int selectionType, bool *cancelled)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    // Automatic skips every prompt and takes every wall-kind element of the model.
    if (selectionType == Automatic)
        return wallsWhere([](SyElementId) { return true; });
    const QString prompt = selectionType == BySubgroup ? m_translate->selectPartOfSubGroup
                           : selectionType == ByGroup  ? m_translate->selectPartOfGroup
                           : selectionType == ByColour ? m_translate->selectPartOfColour
                                                       : m_translate->selectAllWallsOfFrameModel;
    ISyAPI3DElementIDList *picked = promptSelectElements(factory, prompt, m_logView, cancelled, 1, 0, true, nullptr);
    // On a cancel, the pick is returned as it is, without being widened to the group, subgroup or
    // colour.
    if (*cancelled)
        return picked;
    if (selectionType == BySubgroup || selectionType == ByGroup)
        return selectBySameName(picked, selectionType == ByGroup);
    if (selectionType == ByColour)
        return wallsOfColourOf(picked);
    return picked;
}

ISyAPI3DElementIDList *StudyExpress_BracingCvt::wallsOfColourOf(const ISyAPI3DElementIDList *picked)
{
    ISyAPI3DVisualizationController *visualization = hostControllers().visualization;
    if (isElementListEmpty(picked))
        return hostControllers().factory->createElementIdList();
    // Only the first picked element sets the colour; any others are ignored.
    const int colour = visualization->getColor(picked->at(0));
    ISyAPI3DElementIDList *walls =
        wallsWhere([visualization, colour](SyElementId element) { return visualization->getColor(element) == colour; });
    activateAndRefresh(walls);
    return walls;
}

ISyAPI3DElementIDList *StudyExpress_BracingCvt::selectBySameName(const ISyAPI3DElementIDList *picked, bool byGroup)
{
    const HostControllers &host = hostControllers();
    if (isElementListEmpty(picked))
        return host.factory->createElementIdList();
    ISyAPI3DAttributeController *attributes = host.attributes;
    const auto nameOf = [attributes, byGroup](SyElementId element) {
        return hostText(byGroup ? attributes->getGroup(element) : attributes->getSubgroup(element));
    };
    const QString name = nameOf(picked->at(0));
    // An empty name yields an empty list; otherwise every element without a group (or subgroup)
    // would match every other one.
    ISyAPI3DElementIDList *same = name.isEmpty()
                                      ? host.factory->createElementIdList()
                                      : wallsWhere([&nameOf, &name](SyElementId element) { return nameOf(element) == name; });
    activateAndRefresh(same);
    return same;
}

// ---- Model ---------------------------------------------------------------------------------

void StudyExpress_BracingCvt::buildModel(const ISyAPI3DElementIDList *elements)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    showStudyStatus(m_translate->creatingWireframeModelParts, StatusInformation);
    // Only walls that report isValid are kept. A wall that is not kept takes no openings and sits
    // on no storey.
    for (int i = 0; i < elements->count(); ++i) {
        const SyElementId element = elements->at(i);
        if (!isBracingWallElement(factory, element))
            continue;
        auto wall = std::make_unique<BracingWall>(element, factory);
        if (wall->isValid())
            m_bracingWalls.append(wall.release());
    }
    // A second pass, because findWall needs every wall to exist before any opening can be placed.
    for (int i = 0; i < elements->count(); ++i) {
        if (isBracingOpeningElement(factory, elements->at(i)))
            addOpening(elements->at(i));
    }
    // A stable sort keeps walls with equal feet in selection order, and placing them in this order
    // decides which storeys exist.
    std::stable_sort(m_bracingWalls.begin(), m_bracingWalls.end(), BracingWall::byFoot);
    for (BracingWall *wall : qAsConst(m_bracingWalls))
        placeOnStorey(wall);
}

// On the last storey whose foot is near the wall's, or that the wall stands within; else a new
// storey.
void StudyExpress_BracingCvt::placeOnStorey(BracingWall *wall)
{
    // The loop does not stop at a match, so a later matching level replaces an earlier one.
    CvtLevel *storey = nullptr;
    for (CvtLevel *level : qAsConst(m_levels)) {
        const bool nearFoot = std::fabs(level->bottomZ() - wall->minZ()) <= kStoreyReach;
        // Example: a level has bottomZ 0 and topZ 2500. A wall with minZ 250 is near its foot (250
        // ≤ 300). A wall with minZ 2800 is not near, and it is within only if its maxZ is below
        // 2800, so a taller wall starts a new storey.
        const bool within = level->bottomZ() < wall->minZ() && wall->maxZ() < level->topZ() + kStoreyReach;
        if (nearFoot || within)
            storey = level;
    }
    if (storey)
        storey->addMember(wall);
    else
        m_levels.append(std::make_unique<CvtLevel>(wall).release());
}

BracingWall *StudyExpress_BracingCvt::findWall(const BracingOpening *opening) const
{
    for (BracingWall *wall : m_bracingWalls) {
        if (opening->liesInWall(wall))
            return wall;
    }
    return nullptr;
}

bool StudyExpress_BracingCvt::addOpening(SyElementId element)
{
    auto opening = std::make_unique<BracingOpening>(element, hostControllers().factory);
    // Its dimensions are read from four corners: an outline without them is no opening.
    if (opening->outlineCount() < 4)
        return false;
    BracingWall *wall = findWall(opening.get());
    if (!wall)
        return false;
    // Only openings already kept in the same wall count, and the first one kept wins over any
    // later opening that overlaps it.
    for (const BracingOpening *kept : qAsConst(m_bracingOpenings)) {
        if (findWall(kept) == wall && kept->overlaps(opening.get()))
            return false;
    }
    // The dimensions depend on the wall, so they are computed only after the wall has been found.
    opening->computeDimensions(wall);
    // Narrowed to keep the wall's margins, an opening near the wall's end can have no width left.
    if (opening->width() < 0.0)
        return false;
    wall->addOpening(opening.get());
    m_bracingOpenings.append(opening.release());
    return true;
}

// ---- Study file ----------------------------------------------------------------------------

void StudyExpress_BracingCvt::computeReferencePoint()
{
    bool first = true;
    for (const BracingWall *wall : qAsConst(m_bracingWalls)) {
        // Uses each wall's first outline point. For the points (0,5,10) and (3,2,12) the result is
        // (0,2,10). With no walls, m_referencePoint keeps its earlier value.
        const HostXYZ &corner = *wall->outlinePoint(0);
        if (first) {
            m_referencePoint = corner;
            first = false;
            continue;
        }
        m_referencePoint.x = std::min(m_referencePoint.x, corner.x);
        m_referencePoint.y = std::min(m_referencePoint.y, corner.y);
        m_referencePoint.z = std::min(m_referencePoint.z, corner.z);
    }
}

bool StudyExpress_BracingCvt::writeBodyConstructionStudy(XmlDocument &document, XmlElement &study)
{
    XmlElement construction = document.createElement(xmlConstruction);
    study.appendChild(construction);
    // Computed here, so it reflects the walls present at writing time.
    computeReferencePoint();
    double z = CvtLevel::unset;
    // With floor thickness managed, the levels are walked from last to first, and the value that
    // extendHeightTo leaves in z passes from each level to the one before it. z is then reset so
    // that writing starts unset.
    if (m_manageFloorThickness) {
        for (auto it = m_levels.crbegin(); it != m_levels.crend(); ++it)
            (*it)->extendHeightTo(&z);
        z = CvtLevel::unset;
    }
    // Without floor thickness managed, the z that one level's writeXml leaves is passed on to the
    // next level. With it managed, each level is written starting from unset.
    for (const CvtLevel *level : qAsConst(m_levels)) {
        level->writeXml(document, construction, m_referencePoint, &z);
        if (m_manageFloorThickness)
            z = CvtLevel::unset;
    }
    return true;
}
