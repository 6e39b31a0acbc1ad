// The range check of the counts the analysis program writes for a connection (bolts, rows,
// fasteners): a count that cannot fit on the part it sits on, or beyond a sane bound, refuses
// the document, so that a corrupt file never places thousands of parts.
#pragma once

#include <QString>

// The most bolts, rows or fasteners any one line of a connection holds.
constexpr qint64 maximumConnectionCount = 200;

// The most elements one placement may create (a grid of fasteners, the bolts of a splice).
constexpr qint64 maximumConnectionParts = 10000;

// How many items with centres at least `pitch` apart fit on a length (mm): one more than the
// whole pitches in it; one when the pitch is not positive; never more than
// maximumConnectionCount.
qint64 countFittingOn(double length, double pitch);

// Empty when minimum <= count <= maximum; else the refusal naming the parameter and its value.
QString countRefusal(const QString &name, qint64 count, qint64 maximum, qint64 minimum = 0);
