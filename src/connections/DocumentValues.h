#pragma once

// The one reader of the numbers of a connection document, as the parts use them: counts that
// are whole numbers in their range, lengths in metres turned into millimetres that are finite
// numbers of their kind (a size above 0, a distance of 0 or more, an offset either way) within
// the sane bound, angles in radians within a half turn either way. The first value that is none
// of these (blank, "0,5", "0x10", "99999999999", a count of 0 where a part needs one, a size of
// "-0") is kept as the refusal of the document (documentValueRefusal); the field it was read for
// keeps its earlier value.

#include "connections/DocumentField.h"
#include "connections/DocumentRefusals.h"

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
    // A length of a part the design lacks: kept, unused, as any length within the sane bound.
    double unusedLength(const QString &name, const QString &text, double current);

    // The value of the field read from its text into the owner, as its kind says: a length of a
    // part the owner's design lacks as an unused one, a count from 1, a code through its codec,
    // a flag "True" or not, a plain number as it stands (0 for none).
    template <class Owner>
    void read(const DocumentField<Owner> &field, Owner &owner, const QString &text);

    // Keeps a refusal found after the values were read, unless one is kept already.
    void refuse(const QString &refusal);
    // Why the document cannot be built; empty when every value read fits.
    const QString &refusal() const { return m_refusal; }

private:
    static double plainNumber(const QString &text);
    static bool flag(const QString &text);

    QString m_refusal;
};

template <class Owner>
void DocumentValues::read(const DocumentField<Owner> &field, Owner &owner, const QString &text)
{
    using Value = typename DocumentField<Owner>::Value;
    const QString name = QLatin1String(field.name);
    switch (field.value) {
    case Value::Length: {
        double &length = *field.number(owner);
        length = field.isUsedBy(owner) ? this->length(name, text, field.kind, length) : unusedLength(name, text, length);
        break;
    }
    case Value::Number: *field.number(owner) = plainNumber(text); break;
    case Value::Count: *field.whole(owner) = count(name, text, 1, *field.whole(owner)); break;
    case Value::Code: *field.whole(owner) = field.codeOfText(text); break;
    case Value::Flag: *field.flag(owner) = flag(text); break;
    }
}

// The millimetres of a length in metres; a length beyond the sane bound, or none, is 0.
double boundedMillimetres(double metres);
