#include "connections/DocumentRefusals.h"

#include "foundation/vocabulary/CTranslate.h"

#include <algorithm>
#include <cmath>

namespace {

// The digits a number of a refusal is shown in, and the most a double has.
constexpr int kShownDigits = 12;
constexpr int kRoundTripDigits = 17;

QString documentNumberText(double value) { return QString::number(value, 'g', kShownDigits); }

// A length (mm) in metres as a refusal shows it beside its range (mm), which it measures either
// way: in the digits of every number it shows, and in as many more as tell it from a bound it is
// not, so that a value a hair beyond a bound never reads as the bound itself.
QString metresBeside(double millimetres, double lowest, double highest)
{
    const double size = std::abs(millimetres) / 1000.0;
    const auto tellsFrom = [&](int digits, double bound) {
        return size == bound / 1000.0 || QString::number(size, 'g', digits) != documentNumberText(bound / 1000.0);
    };
    int digits = kShownDigits;
    while (digits < kRoundTripDigits && !(tellsFrom(digits, lowest) && tellsFrom(digits, highest)))
        ++digits;
    return QString::number(millimetres / 1000.0, 'g', digits);
}

} // namespace

QString documentValueRefusal(const QString &name, const QString &shown, double lowest, double highest,
                             bool aboveLowest)
{
    const CTranslate *translate = CTranslate::instance();
    const QString &text = aboveLowest ? translate->documentSizeRefused : translate->documentValueRefused;
    return text.arg(name, shown, documentNumberText(lowest), documentNumberText(highest));
}

qint64 countFittingOn(double length, double pitch)
{
    if (!std::isfinite(length) || !(length > 0.0))
        return maximumConnectionCount;
    if (!(pitch > 0.0) || !std::isfinite(pitch))
        return 1;
    const double whole = std::floor((length + connectionLengthTolerance) / pitch);
    return whole >= double(maximumConnectionCount) ? maximumConnectionCount : qint64(whole) + 1;
}

QString countRefusal(const QString &name, qint64 count, qint64 minimum, qint64 maximum)
{
    if (count >= minimum && count <= maximum)
        return QString();
    return documentValueRefusal(name, QString::number(count), double(minimum), double(maximum));
}

QString countRefusal(const QString &name, qint64 count, qint64 maximum)
{
    return countRefusal(name, count, 0, maximum);
}

QString lengthRefusal(const QString &name, const QString &text, double length, LengthKind kind)
{
    const bool fits = kind == LengthKind::Size       ? length > smallestPartSize
                      : kind == LengthKind::Distance ? length >= 0.0
                                                     : length >= -maximumConnectionLength;
    if (fits && length <= maximumConnectionLength)
        return QString();
    const double lowest = kind == LengthKind::Offset ? -maximumConnectionLength
                        : kind == LengthKind::Size   ? smallestPartSize
                                                     : 0.0;
    return documentValueRefusal(name, shownValue(text), lowest / 1000.0, maximumConnectionLength / 1000.0,
                                kind == LengthKind::Size);
}

QString spanRefusal(const QString &name, double length, double highest)
{
    if (length <= highest)
        return QString();
    return documentValueRefusal(name, metresBeside(length, 0.0, highest), 0.0, highest / 1000.0);
}

QString pitchRefusal(const QString &name, double pitch)
{
    return lengthRefusal(name, metresBeside(pitch, smallestPartSize, maximumConnectionLength), pitch, LengthKind::Size);
}

QString spacingRefusal(const QString &name, double spacing, double least)
{
    if (std::abs(spacing) >= least && std::abs(spacing) <= maximumConnectionLength)
        return QString();
    return documentValueRefusal(name, metresBeside(spacing, least, maximumConnectionLength), least / 1000.0,
                                maximumConnectionLength / 1000.0, true);
}

QString shownValue(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("\"\"") : text;
}
