#pragma once

// A cell of a regular grid over model space, the key of the grid indexes' hash tables.

#include <QHash>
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
