/*
 * Copies a host string through wideText; a null string gives an empty QString.
 */
#include "foundation/host/HostText.h"

#include "syapi3d/SyAPI3D.h"
#include "windows/WideText.h"

QString hostText(const ISyAPI3DString *text)
{
    return text ? wideText(text->data()) : QString();
}
