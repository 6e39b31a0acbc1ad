#include "model/VertexIndex.h"

#include "geometry/Tools3D.h"

#include <algorithm>
#include <cmath>

#if defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

namespace {
// Beyond this many cells a query scans the nodes instead.
constexpr qint64 maxCellsPerQuery = 64;
// Cell coordinates stay far inside the 64-bit range; nodes beyond are kept apart.
constexpr double gridLimit = 1e15;
// Home slots per grid node: at most 1 / 0.7 after a rebuild; the table grows
// to 1 / 0.55 once appended nodes fill 0.8 of it.
constexpr double rebuildLoad = 0.7;
constexpr double growthLoad = 0.55;
constexpr double maxLoad = 0.8;
// Free slots kept after the last entry; a query never reads past them.
constexpr size_t tailSlots = 64;
// How many points ahead a batched look-up starts its reads.
constexpr int prefetchDistance = 8;

quint64 mix(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

quint32 homeCountFor(size_t nodes, double load)
{
    return static_cast<quint32>(std::max<double>(64.0, std::ceil(static_cast<double>(nodes) / load)));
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

VertexIndex::VertexIndex(double cellSize) : m_cellSize(cellSize > 0.0 ? cellSize : 10.0) {}

void VertexIndex::clear()
{
    m_vertices.clear();
    m_slots.clear();
    m_homeCount = 0;
    m_gridded = 0;
    m_apart.clear();
    m_reaches.clear();
    m_keepsReaches = false;
    m_maxReach = 0.0;
}

// The grid is shifted off the round values at which model coordinates usually
// lie, so that a point seldom sits on a cell border and most queries visit one cell.
qint64 VertexIndex::cellCoordinate(double value) const
{
    return static_cast<qint64>(std::floor(value / m_cellSize + 0.3713));
}

bool VertexIndex::inGrid(const HostXYZ &point) const
{
    const double limit = gridLimit * m_cellSize;
    return std::fabs(point.x) < limit && std::fabs(point.y) < limit && std::fabs(point.z) < limit;
}

// Range reduction by multiplication keeps the homes in the order of the hashes.
quint32 VertexIndex::homeOf(qint64 x, qint64 y, qint64 z) const
{
    const quint64 hash = mix(static_cast<quint64>(x) * 0x9e3779b97f4a7c15ULL
                             ^ mix(static_cast<quint64>(y) + 0x632be59bd9b4e019ULL)
                             ^ (static_cast<quint64>(z) << 21));
    return static_cast<quint32>(((hash >> 32) * m_homeCount) >> 32);
}

quint32 VertexIndex::homeOfPoint(const HostXYZ &point) const
{
    return homeOf(cellCoordinate(point.x), cellCoordinate(point.y), cellCoordinate(point.z));
}

double VertexIndex::reachOf(quint32 position) const
{
    return (position & sizedFlag) != 0 ? m_reaches.at(static_cast<int>(position & ~sizedFlag)) : 0.0;
}

bool VertexIndex::isNear(const Entry &entry, const HostXYZ &point, double tol) const
{
    return distanceBetweenPoints(HostXYZ{entry.x, entry.y, entry.z}, point)
        < reachOf(entry.position) + tol;
}

void VertexIndex::noteReach(int position, double reach)
{
    // Until a node has a reach, no reach is kept.
    if (!m_keepsReaches && reach == 0.0)
        return;
    if (!m_keepsReaches) {
        m_reaches = QVector<double>(position, 0.0);
        m_keepsReaches = true;
    }
    m_reaches.append(reach);
}

bool VertexIndex::takeNode(Vertex *vertex, Entry &entry)
{
    const int position = m_vertices.size();
    m_vertices.append(vertex);
    const HostXYZ point = vertex->point();
    const double reach = vertex->size() * 0.5;
    noteReach(position, reach);
    if (!(reach <= m_cellSize) || !inGrid(point)) {
        m_apart.append(Apart{point, reach, position});
        return false;
    }
    m_maxReach = std::max(m_maxReach, reach);
    entry = Entry{point.x, point.y, point.z,
                  static_cast<quint32>(position) | (reach != 0.0 ? sizedFlag : 0U), freeHome};
    return true;
}

// Places the entries by a counting sort on their homes: the entries of a home
// keep the order given, and each home's run starts at the home or right after
// the run before it.
void VertexIndex::placeAll(const std::vector<Entry> &entries, quint32 homeCount)
{
    m_homeCount = homeCount;
    std::vector<quint32> homes(entries.size());
    std::vector<quint32> start(homeCount, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        homes[i] = homeOfPoint(HostXYZ{entries[i].x, entries[i].y, entries[i].z});
        ++start[homes[i]];
    }
    quint32 next = 0;
    for (quint32 home = 0; home < homeCount; ++home) {
        const quint32 runLength = start[home];
        start[home] = std::max(next, home);
        next = start[home] + runLength;
    }
    const Entry free{0.0, 0.0, 0.0, 0U, freeHome};
    m_slots.assign(std::max(next, homeCount) + tailSlots, free);
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry &slot = m_slots[start[homes[i]]++];
        slot = entries[i];
        slot.home = homes[i];
    }
    m_gridded = static_cast<int>(entries.size());
}

std::vector<VertexIndex::Entry> VertexIndex::gridEntries() const
{
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(m_gridded));
    for (const Entry &slot : m_slots) {
        if (slot.home != freeHome)
            entries.push_back(slot);
    }
    return entries;
}

void VertexIndex::ensureFreeTail(size_t slot)
{
    if (slot + 1 >= m_slots.size())
        m_slots.resize(slot + 1 + tailSlots, Entry{0.0, 0.0, 0.0, 0U, freeHome});
}

// Goes after the entries of its home, moving the rest of the run one slot on.
void VertexIndex::insertEntry(const Entry &entry)
{
    size_t slot = entry.home;
    while (m_slots[slot].home <= entry.home)
        ++slot;
    size_t free = slot;
    while (m_slots[free].home != freeHome)
        ++free;
    ensureFreeTail(free);
    std::move_backward(m_slots.begin() + static_cast<std::ptrdiff_t>(slot),
                       m_slots.begin() + static_cast<std::ptrdiff_t>(free),
                       m_slots.begin() + static_cast<std::ptrdiff_t>(free + 1));
    m_slots[slot] = entry;
    ++m_gridded;
}

void VertexIndex::rebuild(const VertexList &vertices)
{
    clear();
    m_vertices.reserve(vertices.size());
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(vertices.size()));
    for (Vertex *vertex : vertices) {
        Entry entry{};
        if (takeNode(vertex, entry))
            entries.push_back(entry);
    }
    placeAll(entries, homeCountFor(entries.size(), rebuildLoad));
}

void VertexIndex::append(Vertex *vertex)
{
    Entry entry{};
    if (!takeNode(vertex, entry))
        return;
    if (m_gridded + 1 > maxLoad * m_homeCount)
        placeAll(gridEntries(), homeCountFor(static_cast<size_t>(m_gridded) + 1, growthLoad));
    entry.home = homeOfPoint(HostXYZ{entry.x, entry.y, entry.z});
    insertEntry(entry);
}

VertexIndex::Box VertexIndex::boxAround(const HostXYZ &point, double tol) const
{
    // Every gridded node within reach of the point lies in the box of half-side
    // r around it; the small pad covers rounding at cell borders.
    const double r = m_maxReach + std::max(tol, 0.0);
    const double pad = 1e-9 * (1.0 + r);
    const auto low = [&](double v) { return cellCoordinate(v - r - pad); };
    const auto high = [&](double v) { return cellCoordinate(v + r + pad); };
    const double limit = gridLimit * m_cellSize * 0.5;
    if (!(r < limit) || !(std::fabs(point.x) < limit) || !(std::fabs(point.y) < limit)
        || !(std::fabs(point.z) < limit))
        return Box{0, 0, 0, 0, 0, 0, false};
    const Box box{low(point.x), high(point.x), low(point.y), high(point.y), low(point.z), high(point.z), true};
    const qint64 cells = (box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1) * (box.z1 - box.z0 + 1);
    return cells > maxCellsPerQuery ? Box{0, 0, 0, 0, 0, 0, false} : box;
}

int VertexIndex::firstNearInCell(quint32 home, const HostXYZ &point, double tol, int best) const
{
    // Entries of earlier homes may come first; the run ends at a later home or a free slot.
    for (const Entry *entry = &m_slots[home]; entry->home <= home; ++entry) {
        if (entry->home != home)
            continue;
        const int position = static_cast<int>(entry->position & ~sizedFlag);
        if ((best < 0 || position < best) && isNear(*entry, point, tol))
            best = position;
    }
    return best;
}

int VertexIndex::scanAll(const HostXYZ &point, double tol) const
{
    int best = -1;
    for (const Entry &slot : m_slots) {
        const int position = static_cast<int>(slot.position & ~sizedFlag);
        if (slot.home != freeHome && (best < 0 || position < best) && isNear(slot, point, tol))
            best = position;
    }
    for (const Apart &apart : m_apart) {
        if ((best < 0 || apart.position < best)
            && distanceBetweenPoints(apart.point, point) < apart.reach + tol)
            best = apart.position;
    }
    return best;
}

int VertexIndex::firstNearPosition(const HostXYZ &point, double tol) const
{
    if (m_vertices.isEmpty())
        return -1;
    const Box box = boxAround(point, tol);
    if (!box.gridded)
        return scanAll(point, tol);
    int best = -1;
    for (const Apart &apart : m_apart) {
        if ((best < 0 || apart.position < best)
            && distanceBetweenPoints(apart.point, point) < apart.reach + tol)
            best = apart.position;
    }
    if (m_gridded == 0)
        return best;
    for (qint64 x = box.x0; x <= box.x1; ++x) {
        for (qint64 y = box.y0; y <= box.y1; ++y) {
            for (qint64 z = box.z0; z <= box.z1; ++z)
                best = firstNearInCell(homeOf(x, y, z), point, tol, best);
        }
    }
    return best;
}

Vertex *VertexIndex::findNear(const HostXYZ &point, double tol) const
{
    const int position = firstNearPosition(point, tol);
    return position < 0 ? nullptr : m_vertices.at(position);
}

void VertexIndex::prefetchHome(const HostXYZ &point) const
{
    if (m_gridded == 0 || !inGrid(point))
        return;
    const Entry *home = &m_slots[homeOfPoint(point)];
    prefetch(home);
    prefetch(home + 1);
}

QVector<Vertex *> VertexIndex::findNear(const QVector<HostXYZ> &points, double tol) const
{
    const int count = points.size();
    QVector<int> positions(count, -1);
    for (int i = 0; i < std::min(prefetchDistance, count); ++i)
        prefetchHome(points.at(i));
    for (int i = 0; i < count; ++i) {
        if (i + prefetchDistance < count)
            prefetchHome(points.at(i + prefetchDistance));
        positions[i] = firstNearPosition(points.at(i), tol);
    }
    QVector<Vertex *> found(count, nullptr);
    const Vertex *const *vertices = m_vertices.constData();
    for (int i = 0; i < count; ++i) {
        if (i + prefetchDistance < count && positions.at(i + prefetchDistance) >= 0)
            prefetch(vertices + positions.at(i + prefetchDistance));
        if (positions.at(i) >= 0)
            found[i] = m_vertices.at(positions.at(i));
    }
    return found;
}

qint64 VertexIndex::memoryBytes() const
{
    return static_cast<qint64>(sizeof(*this))
        + static_cast<qint64>(m_vertices.capacity()) * static_cast<qint64>(sizeof(Vertex *))
        + static_cast<qint64>(m_slots.capacity()) * static_cast<qint64>(sizeof(Entry))
        + static_cast<qint64>(m_apart.capacity()) * static_cast<qint64>(sizeof(Apart))
        + static_cast<qint64>(m_reaches.capacity()) * static_cast<qint64>(sizeof(double));
}
