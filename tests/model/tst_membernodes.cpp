// Member node lists: insertion before, inside, after and at a node, supports
// travelling with an extended end, removal of free and short-end nodes, merging
// of near nodes, and the questions about shared nodes.

#include "model/Edge.h"
#include "model/Member.h"
#include "model/Restrain.h"
#include "model/Section.h"
#include "model/StudyScope.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Nodes, members and a support of one test; members are linked by hand.
struct Scene
{
    // Each vertex lives in a unique_ptr, so the raw pointers handed to members stay valid while
    // the vector grows and until the scene goes out of scope.
    std::vector<std::unique_ptr<Vertex>> vertices;
    std::vector<std::unique_ptr<Member>> members;
    // One support object shared by every vertex that lock() fixes; it has no parent, the frame3D
    // study type and an empty name.
    Restrain support{nullptr, StudyTypeNumber::frame3D, QString()};

    // y and z default to 0, so most nodes of these tests lie on the x axis and their x alone gives
    // their order.
    Vertex *vertex(double x, double y = 0, double z = 0)
    {
        vertices.push_back(std::make_unique<Vertex>(x, y, z));
        return vertices.back().get();
    }
    Member *fromEnds(Vertex *a, Vertex *b)
    {
        // The id is taken before the push, so the first member of a scene gets 1, the second 2,
        // and so on. There is no factory and no configuration, the local axes are the unit x, y
        // and z vectors, the number is 1 and the last argument is 0.
        members.push_back(std::make_unique<Member>(nullptr, members.size() + 1, a, b, HostXYZ{1, 0, 0},
                                                   HostXYZ{0, 1, 0}, HostXYZ{0, 0, 1}, 1, nullptr, 0));
        return members.back().get();
    }
    Member *fromList(const VertexList &nodes)
    {
        // Unlike fromEnds, this keeps the nodes exactly in the order given.
        members.push_back(std::make_unique<Member>(nullptr, members.size() + 1, nodes, HostXYZ{1, 0, 0},
                                                   HostXYZ{0, 1, 0}, HostXYZ{0, 0, 1}, 1, nullptr, 0));
        return members.back().get();
    }
    // A chord from 0 to 1000 through the two nodes.
    Member *chordThrough(Vertex *a, Vertex *b)
    {
        // The chord's ends are made first; insertVertex then places each node in order along the
        // axis, giving 0, a, b, 1000 when a and b lie between.
        Member *m = fromEnds(vertex(0), vertex(1000));
        m->insertVertex(a);
        m->insertVertex(b);
        return m;
    }
    void lock(Vertex *v)
    {
        // Both the support list and the lock flag are set, because the tests check each of them on
        // its own.
        v->setSupports({&support});
        v->setLocked(true);
    }
};

void link(Member *a, Member *b)
{
    // Links are added on both sides, since the shared-node questions are asked from either member.
    a->links().append(b);
    b->links().append(a);
}

QVector<double> xs(const Member *m)
{
    QVector<double> result;
    // x values are read in stored order, so a test can tell an appended node from a sorted one.
    for (const Vertex *v : m->nodes())
        result.append(v->x());
    return result;
}

} // namespace

class TestMemberNodes : public QObject
{
    Q_OBJECT

private slots:
    // Counters are reset before every test function so that ids and the edge counter start from
    // the same values each time.
    void init() { StudyScope::resetCounters(); }

    void addingAPoint_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QVector<double>>("raw");
        QTest::addColumn<QVector<double>>("ordered");
        // addVertexInOrder puts a point lying before the first end at the front and any other new
        // point at the back, so 50 ends up after 100; insertVertex sorts it between the ends.
        QTest::newRow("between the ends") << 50.0 << true << QVector<double>{0, 100, 50}
                                          << QVector<double>{0, 50, 100};
        QTest::newRow("before the first") << -20.0 << true << QVector<double>{-20, 0, 100}
                                          << QVector<double>{-20, 0, 100};
        QTest::newRow("after the last") << 130.0 << true << QVector<double>{0, 100, 130}
                                        << QVector<double>{0, 100, 130};
        // 100.005 lies 0.005 from node 100 and counts as that node, so nothing is added; 100.011
        // in the next row lies 0.011 away and is added as a new node.
        QTest::newRow("at a node") << 100.005 << false << QVector<double>{0, 100}
                                   << QVector<double>{0, 100};
        QTest::newRow("just beyond a node") << 100.011 << true << QVector<double>{0, 100, 100.011}
                                            << QVector<double>{0, 100, 100.011};
    }
    void addingAPoint()
    {
        QFETCH(double, x);
        QFETCH(bool, added);
        QFETCH(QVector<double>, raw);
        QFETCH(QVector<double>, ordered);
        Scene s;
        Member *raw_ = s.fromEnds(s.vertex(0), s.vertex(100));
        // Both insertion calls are run on fresh members so that each one starts from the nodes 0
        // and 100.
        QCOMPARE(raw_->addVertexInOrder(s.vertex(x)), added);
        QCOMPARE(xs(raw_), raw);
        Member *sorted = s.fromEnds(s.vertex(0), s.vertex(100));
        QCOMPARE(sorted->insertVertex(s.vertex(x)), added);
        QCOMPARE(xs(sorted), ordered);
        // A null vertex is refused with false.
        QVERIFY(!sorted->addVertexInOrder(nullptr));
    }

    void extendedEndTakesTheSupport_data()
    {
        QTest::addColumn<bool>("twoNodes");
        QTest::newRow("two nodes before") << true;
        QTest::newRow("one node before") << false;
    }
    // Extending a two-node member past its locked end moves the lock and the support onto the new
    // end and clears them on the old one; a one-node member keeps them on the node it already has.
    void extendedEndTakesTheSupport()
    {
        QFETCH(bool, twoNodes);
        Scene s;
        Vertex *end = s.vertex(100);
        s.lock(end);
        // fromList with a single vertex gives a member whose only node is the locked end.
        Member *m = twoNodes ? s.fromEnds(s.vertex(0), end) : s.fromList({end});
        Vertex *extension = s.vertex(150);
        QVERIFY(m->insertVertex(extension));
        QCOMPARE(m->nodes().last(), extension);
        QCOMPARE(extension->isLocked(), twoNodes);
        QCOMPARE(extension->getSupports().size(), twoNodes ? 1 : 0);
        QCOMPARE(end->isLocked(), !twoNodes);
        QCOMPARE(end->getSupports().size(), twoNodes ? 0 : 1);
    }

    // A locked vertex 0.004 from an unlocked node is not added as a node; instead the node takes
    // over its lock and support, and the vertex is left with neither.
    void lockedVertexAtAnUnlockedNode()
    {
        Scene s;
        Vertex *node = s.vertex(100);
        Member *m = s.fromEnds(s.vertex(0), node);
        Vertex *locked = s.vertex(100.004);
        s.lock(locked);
        QVERIFY(!m->insertVertex(locked));
        QCOMPARE(m->nodeCount(), 2);
        QVERIFY(node->isLocked());
        QCOMPARE(node->getSupports().size(), 1);
        QVERIFY(!locked->isLocked());
        QVERIFY(locked->getSupports().isEmpty());
    }

    void twinFollows()
    {
        Scene s;
        Member *m = s.fromEnds(s.vertex(0), s.vertex(100));
        Member *twin = s.fromEnds(s.vertex(0, 50), s.vertex(100, 50));
        m->setTwin(twin);
        Vertex *v = s.vertex(50);
        // insertVertexAndTwin also places the vertex in the twin member.
        QVERIFY(m->insertVertexAndTwin(v));
        QVERIFY(twin->holdsVertex(v));

        Vertex *w = s.vertex(60);
        // replaceVertex takes v out of the twin but does not put w into it, and v is not marked
        // removed.
        QVERIFY(m->replaceVertex(v, w));
        QCOMPARE(xs(m), (QVector<double>{0, 60, 100}));
        QVERIFY(!twin->holdsVertex(v));
        QVERIFY(!twin->holdsVertex(w));
        QVERIFY(!v->isRemoved());

        // removeNode marks the vertex it drops as removed, unlike replaceVertex.
        m->removeNode(w, false);
        QVERIFY(w->isRemoved());
        QCOMPARE(xs(m), (QVector<double>{0, 100}));
    }

    void removeNodeFromLinkedMembers()
    {
        Scene s;
        Vertex *shared = s.vertex(50);
        Member *m = s.fromList({s.vertex(0), shared, s.vertex(100)});
        Member *other = s.fromList({s.vertex(50, -100), shared, s.vertex(50, 100)});
        link(m, other);
        // With false, a node held by a linked member stays in that member and the call returns
        // false.
        QVERIFY(!m->removeNode(shared, false));
        QVERIFY(other->holdsVertex(shared));
        // The node is inserted again so that m surely holds it before the call that also takes it
        // from linked members.
        m->insertVertex(shared);
        // With true the node is taken out of m and out of every linked member that holds it.
        m->removeNode(shared, true);
        QVERIFY(!m->holdsVertex(shared));
        QVERIFY(!other->holdsVertex(shared));
        // A vertex the member does not hold changes nothing.
        const VertexList before = m->nodes();
        m->removeNode(s.vertex(500), true);
        QCOMPARE(m->nodes(), before);
    }

    // Of the four inner nodes only the first has no support, no link to another member and no join
    // element.
    void freeInnerNodes()
    {
        Scene s;
        Vertex *a = s.vertex(0);
        Vertex *free = s.vertex(20);
        Vertex *locked = s.vertex(40);
        Vertex *shared = s.vertex(60);
        Vertex *joined = s.vertex(80);
        Vertex *b = s.vertex(100);
        s.lock(locked);
        // A join element keeps the node through a call with false but not through one with true.
        joined->setJoinElement(9);
        Member *m = s.fromEnds(a, b);
        for (Vertex *v : {free, locked, shared, joined})
            m->insertVertex(v);
        Member *crossing = s.fromEnds(s.vertex(60, -50), s.vertex(60, 50));
        crossing->insertVertex(shared);
        link(m, crossing);

        // With false only the plain free node goes, and it is marked removed.
        QVERIFY(m->removeFreeInnerNodes(false));
        QVERIFY(free->isRemoved());
        QCOMPARE(m->nodes(), (VertexList{a, locked, shared, joined, b}));
        // With true the joined node goes as well; a third call finds nothing left to take and
        // returns false.
        QVERIFY(m->removeFreeInnerNodes(true));
        QCOMPARE(m->nodes(), (VertexList{a, locked, shared, b}));
        QVERIFY(!m->removeFreeInnerNodes(true));

        // A shared node whose other member is inactive is free.
        crossing->setActive(false);
        QVERIFY(m->removeFreeInnerNodes(false));
        QCOMPARE(m->nodes(), (VertexList{a, locked, b}));

        // A member built from a node list keeps its inner nodes even with true, and the call
        // returns false.
        Member *list = s.fromList({s.vertex(0, 9), s.vertex(50, 9), s.vertex(100, 9)});
        QVERIFY(!list->removeFreeInnerNodes(true));
        QCOMPARE(list->nodeCount(), 3);
    }

    void shortEndSegments_data()
    {
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<int>("minLength");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("dropped");
        // The last segment runs from 1000 to 1030, so its length is 30: a minimum of 50 or of 30
        // drops the end, a minimum of 20 keeps it, so equal lengths count as short.
        QTest::newRow("shorter") << true << 50 << false << true;
        QTest::newRow("equal") << true << 30 << false << true;
        QTest::newRow("longer") << true << 20 << false << false;
        QTest::newRow("locked end") << true << 50 << true << false;
        // The first segment is 1000 long, so only a minimum above 1000 drops the start.
        QTest::newRow("start kept") << false << 50 << false << false;
        QTest::newRow("start dropped") << false << 1001 << false << true;
    }
    void shortEndSegments()
    {
        QFETCH(bool, atEnd);
        QFETCH(int, minLength);
        QFETCH(bool, locked);
        QFETCH(bool, dropped);
        Scene s;
        Vertex *first = s.vertex(0);
        Vertex *last = s.vertex(1030);
        if (locked)
            s.lock(last);
        Member *m = s.fromList({first, s.vertex(1000), last});
        Vertex *end = atEnd ? last : first;
        // The dropped end vertex is returned, or nullptr when nothing is dropped.
        QCOMPARE(m->dropShortEndSegment(atEnd, minLength), dropped ? end : nullptr);
        QCOMPARE(m->holdsVertex(end), !dropped);
        // The dropped vertex leaves the member but is not marked removed.
        QVERIFY(!end->isRemoved());
    }

    void shortKinkedEnd_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("shorter than the section") << 200.0 << true;
        QTest::newRow("longer than the section") << 20.0 << false;
    }
    void shortKinkedEnd()
    {
        QFETCH(double, height);
        QFETCH(bool, dropped);
        Scene s;
        // The last segment runs from (1000,0,0) to (1020,0,15), a length of sqrt(20² + 15²) = 25,
        // which is longer than the minimum of 20.
        Vertex *last = s.vertex(1020, 0, 15);
        Member *m = s.fromList({s.vertex(0), s.vertex(1000), last});
        Section section(0);
        section.setHeight(height);
        m->addTable(&section);
        // Despite that length, the kinked end is dropped when the section height is 200 and kept
        // when it is 20.
        QCOMPARE(m->dropShortEndSegment(true, 20), dropped ? last : nullptr);
        // A straight end of the same length is kept whatever the section.
        Member *straight = s.fromList({s.vertex(0, 50), s.vertex(1000, 50), s.vertex(1025, 50)});
        straight->addTable(&section);
        QCOMPARE(straight->dropShortEndSegment(true, 20), nullptr);
    }

    void shortEndOfATwoNodeMember()
    {
        Scene s;
        Member *m = s.fromEnds(s.vertex(0), s.vertex(10));
        // The single segment of length 10 is below 20, so the end at x = 10 goes and one node is
        // left.
        QCOMPARE(m->dropShortEndSegment(true, 20)->x(), 10.0);
        QCOMPARE(m->nodeCount(), 1);
        // A one-node member and an empty member have no end segment to drop and give nullptr.
        QCOMPARE(m->dropShortEndSegment(true, 20), nullptr);
        QCOMPARE(s.fromList({})->dropShortEndSegment(false, 20), nullptr);
    }

    void mergeDropsARedundantNode()
    {
        // Nodes 4 mm apart: the first held by one linked member that also holds
        // the second, the second held by two linked members.
        Scene s;
        Vertex *a = s.vertex(500);
        Vertex *b = s.vertex(504);
        Member *m = s.chordThrough(a, b);
        Member *p = s.fromList({s.vertex(500, -300), a, b});
        Member *q = s.fromList({b, s.vertex(504, 300)});
        link(m, p);
        link(m, q);
        // a and b lie 4 apart, inside the limit of 10; a is the node that goes, from m and from p
        // alike, while b stays in both.
        QVERIFY(m->mergeNearbyNodes(10));
        QVERIFY(a->isRemoved());
        QVERIFY(!m->holdsVertex(a));
        QVERIFY(!p->holdsVertex(a));
        QVERIFY(m->holdsVertex(b));
        QVERIFY(p->holdsVertex(b));
    }

    void mergeDropsTheSecondNode()
    {
        Scene s;
        Vertex *a = s.vertex(500);
        Vertex *b = s.vertex(504);
        Member *m = s.chordThrough(a, b);
        Member *p = s.fromList({s.vertex(500, -300), a});
        Member *q = s.fromList({a, b, s.vertex(504, 300)});
        link(m, p);
        link(m, q);
        // Here p holds only a and q holds both, so b is the node dropped, from m and from q.
        QVERIFY(m->mergeNearbyNodes(10));
        QVERIFY(b->isRemoved());
        QVERIFY(!m->holdsVertex(b));
        QVERIFY(!q->holdsVertex(b));
        QVERIFY(m->holdsVertex(a));
    }

    void mergeLeavesDistantNodes()
    {
        Scene s;
        Vertex *a = s.vertex(500);
        Vertex *b = s.vertex(520);
        Member *m = s.chordThrough(a, b);
        Member *p = s.fromList({s.vertex(500, -300), a, b});
        Member *q = s.fromList({b, s.vertex(520, 300)});
        link(m, p);
        link(m, q);
        // Nodes 20 apart are outside the limit of 10: nothing changes and m keeps 0, 500, 520 and
        // 1000.
        QVERIFY(!m->mergeNearbyNodes(10));
        QCOMPARE(m->nodeCount(), 4);
    }

    void mergeDropsTheCrossingOfTwoNeighbours()
    {
        // P holds A, Q holds B, and P and Q cross at N next to A: N goes from both.
        Scene s;
        Vertex *a = s.vertex(500);
        Vertex *b = s.vertex(505);
        Vertex *n = s.vertex(502, 5);
        Member *m = s.chordThrough(a, b);
        Member *p = s.fromList({s.vertex(500, -300), a, n});
        Member *q = s.fromList({n, b, s.vertex(505, -300)});
        link(m, p);
        link(m, q);
        link(p, q);
        // m keeps its four nodes 0, 500, 505 and 1000; only n, which lies 5 from the axis, is
        // removed, and it leaves both p and q.
        QVERIFY(m->mergeNearbyNodes(10));
        QVERIFY(n->isRemoved());
        QVERIFY(!p->holdsVertex(n));
        QVERIFY(!q->holdsVertex(n));
        QCOMPARE(m->nodeCount(), 4);
    }

    void sharedNodes()
    {
        Scene s;
        Vertex *a = s.vertex(0);
        Vertex *b = s.vertex(300);
        Vertex *c = s.vertex(600);
        Vertex *d = s.vertex(1000);
        Member *m = s.fromList({a, b, c, d});
        int count = -1;
        // Without linked members no node is shared.
        QCOMPARE(m->sharedNodeAt(0, count), nullptr);
        QCOMPARE(m->countSharedNodes(), 0);

        Member *p = s.fromList({b, s.vertex(300, 500)});
        Member *q = s.fromList({c, s.vertex(600, 500)});
        Member *r = s.fromList({c, s.vertex(600, -500)});
        Member *off = s.fromList({d, s.vertex(1000, 500)});
        for (Member *other : {p, q, r, off})
            link(m, other);
        // off stays linked but is inactive, which changes how d is counted below.
        off->setActive(false);
        // The count includes m itself: c is held by m, q and r, so 3; d gives 1 because the
        // inactive off is not counted.
        QCOMPARE(m->countMembersAt(c), 3);
        QCOMPARE(m->countMembersAt(d), 1);
        // linkedMembersHolding still lists the inactive off.
        QCOMPARE(m->linkedMembersHolding(d), QList<Member *>{off});
        // Only b and c are shared with active members.
        QCOMPARE(m->countSharedNodes(), 2);
        // For node 1 (b) the count is 2 (m and p), for node 2 (c) it is 3, and node 3 (d) gives
        // nullptr because its only other member is inactive.
        QCOMPARE(m->sharedNodeAt(1, count), b);
        QCOMPARE(count, 2);
        QCOMPARE(m->sharedNodeAt(2, count), c);
        QCOMPARE(count, 3);
        QCOMPARE(m->sharedNodeAt(3, count), nullptr);
        QCOMPARE(m->sharedNodeAt(0, count), c);
        QCOMPARE(count, 1);

        QCOMPARE(m->singleSharedNode(p), b);
        QCOMPARE(m->singleSharedNode(nullptr), nullptr);
        Member *twice = s.fromList({b, c});
        // twice shares both b and c with m, so there is no single shared node and the result is
        // nullptr.
        QCOMPARE(m->singleSharedNode(twice), nullptr);
    }

    void movableNodes()
    {
        Scene s;
        Vertex *a = s.vertex(0);
        Vertex *b = s.vertex(500);
        Vertex *c = s.vertex(1000);
        Member *m = s.fromList({a, b, c});
        // With no links, an inner node can move.
        QVERIFY(m->isMovableNode(b));
        QVERIFY(m->innerNodesMovable());
        // A brace with two connections keeps b movable; a chord with three does not.
        Vertex *e = s.vertex(500, 500);
        Member *brace = s.fromList({b, e});
        Member *post = s.fromList({e, s.vertex(500, 1000)});
        link(m, brace);
        link(brace, post);
        // brace shares b with m and e with post, two shared nodes, so b stays movable.
        QVERIFY(m->isMovableNode(b));
        Vertex *f = s.vertex(800, 500);
        Member *other = s.fromList({f, s.vertex(800, 1000)});
        // f is added to brace and linked to other, giving brace a third shared node.
        brace->insertVertex(f);
        link(brace, other);
        QCOMPARE(brace->countSharedNodes(), 3);
        QVERIFY(!m->isMovableNode(b));
        QVERIFY(!m->innerNodesMovable());
        // Deactivating brace makes b movable again.
        brace->setActive(false);
        QVERIFY(m->isMovableNode(b));
    }

    void nearestJointNode()
    {
        Scene s;
        Vertex *v = s.vertex(0);
        Member *m = s.fromList({v, s.vertex(1000)});
        Vertex *joint = s.vertex(30, 0, 0);
        Vertex *loose = s.vertex(10, 0, 0);
        Member *p = s.fromList({loose, joint, s.vertex(30, 500)});
        Member *q = s.fromList({joint, s.vertex(30, -500)});
        link(m, p);
        link(p, q);
        // joint, 30 from v, is held by p and q; loose at 10 belongs to p alone and so fails a
        // minimum of two members.
        QCOMPARE(m->nearestJointNode(v, 2, 100), joint);
        // Asking for three members at the node finds none.
        QCOMPARE(m->nearestJointNode(v, 3, 100), nullptr);
        // With a limit of 30 the joint exactly 30 away is not found.
        QCOMPARE(m->nearestJointNode(v, 2, 30), nullptr);
        QCOMPARE(m->nearestJointNode(nullptr, 2, 100), nullptr);
    }

    void nearestNodeIds()
    {
        Scene s;
        Vertex *a = s.vertex(0);
        Vertex *b = s.vertex(400);
        Vertex *c = s.vertex(900);
        Vertex *d = s.vertex(1000);
        Member *m = s.fromList({a, b, c, d});
        Member *other = s.fromList({s.vertex(1000, 100), s.vertex(1000, 500)});
        int id1 = 0;
        int id2 = 0;
        // id1 is d, the node nearest to other's nodes (100 from the first); id2 is c, the node
        // before it, since d is the last node.
        QVERIFY(m->nearestNodeIds(other, id1, id2));
        QCOMPARE(id1, d->getId());
        QCOMPARE(id2, c->getId());

        // Equal distances: the later node wins.
        Member *between = s.fromList({s.vertex(650, 100)});
        // b and c both lie sqrt(250² + 100²) from the single node at 650; c, the later node, is
        // taken, and id2 becomes d, the node after it.
        QVERIFY(m->nearestNodeIds(between, id1, id2));
        QCOMPARE(id1, c->getId());
        QCOMPARE(id2, d->getId());

        Member *empty = s.fromList({});
        id1 = id2 = -7;
        // A member without nodes returns false and leaves both ids as they were.
        QVERIFY(!empty->nearestNodeIds(other, id1, id2));
        QCOMPARE(id1, -7);
        // Against an empty member the call still succeeds, and both ids name the first node a.
        QVERIFY(m->nearestNodeIds(empty, id1, id2));
        QCOMPARE(id1, a->getId());
        QCOMPARE(id2, a->getId());
    }

    void insertVerticesOnAxis()
    {
        Scene s;
        Vertex *a = s.vertex(0);
        Vertex *free = s.vertex(100);
        Vertex *k = s.vertex(500);
        s.lock(k);
        Vertex *b = s.vertex(1000);
        Member *m = s.fromEnds(a, b);
        m->insertVertex(free);
        m->insertVertex(k);
        const quint64 edgesBefore = StudyScope::edgeCounter;
        Vertex *on1 = s.vertex(300);
        Vertex *on2 = s.vertex(700);
        Vertex *on3 = s.vertex(200);
        Vertex *off = s.vertex(300, 50);
        Vertex *beyond = s.vertex(1200);
        // on1, on2 and on3 lie on the axis and are sorted in; off lies 50 from the axis and beyond
        // lies past the end at 1000, so both are left out, and k, already a node, is not added
        // twice.
        m->insertVerticesOnAxis({on2, off, on1, beyond, on3, k});
        QCOMPARE(m->nodes(), (VertexList{a, on3, on1, k, on2, b}));
        // The free inner node at 100 is dropped by the same call.
        QVERIFY(free->isRemoved());
        // One temporary edge per pair examined.
        QCOMPARE(StudyScope::edgeCounter - edgesBefore, quint64(4));
    }

    void nodeMeasures()
    {
        Scene s;
        Vertex *a = s.vertex(0, 0, 100);
        Vertex *b = s.vertex(500, 0, 400);
        a->setFaceNumber(3);
        b->setFaceNumber(0);
        Member *m = s.fromList({a, b});
        QSet<qint64> faces{7};
        // Only non-zero face numbers are added: a's 3 joins the 7 already in the set, b's 0 does
        // not.
        m->collectFaceNumbers(faces, 42);
        QCOMPARE(faces, (QSet<qint64>{3, 7}));
        // b, whose face number is 0, is given 42 as its owner element.
        QCOMPARE(b->ownerElement(), SyElementId(42));
        // The mean of the z values 100 and 400 is 250.
        QCOMPARE(m->meanNodeZ(), 250.0);
        QCOMPARE(m->maxNodeZ(), 400.0);
        Member *empty = s.fromList({});
        QCOMPARE(empty->meanNodeZ(), 0.0);
        // An empty member gives 0 for the mean and the lowest double for the maximum, so any real
        // z beats it.
        QCOMPARE(empty->maxNodeZ(), std::numeric_limits<double>::lowest());
    }
};

// The test runs without a GUI application; the moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMemberNodes)
#include "tst_membernodes.moc"
