/*
 * Builds a facet with the given index by pushing each node's coordinates in list order.
 */
#include "model/VertexFacet.h"

VLFacet3D facetFromVertices(const VertexList &vertices, int index)
{
    VLFacet3D facet(index);
    for (const Vertex *vertex : vertices)
        facet.pushVertex(vertex->x(), vertex->y(), vertex->z());
    return facet;
}
