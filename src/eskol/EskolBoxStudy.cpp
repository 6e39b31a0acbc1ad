/*
 * Holds the shared base of a study: the constructor resets the shared study counters and contact
 * caches, binds the host controllers and derives the UId from type and id. Tables enter through
 * keepTable, which drops a new table when one of equal content is already kept, so callers must go
 * on with the returned pointer. buildStudyLabel sets label, id and UId from the host elements, and
 * tagHostElements then writes that UId into each element's study attribute. Status texts go to the
 * log view, and user reports go to the project's action messages when there is a project. The
 * destructor frees dependent objects before the nodes they refer to.
 */
#include "eskol/EskolBoxStudy.h"

#include "catalogue/SteelSectionIndex.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ContactCaches.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/VLFacet3D.h"
#include "model/AttributeTable.h"
#include "model/Edge.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/HostControllers.h"
#include "model/LoadCase.h"
#include "model/LoadMapSet.h"
#include "model/LoadTable.h"
#include "model/Member.h"
#include "model/PropTable.h"
#include "model/Section.h"
#include "model/StudyScope.h"
#include "model/SupportTable.h"
#include "model/Vertex.h"

namespace {

// The host factory for studies built without a project; only the constructor reads it, so it must
// be set before such a study is made.
ISyAPI3DControllerFactory *sessionHostFactory = nullptr;
// Appended to the host key to name the project-data entry that readStoredDocument reads.
const QString kStoredDocumentSuffix = QStringLiteral("_File");

int kindOfType(int type)
{
    // Types 16 to 19 give the frame kind (3), any other type the element kind (1); e.g. type 17
    // gives 3, type 20 gives 1.
    return type >= 16 && type <= 19 ? EskolBoxStudy::FrameStudyKind : EskolBoxStudy::ElementStudyKind;
}

// The controllers serve every study of a session: they are taken again only for another host.
void takeHostControllers(ISyAPI3DControllerFactory *factory)
{
    // A null factory also differs from a bound one and is passed on to useHostFactory.
    if (factory != hostControllers().factory)
        useHostFactory(factory);
}

QString studyUId(int type, quint64 id)
{
    // The type name, an underscore and the decimal id; id 0 yields a name ending in "_0".
    return studyTypeName(type) + QLatin1Char('_') + QString::number(id);
}

// The kept table of equal content, else the new table, which the list then holds.
template <typename Table>
Table *keepTable(std::unique_ptr<Table> table, QVector<Table *> &kept)
{
    // On a match the unique_ptr still owns the new table and destroys it on return.
    if (Table *equal = table->findEqual(kept))
        return equal;
    // Ownership moves to the list; the study's destructor deletes it.
    kept.append(table.release());
    return kept.constLast();
}

} // namespace

void EskolBoxStudy::setSessionHostFactory(ISyAPI3DControllerFactory *factory)
{
    sessionHostFactory = factory;
}

EskolBoxStudy::EskolBoxStudy(EskolBoxProject *project, int type, quint64 id, const QString &label,
                             const QString &version, const QString &uId, const QString &layoutId)
    : m_translate(CTranslate::instance()), m_project(project), m_type(type), m_label(label),
      m_version(version), m_id(id), m_uId(uId), m_layoutId(layoutId), m_studyKind(kindOfType(type))
{
    // These counters and caches are shared between studies, so each new study clears them before
    // building anything.
    StudyScope::resetCounters();
    clearContactCaches();
    // The project's factory wins; without a project the session factory set earlier is used.
    takeHostControllers(project ? project->hostFactory() : sessionHostFactory);
    // Replaces whatever uId the caller passed.
    m_uId = studyUId(m_type, m_id);
    // Without a factory the study's element list stays null, and tagStudyElements then tags
    // nothing.
    if (ISyAPI3DControllerFactory *factory = hostControllers().factory)
        m_studyElements = factory->createElementIdList();
}

EskolBoxStudy::~EskolBoxStudy()
{
    qDeleteAll(m_members);
    // Faces and envelopes refer to nodes, edges and facets: they go first.
    qDeleteAll(m_envelops);
    qDeleteAll(m_envelopFacets);
    qDeleteAll(m_faces);
    qDeleteAll(m_edges);
    qDeleteAll(m_vertices);
    qDeleteAll(m_pendingSupportVertices);
    // Tables go newest first, so each gives its id back to its counter.
    for (auto it = m_propTables.crbegin(); it != m_propTables.crend(); ++it)
        delete *it;
    for (auto it = m_supportTables.crbegin(); it != m_supportTables.crend(); ++it)
        delete *it;
    for (auto it = m_loadTables.crbegin(); it != m_loadTables.crend(); ++it)
        delete *it;
    for (auto it = m_loadMapSets.crbegin(); it != m_loadMapSets.crend(); ++it)
        delete *it;
    for (auto it = m_loadCases.crbegin(); it != m_loadCases.crend(); ++it)
        delete *it;
    for (auto it = m_attributeTables.crbegin(); it != m_attributeTables.crend(); ++it)
        delete *it;
}

PropTable *EskolBoxStudy::addPropTable(std::unique_ptr<PropTable> table, SyElementId element)
{
    // Content is read from the host before the equality check, so duplicates are detected on what
    // was read.
    table->readFromHost(hostControllers().factory, element);
    return keepTable(std::move(table), m_propTables);
}

AttributeTable *EskolBoxStudy::addAttributeTable(std::unique_ptr<AttributeTable> table)
{
    return keepTable(std::move(table), m_attributeTables);
}

SupportTable *EskolBoxStudy::addSupportTableFromHost(std::unique_ptr<SupportTable> table,
                                                     SyElementId element)
{
    table->readFromHost(element);
    return keepTable(std::move(table), m_supportTables);
}

SupportTable *EskolBoxStudy::addDefaultSupportTable(std::unique_ptr<SupportTable> table)
{
    table->setDefault();
    return keepTable(std::move(table), m_supportTables);
}

// ---- Defaults of the study road --------------------------------------------------------------

bool EskolBoxStudy::restoreFromHost()
{
    return false;
}

bool EskolBoxStudy::updateHostModel()
{
    return true;
}

bool EskolBoxStudy::hasBrokenFibres()
{
    for (const Member *member : qAsConst(m_members)) {
        // Inactive members are ignored; the first active member that needs straightening ends the
        // scan.
        if (member->isActive() && member->needsStraightening())
            return true;
    }
    return false;
}

bool EskolBoxStudy::hasUnconnectedMembers()
{
    for (const Member *member : qAsConst(m_members)) {
        if (member->isActive() && member->hasJoinedElements())
            return true;
    }
    return false;
}

void EskolBoxStudy::buildStudyLabel(const ISyAPI3DElementIDList *elements)
{
    // An empty or null list, or a missing attribute controller, leaves the label unchanged and
    // sets the id to 0.
    quint64 sum = 0;
    const int count = elements ? elements->count() : 0;
    ISyAPI3DAttributeController *attributes = hostControllers().attributes;
    if (count > 0 && attributes) {
        const QString group = hostText(attributes->getGroup(elements->at(0)));
        const QString subgroup = hostText(attributes->getSubgroup(elements->at(0)));
        bool sameGroup = true;
        bool sameSubgroup = true;
        for (int i = 0; i < count; ++i) {
            const SyElementId element = elements->at(i);
            sameGroup = sameGroup && hostText(attributes->getGroup(element)) == group;
            sameSubgroup = sameSubgroup && hostText(attributes->getSubgroup(element)) == subgroup;
            sum += element; // wraps on overflow
        }
        const QString total = QStringLiteral(" (") + QString::number(sum) + QLatin1Char(')');
        // A common non-empty subgroup beats a common group, which beats the current label; e.g.
        // elements 5 and 7 both in subgroup "Roof" give "Roof (12)".
        if (sameSubgroup && !subgroup.isEmpty())
            setLabel(subgroup + total);
        else if (sameGroup && !group.isEmpty())
            setLabel(group + total);
        else
            setLabel(m_label + total);
    }
    m_id = sum;
    // The UId follows the new id, so tagging done after this uses the summed id.
    m_uId = studyUId(m_type, m_id);
}

int EskolBoxStudy::tagHostElements(const ISyAPI3DElementIDList *elements)
{
    const int count = elements ? elements->count() : 0;
    const HostControllers &host = hostControllers();
    const Configuration *settings = configuration();
    // Nothing is tagged and 0 is returned when any of the list, the attribute controller or the
    // settings is missing.
    if (count == 0 || !host.attributes || !settings)
        return 0;
    const int attribute = settings->exportIdAttribute();
    for (int i = 0; i < count; ++i) {
        const SyElementId element = elements->at(i);
        // The attribute holds UIds separated by ';'; the empty pieces that a blank value or
        // doubled separators produce are dropped next.
        QStringList studies = hostText(host.attributes->getUserAttribute(element, attribute))
                                  .split(QLatin1Char(';'));
        studies.removeAll(QString());
        // An element that already carries this UId is left alone but still counts in the returned
        // total.
        if (studies.contains(m_uId))
            continue;
        studies << m_uId;
        // Each element is written through a single-element list; e.g. an existing "B_1" plus UId
        // "A_3" becomes "B_1;A_3".
        host.attributes->setUserAttribute(host.factory->toElementIdList(element), attribute,
                                          hostChars(studies.join(QLatin1Char(';'))));
    }
    return count;
}

HostXYZ EskolBoxStudy::toStudyPlane(HostXYZ &out, const HostXYZ &point, bool)
{
    // Fills the out argument and returns the same copy; the direction flag has no effect here.
    out = point;
    return out;
}

bool EskolBoxStudy::usesVerticalPlane() const
{
    return false;
}

bool EskolBoxStudy::isSteelConnection() const
{
    return isSteelConnectionType(m_type);
}

// ---- Identity ---------------------------------------------------------------------------------

QString EskolBoxStudy::typeName() const
{
    return studyTypeName(m_type);
}

Configuration *EskolBoxStudy::configuration() const
{
    // Without a project this falls back to the settings singleton.
    return m_project ? m_project->configuration() : Configuration::instance();
}

DataProject *EskolBoxStudy::dataProject() const
{
    return m_project ? m_project->dataProject() : nullptr;
}

void EskolBoxStudy::setLabel(const QString &label)
{
    m_label = sanitizeFileName(label);
}

void EskolBoxStudy::setIdSuffix(uint number)
{
    // E.g. number 3 gives "_3".
    m_idSuffix = QLatin1Char('_') + QString::number(number);
}

int EskolBoxStudy::tagStudyElements()
{
    return tagHostElements(m_studyElements);
}

QString EskolBoxStudy::readStoredDocument() const
{
    ISyAPI3DUtilityController *utility = hostControllers().utility;
    // An empty string when there is no utility controller or no host key.
    if (!utility || m_hostKey.isEmpty())
        return QString();
    return hostText(utility->getProjectData(hostChars(m_hostKey + kStoredDocumentSuffix)));
}

// ---- Libraries --------------------------------------------------------------------------------

void EskolBoxStudy::showStudyStatus(const QString &text) const
{
    // Plain texts still reach only the log view; without one nothing is shown.
    showStudyStatus(text, StatusPlain);
}

void EskolBoxStudy::showStudyStatus(const QString &text, int kind) const
{
    // A progress line needs a view: without one it would become a modal question.
    if (m_logView)
        showStatusMessage(text, m_logView, kind);
}

void EskolBoxStudy::reportToUser(const QString &text) const
{
    // The window shows the session's messages once the action has ended; a study without a
    // session has only the view.
    if (m_project)
        m_project->actionMessages().report(text);
    else
        showStudyStatus(text, StatusError);
}

bool EskolBoxStudy::setMaterials(const MaterialList &library, int mode)
{
    // Shows the same translated status text as setSteelSections.
    showStudyStatus(m_translate->linkToMaterialLibraries);
    for (PropTable *table : qAsConst(m_propTables)) {
        // Only property tables that are materials are bound; all other tables are skipped.
        if (auto *material = dynamic_cast<Material *>(table))
            material->bindToLibrary(library, mode);
    }
    return true;
}

bool EskolBoxStudy::setSteelSections(const SteelSectionList &catalogue)
{
    showStudyStatus(m_translate->linkToMaterialLibraries);
    // The index is built once and shared by every section lookup below.
    const SteelSectionIndex index(catalogue);
    for (PropTable *table : qAsConst(m_propTables)) {
        auto *section = dynamic_cast<Section *>(table);
        // Sections that are not library profiles need no catalogue lookup.
        if (!section || section->sectionType() != Section::LibraryProfile)
            continue;
        // The flag is only ever set here, never cleared, so it stays true across later calls.
        if (!section->resolveLibraryProfile(index))
            m_steelProfileUnknown = true;
    }
    // True even when some profiles stayed unresolved; callers read steelProfileUnknown to find
    // out.
    return true;
}
