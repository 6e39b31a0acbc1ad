#include "model/VertexIndex.h"

#include "geometry/Tools3D.h"

#include <algorithm>
#include <cmath>

namespace {
// Beyond this many cells a query scans the nodes instead.
constexpr qint64 maxCellsPerQuery = 64;

quint64 mix(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}
} // namespace

VertexIndex::VertexIndex(double cellSize) : m_cellSize(cellSize > 0.0 ? cellSize : 10.0) {}

void VertexIndex::clear()
{
    m_vertices.clear();
    m_entries.clear();
    m_slots.clear();
    m_usedSlots = 0;
    m_wide.clear();
    m_maxReach = 0.0;
}

void VertexIndex::rebuild(const VertexList &vertices)
{
    clear();
    m_vertices.reserve(vertices.size());
    m_entries.reserve(vertices.size());
    for (Vertex *vertex : vertices)
        append(vertex);
}

// The grid is shifted off the round values at which model coordinates usually
// lie, so that a point seldom sits on a cell border and most queries visit one cell.
qint64 VertexIndex::cellCoordinate(double value) const
{
    return static_cast<qint64>(std::floor(value / m_cellSize + 0.3713));
}

VertexIndex::Cell VertexIndex::cellOf(const HostXYZ &point) const
{
    return Cell{cellCoordinate(point.x), cellCoordinate(point.y), cellCoordinate(point.z)};
}

quint64 VertexIndex::hashOf(const Cell &cell)
{
    return mix(static_cast<quint64>(cell.x) * 0x9e3779b97f4a7c15ULL
               ^ mix(static_cast<quint64>(cell.y) + 0x632be59bd9b4e019ULL)
               ^ (static_cast<quint64>(cell.z) << 21));
}

// The slot of the cell, or the free slot where it would go; the table is never full.
int VertexIndex::findSlot(const Cell &cell) const
{
    const int mask = m_slots.size() - 1;
    const quint64 hash = hashOf(cell);
    const auto tag = static_cast<quint32>(hash >> 32);
    int slot = static_cast<int>(hash & static_cast<quint64>(mask));
    for (;;) {
        const Slot &candidate = m_slots.at(slot);
        if (candidate.head < 0
            || (candidate.tag == tag && m_entries.at(candidate.head).cell == cell))
            return slot;
        slot = (slot + 1) & mask;
    }
}

void VertexIndex::growTable()
{
    const QVector<Slot> old = m_slots;
    m_slots = QVector<Slot>(std::max(64, old.size() * 2), Slot{-1, 0});
    for (const Slot &slot : old) {
        if (slot.head >= 0)
            m_slots[findSlot(m_entries.at(slot.head).cell)] = slot;
    }
}

void VertexIndex::append(Vertex *vertex)
{
    const int position = m_vertices.size();
    m_vertices.append(vertex);
    const HostXYZ point = vertex->point();
    const double reach = vertex->size() * 0.5;
    const bool gridded = reach <= m_cellSize && std::isfinite(point.x) && std::isfinite(point.y)
        && std::isfinite(point.z);
    m_entries.append(Entry{point, reach, gridded ? cellOf(point) : Cell{0, 0, 0}, -1});
    if (!gridded) {
        m_wide.append(position);
        return;
    }
    m_maxReach = std::max(m_maxReach, reach);
    if ((m_usedSlots + 1) * 2 > m_slots.size())
        growTable();
    const Cell cell = m_entries.at(position).cell;
    Slot &slot = m_slots[findSlot(cell)];
    if (slot.head < 0) {
        ++m_usedSlots;
        slot.tag = static_cast<quint32>(hashOf(cell) >> 32);
    } else {
        m_entries[position].next = slot.head;
    }
    slot.head = position;
}

bool VertexIndex::isNear(int position, const HostXYZ &point, double tol) const
{
    const Entry &entry = m_entries.at(position);
    return distanceBetweenPoints(entry.point, point) < entry.reach + tol;
}

int VertexIndex::scanAll(const HostXYZ &point, double tol) const
{
    for (int position = 0; position < m_entries.size(); ++position) {
        if (isNear(position, point, tol))
            return position;
    }
    return -1;
}

Vertex *VertexIndex::findNear(const HostXYZ &point, double tol) const
{
    if (m_vertices.isEmpty())
        return nullptr;
    // Every gridded node within reach of the point lies in the box of half-side
    // r around it; the small pad covers rounding at cell borders.
    const double r = m_maxReach + std::max(tol, 0.0);
    const double pad = 1e-9 * (1.0 + r);
    const bool finite = std::isfinite(r) && std::isfinite(point.x) && std::isfinite(point.y)
        && std::isfinite(point.z);
    const qint64 x0 = finite ? cellCoordinate(point.x - r - pad) : 0;
    const qint64 x1 = finite ? cellCoordinate(point.x + r + pad) : 0;
    const qint64 y0 = finite ? cellCoordinate(point.y - r - pad) : 0;
    const qint64 y1 = finite ? cellCoordinate(point.y + r + pad) : 0;
    const qint64 z0 = finite ? cellCoordinate(point.z - r - pad) : 0;
    const qint64 z1 = finite ? cellCoordinate(point.z + r + pad) : 0;
    if (!finite || (x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > maxCellsPerQuery) {
        const int position = scanAll(point, tol);
        return position < 0 ? nullptr : m_vertices.at(position);
    }

    int best = -1;
    for (const int position : m_wide) {
        if ((best < 0 || position < best) && isNear(position, point, tol))
            best = position;
    }
    if (!m_slots.isEmpty()) {
        for (qint64 x = x0; x <= x1; ++x) {
            for (qint64 y = y0; y <= y1; ++y) {
                for (qint64 z = z0; z <= z1; ++z) {
                    for (int position = m_slots.at(findSlot(Cell{x, y, z})).head; position >= 0;
                         position = m_entries.at(position).next) {
                        if ((best < 0 || position < best) && isNear(position, point, tol))
                            best = position;
                    }
                }
            }
        }
    }
    return best < 0 ? nullptr : m_vertices.at(best);
}
