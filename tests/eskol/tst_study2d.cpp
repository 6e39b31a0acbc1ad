// The plane-frame studies: the plane each variant derives from its reference element, the
// selection of the plane, the check against it, the round trip of the host elements through the
// study plane, the contacts of the plane and the built-in loads.

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy2D_G.h"
#include "eskol/EskolBoxStudy2D_H.h"
#include "eskol/EskolBoxStudy2D_V.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/widgets/MessageBoxSeam.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "model/LoadMapSet.h"
#include "model/LoadNatures.h"
#include "model/LoadVolume.h"
#include "model/Member.h"
#include "model/NodalCS.h"
#include "model/Vertex.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/SessionSandbox.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <stdexcept>
#include <functional>

// Builds host scenes of beams, columns, supports, connectors and lines, runs one of the three
// plane-frame study variants (G general, H horizontal, V vertical) against scripted picks, and
// checks what it derived, built, asked and wrote. The Fixture owns the sandbox, the project
// session and the study; its run sets the selection mode, queues the picks the host script answers
// with, then calls updateStudy. A Placement snapshot of every element's end points and axes, taken
// before and after, shows the study turned the scene into its plane and back. The host recorder
// tells how many transforms and host sequences ran and which ids were offered for correction, and
// the message box seam records the questions asked and the answers queued.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// The last question asked whenever a selection is refused; the refused tests compare the recorded
// question text against it.
const QString notPlane = QStringLiteral("Incorrect selection (not plane) - Calculation abandoned");
// The question asked when picked parts lie off the plane; answering No refuses the whole
// selection, answering Yes projects them into it.
const QString outOfPlane = QStringLiteral("Some parts are not in the 2D plan, do you still want to keep them by projecting them into the plan?");

// Maps the variant letter to a study class: "G" and "H" pick their classes and any other letter
// gives the vertical study. Each gets id 1, version "6.0" and the label "2D " followed by the
// letter. The project may be null, as defaultLoads passes it.
std::unique_ptr<EskolBoxStudy2D> makeStudy(const QString &variant, EskolBoxProject *project)
{
    const QString label = QStringLiteral("2D ") + variant;
    if (variant == QLatin1String("G"))
        return std::make_unique<EskolBoxStudy2D_G>(project, 1, label, QStringLiteral("6.0"), QString());
    if (variant == QLatin1String("H"))
        return std::make_unique<EskolBoxStudy2D_H>(project, 1, label, QStringLiteral("6.0"), QString());
    return std::make_unique<EskolBoxStudy2D_V>(project, 1, label, QStringLiteral("6.0"), QString());
}

// Where every element of the model stands: its end points and axes.
using Placement = QVector<HostXYZ>;

struct Fixture
{
    SessionSandbox sandbox{QString()};
    std::unique_ptr<EskolBoxProject> session;
    std::unique_ptr<EskolBoxStudy2D> study;

    explicit Fixture(const QString &variant = QStringLiteral("V"))
    {
        sandbox.data();
        session = sandbox.session();
        study = makeStudy(variant, session.get());
        // The prompts go to the status view, the questions to message boxes.
        study->setLogView(&sandbox.view());
    }
    // The study is reset before the session because it was built with the session's raw pointer
    // and must not outlive it; the log is then switched off so that no test inherits another's log
    // settings.
    ~Fixture()
    {
        study.reset();
        session.reset();
        configureLog(false, false, QString());
    }
    SceneBuilder &scene() { return sandbox.scene(); }
    SimHost &host() { return sandbox.scene().host(); }
    ISyAPI3DGeometryController *geometry() { return scene().factory()->getGeometryController(); }

    // Calls any of the geometry controller's getters through a member-function pointer, each
    // filling an out-parameter, so one helper reads start, end or any axis of an element.
    HostXYZ read(HostXYZ *(ISyAPI3DGeometryController::*getter)(SyElementId, HostXYZ *), SyElementId id)
    {
        HostXYZ p;
        (geometry()->*getter)(id, &p);
        return p;
    }
    // Five entries per element, in scene().ids() order: start, end, x axis, y axis, z axis. Two
    // snapshots line up index by index only if no element is added between them.
    Placement placement()
    {
        Placement all;
        for (const SyElementId id : scene().ids()) {
            all << read(&ISyAPI3DGeometryController::getStartPoint, id)
                << read(&ISyAPI3DGeometryController::getEndPoint, id)
                << read(&ISyAPI3DGeometryController::getXAxis, id)
                << read(&ISyAPI3DGeometryController::getYAxis, id)
                << read(&ISyAPI3DGeometryController::getZAxis, id);
        }
        return all;
    }
    // Runs the study in the selection mode: the reference picked first (not in manual mode),
    // then the selection kept as offered for correction (the whole pick in manual mode).
    bool run(int mode, const QVector<SyElementId> &first, const QVector<SyElementId> &kept = {})
    {
        sandbox.configuration()->setSelectionType(mode);
        host().script().pick(first);
        if (mode != EskolBoxStudy2D::Manual)
            host().script().pick(kept);
        bool cancelled = false;
        return study->updateStudy(&cancelled);
    }
    // The ids offered for correction; empty when nothing was offered.
    QVector<SyElementId> offered()
    {
        // Only the first recorded pickElementsFrom call counts. Its argument text is cut at the
        // first ']' and its first character dropped, so "[12, 15], …" gives the ids 12 and 15.
        for (const SimCall &call : host().recorder().calls()) {
            if (call.operation != QLatin1String("ISyAPI3DElementController::pickElementsFrom"))
                continue;
            QVector<SyElementId> ids;
            QString text = call.arguments.section(QLatin1Char(']'), 0, 0).mid(1);
            for (const QString &part : text.split(QStringLiteral(", "), Qt::SkipEmptyParts))
                ids << part.toULongLong();
            return ids;
        }
        return {};
    }
};

// A truss of nine bars in the plane through the origin spanned by the unit directions u and w:
// two chords 4000 long 1500 apart, three posts and two diagonals, their sections turned with
// the plane. The bottom chord comes first.
QVector<SyElementId> addTruss(SceneBuilder &scene, const HostXYZ &origin, const HostXYZ &u, const HostXYZ &w)
{
    // The cross product u × w; for u = (1, 0, 0) and w = (0, 0, 1) it is (0, −1, 0), and each
    // bar's section height is turned towards it.
    const HostXYZ normal{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    // Maps plane coordinates to space: s along u and h along w from the origin.
    const auto at = [&](double s, double h) { return origin + u * s + w * h; };
    // Each bar is {s0, h0, s1, h1}. The last two are half posts at s 1000 and 3000 rising to h
    // 750, where the diagonals pass: the diagonal from (0, 0) to (2000, 1500) is at h 750 when s
    // is 1000, so those posts end on the diagonals mid-length.
    const QVector<std::array<double, 4>> bars{{0, 0, 4000, 0},       {0, 1500, 4000, 1500},
                                              {0, 0, 0, 1500},       {2000, 0, 2000, 1500},
                                              {4000, 0, 4000, 1500}, {0, 0, 2000, 1500},
                                              {2000, 1500, 4000, 0}, {1000, 0, 1000, 750},
                                              {3000, 0, 3000, 750}};
    QVector<SyElementId> ids;
    for (const auto &bar : bars) {
        ids << scene.beam().from(at(bar[0], bar[1])).to(at(bar[2], bar[3])).section(100, 100)
                   .heightTowards(normal).name(QStringLiteral("Bar")).addId();
    }
    return ids;
}

// Scales the vector to length one, for example (3, 4, 0) to (0.6, 0.8, 0).
HostXYZ unit(double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    return HostXYZ{x / length, y / length, z / length};
}

// The texts of the elements of that name below the element (of their child when one is named),
// in document order.
void collectTexts(const XmlElement &parent, const QString &name, const QString &child, QStringList &found)
{
    // Depth first: a matching element's text is taken before its descendants are searched, so a
    // match nested in a match is collected after it.
    for (XmlElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == name)
            found << (child.isEmpty() ? e.text() : e.firstChildElement(child).text());
        collectTexts(e, name, child, found);
    }
}

// With no child name each matching element's own text is taken.
QStringList texts(const XmlElement &root, const QString &name, const QString &child = QString())
{
    QStringList found;
    collectTexts(root, name, child, found);
    return found;
}

// Members whose nodes include one at the point.
int membersWithNodeAt(const QList<Member *> &members, const HostXYZ &point)
{
    // The break counts a member once even when several of its nodes lie within 1e-6 of the point,
    // so the result is the number of members sharing a node there.
    int count = 0;
    for (const Member *member : members) {
        for (const Vertex *node : member->nodes()) {
            if (isEqualWithin(node->point(), point, 1e-6)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

} // namespace

// Each slot with a _data partner runs once per row of its table, with a fresh Fixture for that
// row.
class TestStudy2D : public QObject
{
    Q_OBJECT

private slots:
    void planeFromReference_data();
    void planeFromReference();
    void planarTrussRoundTrip_data();
    void planarTrussRoundTrip();
    void supportFrameOfAVerticalPlane_data();
    void supportFrameOfAVerticalPlane();
    void refusedSelectionMovesNothing_data();
    void refusedSelectionMovesNothing();
    void projectionAskedOnce();
    void silentStops_data();
    void silentStops();
    void turnedBackWhenTheBuildFails();
    void selectionOfThePlane_data();
    void selectionOfThePlane();
    void generalPlaneTriesTheSecondAxis();
    void noInputWhileTurned();
    void contacts_data();
    void contacts();
    void defaultLoads_data();
    void defaultLoads();
};

// Each row gives the reference element's ends, which of its axes spans the plane, whether the
// variant accepts it, and the third point, plane coefficients and angle it must derive.
void TestStudy2D::planeFromReference_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<HostXYZ>("from");
    QTest::addColumn<HostXYZ>("to");
    QTest::addColumn<bool>("useYAxis");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<HostXYZ>("third");
    // The plane a·x + b·y + c·z + d = 0 as (a, b, c) and d, and its angle.
    QTest::addColumn<HostXYZ>("normal");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("angle");

    const HostXYZ o{0, 0, 0};
    const HostXYZ beamEnd{5000, 0, 0};
    // Refused rows still expect an angle: half pi for the general and vertical variants, zero for
    // the horizontal one.
    const double half = EskolBoxStudy2D::halfPi;
    QTest::newRow("general, beam: plane of its x and y axes")
        << "G" << o << beamEnd << true << true << HostXYZ{0, 1, 0} << HostXYZ{0, 0, 1} << 0.0 << 0.0;
    QTest::newRow("general, beam: plane of its x and z axes")
        << "G" << o << beamEnd << false << true << HostXYZ{0, 0, 1} << HostXYZ{0, 1, 0} << 0.0 << half;
    // The general variant refuses the column with useYAxis set.
    QTest::newRow("general, column refused")
        << "G" << o << HostXYZ{0, 0, 3000} << true << false << HostXYZ{} << HostXYZ{} << 0.0 << half;
    QTest::newRow("horizontal, column refused")
        << "H" << o << HostXYZ{0, 0, 3000} << true << false << HostXYZ{} << HostXYZ{} << 0.0 << 0.0;
    // A rise of 1e-4 over 5000 is refused and one of 1e-6 accepted, so the horizontal variant's
    // tolerance lies between those slopes.
    QTest::newRow("horizontal, sloping by 1e-4 refused")
        << "H" << HostXYZ{0, 0, 2000} << HostXYZ{5000, 0, 2000.0001} << true << false << HostXYZ{}
        << HostXYZ{} << 0.0 << 0.0;
    // The plane z = 2000 is 0·x + 0·y + 1·z − 2000 = 0, hence d = −2000.
    QTest::newRow("horizontal, sloping by 1e-6 accepted")
        << "H" << HostXYZ{0, 0, 2000} << HostXYZ{5000, 0, 2000.000001} << true << true
        << HostXYZ{30, 60, 2000} << HostXYZ{0, 0, 1} << -2000.0 << 0.0;
    // The horizontal variant places the third point at the first plus (30, 60, 0) whatever the
    // beam's direction: (100, 200, 300) gives (130, 260, 300).
    QTest::newRow("horizontal, beam along y: third point whatever the direction")
        << "H" << HostXYZ{100, 200, 300} << HostXYZ{100, 4200, 300} << true << true
        << HostXYZ{130, 260, 300} << HostXYZ{0, 0, 1} << -300.0 << 0.0;
    // The vertical variant places the third point 100 above the first, and a beam along x then
    // spans the plane y = 0 with normal (0, 1, 0).
    QTest::newRow("vertical, beam along x")
        << "V" << o << beamEnd << true << true << HostXYZ{0, 0, 100} << HostXYZ{0, 1, 0} << 0.0 << half;
    QTest::newRow("vertical, column refused")
        << "V" << o << HostXYZ{0, 0, 3000} << true << false << HostXYZ{} << HostXYZ{} << 0.0 << half;
}

void TestStudy2D::planeFromReference()
{
    QFETCH(QString, variant);
    QFETCH(HostXYZ, from);
    QFETCH(HostXYZ, to);
    QFETCH(bool, useYAxis);
    QFETCH(bool, accepted);
    QFETCH(HostXYZ, third);
    QFETCH(HostXYZ, normal);
    QFETCH(double, d);
    QFETCH(double, angle);
    Fixture f(variant);
    const SyElementId reference = f.scene().beam().from(from).to(to).section(100, 200).addId();
    QCOMPARE(f.study->planeAxesFromReference(reference, useYAxis), accepted);
    QCOMPARE(f.study->planeAngle(), angle);
    // Even a refused reference leaves the plane determined.
    QVERIFY(!f.study->planeUndetermined());
    if (!accepted) {
        // Nothing of a plane is set.
        QCOMPARE(f.study->thirdPoint(), HostXYZ{});
        // A refused reference leaves all three normal coefficients at zero, so their sum is zero.
        QCOMPARE(f.study->planeC() + f.study->planeB() + f.study->planeA(), 0.0);
        return;
    }
    QVERIFY(isEqualWithin(f.study->firstPoint(), from, 1e-12));
    QVERIFY(isEqualWithin(f.study->secondPoint(), to, 1e-12));
    QVERIFY(isEqualWithin(f.study->thirdPoint(), third, 1e-9));
    QVERIFY(isEqualWithin(HostXYZ{f.study->planeA(), f.study->planeB(), f.study->planeC()}, normal, 1e-6));
    // d is checked to 1e-3 while the normal is checked to 1e-6.
    QVERIFY(std::fabs(f.study->planeD() - d) < 1e-3);
    // The derived third point lies on the study plane itself.
    QVERIFY(std::fabs(f.study->studyPlane().distance(VLPoint3D(third))) < 1e-6);
}

void TestStudy2D::planarTrussRoundTrip_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<HostXYZ>("origin");
    QTest::addColumn<HostXYZ>("u");
    QTest::addColumn<HostXYZ>("w");
    // The slope the exchange file carries; empty: no ExtraProps.
    QTest::addColumn<QString>("slope");

    const HostXYZ along30 = unit(std::cos(M_PI / 6), std::sin(M_PI / 6), 0);
    QTest::newRow("vertical plane at 30 degrees in plan")
        << "V" << HostXYZ{1000, 2000, 0} << along30 << HostXYZ{0, 0, 1} << QString();
    QTest::newRow("horizontal plane at 3000, turned in plan")
        << "H" << HostXYZ{500, 500, 3000} << unit(std::cos(0.35), std::sin(0.35), 0)
        << unit(-std::sin(0.35), std::cos(0.35), 0) << QString();
    QTest::newRow("general plane inclined by 30 degrees")
        << "G" << HostXYZ{0, 0, 2500} << HostXYZ{1, 0, 0}
        << unit(0, std::cos(M_PI / 6), std::sin(M_PI / 6)) << QStringLiteral("0.523599");
    // A general plane that is vertical is still written with its slope, 1.5708, while it is built
    // through the vertical plane.
    QTest::newRow("general plane that is vertical: built as the vertical plane")
        << "G" << HostXYZ{1000, 2000, 0} << along30 << HostXYZ{0, 0, 1} << QStringLiteral("1.5708");
}

void TestStudy2D::planarTrussRoundTrip()
{
    QFETCH(QString, variant);
    QFETCH(HostXYZ, origin);
    QFETCH(HostXYZ, u);
    QFETCH(HostXYZ, w);
    QFETCH(QString, slope);
    Fixture f(variant);
    const QVector<SyElementId> truss = addTruss(f.scene(), origin, u, w);
    // A purlin across the plane, resting on the top chord, is not in it.
    const HostXYZ top = origin + u * 2000.0 + w * 1550.0;
    const HostXYZ normal{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    f.scene().beam().from(top - normal * 1000.0).to(top + normal * 1000.0).section(100, 100).addId();
    const Placement before = f.placement();

    // Automatic mode: the bottom chord is picked as the reference, then the whole truss is kept
    // from what is offered.
    QVERIFY(f.run(EskolBoxStudy2D::Automatic, {truss.first()}, truss));
    QVector<SyElementId> offered = f.offered();
    // Only the set offered is compared, not its order.
    std::sort(offered.begin(), offered.end());
    QCOMPARE(offered, truss);
    // Turned there and back, inside one host sequence.
    QCOMPARE(f.host().recorder().count(QStringLiteral("transformElements")), 2);
    QCOMPARE(f.host().recorder().count(QStringLiteral("beginHostSequence")), 1);
    // The host sequence opened for the turn has been closed again.
    QCOMPARE(f.host().openHostSequences(), 0);
    const Placement after = f.placement();
    // Each entry of the placement comes back within 1e-9, the index naming the entry that failed.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(isEqualWithin(after.at(i), before.at(i), 1e-9), qPrintable(QString::number(i)));

    // The model lies in its XY plane, each bar as long as its element: turned rigidly, not
    // flattened onto a line.
    for (const Vertex *node : f.study->vertices())
        QCOMPARE(node->z(), 0.0);
    int bars = 0;
    for (const Member *member : f.study->members()) {
        const SyElementId id = member->getElementId();
        // Members of other ids, and any with fewer than two nodes, are left out of the length
        // check.
        if (!truss.contains(id) || member->nodes().size() < 2)
            continue;
        ++bars;
        const double length = distanceBetweenPoints(f.read(&ISyAPI3DGeometryController::getStartPoint, id),
                                                    f.read(&ISyAPI3DGeometryController::getEndPoint, id));
        // The modelled length runs from the member's first to its last node, so extra nodes found
        // on a bar do not change it.
        const double modelled = distanceBetweenVertices(member->nodes().first(), member->nodes().last());
        QVERIFY2(std::fabs(modelled - length) < 1e-6, qPrintable(QStringLiteral("%1: %2 / %3").arg(id).arg(modelled).arg(length)));
    }
    // Every truss bar was measured, so none was dropped or merged.
    QCOMPARE(bars, truss.size());
    // The vertical plane is used exactly when w is the vertical, which holds in the first and the
    // last rows.
    QCOMPARE(f.study->usesVerticalPlane(), std::fabs(w.z - 1.0) < 1e-12);

    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Root"));
    document.appendChild(root);
    QVERIFY(f.study->writeStudy(document, root));
    // The z child of every Vertex element in the written file.
    const QStringList heights = texts(root, QStringLiteral("Vertex"), QStringLiteral("z"));
    QVERIFY(!heights.isEmpty());
    // Keeping only the texts that are exactly "0" must leave the whole list.
    QCOMPARE(heights.filter(QRegularExpression(QStringLiteral("^0$"))), heights);
    const XmlElement study = root.firstChildElement();
    QCOMPARE(study.attribute(QStringLiteral("Type")), QStringLiteral("ETecto2D"));
    const XmlElement extra = study.firstChildElement(QStringLiteral("ExtraProps"));
    // ExtraProps is written exactly when a slope is expected, that is in the general rows only.
    QCOMPARE(extra.isNull(), slope.isEmpty());
    if (!slope.isEmpty()) {
        const XmlElement prop = extra.firstChildElement(QStringLiteral("dProp"));
        QCOMPARE(prop.attribute(QStringLiteral("Name")), QStringLiteral("Slope"));
        QCOMPARE(prop.text(), slope);
    }
}

void TestStudy2D::supportFrameOfAVerticalPlane_data()
{
    QTest::addColumn<QString>("variant");
    QTest::newRow("vertical variant") << "V";
    QTest::newRow("general variant of a vertical plane") << "G";
}

void TestStudy2D::supportFrameOfAVerticalPlane()
{
    QFETCH(QString, variant);
    Fixture f(variant);
    // A truss in a vertical plane at 30 degrees in plan, and under its first node a support
    // leaning by 20 degrees from the vertical within the plane.
    const HostXYZ origin{1000, 2000, 0};
    // The same plane as the first round-trip row: vertical, 30 degrees in plan, through (1000,
    // 2000, 0).
    const HostXYZ u = unit(std::cos(M_PI / 6), std::sin(M_PI / 6), 0);
    const HostXYZ w{0, 0, 1};
    const QVector<SyElementId> truss = addTruss(f.scene(), origin, u, w);
    const double lean = 20.0 * M_PI / 180.0;
    // A direction leaning 20 degrees from the vertical towards u. The support runs 400 along it
    // and ends at the origin, the first node of the bottom chord.
    const HostXYZ leg = u * std::sin(lean) + w * std::cos(lean);
    const SyElementId support = f.scene().support().from(origin - leg * 400.0).to(origin).section(100, 100).addId();
    // Manual mode: the whole pick is the truss plus the support.
    QVERIFY(f.run(EskolBoxStudy2D::Manual, QVector<SyElementId>(truss) << support));
    QVERIFY(f.study->usesVerticalPlane());

    // The support's tables went onto the truss's first node: its restraint and the frame of
    // its lean, as the vertical variant makes it.
    QVector<const Vertex *> supported;
    // The nodes carrying any support table; exactly one must.
    for (const Vertex *node : f.study->vertices()) {
        if (!node->getSupports().isEmpty())
            supported << node;
    }
    QCOMPARE(supported.size(), 1);
    const Vertex *base = supported.first();
    // The supported node belongs to the first member, the bottom chord.
    QVERIFY(f.study->members().first()->nodes().contains(const_cast<Vertex *>(base)));
    // The restraint table first, then the nodal frame at index 1.
    QCOMPARE(base->getSupports().size(), 2);
    const auto *frame = dynamic_cast<const NodalCS *>(base->getSupports().at(1));
    QVERIFY(frame);
    // In the study plane's coordinates the lean lies in the XY plane: x axis (cos 20°, sin 20°, 0)
    // = (0.939693, 0.34202, 0), the numbers the file must carry.
    QVERIFY(isEqualWithin(frame->xAxis(), HostXYZ{std::cos(lean), std::sin(lean), 0}, 1e-9));
    QVERIFY(isEqualWithin(frame->yAxis(), HostXYZ{-std::sin(lean), std::cos(lean), 0}, 1e-9));

    // The exchange file carries that frame and the node refers to it.
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Root"));
    document.appendChild(root);
    QVERIFY(f.study->writeStudy(document, root));
    QStringList frames;
    const XmlElement study = root.firstChildElement();
    // Each NodalCS table is summarised as its id followed by Name=value pairs, in document order.
    for (XmlElement table = study.firstChildElement(QStringLiteral("BCTable")); !table.isNull();
         table = table.nextSiblingElement(QStringLiteral("BCTable"))) {
        if (table.attribute(QStringLiteral("Type")) != QLatin1String("NodalCS"))
            continue;
        QStringList values;
        for (XmlElement p = table.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
            values << p.attribute(QStringLiteral("Name")) + QLatin1Char('=') + p.text();
        frames << table.attribute(QStringLiteral("Id")) + QLatin1Char(' ') + values.join(QLatin1Char(' '));
    }
    // There is exactly one frame table and it matches the one on the node.
    QCOMPARE(frames, QStringList{QString::number(frame->id())
                                 + QStringLiteral(" Vxx=0.939693 Vxy=0.34202 Vxz=0 Vyx=-0.34202 Vyy=0.939693 Vyz=0")});
    // IdTable and IdObject texts are searched anywhere in the file, so only their presence is
    // checked.
    QVERIFY(texts(root, QStringLiteral("IdTable")).contains(QString::number(frame->id())));
    QVERIFY(texts(root, QStringLiteral("IdObject")).contains(QString::number(base->getId())));
}

void TestStudy2D::refusedSelectionMovesNothing_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("mode");
    // The scene: 0 a beam along (30, 60, 0), 1 a column, 2 a short horizontal connector, 3 a
    // beam along x, 4 a beam crossing 3 out of its vertical plane, 5 a line.
    QTest::addColumn<QVector<int>>("picked");
    // Answer to the projection question (0: none asked).
    QTest::addColumn<int>("answer");
    // The beam's direction (3000, 6000, 0) is parallel to (30, 60, 0), so the horizontal third
    // point falls on the beam's own line and three collinear points fix no plane.
    QTest::newRow("horizontal plane of a reference along (30, 60): three points on a line")
        << "H" << int(EskolBoxStudy2D::Automatic) << QVector<int>{0} << 0;
    QTest::newRow("manual, a column first: no plane from it")
        << "V" << int(EskolBoxStudy2D::Manual) << QVector<int>{1, 3} << 0;
    QTest::newRow("manual, vertical plane without an element across the plan")
        << "V" << int(EskolBoxStudy2D::Manual) << QVector<int>{2, 1} << 0;
    // Beam 4 runs across the vertical plane y = 0 of beam 3 and rises from 3100 to 3400; declining
    // the projection refuses the selection.
    QTest::newRow("manual, an element out of the plane not projected")
        << "V" << int(EskolBoxStudy2D::Manual) << QVector<int>{3, 4} << int(QMessageBox::No);
    QTest::newRow("manual, a line is of no kind the plane check accepts")
        << "V" << int(EskolBoxStudy2D::Manual) << QVector<int>{3, 5} << 0;
}

void TestStudy2D::refusedSelectionMovesNothing()
{
    QFETCH(QString, variant);
    QFETCH(int, mode);
    QFETCH(QVector<int>, picked);
    QFETCH(int, answer);
    Fixture f(variant);
    const QVector<SyElementId> ids{
        f.scene().beam().from(0, 0, 3000).to(3000, 6000, 3000).section(100, 100).addId(),
        f.scene().column().from(0, 0, 0).to(0, 0, 3000).section(100, 100).addId(),
        f.scene().element("connector").from(0, 0, 1000).to(40, 0, 1000).section(10, 10).addId(),
        f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 100).addId(),
        f.scene().beam().from(2000, -2000, 3100).to(2000, 2000, 3400).section(100, 100).addId(),
        f.scene().line().from(0, 0, 3000).to(0, 0, 0).addId()};
    QVector<SyElementId> pick;
    for (const int p : picked)
        pick << ids.at(p);
    // The answer is queued before the run so that the projection question finds it.
    if (answer != 0)
        f.sandbox.boxes().click(answer);
    const Placement before = f.placement();
    // The same ids serve as the first pick and as the kept selection.
    QVERIFY(!f.run(mode, pick, pick));
    // Nothing was turned and no host sequence was opened, so the placement is untouched.
    QCOMPARE(f.host().recorder().count(QStringLiteral("transformElements")), 0);
    QCOMPARE(f.host().recorder().count(QStringLiteral("beginHostSequence")), 0);
    QCOMPARE(f.placement(), before);
    const QVector<MessageBoxSeam::Question> asked = f.sandbox.boxes().asked();
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.last().text, notPlane);
    // The projection question precedes the refusal only in the row that queues an answer.
    QCOMPARE(asked.size(), answer != 0 ? 2 : 1);
    if (answer != 0)
        QCOMPARE(asked.first().text, outOfPlane);
    QVERIFY(f.study->members().isEmpty());
}

void TestStudy2D::projectionAskedOnce()
{
    Fixture f(QStringLiteral("V"));
    // The reference spans the vertical plane y = 0; across crosses it at right angles and other
    // crosses it while rising, so two parts lie off the plane.
    const SyElementId reference = f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 100).addId();
    const SyElementId across = f.scene().beam().from(1000, -500, 3100).to(1000, 500, 3100).section(100, 100).addId();
    const SyElementId other = f.scene().beam().from(3000, -500, 3100).to(3000, 500, 3400).section(100, 100).addId();
    f.sandbox.boxes().click(QMessageBox::Yes);
    const Placement before = f.placement();
    // With the answer Yes queued, the run must succeed.
    QVERIFY(f.run(EskolBoxStudy2D::Manual, {reference, across, other}));
    const QVector<MessageBoxSeam::Question> asked = f.sandbox.boxes().asked();
    // The question is asked once for both parts off the plane.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Eskol - Export 2D"));
    QCOMPARE(asked.first().text, outOfPlane);
    QCOMPARE(asked.first().defaultButton, int(QMessageBox::Yes));
    const Placement after = f.placement();
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(isEqualWithin(after.at(i), before.at(i), 1e-9));
    // The elements kept are brought into the plane: their coordinate along the normal drops.
    for (const Vertex *node : f.study->vertices())
        QCOMPARE(node->z(), 0.0);
    // In manual mode the study keeps no list of connector parts.
    QVERIFY(!f.study->selection());
}

// Runs that stop without any message: nothing picked in either mode, or a column picked first in
// automatic mode. The manual column row of refusedSelectionMovesNothing stops with a message
// instead.
void TestStudy2D::silentStops_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("columnPicked");
    QTest::newRow("manual, nothing picked") << int(EskolBoxStudy2D::Manual) << false;
    QTest::newRow("automatic, nothing picked") << int(EskolBoxStudy2D::Automatic) << false;
    QTest::newRow("automatic, a column the vertical plane refuses") << int(EskolBoxStudy2D::Automatic) << true;
}

void TestStudy2D::silentStops()
{
    QFETCH(int, mode);
    QFETCH(bool, columnPicked);
    Fixture f(QStringLiteral("V"));
    const SyElementId column = f.scene().column().from(0, 0, 0).to(0, 0, 3000).section(100, 100).addId();
    f.scene().beam().from(0, 0, 2950).to(4000, 0, 2950).section(100, 100).addId();
    // The column row picks it as the reference; the other rows pick nothing.
    QVERIFY(!f.run(mode, columnPicked ? QVector<SyElementId>{column} : QVector<SyElementId>{}));
    // No message box, no offer for correction and no transform.
    QVERIFY(f.sandbox.boxes().asked().isEmpty());
    QVERIFY(f.offered().isEmpty());
    QCOMPARE(f.host().recorder().count(QStringLiteral("transformElements")), 0);
}

void TestStudy2D::turnedBackWhenTheBuildFails()
{
    // A study whose model building fails half-way.
    class FailingStudy : public EskolBoxStudy2D_V
    {
    public:
        using EskolBoxStudy2D_V::EskolBoxStudy2D_V;
        void buildStudyLabel(const ISyAPI3DElementIDList *) override { throw std::runtime_error("no label"); }
    };
    Fixture f;
    f.study = std::make_unique<FailingStudy>(f.session.get(), 1, QStringLiteral("2D Vertical"),
                                             QStringLiteral("6.0"), QString());
    const QVector<SyElementId> truss = addTruss(f.scene(), HostXYZ{1000, 2000, 0},
                                                unit(std::cos(0.5), std::sin(0.5), 0), HostXYZ{0, 0, 1});
    const Placement before = f.placement();
    // The exception leaves updateStudy uncaught, yet the turn back has run: two transforms, no
    // open host sequence and the placement restored.
    QVERIFY_EXCEPTION_THROWN(f.run(EskolBoxStudy2D::Automatic, {truss.first()}, truss), std::runtime_error);
    QCOMPARE(f.host().recorder().count(QStringLiteral("transformElements")), 2);
    QCOMPARE(f.host().openHostSequences(), 0);
    const Placement after = f.placement();
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(isEqualWithin(after.at(i), before.at(i), 1e-9));
}

void TestStudy2D::selectionOfThePlane_data()
{
    // The offset is the distance of the wide beam's axis from the plane y = 0; 999 joins and 1000
    // does not, so the limit lies between.
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("joins");
    // A wide beam parallel to the plane y = 0, its axis that far from it, overlaps the chord.
    QTest::newRow("999 mm from the plane: a candidate") << 999.0 << true;
    QTest::newRow("1000 mm from the plane: not a candidate") << 1000.0 << false;
}

void TestStudy2D::selectionOfThePlane()
{
    QFETCH(double, offset);
    QFETCH(bool, joins);
    Fixture f(QStringLiteral("V"));
    const SyElementId chord = f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 100).addId();
    const SyElementId post = f.scene().beam().from(2000, 0, 3000).to(2000, 0, 4500).section(100, 100).addId();
    const SyElementId wide = f.scene().beam().from(1000, offset, 3000).to(4000, offset, 3000).section(2100, 100).addId();
    const SyElementId far = f.scene().beam().from(0, 0, 9000).to(4000, 0, 9000).section(100, 100).addId();
    // A connector touching the chord and the post, one touching the chord alone.
    const SyElementId joint = f.scene().element("connector").from(1960, 0, 3040).to(1960, 0, 3100).section(20, 20).addId();
    const SyElementId loose = f.scene().element("connector").from(500, 0, 3040).to(500, 0, 3100).section(20, 20).addId();
    const SyElementId support = f.scene().support().from(0, 0, 2500).to(0, 0, 2950).section(100, 100).addId();
    const SyElementId distantSupport = f.scene().support().from(0, 0, 0).to(0, 0, 400).section(100, 100).addId();
    Q_UNUSED(far);
    Q_UNUSED(loose);
    Q_UNUSED(distantSupport);

    // Only the chord is picked; the filter in automatic mode gathers the rest of the plane from
    // it.
    ISyAPI3DElementIDList *picked = f.scene().factory()->toElementIdList(chord);
    const ISyAPI3DElementIDList *result = f.study->filterSelectionToPlane(picked, EskolBoxStudy2D::Automatic, true);
    QVector<SyElementId> ids;
    for (int i = 0; i < result->count(); ++i)
        ids << result->at(i);
    // The order is compared too: chord, post, the wide beam when it joins, the joint, then the
    // support. The far beam at z 9000, the loose connector and the distant support are left out.
    QVector<SyElementId> expected{chord, post};
    if (joins)
        expected << wide;
    expected << joint << support;
    QCOMPARE(ids, expected);
    // The connector parts near the plane are kept for the connector pass.
    QVector<SyElementId> kept;
    for (int i = 0; i < f.study->selection()->count(); ++i)
        kept << f.study->selection()->at(i);
    // Both connectors near the plane are kept, the loose one as well, though only the joint is in
    // the result.
    QCOMPARE(kept, (QVector<SyElementId>{joint, loose}));
}

// A beam with a post standing on it. The general variant must settle on the plane of the beam's x
// and z axes, which holds both, and end with an angle of half pi; the horizontal variant keeps the
// beam alone.
void TestStudy2D::generalPlaneTriesTheSecondAxis()
{
    for (const QString &variant : {QStringLiteral("G"), QStringLiteral("H")}) {
        Fixture f(variant);
        // A beam and a post standing on it: the plane of the beam's x and z axes.
        const SyElementId beam = f.scene().beam().from(0, 0, 3000).to(4000, 0, 3000).section(100, 100).addId();
        const SyElementId post = f.scene().beam().from(2000, 0, 3000).to(2000, 0, 4500).section(100, 100).addId();
        f.sandbox.configuration()->setSelectionType(EskolBoxStudy2D::Automatic);
        f.host().script().pick({beam});
        // The user picks what the second pick offers: the beam and the post in the vertical
        // plane, the beam alone in the horizontal one.
        const bool general = variant == QLatin1String("G");
        // The second pick is what the user keeps from the offer, so it names what each variant is
        // expected to offer.
        f.host().script().pick(general ? QVector<SyElementId>{beam, post} : QVector<SyElementId>{beam});
        bool cancelled = false;
        const bool built = f.study->updateStudy(&cancelled);
        if (general) {
            QVERIFY(built);
            QCOMPARE(f.offered(), (QVector<SyElementId>{beam, post}));
            QCOMPARE(f.study->planeAngle(), EskolBoxStudy2D::halfPi);
        } else {
            // The horizontal plane keeps the plane holding the beam alone.
            QVERIFY(built);
            QCOMPARE(f.offered(), QVector<SyElementId>{beam});
        }
    }
}

void TestStudy2D::noInputWhileTurned()
{
    Fixture f(QStringLiteral("V"));
    f.sandbox.data().setExportBrut(true);
    const QVector<SyElementId> truss = addTruss(f.scene(), HostXYZ{1000, 2000, 0},
                                                unit(std::cos(0.5), std::sin(0.5), 0), HostXYZ{0, 0, 1});
    // The first bar's start point before the run, to tell when the scene is turned.
    const HostXYZ start = f.read(&ISyAPI3DGeometryController::getStartPoint, truss.first());
    // A window that counts the clicks it gets.
    struct ClickCounter : QObject {
        int clicks = 0;
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++clicks;
            return QObject::event(event);
        }
    } window;
    // Delivers a left press straight to the window.
    const auto click = [&window] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
    };
    int clicksWhileTurned = 0;
    QTimer timer;
    // Whenever the event loop runs during the study and the first bar is away from its start, the
    // scene is turned and a press is sent.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!isEqualWithin(f.read(&ISyAPI3DGeometryController::getStartPoint, truss.first()), start, 1e-6)) {
            ++clicksWhileTurned;
            click();
        }
    });
    timer.start(0);
    QVERIFY(f.run(EskolBoxStudy2D::Automatic, {truss.first()}, truss));
    timer.stop();
    // Presses were sent while turned, so the zero count shows they were held back rather than
    // never sent.
    QVERIFY(clicksWhileTurned > 0);
    QCOMPARE(window.clicks, 0);
    // After the run the same press reaches the window.
    click();
    QCOMPARE(window.clicks, 1);
}

void TestStudy2D::contacts_data()
{
    QTest::addColumn<QString>("secondKind");
    QTest::addColumn<HostXYZ>("secondFrom");
    QTest::addColumn<HostXYZ>("secondTo");
    // The second member's width (across y), and where the first member ends.
    QTest::addColumn<double>("secondWidth");
    QTest::addColumn<double>("firstEnd");
    // A node at this point shared by both members; none when empty.
    QTest::addColumn<QVector<HostXYZ>>("shared");
    // A node lies there before the search.
    QTest::addColumn<bool>("nodeBefore");

    // The first member runs along x from the origin, 10 wide and 100 high; a crossing second
    // member rests on it, its contact 10 times its width.
    QTest::newRow("crossing members: one node at the crossing")
        << "beam" << HostXYZ{2000, -2000, 100} << HostXYZ{2000, 2000, 100} << 50.0 << 4000.0
        << QVector<HostXYZ>{{2000, 0, 0}} << false;
    // A node at 2000.005 is made beforehand with a tolerance of 0.001, and the search must reuse
    // it rather than add one.
    QTest::newRow("crossing members: the node already there is taken")
        << "beam" << HostXYZ{2000, -2000, 100} << HostXYZ{2000, 2000, 100} << 50.0 << 4000.0
        << QVector<HostXYZ>{{2000.005, 0, 0}} << true;
    // The contact is the first member's 10 width times 49.9, that is 499 mm², below the limit the
    // square-cut members need; with 50 it would be 500.
    QTest::newRow("contact of 499 mm² between square-cut members: none")
        << "beam" << HostXYZ{2000, -2000, 100} << HostXYZ{2000, 2000, 100} << 49.9 << 4000.0
        << QVector<HostXYZ>{} << false;
    // The same 499 mm² contact gives a node when the second member is round.
    QTest::newRow("contact of 499 mm² with a round member: one node")
        << "round" << HostXYZ{2000, -2000, 100} << HostXYZ{2000, 2000, 100} << 49.9 << 4000.0
        << QVector<HostXYZ>{{2000, 0, 0}} << false;
    // The first member ends at 2050 and the second starts at 2000; the shared node lies midway, at
    // 2025.
    QTest::newRow("collinear, overlapping ends: the middle of the nearest ends")
        << "beam" << HostXYZ{2000, 0, 0} << HostXYZ{4000, 0, 0} << 10.0 << 2050.0
        << QVector<HostXYZ>{{2025, 0, 0}} << false;
    // The second member runs parallel, 30 off the first axis: no node is made.
    QTest::newRow("parallel side by side: none")
        << "beam" << HostXYZ{0, 30, 0} << HostXYZ{4000, 30, 0} << 50.0 << 4000.0 << QVector<HostXYZ>{} << false;
}

void TestStudy2D::contacts()
{
    QFETCH(QString, secondKind);
    QFETCH(HostXYZ, secondFrom);
    QFETCH(HostXYZ, secondTo);
    QFETCH(double, secondWidth);
    QFETCH(double, firstEnd);
    QFETCH(QVector<HostXYZ>, shared);
    QFETCH(bool, nodeBefore);
    Fixture f(QStringLiteral("H"));
    const SyElementId first = f.scene().beam().from(0, 0, 0).to(firstEnd, 0, 0).section(10, 100).addId();
    const SyElementId second = f.scene().element(secondKind).from(secondFrom).to(secondTo).section(secondWidth, 100).addId();
    ISyAPI3DElementIDList *list = f.scene().factory()->toElementIdList(first);
    list->append(second);
    // Both elements become members, each with its two end nodes.
    QVERIFY(f.study->createPieces(list));
    QCOMPARE(f.study->members().size(), 2);
    // A node placed beforehand only in the row that asks for it; the node count is taken after it.
    Vertex *existing = nodeBefore ? f.study->findOrCreateVertex(shared.first(), 0.001) : nullptr;
    const int nodes = f.study->vertices().size();
    f.study->findContacts();
    // Without a contact no node is added and each member keeps its two ends.
    if (shared.isEmpty()) {
        QCOMPARE(f.study->vertices().size(), nodes);
        for (const Member *member : f.study->members())
            QCOMPARE(member->nodes().size(), 2);
        return;
    }
    QCOMPARE(membersWithNodeAt(f.study->members(), shared.first()), 2);
    // A new node is added only when none stood at the contact before.
    QCOMPARE(f.study->vertices().size(), nodeBefore ? nodes : nodes + 1);
    // The node made beforehand is the one both members now share.
    if (existing) {
        for (const Member *member : f.study->members())
            QVERIFY(member->nodes().contains(existing));
    }
}

void TestStudy2D::defaultLoads_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("roofImposed");
    QTest::addColumn<bool>("seismic");
    // The sets as nature.subtype.number; "S" for a snow set.
    QTest::addColumn<QStringList>("sets");
    // Sets are nature.subtype.number; the horizontal rows make no snow and no set of nature 2.
    QTest::newRow("general") << "G" << false << false << QStringList{"0.0.0", "S", "2.0.1", "2.0.2"};
    QTest::newRow("general, roof imposed, seismic")
        << "G" << true << true << QStringList{"0.0.0", "1.8.0", "S", "2.0.1", "2.0.2", "5.0.0"};
    QTest::newRow("horizontal, roof imposed") << "H" << true << false << QStringList{"0.0.0", "1.1.0"};
    QTest::newRow("horizontal, seismic") << "H" << false << true << QStringList{"0.0.0", "1.1.0", "5.0.0"};
    QTest::newRow("vertical, roof imposed")
        << "V" << true << false << QStringList{"0.0.0", "1.1.0", "1.8.2", "S", "2.0.1", "2.0.2"};
}

void TestStudy2D::defaultLoads()
{
    QFETCH(QString, variant);
    QFETCH(bool, roofImposed);
    QFETCH(bool, seismic);
    QFETCH(QStringList, sets);
    {
        // Without project data only the permanent set is made.
        auto alone = makeStudy(variant, nullptr);
        QVERIFY(!alone->createDefaultLoads());
        QCOMPARE(alone->loadMapSets().size(), 1);
        QCOMPARE(alone->loadMapSets().first()->getNature(), 0);
    }
    Fixture f(variant);
    f.sandbox.data().setExploitH(roofImposed);
    f.sandbox.data().setEluSism(seismic);
    QVERIFY(f.study->createDefaultLoads());
    QStringList made;
    for (const LoadMapSet *set : f.study->loadMapSets()) {
        const QString text = QStringLiteral("%1.%2.%3").arg(set->getNature()).arg(set->subtype()).arg(set->number());
        // Consecutive snow sets collapse into one "S", so the expected lists do not depend on how
        // many snow sets the data gives.
        if (set->getNature() == LoadNature::snow) {
            if (made.isEmpty() || made.last() != QLatin1String("S"))
                made << QStringLiteral("S");
        } else {
            made << text;
        }
    }
    QCOMPARE(made, sets);
    // The self weight follows the plane.
    const auto *weight = dynamic_cast<const LoadVolume *>(f.study->loadMapSets().first()->tables().first());
    QVERIFY(weight);
    QCOMPARE(weight->angle(), f.study->planeAngle());
}

QTEST_MAIN(TestStudy2D)
#include "tst_study2d.moc"
