/*
 * Builds a facet from each outline in the list, skips those that are invalid or not perpendicular
 * to the direction, and returns the one with the largest origin-fan area, owned by the caller.
 */
#include "eskol/LargestFacet.h"

#include "geometry/VLFacet3D.h"

std::unique_ptr<VLFacet3D> largestFacetNormalTo(const ISyAPI3DFacetList *facets, const VLVector3D &direction)
{
    std::unique_ptr<VLFacet3D> largest;
    double largestArea = 0.0;
    const int count = facets ? facets->count() : 0;
    for (int i = 0; i < count; ++i) {
        auto facet = std::make_unique<VLFacet3D>(facets->getOutline(i), i);
        if (!facet->isValid() || !facet->isPerpendicularTo(direction))
            continue;
        const double area = facet->originFanArea();
        if (area > largestArea) {
            largestArea = area;
            largest = std::move(facet);
        }
    }
    return largest;
}
