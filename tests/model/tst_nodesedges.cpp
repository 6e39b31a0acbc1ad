// Nodes, edges and the model-object base: numbering, XML, look-ups, orderings and measures.

#include "model/CEskolObject.h"
#include "model/Edge.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "model/VertexIndex.h"
#include "support/DomText.h"
#include "support/FrameNodes.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Canonical text, so that comparing the expected XML does not depend on how the writer formats it.
QString saved(const XmlElement &element)
{
    return canonicalXml(element);
}

// Runs the writer into a fresh element and returns the text of the first child it added, or an
// empty string when nothing was written; the unexported cases rely on that empty string.
QString written(const std::function<void(XmlDocument &, XmlElement &)> &write)
{
    XmlDocument d;
    XmlElement p = d.createElement(QStringLiteral("p"));
    write(d, p);
    return p.hasChildNodes() ? saved(p.firstChildElement()) : QString();
}

} // namespace

class TestNodesEdges : public QObject
{
    Q_OBJECT

private slots:
    void init() { StudyScope::resetCounters(); }

    void numbering()
    {
        // Vertices and edges are numbered by separate counters, and both start at 1 after the
        // reset in init.
        Vertex a(0, 0, 0);
        Vertex b(1000, 0, 0);
        Edge temporary(0, &a, &b);
        Edge kept(7, &a, &b);
        QCOMPARE(a.getId(), 1);
        QCOMPARE(b.number(), 2);
        // The edge made with element 0 lists no owner elements; the edge made with 7 lists exactly
        // {7}.
        QCOMPARE(temporary.getId(), quint64(1));
        QCOMPARE(kept.getId(), quint64(2));
        QCOMPARE(kept.ownerElements(), QList<SyElementId>{7});
        QVERIFY(temporary.ownerElements().isEmpty());
        // The copy keeps a's id until renumber gives it the next free number, 3, which number()
        // then reports too.
        Vertex copy(a);
        copy.renumber();
        QCOMPARE(copy.getId(), 3);
        QCOMPARE(copy.number(), 3);
        StudyScope::resetCounters();
        Vertex afterReset(0, 0, 0);
        QCOMPARE(afterReset.getId(), 1);
    }

    void vertexXml_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("xml");
        // Coordinates are given in mm and written in metres: 1234.5 becomes 1.2345 and z −600
        // becomes −0.6. The y of 0.000001 mm is always written as 0.
        QTest::newRow("metres") << 1234.5 << "<Vertex Id=\"1\"><x>1.2345</x><y>0</y><z>-0.6</z></Vertex>";
        // 0.000005 mm is written as 0, while 0.00002 mm keeps its value as 2e-08 m.
        QTest::newRow("below threshold") << 0.000005 << "<Vertex Id=\"1\"><x>0</x><y>0</y><z>-0.6</z></Vertex>";
        QTest::newRow("above threshold") << 0.00002 << "<Vertex Id=\"1\"><x>2e-08</x><y>0</y><z>-0.6</z></Vertex>";
        // 1234.56789012 mm is written as 1.23456789.
        QTest::newRow("ten digits") << 1234.56789012 << "<Vertex Id=\"1\"><x>1.23456789</x><y>0</y><z>-0.6</z></Vertex>";
    }
    void vertexXml()
    {
        QFETCH(double, x);
        QFETCH(QString, xml);
        Vertex node(x, 0.000001, -600);
        QCOMPARE(written([&](XmlDocument &d, XmlElement &p) { node.writeXml(d, p); }), xml);
        // An unexported node writes no element at all.
        node.setExported(false);
        QVERIFY(written([&](XmlDocument &d, XmlElement &p) { node.writeXml(d, p); }).isEmpty());
    }

    void edgeXml_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withCentre");
        QTest::addColumn<QString>("xml");
        // Types 0, 1 and 2 are written as Line, Arc and Spline, and the unknown type 5 as Line.
        // Only the arc, built with a centre, writes a third IdVertex, c's id 3.
        QTest::newRow("line") << 0 << false
                              << "<Edge Type=\"Line\" Id=\"1\"><IdVertex>1</IdVertex><IdVertex>2</IdVertex></Edge>";
        QTest::newRow("arc") << 1 << true
                             << "<Edge Type=\"Arc\" Id=\"1\"><IdVertex>1</IdVertex><IdVertex>2</IdVertex>"
                                "<IdVertex>3</IdVertex></Edge>";
        QTest::newRow("spline") << 2 << false
                                << "<Edge Type=\"Spline\" Id=\"1\"><IdVertex>1</IdVertex><IdVertex>2</IdVertex></Edge>";
        QTest::newRow("unknown type") << 5 << false
                                      << "<Edge Type=\"Line\" Id=\"1\"><IdVertex>1</IdVertex><IdVertex>2</IdVertex></Edge>";
    }
    void edgeXml()
    {
        QFETCH(int, type);
        QFETCH(bool, withCentre);
        QFETCH(QString, xml);
        Vertex a(0, 0, 0), b(1000, 0, 0), c(0, 1000, 0);
        Edge edge(1, &a, &b, withCentre ? &c : nullptr, type);
        QCOMPARE(written([&](XmlDocument &d, XmlElement &p) { edge.writeXml(d, p); }), xml);
        edge.setExported(false);
        QVERIFY(written([&](XmlDocument &d, XmlElement &p) { edge.writeXml(d, p); }).isEmpty());
    }

    void findNearBoundary_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("found");
        // With tolerance 0.01, a node of size 200 is found only strictly inside half its size plus
        // the tolerance: 100.005 is found, while 100.01 is already out.
        QTest::newRow("inside") << 200.0 << 100.005 << true;
        QTest::newRow("at the reach") << 200.0 << 100.01 << false;
        QTest::newRow("outside") << 200.0 << 100.02 << false;
        // A reach within one cell of the index.
        QTest::newRow("small, inside") << 16.0 << 8.005 << true;
        // Here the reach is 8 + 0.01, short enough to stay within one cell of the index.
        QTest::newRow("small, at the reach") << 16.0 << 8.01 << false;
    }
    void findNearBoundary()
    {
        QFETCH(double, size);
        QFETCH(double, distance);
        QFETCH(bool, found);
        Vertex sized(0, 0, 0);
        sized.setSize(size);
        const VertexList list{&sized};
        const HostXYZ point{distance, 0, 0};
        QCOMPARE(findVertexNear(list, point, 0.01) != nullptr, found);
        VertexIndex index;
        index.rebuild(list);
        // The index must give the scan's answer, including null when nothing is in reach.
        QCOMPARE(index.findNear(point, 0.01), findVertexNear(list, point, 0.01));
    }

    // Random nodes and points, near the origin and far from it, indexed at
    // once, node by node, or at once and then node by node: every answer, one
    // by one and batched, is the scan's.
    void indexAgreesWithScan_data()
    {
        QTest::addColumn<double>("cellSize");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("appendedFrom");
        // appendedFrom picks when the index is rebuilt. With 3000 it is rebuilt once after the
        // loop, with 0 it is rebuilt empty and every node is appended, and with 1500 half the
        // nodes are rebuilt in and half appended.
        QTest::newRow("rebuilt") << 1.0 << 0.0 << 3000;
        QTest::newRow("appended") << 1.0 << 0.0 << 0;
        QTest::newRow("rebuilt, then appended") << 1.0 << 0.0 << 1500;
        QTest::newRow("coarse cells") << 7.0 << 0.0 << 3000;
        // At an x of 1e9 mm, doubles are spaced about 1.2e-7 apart, which is still finer than the
        // tolerances used.
        QTest::newRow("far from the origin") << 1.0 << 1.0e9 << 3000;
        QTest::newRow("far, appended") << 1.0 << -3.0e8 << 0;
    }
    void indexAgreesWithScan()
    {
        QFETCH(double, cellSize);
        QFETCH(double, offset);
        QFETCH(int, appendedFrom);
        // A fixed seed makes the nodes and the query points the same on every run.
        QRandomGenerator random(20261215);
        std::vector<std::unique_ptr<Vertex>> owned;
        VertexList list;
        VertexIndex index(cellSize);
        for (int i = 0; i < 3000; ++i) {
            if (i == appendedFrom)
                index.rebuild(list);
            // Coarse positions so that duplicates and near neighbours occur.
            auto node = std::make_unique<Vertex>(offset + random.bounded(40) * 0.5, random.bounded(40) * 0.5,
                                                 random.bounded(10) * 0.5 - 2.0);
            // A size up to 59 reaches past a one-unit cell; a size below 1 stays inside one.
            if (i % 97 == 0)
                node->setSize(random.bounded(60)); // some nodes reach beyond a cell
            else if (i % 89 == 0)
                node->setSize(random.bounded(10) * 0.1); // some within one
            list.append(node.get());
            if (i >= appendedFrom)
                index.append(node.get());
            owned.push_back(std::move(node));
        }
        // Covers the row with no rebuild inside the loop: the whole list is indexed at once here.
        if (appendedFrom >= list.size())
            index.rebuild(list);
        QCOMPARE(index.count(), list.size());
        QVector<HostXYZ> points;
        for (int q = 0; q < 5000; ++q)
            points.append(HostXYZ{offset + random.generateDouble() * 20.0, random.generateDouble() * 20.0,
                                  random.generateDouble() * 5.0 - 2.0});
        // Each tolerance is checked three ways: the batch, the one-by-one look-up and the scan
        // must all give the same answer for each point.
        for (const double tol : {0.01, 0.3}) {
            const QVector<Vertex *> batch = index.findNear(points, tol);
            QCOMPARE(batch.size(), points.size());
            int found = 0;
            for (int q = 0; q < points.size(); ++q) {
                Vertex *scanned = findVertexNear(list, points.at(q), tol);
                QCOMPARE(index.findNear(points.at(q), tol), scanned);
                QCOMPARE(batch.at(q), scanned);
                found += scanned ? 1 : 0;
            }
            // Guards against a run in which almost every answer is null and the comparisons prove
            // little.
            QVERIFY(found > 100);
        }
        // A wide tolerance falls back to the scan and still agrees.
        const HostXYZ centre{offset + 3, 3, 0};
        QCOMPARE(index.findNear(centre, 50.0), findVertexNear(list, centre, 50.0));
        // An empty index answers null, and a batch gets one null for each point.
        VertexIndex empty;
        QCOMPARE(empty.findNear(HostXYZ{0, 0, 0}, 1.0), nullptr);
        QCOMPARE(empty.findNear(QVector<HostXYZ>{{0, 0, 0}}, 1.0), QVector<Vertex *>{nullptr});
    }

    // Tolerances whose box spans many cells, up to more than the 64-bit cell coordinates
    // hold: the index gives the scan's answer at once, on the grid near 64 cells and by the
    // scan beyond. The nodes lie around the point at multiples of the tolerance, so that the
    // first node of the list is out of reach and the second within it.
    void hugeReachAgreesWithScan_data()
    {
        QTest::addColumn<double>("cellSize");
        QTest::addColumn<double>("tol");
        QTest::addColumn<bool>("appended");
        QTest::newRow("64 cells") << 10.0 << 14.0 << false;
        QTest::newRow("125 cells") << 10.0 << 17.0 << false;
        QTest::newRow("just below 2^63 cells") << 10.0 << 1.04e7 << false;
        QTest::newRow("just beyond 2^63 cells") << 10.0 << 1.05e7 << false;
        QTest::newRow("1.2e7 mm") << 10.0 << 1.2e7 << false;
        QTest::newRow("1.2e7 mm, appended") << 10.0 << 1.2e7 << true;
        QTest::newRow("1.2e6 mm, 1 mm cells") << 1.0 << 1.2e6 << false;
        QTest::newRow("1e12 mm") << 10.0 << 1e12 << false;
        QTest::newRow("near the grid's limit") << 10.0 << 7e18 << false;
        QTest::newRow("beyond the grid's limit") << 10.0 << 2e19 << false;
        QTest::newRow("infinite") << 10.0 << qInf() << false;
    }
    void hugeReachAgreesWithScan()
    {
        QFETCH(double, cellSize);
        QFETCH(double, tol);
        QFETCH(bool, appended);
        // An infinite tolerance cannot place nodes at multiples of itself, so the nodes are placed
        // at multiples of 1e6 instead.
        const double scale = std::isfinite(tol) ? tol : 1e6;
        const HostXYZ point{1000.0, -2000.0, 500.0};
        // The node named near lies only 0.001 away, yet the scan answers within, the first node of
        // the list in reach. Look-ups here return the first match in list order, not the nearest,
        // and the index must keep that order.
        Vertex beyond(point.x + 1.5 * scale, point.y, point.z);
        Vertex within(point.x, point.y - 0.5 * scale, point.z);
        Vertex near(point.x + 0.001, point.y, point.z);
        Vertex sized(point.x, point.y, point.z + 0.25 * scale);
        sized.setSize(4.0);
        const VertexList list{&beyond, &within, &near, &sized};
        VertexIndex index(cellSize);
        if (appended) {
            for (Vertex *node : list)
                index.append(node);
        } else {
            index.rebuild(list);
        }
        Vertex *const scanned = findVertexNear(list, point, tol);
        // With an infinite tolerance every node is in reach, so the first node, beyond, is the
        // answer.
        QCOMPARE(scanned, std::isfinite(tol) ? &within : &beyond);
        QCOMPARE(index.findNear(point, tol), scanned);
        // The batch also asks at beyond's own point, which must match a scan made from that point.
        QCOMPARE(index.findNear(QVector<HostXYZ>{point, beyond.point()}, tol),
                 (QVector<Vertex *>{scanned, findVertexNear(list, beyond.point(), tol)}));
    }

    // A study creates the nodes of a frame member by member, taking the node
    // already there where members meet: with the index it makes the same nodes
    // as with the scan, and answers every point of the frame as the scan does.
    void indexAgreesOnAFrame()
    {
        // Frame points repeat where members meet, and the first node within 0.01 is reused there.
        const QVector<HostXYZ> points = framePoints(FrameShape{3, 2, 4});
        std::vector<std::unique_ptr<Vertex>> owned;
        VertexList scanned;
        VertexList indexed;
        VertexIndex index;
        int reused = 0;
        for (const HostXYZ &p : points) {
            if (!findVertexNear(scanned, p, 0.01)) {
                owned.push_back(std::make_unique<Vertex>(p));
                scanned.append(owned.back().get());
            }
            // The indexed path makes its nodes independently of the scanned path, and the two are
            // then compared node for node.
            Vertex *node = index.findNear(p, 0.01);
            reused += node ? 1 : 0;
            if (!node) {
                owned.push_back(std::make_unique<Vertex>(p));
                node = owned.back().get();
                indexed.append(node);
                index.append(node);
            }
            // Just-appended nodes must be found at once, as the scan over the same list finds
            // them.
            QCOMPARE(node, findVertexNear(indexed, p, 0.01));
        }
        QCOMPARE(indexed.size(), scanned.size());
        QCOMPARE(indexed.size(), frameNodeCount(FrameShape{3, 2, 4}));
        // Proves that members did meet, so the reuse path was exercised.
        QVERIFY(reused > 0);
        const auto coordinates = [](const Vertex *v) { return QVector<double>{v->x(), v->y(), v->z()}; };
        for (int i = 0; i < indexed.size(); ++i)
            QCOMPARE(coordinates(indexed.at(i)), coordinates(scanned.at(i)));

        // Points of the frame and points a little off them, as a study meets them.
        QVector<HostXYZ> queries = points;
        // Each offset is under 0.01 on its axis, but together they are about 0.0115 from the
        // point. The answer therefore depends on how reach is measured, and the index must agree
        // with the scan on that.
        for (const HostXYZ &p : points)
            queries.append(HostXYZ{p.x + 0.006, p.y - 0.009, p.z + 0.004});
        // A rebuilt index and the one filled node by node must both give the scan's answers.
        VertexIndex rebuilt;
        rebuilt.rebuild(indexed);
        const QVector<Vertex *> batch = rebuilt.findNear(queries, 0.01);
        for (int q = 0; q < queries.size(); ++q) {
            Vertex *expected = findVertexNear(indexed, queries.at(q), 0.01);
            QCOMPARE(batch.at(q), expected);
            QCOMPARE(index.findNear(queries.at(q), 0.01), expected);
        }
    }

    // A study's worth of nodes, past the size where a batched look-up reads
    // ahead: every answer is the one-by-one answer, and a sample is the scan's.
    void batchAgreesOnALargeFrame()
    {
        const QVector<HostXYZ> points = framePoints(frameShapeFor(40000));
        std::vector<std::unique_ptr<Vertex>> owned;
        VertexList nodes;
        VertexIndex index;
        for (const HostXYZ &p : points) {
            if (index.findNear(p, 0.01))
                continue;
            owned.push_back(std::make_unique<Vertex>(p));
            nodes.append(owned.back().get());
            index.append(owned.back().get());
        }
        // The index grows past 2 MiB, so this is the size at which the batched look-up reads
        // ahead.
        QVERIFY(index.memoryBytes() > 2 * 1024 * 1024);
        QVector<HostXYZ> queries = points;
        for (const HostXYZ &p : points) {
            // The near offset is about 0.0071 from the point, inside the 0.01 reach.
            queries.append(HostXYZ{p.x + 0.005, p.y - 0.004, p.z + 0.003}); // near
            queries.append(HostXYZ{p.x + 0.02, p.y, p.z});                   // beyond reach
            queries.append(HostXYZ{p.x + 4.9, p.y + 5.1, p.z - 0.1});       // in a neighbour cell
        }
        const QVector<Vertex *> batch = index.findNear(queries, 0.01);
        QCOMPARE(batch.size(), queries.size());
        int found = 0;
        for (int q = 0; q < queries.size(); ++q) {
            QCOMPARE(batch.at(q), index.findNear(queries.at(q), 0.01));
            found += batch.at(q) ? 1 : 0;
            // Only every 211th answer is compared with the scan, which is a linear pass over all
            // nodes.
            if (q % 211 == 0)
                QCOMPARE(batch.at(q), findVertexNear(nodes, queries.at(q), 0.01));
        }
        // Only the exact and near queries may hit. Every beyond-reach and neighbour-cell query
        // must come back null.
        QCOMPARE(found, 2 * points.size());
    }

    void verticesOnEdge()
    {
        Vertex a(0, 0, 0), b(1000, 0, 0);
        Vertex mid(500, 0, 0), quarter(250, 0, 0), twin(250.005, 0, 0), off(600, 1, 0),
            beyond(1200, 0, 0), removed(700, 0, 0), atEnd(1000.000001, 0, 0);
        removed.setRemoved(true);
        Edge edge(0, &a, &b);
        // The ends a and b and atEnd, 0.000001 past b, are not listed. Nor are off (1 mm off the
        // line), beyond (past b), the removed node or twin, which lies 0.005 from quarter. The
        // result is ordered along the edge, quarter at 250 before mid, although mid came first in
        // the input.
        const VertexList result =
            edge.verticesOnEdge({&b, &mid, &off, &quarter, &twin, &beyond, &removed, &a, &atEnd});
        QCOMPARE(result, (VertexList{&quarter, &mid}));
        QCOMPARE(quarter.sortKey(), 250.0);
        QVERIFY(edge.isVertexOnEdge(&mid));
        QVERIFY(!edge.isVertexOnEdge(&beyond));
        QVERIFY(!edge.isVertexOnEdge(&off));
    }

    void measures()
    {
        Vertex centre(0, 0, 0), start(1000, 0, 0), end(0, 1000, 0), far(-1000, -1, 0);
        Edge quarter(0, &start, &end, &centre, Edge::Arc);
        // A quarter circle of radius 1000 is 1000·π/2 ≈ 1570.80 long.
        QVERIFY(qAbs(edgeLength(&quarter) - 1570.7963267948965) < 1e-9);
        Edge wide(0, &start, &far, &centre, Edge::Arc);
        // From (1000, 0) to (−1000, −1) is almost half a circle, and its length must not exceed
        // 1000·π.
        QVERIFY(edgeLength(&wide) <= 1000.0 * 3.141592653589793 + 1e-6);
        Edge line(0, &start, &end);
        QVERIFY(qAbs(line.length() - std::sqrt(2.0) * 1000.0) < 1e-9);
        QCOMPARE(edgeLength(nullptr), 0.0);
        QCOMPARE(distanceBetweenVertices(&start, nullptr), 0.0);
        const HostXYZ m = midpointOfVertices(&start, &end);
        QCOMPARE(m.x, 500.0);
        QCOMPARE(m.y, 500.0);

        const VertexList path{&centre, &end, &start, &far};
        // Path order is centre, end, start, far. The length between start and end is the one leg
        // between them, whichever of the two is named first.
        QCOMPARE(pathLength(&start, &end, path), 1000.0 * std::sqrt(2.0));
        QCOMPARE(pathLength(&far, &centre, path), distanceBetweenVertices(&centre, &end)
                                                      + distanceBetweenVertices(&end, &start)
                                                      + distanceBetweenVertices(&start, &far));
        Vertex outside(5, 5, 5);
        // The same node twice gives 0. With outside absent from the path, the sum runs from start
        // to the last node, far.
        QCOMPARE(pathLength(&outside, &outside, path), 0.0);
        QCOMPARE(pathLength(&start, &outside, path), distanceBetweenVertices(&start, &far));

        bool same = false;
        const EdgeVector edges{&quarter, &line};
        // The quarter arc, stored as start to end, matches the reversed pair and sets same to
        // false. It is returned before line, which also joins the two nodes, because it comes
        // first in the list. When no edge matches, null is returned and same is set to true.
        QCOMPARE(findEdge(edges, &end, &start, same), &quarter);
        QVERIFY(!same);
        QCOMPARE(findEdge(edges, &far, &start, same), nullptr);
        QVERIFY(same);
    }

    void orderings()
    {
        // Ids follow construction order after the reset in init: low 1, lowBand 2, high 3, left 4.
        Vertex low(5, 0, 0), lowBand(0, 0, 0.005), high(0, 0, 10), left(0, -1, 10);
        VertexList list{&high, &lowBand, &low, &left};
        std::stable_sort(list.begin(), list.end(), vertexBottomUpLess);
        // lowBand, though 0.005 above low, still comes first. Of the two nodes at z 10, left, at y
        // −1, comes before high.
        QCOMPARE(list, (VertexList{&lowBand, &low, &left, &high}));
        std::stable_sort(list.begin(), list.end(), vertexHigherFirst);
        // Higher z comes first. The stable sort shows the pairs at each height keeping the order
        // left, high and lowBand, low.
        QCOMPARE(list, (VertexList{&left, &high, &lowBand, &low}));
        std::stable_sort(list.begin(), list.end(), vertexIdLess);
        QCOMPARE(list, (VertexList{&low, &lowBand, &high, &left}));
        QCOMPARE(findVertexById(list, 3), &high);
        QCOMPARE(findVertexById(list, 9), nullptr);
        QVERIFY(listContains(list, &left));
    }

    void palette_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("color");
        // The colour repeats every 36 numbers, as 0, 36 and 72 and also 1 and 37 show. The number
        // −1 gives 3, not the 6 of 35.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("36") << 36 << 0;
        QTest::newRow("72") << 72 << 0;
        QTest::newRow("1") << 1 << 20;
        QTest::newRow("37") << 37 << 20;
        QTest::newRow("35") << 35 << 6;
        QTest::newRow("-1") << -1 << 3;
    }
    void palette()
    {
        QFETCH(int, number);
        QFETCH(int, color);
        // The object is built with no owner and keeps the number it was given; it starts active
        // and can be turned inactive.
        CEskolObject object(nullptr, number);
        QCOMPARE(object.color(), color);
        QCOMPARE(object.number(), number);
        QVERIFY(object.isActive());
        object.setActive(false);
        QVERIFY(!object.isActive());
    }
};

QTEST_GUILESS_MAIN(TestNodesEdges)
#include "tst_nodesedges.moc"
