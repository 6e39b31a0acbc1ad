#pragma once

// A node of the analysis model, in millimetres in the host's global frame.

#include "syapi3d/SyAPI3D.h"

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QList>

class SupportTable;
class Vertex;

using VertexList = QList<Vertex *>;

class Vertex
{
public:
    Vertex(double x, double y, double z);
    explicit Vertex(const HostXYZ &point);
    // A field-by-field copy (supports included) that keeps the id; renumber it.
    Vertex(const Vertex &other) = default;
    Vertex &operator=(const Vertex &) = delete;
    virtual ~Vertex();

    int getId() const { return m_id; }
    int number() const { return m_number; }
    // Takes the next node id as the new id and number.
    void renumber();

    HostXYZ point() const { return {m_x, m_y, m_z}; }
    void setPoint(const HostXYZ &point) { setCoordinates(point.x, point.y, point.z); }
    void setCoordinates(double x, double y, double z);
    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }
    void translate(const HostXYZ &vector);
    HostXYZ initialPosition() const { return m_initialPosition; }

    qint64 faceNumber() const { return m_faceNumber; }
    void setFaceNumber(qint64 number) { m_faceNumber = number; }
    SyElementId ownerElement() const { return m_ownerElement; }
    void setOwnerElement(SyElementId element) { m_ownerElement = element; }
    SyElementId joinElement() const { return m_joinElement; }
    void setJoinElement(SyElementId element) { m_joinElement = element; }
    double size() const { return m_size; }
    void setSize(double size) { m_size = size; }
    // An express study's support node: marker 1, its bearing width kept as the size.
    int marker() const { return m_marker; }
    void setMarker(int marker) { m_marker = marker; }
    double supportWidth() const { return m_size; }
    int getArcRole() const { return m_arcRole; }
    void setArcRole(int role) { m_arcRole = role; }
    Vertex *getArcCentre() const { return m_arcCentre; }
    void setArcCentre(Vertex *centre) { m_arcCentre = centre; }
    bool isLocked() const { return m_locked != 0; }
    void setLocked(bool locked) { m_locked = locked ? 1 : 0; }
    bool isRemoved() const { return m_removed; }
    void setRemoved(bool removed) { m_removed = removed; }
    bool isExported() const { return m_exported; }
    void setExported(bool exported) { m_exported = exported; }
    double sortKey() const { return m_sortKey; }
    void setSortKey(double key) { m_sortKey = key; }

    // Appends the table; a restraint locks the node exactly when it holds it.
    void addSupport(SupportTable *table);
    void clearSupports();
    // Replaces the support list; the node is unlocked whatever the tables are.
    void setSupports(const QList<SupportTable *> &tables);
    QList<SupportTable *> getSupports() const { return m_supports; }

    // <Vertex Id=".."><x/><y/><z/></Vertex> in metres; nothing when not exported.
    void writeXml(XmlDocument &document, XmlElement &parent) const;
    // The node's support map; false (nothing written) without supports.
    bool writeSupportMapXml(XmlDocument &document, XmlElement &parent) const;

private:
    int m_id;
    qint64 m_faceNumber = 0;
    SyElementId m_ownerElement = 0;
    SyElementId m_joinElement = 0;
    double m_x;
    double m_y;
    double m_z;
    int m_locked = 0;
    int m_arcRole = 0;
    Vertex *m_arcCentre = nullptr;
    double m_size = 0.0;
    int m_marker = 0;
    bool m_removed = false;
    int m_number;
    bool m_exported = true;
    HostXYZ m_initialPosition;
    double m_sortKey = 0.0;
    QList<SupportTable *> m_supports;
};

// The first node of the list with that id, or null.
Vertex *findVertexById(const VertexList &list, int id);
// The first node of the list strictly closer to the point than its size x 0.5 + tol.
Vertex *findVertexNear(const VertexList &list, const HostXYZ &point, double tol);
bool listContains(const VertexList &list, const Vertex *vertex);

bool vertexIdLess(const Vertex *a, const Vertex *b);
bool sortKeyLess(const Vertex *a, const Vertex *b);
// By z, then y, then x, with a dead band of 0.01 on z and y.
bool vertexBottomUpLess(const Vertex *a, const Vertex *b);
// Higher z first (dead band of the single-precision 1e-5), then by y.
bool vertexHigherFirst(const Vertex *a, const Vertex *b);

// Euclidean distance; 0 when either is null.
double distanceBetweenVertices(const Vertex *a, const Vertex *b);
// (0, 0, 0) when either is null.
HostXYZ midpointOfVertices(const Vertex *a, const Vertex *b);
// The length of the run of the list between a and b, whichever comes first.
double pathLength(const Vertex *a, const Vertex *b, const VertexList &list);
