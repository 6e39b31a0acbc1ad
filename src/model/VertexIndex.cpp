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

// Cell coordinates are kept below this magnitude, where a truncation to 64 bits is defined.
constexpr double largestCellCoordinate = 1152921504606846976.0; // 2^60
// The relative slack within which the squared distance of a node leaves its test to the exact
// distance, far beyond the rounding of either form.
constexpr double squaredSlack = 1e-9;

// floor for a finite value of magnitude below 2^62: a truncation and a correction, where the
// library's floor is a call on most targets.
qint64 floorToInteger(double value)
{
    const auto truncated = static_cast<qint64>(value);
    return truncated - (static_cast<double>(truncated) > value ? 1 : 0);
}

// The value lies in the grid of that cell size: finite, and its cell coordinate far from the
// 64-bit limits.
// The cell of a value already scaled to cells, when every value within `reach` cells of it
// (rounding included) has that cell too.
bool soleCell(double scaled, double reach, qint64 &cell)
{
    cell = floorToInteger(scaled);
    const double offset = scaled - static_cast<double>(cell);
    const double slack = reach + (std::fabs(scaled) + 1.0) * 4e-15;
    return offset > slack && offset + slack < 1.0;
}

// The table grows past four cells in five slots: the probes stay short (the tags spare the
// entries of other cells) and the slots take at most 20 bytes a cell, 10 on average.
bool overLoaded(qint64 cells, qint64 slotCount)
{
    return cells * 5 > slotCount * 4;
}

bool onGrid(double value, double cellSize)
{
    return std::fabs(value) < largestCellCoordinate * cellSize;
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
    : m_cellSize(cellSize > 0.0 && std::isfinite(cellSize) ? cellSize : 10.0), m_cellsPerMillimetre(1.0 / m_cellSize)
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
    while (overLoaded(cells, slotCount))
        slotCount *= 2;
    resizeTable(slotCount);
    for (const Keyed &key : qAsConst(keyed))
        linkToCell(key.position, cellOf(m_entries.at(key.position).point), key.hash);
}

// The grid is shifted off the round values at which model coordinates usually
// lie, so that a point seldom sits on a cell border and most queries visit one cell. A
// product is cheaper than a quotient; it rises with the value all the same, which is all
// that the boxes of the queries rely on.
inline qint64 VertexIndex::cellCoordinate(double value) const
{
    return floorToInteger(value * m_cellsPerMillimetre + 0.3713);
}


inline VertexIndex::Cell VertexIndex::cellOf(const HostXYZ &point) const
{
    return Cell{cellCoordinate(point.x), cellCoordinate(point.y), cellCoordinate(point.z)};
}

// The three products are independent, and one multiplication mixes them: the top bits choose
// the home slot, the low bits make the tag.
inline quint64 VertexIndex::hashOf(const Cell &cell)
{
    quint64 h = static_cast<quint64>(cell.x) * 0x9e3779b97f4a7c15ULL
        ^ static_cast<quint64>(cell.y) * 0xc2b2ae3d27d4eb4fULL
        ^ static_cast<quint64>(cell.z) * 0x165667b19e3779f9ULL;
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    h ^= h >> 32;
    return h;
}

// The slot of the cell, or the free slot where it would go; the table is never full.
int VertexIndex::findSlot(const Cell &cell) const
{
    return findSlot(cell, hashOf(cell));
}

inline int VertexIndex::findSlot(const Cell &cell, quint64 hash) const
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

inline int VertexIndex::homeSlot(quint64 hash) const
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
    const bool gridded = reach <= m_cellSize && onGrid(point.x, m_cellSize) && onGrid(point.y, m_cellSize)
        && onGrid(point.z, m_cellSize);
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
    if (overLoaded(m_usedSlots + 1, m_slots.size()))
        growTable();
    const int position = m_vertices.size() - 1;
    const Cell cell = cellOf(m_entries.at(position).point);
    linkToCell(position, cell, hashOf(cell));
}

inline double VertexIndex::reachOf(int position) const
{
    const float reach = m_entries.at(position).reach;
    return std::isnan(reach) ? m_oddReaches.value(position) : static_cast<double>(reach);
}

// The test of findVertexNear. The squared distance settles it without a root wherever it lies
// clearly inside or outside the reach; only a node on the border of the reach is measured.
inline bool VertexIndex::isNear(int position, const HostXYZ &point, double tol) const
{
    const Entry &entry = m_entries.at(position);
    const double limit = reachOf(position) + tol;
    if (limit > 1e-140 && limit < 1e140) {
        const double dx = entry.point.x - point.x;
        const double dy = entry.point.y - point.y;
        const double dz = entry.point.z - point.z;
        const double squared = dx * dx + dy * dy + dz * dz;
        const double limitSquared = limit * limit;
        if (squared < limitSquared * (1.0 - squaredSlack))
            return true;
        if (squared > limitSquared * (1.0 + squaredSlack))
            return false;
    }
    return distanceBetweenPoints(entry.point, point) < limit;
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
inline int VertexIndex::firstNearPosition(const HostXYZ &point, double tol, const Homed *known) const
{
    if (m_vertices.isEmpty())
        return -1;
    // Every gridded node within reach of the point lies in the box of half-side
    // r around it; the small pad covers rounding at cell borders.
    const double r = m_maxReach + std::max(tol, 0.0);
    const double pad = 1e-9 * (1.0 + r);
    const double span = r + pad;
    const bool finite = onGrid(span, m_cellSize) && onGrid(std::fabs(point.x) + span, m_cellSize)
        && onGrid(std::fabs(point.y) + span, m_cellSize) && onGrid(std::fabs(point.z) + span, m_cellSize);
    if (!finite)
        return scanAll(point, tol);

    int best = -1;
    for (const int position : m_wide) {
        if ((best < 0 || position < best) && isNear(position, point, tol))
            best = position;
    }
    if (m_slots.isEmpty())
        return best;
    // The first node of a cell's chain near the point, when before `best`.
    const auto firstInChain = [this, &point, tol](int head, int best) {
        for (int position = head; position >= 0; position = m_entries.at(position).next) {
            if ((best < 0 || position < best) && isNear(position, point, tol))
                best = position;
        }
        return best;
    };
    // The usual case: the reach of the point lies within its own cell, whose chain is the only
    // one to walk.
    const double reachInCells = span * m_cellsPerMillimetre;
    Cell cell{0, 0, 0};
    if (soleCell(point.x * m_cellsPerMillimetre + 0.3713, reachInCells, cell.x)
        && soleCell(point.y * m_cellsPerMillimetre + 0.3713, reachInCells, cell.y)
        && soleCell(point.z * m_cellsPerMillimetre + 0.3713, reachInCells, cell.z)) {
        const quint64 hash = known && known->cell == cell ? known->hash : hashOf(cell);
        // The head of the cell's chain: a head near the point lies in the cell, since the whole
        // reach does, which spares working its cell out again.
        const int mask = m_slots.size() - 1;
        const auto tag = static_cast<quint32>(hash);
        for (int slot = homeSlot(hash);; slot = (slot + 1) & mask) {
            const Slot &candidate = m_slots.at(slot);
            if (candidate.head < 0)
                return best;
            if (candidate.tag != tag)
                continue;
            const int head = candidate.head;
            if (isNear(head, point, tol))
                return firstInChain(m_entries.at(head).next, best < 0 || head < best ? head : best);
            if (cellOf(m_entries.at(head).point) == cell)
                return firstInChain(m_entries.at(head).next, best);
        }
    }

    const qint64 x0 = cellCoordinate(point.x - r - pad);
    const qint64 x1 = cellCoordinate(point.x + r + pad);
    const qint64 y0 = cellCoordinate(point.y - r - pad);
    const qint64 y1 = cellCoordinate(point.y + r + pad);
    const qint64 z0 = cellCoordinate(point.z - r - pad);
    const qint64 z1 = cellCoordinate(point.z + r + pad);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > maxCellsPerQuery)
        return scanAll(point, tol);
    for (qint64 x = x0; x <= x1; ++x) {
        for (qint64 y = y0; y <= y1; ++y) {
            for (qint64 z = z0; z <= z1; ++z)
                best = firstInChain(m_slots.at(findSlot(Cell{x, y, z})).head, best);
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
    if (m_slots.isEmpty() || !onGrid(point.x, m_cellSize) || !onGrid(point.y, m_cellSize)
        || !onGrid(point.z, m_cellSize))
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
