/*
 * Studies a beam carried by another through cleats, with member 1 the supported beam and member 2
 * the supporting one. updateStudy derives the cleat lengths from the two top levels, reloads any
 * stored document, settles contact and the joint frame, then refuses the selection through a fixed
 * order of checks. computeJointFrame sets the origin, the axes, the joint ends and the slope from
 * the largest contact face. writeJointGroup writes the lengths, jointLength lets a document reader
 * overwrite L_dp and L_gs, and jointFits checks the result against the level difference.
 * createNotchBlock builds a single block sized by m_gs and m_j.
 */
#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"

#include "connections/LargestFaces.h"
#include "foundation/host/HostPoints.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "geometry/VLVector3D.h"
#include "model/HostControllers.h"
#include "model/PropertyWriters.h"

#include <cmath>
#include <limits>

namespace {

const int studyType = 32;
const double levelTolerance = 1e-5;

HostXYZ point(HostPointGetter getter, SyElementId element)
{
    return readHostPoint(hostControllers().geometry, getter, element);
}

} // namespace

StudyConnect_Steel_BeamBeam_Cleats::StudyConnect_Steel_BeamBeam_Cleats(EskolBoxProject *project, quint64 id,
                                                                       const QString &label,
                                                                       const QString &version, const QString &uId)
    : StudyConnect_Steel_Cleats(project, studyType, id, label, version, uId,
                                Defaults{47.0, 120.0, 25.0, 25.0, 45.0, 120.0})
{
    writeLog(QStringLiteral("new (StudyConnect_Steel_BeamBeam_Cleats)"), this);
}

StudyConnect_Steel_BeamBeam_Cleats::~StudyConnect_Steel_BeamBeam_Cleats()
{
    writeLog(QStringLiteral("delete (StudyConnect_Steel_BeamBeam_Cleats)"), this);
}

bool StudyConnect_Steel_BeamBeam_Cleats::updateStudy(bool *cancelled)
{
    *cancelled = false;
    bool allIHProfiles = false;
    if (!pickJointMembers(cancelled, m_translate->hintSupportedAndSupportingBeam, &allIHProfiles))
        return false;
    const HostControllers &host = hostControllers();
    const SyElementId a = m_member1.elementId;
    const SyElementId b = m_member2.elementId;
    const HostXYZ x1 = point(&ISyAPI3DGeometryController::getXAxis, a);
    const HostXYZ x2 = point(&ISyAPI3DGeometryController::getXAxis, b);
    const HostXYZ y2 = point(&ISyAPI3DGeometryController::getYAxis, b);
    const double z1 = point(&ISyAPI3DGeometryController::getStartPoint, a).z;
    const double z2 = point(&ISyAPI3DGeometryController::getStartPoint, b).z;
    const double h1 = m_member1.height;
    const double h2 = m_member2.height;
    const bool perpendicular = VLVector3D(x1).isParallel(VLVector3D(y2));
    // Both length axes must be level to within 1e-5 in Z.
    const bool horizontal = isWithinTolerance(x1.z, 0.0, levelTolerance) && isWithinTolerance(x2.z, 0.0, levelTolerance);
    // Member 1 may not be deeper than member 2, and its bottom (start Z minus half its height)
    // must lie strictly above member 2's; e.g. z1 = 400 and h1 = 300 give 250, which passes
    // against z2 = 400 and h2 = 400, which give 200.
    const bool deepEnough = h2 >= h1;
    const bool higher = z1 - h1 / 2.0 > z2 - h2 / 2.0;
    // The lengths come from the two tops (start Z plus half the height) before any check, so they
    // are set even for a refused selection.
    computeCleatGeometry(z1 + h1 / 2.0, z2 + h2 / 2.0);

    m_storedDocumentLoaded = reloadStoredDocument();
    bool contact = retrimJointMembers();
    // A collision with exactly one contact polygon counts as contact even when the retrim reports
    // none, and it sets m_jointFlag, which is written as IsNotch.
    if (host.elements && host.elements->checkCollision(a, b)) {
        const ISyAPI3DPolygonList *polygons = host.elements->getContactPolygons(a, b);
        if (polygons && polygons->count() == 1) {
            contact = true;
            m_jointFlag = true;
        }
    }
    contact = takeJointFrame(contact);

    // The checks refuse in this order, and the first one that fails gives the message.
    if (!allIHProfiles)
        return refuseSelection(m_translate->steelProfileNotRecognised);
    if (!horizontal)
        return refuseSelection(m_translate->lengthAxesNotHorizontal);
    if (!deepEnough)
        return refuseSelection(m_translate->supportedSectionTooLarge);
    if (!higher)
        return refuseSelection(m_translate->supportedBottomTooLow);
    if (!perpendicular)
        return refuseSelection(m_translate->widthAxesNotCompatible);
    if (!contact)
        return refuseSelection(m_translate->profilesNotInContact);
    return true;
}

// Worked with top1 = 500, top2 = 600, tf1 = 10 and h1 = 300: the difference is 100, ds = 30, dp =
// 130, lc = 300 − 30 − 30 = 240 and gs = 20. In either branch |ds − dp| equals the level
// difference, which is the rule jointFits checks.
void StudyConnect_Steel_BeamBeam_Cleats::computeCleatGeometry(double top1, double top2)
{
    const double tf1 = m_member1.flangeThickness;
    const double tf2 = m_member2.flangeThickness;
    m_levelDifference = std::abs(top1 - top2);
    if (top2 >= top1) {
        m_ds = 3.0 * tf1;
        m_dp = m_levelDifference + 3.0 * tf1;
    } else {
        m_ds = m_levelDifference + 3.0 * tf2;
        m_dp = 3.0 * tf2;
    }
    m_lc = m_member1.height - m_ds - 3.0 * tf1;
    m_j = 10.0;
    m_gs = m_ds - 10.0;
}

// The origin is the middle of the largest contact face's box in X and Y, at its lowest Z. With no
// contact polygon the box stays empty, and the origin comes out infinite in every coordinate.
HostXYZ StudyConnect_Steel_BeamBeam_Cleats::computeJointFrame(SyElementId member1, SyElementId member2)
{
    const HostControllers &host = hostControllers();
    const double infinity = std::numeric_limits<double>::infinity();
    HostXYZ low{infinity, infinity, infinity};
    HostXYZ high{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                 -std::numeric_limits<double>::max()};
    const ISyAPI3DPolygonList *polygons = host.elements ? host.elements->getContactPolygons(member1, member2) : nullptr;
    if (polygons && polygons->count() > 0) {
        const ISyAPI3DVertexList *face = polygons->at(largestContactPolygon(polygons));
        for (int i = 0; i < face->count(); ++i) {
            HostXYZ p;
            face->at(i, &p);
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    const HostXYZ origin{(low.x + high.x) / 2.0, (low.y + high.y) / 2.0, low.z};
    const HostXYZ start1 = point(&ISyAPI3DGeometryController::getStartPoint, member1);
    const HostXYZ end1 = point(&ISyAPI3DGeometryController::getEndPoint, member1);
    const HostXYZ start2 = point(&ISyAPI3DGeometryController::getStartPoint, member2);
    const HostXYZ end2 = point(&ISyAPI3DGeometryController::getEndPoint, member2);
    m_member1AtStart = distanceBetweenPoints(start1, origin) < distanceBetweenPoints(end1, origin);
    m_member2AtStart = distanceBetweenPoints(start2, origin) < distanceBetweenPoints(end2, origin);
    // Beam 1's axes are negated when the joint is at its end, so m_jointAxisX points from the
    // joint along beam 1 in both cases.
    const double side = m_member1AtStart ? 1.0 : -1.0;
    m_jointAxisX = side * point(&ISyAPI3DGeometryController::getXAxis, member1);
    m_jointAxisY = side * point(&ISyAPI3DGeometryController::getYAxis, member1);
    // The slope runs from beam 1's far end to its joint end.
    m_jointAngle = m_member1AtStart ? slopeAngle(end1, start1, QStringLiteral("Z"), false)
                                    : slopeAngle(start1, end1, QStringLiteral("Z"), false);
    return origin;
}

void StudyConnect_Steel_BeamBeam_Cleats::writeJointGroup(XmlDocument &document, XmlElement &construction) const
{
    // Lengths go out divided by 1000, and L_gs is written only with the notch flag.
    writeBoolProp(document, construction, QStringLiteral("IsNotch"), m_jointFlag);
    writeDoubleProp(document, construction, QStringLiteral("L_ds"), m_ds / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("L_dp"), m_dp / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("L_Lc"), m_lc / 1000.0);
    writeDoubleProp(document, construction, QStringLiteral("L_j"), m_j / 1000.0);
    if (m_jointFlag)
        writeDoubleProp(document, construction, QStringLiteral("L_gs"), m_gs / 1000.0);
}

double *StudyConnect_Steel_BeamBeam_Cleats::jointLength(const QString &name)
{
    // Only L_dp and L_gs can be read into this study's values: the pointer lets the reader write
    // m_dp or m_gs directly, and nullptr marks any other name.
    if (name == QLatin1String("L_dp"))
        return &m_dp;
    if (name == QLatin1String("L_gs"))
        return &m_gs;
    return nullptr;
}

bool StudyConnect_Steel_BeamBeam_Cleats::jointFits() const
{
    // Holds when |ds − dp| matches the level difference within 1e-5; e.g. m_dp read as 140 with
    // m_ds at 30 and a difference of 100 fails.
    return isWithinTolerance(std::abs(m_ds - m_dp), m_levelDifference, levelTolerance);
}

ISyAPI3DElementIDList *StudyConnect_Steel_BeamBeam_Cleats::createNotchBlock(ISyAPI3DElementIDList *parts)
{
    const HostControllers &host = hostControllers();
    ISyAPI3DElementIDList *notch = host.factory->createElementIdList();
    // Over the top of member 1, from the face of the support across its flange and the gap.
    const HostXYZ origin{0.0, 0.0, m_member1.height - m_gs / 2.0};
    const SyElementId block = host.elements->createRectangularBeam(
        m_member1.width, m_gs, m_member2.width / 2.0 + m_j, origin, origin + HostXYZ{1.0, 0.0, 0.0},
        origin + HostXYZ{0.0, 0.0, 1.0});
    // A block the host could not create (id 0) is left out, so the returned list may be empty.
    if (block != 0) {
        parts->append(block);
        notch->append(block);
    }
    return notch;
}
