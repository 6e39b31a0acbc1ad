/*
 * Indexes members by the grid cell of their y axis and by the values of two user attributes, and
 * indexes faces by number, keeping list positions. candidates collects its positions from the 27
 * cells around the axis and around its opposite, and from the matching attribute buckets. Along
 * the way it prunes placed members from those buckets for good. It then sorts and dedupes the
 * positions back into list order. facesNumbered gathers the buckets of the requested numbers the
 * same way.
 */
#include "eskol/MemberGroupIndex.h"

#include "geometry/Tolerance.h"
#include "model/Face.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Axis components within the alignment tolerance fall into the same or a neighbouring cell.
constexpr double axisCellSize = 2.0 * Tolerance::ordering;

std::optional<GridCell> axisCell(const HostXYZ &axis)
{
    const double scaled[3] = {axis.x / axisCellSize, axis.y / axisCellSize, axis.z / axisCellSize};
    for (const double value : scaled) {
        // Scaled values beyond 1e9 or non-finite get no cell, so floor stays well inside qint64.
        // Such a member can only be reached through its attributes or as second itself.
        if (!std::isfinite(value) || std::fabs(value) > 1e9)
            return std::nullopt;
    }
    return GridCell{qint64(std::floor(scaled[0])), qint64(std::floor(scaled[1])), qint64(std::floor(scaled[2]))};
}

} // namespace

MemberGroupIndex::MemberGroupIndex(const MemberList &members, const QList<Face *> &faces, int firstAttribute,
                                   int secondAttribute)
    : m_members(members)
    , m_faces(faces)
    , m_attributes{firstAttribute, secondAttribute}
{
    for (int i = 0; i < m_members.size(); ++i) {
        const Member *member = m_members.at(i);
        m_positions.insert(member, i);
        if (const std::optional<GridCell> cell = axisCell(member->getYAxis()))
            m_byAxis[*cell].append(i);
        for (int a = 0; a < 2; ++a) {
            const QString value = member->userAttribute(m_attributes[a]);
            // Empty values are not indexed, so members without an attribute value are not all
            // grouped together.
            if (!value.isEmpty())
                m_byAttribute[a][value].append(i);
        }
    }
    for (int i = 0; i < m_faces.size(); ++i)
        m_facesByNumber[m_faces.at(i)->id()].append(i);
}

bool MemberGroupIndex::covers(const MemberList &members, const QList<Face *> &faces) const
{
    // Only the sizes are compared, which is enough while the lists are only appended to.
    return members.size() == m_members.size() && faces.size() == m_faces.size();
}

void MemberGroupIndex::takeUnplaced(Positions &entry, Positions &into) const
{
    const auto placed = [this](int position) { return m_members.at(position)->getLevel() != -1; };
    // The bucket itself shrinks, so a placed member is dropped from the index for good and later
    // lookups scan less.
    entry.erase(std::remove_if(entry.begin(), entry.end(), placed), entry.end());
    into += entry;
}

void MemberGroupIndex::takeAxisNeighbours(const HostXYZ &axis, Positions &into)
{
    const std::optional<GridCell> centre = axisCell(axis);
    if (!centre)
        return;
    for (qint64 x = centre->x - 1; x <= centre->x + 1; ++x) {
        for (qint64 y = centre->y - 1; y <= centre->y + 1; ++y) {
            for (qint64 z = centre->z - 1; z <= centre->z + 1; ++z) {
                const auto cell = m_byAxis.find(GridCell{x, y, z});
                if (cell != m_byAxis.end())
                    takeUnplaced(*cell, into);
            }
        }
    }
}

MemberList MemberGroupIndex::candidates(const Member *second)
{
    Positions positions;
    const auto own = m_positions.constFind(second);
    // second is kept whatever its level, and is left out only when it is not in the index.
    if (own != m_positions.constEnd())
        positions.append(own.value());
    const HostXYZ axis = second->getYAxis();
    takeAxisNeighbours(axis, positions);
    // The opposite direction is searched as well, so members with reversed y axes are found.
    takeAxisNeighbours(HostXYZ{-axis.x, -axis.y, -axis.z}, positions);
    for (int a = 0; a < 2; ++a) {
        const QString value = second->userAttribute(m_attributes[a]);
        if (value.isEmpty())
            continue;
        const auto entry = m_byAttribute[a].find(value);
        if (entry != m_byAttribute[a].end())
            takeUnplaced(*entry, positions);
    }
    std::sort(positions.begin(), positions.end());
    // The buckets overlap, so positions repeat. Sorting puts them in list order, and unique keeps
    // each one once.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    MemberList found;
    found.reserve(positions.size());
    for (const int position : qAsConst(positions))
        found.append(m_members.at(position));
    return found;
}

QList<Face *> MemberGroupIndex::facesNumbered(const QSet<qint64> &numbers) const
{
    Positions positions;
    for (const qint64 number : numbers)
        positions += m_facesByNumber.value(number);
    std::sort(positions.begin(), positions.end());
    QList<Face *> found;
    found.reserve(positions.size());
    for (const int position : qAsConst(positions))
        found.append(m_faces.at(position));
    return found;
}
