/*
 * Indexes a list of vertices in a uniform 3D grid, so the vertices near a polyline can be found
 * without testing every one. The constructor files each vertex's list index under the cell its
 * coordinates fall in. nodesNear takes the polyline's bounding box, widened by the margin, and
 * visits the cells that box covers. It keeps the vertices that lie inside the box, or scans the
 * whole list when the box covers too many cells. Both paths return the vertices in their original
 * list order.
 */
#include "eskol/VertexGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// A box over more cells than this is answered by a scan of the list.
constexpr qint64 maxCellsPerSearch = 20000;
} // namespace

VertexGrid::VertexGrid(const VertexList &nodes, double cellSize) : m_cellSize(cellSize), m_nodes(nodes)
{
    for (int i = 0; i < m_nodes.size(); ++i) {
        const Vertex *node = m_nodes.at(i);
        m_cells[Cell{coordinate(node->x()), coordinate(node->y()), coordinate(node->z())}].append(i);
    }
}

qint64 VertexGrid::coordinate(double value) const
{
    // floor rather than truncation keeps negative coordinates in the right cell: with a cell size
    // of 100, -50 falls in cell -1 and 50 in cell 0.
    return static_cast<qint64>(std::floor(value / m_cellSize));
}

VertexList VertexGrid::nodesNear(const VertexList &polyline, double margin) const
{
    if (polyline.isEmpty())
        return {};
    HostXYZ low = polyline.first()->point();
    HostXYZ high = low;
    for (const Vertex *node : polyline) {
        low = {std::min(low.x, node->x()), std::min(low.y, node->y()), std::min(low.z, node->z())};
        high = {std::max(high.x, node->x()), std::max(high.y, node->y()), std::max(high.z, node->z())};
    }
    // The margin widens the box on every side and on all three axes.
    low = {low.x - margin, low.y - margin, low.z - margin};
    high = {high.x + margin, high.y + margin, high.z + margin};
    const auto inBox = [&](const Vertex *node) {
        return node->x() >= low.x && node->x() <= high.x && node->y() >= low.y && node->y() <= high.y
            && node->z() >= low.z && node->z() <= high.z;
    };
    const Cell from{coordinate(low.x), coordinate(low.y), coordinate(low.z)};
    const Cell to{coordinate(high.x), coordinate(high.y), coordinate(high.z)};
    // This is the number of cells the box covers: cells 2..4 by 0..0 by 1..2 give 3*1*2 = 6.
    const qint64 cells = (to.x - from.x + 1) * (to.y - from.y + 1) * (to.z - from.z + 1);
    QVector<int> found;
    // A box over more cells than the list has vertices, over more than the cap, or with a
    // non-positive count is answered by the scan.
    if (cells <= 0 || cells > maxCellsPerSearch || cells > m_nodes.size()) {
        for (int i = 0; i < m_nodes.size(); ++i) {
            if (inBox(m_nodes.at(i)))
                found.append(i);
        }
    } else {
        forEachEntryInCells(m_cells, from, to, [&](int i) {
            // The box test is still needed, because cells at the edges of the box reach past it.
            if (inBox(m_nodes.at(i)))
                found.append(i);
        });
        // Cells are visited in the map's order, so sorting the indices restores list order, which
        // matches the scan branch.
        std::sort(found.begin(), found.end());
    }
    VertexList nodes;
    nodes.reserve(found.size());
    for (const int i : found)
        nodes.append(m_nodes.at(i));
    return nodes;
}
