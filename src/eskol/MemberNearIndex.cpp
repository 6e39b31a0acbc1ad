/*
 * Finds members whose midpoint spheres lie within reach of each other. Members are kept on a
 * uniform grid by midpoint, except those longer than the long threshold, which go to a separate
 * list and are tested against all members. The cell size is fixed at construction from the longest
 * half-length on the grid. candidates widens its search box as m_gridHalfLength grows. update
 * moves a member out of its old bucket and re-places it from its current midpoint and length.
 */
#include "eskol/MemberNearIndex.h"

#include "geometry/Tools3D.h"

#include <algorithm>
#include <cmath>

namespace {
// The grid's cells are no smaller than this (mm), and members up to this many times the median
// half-length stay on the grid.
constexpr double minimumCellSize = 500.0;
constexpr double longMemberFactor = 4.0;
} // namespace

MemberNearIndex::MemberNearIndex(const MemberList &members, double slack, double margin)
    : m_reach(slack + margin)
{
    m_midpoints.reserve(members.size());
    m_halfLengths.reserve(members.size());
    for (const Member *member : members) {
        m_positions.insert(member, m_midpoints.size());
        m_midpoints.append(midpointOfMember(member));
        m_halfLengths.append(member->length() / 2.0);
    }
    QVector<double> sorted = m_halfLengths;
    std::sort(sorted.begin(), sorted.end());
    // For an even count this takes the upper middle element. For half-lengths {100, 200, 300,
    // 5000} the median is 300, the long threshold is max(1200, 500) = 1200, 5000 is long, the grid
    // half-length is 300, and with reach 50 the cell size is max(650, 500) = 650.
    const double median = sorted.isEmpty() ? 0.0 : sorted.at(sorted.size() / 2);
    m_longHalfLength = std::max(longMemberFactor * median, minimumCellSize);
    for (const double halfLength : qAsConst(m_halfLengths)) {
        if (halfLength <= m_longHalfLength)
            m_gridHalfLength = std::max(m_gridHalfLength, halfLength);
    }
    // A search then reaches one cell around its own while no member on the grid grew.
    m_cellSize = std::max(2.0 * m_gridHalfLength + m_reach, minimumCellSize);
    for (int i = 0; i < m_midpoints.size(); ++i)
        place(i);
}

void MemberNearIndex::place(int position)
{
    const double halfLength = m_halfLengths.at(position);
    if (halfLength > m_longHalfLength) {
        m_long.append(position);
        return;
    }
    // The cell size stays fixed, but the grid half-length may grow here, which widens the search
    // radius in candidates.
    m_gridHalfLength = std::max(m_gridHalfLength, halfLength);
    m_cells[cellOf(m_midpoints.at(position))].append(position);
}

void MemberNearIndex::update(const Member *member)
{
    // A member that was not in the constructor's list is ignored.
    const int position = m_positions.value(member, -1);
    if (position < 0)
        return;
    // The stored midpoint and half-length are used before they are overwritten; they are what
    // locates the old bucket.
    if (m_halfLengths.at(position) > m_longHalfLength) {
        m_long.removeOne(position);
    } else {
        const auto cell = m_cells.find(cellOf(m_midpoints.at(position)));
        if (cell != m_cells.end())
            cell->removeOne(position);
    }
    m_midpoints[position] = midpointOfMember(member);
    m_halfLengths[position] = member->length() / 2.0;
    place(position);
}

MemberNearIndex::Cell MemberNearIndex::cellOf(const HostXYZ &point) const
{
    const auto coordinate = [this](double value) { return qint64(std::floor(value / m_cellSize)); };
    return Cell{coordinate(point.x), coordinate(point.y), coordinate(point.z)};
}

bool MemberNearIndex::reaches(int a, int b) const
{
    // A sphere test: each member counts as the sphere around its midpoint with its half-length as
    // radius, widened by the reach.
    return distanceBetweenPoints(m_midpoints.at(a), m_midpoints.at(b))
        <= m_halfLengths.at(a) + m_halfLengths.at(b) + m_reach;
}

QVector<int> MemberNearIndex::candidates(int position) const
{
    QVector<int> found;
    const auto consider = [&](int other) {
        if (other != position && reaches(position, other))
            found.append(other);
    };
    // A long member is tested against every position, long ones included, and comes out in
    // ascending order without sorting.
    if (m_halfLengths.at(position) > m_longHalfLength) {
        for (int i = 0; i < m_midpoints.size(); ++i)
            consider(i);
        return found;
    }
    // A member on the grid reaches the midpoints within its own half-length, the largest
    // half-length the grid held and the reach.
    const HostXYZ &centre = m_midpoints.at(position);
    const double radius = m_halfLengths.at(position) + m_gridHalfLength + m_reach;
    const Cell from = cellOf({centre.x - radius, centre.y - radius, centre.z - radius});
    const Cell to = cellOf({centre.x + radius, centre.y + radius, centre.z + radius});
    forEachEntryInCells(m_cells, from, to, consider);
    // Long members are not in any cell, so each grid search also tests all of them.
    for (const int i : m_long)
        consider(i);
    std::sort(found.begin(), found.end());
    return found;
}
