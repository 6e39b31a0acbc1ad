// End plates, base plates and stiffeners built in the simulated host: the plate, its bolt grid
// or anchor rods, the stiffener's place and turn, and their property writers.

#include "connections/Platine.h"
#include "connections/Raidisseur.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Lets HostXYZ serve as a column type of the data-driven rows, as stiffenerPlaces_data adds its
// origin and axis columns of it.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// One placed fastener read back from the simulated host: first is the element's start point,
// second its end point.
struct Fastener
{
    HostXYZ first;
    HostXYZ second;
};

// The standard elements of a list after its first id (the plate), with their end points.
QVector<Fastener> fastenersOf(const SimHost &host, const ISyAPI3DElementIDList *list)
{
    QVector<Fastener> result;
    // Starts at 1 because the first id of a created list is the plate itself, so index 0 of the
    // result is the first bolt or rod placed.
    for (int i = 1; i < list->count(); ++i) {
        const SimElement *e = host.element(list->at(i));
        result.append({e->start, e->end});
    }
    return result;
}

// Compares point by point within 1e-9 on each axis, so an expected point must come from the same
// arithmetic as the placed one.
bool near(const HostXYZ &a, const HostXYZ &b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

// Formats a point for the QVERIFY2 failure messages, so a mismatch shows the coordinates actually
// placed.
QString text(const HostXYZ &p) { return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z); }

} // namespace

class TestEndPlateParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endPlateGridWithInitialValues();
    void beamToBeamPlates();
    void boltsPassedToHostOnlyWithUserLength();
    void shortPitchListPlacesWhatHasAPitch();
    void basePlateRods_data();
    void basePlateRods();
    void basePlateWithoutPitch();
    void fastenerLengths_data();
    void fastenerLengths();
    void plateXml();
    void stiffenerPlaces_data();
    void stiffenerPlaces();
    void stiffenerOfUnknownKind();
    void stiffenerXml_data();
    void stiffenerXml();

private:
    // Kept for the whole run; when the object is destroyed it removes its directory and any
    // temporary files written under it.
    QTemporaryDir m_temp;
};

void TestEndPlateParts::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Points TMPDIR at that directory, so code that places temporary files through the environment
    // writes them there.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestEndPlateParts::endPlateGridWithInitialValues()
{
    SceneBuilder s = scene();
    // A plate 200 wide, 20 thick and 1000 long, of kind 11 and colour 7; the checks below read
    // these values back from the placed element.
    Platine plate(s.factory(), 0, 2, 7, 200, 20, 1000, 11, 0);
    plate.setFasteners(0, 16, 6, 50, 15);
    QCOMPARE(plate.elementName(), QStringLiteral("BL M16-2RD-1E"));
    // 35 is the plate's 20 mm plus the last setFasteners argument, 15. fastenerLengths shows the
    // same sum: 30 + 500 = 530.
    QCOMPARE(plate.fastenerLength(), 35.0);
    ISyAPI3DElementIDList *created = plate.createInHost();
    // The plate, then two columns of five bolts each.
    QCOMPARE(created->count(), 1 + 2 * 5);
    QCOMPARE(created->at(0), plate.plateElementId());
    const SimElement *p = s.host().element(plate.plateElementId());
    QCOMPARE(p->name, QStringLiteral("End Plate"));
    QCOMPARE(p->color, 7);
    QCOMPARE(s.host().materialName(p->material), QStringLiteral("Acier S355"));
    QCOMPARE(s.host().material(p->material)->group, QStringLiteral("Statique"));
    // The plate's axis rises along z from the origin over its 1000 length.
    QVERIFY(near(p->start, {0, 0, 0}) && near(p->end, {0, 0, 1000}));
    QCOMPARE(p->width, 200.0);
    QCOMPARE(p->height, 20.0);

    // Column by column, each from the top row down: 74 below the top edge, then 285, 201, 152, 152.
    const QVector<double> rows = {926, 641, 440, 288, 136};
    const QVector<Fastener> bolts = fastenersOf(s.host(), created);
    for (int c = 0; c < 2; ++c) {
        const double y = -69.0 + c * 138.0; // the grid centred on the plate's axis
        for (int r = 0; r < 5; ++r) {
            // Bolts are listed column by column, so bolt c·5 + r is row r of column c. Each runs
            // from x = 10, the outer face at half the 20 mm plate, to x = −25, which makes it 35
            // long, as fastenerLength reports.
            const Fastener &b = bolts.at(c * 5 + r);
            QVERIFY2(near(b.first, {10, y, rows[r]}) && near(b.second, {-25, y, rows[r]}),
                     qPrintable(text(b.first) + text(b.second)));
        }
    }
    const SimElement *bolt = s.host().element(created->at(1));
    QCOMPARE(s.host().materialName(bolt->material), QStringLiteral("Acier 8.8"));
    QVERIFY(bolt->name.isEmpty()); // bolts carry no label
}

void TestEndPlateParts::beamToBeamPlates()
{
    SceneBuilder s = scene();
    // Two plates of kinds 6 and 7 with the same sizes; only the second gets an explicit 2 by 2
    // grid and its pitches.
    Platine first(s.factory(), 0, 0, 3, 200, 20, 400, 6, 0);
    first.setFasteners(0, 20, 6, 50, 20);
    Platine second(s.factory(), 0, 0, 3, 200, 20, 400, 7, 0);
    second.setFasteners(0, 20, 6, 50, 20);
    second.setBoltGrid(2, 2);
    second.setPitches({200}, {100});
    ISyAPI3DElementIDList *firstParts = first.createInHost();
    QCOMPARE(firstParts->count(), 1); // its bolts belong to the second plate
    // Each plate sits half its 20 mm thickness to one side of x = 0: the first plate's axis starts
    // at −10 and the second's at +10.
    QVERIFY(near(s.host().element(first.plateElementId())->start, {-10, 0, 0}));
    ISyAPI3DElementIDList *secondParts = second.createInHost();
    QVERIFY(near(s.host().element(second.plateElementId())->start, {10, 0, 0}));
    // Listed column by column with two rows each, so indices 0 and 2 are the first bolts of the
    // two columns.
    const QVector<Fastener> bolts = fastenersOf(s.host(), secondParts);
    QCOMPARE(bolts.size(), 4);
    for (const Fastener &b : bolts) {
        // 2·tp long, from the second plate's outer face through both plates.
        QCOMPARE(b.first.x, 20.0);
        QCOMPARE(b.second.x, -20.0);
    }
    QCOMPARE(bolts.at(0).first.y, -50.0); // centred: half of the 100 pitch either side
    QCOMPARE(bolts.at(2).first.y, 50.0);
}

void TestEndPlateParts::boltsPassedToHostOnlyWithUserLength()
{
    // With a user length of 0 no bolt reaches processPlacedElement. With 60, every created part
    // except the plate does.
    for (const double userLength : {0.0, 60.0}) {
        SceneBuilder s = scene();
        Platine plate(s.factory(), 0, 0, 1, 200, 20, 1000, 11, 0);
        plate.setFasteners(0, 16, 6, userLength, 15);
        const ISyAPI3DElementIDList *parts = plate.createInHost();
        QCOMPARE(s.host().recorder().count("processPlacedElement"), userLength > 0 ? parts->count() - 1 : 0);
    }
}

void TestEndPlateParts::shortPitchListPlacesWhatHasAPitch()
{
    SceneBuilder s = scene();
    Platine plate(s.factory(), 0, 0, 1, 200, 20, 600, 11, 0);
    plate.setFasteners(0, 16, 6, 0, 15);
    // Read as 3 columns of 4 rows. One row pitch leaves 4 − 1 − 1 = 2 rows without a pitch, and no
    // column pitch leaves 3 − 1 = 2 columns without one: the counts the warning must carry.
    plate.setBoltGrid(3, 4);
    plate.setPitches({100}, {});
    // Registered before createInHost, which logs the warning; QTest fails the function if the
    // expected message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("End plate \\d+ \\(kind 11\\): 2 bolt rows and 2 columns "
                                                          "have no pitch"));
    const QVector<Fastener> bolts = fastenersOf(s.host(), plate.createInHost());
    // Only the first column's two pitched rows are placed. z 526 is 74 below the 600 top edge, the
    // same offset as on the 1000 plate above, and 426 is one 100 pitch lower.
    QCOMPARE(bolts.size(), 2);
    QCOMPARE(bolts.at(0).first.z, 526.0);
    QCOMPARE(bolts.at(1).first.z, 426.0);
}

void TestEndPlateParts::basePlateRods_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QVector<double>>("xs"); // the rods' x in placement order, y alternating -150, +150
    QTest::newRow("two on the centre line") << 0 << QVector<double>{0, 0};
    // The corners lie at x ±240, which is half the 600 length less e1 60. The inner rods of layout
    // 2 lie at ±120, the second pitch, and y ±150 is half the 300 pitch.
    QTest::newRow("four near the corners") << 1 << QVector<double>{-240, -240, 240, 240};
    QTest::newRow("four corners and four inner")
        << 2 << QVector<double>{-240, -240, 240, 240, -120, -120, 120, 120};
}

void TestEndPlateParts::basePlateRods()
{
    QFETCH(int, layout);
    QFETCH(QVector<double>, xs);
    SceneBuilder s = scene();
    // Kind 1, 400 wide, 30 thick and 600 long; the last argument selects the rod layout of the
    // row.
    Platine plate(s.factory(), 0, 1, 4, 400, 30, 600, 1, layout);
    plate.setFasteners(1, 24, 6, 50, 500);
    plate.setE1(60);
    plate.setPitches({300}, {120});
    ISyAPI3DElementIDList *parts = plate.createInHost();
    const SimElement *p = s.host().element(plate.plateElementId());
    // The base plate lies below z = 0, from −30 up to 0, so its top face is where the rods start.
    QVERIFY(near(p->start, {0, 0, -30}) && near(p->end, {0, 0, 0}));
    const QVector<Fastener> rods = fastenersOf(s.host(), parts);
    QCOMPARE(rods.size(), xs.size());
    for (int i = 0; i < rods.size(); ++i) {
        // Each rod hangs from z 0 down to −530, which is the last setFasteners argument, 500, plus
        // the 30 mm plate.
        const double y = i % 2 == 0 ? -150.0 : 150.0;
        QVERIFY2(near(rods[i].first, {xs[i], y, 0}) && near(rods[i].second, {xs[i], y, -530}),
                 qPrintable(text(rods[i].first) + text(rods[i].second)));
        QCOMPARE(s.host().element(parts->at(i + 1))->name, QStringLiteral("Anchor rod (simple)"));
    }
    // Rods are never handed to processPlacedElement, although a user length of 50 is passed.
    QCOMPARE(s.host().recorder().count("processPlacedElement"), 0);
}

void TestEndPlateParts::basePlateWithoutPitch()
{
    SceneBuilder s = scene();
    Platine plate(s.factory(), 0, 1, 4, 400, 30, 600, 1, 2);
    plate.setFasteners(1, 24, 6, 50, 500);
    // Layout 2 needs the second pitch for its inner rods. With that pitch empty no rod is placed
    // at all, not even the corner ones, and a warning is logged.
    plate.setPitches({300}, {});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Base plate \\d+ has no anchor pitch"));
    ISyAPI3DElementIDList *parts = plate.createInHost();
    QCOMPARE(parts->count(), 1);
    QCOMPARE(parts->at(0), plate.plateElementId());
}

void TestEndPlateParts::fastenerLengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("element");
    QTest::addColumn<double>("length");
    // Types 0 to 2 (bolt and rods) come to 530, which is 500 plus the 30 mm plate. The two washer
    // types come to 515, which is 500 plus half the plate.
    QTest::newRow("bolt") << 0 << "BL M24-2RD-1E" << 530.0;
    QTest::newRow("simple rod") << 1 << "AN M24-1RD-1E" << 530.0;
    QTest::newRow("hooked rod") << 2 << "AN M24-1RD-1E" << 530.0;
    QTest::newRow("circular washer") << 3 << "ANC M24-2RD-3E" << 515.0;
    QTest::newRow("square washer") << 4 << "ANR M24-2RD-3E" << 515.0;
    QTest::newRow("odd diameter") << 4 << "ANR M20-2RD-3E" << 515.0;
}

void TestEndPlateParts::fastenerLengths()
{
    QFETCH(int, type);
    QFETCH(QString, element);
    QFETCH(double, length);
    // With no factory the name and the length are still computed, without any host.
    Platine plate(nullptr, 0, 0, 0, 400, 30, 600, 1, 0);
    // The odd diameter row passes 23 with type 4 yet expects the M20 name.
    plate.setFasteners(type, QTest::currentDataTag() == QByteArray("odd diameter") ? 23 : 24, 6, 0, 500);
    QCOMPARE(plate.elementName(), element);
    QCOMPARE(plate.fastenerLength(), length);
}

void TestEndPlateParts::plateXml()
{
    Platine plate(nullptr, 0, 0, 0, 200, 20, 600, 11, 0);
    plate.setFasteners(0, 22, 7, 0, 15);
    plate.setE1(60);
    plate.setPitches({90, 94}, {120});
    // Sizes are written in metres: 200 mm gives 0.2 and 20 mm gives 0.02.
    QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(plate.writePlateXml(d, p)); }),
             QStringLiteral("<dProp Name=\"EndPlate_bp\">0.2</dProp><dProp Name=\"EndPlate_tp\">0.02</dProp>"));
    // The row pitches 90 and 94 appear as Bolt_p11 and Bolt_p12 and the pitch across, 120, as
    // Bolt_p2, each divided by 1000; e1 60 gives 0.06.
    QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(plate.writeBoltXml(d, p)); }),
             QStringLiteral("<sProp Name=\"Bolt_Diameter\">M22</sProp><sProp Name=\"Bolt_Class\">10.9</sProp>"
                            "<iProp Name=\"Bolt_Nr\">5</iProp><dProp Name=\"Bolt_p2\">0.12</dProp>"
                            "<dProp Name=\"Bolt_e1\">0.06</dProp><dProp Name=\"Bolt_p11\">0.09</dProp>"
                            "<dProp Name=\"Bolt_p12\">0.094</dProp>"));
}

void TestEndPlateParts::stiffenerPlaces_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("angle");
    QTest::addColumn<HostXYZ>("origin");
    QTest::addColumn<HostXYZ>("xAxis");
    QTest::addColumn<bool>("turned");
    const double a = 0.1;
    // a is a turn of 0.1 rad. c and s build the expected origins and axes of the turned kinds.
    const double c = std::cos(a), s = std::sin(a);
    // Plate 20 thick, 600 high; stiffener 12 thick; offset P = (5, 0, 40).
    QTest::newRow("upper column") << 0 << a << HostXYZ{-5, 0, 554} << HostXYZ{-1, 0, 0} << false;
    // Column kinds are not turned. x −5 is the offset 5 less half the 20 mm plate. The lower
    // stiffener sits at z 46 = 40 + 12/2 and the upper at 554 = 600 − 46.
    QTest::newRow("lower column") << 1 << a << HostXYZ{-5, 0, 46} << HostXYZ{-1, 0, 0} << false;
    QTest::newRow("first beam web") << 6 << a << HostXYZ{-20 + c, 0, 40 + s} << HostXYZ{-s, 0, c} << true;
    QTest::newRow("second beam web") << 7 << a << HostXYZ{20 - c, 0, 40 + s} << HostXYZ{s, 0, c} << true;
    QTest::newRow("web plate") << 8 << a << HostXYZ{10 - c, 0, 40 - s} << HostXYZ{-s, 0, c} << true;
    // At angle 0 the web plate still goes through rotateElements (turned is true). Its origin x is
    // 9 = 10 − 1 and its x axis points up z.
    QTest::newRow("web plate, level: turned by 0") << 8 << 0.0 << HostXYZ{9, 0, 40} << HostXYZ{0, 0, 1} << true;
}

void TestEndPlateParts::stiffenerPlaces()
{
    QFETCH(int, kind);
    QFETCH(double, angle);
    QFETCH(HostXYZ, origin);
    QFETCH(HostXYZ, xAxis);
    QFETCH(bool, turned);
    SceneBuilder s = scene();
    Platine plate(s.factory(), 0, 0, 1, 200, 20, 600, 11, 0);
    Raidisseur stiffener(s.factory(), 3, 9, 150, 280, 12, kind);
    // Placed against the plate at offset (5, 0, 40), turned by the row's angle.
    ISyAPI3DElementIDList *list = stiffener.createInHost(plate, {5, 0, 40}, angle);
    // One element per stiffener.
    QCOMPARE(list->count(), 1);
    const SimElement *e = s.host().element(list->at(0));
    QVERIFY2(near(e->start, origin), qPrintable(text(e->start)));
    QVERIFY2(near(e->xAxis, xAxis), qPrintable(text(e->xAxis)));
    // Length 280, width 150 and thickness 12, as passed to the constructor.
    QCOMPARE(s.host().length(e->id), 280.0);
    QCOMPARE(e->width, 150.0);
    QCOMPARE(e->height, 12.0);
    QCOMPARE(e->name, QStringLiteral("Stiffener"));
    QCOMPARE(e->color, 9);
    QCOMPARE(s.host().materialName(e->material), QStringLiteral("Acier S420"));
    // Only kinds 6, 7 and 8 are rotated, once each.
    QCOMPARE(s.host().recorder().count("rotateElements"), turned ? 1 : 0);
}

void TestEndPlateParts::stiffenerOfUnknownKind()
{
    SceneBuilder s = scene();
    Platine plate(s.factory(), 0, 0, 1, 200, 20, 600, 11, 0);
    // Kind 4 is none of the kinds that stiffenerPlaces places.
    Raidisseur stiffener(s.factory(), 0, 9, 150, 280, 12, 4);
    // An empty list comes back and nothing is created in the host.
    QCOMPARE(stiffener.createInHost(plate, {}, 0.0)->count(), 0);
    QVERIFY(s.host().elements().empty());
}

void TestEndPlateParts::stiffenerXml_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("xml");
    // Thicknesses go out in metres. Kind 1 with thickness 0 writes False and no thickness, kinds 6
    // and 7 both write Stiff_In and tsb, and kind 8 writes nothing while writeXml still succeeds.
    QTest::newRow("upper") << 0 << 12.0 << "<bProp Name=\"Stiff_Up\">True</bProp><dProp Name=\"tcru\">0.012</dProp>";
    QTest::newRow("lower") << 1 << 10.0 << "<bProp Name=\"Stiff_Dn\">True</bProp><dProp Name=\"tcrd\">0.01</dProp>";
    QTest::newRow("lower, no thickness") << 1 << 0.0 << "<bProp Name=\"Stiff_Dn\">False</bProp>";
    QTest::newRow("first beam") << 6 << 8.0 << "<bProp Name=\"Stiff_In\">True</bProp><dProp Name=\"tsb\">0.008</dProp>";
    QTest::newRow("second beam") << 7 << 8.0 << "<bProp Name=\"Stiff_In\">True</bProp><dProp Name=\"tsb\">0.008</dProp>";
    QTest::newRow("web plate") << 8 << 8.0 << "";
}

void TestEndPlateParts::stiffenerXml()
{
    QFETCH(int, kind);
    QFETCH(double, t);
    SceneBuilder s = scene();
    const Raidisseur stiffener(s.factory(), 0, 1, 150, 280, t, kind);
    // QTEST compares the written text with the xml column of the current row.
    QTEST(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(stiffener.writeXml(d, p)); }), "xml");
}

QTEST_MAIN(TestEndPlateParts)
#include "tst_endplateparts.moc"
