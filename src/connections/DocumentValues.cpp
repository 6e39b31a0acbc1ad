/*
 * Parses the texts of a connection document into counts, lengths and angles, checking each against
 * its bound and keeping only the first refusal in the reader. A value that fails leaves the
 * caller's current value in place, so a bad document never zeroes a field but still reports why it
 * cannot be built.
 */
#include "connections/DocumentValues.h"

#include "foundation/services/StringHelpers.h"

#include <cmath>
#include <limits>

namespace {

// The number the text gives in the document's own notation; NaN when it gives none.
double documentNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

int DocumentValues::count(const QString &name, const QString &text, int minimum, int current)
{
    bool ok = false;
    // The count is read in base 10 and 64 bits, so "0x10" is refused, and a huge count is compared
    // against the bound before it is narrowed to int.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (ok && value >= minimum && value <= maximumConnectionCount)
        return int(value);
    refuse(documentValueRefusal(name, shownValue(text), minimum, double(maximumConnectionCount)));
    return current;
}

double DocumentValues::length(const QString &name, const QString &text, LengthKind kind, double current)
{
    // A text with no number gives NaN here, which stays NaN after the multiplication.
    const double millimetres = documentNumber(text) * 1000.0;
    // No number at all lies beyond every bound.
    const double checked = std::isnan(millimetres) ? std::numeric_limits<double>::infinity() : millimetres;
    const QString refusal = lengthRefusal(name, text, checked, kind);
    if (refusal.isEmpty())
        return millimetres;
    refuse(refusal);
    return current;
}

double DocumentValues::angle(const QString &name, const QString &text, double current)
{
    const double value = documentNumber(text);
    // A NaN from an unreadable text fails both comparisons and is refused.
    if (value >= -M_PI && value <= M_PI)
        return value;
    refuse(documentValueRefusal(name, shownValue(text), -M_PI, M_PI));
    return current;
}

double DocumentValues::unusedLength(const QString &name, const QString &text, double current)
{
    // Offset is the widest kind, so any length from -100 m to 100 m is accepted.
    return length(name, text, LengthKind::Offset, current);
}

double DocumentValues::plainNumber(const QString &text) { return finiteNumber(text); }

bool DocumentValues::flag(const QString &text) { return text == QLatin1String("True"); }

void DocumentValues::refuse(const QString &refusal)
{
    // Later refusals are dropped, so the report names the first bad value.
    if (m_refusal.isEmpty())
        m_refusal = refusal;
}

double boundedMillimetres(double metres)
{
    const double millimetres = metres * 1000.0;
    // A non-finite length, or one beyond 100 m either way, gives 0 without any refusal.
    return std::isfinite(millimetres) && std::abs(millimetres) <= maximumConnectionLength ? millimetres : 0.0;
}
