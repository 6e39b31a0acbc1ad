#include "eskol/EskolBoxStudy.h"

#include "foundation/host/ContactCaches.h"
#include "foundation/vocabulary/StudyTypes.h"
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
#include "model/StudyScope.h"
#include "model/SupportTable.h"
#include "model/Vertex.h"

namespace {

ISyAPI3DControllerFactory *sessionHostFactory = nullptr;

// The kept table of equal content, else the new table, which the list then holds.
template <typename Table>
Table *keepTable(std::unique_ptr<Table> table, QVector<Table *> &kept)
{
    if (Table *equal = table->findEqual(kept))
        return equal;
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
    : m_project(project), m_type(type), m_label(label), m_version(version), m_id(id), m_uId(uId),
      m_layoutId(layoutId)
{
    StudyScope::resetCounters();
    clearContactCaches();
    useHostFactory(sessionHostFactory);
    m_uId = studyTypeName(m_type) + QLatin1Char('_') + QString::number(m_id);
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
