/*
 * Answers the element controller calls of the simulated host, keeping the elements themselves in
 * SimHost. Each method except the helpers pick, moveEnd and joinSolids first records its call with
 * the arguments as text. Many methods then set the host's last status, which getLastStatus hands
 * back: empty text with -1 on success, a message with 0 on a refusal, and Cancelled with 1 when
 * the script gives no answer. Picks and placements come from the host's script, so a test queues
 * them before the call. prepareElementChange snapshots elements, and revertLastChange writes that
 * snapshot back, so the two must be called in that order.
 */
#include "simhost/SimElementController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimElementKinds.h"
#include "simhost/SimHost.h"
#include "simhost/SimPartShapes.h"
#include "simhost/SimPolygonList.h"
#include "windows/WideText.h"

#include <QSet>

#include <cmath>

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DElementController";
// Status text for a pick or placement that the script left unanswered or refused; it is always set
// with code 1.
const QString cancelledText = QStringLiteral("Cancelled");

// Starts from a default SimElement, sets its kind, and lets SimElementKinds::applyKind fill in the
// rest.
SimElement newElementOfKind(const QString &kind)
{
    SimElement element;
    element.kind = kind;
    SimElementKinds::applyKind(element);
    return element;
}

// An outline is planar when its polygon normal is non-zero and every point lies within
// contactTolerance of the plane through the first point. An outline whose normal is zero fails
// whatever its points.
bool isPlanar(const QVector<HostXYZ> &points)
{
    const HostXYZ n = SimGeometry::polygonNormal(points);
    if (SimGeometry::norm(n) == 0.0)
        return false;
    for (const HostXYZ &p : points) {
        if (std::abs(SimGeometry::dot(SimGeometry::sub(p, points.first()), n)) > SimGeometry::contactTolerance)
            return false;
    }
    return true;
}

// The largest of the contact polygons of the pair (empty when they do not touch).
SimGeometry::Polygon largestContactPolygon(const SimHost &host, SyElementId a, SyElementId b)
{
    // Ties keep the earlier polygon, because only a strictly larger area replaces it.
    SimGeometry::Polygon largest;
    for (const SimGeometry::Polygon &polygon : host.contactPolygons(a, b)) {
        if (SimGeometry::polygonArea(polygon) > SimGeometry::polygonArea(largest))
            largest = polygon;
    }
    return largest;
}

// The chain of points of a line element: its polyline, or its two end points.
QVector<HostXYZ> linePoints(const SimElement &line)
{
    return line.outline.isEmpty() ? QVector<HostXYZ>{line.start, line.end} : line.outline;
}
} // namespace

ISyAPI3DElementIDList *SimElementController::getAllElementIds()
{
    m_host.record(controller, "getAllElementIds");
    return m_host.newIdList(m_host.elementIds());
}

ISyAPI3DElementIDList *SimElementController::getActiveElementIds()
{
    m_host.record(controller, "getActiveElementIds");
    return m_host.newIdList(m_host.activeElementIds());
}

ISyAPI3DElementIDList *SimElementController::getVisibleElementIds()
{
    m_host.record(controller, "getVisibleElementIds");
    return m_host.newIdList(m_host.visibleElementIds());
}

ISyAPI3DString *SimElementController::getLastStatus(int *code)
{
    m_host.record(controller, "getLastStatus");
    // code may be null, in which case only the text is returned.
    if (code)
        *code = m_host.lastStatusCode();
    return m_host.newString(m_host.lastStatusText());
}

ISyAPI3DElementIDList *SimElementController::pick(const QVector<SyElementId> *candidates)
{
    // pick records nothing itself, because pickElements and pickElementsFrom record before calling
    // it. A script with no queued answer counts as a cancel and gives an empty list.
    const auto answer = m_host.script().takePick();
    if (!answer) {
        m_host.setLastStatus(cancelledText, 1);
        return m_host.newIdList();
    }
    // The user picks only among the elements offered: an answer that names others is no pick he
    // could make, and it is refused whole (as cancelled).
    if (candidates) {
        const QSet<SyElementId> offered(candidates->cbegin(), candidates->cend());
        for (SyElementId id : *answer) {
            if (!offered.contains(id)) {
                m_host.script().refuseLastPick(*answer, *candidates);
                m_host.setLastStatus(cancelledText, 1);
                return m_host.newIdList();
            }
        }
    }
    // Ids the host lacks are dropped, and repeats are kept once in answer order. For example, the
    // answer [4, 7, 4, 99] with 99 unknown gives [4, 7]. Only these ids are made active.
    QVector<SyElementId> picked;
    QSet<SyElementId> seen;
    for (SyElementId id : *answer) {
        if (m_host.contains(id) && !seen.contains(id)) {
            picked.append(id);
            seen.insert(id);
        }
    }
    m_host.setActive(picked, true);
    m_host.setLastStatus(QString(), -1);
    return m_host.newIdList(picked);
}

ISyAPI3DElementIDList *SimElementController::pickElements()
{
    m_host.record(controller, "pickElements");
    return pick(nullptr);
}

ISyAPI3DElementIDList *SimElementController::pickElementsFrom(const ISyAPI3DElementIDList *candidates)
{
    m_host.record(controller, "pickElementsFrom", join(candidates));
    // The ids are copied into a local vector so that pick can check the answer against them.
    const QVector<SyElementId> ids = idsOf(candidates);
    return pick(&ids);
}

void SimElementController::placeInteractively(const ISyAPI3DElementIDList *elements, const HostXYZ &basePoint)
{
    m_host.record(controller, "placeInteractively", join(elements, basePoint));
    // The script supplies the point the user would click. The elements move by target minus
    // basePoint, so base (0, 0, 0) and target (100, 0, 0) shift them 100 along x.
    const auto target = m_host.script().takePlacement();
    if (!target) {
        m_host.setLastStatus(cancelledText, 1);
        return;
    }
    m_host.moveElements(idsOf(elements), SimGeometry::RigidMotion::translation(SimGeometry::sub(*target, basePoint)));
    m_host.setLastStatus(QString(), -1);
}

// Only recorded, since placeInteractively has already moved the elements.
void SimElementController::acceptPlacement(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "acceptPlacement", join(elements));
}

ISyAPI3DElementIDList *SimElementController::copyElements(const ISyAPI3DElementIDList *elements,
                                                          const HostXYZ &offset)
{
    m_host.record(controller, "copyElements", join(elements, offset));
    QVector<SyElementId> copies;
    for (SyElementId id : idsOf(elements)) {
        // A zero id from copyElement is left out, so the result can be shorter than the input.
        if (const SyElementId copy = m_host.copyElement(id, offset))
            copies.append(copy);
    }
    return m_host.newIdList(copies);
}

void SimElementController::detachElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "detachElements", join(elements));
}

void SimElementController::deleteElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "deleteElements", join(elements));
    for (SyElementId id : idsOf(elements))
        m_host.removeElement(id);
}

SyElementId SimElementController::createLine(const HostXYZ &from, const HostXYZ &to)
{
    m_host.record(controller, "createLine", join(from, to));
    // Ends within contactTolerance of each other count as coinciding. The call then returns 0 and
    // sets status code 0.
    if (SimGeometry::distance(from, to) <= SimGeometry::contactTolerance) {
        m_host.setLastStatus(QStringLiteral("Line not created: its ends coincide"), 0);
        return 0;
    }
    SimElement line = newElementOfKind(QStringLiteral("line"));
    line.start = from;
    line.end = to;
    m_host.setLastStatus(QString(), -1);
    return m_host.addElement(line);
}

void SimElementController::commitCreatedElements(const ISyAPI3DElementIDList *elements)
{
    // The simulated model holds its elements from their creation: only the call is kept.
    m_host.record(controller, "commitCreatedElements", join(elements));
}

SyElementId SimElementController::createSurface(const ISyAPI3DVertexList *outline)
{
    m_host.record(controller, "createSurface", join(outline));
    const QVector<HostXYZ> points = pointsOf(outline);
    // Fewer than three points, or an outline that is not planar, is refused before any element is
    // made.
    if (points.size() < 3 || !isPlanar(points)) {
        m_host.setLastStatus(QStringLiteral("Surface not created: the outline is not a planar polygon"), 0);
        return 0;
    }
    SimElement surface = newElementOfKind(QStringLiteral("surface"));
    surface.outline = points;
    m_host.setLastStatus(QString(), -1);
    return m_host.addElement(surface);
}

SyElementId SimElementController::createRectangularBeam(double width, double height, double length,
                                                       const HostXYZ &origin, const HostXYZ &xPoint,
                                                       const HostXYZ &heightPoint)
{
    m_host.record(controller, "createRectangularBeam",
                  join(width, height, length, origin, xPoint, heightPoint));
    const HostXYZ direction = SimGeometry::sub(xPoint, origin);
    // The beam is refused when the host refuses this creation, when width or height is not
    // positive, when the length is at most contactTolerance, or when xPoint coincides with origin.
    if (m_host.creationRefused(QStringLiteral("createRectangularBeam")) || width <= 0.0 || height <= 0.0
        || length <= SimGeometry::contactTolerance || SimGeometry::norm(direction) == 0.0) {
        m_host.setLastStatus(QStringLiteral("Beam not created: its section or its axis is empty"), 0);
        return 0;
    }
    SimElement beam = newElementOfKind(QStringLiteral("beam"));
    beam.start = origin;
    // xPoint gives only the direction, and the end lies length along the unit direction. For
    // example, origin (0, 0, 0), xPoint (2, 0, 0) and length 500 put the end at (500, 0, 0).
    beam.end = SimGeometry::add(origin, SimGeometry::scale(direction, length / SimGeometry::norm(direction)));
    // Only zAxis is set here, as the vector to heightPoint without normalising it; xAxis and yAxis
    // are not set in this method.
    beam.zAxis = SimGeometry::sub(heightPoint, origin);
    beam.width = width;
    beam.height = height;
    m_host.setLastStatus(QString(), -1);
    return m_host.addElement(beam);
}

ISyAPI3DElementIDList *SimElementController::joinElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "joinElements", join(elements));
    const QVector<SyElementId> ids = idsOf(elements);
    // A solid as the first element sends the whole list to joinSolids. Otherwise every element
    // must be a line.
    const SimElement *first = ids.isEmpty() ? nullptr : m_host.element(ids.first());
    if (first && first->shape == SimShape::Solid)
        return joinSolids(ids);
    QVector<HostXYZ> chain;
    for (SyElementId id : ids) {
        const SimElement *e = m_host.element(id);
        if (!e || e->shape != SimShape::Line)
            return m_host.newIdList();
        const QVector<HostXYZ> points = linePoints(*e);
        // Each next line must start within contactTolerance of where the chain ends. A gap, a
        // missing id or a non-line anywhere returns an empty list and changes nothing.
        if (!chain.isEmpty() && SimGeometry::distance(chain.last(), points.first()) > SimGeometry::contactTolerance)
            return m_host.newIdList();
        // The shared point is taken once: lines from 0 to 1 and from 1 to 2 give the chain 0, 1,
        // 2.
        chain += chain.isEmpty() ? points : points.mid(1);
    }
    // Fewer than two ids gives an empty list. This is checked after the walk, so no element has
    // been changed by then.
    if (ids.size() < 2)
        return m_host.newIdList();
    // The joined line keeps the first line's attributes, with the chain as its polyline and the
    // chain's ends as start and end. The original lines are removed before the new one is added.
    SimElement joined = *m_host.element(ids.first());
    joined.id = 0;
    joined.outline = chain;
    joined.start = chain.first();
    joined.end = chain.last();
    for (SyElementId id : ids)
        m_host.removeElement(id);
    return m_host.newIdList({m_host.addElement(joined)});
}

void SimElementController::subtractElements(const ISyAPI3DElementIDList *tools,
                                            const ISyAPI3DElementIDList *targets)
{
    m_host.record(controller, "subtractElements", join(tools, targets));
    // Only surface targets take holes. Missing ids and ids that are not surfaces are skipped, both
    // among targets and among tools.
    for (SyElementId targetId : idsOf(targets)) {
        SimElement *target = m_host.element(targetId);
        if (!target || target->shape != SimShape::Surface)
            continue;
        const HostXYZ n = SimGeometry::polygonNormal(target->outline);
        for (SyElementId toolId : idsOf(tools)) {
            const SimElement *tool = m_host.element(toolId);
            if (!tool || tool->shape != SimShape::Surface)
                continue;
            QVector<HostXYZ> hole;
            for (const HostXYZ &p : tool->outline) {
                // Each tool point is moved back along the target normal by its dot product with
                // that normal, taken from the target's first outline point. The result is appended
                // as one hole per tool.
                const double offPlane = SimGeometry::dot(SimGeometry::sub(p, target->outline.first()), n);
                hole.append(SimGeometry::sub(p, SimGeometry::scale(n, offPlane)));
            }
            target->holes.append(hole);
        }
    }
    // Reported as a model change even when no target took a hole.
    m_host.notifyModelChanged();
}

void SimElementController::moveElements(const ISyAPI3DElementIDList *elements, const HostXYZ &offset)
{
    m_host.record(controller, "moveElements", join(elements, offset));
    m_host.moveElements(idsOf(elements), SimGeometry::RigidMotion::translation(offset));
}

void SimElementController::rotateElements(const ISyAPI3DElementIDList *elements, const HostXYZ &point,
                                          const HostXYZ &axis, double angle)
{
    m_host.record(controller, "rotateElements", join(elements, point, axis, angle));
    m_host.moveElements(idsOf(elements), SimGeometry::RigidMotion::rotation(point, axis, angle));
}

void SimElementController::transformElements(const ISyAPI3DElementIDList *elements,
                                             const HostXYZ *sourceOrigin, const HostXYZ *sourceXAxis,
                                             const HostXYZ *sourceYAxis, const HostXYZ *targetOrigin,
                                             const HostXYZ *targetXAxis, const HostXYZ *targetYAxis)
{
    m_host.record(controller, "transformElements",
                  join(elements, sourceOrigin, sourceXAxis, sourceYAxis, targetOrigin, targetXAxis, targetYAxis));
    // If any frame point is null, the call does nothing beyond recording it.
    if (!sourceOrigin || !sourceXAxis || !sourceYAxis || !targetOrigin || !targetXAxis || !targetYAxis)
        return;
    m_host.moveElements(idsOf(elements),
                        SimGeometry::RigidMotion::frameToFrame(*sourceOrigin, *sourceXAxis, *sourceYAxis,
                                                               *targetOrigin, *targetXAxis, *targetYAxis));
}

bool SimElementController::checkCollision(SyElementId a, SyElementId b)
{
    // Pair queries also tally the pair, so a test can count repeated checks of one pair through
    // pairCount and mostCallsPerPair. The operation name is passed as a literal because the
    // recorder keeps it by its address.
    m_host.record(controller, "checkCollision", [&] { return join(a, b); });
    m_host.recorder().tallyPair("checkCollision", a, b);
    return m_host.collide(a, b);
}

bool SimElementController::checkContact(SyElementId a, SyElementId b)
{
    m_host.record(controller, "checkContact", [&] { return join(a, b); });
    m_host.recorder().tallyPair("checkContact", a, b);
    return m_host.inContact(a, b);
}

ISyAPI3DPolygonList *SimElementController::getContactPolygons(SyElementId a, SyElementId b)
{
    m_host.record(controller, "getContactPolygons", [&] { return join(a, b); });
    m_host.recorder().tallyPair("getContactPolygons", a, b);
    QVector<SimVertexList *> lists;
    for (const SimGeometry::Polygon &polygon : m_host.contactPolygons(a, b))
        lists.append(m_host.newVertexList(polygon));
    // Each contact polygon becomes its own vertex list, and the lists are wrapped in a
    // SimPolygonList made through the host's own.
    return m_host.own<SimPolygonList>(lists);
}

ISyAPI3DVertexList *SimElementController::getContactFace(SyElementId a, SyElementId b)
{
    m_host.record(controller, "getContactFace", [&] { return join(a, b); });
    // Face and outline give the same answer: the largest contact polygon, which is empty when the
    // elements do not touch.
    return m_host.newVertexList(largestContactPolygon(m_host, a, b));
}

ISyAPI3DVertexList *SimElementController::getContactOutline(SyElementId a, SyElementId b)
{
    m_host.record(controller, "getContactOutline", [&] { return join(a, b); });
    return m_host.newVertexList(largestContactPolygon(m_host, a, b));
}

void SimElementController::markWallsForOpenings(const ISyAPI3DElementIDList *walls)
{
    // Only recorded, as are applyOpeningsToWalls and endWallOpeningProcessing; the simulated walls
    // get no openings.
    m_host.record(controller, "markWallsForOpenings", join(walls));
}

void SimElementController::applyOpeningsToWalls(const ISyAPI3DElementIDList *openings,
                                                const ISyAPI3DElementIDList *walls)
{
    m_host.record(controller, "applyOpeningsToWalls", join(openings, walls));
}

void SimElementController::endWallOpeningProcessing()
{
    m_host.record(controller, "endWallOpeningProcessing", QString());
}

ISyAPI3DElementIDList *SimElementController::getElementsInContact(SyElementId id)
{
    m_host.record(controller, "getElementsInContact", [&] { return join(id); });
    QVector<SyElementId> touching;
    // Calls inContact once for every element of the model, so the cost grows with the model's
    // size.
    for (const SyElementId other : m_host.elementIds()) {
        if (m_host.inContact(id, other))
            touching.append(other);
    }
    return m_host.newIdList(touching);
}

void SimElementController::deletePartElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "deletePartElements", join(elements));
    // Removes the listed elements exactly as deleteElements does.
    for (SyElementId id : idsOf(elements))
        m_host.removeElement(id);
}

void SimElementController::prepareElementChange(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "prepareElementChange", join(elements));
    // Each call replaces the earlier snapshot, and only elements that exist now are copied into
    // it.
    m_beforeLastChange.clear();
    for (SyElementId id : idsOf(elements)) {
        if (const SimElement *element = m_host.element(id))
            m_beforeLastChange.append(*element);
    }
}

void SimElementController::revertLastChange()
{
    m_host.record(controller, "revertLastChange");
    // Only ids still present are written back, so elements deleted since the snapshot are not
    // restored. Clearing the snapshot makes a second revert change nothing.
    for (const SimElement &before : qAsConst(m_beforeLastChange)) {
        if (SimElement *element = m_host.element(before.id))
            *element = before;
    }
    m_beforeLastChange.clear();
    m_host.notifyModelChanged();
}

void SimElementController::moveStartPoint(const ISyAPI3DElementIDList *elements, const HostXYZ &offset)
{
    m_host.record(controller, "moveStartPoint", join(elements, offset));
    moveEnd(elements, offset, &SimElement::start);
}

void SimElementController::moveEndPoint(const ISyAPI3DElementIDList *elements, const HostXYZ &offset)
{
    m_host.record(controller, "moveEndPoint", join(elements, offset));
    moveEnd(elements, offset, &SimElement::end);
}

// The member pointer chooses start or end for moveStartPoint and moveEndPoint. The offset is added
// to that point of each element the host has, and missing ids are skipped.
void SimElementController::moveEnd(const ISyAPI3DElementIDList *elements, const HostXYZ &offset,
                                   HostXYZ SimElement::*end)
{
    for (SyElementId id : idsOf(elements)) {
        if (SimElement *element = m_host.element(id))
            element->*end = SimGeometry::add(element->*end, offset);
    }
    m_host.notifyModelChanged();
}

// ---- Connection parts -------------------------------------------------------------------

namespace {
// A size that makes a solid: positive and finite.
bool isSize(double value) { return value > 0.0 && std::isfinite(value); }

bool isFinite(const HostXYZ &p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
} // namespace

SyElementId SimElementController::createRectangularPanel(double width, double height, double length,
                                                         const HostXYZ &origin, const HostXYZ &lengthDirection,
                                                         const HostXYZ &heightDirection)
{
    m_host.record(controller, "createRectangularPanel",
                  join(width, height, length, origin, lengthDirection, heightDirection));
    // Every size must be positive and finite, the origin finite, and the length direction
    // non-zero. heightDirection is not checked here.
    if (m_host.creationRefused(QStringLiteral("createRectangularPanel")) || !isSize(width) || !isSize(height)
        || !isSize(length) || !isFinite(origin) || SimGeometry::norm(lengthDirection) == 0.0) {
        m_host.noteRefusedPart(QStringLiteral("Panel not created: its sizes or its axis are not valid"));
        return 0;
    }
    m_host.setLastStatus(QString(), -1);
    return m_host.addElement(SimPartShapes::panel(width, height, length, origin, lengthDirection, heightDirection));
}

SyElementId SimElementController::createPolygonPlate(const ISyAPI3DVertexList *outline, double thickness,
                                                     const HostXYZ &firstDirection, const HostXYZ &secondDirection)
{
    m_host.record(controller, "createPolygonPlate", join(outline, thickness, firstDirection, secondDirection));
    SimElement plate;
    // polygonPlate fills plate and reports whether it could. A refusal, or a failure there, adds
    // no element.
    if (m_host.creationRefused(QStringLiteral("createPolygonPlate"))
        || !SimPartShapes::polygonPlate(pointsOf(outline), thickness, &plate)) {
        m_host.noteRefusedPart(QStringLiteral("Plate not created: the outline is not a planar polygon"));
        return 0;
    }
    m_host.setLastStatus(QString(), -1);
    return m_host.addElement(plate);
}

SyElementId SimElementController::createSectionElement(const char16_t *section, double length, const HostXYZ &origin,
                                                       const HostXYZ &xDirection, const HostXYZ &zDirection)
{
    m_host.record(controller, "createSectionElement", join(section, length, origin, xDirection, zDirection));
    const QString name = wideText(section);
    // The section name is looked up among the host's sections, and an unknown name refuses the
    // element.
    const SimSection *size = m_host.section(name);
    if (m_host.creationRefused(QStringLiteral("createSectionElement")) || !size || !isSize(length)
        || !isFinite(origin) || SimGeometry::norm(xDirection) == 0.0) {
        m_host.noteRefusedPart(
            QStringLiteral("Section element not created: unknown section \"%1\" or invalid axis").arg(name));
        return 0;
    }
    // A section with statusCode -1 reads as success. Any other code is set together with a
    // not-finished message, yet the element is still added.
    m_host.setLastStatus(size->statusCode == -1 ? QString() : QStringLiteral("Section element not finished"),
                         size->statusCode);
    return m_host.addElement(
        SimPartShapes::sectionMember(name, size->width, size->height, length, origin, xDirection, zDirection));
}

void SimElementController::cutByPlane(const ISyAPI3DElementIDList *elements, const HostXYZ &normal, double offset)
{
    m_host.record(controller, "cutByPlane", join(elements, normal, offset));
    QString refused;
    for (SyElementId id : idsOf(elements)) {
        SimElement *e = m_host.element(id);
        if (!e || e->shape != SimShape::Solid)
            continue;
        // Removed drops the element, and Oblique keeps it and notes why. When several elements are
        // oblique, the status names only the last one.
        switch (SimPartShapes::cut(*e, m_host.profile(id), normal, offset)) {
        case SimPartShapes::CutResult::Removed: m_host.removeElement(id); break;
        case SimPartShapes::CutResult::Oblique:
            refused = QStringLiteral("Element %1 not cut: the plane crosses its width obliquely").arg(id);
            break;
        case SimPartShapes::CutResult::Cut:
        case SimPartShapes::CutResult::Unchanged: break;
        }
    }
    // Code 0 carries the last refusal text; -1 with empty text means none was refused.
    m_host.setLastStatus(refused, refused.isEmpty() ? -1 : 0);
    m_host.notifyModelChanged();
}

ISyAPI3DElementIDList *SimElementController::combineElements(const ISyAPI3DElementIDList *first,
                                                             const ISyAPI3DElementIDList *second)
{
    m_host.record(controller, "combineElements", join(first, second));
    // A member with a block that covers its section: what is left of the block beside the web,
    // between the flanges, for an I section; nothing for a solid one.
    const QVector<SyElementId> members = idsOf(first);
    const QVector<SyElementId> blocks = idsOf(second);
    // The chamber case needs exactly one member and one block, with the block at least as wide and
    // as high as the member.
    const SimElement *member = members.size() == 1 ? m_host.element(members.first()) : nullptr;
    const SimElement *block = blocks.size() == 1 ? m_host.element(blocks.first()) : nullptr;
    if (member && block && block->width >= member->width && block->height >= member->height) {
        // A solid section leaves no chamber, so the answer is an empty list and nothing is added.
        if (member->flangeThickness <= 0.0 || member->webThickness <= 0.0)
            return m_host.newIdList();
        SimElement chamber = *block;
        chamber.id = 0;
        chamber.width = (member->width - member->webThickness) / 2.0;
        chamber.height = member->height - 2.0 * member->flangeThickness;
        return m_host.newIdList({m_host.addElement(chamber)});
    }
    // Otherwise the simulated host keeps the solids as they are and answers them together.
    QVector<SyElementId> ids;
    // Gathers the ids of both lists that the host has, each once, in first-seen order.
    for (SyElementId id : idsOf(first) + idsOf(second)) {
        if (m_host.contains(id) && !ids.contains(id))
            ids.append(id);
    }
    return m_host.newIdList(ids);
}

void SimElementController::finishConnectionParts(const ISyAPI3DElementIDList *parts)
{
    m_host.record(controller, "finishConnectionParts", join(parts));
}

// Solids join into one box over all of them, in the frame of the first (the simulated host keeps
// no compound solids): an angle of two plates becomes the box of its legs.
ISyAPI3DElementIDList *SimElementController::joinSolids(const QVector<SyElementId> &ids)
{
    // joinElements calls this only after finding that the first id names a solid.
    const SimElement first = *m_host.element(ids.first());
    // The box starts inverted, so the first point sets both bounds.
    HostXYZ low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    HostXYZ high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (SyElementId id : ids) {
        const SimElement *e = m_host.element(id);
        // A single id, or any id that is missing or not a solid, refuses the whole join before
        // anything is removed.
        if (!e || e->shape != SimShape::Solid || ids.size() < 2) {
            m_host.setLastStatus(QStringLiteral("Elements not joined: only two or more solids join"), 0);
            return m_host.newIdList();
        }
        for (const SimGeometry::Facet &facet : m_host.solid(id).facets) {
            for (const HostXYZ &p : facet.outline) {
                const HostXYZ d = SimGeometry::sub(p, first.start);
                // Each facet point is expressed in the first element's frame as its dot products
                // with that element's axes, measured from first.start.
                const HostXYZ local{SimGeometry::dot(d, first.xAxis), SimGeometry::dot(d, first.yAxis),
                                    SimGeometry::dot(d, first.zAxis)};
                low = {std::min(low.x, local.x), std::min(low.y, local.y), std::min(low.z, local.z)};
                high = {std::max(high.x, local.x), std::max(high.y, local.y), std::max(high.z, local.z)};
            }
        }
    }
    SimElement joined = first;
    joined.id = 0;
    joined.profile.clear();
    // Width and height are the box's extents along y and z, so legs spanning y from -50 to 150
    // give width 200. start is placed at the low x end, on the y-z centre of the box, and end lies
    // the box's x extent further along xAxis.
    joined.width = high.y - low.y;
    joined.height = high.z - low.z;
    const HostXYZ across = SimGeometry::add(SimGeometry::scale(first.yAxis, (low.y + high.y) / 2.0),
                                            SimGeometry::scale(first.zAxis, (low.z + high.z) / 2.0));
    joined.start = SimGeometry::add(first.start, SimGeometry::add(SimGeometry::scale(first.xAxis, low.x), across));
    joined.end = SimGeometry::add(joined.start, SimGeometry::scale(first.xAxis, high.x - low.x));
    for (SyElementId id : ids)
        m_host.removeElement(id);
    m_host.setLastStatus(QString(), -1);
    return m_host.newIdList({m_host.addElement(joined)});
}

SyElementId SimElementController::createPointElement(const HostXYZ &point)
{
    m_host.record(controller, "createPointElement", join(point));
    if (!isFinite(point)) {
        m_host.setLastStatus(QStringLiteral("Point not created: its coordinates are not finite"), 0);
        return 0;
    }
    // A point is a zero-length line: it takes the line kind's defaults and then the kind name
    // point.
    SimElement marker = newElementOfKind(QStringLiteral("line"));
    marker.kind = QStringLiteral("point");
    marker.start = point;
    marker.end = point;
    m_host.setLastStatus(QString(), -1);
    return m_host.addElement(marker);
}

void SimElementController::fitElements(const ISyAPI3DElementIDList *first, const ISyAPI3DElementIDList *second,
                                       int mode)
{
    // Only recorded, as is finishJointElements; mode appears only in the recorded text.
    m_host.record(controller, "fitElements", join(first, second, mode));
}

void SimElementController::finishJointElements(const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "finishJointElements", join(elements));
}
