// Texts crossing the host API: the host's strings are zero-terminated UTF-16.
#pragma once

#include <QString>

class ISyAPI3DString;

// A copy of a host string, unit for unit (no byte-order mark is looked for); empty for a null
// string.
QString hostText(const ISyAPI3DString *text);

// The text as zero-terminated UTF-16 for the host, valid while `text` lives unchanged.
inline const char16_t *hostChars(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}
