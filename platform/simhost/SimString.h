// A host string: a copy of the text as zero-terminated UTF-16.
#pragma once

#include "simhost/SimHostObject.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>

#include <string>

class SimString : public ISyAPI3DString, public SimHostObject
{
public:
    explicit SimString(const QString &text)
        : m_text(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()))
    {
    }
    const char16_t *data() const override { return m_text.c_str(); }

private:
    std::u16string m_text;
};

// The text of a UTF-16 argument handed to the host (empty for null), unit for unit: a leading
// U+FEFF or U+FFFE is a character of the text, not a byte-order mark.
inline QString fromHostText(const char16_t *text)
{
    if (!text)
        return QString();
    return QString(reinterpret_cast<const QChar *>(text), int(std::char_traits<char16_t>::length(text)));
}
