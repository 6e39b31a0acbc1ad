// Envelopes: outline editing and searches, axis-plane alignment, host polygons,
// trimming to touching planes, base supports, the host surface and the faces
// an envelope writes.

#include "geometry/VLFacet3D.h"
#include "model/Edge.h"
#include "model/Envelop.h"
#include "model/NodalCS.h"
#include "model/Restrain.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "model/VertexIndex.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// The nodes of one test, freed with it; nodes the code appends to the
// study's list are freed with the list.
class Nodes
{
public:
    // study holds raw pointers, and every node in it is deleted here, including the nodes
    // addBaseSupports appends. Each test's nodes are therefore freed when its Nodes object goes
    // out of scope.
    ~Nodes() { qDeleteAll(study); }
    Vertex *add(double x, double y, double z)
    {
        // The new node stays owned by study.
        study.append(new Vertex(x, y, z));
        return study.last();
    }
    VertexList addAll(const QVector<HostXYZ> &points)
    {
        VertexList list;
        for (const HostXYZ &p : points)
            list.append(add(p.x, p.y, p.z));
        return list;
    }
    // New nodes at the points, appended to the envelope's outline.
    VertexList outline(Envelop &envelop, const QVector<HostXYZ> &points)
    {
        // The nodes are made first and then appended in point order, so the outline keeps that
        // order.
        const VertexList list = addAll(points);
        for (Vertex *node : list)
            envelop.addOutlineVertex(node);
        return list;
    }
    VertexList study;
};

// The points become the facet's vertices in order. The returned pointer keeps the facet alive for
// as long as the test holds it.
std::unique_ptr<VLFacet3D> facetThrough(const QVector<HostXYZ> &points)
{
    auto facet = std::make_unique<VLFacet3D>(0);
    for (const HostXYZ &p : points)
        facet->pushVertex(p.x, p.y, p.z);
    return facet;
}

// Corners run in order (x0, z0), (x1, z0), (x1, z1), (x0, z1), in the plane at y.
QVector<HostXYZ> rectangleXZ(double x0, double x1, double z0, double z1, double y = 0.0)
{
    return {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
}

// A wall along x in the plane y = 0, 200 mm thick.
SyElementId addWall(SceneBuilder &s, const QString &name = QStringLiteral("Mur Nord"))
{
    // The wall runs 5000 mm along x from the origin with a 200 by 2500 section; the host id is
    // returned.
    return s.wall().from(0, 0, 0).to(5000, 0, 0).section(200, 2500).name(name).addId();
}

// An envelope of colour 5 over a host element, with that outline and those
// holes, drawn into the host at construction (the calls before are forgotten).
struct DrawnEnvelop
{
    // nodes is declared before envelop, so it is built first and destroyed last, after the
    // envelope that points at its nodes.
    DrawnEnvelop(SceneBuilder &s, SyElementId element, const QVector<HostXYZ> &outline,
                 const QVector<QVector<HostXYZ>> &holes)
        : envelop(s.factory(), nullptr, nullptr, element, 5, 200),
          created(s.factory()->createElementIdList())
    {
        nodes.outline(envelop, outline);
        for (const QVector<HostXYZ> &hole : holes)
            envelop.addHole(nodes.addAll(hole));
        // Clearing the recorder here leaves only the host calls made by createSylvorEnvelop for a
        // test to count.
        s.host().recorder().clear();
        envelop.createSylvorEnvelop(created);
    }

    Nodes nodes;
    Envelop envelop;
    ISyAPI3DElementIDList *created;
};

// Gives the corners as "x y z", joined by commas, using QString::arg's default number formatting;
// the expected strings follow that formatting.
QString corners(const VLFacet3D &facet)
{
    QStringList list;
    for (const VLPoint3D *p : facet.vertices())
        list << QStringLiteral("%1 %2 %3").arg(p->x).arg(p->y).arg(p->z);
    return list.join(QStringLiteral(", "));
}

// A null list gives an empty vector.
QVector<HostXYZ> pointsOf(const ISyAPI3DVertexList *list)
{
    QVector<HostXYZ> points;
    for (int i = 0; list && i < list->count(); ++i) {
        HostXYZ p;
        points.append(*list->at(i, &p));
    }
    return points;
}

} // namespace

// Lets QTest data columns hold HostXYZ, as the QVector<HostXYZ> column in isValidHostPolygon_data
// needs.
Q_DECLARE_METATYPE(HostXYZ)

class TestEnvelops : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so StudyScope's counters start fresh for every test.
    void init() { StudyScope::resetCounters(); }

    // A new envelope takes its name and axes from the host wall, belongs to no group (-1) and is
    // active. With no outline yet, the lowest outline z is +infinity and the highest is the most
    // negative finite double.
    void readsNameAndAxesFromTheHost()
    {
        SceneBuilder s = scene();
        const SyElementId wall = addWall(s);
        auto facet = facetThrough(rectangleXZ(0, 5000, 0, 2500));
        Envelop envelop(s.factory(), facet.get(), nullptr, wall, 1, 200);
        QCOMPARE(envelop.name(), QStringLiteral("Mur Nord"));
        QCOMPARE(envelop.groupIndex(), -1);
        QCOMPARE(envelop.xAxis().x, 1.0);
        QCOMPARE(envelop.yAxis().y, 1.0);
        QCOMPARE(envelop.zAxis().z, 1.0);
        QCOMPARE(envelop.color(), 20);
        QVERIFY(envelop.isActive());
        QCOMPARE(envelop.minOutlineZ(), qInf());
        QCOMPARE(envelop.maxOutlineZ(), -1.7976931348623157e308);
    }

    // The outline face lists every exported edge, each hole face those of its
    // hole, numbered on from the next face number.
    void wallWithTwoOpenings()
    {
        SceneBuilder s = scene();
        const SyElementId wall = addWall(s);
        Nodes n;
        auto facet = facetThrough(rectangleXZ(0, 5000, 0, 2500));
        Envelop envelop(s.factory(), facet.get(), nullptr, wall, 1, 200);
        n.outline(envelop, rectangleXZ(0, 5000, 0, 2500));
        const QList<VertexList> holes{n.addAll(rectangleXZ(1000, 2000, 1000, 2000)),
                                      n.addAll(rectangleXZ(3000, 4000, 1000, 2000))};
        for (const VertexList &hole : holes)
            envelop.addHole(hole);
        std::vector<std::unique_ptr<Edge>> edges;
        // An edge from the last node back to the first closes each chain. The XML shows the edges
        // numbered 1 to 12 in creation order. The sixth is the only one added with false, and it
        // is written with Sense -1.
        auto addChain = [&](const VertexList &chain, int holeIndex) {
            for (int i = 0; i < chain.size(); ++i) {
                edges.push_back(std::make_unique<Edge>(0, chain[i], chain[(i + 1) % chain.size()]));
                edges.back()->setHoleIndex(holeIndex);
                envelop.addEdge(edges.back().get(), edges.size() != 6);
            }
        };
        addChain(envelop.getOutline(), -1);
        addChain(envelop.getHoles()[0], 0);
        addChain(envelop.getHoles()[1], 1);
        envelop.addEdge(edges[0].get(), true);    // already there
        envelop.addEdge(edges[0].get(), false);   // the other way round is another reference
        // Twelve edges plus the reversed reference to edge 1; the repeated forward reference was
        // not added.
        QCOMPARE(envelop.edgeCount(), 13);
        // Edges 2 and 10 then appear in no face.
        edges[1]->setExported(false);
        edges[9]->setExported(false);
        // Each hole face takes the next number, 37 and then 38, leaving the counter at 38.
        StudyScope::nextFaceNumber = 36;

        XmlDocument document;
        XmlElement parent = document.createElement(QStringLiteral("Faces"));
        QVERIFY(envelop.writeXml(document, parent));
        const QString edge = QStringLiteral("<IdEdge Sense=\"%1\">%2</IdEdge>");
        // The outline face uses the wall's id. It lists every exported edge of the outline and the
        // holes in the order they were added, then the reversed reference to edge 1.
        QString outlineEdges;
        for (int id : {1, 3, 4, 5, 6, 7, 8, 9, 11, 12})
            outlineEdges += edge.arg(id == 6 ? "-1" : "1").arg(id);
        outlineEdges += edge.arg("-1").arg(1);
        QCOMPARE(canonicalXml(parent),
                 "<Faces><Face Id=\"" + QString::number(wall) + "\" Name=\"Mur Nord\" Color=\"20\">"
                     + outlineEdges + "</Face>"
                     + "<Face Id=\"37\" Name=\"\" Color=\"8\">" + edge.arg(1).arg(5)
                     + edge.arg(-1).arg(6) + edge.arg(1).arg(7) + edge.arg(1).arg(8) + "</Face>"
                     + "<Face Id=\"38\" Name=\"\" Color=\"8\">" + edge.arg(1).arg(9)
                     + edge.arg(1).arg(11) + edge.arg(1).arg(12) + "</Face></Faces>");
        QCOMPARE(StudyScope::nextFaceNumber, 38);

        // Left out of the file: inactive, or without a valid facet; no face number is used.
        XmlElement none = document.createElement(QStringLiteral("Faces"));
        envelop.setActive(false);
        QVERIFY(!envelop.writeXml(document, none));
        Envelop flat(s.factory(), nullptr, nullptr, wall, 1, 200);
        QVERIFY(!flat.writeXml(document, none));
        // Three collinear points give a facet with no plane.
        auto line = facetThrough({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
        Envelop collinear(s.factory(), line.get(), nullptr, wall, 1, 200);
        collinear.addHole(holes[0]);
        QVERIFY(!collinear.writeXml(document, none));
        QVERIFY(!none.hasChildNodes());
        // The refused writes used no face number.
        QCOMPARE(StudyScope::nextFaceNumber, 38);
    }

    // insertOutlineVertexBefore refuses a node that is already in the outline and an anchor that
    // is not in it. Otherwise it puts the node just before the anchor.
    void outlineEditing()
    {
        Nodes n;
        Envelop envelop(nullptr, nullptr, nullptr, 9, 0, 200);
        const VertexList outline = n.outline(envelop, rectangleXZ(0, 1000, 0, 1000));
        Vertex *extra = n.add(500, 0, 0);
        QVERIFY(!envelop.insertOutlineVertexBefore(outline[2], outline[1]));
        QVERIFY(!envelop.insertOutlineVertexBefore(extra, n.add(9, 9, 9)));
        QVERIFY(envelop.insertOutlineVertexBefore(extra, outline[1]));
        QCOMPARE(envelop.getOutline(), (VertexList{outline[0], extra, outline[1], outline[2], outline[3]}));
        // The outline's lowest and highest z follow the nodes now in the outline.
        QCOMPARE(envelop.minOutlineZ(), 0.0);
        QCOMPARE(envelop.maxOutlineZ(), 1000.0);
    }

    // The outline is open: its closing segment (last, first) takes nodes too,
    // and they go after the last node.
    void insertNodesOnOpenContours()
    {
        Nodes n;
        Envelop envelop(nullptr, nullptr, nullptr, 9, 0, 200);
        const VertexList outline = n.outline(envelop, rectangleXZ(0, 1000, 0, 1000));
        const VertexList hole = n.addAll({{100, 0, 100}, {300, 0, 100}, {300, 0, 300}});
        envelop.addHole(hole);
        Vertex *closingLow = n.add(0, 0, 200);
        Vertex *closingHigh = n.add(0, 0, 800);
        Vertex *first = n.add(400, 0, 0);
        Vertex *holeClosing = n.add(200, 0, 200);
        // (400, 0, 0) lies on the bottom segment and goes after outline[0]. (0, 0, 800) and (0, 0,
        // 200) lie on the closing segment from (0, 0, 1000) back to (0, 0, 0) and follow the last
        // node in that order. (200, 0, 200) lies on the hole's closing segment. (10, 0, 10) lies
        // on the line of that segment but beyond its end, so it is inserted nowhere.
        envelop.insertNodesOnContours({closingLow, holeClosing, first, closingHigh, n.add(10, 0, 10)});
        QCOMPARE(envelop.getOutline(), (VertexList{outline[0], first, outline[1], outline[2],
                                                   outline[3], closingHigh, closingLow}));
        QCOMPARE(envelop.getHoles().first(), (VertexList{hole[0], hole[1], hole[2], holeClosing}));
    }

    void searches()
    {
        Nodes n;
        Envelop envelop(nullptr, nullptr, nullptr, 9, 0, 200);
        const VertexList outline = n.outline(envelop, rectangleXZ(0, 1000, 0, 1000));
        const VertexList hole = n.addAll(rectangleXZ(400, 600, 400, 600));
        envelop.addHole(hole);

        // A probe 0.5 off in x and 0.9 off in y still counts as straight above hole[0] and
        // straight below hole[3].
        Vertex *probe = n.add(400.5, 0.9, 500);
        QCOMPARE(envelop.nearestVertexBelow(probe), hole[0]);
        QCOMPARE(envelop.nearestVertexAbove(probe), hole[3]);
        // Nothing lies straight below hole[0], and a probe 1.5 off in x finds nothing above it.
        QCOMPARE(envelop.nearestVertexBelow(hole[0]), static_cast<Vertex *>(nullptr));
        QCOMPARE(envelop.nearestVertexAbove(n.add(401.5, 0, 500)), static_cast<Vertex *>(nullptr));

        // The nearest foot on a segment; the closing segment (last, first) takes no part.
        HostXYZ foot;
        Vertex *next = nullptr;
        // The foot lies on the segment from outline[1] to outline[2], and next is that segment's
        // end node.
        QVERIFY(envelop.closestPointOnOutline(n.add(990, 0, 300), foot, next));
        QCOMPARE(next, outline[2]);
        QCOMPARE(foot.x, 1000.0);
        QCOMPARE(foot.z, 300.0);
        // The closing segment at x = 0 is only 5 away, yet the top segment, 200 away, is the one
        // chosen.
        QVERIFY(envelop.closestPointOnOutline(n.add(5, 0, 800), foot, next));
        QCOMPARE(next, outline[3]);   // the top segment, not the closing one at x = 0
        QCOMPARE(foot.z, 1000.0);

        Envelop other(nullptr, nullptr, nullptr, 10, 0, 200);
        Envelop inactive(nullptr, nullptr, nullptr, 11, 0, 200);
        Vertex *twin = n.add(0, 0, 0);     // at the position of outline[0]
        Vertex *closest = n.add(1, 0, 0);
        other.addOutlineVertex(twin);
        inactive.addOutlineVertex(closest);
        inactive.setActive(false);
        const EnvelopList all{&envelop, &other, &inactive};
        // twin is expected, although outline[0] and the inactive node are also 0.5 from the probe.
        // The inactive envelope never supplies a node.
        QCOMPARE(findNearestEnvelopVertex(all, n.add(0.5, 0, 0)), twin);
        // Asked with outline[0] itself, the expected answer is twin at the same position, not
        // outline[0].
        QCOMPARE(findNearestEnvelopVertex(all, outline[0]), twin);
        QCOMPARE(findNearestEnvelopVertex({&inactive}, outline[0]), static_cast<Vertex *>(nullptr));
        // The search goes by the host element id given to the constructor.
        QCOMPARE(findEnvelopByElementId(all, 10), &other);
        QCOMPARE(findEnvelopByElementId(all, 12), static_cast<Envelop *>(nullptr));
    }

    // b lies only 0.00005 off the plane y = 0 and joins a's group 0. c lies in x = 0 and starts
    // group 1, so group numbers follow the order of first appearance.
    void groupsCoplanarEnvelops()
    {
        auto a = facetThrough(rectangleXZ(0, 5000, 0, 2500));
        auto b = facetThrough(rectangleXZ(6000, 8000, 0, 2500, 0.00005));
        auto c = facetThrough({{0, 0, 0}, {0, 3000, 0}, {0, 3000, 2500}});
        Envelop first(nullptr, a.get(), nullptr, 1, 0, 200);
        Envelop across(nullptr, c.get(), nullptr, 2, 0, 200);
        Envelop inLine(nullptr, b.get(), nullptr, 3, 0, 200);
        groupCoplanarEnvelops({&first, &across, &inLine});
        QCOMPARE(first.groupIndex(), 0);
        QCOMPARE(across.groupIndex(), 1);
        QCOMPARE(inLine.groupIndex(), 0);
        // b's facet is put onto the group plane: its origin x becomes 0, although its own corners
        // start at x = 6000.
        QCOMPARE(b->origin().x, 0.0);   // took the group's plane
    }

    // Outline and hole lie near both x = 250 and y = 100. In the first row the x values spread
    // over 0.008 and snap to x = 250, leaving y untouched. In the second row they spread over
    // 0.02, which is too wide, so the y values snap to 100 instead.
    void alignToAxisPlane_data()
    {
        QTest::addColumn<double>("secondX");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("x plane") << 249.996 << 250.0 << 100.004;
        QTest::newRow("x too far: y plane") << 250.02 << 250.004 << 100.0;
    }
    void alignToAxisPlane()
    {
        QFETCH(double, secondX);
        QFETCH(double, x);
        QFETCH(double, y);
        Nodes n;
        Envelop envelop(nullptr, nullptr, nullptr, 9, 0, 200);
        const VertexList outline =
            n.outline(envelop, {{250.004, 100.004, 0}, {secondX, 100.0, 0}, {250.0, 99.997, 1000}});
        const VertexList hole{n.add(250.001, 100.001, 500)};
        envelop.addHole(hole);
        envelop.alignToAxisPlane();
        QCOMPARE(outline[0]->x(), x);
        QCOMPARE(outline[0]->y(), y);
        // The hole node is moved onto the same plane as the outline.
        QCOMPARE(hole[0]->y(), QTest::currentDataTag() == QLatin1String("x plane") ? 100.001 : 100.0);
        QCOMPARE(hole[0]->x(), QTest::currentDataTag() == QLatin1String("x plane") ? 250.0 : 250.001);
        // z never changes.
        QCOMPARE(outline[2]->z(), 1000.0);
    }

    // The three points spread widely along every axis, so no plane is chosen and nothing moves.
    void alignLeavesSkewOutlines()
    {
        Nodes n;
        Envelop envelop(nullptr, nullptr, nullptr, 9, 0, 200);
        const VertexList outline =
            n.outline(envelop, {{0.004, 0.004, 0.004}, {1000, 1000, 0}, {0, 1000, 1000}});
        envelop.alignToAxisPlane();
        QCOMPARE(outline[0]->x(), 0.004);
        QCOMPARE(outline[0]->y(), 0.004);
        QCOMPARE(outline[0]->z(), 0.004);
    }

    // A node close to the last kept point is dropped. The node 5 after 0 and the node 9 after 1000
    // both go, leaving three points.
    void buildHostPolygonDropsClosePoints()
    {
        SceneBuilder s = scene();
        Nodes n;
        const VertexList nodes = n.addAll({{0, 0, 0}, {5, 0, 0}, {1000, 0, 0}, {1009, 0, 0},
                                           {1000, 0, 1000}});
        const QVector<HostXYZ> points = pointsOf(buildHostPolygon(s.factory(), nodes));
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].x, 0.0);
        QCOMPARE(points[1].x, 1000.0);
        QCOMPARE(points[2].z, 1000.0);
        // A single node still gives a one-point list.
        QCOMPARE(pointsOf(buildHostPolygon(s.factory(), {nodes[1]})).size(), 1);
    }

    // Fewer than three points fail. Three collinear points pass, but four that are all collinear
    // fail. Collinear leading points are accepted once a later point fixes a plane, and a point 50
    // off that plane fails.
    void isValidHostPolygon_data()
    {
        QTest::addColumn<QVector<HostXYZ>>("points");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two points") << QVector<HostXYZ>{{0, 0, 0}, {1000, 0, 0}} << false;
        QTest::newRow("three collinear") << QVector<HostXYZ>{{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}} << true;
        QTest::newRow("planar") << rectangleXZ(0, 1000, 0, 1000) << true;
        QTest::newRow("one out of plane")
            << QVector<HostXYZ>{{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {0, 50, 1000}} << false;
        QTest::newRow("collinear start, planar")
            << QVector<HostXYZ>{{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {0, 0, 1000}}
            << true;
        QTest::newRow("all collinear")
            << QVector<HostXYZ>{{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {1500, 0, 0}} << false;
    }
    void isValidHostPolygon()
    {
        QFETCH(QVector<HostXYZ>, points);
        QFETCH(bool, valid);
        SceneBuilder s = scene();
        ISyAPI3DVertexList *list = s.factory()->createVertexList();
        for (const HostXYZ &p : points)
            list->append(p);
        QCOMPARE(::isValidHostPolygon(list), valid);
        // A null list is never valid.
        QVERIFY(!::isValidHostPolygon(nullptr));
    }

    // Corners within half the two thicknesses of a touching plane move onto it
    // along the element's x axis; corners further away stay.
    void trimMovesCornersOntoTouchingPlanes()
    {
        // Wall B's plane x = -100 is 100 from A's left corners, within half of 200 + 200. Those
        // corners therefore move along A's x axis onto the plane, while the corners at x = 5000
        // are out of reach.
        SceneBuilder s = scene();
        const SyElementId wallA = addWall(s);
        const SyElementId wallB = s.wall().from(-100, 0, 0).to(-100, 3000, 0).section(200, 2500).addId();
        auto facetA = facetThrough(rectangleXZ(0, 5000, 0, 2500));
        auto facetB = facetThrough({{-100, 0, 0}, {-100, 3000, 0}, {-100, 3000, 2500}, {-100, 0, 2500}});
        Envelop a(s.factory(), facetA.get(), nullptr, wallA, 1, 200);
        Envelop b(s.factory(), facetB.get(), nullptr, wallB, 1, 200);
        a.addAdjacent(&b);
        a.trimToAdjacentPlanes();
        // The envelope keeps the same facet object, which is changed in place.
        QCOMPARE(a.getFacet(), facetA.get());
        QCOMPARE(corners(*facetA), QStringLiteral("-100 0 0, 5000 0 0, 5000 0 2500, -100 0 2500"));
    }

    // A plane the element's axes reach only too far away: the corner moves
    // within its own plane straight across the common line of the two planes.
    void trimAcrossTheCommonLine()
    {
        // (0, 0, 0) moves to (-106.066, 0, -106.066), the foot of the perpendicular from it to the
        // line x + z = -212.132 within A's plane y = 0. The upper corners lie far from the sloping
        // plane and stay where they are.
        SceneBuilder s = scene();
        const SyElementId wallA = addWall(s);
        const SyElementId roof = s.element("roof").from(-212.132, 0, 0).to(-212.132, 3000, 0)
                                     .section(200, 200).addId();
        auto facetA = facetThrough(rectangleXZ(0, 5000, 0, 2500));
        // The plane x + z = -212.132, 150 mm from (0, 0, 0) and 212 mm from it along x.
        auto facetB = facetThrough({{-212.132, 0, 0}, {-212.132, 3000, 0}, {-1212.132, 0, 1000}});
        Envelop a(s.factory(), facetA.get(), nullptr, wallA, 1, 200);
        Envelop b(s.factory(), facetB.get(), nullptr, roof, 1, 200);
        a.addAdjacent(&b);
        a.trimToAdjacentPlanes();
        QCOMPARE(corners(*facetA), QStringLiteral("-106.066 0 -106.066, 5000 0 0, 5000 0 2500, 0 0 2500"));
    }

    // A refused move stops the moves along the axes and puts the reference
    // facet back; without a reference facet the envelope keeps its own.
    void trimRefusedMove_data()
    {
        QTest::addColumn<bool>("withReference");
        QTest::newRow("reference facet") << true;
        QTest::newRow("no reference facet") << false;
    }
    void trimRefusedMove()
    {
        // With a reference facet the envelope ends up on that facet; without one it keeps facetA.
        // facetA ends with five corners, its two corners at (-100, 0, 0) now merged into one. In
        // both cases writeXml still writes a face.
        QFETCH(bool, withReference);
        SceneBuilder s = scene();
        const SyElementId wallA = addWall(s);
        const SyElementId wallB = s.wall().from(-100, 0, 0).to(-100, 3000, 0).section(200, 2500).addId();
        // (0, 0, 0) would land on the corner (-100, 0, 0) already there.
        const QVector<HostXYZ> corners{{0, 0, 0}, {5000, 0, 0}, {5000, 0, 2500}, {0, 0, 2500}, {-100, 0, 1000}, {-100, 0, 0}};
        auto facetA = facetThrough(corners);
        auto reference = facetThrough(corners);
        auto facetB = facetThrough({{-100, 0, 0}, {-100, 3000, 0}, {-100, 3000, 2500}, {-100, 0, 2500}});
        Envelop a(s.factory(), facetA.get(), withReference ? reference.get() : nullptr, wallA, 1, 200);
        Envelop b(s.factory(), facetB.get(), nullptr, wallB, 1, 200);
        a.addAdjacent(&b);
        a.trimToAdjacentPlanes();
        QCOMPARE(a.getFacet(), withReference ? reference.get() : facetA.get());
        // The corner at (0, 0, 2500) was within reach but is not moved after the refusal.
        QCOMPARE(::corners(*facetA),
                 QStringLiteral("-100 0 0, 5000 0 0, 5000 0 2500, 0 0 2500, -100 0 1000"));
        XmlDocument document;
        XmlElement parent = document.createElement(QStringLiteral("Faces"));
        QVERIFY(a.writeXml(document, parent));
    }

    // Base nodes are inserted on every wall resting on two nodes at its lowest
    // level; supports only when that level is within 500 mm of the study's lowest.
    void baseSupports_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<bool>("supported");
        QTest::newRow("400 mm up") << 400.0 << true;
        QTest::newRow("600 mm up") << 600.0 << false;
    }
    // The hole's x extent, 1000 to 2000, is repeated on the base and the top, which adds four
    // study nodes in outline order. With the lowest level passed as 0.0, a base 400 up gets its
    // four base nodes locked with the restraint and the frame as supports. A base 600 up gets
    // neither.
    void baseSupports()
    {
        QFETCH(double, base);
        QFETCH(bool, supported);
        SceneBuilder s = scene();
        Nodes n;
        Envelop envelop(s.factory(), nullptr, nullptr, 9, 0, 200);
        const VertexList outline = n.outline(envelop, rectangleXZ(0, 5000, base, base + 2500));
        const VertexList hole = n.addAll(rectangleXZ(1000, 2000, base + 1000, base + 2000));
        envelop.addHole(hole);
        Restrain restraint(s.factory(), StudyTypeNumber::frame3D, QStringLiteral("3DMembers"));
        restraint.setDefault();
        NodalCS frame(s.factory(), StudyTypeNumber::frame3D, QStringLiteral("3DMembers"), {1, 0, 0},
                      {0, 1, 0}, {0, 0, 1});
        // Nodes made by the envelope are appended to study, so the count grows and Nodes frees
        // them.
        const int before = n.study.size();

        envelop.addBaseSupports(n.study, 0.0, &restraint, &frame);

        QCOMPARE(n.study.size(), before + 4);
        const VertexList result = envelop.getOutline();
        QCOMPARE(result.size(), 8);
        auto at = [&](int i) { return QStringLiteral("%1 %2").arg(result[i]->x()).arg(result[i]->z() - base); };
        QCOMPARE(QStringList({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)}).join(", "),
                 QStringLiteral("0 0, 1000 0, 2000 0, 5000 0, 5000 2500, 2000 2500, 1000 2500, 0 2500"));
        for (int i = 0; i < result.size(); ++i) {
            const bool onBase = i < 4;
            QCOMPARE(result[i]->isLocked(), supported && onBase);
            QCOMPARE(result[i]->getSupports().size(), supported && onBase ? 2 : 0);
        }
        if (supported)
            QCOMPARE(result[1]->getSupports(), (QList<SupportTable *>{&restraint, &frame}));
    }

    // Two openings one above the other share their feet on the base and top
    // lines, and a study node within 1 mm of a foot stands for it; the index a
    // study keeps over its nodes takes the new ones.
    void baseSupportsShareFeet_data()
    {
        QTest::addColumn<bool>("studyIndex");
        QTest::newRow("nodes only") << false;
        QTest::newRow("nodes and their index") << true;
    }
    // The two openings share x = 1000 and x = 2000, so each line gets one node per x value, and
    // near stands in for the foot at (2000, 0). Only (1000, 0), (2000, 2500) and (1000, 2500) are
    // new.
    void baseSupportsShareFeet()
    {
        QFETCH(bool, studyIndex);
        SceneBuilder s = scene();
        Nodes n;
        Envelop envelop(s.factory(), nullptr, nullptr, 9, 0, 200);
        n.outline(envelop, rectangleXZ(0, 5000, 0, 2500));
        envelop.addHole(n.addAll(rectangleXZ(1000, 2000, 500, 1000)));
        envelop.addHole(n.addAll(rectangleXZ(1000, 2000, 1500, 2000)));
        Vertex *near = n.add(2000.4, 0, 0);
        Restrain restraint(s.factory(), StudyTypeNumber::frame3D, QStringLiteral("3DMembers"));
        restraint.setDefault();
        const int before = n.study.size();
        // The index is built over study, near included, before the call.
        VertexIndex index;
        index.rebuild(n.study);

        if (studyIndex)
            envelop.addBaseSupports(n.study, index, 0.0, &restraint, nullptr);
        else
            envelop.addBaseSupports(n.study, 0.0, &restraint, nullptr);

        QCOMPARE(n.study.size(), before + 3);
        const VertexList result = envelop.getOutline();
        QStringList texts;
        for (const Vertex *node : result)
            texts << QStringLiteral("%1 %2").arg(node->x()).arg(node->z());
        QCOMPARE(texts.join(", "),
                 QStringLiteral("0 0, 1000 0, 2000.4 0, 5000 0, 5000 2500, 2000 2500, 1000 2500, 0 2500"));
        // near is used as it is and gets locked, even though it lies 0.4 off the foot.
        QCOMPARE(result.at(2), near);
        QVERIFY(near->isLocked());
        if (studyIndex) {
            // When the index is passed in, it ends up holding every study node and finds each new
            // node at its own point.
            QCOMPARE(index.count(), n.study.size());
            for (int i = before; i < n.study.size(); ++i)
                QCOMPARE(index.findNear(n.study.at(i)->point(), 0.01), n.study.at(i));
        }
    }

    // The triangle has only one node at its lowest level, z = 0, so no base line exists. Nothing
    // is added, the outline is unchanged and no node is locked.
    void baseSupportsNeedTwoLowestNodes()
    {
        SceneBuilder s = scene();
        Nodes n;
        Envelop envelop(s.factory(), nullptr, nullptr, 9, 0, 200);
        const VertexList outline = n.outline(envelop, {{0, 0, 0}, {5000, 0, 500}, {2500, 0, 3000}});
        envelop.addHole(n.addAll(rectangleXZ(2000, 2500, 1000, 1500)));
        Restrain restraint(s.factory(), StudyTypeNumber::frame3D, QStringLiteral("3DMembers"));
        restraint.setDefault();
        const int before = n.study.size();
        envelop.addBaseSupports(n.study, 0.0, &restraint, nullptr);
        QCOMPARE(n.study.size(), before);
        QCOMPARE(envelop.getOutline(), outline);
        QVERIFY(!outline[0]->isLocked());
    }

    void createSylvorEnvelopCopiesTheElement()
    {
        SceneBuilder s = scene();
        const SyElementId wall = s.wall().from(0, 0, 0).to(5000, 0, 0).section(200, 2500)
                                     .name("Mur Nord").material("C24").group("Murs")
                                     .subgroup("RDC").attribute(3, "Lot 2").attribute(0, "Repère")
                                     .addId();
        // The outline lies 0.004 off y = 0, and two openings are drawn.
        DrawnEnvelop drawn(s, wall, rectangleXZ(0, 5000, 0, 2500, 0.004),
                           {rectangleXZ(1000, 2000, 1000, 2000), rectangleXZ(3000, 4000, 1000, 2000)});

        // One surface is created. It carries the wall's name, material, group, subgroup and user
        // attributes, colour 5 from the envelope, and two holes.
        QCOMPARE(drawn.created->count(), 1);
        const SimElement *surface = s.host().element(drawn.created->at(0));
        QVERIFY(surface);
        QCOMPARE(surface->shape, SimShape::Surface);
        QCOMPARE(surface->name, QStringLiteral("Mur Nord"));
        QCOMPARE(s.host().materialName(surface->material), QStringLiteral("C24"));
        QCOMPARE(surface->group, QStringLiteral("Murs"));
        QCOMPARE(surface->subgroup, QStringLiteral("RDC"));
        QCOMPARE(surface->userAttributes.value(3), QStringLiteral("Lot 2"));
        QCOMPARE(surface->userAttributes.value(0), QStringLiteral("Repère"));
        QCOMPARE(surface->color, 5);
        QCOMPARE(surface->holes.size(), 2);
        QCOMPARE(surface->outline.first().y, 0.0);   // aligned onto y = 0 first
        // The openings are cut out and removed: the wall and its surface remain.
        QCOMPARE(s.host().elements().size(), size_t(2));
        QVERIFY(drawn.envelop.isActive());
    }

    // A surface the host refuses adds nothing: no attribute, no opening, no id.
    void createSylvorEnvelopRefused()
    {
        // The outline is three collinear points, so the host makes no surface. createSurface is
        // called once, the hole is never tried and the envelope stays active.
        SceneBuilder s = scene();
        DrawnEnvelop drawn(s, addWall(s), {{0, 0, 0}, {2000, 0, 0}, {5000, 0, 0}},
                           {rectangleXZ(1000, 2000, 1000, 2000)});
        QCOMPARE(drawn.created->count(), 0);
        QCOMPARE(s.host().elements().size(), size_t(1));
        QCOMPARE(s.host().recorder().count("createSurface"), 1);
        QCOMPARE(s.host().recorder().count("setName"), 0);
        QCOMPARE(s.host().recorder().count("subtractElements"), 0);
        QVERIFY(drawn.envelop.isActive());
    }

    // An outline that gives no valid polygon makes the envelope inactive.
    void createSylvorEnvelopInvalidOutline()
    {
        // (0, 300, 2500) lies 300 off the plane of the other corners, so the polygon is invalid
        // and the host is never asked for a surface.
        SceneBuilder s = scene();
        DrawnEnvelop drawn(s, addWall(s), {{0, 0, 0}, {5000, 0, 0}, {5000, 0, 2500}, {0, 300, 2500}}, {});
        QVERIFY(!drawn.envelop.isActive());
        QCOMPARE(drawn.created->count(), 0);
        QCOMPARE(s.host().recorder().count("createSurface"), 0);
    }

    // A hole the host refuses (id 0) is not cut out; the other hole is.
    void createSylvorEnvelopSkipsRefusedHole()
    {
        // The first hole is three collinear points, which the host refuses with id 0; the second
        // hole gets an id.
        SceneBuilder s = scene();
        DrawnEnvelop drawn(s, addWall(s), rectangleXZ(0, 5000, 0, 2500),
                           {{{1000, 0, 1000}, {1500, 0, 1000}, {2000, 0, 1000}},
                            rectangleXZ(3000, 4000, 1000, 2000)});
        QCOMPARE(drawn.created->count(), 1);
        // One createSurface call for the surface and one for each hole, the refused hole included.
        QCOMPARE(s.host().recorder().count("createSurface"), 3);
        const QVector<SimCall> &calls = s.host().recorder().calls();
        const auto subtract = std::find_if(calls.cbegin(), calls.cend(), [](const SimCall &call) {
            return call.operation.endsWith(QLatin1String("subtractElements"));
        });
        QVERIFY(subtract != calls.cend());
        // Only the opening the host made cuts the surface: [opening], [surface].
        const SyElementId surface = drawn.created->at(0);
        // The test expects the one opening the host made to have id surface + 1, and only that
        // opening is subtracted.
        QCOMPARE(subtract->arguments,
                 QStringLiteral("[%1], [%2]").arg(surface + 1).arg(surface));
        QCOMPARE(s.host().element(surface)->holes.size(), 1);
        // The wall and the surface remain.
        QCOMPARE(s.host().elements().size(), size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestEnvelops)
#include "tst_envelops.moc"
