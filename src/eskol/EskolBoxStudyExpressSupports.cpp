// The support search of the express studies: which elements carry the study's element, where
// on its axis and how wide each bearing is. Everything is measured in the element's local frame,
// where the element starts at the origin and its axis lies in the plane x = 0; (y, z) are the
// coordinates in that plane.

#include "eskol/EskolBoxStudyExpress.h"

#include "eskol/EskolLogging.h"
#include "foundation/host/ContactTests.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostSequence.h"
#include "foundation/widgets/NestedEvents.h"
#include "geometry/ElementMeasures.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/PolygonTools.h"
#include "geometry/Tools3D.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLVector3D.h"
#include "model/HostControllers.h"
#include "model/PropTable.h"
#include "model/Section.h"
#include "model/Vertex.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// An absolute value at or below this counts as zero. It applies to the contact area, the element's
// width, the host slope and m_slope.
constexpr double kZero = 1e-5;
// A support within this distance (mm) beyond its half width of an end of the element bears
// that end.
constexpr double kEndReach = 100.0;
// The rise of the vertical line through a support point.
constexpr double kVerticalRise = 10.0;
// The tolerance handed to isAValidPlan when supportPoint checks that a contact face is flat before
// using its normal.
constexpr double kFacetTolerance = 1e-4;
// The study plane is x = 0 in the local frame, so its normal is the frame's x axis.
const HostXYZ kStudyPlaneNormal{1.0, 0.0, 0.0};

// A point of the study plane as the 2D point (y, z).
HostXYZ inPlane(const HostXYZ &point)
{
    // The result's x carries y and its y carries z. This is why a crossing is later turned back
    // into 3D as HostXYZ{p1.x, crossing.x, crossing.y}.
    return HostXYZ{point.y, point.z, 0.0};
}

// Where the line a-b crosses the element's axis p1-p2, all in (y, z); false when parallel.
bool crossAxis(const HostXYZ &a, const HostXYZ &b, const HostXYZ &p1, const HostXYZ &p2,
               HostXYZ *crossing)
{
    bool parallel = false;
    // Only a return of 1 from intersectLines2D counts as a crossing. The crossing comes back in
    // the (y, z) form of inPlane.
    return intersectLines2D(*crossing, parallel, inPlane(a), inPlane(b), inPlane(p1), inPlane(p2)) == 1;
}

// Where the vertical line through the point crosses the axis, in (y, z).
bool crossAxisVertically(const HostXYZ &point, const HostXYZ &p1, const HostXYZ &p2, HostXYZ *crossing)
{
    // The second point is the first one raised along z, so the line is vertical in the plane.
    // Where it meets the axis, the crossing keeps the point's y.
    return crossAxis(point, point + HostXYZ{0.0, 0.0, kVerticalRise}, p1, p2, crossing);
}

// The crossing of the line with the study plane through p1: status 0 a point, 1 the line lies in
// the plane, 2 parallel. A parallel line is tried again through its point's projection.
int crossStudyPlane(const HostXYZ &linePoint, const HostXYZ &direction, const HostXYZ &p1,
                    HostXYZ *crossing)
{
    int status = 2;
    intersectLinePlane(*crossing, linePoint, direction, p1, kStudyPlaneNormal, status);
    if (status != 2)
        return status;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    // Reached only on status 2. The coefficients a, b, c, d describe the study plane through p1.
    // The line point is projected onto that plane, and the same test is run again with the
    // unchanged direction.
    planeFromPointAndNormal(p1, kStudyPlaneNormal, a, b, c, d);
    intersectLinePlane(*crossing, projectOntoPlane(linePoint, a, b, c, d), direction, p1,
                       kStudyPlaneNormal, status);
    return status;
}

// The area and centroid of a face; area 0 and the origin for a face without points.
void areaAndCentroid(const ISyAPI3DVertexList *face, double *area, HostXYZ *centroid)
{
    double value = 0.0;
    VLVector3D local;
    VLVector3D global;
    // Only the global centroid is passed back; the local one is dropped.
    polygonAreaAndCentroid(toVectorList(face), value, local, global);
    *area = value;
    *centroid = global.toXYZ();
}

bool hasPoints(const ISyAPI3DVertexList *list)
{
    // A null list and an empty list both mean that there is no face.
    return list && list->count() > 0;
}

} // namespace

// The element's ends in the local frame and the elements searched.
struct EskolBoxStudyExpress::SupportFrame
{
    // p1 and p2 are the element's start and end in the local frame, and length is the distance
    // between them. The two nodes stay null in defaultSupports. The callers that place supports
    // set them.
    HostXYZ p1;
    HostXYZ p2;
    double length = 0.0;
    Vertex *startNode = nullptr;
    Vertex *endNode = nullptr;
};

EskolBoxStudyExpress::SupportFrame EskolBoxStudyExpress::startSupportSearch()
{
    // The frame is taken first, so every localPoint call after it measures against the element as
    // it stands now.
    toLocalFrame();
    SupportFrame frame;
    frame.p1 = localPoint(&ISyAPI3DGeometryController::getStartPoint, m_id);
    frame.p2 = localPoint(&ISyAPI3DGeometryController::getEndPoint, m_id);
    frame.length = distanceBetweenPoints(frame.p1, frame.p2);
    return frame;
}

// ---- Proposal --------------------------------------------------------------------------------

ISyAPI3DElementIDList *EskolBoxStudyExpress::defaultSupports()
{
    const HostControllers &host = hostControllers();
    ISyAPI3DElementIDList *proposed = host.factory->createElementIdList();
    // Only the elements that the host finds in contact with the study's element are tried. The
    // element itself is skipped in the loop.
    ISyAPI3DElementIDList *candidates = findElementsInContact(host.factory, m_id, m_logView);
    {
        // The whole search runs inside one host sequence. The activation below happens only after
        // that sequence has closed.
        const HostSequence sequence(host.utility);
        const SupportFrame frame = startSupportSearch();
        NestedEvents::Pacer events;
        for (int i = 0; i < candidates->count(); ++i) {
            const SyElementId element = candidates->at(i);
            events.pass();
            if (element != m_id && proposedAsSupport(frame, element))
                proposed->append(element);
        }
    }
    // Only the study's element is activated. The proposed list goes back to the caller to be
    // confirmed.
    activateAndRefresh(host.factory->toElementIdList(m_id));
    return proposed;
}

bool EskolBoxStudyExpress::proposedAsSupport(const SupportFrame &frame, SyElementId element) const
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    // The contact face is brought into the local frame before its area and centroid are taken.
    const ISyAPI3DVertexList *face = localPoints(contactFaceBetween(factory, m_id, element));
    if (!hasPoints(face))
        return false;
    double area = 0.0;
    HostXYZ centroid;
    areaAndCentroid(face, &area, &centroid);
    const HostXYZ start = localPoint(&ISyAPI3DGeometryController::getStartPoint, element);
    const HostXYZ end = localPoint(&ISyAPI3DGeometryController::getEndPoint, element);
    HostXYZ crossing;
    HostXYZ onAxis;
    // The line through the face centroid, along the support's own axis, is crossed with the study
    // plane. Status 0 means the support passes through the plane; status 1 means it lies in it.
    switch (crossStudyPlane(centroid, end - start, frame.p1, &crossing)) {
    case 0:
        // The element's axis passes above the point where the support crosses the plane.
        return crossAxisVertically(crossing, frame.p1, frame.p2, &onAxis) && onAxis.y > crossing.z;
    // A support lying in the plane must cross the element's axis. That crossing, rebuilt in 3D at
    // x = p1.x, must also lie above the contact face.
    case 1:
        return crossAxis(start, end, frame.p1, frame.p2, &onAxis)
               && isAbovePolygon(HostXYZ{frame.p1.x, onAxis.x, onAxis.y}, face);
    default:
        return false;
    }
}

// ---- Support nodes ---------------------------------------------------------------------------

void EskolBoxStudyExpress::computeSupports(ISyAPI3DElementIDList *supports)
{
    const HostControllers &host = hostControllers();
    bool holdsElement = false;
    // The loop stops at the first match, so the element is appended at most once. The placement
    // loop below skips it anyway.
    for (int i = 0; i < supports->count() && !holdsElement; ++i)
        holdsElement = supports->at(i) == m_id;
    if (!holdsElement)
        supports->append(m_id);
    ISyAPI3DElementIDList *highlighted = host.factory->toElementIdList(m_id);
    {
        const HostSequence sequence(host.utility);
        SupportFrame frame = startSupportSearch();
        // Both ends become nodes with marker 0 and size 0 before any support is placed. This lets
        // placeSupport turn them into supports in place.
        frame.startNode = appendNode(frame.p1, 0, 0.0);
        frame.endNode = appendNode(frame.p2, 0, 0.0);
        for (int i = 0; i < supports->count(); ++i) {
            const SyElementId element = supports->at(i);
            HostXYZ point;
            double width = 0.0;
            if (element == m_id || !supportPoint(frame, element, &point, &width))
                continue;
            // Example: a 200 mm bearing gives a reach of 200 / 2 + 100 = 200 mm and a near
            // tolerance of 100 mm.
            placeSupport(frame, point, width, width / 2.0 + kEndReach, width / 2.0);
            highlighted->append(element);
        }
        // The spans need every support node to exist first. The section turn must follow the table
        // reading, because it swaps the section that was just read and rescales the support nodes.
        computeSpans();
        readTablesFromElement();
        applySectionTurn();
    }
    activateAndRefresh(highlighted);
}

bool EskolBoxStudyExpress::supportPoint(const SupportFrame &frame, SyElementId element,
                                        HostXYZ *point, double *width) const
{
    const HostControllers &host = hostControllers();
    const bool contact = elementsInContactCached(host.elements, element, m_id);
    const HostXYZ start = localPoint(&ISyAPI3DGeometryController::getStartPoint, element);
    const HostXYZ end = localPoint(&ISyAPI3DGeometryController::getEndPoint, element);
    const ISyAPI3DVertexList *face = localPoints(contactFaceBetween(host.factory, m_id, element));
    double area = 0.0;
    HostXYZ centroid;
    areaAndCentroid(face, &area, &centroid);
    // The face centroid stands for the support only when the host reports contact, the area is
    // above zero and the face has points. Otherwise the support's start point is used.
    const bool bearsOnFace = contact && std::fabs(area) > kZero && hasPoints(face);

    HostXYZ crossing;
    HostXYZ onAxis;
    const int status = crossStudyPlane(bearsOnFace ? centroid : start, end - start, frame.p1, &crossing);
    double w = 0.0;
    double others[2] = {0.0, 0.0};
    const double length = host.geometry->getLength(element);
    // Status 0 means the support passes through the plane: its width is the bearing and its height
    // is the other side.
    if (status == 0) {
        if (!crossAxisVertically(crossing, frame.p1, frame.p2, &onAxis))
            return false;
        w = host.geometry->getWidth(element);
        others[0] = host.geometry->getHeight(element);
    } else if (status == 1) {
        const VLFacet3D facet(face, 0);
        const bool crossedByNormal =
            facet.isAValidPlan(kFacetTolerance, element)
            && crossAxis(centroid, centroid + facet.normal().toXYZ(), frame.p1, frame.p2, &onAxis);
        if (!crossedByNormal && !crossAxis(start, end, frame.p1, frame.p2, &onAxis))
            return false;
        w = host.geometry->getHeight(element);
        others[0] = host.geometry->getWidth(element);
    } else {
        return false;
    }
    // The support's length joins the candidates, so that a flat element can bear with it.
    others[1] = length;
    // A panel bears with its thinnest side.
    if (isFlatKindElement(host.factory, element))
        w = std::min({w, others[0], others[1]});
    if (contact && std::fabs(area) > kZero) {
        // The bearing length along the element: the contact area over the element's width.
        const double memberWidth = host.geometry->getWidth(m_id);
        if (!(memberWidth > kZero)) {
            qCWarning(lcEskol) << "support" << element << "left out: the element" << m_id
                               << "has no width to bear on";
            return false;
        }
        // This replaces the dimension chosen above. Example: a contact area of 24000 mm² on a 120
        // mm wide element gives w = 24000 / 120 = 200 mm.
        w = area / memberWidth;
    }
    *point = HostXYZ{frame.p1.x, onAxis.x, onAxis.y};
    *width = w;
    return true;
}

void EskolBoxStudyExpress::placeSupport(const SupportFrame &frame, const HostXYZ &point,
                                        double width, double reach, double nearTolerance)
{
    // r is measured from the start. The distance to the end is taken as length - r, which holds
    // for a point on the axis. Example with length 5000 and reach 200: r = 150 bears the start; r
    // = 4850 leaves 150 < 200 and bears the end; r = 2500 is an inner support.
    const double r = distanceBetweenPoints(point, frame.p1);
    Vertex *end = nullptr;
    if (r < reach)
        end = frame.startNode;
    else if (reach > frame.length - r)
        end = frame.endNode;
    if (end) {
        end->setMarker(1);
        // An end borne by several supports keeps the widest bearing.
        end->setSize(std::max(end->supportWidth(), width));
        // The node was changed in place, so the vertex index is invalidated.
        invalidateVertexIndex();
    } else if (!findVertex(point, nearTolerance)) {
        // An inner support becomes a new node with marker 1 and the bearing width as its size,
        // unless findVertex returns a node for the point within nearTolerance.
        appendNode(point, 1, width);
    }
}

void EskolBoxStudyExpress::readTablesFromElement()
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    // Every property table reads its values from the study's element.
    for (PropTable *table : qAsConst(m_propTables))
        table->readFromHost(factory, m_id);
}

// A section standing on its side in the local frame is turned back: width and height swap and
// each bearing width follows the new proportion.
void EskolBoxStudyExpress::applySectionTurn()
{
    // The element's y axis is taken in the local frame, like the u1 and u2 directions it is
    // compared with.
    const VLVector3D yAxis(localDirection(&ISyAPI3DGeometryController::getYAxis, m_id));
    const double sine = std::sin(m_slope);
    const double cosine = std::cos(m_slope);
    // u1 and u2 lie in the plane x = 0, tilted by ±m_slope from vertical. A y axis parallel to
    // either one means the section stands on its side.
    VLVector3D u1(0.0, -sine, cosine);
    VLVector3D u2(0.0, sine, cosine);
    // When the host reports the element as level, three cases follow. With no slope, the vertical
    // is tested both ways. With a vertical y axis, both directions are that axis, so the turn is
    // applied. Otherwise the slope tilts the vertical in the x-z plane.
    if (std::fabs(elementSlope(hostControllers().factory, m_id)) <= kZero) {
        if (std::fabs(m_slope) <= kZero) {
            u1 = VLVector3D(0.0, 0.0, 1.0);
            u2 = VLVector3D(0.0, 0.0, -1.0);
        } else if (yAxis.isParallel(VLVector3D(0.0, 0.0, 1.0))) {
            u1 = u2 = yAxis;
        } else {
            u1 = VLVector3D(sine, 0.0, cosine);
            u2 = VLVector3D(-sine, 0.0, cosine);
        }
    }
    if (!yAxis.isParallel(u1) && !yAxis.isParallel(u2))
        return;
    for (PropTable *table : qAsConst(m_propTables)) {
        auto *turned = dynamic_cast<Section *>(table);
        if (!turned)
            continue;
        // Example: a section 100 wide by 200 high becomes b = 200, h = 100. A 300 mm bearing then
        // becomes 100 × 300 / 200 = 150 mm.
        turned->swapWidthHeight();
        const double b = turned->getWidth();
        const double h = turned->getHeight();
        for (Vertex *node : qAsConst(m_vertices)) {
            // Only support nodes (non-zero marker) are rescaled, and only when the new width is
            // positive. The rescale is repeated for each section table.
            if (node->marker() != 0 && b > 0.0)
                node->setSize(h * node->supportWidth() / b);
        }
    }
    // The node sizes may have changed, so the vertex index is invalidated.
    invalidateVertexIndex();
}

void EskolBoxStudyExpress::activateAndRefresh(const ISyAPI3DElementIDList *elements) const
{
    ISyAPI3DVisualizationController *visualization = hostControllers().visualization;
    visualization->activateElements(elements);
    visualization->refresh();
}

// ---- Column ----------------------------------------------------------------------------------

void EskolBoxStudyExpress::computeColumnSupports()
{
    const HostControllers &host = hostControllers();
    // For a column, every element in contact is a candidate. No proposed list is confirmed first.
    ISyAPI3DElementIDList *candidates = findElementsInContact(host.factory, m_id, m_logView);
    ISyAPI3DElementIDList *highlighted = host.factory->toElementIdList(m_id);
    {
        const HostSequence sequence(host.utility);
        SupportFrame frame = startSupportSearch();
        frame.startNode = appendNode(frame.p1, 0, 0.0);
        frame.endNode = appendNode(frame.p2, 0, 0.0);
        for (int i = 0; i < candidates->count(); ++i) {
            const SyElementId element = candidates->at(i);
            HostXYZ point;
            double width = 0.0;
            if (element == m_id || !columnSupport(frame, element, &point, &width))
                continue;
            // For a column, the reach and the near tolerance are both the full bearing width,
            // without the extra end reach.
            placeSupport(frame, point, width, width, width);
            highlighted->append(element);
        }
        computeSpans();
        readTablesFromElement();
    }
    activateAndRefresh(highlighted);
}

bool EskolBoxStudyExpress::columnSupport(const SupportFrame &frame, SyElementId element,
                                         HostXYZ *point, double *width) const
{
    const HostControllers &host = hostControllers();
    const ISyAPI3DVertexList *outline = localPoints(host.elements->getContactOutline(m_id, element));
    const HostXYZ centroid = polygonCentroid(outline);
    const HostXYZ start = localPoint(&ISyAPI3DGeometryController::getStartPoint, element);
    const HostXYZ end = localPoint(&ISyAPI3DGeometryController::getEndPoint, element);
    HostXYZ crossing;
    int status = 2;
    // Unlike crossStudyPlane, a line parallel to the plane is not tried again through a
    // projection, so status 2 leaves the element out.
    intersectLinePlane(crossing, centroid, end - start, frame.p1, kStudyPlaneNormal, status);
    HostXYZ onAxis;
    bool kept = false;
    if (status == 0)
        kept = crossAxisVertically(crossing, frame.p1, frame.p2, &onAxis) && onAxis.y > crossing.z;
    else if (status == 1)
        kept = crossAxis(start, end, frame.p1, frame.p2, &onAxis)
               && isAbovePolygon(HostXYZ{frame.p1.x, onAxis.x, onAxis.y}, outline);
    if (!kept)
        return false;
    const double memberWidth = host.geometry->getWidth(m_id);
    if (!(memberWidth > kZero)) {
        qCWarning(lcEskol) << "support" << element << "left out: the column" << m_id
                           << "has no width to bear on";
        return false;
    }
    *point = HostXYZ{frame.p1.x, onAxis.x, onAxis.y};
    *width = polygonArea(outline) / memberWidth;
    return true;
}
