#include "foundation/host/HostText.h"

#include "syapi3d/SyAPI3D.h"

#include <string>

QString hostText(const ISyAPI3DString *text)
{
    if (!text || !text->data())
        return QString();
    // Every unit is a character of the text: a leading U+FEFF or U+FFFE is no byte-order mark
    // (QString::fromUtf16 would take it as one, and drop it or swap the bytes of the rest).
    const char16_t *data = text->data();
    return QString(reinterpret_cast<const QChar *>(data), int(std::char_traits<char16_t>::length(data)));
}
