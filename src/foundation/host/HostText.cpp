#include "foundation/host/HostText.h"

#include "syapi3d/SyAPI3D.h"

QString hostText(const ISyAPI3DString *text)
{
    if (!text || !text->data())
        return QString();
    return QString::fromUtf16(text->data());
}
