/*
 * Computes how many evenly pitched items fit on a length, and builds the refusal text for a count
 * outside its range.
 */
#include "connections/DocumentCounts.h"

#include "foundation/vocabulary/CTranslate.h"

#include <algorithm>
#include <cmath>

namespace {

// Lengths that agree within this (mm) fit.
constexpr double kTolerance = 1e-6;

} // namespace

qint64 countFittingOn(double length, double pitch)
{
    if (!(pitch > 0.0) || !std::isfinite(length) || !std::isfinite(pitch) || length < 0.0)
        return 1;
    // The tolerance keeps an exact multiple from being lost to rounding: a length of 150 with a
    // pitch of 50 gives floor(3) + 1 = 4 items.
    const double whole = std::floor((length + kTolerance) / pitch);
    return whole >= double(maximumConnectionCount) ? maximumConnectionCount : qint64(whole) + 1;
}

QString countRefusal(const QString &name, qint64 count, qint64 maximum, qint64 minimum)
{
    if (count >= minimum && count <= maximum)
        return QString();
    return CTranslate::instance()->documentCountRefused.arg(name, QString::number(count), QString::number(maximum));
}
