// The text of call arguments as the call recorder keeps them.
#pragma once

#include "simhost/SimElementIdList.h"
#include "simhost/SimString.h"
#include "simhost/SimVertexList.h"
#include "windows/WideText.h"

#include <QStringList>

#include <type_traits>

namespace SimCallText {

// Numbers of every arithmetic type go through QString::number. enable_if keeps this template out
// of the overload set for other types, so points, pointers and lists reach the overloads below.
template <class T>
std::enable_if_t<std::is_arithmetic_v<T>, QString> of(T value)
{
    return QString::number(value);
}
// Text is written between quote marks, so an empty name still shows up as an argument.
inline QString of(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
inline QString of(const char16_t *text) { return of(wideText(text)); }
inline QString of(const HostXYZ &p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z);
}
// A null point or list is written as null rather than read.
inline QString of(const HostXYZ *p) { return p ? of(*p) : QStringLiteral("null"); }
inline QString of(const ISyAPI3DElementIDList *list)
{
    if (!list)
        return QStringLiteral("null");
    QStringList ids;
    for (SyElementId id : idsOf(list))
        ids << QString::number(id);
    return QLatin1Char('[') + ids.join(QLatin1String(", ")) + QLatin1Char(']');
}
inline QString of(const ISyAPI3DVertexList *list)
{
    if (!list)
        return QStringLiteral("null");
    QStringList points;
    for (const HostXYZ &p : pointsOf(list))
        points << of(p);
    return QLatin1Char('[') + points.join(QLatin1String(", ")) + QLatin1Char(']');
}

// Formats each argument with the matching overload of and joins the results with comma and space:
// join(3, 5) gives "3, 5".
template <class... T>
QString join(const T &...values)
{
    const QStringList parts{of(values)...};
    return parts.join(QLatin1String(", "));
}

} // namespace SimCallText
