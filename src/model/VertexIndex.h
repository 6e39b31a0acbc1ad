#pragma once

// A spatial index over a node list that answers "the first node near this
// point" exactly as findVertexNear scans the list, without visiting every node.
// Nodes are indexed at the position and size they have when appended; a caller
// that moves nodes or changes their size rebuilds the index.

#include "model/Vertex.h"

#include <QVector>

#include <vector>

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
    // findNear of every point, in order; the memory reads of the points a few
    // places ahead are started early so that they overlap.
    QVector<Vertex *> findNear(const QVector<HostXYZ> &points, double tol) const;

    // The bytes the index holds, its node list included.
    qint64 memoryBytes() const;

private:
    // A grid node, 32 bytes: its point, its place in the node list and its
    // home slot. The table keeps the entries ordered by home slot; an entry
    // sits at its home or after it, with no free slot in between, so the
    // nodes of a cell follow one another from the cell's home slot on.
    struct alignas(32) Entry
    {
        double x;
        double y;
        double z;
        quint32 position; // with sizedFlag when the node's reach is not 0
        quint32 home;     // freeHome for a free slot
    };
    static_assert(sizeof(Entry) == 32, "an entry fills half a cache line");
    // A node kept apart: too wide for a cell or outside the grid.
    struct Apart
    {
        HostXYZ point;
        double reach;
        int position;
    };
    struct Box
    {
        qint64 x0, x1, y0, y1, z0, z1;
        bool gridded; // false: the box is too large and the query scans
    };

    static constexpr quint32 freeHome = 0xffffffffU;
    static constexpr quint32 sizedFlag = 0x80000000U;

    qint64 cellCoordinate(double value) const;
    bool inGrid(const HostXYZ &point) const;
    quint32 homeOf(qint64 x, qint64 y, qint64 z) const;
    quint32 homeOfPoint(const HostXYZ &point) const;
    Box boxAround(const HostXYZ &point, double tol) const;
    double reachOf(quint32 position) const;
    bool isNear(const Entry &entry, const HostXYZ &point, double tol) const;
    int firstNearInCell(quint32 home, const HostXYZ &point, double tol, int best) const;
    int firstNearPosition(const HostXYZ &point, double tol) const;
    int scanAll(const HostXYZ &point, double tol) const;
    void prefetchHome(const HostXYZ &point) const;
    void placeAll(const std::vector<Entry> &entries, quint32 homeCount);
    void insertEntry(const Entry &entry);
    void ensureFreeTail(size_t slot);
    std::vector<Entry> gridEntries() const;
    void noteReach(int position, double reach);
    // Takes the node into the list; false when it is kept apart, else its entry.
    bool takeNode(Vertex *vertex, Entry &entry);

    double m_cellSize;
    QVector<Vertex *> m_vertices;
    // Over-aligned entries: a std::vector honours alignas, a QVector does not.
    std::vector<Entry> m_slots;
    quint32 m_homeCount = 0;
    int m_gridded = 0;
    QVector<Apart> m_apart;
    // The reach of every node by position, once a grid node has one.
    QVector<double> m_reaches;
    bool m_keepsReaches = false;
    double m_maxReach = 0.0;
};
