/*
 * Models one bracing wall. isValid accepts four or five outline points and a height above the
 * margin, and addOpening keeps openings without owning them. writeXml emits a Wall element holding
 * corner children in metres from the reference point, then each opening's XML; byFoot sorts walls
 * by their lowest z.
 */
#include "eskol/BracingWall.h"

#include "eskol/BracingOpening.h"
#include "model/ModelTrace.h"

#include <cmath>

namespace {

const char *const kCornerNames[] = {"POD", "PED", "POU", "PEU", "PMU"};
constexpr int kCornerCount = 5;

// A coordinate difference in metres, "0" within the tolerance.
QString coordinateText(double millimetres)
{
    // Ten significant digits in metres: 2500 mm gives "2.5", while 0.000003 mm prints as "0".
    return std::fabs(millimetres) <= 1e-5 ? QStringLiteral("0") : QString::number(millimetres / 1000.0, 'g', 10);
}

} // namespace

BracingWall::BracingWall(SyElementId elementId, ISyAPI3DControllerFactory *factory) : Bracing(elementId, factory)
{
    traceCreated("BracingWall", qint64(elementId), this);
}

BracingWall::~BracingWall()
{
    traceDeleted("BracingWall", qint64(elementId()), this);
}

bool BracingWall::isValid() const
{
    return (outlineCount() == 4 || outlineCount() == 5) && outlineHeight() > margin;
}

void BracingWall::addOpening(BracingOpening *opening)
{
    m_openings.append(opening);
}

bool BracingWall::writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &reference, double zShift) const
{
    // writeXml does not call isValid: with fewer than four points it returns false before anything
    // is added to the parent.
    if (outlineCount() < 4)
        return false;
    XmlElement wall = document.createElement(QStringLiteral("Wall"));
    wall.setAttribute(QStringLiteral("Id"), qulonglong(elementId()));
    parent.appendChild(wall);
    // Points past the fifth have no corner name and are not written.
    for (int i = 0; i < outlineCount() && i < kCornerCount; ++i) {
        const HostXYZ *p = outlinePoint(i);
        XmlElement corner = document.createElement(QLatin1String(kCornerNames[i]));
        corner.setAttribute(QStringLiteral("x"), coordinateText(p->x - reference.x));
        corner.setAttribute(QStringLiteral("y"), coordinateText(p->y - reference.y));
        // zShift lowers every corner by the same amount, the gap the storey passes in.
        corner.setAttribute(QStringLiteral("z"), coordinateText(p->z - reference.z - zShift));
        wall.appendChild(corner);
    }
    for (const BracingOpening *opening : m_openings)
        opening->writeXml(document, wall, reference, zShift);
    return true;
}

bool BracingWall::byFoot(const BracingWall *a, const BracingWall *b)
{
    return a->minZ() < b->minZ();
}
