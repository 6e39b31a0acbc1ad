// The simulated host's model services: scripted interaction, creation and joining, user and
// project attributes, containers, type tests, the call recorder and the objects it hands out.
#include "foundation/host/HostText.h"
#include "simhost/SimGeometry.h"
#include "simhost/SimElementIdList.h"
#include "simhost/SimVertexList.h"
#include "support/ElementFileCopy.h"
#include "support/FileContent.h"
#include "support/SceneBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QString text(const ISyAPI3DString *s) { return QString::fromUtf16(s->data()); }

// Collects the ids of a host element id list into a QVector, in list order, so that whole lists
// can be compared with QCOMPARE.
QVector<SyElementId> ids(const ISyAPI3DElementIDList *list) { return idsOf(list); }

// Reads the controller's last status after a call. In these tests -1 follows a call that
// succeeded, 1 follows a cancelled interaction and 0 follows a refused creation or import.
int statusCode(ISyAPI3DElementController *elements, QString *statusText = nullptr)
{
    // Starts at a code no test expects, so a getLastStatus that leaves the out value unwritten
    // fails the comparison instead of passing by chance.
    int code = 99;
    const ISyAPI3DString *s = elements->getLastStatus(&code);
    // The text is read only when the caller asks for it; most checks need just the code.
    if (statusText)
        *statusText = text(s);
    return code;
}

// Builds the shared fixture: beams A and B, parallel and 500 apart along x, and post C standing
// from z -2000 to -100 with a 100 by 100 section.
SceneBuilder threeBeams()
{
    return scene()
        .beam().name(QStringLiteral("A")).from(0, 0, 0).to(1000, 0, 0).add()
        .beam().name(QStringLiteral("B")).from(0, 500, 0).to(1000, 500, 0).add()
        .post().name(QStringLiteral("C")).from(0, 0, -2000).to(0, 0, -100).section(100, 100).add();
}

} // namespace

class TestSimHost : public QObject
{
    Q_OBJECT

private slots:
    void emptyScriptAnswersCancelled();
    void scriptedPicksComeInOrder();
    void placedCopiesMoveFromTheBasePoint();
    void createsAndJoinsLines();
    void createsSurfacesAndCutsOpenings();
    void createsRectangularBeams();
    void refusesPlannedCreations();
    void givenFacetsMoveWithTheSolid();
    void userAttributesAndTheirNames();
    void projectDataAndContainers();
    // The _data slot feeds textsCrossUnitForUnit one row per string through QFETCH.
    void textsCrossUnitForUnit_data();
    void textsCrossUnitForUnit();
    void projectDataDialogAppliesTheScriptedEdit();
    void typeTestsFollowTheKind();
    void importsStandardElementFiles();
    void recordsCallsWithArguments();
    void countsCallsWithoutKeepingThem();
    void talliesEveryPairOfALongRun();
    void keepsEveryObjectItHandsOut();
};

void TestSimHost::emptyScriptAnswersCancelled()
{
    // Nothing is scripted here, so every interactive call finds its queue empty.
    SceneBuilder s = threeBeams();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    QVERIFY(ids(elements->pickElements()).isEmpty());
    QString status;
    QCOMPARE(statusCode(elements, &status), 1);
    QVERIFY(!status.isEmpty());

    // Copied by value, so the later comparison uses the coordinates from before the call, not a
    // view of the element that the call may have changed.
    const SimElement before = *s.host().element(s.id(QStringLiteral("A")));
    // Placing with no scripted point also answers as cancelled and leaves the beam where it was.
    elements->placeInteractively(s.factory()->toElementIdList(before.id), HostXYZ{0, 0, 0});
    QCOMPARE(statusCode(elements), 1);
    QCOMPARE(s.host().element(before.id)->start.x, before.start.x);
    // The test expects takeDialogAnswer to give 0 when nothing has been scripted for it.
    QCOMPARE(s.host().script().takeDialogAnswer(), 0);
}

void TestSimHost::scriptedPicksComeInOrder()
{
    SceneBuilder s = threeBeams();
    const SyElementId a = s.id(QStringLiteral("A")), b = s.id(QStringLiteral("B")), c = s.id(QStringLiteral("C"));
    // The five scripted answers are used one per pick call, in this order: {b}, a cancel, {a, 999,
    // c}, {a, b, c}, {c, c}.
    s.host().script().pick({b});
    s.host().script().cancelPick();
    s.host().script().pick({a, 999, c});
    s.host().script().pick({a, b, c});
    s.host().script().pick({c, c});
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    QVector<int> refusedNumbers;
    QVector<SyElementId> refusedOffer;
    // Only the number and the offered ids are kept. The second list the observer gets is ignored.
    s.host().script().setRefusedPickObserver(
        [&](int number, const QVector<SyElementId> &, const QVector<SyElementId> &offered) {
            refusedNumbers << number;
            refusedOffer = offered;
        });

    QCOMPARE(ids(elements->pickElements()), QVector<SyElementId>({b}));
    QCOMPARE(statusCode(elements), -1);
    QCOMPARE(ids(elements->getActiveElementIds()), QVector<SyElementId>({b}));   // picked elements become active

    // The second scripted answer is the cancel: an empty result and status 1.
    QVERIFY(ids(elements->pickElements()).isEmpty());
    QCOMPARE(statusCode(elements), 1);

    QCOMPARE(ids(elements->pickElements()), QVector<SyElementId>({a, c}));   // unknown ids are not picked

    // A user picks only among the elements offered: a pick that names others is refused whole,
    // as cancelled, and told with the elements offered.
    ISyAPI3DElementIDList *candidates = s.factory()->toElementIdList(c);
    // The fourth answer {a, b, c} names a and b, which are not among the candidates {c}. The whole
    // pick is refused and the observer is called once, with number 3 and offer {c}.
    QVERIFY(ids(elements->pickElementsFrom(candidates)).isEmpty());
    QCOMPARE(statusCode(elements), 1);
    QCOMPARE(refusedNumbers, QVector<int>({3}));
    QCOMPARE(refusedOffer, QVector<SyElementId>({c}));
    // The fifth answer {c, c} names c twice, and the result holds it once.
    QCOMPARE(ids(elements->pickElementsFrom(candidates)), QVector<SyElementId>({c}));   // picked once
    QCOMPARE(statusCode(elements), -1);
    QCOMPARE(refusedNumbers.size(), 1);
    // All five scripted answers have been used, so none is left over for a later test step.
    QCOMPARE(s.host().script().pendingPicks(), 0);
}

void TestSimHost::placedCopiesMoveFromTheBasePoint()
{
    SceneBuilder s = threeBeams();
    const SyElementId a = s.id(QStringLiteral("A"));
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // A zero offset gives a copy at the same place with a new id and the same name.
    ISyAPI3DElementIDList *copies = elements->copyElements(s.factory()->toElementIdList(a), HostXYZ{});
    QCOMPARE(copies->count(), 1);
    const SyElementId copy = copies->at(0);
    QVERIFY(copy != a);
    QCOMPARE(s.host().element(copy)->name, QStringLiteral("A"));

    // The scripted point minus the base point {0, 0, 0} is the move. Start (0, 0, 0) goes to (100,
    // 2000, 50) and end (1000, 0, 0) goes to (1100, 2000, 50), which gives the expected start.x,
    // end.y and end.z.
    s.host().script().place(HostXYZ{100, 2000, 50});
    elements->placeInteractively(copies, HostXYZ{0, 0, 0});
    QString status;
    QCOMPARE(statusCode(elements, &status), -1);
    QVERIFY(status.isEmpty());
    const SimElement *placed = s.host().element(copy);
    QCOMPARE(placed->start.x, 100.0);
    QCOMPARE(placed->end.y, 2000.0);
    QCOMPARE(placed->end.z, 50.0);
    QCOMPARE(s.host().element(a)->start.y, 0.0);   // the original stays

    // Deleting through the id list the copy call returned removes the copy from the host.
    elements->deleteElements(copies);
    QVERIFY(!s.host().contains(copy));
}

void TestSimHost::createsAndJoinsLines()
{
    SceneBuilder s = scene();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // A line whose two ends coincide is not created: the id is 0 and the status 0.
    QCOMPARE(elements->createLine(HostXYZ{1, 1, 1}, HostXYZ{1, 1, 1}), SyElementId(0));
    QCOMPARE(statusCode(elements), 0);
    // l1 ends where l2 begins, at (1000, 0, 0). l3 touches neither of them.
    const SyElementId l1 = elements->createLine(HostXYZ{0, 0, 0}, HostXYZ{1000, 0, 0});
    const SyElementId l2 = elements->createLine(HostXYZ{1000, 0, 0}, HostXYZ{1000, 800, 0});
    const SyElementId l3 = elements->createLine(HostXYZ{5000, 0, 0}, HostXYZ{6000, 0, 0});
    QVERIFY(l1 && l2 && l3);
    // A created line passes type test 2.
    QVERIFY(s.factory()->getAttributeController()->getElementType(l1)->test(2));

    ISyAPI3DElementIDList *apart = s.factory()->createElementIdList();
    apart->append(l2);
    apart->append(l3);
    // l2 and l3 share no end point, so the join gives an empty list and both lines stay in the
    // host.
    QCOMPARE(elements->joinElements(apart)->count(), 0);   // not chained: nothing joined
    QVERIFY(s.host().contains(l2) && s.host().contains(l3));

    ISyAPI3DElementIDList *chain = s.factory()->createElementIdList();
    chain->append(l1);
    chain->append(l2);
    // Joining l1 and l2 replaces both with one polyline. Its outline is (0, 0, 0), (1000, 0, 0),
    // (1000, 800, 0), so it has 3 points and ends at y 800.
    ISyAPI3DElementIDList *joined = elements->joinElements(chain);
    QCOMPARE(joined->count(), 1);
    QVERIFY(!s.host().contains(l1) && !s.host().contains(l2));
    const SimElement *polyline = s.host().element(joined->at(0));
    QCOMPARE(polyline->outline.size(), 3);
    QCOMPARE(polyline->end.y, 800.0);
}

void TestSimHost::createsRectangularBeams()
{
    SceneBuilder s = scene();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    ISyAPI3DGeometryController *geometry = s.factory()->getGeometryController();
    // A beam of length 0 is refused with id 0 and status 0.
    QCOMPARE(elements->createRectangularBeam(100, 200, 0, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}), SyElementId(0));
    QCOMPARE(statusCode(elements), 0);
    // Width 100, height 200, length 4000. The second point lies 2 along y from the first, yet the
    // end comes out at y 4000, so that point only sets the direction and the length sets the end.
    // The third point, 5 above the first, gives a z axis of (0, 0, 1).
    const SyElementId beam = elements->createRectangularBeam(100, 200, 4000, {10, 0, 0}, {10, 2, 0}, {10, 0, 5});
    QVERIFY(beam != 0);
    QCOMPARE(statusCode(elements), -1);
    // p is the out parameter. Each getter fills it and returns a pointer to it, so the reads can
    // be chained.
    HostXYZ p;
    QCOMPARE(geometry->getEndPoint(beam, &p)->y, 4000.0);
    QCOMPARE(geometry->getZAxis(beam, &p)->z, 1.0);
    QCOMPARE(geometry->getWidth(beam), 100.0);
    QCOMPARE(geometry->getHeight(beam), 200.0);
}

// A planned refusal answers 0 with a status for that call of that operation only, counted from
// when it is planned; the other calls and operations build as usual.
void TestSimHost::refusesPlannedCreations()
{
    SceneBuilder s = scene();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // Each call creates the same 100 by 10 by 200 panel, so only the planned refusals change the
    // outcome.
    const auto panel = [elements] { return elements->createRectangularPanel(100, 10, 200, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}); };
    QVERIFY(panel() != 0);
    // Counted from here: the second and third panel calls are refused and the first is not.
    s.host().refuseCreation(QStringLiteral("createRectangularPanel"), 2);
    s.host().refuseCreation(QStringLiteral("createRectangularPanel"), 3);
    QVERIFY(panel() != 0);
    // Taken after the first panel call since the plan, so the later +1 can only be the beam.
    const int count = int(s.host().elements().size());
    QCOMPARE(panel(), SyElementId(0));
    QString status;
    QCOMPARE(statusCode(elements, &status), 0);
    QVERIFY2(status.startsWith(QLatin1String("Panel not created")), qPrintable(status));
    // A beam built between refusals is not refused, and it does not advance the panel's call
    // count.
    QVERIFY(elements->createRectangularBeam(100, 200, 4000, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}) != 0);
    QCOMPARE(panel(), SyElementId(0));
    QCOMPARE(int(s.host().elements().size()), count + 1);
    // The fourth panel call since the plan is not planned, so it builds and clears the status to
    // -1.
    QVERIFY(panel() != 0);
    QCOMPARE(statusCode(elements), -1);
    // A new plan counts from its own start, so call 1 is the next panel call.
    s.host().refuseCreation(QStringLiteral("createRectangularPanel"), 1);
    QCOMPARE(panel(), SyElementId(0));
    QVERIFY(panel() != 0);
}

void TestSimHost::givenFacetsMoveWithTheSolid()
{
    // A solid given its facets: a face, and one that folds over itself (a bow tie).
    const QVector<QVector<HostXYZ>> given{
        {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 500}, {0, 0, 500}},
        {{0, 0, 0}, {1000, 0, 0}, {0, 0, 500}, {1000, 0, 500}}};
    SceneBuilder s = scene();
    // The section 500 by 100 would give a profile prism. The given facets take its place.
    const SyElementId id = s.wall().from(0, 0, 0).to(1000, 0, 0).section(500, 100)
                               .facetOutlines(given).addId();
    // Rigid translation by (10, 20, 30). Every given vertex should come back shifted by that
    // amount.
    s.host().moveElements({id}, SimGeometry::RigidMotion::translation(HostXYZ{10, 20, 30}));

    const ISyAPI3DFacetList *facets = s.factory()->getGeometryController()->getFacets(id);
    QVERIFY(facets);
    QCOMPARE(facets->count(), given.size());
    for (int f = 0; f < given.size(); ++f) {
        const ISyAPI3DVertexList *outline = facets->getOutline(f);
        QCOMPARE(outline->count(), given.at(f).size());
        for (int i = 0; i < outline->count(); ++i) {
            HostXYZ p;
            outline->at(i, &p);
            const HostXYZ expected = SimGeometry::add(given.at(f).at(i), HostXYZ{10, 20, 30});
            // A tolerance of 1e-9 allows for rounding in the motion. The message names the facet
            // and vertex that failed.
            QVERIFY2(SimGeometry::distance(p, expected) < 1e-9, qPrintable(QStringLiteral("%1/%2").arg(f).arg(i)));
        }
    }
    // The prism of its profile is not handed out as well.
    QCOMPARE(s.host().solid(id).facets.size(), given.size());
}

void TestSimHost::createsSurfacesAndCutsOpenings()
{
    // Registers material OSB in the scene so that getMaterialId below can find it.
    SceneBuilder s = scene().material(QStringLiteral("OSB"));
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    ISyAPI3DVertexList *line = s.factory()->createVertexList();
    for (const HostXYZ &p : {HostXYZ{0, 0, 0}, HostXYZ{1, 0, 0}, HostXYZ{2, 0, 0}})
        line->append(p);
    // Three collinear points span no surface, so the result is id 0 with status 0.
    QCOMPARE(elements->createSurface(line), SyElementId(0));
    QCOMPARE(statusCode(elements), 0);

    ISyAPI3DVertexList *square = s.factory()->createVertexList();
    // A 3000 by 2500 rectangle in the plane y = 0.
    for (const HostXYZ &p : {HostXYZ{0, 0, 0}, HostXYZ{3000, 0, 0}, HostXYZ{3000, 0, 2500}, HostXYZ{0, 0, 2500}})
        square->append(p);
    const SyElementId wall = elements->createSurface(square);
    QVERIFY(wall != 0);
    QCOMPARE(statusCode(elements), -1);

    ISyAPI3DVertexList *window = s.factory()->createVertexList();
    // A 1000 by 1000 window 5 in front of the wall at y = 5, inside the wall's outline in x and z.
    for (const HostXYZ &p : {HostXYZ{1000, 5, 1000}, HostXYZ{2000, 5, 1000}, HostXYZ{2000, 5, 2000}, HostXYZ{1000, 5, 2000}})
        window->append(p);
    const SyElementId opening = elements->createSurface(window);
    // The opening is subtracted from the wall. It then shows up as a hole in the wall's single
    // facet, and the outline keeps its 4 corners.
    elements->subtractElements(s.factory()->toElementIdList(opening), s.factory()->toElementIdList(wall));
    ISyAPI3DFacetList *facets = s.factory()->getGeometryController()->getFacets(wall);
    QCOMPARE(facets->count(), 1);
    QCOMPARE(facets->getOutline(0)->count(), 4);
    ISyAPI3DPolygonList *holes = facets->getHoles(0);
    QCOMPARE(holes->count(), 1);
    HostXYZ p;
    QCOMPARE(holes->at(0)->at(0, &p)->y, 0.0);   // the opening is brought into the wall's plane

    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    const SyMaterialId osb = s.factory()->getMaterialController()->getMaterialId(u"OSB");
    QVERIFY(osb != 0);
    attributes->setMaterial(s.factory()->toElementIdList(wall), osb);
    QCOMPARE(text(attributes->getMaterialName(wall)), QStringLiteral("OSB"));
    // An unknown material name gives id 0.
    QCOMPARE(s.factory()->getMaterialController()->getMaterialId(u"Unknown"), SyMaterialId(0));
}

void TestSimHost::userAttributesAndTheirNames()
{
    SceneBuilder s = threeBeams();
    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    // The host offers 100 user attributes. Their default names follow the project language:
    // Utilisateur12 before en_GB is set and User12 after.
    QCOMPARE(attributes->getUserAttributeCount(), 100);
    QCOMPARE(text(attributes->getUserAttributeName(12)), QStringLiteral("Utilisateur12"));
    s.host().project().language = QStringLiteral("en_GB");
    QCOMPARE(text(attributes->getUserAttributeName(12)), QStringLiteral("User12"));
    // A name that has been set replaces the default name.
    attributes->setUserAttributeName(12, u"Vantrel_Scene");
    QCOMPARE(text(attributes->getUserAttributeName(12)), QStringLiteral("Vantrel_Scene"));

    ISyAPI3DElementIDList *both = s.factory()->createElementIdList();
    both->append(s.id(QStringLiteral("A")));
    both->append(s.id(QStringLiteral("B")));
    attributes->setUserAttribute(both, 14, u"42_17");
    QCOMPARE(text(attributes->getUserAttribute(s.id(QStringLiteral("B")), 14)), QStringLiteral("42_17"));
    // C was not in the list, so its attribute 14 reads as an empty string.
    QCOMPARE(text(attributes->getUserAttribute(s.id(QStringLiteral("C")), 14)), QString());
    attributes->setName(both, u"Solive é");
    // After setName, A and B share the name, so looking up by that name finds one of them. The
    // name survives the round trip with its non-ASCII letter.
    QCOMPARE(text(attributes->getName(s.id(QStringLiteral("Solive é")))), QStringLiteral("Solive é"));
}

void TestSimHost::projectDataAndContainers()
{
    SceneBuilder s = threeBeams();
    ISyAPI3DUtilityController *utility = s.factory()->getUtilityController();
    // A key that was never set reads as empty. After removal it reads as empty again.
    QCOMPARE(text(utility->getProjectData(u"VX_Altitude")), QString());
    utility->setProjectData(u"VX_Altitude", u"450");
    QCOMPARE(text(utility->getProjectData(u"VX_Altitude")), QStringLiteral("450"));
    utility->removeProjectData(u"VX_Altitude");
    QCOMPARE(text(utility->getProjectData(u"VX_Altitude")), QString());
    utility->setProjectUserAttributeName(3, u"Zone neige");
    utility->setProjectUserAttribute(3, u"A2");
    QCOMPARE(text(utility->getProjectUserAttributeName(3)), QStringLiteral("Zone neige"));
    // The project attribute value is checked in the host's own map, not through the controller.
    QCOMPARE(s.host().project().attributeValues.value(3), QStringLiteral("A2"));
    // Each save adds one to the host's save count.
    QVERIFY(utility->saveCurrentFile());
    QCOMPARE(s.host().project().saveCount, 1);

    ISyAPI3DContainerController *containers = s.factory()->getContainerController();
    QVERIFY(!containers->containerExists(u"Export"));
    QVERIFY(containers->createContainer(u"Export"));
    // Creating a container that already exists fails and returns false.
    QVERIFY(!containers->createContainer(u"Export"));
    ISyAPI3DElementIDList *all = s.factory()->getElementController()->getAllElementIds();
    containers->addToContainer(u"Export", all);
    containers->removeFromContainer(u"Export", s.factory()->toElementIdList(s.id(QStringLiteral("B"))));
    // Removal keeps the order of the rest: A, then C.
    QCOMPARE(ids(containers->getContainerElements(u"Export")),
             QVector<SyElementId>({s.id(QStringLiteral("A")), s.id(QStringLiteral("C"))}));
    // A deleted element leaves its containers.
    s.factory()->getElementController()->deleteElements(s.factory()->toElementIdList(s.id(QStringLiteral("A"))));
    // Deleting A through the element controller also takes it out of Export.
    QCOMPARE(ids(containers->getContainerElements(u"Export")), QVector<SyElementId>({s.id(QStringLiteral("C"))}));
    containers->deleteContainer(u"Export");
    QVERIFY(!containers->containerExists(u"Export"));
}

// What the plug-in hands the host is kept unit for unit, and handed back so: no leading U+FEFF or
// U+FFFE is taken for a byte-order mark on either side.
void TestSimHost::textsCrossUnitForUnit_data()
{
    QTest::addColumn<QString>("text");
    // Each row has U+FEFF or U+FFFE at its start, or a character outside the first plane stored as
    // a surrogate pair.
    QTest::newRow("leading U+FFFE") << QStringLiteral("\ufffeGrenoble");
    QTest::newRow("leading U+FEFF") << QStringLiteral("\ufeffGrenoble");
    QTest::newRow("U+FFFE alone") << QStringLiteral("\ufffe");
    QTest::newRow("beyond the first plane") << QStringLiteral("\U0001F3E0 Grenoble");
}

void TestSimHost::textsCrossUnitForUnit()
{
    QFETCH(QString, text);
    SceneBuilder s = threeBeams();
    ISyAPI3DUtilityController *utility = s.factory()->getUtilityController();
    // The same text is used as key and as value, so a change to either would show up.
    utility->setProjectData(hostChars(text), hostChars(text));
    // Both checks read the host's map directly, so the stored key and value are checked apart from
    // the way back.
    QVERIFY(s.host().project().data.contains(text));
    QCOMPARE(s.host().project().data.value(text), text);
    QCOMPARE(hostText(utility->getProjectData(hostChars(text))), text);
}

void TestSimHost::projectDataDialogAppliesTheScriptedEdit()
{
    SceneBuilder s = threeBeams();
    SimProject &project = s.host().project();
    project.projectName = QStringLiteral("House");
    project.projectClient = QStringLiteral("Martin");
    project.altitude = 1000.0;
    // The edit sets name, latitude and altitude and leaves client and longitude unset. The unset
    // fields keep what the project had: client stays Martin and longitude reads 0.
    SimProjectEdit edit;
    edit.projectName = QStringLiteral("Barn");
    edit.latitude = 46.5;
    edit.altitude = 2500.0;
    s.host().script().editProject(edit);
    ISyAPI3DUtilityController *utility = s.factory()->getUtilityController();
    // The dialog uses the scripted edit as the user's change.
    utility->showProjectDataDialog();
    QCOMPARE(text(utility->getProjectName()), QStringLiteral("Barn"));
    QCOMPARE(text(utility->getProjectClient()), QStringLiteral("Martin"));
    QCOMPARE(utility->getLatitude(), 46.5);
    QCOMPARE(utility->getLongitude(), 0.0);
    QCOMPARE(utility->getAltitude(), 2500.0);
    // Without a scripted edit the user changes nothing.
    utility->showProjectDataDialog();
    QCOMPARE(text(utility->getProjectName()), QStringLiteral("Barn"));
    // The recorder counts both dialog calls under their qualified name.
    QCOMPARE(s.host().recorder().count(QStringLiteral("ISyAPI3DUtilityController::showProjectDataDialog")), 2);
}

void TestSimHost::typeTestsFollowTheKind()
{
    // One element of each kind. The bolt is a rectangular beam with extra type tests 22 and 8. The
    // support adds its own element, which is looked up by its name below.
    SceneBuilder s = scene()
                         .beam().name(QStringLiteral("beam")).add()
                         .round().name(QStringLiteral("round")).add()
                         .profile(QStringLiteral("HEA 200")).name(QStringLiteral("profile")).add()
                         .wall().name(QStringLiteral("wall")).add()
                         .beam().name(QStringLiteral("bolt")).typeTests({22, 8}).add()
                         .support().add();
    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    // Looks up each element by name at every call, so each check reads the type the host has now.
    const auto type = [&](const char *name) { return attributes->getElementType(s.id(QLatin1String(name))); };
    QVERIFY(type("beam")->isRectangularBeam() && !type("beam")->isRoundBeam() && !type("beam")->isProfile());
    QVERIFY(type("round")->isRoundBeam() && !type("round")->isRectangularBeam());
    QVERIFY(type("profile")->isProfile() && type("profile")->test(24));
    QCOMPARE(text(attributes->getProfileName(s.id(QStringLiteral("profile")))), QStringLiteral("HEA 200"));
    QVERIFY(type("wall")->test(14) && attributes->isWall(s.id(QStringLiteral("wall"))));
    QVERIFY(!attributes->isOpening(s.id(QStringLiteral("wall"))));
    QVERIFY(type("bolt")->test(8) && type("bolt")->isRectangularBeam());
    // Numbers outside the known tests, such as -1 and 40, answer false and do not fail.
    QVERIFY(!type("bolt")->test(-1) && !type("bolt")->test(40));
    const SyElementId support = s.id(QStringLiteral("Appui Articulé"));
    QVERIFY(support != 0);
    QCOMPARE(text(attributes->getMaterialName(support)), QStringLiteral("Appuis"));
}

void TestSimHost::importsStandardElementFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("bolt.stdvbm"));
    const QString bad = dir.filePath(QStringLiteral("broken.stdvbm"));
    QString error;
    // Writes a copy of the standard element BL M16-2RD-1E with these two updates applied. The
    // import below must read back the height 120 and the French name.
    QVERIFY2(writeElementFileCopy(QStringLiteral("BL M16-2RD-1E"), good,
                                  {QStringLiteral("UPDATE ElementStructure SET Height = 120 WHERE Kind = 'shank'"),
                                   QStringLiteral("UPDATE ElementNames SET Name = 'Boulon M16' WHERE Language = 'fr'")},
                                  &error),
             qPrintable(error));
    // Valid JSON in another format, used to check that a file of the wrong kind is refused.
    QVERIFY(writeFileContent(bad, "{\"format\": \"something else\"}"));
    SceneBuilder s = scene();
    ISyAPI3DImportController *import = s.factory()->getImportController();
    // QString::utf16 gives ushort units, and the import takes char16_t of the same size.
    ISyAPI3DElementIDList *imported = import->importElementFile(reinterpret_cast<const char16_t *>(good.utf16()));
    QCOMPARE(imported->count(), 1);
    QCOMPARE(statusCode(s.factory()->getElementController()), -1);
    const SimElement *bolt = s.host().element(imported->at(0));
    QCOMPARE(bolt->name, QStringLiteral("Boulon M16"));
    QCOMPARE(bolt->profileName, QStringLiteral("BL M16-2RD-1E"));
    QVERIFY(bolt->hasTypeTest(8));
    // The imported length is the shank height that the update wrote.
    QCOMPARE(s.host().length(bolt->id), 120.0);

    QCOMPARE(import->importElementFile(reinterpret_cast<const char16_t *>(bad.utf16()))->count(), 0);
    QString status;
    QCOMPARE(statusCode(s.factory()->getElementController(), &status), 0);
    QVERIFY2(status.contains(QStringLiteral("broken.stdvbm")), qPrintable(status));
    // The refused file adds nothing: only the bolt is in the host.
    QCOMPARE(int(s.host().elements().size()), 1);

    // A folder, a pipe (which would block a reader) and a missing file each say what they are.
    const QString folder = dir.filePath(QStringLiteral("folder.stdvbm"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.stdvbm"));
    QVERIFY(QDir().mkpath(folder));
    // Mode 0600 so that the test user can open the pipe. The import must refuse it without waiting
    // on it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct { QString path; QString status; } refused[] = {
        {folder, QStringLiteral("Element file %1 is a directory").arg(folder)},
        {pipe, QStringLiteral("Element file %1 cannot be read").arg(pipe)},
        {dir.filePath(QStringLiteral("none.stdvbm")), QStringLiteral("File not found: ") + dir.filePath(QStringLiteral("none.stdvbm"))}};
    // Each refusal returns an empty list and sets status 0 with its own text.
    for (const auto &row : refused) {
        QCOMPARE(import->importElementFile(reinterpret_cast<const char16_t *>(row.path.utf16()))->count(), 0);
        QCOMPARE(statusCode(s.factory()->getElementController(), &status), 0);
        QCOMPARE(status, row.status);
    }
    // None of the refused paths adds an element.
    QCOMPARE(int(s.host().elements().size()), 1);
}

void TestSimHost::recordsCallsWithArguments()
{
    SceneBuilder s = threeBeams();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    // Drops the calls made while the fixture was built, so the first kept call is checkContact(1,
    // 3).
    s.host().recorder().clear();
    elements->checkContact(1, 3);
    elements->checkContact(3, 1);
    s.factory()->getAttributeController()->setName(s.factory()->toElementIdList(2), u"Poutre");
    QCOMPARE(s.host().recorder().count(QStringLiteral("ISyAPI3DElementController::checkContact")), 2);
    // A bare method name matches that method on any controller. A qualified name matches only on
    // its own controller.
    QCOMPARE(s.host().recorder().count(QStringLiteral("checkContact")), 2);
    QCOMPARE(s.host().recorder().count(QStringLiteral("checkCollision")), 0);
    const QVector<SimCall> &calls = s.host().recorder().calls();
    QCOMPARE(calls.first().arguments, QStringLiteral("1, 3"));
    QCOMPARE(calls.last().operation, QStringLiteral("ISyAPI3DAttributeController::setName"));
    // An id list is written in brackets and a string in quotes, with arguments separated by a
    // comma and a space.
    QCOMPARE(calls.last().arguments, QStringLiteral("[2], \"Poutre\""));
}

namespace {

// A recorder emptied, counting calls and tallying pairs without keeping the calls, as a long run
// uses it.
SimCallRecorder &talliesWithoutKeeping(SimCallRecorder &recorder)
{
    // Cleared first, so the counts cover only the calls the test makes next.
    recorder.clear();
    recorder.setKeepCalls(false);
    recorder.setTallyPairs(true);
    return recorder;
}

} // namespace

// Four calls in all: three checkContact calls on two pairs and one checkCollision call.
void TestSimHost::countsCallsWithoutKeepingThem()
{
    SceneBuilder s = threeBeams();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    SimCallRecorder &recorder = talliesWithoutKeeping(s.host().recorder());
    elements->checkContact(1, 3);
    elements->checkContact(3, 1);
    elements->checkContact(2, 3);
    elements->checkCollision(1, 2);
    QVERIFY(recorder.calls().isEmpty());
    QCOMPARE(recorder.count(QStringLiteral("checkContact")), 3);
    QCOMPARE(recorder.count(QStringLiteral("ISyAPI3DElementController::checkContact")), 3);
    // The qualified name with the other controller matches none of the element controller's calls.
    QCOMPARE(recorder.count(QStringLiteral("ISyAPI3DGeometryController::checkContact")), 0);
    // (1, 3) and (3, 1) are one pair.
    QCOMPARE(recorder.pairCount(QStringLiteral("checkContact")), 2);
    QCOMPARE(recorder.mostCallsPerPair(QStringLiteral("checkContact")), 2);
    QCOMPARE(recorder.mostCallsPerPair(QStringLiteral("checkCollision")), 1);
    // Clearing resets the call counts and the pair tallies.
    recorder.clear();
    QCOMPARE(recorder.count(QStringLiteral("checkContact")), 0);
    QCOMPARE(recorder.pairCount(QStringLiteral("checkContact")), 0);
}

void TestSimHost::talliesEveryPairOfALongRun()
{
    SceneBuilder s = threeBeams();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    SimCallRecorder &recorder = talliesWithoutKeeping(s.host().recorder());
    // Thousands of pairs, each asked both ways, ids past 32 bits among them; (1, 2) once more.
    const SyElementId large = SyElementId(1) << 40;
    int pairs = 0;
    // With i < j up to 60 there are 1770 pairs, each counted twice (small and large), plus one
    // mixed pair per i. That gives 3540 + 60 = 3600 pairs.
    for (SyElementId i = 1; i <= 60; ++i) {
        for (SyElementId j = i + 1; j <= 60; ++j) {
            elements->checkContact(i, j);
            elements->checkContact(j, i);
            elements->checkContact(large + j, large + i);
            elements->checkContact(large + i, large + j);
            pairs += 2;
        }
        elements->checkContact(large + i, i);
        elements->checkContact(i, large + i);
        ++pairs;
    }
    // Each pair was asked twice. This call makes (1, 2) the only pair asked three times, and the
    // total 2 * 3600 + 1 = 7201.
    elements->checkContact(2, 1);
    QCOMPARE(recorder.count(QStringLiteral("checkContact")), 2 * pairs + 1);
    QCOMPARE(recorder.pairCount(QStringLiteral("checkContact")), pairs);
    QCOMPARE(recorder.mostCallsPerPair(QStringLiteral("checkContact")), 3);
    QCOMPARE(recorder.pairCount(QStringLiteral("checkCollision")), 0);
}

void TestSimHost::keepsEveryObjectItHandsOut()
{
    SceneBuilder s = threeBeams();
    ISyAPI3DAttributeController *attributes = s.factory()->getAttributeController();
    // Counted after the fixture and the controller lookup, so the change is due only to the
    // getName calls below.
    const int before = s.host().ownedObjectCount();
    const ISyAPI3DString *first = attributes->getName(s.id(QStringLiteral("A")));
    for (int i = 0; i < 500; ++i)
        attributes->getName(s.id(QStringLiteral("B")));
    // Every getName result stays owned by the host, so the first string can still be read after
    // 500 more.
    QCOMPARE(text(first), QStringLiteral("A"));   // still valid: nothing handed out is freed early
    // 1 + 500 calls give 501 new objects. Asking again for the same name still hands out a new
    // one.
    QCOMPARE(s.host().ownedObjectCount(), before + 501);
    // Controllers are the same objects on every call.
    QCOMPARE(s.factory()->getAttributeController(), attributes);
}

// Runs the test slots under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestSimHost)
#include "tst_simhost.moc"
