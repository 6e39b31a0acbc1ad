#pragma once

// The numbers of one connection document as the parts use them: counts that are whole numbers
// in their range, lengths in metres turned into millimetres that are finite numbers of their
// kind within the sane bound. The first value that is none of these (blank, "0,5", "0x10",
// "99999999999", a count of 0 where a part needs one) is kept as the refusal of the document;
// the field it was read for keeps its earlier value.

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
    // The number the text gives as it stands (an angle), from `lowest` to `highest`; else
    // `current`.
    double number(const QString &name, const QString &text, double lowest, double highest, double current);

    // Keeps a refusal found after the values were read, unless one is kept already.
    void refuse(const QString &refusal);
    // Why the document cannot be built; empty when every value read fits.
    const QString &refusal() const { return m_refusal; }

private:
    QString m_refusal;
};
