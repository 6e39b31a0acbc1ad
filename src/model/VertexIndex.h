#pragma once

// A spatial index over a node list that answers "the first node near this
// point" exactly as findVertexNear scans the list, without visiting every node.
// Nodes are indexed at the position and size they have when appended; a caller
// that moves nodes or changes their size rebuilds the index.

#include "foundation/services/GridCell.h"
#include "model/Vertex.h"

#include <QHash>
#include <QVector>

class VertexIndex
{
public:
    // cellSize: the edge of a grid cell in millimetres; nodes whose reach
    // (size x 0.5) exceeds it are kept apart and always checked.
    explicit VertexIndex(double cellSize = 10.0);

    void append(Vertex *vertex);
    void rebuild(const VertexList &vertices);
    void clear();
    int count() const { return m_vertices.size(); }

    // The node findVertexNear (the indexed list, point, tol) returns.
    Vertex *findNear(const HostXYZ &point, double tol) const;
    // findNear of every point, in order; the bucket reads of the points a few
    // places ahead are started early so that their misses overlap.
    QVector<Vertex *> findNear(const QVector<HostXYZ> &points, double tol) const;

    // The bytes the index holds, its node list included.
    qint64 memoryBytes() const;

private:
    using Cell = GridCell;
    // What a query needs of a node, kept together for locality in 32 bytes: its cell is
    // worked out again from the point when needed, and its reach is kept as a float when
    // that holds it exactly (almost every size does), else in m_oddReaches.
    struct Entry
    {
        HostXYZ point;
        // The next node of the cell in list order, or -1.
        int next;
        float reach;
    };
    static_assert(sizeof(HostXYZ) == 24, "a node's entry is meant to take 32 bytes");

    // A coordinate in cells of the shifted grid, before its floor is taken.
    double scaledCoordinate(double value) const;
    qint64 cellCoordinate(double value) const;
    Cell cellOf(const HostXYZ &point) const;
    // A cell and its hash, worked out ahead of the look-up.
    struct Homed
    {
        Cell cell;
        quint64 hash;
        bool valid;
    };
    // How many points ahead a batched look-up starts the read of a bucket.
    static constexpr int prefetchDistance = 8;

    // Eight slots of the open-addressing table of cells, in one cache line. A used slot holds
    // the first node of a cell in list order (whose entry holds the cell) and a tag from the
    // low bits of the cell's hash, never 0, so that a look-up seldom reads a foreign entry; a
    // free slot has the tag 0. A bucket fills front to back and never empties, and a cell
    // goes to the next bucket with a free slot after its home.
    static constexpr int slotsPerBucket = 8;
    struct alignas(64) Bucket
    {
        int heads[slotsPerBucket];
        quint32 tags[slotsPerBucket];
    };
    static_assert(sizeof(Bucket) == 64, "a bucket is meant to fill one cache line");

    static quint64 hashOf(const Cell &cell);
    static quint32 tagOf(quint64 hash);
    // The used slots of the bucket with that tag, one bit each; tag 0 gives the free slots.
    static unsigned slotsTagged(const Bucket &bucket, quint32 tag);
    static bool isFull(const Bucket &bucket);
    int homeBucket(quint64 hash) const;
    int slotCount() const { return m_buckets.size() * slotsPerBucket; }
    // Walks the buckets from the home of the hash over the used slots with its tag, until
    // isCell(head) holds for the head of one: that slot, else the free slot where the cell
    // would go (bucket x 8 + place).
    template <typename IsCell>
    int probe(quint64 hash, IsCell isCell) const;
    // The slot of the cell, or the free slot where it would go.
    int findSlot(const Cell &cell, quint64 hash) const;
    int headAt(int slot) const { return m_buckets.at(slot / slotsPerBucket).heads[slot % slotsPerBucket]; }
    // The first node of the cell in list order, or -1.
    int headOf(const Cell &cell) const;
    void resizeTable(int wantedSlots);
    bool addEntry(Vertex *vertex);
    void linkToCell(int position, const Cell &cell, quint64 hash);
    void buildSorted(const QVector<int> &gridded);
    Homed prefetchBucket(const HostXYZ &point) const;
    int firstNearPosition(const HostXYZ &point, double tol, const Homed *known) const;
    int firstNearInCell(const Cell &cell, quint64 hash, int best, const HostXYZ &point, double tol) const;
    void growTable();
    bool isNear(int position, const HostXYZ &point, double tol) const;
    int firstInChain(int head, int best, const HostXYZ &point, double tol) const;
    double reachOf(int position) const;
    int scanAll(const HostXYZ &point, double tol) const;

    double m_cellSize;
    double m_cellsPerMillimetre;
    QVector<Vertex *> m_vertices;
    QVector<Entry> m_entries;
    QVector<Bucket> m_buckets;
    // A cell's home bucket is the top bits of its hash, so that cells sorted by hash fill the
    // table front to back.
    int m_bucketShift = 64;
    int m_usedSlots = 0;
    // Nodes whose reach exceeds a cell.
    QVector<int> m_wide;
    // Reaches a float does not hold exactly, by position (the entry's reach is then NaN).
    QHash<int, double> m_oddReaches;
    double m_maxReach = 0.0;
};
