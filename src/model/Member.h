#pragma once

// A bar of the analysis model: a beam, column, rafter, purlin, chord or brace
// read from one host element, or a bar the study makes itself when it splits
// or completes the structure. A member owns none of the objects it points to:
// its nodes, edges, tables and the members it is linked to belong to the study.

#include "model/CEskolObject.h"
#include "model/EdgeRef.h"
#include "model/Vertex.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class AttributeTable;
class Configuration;
class Edge;
class Material;
class PropTable;
class Section;
class VariableSection;
class VLFacet3D;

class Member : public CEskolObject
{
public:
    // A straight member between two end nodes; the nodes come in point order.
    Member(ISyAPI3DControllerFactory *factory, SyElementId elementId, Vertex *a, Vertex *b,
           const HostXYZ &xAxis, const HostXYZ &yAxis, const HostXYZ &zAxis, int number,
           Configuration *configuration, int curved);
    // A member along a node list, kept in the list's order.
    Member(ISyAPI3DControllerFactory *factory, SyElementId elementId, VertexList nodes,
           const HostXYZ &xAxis, const HostXYZ &yAxis, const HostXYZ &zAxis, int number,
           Configuration *configuration, int curved);
    ~Member() override;

    Member(const Member &) = delete;
    Member &operator=(const Member &) = delete;

    // 9 for a bent straight member, 10 while its profile or a join is unresolved,
    // otherwise the palette colour of the element's host colour.
    int color() const override;
    // Also sets the export flag of every edge of the member.
    void setActive(bool active) override;

    // --- Accessors -------------------------------------------------------

    SyElementId getElementId() const { return m_elementId; }
    HostXYZ getXAxis() const { return m_xAxis; }
    HostXYZ getYAxis() const { return m_yAxis; }
    HostXYZ getZAxis() const { return m_zAxis; }
    int isCurved() const { return m_curved; }
    void setCurved(int curved) { m_curved = curved; }
    bool isBuiltFromEnds() const { return m_builtFromEnds; }
    bool isBent() const { return m_bent; }
    void setBent(bool bent) { m_bent = bent; }
    // Curved 0, built from its two ends and bent.
    bool needsStraightening() const;

    VertexList getVertices() const { return m_nodes; }
    const VertexList &nodes() const { return m_nodes; }
    void setVertices(VertexList nodes) { m_nodes = std::move(nodes); }
    int nodeCount() const { return m_nodes.size(); }
    bool holdsVertex(const Vertex *vertex) const;
    // With more than i nodes: i = 0 the first, i = 2 the second, any other i the
    // last node; null otherwise.
    Vertex *getVertex(int i) const;
    // 0 the first node, 1 the last; null otherwise and without nodes.
    Vertex *getEndVertex(int i) const;
    // The unit vector from the first to the last node; zero with fewer than two
    // nodes or when they coincide.
    HostXYZ axisDirection() const;

    QVector<EdgeRef> getEdges() const { return m_edges; }
    int edgeCount() const { return m_edges.size(); }
    void addEdge(Edge *edge, bool sense);
    void insertEdgeFront(Edge *edge, bool sense);
    // The sum of the edge lengths; without edges the distance of the end nodes.
    double length() const;

    void addTable(PropTable *table) { m_tables.append(table); }
    const QVector<PropTable *> &tables() const { return m_tables; }
    Section *findSection() const;
    VariableSection *findVariableSection() const;
    Material *findMaterial() const;
    // Puts the table in the place of the first Section; nothing without one.
    void replaceSection(PropTable *table);
    // The Section's height, else the mean height of the variable section, else 0.
    double sectionHeight() const;

    AttributeTable *attributeTable() const { return m_attributeTable; }
    void setAttributeTable(AttributeTable *table) { m_attributeTable = table; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Makes the two members each other's twin.
    void setTwin(Member *other);
    Member *getTwin() const { return m_twin; }
    bool hasTwin() const { return m_twin != nullptr; }
    // Sets the level of the member and of its twin.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    // A mark the contact analysis sets on the members it has reached.
    void setMark(bool mark) { m_mark = mark; }
    bool isMarked() const { return m_mark; }

    void setCreatesHostAxis(bool flag) { m_hostAxis = flag; }
    bool createsHostAxis() const { return m_hostAxis; }
    // The load attribute texts PH0, PV0, PV1, PT0, PT1 for i = 0 to 4; empty otherwise.
    QString userAttribute(int i) const;

    // Link lists, each member at most once (the link operations keep them).
    QList<Member *> &links() { return m_links; }
    const QList<Member *> &links() const { return m_links; }
    QList<Member *> &linksKind0() { return m_linksKind0; }
    const QList<Member *> &linksKind0() const { return m_linksKind0; }
    QList<Member *> &linksKind1() { return m_linksKind1; }
    const QList<Member *> &linksKind1() const { return m_linksKind1; }
    QList<Member *> &contacts() { return m_contacts; }
    const QList<Member *> &contacts() const { return m_contacts; }
    // Element ids of members joined through a node lying on this member only.
    QList<SyElementId> &joinedElements() { return m_joinedElements; }
    const QList<SyElementId> &joinedElements() const { return m_joinedElements; }

    // --- Exchange file ---------------------------------------------------

    // <Member Id Name Color> with its exported edges; nothing when inactive.
    bool writeXml(XmlDocument &document, XmlElement &parent) const;
    // <Map><IdObject Type="Member">id</IdObject><IdTable>..</IdTable></Map>.
    bool writeAttributeMapXml(XmlDocument &document, XmlElement &parent) const;
    // <Map><IdObject Type="Member">id</IdObject> and the references of the tables.
    bool writePropMapXml(XmlDocument &document, XmlElement &parent) const;

    // Draws the node polyline as host lines, appended to `lines`; a member
    // drawn in a warning colour is appended to `flagged`. False (nothing
    // drawn) with fewer than two nodes.
    bool createHostAxis(ISyAPI3DElementIDList *lines, ISyAPI3DElementIDList *flagged) const;

    // --- Node list -------------------------------------------------------

    // Sort keys = distance from the first node; stable sort by them.
    void refreshNodeOrder();
    // Adds the vertex unless a node lies at its place (which then takes over a
    // locked vertex's supports): between the ends at the back, outside them at
    // the nearer end. True when added.
    bool addVertexInOrder(Vertex *vertex);
    // addVertexInOrder, the order refreshed, and the supports of an extended
    // end moved to the new end.
    bool insertVertex(Vertex *vertex);
    // insertVertex on the member and on its twin; the member's result.
    bool insertVertexAndTwin(Vertex *vertex);
    bool replaceVertex(Vertex *oldVertex, Vertex *newVertex);
    // Inserts the listed vertices that lie on the member's segments.
    void insertVerticesOnAxis(const VertexList &vertices);
    // Drops the vertex (marked removed) from the member, its twin and, when
    // asked, the linked members. Always false.
    bool removeNode(Vertex *vertex, bool alsoFromLinked);
    // Drops the unlocked inner nodes no other active member holds (and created
    // by no join unless alsoJoinNodes). Only for members built from their ends.
    bool removeFreeInnerNodes(bool alsoJoinNodes);
    // The end node dropped when its segment is shorter than minLength (or
    // equal to it, or a short kink); null otherwise.
    Vertex *dropShortEndSegment(bool atEnd, int minLength);
    bool mergeNearbyNodes(int distance);

    QList<Member *> linkedMembersHolding(const Vertex *vertex) const;
    // 1 + the active linked members holding the vertex.
    int countMembersAt(const Vertex *vertex) const;
    int countSharedNodes() const;
    // The n-th shared node counted from 1, the last one for n = 0, or null.
    Vertex *sharedNodeAt(int n, int &count) const;
    Vertex *singleSharedNode(const Member *other) const;
    bool isMovableNode(const Vertex *vertex) const;
    bool innerNodesMovable() const;
    Vertex *nearestJointNode(const Vertex *vertex, int minMembers, double maxDistance) const;
    // The ids of the two nodes nearest to the other member. False (ids left as
    // they are) when this member has no nodes.
    bool nearestNodeIds(const Member *other, int &id1, int &id2) const;
    void collectFaceNumbers(QSet<qint64> &faceNumbers, SyElementId owner) const;
    double meanNodeZ() const;
    double maxNodeZ() const;

    // --- Shape -----------------------------------------------------------

    // Whether a node lies off the line from the vertex along the direction;
    // stored as `bent` when the member has more than one shared node.
    bool checkBent(const Vertex *vertex, const HostXYZ &direction);
    bool isHorizontal() const;
    bool isHorizontalWithVerticalZ() const;
    bool isVertical() const;
    bool alignNodesOnLine(const Vertex *from, const Vertex *to);
    bool projectNodesOntoPlane(const VLFacet3D &facet);
    bool closestPointOnAxis(const Vertex *vertex, HostXYZ &point) const;
    HostXYZ projectOntoAxis(const Vertex *vertex) const;
    bool isAlignedWithZ(const Member *other) const;
    bool isAlignedWithY(const Member *other) const;

    // --- Links, joins and fusion (MemberLinks.cpp) ------------------------

    // Links with the kind the touch tests give (a shared end node or a declared contact, else
    // the host's contact, else its collision), together with the twins; false when nothing
    // touches.
    bool linkIfTouching(Member *other);
    // Always links, with the twins: kind 0 only when the host reports contact and no node or
    // declared contact joins them.
    bool linkWith(Member *other);
    // Links this member with the other, its twin with the other, and this member with the
    // other's twin.
    void linkWithTwins(Member *other, int kind);
    // Kind 2: any link; 0 and 1: a link of that kind; false for any other kind or no member.
    bool isLinkedTo(const Member *other, int kind) const;
    // Declares the members of the list (this one aside) as touching this one, each once.
    void addContacts(const QList<Member *> &list);
    // An end node of one member is an end node of the other.
    bool sharesEndNode(const Member *other) const;
    // The two members are the halves of one doubled bar: parallel, the same material and
    // section (square or rectangular), nearly the same length, side by side closer than four
    // widths, and, when the study asks, crossed by a common member.
    bool canMergeWith(Member *other, const QList<Member *> &list);
    // The parts-connection rule: either name empty, or the other's name among those this name
    // may connect to.
    bool namesMayConnect(const Member *other, const QMap<QString, QStringList> &nameMap) const;

    // Joins pending on this member: add appends the id (also when present), removal drops
    // every entry of it.
    void setJoinedElement(SyElementId id, bool add);
    bool hasJoinedElements() const;
    int joinedElementCount() const;
    // Entry i counted from 1; 0 out of range.
    SyElementId joinedElementAt(int i) const;
    // Inserts the vertex into this member and its twin.
    void insertJoinVertex(Vertex *vertex);
    // Inserts the vertex into both members and both twins.
    void insertIntersection(Member *other, Vertex *vertex);
    // Resolves the pending join with the linked member of that element: the nearest pair of
    // nodes within 500 (this member's node returned, the other's through otherNode), else the
    // joined node moved onto the other member's axis (null returned, and nodeMoved set, when
    // given, so that an index of the nodes can be rebuilt). Nothing changes when no linked
    // member has that element.
    Vertex *removeJoinWith(Vertex **otherNode, SyElementId id, bool *nodeMoved = nullptr);
    // Forgets the joins with linked members that already hold one of this member's nodes.
    void dropJoinsAtSharedNodes();

private:
    void initialise();
    void readUserAttributes();
    // A library profile without catalogue entry, or a pending join.
    bool hasUnresolvedConnection() const;
    bool isAlignedWith(const Member *other, const HostXYZ &normal) const;
    void dropFromNodesAndTwin(Vertex *vertex);

    QList<Member *> m_links;
    SyElementId m_elementId;
    QVector<EdgeRef> m_edges;
    int m_curved;
    bool m_bent = false;
    QList<SyElementId> m_joinedElements;
    Configuration *m_configuration;
    bool m_builtFromEnds;
    HostXYZ m_xAxis;
    HostXYZ m_yAxis;
    HostXYZ m_zAxis;
    int m_level = -1;
    bool m_mark = false;
    Member *m_twin = nullptr;
    AttributeTable *m_attributeTable = nullptr;
    QString m_name;
    bool m_hostAxis = true;
    QStringList m_userAttributeTexts;
    VertexList m_nodes;
    QVector<PropTable *> m_tables;
    QList<Member *> m_linksKind1;
    QList<Member *> m_linksKind0;
    QList<Member *> m_contacts;
};

using MemberList = QList<Member *>;

// The midpoint of the first and last nodes.
HostXYZ midpointOfMember(const Member *member);
// The midpoint of the nearest pair of end nodes of the two members.
HostXYZ nearestEndsMidpoint(const Member *m1, const Member *m2);
// The smallest distance from the node to the member's nodes; +infinity when
// either is null or the member has no nodes.
double minDistanceToMemberVertices(const Vertex *vertex, const Member *member);
