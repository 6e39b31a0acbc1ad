// Member shape tests and member searches on small scenes of the simulated host:
// bent, horizontal and vertical members, nodes moved onto a line, a plane or the
// axis, alignment of two members, look-ups over a member list and the order in
// which the study processes its members.

#include "geometry/VLFacet3D.h"
#include "model/Member.h"
#include "model/MemberShapes.h"
#include "model/StudyScope.h"
#include "support/SceneBuilder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Registers HostXYZ as a metatype so that QTest::addColumn<HostXYZ> and QFETCH can carry it in the
// rows of verticalMembers.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// Compares axis by axis, each within tol inclusive, so this is a box test and not a distance test:
// offsets of 1e-6 on all three axes pass, though the points are about 1.7e-6 apart.
bool near(const HostXYZ &a, const HostXYZ &b, double tol = 1e-6)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// Members read from the elements of a host scene, as a study reads them.
struct Scene
{
    // Elements are added to this host, and fromElement and alongNodes read them back through its
    // factory.
    SceneBuilder host = scene();
    // Owns every node made through vertex(). Members only get raw pointers, so a Scene must
    // outlive the members and nodes the test uses.
    std::vector<std::unique_ptr<Vertex>> vertices;
    // owned keeps the members alive, and members holds the same pointers in adoption order; the
    // list searches and sorts below see that order.
    std::vector<std::unique_ptr<Member>> owned;
    MemberList members;

    // Each call makes a new node, even for equal coordinates. Two members share a node only when
    // they are given the same pointer, as kinked and top are below.
    Vertex *vertex(double x, double y, double z)
    {
        vertices.push_back(std::make_unique<Vertex>(x, y, z));
        return vertices.back().get();
    }
    Vertex *vertex(const HostXYZ &p) { return vertex(p.x, p.y, p.z); }

    // Takes ownership, appends the member to the search list and hands back the raw pointer for
    // the test to use.
    Member *adopt(std::unique_ptr<Member> member)
    {
        owned.push_back(std::move(member));
        members.append(owned.back().get());
        return owned.back().get();
    }
    // A member between the ends of the element.
    Member *fromElement(SyElementId id)
    {
        // Both end points, the three axes and the colour are read from the host's controllers for
        // the element, so the member's two nodes and its axes match the element as built.
        ISyAPI3DGeometryController *g = host.factory()->getGeometryController();
        HostXYZ start, end, x, y, z;
        g->getStartPoint(id, &start);
        g->getEndPoint(id, &end);
        g->getXAxis(id, &x);
        g->getYAxis(id, &y);
        g->getZAxis(id, &z);
        const int color = host.factory()->getVisualizationController()->getColor(id);
        return adopt(std::make_unique<Member>(host.factory(), id, vertex(start), vertex(end), x, y,
                                              z, color, nullptr, 0));
    }
    Member *beam(const HostXYZ &from, const HostXYZ &to)
    {
        // A beam with an 80 by 200 section; post() below uses 100 by 100.
        return fromElement(host.beam().from(from).to(to).section(80, 200).addId());
    }
    Member *post(const HostXYZ &from, const HostXYZ &to)
    {
        return fromElement(host.post().from(from).to(to).section(100, 100).addId());
    }
    // A member along the nodes with the element's axes.
    Member *alongNodes(SyElementId id, const VertexList &nodes)
    {
        // Only the axes come from the element. The nodes are the caller's, so they may disagree
        // with the element: they can drift, be kinked or be missing altogether. The colour is
        // fixed at 1.
        ISyAPI3DGeometryController *g = host.factory()->getGeometryController();
        HostXYZ x, y, z;
        g->getXAxis(id, &x);
        g->getYAxis(id, &y);
        g->getZAxis(id, &z);
        return adopt(std::make_unique<Member>(host.factory(), id, nodes, x, y, z, 1, nullptr, 0));
    }
};

// Links are made in both directions; the shared-node counts in these tests only change once
// members are linked this way.
void link(Member *a, Member *b)
{
    a->links().append(b);
    b->links().append(a);
}

// z = height plane through three points.
VLFacet3D horizontalFacet(double z)
{
    // Three corners of a 1000 by 1000 square at height z, which is enough to fix the plane z =
    // height.
    VLFacet3D facet;
    facet.pushVertex(0, 0, z);
    facet.pushVertex(1000, 0, z);
    facet.pushVertex(1000, 1000, z);
    return facet;
}

} // namespace

class TestMemberShapes : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from reset counters, so the ids it compares do not depend on which tests
    // ran before it.
    void init() { StudyScope::resetCounters(); }
    // Turns verticalPlaneMode off again even when horizontalInEitherMode fails: a failed QVERIFY
    // returns early and skips that test's own reset.
    void cleanup() { StudyScope::verticalPlaneMode = false; }

    // A straight 2000 mm beam gets a node 30 mm above its axis at x 1000. Whether the bend is
    // reported, and whether the answer is stored in isBent, depends on how many of its nodes are
    // shared with linked members.
    void bentMembers()
    {
        Scene s;
        Member *m = s.beam({0, 0, 0}, {2000, 0, 0});
        Vertex *start = m->getVertex(0);
        Vertex *kinked = s.vertex(1000, 0, 30);
        m->insertVertex(kinked);
        // With no linked member, no bend is reported and nothing is stored.
        QVERIFY(!m->checkBent(start, {0.005, 0, 0}));
        QVERIFY(!m->isBent());
        // One shared node: the answer is not stored.
        const SyElementId postId = s.host.post().from(1000, 0, -2000).to(1000, 0, 30).addId();
        // The post ends on kinked, so the beam now shares exactly that one node.
        link(m, s.alongNodes(postId, {s.vertex(1000, 0, -2000), kinked}));
        QCOMPARE(m->countSharedNodes(), 1);
        // With one shared node checkBent answers true, but isBent stays false.
        QVERIFY(m->checkBent(start, {1, 0, 0}));
        QVERIFY(!m->isBent());
        // Two shared nodes: it is.
        const SyElementId otherId = s.host.post().from(0, 0, -2000).to(0, 0, 0).addId();
        // The second post ends on start, which makes two shared nodes. Now the answer is stored
        // and the member also asks for straightening.
        link(m, s.alongNodes(otherId, {s.vertex(0, 0, -2000), start}));
        QVERIFY(m->checkBent(start, {1, 0, 0}));
        QVERIFY(m->isBent());
        QVERIFY(m->needsStraightening());
        // The kink shrinks to 0.005 mm above the axis. checkBent now answers false and clears the
        // stored flag.
        kinked->setCoordinates(1000, 0, 0.005);
        QVERIFY(!m->checkBent(start, {2, 0, 0}));
        QVERIFY(!m->isBent());
    }

    void verticalMembers_data()
    {
        QTest::addColumn<HostXYZ>("from");
        QTest::addColumn<HostXYZ>("to");
        QTest::addColumn<double>("drift");
        QTest::addColumn<bool>("vertical");
        // Every node list starts at the origin and then steps drift mm in x at heights 1500 and
        // 3000. Here the nodes lean 2 mm over 3000 and still count as vertical.
        QTest::newRow("axis up, nodes drifting 2 mm") << HostXYZ{0, 0, 0} << HostXYZ{0, 0, 3000} << 2.0 << true;
        QTest::newRow("axis down") << HostXYZ{0, 0, 3000} << HostXYZ{0, 0, 0} << 0.0 << true;
        // The element leans 1000 over 3000, but with drift 0 the nodes stack on one x and y and
        // the member is vertical: the nodes decide, not the element's axis.
        QTest::newRow("inclined axis, same x and y") << HostXYZ{0, 0, 0} << HostXYZ{1000, 0, 3000} << 0.0 << true;
        // Nodes that lean 1000 mm over 3000 make the member not vertical.
        QTest::newRow("inclined") << HostXYZ{0, 0, 0} << HostXYZ{1000, 0, 3000} << 1000.0 << false;
    }
    void verticalMembers()
    {
        QFETCH(HostXYZ, from);
        QFETCH(HostXYZ, to);
        QFETCH(double, drift);
        QFETCH(bool, vertical);
        Scene s;
        const SyElementId id = s.host.post().from(from).to(to).section(100, 100).addId();
        Member *m = s.alongNodes(id, {s.vertex(0, 0, 0), s.vertex(drift, 0, 1500), s.vertex(drift, 0, 3000)});
        QCOMPARE(m->isVertical(), vertical);
        QVERIFY(!m->isHorizontal());
        // A member without nodes is never vertical.
        QVERIFY(!s.alongNodes(id, {})->isVertical());
    }

    void horizontalInEitherMode()
    {
        Scene s;
        // The beam rises 500 in z over 1000 in x at a constant y of 3000, so it is not horizontal
        // in the usual mode.
        const SyElementId id = s.host.beam().from(0, 3000, 0).to(1000, 3000, 500).section(80, 200).addId();
        Member *m = s.alongNodes(id, {s.vertex(0, 3000, 0), s.vertex(1000, 3000, 500)});
        QVERIFY(!m->isHorizontal());
        // In vertical-plane mode the same member is horizontal. The cases below show that y then
        // plays the part z usually plays for level checks.
        StudyScope::verticalPlaneMode = true;
        QVERIFY(m->isHorizontal());
        QVERIFY(!m->isVertical());
        Member *column = s.alongNodes(id, {s.vertex(500, 0, 0), s.vertex(500, 3000, 700)});
        QVERIFY(column->isVertical());
        // The member counts as vertical, yet isVerticalSegment on its own two nodes, whose z
        // differs by 700, answers false. A segment along y with equal x and z answers true.
        QVERIFY(isVerticalSegment(column->getVertex(0), column->getVertex(1), 0.01) == false);
        QVERIFY(isVerticalSegment(s.vertex(500, 0, 0), s.vertex(500, 3000, 0), 0.01));
        // In this mode, y values 0.5 apart lie within the 0.5 tolerance, while the 99 mm
        // difference in z does not matter.
        QVERIFY(sameLevel(s.vertex(0, 3000, 0), s.vertex(900, 3000.5, 99), 0.5));
        StudyScope::verticalPlaneMode = false;
        // In the usual mode the 99 mm difference in z makes the two nodes different levels.
        QVERIFY(!sameLevel(s.vertex(0, 3000, 0), s.vertex(900, 3000.5, 99), 0.5));
        // In the usual mode a vertical segment needs equal x and y within 0.01, so a 0.1 shift in
        // y fails. A null end always gives false.
        QVERIFY(isVerticalSegment(s.vertex(5, 5, 3000), s.vertex(5, 5, 0), 0.01));
        QVERIFY(!isVerticalSegment(s.vertex(5, 5, 3000), s.vertex(5, 5.1, 0), 0.01));
        QVERIFY(!isVerticalSegment(nullptr, s.vertex(5, 5, 0), 0.01));
        QVERIFY(!sameLevel(nullptr, s.vertex(5, 5, 0), 1));
        QVERIFY(!s.alongNodes(id, {})->isHorizontal());
    }

    void horizontalWithVerticalZ()
    {
        Scene s;
        Member *upright = s.beam({0, 0, 3000}, {4000, 0, 3000});
        // A beam built with the default section orientation is horizontal with a vertical z axis.
        QVERIFY(upright->isHorizontalWithVerticalZ());
        // Turning the section height towards y changes the element's axes: the beam stays
        // horizontal but loses the vertical z axis.
        const SyElementId flat = s.host.beam().from(0, 0, 3000).to(4000, 0, 3000).section(80, 200)
                                     .heightTowards({0, 1, 0}).addId();
        Member *lying = s.fromElement(flat);
        QVERIFY(lying->isHorizontal());
        QVERIFY(!lying->isHorizontalWithVerticalZ());
    }

    void unitVectors()
    {
        Scene s;
        // (0, 300, 400) has length 500, which gives (0, 0.6, 0.8). A null node or two coincident
        // nodes give the zero vector instead.
        QVERIFY(near(unitVectorBetween(s.vertex(0, 0, 0), s.vertex(0, 300, 400)), {0, 0.6, 0.8}));
        QVERIFY(near(unitVectorBetween(nullptr, s.vertex(0, 300, 400)), {0, 0, 0}));
        QVERIFY(near(unitVectorBetween(s.vertex(1, 1, 1), s.vertex(1, 1, 1)), {0, 0, 0}));
    }

    void nodesBackOnALine()
    {
        Scene s;
        const SyElementId id = s.host.beam().from(0, 0, 0).to(3000, 0, 0).section(80, 200).addId();
        Vertex *before = s.vertex(-400, 0, 10);
        Vertex *from = s.vertex(0, 0, 0);
        Vertex *middle = s.vertex(1000, 0, 30);
        Vertex *to = s.vertex(3000, 0, 0);
        Member *m = s.alongNodes(id, {before, from, middle, to});
        // A line to a point 0.005 away is refused and nothing moves.
        QVERIFY(!m->alignNodesOnLine(from, s.vertex(0.005, 0, 0)));
        QVERIFY(m->alignNodesOnLine(from, to));
        // Nodes keep their distance from `from` along the new line instead of dropping to the
        // perpendicular foot. The middle node goes to x = hypot(1000, 30) ≈ 1000.45, not 1000, and
        // the node before `from` goes to −hypot(400, 10) ≈ −400.12.
        QVERIFY(near(middle->point(), {std::hypot(1000.0, 30.0), 0, 0}));
        QVERIFY(near(before->point(), {-std::hypot(400.0, 10.0), 0, 0}));
        QVERIFY(near(to->point(), {3000, 0, 0}));

        // A node three members share is not moved.
        Vertex *joint = s.vertex(2000, 0, 50);
        // The joint is shared with q, and q is linked to two more members at qa and qb, which
        // gives q three shared nodes.
        m->insertVertex(joint);
        Vertex *qa = s.vertex(2000, 500, 50);
        Vertex *qb = s.vertex(2000, -500, 50);
        Member *q = s.alongNodes(id, {qa, joint, qb});
        link(m, q);
        link(q, s.alongNodes(id, {qa, s.vertex(2000, 500, 1000)}));
        link(q, s.alongNodes(id, {qb, s.vertex(2000, -500, 1000)}));
        QCOMPARE(q->countSharedNodes(), 3);
        // Because the joint is held this way, it cannot be moved, and aligning m again leaves it
        // 50 mm above the line.
        QVERIFY(!m->isMovableNode(joint));
        m->alignNodesOnLine(from, to);
        QVERIFY(near(joint->point(), {2000, 0, 50}));
    }

    void nodesOntoAPlane()
    {
        Scene s;
        Member *m = s.beam({0, 0, 0}, {1000, 0, 300});
        // The horizontal plane at z 100 takes each end straight down or up to z 100 and keeps x,
        // so both nodes now lie in that plane.
        QVERIFY(m->projectNodesOntoPlane(horizontalFacet(100)));
        QVERIFY(near(m->getVertex(0)->point(), {0, 0, 100}));
        QVERIFY(near(m->getVertex(1)->point(), {1000, 0, 100}));
        QCOMPARE(countMembersInPlane(s.members, horizontalFacet(100)), 1);
        QCOMPARE(countMembersInPlane(s.members, horizontalFacet(0)), 0);
    }

    void pointsOnTheAxis()
    {
        Scene s;
        Member *m = s.beam({0, 0, 0}, {2000, 0, 0});
        m->insertVertex(s.vertex(1000, 0, 0));
        HostXYZ foot{-1, -1, -1};
        // The foot of (1500, 40, 30) on the 0–2000 axis is (1500, 0, 0).
        QVERIFY(m->closestPointOnAxis(s.vertex(1500, 40, 30), foot));
        QVERIFY(near(foot, {1500, 0, 0}, 1e-3));
        foot = {-1, -1, -1};
        // A point beyond the end at 2000 has no foot on the member: false is returned and foot is
        // left as it was.
        QVERIFY(!m->closestPointOnAxis(s.vertex(2500, 40, 0), foot));
        QVERIFY(near(foot, {-1, -1, -1}));
        QVERIFY(!m->closestPointOnAxis(nullptr, foot));

        // projectOntoAxis does not stop at the member's ends: x 2500 maps to (2500, 0, 0).
        QVERIFY(near(m->projectOntoAxis(s.vertex(500, 30, 40)), {500, 0, 0}));
        QVERIFY(near(m->projectOntoAxis(s.vertex(2500, -30, 40)), {2500, 0, 0}));
        Member *rafter = s.beam({0, 0, 0}, {3000, 0, 4000});
        // The rafter's unit axis is (0.6, 0, 0.8). The dot product with (600, 200, 1300) is 360 +
        // 1040 = 1400, which gives 1400·(0.6, 0, 0.8) = (840, 0, 1120); the y offset drops out.
        QVERIFY(near(rafter->projectOntoAxis(s.vertex(600, 200, 1300)), {840, 0, 1120}, 1e-6));
    }

    void twoMembers()
    {
        Scene s;
        Member *a = s.beam({0, 0, 3000}, {4000, 0, 3000});
        Member *b = s.beam({0, 2000, 3000}, {4000, 2000, 3000});
        Member *high = s.beam({0, 2000, 3500}, {4000, 2000, 3500});
        Member *beside = s.beam({0, 0, 3000}, {0, 4000, 3000});
        Member *far = s.beam({20000, 0, 3000}, {24000, 0, 3000});
        // Parallel beams 2000 apart are near; a beam 16000 mm away along x is not, and null never
        // is.
        QVERIFY(areMembersNear(a, b));
        QVERIFY(!areMembersNear(a, far));
        QVERIFY(!areMembersNear(a, nullptr));
        // These cases tell the two checks apart. Parallel beams at the same z, offset in y, are
        // aligned with Z and not with Y. A beam at the same y, offset 500 in z, is aligned with Y,
        // and is not aligned with Z when it is 500 higher.
        QVERIFY(a->isAlignedWithZ(b));
        QVERIFY(!a->isAlignedWithZ(high));
        QVERIFY(!a->isAlignedWithZ(nullptr));
        // Perpendicular in plan: the y axes are neither equal nor opposite.
        QVERIFY(!a->isAlignedWithZ(beside));
        QVERIFY(!a->isAlignedWithY(b));
        QVERIFY(a->isAlignedWithY(s.beam({4000, 0, 3500}, {8000, 0, 3500})));
    }

    void searches()
    {
        Scene s;
        // The beam ends on the column's own top node, so both members hold that one node.
        Member *column = s.post({4000, 0, 0}, {4000, 0, 3000});
        Vertex *top = column->getVertex(1);
        const SyElementId beamId = s.host.beam().from(0, 0, 3000).to(4000, 0, 3000).addId();
        Member *beam = s.alongNodes(beamId, {s.vertex(0, 0, 3000), top});
        QCOMPARE(findMemberByElementId(s.members, column->getElementId()), column);
        QCOMPARE(findMemberByElementId(s.members, 999), nullptr);
        QCOMPARE(findVerticalMemberAt(s.members, top), column);
        QCOMPARE(findVerticalMemberAt(s.members, beam->getVertex(0)), nullptr);
        // Holding is counted by node identity: top is held by two members, and the beam's other
        // end by one.
        QCOMPARE(countMembersHolding(s.members, top), 2);
        QCOMPARE(countMembersHolding(s.members, beam->getVertex(0)), 1);

        Vertex *probe = s.vertex(3990, 0, 2000);
        // Distances from the probe are about 1000.05 to top, 2000.02 to the column foot and 4123
        // to the beam's far end.
        QCOMPARE(findNearestMemberNode(s.members, probe), top);
        column->setActive(false);
        // Top is still found while the beam holds it. Once both members are inactive their nodes
        // are skipped, and null comes back.
        QCOMPARE(findNearestMemberNode(s.members, probe), top);
        beam->setActive(false);
        QCOMPARE(findNearestMemberNode(s.members, probe), nullptr);
        QCOMPARE(findNearestMemberNode(s.members, nullptr), nullptr);

        const VLFacet3D roof = horizontalFacet(3000);
        // Top lies 1000.05 from the probe, inside a reach of 2000 but outside 999. The column foot
        // at z 0 is not in the roof plane.
        QCOMPARE(findNearestNodeInFacet(s.members, probe, roof, 2000), top);
        QCOMPARE(findNearestNodeInFacet(s.members, probe, roof, 999), nullptr);
        // The members are inactive by now, yet the facet search still answers. It also does not
        // return the probe node itself: it answers the beam's other end, 4000 away.
        QCOMPARE(findNearestNodeInFacet(s.members, top, roof, 5000), beam->getVertex(0));

        // A member without nodes lies in every plane.
        s.adopt(std::make_unique<Member>(nullptr, 77, VertexList{}, HostXYZ{1, 0, 0}, HostXYZ{0, 1, 0},
                                         HostXYZ{0, 0, 1}, 1, nullptr, 0));
        // The count is the beam and the member without nodes; the column, which spans z 0 to 3000,
        // is not in the plane.
        QCOMPARE(countMembersInPlane(s.members, roof), 2);
    }

    void processingOrder()
    {
        Scene s;
        Member *column = s.post({0, 0, 0}, {0, 0, 3000});
        Member *high = s.beam({0, 0, 3000}, {4000, 0, 3000});
        Member *low = s.beam({0, 0, 2500}, {4000, 0, 2500});
        Member *sameAsHigh = s.beam({0, 3000, 3000}, {4000, 3000, 3000});
        Member *rafter = s.beam({0, 0, 3000}, {4000, 0, 5000});
        // In these cases horizontal members come before the column, higher ones before lower ones,
        // and members at equal height come by ascending element id.
        QVERIFY(compareMembersForProcessing(high, column));
        QVERIFY(!compareMembersForProcessing(column, high));
        QVERIFY(compareMembersForProcessing(high, low));
        QVERIFY(!compareMembersForProcessing(low, high));
        QVERIFY(high->getElementId() < sameAsHigh->getElementId());
        QVERIFY(compareMembersForProcessing(high, sameAsHigh));
        QVERIFY(!compareMembersForProcessing(sameAsHigh, high));
        // A rafter (neither horizontal nor vertical) after the column.
        QVERIFY(compareMembersForProcessing(column, rafter));
        rafter->setActive(false);
        QVERIFY(compareMembersForProcessing(column, rafter));
        column->setActive(false);
        QVERIFY(compareMembersForProcessing(low, column));

        MemberList list{column, low, sameAsHigh, rafter, high};
        sortMembersForProcessing(list);
        // The stable sort yields horizontals by falling height, then the column, then the rafter.
        QCOMPARE(list, (MemberList{high, sameAsHigh, low, column, rafter}));
    }

    void shortMembersFirstInAnyList()
    {
        Scene s;
        // A fixed seed makes the member list and any failure reproducible.
        QRandomGenerator random(7);
        const SyElementId id = s.host.beam().from(0, 0, 0).to(1000, 0, 0).section(80, 200).addId();
        MemberList shortOnes;
        for (int i = 0; i < 60; ++i) {
            const double z = random.bounded(5) * 500.0;
            const double x = random.bounded(3) * 10.0;
            // Every third member has fewer than two nodes: an even i gets a single node and an odd
            // i none. The others are two-node members rising 0, 10 or 20 mm over 1000 mm at one of
            // five heights.
            Member *m = i % 3 == 0 ? s.alongNodes(id, i % 2 ? VertexList{} : VertexList{s.vertex(0, 0, z)})
                                   : s.alongNodes(id, {s.vertex(x, 0, z), s.vertex(1000, 0, z + x)});
            if (i % 3 == 0)
                shortOnes.append(m);
            // Every seventh member is made inactive, so the checks below also mix active and
            // inactive members.
            if (i % 7 == 0)
                m->setActive(false);
        }
        // A strict weak ordering: irreflexive and asymmetric on every pair.
        for (const Member *a : qAsConst(s.members)) {
            // These two properties must hold on every pair for std::sort to be used with this
            // comparison at all.
            QVERIFY(!compareMembersForProcessing(a, a));
            for (const Member *b : qAsConst(s.members))
                QVERIFY(!(compareMembersForProcessing(a, b) && compareMembersForProcessing(b, a)));
        }
        MemberList sorted = s.members;
        std::sort(sorted.begin(), sorted.end(), compareMembersForProcessing);
        MemberList stable = s.members;
        sortMembersForProcessing(stable);
        for (const MemberList &list : {sorted, stable}) {
            QCOMPARE(list.size(), s.members.size());
            // Both sorts must put all the members with fewer than two nodes first.
            for (int i = 0; i < shortOnes.size(); ++i)
                QVERIFY(list.at(i)->nodeCount() < 2);
        }
        // Short members keep their order in the stable sort.
        QCOMPARE(stable.mid(0, shortOnes.size()), shortOnes);
    }
};

QTEST_GUILESS_MAIN(TestMemberShapes)
#include "tst_membershapes.moc"
