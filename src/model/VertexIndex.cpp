#include "model/VertexIndex.h"

#include "geometry/Tools3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <QtAlgorithms>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define VANTREL_TAGS_BY_SSE2
#include <emmintrin.h>
#elif defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

namespace {
// Beyond this many cells a query scans the nodes instead.
constexpr qint64 maxCellsPerQuery = 64;
// The fraction of a cell by which the grid is shifted off the round values at which model
// coordinates usually lie, so that a point seldom sits on a cell border and most queries visit
// one cell.
constexpr double gridOffset = 0.3713;
// Below this many slots (512 KiB) a batched look-up reads no buckets ahead.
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

// The value lies in the grid of that cell size: finite, and its cell coordinate far from the
// 64-bit limits.
bool onGrid(double value, double cellSize)
{
    return std::fabs(value) < largestCellCoordinate * cellSize;
}

// The box from `from` to `to` (both included, `to` not below `from`) holds at most that many
// cells. The sides are weighed one at a time against what the bound leaves, so that the product
// of long sides is never formed.
bool boxWithin(const GridCell &from, const GridCell &to, qint64 bound)
{
    qint64 cells = 1;
    for (const qint64 side : {to.x - from.x + 1, to.y - from.y + 1, to.z - from.z + 1}) {
        if (side > bound / cells)
            return false;
        cells *= side;
    }
    return true;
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
    m_buckets.clear();
    m_bucketShift = 64;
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
    // A node follows the one before it in the sorted list when both lie in one cell.
    const auto sameCellAsPrevious = [this, &keyed](int i) {
        return i > 0 && keyed.at(i).hash == keyed.at(i - 1).hash
            && cellOf(m_entries.at(keyed.at(i).position).point)
            == cellOf(m_entries.at(keyed.at(i - 1).position).point);
    };
    int cells = 0;
    for (int i = 0; i < keyed.size(); ++i) {
        if (!sameCellAsPrevious(i))
            ++cells;
    }
    if (cells == 0)
        return;
    // The size appends would have grown the table to.
    int slotCount = 64;
    while (overLoaded(cells, slotCount))
        slotCount *= 2;
    resizeTable(slotCount);
    for (int i = 0; i < keyed.size(); ++i) {
        const Keyed &key = keyed.at(i);
        if (sameCellAsPrevious(i))
            m_entries[keyed.at(i - 1).position].next = key.position;
        else
            linkToCell(key.position, cellOf(m_entries.at(key.position).point), key.hash);
    }
}

// A product is cheaper than a quotient; it rises with the value all the same, which is all
// that the boxes of the queries rely on.
inline double VertexIndex::scaledCoordinate(double value) const
{
    return value * m_cellsPerMillimetre + gridOffset;
}

inline qint64 VertexIndex::cellCoordinate(double value) const
{
    return floorToInteger(scaledCoordinate(value));
}

inline VertexIndex::Cell VertexIndex::cellOf(const HostXYZ &point) const
{
    return Cell{cellCoordinate(point.x), cellCoordinate(point.y), cellCoordinate(point.z)};
}

// The three products are independent, and one multiplication mixes them: the top bits choose
// the home bucket, the low bits make the tag.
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

inline quint32 VertexIndex::tagOf(quint64 hash)
{
    return static_cast<quint32>(hash) | 1U;
}

// All eight tags are compared at once, so that a look-up takes no branch on where in its
// bucket the cell lies.
Q_ALWAYS_INLINE unsigned VertexIndex::slotsTagged(const Bucket &bucket, quint32 tag)
{
#ifdef VANTREL_TAGS_BY_SSE2
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(tag));
    const auto *tags = reinterpret_cast<const __m128i *>(bucket.tags);
    const int low = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(tags), wanted)));
    const int high = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(tags + 1), wanted)));
    return static_cast<unsigned>(low | high << 4);
#else
    unsigned found = 0;
    for (int place = 0; place < slotsPerBucket; ++place)
        found |= static_cast<unsigned>(bucket.tags[place] == tag) << place;
    return found;
#endif
}

inline bool VertexIndex::isFull(const Bucket &bucket)
{
    return bucket.tags[slotsPerBucket - 1] != 0;
}

inline int VertexIndex::homeBucket(quint64 hash) const
{
    return m_bucketShift >= 64 ? 0 : static_cast<int>(hash >> m_bucketShift);
}

// The table is never full, so the walk ends at the cell or at a bucket with room.
template <typename IsCell>
Q_ALWAYS_INLINE int VertexIndex::probe(quint64 hash, IsCell isCell) const
{
    const quint32 tag = tagOf(hash);
    const int mask = m_buckets.size() - 1;
    for (int index = homeBucket(hash);; index = (index + 1) & mask) {
        const Bucket &bucket = m_buckets.at(index);
        for (unsigned tagged = slotsTagged(bucket, tag); tagged != 0; tagged &= tagged - 1) {
            const auto place = static_cast<int>(qCountTrailingZeroBits(tagged));
            if (isCell(bucket.heads[place]))
                return index * slotsPerBucket + place;
        }
        if (!isFull(bucket))
            return index * slotsPerBucket + static_cast<int>(qCountTrailingZeroBits(slotsTagged(bucket, 0)));
    }
}

int VertexIndex::findSlot(const Cell &cell, quint64 hash) const
{
    return probe(hash, [this, &cell](int head) { return cellOf(m_entries.at(head).point) == cell; });
}

int VertexIndex::headOf(const Cell &cell) const
{
    return headAt(findSlot(cell, hashOf(cell)));
}

// An empty table of that many slots, a power of two of at least a bucket.
void VertexIndex::resizeTable(int wantedSlots)
{
    Bucket empty;
    std::fill(std::begin(empty.heads), std::end(empty.heads), -1);
    std::fill(std::begin(empty.tags), std::end(empty.tags), 0U);
    const int bucketCount = std::max(1, wantedSlots / slotsPerBucket);
    m_buckets = QVector<Bucket>(bucketCount, empty);
    m_bucketShift = 64;
    for (int size = bucketCount; size > 1; size /= 2)
        --m_bucketShift;
    m_usedSlots = 0;
}

void VertexIndex::growTable()
{
    const QVector<Bucket> old = m_buckets;
    resizeTable(std::max(64, slotCount() * 2));
    for (const Bucket &bucket : old) {
        for (int place = 0; place < slotsPerBucket && bucket.tags[place] != 0; ++place) {
            const int head = bucket.heads[place];
            const Cell cell = cellOf(m_entries.at(head).point);
            linkToCell(head, cell, hashOf(cell));
        }
    }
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

// Puts the node at the end of its cell's chain, which runs in list order.
void VertexIndex::linkToCell(int position, const Cell &cell, quint64 hash)
{
    const int slot = findSlot(cell, hash);
    Bucket &bucket = m_buckets[slot / slotsPerBucket];
    const int place = slot % slotsPerBucket;
    if (bucket.tags[place] == 0) {
        ++m_usedSlots;
        bucket.tags[place] = tagOf(hash);
        bucket.heads[place] = position;
        return;
    }
    int tail = bucket.heads[place];
    while (m_entries.at(tail).next >= 0)
        tail = m_entries.at(tail).next;
    m_entries[tail].next = position;
}

void VertexIndex::append(Vertex *vertex)
{
    if (!addEntry(vertex))
        return;
    if (overLoaded(m_usedSlots + 1, slotCount()))
        growTable();
    const int position = m_vertices.size() - 1;
    const Cell cell = cellOf(m_entries.at(position).point);
    linkToCell(position, cell, hashOf(cell));
}

Q_ALWAYS_INLINE double VertexIndex::reachOf(int position) const
{
    const float reach = m_entries.at(position).reach;
    return std::isnan(reach) ? m_oddReaches.value(position) : static_cast<double>(reach);
}

// The test of findVertexNear. The squared distance settles it without a root wherever it lies
// clearly inside or outside the reach; only a node on the border of the reach is measured.
Q_ALWAYS_INLINE bool VertexIndex::isNear(int position, const HostXYZ &point, double tol) const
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

// The first node of a cell's chain near the point, when before `best` (-1: none yet). The
// chain runs in list order, so its first node near the point is the one to keep.
Q_ALWAYS_INLINE int VertexIndex::firstInChain(int head, int best, const HostXYZ &point, double tol) const
{
    for (int position = head; position >= 0 && (best < 0 || position < best);
         position = m_entries.at(position).next) {
        if (isNear(position, point, tol))
            return position;
    }
    return best;
}

// The first node near the point, when before `best`, of a cell that holds the point's whole
// reach. A head near the point lies in the cell, since the whole reach does, which spares
// working its cell out again.
Q_ALWAYS_INLINE int VertexIndex::firstNearInCell(const Cell &cell, quint64 hash, int best, const HostXYZ &point,
                                                 double tol) const
{
    int nearHead = -1;
    const int slot = probe(hash, [this, &cell, &point, tol, &nearHead](int head) {
        if (isNear(head, point, tol)) {
            nearHead = head;
            return true;
        }
        return cellOf(m_entries.at(head).point) == cell;
    });
    if (nearHead >= 0)
        return best < 0 || nearHead < best ? nearHead : best;
    // A free slot holds no head: the cell has no node.
    const int head = headAt(slot);
    return head < 0 ? best : firstInChain(m_entries.at(head).next, best, point, tol);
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
    if (m_buckets.isEmpty())
        return best;
    // The usual case: the reach of the point lies within its own cell, whose chain is the only
    // one to walk.
    const double reachInCells = span * m_cellsPerMillimetre;
    Cell cell{0, 0, 0};
    // All three worked out before the one test, which spares a branch for each.
    const bool soleX = soleCell(scaledCoordinate(point.x), reachInCells, cell.x);
    const bool soleY = soleCell(scaledCoordinate(point.y), reachInCells, cell.y);
    const bool soleZ = soleCell(scaledCoordinate(point.z), reachInCells, cell.z);
    if (soleX && soleY && soleZ)
        return firstNearInCell(cell, known && known->cell == cell ? known->hash : hashOf(cell), best, point, tol);

    const Cell from = cellOf(HostXYZ{point.x - span, point.y - span, point.z - span});
    const Cell to = cellOf(HostXYZ{point.x + span, point.y + span, point.z + span});
    if (!boxWithin(from, to, maxCellsPerQuery))
        return scanAll(point, tol);
    for (qint64 x = from.x; x <= to.x; ++x) {
        for (qint64 y = from.y; y <= to.y; ++y) {
            for (qint64 z = from.z; z <= to.z; ++z)
                best = firstInChain(headOf(Cell{x, y, z}), best, point, tol);
        }
    }
    return best;
}

Vertex *VertexIndex::findNear(const HostXYZ &point, double tol) const
{
    const int position = firstNearPosition(point, tol, nullptr);
    return position < 0 ? nullptr : m_vertices.at(position);
}

// The cell of the point, its hash, and the read of its home bucket started.
VertexIndex::Homed VertexIndex::prefetchBucket(const HostXYZ &point) const
{
    if (m_buckets.isEmpty() || !onGrid(point.x, m_cellSize) || !onGrid(point.y, m_cellSize)
        || !onGrid(point.z, m_cellSize))
        return Homed{Cell{0, 0, 0}, 0, false};
    const Cell cell = cellOf(point);
    const quint64 hash = hashOf(cell);
    prefetch(m_buckets.constData() + homeBucket(hash));
    return Homed{cell, hash, true};
}

QVector<Vertex *> VertexIndex::findNear(const QVector<HostXYZ> &points, double tol) const
{
    const int count = points.size();
    QVector<Vertex *> found(count, nullptr);
    if (slotCount() < cachedSlots) {
        // The table is at hand in the cache: reading ahead would only add work.
        for (int i = 0; i < count; ++i)
            found[i] = findNear(points.at(i), tol);
        return found;
    }
    // The homes of the points ahead, by index modulo the distance.
    Homed ahead[prefetchDistance] = {};
    for (int i = 0; i < std::min(prefetchDistance, count); ++i)
        ahead[i] = prefetchBucket(points.at(i));
    for (int i = 0; i < count; ++i) {
        const Homed homed = ahead[i % prefetchDistance];
        if (i + prefetchDistance < count)
            ahead[i % prefetchDistance] = prefetchBucket(points.at(i + prefetchDistance));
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
        + static_cast<qint64>(m_buckets.capacity()) * static_cast<qint64>(sizeof(Bucket))
        + static_cast<qint64>(m_wide.capacity()) * static_cast<qint64>(sizeof(int))
        // A hash node holds the key, the value and a link; the buckets one pointer each.
        + static_cast<qint64>(m_oddReaches.size()) * 32 + static_cast<qint64>(m_oddReaches.capacity()) * 8;
}
