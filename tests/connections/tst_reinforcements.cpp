// The reinforcements of end-plate connections and column bases built in the simulated host:
// plate extensions, rib stiffeners, gussets and haunches, their property writers, and the
// solids the host refuses named.

#include "connections/Platine.h"
#include "connections/Renfort.h"
#include "connections/Renfort_I.h"
#include "connections/Renfort_P.h"
#include "connections/Renfort_T.h"
#include "simhost/SimGeometry.h"
#include "support/DomText.h"
#include "geometry/HostXYZOperators.h"
#include "geometry/Tools3D.h"
#include "support/SceneBuilder.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

// Builds the reinforcements of an end plate in the simulated host and checks their geometry and
// XML. These are plate extensions (Renfort), rib stiffeners (Renfort_I), gusset pairs (Renfort_P)
// and haunches (Renfort_T). Data rows hand a Maker, which builds one reinforcement at a position
// code, to shared test bodies. The XML writer, positionCode(), extraLength(), plateHeight() and
// offsetForPosition() are checked without the host. The solids from createInHost() are checked
// through the recorded host calls, the outlines and facets read back, and the volumes. Other rows
// make the host refuse its n-th creation of one kind, and check that refusedParts() reports it
// once and is emptied by the next build.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

using Maker = std::function<std::unique_ptr<Renfort>(ISyAPI3DControllerFactory *, int position)>;

// The outline of a plate made on an outline, back in global points.
QVector<HostXYZ> outlineOf(const SimElement &plate)
{
    // A plate made on an outline keeps 2D profile points in its own axes. Each point is mapped as
    // start + p[0]·xAxis + p[1]·zAxis, so (120, 250) becomes start + 120 along xAxis + 250 along
    // zAxis.
    QVector<HostXYZ> points;
    for (const auto &p : plate.profile)
        points.append(SimGeometry::add(plate.start, SimGeometry::add(SimGeometry::scale(plate.xAxis, p[0]),
                                                                     SimGeometry::scale(plate.zAxis, p[1]))));
    return points;
}

// Every vertex of the element's facets.
QVector<HostXYZ> verticesOf(const SimHost &host, SyElementId id)
{
    // Facet outlines are concatenated, so shared vertices repeat. The callers only test bounds,
    // where repeats do no harm.
    QVector<HostXYZ> points;
    for (const SimGeometry::Facet &facet : host.facets(id))
        points += facet.outline;
    return points;
}

// The end plate's thickness. It is also the distance that rib outline x0 values of 20 and -20 are
// compared with.
const double plateThickness = 20.0;
const double plateHeight = 800.0;

} // namespace

// Registering Maker lets std::function objects travel through QTest data columns.
Q_DECLARE_METATYPE(Maker)

class TestReinforcements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeXmlNames_data();
    void writeXmlNames();
    void plateExtension();
    void lengthsAndOffsets();
    void levelHaunchCutFromSection();
    void levelHaunchWelded();
    void slopingHaunch_data();
    void slopingHaunch();
    void haunchTurnStaysFinite();
    void ribStiffenerFarEnd_data();
    void ribStiffenerFarEnd();
    void gussetsSymmetric_data();
    void gussetsSymmetric();
    void unknownPlaceBuildsNothing();
    void solidsTheHostRefuses_data();
    void solidsTheHostRefuses();

private:
    // The same plate for every test: 200 wide, 20 thick and 800 high, with the other arguments
    // fixed.
    std::unique_ptr<Platine> endPlate(ISyAPI3DControllerFactory *factory) const
    {
        return std::make_unique<Platine>(factory, 0, 2, 1, 200, plateThickness, plateHeight, 11, 0);
    }
};

// Keeps QStandardPaths away from the user's real directories during the run.
void TestReinforcements::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Each row pairs a Maker and a position with the exact XML expected. Lengths are given in
// millimetres and written in metres, so 120 becomes 0.12.
void TestReinforcements::writeXmlNames_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("xml");
    // An extension writes only its plate height, which is 120 here.
    const Maker extension = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort>(f, 0, 1, 1, position, 0.0, 120.0);
    };
    // Positions 0 and 2 write Up names. Every other position tried (1, 3, 4, 5, 9) writes Dn
    // names.
    const QString up = "<sProp Name=\"Up_Type\">PlateExt</sProp><dProp Name=\"hpu\">0.12</dProp>";
    const QString dn = "<sProp Name=\"Dn_Type\">PlateExt</sProp><dProp Name=\"hpd\">0.12</dProp>";
    QTest::newRow("extension 0") << extension << 0 << up;
    QTest::newRow("extension 1") << extension << 1 << dn;
    QTest::newRow("extension 2") << extension << 2 << up;
    // The test pins position 3 to Dn names even though it is an upper place.
    QTest::newRow("extension 3: upper, Dn names") << extension << 3 << dn;
    QTest::newRow("extension 4") << extension << 4 << dn;
    QTest::newRow("extension 5") << extension << 5 << dn;
    QTest::newRow("extension 9") << extension << 9 << dn;
    // The rib's arguments 200, 150, 100, 20 and 12 come out as lru, lr1u, hru, hr1u and tru.
    const Maker rib = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_I>(f, 0, 1, position, 0.0, 200.0, 150.0, 100.0, 20.0, 12.0);
    };
    QTest::newRow("rib 2") << rib << 2
                           << "<sProp Name=\"Up_Type\">Stiffener</sProp><dProp Name=\"hru\">0.1</dProp>"
                              "<dProp Name=\"lru\">0.2</dProp><dProp Name=\"lr1u\">0.15</dProp>"
                              "<dProp Name=\"hr1u\">0.02</dProp><dProp Name=\"tru\">0.012</dProp>";
    QTest::newRow("rib 5") << rib << 5
                           << "<sProp Name=\"Dn_Type\">Stiffener</sProp><dProp Name=\"hrd\">0.1</dProp>"
                              "<dProp Name=\"lrd\">0.2</dProp><dProp Name=\"lr1d\">0.15</dProp>"
                              "<dProp Name=\"hr1d\">0.02</dProp><dProp Name=\"trd\">0.012</dProp>";
    // Gussets write br from 120, hr from 250 and er from 15. The 300 is not written.
    const Maker gussets = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_P>(f, 0, 1, position, 300.0, 250.0, 120.0, 15.0);
    };
    QTest::newRow("gussets 1") << gussets << 1
                               << "<bProp Name=\"Reinf_Type\">True</bProp><dProp Name=\"br\">0.12</dProp>"
                                  "<dProp Name=\"hr\">0.25</dProp><dProp Name=\"er\">0.015</dProp>";
    // Position 0 writes nothing, yet writeXml() still returns true (checked in writeXml's lambda).
    QTest::newRow("gussets 0: nothing") << gussets << 0 << "";
    // A haunch writes Lj from 600, hj from 250 and hp from 80. The 150 and the 300 are not
    // written.
    const Maker haunch = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_T>(f, 0, 1, position, 0.0, 600.0, 150.0, 250.0, 80.0, 300.0,
                                           QStringLiteral("IPE 300"), 0);
    };
    QTest::newRow("haunch 0") << haunch << 0
                              << "<sProp Name=\"Up_Type\">Haunch</sProp><dProp Name=\"Lju\">0.6</dProp>"
                                 "<dProp Name=\"hju\">0.25</dProp><dProp Name=\"hpu\">0.08</dProp>";
    QTest::newRow("haunch 3") << haunch << 3
                              << "<sProp Name=\"Dn_Type\">Haunch</sProp><dProp Name=\"Ljd\">0.6</dProp>"
                                 "<dProp Name=\"hjd\">0.25</dProp><dProp Name=\"hpd\">0.08</dProp>";
}

// xmlOf hands the lambda a document and its parent element, and returns the text written under it.
// QTEST compares that text with the row's "xml" column.
void TestReinforcements::writeXmlNames()
{
    QFETCH(Maker, make);
    QFETCH(int, position);
    SceneBuilder s = scene();
    const std::unique_ptr<Renfort> reinforcement = make(s.factory(), position);
    QCOMPARE(reinforcement->positionCode(), position);
    QTEST(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(reinforcement->writeXml(d, p)); }), "xml");
}

// A plate extension produces no solid of its own, so createInHost() only makes the empty id list
// and leaves the host empty.
void TestReinforcements::plateExtension()
{
    SceneBuilder s = scene();
    Renfort extension(s.factory(), 0, 1, 1, 0, 0.0, 120.0);
    QCOMPARE(extension.extraLength(), 0.0);
    QCOMPARE(extension.plateHeight(), 120.0);
    s.host().recorder().clear();
    // The recorder is cleared after construction, so only the build's own calls remain to compare.
    QCOMPARE(extension.createInHost(*endPlate(s.factory()))->count(), 0);
    QCOMPARE(s.host().recorder().operations(), QStringList{"ISyAPI3DControllerFactory::createElementIdList"});
    QVERIFY(s.host().elements().empty());
}

// The values are compared exactly, without a tolerance. Every expected offset is a whole number.
void TestReinforcements::lengthsAndOffsets()
{
    SceneBuilder s = scene();
    const Renfort extension(s.factory(), 0, 1, 1, 0, 0.0, 120.0);
    const Renfort_I rib(s.factory(), 0, 1, 0, 0.0, 200.0, 150.0, 100.0, 20.0, 12.0);
    const Renfort_P gussets(s.factory(), 0, 1, 1, 300.0, 250.0, 120.0, 15.0);
    const Renfort_T haunch(s.factory(), 0, 1, 4, 0.0, 600.0, 150.0, 250.0, 80.0, 300.0, "IPE 300", 0);
    // The rib's extra length is its 100 argument, and its plateHeight() is 0. The haunch's extra
    // length is its 250.
    QCOMPARE(rib.extraLength(), 100.0);
    QCOMPARE(rib.plateHeight(), 0.0);
    QCOMPARE(gussets.extraLength(), 0.0);
    QCOMPARE(haunch.extraLength(), 250.0);
    const auto offsets = [](const Renfort &r) {
        QVector<HostXYZ> result;
        for (int position = 0; position <= 6; ++position)
            result.append(r.offsetForPosition(position));
        return result;
    };
    const HostXYZ zero;
    // Compares coordinate by coordinate, then the sizes, so a list of a different length also
    // fails.
    const auto same = [](const QVector<HostXYZ> &a, const QVector<HostXYZ> &b) {
        for (int i = 0; i < a.size(); ++i) {
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z)
                return false;
        }
        return a.size() == b.size();
    };
    // Only positions 0 and 1 shift an extension, by its 120 along z. Positions 2 to 6 give no
    // offset.
    QVERIFY(same(offsets(extension), {{0, 0, 120}, {0, 0, 120}, zero, zero, zero, zero, zero}));
    QVERIFY(same(offsets(rib), {{0, 0, 100}, {0, 0, 100}, zero, zero, zero, zero, zero}));
    QVERIFY(same(offsets(gussets), {zero, zero, zero, zero, zero, zero, zero}));
    // The haunch shifts positions 0 and 1 by 80 along z. Positions 4 and 5 get x = 600, its
    // length, and z = 330, which equals 250 + 80.
    QVERIFY(same(offsets(haunch), {{0, 0, 80}, {0, 0, 80}, zero, zero, {600, 0, 330}, {600, 0, 330}, zero}));
}

void TestReinforcements::levelHaunchCutFromSection()
{
    // Lower haunch of a beam-to-column joint, as high as the beam and as long as high: the piece of
    // section, hj·√2 long and turned by 45 degrees, cut to the triangle between the plate face,
    // the beam flange and the haunch line.
    SceneBuilder s = scene();
    // Section height 300 equals the haunch height 300, so the haunch is cut from a piece of the
    // section and not welded.
    s.host().defineSection(QStringLiteral("IPE 300"), 150, 300);
    // Position 1 with angle 0: a level lower haunch 300 long and 300 high, starting at z = 100, on
    // a 300 beam. The last argument, 1, is the one the tests that build in the host pass.
    Renfort_T haunch(s.factory(), 2, 5, 1, 0.0, 300.0, 150.0, 300.0, 100.0, 300.0, "IPE 300", 1);
    ISyAPI3DElementIDList *solids = haunch.createInHost(*endPlate(s.factory()));
    QCOMPARE(solids->count(), 1);
    // Exactly one piece of section is made. With 300 × √2 ≈ 424.26 as its length, it spans the
    // hypotenuse of the 300 × 300 triangle.
    QCOMPARE(s.host().recorder().count("createSectionElement"), 1);
    const QVector<SimCall> calls = s.host().recorder().calls();
    // The piece is created centred at (10, 0, 250) and turned by -45 degrees about y through (10,
    // 0, 100), the triangle's lower corner at the plate face.
    for (const SimCall &call : calls) {
        if (call.operation.endsWith("createSectionElement"))
            QVERIFY2(call.arguments.startsWith(QStringLiteral("\"IPE 300\", %1, (10, 0, 250)").arg(300 * std::sqrt(2.0))),
                     qPrintable(call.arguments));
        if (call.operation.endsWith("rotateElements"))
            QVERIFY2(call.arguments.endsWith(QStringLiteral("(10, 0, 100), (0, 1, 0), %1").arg(-M_PI / 4)),
                     qPrintable(call.arguments));
    }
    const SimElement *piece = s.host().element(solids->at(0));
    QCOMPARE(piece->profileName, QStringLiteral("IPE 300"));
    // After the cuts only the triangle is left: 300 × 300 / 2 × 150 = 6,750,000 within 1.
    QVERIFY(std::abs(s.host().volume(piece->id) - 300.0 * 300.0 / 2.0 * 150.0) < 1.0);
    // All vertices stay on the far side of x = 10 and between z = 100 and z = 400 (100 + 300).
    for (const HostXYZ &p : verticesOf(s.host(), piece->id))
        QVERIFY(p.x > 10.0 - 1e-6 && p.z < 400.0 + 1e-6 && p.z > 100.0 - 1e-6);
    QCOMPARE(s.host().materialName(piece->material), QStringLiteral("Acier S275")); // the beam's
    QCOMPARE(piece->name, QStringLiteral("Reinforcement"));
    QCOMPARE(piece->color, 5);
}

// Same haunch on a 200 beam. Since the haunch is higher than the beam, it is made from two panels
// combined, with no section piece.
void TestReinforcements::levelHaunchWelded()
{
    // Higher than the beam: welded from a flange and a web of 14 mm plates, in the plate's steel.
    SceneBuilder s = scene();
    s.host().defineSection(QStringLiteral("IPE 200"), 100, 200);
    Renfort_T haunch(s.factory(), 2, 5, 1, 0.0, 300.0, 150.0, 300.0, 100.0, 200.0, "IPE 200", 1);
    ISyAPI3DElementIDList *solids = haunch.createInHost(*endPlate(s.factory()));
    // No section element and one combine: the flange and web are joined by the host, but both ids
    // are still returned.
    QCOMPARE(s.host().recorder().count("createSectionElement"), 0);
    QCOMPARE(s.host().recorder().count("combineElements"), 1);
    QCOMPARE(solids->count(), 2);
    const SimElement *flange = s.host().element(solids->at(0));
    const SimElement *web = s.host().element(solids->at(1));
    QCOMPARE(flange->width, 150.0);
    QCOMPARE(s.host().materialName(flange->material), QStringLiteral("Acier S355"));
    QCOMPARE(s.host().materialName(web->material), QStringLiteral("Acier S355"));
    // The web, cut like the section piece: the triangle, 14 thick.
    QVERIFY2(std::abs(s.host().volume(web->id) - 300.0 * 300.0 / 2.0 * 14.0) < 1.0,
             qPrintable(QString::number(s.host().volume(web->id))));
    // Neither plate crosses x = 10 or goes above z = 400.
    for (SyElementId id : {flange->id, web->id}) {
        for (const HostXYZ &p : verticesOf(s.host(), id))
            QVERIFY(p.x > 10.0 - 1e-6 && p.z < 400.0 + 1e-6);
    }
}

// section says whether the haunch is cut from the IPE 300 piece. material is the expected steel of
// every solid.
void TestReinforcements::slopingHaunch_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("beamHeight");
    QTest::addColumn<bool>("section");
    QTest::addColumn<QString>("material");
    // At position 1 the build depends on the beam height: 300 matches the haunch's 300 and gives a
    // section piece, while 200 gives welded plates in the plate's steel.
    QTest::newRow("1, as high as the beam: section") << 1 << 300.0 << true << "Acier S275";
    QTest::newRow("1, higher than the beam: welded") << 1 << 200.0 << false << "Acier S355";
    // Positions 3 and 2 are welded whatever the beam height, and differ only in steel, the beam's
    // or the plate's.
    QTest::newRow("3: always welded, beam material") << 3 << 300.0 << false << "Acier S275";
    QTest::newRow("2: always welded, plate material") << 2 << 200.0 << false << "Acier S355";
}

// A slope of 0.1 rad makes the welded web an outline plate (createPolygonPlate), so welded rows
// count one polygon plate.
void TestReinforcements::slopingHaunch()
{
    QFETCH(int, position);
    QFETCH(double, beamHeight);
    QFETCH(bool, section);
    QFETCH(QString, material);
    SceneBuilder s = scene();
    s.host().defineSection(QStringLiteral("IPE 300"), 150, 300);
    const double a = 0.1;
    Renfort_T haunch(s.factory(), 2, 5, position, a, 500.0, 150.0, 300.0, 100.0, beamHeight, "IPE 300", 1);
    ISyAPI3DElementIDList *solids = haunch.createInHost(*endPlate(s.factory()));
    QCOMPARE(s.host().recorder().count("createSectionElement"), section ? 1 : 0);
    QCOMPARE(s.host().recorder().count("createPolygonPlate"), section ? 0 : 1);
    QCOMPARE(solids->count(), section ? 1 : 2);
    for (int i = 0; i < solids->count(); ++i)
        QCOMPARE(s.host().materialName(s.host().element(solids->at(i))->material), material);
    if (section) {
        // The triangle Ps (10, 100), Q (10, 400), Pe = Q + 500·(cos a, sin a), across the width.
        const double area = 300.0 * 500.0 * std::cos(a) / 2.0;
        QVERIFY2(std::abs(s.host().volume(solids->at(0)) - area * 150.0) < 1.0,
                 qPrintable(QString::number(s.host().volume(solids->at(0)))));
    }
}

// Searches for an angle at which rounding pushes the run-to-length ratio above 1. It then builds a
// haunch at that angle and checks that no NaN reaches the host.
void TestReinforcements::haunchTurnStaysFinite()
{
    // A haunch whose far end lies level with the pivot: the ratio of its horizontal run to its
    // length is 1, and rounding can put it just above.
    const double Lj = 500.0;
    // angle stays 0 until a step gives a ratio above 1, and the loop stops at the first such step.
    double angle = 0.0;
    // Tries 0.001 to 2.000 rad in steps of 0.001.
    for (int i = 1; i <= 2000 && angle == 0.0; ++i) {
        const double a = i * 1e-3;
        const HostXYZ ps{plateThickness, 0, 100};
        // pe goes up by Lj·sin a and back down by the same amount, so in exact arithmetic it is
        // level with ps, Lj·cos a away, and the ratio is exactly 1.
        const HostXYZ pe = ps + HostXYZ{0, 0, Lj * std::sin(a)} + Lj * HostXYZ{std::cos(a), 0, -std::sin(a)};
        if (Lj * std::cos(a) / distanceBetweenPoints(ps, pe) > 1.0)
            angle = a;
    }
    // The search must have found such an angle, or the build below would not exercise the case.
    QVERIFY(angle != 0.0);
    SceneBuilder s = scene();
    s.host().defineSection(QStringLiteral("IPE 300"), 150, 300);
    // Position 5 at that angle, with haunch height Lj·sin a, puts the far end level with the
    // pivot.
    Renfort_T haunch(s.factory(), 2, 5, 5, angle, Lj, 150.0, Lj * std::sin(angle), 100.0, 300.0, "IPE 300", 1);
    ISyAPI3DElementIDList *solids = haunch.createInHost(*endPlate(s.factory()));
    // Every recorded argument text is checked for a printed NaN, and every resulting volume for
    // finiteness.
    for (const SimCall &call : s.host().recorder().calls())
        QVERIFY2(!call.arguments.contains("nan"), qPrintable(call.operation + ": " + call.arguments));
    for (int i = 0; i < solids->count(); ++i)
        QVERIFY(std::isfinite(s.host().volume(solids->at(i))));
}

// farEnd is the z of outline point 3, and x0 the x of outline points 0 and 1, both for a 200 long
// rib of height 100 with a 30 end at 0.2 rad.
void TestReinforcements::ribStiffenerFarEnd_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("farEnd"); // z of the far end's lower corner
    const double a = 0.2, hr = 100, lr = 200, hr1 = 30;
    // Beam-to-column lower: 100 + 200·sin 0.2 − 30 / cos 0.2 ≈ 100 + 39.73 − 30.61 ≈ 109.12,
    // starting at x = 10.
    QTest::newRow("beam-to-column lower") << 1 << 10.0 << hr + lr * std::sin(a) - hr1 / std::cos(a);
    // Second beam of a beam-to-beam joint: 100 − 39.73 − 30 ≈ 30.27, at x = 20, with the end not
    // divided by cos a.
    QTest::newRow("beam-to-beam lower, second beam") << 5 << 20.0 << hr - lr * std::sin(a) - hr1;
    // Upper, first beam, measured from the plate's top (800): 800 − 100 − 39.73 + 30 ≈ 690.27, at
    // x = -20.
    QTest::newRow("beam-to-beam upper, first beam") << 2 << -20.0 << plateHeight - hr - lr * std::sin(a) + hr1;
}

void TestReinforcements::ribStiffenerFarEnd()
{
    QFETCH(int, position);
    QFETCH(double, x0);
    QFETCH(double, farEnd);
    SceneBuilder s = scene();
    // The 12 is the rib's thickness, which the host stores as the plate's width.
    Renfort_I rib(s.factory(), 0, 1, position, 0.2, 200.0, 150.0, 100.0, 30.0, 12.0);
    ISyAPI3DElementIDList *solids = rib.createInHost(*endPlate(s.factory()));
    QCOMPARE(solids->count(), 1);
    const SimElement *plate = s.host().element(solids->at(0));
    QCOMPARE(plate->width, 12.0);
    // The rib outline has five points and lies in the xz plane (y = 0).
    const QVector<HostXYZ> outline = outlineOf(*plate);
    QCOMPARE(outline.size(), 5);
    QVERIFY(std::abs(outline[0].x - x0) < 1e-9 && std::abs(outline[1].x - x0) < 1e-9);
    QVERIFY2(std::abs(outline[3].z - farEnd) < 1e-9, qPrintable(QString::number(outline[3].z)));
    for (const HostXYZ &p : outline)
        QVERIFY(std::abs(p.y) < 1e-9);
}

// Positions 1 and 4 must give the same mirrored pair.
void TestReinforcements::gussetsSymmetric_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
}

void TestReinforcements::gussetsSymmetric()
{
    QFETCH(int, position);
    SceneBuilder s = scene();
    // Gussets 300 apart, 250 high, 120 long and 15 thick, with materials or colours 1 and 3.
    Renfort_P gussets(s.factory(), 1, 3, position, 300.0, 250.0, 120.0, 15.0);
    ISyAPI3DElementIDList *solids = gussets.createInHost(*endPlate(s.factory()));
    QCOMPARE(solids->count(), 2);
    const QVector<HostXYZ> left = outlineOf(*s.host().element(solids->at(0)));
    const QVector<HostXYZ> right = outlineOf(*s.host().element(solids->at(1)));
    // The right gusset starts at x = 150, half the 300 spacing, reaches 150 + 120 = 270 at its
    // foot, and rises 250 along the plate face.
    const QVector<HostXYZ> expectedRight = {{150, 0, 0}, {270, 0, 0}, {150, 0, 250}};
    QCOMPARE(right.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(std::abs(right[i].x - expectedRight[i].x) < 1e-9 && std::abs(right[i].z - expectedRight[i].z) < 1e-9);
        // The left gusset mirrors the right one in x (x_left = −x_right) at the same z.
        QVERIFY(std::abs(left[i].x + right[i].x) < 1e-9 && std::abs(left[i].z - right[i].z) < 1e-9);
    }
    QCOMPARE(s.host().element(solids->at(0))->width, 15.0);
    QCOMPARE(s.host().materialName(s.host().element(solids->at(1))->material), QStringLiteral("Acier S275"));
}

// Position 6 for a haunch and -1 for a rib are places neither builds on, so both return empty
// lists and the host holds nothing.
void TestReinforcements::unknownPlaceBuildsNothing()
{
    SceneBuilder s = scene();
    s.host().defineSection(QStringLiteral("IPE 300"), 150, 300);
    Renfort_T haunch(s.factory(), 2, 5, 6, 0.0, 300.0, 150.0, 300.0, 100.0, 300.0, "IPE 300", 1);
    Renfort_I rib(s.factory(), 0, 1, -1, 0.0, 200.0, 150.0, 100.0, 30.0, 12.0);
    QCOMPARE(haunch.createInHost(*endPlate(s.factory()))->count(), 0);
    QCOMPARE(rib.createInHost(*endPlate(s.factory()))->count(), 0);
    QVERIFY(s.host().elements().empty());
    QCOMPARE(s.host().recorder().count("setName"), 2); // the naming still runs, on the empty lists
}

// The host refuses the refusedPlate-th call of creation. The solids column is the count left in
// the returned list.
void TestReinforcements::solidsTheHostRefuses_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("creation"); // what the host refuses
    QTest::addColumn<int>("refusedPlate"); // the creation the host does not make, from 1; 0 none
    QTest::addColumn<int>("solids");
    // The rib is one outline plate, so refusing the first one leaves nothing.
    const Maker rib = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_I>(f, 0, 1, position, 0.0, 200.0, 150.0, 100.0, 20.0, 12.0);
    };
    const Maker gussets = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_P>(f, 0, 1, position, 300.0, 250.0, 120.0, 15.0);
    };
    // A haunch 200 mm high under a 300 mm beam is cut from its section; 350 mm high, it is welded
    // from a flange and a web, on a level beam two panels, on a sloping one a panel and an outline.
    const Maker cut = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_T>(f, 0, 1, position, 0.0, 500.0, 150.0, 200.0, 16.0, 300.0,
                                           QStringLiteral("IPE 300"), 0);
    };
    const Maker welded = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_T>(f, 0, 1, position, 0.0, 500.0, 150.0, 350.0, 16.0, 300.0,
                                           QStringLiteral("IPE 300"), 0);
    };
    const Maker sloping = [](ISyAPI3DControllerFactory *f, int position) {
        return std::make_unique<Renfort_T>(f, 0, 1, position, 0.1, 500.0, 150.0, 350.0, 16.0, 300.0,
                                           QStringLiteral("IPE 300"), 0);
    };
    // The three creation kinds the reinforcements use: outline plates for ribs, gussets and
    // sloping webs, rectangular panels for welded flanges and level webs, and section elements for
    // cut haunches.
    const QString outline = QStringLiteral("createPolygonPlate");
    const QString panel = QStringLiteral("createRectangularPanel");
    const QString section = QStringLiteral("createSectionElement");
    // Rows with refusedPlate 0 are the baseline counts for the same builds.
    QTest::newRow("rib stiffener built") << rib << 0 << outline << 0 << 1;
    QTest::newRow("rib stiffener refused") << rib << 0 << outline << 1 << 0;
    QTest::newRow("lower rib stiffener refused") << rib << 5 << outline << 1 << 0;
    QTest::newRow("gussets built") << gussets << 1 << outline << 0 << 2;
    // Refusing either gusset leaves the other in the list.
    QTest::newRow("first gusset refused") << gussets << 1 << outline << 1 << 1;
    QTest::newRow("second gusset refused") << gussets << 1 << outline << 2 << 1;
    QTest::newRow("haunch of the section built") << cut << 1 << section << 0 << 1;
    QTest::newRow("haunch of the section refused") << cut << 1 << section << 1 << 0;
    QTest::newRow("upper haunch of the section refused") << cut << 0 << section << 1 << 0;
    // Two ids, though the host combines flange and web.
    QTest::newRow("welded haunch built") << welded << 1 << panel << 0 << 2; // as the host combines them
    QTest::newRow("welded haunch, flange refused") << welded << 1 << panel << 1 << 1;
    QTest::newRow("welded haunch, web refused") << welded << 1 << panel << 2 << 1;
    // On the sloping haunch the flange is the only rectangular panel, so panel 1 is the flange.
    QTest::newRow("sloping welded haunch, flange refused") << sloping << 5 << panel << 1 << 1;
    // The web of a sloping haunch is made on an outline, so refusing the first outline plate drops
    // only the web.
    QTest::newRow("sloping welded haunch, web refused") << sloping << 5 << outline << 1 << 1;
}

// The section is defined so haunches can be cut from it. The refusal is set after the
// reinforcement is made and before the build, so it applies only to calls that createInHost()
// makes.
void TestReinforcements::solidsTheHostRefuses()
{
    QFETCH(Maker, make);
    QFETCH(int, position);
    QFETCH(QString, creation);
    QFETCH(int, refusedPlate);
    QFETCH(int, solids);
    SceneBuilder s = scene();
    s.host().defineSection(QStringLiteral("IPE 300"), 150, 300);
    const std::unique_ptr<Renfort> reinforcement = make(s.factory(), position);
    if (refusedPlate > 0)
        s.host().refuseCreation(creation, refusedPlate);
    const ISyAPI3DElementIDList *list = reinforcement->createInHost(*endPlate(s.factory()));
    // Every id in the list must still name an element in the host.
    QCOMPARE(list->count(), solids);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(s.host().element(list->at(i)));
    // Whatever is refused, and however many plates, the list names "Reinforcement" once.
    QCOMPARE(reinforcement->refusedParts().parts(),
             refusedPlate > 0 ? QStringList{QStringLiteral("Reinforcement")} : QStringList());
    // Built again while the host makes every plate: nothing refused is left over.
    reinforcement->createInHost(*endPlate(s.factory()));
    // The refusal counted its n-th creation once, so the second build makes every plate. An empty
    // list shows refusedParts() is reset per build.
    QCOMPARE(reinforcement->refusedParts().parts(), QStringList());
}

QTEST_MAIN(TestReinforcements)
#include "tst_reinforcements.moc"
