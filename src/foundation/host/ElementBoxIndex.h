// The boxes of a list of host elements on a grid, so that a contact search asks the host only about
// the elements whose boxes reach each other. Two elements whose boxes, grown by the margin, do not
// overlap neither touch nor collide: the index never hides a pair the host could answer true for.
#pragma once

#include "foundation/services/GridCell.h"
#include "syapi3d/SyAPI3D.h"

#include <QHash>
#include <QVector>

class ElementBoxIndex
{
public:
    // The boxes come from the elements' facets; an element without facets has no known extent and
    // is a candidate of every search.
    ElementBoxIndex(ISyAPI3DGeometryController *geometry, const ISyAPI3DElementIDList *elements,
                    double margin = 1.0);
    ElementBoxIndex(ISyAPI3DGeometryController *geometry, const QVector<SyElementId> &elements,
                    double margin = 1.0);

    int count() const { return m_ids.size(); }
    SyElementId at(int position) const { return m_ids.at(position); }
    // The position of the element in the list, -1 when absent.
    int positionOf(SyElementId id) const { return m_positions.value(id, -1); }

    // The positions, in list order, of the elements whose boxes reach the box of the element
    // (read from the host when the element is not in the list). The element itself is among them
    // when it is in the list.
    QVector<int> candidates(SyElementId id) const;

private:
    struct Box
    {
        HostXYZ low;
        HostXYZ high;
        bool known = false;
    };
    using Cell = GridCell;

    void build(const QVector<SyElementId> &elements);
    Box boxOf(SyElementId id) const;
    qint64 cellCoordinate(double value) const;
    bool cellRange(const Box &box, Cell &low, Cell &high) const;
    static bool overlap(const Box &a, const Box &b);

    ISyAPI3DGeometryController *m_geometry;
    double m_margin;
    double m_cellSize = 1000.0;
    QVector<SyElementId> m_ids;
    QVector<Box> m_boxes;
    QHash<SyElementId, int> m_positions;
    QHash<Cell, QVector<int>> m_cells;
    // Elements without facets, and boxes too large for the grid.
    QVector<int> m_everywhere;
};
