/*
 * Collects the span of a host element's facet vertices along one axis, optionally only at the
 * vertices that lie at a given coordinate of another axis.
 */
#include "support/SolidExtent.h"

#include "simhost/SimGeometry.h"

#include <algorithm>
#include <cmath>

// low starts at 1e300 and high at -1e300, so the first value sets both; with no value added, low
// stays above high.
void SolidExtent::add(double value)
{
    low = std::min(low, value);
    high = std::max(high, value);
}

SolidExtent solidExtent(const SimHost &host, SyElementId id, double HostXYZ::*axis, double HostXYZ::*atAxis,
                        double at)
{
    SolidExtent extent;
    for (const SimGeometry::Facet &facet : host.facets(id)) {
        for (const HostXYZ &p : facet.outline) {
            // With atAxis null every vertex counts; otherwise only those within 1e-6 of at, e.g.
            // at 0 keeps 0.0000005 and drops 0.01.
            if (!atAxis || std::abs(p.*atAxis - at) < 1e-6)
                extent.add(p.*axis);
        }
    }
    return extent;
}
