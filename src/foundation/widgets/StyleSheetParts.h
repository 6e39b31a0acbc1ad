#pragma once

// Small fragments shared by the style-sheet builders; not for other callers.

#include <QString>

namespace StyleSheetParts {

// A point size followed by "pt " (the family comes next in a font declaration).
inline QString pointSize(int size)
{
    return QString::number(size) + QStringLiteral("pt ");
}

// The value, or the fallback when the value has no characters.
inline QString orDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace StyleSheetParts
