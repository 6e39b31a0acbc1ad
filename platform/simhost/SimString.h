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
