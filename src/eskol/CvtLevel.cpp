/*
 * Groups bracing walls into a numbered storey whose foot is the lowest wall foot and whose top is
 * the lowest wall top. Ids come from one counter shared by every level, which resetCounter
 * restarts. Storeys hand a z through a pointer: extendHeightTo takes the foot above and leaves
 * this foot, and writeXml takes the written top below and leaves this written top.
 */
#include "eskol/CvtLevel.h"

#include "eskol/BracingWall.h"
#include "model/ModelTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int levelCounter = 0;
constexpr double kZero = 1e-5;

bool isUnset(double z)
{
    return std::fabs(z - CvtLevel::unset) <= kZero;
}

} // namespace

// The lowest double, so no real height matches it; isUnset compares within kZero.
const double CvtLevel::unset = std::numeric_limits<double>::lowest();

CvtLevel::CvtLevel(BracingWall *wall)
    : m_levelId(levelCounter++), m_name(QStringLiteral("Niveau_") + QString::number(m_levelId)),
      m_bottomZ(wall->minZ()), m_topZ(wall->maxZ()), m_walls{wall}
{
    m_levelHeight = m_topZ - m_bottomZ;
    traceCreated("CvtLevel", m_levelId, this);
}

CvtLevel::~CvtLevel()
{
    traceDeleted("CvtLevel", m_levelId, this);
}

void CvtLevel::resetCounter()
{
    levelCounter = 0;
}

double CvtLevel::addMember(BracingWall *wall)
{
    m_walls.append(wall);
    if (m_walls.size() == 1) {
        m_bottomZ = wall->minZ();
        m_topZ = wall->maxZ();
    } else {
        for (const BracingWall *member : qAsConst(m_walls)) {
            m_bottomZ = std::min(m_bottomZ, member->minZ());
            // Walls spanning 0–2500 and 0–2700 mm give foot 0, top 2500 and height 2500.
            m_topZ = std::min(m_topZ, member->maxZ());
        }
    }
    m_levelHeight = m_topZ - m_bottomZ;
    return m_levelHeight;
}

void CvtLevel::extendHeightTo(double *z)
{
    // Only the height grows and topZ stays: with top 2500, foot 0 and z 2800, the height becomes
    // 2800.
    if (!isUnset(*z) && std::fabs(*z - m_topZ) > kZero && *z > m_topZ)
        m_levelHeight = *z - m_bottomZ;
    *z = m_bottomZ;
}

bool CvtLevel::writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &reference, double *z) const
{
    XmlElement level = document.createElement(QStringLiteral("Level"));
    level.setAttribute(QStringLiteral("Id"), m_levelId);
    level.setAttribute(QStringLiteral("H"), QString::number(m_levelHeight / 1000.0, 'g', 6));
    level.setAttribute(QStringLiteral("Name"), m_name);
    parent.appendChild(level);
    // A storey below written up to 2500 and this foot at 2520 give a shift of 20, so the walls are
    // written 20 mm lower and z becomes topZ - 20.
    const double shift = isUnset(*z) ? 0.0 : m_bottomZ - *z;
    *z = m_topZ - shift;
    for (const BracingWall *wall : m_walls)
        wall->writeXml(document, level, reference, shift);
    return true;
}
