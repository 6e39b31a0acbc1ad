/*
 * Implements the analysis node and its list helpers. Construction draws a fresh id from StudyScope
 * and records the starting point. Support tables drive the locked flag, and the XML writers emit
 * coordinates in metres and the support references. Free functions find nodes by id or proximity,
 * order them, and measure distances and path lengths.
 */
#include "model/Vertex.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "geometry/Tools3D.h"
#include "model/ModelTrace.h"
#include "model/ReferenceElements.h"
#include "model/Restrain.h"
#include "model/StudyScope.h"

#include <cmath>

// The number starts equal to the id; initialPosition keeps these coordinates however
// setCoordinates or translate move the node later.
Vertex::Vertex(double x, double y, double z)
    : m_id(StudyScope::takeVertexId()), m_x(x), m_y(y), m_z(z), m_number(m_id),
      m_initialPosition{x, y, z}
{
    traceCreated("Vertex", m_id, this);
}

Vertex::Vertex(const HostXYZ &point) : Vertex(point.x, point.y, point.z) {}

Vertex::~Vertex()
{
    traceDeleted("Vertex", m_id, this);
}

// Id and number are both replaced, so they stay equal after renumbering.
void Vertex::renumber()
{
    m_id = StudyScope::takeVertexId();
    m_number = m_id;
}

void Vertex::setCoordinates(double x, double y, double z)
{
    m_x = x;
    m_y = y;
    m_z = z;
}

void Vertex::translate(const HostXYZ &vector)
{
    m_x += vector.x;
    m_y += vector.y;
    m_z += vector.z;
}

void Vertex::addSupport(SupportTable *table)
{
    m_supports.append(table);
    // Only a Restrain changes the lock, to its isFixedKind; other tables leave the lock as it is,
    // so the last restraint added decides.
    if (const auto *restrain = dynamic_cast<const Restrain *>(table))
        setLocked(restrain->isFixedKind());
}

void Vertex::clearSupports()
{
    m_supports.clear();
    setLocked(false);
}

void Vertex::setSupports(const QList<SupportTable *> &tables)
{
    m_supports = tables;
    setLocked(false);
}

namespace {

// A coordinate in metres; "0" within the single-precision 1e-5 mm of zero.
QString metresText(double millimetres)
{
    // Values within singleEpsilon of zero print as "0"; others print in metres with up to 10
    // significant digits, e.g. 1500 mm gives "1.5".
    if (std::fabs(millimetres) <= Tolerance::singleEpsilon)
        return QStringLiteral("0");
    return QString::number(millimetres * 0.001, 'g', 10);
}

void appendTextElement(XmlDocument &document, XmlElement &parent, const QString &tag,
                       const QString &text)
{
    XmlElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

void Vertex::writeXml(XmlDocument &document, XmlElement &parent) const
{
    if (!m_exported)
        return;
    XmlElement vertex = document.createElement(xmlVertex);
    vertex.setAttribute(xmlId, m_id);
    appendTextElement(document, vertex, xmlX, metresText(m_x));
    appendTextElement(document, vertex, xmlY, metresText(m_y));
    appendTextElement(document, vertex, xmlZ, metresText(m_z));
    parent.appendChild(vertex);
}

bool Vertex::writeSupportMapXml(XmlDocument &document, XmlElement &parent) const
{
    if (m_supports.isEmpty())
        return false;
    XmlElement map = document.createElement(xmlMap);
    // The map names this node by id, typed as a vertex, and then each support table appends its
    // own reference.
    appendIdElement(document, map, xmlObject, m_id).setAttribute(xmlType, xmlVertex);
    for (SupportTable *table : m_supports)
        table->writeReference(document, map);
    parent.appendChild(map);
    return true;
}

Vertex *findVertexById(const VertexList &list, int id)
{
    for (Vertex *vertex : list) {
        if (vertex->getId() == id)
            return vertex;
    }
    return nullptr;
}

Vertex *findVertexNear(const VertexList &list, const HostXYZ &point, double tol)
{
    for (Vertex *vertex : list) {
        // The first match in list order wins, not the nearest; each node's half size widens the
        // radius, e.g. size 20 with tol 1 catches points closer than 11.
        if (distanceBetweenPoints(vertex->point(), point) < vertex->size() * 0.5 + tol)
            return vertex;
    }
    return nullptr;
}

bool listContains(const VertexList &list, const Vertex *vertex)
{
    return list.contains(const_cast<Vertex *>(vertex));
}

bool vertexIdLess(const Vertex *a, const Vertex *b)
{
    return a->getId() < b->getId();
}

bool sortKeyLess(const Vertex *a, const Vertex *b)
{
    return a->sortKey() < b->sortKey();
}

bool vertexBottomUpLess(const Vertex *a, const Vertex *b)
{
    // Differences within Tolerance::ordering count as equal, so nodes on one level fall through to
    // y and then x.
    if (std::fabs(a->z() - b->z()) > Tolerance::ordering)
        return a->z() < b->z();
    if (std::fabs(a->y() - b->y()) > Tolerance::ordering)
        return a->y() < b->y();
    return a->x() < b->x();
}

bool vertexHigherFirst(const Vertex *a, const Vertex *b)
{
    // Within singleEpsilon in z, the nodes tie on height and the smaller y goes first.
    if (std::fabs(a->z() - b->z()) > Tolerance::singleEpsilon)
        return a->z() > b->z();
    return a->y() < b->y();
}

double distanceBetweenVertices(const Vertex *a, const Vertex *b)
{
    if (!a || !b)
        return 0.0;
    return distanceBetweenPoints(a->point(), b->point());
}

HostXYZ midpointOfVertices(const Vertex *a, const Vertex *b)
{
    if (!a || !b)
        return HostXYZ{0.0, 0.0, 0.0};
    return (a->point() + b->point()) * 0.5;
}

double pathLength(const Vertex *a, const Vertex *b, const VertexList &list)
{
    double length = 0.0;
    const Vertex *previous = nullptr;
    // The walk starts at whichever of a and b comes first and adds the distances between
    // consecutive nodes until the other is reached; e.g. list P, A, Q, B sums |AQ| + |QB|. If
    // neither node is in the list the result is 0; if only one is, the sum runs to the list's end.
    for (const Vertex *vertex : list) {
        const bool isEnd = vertex == a || vertex == b;
        if (previous) {
            length += distanceBetweenVertices(previous, vertex);
            if (isEnd)
                break;
        } else if (!isEnd) {
            continue;
        }
        previous = vertex;
    }
    return length;
}
