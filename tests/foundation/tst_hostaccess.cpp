// Host-access helpers: element measures, cached contact tests, picking with prompts, placement
// loops and the backup of the host's 3D file, against the simulated host.
#include "foundation/host/ContactCaches.h"
#include "foundation/host/ContactTests.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/ElementPlacement.h"
#include "geometry/ElementMeasures.h"

#include "support/SceneBuilder.h"

#include <QTextEdit>
#include <QTest>

#include <cmath>

namespace {

const char *const checkCollision = "ISyAPI3DElementController::checkCollision";
const char *const checkContact = "ISyAPI3DElementController::checkContact";

// Every text the log view shows, in order.
class ShownTexts
{
public:
    // Each entry is the whole plain text of the view at a change, not the piece added. Empty texts
    // are skipped, and so is a text equal to the last entry, so clearing the view or setting the
    // same text twice adds nothing. The expected lists in the tests are therefore the states the
    // view passed through, one after another.
    explicit ShownTexts(QTextEdit &view)
    {
        QObject::connect(&view, &QTextEdit::textChanged, [this, &view] {
            const QString text = view.toPlainText();
            if (!text.isEmpty() && (m_texts.isEmpty() || m_texts.last() != text))
                m_texts.append(text);
        });
    }
    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
};

// Copies a host id list into a vector for comparison. A null list gives an empty vector, since the
// loop condition checks the pointer before each count.
QVector<SyElementId> idsOf(const ISyAPI3DElementIDList *list)
{
    QVector<SyElementId> ids;
    for (int i = 0; list && i < list->count(); ++i)
        ids.append(list->at(i));
    return ids;
}

// Builds a host list through the scene's factory in the order given, so tests can state the order
// in which the helpers walk it.
ISyAPI3DElementIDList *listOf(SceneBuilder &s, const QVector<SyElementId> &ids)
{
    ISyAPI3DElementIDList *list = s.factory()->createElementIdList();
    for (SyElementId id : ids)
        list->append(id);
    return list;
}

// The start point as the host's geometry controller reports it, after any move or copy.
HostXYZ startOf(SceneBuilder &s, SyElementId id)
{
    HostXYZ p;
    s.factory()->getGeometryController()->getStartPoint(id, &p);
    return p;
}

// Beam 1 on the ground, beam 2 lying on it, beam 3 overlapping beam 1, beam 4 far away.
SceneBuilder stackedBeams()
{
    // All sections are 100 by 200. Beam 2 runs 200 above beam 1, beam 3 is shifted 50 across (less
    // than the 100 width) and beam 4 lies 5000 away. The scene's ids come back in this order,
    // at(0) to at(3).
    return scene()
        .beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add()
        .beam().from(0, 0, 200).to(4000, 0, 200).section(100, 200).add()
        .beam().from(0, 50, 0).to(4000, 50, 0).section(100, 200).add()
        .beam().from(0, 5000, 0).to(4000, 5000, 0).section(100, 200).add();
}

} // namespace

// Registers the vector type with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(QVector<SyElementId>)

class TestHostAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void measures();
    void contactFaceIsTheFlattestPolygon();
    void contactFaceWithoutPolygonIsTheHostsFace();

    void cachedTestsAskTheHostOncePerPair();
    void cachesLastForOneStudy();
    void touchesOtherElement();
    void supportStopsAtTheFirstOtherSupport();
    void findElementsInContactCountsTheHits();

    void pickOneElement();
    void pickOneElementCancelledOrEmpty();
    void pickRetriesUntilTheCountFits_data();
    void pickRetriesUntilTheCountFits();
    void pickAmongCandidates();
    void pickCancelledGivesAnEmptyList();

    void placeCopiesUntilCancel();
    void placeSupportCopiesUntilCancel();
    void backupReportsTheHostsAnswer();
};

// Runs before each test. Cached answers and counters left by one test would otherwise change the
// host call counts that the next one expects.
void TestHostAccess::init()
{
    clearContactCaches();
}

void TestHostAccess::measures()
{
    SceneBuilder s = scene()
                         .rafter().from(0, 0, 0).to(3000, 0, 4000).section(80, 200).add()
                         .rafter().from(0, 600, 500).to(3000, 600, 4500).section(80, 200).add();
    const SyElementId a = s.ids().at(0);
    const SyElementId b = s.ids().at(1);
    // a rises 4000 over a run of 3000, so its axis is 5000 long and its slope is asin(4000 / 5000)
    // = asin(0.8).
    QCOMPARE(elementAxisLength(s.factory(), a), 5000.0);
    QVERIFY(std::fabs(elementSlope(s.factory(), a) - std::asin(0.8)) < 1e-12);
    // b's start lies 600 across and 500 up: the foot on a's normal plane drops the part along a.
    const double along = 500.0 * 0.8;
    // a's direction is (0.6, 0, 0.8), so b's start offset (0, 600, 500) has 400 along a. What is
    // left is sqrt(360000 + 250000 - 160000), about 670.8.
    const double expected = std::sqrt(600.0 * 600.0 + 500.0 * 500.0 - along * along);
    QVERIFY(std::fabs(elementSpacing(s.factory(), a, b) - expected) < 1e-9);

    // A falling element has the same slope.
    SceneBuilder f = scene().beam().from(3000, 0, 4000).to(0, 0, 0).section(80, 200).add();
    QVERIFY(std::fabs(elementSlope(f.factory(), f.lastId()) - std::asin(0.8)) < 1e-12);
}

void TestHostAccess::contactFaceIsTheFlattestPolygon()
{
    // A post standing under a beam: the contact is the top face of the post, horizontal.
    SceneBuilder s = scene()
                         .beam().from(-500, 0, 2600).to(500, 0, 2600).section(100, 200).add()
                         .post().from(0, 0, 0).to(0, 0, 2500).section(100, 100).add();
    // Every vertex of the face lies at z 2500, the post's top end. The recorder shows
    // getContactFace was not called, so the face came from the elements' own polygons.
    ISyAPI3DVertexList *face = contactFaceBetween(s.factory(), s.ids().at(0), s.ids().at(1));
    QVERIFY(face->count() >= 3);
    for (int i = 0; i < face->count(); ++i) {
        HostXYZ p;
        face->at(i, &p);
        QVERIFY(std::fabs(p.z - 2500.0) < 1e-6);
    }
    QCOMPARE(s.host().recorder().count("getContactFace"), 0);
}

void TestHostAccess::contactFaceWithoutPolygonIsTheHostsFace()
{
    SceneBuilder s = stackedBeams();
    s.host().recorder().clear();
    // Beams 1 and 4 lie 5000 apart, so no polygon gives a face. The helper asks the host exactly
    // once and returns what it gets, here an empty list.
    ISyAPI3DVertexList *face = contactFaceBetween(s.factory(), s.ids().at(0), s.ids().at(3));
    QCOMPARE(face->count(), 0);
    QCOMPARE(s.host().recorder().count("getContactFace"), 1);
}

void TestHostAccess::cachedTestsAskTheHostOncePerPair()
{
    SceneBuilder s = stackedBeams();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    const SyElementId a = s.ids().at(0), b = s.ids().at(1), c = s.ids().at(2);
    // Counters are read here and compared as differences, and the recorder is cleared, so that
    // calls made while building the scene are left out.
    const int queries = contactQueryCount();
    const int hostCalls = contactHostCallCount();
    s.host().recorder().clear();

    // Traced: collide(a,b) asks the host and collide(b,a) reuses the answer; contact(b,a) asks and
    // contact(a,b) reuses; collide(c,a) asks and collide(a,c) reuses. That makes six queries and
    // three host calls, two collision and one contact, so the cache ignores the order within a
    // pair but keeps collision and contact apart.
    QVERIFY(!elementsCollideCached(elements, a, b));
    QVERIFY(!elementsCollideCached(elements, b, a));
    QVERIFY(elementsInContactCached(elements, b, a));
    QVERIFY(elementsInContactCached(elements, a, b));
    QVERIFY(elementsCollideCached(elements, c, a));
    QVERIFY(elementsCollideCached(elements, a, c));

    QCOMPARE(s.host().recorder().count(checkCollision), 2);
    QCOMPARE(s.host().recorder().count(checkContact), 1);
    QCOMPARE(contactQueryCount() - queries, 6);
    // After the clear, recorder call 0 is the collision test of a and b, and call 1 is the contact
    // test, the only one first asked with b first.
    QCOMPARE(contactHostCallCount() - hostCalls, 3);
    // The host is asked with the ids in the order of the first question.
    QCOMPARE(s.host().recorder().calls().at(1).arguments,
             QStringLiteral("%1, %2").arg(b).arg(a));
}

void TestHostAccess::cachesLastForOneStudy()
{
    SceneBuilder s = stackedBeams();
    ISyAPI3DElementController *elements = s.factory()->getElementController();
    const SyElementId a = s.ids().at(0), b = s.ids().at(1);
    QVERIFY(elementsInContactCached(elements, a, b));
    // The next study starts afresh: a moved element is asked again.
    s.host().moveElements({b}, SimGeometry::RigidMotion::translation(HostXYZ{0, 0, 1000}));
    // Moving b up 1000 takes it off a, yet the answer is still true: a cached value is given until
    // the caches are cleared.
    QVERIFY(elementsInContactCached(elements, a, b));
    clearContactCaches();
    const int queries = contactQueryCount();
    // After clearContactCaches the pair is asked afresh, even in the other order. It finds no
    // contact and adds one query to the count.
    QVERIFY(!elementsInContactCached(elements, b, a));
    QCOMPARE(contactQueryCount(), queries + 1);
}

void TestHostAccess::touchesOtherElement()
{
    SceneBuilder s = stackedBeams();
    const SyElementId a = s.ids().at(0), b = s.ids().at(1), c = s.ids().at(2), far = s.ids().at(3);
    // Traced: an empty list has nothing to touch. In {a, far}, a itself is skipped and far touches
    // nothing. Adding b, which lies on a, gives true. c counts too, though it overlaps a rather
    // than resting on it. A null list gives false.
    QVERIFY(!::touchesOtherElement(s.factory(), listOf(s, {}), a));
    QVERIFY(!::touchesOtherElement(s.factory(), listOf(s, {a, far}), a));
    QVERIFY(::touchesOtherElement(s.factory(), listOf(s, {a, far, b}), a));
    QVERIFY(::touchesOtherElement(s.factory(), listOf(s, {c}), a));
    QVERIFY(!::touchesOtherElement(s.factory(), nullptr, a));
}

void TestHostAccess::supportStopsAtTheFirstOtherSupport()
{
    // The last element is of kind post but carries the name that the test expects to count as a
    // support.
    SceneBuilder s = scene()
                         .beam().from(-500, 0, 100).to(500, 0, 100).section(100, 200).add()
                         .support().from(0, 0, -200).to(0, 0, 0).section(100, 100).add()
                         .support().from(2000, 0, -200).to(2000, 0, 0).section(100, 100).add()
                         .element(QStringLiteral("post")).from(1000, 0, -200).to(1000, 0, 0).section(100, 100)
                         .name(QStringLiteral("Appui Libre")).add();
    const SyElementId beam = s.ids().at(0), support = s.ids().at(1), otherSupport = s.ids().at(2);
    const SyElementId freeSupport = s.ids().at(3);
    // For a support, the list is walked in order and the walk ends at the first other support. In
    // {support, otherSupport, beam} it meets otherSupport before the beam and returns false,
    // though the beam touches.
    QVERIFY(::touchesOtherElement(s.factory(), listOf(s, {beam}), support));
    QVERIFY(!::touchesOtherElement(s.factory(), listOf(s, {support, otherSupport, beam}), support));
    // A free support stops the walk as well.
    QVERIFY(!::touchesOtherElement(s.factory(), listOf(s, {freeSupport, beam}), support));
    // An ordinary element is not stopped by supports.
    QVERIFY(::touchesOtherElement(s.factory(), listOf(s, {otherSupport, support}), beam));
}

void TestHostAccess::findElementsInContactCountsTheHits()
{
    // Posts 1 and 3 end at z -100 under the beam at z 0 and are expected as contacts. Beam 2, at y
    // 5000, touches nothing.
    SceneBuilder s = scene()
                         .beam().from(0, 0, 0).to(4000, 0, 0).section(100, 200).add()
                         .post().from(1000, 0, -2100).to(1000, 0, -100).section(100, 100).add()
                         .beam().from(0, 5000, 0).to(4000, 5000, 0).section(100, 200).add()
                         .post().from(3000, 0, -2100).to(3000, 0, -100).section(100, 100).add();
    QTextEdit view;
    ShownTexts shown(view);
    const ISyAPI3DElementIDList *found = findElementsInContact(s.factory(), s.ids().at(0), &view);
    // Hits come back in scene order. Each hit leaves the view holding one message numbered from 1,
    // so ShownTexts records two separate texts rather than one growing text.
    QCOMPARE(idsOf(found), (QVector<SyElementId>{s.ids().at(1), s.ids().at(3)}));
    QCOMPARE(shown.texts(), (QStringList{QStringLiteral("Generating Contact N 1"),
                                         QStringLiteral("Generating Contact N 2")}));
}

void TestHostAccess::pickOneElement()
{
    SceneBuilder s = stackedBeams();
    // Two ids are scripted for a single pick; the single-element prompt returns the first of them,
    // ids.at(2).
    s.host().script().pick({s.ids().at(2), s.ids().at(1)});
    QTextEdit view;
    ShownTexts shown(view);
    // cancelled starts true, so the check below shows that the helper writes false on success
    // rather than leaving it alone.
    bool cancelled = true;
    QCOMPARE(promptSelectElement(s.factory(), QStringLiteral("Pick the ridge"), &view, &cancelled), s.ids().at(2));
    QVERIFY(!cancelled);
    QCOMPARE(shown.texts(), QStringList{QStringLiteral("Pick the ridge")});
    // No host element is left active after the pick.
    QVERIFY(s.host().activeElementIds().isEmpty());
}

void TestHostAccess::pickOneElementCancelledOrEmpty()
{
    SceneBuilder s = stackedBeams();
    QTextEdit view;
    // Two scripted answers, used in turn: a cancel, then a pick of nothing. Both give -1 and set
    // cancelled, so a caller cannot tell them apart.
    s.host().script().cancelPick();
    s.host().script().pick({});
    // Starting false shows that both paths write true.
    bool cancelled = false;
    QCOMPARE(promptSelectElement(s.factory(), QStringLiteral("Pick"), &view, &cancelled), SyElementId(-1));
    QVERIFY(cancelled);
    cancelled = false;
    QCOMPARE(promptSelectElement(s.factory(), QStringLiteral("Pick"), &view, &cancelled), SyElementId(-1));
    QVERIFY(cancelled);
}

void TestHostAccess::pickRetriesUntilTheCountFits_data()
{
    // Each row gives the bounds, the size of a first pick that misses them, the retry text it
    // should show, and a second size that fits. A maximum of 0 means no upper bound, as the third
    // row accepts all 4. When minimum equals maximum, the "at least" text is used.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<QString>("retry");
    QTest::addColumn<int>("secondCount");

    QTest::newRow("too few for exactly two") << 2 << 2 << 1 << "Please select at least: 2 part(s)." << 2;
    QTest::newRow("too many for one to three") << 1 << 3 << 4 << "Please select from 1 to 3 part(s)." << 3;
    QTest::newRow("too few without maximum") << 3 << 0 << 2 << "Please select at least: 3 part(s)." << 4;
}

void TestHostAccess::pickRetriesUntilTheCountFits()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, firstCount);
    QFETCH(QString, retry);
    QFETCH(int, secondCount);

    SceneBuilder s = stackedBeams();
    const QVector<SyElementId> ids = s.ids();
    // Both answers are scripted up front; ids.mid(0, n) takes the first n of the four beams.
    s.host().script().pick(ids.mid(0, firstCount));
    s.host().script().pick(ids.mid(0, secondCount));
    QTextEdit view;
    ShownTexts shown(view);
    bool cancelled = true;
    // The seventh argument is true here and no element stays active afterwards;
    // pickAmongCandidates passes false.
    const ISyAPI3DElementIDList *picked = promptSelectElements(s.factory(), QStringLiteral("Select the parts"),
                                                               &view, &cancelled, minimum, maximum, true, nullptr);
    QVERIFY(!cancelled);
    QCOMPARE(idsOf(picked), ids.mid(0, secondCount));
    // The prompt is shown once, the retry text once.
    QCOMPARE(shown.texts(), (QStringList{QStringLiteral("Select the parts"), retry}));
    // There is one pickElements call per answer: the first misses the bounds and the second is
    // accepted.
    QCOMPARE(s.host().recorder().count("pickElements"), 2);
    QVERIFY(s.host().activeElementIds().isEmpty());
}

void TestHostAccess::pickAmongCandidates()
{
    SceneBuilder s = stackedBeams();
    const QVector<SyElementId> ids = s.ids();
    // All four start active, so the test can see which ones the helper changes.
    s.host().setActiveElements(ids);
    // The user picks among the candidates alone.
    s.host().script().pick({ids.at(3)});
    QTextEdit view;
    bool cancelled = true;
    // The candidates are ids.at(2) and ids.at(3), and the minimum is 1 with no maximum.
    const ISyAPI3DElementIDList *picked = promptSelectElements(s.factory(), QStringLiteral("Select"), &view,
                                                               &cancelled, 1, 0, false, listOf(s, {ids.at(2), ids.at(3)}));
    QVERIFY(!cancelled);
    // Only ids.at(3) is picked. In the next check, only the unpicked candidate ids.at(2) ends
    // inactive, and the host was asked through pickElementsFrom once.
    QCOMPARE(idsOf(picked), QVector<SyElementId>{ids.at(3)});
    // The candidates were deactivated before the pick; the others stay active when not asked.
    QCOMPARE(s.host().activeElementIds(), (QVector<SyElementId>{ids.at(0), ids.at(1), ids.at(3)}));
    QCOMPARE(s.host().recorder().count("pickElementsFrom"), 1);
}

void TestHostAccess::pickCancelledGivesAnEmptyList()
{
    SceneBuilder s = stackedBeams();
    QTextEdit view;
    ShownTexts shown(view);
    bool cancelled = false;
    // The minimum is 2 and the first answer holds one element, so the retry text is shown before
    // the scripted cancel. The two texts are the prompt and the retry.
    s.host().script().pick({s.ids().at(0)});
    s.host().script().cancelPick();
    const ISyAPI3DElementIDList *picked =
        promptSelectElements(s.factory(), QStringLiteral("Select"), &view, &cancelled, 2, 0, true, nullptr);
    QVERIFY(cancelled);
    QCOMPARE(picked->count(), 0);
    QCOMPARE(shown.texts().size(), 2);

    // An empty pick is handled like a cancel: cancelled is set, and the list returned is empty,
    // not null.
    s.host().script().pick({});
    cancelled = false;
    picked = promptSelectElements(s.factory(), QStringLiteral("Select"), &view, &cancelled, 2, 0, true, nullptr);
    QVERIFY(cancelled);
    QCOMPARE(picked->count(), 0);
}

void TestHostAccess::placeCopiesUntilCancel()
{
    SceneBuilder s = stackedBeams();
    const SyElementId a = s.ids().at(0), b = s.ids().at(1);
    // Each scripted place accepts one batch holding copies of both elements. The cancel ends the
    // loop while a third batch is in hand.
    s.host().script().place(HostXYZ{0, 1000, 0});
    s.host().script().place(HostXYZ{0, 2000, 0});
    s.host().script().cancelPlacement();
    const ISyAPI3DElementIDList *placed = placeElementCopies(s.factory(), listOf(s, {a, b}));

    const QVector<SyElementId> copies = idsOf(placed);
    // Two accepted batches of two give four copies in list order: a's and b's copies at y 1000
    // (b's still at z 200), then at y 2000.
    QCOMPARE(copies.size(), 4);
    QCOMPARE(startOf(s, copies.at(0)).y, 1000.0);
    QCOMPARE(startOf(s, copies.at(1)).y, 1000.0);
    QCOMPARE(startOf(s, copies.at(1)).z, 200.0);
    QCOMPARE(startOf(s, copies.at(2)).y, 2000.0);
    QCOMPARE(startOf(s, copies.at(3)).z, 200.0);
    // The originals stay; the copies in hand at the cancel are gone.
    QCOMPARE(s.host().elementIds().size(), 4 + 4);
    QCOMPARE(startOf(s, a).y, 0.0);
    // There are two accepts for the two placements. The batch in hand at the cancel is detached
    // once and deleted once, which is why the host holds 4 + 4 elements.
    QCOMPARE(s.host().recorder().count("acceptPlacement"), 2);
    QCOMPARE(s.host().recorder().count("detachElements"), 1);
    QCOMPARE(s.host().recorder().count("deleteElements"), 1);
}

void TestHostAccess::placeSupportCopiesUntilCancel()
{
    // The single support is the model that is copied.
    SceneBuilder s = scene().support().from(0, 0, -200).to(0, 0, 0).section(100, 100).add();
    const SyElementId model = s.lastId();
    s.host().script().place(HostXYZ{1000, 0, 0});
    s.host().script().place(HostXYZ{2000, 0, 0});
    s.host().script().cancelPlacement();
    // The model itself is deleted by the end, leaving only the two copies in placement order.
    // hideElements and refresh are each called once over the whole loop.
    QVERIFY(placeSupportCopies(s.factory(), listOf(s, {model})));

    const QVector<SyElementId> remaining = s.host().elementIds();
    QCOMPARE(remaining.size(), 2);
    QVERIFY(!remaining.contains(model));
    QCOMPARE(startOf(s, remaining.at(0)).x, 1000.0);
    QCOMPARE(startOf(s, remaining.at(1)).x, 2000.0);
    QCOMPARE(s.host().recorder().count("hideElements"), 1);
    QCOMPARE(s.host().recorder().count("refresh"), 1);
}

void TestHostAccess::backupReportsTheHostsAnswer()
{
    SceneBuilder s = stackedBeams();
    QTextEdit view;
    ShownTexts shown(view);
    // On success the host's project is saved once and one text is shown. The HTML check shows that
    // it was given a font weight rather than shown as plain text.
    QVERIFY(backupHost3DFile(s.factory(), &view));
    QCOMPARE(s.host().project().saveCount, 1);
    QCOMPARE(shown.texts().size(), 1);
    QCOMPARE(shown.texts().first().trimmed(), QStringLiteral("Backup of the current 3D file...."));
    QVERIFY(view.toHtml().contains(QStringLiteral("font-weight")));

    // With the host refusing the save, the helper returns false, saveCount stays at 1, and no
    // override cursor is left set.
    s.host().project().saveSucceeds = false;
    QVERIFY(!backupHost3DFile(s.factory(), &view));
    QCOMPARE(s.host().project().saveCount, 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// QTEST_MAIN creates the application object that the QTextEdit views need.
QTEST_MAIN(TestHostAccess)
#include "tst_hostaccess.moc"
