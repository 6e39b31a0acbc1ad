/*
 * Fits an opening's outline into a wall. It tests whether the outline lies in the wall's mid-plane
 * and box, and whether it overlaps another opening's box. It derives the width, the height, the
 * distance from the wall's start and the top height, kept within the wall's margin. writeXml
 * writes these values in metres under an Opening element.
 */
#include "eskol/BracingOpening.h"

#include "eskol/BracingWall.h"
#include "geometry/Tools3D.h"
#include "model/ModelTrace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kInPlane = 0.01f;

// Values are held in millimetres and written in metres with six significant digits, so 1250
// becomes 1.25.
void appendValue(XmlDocument &document, XmlElement &parent, const QString &tag, double millimetres)
{
    XmlElement value = document.createElement(tag);
    value.appendChild(document.createTextNode(QString::number(millimetres / 1000.0, 'g', 6)));
    parent.appendChild(value);
}

} // namespace

BracingOpening::BracingOpening(SyElementId elementId, ISyAPI3DControllerFactory *factory)
    : Bracing(elementId, factory)
{
    traceCreated("BracingOpening", qint64(elementId), this);
}

BracingOpening::~BracingOpening()
{
    traceDeleted("BracingOpening", qint64(elementId()), this);
}

bool BracingOpening::liesInWall(const BracingWall *wall) const
{
    // A wall with fewer than four corners has no box, so no opening lies in it.
    if (!wall || wall->outlineCount() <= 3)
        return false;
    // The box runs from the wall's first bottom corner to a point above the second, at the height
    // of the higher top corner or of the apex when there is one.
    double top = std::max(wall->outlinePoint(2)->z, wall->outlinePoint(3)->z);
    if (const HostXYZ *apex = wall->outlinePoint(4))
        top = std::max(top, apex->z);
    const HostXYZ &first = *wall->outlinePoint(0);
    const HostXYZ &second = *wall->outlinePoint(1);
    const HostXYZ corner{second.x, second.y, top};
    for (int i = 0; i < outlineCount(); ++i) {
        const HostXYZ &p = *outlinePoint(i);
        if (!isPointInPlane(p, wall->centre(), wall->normal(), kInPlane) || !isInBox(first, corner, p))
            return false;
    }
    return true;
}

bool BracingOpening::overlaps(const BracingOpening *other) const
{
    // An opening with fewer than four corners is reported as overlapping rather than passed over.
    if (!other || other->outlineCount() <= 3)
        return true;
    const HostXYZ &first = *other->outlinePoint(0);
    // Only points of this outline are tested against the box spanned by the other's first bottom
    // corner and its top-end corner.
    const HostXYZ &fourth = *other->outlinePoint(3);
    for (int i = 0; i < outlineCount(); ++i) {
        if (isInBox(first, fourth, *outlinePoint(i)))
            return true;
    }
    return false;
}

void BracingOpening::computeDimensions(const BracingWall *wall)
{
    if (outlineCount() < 4 || !wall || wall->outlineCount() < 1)
        return;
    const HostXYZ &o1 = *outlinePoint(0);
    const HostXYZ &w1 = *wall->outlinePoint(0);
    m_width = distanceBetween(0, 1);
    // The height averages the two side edges (0 to 2 and 1 to 3), so a slightly skewed outline
    // still gives one value.
    m_height = (distanceBetween(0, 2) + distanceBetween(1, 3)) / 2.0;
    // The top height is measured from the wall's foot, so an opening that starts at the foot has a
    // top height equal to its height.
    m_topHeight = o1.z + m_height - w1.z;
    const double highest = wall->outlineHeight() - BracingWall::margin;
    // The two agree when the opening starts at the foot. With the wall foot at 0, a bottom at 0
    // and a height of 2100, the top height is 2100 and the type is 1; a bottom at 900 gives a top
    // height of 3000 and type 0. The margin then caps the height of a type 1 opening and the top
    // of a type 0 one.
    if (std::fabs(m_height - m_topHeight) <= 1e-5) {
        m_openingType = 1;
        m_height = std::min(m_height, highest);
    } else {
        m_topHeight = std::min(m_topHeight, highest);
    }
    // This is the straight distance between the two first corners. For type 0 the rise above the
    // foot is removed by Pythagoras: a distance of 1000 with a rise of 600 gives 800 along the
    // foot.
    double along = distanceBetweenPoints(o1, w1);
    if (m_openingType == 0) {
        const double rise = m_topHeight - m_height;
        const double radicand = along * along - rise * rise;
        // If the rise exceeds the straight distance, the square root has no real value and the
        // margin is used.
        along = radicand < 0.0 ? BracingWall::margin : std::sqrt(radicand);
    }
    // The opening never starts nearer to the wall's start than the margin.
    m_distance = std::max(along, BracingWall::margin);
    // The width is cut so that the margin remains after the opening. With a base of 4000, a
    // distance of 800 and a width of 3300, nothing is left, so the width becomes 3200 less the
    // margin.
    if (wall->baseLength() - m_distance - m_width < BracingWall::margin)
        m_width = wall->baseLength() - m_distance - BracingWall::margin;
}

bool BracingOpening::writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &, double) const
{
    if (outlineCount() < 4)
        return false;
    XmlElement opening = document.createElement(QStringLiteral("Opening"));
    opening.setAttribute(QStringLiteral("Id"), qulonglong(elementId()));
    opening.setAttribute(QStringLiteral("Type"), m_openingType);
    opening.setAttribute(QStringLiteral("RefPoint"), 0);
    parent.appendChild(opening);
    appendValue(document, opening, QStringLiteral("b"), m_width);
    appendValue(document, opening, QStringLiteral("h"), m_height);
    appendValue(document, opening, QStringLiteral("d"), m_distance);
    // Only type 0 openings get a t value, because for type 1 the top height equals the height.
    if (m_openingType == 0)
        appendValue(document, opening, QStringLiteral("t"), m_topHeight);
    return true;
}
