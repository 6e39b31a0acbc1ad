// The 3D frame study: its selection, plane groups, the contacts between members and the export
// scene it draws back into the host.

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy3D.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "geometry/HostXYZOperators.h"
#include "model/Member.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/EskolSessionLog.h"
#include "support/SessionSandbox.h"

#include <QProgressBar>

#include <QTest>

namespace {

class Study3D : public EskolBoxStudy3D
{
public:
    explicit Study3D(EskolBoxProject *project)
        : EskolBoxStudy3D(project, 1, QStringLiteral("3D Test"), QStringLiteral("3DMembers"),
                          QStringLiteral("6.0"), QString())
    {
    }
    // A member of the host element between its end points; along a node list, as a member of
    // variable section is made, when asked.
    Member *memberOf(ISyAPI3DControllerFactory *factory, Configuration *configuration, SyElementId id,
                     bool fromNodeList = false)
    {
        ISyAPI3DGeometryController *g = factory->getGeometryController();
        HostXYZ from, to, x, y, z;
        g->getStartPoint(id, &from);
        g->getEndPoint(id, &to);
        g->getXAxis(id, &x);
        g->getYAxis(id, &y);
        g->getZAxis(id, &z);
        m_vertices << new Vertex(from) << new Vertex(to);
        Vertex *a = m_vertices.at(m_vertices.size() - 2);
        Vertex *b = m_vertices.last();
        m_members.append(fromNodeList ? new Member(factory, id, VertexList{a, b}, x, y, z, 1, configuration, 0)
                                      : new Member(factory, id, a, b, x, y, z, 1, configuration, 0));
        return m_members.last();
    }
};

struct Fixture
{
    SessionSandbox sandbox{QString()};
    std::unique_ptr<EskolBoxProject> session = sandbox.session();
    std::unique_ptr<Study3D> study = std::make_unique<Study3D>(session.get());

    ~Fixture()
    {
        study.reset();
        session.reset();
        configureLog(false, false, QString());
    }
    SceneBuilder &scene() { return sandbox.scene(); }
    SimHost &host() { return sandbox.scene().host(); }
    Configuration *configuration() { return sandbox.configuration(); }
    Member *member(SyElementId id) { return study->memberOf(scene().factory(), configuration(), id); }
    Member *member(SyElementId id, bool fromNodeList)
    {
        return study->memberOf(scene().factory(), configuration(), id, fromNodeList);
    }
    // A horizontal beam along x at (y, z), tagged with the horizontal-plane value.
    Member *beam(double y, double z, const QString &plane)
    {
        return member(scene().beam().from(0, y, z).to(4000, y, z).section(100, 200)
                          .attribute(configuration()->phAttribute(0), plane).addId());
    }
    QVector<SyElementId> idsOf(const ISyAPI3DElementIDList *list) const
    {
        QVector<SyElementId> ids;
        for (int i = 0; list && i < list->count(); ++i)
            ids << list->at(i);
        return ids;
    }
};

bool holds(const Member *member, const Vertex *node)
{
    return member->nodes().contains(const_cast<Vertex *>(node));
}

// The first pair of distinct nodes of the list closer than the tolerance, as a text; empty when
// there is none.
QString closePair(const VertexList &nodes, double tolerance)
{
    for (int i = 0; i < nodes.size(); ++i) {
        for (int j = i + 1; j < nodes.size(); ++j) {
            if (distanceBetweenVertices(nodes.at(i), nodes.at(j)) < tolerance)
                return QStringLiteral("nodes %1 and %2 at (%3, %4, %5)")
                    .arg(nodes.at(i)->getId())
                    .arg(nodes.at(j)->getId())
                    .arg(nodes.at(i)->x())
                    .arg(nodes.at(i)->y())
                    .arg(nodes.at(i)->z());
        }
    }
    return QString();
}

} // namespace

class TestStudy3D : public QObject
{
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void coplanarGroupIsFlattened();
    void regularisedPlaneConnectsOnItsNodes();
    void lookUpsFollowMovedNodes_data();
    void lookUpsFollowMovedNodes();
    void groupMovesOntoTheContact();
    void groupTakesAlongItsMembers_data();
    void groupTakesAlongItsMembers();
    void crossingMembers_data();
    void crossingMembers();
    void namedPartsConnectOnTheWholeRoad();
    void connectorLinksNeedAKeptSelection_data();
    void connectorLinksNeedAKeptSelection();
    void connectorPassStepsOncePerElement();
    void piecesAndSupportsAreLogged();
    void smallContacts_data();
    void smallContacts();
    void defaultLoads();
    void exportSceneReplacesThePreviousOne();
};

void TestStudy3D::selection_data()
{
    QTest::addColumn<int>("mode");
    // Positions in the scene of the first pick, and of the selection offered for correction
    // (empty: no study).
    QTest::addColumn<QVector<int>>("picked");
    QTest::addColumn<QVector<int>>("offered");
    // Scene: 0 and 1 beams of group "Roof", 2 a support, 3 a small connector, 4 a line, 5 a
    // beam of another group and colour.
    QTest::newRow("automatic: model elements, supports and small connectors, no pick")
        << int(EskolBoxStudy3D::Automatic) << QVector<int>() << QVector<int>{0, 1, 2, 3, 5};
    QTest::newRow("group of the picked beam") << int(EskolBoxStudy3D::ByGroup) << QVector<int>{1}
                                              << QVector<int>{0, 1};
    QTest::newRow("colour of the picked beam") << int(EskolBoxStudy3D::ByColour) << QVector<int>{5}
                                               << QVector<int>{5};
    QTest::newRow("colour, nothing picked") << int(EskolBoxStudy3D::ByColour) << QVector<int>{}
                                            << QVector<int>{};
}

void TestStudy3D::selection()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, picked);
    QFETCH(QVector<int>, offered);
    Fixture f;
    const QVector<SyElementId> ids{
        f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 200).group("Roof").color(3).addId(),
        f.scene().beam().from(2000, -2000, 3200).to(2000, 2000, 3200).section(100, 200).group("Roof").color(3).addId(),
        f.scene().support().from(0, 0, 2500).to(0, 0, 2900).section(100, 100).addId(),
        f.scene().element("connector").from(1000, 0, 3100).to(1000, 0, 3150).section(20, 20).addId(),
        f.scene().line().from(0, 5000, 0).to(1000, 5000, 0).addId(),
        f.scene().beam().from(0, 3000, 3000).to(4000, 3000, 3000).section(100, 200).group("Wall").color(5).addId()};
    const auto idsAt = [&ids](const QVector<int> &positions) {
        QVector<SyElementId> chosen;
        for (const int p : positions)
            chosen << ids.at(p);
        return chosen;
    };
    f.configuration()->setSelectionType(mode);
    if (mode != EskolBoxStudy3D::Automatic)
        f.host().script().pick(idsAt(picked));
    // The user keeps the selection offered for correction.
    f.host().script().pick(idsAt(offered));
    f.host().recorder().clear();
    bool cancelled = false;
    QCOMPARE(f.study->updateStudy(&cancelled), !offered.isEmpty());
    const int firstPicks = f.host().recorder().count(QStringLiteral("ISyAPI3DElementController::pickElements"));
    QCOMPARE(firstPicks, mode == EskolBoxStudy3D::Automatic ? 0 : 1);
    if (offered.isEmpty()) {
        QVERIFY(cancelled);
        QVERIFY(f.study->members().isEmpty());
        return;
    }
    const QVector<SimCall> calls = f.host().recorder().calls();
    const auto correction = std::find_if(calls.cbegin(), calls.cend(), [](const SimCall &call) {
        return call.operation == QLatin1String("ISyAPI3DElementController::pickElementsFrom");
    });
    QVERIFY(correction != calls.cend());
    QStringList offeredIds;
    for (const SyElementId id : idsAt(offered))
        offeredIds << QString::number(id);
    QCOMPARE(correction->arguments, QLatin1Char('[') + offeredIds.join(QStringLiteral(", ")) + QLatin1Char(']'));
    QCOMPARE(f.idsOf(f.study->studyElements()), idsAt(offered));
    QVERIFY(!f.study->members().isEmpty());
    // Only the automatic mode keeps the connector parts of the selection.
    QCOMPARE(f.idsOf(f.study->selection()),
             mode == EskolBoxStudy3D::Automatic ? QVector<SyElementId>{ids.at(3)} : QVector<SyElementId>());
}

void TestStudy3D::coplanarGroupIsFlattened()
{
    Fixture f;
    Member *off = f.beam(0, 3050, QStringLiteral("A"));
    f.beam(1000, 3000, QStringLiteral("A"));
    f.beam(2000, 3000, QStringLiteral("A"));
    f.beam(3000, 3000, QStringLiteral("A"));
    Member *other = f.beam(4000, 3080, QStringLiteral("B"));
    Member *untagged = f.beam(5000, 3090, QString());
    QVERIFY(f.study->regularizePlanes());
    // Three of the four lie at 3000: that plane wins over the first member's own.
    for (const Vertex *node : off->nodes())
        QCOMPARE(node->z(), 3000.0);
    // A group of one keeps its plane; an untagged member is left alone.
    QCOMPARE(other->getEndVertex(0)->z(), 3080.0);
    QCOMPARE(untagged->getEndVertex(0)->z(), 3090.0);
}

// Four beams tagged with one horizontal plane, two of them a little off it, the cross beams
// ending on the axes of the long ones. The regularisation puts the cross beams' ends onto the
// long beams' axes, where the contacts then look for "the node within 0.01 mm": they must take
// those ends, not make a second node beside each.
void TestStudy3D::regularisedPlaneConnectsOnItsNodes()
{
    Fixture f;
    const auto beam = [&f](double x0, double y0, double x1, double y1, double z) {
        return f.scene().beam().from(x0, y0, z).to(x1, y1, z).section(100, 200)
            .attribute(f.configuration()->phAttribute(0), QStringLiteral("A")).addId();
    };
    const QVector<SyElementId> ids{beam(0, 0, 4000, 0, 3000), beam(0, 2000, 4000, 2000, 3000),
                                   beam(1000, 0, 1000, 2000, 3000.4), beam(3000, 0, 3000, 2000, 2999.7)};
    ISyAPI3DElementIDList *list = f.scene().factory()->createElementIdList();
    for (const SyElementId id : ids)
        list->append(id);
    QVERIFY(f.study->createPieces(list));
    QCOMPARE(f.study->members().size(), 4);
    QVERIFY(f.study->regularizePlanes());
    f.study->findMemberContacts();

    QCOMPARE(closePair(f.study->vertices(), 0.01), QString());
    const auto memberOf = [&f](SyElementId id) {
        for (const Member *member : f.study->members()) {
            if (member->getElementId() == id)
                return member;
        }
        return static_cast<const Member *>(nullptr);
    };
    for (const Member *member : f.study->members()) {
        for (const int end : {0, 1}) {
            const Vertex *node = member->getEndVertex(end);
            QVERIFY(node);
            QVERIFY(listContains(f.study->vertices(), node));
            QCOMPARE(node->z(), 3000.0);
        }
    }
    // Each cross beam's ends are nodes of the long beams they rest on.
    for (const SyElementId cross : {ids.at(2), ids.at(3)}) {
        const Member *member = memberOf(cross);
        QVERIFY(member);
        QVERIFY(holds(memberOf(ids.at(0)), member->getEndVertex(0)));
        QVERIFY(holds(memberOf(ids.at(1)), member->getEndVertex(1)));
    }
}

// Nodes the study has looked up once are moved by the plane regularisation, by as little or as
// much as a row says; every look-up afterwards, at the old places, the new ones and around them,
// answers what the scan of the node list answers.
void TestStudy3D::lookUpsFollowMovedNodes_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::newRow("moved within its cell") << 3000.0 << 3000.03;
    QTest::newRow("moved to a neighbouring cell") << 3000.0 << 3006.0;
    QTest::newRow("moved far") << 3000.0 << 3400.0;
    QTest::newRow("moved onto the nodes of another beam") << 0.0 << 3000.3;
}

void TestStudy3D::lookUpsFollowMovedNodes()
{
    QFETCH(double, y);
    QFETCH(double, z);
    Fixture f;
    f.beam(0, 3000, QStringLiteral("A"));
    f.beam(1000, 3000, QStringLiteral("A"));
    f.beam(2000, 3000, QStringLiteral("A"));
    const Member *moved = f.beam(y, z, QStringLiteral("A"));
    f.beam(5000, 3100, QString());
    const VertexList nodes = f.study->vertices();
    QVector<HostXYZ> points;
    for (const Vertex *node : nodes) {
        points << node->point();
        QCOMPARE(f.study->findVertex(node->point(), 0.01), findVertexNear(nodes, node->point(), 0.01));
    }
    QVERIFY(f.study->regularizePlanes());
    QCOMPARE(moved->getEndVertex(0)->z(), 3000.0);

    for (const Vertex *node : nodes)
        points << node->point() << node->point() + HostXYZ{0.006, -0.005, 0.004}
               << node->point() + HostXYZ{0, 0, 0.02} << node->point() + HostXYZ{0, 0, 9.0};
    for (const HostXYZ &p : qAsConst(points)) {
        for (const double tol : {0.01, 1.0})
            QCOMPARE(f.study->findVertex(p, tol), findVertexNear(nodes, p, tol));
    }
}

void TestStudy3D::groupMovesOntoTheContact()
{
    Fixture f;
    Member *second = f.beam(0, 3000, QString());
    Member *aligned = f.beam(0, 3000, QString());
    Member *elsewhere = f.beam(2000, 2500, QString());
    Q_UNUSED(aligned);
    QVERIFY(f.study->moveGroupOntoContact(second, HostXYZ{0, 0, -20}, 0, true));
    QCOMPARE(second->getLevel(), 1);
    QCOMPARE(second->getEndVertex(0)->z(), 2980.0);
    QCOMPARE(second->getEndVertex(0)->ownerElement(), SyElementId(0));
    QCOMPARE(elsewhere->getLevel(), -1);
    QCOMPARE(elsewhere->getEndVertex(0)->z(), 2500.0);
}

void TestStudy3D::groupTakesAlongItsMembers_data()
{
    // The other member, from (x0, y0, z0) to (x1, y1, z1), and its two roof-plane values; the
    // moved member runs along x at z 3000 with the roof values "R1" and "R2".
    QTest::addColumn<QVector<double>>("ends");
    QTest::addColumn<QString>("firstRoof");
    QTest::addColumn<QString>("secondRoof");
    QTest::addColumn<bool>("taken");
    QTest::newRow("parallel in its plane") << QVector<double>{0, 1000, 3000, 4000, 1000, 3000} << "" << "" << true;
    QTest::newRow("reversed in its plane") << QVector<double>{4000, 1000, 3000, 0, 1000, 3000} << "" << "" << true;
    QTest::newRow("turned within the tolerance")
        << QVector<double>{0, 1000, 3000, 4000, 1030, 3000} << "" << "" << true;
    QTest::newRow("turned the other way within the tolerance")
        << QVector<double>{0, 1000, 3000, 4000, 970, 3000} << "" << "" << true;
    QTest::newRow("turned past the tolerance")
        << QVector<double>{0, 1000, 3000, 4000, 1060, 3000} << "" << "" << false;
    QTest::newRow("parallel above its plane")
        << QVector<double>{0, 1000, 3500, 4000, 1000, 3500} << "" << "" << false;
    QTest::newRow("across, of the first roof plane")
        << QVector<double>{0, 500, 2000, 0, 4500, 2000} << "R1" << "" << true;
    QTest::newRow("across, of the second roof plane")
        << QVector<double>{0, 500, 2000, 0, 4500, 2000} << "" << "R2" << true;
    QTest::newRow("across, of other roof planes")
        << QVector<double>{0, 500, 2000, 0, 4500, 2000} << "R2" << "R1" << false;
}

// The group of a moved member: itself, the members lying along it in its plane and those of its
// roof planes, each moved with its nodes; any other member stays.
void TestStudy3D::groupTakesAlongItsMembers()
{
    QFETCH(QVector<double>, ends);
    QFETCH(QString, firstRoof);
    QFETCH(QString, secondRoof);
    QFETCH(bool, taken);
    Fixture f;
    Configuration *c = f.configuration();
    Member *second = f.member(f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 200)
                                  .attribute(c->ptAttribute(0), QStringLiteral("R1"))
                                  .attribute(c->ptAttribute(1), QStringLiteral("R2")).addId());
    Member *other = f.member(f.scene().beam().from(ends[0], ends[1], ends[2]).to(ends[3], ends[4], ends[5])
                                 .section(100, 200).attribute(c->ptAttribute(0), firstRoof)
                                 .attribute(c->ptAttribute(1), secondRoof).addId());
    Member *placed = f.member(f.scene().beam().from(0, 2000, 3000).to(4000, 2000, 3000).section(100, 200).addId());
    placed->setLevel(0);
    QVERIFY(f.study->moveGroupOntoContact(second, HostXYZ{0, 0, -20}, 0, true));
    QCOMPARE(second->getEndVertex(0)->z(), 2980.0);
    QCOMPARE(other->getLevel(), taken ? 1 : -1);
    QCOMPARE(other->getEndVertex(0)->z(), ends[2] - (taken ? 20.0 : 0.0));
    QCOMPARE(other->getEndVertex(1)->z(), ends[5] - (taken ? 20.0 : 0.0));
    QCOMPARE(other->getEndVertex(0)->ownerElement(), SyElementId(0));
    // A member placed before stays, though it lies along the moved one.
    QCOMPARE(placed->getLevel(), 0);
    QCOMPARE(placed->getEndVertex(0)->z(), 3000.0);
}

void TestStudy3D::crossingMembers_data()
{
    QTest::addColumn<bool>("placedBefore");
    QTest::addColumn<bool>("variableFirst");
    QTest::newRow("second member not placed: moved, one shared node") << false << false;
    QTest::newRow("second member placed: eccentric join on the first") << true << false;
    QTest::newRow("second member placed, first of variable section: shared node") << true << true;
}

void TestStudy3D::crossingMembers()
{
    QFETCH(bool, placedBefore);
    QFETCH(bool, variableFirst);
    Fixture f;
    // The lower beam along x, the upper one along y resting on it: their axes are 200 apart.
    Member *lower = f.member(f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 200).addId());
    Member *upper = f.member(f.scene().beam().from(2000, -2000, 3200).to(2000, 2000, 3200).section(100, 200).addId(),
                             variableFirst);
    if (placedBefore)
        lower->setLevel(1);
    f.study->findMemberContacts();
    QCOMPARE(upper->getLevel(), 0);
    const QVector<Vertex *> atCrossing = [&f] {
        QVector<Vertex *> found;
        for (Vertex *node : f.study->vertices()) {
            if (isEqualWithin(node->point(), HostXYZ{2000, 0, 3200}, 1e-6))
                found << node;
        }
        return found;
    }();
    QCOMPARE(atCrossing.size(), 1);
    const Vertex *node = atCrossing.first();
    QVERIFY(holds(upper, node));
    if (placedBefore)
        QCOMPARE(lower->getEndVertex(0)->z(), 3000.0);
    if (placedBefore && !variableFirst) {
        QVERIFY(!holds(lower, node));
        QCOMPARE(node->joinElement(), lower->getElementId());
        QCOMPARE(upper->joinedElements(), QList<SyElementId>{lower->getElementId()});
        QCOMPARE(lower->joinedElements(), QList<SyElementId>{upper->getElementId()});
    } else {
        QCOMPARE(lower->getLevel(), 1);
        if (!placedBefore) {
            for (const Vertex *end : {lower->getEndVertex(0), lower->getEndVertex(1)})
                QCOMPARE(end->z(), 3200.0);
        }
        QVERIFY(holds(lower, node));
        QVERIFY(upper->joinedElements().isEmpty());
        QVERIFY(lower->joinedElements().isEmpty());
    }
}

void TestStudy3D::namedPartsConnectOnTheWholeRoad()
{
    // The parts-connection rules are read over the host's active elements: the road reads them
    // while the selection is active, before the model is built with it deactivated.
    Fixture f;
    const QVector<SyElementId> ids{
        f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 200).name("Poutre").addId(),
        f.scene().beam().from(2000, -2000, 3200).to(2000, 2000, 3200).section(100, 200).name("Solive").addId()};
    f.sandbox.data().setExportBrut(true);
    f.configuration()->setSelectionType(EskolBoxStudy3D::Automatic);
    f.host().script().pick(ids);
    bool cancelled = false;
    QVERIFY(f.study->updateStudy(&cancelled));
    QCOMPARE(f.study->members().size(), 2);
    const Member *a = f.study->members().at(0);
    const Member *b = f.study->members().at(1);
    QVERIFY(std::any_of(a->nodes().cbegin(), a->nodes().cend(),
                        [b](const Vertex *node) { return holds(b, node); }));
}

void TestStudy3D::connectorLinksNeedAKeptSelection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("linked");
    QTest::newRow("automatic: the connector part joins the two beams") << int(EskolBoxStudy3D::Automatic) << true;
    QTest::newRow("picked by hand: no kept selection, no link") << int(EskolBoxStudy3D::Manual) << false;
}

void TestStudy3D::connectorLinksNeedAKeptSelection()
{
    QFETCH(int, mode);
    QFETCH(bool, linked);
    Fixture f;
    // Two beams end to end with a gap of 100; a small connector plate over the gap lies on both
    // tops (the automatic selection takes it).
    const SyElementId left = f.scene().beam().from(0, 0, 3000).to(2000, 0, 3000).section(100, 200).addId();
    const SyElementId right = f.scene().beam().from(2100, 0, 3000).to(4000, 0, 3000).section(100, 200).addId();
    const SyElementId plate = f.scene().element("connector").from(1900, 0, 3110).to(2200, 0, 3110).section(80, 20).addId();
    f.configuration()->setSelectionType(mode);
    // Picked by hand, or the automatic selection kept as offered for correction.
    f.host().script().pick({left, right, plate});
    bool cancelled = false;
    QVERIFY(f.study->updateStudy(&cancelled));

    QCOMPARE(f.study->selection() != nullptr, mode == EskolBoxStudy3D::Automatic);
    QCOMPARE(f.study->members().size(), 2);
    const Member *a = f.study->members().at(0);
    const Member *b = f.study->members().at(1);
    QCOMPARE(a->getElementId(), left);
    QCOMPARE(b->getElementId(), right);
    QCOMPARE(a->contacts(), linked ? QList<Member *>{const_cast<Member *>(b)} : QList<Member *>());
    QCOMPARE(b->contacts(), linked ? QList<Member *>{const_cast<Member *>(a)} : QList<Member *>());
    // Linked, the beams meet at one node in the middle of the gap; otherwise each keeps its ends.
    const QVector<HostXYZ> expected = linked
        ? QVector<HostXYZ>{{0, 0, 3000}, {2050, 0, 3000}, {2050, 0, 3000}, {4000, 0, 3000}}
        : QVector<HostXYZ>{{0, 0, 3000}, {2000, 0, 3000}, {2100, 0, 3000}, {4000, 0, 3000}};
    QVector<HostXYZ> ends;
    for (const Member *member : {a, b}) {
        QCOMPARE(member->nodes().size(), 2);
        for (const Vertex *node : member->nodes()) {
            QVERIFY(node->isExported());
            ends << node->point();
        }
    }
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(isEqualWithin(ends.at(i), expected.at(i), 1e-9), qPrintable(QString::number(i)));
    QCOMPARE(a->nodes().last() == b->nodes().first(), linked);
}

void TestStudy3D::connectorPassStepsOncePerElement()
{
    Fixture f;
    const QVector<SyElementId> elements{
        f.scene().beam().from(0, 0, 3000).to(2000, 0, 3000).section(100, 200).addId(),
        f.scene().beam().from(2100, 0, 3000).to(4000, 0, 3000).section(100, 200).addId(),
        f.scene().element("connector").from(1900, 0, 3110).to(2200, 0, 3110).section(80, 20).addId(),
        f.scene().support().from(0, 0, 2500).to(0, 0, 2900).section(100, 100).addId()};
    QProgressBar bar;
    f.study->setProgressBar(&bar);
    f.study->setSelection(f.scene().factory()->toElementIdList(elements.at(2)));
    // The value each pass reaches before the next one starts over.
    QVector<int> reached;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&reached](int value) {
        if (value == 0 || reached.isEmpty())
            reached << value;
        else
            reached.last() = value;
    });
    ISyAPI3DElementIDList *list = f.scene().factory()->createElementIdList();
    for (const SyElementId id : elements)
        list->append(id);
    QVERIFY(f.study->createPieces(list));
    QCOMPARE(reached, (QVector<int>{4, 4, 4}));
    QCOMPARE(bar.maximum(), 4);
    QCOMPARE(f.study->members().at(0)->contacts(), QList<Member *>{f.study->members().at(1)});
}

void TestStudy3D::piecesAndSupportsAreLogged()
{
    Fixture f;
    const SyElementId beam = f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 200).addId();
    // A support under the beam's start, and one in the air that finds no node.
    const SyElementId under = f.scene().support().from(0, 0, 2500).to(0, 0, 3000).section(100, 100).addId();
    f.scene().support().from(2000, 3000, 0).to(2000, 3000, 400).section(100, 100).addId();
    const EskolSessionLog log;
    ISyAPI3DElementIDList *list = f.scene().factory()->createElementIdList();
    for (const SyElementId id : f.scene().ids())
        list->append(id);
    QVERIFY(f.study->createPieces(list));
    QCOMPARE(log.messages(QStringLiteral("ETUDE - CREATE")),
             (QStringList{QStringLiteral("ETUDE - CREATE PIECE N%1").arg(beam),
                          QStringLiteral("ETUDE - CREATE APPUIS N%1").arg(under)}));
    // The beam's start node carries the support's restraint and frame.
    const Vertex *start = f.study->members().first()->nodes().first();
    QVERIFY(isEqualWithin(start->point(), HostXYZ{0, 0, 3000}, 1e-9));
    QCOMPARE(start->getSupports().size(), 2);
    QCOMPARE(f.study->pendingSupportVertices().size(), 1);
}

void TestStudy3D::smallContacts_data()
{
    QTest::addColumn<QString>("lowerKind");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("connected");
    // The contact is the square of the two widths.
    QTest::newRow("rectangular, 400 mm2: too small") << QStringLiteral("beam") << 20.0 << false;
    QTest::newRow("rectangular, 900 mm2") << QStringLiteral("beam") << 30.0 << true;
    QTest::newRow("round and rectangular, 400 mm2") << QStringLiteral("round") << 20.0 << true;
}

void TestStudy3D::smallContacts()
{
    QFETCH(QString, lowerKind);
    QFETCH(double, width);
    QFETCH(bool, connected);
    Fixture f;
    const QVector<SyElementId> ids{
        f.scene().element(lowerKind).from(0, 0, 3000).to(4000, 0, 3000).section(width, 200).addId(),
        f.scene().beam().from(2000, -2000, 3200).to(2000, 2000, 3200).section(width, 200).addId()};
    ISyAPI3DElementIDList *list = f.scene().factory()->createElementIdList();
    for (const SyElementId id : ids)
        list->append(id);
    QVERIFY(f.study->createPieces(list));
    QCOMPARE(f.study->members().size(), 2);
    f.study->findMemberContacts();
    const Member *a = f.study->members().at(0);
    const Member *b = f.study->members().at(1);
    // The link stays either way; only a contact large enough gets its node.
    QVERIFY(a->isLinkedTo(b, 2));
    const bool shared = std::any_of(a->nodes().cbegin(), a->nodes().cend(),
                                    [b](const Vertex *node) { return holds(b, node); });
    QCOMPARE(shared, connected);
}

void TestStudy3D::defaultLoads()
{
    Fixture f;
    // Without project data only the permanent set is made.
    {
        Study3D alone(nullptr);
        QVERIFY(!alone.createDefaultLoads());
        QCOMPARE(alone.loadMapSets().size(), 1);
    }
    QVERIFY(f.study->createDefaultLoads());
    const int withoutSeism = f.study->loadMapSets().size();
    QVERIFY(withoutSeism > 4);
    f.sandbox.data().setEluSism(true);
    Study3D seismic(f.session.get());
    QVERIFY(seismic.createDefaultLoads());
    QCOMPARE(seismic.loadMapSets().size(), withoutSeism + 1);
}

void TestStudy3D::exportSceneReplacesThePreviousOne()
{
    Fixture f;
    f.beam(0, 3000, QString());
    f.beam(1000, 3000, QString());
    const QString container = f.study->label();
    const int attribute = f.configuration()->sceneAttribute();
    QVERIFY(f.study->updateHostModel());
    const QVector<SyElementId> first = f.host().containers().value(container);
    QCOMPARE(first.size(), 2);
    // An element of the old scene that lost its tag leaves the container but stays in the model.
    ISyAPI3DElementIDList *untag = f.scene().factory()->toElementIdList(first.at(1));
    f.scene().factory()->getAttributeController()->setUserAttribute(untag, attribute, hostChars(QStringLiteral("kept")));

    QVERIFY(f.study->updateHostModel());
    QCOMPARE(f.host().containers().size(), 1);
    const QVector<SyElementId> second = f.host().containers().value(container);
    QCOMPARE(second.size(), 2);
    QVERIFY(!f.host().contains(first.at(0)));
    QVERIFY(f.host().contains(first.at(1)));
    QVERIFY(!second.contains(first.at(1)));
    for (const SyElementId id : second) {
        QCOMPARE(hostText(f.scene().factory()->getAttributeController()->getUserAttribute(id, attribute)), container);
    }
    QCOMPARE(f.host().recorder().count(QStringLiteral("beginHostSequence")),
             f.host().recorder().count(QStringLiteral("endHostSequence")));
}

QTEST_MAIN(TestStudy3D)
#include "tst_study3d.moc"
