#pragma once

// A point or an axis of a host element, read through one of the geometry controller's getters.

#include "syapi3d/SyAPI3D.h"

using HostPointGetter = HostXYZ *(ISyAPI3DGeometryController::*)(SyElementId, HostXYZ *);

// The value the getter gives for the element; the origin without a controller.
HostXYZ readHostPoint(ISyAPI3DGeometryController *geometry, HostPointGetter getter, SyElementId element);
