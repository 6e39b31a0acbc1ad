#include "foundation/host/ContactCaches.h"

QMap<ElementPair, bool> collisionCache;
QMap<ElementPair, bool> contactCache;

ElementPair elementPair(SyElementId a, SyElementId b)
{
    return a < b ? ElementPair(a, b) : ElementPair(b, a);
}

void clearContactCaches()
{
    collisionCache.clear();
    contactCache.clear();
}
