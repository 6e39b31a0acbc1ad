// The nodes of a list on a grid, for the searches that look for the nodes lying on a member's axis
// or on a contour: the nodes within a margin of a polyline's box, in list order, so that each
// search sees the nodes a scan of the whole list would accept and few others. The grid holds the
// positions the nodes had when it was built.
#pragma once

#include "foundation/services/GridCell.h"
#include "model/Vertex.h"

#include <QHash>
#include <QVector>

class VertexGrid
{
public:
    explicit VertexGrid(const VertexList &nodes, double cellSize = 500.0);

    // The nodes within margin of the box of the points, in the order of the list built on.
    VertexList nodesNear(const VertexList &polyline, double margin) const;

private:
    using Cell = GridCell;
    qint64 coordinate(double value) const;

    double m_cellSize;
    VertexList m_nodes;
    QHash<Cell, QVector<int>> m_cells;
};
