/*
 * Implements the member bar: construction from two ends or from a node list, its colours, node
 * access, length, twin and level links, and its output both to the exchange XML and as host axis
 * lines. Construction registers the element id with StudyScope, so ids handed out later stay above
 * every member read. Export writes nothing for an inactive member and still reports success.
 * Drawing turns consecutive node pairs into host lines, colours them by the member's warnings,
 * joins them when the host can, and tags them with the element id.
 */
#include "model/Member.h"

#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/host/HostText.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "model/AttributeTable.h"
#include "model/Edge.h"
#include "model/HostControllers.h"
#include "model/ModelLogging.h"
#include "model/ModelTrace.h"
#include "model/PropTable.h"
#include "model/ReferenceElements.h"
#include "model/StudyScope.h"

#include <array>

#include <cmath>
#include <limits>

namespace {

// The user attribute texts a member keeps.
constexpr int userAttributeTextCount = 5;

// Host colours of the axis lines drawn for a member needing attention.
constexpr int bentAxisColor = 5;
constexpr int unresolvedAxisColor = 17;
// Exchange-file colours of such members, and the host colour of study-made members.
constexpr int bentMemberColor = 9;
constexpr int unresolvedMemberColor = 10;

// <Map><IdObject Type="Member">id</IdObject></Map> appended to the parent; the map.
XmlElement appendMemberMap(XmlDocument &document, XmlElement &parent, SyElementId elementId)
{
    XmlElement map = document.createElement(xmlMap);
    parent.appendChild(map);
    appendIdElement(document, map, xmlObject, elementId).setAttribute(xmlType, xmlMember);
    return map;
}

} // namespace

Member::Member(ISyAPI3DControllerFactory *factory, SyElementId elementId, Vertex *a, Vertex *b,
               const HostXYZ &xAxis, const HostXYZ &yAxis, const HostXYZ &zAxis, int number,
               Configuration *configuration, int curved)
    : CEskolObject(factory, number), m_elementId(elementId), m_curved(curved),
      m_configuration(configuration), m_builtFromEnds(true), m_xAxis(xAxis), m_yAxis(yAxis),
      m_zAxis(zAxis)
{
    initialise();
    // Ordering the ends by point makes the result independent of the order a and b are given in;
    // null ends are not compared.
    if (a && b && b->point() < a->point())
        std::swap(a, b);
    // A null end, or an end equal to the other, is left out, so equal a and b give a one-node
    // member.
    for (Vertex *end : {a, b}) {
        if (end && !m_nodes.contains(end))
            m_nodes.append(end);
    }
    // Only this constructor refreshes the order; the node-list constructor keeps its list as
    // given.
    refreshNodeOrder();
    readUserAttributes();
}

Member::Member(ISyAPI3DControllerFactory *factory, SyElementId elementId, VertexList nodes,
               const HostXYZ &xAxis, const HostXYZ &yAxis, const HostXYZ &zAxis, int number,
               Configuration *configuration, int curved)
    : CEskolObject(factory, number), m_elementId(elementId), m_curved(curved),
      m_configuration(configuration), m_builtFromEnds(false), m_xAxis(xAxis), m_yAxis(yAxis),
      m_zAxis(zAxis), m_nodes(std::move(nodes))
{
    initialise();
    readUserAttributes();
}

Member::~Member()
{
    traceDeleted("Member", static_cast<qint64>(m_elementId), this);
}

void Member::initialise()
{
    traceCreated("Member", static_cast<qint64>(m_elementId), this);
    const qint64 next = static_cast<qint64>(m_elementId) + 1;
    // For example, element id 41 lifts nextMemberId to 42 when it was lower; an id at the int
    // maximum would overflow the counter and is ignored.
    if (next > StudyScope::nextMemberId && next <= std::numeric_limits<int>::max())
        StudyScope::nextMemberId = static_cast<int>(next);
}

void Member::readUserAttributes()
{
    m_userAttributeTexts.clear();
    // Without host attribute access or a configuration, five empty texts still keep
    // userAttribute's indexes 0 to 4 filled.
    if (!hostControllers().attributes || !m_configuration) {
        for (int i = 0; i < userAttributeTextCount; ++i)
            m_userAttributeTexts.append(QString());
        return;
    }
    const Configuration &c = *m_configuration;
    for (const int number : {c.phAttribute(0), c.pvAttribute(0), c.pvAttribute(1),
                             c.ptAttribute(0), c.ptAttribute(1)})
        m_userAttributeTexts.append(hostText(hostControllers().attributes->getUserAttribute(m_elementId, number)));
}

bool Member::needsStraightening() const
{
    return m_curved == 0 && m_builtFromEnds && m_bent;
}

int Member::color() const
{
    // A bent member takes precedence, so an unresolved connection on it is neither coloured nor
    // logged.
    if (needsStraightening())
        return bentMemberColor;
    if (hasUnresolvedConnection()) {
        QString line = QString::number(m_elementId) + QLatin1String(" missConnection :");
        for (const SyElementId id : m_joinedElements)
            line += QString::number(id) + QLatin1String(" - ");
        qCDebug(lcModel).noquote() << line;
        return unresolvedMemberColor;
    }
    return CEskolObject::color();
}

void Member::setActive(bool active)
{
    CEskolObject::setActive(active);
    // Null edges are skipped; only the export flag of each edge follows the member.
    for (const EdgeRef &ref : qAsConst(m_edges)) {
        if (ref.edge)
            ref.edge->setExported(active);
    }
}

bool Member::holdsVertex(const Vertex *vertex) const
{
    return vertex && listContains(m_nodes, vertex);
}

Vertex *Member::getVertex(int i) const
{
    // For example, with three nodes i = 0 gives the first, 1 the third and 2 the second; with two
    // nodes i = 2 gives null, since the size must exceed i.
    if (m_nodes.isEmpty() || m_nodes.size() <= i)
        return nullptr;
    if (i == 0)
        return m_nodes.first();
    if (i == 2)
        return m_nodes.at(1);
    return m_nodes.last();
}

Vertex *Member::getEndVertex(int i) const
{
    if (m_nodes.isEmpty())
        return nullptr;
    if (i == 0)
        return m_nodes.first();
    if (i == 1)
        return m_nodes.last();
    return nullptr;
}

HostXYZ Member::axisDirection() const
{
    if (m_nodes.size() < 2)
        return {0.0, 0.0, 0.0};
    return unitVector(m_nodes.last()->point() - m_nodes.first()->point());
}

void Member::addEdge(Edge *edge, bool sense)
{
    m_edges.append(EdgeRef{edge, sense});
}

void Member::insertEdgeFront(Edge *edge, bool sense)
{
    m_edges.prepend(EdgeRef{edge, sense});
}

double Member::length() const
{
    // getVertex(0) and getVertex(1) are the first and last nodes, so an edgeless member measures
    // end to end, ignoring inner nodes.
    if (m_edges.isEmpty())
        return distanceBetweenVertices(getVertex(0), getVertex(1));
    double sum = 0.0;
    for (const EdgeRef &ref : m_edges)
        sum += edgeLength(ref.edge);
    return sum;
}

void Member::setTwin(Member *other)
{
    m_twin = other;
    // Both sides are set here, so setLevel can reach the twin from either member.
    if (other)
        other->m_twin = this;
}

void Member::setLevel(int level)
{
    m_level = level;
    if (m_twin)
        m_twin->m_level = level;
}

QString Member::userAttribute(int i) const
{
    return m_userAttributeTexts.value(i);
}

bool Member::writeXml(XmlDocument &document, XmlElement &parent) const
{
    // An inactive member writes nothing yet reports success, so the caller's export goes on.
    if (!isActive())
        return true;
    XmlElement element = document.createElement(xmlMember);
    element.setAttribute(xmlId, QString::number(m_elementId));
    element.setAttribute(xmlName, m_name);
    element.setAttribute(xmlColor, QString::number(color()));
    for (const EdgeRef &ref : m_edges) {
        // Only non-null, exported edges are listed, each with its sense written as 1 or -1.
        if (!ref.edge || !ref.edge->isExported())
            continue;
        appendIdElement(document, element, xmlEdge, ref.edge->getId())
            .setAttribute(xmlSense, ref.sense ? QStringLiteral("1") : QStringLiteral("-1"));
    }
    parent.appendChild(element);
    return true;
}

bool Member::writeAttributeMapXml(XmlDocument &document, XmlElement &parent) const
{
    if (!isActive())
        return true;
    // The map is written even without an attribute table, then holding only the member id.
    XmlElement map = appendMemberMap(document, parent, m_elementId);
    if (m_attributeTable)
        appendIdTableElement(document, map, m_attributeTable->id());
    return true;
}

bool Member::writePropMapXml(XmlDocument &document, XmlElement &parent) const
{
    if (!isActive())
        return true;
    XmlElement map = appendMemberMap(document, parent, m_elementId);
    for (PropTable *table : m_tables) {
        if (table)
            table->writeReference(document, map);
    }
    return true;
}

bool Member::createHostAxis(ISyAPI3DElementIDList *lines, ISyAPI3DElementIDList *flagged) const
{
    // This is the only false result; every later early return is true with nothing drawn.
    if (m_nodes.size() < 2)
        return false;
    if (!hostControllers().factory || !hostControllers().elements)
        return true;
    ISyAPI3DElementIDList *created = hostControllers().factory->createElementIdList();
    if (!created)
        return true;
    // Each consecutive node pair becomes one line, so n nodes give at most n - 1 lines.
    for (int i = 0; i + 1 < m_nodes.size(); ++i) {
        const Vertex *from = m_nodes.at(i);
        const Vertex *to = m_nodes.at(i + 1);
        // Pairs touching a vertex of arc role 3 and pairs closer than singleEpsilon are skipped,
        // and a line the host fails to create (id 0) is dropped.
        if (from->getArcRole() == 3 || to->getArcRole() == 3)
            continue;
        if (isEqualWithin(from->point(), to->point(), Tolerance::singleEpsilon))
            continue;
        const SyElementId line = hostControllers().elements->createLine(from->point(), to->point());
        if (line != 0)
            created->append(line);
    }
    if (created->count() == 0)
        return true;

    // The member number is the default line colour; the warning colours follow the same precedence
    // as color(), bent before unresolved.
    int lineColor = number();
    if (needsStraightening())
        lineColor = bentAxisColor;
    else if (hasUnresolvedConnection())
        lineColor = unresolvedAxisColor;
    if (hostControllers().visualization)
        hostControllers().visualization->setColor(created, lineColor);
    if ((lineColor == bentAxisColor || lineColor == unresolvedAxisColor) && flagged)
        flagged->append(m_elementId);

    const ISyAPI3DElementIDList *drawn = created;
    // Several lines are joined into one element when the host returns a non-empty result;
    // otherwise the separate lines are kept and tagged.
    if (created->count() > 1) {
        const ISyAPI3DElementIDList *joined = hostControllers().elements->joinElements(created);
        if (joined && joined->count() > 0)
            drawn = joined;
    }
    if (lines)
        lines->appendList(drawn);
    if (hostControllers().attributes && m_configuration) {
        const QString id = QString::number(m_elementId);
        hostControllers().attributes->setUserAttribute(drawn, m_configuration->id3DAttribute(), hostChars(id));
    }
    return true;
}

HostXYZ midpointOfMember(const Member *member)
{
    if (!member)
        return {0.0, 0.0, 0.0};
    return midpointOfVertices(member->getVertex(0), member->getVertex(1));
}

HostXYZ nearestEndsMidpoint(const Member *m1, const Member *m2)
{
    if (!m1 || !m2)
        return {0.0, 0.0, 0.0};
    const Vertex *a0 = m1->getVertex(0);
    const Vertex *a1 = m1->getVertex(1);
    const Vertex *b0 = m2->getVertex(0);
    const Vertex *b1 = m2->getVertex(1);
    const std::array<std::pair<const Vertex *, const Vertex *>, 4> pairs = {
        {{a0, b0}, {a0, b1}, {a1, b0}, {a1, b1}}};
    // Takes the smallest of the four end-to-end distances, then the first of the first three pairs
    // within singleEpsilon of it; when none of those matches, the last pair a1-b1 is the nearest.
    // Ties go to the earlier pair: with a0-b0 and a1-b1 both 2 apart, the midpoint of a0 and b0 is
    // returned.
    double smallest = std::numeric_limits<double>::infinity();
    for (const auto &pair : pairs)
        smallest = std::min(smallest, distanceBetweenVertices(pair.first, pair.second));
    for (int i = 0; i < 3; ++i) {
        const auto &pair = pairs.at(static_cast<size_t>(i));
        if (std::fabs(distanceBetweenVertices(pair.first, pair.second) - smallest)
            <= Tolerance::singleEpsilon)
            return midpointOfVertices(pair.first, pair.second);
    }
    return midpointOfVertices(a1, b1);
}

double minDistanceToMemberVertices(const Vertex *vertex, const Member *member)
{
    double smallest = std::numeric_limits<double>::infinity();
    if (!vertex || !member)
        return smallest;
    // All nodes are checked, inner ones included, not only the ends.
    for (const Vertex *node : member->nodes())
        smallest = std::min(smallest, distanceBetweenVertices(vertex, node));
    return smallest;
}
