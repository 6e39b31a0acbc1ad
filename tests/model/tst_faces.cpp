// Faces: closed contours, nodes inserted on them, snapping to member nodes,
// moving, and the Face element.

#include "geometry/VLPlan3D.h"
#include "model/Edge.h"
#include "model/Face.h"
#include "model/Member.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "support/DomText.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// The nodes of one test, freed with it.
class Nodes
{
public:
    // Each call makes a new vertex owned by this object and returns a raw pointer to it. The
    // pointer stays valid until the Nodes object is destroyed, because growing the vector moves
    // only the unique_ptrs and not the vertices.
    Vertex *add(double x, double y, double z)
    {
        m_owned.push_back(std::make_unique<Vertex>(x, y, z));
        return m_owned.back().get();
    }

private:
    // Holds every vertex of the test. The Face and Member objects built in a test only get raw
    // pointers, so a Nodes object must be declared before them and outlive them.
    std::vector<std::unique_ptr<Vertex>> m_owned;
};

// The plane z = 0.
VLPlan3D groundPlane()
{
    // The plane through the origin spanned by the x and y axes, shared by every face below.
    return VLPlan3D(VLPoint3D(0, 0, 0), VLVector3D(1, 0, 0), VLVector3D(0, 1, 0));
}

// The contour (0, 0, 0), (1000, 0, 0), (1000, 1000, 0).
VertexList triangle(Nodes &n)
{
    // The three nodes are returned open. The tests expect Face to close the contour itself by
    // repeating the first node.
    return {n.add(0, 0, 0), n.add(1000, 0, 0), n.add(1000, 1000, 0)};
}

// Keeps contour order, so a closed contour shows its first id again at the end.
QList<int> ids(const VertexList &nodes)
{
    QList<int> list;
    for (const Vertex *node : nodes)
        list.append(node->getId());
    return list;
}

// Writes the face under a fresh "Faces" element and returns the text of that parent. A face that
// writes nothing therefore gives "<Faces/>". The written flag is stored only when a pointer is
// passed.
QString writtenFace(const Face &face, bool *result = nullptr)
{
    XmlDocument document;
    XmlElement parent = document.createElement(QStringLiteral("Faces"));
    const bool written = face.writeXml(document, parent);
    if (result)
        *result = written;
    return canonicalXml(parent);
}

} // namespace

// Lets HostXYZ, and through it QVector<HostXYZ>, serve as a QTest data column in
// invalidContourIsNotWritten.
Q_DECLARE_METATYPE(HostXYZ)

class TestFaces : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. The id lists expected below, such as 1 to 7 in
    // contoursAreClosedAndMarked, count on numbering that starts again for each test.
    void init() { StudyScope::resetCounters(); }

    void contoursAreClosedAndMarked()
    {
        Nodes n;
        const VertexList contour{n.add(0, 0, 0), n.add(1000, 0, 0), n.add(1000, 1000, 0),
                                 n.add(0, 1000, 0)};
        const VertexList hole{n.add(200, 200, 0), n.add(400, 200, 0), n.add(400, 400, 0)};
        // The arguments after the holes are the face number 20 and the colour 3.
        Face face(nullptr, groundPlane(), contour, {hole}, 20, 3);
        // Four nodes come back as five ids because the face appends the first node to close the
        // contour. The hole is closed the same way.
        QCOMPARE(ids(face.getContour()), (QList<int>{1, 2, 3, 4, 1}));
        QCOMPARE(face.getHoles().size(), 1);
        QCOMPARE(ids(face.getHoles().first()), (QList<int>{5, 6, 7, 5}));
        // Nodes of the contour and of the hole are all stamped with the face number.
        for (const Vertex *node : contour + hole)
            QCOMPARE(node->faceNumber(), qint64(20));
        QCOMPARE(face.color(), 3);
        // Face number 20 leaves 21 as the next free number.
        QCOMPARE(StudyScope::nextFaceNumber, 21);

        Face later(nullptr, groundPlane(), {}, {}, 35, 0);
        Face lower(nullptr, groundPlane(), {}, {}, 12, 0);
        // After faces 35 and 12 the next number is 36, not 13. A lower number never lowers the
        // counter.
        QCOMPARE(StudyScope::nextFaceNumber, 36);
        // An empty contour stays empty and is not closed.
        QVERIFY(later.getContour().isEmpty());
    }

    void translateMovesEachNodeOnce()
    {
        Nodes n;
        const VertexList contour{n.add(0, 0, 0), n.add(1000, 0, 0), n.add(1000, 1000, 0),
                                 n.add(0, 1000, 0)};
        const VertexList hole{n.add(200, 200, 0), n.add(400, 200, 0), n.add(400, 400, 0)};
        Face face(nullptr, groundPlane(), contour, {hole}, 1, 0);
        // Set before translate, so the loop at the end checks that the owner element reached every
        // contour and hole node.
        face.setOwnerElement(77);
        face.translate({10, 20, 30});
        // The first node appears twice in the closed contour, yet its x is 10 and not 20, so a
        // shared node moves only once.
        QCOMPARE(contour.first()->x(), 10.0);
        QCOMPARE(contour.first()->z(), 30.0);
        QCOMPARE(contour.at(2)->y(), 1020.0);
        QCOMPARE(hole.first()->x(), 210.0);
        QCOMPARE(hole.at(2)->y(), 420.0);
        // Translation moves the existing nodes and never replaces them, so the ids are unchanged.
        QCOMPARE(ids(face.getContour()), (QList<int>{1, 2, 3, 4, 1}));
        // The plane origin moves by the same vector as the nodes.
        const VLPoint3D origin = face.getPlane().origin();
        QCOMPARE(origin.x, 10.0);
        QCOMPARE(origin.y, 20.0);
        QCOMPARE(origin.z, 30.0);
        for (const Vertex *node : contour + hole)
            QCOMPARE(node->ownerElement(), SyElementId(77));
    }

    // Nodes near a segment end: 1e-4 mm away is a node of its own, 1e-5 is the end.
    void insertNodesOnContour_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("inserted");
        // x places the node on the first segment, from (0, 0, 0) to (1000, 0, 0).
        QTest::newRow("middle") << 500.0 << true;
        QTest::newRow("1e-4 from the end") << 1000.0 - 1e-4 << true;
        // 5e-6 short of the end lies within the 1e-5 limit, so the node counts as the end node and
        // is not inserted.
        QTest::newRow("within 1e-5 of the end") << 1000.0 - 5e-6 << false;
        // Past the segment end, the node lies on no segment and the contour is unchanged.
        QTest::newRow("beyond the segment") << 1001.0 << false;
    }
    void insertNodesOnContour()
    {
        QFETCH(double, x);
        QFETCH(bool, inserted);
        Nodes n;
        const VertexList contour = triangle(n);
        Face face(nullptr, groundPlane(), contour, {}, 1, 0);
        // y = 0 puts the node on the line of the first segment.
        Vertex *onFirst = n.add(x, 0, 0);
        face.insertNodesOnContour({onFirst});
        // An inserted node goes between the two nodes of the segment it lies on.
        const VertexList expected = inserted
            ? VertexList{contour[0], onFirst, contour[1], contour[2], contour[0]}
            : VertexList{contour[0], contour[1], contour[2], contour[0]};
        QCOMPARE(face.getContour(), expected);
    }

    // The closed contour ends on its first node: the closing segment and every
    // hole segment take their nodes in order from the segment start.
    void insertNodesOnClosedContourAndHoles()
    {
        Nodes n;
        const VertexList contour = triangle(n);
        const VertexList hole{n.add(100, 50, 0), n.add(300, 50, 0), n.add(300, 250, 0)};
        Face face(nullptr, groundPlane(), contour, {hole}, 1, 0);
        Vertex *far = n.add(200, 200, 0);   // on the closing segment (1000,1000) -> (0,0)
        // Also on the closing segment, but nearer its start at (1000, 1000).
        Vertex *near = n.add(700, 700, 0);
        Vertex *onHole = n.add(200, 50, 0);
        // Lies on no contour or hole segment, so it appears nowhere.
        Vertex *off = n.add(500, 100, 0);
        // Edges are counted across the call to see how many temporary edges it builds.
        const qulonglong edgesBefore = StudyScope::edgeCounter;
        // The order of the nodes passed in does not matter. Each node is placed by where it lies
        // along its segment.
        face.insertNodesOnContour({far, onHole, off, near});
        // Going from (1000, 1000) towards (0, 0), near at (700, 700) comes before far at (200,
        // 200).
        QCOMPARE(face.getContour(),
                 (VertexList{contour[0], contour[1], contour[2], near, far, contour[0]}));
        QCOMPARE(face.getHoles().first(), (VertexList{hole[0], onHole, hole[1], hole[2], hole[0]}));
        // One temporary edge per original segment of the contour and of the hole.
        QCOMPARE(StudyScope::edgeCounter - edgesBefore, qulonglong(6));
    }

    // A contour node snaps onto a member node at most the tolerance away.
    void snapToVertices_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("snapped");
        // The tolerance is 10: 9.999 and exactly 10 snap, and 10.001 does not, so the comparison
        // includes the limit.
        QTest::newRow("inside") << 9.999 << true;
        QTest::newRow("at the tolerance") << 10.0 << true;
        QTest::newRow("outside") << 10.001 << false;
    }
    void snapToVertices()
    {
        QFETCH(double, offset);
        QFETCH(bool, snapped);
        Nodes n;
        const VertexList contour = triangle(n);
        Face face(nullptr, groundPlane(), contour, {}, 1, 0);
        // Lies on the x axis just past contour[1], which is at (1000, 0, 0).
        Vertex *memberNode = n.add(1000 + offset, 0, 0);
        // The node at (5000, 0, 0) is far from every contour node and snaps nowhere.
        face.snapToVertices({{n.add(5000, 0, 0), memberNode}}, 10.0);
        QCOMPARE(face.getContour().at(1), snapped ? memberNode : contour[1]);
    }

    void snapToVerticesChoices()
    {
        Nodes n;
        Vertex *a = n.add(0, 0, 0);
        Vertex *b = n.add(1000, 0, 0);
        Vertex *c = n.add(1004, 0, 0);
        Vertex *d = n.add(1000, 1000, 0);
        // b and c are only 4 apart, closer than the tolerance of 5 used below.
        Face face(nullptr, groundPlane(), {a, b, c, d}, {}, 1, 0);
        // Both lie 3 from a, one on each side.
        Vertex *earlier = n.add(0, 3, 0);
        Vertex *later = n.add(0, -3, 0);
        // Lies 2 from b and 2 from c.
        Vertex *shared = n.add(1002, 0, 0);
        // Only 1 from d but off the plane by z = 1.
        Vertex *outOfPlane = n.add(1000, 1000, 1);
        // d is a member node: it stays even with a nearer node beside it.
        Vertex *besideD = n.add(1000, 1001, 0);
        // Members 1 and 2 carry only their node lists. The other arguments are left empty or zero.
        Member first(nullptr, 1, VertexList{earlier, shared}, {}, {}, {}, 0, nullptr, 0);
        Member second(nullptr, 2, VertexList{later, outOfPlane, d, besideD}, {}, {}, {}, 0, nullptr, 0);
        face.snapToVertices(QList<Member *>{&first, &second}, 5.0);
        // a: equal distances, the later member's node wins; b and c both go to
        // shared, which the contour then holds once; d is untouched.
        QCOMPARE(face.getContour(), (VertexList{later, shared, d, later}));
    }

    void writeXml()
    {
        Nodes n;
        const VertexList contour = triangle(n);
        // Palette index 8 is colour 7.
        Face face(nullptr, groundPlane(), contour, {}, 812, 8);
        // Edge numbering continues from 11, so the first three edges built take ids 12, 13 and 14,
        // the values in the expected XML.
        StudyScope::edgeCounter = 11;
        Edge e12(0, contour[0], contour[1]);
        Edge e13(0, contour[2], contour[1]);
        Edge e14(0, contour[2], contour[0]);
        Edge hidden(0, contour[0], contour[2]);
        // An edge that is not exported is left out of the XML but still counts in edgeCount.
        hidden.setExported(false);
        // The flag is the edge sense: true is written as Sense="1" and false as Sense="-1". Edges
        // are written in the order they were added.
        face.addEdge(&e12, true);
        face.addEdge(&e13, false);
        face.addEdge(&hidden, true);
        face.addEdge(&e14, true);
        QCOMPARE(face.edgeCount(), 4);
        bool result = false;
        QCOMPARE(writtenFace(face, &result),
                 QStringLiteral("<Faces><Face Id=\"812\" Name=\"\" Color=\"7\">"
                                "<IdEdge Sense=\"1\">12</IdEdge><IdEdge Sense=\"-1\">13</IdEdge>"
                                "<IdEdge Sense=\"1\">14</IdEdge></Face></Faces>"));
        QVERIFY(result);

        // With no edge exported, the Face element is still written, just empty.
        e12.setExported(false);
        e13.setExported(false);
        e14.setExported(false);
        QCOMPARE(writtenFace(face), QStringLiteral("<Faces><Face Id=\"812\" Name=\"\" Color=\"7\"/></Faces>"));

        // An inactive face writes nothing at all and reports false.
        face.setActive(false);
        QCOMPARE(writtenFace(face, &result), QStringLiteral("<Faces/>"));
        QVERIFY(!result);
    }

    void invalidContourIsNotWritten_data()
    {
        QTest::addColumn<QVector<HostXYZ>>("points");
        // Three collinear points enclose no area.
        QTest::newRow("collinear") << QVector<HostXYZ>{{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}};
        QTest::newRow("two points") << QVector<HostXYZ>{{0, 0, 0}, {500, 0, 0}};
        // An empty contour, like one with only two points, gives no face.
        QTest::newRow("empty") << QVector<HostXYZ>{};
        QTest::newRow("not finite")
            << QVector<HostXYZ>{{0, 0, 0}, {1000, 0, 0}, {1000, qInf(), 0}};
    }
    void invalidContourIsNotWritten()
    {
        QFETCH(QVector<HostXYZ>, points);
        Nodes n;
        VertexList contour;
        for (const HostXYZ &p : points)
            contour.append(n.add(p.x, p.y, p.z));
        // Every row builds the face the same way. Only the points differ.
        Face face(nullptr, groundPlane(), contour, {}, 5, 0);
        // Starts true so that the final check proves writeXml itself reported false.
        bool result = true;
        QCOMPARE(writtenFace(face, &result), QStringLiteral("<Faces/>"));
        QVERIFY(!result);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestFaces)
#include "tst_faces.moc"
