// Cross sections along a host element whose depth varies along its length (tapered, curved,
// notched or haunched), measured on the outline of its side face.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QList>

class Section;

// True when the element may be treated as a prism: its volume is within 15 % of its bounding
// prism less a right-angled end cut of height x height. True for a null controller, the element
// id -1 and an element without volume.
bool isCompactElement(ISyAPI3DGeometryController *geometry, SyElementId element);

// The element's depth samples sorted along it: Sections filled from the element whose h and
// position are the depth first measured at an outline point and its middle, hEnd and endPosition
// the last one. Empty without a profile outline. The caller owns the sections.
QList<Section *> crossSectionsAlongElement(ISyAPI3DControllerFactory *factory, SyElementId element);
