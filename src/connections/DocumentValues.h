#pragma once

// The one reader of the numbers of a connection document, as the parts use them: counts that
// are whole numbers in their range, lengths in metres turned into millimetres that are finite
// numbers of their kind (a size above 0, a distance of 0 or more, an offset either way) within
// the sane bound, angles in radians within a half turn either way. The first value that is none
// of these (blank, "0,5", "0x10", "99999999999", a count of 0 where a part needs one, a size of
// "-0") is kept as the refusal of the document (documentValueRefusal); the field it was read for
// keeps its earlier value.

#include "connections/DocumentCounts.h"

#include <QString>

class DocumentValues
{
public:
    // A new document: no refusal.
    void clear() { m_refusal.clear(); }

    // The count the text gives, from `minimum` to maximumConnectionCount; else `current`.
    int count(const QString &name, const QString &text, int minimum, int current);
    // The millimetres of the length in metres the text gives, of its kind; else `current`.
    double length(const QString &name, const QString &text, LengthKind kind, double current);
    // The angle in radians the text gives, from -pi to pi; else `current`.
    double angle(const QString &name, const QString &text, double current);

    // Keeps a refusal found after the values were read, unless one is kept already.
    void refuse(const QString &refusal);
    // Why the document cannot be built; empty when every value read fits.
    const QString &refusal() const { return m_refusal; }

private:
    QString m_refusal;
};
