// Member links, joins and fusion: link kinds and their lists, the touch tests through the host's
// cached contact answers, the twin test at its bounds, pending joins and contact areas.
#include "foundation/host/ContactCaches.h"
#include "foundation/services/LogWriter.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MemberLinks.h"
#include "model/Section.h"
#include "model/StudyScope.h"

#include "support/SceneBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Tests how Member links, fuses and joins members, with each test built on a Fixture over a
// scripted host scene. The Fixture resets the StudyScope counters and the global contact caches,
// then makes and owns every vertex, member and property table the test asks for. Host-backed
// members come from elements made through SceneBuilder, so touch and contact answers come from the
// host, and hostContactCalls counts those answers through the host recorder. cleanup puts back the
// cross-member fusion check and turns logging off after each test, so one test's settings do not
// carry into the next. The data-driven tests give one row on each side of every bound they check.
const HostXYZ xAxis{1, 0, 0};
const HostXYZ yAxis{0, 1, 0};
const HostXYZ zAxis{0, 0, 1};

// A host scene and the nodes and members the test makes on it.
struct Fixture
{
    // The host scene that every member is made on: its factory goes to each Member, and its
    // recorder counts the host queries.
    SceneBuilder scene;
    // The Fixture owns everything it builds, so the raw pointers handed to a test stay valid until
    // the Fixture goes out of scope at the end of that test.
    std::vector<std::unique_ptr<Vertex>> vertices;
    std::vector<std::unique_ptr<Member>> members;
    std::vector<std::unique_ptr<PropTable>> tables;

    // Counters and caches are reset before anything is built, so a cached answer left by an
    // earlier test cannot replace a host call, and hostContactCalls starts from a known count.
    Fixture() : scene(::scene())
    {
        StudyScope::resetCounters();
        clearContactCaches();
    }

    // Each call makes a new Vertex, even for a point already used, so two members share a node
    // only when they are given the same pointer.
    Vertex *vertex(const HostXYZ &p)
    {
        vertices.push_back(std::make_unique<Vertex>(p));
        return vertices.back().get();
    }
    // Unless a frame is passed, the member's local axes are the global ones; every member made
    // here gets the same trailing constructor arguments.
    Member *member(SyElementId id, Vertex *a, Vertex *b, const HostXYZ &x = xAxis, const HostXYZ &y = yAxis,
                   const HostXYZ &z = zAxis)
    {
        members.push_back(std::make_unique<Member>(scene.factory(), id, a, b, x, y, z, 1, nullptr, 0));
        return members.back().get();
    }
    // Two fresh vertices, so this member shares no node with any other member.
    Member *member(SyElementId id, const HostXYZ &from, const HostXYZ &to)
    {
        return member(id, vertex(from), vertex(to));
    }
    // A host beam 100 x 200 along x, 4000 long, its axis at (y, z).
    SyElementId beam(double y, double z)
    {
        return scene.beam().from(0, y, z).to(4000, y, z).section(100, 200).addId();
    }
    // The member of a host element, between its end points.
    Member *memberOf(SyElementId id)
    {
        // The end points and axes are read back from the host, so the member has the same geometry
        // the host uses when it answers contact queries.
        ISyAPI3DGeometryController *g = scene.factory()->getGeometryController();
        HostXYZ from, to, x, y, z;
        g->getStartPoint(id, &from);
        g->getEndPoint(id, &to);
        g->getXAxis(id, &x);
        g->getYAxis(id, &y);
        g->getZAxis(id, &z);
        return member(id, vertex(from), vertex(to), x, y, z);
    }
    // Takes ownership and returns a pointer of the exact type, so callers keep a Section or
    // Material pointer and do not need a cast.
    template <class T>
    T *table(std::unique_ptr<T> t)
    {
        T *pointer = t.get();
        tables.push_back(std::move(t));
        return pointer;
    }
    // A section read from a fresh host element of that kind and size.
    Section *sectionOf(const QString &kind, double width, double height)
    {
        // The element sits at y = 90000, away from the members the tests build, and is used only
        // so its section can be read back.
        const SyElementId id = scene.element(kind).from(0, 90000, 0).to(1000, 90000, 0).section(width, height).addId();
        Section *section = table(std::make_unique<Section>(0));
        section->readFromHost(scene.factory(), id);
        return section;
    }
};

// Both host query kinds are added together; tests compare this total before and after a call to
// show that an answer came from the cache or needed no host query.
int hostContactCalls(const Fixture &f)
{
    return f.scene.host().recorder().count(QStringLiteral("checkContact"))
        + f.scene.host().recorder().count(QStringLiteral("checkCollision"));
}

} // namespace

class TestMemberLinks : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and after each data row.
    void cleanup();

    void linkingTwiceGivesOneLink();
    void unlinkKeepsTheKindLists();
    void unlinkBreaksTheTwinsLinks();
    void linkIfTouchingTakesTheKindOfTheTouch();
    void twinsDoNotTouchThroughTheirNode();
    void linkWithAlwaysLinks();
    void addContactsOnce();

    void fusion_data();
    void fusion();
    void membersWithoutLengthAreNeverFused();
    void fusionAsksForACrossingMember_data();
    void fusionAsksForACrossingMember();

    void joinedElements();
    void removeJoinWithNearestPair();
    void removeJoinMovesTheJoinedNode();
    void removeJoinWithUnknownElementChangesNothing();
    void dropJoinsAtSharedNodes();
    void insertIntersectionIntoBothAndTheirTwins();

    void namesMayConnect_data();
    void namesMayConnect();
    void contactArea();
};

void TestMemberLinks::cleanup()
{
    // fusion tests turn the crossing check off and linkingTwiceGivesOneLink turns on a file log
    // inside a temporary directory, so both settings are put back here.
    StudyScope::crossMemberFusionCheck = true;
    configureLog(false, false, QString());
}

void TestMemberLinks::linkingTwiceGivesOneLink()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("links_Log.txt"));
    // Sends the log to a file in the temporary directory; cleanup turns this off before the
    // directory is removed.
    configureLog(true, false, log);
    Fixture f;
    Member *a = f.member(11, {0, 0, 0}, {1000, 0, 0});
    Member *b = f.member(12, {1000, 0, 0}, {2000, 0, 0});

    linkMembers(a, b, LinkByTouch);
    linkMembers(a, b, LinkByTouch);
    QCOMPARE(a->links(), QList<Member *>{b});
    QCOMPARE(b->links(), QList<Member *>{a});
    QCOMPARE(a->linksKind1(), QList<Member *>{b});
    QCOMPARE(b->linksKind1(), QList<Member *>{a});
    QVERIFY(a->linksKind0().isEmpty());

    // Linking the same pair with another kind adds b to the contact list but does not add a second
    // entry to links().
    linkMembers(a, b, LinkByContact);
    QCOMPARE(a->links().size(), 1);
    QCOMPARE(a->linksKind0(), QList<Member *>{b});
    QCOMPARE(b->linksKind0(), QList<Member *>{a});
    // A plain link files under no kind.
    Member *c = f.member(13, {0, 0, 0}, {0, 1000, 0});
    linkMembers(a, c, LinkPlain);
    QVERIFY(a->isLinkedTo(c, LinkPlain));
    QVERIFY(!a->isLinkedTo(c, LinkByTouch) && !a->isLinkedTo(c, LinkByContact));

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // Three calls linked 11 and 12, the repeated touch call included, and the test expects three
    // lines, so a repeat is logged even though it adds no link.
    QCOMPARE(text.count(QStringLiteral("Liaison : 11 - 12")), 3);
}

void TestMemberLinks::unlinkKeepsTheKindLists()
{
    Fixture f;
    Member *a = f.member(1, {0, 0, 0}, {1000, 0, 0});
    Member *b = f.member(2, {1000, 0, 0}, {2000, 0, 0});
    linkMembers(a, b, LinkByTouch);
    // LinkPlain checks the general list, so it is true for a pair linked with any kind.
    QVERIFY(a->isLinkedTo(b, LinkPlain));
    QVERIFY(b->isLinkedTo(a, LinkByTouch));
    // An unknown kind value gives false, and so does a null partner.
    QVERIFY(!a->isLinkedTo(b, 7));
    QVERIFY(!a->isLinkedTo(nullptr, LinkPlain));

    // Unlinking empties links() on both sides but leaves the kind lists as they were, which is why
    // the touch check still holds afterwards.
    unlinkMembers(a, b);
    QVERIFY(!a->isLinkedTo(b, LinkPlain));
    QVERIFY(!b->isLinkedTo(a, LinkPlain));
    QVERIFY(a->isLinkedTo(b, LinkByTouch));
}

void TestMemberLinks::unlinkBreaksTheTwinsLinks()
{
    Fixture f;
    Member *a = f.member(1, {0, 0, 0}, {4000, 0, 0});
    Member *twinOfA = f.member(2, {0, 200, 0}, {4000, 200, 0});
    Member *b = f.member(3, {2000, -500, 100}, {2000, 700, 100});
    Member *twinOfB = f.member(4, {2200, -500, 100}, {2200, 700, 100});
    a->setTwin(twinOfA);
    b->setTwin(twinOfB);
    // a's twin is linked to b, and b's twin is linked to a; each member lists its direct partner
    // first and that partner's twin second.
    a->linkWithTwins(b, LinkByTouch);
    QCOMPARE(b->links(), (QList<Member *>{a, twinOfA}));
    QCOMPARE(a->links(), (QList<Member *>{b, twinOfB}));
    // The twins of both are not linked with each other.
    QVERIFY(!twinOfA->isLinkedTo(twinOfB, LinkPlain));

    // Unlinking the two main members also clears the links of both twins.
    unlinkMembers(a, b);
    QVERIFY(a->links().isEmpty());
    QVERIFY(b->links().isEmpty());
    QVERIFY(twinOfA->links().isEmpty());
    QVERIFY(twinOfB->links().isEmpty());
}

void TestMemberLinks::linkIfTouchingTakesTheKindOfTheTouch()
{
    Fixture f;
    // With the section 100 wide and 200 high, beam(0, 200) rests face to face on beam(0, 0) and
    // gives a contact link, while beam(50, 0) overlaps half its width and gives a touch link.
    const SyElementId ground = f.beam(0, 0);
    const SyElementId lying = f.beam(0, 200);
    const SyElementId overlapping = f.beam(50, 0);
    const SyElementId far = f.beam(5000, 0);
    Member *g = f.memberOf(ground);
    Member *l = f.memberOf(lying);
    Member *o = f.memberOf(overlapping);
    Member *x = f.memberOf(far);

    QVERIFY(g->linkIfTouching(l));
    QVERIFY(g->isLinkedTo(l, LinkByContact) && !g->isLinkedTo(l, LinkByTouch));
    QVERIFY(o->linkIfTouching(g));
    QVERIFY(g->isLinkedTo(o, LinkByTouch) && !g->isLinkedTo(o, LinkByContact));
    QVERIFY(!x->linkIfTouching(g));
    QVERIFY(!x->isLinkedTo(g, LinkPlain));

    // The second question of a pair in either order is answered by the cache.
    const int calls = hostContactCalls(f);
    QVERIFY(l->linkIfTouching(g));
    QVERIFY(!g->linkIfTouching(x));
    QCOMPARE(hostContactCalls(f), calls);

    // A shared end node links with kind 1 without asking the host.
    Member *y = f.member(99, x->getEndVertex(1), f.vertex({6000, 5000, 0}));
    // y's start node is the same Vertex object as x's end node, which is enough for a touch link.
    QVERIFY(x->linkIfTouching(y));
    QVERIFY(x->isLinkedTo(y, LinkByTouch));
    QCOMPARE(hostContactCalls(f), calls);
}

void TestMemberLinks::twinsDoNotTouchThroughTheirNode()
{
    Fixture f;
    const SyElementId e1 = f.beam(0, 0);
    const SyElementId e2 = f.beam(1000, 0);
    Vertex *shared = f.vertex({0, 0, 0});
    Member *a = f.member(e1, shared, f.vertex({4000, 0, 0}));
    Member *b = f.member(e2, shared, f.vertex({4000, 1000, 0}));
    QVERIFY(a->sharesEndNode(b));
    // Without setTwin the shared node would link them with kind 1, as it does for x and y in the
    // previous test; twins are refused even so.
    a->setTwin(b);
    QVERIFY(!a->linkIfTouching(b));
    QVERIFY(a->links().isEmpty());
}

void TestMemberLinks::linkWithAlwaysLinks()
{
    Fixture f;
    const SyElementId ground = f.beam(0, 0);
    const SyElementId lying = f.beam(0, 200);
    const SyElementId far = f.beam(5000, 0);
    Member *g = f.memberOf(ground);
    Member *l = f.memberOf(lying);
    Member *x = f.memberOf(far);
    // linkWith links even a member the host reports as apart, using the touch kind, but when the
    // host reports contact it files the link as a contact only.
    QVERIFY(g->linkWith(x));
    QVERIFY(g->isLinkedTo(x, LinkByTouch));
    QVERIFY(g->linkWith(l));
    QVERIFY(g->isLinkedTo(l, LinkByContact) && !g->isLinkedTo(l, LinkByTouch));
}

void TestMemberLinks::addContactsOnce()
{
    Fixture f;
    Member *a = f.member(1, {0, 0, 0}, {1000, 0, 0});
    Member *b = f.member(2, {0, 5000, 0}, {1000, 5000, 0});
    Member *c = f.member(3, {0, 9000, 0}, {1000, 9000, 0});
    // The member itself and the second copy of b are dropped, and the contacts keep the order in
    // which they were first seen.
    a->addContacts({a, b, b, c});
    QCOMPARE(a->contacts(), (QList<Member *>{b, c}));
    // A declared contact touches without the host.
    QVERIFY(a->linkIfTouching(b));
    QVERIFY(a->isLinkedTo(b, LinkByTouch));
    QCOMPARE(hostContactCalls(f), 0);
}

void TestMemberLinks::fusion_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("partnerLength");
    QTest::addColumn<double>("endSkew");
    QTest::addColumn<QString>("partnerSection");
    QTest::addColumn<bool>("sameMaterial");
    QTest::addColumn<bool>("accepted");

    // Both sections are 120 x 240, so four widths is 480: 479 passes and 480 fails, which makes
    // the spacing bound strict.
    QTest::newRow("200 apart") << 200.0 << 4000.0 << 0.0 << "same" << true << true;
    QTest::newRow("479 apart") << 479.0 << 4000.0 << 0.0 << "same" << true << true;
    QTest::newRow("480 apart: four widths") << 480.0 << 4000.0 << 0.0 << "same" << true << false;
    QTest::newRow("500 apart") << 500.0 << 4000.0 << 0.0 << "same" << true << false;
    // Against a 4000 member, a 4300 partner passes and a 4500 partner fails; these rows only show
    // that the limit lies between the two.
    QTest::newRow("partner 4300 long") << 200.0 << 4300.0 << 0.0 << "same" << true << true;
    QTest::newRow("partner 4500 long") << 200.0 << 4500.0 << 0.0 << "same" << true << false;
    // The skew moves only the partner's far end in y, so its two end gaps differ by that amount: a
    // difference of 1 passes and 1.5 fails.
    QTest::newRow("end gaps 1 apart") << 200.0 << 4000.0 << 1.0 << "same" << true << true;
    QTest::newRow("end gaps 1.5 apart") << 200.0 << 4000.0 << 1.5 << "same" << true << false;
    // A second section read from an element of the same kind and size still fails, so the two
    // members must share the same section table.
    QTest::newRow("an equal but other section") << 200.0 << 4000.0 << 0.0 << "equal" << true << false;
    QTest::newRow("circular section") << 200.0 << 4000.0 << 0.0 << "round" << true << false;
    QTest::newRow("other material") << 200.0 << 4000.0 << 0.0 << "same" << false << false;
}

void TestMemberLinks::fusion()
{
    QFETCH(double, spacing);
    QFETCH(double, partnerLength);
    QFETCH(double, endSkew);
    QFETCH(QString, partnerSection);
    QFETCH(bool, sameMaterial);
    QFETCH(bool, accepted);

    Fixture f;
    // With the crossing-member check off, only geometry, section and material decide the result.
    StudyScope::crossMemberFusionCheck = false;
    Section *section = partnerSection == QLatin1String("round") ? f.sectionOf(QStringLiteral("round"), 120, 120)
                                                                 : f.sectionOf(QStringLiteral("beam"), 120, 240);
    Section *partners = partnerSection == QLatin1String("equal") ? f.sectionOf(QStringLiteral("beam"), 120, 240)
                                                                  : section;
    Material *material = f.table(std::make_unique<Material>(QStringLiteral("C24"), QString(), QStringLiteral("C24"), 0));
    Material *otherMaterial =
        f.table(std::make_unique<Material>(QStringLiteral("GL24h"), QString(), QStringLiteral("GL24h"), 0));

    Member *a = f.member(1, {0, 0, 0}, {4000, 0, 0});
    // A longer partner overhangs both ends alike, so that its end gaps stay equal.
    const double overhang = (partnerLength - 4000.0) / 2.0;
    // For example, a partnerLength of 4300 gives an overhang of 150, so b runs from -150 to 4150.
    Member *b = f.member(2, {-overhang, spacing, 0}, {4000.0 + overhang, spacing + endSkew, 0});
    a->addTable(material);
    a->addTable(section);
    b->addTable(sameMaterial ? material : otherMaterial);
    b->addTable(partners);
    // The check is made in both directions because the test expects the same answer either way.
    QCOMPARE(a->canMergeWith(b, {}), accepted);
    QCOMPARE(b->canMergeWith(a, {}), accepted);
}

// Two members without length side by side, with the same section and material: 0 / 0 must not
// pass the length comparison.
void TestMemberLinks::membersWithoutLengthAreNeverFused()
{
    Fixture f;
    StudyScope::crossMemberFusionCheck = false;
    Section *section = f.sectionOf(QStringLiteral("beam"), 120, 240);
    Material *material = f.table(std::make_unique<Material>(QStringLiteral("C24"), QString(), QStringLiteral("C24"), 0));
    // Both ends are at the same point, so the length is 0.
    Member *a = f.member(1, {1000, 0, 0}, {1000, 0, 0});
    Member *b = f.member(2, {1000, 200, 0}, {1000, 200, 0});
    Member *c = f.member(3, {0, 400, 0}, {4000, 400, 0});
    for (Member *m : {a, b, c}) {
        m->addTable(material);
        m->addTable(section);
    }
    QCOMPARE(a->length(), 0.0);
    QVERIFY(!a->canMergeWith(b, {}));
    QVERIFY(!b->canMergeWith(a, {}));
    // A zero-length member is also refused against c, which has its full length, in both orders.
    QVERIFY(!a->canMergeWith(c, {}));
    QVERIFY(!c->canMergeWith(a, {}));
}

void TestMemberLinks::fusionAsksForACrossingMember_data()
{
    QTest::addColumn<HostXYZ>("from");
    QTest::addColumn<HostXYZ>("to");
    QTest::addColumn<HostXYZ>("crossingX");
    QTest::addColumn<HostXYZ>("crossingY");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("purlin across with the same y")
        << HostXYZ{2000, -500, 200} << HostXYZ{2000, 700, 200} << HostXYZ{0, 1, 0} << HostXYZ{0, -1, 0} << true;
    QTest::newRow("rafter across with another y")
        << HostXYZ{2000, -500, 200} << HostXYZ{2000, 700, 200} << HostXYZ{0, 1, 0} << HostXYZ{1, 0, 0} << false;
    QTest::newRow("post with z along y")
        << HostXYZ{2000, 100, -3000} << HostXYZ{2000, 100, -100} << HostXYZ{0, 0, 1} << HostXYZ{1, 0, 0} << true;
    // Both the post and the strut have z along global y; only the post's x is vertical, and only
    // the post row is accepted.
    QTest::newRow("strut with z along y, not vertical")
        << HostXYZ{2000, 100, -3000} << HostXYZ{4100, 100, -200} << HostXYZ{0.6, 0, 0.8} << HostXYZ{0.8, 0, -0.6}
        << false;
}

// Lets HostXYZ be used in QTest data columns and in QFETCH.
Q_DECLARE_METATYPE(HostXYZ)

void TestMemberLinks::fusionAsksForACrossingMember()
{
    QFETCH(HostXYZ, from);
    QFETCH(HostXYZ, to);
    QFETCH(HostXYZ, crossingX);
    QFETCH(HostXYZ, crossingY);
    QFETCH(bool, accepted);

    Fixture f;
    StudyScope::crossMemberFusionCheck = true;
    Section *section = f.sectionOf(QStringLiteral("beam"), 120, 240);
    Member *a = f.member(1, {0, 0, 0}, {4000, 0, 0});
    Member *b = f.member(2, {0, 200, 0}, {4000, 200, 0});
    a->addTable(section);
    b->addTable(section);
    // z is worked out as x cross y; for the strut row, x (0.6, 0, 0.8) and y (0.8, 0, -0.6) give z
    // (0, 1, 0).
    const HostXYZ crossingZ{crossingX.y * crossingY.z - crossingX.z * crossingY.y,
                            crossingX.z * crossingY.x - crossingX.x * crossingY.z,
                            crossingX.x * crossingY.y - crossingX.y * crossingY.x};
    Member *crossing = f.member(3, f.vertex(from), f.vertex(to), crossingX, crossingY, crossingZ);
    Member *unrelated = f.member(4, {9000, 0, 0}, {9000, 1000, 0});
    // With no contacts, the check on, and a and b both 200 apart with a shared section, fusion is
    // refused.
    QVERIFY(!a->canMergeWith(b, {}));
    a->addContacts({crossing});
    // A crossing member that touches only one of the two is not enough.
    QVERIFY(!a->canMergeWith(b, {unrelated, crossing}));
    b->addContacts({crossing});
    // Once both members have the crossing member as a contact, the row decides the result; the
    // unrelated member in the list does not change it.
    QCOMPARE(a->canMergeWith(b, {unrelated, crossing}), accepted);
}

void TestMemberLinks::joinedElements()
{
    Fixture f;
    Member *a = f.member(1, {0, 0, 0}, {1000, 0, 0});
    QCOMPARE(a->joinedElementAt(0), SyElementId(0));
    a->setJoinedElement(7, true);
    // Duplicates are kept, so adding 7 twice gives a count of 2, and removing 7 once clears both
    // copies.
    a->setJoinedElement(7, true);
    QCOMPARE(a->joinedElementCount(), 2);
    a->setJoinedElement(7, false);
    QCOMPARE(a->joinedElementCount(), 0);
    QVERIFY(!a->hasJoinedElements());
    a->setJoinedElement(7, true);
    a->setJoinedElement(9, true);
    QVERIFY(a->hasJoinedElements());
    // Indices start at 1: index 1 is the first id added, and index 0 or any index past the end
    // gives 0.
    QCOMPARE(a->joinedElementAt(1), SyElementId(7));
    QCOMPARE(a->joinedElementAt(2), SyElementId(9));
    QCOMPARE(a->joinedElementAt(3), SyElementId(0));
}

// A purlin along x with a node joined to a post standing above it at `gap` over the purlin.
struct JoinScene
{
    Fixture f;
    Member *purlin = nullptr;
    Member *post = nullptr;
    Vertex *joined = nullptr;

    explicit JoinScene(double gap)
    {
        purlin = f.member(10, {0, 0, 0}, {4000, 0, 0});
        // The joined node is 30 off the purlin's axis in y, directly beneath the post's line.
        joined = f.vertex({2000, 30, 0});
        purlin->insertVertex(joined);
        post = f.member(20, f.vertex({2000, 0, gap}), f.vertex({2000, 0, 3000}), {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
        linkMembers(purlin, post, LinkByTouch);
        // The join is recorded in three places: on the node, and in the joined list of each
        // member.
        joined->setJoinElement(20);
        purlin->setJoinedElement(20, true);
        post->setJoinedElement(10, true);
    }
};

void TestMemberLinks::removeJoinWithNearestPair()
{
    // With a 480 gap the call pairs the joined node with the post's foot and moves nothing; the
    // next test's 520 gap takes the other branch.
    JoinScene s(480);
    Vertex *otherNode = nullptr;
    bool moved = true;
    Vertex *own = s.purlin->removeJoinWith(&otherNode, 20, &moved);
    QCOMPARE(own, s.joined);
    QVERIFY(!moved);
    QCOMPARE(otherNode, s.post->getEndVertex(0));
    QCOMPARE(s.joined->joinElement(), SyElementId(0));
    QVERIFY(!s.purlin->hasJoinedElements());
    QVERIFY(!s.post->hasJoinedElements());
    // Pairing adds no node to the post.
    QCOMPARE(s.post->nodeCount(), 2);
}

void TestMemberLinks::removeJoinMovesTheJoinedNode()
{
    JoinScene s(520);
    Vertex *otherNode = nullptr;
    bool moved = false;
    // Here the call returns null, leaves otherNode null and reports that the node was moved.
    QVERIFY(!s.purlin->removeJoinWith(&otherNode, 20, &moved));
    QVERIFY(!otherNode);
    QVERIFY(moved);
    // The joined node moved onto the post's axis and became its foot.
    QCOMPARE(s.joined->x(), 2000.0);
    QCOMPARE(s.joined->y(), 0.0);
    QCOMPARE(s.joined->z(), 0.0);
    QVERIFY(s.post->holdsVertex(s.joined));
    QCOMPARE(s.joined->joinElement(), SyElementId(0));
    QVERIFY(!s.purlin->hasJoinedElements());
    QVERIFY(!s.post->hasJoinedElements());
}

void TestMemberLinks::removeJoinWithUnknownElementChangesNothing()
{
    JoinScene s(520);
    Vertex *otherNode = s.joined;
    bool moved = true;
    // An element that is not joined to the purlin gives null and resets the moved flag to false,
    // but otherNode keeps its value.
    QVERIFY(!s.purlin->removeJoinWith(&otherNode, 999, &moved));
    QVERIFY(!moved);
    QCOMPARE(otherNode, s.joined);
    QCOMPARE(s.joined->y(), 30.0);
    QCOMPARE(s.joined->joinElement(), SyElementId(20));
    QCOMPARE(s.purlin->joinedElements(), QList<SyElementId>{20});
    QCOMPARE(s.post->joinedElements(), QList<SyElementId>{10});
    QCOMPARE(s.post->nodeCount(), 2);
}

void TestMemberLinks::dropJoinsAtSharedNodes()
{
    JoinScene s(520);
    // The join stays while the post does not hold the joined node; once the post holds it, the
    // join is dropped on both members.
    s.purlin->dropJoinsAtSharedNodes();
    QVERIFY(s.purlin->hasJoinedElements());
    s.post->insertVertex(s.joined);
    s.purlin->dropJoinsAtSharedNodes();
    QVERIFY(!s.purlin->hasJoinedElements());
    QVERIFY(!s.post->hasJoinedElements());
}

void TestMemberLinks::insertIntersectionIntoBothAndTheirTwins()
{
    Fixture f;
    Member *a = f.member(1, {0, 0, 0}, {4000, 0, 0});
    Member *twinOfA = f.member(2, {0, 0, 200}, {4000, 0, 200});
    Member *b = f.member(3, f.vertex({2000, -1000, 0}), f.vertex({2000, 1000, 0}), {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    a->setTwin(twinOfA);
    Vertex *crossing = f.vertex({2000, 0, 0});
    // The same crossing vertex goes into a, into b, and into a's twin, even though the twin lies
    // 200 higher.
    a->insertIntersection(b, crossing);
    QVERIFY(a->holdsVertex(crossing));
    QVERIFY(twinOfA->holdsVertex(crossing));
    QVERIFY(b->holdsVertex(crossing));
    a->insertIntersection(b, nullptr);
    // A null intersection adds nothing, so a keeps its two ends plus the crossing.
    QCOMPARE(a->nodeCount(), 3);
}

void TestMemberLinks::namesMayConnect_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<bool>("mayConnect");
    QTest::newRow("empty name") << "" << "Panne" << true;
    QTest::newRow("empty other name") << "Chevron" << "" << true;
    QTest::newRow("listed") << "Chevron" << "Panne" << true;
    QTest::newRow("not listed") << "Chevron" << "Poteau" << false;
    QTest::newRow("compared exactly") << "Chevron" << "panne" << false;
    // Only the first member's name is looked up as a key, so Poteau with no entry fails even
    // though the other name, Chevron, is a key.
    QTest::newRow("not a key") << "Poteau" << "Chevron" << false;
}

void TestMemberLinks::namesMayConnect()
{
    QFETCH(QString, name);
    QFETCH(QString, otherName);
    QFETCH(bool, mayConnect);
    Fixture f;
    Member *a = f.member(1, {0, 0, 0}, {1000, 0, 0});
    Member *b = f.member(2, {0, 0, 0}, {0, 1000, 0});
    a->setName(name);
    b->setName(otherName);
    const QMap<QString, QStringList> rules{{QStringLiteral("Chevron"), {QStringLiteral("Panne"), QStringLiteral("Faîtière")}}};
    // The rules map each name to the names it may connect to; an empty name on either side is
    // always allowed.
    QCOMPARE(a->namesMayConnect(b, rules), mayConnect);
}

void TestMemberLinks::contactArea()
{
    Fixture f;
    const SyElementId ground = f.beam(0, 0);
    const SyElementId post = f.scene.post().from(1000, 0, -2100).to(1000, 0, -100).section(100, 100).addId();
    const SyElementId far = f.beam(5000, 0);
    Member *g = f.memberOf(ground);
    // The post ends at z = -100, where the underside of the 200 high ground beam lies, so the
    // contact is its whole 100 x 100 end face, 10000.
    QVERIFY(std::fabs(::contactArea(g, post) - 100.0 * 100.0) < 1e-6);
    // A beam 5000 away has no contact, so the area is exactly 0.
    QCOMPARE(::contactArea(g, far), 0.0);
}

QTEST_MAIN(TestMemberLinks)
#include "tst_memberlinks.moc"
