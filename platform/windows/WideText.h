// Texts that cross a binary interface as zero-terminated UTF-16 (wide strings of the host's
// plug-in API and of the component-object calls).
#pragma once

#include <QString>

// A copy of the wide string, unit for unit; a null string for a null pointer. No byte-order mark
// is looked for: a leading U+FEFF or U+FFFE is a character of the text (QString::fromUtf16 would
// drop the one and read the rest byte-swapped after the other).
QString wideText(const char16_t *units);
