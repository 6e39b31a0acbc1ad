/*
 * A light variant of the box study that keeps only a section, a material and a span model of a
 * beam. The constructor supplies the two tables, most road and writer overrides return at once,
 * and the construction is written as a support count, overhangs, spans and support widths in
 * metres. computeBeamSpans fills those values from the vertices, and reserveStudyId takes its id
 * from a briefly created host beam. importBtl brings in the parts of a BTL file, stands them
 * upright and places copies as the study elements. toLocalFrame sets the frame that the local
 * point helpers convert through.
 */
#include "eskol/EskolBoxStudyExpress.h"

#include "eskol/EskolLogging.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/ElementPlacement.h"
#include "foundation/host/HostSequence.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ConnectionVocabulary.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/WaitCursor.h"
#include "model/HostControllers.h"
#include "model/Material.h"
#include "model/PropertyWriters.h"
#include "model/Section.h"
#include "model/Vertex.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The placeholder element that reserves a study id: its section, length and frame.
constexpr double kPlaceholderWidth = 100.0;
constexpr double kPlaceholderHeight = 200.0;
constexpr double kPlaceholderLength = 4000.0;

// The quarter turn about the x axis that stands the imported parts of a BTL file upright.
constexpr double kBtlUpright = 1.5707963267948966;

// Lengths are kept in millimetres and written in metres: 4500 mm becomes 4.5.
constexpr double kMillimetresPerMetre = 1000.0;

// The active elements of the host while it lives are those it found active on construction:
// whatever happens in between, they are made active again, alone, on every way out.
class ActiveElementsKeeper
{
public:
    // Takes the active ids at construction, so factory must be non-null; importBtl checks it
    // first.
    explicit ActiveElementsKeeper(ISyAPI3DControllerFactory *factory)
        : m_factory(factory), m_active(factory->getElementController()->getActiveElementIds())
    {
    }
    // Clears the active set before restoring, and restores nothing when the saved list was null or
    // empty.
    ~ActiveElementsKeeper()
    {
        deactivateElements(m_factory, nullptr);
        if (m_active && m_active->count() > 0)
            m_factory->getVisualizationController()->activateElements(m_active);
    }
    ActiveElementsKeeper(const ActiveElementsKeeper &) = delete;
    ActiveElementsKeeper &operator=(const ActiveElementsKeeper &) = delete;

private:
    ISyAPI3DControllerFactory *const m_factory;
    const ISyAPI3DElementIDList *const m_active;
};

// True when the host reports its last operation as failed.
bool lastOperationFailed(ISyAPI3DElementController *elements)
{
    int code = -1;
    elements->getLastStatus(&code);
    return code == 0;
}

} // namespace

// The section and the material are owned by m_propTables once released. The grade comes from the
// configuration, or is empty when there is none.
EskolBoxStudyExpress::EskolBoxStudyExpress(EskolBoxProject *project, int type, quint64 id,
                                           const QString &label, const QString &version,
                                           const QString &uId, const QString &layoutId)
    : EskolBoxStudy(project, type, id, label, version, uId, layoutId)
{
    const Configuration *settings = configuration();
    const QString grade = settings ? settings->defaultMaterial() : QString();
    m_propTables.append(std::make_unique<Section>(1).release());
    m_propTables.append(std::make_unique<Material>(QString(), QString(), grade, 1).release());
}

EskolBoxStudyExpress::~EskolBoxStudyExpress() = default;

// ---- What the study road calls ------------------------------------------------------------

bool EskolBoxStudyExpress::createDefaultLoads()
{
    // This and the overrides below, down to writeLoadCases, give the base steps no work for this
    // study: each returns true or an empty string, except writeLoadMapSets.
    return true;
}

bool EskolBoxStudyExpress::createLoadCases()
{
    return true;
}

bool EskolBoxStudyExpress::importLoadCases(const QString &, double)
{
    return true;
}

QString EskolBoxStudyExpress::applyConnectionDocument(XmlDocument &, bool)
{
    return QString();
}

QString EskolBoxStudyExpress::readStudyXProperties(const QString &)
{
    return QString();
}

bool EskolBoxStudyExpress::updateHostModel()
{
    return true;
}

bool EskolBoxStudyExpress::writeExtraProps(XmlDocument &, XmlElement &)
{
    return true;
}

bool EskolBoxStudyExpress::writeLoadTables(XmlDocument &, XmlElement &)
{
    return true;
}

bool EskolBoxStudyExpress::writeAttributeTables(XmlDocument &, XmlElement &)
{
    return true;
}

bool EskolBoxStudyExpress::writeBCMapSet(XmlDocument &, XmlNode &)
{
    return true;
}

bool EskolBoxStudyExpress::writeLoadMapSets(XmlDocument &, XmlElement &)
{
    // The only override here that reports false; writeStudy does not look at the result.
    return false;
}

bool EskolBoxStudyExpress::writeAttributeMapSet(XmlDocument &, XmlNode &)
{
    return true;
}

bool EskolBoxStudyExpress::writeLoadCases(XmlDocument &, XmlElement &)
{
    return true;
}

void EskolBoxStudyExpress::importBtl(const QString &file)
{
    // A missing file or factory leaves the host untouched.
    if (!fileExists(file))
        return;
    const HostControllers &host = hostControllers();
    if (!host.factory)
        return;
    // The user's active elements are set aside, so that the parts the import makes are the
    // only active ones, and made active again whatever happens below.
    const ActiveElementsKeeper keeper(host.factory);
    deactivateElements(host.factory, nullptr);
    {
        const WaitCursor waiting;
        NestedEvents::process();
        showStudyStatus(m_translate->vantrelImportingBtl, StatusInformation);
        // The wait cursor lasts only for the import call itself.
        host.factory->getImportController()->importBtl(hostChars(file));
    }
    NestedEvents::process();
    // The parts made by the import are read back as the active elements.
    ISyAPI3DElementIDList *imported = host.elements->getActiveElementIds();
    // On a failed status or an empty import the method returns with m_studyElements unchanged, and
    // the keeper still restores the former active elements.
    if (lastOperationFailed(host.elements) || isElementListEmpty(imported)) {
        qCWarning(lcEskol) << "BTL file imported nothing:" << file;
        return;
    }
    // The quarter turn is about the x axis through the origin and is applied to all imported parts
    // before copies are placed.
    host.elements->rotateElements(imported, HostXYZ{0.0, 0.0, 0.0}, HostXYZ{1.0, 0.0, 0.0}, kBtlUpright);
    showStudyStatus(m_translate->importBtlPlaceTruss, StatusInformation);
    m_studyElements = placeElementCopies(host.factory, imported);
}

// Span keys count from 1, so spans of 5000 and 6000 mm are written as cpP1 = 5 and cpP2 = 6. The
// inner support width is written only when m_supportCount exceeds 2.
bool EskolBoxStudyExpress::writeBodyConstructionStudy(XmlDocument &document, XmlElement &construction)
{
    writeIntProp(document, construction, cpNbSupports, m_supportCount);
    writeDoubleProp(document, construction, cpPL, m_leftOverhang / kMillimetresPerMetre);
    writeDoubleProp(document, construction, cpPR, m_rightOverhang / kMillimetresPerMetre);
    for (int i = 0; i < m_spans.size(); ++i)
        writeDoubleProp(document, construction, cpP + QString::number(i + 1),
                        m_spans.at(i) / kMillimetresPerMetre);
    writeDoubleProp(document, construction, cpSupportRL, m_leftSupportWidth / kMillimetresPerMetre);
    writeDoubleProp(document, construction, cpSupportRR, m_rightSupportWidth / kMillimetresPerMetre);
    if (m_supportCount > 2)
        writeDoubleProp(document, construction, cpSupportRI, m_innerSupportWidth / kMillimetresPerMetre);
    return true;
}

// ---- Identity ------------------------------------------------------------------------------

void EskolBoxStudyExpress::buildElementLabel(quint64 elementId)
{
    // The host's element name, or m_label when it has none, is followed by the id: name Truss and
    // id 17 give "Truss (17)".
    const QString name = elementName(hostControllers().factory, elementId);
    const QString number = QStringLiteral(" (") + QString::number(elementId) + QLatin1Char(')');
    setLabel((name.isEmpty() ? m_label : name) + number);
}

// A 100 x 200 x 4000 beam is created inside a host sequence only to obtain a new element id, then
// deleted at once; m_id keeps that id. Without element or factory controllers m_id is left as it
// was, yet the uId and label are still built from it and true is returned.
bool EskolBoxStudyExpress::reserveStudyId(bool *)
{
    const HostControllers &host = hostControllers();
    if (host.elements && host.factory) {
        const HostSequence sequence(host.utility);
        m_id = host.elements->createRectangularBeam(kPlaceholderWidth, kPlaceholderHeight,
                                                    kPlaceholderLength, HostXYZ{0.0, 0.0, 0.0},
                                                    HostXYZ{1.0, 0.0, 0.0}, HostXYZ{0.0, 0.0, 1.0});
        ISyAPI3DElementIDList *placeholder = host.factory->createElementIdList();
        placeholder->append(m_id);
        host.elements->deleteElements(placeholder);
    }
    m_uId = studyTypeName(m_type) + QLatin1Char('_') + QString::number(m_id);
    buildElementLabel(m_id);
    return true;
}

// ---- Spans ---------------------------------------------------------------------------------

bool EskolBoxStudyExpress::computeBeamSpans()
{
    // Walks consecutive pairs of the sorted nodes. A pair starting at a marker 0 node gives the
    // left overhang, and a pair ending at one gives the right overhang. Any other pair is a span
    // between supports and adds one support, with m_supportCount starting at 1.
    QList<Vertex *> nodes = m_vertices;
    std::stable_sort(nodes.begin(), nodes.end(), vertexHigherFirst);
    m_spans.clear();
    m_supportCount = 1;
    for (int i = 1; i < nodes.size(); ++i) {
        const Vertex *v = nodes.at(i - 1);
        const Vertex *w = nodes.at(i);
        double d = distanceBetweenVertices(v, w);
        if (v->marker() == 0) {
            m_leftOverhang = d;
        } else if (w->marker() == 0) {
            m_rightOverhang = d;
        } else {
            // Half a support width is taken off only at the first and last node of the list:
            // supports at 0, 5000 and 11000 mm, each 200 wide, give spans 4900 and 5900.
            if (i == 1)
                d -= v->supportWidth() / 2.0;
            if (i == nodes.size() - 1)
                d -= w->supportWidth() / 2.0;
            m_spans.append(d);
            // The first span sets the left, right and inner widths; later spans move only the
            // right width, so the inner width is that of the second support.
            if (m_supportCount == 1) {
                m_leftSupportWidth = v->supportWidth();
                m_rightSupportWidth = m_innerSupportWidth = w->supportWidth();
            } else {
                m_rightSupportWidth = w->supportWidth();
            }
            ++m_supportCount;
        }
    }
    return true;
}

// ---- Local frame ---------------------------------------------------------------------------

void EskolBoxStudyExpress::toLocalFrame()
{
    // The frame runs from the start point to the end point of the study's element m_id;
    // localPoint, localDirection and localPoints all convert through it.
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    m_frame = LocalFrame(readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, m_id),
                         readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, m_id));
}

HostXYZ EskolBoxStudyExpress::localPoint(HostPointGetter getter, SyElementId element) const
{
    return m_frame.toLocal(readHostPoint(hostControllers().geometry, getter, element));
}

HostXYZ EskolBoxStudyExpress::localDirection(HostPointGetter getter, SyElementId element) const
{
    return m_frame.toLocalDirection(readHostPoint(hostControllers().geometry, getter, element));
}

// Returns a new host list of the converted points in input order; a null input gives an empty
// list.
ISyAPI3DVertexList *EskolBoxStudyExpress::localPoints(const ISyAPI3DVertexList *list) const
{
    ISyAPI3DVertexList *local = hostControllers().factory->createVertexList();
    const int count = list ? list->count() : 0;
    for (int i = 0; i < count; ++i) {
        HostXYZ point;
        list->at(i, &point);
        local->append(m_frame.toLocal(point));
    }
    return local;
}

// appendVertex takes the released node over; the returned pointer is for the caller to use, not to
// delete.
Vertex *EskolBoxStudyExpress::appendNode(const HostXYZ &point, int marker, double size)
{
    auto node = std::make_unique<Vertex>(point);
    node->setMarker(marker);
    node->setSize(size);
    Vertex *kept = node.release();
    appendVertex(kept);
    return kept;
}

// ---- Tables --------------------------------------------------------------------------------

Section *EskolBoxStudyExpress::section() const
{
    // Returns the first Section found in m_propTables, or null when there is none.
    for (PropTable *table : m_propTables) {
        if (auto *found = dynamic_cast<Section *>(table))
            return found;
    }
    return nullptr;
}

Material *EskolBoxStudyExpress::material() const
{
    for (PropTable *table : m_propTables) {
        if (auto *found = dynamic_cast<Material *>(table))
            return found;
    }
    return nullptr;
}
