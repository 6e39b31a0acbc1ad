#pragma once

// A cell of a regular grid over model space, the key of the grid indexes' hash tables.

#include <QHash>
#include <QVector>
#include <QtGlobal>

struct GridCell
{
    qint64 x;
    qint64 y;
    qint64 z;
    bool operator==(const GridCell &o) const { return x == o.x && y == o.y && z == o.z; }
};

inline uint qHash(const GridCell &cell, uint seed = 0)
{
    return qHash(qHash(cell.x, seed) ^ (qHash(cell.y, seed) * 31u) ^ (qHash(cell.z, seed) * 131u), seed);
}

// Calls visit(entry) for every entry of the cells from `from` to `to` (both included) that the
// grid holds.
template <typename Visit>
void forEachEntryInCells(const QHash<GridCell, QVector<int>> &cells, const GridCell &from, const GridCell &to,
                         Visit visit)
{
    for (qint64 x = from.x; x <= to.x; ++x) {
        for (qint64 y = from.y; y <= to.y; ++y) {
            for (qint64 z = from.z; z <= to.z; ++z) {
                const auto cell = cells.constFind(GridCell{x, y, z});
                if (cell == cells.constEnd())
                    continue;
                for (const int entry : *cell)
                    visit(entry);
            }
        }
    }
}
