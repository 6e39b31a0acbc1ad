// Faces, walls and envelopes of a study's selection, and the simplification of its model.

#include "eskol/EskolBoxStudy.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tolerance.h"
#include "model/Envelop.h"
#include "model/Face.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MemberLinks.h"
#include "model/Section.h"
#include "model/StudyScope.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"
#include "support/PlainStudy.h"
#include "support/SceneBuilder.h"

#include <QTest>

namespace {

// Tests how a study builds faces and wall envelopes from host elements, and how it simplifies its
// model by fusing doubled members, merging close nodes, settling joins, dropping short part ends
// and assigning the top level. Each test makes a Fixture, which registers the scene's factory as
// the session host factory, then sets options on the fixture's DataProject and calls make() to get
// a ModelStudy bound to those options. ModelStudy lets a test put nodes, members and faces
// straight into the study's lists, and it replaces the two bent-member steps with counters and
// fixed answers. Host calls are checked through the scene host's recorder. Several tests compare
// the study's findVertex against a plain scan with findVertexNear, both before and after a step
// that moves, adds or deletes nodes.
const HostXYZ xAxis{1, 0, 0};
const HostXYZ yAxis{0, 1, 0};
const HostXYZ zAxis{0, 0, 1};

// A study whose model the test builds, with the bent-member steps answered as told.
class ModelStudy : public PlainStudy
{
public:
    // The factory is not stored; every member is given a factory at each call of member or
    // memberOf.
    explicit ModelStudy(ISyAPI3DControllerFactory *factory) : PlainStudy(nullptr, 17, 0, QStringLiteral("Etude"))
    {
        Q_UNUSED(factory);
    }
    // Returns a reference so that a test can append to the study's own list, as
    // partEndsSpareSharedNodes does with a hand-built Face.
    QList<Vertex *> &nodeList() { return m_vertices; }
    QList<Face *> &faceList() { return m_faces; }

    // Always appends a new Vertex, even at a point that already has one, so two calls at the same
    // point give two nodes; deletedPartEndsLeaveTheLookUps depends on this.
    Vertex *node(const HostXYZ &p)
    {
        m_vertices.append(new Vertex(p));
        return m_vertices.last();
    }
    // Unless other axes are passed, the member's local x, y and z follow the global axes.
    Member *member(ISyAPI3DControllerFactory *factory, SyElementId id, const VertexList &nodes,
                   const HostXYZ &x = xAxis, const HostXYZ &y = yAxis, const HostXYZ &z = zAxis)
    {
        m_members.append(new Member(factory, id, nodes, x, y, z, 1, nullptr, 0));
        return m_members.last();
    }
    // Reads the element's start point, end point and three axes from the host geometry controller,
    // then builds a two-node member on two new nodes at those points, so members built from host
    // ids never share nodes.
    Member *memberOf(ISyAPI3DControllerFactory *factory, SyElementId id)
    {
        ISyAPI3DGeometryController *g = factory->getGeometryController();
        HostXYZ from, to, x, y, z;
        g->getStartPoint(id, &from);
        g->getEndPoint(id, &to);
        g->getXAxis(id, &x);
        g->getYAxis(id, &y);
        g->getZAxis(id, &z);
        m_members.append(new Member(factory, id, node(from), node(to), x, y, z, 1, nullptr, 0));
        return m_members.last();
    }

    // Each counter goes up by one per call of its override, so simplificationIsBounded can count
    // how often simplifyModel runs each step.
    int intersectCalls = 0;
    int straightenCalls = 0;
    bool intersectAnswer = false;
    bool straightenAnswer = false;

protected:
    // Always returns the fixed answer, so a test can make this step report work without end and
    // check that the caller still stops.
    bool intersectBentMembers() override
    {
        ++intersectCalls;
        return intersectAnswer;
    }
    bool straightenBentMembers() override
    {
        ++straightenCalls;
        return straightenAnswer;
    }
};

// scene is initialised before the constructor body runs, so its factory exists when it is
// registered as the session host factory and when the options are built.
struct Fixture
{
    SceneBuilder scene = ::scene();
    std::unique_ptr<DataProject> options;
    std::unique_ptr<ModelStudy> study;

    Fixture()
    {
        EskolBoxStudy::setSessionHostFactory(scene.factory());
        options = std::make_unique<DataProject>(scene.factory(), nullptr, false, QString());
    }
    ModelStudy &make()
    {
        study = std::make_unique<ModelStudy>(scene.factory());
        study->setAnalysisOptions(options.get());
        return *study;
    }
    // Resets the study first so that it is destroyed while the session host factory is still
    // registered; the factory is cleared only after that.
    ~Fixture()
    {
        study.reset();
        EskolBoxStudy::setSessionHostFactory(nullptr);
    }
    // Counts the operations of the given name in the host's recorder, for example 0 or 1 for
    // endWallOpeningProcessing.
    int calls(const char *operation) const
    {
        return scene.host().recorder().count(QString::fromLatin1(operation));
    }
    // Builds the host-side id list in the given order; wallOpeningProcessingIsBracketed passes the
    // opening before the wall.
    ISyAPI3DElementIDList *list(const QVector<SyElementId> &ids) const
    {
        ISyAPI3DElementIDList *l = scene.factory()->createElementIdList();
        for (SyElementId id : ids)
            l->append(id);
        return l;
    }
    // A solid wall along x from (x0, y, 0) to (x1, y, 0), 2500 high, 200 thick.
    SyElementId wallAlongX(double x0, double x1, double y)
    {
        return scene.wall().from(x0, y, 0).to(x1, y, 0).section(2500, 200).heightTowards(yAxis).addId();
    }
};

} // namespace

class TestStudyFacesSimplify : public QObject
{
    Q_OBJECT

private slots:
    // crossMemberFusionCheck is static, so it is turned off before every test and every data row,
    // whatever an earlier test left it at.
    void init() { StudyScope::crossMemberFusionCheck = false; }

    void wallsAndSurfacesFollowTheOptions_data();
    void wallsAndSurfacesFollowTheOptions();
    void wallOpeningProcessingIsBracketed();
    void doorNotchGivesOneHole_data();
    void doorNotchGivesOneHole();
    void coplanarWallsInContactShareAGroup();
    void plateOutlineRepeatsAPointOnce();
    void facetWithoutAreaIsNeverChosen_data();
    void facetWithoutAreaIsNeverChosen();

    void doubledRaftersAreFused();
    void simplificationIsBounded_data();
    void simplificationIsBounded();
    void closeNodesMergeAtOneLevel_data();
    void closeNodesMergeAtOneLevel();
    void mergedNodesAreFoundWhereTheyAre();
    void settledJoinIsFoundWhereItMoved();
    void partEndsSpareSharedNodes_data();
    void partEndsSpareSharedNodes();
    void deletedPartEndsLeaveTheLookUps();
    void topLevelTakesTheFirstLayer();
};

void TestStudyFacesSimplify::wallsAndSurfacesFollowTheOptions_data()
{
    QTest::addColumn<bool>("surfaces");
    QTest::addColumn<bool>("envelops");
    // No row turns off both options, so each row expects at least one faces or envelopes result.
    QTest::newRow("walls only") << false << true;
    QTest::newRow("surfaces only") << true << false;
    QTest::newRow("both") << true << true;
}

void TestStudyFacesSimplify::wallsAndSurfacesFollowTheOptions()
{
    QFETCH(bool, surfaces);
    QFETCH(bool, envelops);
    Fixture f;
    // Running 5000 along x and 200 thick, the wall has its side faces at y = -100 and y = 100 and
    // its mid-plane at y = 0.
    const SyElementId wall = f.wallAlongX(0, 5000, 0);
    // A 3000 by 2000 rectangle in the z = 0 plane, clear of the wall, which lies between y = -100
    // and y = 100.
    const SyElementId plate = f.scene.surface({{0, 2000, 0}, {3000, 2000, 0}, {3000, 4000, 0}, {0, 4000, 0}}).addId();
    f.options->setSurface(surfaces);
    f.options->setEnvelop(envelops);
    ModelStudy &study = f.make();
    study.createSurfaceAndWall(f.list({wall, plate}));

    QCOMPARE(study.faces().size(), surfaces ? 1 : 0);
    QCOMPARE(study.envelops().size(), envelops ? 1 : 0);
    if (envelops) {
        const Envelop *envelop = study.envelops().first();
        // Four corners of the 5000 by 2500 wall face, without a repeated first node, unlike a face
        // contour.
        QCOMPARE(envelop->getOutline().size(), 4);
        QVERIFY(envelop->isActive());
        // The envelope lies in the wall's mid-plane, each node marked with the wall.
        for (const Vertex *node : envelop->getOutline()) {
            QCOMPARE(node->y(), 0.0);
            QCOMPARE(node->faceNumber(), static_cast<qint64>(wall));
        }
    }
    if (surfaces)
        QCOMPARE(study.faces().first()->getContour().size(), 5); // closed: first node again
    // No openings: the host's wall-and-opening processing is left alone.
    QCOMPARE(f.calls("markWallsForOpenings"), 0);
    QCOMPARE(f.calls("endWallOpeningProcessing"), 0);
}

// With an opening in the selection, the host is asked to mark the walls, apply the openings and
// end the processing in that order, and to end it exactly once.
void TestStudyFacesSimplify::wallOpeningProcessingIsBracketed()
{
    Fixture f;
    const SyElementId wall = f.wallAlongX(0, 5000, 0);
    const SyElementId opening = f.scene.opening().from(1000, 0, 0).to(2000, 0, 0).section(1000, 200).addId();
    f.options->setEnvelop(true);
    ModelStudy &study = f.make();
    study.createSurfaceAndWall(f.list({opening, wall}));
    const QStringList calls = f.scene.host().recorder().operations();
    const int mark = calls.indexOf(QStringLiteral("ISyAPI3DElementController::markWallsForOpenings"));
    const int apply = calls.indexOf(QStringLiteral("ISyAPI3DElementController::applyOpeningsToWalls"));
    const int end = calls.indexOf(QStringLiteral("ISyAPI3DElementController::endWallOpeningProcessing"));
    QVERIFY(mark >= 0);
    QVERIFY(mark < apply);
    QVERIFY(apply < end);
    QCOMPARE(f.calls("endWallOpeningProcessing"), 1);
    QCOMPARE(study.envelops().size(), 1);
}

void TestStudyFacesSimplify::doorNotchGivesOneHole_data()
{
    QTest::addColumn<double>("notchTop");
    QTest::addColumn<int>("holes");
    // A notch that stops 500 below the 2500 top is closed on three sides by the wall and counts as
    // one hole; a notch that reaches the top splits the outline instead, and no hole is reported.
    QTest::newRow("door") << 2000.0 << 1;
    QTest::newRow("notch up to the top") << 2500.0 << 0;
}

void TestStudyFacesSimplify::doorNotchGivesOneHole()
{
    QFETCH(double, notchTop);
    QFETCH(int, holes);
    Fixture f;
    // A wall in the x-z plane with a notch rising from its bottom edge.
    const SyElementId wall = f.scene
                                 .surface({{0, 0, 0}, {1000, 0, 0}, {1000, 0, notchTop}, {1900, 0, notchTop},
                                           {1900, 0, 0}, {5000, 0, 0}, {5000, 0, 2500}, {0, 0, 2500}})
                                 .typeTests({14})
                                 .wallTest(true)
                                 .addId();
    f.options->setEnvelop(true);
    ModelStudy &study = f.make();
    study.createSurfaceAndWall(f.list({wall}));
    QCOMPARE(study.envelops().size(), 1);
    const QList<VertexList> found = study.envelops().first()->getHoles();
    QCOMPARE(found.size(), holes);
    if (holes == 1) {
        const VertexList notch = found.first();
        // The hole's four nodes run from (1000, 0, 0), where the notch leaves the bottom edge, to
        // (1900, 0, 0), where it returns to it.
        QCOMPARE(notch.size(), 4);
        QCOMPARE(notch.first()->x(), 1000.0);
        QCOMPARE(notch.first()->z(), 0.0);
        QCOMPARE(notch.last()->x(), 1900.0);
        QCOMPARE(notch.last()->z(), 0.0);
    }
}

void TestStudyFacesSimplify::coplanarWallsInContactShareAGroup()
{
    Fixture f;
    // a and b are in line and meet end to end at x = 5000, so they are coplanar and in contact.
    const SyElementId a = f.wallAlongX(0, 5000, 0);
    const SyElementId b = f.wallAlongX(5000, 9000, 0);
    // Across a's side face, standing on it.
    const SyElementId c = f.scene.wall().from(2000, 100, 0).to(2000, 3000, 0).section(2500, 200)
                              .heightTowards(xAxis).addId();
    f.options->setEnvelop(true);
    ModelStudy &study = f.make();
    study.createSurfaceAndWall(f.list({a, b, c}));
    QCOMPARE(study.envelops().size(), 3);
    const Envelop *ea = findEnvelopByElementId(study.envelops(), a);
    const Envelop *eb = findEnvelopByElementId(study.envelops(), b);
    const Envelop *ec = findEnvelopByElementId(study.envelops(), c);
    // The two coplanar walls share group 0; c, in another plane, gets group 1.
    QCOMPARE(ea->groupIndex(), 0);
    QCOMPARE(eb->groupIndex(), 0);
    QCOMPARE(ec->groupIndex(), 1);
    // Adjacency does not need a shared group: c touches a but is 3000 away from b's start at x =
    // 5000.
    QVERIFY(ea->adjacent().contains(const_cast<Envelop *>(eb)));
    QVERIFY(ea->adjacent().contains(const_cast<Envelop *>(ec)));
    QVERIFY(!eb->adjacent().contains(const_cast<Envelop *>(ec)));
}

void TestStudyFacesSimplify::plateOutlineRepeatsAPointOnce()
{
    Fixture f;
    // The third point is 4 mm from the second, so the five given points give four distinct corners
    // and, once closed, a contour of five nodes.
    const SyElementId plate = f.scene.surface({{0, 0, 0}, {3000, 0, 0}, {3004, 0, 0}, {3000, 2000, 0}, {0, 2000, 0}}).addId();
    f.options->setSurface(true);
    ModelStudy &study = f.make();
    // This node is 5 mm from the plate corner (0, 2000, 0) and lies in the plate's z = 0 plane.
    Vertex *existing = study.node({0, 2005, 0});
    study.createSurfaceAndWall(f.list({plate}));
    QCOMPARE(study.faces().size(), 1);
    const VertexList contour = study.faces().first()->getContour();
    QCOMPARE(contour.size(), 5);
    // The model's node within 10 mm and in the plate's plane is reused.
    QVERIFY(contour.contains(existing));
    // One node was already there and is reused, so building the plate adds only three new nodes.
    QCOMPARE(study.vertices().size(), 4);
}

void TestStudyFacesSimplify::facetWithoutAreaIsNeverChosen_data()
{
    QTest::addColumn<bool>("withFace");
    // In both rows the bow tie is the first facet given to the host, so the expected outline shows
    // that a facet is chosen by its real area and not by its place in the list.
    QTest::newRow("a facet without area before the wall's face") << true;
    QTest::newRow("no other facet across the wall") << false;
}

void TestStudyFacesSimplify::facetWithoutAreaIsNeverChosen()
{
    QFETCH(bool, withFace);
    Fixture f;
    // A wall along x, its z axis the global y. Across that axis lie a facet that folds over
    // itself (a bow tie: no area, though the triangles from its centre cover 15 m²) and, in
    // the first row, the wall's face of 10 m²; its top lies across the height.
    const QVector<HostXYZ> bowTie{{0, 0, -1000}, {6000, 0, -1000}, {0, 0, 4000}, {6000, 0, 4000}};
    const QVector<HostXYZ> face{{0, 0, 0}, {4000, 0, 0}, {4000, 0, 2500}, {0, 0, 2500}};
    const QVector<HostXYZ> top{{0, -100, 2500}, {4000, -100, 2500}, {4000, 100, 2500}, {0, 100, 2500}};
    QVector<QVector<HostXYZ>> facets{bowTie};
    if (withFace)
        facets << face;
    facets << top;
    const SyElementId wall = f.scene.wall().from(0, 0, 0).to(4000, 0, 0).section(2500, 200)
                                 .heightTowards(yAxis).facetOutlines(facets).addId();
    f.options->setEnvelop(true);
    ModelStudy &study = f.make();
    study.createSurfaceAndWall(f.list({wall}));

    // Without the face, no envelope is made and no nodes are left behind in the study.
    if (!withFace) {
        // Nothing to build the wall's envelope from.
        QVERIFY(study.envelops().isEmpty());
        QVERIFY(study.vertices().isEmpty());
        return;
    }
    QCOMPARE(study.envelops().size(), 1);
    const Envelop *envelop = study.envelops().first();
    QVERIFY(envelop->isActive());
    const VertexList outline = envelop->getOutline();
    QCOMPARE(outline.size(), face.size());
    for (int i = 0; i < face.size(); ++i) {
        // The outline matches the face point by point and in the same order, to within 1e-9, and
        // the message names the index of any corner that does not match.
        QVERIFY2(isEqualWithin(outline.at(i)->point(), face.at(i), 1e-9), qPrintable(QString::number(i)));
        QCOMPARE(outline.at(i)->faceNumber(), static_cast<qint64>(wall));
    }
    QVERIFY(envelop->getHoles().isEmpty());
    // Exactly four nodes exist, so neither the bow tie nor the top left any nodes behind.
    QCOMPARE(study.vertices().size(), face.size());
}

void TestStudyFacesSimplify::doubledRaftersAreFused()
{
    Fixture f;
    const SyElementId first = f.scene.rafter().from(0, 0, 0).to(4000, 0, 0).section(120, 240).addId();
    // The second rafter lies 120 from the first in y, and both are 120 wide, so they touch side by
    // side along their whole 4000 length.
    const SyElementId second = f.scene.rafter().from(0, 120, 0).to(4000, 120, 0).section(120, 240).addId();
    ModelStudy &study = f.make();
    // The second member comes first in the list: the fusion still deactivates the larger id.
    Member *b = study.memberOf(f.scene.factory(), second);
    Member *a = study.memberOf(f.scene.factory(), first);
    // Both tables are registered under the first rafter's id, and both members are given both
    // tables.
    PropTable *section = study.addPropTable(std::make_unique<Section>(0), first);
    PropTable *material = study.addPropTable(std::make_unique<Material>(QStringLiteral("C24"), QString(),
                                                                        QStringLiteral("C24"), 0), first);
    for (Member *m : {a, b}) {
        m->addTable(material);
        m->addTable(section);
    }
    study.fuseDoubleParts();

    QVERIFY(a->isActive());
    QVERIFY(!b->isActive());
    QCOMPARE(a->getTwin(), b);
    QCOMPARE(a->findSection(), b->findSection());
    // After fusion both members point at one section, 240 thick and 120 wide.
    QCOMPARE(a->findSection()->sectionType(), 301);
    QCOMPARE(a->findSection()->getThickness(), 240.0);
    QCOMPARE(a->findSection()->getWidth(), 120.0);
    QCOMPARE(a->getVertices(), b->getVertices());
    // Each shared node lies on the centre line between y = 0 and y = 120, at y = 60.
    for (const Vertex *node : a->nodes())
        QCOMPARE(node->y(), 60.0);
}

void TestStudyFacesSimplify::simplificationIsBounded_data()
{
    QTest::addColumn<bool>("intersecting");
    QTest::addColumn<bool>("straightening");
    QTest::addColumn<int>("intersections");
    QTest::addColumn<int>("straightenings");
    // In the first row each step runs once. In each other row the step that always reports work
    // runs as many times as the EskolBoxStudy constant for it, and the other step runs once.
    QTest::newRow("nothing to do") << false << false << 1 << 1;
    QTest::newRow("always intersecting") << true << false << EskolBoxStudy::simplificationPasses << 1;
    QTest::newRow("always straightening") << false << true << 1 << EskolBoxStudy::straighteningCalls;
}

void TestStudyFacesSimplify::simplificationIsBounded()
{
    QFETCH(bool, intersecting);
    QFETCH(bool, straightening);
    QFETCH(int, intersections);
    QFETCH(int, straightenings);
    Fixture f;
    ModelStudy &study = f.make();
    study.intersectAnswer = intersecting;
    study.straightenAnswer = straightening;
    // simplifyModel returns whatever the straightening step answered, in every row.
    QCOMPARE(study.simplifyModel(), straightening);
    QCOMPARE(study.intersectCalls, intersections);
    QCOMPARE(study.straightenCalls, straightenings);
}

void TestStudyFacesSimplify::closeNodesMergeAtOneLevel_data()
{
    QTest::addColumn<double>("secondJointZ");
    QTest::addColumn<bool>("merged");
    // t1 is at 3012, so the rows put the joints 8 and 12 mm apart in height; together they show
    // that the allowed difference lies between 8 and 12 mm.
    QTest::newRow("joints 8 mm apart in height") << 3020.0 << true;
    QTest::newRow("joints 12 mm apart in height") << 3024.0 << false;
}

void TestStudyFacesSimplify::closeNodesMergeAtOneLevel()
{
    QFETCH(double, secondJointZ);
    QFETCH(bool, merged);
    Fixture f;
    ModelStudy &study = f.make();
    ISyAPI3DControllerFactory *factory = f.scene.factory();
    // A horizontal beam at 3000 on two posts; each post also holds a joint with a brace, 50 mm
    // aside and 12 mm higher (the second one as the row says), within MaxSpace of the beam end.
    Vertex *s1 = study.node({0, 0, 3000});
    Vertex *s2 = study.node({4000, 0, 3000});
    Vertex *t1 = study.node({0, 50, 3012});
    Vertex *t2 = study.node({4000, 50, secondJointZ});
    Member *beam = study.member(factory, 1, {s1, s2});
    Member *post1 = study.member(factory, 2, {study.node({0, 0, 0}), s1, t1});
    Member *post2 = study.member(factory, 3, {study.node({4000, 0, 0}), s2, t2});
    Member *brace1 = study.member(factory, 4, {t1, study.node({0, 1000, 4000})});
    Member *brace2 = study.member(factory, 5, {t2, study.node({4000, 1000, 4000})});
    linkMembers(beam, post1, LinkPlain);
    linkMembers(beam, post2, LinkPlain);
    linkMembers(post1, brace1, LinkPlain);
    linkMembers(post2, brace2, LinkPlain);

    // The merge is all or nothing for the beam: in the 12 mm row neither end moves, even though t1
    // alone would be close enough to s1.
    QCOMPARE(study.mergeCloseNodes(150, 0), merged);
    QCOMPARE(beam->holdsVertex(t1), merged);
    QCOMPARE(beam->holdsVertex(t2), merged);
    // After a merge the beam holds t1 in place of s1; s1 itself is not checked beyond that.
    QCOMPARE(beam->holdsVertex(s1), !merged);
    // The beam now meets the braces at the joints it moved to.
    QCOMPARE(beam->isLinkedTo(brace1, LinkPlain), merged);
}

// The merge moves the beam onto the joints and aligns its inner node on the line between them;
// the study's look-ups, made once before, answer afterwards what the scan of the nodes answers.
void TestStudyFacesSimplify::mergedNodesAreFoundWhereTheyAre()
{
    Fixture f;
    ModelStudy &study = f.make();
    ISyAPI3DControllerFactory *factory = f.scene.factory();
    Vertex *s1 = study.node({0, 0, 3000});
    Vertex *s2 = study.node({4000, 0, 3000});
    Vertex *t1 = study.node({0, 50, 3012});
    Vertex *t2 = study.node({4000, 50, 3020});
    Vertex *inner = study.node({2000, 0, 3000});
    Member *beam = study.member(factory, 1, {s1, inner, s2});
    Member *post1 = study.member(factory, 2, {study.node({0, 0, 0}), s1, t1});
    Member *post2 = study.member(factory, 3, {study.node({4000, 0, 0}), s2, t2});
    Member *brace1 = study.member(factory, 4, {t1, study.node({0, 1000, 4000})});
    Member *brace2 = study.member(factory, 5, {t2, study.node({4000, 1000, 4000})});
    linkMembers(beam, post1, LinkPlain);
    linkMembers(beam, post2, LinkPlain);
    linkMembers(post1, brace1, LinkPlain);
    linkMembers(post2, brace2, LinkPlain);
    // The snapshot is taken before the merge, so it still includes every node, including any the
    // merge may stop using.
    const VertexList nodes = study.nodeList();
    QVector<HostXYZ> points;
    for (const Vertex *node : nodes) {
        points << node->point();
        // The first findVertex call builds the study's look-ups; each node's own point must
        // already give the same node as the scan.
        QCOMPARE(study.findVertex(node->point(), 0.01), findVertexNear(nodes, node->point(), 0.01));
    }

    QVERIFY(study.mergeCloseNodes(150, 0));
    // Now on the line between the joints, 50 mm aside of where it was.
    QVERIFY(std::abs(inner->y() - 50.0) < 1e-6);
    for (const Vertex *node : nodes)
        points << node->point() << node->point() + HostXYZ{0.004, 0.005, -0.006};
    for (const HostXYZ &p : qAsConst(points))
        QCOMPARE(study.findVertex(p, 0.01), findVertexNear(nodes, p, 0.01));
}

// A rafter's pending join with a post more than 500 away from every node of the post: the snap
// step moves the joined node onto the post's axis; the study's look-ups, made once before,
// answer afterwards what the scan of the nodes answers.
void TestStudyFacesSimplify::settledJoinIsFoundWhereItMoved()
{
    Fixture f;
    ModelStudy &study = f.make();
    ISyAPI3DControllerFactory *factory = f.scene.factory();
    // The joined node is √(30² + 520²) ≈ 521 mm from the post's nearest node at (2000, 0, 1520).
    Vertex *joined = study.node({2000, 30, 1000});
    Member *rafter = study.member(factory, 1, {study.node({0, 0, 0}), joined, study.node({4000, 0, 2000})});
    // The post's local x is the global z, so its axis is the vertical line x = 2000, y = 0.
    Member *post = study.member(factory, 2, {study.node({2000, 0, 1520}), study.node({2000, 0, 3000})}, zAxis,
                                yAxis, -xAxis);
    linkMembers(rafter, post, LinkPlain);
    // The node is marked with the post's id 2, and each member records the other as a pending
    // join.
    joined->setJoinElement(2);
    rafter->setJoinedElement(2, true);
    post->setJoinedElement(1, true);
    const VertexList nodes = study.nodeList();
    QVector<HostXYZ> points;
    for (const Vertex *node : nodes) {
        points << node->point();
        QCOMPARE(study.findVertex(node->point(), 0.01), findVertexNear(nodes, node->point(), 0.01));
    }

    study.snapMemberEndsToJoints();
    QVERIFY(!rafter->hasJoinedElements());
    QVERIFY(post->holdsVertex(joined));
    const HostXYZ onPost{2000, 0, 1000};
    // The node is moved sideways onto the post's axis at its own height of 1000, below the post's
    // lower node at 1520, and the post now holds it.
    QCOMPARE(joined->point(), onPost);
    QCOMPARE(study.findVertex(onPost, 0.01), joined);
    for (const HostXYZ &p : qAsConst(points))
        QCOMPARE(study.findVertex(p, 0.01), findVertexNear(nodes, p, 0.01));
}

void TestStudyFacesSimplify::partEndsSpareSharedNodes_data()
{
    QTest::addColumn<QString>("alsoHeldBy");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("deleted");
    // The empty text means no other member or face uses the end node.
    QTest::newRow("nobody") << "" << true << true;
    QTest::newRow("an inactive twin") << "twin" << true << false;
    QTest::newRow("a face hole") << "hole" << false << false;
}

void TestStudyFacesSimplify::partEndsSpareSharedNodes()
{
    QFETCH(QString, alsoHeldBy);
    QFETCH(bool, dropped);
    QFETCH(bool, deleted);
    Fixture f;
    // The end segment from x = -100 to x = 0 is 100 long, shorter than the 150 set here, so it is
    // a short part end.
    f.options->setMinPF(150);
    ModelStudy &study = f.make();
    Vertex *end = study.node({-100, 0, 0});
    Vertex *inner = study.node({0, 0, 0});
    Vertex *last = study.node({4000, 0, 0});
    Member *member = study.member(f.scene.factory(), 1, {end, inner, last});
    if (alsoHeldBy == QLatin1String("twin")) {
        Member *twin = study.member(f.scene.factory(), 2, {end, inner, last});
        member->setTwin(twin);
        twin->setActive(false);
    } else if (alsoHeldBy == QLatin1String("hole")) {
        const VertexList contour{study.node({-500, -500, 0}), study.node({500, -500, 0}), study.node({500, 500, 0})};
        const VertexList hole{end, study.node({-50, 100, 0}), study.node({-150, 100, 0})};
        study.faceList().append(new Face(f.scene.factory(), VLPlan3D(), contour, {hole}, 90, 1));
    }
    // A face hole adds a second use of the end node; the inactive twin's hold is not counted, so
    // the twin row gives 1.
    QCOMPARE(study.countVertexUses(end), alsoHeldBy == QLatin1String("hole") ? 2u : 1u);
    study.deletePartEnds();
    // A node held only by an inactive twin is taken off the member but kept in the study; a node
    // used by a face hole stays on the member.
    QCOMPARE(member->holdsVertex(end), !dropped);
    QCOMPARE(study.vertices().contains(end), !deleted);
    // Once the end is dropped, the member's first end is the old inner node at x = 0.
    QCOMPARE(member->getEndVertex(0), dropped ? inner : end);
}

// The study's look-ups, made once before the short end is deleted, answer afterwards what the
// scan of the nodes answers, also when a later step has put a node where the end was.
void TestStudyFacesSimplify::deletedPartEndsLeaveTheLookUps()
{
    Fixture f;
    f.options->setMinPF(150);
    ModelStudy &study = f.make();
    const HostXYZ endPoint{-100, 0, 0};
    Vertex *end = study.node(endPoint);
    study.member(f.scene.factory(), 1, {end, study.node({0, 0, 0}), study.node({4000, 0, 0})});
    QCOMPARE(study.findVertex(endPoint, 0.01), end);

    study.deletePartEnds();
    // Three nodes became two once the short end was deleted.
    QCOMPARE(study.nodeList().size(), 2);
    // A node made elsewhere (it may take the freed node's memory) brings the list back to as
    // many nodes as the look-ups knew before: they answer from the list as it is now.
    Vertex *elsewhere = study.node({2000, 0, 0});
    // The look-up must not return a stale entry for the deleted end, even though the list now
    // holds three nodes again.
    QCOMPARE(study.findVertex(endPoint, 0.01), static_cast<Vertex *>(nullptr));
    QCOMPARE(study.findVertex(elsewhere->point(), 0.01), elsewhere);
    // A new node at the end's old point is found as that new node.
    Vertex *replacement = study.node(endPoint);
    QCOMPARE(study.findVertex(endPoint, 0.01), replacement);
    const VertexList nodes = study.nodeList();
    for (const Vertex *node : nodes)
        QCOMPARE(study.findVertex(node->point(), 0.01), findVertexNear(nodes, node->point(), 0.01));
}

void TestStudyFacesSimplify::topLevelTakesTheFirstLayer()
{
    Fixture f;
    ModelStudy &study = f.make();
    ISyAPI3DControllerFactory *factory = f.scene.factory();
    // top and sameLayer both lie at z = 3000, the highest in the model.
    Member *top = study.member(factory, 1, {study.node({0, 0, 3000}), study.node({4000, 0, 3000})});
    Member *sameLayer = study.member(factory, 2, {study.node({0, 2000, 3000}), study.node({4000, 2000, 3000})});
    Member *lower = study.member(factory, 3, {study.node({0, 0, 2000}), study.node({4000, 0, 2000})});
    Member *lone = study.member(factory, 4, {study.node({0, 0, 1000})});
    study.assignTopLevel();
    QCOMPARE(top->getLevel(), 0);
    QCOMPARE(sameLayer->getLevel(), 0);
    // The members below the top layer are left at -1, and so is the one-node member at z = 1000.
    QCOMPARE(lower->getLevel(), -1);
    QCOMPARE(lone->getLevel(), -1);
}

// Builds the test program's main, which runs each private slot in turn and calls init before each
// test and data row.
QTEST_MAIN(TestStudyFacesSimplify)
#include "tst_studyfacessimplify.moc"
