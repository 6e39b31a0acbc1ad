// Members: construction and point order, numbering of study-made members, load
// attributes, accessors, colours, activation, the three exchange-file writers and
// the axis lines drawn in the host.

#include "support/PlainStudy.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "model/Activity.h"
#include "model/AttributeTable.h"
#include "model/Edge.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Section.h"
#include "model/Segment.h"
#include "model/VariableSection.h"
#include "model/StudyScope.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>
#include <memory>

// QTest data columns can hold HostXYZ values only once the type is declared as a metatype.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// The unit axes passed to every member the fixture makes.
const HostXYZ xAxis{1, 0, 0};
const HostXYZ yAxis{0, 1, 0};
const HostXYZ zAxis{0, 0, 1};

// A host scene, its configuration and the nodes the test makes.
struct Fixture
{
    // The sandbox provides the directory paths the project and the log file point to; the scene
    // builder provides the simulated host and its factory.
    WindowsSandbox sandbox;
    SceneBuilder scene;
    Configuration *configuration = nullptr;
    std::vector<std::unique_ptr<Vertex>> vertices;

    // Project paths are set and the Projects directory made before the configuration is created,
    // since it is given a log file inside that directory; the name cache is cleared first so that
    // no attribute names from an earlier test are reused.
    Fixture()
    {
        SimHost &host = scene.host();
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        host.project().language = QStringLiteral("en_US");
        QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
        Configuration::clearUserAttributeNameCache();
        configuration = Configuration::instance(scene.factory(),
                                                sandbox.path(QStringLiteral("Projects/House_Log.txt")));
    }
    // Teardown releases the configuration, clears the name cache again and switches logging off,
    // so the next test starts without any of them.
    ~Fixture()
    {
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
    }

    Vertex *vertex(double x, double y, double z)
    {
        vertices.push_back(std::make_unique<Vertex>(x, y, z));
        return vertices.back().get();
    }
    // Both factories pass the scene's factory and the configuration, and default the number to 1.
    std::unique_ptr<Member> member(SyElementId id, Vertex *a, Vertex *b, int number = 1)
    {
        return std::make_unique<Member>(scene.factory(), id, a, b, xAxis, yAxis, zAxis, number,
                                        configuration, 0);
    }
    std::unique_ptr<Member> member(SyElementId id, const VertexList &nodes, int number = 1)
    {
        return std::make_unique<Member>(scene.factory(), id, nodes, xAxis, yAxis, zAxis, number,
                                        configuration, 0);
    }
};

// Coordinates are compared exactly, without tolerance.
bool samePoints(const QVector<HostXYZ> &a, const QVector<HostXYZ> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z)
            return false;
    }
    return true;
}

// A study whose member list the test fills.
class MemberStudy : public PlainStudy
{
public:
    // No parent, the frame3D study type and 1.
    MemberStudy() : PlainStudy(nullptr, StudyTypeNumber::frame3D, 1) {}
    void adopt(Member *member) { m_members.append(member); }
    void adopt(Vertex *vertex) { m_vertices.append(vertex); }
    void adopt(Edge *edge) { m_edges.append(edge); }
};

} // namespace

class TestMembers : public QObject
{
    Q_OBJECT

private slots:
    void init() { StudyScope::resetCounters(); }

    void endsComeInPointOrder_data()
    {
        QTest::addColumn<HostXYZ>("a");
        QTest::addColumn<HostXYZ>("b");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("in order") << HostXYZ{100, 0, 0} << HostXYZ{200, 0, 0} << false;
        QTest::newRow("reversed") << HostXYZ{200, 0, 0} << HostXYZ{100, 0, 0} << true;
        // The x values differ by 0.005, within 0.01, so y decides: 50 comes after 0 and the ends
        // are swapped.
        QTest::newRow("x within 0.01, by y") << HostXYZ{100.005, 50, 0} << HostXYZ{100, 0, 0} << true;
        // With x and y equal, z decides, and 3000 comes after 0.
        QTest::newRow("same x and y, by z") << HostXYZ{0, 0, 3000} << HostXYZ{0, 0, 0} << true;
    }
    void endsComeInPointOrder()
    {
        QFETCH(HostXYZ, a);
        QFETCH(HostXYZ, b);
        QFETCH(bool, swapped);
        Fixture f;
        Vertex *va = f.vertex(a.x, a.y, a.z);
        Vertex *vb = f.vertex(b.x, b.y, b.z);
        auto m = f.member(7, va, vb);
        QCOMPARE(m->nodes(), swapped ? (VertexList{vb, va}) : (VertexList{va, vb}));
        QVERIFY(m->isBuiltFromEnds());
        // The first node's sort key is 0 and the last node's is the distance between the two ends.
        QCOMPARE(m->nodes().first()->sortKey(), 0.0);
        QCOMPARE(m->nodes().last()->sortKey(), distanceBetweenVertices(va, vb));
    }

    void nodeListKeepsItsOrder()
    {
        Fixture f;
        // The list runs from high x to low x, and a member built from a list keeps that order
        // rather than sorting it.
        const VertexList nodes{f.vertex(300, 0, 0), f.vertex(200, 0, 0), f.vertex(0, 0, 0)};
        auto m = f.member(8, nodes);
        QCOMPARE(m->nodes(), nodes);
        QVERIFY(!m->isBuiltFromEnds());
        QCOMPARE(m->getVertices(), nodes);
        QCOMPARE(m->nodeCount(), 3);
    }

    void elementIdsRaiseTheNextMemberId()
    {
        Fixture f;
        Vertex *a = f.vertex(0, 0, 0);
        Vertex *b = f.vertex(1000, 0, 0);
        {
            auto m10 = f.member(10, a, b);
            auto m3 = f.member(3, VertexList{a, b});
            // Id 10 raises the next member id to 11; the lower id 3 does not bring it down.
            QCOMPARE(StudyScope::nextMemberId, 11);
        }
        // Destroying the first two members does not lower the counter either, so id 11 raises it
        // to 12.
        auto m11 = f.member(11, a, b);
        QCOMPARE(StudyScope::nextMemberId, 12);
    }

    void traceLines()
    {
        Fixture f;
        const QString log = f.sandbox.path(QStringLiteral("trace.txt"));
        configureLog(true, true, log);
        {
            auto m = f.member(4711, f.vertex(0, 0, 0), f.vertex(1, 0, 0));
        }
        configureLog(false, false, QString());
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        QVERIFY(text.contains(QLatin1String("new (Member) N4711")));
        QVERIFY(text.contains(QLatin1String("delete (Member) N4711")));
    }

    void loadAttributesAreReadFromTheElement()
    {
        Fixture f;
        const Configuration &c = *f.configuration;
        const SyElementId id = f.scene.beam()
                                   .from(0, 0, 0)
                                   .to(1000, 0, 0)
                                   .attribute(c.phAttribute(0), QStringLiteral("1.5"))
                                   .attribute(c.pvAttribute(0), QStringLiteral("pv0"))
                                   .attribute(c.pvAttribute(1), QStringLiteral("pv1"))
                                   .attribute(c.ptAttribute(0), QStringLiteral("pt0"))
                                   .attribute(c.ptAttribute(1), QStringLiteral("Charge é"))
                                   .addId();
        // The beam's five load attributes map in order to userAttribute 0 to 4, including the
        // non-ASCII value.
        auto m = f.member(id, f.vertex(0, 0, 0), f.vertex(1000, 0, 0));
        const QStringList expected{QStringLiteral("1.5"), QStringLiteral("pv0"), QStringLiteral("pv1"),
                                   QStringLiteral("pt0"), QStringLiteral("Charge é")};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m->userAttribute(i), expected.at(i));
        // Indexes outside 0 to 4 give an empty string.
        QCOMPARE(m->userAttribute(5), QString());
        QCOMPARE(m->userAttribute(-1), QString());
    }

    void vertexAccessors()
    {
        Fixture f;
        Vertex *a = f.vertex(0, 0, 0);
        Vertex *b = f.vertex(500, 0, 0);
        Vertex *c = f.vertex(1000, 0, 0);
        auto two = f.member(1, a, c);
        QCOMPARE(two->getVertex(0), a);
        // getVertex(1) is the last node, not the second one: in the three-node member below index
        // 1 gives c and index 2 gives the inner node b.
        QCOMPARE(two->getVertex(1), c);
        QCOMPARE(two->getVertex(2), nullptr);
        QCOMPARE(two->getEndVertex(1), c);
        QCOMPARE(two->getEndVertex(2), nullptr);
        auto three = f.member(2, VertexList{a, b, c});
        QCOMPARE(three->getVertex(2), b);
        QCOMPARE(three->getVertex(1), c);
        QCOMPARE(three->getVertex(3), nullptr);
        QVERIFY(samePoints({three->axisDirection()}, {HostXYZ{1, 0, 0}}));

        auto empty = f.member(3, VertexList{});
        QCOMPARE(empty->getVertex(-1), nullptr);
        QCOMPARE(empty->getVertex(0), nullptr);
        QCOMPARE(empty->getEndVertex(0), nullptr);
        // An empty member and one whose two nodes coincide both give a zero axis direction, and
        // the empty one has length 0.
        QVERIFY(samePoints({empty->axisDirection()}, {HostXYZ{0, 0, 0}}));
        QCOMPARE(empty->length(), 0.0);
        auto collapsed = f.member(4, VertexList{a, f.vertex(0, 0, 0)});
        QVERIFY(samePoints({collapsed->axisDirection()}, {HostXYZ{0, 0, 0}}));
    }

    void twinsAndLevels()
    {
        Fixture f;
        auto m = f.member(1, f.vertex(0, 0, 0), f.vertex(1000, 0, 0));
        auto n = f.member(2, f.vertex(0, 100, 0), f.vertex(1000, 100, 0));
        QVERIFY(!m->hasTwin());
        QCOMPARE(m->getLevel(), -1);
        m->setTwin(n.get());
        // setTwin links both members, and the level is shared: setting it on either member shows
        // on the other.
        QCOMPARE(n->getTwin(), m.get());
        m->setLevel(3);
        QCOMPARE(n->getLevel(), 3);
        n->setLevel(4);
        QCOMPARE(m->getLevel(), 4);
    }

    void lengthAndMeasures()
    {
        Fixture f;
        Vertex *a = f.vertex(0, 0, 0);
        Vertex *b = f.vertex(300, 400, 0);
        Vertex *c = f.vertex(300, 400, 1000);
        auto m = f.member(1, VertexList{a, b, c});
        // Without edges the length is the straight distance from the first node to the last,
        // sqrt(300² + 400² + 1000²), about 1118.
        QCOMPARE(m->length(), distanceBetweenVertices(a, c));
        Edge ab(1, a, b);
        Edge bc(1, b, c);
        m->addEdge(&bc, true);
        // insertEdgeFront puts ab before bc, which was added first.
        m->insertEdgeFront(&ab, true);
        QCOMPARE(m->edgeCount(), 2);
        QCOMPARE(m->getEdges().first().edge, &ab);
        // With edges the length becomes their sum, 500 + 1000 = 1500.
        QCOMPARE(m->length(), 1500.0);

        auto n = f.member(2, VertexList{c, f.vertex(300, 2400, 1000)});
        // m ends at c and n starts at c, so the nearest ends meet at c itself.
        QVERIFY(samePoints({nearestEndsMidpoint(m.get(), n.get())}, {c->point()}));
        QVERIFY(samePoints({midpointOfMember(m.get())}, {midpointOfVertices(a, c)}));
        // (0,0,10) lies 10 from a; a null vertex or a member without nodes gives infinity.
        QCOMPARE(minDistanceToMemberVertices(f.vertex(0, 0, 10), m.get()), 10.0);
        QVERIFY(std::isinf(minDistanceToMemberVertices(nullptr, m.get())));
        QVERIFY(std::isinf(minDistanceToMemberVertices(a, f.member(3, VertexList{}).get())));
    }

    void nearestEndsPicksTheFirstNearestPair()
    {
        Fixture f;
        // Ends a1 and b0 are 10 apart, a1 and b1 as well: the earlier pair (a1, b0) wins.
        auto m1 = f.member(1, VertexList{f.vertex(0, 0, 0), f.vertex(1000, 0, 0)});
        auto m2 = f.member(2, VertexList{f.vertex(1000, 10, 0), f.vertex(1000, -10, 0)});
        // The midpoint of (1000,0,0) and (1000,10,0) is (1000,5,0).
        QVERIFY(samePoints({nearestEndsMidpoint(m1.get(), m2.get())}, {HostXYZ{1000, 5, 0}}));
    }

    void colours_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("fromEnds");
        QTest::addColumn<int>("curved");
        QTest::addColumn<bool>("bent");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<int>("color");
        // Not bent and without joins, number 9 gives colour 13.
        QTest::newRow("palette") << 9 << true << 0 << false << false << 13;
        // Colour 9 appears only for a bent member built from its ends with curved 0; curved or
        // list-built members stay at 13 when bent, and the bent case wins over a pending join.
        QTest::newRow("bent straight") << 9 << true << 0 << true << false << 9;
        QTest::newRow("bent curved") << 9 << true << 1 << true << false << 13;
        QTest::newRow("bent from a node list") << 9 << false << 0 << true << false << 13;
        // A pending join on a member numbered 1 gives colour 10.
        QTest::newRow("pending join") << 1 << true << 0 << false << true << 10;
        QTest::newRow("bent wins over a join") << 1 << true << 0 << true << true << 9;
    }
    void colours()
    {
        QFETCH(int, number);
        QFETCH(bool, fromEnds);
        QFETCH(int, curved);
        QFETCH(bool, bent);
        QFETCH(bool, joined);
        QFETCH(int, color);
        Fixture f;
        Vertex *a = f.vertex(0, 0, 0);
        Vertex *b = f.vertex(1000, 0, 0);
        Member m = fromEnds ? Member(f.scene.factory(), 42, a, b, xAxis, yAxis, zAxis, number,
                                     f.configuration, curved)
                            : Member(f.scene.factory(), 42, VertexList{a, b}, xAxis, yAxis, zAxis,
                                     number, f.configuration, curved);
        m.setBent(bent);
        if (joined) {
            m.joinedElements().append(77);
            if (color == 10)
                QTest::ignoreMessage(QtDebugMsg, "42 missConnection :77 - ");
        }
        // needsStraightening is true in exactly the rows whose colour is 9.
        QCOMPARE(m.needsStraightening(), color == 9);
        QCOMPARE(m.color(), color);
    }

    void tableLookups()
    {
        Fixture f;
        auto m = f.member(1, f.vertex(0, 0, 0), f.vertex(1000, 0, 0));
        QCOMPARE(m->findSection(), nullptr);
        QCOMPARE(m->sectionHeight(), 0.0);
        Activity activity(0);
        // With no section present, replaceSection adds nothing.
        m->replaceSection(&activity);
        QVERIFY(m->tables().isEmpty());

        Material material(QStringLiteral("C24"), QString(), QStringLiteral("C18"), 0);
        Section section(0);
        section.setHeight(220);
        Section other(0);
        other.setHeight(160);
        m->addTable(&material);
        m->addTable(&activity);
        m->addTable(&section);
        m->addTable(&other);
        QCOMPARE(m->findMaterial(), &material);
        // findSection returns the first Section in the list, so the height is 220, not 160.
        QCOMPARE(m->findSection(), &section);
        QCOMPARE(m->findVariableSection(), nullptr);
        QCOMPARE(m->sectionHeight(), 220.0);
        Section replacement(0);
        replacement.setHeight(300);
        // The replacement takes the first section's place in the list, leaving the other tables
        // and the second section where they were.
        m->replaceSection(&replacement);
        QCOMPARE(m->tables(), (QVector<PropTable *>{&material, &activity, &replacement, &other}));
        QCOMPARE(m->sectionHeight(), 300.0);

        auto tapered = f.member(2, f.vertex(0, 0, 0), f.vertex(1000, 0, 0));
        VariableSection variable;
        Segment segment(tapered->getVertex(0), tapered->getVertex(1));
        segment.setDimensionsFromSection(section, 0);
        segment.setDimensionsFromSection(replacement, 1);
        variable.addSegment(segment);
        tapered->addTable(&variable);
        QCOMPARE(tapered->findVariableSection(), &variable);
        // The variable section's segment goes from 220 to 300, and the height reported is their
        // mean, 260.
        QCOMPARE(tapered->sectionHeight(), 260.0);
    }

    void unresolvedProfile()
    {
        Fixture f;
        const SyElementId id = f.scene.profile(QStringLiteral("XYZ 999")).from(0, 0, 0).to(3000, 0, 0).addId();
        Section profile(0);
        profile.readFromHost(f.scene.factory(), id);
        // The section read from the host element is of the library-profile type.
        QCOMPARE(profile.sectionType(), int(Section::LibraryProfile));
        auto m = f.member(id, f.vertex(0, 0, 0), f.vertex(3000, 0, 0), 9);
        m->addTable(&profile);
        QTest::ignoreMessage(QtDebugMsg, QString::number(id).append(QLatin1String(" missConnection :")).toLatin1().constData());
        // The member numbered 9 gets colour 10 and logs the missConnection line, as a pending join
        // does.
        QCOMPARE(m->color(), 10);
        ISyAPI3DElementIDList *lines = f.scene.factory()->createElementIdList();
        ISyAPI3DElementIDList *flagged = f.scene.factory()->createElementIdList();
        QVERIFY(m->createHostAxis(lines, flagged));
        // Its axis line is drawn in colour 17 and the member is added once to the flagged list.
        QCOMPARE(f.scene.host().element(lines->at(0))->color, 17);
        QCOMPARE(flagged->count(), 1);
    }

    void activationReachesTheEdges()
    {
        Fixture f;
        Vertex *a = f.vertex(0, 0, 0);
        Vertex *b = f.vertex(1000, 0, 0);
        Edge e(1, a, b);
        auto m = f.member(1, a, b);
        m->addEdge(&e, true);
        // Deactivating the member clears the export flag of its edges, and activating it sets the
        // flag again.
        m->setActive(false);
        QVERIFY(!m->isActive());
        QVERIFY(!e.isExported());
        m->setActive(true);
        QVERIFY(e.isExported());
    }

    void exchangeFileWriters()
    {
        Fixture f;
        Vertex *a = f.vertex(0, 0, 0);
        Vertex *b = f.vertex(1000, 0, 0);
        Vertex *c = f.vertex(2000, 0, 0);
        // With the edge counter at 4, the next two edges get ids 5 and 6.
        StudyScope::edgeCounter = 4;
        Edge e5(4711, a, b);
        Edge e6(4711, c, b);
        auto m = f.member(4711, VertexList{a, b, c}, 9);
        m->setName(QStringLiteral("Poutre é"));
        m->addEdge(&e5, true);
        // false records the second edge with Sense -1 in the XML.
        m->addEdge(&e6, false);
        // Resetting the counter to 2 gives the attribute table id 2.
        StudyScope::attributeTableCount.reset(2);
        AttributeTable axis(yAxis);
        m->setAttributeTable(&axis);
        std::vector<std::unique_ptr<Activity>> tables;
        for (const int id : {7, 3, 1, 2, 9}) {
            // The counter is reset to each id before each table is made, so the tables get ids 7,
            // 3, 1, 2 and 9, and the prop map lists them in the order they were added, not sorted.
            StudyScope::propTableCount.reset(id);
            tables.push_back(std::make_unique<Activity>(1));
            m->addTable(tables.back().get());
        }
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(m->writeXml(d, p)); }),
                 QStringLiteral("<Member Id=\"4711\" Name=\"Poutre é\" Color=\"13\">"
                                "<IdEdge Sense=\"1\">5</IdEdge><IdEdge Sense=\"-1\">6</IdEdge></Member>"));
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(m->writeAttributeMapXml(d, p)); }),
                 QStringLiteral("<Map><IdObject Type=\"Member\">4711</IdObject><IdTable>2</IdTable></Map>"));
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(m->writePropMapXml(d, p)); }),
                 QStringLiteral("<Map><IdObject Type=\"Member\">4711</IdObject><IdTable>7</IdTable>"
                                "<IdTable>3</IdTable><IdTable>1</IdTable><IdTable>2</IdTable>"
                                "<IdTable>9</IdTable></Map>"));

        // An active member whose edges are not exported writes no IdEdge.
        e5.setExported(false);
        e6.setExported(false);
        QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { m->writeXml(d, p); }),
                 QStringLiteral("<Member Id=\"4711\" Name=\"Poutre é\" Color=\"13\"/>"));
        // An inactive member writes nothing at all.
        m->setActive(false);
        // Each writer is called through a member-function pointer; each one still returns true
        // while writing nothing.
        for (const auto &write : {&Member::writeXml, &Member::writeAttributeMapXml, &Member::writePropMapXml})
            QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY((m.get()->*write)(d, p)); }),
                     QString());
    }

    void hostAxisLines_data()
    {
        QTest::addColumn<bool>("bent");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<int>("lineColor");
        QTest::addColumn<bool>("flagged");
        // Not bent and without joins, the line takes the member's colour 6 and the member is not
        // flagged.
        QTest::newRow("own colour") << false << false << 6 << false;
        // A bent member gives colour 5 and a pending join colour 17; both are flagged.
        QTest::newRow("bent") << true << false << 5 << true;
        QTest::newRow("pending join") << false << true << 17 << true;
    }
    void hostAxisLines()
    {
        QFETCH(bool, bent);
        QFETCH(bool, joined);
        QFETCH(int, lineColor);
        QFETCH(bool, flagged);
        Fixture f;
        SimHost &host = f.scene.host();
        auto m = f.member(555, f.vertex(0, 0, 0), f.vertex(2000, 0, 0), 6);
        m->insertVertex(f.vertex(1000, 0, 0));
        m->setBent(bent);
        if (joined)
            m->joinedElements().append(9);
        ISyAPI3DElementIDList *lines = f.scene.factory()->createElementIdList();
        ISyAPI3DElementIDList *flaggedList = f.scene.factory()->createElementIdList();
        QVERIFY(m->createHostAxis(lines, flaggedList));
        QCOMPARE(host.recorder().count(QStringLiteral("createLine")), 2);
        // The two lines are joined into one polyline.
        QCOMPARE(lines->count(), 1);
        const SimElement *line = host.element(lines->at(0));
        QVERIFY(line);
        QCOMPARE(line->color, lineColor);
        // The id3D attribute of the line carries the member id as text.
        QCOMPARE(line->userAttributes.value(f.configuration->id3DAttribute()), QStringLiteral("555"));
        QCOMPARE(flaggedList->count(), flagged ? 1 : 0);
        if (flagged)
            QCOMPARE(flaggedList->at(0), SyElementId(555));
    }

    void hostAxisSkipsArcCentresAndCoincidentPoints()
    {
        Fixture f;
        SimHost &host = f.scene.host();
        Vertex *centre = f.vertex(500, 500, 0);
        centre->setArcRole(3);
        const VertexList nodes{f.vertex(0, 0, 0), centre, f.vertex(1000, 0, 0),
                               f.vertex(1000.000001, 0, 0), f.vertex(2000, 0, 0)};
        auto m = f.member(12, nodes, 6);
        ISyAPI3DElementIDList *lines = f.scene.factory()->createElementIdList();
        QVERIFY(m->createHostAxis(lines, nullptr));
        // Of the five nodes, which include an arc-role node and a point 0.000001 from its
        // neighbour, only one straight line reaches the host, and with a single line no
        // joinElements call is made.
        QCOMPARE(host.recorder().count(QStringLiteral("createLine")), 1);
        QCOMPARE(lines->count(), 1);
        QCOMPARE(host.recorder().count(QStringLiteral("joinElements")), 0);

        auto single = f.member(13, VertexList{f.vertex(0, 0, 0)});
        // A one-node member draws no line and returns false; the createLine count stays at 1.
        QVERIFY(!single->createHostAxis(lines, nullptr));
        QCOMPARE(host.recorder().count(QStringLiteral("createLine")), 1);
    }

    void studyDeletesItsMembersFirst()
    {
        Fixture f;
        auto study = std::make_unique<MemberStudy>();
        Vertex *a = new Vertex(0, 0, 0);
        Vertex *b = new Vertex(1000, 0, 0);
        study->adopt(a);
        study->adopt(b);
        auto *e = new Edge(1, a, b);
        study->adopt(e);
        // The member holds the edge that the study also owns, so the study must delete the member
        // before the edge and its vertices.
        auto *m = new Member(f.scene.factory(), 1, a, b, xAxis, yAxis, zAxis, 1, f.configuration, 0);
        m->addEdge(e, true);
        study->adopt(m);
        QCOMPARE(study->members().size(), 1);
        study.reset(); // ASan reports a leak or a use after free here
    }
};

QTEST_GUILESS_MAIN(TestMembers)
#include "tst_members.moc"
