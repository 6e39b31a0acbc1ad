/*
 * Builds a uniform grid of element boxes. The outline points of each element's facets give an
 * axis-aligned box grown by the margin, and the element's list position is stored in every cell
 * the box spans. Boxes with no points, or spanning more than maxCellsPerBox cells, go into
 * m_everywhere, which every search scans. candidates collects positions from the cells the queried
 * box covers, keeps only real box overlaps and returns them in list order.
 */
#include "foundation/host/ElementBoxIndex.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A box spanning more cells than this is checked with every search instead.
constexpr qint64 maxCellsPerBox = 4096;

QVector<SyElementId> idsOf(const ISyAPI3DElementIDList *elements)
{
    QVector<SyElementId> ids;
    // A null list gives an empty index.
    const int count = elements ? elements->count() : 0;
    ids.reserve(count);
    for (int i = 0; i < count; ++i)
        ids.append(elements->at(i));
    return ids;
}

void growTo(HostXYZ &low, HostXYZ &high, const HostXYZ &p)
{
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

} // namespace

ElementBoxIndex::ElementBoxIndex(ISyAPI3DGeometryController *geometry,
                                 const ISyAPI3DElementIDList *elements, double margin)
    : m_geometry(geometry), m_margin(margin)
{
    build(idsOf(elements));
}

ElementBoxIndex::ElementBoxIndex(ISyAPI3DGeometryController *geometry,
                                 const QVector<SyElementId> &elements, double margin)
    : m_geometry(geometry), m_margin(margin)
{
    build(elements);
}

void ElementBoxIndex::build(const QVector<SyElementId> &elements)
{
    m_ids = elements;
    m_boxes.reserve(m_ids.size());
    // Every box is computed before any cell is filled. If an id appears twice, m_positions keeps
    // its last position, because insert replaces the earlier value.
    for (int position = 0; position < m_ids.size(); ++position) {
        m_positions.insert(m_ids.at(position), position);
        m_boxes.append(boxOf(m_ids.at(position)));
    }
    for (int position = 0; position < m_ids.size(); ++position) {
        Cell low{};
        Cell high{};
        if (!cellRange(m_boxes.at(position), low, high)) {
            m_everywhere.append(position);
            continue;
        }
        for (qint64 x = low.x; x <= high.x; ++x)
            for (qint64 y = low.y; y <= high.y; ++y)
                for (qint64 z = low.z; z <= high.z; ++z)
                    m_cells[Cell{x, y, z}].append(position);
    }
}

ElementBoxIndex::Box ElementBoxIndex::boxOf(SyElementId id) const
{
    Box box;
    ISyAPI3DFacetList *facets = m_geometry ? m_geometry->getFacets(id) : nullptr;
    const int facetCount = facets ? facets->count() : 0;
    for (int f = 0; f < facetCount; ++f) {
        const ISyAPI3DVertexList *outline = facets->getOutline(f);
        const int points = outline ? outline->count() : 0;
        for (int i = 0; i < points; ++i) {
            HostXYZ p;
            outline->at(i, &p);
            // The first point seeds the box, so growTo never widens it from an uninitialised
            // corner.
            if (!box.known) {
                box.low = box.high = p;
                box.known = true;
            }
            growTo(box.low, box.high, p);
        }
    }
    if (box.known) {
        // The margin is added once on each side. For example, x from 0 to 10 with margin 1 becomes
        // -1 to 11.
        box.low = {box.low.x - m_margin, box.low.y - m_margin, box.low.z - m_margin};
        box.high = {box.high.x + m_margin, box.high.y + m_margin, box.high.z + m_margin};
    }
    return box;
}

qint64 ElementBoxIndex::cellCoordinate(double value) const
{
    // floor maps negative values to the cell below: with cell size 1000, -1 falls in cell -1 and
    // 999 in cell 0, whereas truncation would put -1 in cell 0.
    return static_cast<qint64>(std::floor(value / m_cellSize));
}

bool ElementBoxIndex::cellRange(const Box &box, Cell &low, Cell &high) const
{
    if (!box.known)
        return false;
    low = {cellCoordinate(box.low.x), cellCoordinate(box.low.y), cellCoordinate(box.low.z)};
    high = {cellCoordinate(box.high.x), cellCoordinate(box.high.y), cellCoordinate(box.high.z)};
    // For example, cells 0 to 1 in x, 0 to 0 in y and 0 to 2 in z give 2*1*3 = 6 cells. A 17-cell
    // span on each axis gives 4913, which is over the limit, so the box goes to m_everywhere. A
    // product that is not positive is also rejected.
    const qint64 cells = (high.x - low.x + 1) * (high.y - low.y + 1) * (high.z - low.z + 1);
    return cells > 0 && cells <= maxCellsPerBox;
}

bool ElementBoxIndex::overlap(const Box &a, const Box &b)
{
    // An unknown box overlaps everything, which is what makes a facetless element a candidate of
    // every search.
    if (!a.known || !b.known)
        return true;
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y && b.low.y <= a.high.y
        && a.low.z <= b.high.z && b.low.z <= a.high.z;
}

QVector<int> ElementBoxIndex::candidates(SyElementId id) const
{
    const int own = positionOf(id);
    // An id that is not in the list has its box read from the host at query time.
    const Box box = own >= 0 ? m_boxes.at(own) : boxOf(id);
    QVector<int> found;
    Cell low{};
    Cell high{};
    // When the queried box is unknown or too large, every stored box is tested directly.
    if (!cellRange(box, low, high)) {
        for (int position = 0; position < m_boxes.size(); ++position) {
            if (overlap(box, m_boxes.at(position)))
                found.append(position);
        }
        return found;
    }
    // A box spanning several cells appears once per cell, so seen keeps each position from being
    // added more than once.
    QSet<int> seen;
    forEachEntryInCells(m_cells, low, high, [&](int position) {
        if (!seen.contains(position) && overlap(box, m_boxes.at(position))) {
            seen.insert(position);
            found.append(position);
        }
    });
    for (const int position : m_everywhere) {
        if (!seen.contains(position) && overlap(box, m_boxes.at(position)))
            found.append(position);
    }
    // The order of the cell walk depends on the grid, so sorting restores list order.
    std::sort(found.begin(), found.end());
    return found;
}
