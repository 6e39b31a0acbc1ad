// Faces of the plate elements and envelopes of the walls of a study's selection: their
// outlines and holes as nodes of the model, the walls' openings, contacts and coplanar groups,
// and the supports along the envelopes' lowest level.

#include "eskol/EskolBoxStudy.h"

#include "eskol/EskolLogging.h"
#include "eskol/LargestFacet.h"
#include "foundation/host/ContactTests.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLPlan3D.h"
#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/HostControllers.h"
#include "model/NodalCS.h"
#include "model/Restrain.h"
#include "model/Vertex.h"
#include "model/VertexIndex.h"
#include "projectdata/DataProject.h"

#include <QProgressBar>

#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace {

// Face and envelope points share a node within this distance (mm).
constexpr double surfaceNodeTolerance = 10.0;
// In-plane tests of a reused node: outline and face points, envelope hole points.
constexpr double outlinePlaneTolerance = 1e-5;
// Envelope hole points may lie ten times farther from the facet plane than outline points and
// still reuse a node.
constexpr double holePlaneTolerance = 1e-4;
// An envelope's facet must be a plane within this.
constexpr double envelopPlaneTolerance = 1e-6;

// True when the element's host type passes any test at the given positions. False without an
// attribute controller or a type.
bool passesTest(SyElementId element, std::initializer_list<int> positions)
{
    ISyAPI3DAttributeController *attributes = hostControllers().attributes;
    const ISyAPI3DElementType *type = attributes ? attributes->getElementType(element) : nullptr;
    if (!type)
        return false;
    for (const int position : positions) {
        if (type->test(position))
            return true;
    }
    return false;
}

bool isSurfaceKind(SyElementId element)
{
    return passesTest(element, {11});
}

bool isWallKind(SyElementId element)
{
    return passesTest(element, {14, 16, 17});
}

bool isOpeningKind(SyElementId element)
{
    return passesTest(element, {15});
}

// Reads the i-th point of a host list; the caller keeps i in range.
HostXYZ pointAt(const ISyAPI3DVertexList *points, int i)
{
    HostXYZ p;
    points->at(i, &p);
    return p;
}

// A point or axis of the element from the host geometry. It is the default HostXYZ when there is
// no geometry controller.
HostXYZ elementPoint(HostXYZ *(ISyAPI3DGeometryController::*getter)(SyElementId, HostXYZ *),
                     SyElementId element)
{
    HostXYZ p;
    if (ISyAPI3DGeometryController *geometry = hostControllers().geometry)
        (geometry->*getter)(element, &p);
    return p;
}

// The host's wall-and-opening processing, once begun, is ended on every way out.
class WallOpeningProcessing
{
public:
    // Holds the controller without owning it; no host call is made before begin.
    explicit WallOpeningProcessing(ISyAPI3DElementController *elements) : m_elements(elements) {}
    ~WallOpeningProcessing() { end(); }
    WallOpeningProcessing(const WallOpeningProcessing &) = delete;
    WallOpeningProcessing &operator=(const WallOpeningProcessing &) = delete;

    void begin(const ISyAPI3DElementIDList *walls, const ISyAPI3DElementIDList *openings,
               QProgressBar *progress)
    {
        // Set before the host calls, so the destructor ends what begin started.
        m_owed = true;
        m_elements->markWallsForOpenings(walls);
        if (progress)
            progress->setValue(1);
        // The walls are marked before the openings are applied to them. Progress values 1 and 2
        // match the startProgress(2) that comes before begin.
        m_elements->applyOpeningsToWalls(openings, walls);
        if (progress)
            progress->setValue(2);
    }
    void end()
    {
        // Calling end again, or without begin, makes no host call.
        if (m_owed)
            m_elements->endWallOpeningProcessing();
        m_owed = false;
    }

private:
    ISyAPI3DElementController *m_elements;
    bool m_owed = false;
};

// The index of the study's nodes for the time faces and envelopes are built.
class ScopedNodeIndex
{
public:
    // The slot points at this index once it holds every node of the list. While it is set,
    // nodeNear and newStudyNode use it.
    ScopedNodeIndex(VertexIndex *&slot, const VertexList &nodes) : m_slot(slot)
    {
        m_index.rebuild(nodes);
        m_slot = &m_index;
    }
    // Clearing the slot sends nodeNear back to the linear search. The slot refers to a member, so
    // this object must not outlive the study.
    ~ScopedNodeIndex() { m_slot = nullptr; }
    ScopedNodeIndex(const ScopedNodeIndex &) = delete;
    ScopedNodeIndex &operator=(const ScopedNodeIndex &) = delete;

private:
    VertexIndex *&m_slot;
    VertexIndex m_index;
};

// Keeps one node from entering the same outline twice when two facet points fall near it.
bool outlineHoldsNear(const VertexList &outline, const Vertex *node)
{
    for (const Vertex *other : outline) {
        if (distanceBetweenVertices(other, node) <= outlinePlaneTolerance)
            return true;
    }
    return false;
}

// Runs of the outline that leave the bottom edge and come back to it without reaching the
// top: the openings cut into the bottom of a wall.
QList<VertexList> bottomNotches(const VertexList &outline)
{
    QList<VertexList> notches;
    if (outline.isEmpty())
        return notches;
    // The lowest and highest z of the whole outline decide which nodes are bottom and which are
    // top.
    double zMin = std::numeric_limits<double>::infinity();
    double zMax = -std::numeric_limits<double>::infinity();
    for (const Vertex *node : outline) {
        zMin = std::min(zMin, node->z());
        zMax = std::max(zMax, node->z());
    }
    int start = -1;
    bool middleSeen = false;
    // Example: z = 0, 0, 800, 800, 0, 0, 3000, 3000. The second node starts a run, the 800s mark
    // its middle, and the fifth node closes it as a four-node notch. The sixth node starts a new
    // run, which the top cancels.
    for (int i = 0; i < outline.size(); ++i) {
        const double z = outline.at(i)->z();
        if (std::fabs(z - zMin) <= outlinePlaneTolerance) {
            if (start >= 0 && middleSeen) {
                notches.append(outline.mid(start, i - start + 1));
                start = -1;
            } else {
                start = i;
            }
            middleSeen = false;
        } else if (std::fabs(z - zMax) <= outlinePlaneTolerance) {
            start = -1;
            middleSeen = false;
        } else if (start >= 0) {
            middleSeen = true;
        }
    }
    return notches;
}

} // namespace

// ---- Nodes of faces and envelopes -----------------------------------------------------------

Vertex *EskolBoxStudy::nodeNear(const HostXYZ &point, double tolerance) const
{
    // Uses the index while a ScopedNodeIndex is alive, otherwise a search of all the study's
    // nodes.
    return m_faceNodeIndex ? m_faceNodeIndex->findNear(point, tolerance)
                           : findVertexNear(m_vertices, point, tolerance);
}

Vertex *EskolBoxStudy::newStudyNode(const HostXYZ &point)
{
    // The unique_ptr guards the node until it is appended. After that, m_vertices holds it, and
    // the index too while set, so list and index stay in step.
    auto node = std::make_unique<Vertex>(point);
    m_vertices.append(node.get());
    if (m_faceNodeIndex)
        m_faceNodeIndex->append(node.get());
    return node.release();
}

// ---- The step -----------------------------------------------------------------------------------

void EskolBoxStudy::createSurfaceAndWall(const ISyAPI3DElementIDList *elements)
{
    const DataProject *options = analysisOptions();
    const HostControllers &host = hostControllers();
    // A null list is treated as empty.
    const int count = elements ? elements->count() : 0;
    if (!options || !host.factory)
        return;
    // One index serves faces and envelopes alike, so an envelope can reuse a node made for a face.
    const ScopedNodeIndex index(m_faceNodeIndex, m_vertices);
    const auto status = [this](const QString &line) {
        // Status lines are shown only when there is a log view.
        if (m_logView)
            showStatusMessage(m_translate->creatingWireframeModelParts + line, m_logView,
                              StatusInformation);
    };

    status(m_translate->creatingSurfaces);
    if (options->getSurface()) {
        startProgress(count);
        for (int i = 0; i < count; ++i) {
            stepProgress();
            if (isSurfaceKind(elements->at(i)))
                createFace(elements->at(i));
        }
    }

    if (options->getEnvelop() && host.elements) {
        status(m_translate->creatingWalls);
        ISyAPI3DElementIDList *walls = host.factory->createElementIdList();
        ISyAPI3DElementIDList *openings = host.factory->createElementIdList();
        startProgress(count);
        for (int i = 0; i < count; ++i) {
            stepProgress();
            const SyElementId element = elements->at(i);
            if (isWallKind(element))
                walls->append(element);
            else if (isOpeningKind(element))
                openings->append(element);
        }
        // The reference facets of all walls are taken before the openings are applied to the
        // walls. The map owns them until the end of this block; each envelope gets a copy.
        std::map<SyElementId, std::unique_ptr<VLFacet3D>> referenceFacets;
        startProgress(walls->count());
        for (int i = 0; i < walls->count(); ++i) {
            stepProgress();
            const SyElementId wall = walls->at(i);
            referenceFacets[wall] = largestFacetNormalTo(
                host.geometry ? host.geometry->getFacets(wall) : nullptr,
                VLVector3D(elementPoint(&ISyAPI3DGeometryController::getZAxis, wall)));
        }

        WallOpeningProcessing processing(host.elements);
        // The host processing runs only when there are both walls and openings. Otherwise end
        // makes no host call.
        if (walls->count() > 0 && openings->count() > 0) {
            status(m_translate->openingAndWall);
            startProgress(2);
            processing.begin(walls, openings, m_progressBar);
        }

        startProgress(walls->count());
        for (int i = 0; i < walls->count(); ++i) {
            stepProgress();
            const SyElementId wall = walls->at(i);
            createEnvelop(wall, referenceFacets[wall].get());
        }

        status(m_translate->wallContactDetection);
        startProgress(m_envelops.size());
        // Each pair is tested once, and adjacency is recorded both ways when the walls touch or
        // collide.
        for (int i = 0; i < m_envelops.size(); ++i) {
            stepProgress();
            Envelop *a = m_envelops.at(i);
            for (int j = i + 1; j < m_envelops.size(); ++j) {
                Envelop *b = m_envelops.at(j);
                if (elementsInContactCached(host.elements, a->elementId(), b->elementId())
                    || elementsCollideCached(host.elements, a->elementId(), b->elementId())) {
                    a->addAdjacent(b);
                    b->addAdjacent(a);
                }
            }
        }

        status(m_translate->wallConnections);
        // Grouping and trimming use the adjacency just built. The outlines are built from the
        // facets as trimmed.
        groupCoplanarEnvelops(m_envelops);
        for (Envelop *envelop : qAsConst(m_envelops))
            envelop->trimToAdjacentPlanes();

        buildEnvelopOutlines();
        status(m_translate->creatingOpenings);
        buildEnvelopOpenings();
        // The host processing ends only after the openings have been read.
        processing.end();

        for (Envelop *envelop : qAsConst(m_envelops)) {
            // An envelope whose facet is not a plane is deactivated, and addEnvelopBaseSupports
            // skips it.
            if (!envelop->getFacet()->isAValidPlan(envelopPlaneTolerance, envelop->elementId())) {
                qCDebug(lcEskol).noquote() << QString::number(envelop->elementId())
                                                  + QStringLiteral(" createSurfaceAndWall plan is not valid");
                envelop->setActive(false);
            }
        }
    }
    // Hidden on the normal path; the early return above leaves the bar as it was.
    if (m_progressBar)
        m_progressBar->hide();
}

void EskolBoxStudy::buildEnvelopOutlines()
{
    startProgress(m_envelops.size());
    for (Envelop *envelop : qAsConst(m_envelops)) {
        stepProgress();
        const VLFacet3D *facet = envelop->getFacet();
        for (int i = 0; i < facet->vertexCount(); ++i) {
            const HostXYZ point = facet->vertexAt(i)->toXYZ();
            // A node within 10 mm is reused only when it lies in the facet's plane and is not
            // already in this outline; otherwise a new node is made.
            Vertex *node = nodeNear(point, surfaceNodeTolerance);
            if (!node || !facet->isInPlan(VLPoint3D(node->point()), outlinePlaneTolerance)
                || outlineHoldsNear(envelop->getOutline(), node))
                node = newStudyNode(point);
            // A node shared by several envelopes keeps the id of the last envelope that reached
            // it.
            node->setFaceNumber(static_cast<qint64>(envelop->elementId()));
            envelop->addOutlineVertex(node);
        }
        // Bottom notches are added as holes only once the whole outline is in place.
        for (const VertexList &notch : bottomNotches(envelop->getOutline()))
            envelop->addHole(notch);
    }
}

void EskolBoxStudy::buildEnvelopOpenings()
{
    ISyAPI3DGeometryController *geometry = hostControllers().geometry;
    startProgress(m_envelops.size());
    for (Envelop *envelop : qAsConst(m_envelops)) {
        stepProgress();
        const VLFacet3D *facet = envelop->getFacet();
        const ISyAPI3DFacetList *facets = geometry ? geometry->getFacets(envelop->elementId()) : nullptr;
        const int facetIndex = facet->index();
        // The holes are read at the facet's index among the wall's host facets. A missing list or
        // an index out of range skips the envelope.
        if (!facets || facetIndex < 0 || facetIndex >= facets->count())
            continue;
        const ISyAPI3DPolygonList *holes = facets->getHoles(facetIndex);
        const HostXYZ normal = facet->normal().toXYZ();
        for (int h = 0; holes && h < holes->count(); ++h) {
            const ISyAPI3DVertexList *polygon = holes->at(h);
            if (!polygon || polygon->count() < 1)
                continue;
            // Every point of the hole moves by the first point's distance back along the normal.
            // Example: a hole 200 mm in front of the facet moves 200 mm back, so a hole parallel
            // to the facet lands in its plane.
            const double offset = facet->signedDistance(VLPoint3D(pointAt(polygon, 0)));
            const HostXYZ back = normal * -offset;
            VertexList hole;
            for (int i = 0; i < polygon->count(); ++i) {
                const HostXYZ point = pointAt(polygon, i) + back;
                Vertex *node = nodeNear(point, surfaceNodeTolerance);
                // Hole nodes use the looser plane tolerance and skip the duplicate test of the
                // outlines.
                if (!node || !facet->isInPlan(VLPoint3D(node->point()), holePlaneTolerance))
                    node = newStudyNode(point);
                node->setFaceNumber(static_cast<qint64>(envelop->elementId()));
                hole.append(node);
            }
            envelop->addHole(hole);
        }
    }
}

// ---- Builders --------------------------------------------------------------------------------

bool EskolBoxStudy::createFace(SyElementId element)
{
    const HostControllers &host = hostControllers();
    const ISyAPI3DFacetList *facets = host.geometry ? host.geometry->getFacets(element) : nullptr;
    if (!facets || facets->count() < 1)
        return false;
    const ISyAPI3DVertexList *outline = facets->getOutline(0);
    if (!outline || outline->count() < 1)
        return false;
    const VLFacet3D plateFacet(outline, 0);
    // Each point is mapped into the study plane first. A point near one already in this chain is
    // dropped, and a nearby study node is reused only when it lies in the plate's plane.
    const auto chain = [this, &plateFacet](const ISyAPI3DVertexList *points) {
        VertexList nodes;
        for (int i = 0; points && i < points->count(); ++i) {
            HostXYZ point;
            toStudyPlane(point, pointAt(points, i), false);
            if (findVertexNear(nodes, point, surfaceNodeTolerance))
                continue;
            Vertex *node = nodeNear(point, surfaceNodeTolerance);
            if (!node || !plateFacet.isInPlan(VLPoint3D(node->point()), outlinePlaneTolerance))
                node = newStudyNode(point);
            nodes.append(node);
        }
        return nodes;
    };
    const VertexList contour = chain(outline);
    QList<VertexList> holes;
    // Only the first facet of the plate is used, for its outline and its holes alike.
    if (const ISyAPI3DPolygonList *polygons = facets->getHoles(0)) {
        for (int h = 0; h < polygons->count(); ++h)
            holes.append(chain(polygons->at(h)));
    }
    // The face's plane is built from the outline's first point as the host gives it, spanned by
    // the element's x and y axes.
    const VLPlan3D plane(VLPoint3D(pointAt(outline, 0)),
                         VLVector3D(elementPoint(&ISyAPI3DGeometryController::getXAxis, element)),
                         VLVector3D(elementPoint(&ISyAPI3DGeometryController::getYAxis, element)));
    const int colour = host.visualization ? host.visualization->getColor(element) : 0;
    m_faces.append(new Face(host.factory, plane, contour, holes, static_cast<qint64>(element), colour));
    return false;
}

bool EskolBoxStudy::createEnvelop(SyElementId element, const VLFacet3D *referenceFacet)
{
    writeLog(QStringLiteral("ETUDE - CREATE ENVELOP N") + QString::number(element), this);
    const HostControllers &host = hostControllers();
    if (!host.geometry)
        return false;
    const int colour = host.visualization ? host.visualization->getColor(element) : 0;
    const double height = host.geometry->getHeight(element);
    const VLPoint3D start(elementPoint(&ISyAPI3DGeometryController::getStartPoint, element));
    const HostXYZ zAxis = elementPoint(&ISyAPI3DGeometryController::getZAxis, element);
    // The largest facet normal to the wall's z axis becomes the envelope's facet, moved to the
    // wall's start point.
    std::unique_ptr<VLFacet3D> facet = largestFacetNormalTo(host.geometry->getFacets(element), VLVector3D(zAxis));
    if (!facet)
        return false;
    facet->moveTo(start);
    // The envelope keeps its reference facet: the study owns a copy of it.
    std::unique_ptr<VLFacet3D> reference;
    if (referenceFacet) {
        reference = std::make_unique<VLFacet3D>(*referenceFacet);
        reference->moveTo(start);
    }
    // The Envelop receives raw pointers. After that, m_envelopFacets owns both facets.
    m_envelops.append(new Envelop(host.factory, facet.get(), reference.get(), element, colour, height));
    m_envelopFacets.append(facet.release());
    if (reference)
        m_envelopFacets.append(reference.release());
    return false;
}

void EskolBoxStudy::addEnvelopBaseSupports()
{
    // The lowest level is taken over every envelope, inactive ones too. With no envelopes it stays
    // infinite and no supports are added, but both tables are still created.
    double lowest = std::numeric_limits<double>::infinity();
    for (const Envelop *envelop : qAsConst(m_envelops))
        lowest = std::min(lowest, envelop->minOutlineZ());
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    SupportTable *restraint = addDefaultSupportTable(std::make_unique<Restrain>(factory, m_type, m_label));
    SupportTable *nodal = addDefaultSupportTable(std::make_unique<NodalCS>(
        factory, m_type, m_label, HostXYZ{0.0, 1.0, 0.0}, HostXYZ{0.0, 0.0, 1.0},
        HostXYZ{1.0, 0.0, 0.0}));
    // A fresh index over all the study's nodes, used only for the base supports.
    VertexIndex index;
    index.rebuild(m_vertices);
    for (Envelop *envelop : qAsConst(m_envelops)) {
        if (envelop->isActive())
            envelop->addBaseSupports(m_vertices, index, lowest, restraint, nodal);
    }
}
