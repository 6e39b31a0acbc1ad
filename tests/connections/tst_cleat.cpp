// One cleat of a cleated joint built in the simulated host: the legs read from the angle's
// name, the angle as a section or as two plates, an angle the host could not finish removed, the
// bolt rows of both kinds and the bolt properties.

#include "connections/Cleat.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The catalogue id of the test angle, and its host spelling as hostProfileName gives for family
// 11.
const QString kEqualAngle = QStringLiteral("L 80 X 80 X 10");
const QString kEqualAngleInHost = QStringLiteral("LNP 80.10");

struct Bolt
{
    // Start and end points of one placed bolt, compared one by one with near.
    HostXYZ first;
    HostXYZ second;
};

// The bolts of a result list (every element placed from a standard element), in order.
QVector<Bolt> boltsOf(const SimHost &host, const ISyAPI3DElementIDList *list)
{
    QVector<Bolt> bolts;
    for (int i = 0; i < list->count(); ++i) {
        const SimElement *e = host.element(list->at(i));
        // Only elements placed from a standard element count as bolts, so the angle or its plates
        // are skipped, as is any id the host does not know.
        if (e && !e->standardElementName.isEmpty())
            bolts.append({e->start, e->end});
    }
    return bolts;
}

bool near(const HostXYZ &a, const HostXYZ &b)
{
    // Equal within 1e-6 on each axis, not by distance.
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
}

QString text(const HostXYZ &p) { return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z); }

// A cleat of the equal angle, 200 long, its top 30 below the origin's level.
std::unique_ptr<Cleat> equalCleat(SceneBuilder &s, int kind, bool reversed = false)
{
    // Family 11 matches kEqualAngle. The 5 is the colour angleAsSection reads back from the angle.
    return std::make_unique<Cleat>(s.factory(), 0, 2, 5, 11, kEqualAngle, 30.0, 10.0, 200.0, reversed, kind);
}

} // namespace

// Lets QVector<Bolt> serve as a QTest data column.
Q_DECLARE_METATYPE(Bolt)

class TestCleat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileParsing_data();
    void profileParsing();
    void boltElementName_data();
    void boltElementName();
    void boltRows_data();
    void boltRows();
    void angleAsSection();
    void unknownSectionGivesTwoPlates();
    void unfinishedAngleIsRemoved();
    void boltXml();

private:
    QTemporaryDir m_temp;
};

void TestCleat::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Points TMPDIR at a folder removed along with the fixture.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestCleat::profileParsing_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("t");
    QTest::newRow("equal") << 11 << kEqualAngle << false << kEqualAngleInHost << 80.0 << 80.0 << 10.0;
    QTest::newRow("equal reversed") << 11 << kEqualAngle << true << kEqualAngleInHost << 80.0 << 80.0 << 10.0;
    QTest::newRow("unequal") << 12 << "L 100 X 50 X 8" << false << "LNPL 100.50.8" << 100.0 << 50.0 << 8.0;
    // Reversed swaps the legs, so the unequal angle reads a = 50 and b = 100.
    QTest::newRow("unequal reversed") << 12 << "L 100 X 50 X 8" << true << "LNPL 100.50.8" << 50.0 << 100.0 << 8.0;
    // A thickness with a decimal point makes four dot parts. The host name is still built, but the
    // legs read 100 and 100 and the thickness 0.
    QTest::newRow("four parts") << 12 << "L 100 X 50 X 8.5" << false << "LNPL 100.50.8.5" << 100.0 << 100.0 << 0.0;
}

void TestCleat::profileParsing()
{
    QFETCH(int, family);
    QFETCH(QString, name);
    QFETCH(bool, reversed);
    SceneBuilder s = scene();
    // The cleat is only constructed and never created in the host, so only name parsing is
    // checked.
    const Cleat cleat(s.factory(), 0, 0, 1, family, name, 0.0, 10.0, 100.0, reversed, 9);
    QTEST(cleat.hostProfileName(), "hostName");
    QTEST(cleat.legAlongWeb(), "a");
    QTEST(cleat.legOnSupport(), "b");
    QTEST(cleat.thickness(), "t");
}

void TestCleat::boltElementName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QString>("name");
    QTest::newRow("bolt M18") << 0 << 18 << "BL M18-2RD-1E";
    QTest::newRow("bolt M16") << 0 << 16 << "BL M16-2RD-1E";
    // Diameters outside the table fall back to M18 for bolts and for anchor rods alike, while type
    // 2 gives an empty name.
    QTest::newRow("bolt outside the table") << 0 << 19 << "BL M18-2RD-1E";
    QTest::newRow("anchor rod M24") << 1 << 24 << "AN M24-1RD-1E";
    QTest::newRow("anchor rod outside the table") << 1 << 25 << "AN M18-1RD-1E";
    QTest::newRow("other type keeps the name") << 2 << 16 << "";
}

void TestCleat::boltElementName()
{
    QFETCH(int, type);
    QFETCH(int, diameter);
    SceneBuilder s = scene();
    Cleat cleat(s.factory(), 0, 0, 1, 11, kEqualAngle, 0.0, 10.0, 100.0, false, 10);
    cleat.setBolt(type, diameter, 6, 8.0, 12.0);
    QTEST(cleat.boltElementName(), "name");
}

void TestCleat::boltRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<Bolt>>("bolts");
    // Origin (0, -4, 500): top at 470; rows at 470 - 20 - i 74; web bolts at x = 80 - 30.
    const QVector<double> z = {450.0, 376.0, 302.0, 228.0, 154.0};
    QVector<Bolt> web, support9, support10;
    for (double level : z) {
        // Web bolts cross y from -14 to 14 at x = 50. Support bolts run along x from 10 to -12, at
        // y = -37 for kind 9 and y = 37 for kind 10, with the same origin.
        web.append(Bolt{{50.0, -14.0, level}, {50.0, 14.0, level}});
        support9.append(Bolt{{10.0, -37.0, level}, {-12.0, -37.0, level}});
        support10.append(Bolt{{10.0, 37.0, level}, {-12.0, 37.0, level}});
    }
    // Kind 9 lists all web bolts before all support bolts, not row by row.
    QTest::newRow("kind 9: web bolts, then support bolts") << 9 << 5 << (web + support9);
    QTest::newRow("kind 10: support bolts only") << 10 << 5 << support10;
    QTest::newRow("kind 9, two rows") << 9 << 2 << (web.mid(0, 2) + support9.mid(0, 2));
    QTest::newRow("kind 9, no row") << 9 << 0 << QVector<Bolt>();
    QTest::newRow("kind 10, no row") << 10 << 0 << QVector<Bolt>();
}

void TestCleat::boltRows()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(QVector<Bolt>, bolts);
    SceneBuilder s = scene();
    s.host().defineSection(kEqualAngleInHost, 80, 80);
    auto cleat = equalCleat(s, kind);
    cleat->setBolt(0, 16, 6, 8.0, 12.0);
    cleat->setBoltCount(rows);
    const ISyAPI3DElementIDList *result = cleat->createInHost({0.0, -4.0, 500.0});
    // The angle comes first in the result, followed by one element per bolt.
    QCOMPARE(result->at(0), cleat->angleElementId());
    QCOMPARE(result->count(), 1 + bolts.size());
    const QVector<Bolt> placed = boltsOf(s.host(), result);
    QCOMPARE(placed.size(), bolts.size());
    for (int i = 0; i < bolts.size(); ++i) {
        QVERIFY2(near(placed.at(i).first, bolts.at(i).first), qPrintable(QString::number(i) + text(placed.at(i).first)));
        QVERIFY2(near(placed.at(i).second, bolts.at(i).second), qPrintable(QString::number(i) + text(placed.at(i).second)));
    }
    for (int i = 1; i < result->count(); ++i)
        QCOMPARE(s.host().element(result->at(i))->standardElementName, QStringLiteral("BL M16-2RD-1E"));
}

void TestCleat::angleAsSection()
{
    // Kind 9 not reversed: the section runs up from the bottom of the cleat, its legs along x,
    // then moves by (a/2, -b/2, 0).
    SceneBuilder s = scene();
    s.host().defineSection(kEqualAngleInHost, 80, 80);
    auto cleat = equalCleat(s, 9);
    cleat->setBoltCount(0);
    const ISyAPI3DElementIDList *result = cleat->createInHost({0.0, -4.0, 500.0});
    QCOMPARE(result->count(), 1);
    QVERIFY(s.host().recorder().operations().contains(
        QStringLiteral("ISyAPI3DElementController::createSectionElement")));
    const SimElement *angle = s.host().element(result->at(0));
    // The legs are 80 and 80, so the move is (40, -40, 0). From origin y = -4 that gives y = -44.
    // The bottom is 470 - 200 = 270, with the top at 470.
    QVERIFY(near(angle->start, {40.0, -44.0, 270.0}));
    QVERIFY(near(angle->end, {40.0, -44.0, 470.0}));
    QCOMPARE(angle->name, CTranslate::instance()->cleatPart);
    QCOMPARE(angle->color, 5);
    QCOMPARE(s.host().materialName(angle->material), QStringLiteral("Acier S355"));

    // The other kind reversed: up from the bottom, its second axis along +y, moved by (a/2, b/2, 0).
    auto second = equalCleat(s, 10, true);
    second->setBoltCount(0);
    const SimElement *other = s.host().element(second->createInHost({0.0, 4.0, 500.0})->at(0));
    // y = 4 + 80/2 = 44, on the other side from the first cleat.
    QVERIFY2(near(other->start, {40.0, 44.0, 270.0}), qPrintable(text(other->start)));
}

void TestCleat::unknownSectionGivesTwoPlates()
{
    // No section is defined for the host name, so the angle is built from two plates.
    SceneBuilder s = scene();
    auto cleat = equalCleat(s, 10);
    cleat->setBolt(0, 16, 6, 8.0, 12.0);
    cleat->setBoltCount(1);
    const ISyAPI3DElementIDList *result = cleat->createInHost({0.0, 4.0, 500.0});
    QCOMPARE(result->count(), 2);
    const SimElement *angle = s.host().element(result->at(0));
    // The joined solid takes the host spelling as its name.
    QCOMPARE(angle->name, kEqualAngleInHost);
    QCOMPARE(angle->color, 5);
    // The two legs joined: one solid over both, the plates themselves gone.
    QCOMPARE(s.host().recorder().operations().filter(QStringLiteral("createRectangularPanel")).size(), 2);
    // The joined angle and the one bolt are all that remain.
    QCOMPARE(s.host().elements().size(), std::size_t(2));
    QCOMPARE(std::round(angle->width * angle->height), 80.0 * 80.0);
}

void TestCleat::unfinishedAngleIsRemoved()
{
    SceneBuilder s = scene();
    // Defined with a trailing 0, the section is created once but the host does not finish it.
    s.host().defineSection(kEqualAngleInHost, 80, 80, 0);
    auto cleat = equalCleat(s, 9);
    cleat->setBolt(0, 16, 6, 8.0, 12.0);
    cleat->setBoltCount(2);
    const ISyAPI3DElementIDList *result = cleat->createInHost({0.0, -4.0, 500.0});
    // The bolts are placed; the angle the host could not finish is not left in the model.
    QCOMPARE(result->count(), 4);
    QCOMPARE(boltsOf(s.host(), result).size(), 4);
    // An id of 0 marks that the cleat holds no angle.
    QCOMPARE(cleat->angleElementId(), SyElementId(0));
    // Only the four bolts of the two rows are left in the model.
    QCOMPARE(s.host().elements().size(), std::size_t(4));
    QCOMPARE(s.host().recorder().count(QStringLiteral("createSectionElement")), 1);
    // The removed angle is never moved into place.
    QVERIFY(!s.host().recorder().operations().contains(QStringLiteral("ISyAPI3DElementController::moveElements")));
}

void TestCleat::boltXml()
{
    SceneBuilder s = scene();
    Cleat cleat(s.factory(), 0, 0, 1, 11, kEqualAngle, 0.0, 10.0, 100.0, false, 9);
    cleat.setBolt(0, 16, 6, 8.0, 12.0);
    cleat.setBoltCount(4);
    cleat.setBoltPitches(70.0, 90.0);
    cleat.setBoltEdgeDistances(25.0, 35.0);
    // Lengths are written in metres: 70 gives 0.07 and 25 gives 0.025. The order is diameter,
    // class, count, p1, e1, p2, e2.
    QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(cleat.writeBoltXml(d, p)); }),
             QStringLiteral("<sProp Name=\"Bolt_Diameter\">M16</sProp><sProp Name=\"Bolt_Class\">8.8</sProp>"
                            "<iProp Name=\"Bolt_Nr\">4</iProp><dProp Name=\"Bolt_p1\">0.07</dProp>"
                            "<dProp Name=\"Bolt_e1\">0.025</dProp><dProp Name=\"Bolt_p2\">0.09</dProp>"
                            "<dProp Name=\"Bolt_e2\">0.035</dProp>"));
}

QTEST_MAIN(TestCleat)
#include "tst_cleat.moc"
