// Members, nodes and supports of a study read from a simulated scene, the attachment of pending
// supports, the contact searches and the wireframe.

#include "catalogue/SteelSectionCatalogue.h"
#include "foundation/host/ContactCaches.h"
#include "foundation/host/ContactTests.h"
#include "foundation/services/Configuration.h"
#include "geometry/VLFacet3D.h"
#include "geometry/VLPlan3D.h"
#include "model/Edge.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/Member.h"
#include "model/Restrain.h"
#include "model/Section.h"
#include "model/SupportTable.h"
#include "simhost/SimHost.h"
#include "support/PlainStudy.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Prepares a host scene, the Configuration singleton and the study session factory, all pointing
// into a throw-away sandbox. The sandbox is declared first, so it is built before the scene and
// destroyed after it.
struct HostFixture
{
    WindowsSandbox sandbox;
    SceneBuilder scene;

    HostFixture()
    {
        SimHost &host = scene.host();
        // The project's install folder and current file both live inside the sandbox, so tests
        // never touch real folders.
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        // The Projects folder is created here, before the configuration log path inside it is
        // handed over.
        QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
        Configuration::instance(scene.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        EskolBoxStudy::setSessionHostFactory(scene.factory());
    }
    ~HostFixture()
    {
        // The static factory is reset before the scene member is destroyed, so no later study sees
        // this fixture's factory.
        EskolBoxStudy::setSessionHostFactory(nullptr);
        Configuration::release();
    }
    // Builds a new ID list through the scene's factory, keeping the given order; the studies below
    // take the list as their input.
    ISyAPI3DElementIDList *list(const QVector<SyElementId> &ids) const
    {
        ISyAPI3DElementIDList *elements = scene.factory()->createElementIdList();
        for (SyElementId id : ids)
            elements->append(id);
        return elements;
    }
    QVector<SyElementId> idsOf(const ISyAPI3DElementIDList *elements) const
    {
        QVector<SyElementId> ids;
        // A null list gives an empty vector; isolatedElementGroup relies on this.
        for (int i = 0; elements && i < elements->count(); ++i)
            ids.append(elements->at(i));
        return ids;
    }
};

Vertex *nodeAt(const EskolBoxStudy &study, const HostXYZ &p)
{
    // Returns the study vertex within 0.001 of p, or a null pointer when none is that close, which
    // the tests check with QVERIFY.
    return findVertexNear(study.vertices(), p, 0.001);
}

} // namespace

class TestStudyMembers : public QObject
{
    Q_OBJECT

private slots:
    void endsShareANodeWithinOneMillimetre_data();
    void endsShareANodeWithinOneMillimetre();
    void straightMemberTables();
    void supportOnAMemberEnd();
    void pendingSupportMovesOntoTheMember();
    void remainingSupportTiesGoToTheEnvelope();
    void remainingSupportKeepsALockedNode();
    void discardedPendingNodesAreUnlinked();
    void profileCases_data();
    void profileCases();
    void connectorLinks_data();
    void connectorLinks();
    void isolatedElementGroup();
    void contactGroupFollowsChains();
    void nodeRemovalWithAFusedTwin();
    void wireframeSkipsFreeInnerNodes();
    void wireframeDropsShortAndLongEdges_data();
    void wireframeDropsShortAndLongEdges();
    void faceReusesAMemberEdge();
};

void TestStudyMembers::endsShareANodeWithinOneMillimetre_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("nodes");
    // A 0.5 gap gives 3 nodes because the facing ends merge; a 2 gap gives 4.
    QTest::newRow("0.5 mm") << 0.5 << 3;
    QTest::newRow("2 mm") << 2.0 << 4;
}

void TestStudyMembers::endsShareANodeWithinOneMillimetre()
{
    QFETCH(double, gap);
    HostFixture f;
    f.scene.beam().from(0, 0, 0).to(3000, 0, 0).section(80, 200).add().lastId();
    // The second beam starts at 3000 + gap. For example, a gap of 0.5 puts its start at 3000.5,
    // which is within one millimetre of the first beam's end at 3000.
    f.scene.beam().from(3000 + gap, 0, 0).to(6000, 0, 0).section(80, 200).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    QVERIFY(study.createPieces(f.list(f.scene.ids())));
    QCOMPARE(study.members().size(), 2);
    QTEST(int(study.vertices().size()), "nodes");
    // The first member's end 1 and the second member's end 0 are the facing ends; they share one
    // Vertex object only when merged.
    const bool shared = study.members().at(0)->getEndVertex(1) == study.members().at(1)->getEndVertex(0);
    QCOMPARE(shared, gap < 1.0);
}

void TestStudyMembers::straightMemberTables()
{
    HostFixture f;
    // Two equal beams share every table; the second gets its own nodes.
    f.scene.beam().name("Panne").from(0, 0, 0).to(3000, 0, 0).section(80, 200).add().lastId();
    f.scene.beam().name("Panne").from(0, 2000, 0).to(3000, 2000, 0).section(80, 200).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    QVERIFY(study.createPieces(f.list(f.scene.ids())));
    const Member *first = study.members().at(0);
    const Member *second = study.members().at(1);
    // Each member carries five tables, and the two equal beams hold the very same tables and
    // attribute table.
    QCOMPARE(first->tables().size(), 5);
    QCOMPARE(first->tables(), second->tables());
    QCOMPARE(first->attributeTable(), second->attributeTable());
    QCOMPARE(first->name(), QStringLiteral("Panne"));
    // Members read from scene elements report createsHostAxis as true; the link members in
    // faceReusesAMemberEdge report false.
    QVERIFY(first->createsHostAxis());
    // The beams are 2000 apart, so no end is shared and each brings two nodes.
    QCOMPARE(study.vertices().size(), 4);
    // Material, section, two releases, activity.
    QCOMPARE(study.propTables().size(), 5);
}

void TestStudyMembers::supportOnAMemberEnd()
{
    HostFixture f;
    f.scene.beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add().lastId();
    // A support standing under the beam's end: its top end is the beam's start node.
    f.scene.support().from(0, 0, -300).to(0, 0, 0).section(100, 100).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    QVERIFY(study.createPieces(f.list(f.scene.ids())));
    QVERIFY(study.pendingSupportVertices().isEmpty());
    const Vertex *start = nodeAt(study, HostXYZ{0, 0, 0});
    QVERIFY(start);
    // The start node holds two support tables and is locked; the study also holds two support
    // tables.
    QCOMPARE(start->getSupports().size(), 2);
    QVERIFY(start->isLocked());
    QCOMPARE(study.supportTables().size(), 2);
}

void TestStudyMembers::pendingSupportMovesOntoTheMember()
{
    HostFixture f;
    f.scene.beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add().lastId();
    // Under mid-span, touching the beam's underside (z -100): no node within 1 mm of its ends.
    const SyElementId support =
        f.scene.support().from(2000, 0, -400).to(2000, 0, -100).section(100, 100).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    QVERIFY(study.createPieces(f.list(f.scene.ids())));
    QCOMPARE(study.vertices().size(), 2);
    QCOMPARE(study.pendingSupportVertices().size(), 1);
    const Vertex *pending = study.pendingSupportVertices().first();
    // The pending vertex records the support's element ID as its face number and already carries
    // both support tables.
    QCOMPARE(pending->faceNumber(), qint64(support));
    QCOMPARE(pending->getSupports().size(), 2);

    // Attaching inserts a new node at mid-span on the member and moves the supports onto it; the
    // vertex count goes from 2 to 3.
    study.attachSupportsToMembers();
    QVERIFY(study.pendingSupportVertices().isEmpty());
    QCOMPARE(study.vertices().size(), 3);
    Vertex *middle = nodeAt(study, HostXYZ{2000, 0, 0});
    QVERIFY(middle);
    QVERIFY(study.members().first()->holdsVertex(middle));
    QCOMPARE(middle->getSupports().size(), 2);
}

void TestStudyMembers::remainingSupportTiesGoToTheEnvelope()
{
    HostFixture f;
    const SyElementId beam = f.scene.beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add().lastId();
    // A support in the air: 500 mm from the beam's end node and from the wall's corner.
    const SyElementId support =
        f.scene.support().from(0, 500, 0).to(0, 500, 0).section(50, 50).add().lastId();
    const SyElementId wall = f.scene.wall().from(0, 1000, 0).to(3000, 1000, 0).section(200, 2500).add().lastId();
    // The facet is declared outside the block, so it outlives the study and the envelope that was
    // given facet.get().
    std::unique_ptr<VLFacet3D> facet;
    {
        PlainStudy study(nullptr, 19, 1);
        // Only the beam and the support are read; the wall reaches the study through the envelope
        // built by hand below.
        QVERIFY(study.createPieces(f.list({beam, support})));
        QCOMPARE(study.pendingSupportVertices().size(), 1);
        // The corner node is added to the study's vertex list and used as the envelope's outline
        // vertex.
        auto *corner = new Vertex(HostXYZ{0, 1000, 0});
        study.vertexList().append(corner);
        facet = std::make_unique<VLFacet3D>();
        auto *envelop = new Envelop(f.scene.factory(), facet.get(), nullptr, wall, 1, 200);
        envelop->addOutlineVertex(corner);
        study.envelopList().append(envelop);

        // Remaining supports go to the corner node, which gains both tables and is locked, while
        // the beam's end node gains none.
        study.attachRemainingSupports();
        QVERIFY(study.pendingSupportVertices().isEmpty());
        QCOMPARE(corner->getSupports().size(), 2);
        QVERIFY(corner->isLocked());
        QVERIFY(nodeAt(study, HostXYZ{0, 0, 0})->getSupports().isEmpty());
    }
}

void TestStudyMembers::remainingSupportKeepsALockedNode()
{
    HostFixture f;
    f.scene.beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add().lastId();
    // A roller under the start node, and a second support in the air next to it.
    f.scene.support().name(QStringLiteral("Appui Rouleau")).from(0, 0, -300).to(0, 0, 0).section(100, 100).add().lastId();
    f.scene.support().name(QStringLiteral("Appui Encastré")).from(0, 300, 0).to(0, 300, 0).section(50, 50).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    QVERIFY(study.createPieces(f.list(f.scene.ids())));
    Vertex *start = nodeAt(study, HostXYZ{0, 0, 0});
    // A copy of the start node's supports is taken before attaching, so any change to the node
    // shows up in the comparison below.
    const QList<SupportTable *> own = start->getSupports();
    QCOMPARE(study.pendingSupportVertices().size(), 1);
    study.attachRemainingSupports();
    QVERIFY(study.pendingSupportVertices().isEmpty());
    // Attaching the remaining supports leaves a locked node's support list exactly as it was.
    QCOMPARE(start->getSupports(), own);
}

void TestStudyMembers::discardedPendingNodesAreUnlinked()
{
    HostFixture f;
    f.scene.beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add().lastId();
    f.scene.support().from(2000, 0, -400).to(2000, 0, -100).section(100, 100).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    QVERIFY(study.createPieces(f.list(f.scene.ids())));
    Member *member = study.members().first();
    Vertex *pending = study.pendingSupportVertices().first();
    // A member that took the pending node without the study knowing: the discard must unlink it.
    VertexList nodes = member->getVertices();
    nodes.insert(1, pending);
    member->setVertices(nodes);
    // With its supports cleared, the pending node has nothing to attach; after attaching it must
    // be gone from the member too.
    pending->clearSupports();
    study.attachRemainingSupports();
    QVERIFY(study.pendingSupportVertices().isEmpty());
    QCOMPARE(member->nodeCount(), 2);
    // Every node left on the member must belong to the study's vertex list.
    for (const Vertex *node : member->nodes())
        QVERIFY(study.vertices().contains(const_cast<Vertex *>(node)));
}

void TestStudyMembers::profileCases_data()
{
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<bool>("timber");
    QTest::addColumn<bool>("expected");
    // The check holds only when all sections are HEA/IPE-type profiles: a timber section, a UPN
    // profile or an empty table set each make it false.
    QTest::newRow("HEA and timber") << QStringList{"HEA 200"} << true << false;
    QTest::newRow("HEA and IPE") << QStringList{"HEA 200", "IPE 300"} << false << true;
    QTest::newRow("UPN") << QStringList{"IPE 300", "UPN 200"} << false << false;
    QTest::newRow("no tables") << QStringList{} << false << false;
}

void TestStudyMembers::profileCases()
{
    QFETCH(QStringList, profiles);
    QFETCH(bool, timber);
    HostFixture f;
    PlainStudy study(nullptr, 30, 1);
    if (timber) {
        // The timber beam uses ID 100, which stays clear of the profile IDs 1, 2, and so on.
        f.scene.beam().id(100).from(0, 0, 0).to(3000, 0, 0).section(80, 200).add().lastId();
        study.addPropTable(std::make_unique<Section>(0), 100);
    }
    for (int i = 0; i < profiles.size(); ++i) {
        const SyElementId id = SyElementId(i + 1);
        // Each profile is placed 1000 × ID along y, so the profiles never overlap.
        f.scene.profile(profiles.at(i)).id(id).from(0, 1000.0 * id, 0).to(3000, 1000.0 * id, 0)
            .section(200, 200).add().lastId();
        study.addPropTable(std::make_unique<Section>(0), id);
    }
    // The steel section map and catalogue are loaded before the study is given the catalogue that
    // allSectionsAreIHProfiles checks against.
    QVERIFY(loadSteelSectionMap());
    SteelSectionList catalogue;
    QVERIFY(loadSteelSections(catalogue));
    study.setSteelSections(catalogue);
    QTEST(study.allSectionsAreIHProfiles(), "expected");
}

void TestStudyMembers::connectorLinks_data()
{
    QTest::addColumn<bool>("twoMembers");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("linked");
    // With one member the second beam starts at 2500, out of the plate's reach; the last row
    // leaves the study without a selection.
    QTest::newRow("one member") << false << true << false;
    QTest::newRow("two members") << true << true << true;
    // Elements picked by hand: the study keeps no selection and the plate's group is empty.
    QTest::newRow("two members, no kept selection") << true << false << false;
}

void TestStudyMembers::connectorLinks()
{
    QFETCH(bool, twoMembers);
    QFETCH(bool, kept);
    QFETCH(bool, linked);
    HostFixture f;
    // Two purlins end to end with a gap; a plate over the gap touches both tops (z 100).
    f.scene.beam().from(0, 0, 0).to(2000, 0, 0).section(100, 200).add().lastId();
    // In the two-member case the plate spans 1900 to 2200 and overlaps both beams: 1900–2000 on
    // the first and 2100–2200 on the second.
    f.scene.beam().from(twoMembers ? 2100 : 2500, 0, 0).to(4000, 0, 0).section(100, 200).add().lastId();
    const SyElementId plate = f.scene.beam().from(1900, 0, 110).to(2200, 0, 110).section(100, 20).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    // Only the two purlins become members; the plate stays an outside element, and the result of
    // createPieces is not checked.
    study.createPieces(f.list({f.scene.ids().at(0), f.scene.ids().at(1)}));
    // Links are made only when the study holds a selection that contains the plate.
    if (kept)
        study.setSelection(f.list({plate}));
    QCOMPARE(study.linkMembersAroundElement(plate), linked);
    const Member *first = study.members().at(0);
    const Member *second = study.members().at(1);
    // A link is mutual: each member's contacts list the other one and nothing else.
    QCOMPARE(first->contacts(), linked ? QList<Member *>{const_cast<Member *>(second)} : QList<Member *>());
    QCOMPARE(second->contacts(), linked ? QList<Member *>{const_cast<Member *>(first)} : QList<Member *>());
}

void TestStudyMembers::isolatedElementGroup()
{
    HostFixture f;
    const SyElementId lonely = f.scene.beam().from(0, 0, 0).to(1000, 0, 0).section(100, 100).add().lastId();
    // The far beam lies 5000 away in y, so the group of the lonely beam holds the lonely beam
    // alone.
    const SyElementId far = f.scene.beam().from(0, 5000, 0).to(1000, 5000, 0).section(100, 100).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    ISyAPI3DElementIDList *group = study.connectedElementGroup(lonely, f.list({far, lonely}));
    QCOMPARE(f.idsOf(group), QVector<SyElementId>{lonely});
    // With no candidate list, the group comes back empty.
    QVERIFY(f.idsOf(study.connectedElementGroup(lonely, nullptr)).isEmpty());
}

void TestStudyMembers::contactGroupFollowsChains()
{
    HostFixture f;
    // a touches b end to end, b touches c; d stands apart. Each pair is asked at most once.
    const SyElementId a = f.scene.beam().from(0, 0, 0).to(1000, 0, 0).section(100, 100).add().lastId();
    const SyElementId b = f.scene.beam().from(1000, 0, 0).to(2000, 0, 0).section(100, 100).add().lastId();
    const SyElementId c = f.scene.beam().from(2000, 0, 0).to(3000, 0, 0).section(100, 100).add().lastId();
    const SyElementId d = f.scene.beam().from(5000, 0, 0).to(6000, 0, 0).section(100, 100).add().lastId();
    PlainStudy study(nullptr, 19, 1);
    // The host's contact call counter is sampled before the search, so only calls made by this
    // search are counted.
    const int before = contactHostCallCount();
    // The candidates are given as d, c, b, a, yet the group comes back as a, b, c: c is reached
    // only through b.
    QCOMPARE(f.idsOf(study.connectedElementGroup(a, f.list({d, c, b, a}))), (QVector<SyElementId>{a, b, c}));
    // d's box reaches none of the others: it is never asked about.
    QVERIFY(contactHostCallCount() - before <= 2 * 3);
    // elementsTouching lists b's direct neighbours a and c, without b itself and without d.
    QCOMPARE(f.idsOf(study.elementsTouching(b, f.list({a, b, c, d}))), (QVector<SyElementId>{a, c}));
}

void TestStudyMembers::nodeRemovalWithAFusedTwin()
{
    HostFixture f;
    PlainStudy study(nullptr, 19, 1);
    auto *a = new Vertex(0, 0, 0);
    auto *m = new Vertex(1000, 0, 0);
    auto *b = new Vertex(2000, 0, 0);
    auto *c = new Vertex(1000, 1000, 0);
    study.vertexList() << a << m << b << c;
    // The member and its inactive twin share the same three nodes, with m between a and b.
    auto *member = new Member(f.scene.factory(), 1, VertexList{a, m, b}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, nullptr, 0);
    auto *twin = new Member(f.scene.factory(), 2, VertexList{a, m, b}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, nullptr, 0);
    member->setTwin(twin);
    twin->setActive(false);
    study.memberList() << member << twin;
    const VLPlan3D plane(VLPoint3D(HostXYZ{0, 0, 0}), VLVector3D(HostXYZ{1, 0, 0}), VLVector3D(HostXYZ{0, 1, 0}));
    auto *face = new Face(f.scene.factory(), plane, VertexList{a, m, c}, {}, 7, 0);
    study.faceList() << face;
    // c takes m as its arc centre, so removing m must also clear that link.
    c->setArcCentre(m);

    // Removing m takes it out of the study, out of both members and out of the face's contour,
    // whose expected result is a, c, a.
    study.removeVertex(m);
    QCOMPARE(study.vertices().size(), 3);
    QCOMPARE(member->nodes(), (VertexList{a, b}));
    QCOMPARE(twin->nodes(), (VertexList{a, b}));
    QCOMPARE(face->getContour(), (VertexList{a, c, a}));
    QVERIFY(!c->getArcCentre());
    // A node the study does not hold is left alone.
    Vertex stranger(5, 5, 5);
    study.removeVertex(&stranger);
    QCOMPARE(study.vertices().size(), 3);
}

// Five nodes lie every 1000 along x, but the member is built from the first and last only, so the
// three inner nodes are free.
void TestStudyMembers::wireframeSkipsFreeInnerNodes()
{
    HostFixture f;
    PlainStudy study(nullptr, 19, 1);
    VertexList nodes;
    for (int i = 0; i < 5; ++i)
        nodes << new Vertex(1000.0 * i, 0, 0);
    study.vertexList() << nodes;
    // Straight from its ends, then given the inner nodes.
    auto *member = new Member(f.scene.factory(), 1, nodes.first(), nodes.last(), {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                              0, nullptr, 0);
    study.memberList() << member;
    study.buildWireframe();
    // The wireframe gives the member one edge from the first node to the last, marks both ends
    // exported and adds one edge to the study.
    QCOMPARE(member->edgeCount(), 1);
    const Edge *edge = member->getEdges().first().edge;
    QCOMPARE(edge->getVertex(0), nodes.first());
    QCOMPARE(edge->getVertex(1), nodes.last());
    QVERIFY(nodes.first()->isExported() && nodes.last()->isExported());
    QCOMPARE(study.edges().size(), 1);
}

void TestStudyMembers::wireframeDropsShortAndLongEdges_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("kept");
    // An edge of 0.01 is dropped and 0.03 kept; 50000 is kept and 50100 dropped.
    QTest::newRow("0.01 mm") << 0.01 << false;
    QTest::newRow("0.03 mm") << 0.03 << true;
    QTest::newRow("50 m") << 50000.0 << true;
    QTest::newRow("50.1 m") << 50100.0 << false;
}

void TestStudyMembers::wireframeDropsShortAndLongEdges()
{
    QFETCH(double, length);
    QFETCH(bool, kept);
    HostFixture f;
    PlainStudy study(nullptr, 19, 1);
    auto *a = new Vertex(0, 0, 0);
    auto *b = new Vertex(length, 0, 0);
    study.vertexList() << a << b;
    auto *member = new Member(f.scene.factory(), 42, a, b, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, nullptr, 0);
    study.memberList() << member;
    if (!kept)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("on member 42")));
    study.buildWireframe();
    QCOMPARE(member->edgeCount(), kept ? 1 : 0);
    // When the edge is dropped, the member is deactivated and its end b is not exported.
    QCOMPARE(member->isActive(), kept);
    QCOMPARE(b->isExported(), kept);
}

void TestStudyMembers::faceReusesAMemberEdge()
{
    HostFixture f;
    PlainStudy study(nullptr, 19, 1);
    auto *a = new Vertex(0, 0, 0);
    auto *b = new Vertex(1000, 0, 0);
    auto *c = new Vertex(1000, 1000, 0);
    study.vertexList() << a << b << c;
    auto *member = new Member(f.scene.factory(), 1, a, b, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0, nullptr, 0);
    study.memberList() << member;
    const VLPlan3D plane(VLPoint3D(HostXYZ{0, 0, 0}), VLVector3D(HostXYZ{1, 0, 0}), VLVector3D(HostXYZ{0, 1, 0}));
    // The contour walks b to a: the member's edge with sense -1.
    auto *face = new Face(f.scene.factory(), plane, VertexList{b, a, c}, {}, 7, 0);
    study.faceList() << face;
    study.buildWireframe();
    QCOMPARE(face->edgeCount(), 3);
    const EdgeRef first = face->edges().first();
    QCOMPARE(first.edge, member->getEdges().first().edge);
    // The reused edge is referenced with a false sense, meaning it is walked against its own
    // direction.
    QVERIFY(!first.sense);
    // The two other sides became link members of one edge each.
    QCOMPARE(study.members().size(), 3);
    QCOMPARE(study.edges().size(), 3);
    for (int i = 1; i < 3; ++i) {
        QVERIFY(!study.members().at(i)->createsHostAxis());
        QCOMPARE(study.members().at(i)->edgeCount(), 1);
    }
}

// The test main runs each private slot in order, including every data row of the parameterised
// ones.
QTEST_MAIN(TestStudyMembers)
#include "tst_studymembers.moc"
