/*
 * Direct timber joint. updateStudy takes two picks, hiding far elements in between, and rejects
 * repeated or colliding parts. It then finds a contact face, directly or through a temporary
 * shifted copy, and stores origin, normal, extents and face spans from it. fastenerRefusal tests a
 * fastener grid against those spans. applyConnectionDocument reads the working copy, stores the
 * document, and only then has placeFasteners replace the earlier parts with one standard element
 * per grid point, using the origin, normal and extents measured by updateStudy.
 */
#include "connections/StudyConnect_Wood_Organs.h"

#include "connections/ConnectionTables.h"
#include "connections/ConnectionsLogging.h"
#include "connections/DocumentRefusals.h"
#include "connections/LargestFaces.h"
#include "connections/SteelElementPlacement.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "geometry/VLFacet3D.h"
#include "model/HostControllers.h"

#include <QMessageBox>

#include <algorithm>
#include <cmath>

// Every fastener is created from this single standard element whatever the organ type. Only the
// label and the bolt class change between designs.
const QString StudyConnect_Wood_Organs::fastenerElement = QStringLiteral("BL M16-2RD-1E");

namespace {

// Shows the hidden elements again when the selection ends, whichever way it ends.
class HiddenElements
{
public:
    // Hides the elements at once. A null controller or null list makes the guard do nothing at
    // all.
    HiddenElements(ISyAPI3DVisualizationController *visualization, const ISyAPI3DElementIDList *elements)
        : m_visualization(visualization), m_elements(elements)
    {
        if (m_visualization && m_elements)
            m_visualization->hideElements(m_elements);
    }
    // Running showAgain on destruction lets every early return of updateStudy restore the view
    // without extra code.
    ~HiddenElements() { showAgain(); }
    HiddenElements(const HiddenElements &) = delete;
    HiddenElements &operator=(const HiddenElements &) = delete;

    void showAgain()
    {
        if (m_visualization && m_elements)
            m_visualization->showElements(m_elements);
        // Clearing the pointer makes later calls no-ops, so an explicit call followed by the
        // destructor shows the elements only once.
        m_elements = nullptr;
    }

private:
    ISyAPI3DVisualizationController *m_visualization;
    const ISyAPI3DElementIDList *m_elements;
};

// Calls the chosen axis getter into a zeroed point and wraps the result. The getter's return is
// ignored, so a getter that writes nothing yields the zero vector.
VLVector3D axis(ISyAPI3DGeometryController *geometry, SyElementId id,
                HostXYZ *(ISyAPI3DGeometryController::*get)(SyElementId, HostXYZ *))
{
    HostXYZ out{0.0, 0.0, 0.0};
    (geometry->*get)(id, &out);
    return VLVector3D(out);
}

// Each polygon becomes a facet tagged with its index in the list. A null list yields no facets.
QVector<VLFacet3D> toFacets(const ISyAPI3DPolygonList *polygons)
{
    QVector<VLFacet3D> facets;
    for (int i = 0; polygons && i < polygons->count(); ++i)
        facets.append(VLFacet3D(polygons->at(i), i));
    return facets;
}

// Empty when a line of `count` fasteners `spacing` apart lies on the face (within the sane bound
// where no face is known); else the refusal naming the line's length, worked out in whole
// millimetres and shown in metres like every length. Measured in floating point: a spacing of
// any size is told, never converted to an integer.
QString fastenerLineRefusal(const QString &name, int count, double spacing, double face)
{
    // Negative spacings count by their size: 4 fasteners at -50 need 3 × 50 = 150 mm, and a single
    // fastener needs 0. Subtracting the tolerance before ceil, and adding it before floor, keeps
    // float noise from refusing a line that just fits. A face of 0 or less falls back to
    // maximumConnectionLength.
    const double span = count > 1 ? (count - 1) * std::abs(spacing) : 0.0;
    const double needed = std::ceil(span - connectionLengthTolerance);
    const double room = std::floor((face > 0.0 ? face : maximumConnectionLength) + connectionLengthTolerance);
    return spanRefusal(name, needed, room);
}

// How close (mm) two fasteners of one line may stand: a diameter for the organ types sized by
// one, each by its own reference (a bolt by p1_Bolt_Dref, which the program keeps whatever the
// type, a rod or dowel by p1_Rod_Ref); for the others, only not on one point.
double leastFastenerSpacing(const WoodOrganRecord &organs)
{
    // A bolt diameter of 0 or less still gives 1 mm, so the pitch is never zero; a 16 mm bolt
    // gives 16 mm.
    switch (organs.organType) {
    case OrganBolts:
        return double(std::max(1, organs.boltDiameter));
    case OrganRods:
        return rodDiameter(organs.organReference);
    default:
        return smallestPartSize;
    }
}

// How far (mm) the fastener of that index lies from the centre of its line; the centre one
// lies on it, whatever the spacing.
double gridOffset(int index, int count, double spacing)
{
    // Offsets are symmetric about the middle. With 4 fasteners at 60 mm, steps are -1.5, -0.5,
    // 0.5, 1.5, giving -90, -30, 30, 90. The explicit zero keeps the middle one at 0 even for an
    // infinite spacing, where 0 × inf would give NaN.
    const double steps = index - (count - 1) / 2.0;
    return steps == 0.0 ? 0.0 : steps * spacing;
}

} // namespace

// Type 26. Apart from the shared base setup, the constructor only logs.
StudyConnect_Wood_Organs::StudyConnect_Wood_Organs(EskolBoxProject *project, quint64 id, const QString &label,
                                                   const QString &version, const QString &uId)
    : StudyConnect_Wood(project, 26, id, label, version, uId)
{
    writeLog(QStringLiteral("new (StudyConnect_Wood_Organs1)"), this);
}

StudyConnect_Wood_Organs::~StudyConnect_Wood_Organs()
{
    writeLog(QStringLiteral("delete (StudyConnect_Wood_Organs1)"), this);
}

// ---- Selection ------------------------------------------------------------------------------

bool StudyConnect_Wood_Organs::updateStudy(bool *cancelled)
{
    // cancelled may be null, in which case a local flag receives the pick results so the checks
    // below still work.
    bool unused = false;
    bool *stopped = cancelled ? cancelled : &unused;
    *stopped = false;
    const HostControllers &host = hostControllers();
    // Without the factory, element or geometry controller, or the translations, the study fails
    // before any prompt.
    if (!host.factory || !host.elements || !host.geometry || !m_translate)
        return false;
    ISyAPI3DElementIDList *first = pick(m_translate->hintPartsProvidingEffort, stopped);
    if (*stopped)
        return false;
    // The guard hides only for the second pick. Any return from here on shows the hidden elements
    // again.
    HiddenElements hidden(host.visualization, farElements(first));
    ISyAPI3DElementIDList *second = pick(m_translate->hintPartsReceivingEffort, stopped);
    if (*stopped)
        return false;
    // Each member is the first element of its pick. The direct-by-organs text becomes the label
    // suffix.
    setJointMembers(first->at(0), second->at(0), m_translate->directByOrgans);
    // One list holds every part of both picks. It goes to createPieces and later bounds the
    // extents along the normal.
    ISyAPI3DElementIDList *pieces = host.factory->createElementIdList();
    pieces->appendList(first);
    pieces->appendList(second);
    createPieces(pieces);
    // A repeated or colliding pair ends the study after its warning box.
    if (!picksAreDistinct(first, second))
        return false;
    hidden.showAgain();

    const SyElementId m1 = m_member1.elementId;
    const SyElementId m2 = m_member2.elementId;
    const VLVector3D y1 = axis(host.geometry, m1, &ISyAPI3DGeometryController::getYAxis);
    const bool aligned = y1.isParallel(axis(host.geometry, m2, &ISyAPI3DGeometryController::getYAxis));
    // The last part of each pick decides which member a shifted copy moves when the members do not
    // touch.
    const QVector<VLFacet3D> faces = contactFaces(first->at(first->count() - 1), second->at(second->count() - 1));
    // A negative index means no facet qualified, which the contact check below refuses.
    const int contact = largestParallelFacet(faces, y1);
    // The stored design is reloaded before the checks, so it is loaded even when the selection is
    // then refused.
    m_storedDocumentLoaded = reloadStoredDocument();
    // With no contact face, origin, normal, extents and spans keep their previous values.
    if (contact >= 0)
        measureJoint(faces.at(contact), pieces);
    // The axis check comes first, so members whose y axes are not parallel get that message even
    // if they also do not touch.
    if (!aligned)
        return refuseSelection(m_translate->widthAxesNotCompatible);
    if (contact < 0)
        return refuseSelection(m_translate->yourProfilesNotInContact);
    return true;
}

ISyAPI3DElementIDList *StudyConnect_Wood_Organs::pick(const QString &hint, bool *cancelled)
{
    // The hint is appended to a base prompt, which changes when m_connectFlag is set.
    const QString prompt = m_connectFlag ? m_translate->copyAssemblySelectTwoParts
                                         : m_translate->selectOneOrTwoPartsToConnect;
    return promptSelectElements(hostControllers().factory, prompt + hint, m_logView, cancelled, 1, 2, true,
                                nullptr);
}

ISyAPI3DElementIDList *StudyConnect_Wood_Organs::farElements(const ISyAPI3DElementIDList *picked) const
{
    const HostControllers &host = hostControllers();
    // The caller receives the list. The inner loop stops at the first picked part within
    // neighbourhood, so near elements are left out.
    ISyAPI3DElementIDList *far = host.factory->createElementIdList();
    const ISyAPI3DElementIDList *all = host.elements->getAllElementIds();
    for (int i = 0; all && i < all->count(); ++i) {
        const SyElementId element = all->at(i);
        bool near = false;
        for (int k = 0; k < picked->count() && !near; ++k)
            near = host.geometry->getElementDistance(element, picked->at(k)) <= neighbourhood;
        if (!near)
            far->append(element);
    }
    return far;
}

bool StudyConnect_Wood_Organs::picksAreDistinct(const ISyAPI3DElementIDList *first,
                                                const ISyAPI3DElementIDList *second) const
{
    ISyAPI3DElementController *elements = hostControllers().elements;
    // Every cross pair is checked, and one element picked twice is reported before any collision.
    // The first problem shows its warning and stops the search.
    for (int i = 0; i < first->count(); ++i) {
        for (int j = 0; j < second->count(); ++j) {
            const SyElementId a = first->at(i);
            const SyElementId b = second->at(j);
            const QString problem = a == b ? m_translate->beamsMustDiffer
                : elements->checkCollision(a, b) ? m_translate->partsInCollision
                                                 : QString();
            if (!problem.isEmpty()) {
                askMessageBox(QMessageBox::Warning, m_translate->assemblyCreationControl, problem, QMessageBox::Ok,
                              QMessageBox::Ok);
                return false;
            }
        }
    }
    return true;
}

QVector<VLFacet3D> StudyConnect_Wood_Organs::contactFaces(SyElementId lastOfFirst, SyElementId lastOfSecond) const
{
    const HostControllers &host = hostControllers();
    const SyElementId m1 = m_member1.elementId;
    const SyElementId m2 = m_member2.elementId;
    // Touching members give their contact polygons directly.
    if (host.elements->checkContact(m1, m2))
        return toFacets(host.elements->getContactPolygons(m1, m2));
    const double gap = host.geometry->getElementDistance(m1, m2);
    // The member whose last picked part lies farther from it stays fixed, and the other is copied
    // and shifted by the gap between the members.
    const bool moveSecond =
        host.geometry->getElementDistance(m1, lastOfFirst) > host.geometry->getElementDistance(m2, lastOfSecond);
    const SyElementId fixed = moveSecond ? m1 : m2;
    const SyElementId moved = moveSecond ? m2 : m1;
    // +gap is tried first, then -gap, because the side towards the fixed member is not known.
    // movedFirst keeps member 1's element first in the polygon query, as in the touching case.
    QVector<VLFacet3D> faces = shiftedContactFaces(fixed, moved, gap, !moveSecond);
    if (faces.isEmpty())
        faces = shiftedContactFaces(fixed, moved, -gap, !moveSecond);
    return faces;
}

// The shift is always along member 1's y axis, whichever member moves. Faces are read only when
// exactly one copy results, and any copies are deleted before returning, so the project ends
// unchanged.
QVector<VLFacet3D> StudyConnect_Wood_Organs::shiftedContactFaces(SyElementId fixed, SyElementId moved,
                                                                 double offset, bool movedFirst) const
{
    const HostControllers &host = hostControllers();
    const VLVector3D shift = axis(host.geometry, m_member1.elementId, &ISyAPI3DGeometryController::getYAxis) * offset;
    ISyAPI3DElementIDList *copies = host.elements->copyElements(host.factory->toElementIdList(moved), shift.toXYZ());
    if (!copies)
        return {};
    QVector<VLFacet3D> faces;
    if (copies->count() == 1) {
        const SyElementId copy = copies->at(0);
        faces = toFacets(movedFirst ? host.elements->getContactPolygons(copy, fixed)
                                    : host.elements->getContactPolygons(fixed, copy));
    }
    if (copies->count() > 0)
        host.elements->deleteElements(copies);
    return faces;
}

void StudyConnect_Wood_Organs::measureJoint(const VLFacet3D &facet, const ISyAPI3DElementIDList *pieces)
{
    const HostControllers &host = hostControllers();
    const VLPoint3D origin = facet.centroid();
    const VLVector3D normal = facet.normal();
    m_jointOrigin = origin.toXYZ();
    m_contactNormal = normal.toXYZ();
    const VLVector3D x1 = axis(host.geometry, m_member1.elementId, &ISyAPI3DGeometryController::getXAxis);
    const VLVector3D x2 = axis(host.geometry, m_member2.elementId, &ISyAPI3DGeometryController::getXAxis);
    // The angle between the members' x axes comes from their dot product. Clamping to [-1, 1]
    // stops rounding from making acos return NaN; perpendicular unit axes give pi/2.
    m_jointAngle = std::acos(std::clamp(x1.dotProduct(x2), -1.0, 1.0));
    // The extents: how far the faces of the picked parts that face the normal lie from the
    // origin along it.
    double lower = 0.0;
    double upper = 0.0;
    // Only facets parallel to the normal count. Since lower and upper start at 0, the range always
    // contains the origin: faces 80 mm below and 40 mm above give -80 and 40.
    for (int k = 0; k < pieces->count(); ++k) {
        const ISyAPI3DFacetList *facets = host.geometry->getFacets(pieces->at(k));
        for (int i = 0; facets && i < facets->count(); ++i) {
            const VLFacet3D face(facets->at(i), i);
            if (!face.normal().isParallel(normal))
                continue;
            const double along = normal.dotProduct(face.centroid() - origin);
            lower = std::min(lower, along);
            upper = std::max(upper, along);
        }
    }
    m_lowerExtent = lower;
    m_upperExtent = upper;
    measureFace(facet, x1, axis(host.geometry, m_member1.elementId, &ISyAPI3DGeometryController::getZAxis));
    qCDebug(lcConnections) << "wood joint: angle" << m_jointAngle << "extents" << lower << upper;
}

// Each span is the spread of the facet's vertices projected on one direction from the centroid,
// starting at 0 so the centroid lies inside. A 200 by 120 rectangle aligned with unit x1 and z1
// gives 200 and 120.
void StudyConnect_Wood_Organs::measureFace(const VLFacet3D &facet, const VLVector3D &x1, const VLVector3D &z1)
{
    const VLPoint3D origin = facet.centroid();
    double spans[2] = {0.0, 0.0};
    int k = 0;
    for (const VLVector3D &direction : {x1, z1}) {
        double low = 0.0;
        double high = 0.0;
        for (const VLPoint3D *vertex : facet.vertices()) {
            const double along = direction.dotProduct(*vertex - origin);
            low = std::min(low, along);
            high = std::max(high, along);
        }
        spans[k++] = high - low;
    }
    m_faceSpanX = spans[0];
    m_faceSpanZ = spans[1];
}

QString StudyConnect_Wood_Organs::fastenerRefusal(const WoodOrganRecord &organs) const
{
    // Bolts and rods stand at least one diameter apart on the contact face; nails, cramps, rings
    // and screws, which the document names by a reference and not by a size, only apart. Without
    // a face measured, the sane bound alone. Each line holds one fastener at least.
    const double pitch = leastFastenerSpacing(organs);
    // The count countFittingOn allows on each span at the least pitch bounds that line's count;
    // each count must also be at least 1.
    const qint64 alongX = countFittingOn(m_faceSpanX, pitch);
    const qint64 alongZ = countFittingOn(m_faceSpanZ, pitch);
    QString refusal = countRefusal(QStringLiteral("p1_Distrib_Nr"), organs.countAlongX, 1, alongX);
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("p1_Distrib_Nc"), organs.countAlongZ, 1, alongZ);
    // Checks run in order and the first refusal wins. The total count is multiplied in 64 bits so
    // two large counts cannot overflow int.
    if (refusal.isEmpty())
        refusal = countRefusal(QStringLiteral("p1_Distrib_Nr x p1_Distrib_Nc"),
                               qint64(organs.countAlongX) * organs.countAlongZ, maximumConnectionParts);
    // Fasteners of a line stand apart by its spacing.
    if (refusal.isEmpty() && organs.countAlongX > 1)
        refusal = spacingRefusal(QStringLiteral("p1_Distrib_d1"), organs.spacingX, pitch);
    if (refusal.isEmpty() && organs.countAlongZ > 1)
        refusal = spacingRefusal(QStringLiteral("p1_Distrib_d2"), organs.spacingZ, pitch);
    // A line's length is tested against its face only after its count and spacing have passed.
    if (refusal.isEmpty())
        refusal = fastenerLineRefusal(QStringLiteral("(p1_Distrib_Nr - 1) x p1_Distrib_d1"), organs.countAlongX,
                                      organs.spacingX, m_faceSpanX);
    if (refusal.isEmpty())
        refusal = fastenerLineRefusal(QStringLiteral("(p1_Distrib_Nc - 1) x p1_Distrib_d2"), organs.countAlongZ,
                                      organs.spacingZ, m_faceSpanZ);
    return refusal;
}

// ---- Connection document and fasteners ------------------------------------------------------

bool StudyConnect_Wood_Organs::parseConnectionDocument(XmlDocument &, bool)
{
    // The document argument is not read. The fastener definition comes only from the working copy.
    return readOrganData();
}

QString StudyConnect_Wood_Organs::applyConnectionDocument(XmlDocument &document, bool)
{
    // The document is stored only after parsing succeeds. Failure of either step reverts the
    // re-trim and places nothing.
    if (!parseConnectionDocument(document, true) || !storeConnectionInHost(document)) {
        revertRetrim();
        return QString();
    }
    placeFasteners();
    return QString();
}

void StudyConnect_Wood_Organs::placeFasteners()
{
    const HostControllers &host = hostControllers();
    // Without the factory or geometry controller, nothing changes, earlier fasteners included.
    if (!host.factory || !host.geometry)
        return;
    // Earlier parts of this connection are deleted first, so a new design replaces fasteners
    // instead of adding to them.
    deleteHostParts(false);
    QStringList loaded = loadedStandardElementNames(host.standardElements);
    const QString label = anchorRodLabel(m_organs.fastenerKind);
    const VLVector3D x1 = axis(host.geometry, m_member1.elementId, &ISyAPI3DGeometryController::getXAxis);
    const VLVector3D z1 = axis(host.geometry, m_member1.elementId, &ISyAPI3DGeometryController::getZAxis);
    // The grid lies in the plane of member 1's x and z axes through the stored origin. Each
    // fastener runs along the stored normal from the lower to the upper extent, so extents -80 and
    // 40 give a fastener 120 long along a unit normal.
    const VLVector3D normal(contactNormal());
    const int along = m_organs.countAlongX;
    const int across = m_organs.countAlongZ;
    ISyAPI3DElementIDList *placed = host.factory->createElementIdList();
    for (int i = 0; i < along; ++i) {
        for (int j = 0; j < across; ++j) {
            VLPoint3D point(m_jointOrigin);
            point += x1 * gridOffset(i, along, m_organs.spacingX);
            point += z1 * gridOffset(j, across, m_organs.spacingZ);
            VLPoint3D from = point;
            VLPoint3D to = point;
            from += normal * lowerExtent();
            to += normal * upperExtent();
            const SyElementId id =
                createSteelElementInHost(host.factory, loaded, fastenerElement, label, m_organs.boltClass, from, to);
            // A creation that returns 0 is skipped, and the rest of the grid is still placed.
            if (id != 0)
                placed->append(id);
        }
    }
    // The fasteners carry the connection's key (they stay ungrouped), so the stored connection
    // finds them again when it is read back or deleted.
    const Configuration *settings = configuration();
    // The key attribute is written only when at least one fastener exists and the configuration
    // and attribute controller are present; tagHostElements runs in every case.
    if (settings && host.attributes && placed->count() > 0)
        host.attributes->setUserAttribute(placed, settings->connectAttribute(), hostChars(m_hostKey));
    tagHostElements(placed);
}
