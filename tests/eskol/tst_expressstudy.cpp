// The express study base: its local frame, reserved ids and labels, spans and their
// construction properties, the support search and the BTL import, on simulated scenes.

#include "eskol/EskolBoxStudyExpress.h"
#include "foundation/host/HostPoints.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "model/Section.h"
#include "model/Vertex.h"
#include "simhost/SimHost.h"
#include "support/SceneBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// Tests the express study base through BeamStudy, a minimal subclass that only computes beam
// spans, on SimHost scenes built by SceneBuilder. Scene installs its factory as the studies'
// session host for its lifetime, so each slot declares the Scene first and the study after it.
// Helpers add the 5000-long studied beam and cross supports under it, then read back the written
// properties or the support nodes as text. WidthlessFactory wraps the scene's factory so that one
// element reports zero width. The slots cover the local frame, reserved ids, labels, spans,
// support nodes, default supports and BTL import.
constexpr int kRafterType = 2;

// The smallest express study: the beam studies' spans, nothing of its own written.
class BeamStudy : public EskolBoxStudyExpress
{
public:
    // Passes kRafterType and the element id; element 0 is used where the slot needs no element.
    explicit BeamStudy(quint64 element)
        : EskolBoxStudyExpress(nullptr, kRafterType, element, QStringLiteral("Study"),
                               QStringLiteral("6"), QString(), QString())
    {
    }
    // Returns true without prompting, so each slot calls the steps it checks directly.
    bool updateStudy(bool *) override { return true; }
    // Spans come from the base's beam rule, the code spansAndConstruction checks.
    bool computeSpans() override { return computeBeamSpans(); }
    // These write nothing and report success, so only the base's construction properties appear.
    bool writePropTables(XmlDocument &, XmlElement &) override { return true; }
    bool writePropMapSet(XmlDocument &, XmlNode &) override { return true; }
    using EskolBoxStudyExpress::appendNode;
};

// A scene whose host the studies use.
struct Scene
{
    SceneBuilder builder;
    // Set before any study exists and cleared in the destructor, after any study declared later in
    // the slot is gone.
    Scene() { EskolBoxStudy::setSessionHostFactory(builder.factory()); }
    ~Scene() { EskolBoxStudy::setSessionHostFactory(nullptr); }
    SimHost &host() const { return builder.host(); }
    ISyAPI3DControllerFactory *factory() const { return builder.factory(); }
};

// A beam 5000 long along x at height 0, 100 wide and 200 high.
SyElementId addBeam(const Scene &scene, const HostXYZ &heightTowards = {0.0, 0.0, 1.0})
{
    // The beam is centred on its axis. Upright, its underside is at z = -100; with heightTowards
    // (0, 1, 0) the 200 runs sideways and the underside is at -50.
    return scene.builder.beam().from(0, 0, 0).to(5000, 0, 0).section(100, 200)
        .heightTowards(heightTowards).name(QStringLiteral("Chevron")).addId();
}

// A cross beam along y whose top carries the beam's underside (at z = top), centred at x.
SyElementId addCrossSupport(const Scene &scene, double x, double width, double top = -100.0)
{
    // The section is 100 high, so centring it at top - 50 puts its upper face at top. Width is
    // measured along the beam, so x = 50 with width 100 covers 0..100.
    return scene.builder.beam().from(x, -200, top - 50).to(x, 200, top - 50).section(width, 100).addId();
}

// "name=value" of every typed property the writer appended, in order.
QStringList propertiesOf(const std::function<void(XmlDocument &, XmlElement &)> &write)
{
    // Here the root itself is the Construction element, and its direct children are read in order.
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Construction"));
    document.appendChild(root);
    write(document, root);
    QStringList properties;
    for (XmlElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        properties << e.attribute(QStringLiteral("Name")) + QLatin1Char('=') + e.text();
    return properties;
}

// The support nodes as "position along the beam:size", by position.
QStringList supportNodesOf(const EskolBoxStudy &study)
{
    // Sorts a copy of the list by y, the position along the beam in the local frame. Nodes with
    // marker 0, such as the free ends appended in spansAndConstruction, are left out.
    QList<Vertex *> nodes = study.vertices();
    std::sort(nodes.begin(), nodes.end(), [](const Vertex *a, const Vertex *b) { return a->y() < b->y(); });
    QStringList text;
    for (const Vertex *node : qAsConst(nodes)) {
        if (node->marker() != 0)
            text << QString::number(node->y()) + QLatin1Char(':') + QString::number(node->supportWidth());
    }
    return text;
}

HostXYZ point(ISyAPI3DControllerFactory *factory, HostPointGetter getter, SyElementId element)
{
    return readHostPoint(factory->getGeometryController(), getter, element);
}

bool samePoint(const HostXYZ &a, const HostXYZ &b)
{
    // Points match when each coordinate differs by less than 1e-6.
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

QVector<SyElementId> idsOf(const ISyAPI3DElementIDList *list)
{
    QVector<SyElementId> ids;
    // A null list gives an empty vector.
    for (int i = 0; list && i < list->count(); ++i)
        ids << list->at(i);
    return ids;
}

// The host's geometry, but for one element reported without width (as a host may report an
// element whose section it does not know).
class WidthlessGeometry : public ISyAPI3DGeometryController
{
public:
    WidthlessGeometry(ISyAPI3DGeometryController *host, SyElementId element) : m_host(host), m_element(element) {}
    HostXYZ *getStartPoint(SyElementId id, HostXYZ *out) override { return m_host->getStartPoint(id, out); }
    HostXYZ *getEndPoint(SyElementId id, HostXYZ *out) override { return m_host->getEndPoint(id, out); }
    HostXYZ *getXAxis(SyElementId id, HostXYZ *out) override { return m_host->getXAxis(id, out); }
    HostXYZ *getYAxis(SyElementId id, HostXYZ *out) override { return m_host->getYAxis(id, out); }
    HostXYZ *getZAxis(SyElementId id, HostXYZ *out) override { return m_host->getZAxis(id, out); }
    // Reports 0 width only for the chosen element and forwards every other call to the host's
    // geometry.
    double getWidth(SyElementId id) override { return id == m_element ? 0.0 : m_host->getWidth(id); }
    double getHeight(SyElementId id) override { return m_host->getHeight(id); }
    double getLength(SyElementId id) override { return m_host->getLength(id); }
    double getVolume(SyElementId id) override { return m_host->getVolume(id); }
    ISyAPI3DFacetList *getFacets(SyElementId id) override { return m_host->getFacets(id); }
    double measureBetween(SyElementId a, SyElementId b) override { return m_host->measureBetween(a, b); }
    double getElementDistance(SyElementId a, SyElementId b) override { return m_host->getElementDistance(a, b); }

private:
    ISyAPI3DGeometryController *m_host;
    SyElementId m_element;
};

// The host's factory handing out that geometry.
class WidthlessFactory : public ISyAPI3DControllerFactory
{
public:
    // Holds the wrapping geometry by value and hands out its address, while every other controller
    // is the host's own. It must outlive any study that uses it as the session factory.
    WidthlessFactory(ISyAPI3DControllerFactory *host, SyElementId element)
        : m_host(host), m_geometry(host->getGeometryController(), element) {}
    ISyAPI3DAttributeController *getAttributeController() override { return m_host->getAttributeController(); }
    ISyAPI3DStandardElementController *getStandardElementController() override { return m_host->getStandardElementController(); }
    ISyAPI3DElementController *getElementController() override { return m_host->getElementController(); }
    ISyAPI3DImportController *getImportController() override { return m_host->getImportController(); }
    ISyAPI3DGeometryController *getGeometryController() override { return &m_geometry; }
    ISyAPI3DMaterialController *getMaterialController() override { return m_host->getMaterialController(); }
    ISyAPI3DContainerController *getContainerController() override { return m_host->getContainerController(); }
    ISyAPI3DUtilityController *getUtilityController() override { return m_host->getUtilityController(); }
    ISyAPI3DVisualizationController *getVisualizationController() override { return m_host->getVisualizationController(); }
    ISyAPI3DElementIDList *createElementIdList() override { return m_host->createElementIdList(); }
    ISyAPI3DVertexList *createVertexList() override { return m_host->createVertexList(); }
    ISyAPI3DElementIDList *toElementIdList(SyElementId id) override { return m_host->toElementIdList(id); }

private:
    ISyAPI3DControllerFactory *m_host;
    WidthlessGeometry m_geometry;
};

} // namespace

// Lets HostXYZ serve as a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(HostXYZ)

class TestExpressStudy : public QObject
{
    Q_OBJECT

private slots:
    void localFrameMatchesTheHostsMotion_data();
    void localFrameMatchesTheHostsMotion();
    void reservedIdsDifferAndLeaveNothing();
    void elementLabel_data();
    void elementLabel();
    void spansAndConstruction_data();
    void spansAndConstruction();
    void supportNodes_data();
    void supportNodes();
    void sectionTurn_data();
    void sectionTurn();
    void flatSupportBearsWithItsThinnestSide();
    void elementWithoutWidthRefusesBearingSupports();
    void proposedSupports();
    void btlImport_data();
    void btlImport();
};

// The frame gives exactly what moving and turning the elements in the host would give.
void TestExpressStudy::localFrameMatchesTheHostsMotion_data()
{
    QTest::addColumn<HostXYZ>("start");
    QTest::addColumn<HostXYZ>("end");
    // The rows cover a beam along x, one along y, and one running back in both x and y while
    // rising, so the plan turn is checked for several directions and with a rise.
    QTest::newRow("along x") << HostXYZ{100, 200, 300} << HostXYZ{4100, 200, 300};
    QTest::newRow("along y") << HostXYZ{0, 0, 0} << HostXYZ{0, 3000, 0};
    QTest::newRow("backwards, rising") << HostXYZ{500, 800, 0} << HostXYZ{-1500, -1200, 1000};
}

void TestExpressStudy::localFrameMatchesTheHostsMotion()
{
    QFETCH(HostXYZ, start);
    QFETCH(HostXYZ, end);
    Scene scene;
    const SyElementId beam = scene.builder.beam().from(start).to(end).section(80, 160).addId();
    // An unrelated post: the frame must map its points and axes the same way the host moves them.
    const SyElementId other = scene.builder.post().from(700, -300, -900).to(900, -100, 50).section(100, 100).addId();
    const LocalFrame frame(start, end);
    // Read before the move, so their mapped values can be compared with what the host reports
    // after it.
    const HostXYZ otherEnd = point(scene.factory(), &ISyAPI3DGeometryController::getEndPoint, other);
    const HostXYZ otherAxis = point(scene.factory(), &ISyAPI3DGeometryController::getYAxis, other);

    ISyAPI3DElementController *elements = scene.factory()->getElementController();
    ISyAPI3DElementIDList *both = scene.factory()->toElementIdList(beam);
    both->append(other);
    // Shift first, then rotate about the frame's axis point; toLocal must reproduce that same
    // order.
    elements->moveElements(both, frame.shift());
    elements->rotateElements(both, frame.axisPoint(), frame.axis(), frame.planAngle());

    const HostXYZ beamEnd = point(scene.factory(), &ISyAPI3DGeometryController::getEndPoint, beam);
    // After the move the beam lies in the local y-z plane, with its end at x = 0.
    QVERIFY(std::fabs(beamEnd.x) < 1e-6);
    QVERIFY(samePoint(frame.toLocal(start), HostXYZ{}));
    QVERIFY(samePoint(frame.toLocal(end), beamEnd));
    QVERIFY(samePoint(frame.toLocal(otherEnd), point(scene.factory(), &ISyAPI3DGeometryController::getEndPoint, other)));
    QVERIFY(samePoint(frame.toLocalDirection(otherAxis),
                      point(scene.factory(), &ISyAPI3DGeometryController::getYAxis, other)));
}

void TestExpressStudy::reservedIdsDifferAndLeaveNothing()
{
    Scene scene;
    addBeam(scene);
    const QVector<SyElementId> before = scene.host().elementIds();
    BeamStudy first(0);
    BeamStudy second(0);
    // Set to true beforehand, and reserveStudyId leaves it true here.
    bool cancelled = true;
    QVERIFY(first.reserveStudyId(&cancelled));
    QVERIFY(second.reserveStudyId(&cancelled));
    QVERIFY(cancelled);
    QVERIFY(first.id() != 0);
    QVERIFY(first.id() != second.id());
    // Reserving ids leaves no new element in the scene and no host sequence open.
    QCOMPARE(scene.host().elementIds(), before);
    QCOMPARE(scene.host().openHostSequences(), 0);
    QCOMPARE(first.uId(), studyTypeName(kRafterType) + QLatin1Char('_') + QString::number(first.id()));
    // With element 0 the label is the study's own label followed by the id.
    QCOMPARE(first.label(), QStringLiteral("Study (%1)").arg(first.id()));
}

void TestExpressStudy::elementLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("named") << QStringLiteral("Chevron") << QStringLiteral("Chevron (%1)");
    QTest::newRow("unnamed") << QString() << QStringLiteral("Study (%1)");
    // A '/' in the element name becomes '_' in the label.
    QTest::newRow("unsafe name") << QStringLiteral("Panne 1/2") << QStringLiteral("Panne 1_2 (%1)");
}

void TestExpressStudy::elementLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Scene scene;
    const SyElementId beam = scene.builder.beam().from(0, 0, 0).to(1000, 0, 0).section(80, 160).addId();
    // The name is set after the beam is added, so the unnamed row can leave it empty.
    scene.host().element(beam)->name = name;
    BeamStudy study(beam);
    study.buildElementLabel(beam);
    // The id in the label is the beam's element id.
    QCOMPARE(study.label(), expected.arg(beam));
}

// Nodes along a beam 5000 long (position along y, height, marker, size).
void TestExpressStudy::spansAndConstruction_data()
{
    // Each node gives its position along the beam (local y), its height, a marker that is non-zero
    // for a support, and the support size. Lengths are written divided by 1000, e.g. 4900 as 4.9.
    QTest::addColumn<QVector<QVector<double>>>("nodes");
    QTest::addColumn<QStringList>("construction");
    // 5000 between the end nodes, less half of each 100 support, gives p1 = 4.9.
    QTest::newRow("two end supports")
        << QVector<QVector<double>>{{0, 0, 1, 100}, {5000, 0, 1, 100}}
        << QStringList{"Nb_Supports=2", "pL=0", "pR=0", "p1=4.9", "Support_RL=0.1", "Support_RR=0.1"};
    // Each half is 2500 less 50, giving 2.45, and the inner 200 support is written as
    // Support_RI=0.2.
    QTest::newRow("inner support")
        << QVector<QVector<double>>{{0, 0, 1, 100}, {2500, 0, 1, 200}, {5000, 0, 1, 100}}
        << QStringList{"Nb_Supports=3", "pL=0", "pR=0", "p1=2.45", "p2=2.45", "Support_RL=0.1",
                       "Support_RR=0.1", "Support_RI=0.2"};
    // The free start node gives pL = 0.3, and the 4700 between the supports less 50 gives p1 =
    // 4.65.
    QTest::newRow("overhang at the start")
        << QVector<QVector<double>>{{0, 0, 0, 0}, {300, 0, 1, 100}, {5000, 0, 1, 100}}
        << QStringList{"Nb_Supports=2", "pL=0.3", "pR=0", "p1=4.65", "Support_RL=0.1", "Support_RR=0.1"};
    // The free node at (3000, 4000) lies 5000 along the slope and the support at (600, 800) lies
    // 1000 along it. So pL = 5000 - 1000 = 4 and p1 = 1000 - 50 = 0.95.
    QTest::newRow("inclined: the upper end first")
        << QVector<QVector<double>>{{0, 0, 1, 100}, {3000, 4000, 0, 0}, {600, 800, 1, 100}}
        << QStringList{"Nb_Supports=2", "pL=4", "pR=0", "p1=0.95", "Support_RL=0.1", "Support_RR=0.1"};
    // A single support writes no p span and puts the remaining length, 5, on pR, with zero support
    // sizes.
    QTest::newRow("one support")
        << QVector<QVector<double>>{{0, 0, 1, 100}, {5000, 0, 0, 0}}
        << QStringList{"Nb_Supports=1", "pL=0", "pR=5", "Support_RL=0", "Support_RR=0"};
}

void TestExpressStudy::spansAndConstruction()
{
    QFETCH(QVector<QVector<double>>, nodes);
    QFETCH(QStringList, construction);
    Scene scene;
    BeamStudy study(addBeam(scene));
    for (const QVector<double> &node : qAsConst(nodes))
        study.appendNode(HostXYZ{0.0, node.at(0), node.at(1)}, int(node.at(2)), node.at(3));
    QVERIFY(study.computeSpans());
    QCOMPARE(propertiesOf([&](XmlDocument &d, XmlElement &c) { QVERIFY(study.writeBodyConstructionStudy(d, c)); }),
             construction);
}

// Cross supports under the beam (centre along the beam, width along it).
void TestExpressStudy::supportNodes_data()
{
    QTest::addColumn<QVector<QVector<double>>>("supports");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("nodeCount");
    // Supports at 50 and 4950, each 100 wide, reach the ends exactly, so they become the end nodes
    // at 0 and 5000.
    QTest::newRow("under the very ends")
        << QVector<QVector<double>>{{50, 100}, {4950, 100}} << QStringList{"0:100", "5000:100"} << 2;
    // A support 300 in adds a node between the two free end nodes, hence three nodes.
    QTest::newRow("300 from the start")
        << QVector<QVector<double>>{{300, 100}} << QStringList{"300:100"} << 3;
    // Covering 0..80 and 60..180, both supports fold into the start node, which is reported with
    // size 120.
    QTest::newRow("two within reach of the start")
        << QVector<QVector<double>>{{40, 80}, {120, 120}} << QStringList{"0:120"} << 2;
    // The second support, 120 further along, is merged into the node at 2500, which keeps size
    // 200.
    QTest::newRow("near a support node")
        << QVector<QVector<double>>{{2500, 200}, {2620, 100}} << QStringList{"2500:200"} << 3;
}

void TestExpressStudy::supportNodes()
{
    QFETCH(QVector<QVector<double>>, supports);
    QFETCH(QStringList, expected);
    QFETCH(int, nodeCount);
    Scene scene;
    BeamStudy study(addBeam(scene));
    ISyAPI3DElementIDList *list = scene.factory()->createElementIdList();
    for (const QVector<double> &support : qAsConst(supports))
        list->append(addCrossSupport(scene, support.at(0), support.at(1)));
    // After this call the list also holds the study's id, and the host's active elements are
    // exactly the list's ids.
    study.computeSupports(list);
    QCOMPARE(supportNodesOf(study), expected);
    QCOMPARE(study.vertices().size(), nodeCount);
    QCOMPARE(scene.host().openHostSequences(), 0);
    QVERIFY(idsOf(list).contains(study.id()));
    QVector<SyElementId> highlighted = idsOf(list);
    std::sort(highlighted.begin(), highlighted.end());
    QCOMPARE(scene.host().activeElementIds(), highlighted);
}

// A beam upright and on its side, a support bearing under its start.
void TestExpressStudy::sectionTurn_data()
{
    QTest::addColumn<HostXYZ>("heightTowards");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("startSupport");
    QTest::newRow("upright") << HostXYZ{0, 0, 1} << 100.0 << 200.0 << QStringLiteral("0:100");
    QTest::newRow("on its side") << HostXYZ{0, 1, 0} << 200.0 << 100.0 << QStringLiteral("0:100");
}

void TestExpressStudy::sectionTurn()
{
    QFETCH(HostXYZ, heightTowards);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, startSupport);
    Scene scene;
    BeamStudy study(addBeam(scene, heightTowards));
    // The beam's underside: half its width when on its side, half its height upright.
    const double underside = heightTowards.z > 0.5 ? -100.0 : -50.0;
    ISyAPI3DElementIDList *list = scene.factory()->toElementIdList(addCrossSupport(scene, 50, 100, underside));
    study.computeSupports(list);
    // On its side the section reads back as width 200 and height 100, and the start support still
    // yields 0:100.
    QCOMPARE(study.section()->getWidth(), width);
    QCOMPARE(study.section()->getHeight(), height);
    QCOMPARE(supportNodesOf(study).value(0), startSupport);
}

void TestExpressStudy::flatSupportBearsWithItsThinnestSide()
{
    Scene scene;
    BeamStudy study(addBeam(scene));
    // A panel 20 thick crossing under the beam without touching it.
    const SyElementId panel = scene.builder.plate().from(2000, -500, -300).to(2000, 500, -300).section(20, 300).addId();
    study.computeSupports(scene.factory()->toElementIdList(panel));
    // The node size is the panel's 20 side, not its 300 one.
    QCOMPARE(supportNodesOf(study), QStringList{"2000:20"});
}

// A support bearing on an element without width gets no bearing length from its contact area.
void TestExpressStudy::elementWithoutWidthRefusesBearingSupports()
{
    Scene scene;
    const SyElementId beam = addBeam(scene);
    const SyElementId support = addCrossSupport(scene, 2000, 100);
    // Installed as the session factory before the study is built, so the study sees the beam with
    // zero width.
    WidthlessFactory widthless(scene.factory(), beam);
    EskolBoxStudy::setSessionHostFactory(&widthless);
    BeamStudy study(beam);
    study.computeSupports(scene.factory()->toElementIdList(support));
    // Only the two end nodes are made, neither of them a support, and every node's size must be a
    // finite number.
    QCOMPARE(study.vertices().size(), 2);
    for (const Vertex *node : study.vertices())
        QVERIFY(std::isfinite(node->supportWidth()));
    QVERIFY(supportNodesOf(study).isEmpty());
}

void TestExpressStudy::proposedSupports()
{
    Scene scene;
    BeamStudy study(addBeam(scene));
    QTextEdit view;
    study.setLogView(&view);
    // Its top is at -100, touching the beam's underside, so it is proposed.
    const SyElementId below = addCrossSupport(scene, 1000, 100);
    // Touching from above: its contact lies above the beam's axis.
    scene.builder.beam().from(3000, -200, 150).to(3000, 200, 150).section(100, 100).add();
    // Standing in the beam's vertical plane, under it.
    const SyElementId post = scene.builder.post().from(4000, 0, -1000).to(4000, 0, -100).section(80, 120).addId();
    // The list holds below, then post; the beam touching from above is left out.
    const ISyAPI3DElementIDList *proposed = study.defaultSupports();
    QCOMPARE(idsOf(proposed), (QVector<SyElementId>{below, post}));
    // Afterwards only the study's element is active and no host sequence is left open.
    QCOMPARE(scene.host().activeElementIds(), QVector<SyElementId>{study.id()});
    QCOMPARE(scene.host().openHostSequences(), 0);

    // The post bears on a face in the plane: its width is the face area over the beam's width.
    study.computeSupports(scene.factory()->toElementIdList(post));
    // The post's 80 by 120 face has an area of 9600, which divided by the beam's width of 100
    // gives 96.
    QCOMPARE(supportNodesOf(study), QStringList{"4000:96"});
}

void TestExpressStudy::btlImport_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("placed");
    QTest::newRow("imported and placed") << true << 1;
    QTest::newRow("import failed") << false << 0;
}

void TestExpressStudy::btlImport()
{
    QFETCH(bool, readable);
    QFETCH(int, placed);
    Scene scene;
    const SyElementId beam = addBeam(scene);
    scene.host().setActiveElements({beam});
    // The stub reader either fails with a message or returns one beam part, 1000 long along y and
    // 50 by 100.
    scene.host().setBtlReader([readable](const QString &, QVector<SimElement> *parts, QString *error) {
        if (!readable) {
            *error = QStringLiteral("not a BTL file");
            return false;
        }
        SimElement part;
        part.kind = QStringLiteral("beam");
        part.start = HostXYZ{0, 0, 0};
        part.end = HostXYZ{0, 1000, 0};
        part.width = 50;
        part.height = 100;
        parts->append(part);
        return true;
    });
    // This scripted point answers the placement request, so the part's start lands at 8000, 0, 0.
    scene.host().script().place(HostXYZ{8000, 0, 0});
    // The file only has to exist, because the stub reader ignores its content.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Truss.btl"));
    QFile btl(file);
    QVERIFY(btl.open(QIODevice::WriteOnly));
    btl.close();

    BeamStudy study(beam);
    // Cleared so the next check sees only what the imports do.
    scene.host().recorder().clear();
    // A path that does not exist records no host operation at all.
    study.importBtl(folder.filePath(QStringLiteral("missing.btl")));
    QVERIFY(scene.host().recorder().operations().isEmpty());
    study.importBtl(file);

    // The import leaves the studied beam where it was and restores it as the active element.
    QVERIFY(samePoint(point(scene.factory(), &ISyAPI3DGeometryController::getEndPoint, beam), HostXYZ{5000, 0, 0}));
    QCOMPARE(scene.host().activeElementIds(), QVector<SyElementId>{beam});
    QCOMPARE(study.studyElements()->count(), placed);
    if (placed) {
        // The part stands upright where the user put it.
        const SyElementId copy = study.studyElements()->at(0);
        QVERIFY(samePoint(point(scene.factory(), &ISyAPI3DGeometryController::getStartPoint, copy),
                          HostXYZ{8000, 0, 0}));
        QVERIFY(samePoint(point(scene.factory(), &ISyAPI3DGeometryController::getEndPoint, copy),
                          HostXYZ{8000, 0, 1000}));
    } else {
        // A failed read leaves no element besides the beam.
        QCOMPARE(scene.host().elementIds(), QVector<SyElementId>{beam});
    }
}

QTEST_MAIN(TestExpressStudy)
#include "tst_expressstudy.moc"
