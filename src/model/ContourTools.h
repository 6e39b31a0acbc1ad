#pragma once

// Helpers shared by faces and envelopes: node chains along their contours and
// the Face element of the exchange file that both write.

#include "geometry/VLFacet3D.h"
#include "model/EdgeRef.h"
#include "model/Vertex.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QVector>

// Inserts into the chain the nodes of `nodes` that lie on its segments, each
// run in order of its distance from the segment start. The segments are the
// consecutive pairs; with `closingSegment` also the pair (last, first), whose
// nodes go after the last node. The inserted sub-segments are not examined
// again. Every segment examined consumes an edge id (a temporary edge).
void insertNodesOnChain(VertexList &chain, const VertexList &nodes, bool closingSegment);

// Appends to the parent <Face Id=".." Name=".." Color=".."/> and returns it.
XmlElement appendFaceElement(XmlDocument &document, XmlElement &parent, qint64 id,
                              const QString &name, int color);

// Appends inside the face one <IdEdge Sense="1|-1">id</IdEdge> per exported
// edge of the list; with holeIndex >= 0 only the edges of that hole.
void appendEdgeReferences(XmlDocument &document, XmlElement &face,
                          const QVector<EdgeRef> &edges, int holeIndex = -1);

// Whether every coordinate is a finite number.
bool isFinitePoint(const HostXYZ &point);
// Whether the facet's origin, normal and every corner are finite.
bool isFiniteFacet(const VLFacet3D &facet);
