// The host's answers to "do these two elements collide" and "are they in contact", kept for one
// study: every study empties both when it is built, the host-access helpers fill them.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QMap>
#include <QPair>

// A pair of element ids, the smaller first, so that both orders share one entry.
using ElementPair = QPair<SyElementId, SyElementId>;
ElementPair elementPair(SyElementId a, SyElementId b);

extern QMap<ElementPair, bool> collisionCache;
extern QMap<ElementPair, bool> contactCache;

void clearContactCaches();
