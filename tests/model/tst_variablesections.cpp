// Cross sections along a variable element: the compactness test and the depth samples measured
// on the side outline, in either order of its points.
#include "model/Section.h"
#include "model/StudyScope.h"
#include "model/VariableElementSections.h"

#include "support/SceneBuilder.h"

#include <QTest>

#include <array>
#include <cmath>
#include <memory>

using Profile = QVector<std::array<double, 2>>;

Q_DECLARE_METATYPE(Profile)

namespace {

// The sections of a call, deleted with the holder.
struct Sections
{
    QList<Section *> list;
    ~Sections() { qDeleteAll(list); }
};

// An element along global x (local axes = global axes) with this side profile in x-z.
SceneBuilder beamWithProfile(const Profile &profile, double width, double height, bool clockwise)
{
    double length = 0.0;
    for (const auto &p : profile)
        length = std::max(length, p[0]);
    SceneBuilder s = scene().beam().from(0, 0, 0).to(length, 0, 0).section(width, height).sideProfile(profile).add();
    s.host().element(s.lastId())->clockwiseProfileOutline = clockwise;
    return s;
}

bool near(const HostXYZ &p, double x, double y, double z, double tolerance = 1e-6)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance && std::fabs(p.z - z) <= tolerance;
}

} // namespace

class TestVariableSections : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void compactElement_data();
    void compactElement();
    void compactWithoutElement();
    void rectangleGivesItsTwoEnds_data();
    void rectangleGivesItsTwoEnds();
    void taperedElement_data();
    void taperedElement();
    void depthBounds_data();
    void depthBounds();
    void closingEdgeUpdatesTheFirstPoint();
    void droppedEndSectionsAreReleased();
    void noOutlineGivesNothing();
};

void TestVariableSections::init()
{
    StudyScope::resetCounters();
}

void TestVariableSections::compactElement_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("compact");
    // Volume 80,000,000: (80,000,000 - 2,000,000) / 80,000,000 = 0.975.
    QTest::newRow("prism") << Profile{{0, 0}, {4000, 0}, {4000, 200}, {0, 200}} << 100.0 << true;
    // Volume 60,000,000: 78,000,000 / 60,000,000 = 1.3.
    QTest::newRow("tapered to half") << Profile{{0, 0}, {4000, 0}, {4000, 100}, {0, 200}} << 100.0 << false;
    QTest::newRow("no volume") << Profile{{0, 0}, {4000, 0}, {4000, 200}, {0, 200}} << 0.0 << true;
}

void TestVariableSections::compactElement()
{
    QFETCH(Profile, profile);
    QFETCH(double, width);
    QFETCH(bool, compact);
    SceneBuilder s = beamWithProfile(profile, width, 200, false);
    QCOMPARE(isCompactElement(s.factory()->getGeometryController(), s.lastId()), compact);
}

void TestVariableSections::compactWithoutElement()
{
    SceneBuilder s = beamWithProfile({{0, 0}, {4000, 0}, {4000, 100}, {0, 200}}, 100, 200, false);
    QVERIFY(isCompactElement(nullptr, s.lastId()));
    QVERIFY(isCompactElement(s.factory()->getGeometryController(), SyElementId(-1)));
}

void TestVariableSections::rectangleGivesItsTwoEnds_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::newRow("counter-clockwise") << false;
    QTest::newRow("clockwise") << true;
}

void TestVariableSections::rectangleGivesItsTwoEnds()
{
    QFETCH(bool, clockwise);
    SceneBuilder s = beamWithProfile({{0, 0}, {4000, 0}, {4000, 200}, {0, 200}}, 100, 200, clockwise);
    Sections sections{crossSectionsAlongElement(s.factory(), s.lastId())};
    QCOMPARE(sections.list.size(), 2);
    // The side face lies at y = -width / 2.
    QVERIFY(near(sections.list.at(0)->position(), 0, -50, 100));
    QVERIFY(near(sections.list.at(1)->position(), 4000, -50, 100));
    for (const Section *section : qAsConst(sections.list)) {
        QCOMPARE(section->getHeight(), 200.0);
        QCOMPARE(section->getHeightEnd(), 200.0);
        // Filled from the element as every section is.
        QCOMPARE(section->getWidth(), 100.0);
        QCOMPARE(section->sectionType(), 3);
    }
}

void TestVariableSections::taperedElement_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QVector<double>>("heights");
    QTest::addColumn<QVector<double>>("xs");

    const Profile tapered{{0, 0}, {4000, 0}, {4000, 500}, {0, 300}};
    QTest::newRow("tapered") << tapered << false << QVector<double>{300, 500} << QVector<double>{0, 4000};
    QTest::newRow("tapered, clockwise") << tapered << true << QVector<double>{300, 500} << QVector<double>{0, 4000};
    // A ridge point on the top edge measures an inner depth onto the bottom edge.
    const Profile ridge{{0, 0}, {4000, 0}, {4000, 500}, {2000, 450}, {0, 300}};
    QTest::newRow("inner depth") << ridge << false << QVector<double>{300, 450, 500} << QVector<double>{0, 2000, 4000};
    QTest::newRow("inner depth, clockwise")
        << ridge << true << QVector<double>{300, 450, 500} << QVector<double>{0, 2000, 4000};
    // An inner point lying on a straight top edge measures what the ends do there.
    const Profile straight{{0, 0}, {4000, 0}, {4000, 500}, {2000, 400}, {0, 300}};
    QTest::newRow("inner depth on a straight taper")
        << straight << false << QVector<double>{300, 400, 500} << QVector<double>{0, 2000, 4000};
}

void TestVariableSections::taperedElement()
{
    QFETCH(Profile, profile);
    QFETCH(bool, clockwise);
    QFETCH(QVector<double>, heights);
    QFETCH(QVector<double>, xs);
    SceneBuilder s = beamWithProfile(profile, 100, 500, clockwise);
    Sections sections{crossSectionsAlongElement(s.factory(), s.lastId())};
    QVector<double> measured, positions;
    for (const Section *section : qAsConst(sections.list)) {
        measured.append(section->getHeight());
        positions.append(section->position().x);
        QCOMPARE(section->position().z, section->getHeight() / 2.0);
    }
    QCOMPARE(measured, heights);
    QCOMPARE(positions, xs);
}

void TestVariableSections::depthBounds_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<int>("count");
    QTest::newRow("10 counts") << 10.0 << 2;
    QTest::newRow("9 is ignored") << 9.0 << 0;
}

void TestVariableSections::depthBounds()
{
    QFETCH(double, depth);
    QFETCH(int, count);
    // A thin plate of an element 200 high: only the bounds of the depth decide.
    SceneBuilder s = beamWithProfile({{0, 0}, {4000, 0}, {4000, depth}, {0, depth}}, 100, 200, false);
    Sections sections{crossSectionsAlongElement(s.factory(), s.lastId())};
    QCOMPARE(sections.list.size(), count);
    for (const Section *section : qAsConst(sections.list))
        QCOMPARE(section->getHeight(), depth);
}

void TestVariableSections::closingEdgeUpdatesTheFirstPoint()
{
    // The outline starts at the low point of a V-shaped underside: its first edge and the closing
    // edge both measure a depth there, tilted the two ways.
    SceneBuilder s = beamWithProfile({{2000, -50}, {4000, 0}, {4000, 200}, {0, 200}, {0, 0}}, 100, 260, false);
    Sections sections{crossSectionsAlongElement(s.factory(), s.lastId())};
    QCOMPARE(sections.list.size(), 3);
    const Section *low = sections.list.at(1);
    QCOMPARE(low->getHeight(), 250.0);
    QCOMPARE(low->getHeightEnd(), 250.0);
    QVERIFY(std::fabs(low->position().x - 1996.875) < 1e-3);
    QVERIFY(std::fabs(low->endPosition().x - 2003.125) < 1e-3);
    QVERIFY(std::fabs(low->endPosition().z - 75) < 1e-9);
}

void TestVariableSections::droppedEndSectionsAreReleased()
{
    // A kink near the start: the sample at the start lies closer to a turning neighbour than the
    // mean depth and is dropped.
    SceneBuilder s = beamWithProfile({{0, 0}, {4000, 0}, {4000, 500}, {100, 320}, {0, 300}}, 100, 500, false);
    Sections sections{crossSectionsAlongElement(s.factory(), s.lastId())};
    QCOMPARE(sections.list.size(), 2);
    QCOMPARE(sections.list.at(0)->getHeight(), 320.0);
    QCOMPARE(sections.list.at(1)->getHeight(), 500.0);
    QVERIFY(near(sections.list.at(0)->position(), 100, -50, 160));

    // No live table's id is handed out again.
    const std::unique_ptr<Section> later = std::make_unique<Section>(0);
    for (const Section *section : qAsConst(sections.list))
        QVERIFY(section->id() != later->id());
}

void TestVariableSections::noOutlineGivesNothing()
{
    SceneBuilder s = scene().line().from(0, 0, 0).to(1000, 0, 0).add();
    QVERIFY(crossSectionsAlongElement(s.factory(), s.lastId()).isEmpty());
    QVERIFY(crossSectionsAlongElement(s.factory(), 4711).isEmpty());
}

QTEST_MAIN(TestVariableSections)
#include "tst_variablesections.moc"
