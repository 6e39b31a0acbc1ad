/*
 * Reads a point through a geometry-getter member pointer; without a controller, the default point.
 */
#include "foundation/host/HostPoints.h"

HostXYZ readHostPoint(ISyAPI3DGeometryController *geometry, HostPointGetter getter, SyElementId element)
{
    HostXYZ point;
    if (geometry)
        (geometry->*getter)(element, &point);
    return point;
}
