#include "model/VertexIndex.h"

#include "geometry/Tools3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#if defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

namespace {
// Beyond this many cells a query scans the nodes instead.
constexpr qint64 maxCellsPerQuery = 64;
// Below this many slots (512 KiB) a batched look-up reads no slots ahead.
constexpr int cachedSlots = 1 << 16;

quint64 mix(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

void prefetch(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#elif defined(_MSC_VER)
    _mm_prefetch(static_cast<const char *>(address), _MM_HINT_T0);
#else
    Q_UNUSED(address);
#endif
}
} // namespace

VertexIndex::VertexIndex(double cellSize)
    : m_cellSize(cellSize > 0.0 ? cellSize : 10.0), m_cellsPerMillimetre(1.0 / m_cellSize)
{
}

void VertexIndex::clear()
{
    m_vertices.clear();
    m_entries.clear();
    m_slots.clear();
    m_slotShift = 64;
    m_usedSlots = 0;
    m_wide.clear();
    m_oddReaches.clear();
    m_maxReach = 0.0;
}

// Built by sorting the nodes by the hash of their cells: the table is sized once and filled
// front to back, instead of growing and rehashing at random as appends would. The chains
// come out as appends would have made them.
void VertexIndex::rebuild(const VertexList &vertices)
{
    clear();
    m_vertices.reserve(vertices.size());
    m_entries.reserve(vertices.size());
    QVector<int> gridded;
    gridded.reserve(vertices.size());
    for (Vertex *vertex : vertices) {
        if (addEntry(vertex))
            gridded.append(m_vertices.size() - 1);
    }
    buildSorted(gridded);
}

void VertexIndex::buildSorted(const QVector<int> &gridded)
{
    struct Keyed
    {
        quint64 hash;
        int position;
    };
    QVector<Keyed> keyed;
    keyed.reserve(gridded.size());
    for (const int position : gridded)
        keyed.append(Keyed{hashOf(cellOf(m_entries.at(position).point)), position});
    // Hash first, then the cell (for the rare cells that share a hash), then the position.
    const auto keyLess = [this](const Keyed &a, const Keyed &b) {
        if (a.hash != b.hash)
            return a.hash < b.hash;
        const Cell ca = cellOf(m_entries.at(a.position).point);
        const Cell cb = cellOf(m_entries.at(b.position).point);
        return std::tie(ca.x, ca.y, ca.z, a.position) < std::tie(cb.x, cb.y, cb.z, b.position);
    };
    std::sort(keyed.begin(), keyed.end(), keyLess);
    int cells = 0;
    for (int i = 0; i < keyed.size(); ++i) {
        const bool sameCell = i > 0 && keyed.at(i).hash == keyed.at(i - 1).hash
            && cellOf(m_entries.at(keyed.at(i).position).point)
                == cellOf(m_entries.at(keyed.at(i - 1).position).point);
        if (!sameCell)
            ++cells;
    }
    if (cells == 0)
        return;
    // The size appends would have grown the table to.
    int slotCount = 64;
    while (cells * 2 > slotCount)
        slotCount *= 2;
    resizeTable(slotCount);
    for (const Keyed &key : qAsConst(keyed))
        linkToCell(key.position, cellOf(m_entries.at(key.position).point), key.hash);
}

// The grid is shifted off the round values at which model coordinates usually
// lie, so that a point seldom sits on a cell border and most queries visit one cell. A
// product is cheaper than a quotient; it rises with the value all the same, which is all
// that the boxes of the queries rely on.
qint64 VertexIndex::cellCoordinate(double value) const
{
    return static_cast<qint64>(std::floor(value * m_cellsPerMillimetre + 0.3713));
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
    return findSlot(cell, hashOf(cell));
}

int VertexIndex::findSlot(const Cell &cell, quint64 hash) const
{
    const int mask = m_slots.size() - 1;
    const auto tag = static_cast<quint32>(hash);
    int slot = homeSlot(hash);
    for (;;) {
        const Slot &candidate = m_slots.at(slot);
        if (candidate.head < 0
            || (candidate.tag == tag && cellOf(m_entries.at(candidate.head).point) == cell))
            return slot;
        slot = (slot + 1) & mask;
    }
}

int VertexIndex::homeSlot(quint64 hash) const
{
    return m_slotShift >= 64 ? 0 : static_cast<int>(hash >> m_slotShift);
}

// An empty table of that many slots, a power of two.
void VertexIndex::resizeTable(int slotCount)
{
    m_slots = QVector<Slot>(slotCount, Slot{-1, 0});
    m_slotShift = 64;
    for (int size = slotCount; size > 1; size /= 2)
        --m_slotShift;
    m_usedSlots = 0;
}

void VertexIndex::growTable()
{
    const QVector<Slot> old = m_slots;
    const int used = m_usedSlots;
    resizeTable(std::max(64, old.size() * 2));
    for (const Slot &slot : old) {
        if (slot.head >= 0)
            m_slots[findSlot(cellOf(m_entries.at(slot.head).point))] = slot;
    }
    m_usedSlots = used;
}

// The node's entry; false when it is kept apart from the grid (too wide or not finite).
bool VertexIndex::addEntry(Vertex *vertex)
{
    const int position = m_vertices.size();
    m_vertices.append(vertex);
    const HostXYZ point = vertex->point();
    const double reach = vertex->size() * 0.5;
    // The float holds the reach when the conversion is defined and gives it back unchanged.
    const bool fits = std::isinf(reach) || std::fabs(reach) <= std::numeric_limits<float>::max();
    const float shortReach = fits ? static_cast<float>(reach) : 0.0f;
    const bool exact = fits && static_cast<double>(shortReach) == reach;
    if (!exact)
        m_oddReaches.insert(position, reach);
    m_entries.append(Entry{point, -1, exact ? shortReach : std::numeric_limits<float>::quiet_NaN()});
    const bool gridded = reach <= m_cellSize && std::isfinite(point.x) && std::isfinite(point.y)
        && std::isfinite(point.z);
    if (!gridded) {
        m_wide.append(position);
        return false;
    }
    m_maxReach = std::max(m_maxReach, reach);
    return true;
}

// Makes the node the head of its cell's chain.
void VertexIndex::linkToCell(int position, const Cell &cell, quint64 hash)
{
    Slot &slot = m_slots[findSlot(cell, hash)];
    if (slot.head < 0) {
        ++m_usedSlots;
        slot.tag = static_cast<quint32>(hash);
    } else {
        m_entries[position].next = slot.head;
    }
    slot.head = position;
}

void VertexIndex::append(Vertex *vertex)
{
    if (!addEntry(vertex))
        return;
    if ((m_usedSlots + 1) * 2 > m_slots.size())
        growTable();
    const int position = m_vertices.size() - 1;
    const Cell cell = cellOf(m_entries.at(position).point);
    linkToCell(position, cell, hashOf(cell));
}

double VertexIndex::reachOf(int position) const
{
    const float reach = m_entries.at(position).reach;
    return std::isnan(reach) ? m_oddReaches.value(position) : static_cast<double>(reach);
}

bool VertexIndex::isNear(int position, const HostXYZ &point, double tol) const
{
    return distanceBetweenPoints(m_entries.at(position).point, point) < reachOf(position) + tol;
}

int VertexIndex::scanAll(const HostXYZ &point, double tol) const
{
    for (int position = 0; position < m_entries.size(); ++position) {
        if (isNear(position, point, tol))
            return position;
    }
    return -1;
}

// known: the cell of the point and its hash, when the caller has them.
int VertexIndex::firstNearPosition(const HostXYZ &point, double tol, const Homed *known) const
{
    if (m_vertices.isEmpty())
        return -1;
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
    if (!finite || (x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > maxCellsPerQuery)
        return scanAll(point, tol);

    int best = -1;
    for (const int position : m_wide) {
        if ((best < 0 || position < best) && isNear(position, point, tol))
            best = position;
    }
    if (known && !m_slots.isEmpty() && x0 == x1 && y0 == y1 && z0 == z1
        && known->cell == Cell{x0, y0, z0}) {
        for (int position = m_slots.at(findSlot(known->cell, known->hash)).head; position >= 0;
             position = m_entries.at(position).next) {
            if ((best < 0 || position < best) && isNear(position, point, tol))
                best = position;
        }
    } else if (!m_slots.isEmpty()) {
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
    return best;
}

Vertex *VertexIndex::findNear(const HostXYZ &point, double tol) const
{
    const int position = firstNearPosition(point, tol, nullptr);
    return position < 0 ? nullptr : m_vertices.at(position);
}

// The cell of the point, its hash, and the read of its home slot started.
VertexIndex::Homed VertexIndex::prefetchSlot(const HostXYZ &point) const
{
    if (m_slots.isEmpty() || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return Homed{Cell{0, 0, 0}, 0, false};
    const Cell cell = cellOf(point);
    const quint64 hash = hashOf(cell);
    prefetch(m_slots.constData() + homeSlot(hash));
    return Homed{cell, hash, true};
}

QVector<Vertex *> VertexIndex::findNear(const QVector<HostXYZ> &points, double tol) const
{
    const int count = points.size();
    QVector<Vertex *> found(count, nullptr);
    if (m_slots.size() < cachedSlots) {
        // The table is at hand in the cache: reading ahead would only add work.
        for (int i = 0; i < count; ++i)
            found[i] = findNear(points.at(i), tol);
        return found;
    }
    // The homes of the points ahead, by index modulo the distance.
    Homed ahead[prefetchDistance] = {};
    for (int i = 0; i < std::min(prefetchDistance, count); ++i)
        ahead[i] = prefetchSlot(points.at(i));
    for (int i = 0; i < count; ++i) {
        const Homed homed = ahead[i % prefetchDistance];
        if (i + prefetchDistance < count)
            ahead[i % prefetchDistance] = prefetchSlot(points.at(i + prefetchDistance));
        const int position = firstNearPosition(points.at(i), tol, homed.valid ? &homed : nullptr);
        if (position >= 0)
            found[i] = m_vertices.at(position);
    }
    return found;
}

qint64 VertexIndex::memoryBytes() const
{
    return static_cast<qint64>(sizeof(*this))
        + static_cast<qint64>(m_vertices.capacity()) * static_cast<qint64>(sizeof(Vertex *))
        + static_cast<qint64>(m_entries.capacity()) * static_cast<qint64>(sizeof(Entry))
        + static_cast<qint64>(m_slots.capacity()) * static_cast<qint64>(sizeof(Slot))
        + static_cast<qint64>(m_wide.capacity()) * static_cast<qint64>(sizeof(int))
        // A hash node holds the key, the value and a link; the buckets one pointer each.
        + static_cast<qint64>(m_oddReaches.size()) * 32 + static_cast<qint64>(m_oddReaches.capacity()) * 8;
}
