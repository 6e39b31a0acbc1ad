#pragma once

// The members of a list on a grid of their midpoints, for the contact analysis: the members that
// may be near a member (midpoints closer than half their summed lengths plus a slack), in list
// order, without a walk over the whole list. The index keeps the positions and lengths the
// members had when it was built or last updated; the margin covers the moves made since.

#include "foundation/services/GridCell.h"
#include "model/Member.h"

#include <QHash>
#include <QVector>

class MemberNearIndex
{
public:
    MemberNearIndex(const MemberList &members, double slack, double margin);

    // The positions, in list order, of the members near the member at that position (itself
    // left out), as they were when the index was built, with the margin added to the slack.
    QVector<int> candidates(int position) const;
    // Takes the member's present midpoint and length again; nothing for a member not indexed.
    void update(const Member *member);

private:
    using Cell = GridCell;
    Cell cellOf(const HostXYZ &point) const;
    void place(int position);
    bool reaches(int a, int b) const;

    double m_reach;
    double m_cellSize = 1000.0;
    // Members longer than this are not on the grid: they are a candidate of every search.
    double m_longHalfLength = 0.0;
    // The largest half-length a member on the grid had (it never shrinks with an update).
    double m_gridHalfLength = 0.0;
    QVector<HostXYZ> m_midpoints;
    QVector<double> m_halfLengths;
    QHash<Cell, QVector<int>> m_cells;
    QVector<int> m_long;
    QHash<const Member *, int> m_positions;
};
