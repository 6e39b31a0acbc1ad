// Members, supports and connector links from the elements of the selection.

#include "eskol/EskolBoxStudy.h"

#include "catalogue/EskolSteelSection.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ContactTests.h"
#include "foundation/host/ElementBoxIndex.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostPoints.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/VLPlan3D.h"
#include "model/Activity.h"
#include "model/AttributeTable.h"
#include "model/HostControllers.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Relaxation.h"
#include "model/Section.h"
#include "model/Segment.h"
#include "model/StudyScope.h"
#include "model/VariableElementSections.h"
#include "model/VariableSection.h"
#include "projectdata/DataProject.h"

#include <QSet>

#include <cmath>
#include <memory>

// What the connector pass searches in: the study's kept selection and the members, each on a grid
// of their boxes.
struct EskolBoxStudy::ConnectorSearch
{
    // Both indexes are built from the lists as they are at construction, and the member list is
    // held by value. Members created afterwards are not searched.
    ConnectorSearch(ISyAPI3DGeometryController *geometry, const ISyAPI3DElementIDList *selection,
                    const QList<Member *> &members)
        : parts(geometry, selection), memberElements(geometry, elementsOf(members)), members(members)
    {
    }
    // The ids keep the order of members, so a position that memberElements.candidates returns
    // indexes straight into members.
    static QVector<SyElementId> elementsOf(const QList<Member *> &members)
    {
        QVector<SyElementId> ids;
        ids.reserve(members.size());
        for (const Member *member : members)
            ids.append(member->getElementId());
        return ids;
    }
    ElementBoxIndex parts;
    ElementBoxIndex memberElements;
    QList<Member *> members;
};

namespace {

HostXYZ hostPoint(HostPointGetter getter, SyElementId element)
{
    return readHostPoint(hostControllers().geometry, getter, element);
}

struct ElementAxes
{
    HostXYZ x;
    HostXYZ y;
    HostXYZ z;
};

ElementAxes axesOf(SyElementId element)
{
    return {hostPoint(&ISyAPI3DGeometryController::getXAxis, element),
            hostPoint(&ISyAPI3DGeometryController::getYAxis, element),
            hostPoint(&ISyAPI3DGeometryController::getZAxis, element)};
}

int colorOf(SyElementId element)
{
    ISyAPI3DVisualizationController *visualization = hostControllers().visualization;
    // Without a visualization controller the colour is 0.
    return visualization ? visualization->getColor(element) : 0;
}

bool hasTypeTest(SyElementId element, int test)
{
    ISyAPI3DAttributeController *attributes = hostControllers().attributes;
    // Without an attribute controller or an element type, every test is false.
    const ISyAPI3DElementType *type = attributes ? attributes->getElementType(element) : nullptr;
    return type && type->test(test);
}

const QStringList &ihFamilies()
{
    // Library table names are matched against these families without regard to case, in
    // allSectionsAreIHProfiles.
    static const QStringList families{QStringLiteral("HD"),  QStringLiteral("HE"),
                                      QStringLiteral("HEA"), QStringLiteral("HEAA"),
                                      QStringLiteral("HEB"), QStringLiteral("HEC"),
                                      QStringLiteral("HEM"), QStringLiteral("HL"),
                                      QStringLiteral("HP"),  QStringLiteral("IPE"),
                                      QStringLiteral("IPN")};
    return families;
}

} // namespace

// Makes three passes over the elements: members, then supports, then connector links between
// members. It returns true when at least one member exists afterwards.
bool EskolBoxStudy::createPieces(const ISyAPI3DElementIDList *elements)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    const QString &title = m_translate->creatingWireframeModelParts;
    showStudyStatus(title, StatusInformation);
    // These static flags are set before any member is built, because createVariableMember reads
    // verticalPlaneMode.
    StudyScope::verticalPlaneMode = usesVerticalPlane();
    // The cross-member fusion check is off only for a 2D frame that doesn't use the vertical
    // plane.
    StudyScope::crossMemberFusionCheck = m_type != StudyTypeNumber::frame2D || usesVerticalPlane();
    const DataProject *options = m_project ? m_project->dataProject() : nullptr;
    const bool irregular = options && options->getNotRegular();

    // A null list gives a count of 0, so each pass does nothing.
    const int count = elements ? elements->count() : 0;
    startProgress(count);
    for (int i = 0; i < (elements ? elements->count() : 0); ++i) {
        stepProgress();
        const SyElementId element = elements->at(i);
        // Supports, excluded elements and elements that can't be exported make no member here.
        // Excluded elements return in the third pass as connector parts.
        if (isSupportElement(factory, element, true)
            || (m_project && m_project->isExcludedElement(element))
            || !isExportableElement(factory, element, false, false))
            continue;
        writeLog(QStringLiteral("ETUDE - CREATE PIECE N") + QString::number(element), this);
        // A regular project, either type test, or a compact element gives a straight member. Only
        // the remaining elements of an irregular project get variable sections.
        if (!irregular || hasTypeTest(element, 23) || hasTypeTest(element, 24)
            || isCompactElement(hostControllers().geometry, element))
            createStraightMember(element);
        else
            createVariableMember(element);
    }

    showStudyStatus(title + m_translate->creatingSupports, StatusInformation);
    startProgress(count);
    for (int i = 0; i < (elements ? elements->count() : 0); ++i) {
        stepProgress();
        // This pass uses the support check with false, whereas the member pass used true.
        if (isSupportElement(factory, elements->at(i), false))
            createSupport(elements->at(i));
    }

    showStudyStatus(title + m_translate->creatingConnectionsByAxis, StatusInformation);
    startProgress(count);
    // Without a kept selection (the elements were picked by hand) no connector part links
    // members; the search is built at the first connector part met.
    std::unique_ptr<ConnectorSearch> search;
    for (int i = 0; i < (elements ? elements->count() : 0); ++i) {
        stepProgress();
        const SyElementId element = elements->at(i);
        // Only elements that the project excludes are handled here. Without a kept selection or a
        // project, the pass links nothing.
        if (!m_selection || !m_project || !m_project->isExcludedElement(element))
            continue;
        // The search is built once, after every member exists, and is reused for each connector
        // part.
        if (!search)
            search = std::make_unique<ConnectorSearch>(hostControllers().geometry, m_selection, m_members);
        linkMembersAround(element, *search);
    }
    hideProgress();
    return !m_members.isEmpty();
}

Member *EskolBoxStudy::createStraightMember(SyElementId element)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    HostXYZ point;
    // Both ends snap to an existing node within 1.0, so members sharing an end share one vertex.
    // point is only scratch output for toStudyPlane.
    Vertex *start = findOrCreateVertex(
        toStudyPlane(point, hostPoint(&ISyAPI3DGeometryController::getStartPoint, element), false), 1.0);
    Vertex *end = findOrCreateVertex(
        toStudyPlane(point, hostPoint(&ISyAPI3DGeometryController::getEndPoint, element), false), 1.0);

    const DataProject *options = m_project ? m_project->dataProject() : nullptr;
    const bool relax = options && options->getRelax();
    const Configuration *settings = configuration();
    const QString material = settings ? settings->defaultMaterial() : QString();
    // The two releases are for end 0 and end 1. Both follow the project's relax option, which is
    // false without project data.
    PropTable *releaseOrigin = addPropTable(std::make_unique<Relaxation>(0, 0, relax), element);
    PropTable *releaseEnd = addPropTable(std::make_unique<Relaxation>(1, 0, relax), element);
    PropTable *section = addPropTable(std::make_unique<Section>(0), element);
    PropTable *materialTable =
        addPropTable(std::make_unique<Material>(QString(), QString(), material, 0), element);
    PropTable *activity = addPropTable(std::make_unique<Activity>(0), element);
    const ElementAxes axes = axesOf(element);
    AttributeTable *attribute =
        addAttributeTable(std::make_unique<AttributeTable>(toStudyPlane(point, axes.y, true)));

    auto *member = new Member(factory, element, start, end, axes.x, axes.y, axes.z, colorOf(element),
                              configuration(), 0);
    member->setCreatesHostAxis(true);
    // The tables are added in this order: material, section, releases, activity.
    for (PropTable *table : {materialTable, section, releaseOrigin, releaseEnd, activity})
        member->addTable(table);
    member->setAttributeTable(attribute);
    member->setName(elementName(factory, element));
    m_members.append(member);
    return member;
}

Member *EskolBoxStudy::createVariableMember(SyElementId element)
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    const QList<Section *> sections = crossSectionsAlongElement(factory, element);
    // With no cross sections the element becomes a straight member instead, and null is returned.
    if (sections.isEmpty()) {
        createStraightMember(element);
        return nullptr;
    }
    const ElementAxes axes = axesOf(element);
    const HostXYZ origin = hostPoint(&ISyAPI3DGeometryController::getStartPoint, element);
    const VLPlan3D reference(VLPoint3D(origin), VLVector3D(axes.x), VLVector3D(axes.z));
    VertexList nodes;
    for (Section *section : sections) {
        HostXYZ position = section->position();
        // Outside vertical-plane mode, each section position is projected onto the plane through
        // the start point spanned by the x and z axes. If no projection is found, the position is
        // kept.
        if (!StudyScope::verticalPlaneMode) {
            if (const auto projected = reference.projectInPlan(VLPoint3D(position), reference.normal()))
                position = projected->toXYZ();
        }
        HostXYZ inPlane;
        section->setPosition(toStudyPlane(inPlane, position, false));
        // Section nodes snap within 0.01, much finer than the 1.0 used for member ends.
        nodes.append(findOrCreateVertex(section->position(), 0.01));
    }
    auto *variable = new VariableSection;
    // Consecutive sections give one segment each, so 3 sections give 2 segments. The segment ends
    // are found again at the positions just stored.
    for (int i = 0; i + 1 < sections.size(); ++i) {
        const Section *s = sections.at(i);
        const Section *t = sections.at(i + 1);
        Segment segment(findVertex(s->position(), 0.01), findVertex(t->position(), 0.01));
        segment.setDimensionsFromSection(*s, 0);
        // The far end takes its own dimensions only when the two heights differ by more than 1e-5
        // as floats. Otherwise both ends use the first section.
        if (std::fabs(static_cast<float>(s->getHeight()) - static_cast<float>(t->getHeight())) > 1e-5f)
            segment.setDimensionsFromSection(*t, 1);
        variable->addSegment(segment);
    }
    // m_propTables keeps the variable table directly. The section objects are deleted once their
    // positions and dimensions have been copied.
    m_propTables.append(variable);
    qDeleteAll(sections);

    const DataProject *options = m_project ? m_project->dataProject() : nullptr;
    const bool relax = options && options->getRelax();
    const Configuration *settings = configuration();
    PropTable *releaseOrigin = addPropTable(std::make_unique<Relaxation>(0, 0, relax), element);
    PropTable *releaseEnd = addPropTable(std::make_unique<Relaxation>(1, 0, relax), element);
    PropTable *materialTable = addPropTable(
        std::make_unique<Material>(QString(), QString(), settings ? settings->defaultMaterial() : QString(), 0),
        element);
    HostXYZ point;
    AttributeTable *attribute =
        addAttributeTable(std::make_unique<AttributeTable>(toStudyPlane(point, axes.y, true)));

    // Unlike a straight member, this one gets no activity table and is built from the whole node
    // list.
    auto *member = new Member(factory, element, nodes, axes.x, axes.y, axes.z, colorOf(element),
                              configuration(), 0);
    member->setCreatesHostAxis(true);
    for (PropTable *table : {materialTable, static_cast<PropTable *>(variable), releaseOrigin, releaseEnd})
        member->addTable(table);
    member->setAttributeTable(attribute);
    member->setName(elementName(factory, element));
    m_members.append(member);
    return member;
}

Member *EskolBoxStudy::createLinkMember(int number, Vertex *a, Vertex *b, const HostXYZ &xAxis,
                                        const HostXYZ &yAxis, const HostXYZ &zAxis)
{
    // A link member takes the given number as its element id. It gets activity 1, colour 9 and no
    // material or section, and it creates no host axis.
    PropTable *activity = addPropTable(std::make_unique<Activity>(1), static_cast<SyElementId>(number));
    AttributeTable *attribute = addAttributeTable(std::make_unique<AttributeTable>(yAxis));
    auto *member = new Member(hostControllers().factory, static_cast<SyElementId>(number), a, b, xAxis,
                              yAxis, zAxis, 9, configuration(), 0);
    member->setCreatesHostAxis(false);
    member->addTable(activity);
    member->setAttributeTable(attribute);
    m_members.append(member);
    return member;
}

bool EskolBoxStudy::allSectionsAreIHProfiles()
{
    showStudyStatus(m_translate->linkToMaterialLibraries, StatusInformation);
    // Tables that aren't sections are skipped. Any section without a library profile, or whose
    // table isn't in the list, gives false.
    for (const PropTable *table : qAsConst(m_propTables)) {
        const auto *section = dynamic_cast<const Section *>(table);
        if (!section)
            continue;
        const EskolSteelSection *entry = section->libraryProfile();
        if (!entry || !ihFamilies().contains(entry->libraryTable(), Qt::CaseInsensitive))
            return false;
    }
    // An empty table list gives false. A list holding tables but no sections gives true.
    return !m_propTables.isEmpty();
}

// ---- Connector links ---------------------------------------------------------------------------

bool EskolBoxStudy::linkMembersAroundElement(SyElementId element)
{
    // No kept selection: the element's group is empty.
    if (!m_selection)
        return false;
    // A fresh search is built on every call, which indexes the whole selection and all members.
    // createPieces instead builds one and shares it.
    const ConnectorSearch search(hostControllers().geometry, m_selection, m_members);
    return linkMembersAround(element, search);
}

bool EskolBoxStudy::linkMembersAround(SyElementId element, const ConnectorSearch &search)
{
    ISyAPI3DElementIDList *group = contactGroup(element, search.parts);
    const QList<Member *> linked = groupMembers(group, search);
    // A group that reaches fewer than two members links nothing. Otherwise each linked member
    // receives the whole list, itself included.
    if (linked.size() < 2)
        return false;
    for (Member *member : linked)
        member->addContacts(linked);
    return true;
}

QList<Member *> EskolBoxStudy::groupMembers(const ISyAPI3DElementIDList *group,
                                            const ConnectorSearch &search) const
{
    ISyAPI3DElementController *controller = hostControllers().elements;
    QList<Member *> linked;
    QSet<const Member *> met;
    for (int g = 0; group && g < group->count(); ++g) {
        const SyElementId part = group->at(g);
        // The grid gives only candidate positions, and the contact or collision test decides. The
        // met set keeps a member that touches several parts to one entry, and a part is never
        // linked to its own member.
        for (const int position : search.memberElements.candidates(part)) {
            Member *member = search.members.at(position);
            const SyElementId memberElement = member->getElementId();
            if (met.contains(member) || memberElement == part)
                continue;
            if (elementsInContactCached(controller, part, memberElement)
                || elementsCollideCached(controller, part, memberElement)) {
                met.insert(member);
                linked.append(member);
            }
        }
    }
    return linked;
}
