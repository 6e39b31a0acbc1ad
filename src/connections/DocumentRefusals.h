// The bounds of the values the analysis program writes for a connection (bolts, rows,
// fasteners, the lengths of its parts) and the refusals of the values beyond them: a value that
// cannot fit on the part it sits on, or beyond a sane bound, refuses the document, so that a
// corrupt file never places thousands of parts nor a part of no size.
#pragma once

#include "connections/DocumentField.h"

#include <QString>

// The most bolts, rows or fasteners any one line of a connection holds.
constexpr qint64 maximumConnectionCount = 200;

// The most elements one placement may create (a grid of fasteners, the bolts of a splice).
constexpr qint64 maximumConnectionParts = 10000;

// The longest length (mm) a connection document may give a part, or the place of one, either
// way: 100 m, far beyond any joint, far below where a coordinate loses its meaning.
constexpr double maximumConnectionLength = 1e5;

// Every size (mm) of a real part lies above this, and so does every distance between two
// fasteners of one line: a tenth of a millimetre, below any plate, bolt or spacing of a joint.
constexpr double smallestPartSize = 0.1;

// Lengths (mm) that agree within this fit.
constexpr double connectionLengthTolerance = 1e-6;

// How many items with centres at least `pitch` apart fit on a length (mm): one more than the
// whole pitches in it; one when the pitch is not positive; never more than
// maximumConnectionCount. A length that is not known (not positive) holds the bound.
qint64 countFittingOn(double length, double pitch);

// The one text of every refused value of a connection document: the value's name, its text as
// the document holds it (or the count or length worked out from the values read) and the range
// it must lie in, each kind of value in one unit: counts as whole numbers, lengths (sizes,
// distances, offsets, the span of a line of fasteners) in metres as the document holds them,
// angles in radians. A size says that it must be above its lowest value.
QString documentValueRefusal(const QString &name, const QString &shown, double lowest, double highest,
                             bool aboveLowest = false);

// Empty when minimum <= count <= maximum; else the refusal naming the parameter and its value.
QString countRefusal(const QString &name, qint64 count, qint64 minimum, qint64 maximum);
// The same from 0.
QString countRefusal(const QString &name, qint64 count, qint64 maximum);

// Empty when the length (mm) is one of its kind; else the refusal naming the parameter with its
// text as the document gives it and the range of its kind.
QString lengthRefusal(const QString &name, const QString &text, double length, LengthKind kind);
// The same for a length (mm) that must lie from 0 to `highest` (mm), shown in metres.
QString spanRefusal(const QString &name, double length, double highest);
// The same for the pitch (mm) between two fasteners of a line: a size, so that no two of them
// stand on one point; shown in metres.
QString pitchRefusal(const QString &name, double pitch);
// The same for the spacing (mm, either way) of fasteners that stand at least `least` (mm) apart.
QString spacingRefusal(const QString &name, double spacing, double least);

// A value of a document as a refusal shows it: a blank one as "".
QString shownValue(const QString &text);
