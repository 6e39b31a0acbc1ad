#pragma once

// A wall, roof or floor element of the host taken into the 3D model as a
// plate: an open outline of model nodes (the last node is followed by the
// first) with open hole contours, the edges that bound it, the element's
// thickness and local axes, and the envelopes it touches. It is written in
// the Face format, each hole as a face of its own. The envelope owns only its
// lists; the study owns the nodes, edges and facets.

#include "geometry/VLFacet3D.h"
#include "model/CEskolObject.h"
#include "model/EdgeRef.h"
#include "model/Vertex.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class Envelop;
class SupportTable;
class VertexIndex;

using EnvelopList = QList<Envelop *>;

class Envelop : public CEskolObject
{
public:
    // Reads the element's name and local axes from the host.
    Envelop(ISyAPI3DControllerFactory *factory, VLFacet3D *facet, VLFacet3D *referenceFacet,
            SyElementId elementId, int number, double thickness);
    ~Envelop() override;

    SyElementId elementId() const { return m_elementId; }
    double thickness() const { return m_thickness; }
    QString name() const { return m_name; }
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index) { m_groupIndex = index; }
    HostXYZ xAxis() const { return m_xAxis; }
    HostXYZ yAxis() const { return m_yAxis; }
    HostXYZ zAxis() const { return m_zAxis; }

    VLFacet3D *getFacet() const { return m_facet; }
    const EnvelopList &adjacent() const { return m_adjacent; }
    void addAdjacent(Envelop *envelop);

    // Appends the reference unless the same edge with the same sense is there.
    void addEdge(Edge *edge, bool sense);
    int edgeCount() const { return m_edges.size(); }
    const QVector<EdgeRef> &edges() const { return m_edges; }

    VertexList getOutline() const { return m_outline; }
    QList<VertexList> getHoles() const { return m_holes; }
    void addHole(const VertexList &hole);
    void addOutlineVertex(Vertex *node);
    // Drops the node from the outline and the holes; true when it was there.
    bool removeVertex(const Vertex *vertex);
    // Inserts the node ahead of the first occurrence of `before`; false when
    // the node is in the outline already or `before` is not.
    bool insertOutlineVertexBefore(Vertex *node, Vertex *before);

    // +infinity / the lowest double for an empty outline.
    double minOutlineZ() const;
    double maxOutlineZ() const;
    // The nearest outline or hole node within 1 mm in x and y, strictly below
    // (above) the node; the first met among equal distances; null when none.
    Vertex *nearestVertexBelow(const Vertex *node) const;
    Vertex *nearestVertexAbove(const Vertex *node) const;
    // The nearest foot of the node on an outline segment (the closing segment
    // excepted): the foot and the segment's end node, ahead of which the
    // caller inserts the node.
    bool closestPointOnOutline(const Vertex *node, HostXYZ &point, Vertex *&next) const;

    // Gives every node the rounded common x (else y, else z) when the whole
    // outline lies within 0.01 mm of one axis plane.
    void alignToAxisPlane();
    void insertNodesOnContours(const VertexList &nodes);
    // Every envelope of the list not yet grouped whose facet lies in this
    // plane joins the group and takes this plane.
    void assignCoplanarGroup(const EnvelopList &envelops, int group);
    // Moves the facet's corners onto the planes of the touching envelopes.
    void trimToAdjacentPlanes();
    // Brings the base (and the openings) down to the lowest outline level and,
    // when that is the study's lowest level (within 500 mm), supports it.
    // New nodes are appended to the study's nodes.
    void addBaseSupports(VertexList &studyNodes, double lowestZ, SupportTable *restraint,
                         SupportTable *nodalTable);
    // The same with the index of the study's nodes that the study keeps over
    // all its envelopes; new nodes are appended to the nodes and to the index.
    void addBaseSupports(VertexList &studyNodes, VertexIndex &studyIndex, double lowestZ,
                         SupportTable *restraint, SupportTable *nodalTable);
    // Draws the envelope into the host as a surface with its openings, copying
    // colour, name, material, group, subgroup and user attributes; the new
    // surface is appended to `created`. A refused outline makes the envelope
    // inactive; a refused surface adds nothing.
    void createSylvorEnvelop(ISyAPI3DElementIDList *created);

    // The outline face and one face per hole; false (nothing written) when
    // inactive or the facet is not a valid plane.
    bool writeXml(XmlDocument &document, XmlElement &parent) const;

private:
    Vertex *nearestVertexVertically(const Vertex *node, bool below) const;
    void setAxisCoordinate(int axis, double value);
    bool axisTarget(const VLPoint3D &corner, const Envelop &other, VLPoint3D &target) const;
    void trimCornerAcross(VLPoint3D *corner, const Envelop &other) const;
    double contactReach(const Envelop &other) const;
    // The feet of the nodes at z, looked up together; a node missing has no foot yet.
    QHash<const Vertex *, Vertex *> knownFeet(const VertexList &nodes, double z,
                                              const VertexIndex &studyIndex) const;
    Vertex *footAt(Vertex *node, double z, const QHash<const Vertex *, Vertex *> &known,
                   VertexList &studyNodes, VertexIndex &studyIndex) const;
    void insertOnOutlineIfMissing(Vertex *node);
    void supportOutlineNodeAt(const Vertex *node, SupportTable *restraint,
                              SupportTable *nodalTable);
    SyElementId createHostSurface(const ISyAPI3DVertexList *points) const;
    void copyAttributesTo(const ISyAPI3DElementIDList *surface) const;

    SyElementId m_elementId;
    double m_thickness;
    QString m_name;
    int m_groupIndex = -1;
    HostXYZ m_xAxis;
    HostXYZ m_yAxis;
    HostXYZ m_zAxis;
    VLFacet3D *m_facet;
    VLFacet3D *m_referenceFacet;
    EnvelopList m_adjacent;
    QVector<EdgeRef> m_edges;
    VertexList m_outline;
    QList<VertexList> m_holes;
};

// Over the outlines of the active envelopes, the node nearest to the given
// one (itself excepted); the last met among equal distances; null when none.
Vertex *findNearestEnvelopVertex(const EnvelopList &envelops, const Vertex *node);
Envelop *findEnvelopByElementId(const EnvelopList &envelops, SyElementId elementId);
// Numbers the groups of coplanar envelopes 0, 1, 2 ... in list order.
void groupCoplanarEnvelops(const EnvelopList &envelops);

// A new host point list of the nodes' positions, leaving out each point less
// than 10 mm from the one appended last (the first is always appended).
ISyAPI3DVertexList *buildHostPolygon(ISyAPI3DControllerFactory *factory, const VertexList &nodes);
// At least three points, and from the fourth on every point in the plane of
// the first three (or of the first non-collinear ones).
bool isValidHostPolygon(const ISyAPI3DVertexList *points);
