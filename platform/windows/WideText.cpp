/*
 * Copies zero-terminated UTF-16 into a QString, measuring up to the terminator.
 */
#include "windows/WideText.h"

#include <string>

QString wideText(const char16_t *units)
{
    if (!units)
        return QString();
    return QString(reinterpret_cast<const QChar *>(units), int(std::char_traits<char16_t>::length(units)));
}
