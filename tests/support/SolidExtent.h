// Where a solid of the simulated host lies along one global axis: the lowest and highest value
// of its facets' vertices.
#pragma once

#include "simhost/SimHost.h"

struct SolidExtent
{
    double low = 1e300;
    double high = -1e300;

    void add(double value);
    double middle() const { return (low + high) / 2.0; }
};

// The extent of the element's facets along x, y or z (&HostXYZ::x ...); only the vertices lying
// at `at` along the other axis `atAxis` when one is given.
SolidExtent solidExtent(const SimHost &host, SyElementId id, double HostXYZ::*axis,
                        double HostXYZ::*atAxis = nullptr, double at = 0.0);
