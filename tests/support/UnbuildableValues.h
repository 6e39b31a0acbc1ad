// The texts of a connection document that no part can be built from, as rows of a table test:
// each count and each size a study reads, through 0, "-0", a blank, "0x10", "99999999999",
// 1e306 and a value beyond the sane bound (201 for a count, 100.001 m for a length), each
// count through "2.5" and each size through 1e-300 and 4.9e-324 m, far below any part. A test applies each row as a redesign of one good build and looks for the status
// line that names the value with its text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Adds the columns "name" (the value's name in the document), "text" (the value as the document
// holds it) and "refusal" (what the status line shows of it), and a row per name and text.
// Offsets are lengths either way: only their texts that are no number or lie beyond 100 m.
void addUnbuildableValueRows(const QStringList &counts, const QStringList &sizes,
                             const QStringList &offsets = QStringList());
