// The bracing model: wall outlines, openings and their dimensions, storeys, and the study files
// of the two bracing studies, on simulated walls.

#include "eskol/BracingOpening.h"
#include "eskol/BracingWall.h"
#include "eskol/CvtLevel.h"
#include "eskol/StudyExpress_BracingCvt.h"
#include "eskol/StudyExpress_BracingWall.h"
#include "foundation/services/XmlDocument.h"
#include "simhost/SimHost.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"
#include "support/SceneElementBuilder.h"

#include <QTest>

#include <array>
#include <cmath>
#include <memory>

namespace {

using Profile = QVector<std::array<double, 2>>;

// Corners in order from the foot at the origin: the first coordinate runs along the wall and the
// second is the height, so rectangle(4000, 2500) gives (0,0), (4000,0), (4000,2500), (0,2500).
Profile rectangle(double length, double height)
{
    return {{0, 0}, {length, 0}, {length, height}, {0, height}};
}

// A wall 160 thick along x from the point, its side profile standing on the point's height.
SyElementId addWall(const SceneBuilder &scene, const HostXYZ &from, const Profile &profile)
{
    // Length and height are the largest first and second coordinates of the profile, so a gable
    // peaking at 4500 over a 4000 run gives length 4000 and height 4500; a profile is taken to
    // start at 0.
    double length = 0.0;
    double height = 0.0;
    for (const auto &p : profile) {
        length = std::max(length, p[0]);
        height = std::max(height, p[1]);
    }
    // The wall runs along x by the profile's length from the given point, 160 thick and as high as
    // the profile's top, so its side outline sits in the plane y = from.y.
    return scene.wall().from(from).to(HostXYZ{from.x + length, from.y, from.z}).section(160, height)
        .sideProfile(profile).addId();
}

// An opening of the wall along x at y = 0: its start along the wall, its sill, its width and height.
SyElementId addOpening(const SceneBuilder &scene, double start, double sill, const Profile &profile,
                       double thickness = 160)
{
    // Extent found as for a wall: the largest first and second coordinates of the profile.
    double length = 0.0;
    double height = 0.0;
    for (const auto &p : profile) {
        length = std::max(length, p[0]);
        height = std::max(height, p[1]);
    }
    // The opening spans x from start to start + length at y = 0 with its base at the sill, so it
    // only lines up with a wall built along x through y = 0.
    return scene.opening().from(start, 0, sill).to(start + length, 0, sill).section(thickness, height)
        .sideProfile(profile).addId();
}

// A scene whose host the studies use.
struct Scene
{
    // Each test builds its own scene, so elements and recorded host calls never carry over between
    // rows.
    SceneBuilder builder;
    // Registers the builder's factory for EskolBoxStudy so studies made in the test talk to the
    // simulated host; the destructor clears it before the builder member is destroyed, leaving no
    // factory pointing at a dead builder.
    Scene() { EskolBoxStudy::setSessionHostFactory(builder.factory()); }
    ~Scene() { EskolBoxStudy::setSessionHostFactory(nullptr); }
    ISyAPI3DElementIDList *list(const QVector<SyElementId> &ids) const
    {
        // Ids are appended in the order given, which is the order the study receives them.
        ISyAPI3DElementIDList *elements = builder.factory()->createElementIdList();
        for (SyElementId id : ids)
            elements->append(id);
        return elements;
    }
};

} // namespace

// Needed so QTest::addColumn<Profile> and QFETCH can carry a profile as row data.
Q_DECLARE_METATYPE(Profile)

class TestBracing : public QObject
{
    Q_OBJECT

private slots:
    void wallOutlines_data();
    void wallOutlines();
    void openingDimensions_data();
    void openingDimensions();
    void openingsKeptByTheStudy();
    void storeys_data();
    void storeys();
    void studyFiles_data();
    void studyFiles();
    void emptyBracingStudy();
};

void TestBracing::wallOutlines_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("valid");
    // A plain rectangle keeps its 4 corners and its top height 2500.
    QTest::newRow("rectangle") << rectangle(4000, 2500) << 4 << 2500.0 << true;
    // The gable's peak adds a fifth point and raises the outline height to 4500.
    QTest::newRow("gable") << Profile{{0, 0}, {4000, 0}, {4000, 2500}, {2000, 4500}, {0, 2500}} << 5 << 4500.0 << true;
    // A peak only 0.5 above the 2500 eaves is not kept: 4 points and height 2500 are expected.
    QTest::newRow("peak too low") << Profile{{0, 0}, {4000, 0}, {4000, 2500}, {2000, 2500.5}, {0, 2500}} << 4 << 2500.0
                                  << true;
    // A foot rising to z 5 makes the wall invalid, with a single outline point and height 0.
    QTest::newRow("uneven foot") << Profile{{0, 0}, {4000, 5}, {4000, 2500}, {0, 2500}} << 1 << 0.0 << false;
}

void TestBracing::wallOutlines()
{
    QFETCH(Profile, profile);
    QFETCH(int, points);
    QFETCH(double, height);
    QFETCH(bool, valid);
    Scene scene;
    const BracingWall wall(addWall(scene.builder, {0, 0, 0}, profile), scene.builder.factory());
    QCOMPARE(wall.outlineCount(), points);
    QCOMPARE(wall.outlineHeight(), height);
    QCOMPARE(wall.isValid(), valid);
    // Every outline point stays in the wall's plane y = 0, within 1e-6.
    for (int i = 0; i < wall.outlineCount(); ++i)
        QVERIFY(std::fabs(wall.outlinePoint(i)->y) < 1e-6);
    // With four or more points, points 0 and 1 are the foot at z 0 and points 2 and 3 the eaves at
    // 2500, so a gable's peak comes after them; the base length is the full 4000 run.
    if (points >= 4) {
        QCOMPARE(wall.outlinePoint(0)->z, 0.0);
        QCOMPARE(wall.outlinePoint(1)->z, 0.0);
        QCOMPARE(wall.baseLength(), 4000.0);
        QCOMPARE(wall.outlinePoint(2)->z, 2500.0);
        QCOMPARE(wall.outlinePoint(3)->z, 2500.0);
    }
}

// Openings of a wall 4000 long and 2500 high standing on z = 0.
void TestBracing::openingDimensions_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sill");
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("topHeight");
    // A sill at 0 gives type 1; the distance is the start along the wall, 1000, and the top height
    // is sill plus height, 0 + 2100.
    QTest::newRow("door") << 1000.0 << 0.0 << rectangle(900, 2100) << 1 << 900.0 << 2100.0 << 1000.0 << 2100.0;
    // A raised sill gives type 0, and the top height is 900 + 1000 = 1900.
    QTest::newRow("window") << 500.0 << 900.0 << rectangle(1200, 1000) << 0 << 1200.0 << 1000.0 << 500.0 << 1900.0;
    // The distance drops the rise of the cut top height, 999, from the sill's 1000 away.
    QTest::newRow("near the top") << 500.0 << 1000.0 << rectangle(1200, 1490) << 0 << 1200.0 << 1490.0
                                  << std::sqrt(500.0 * 500.0 + 1000.0 * 1000.0 - 999.0 * 999.0) << 2489.0;
    // Starting 5 from the wall's start, the opening is measured 11 from it, while its width stays
    // 900.
    QTest::newRow("near the start") << 5.0 << 0.0 << rectangle(900, 2100) << 1 << 900.0 << 2100.0 << 11.0 << 2100.0;
    // Ending at 3000 + 995 = 3995, 5 short of the wall's end: the width is cut to 4000 - 11 - 3000
    // = 989, so openings are kept 11 from either end.
    QTest::newRow("near the end") << 3000.0 << 0.0 << rectangle(995, 2100) << 1 << 989.0 << 2100.0 << 3000.0 << 2100.0;
}

void TestBracing::openingDimensions()
{
    QFETCH(double, start);
    QFETCH(double, sill);
    QFETCH(Profile, profile);
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, distance);
    QFETCH(double, topHeight);
    Scene scene;
    const BracingWall wall(addWall(scene.builder, {0, 0, 0}, rectangle(4000, 2500)), scene.builder.factory());
    BracingOpening opening(addOpening(scene.builder, start, sill, profile), scene.builder.factory());
    // liesInWall must hold for the opening to be measured against this wall by computeDimensions.
    QVERIFY(opening.liesInWall(&wall));
    opening.computeDimensions(&wall);
    QCOMPARE(opening.openingType(), type);
    QCOMPARE(opening.width(), width);
    QCOMPARE(opening.height(), height);
    QCOMPARE(opening.distance(), distance);
    QCOMPARE(opening.topHeight(), topHeight);
}

void TestBracing::openingsKeptByTheStudy()
{
    Scene scene;
    const SceneBuilder &s = scene.builder;
    const SyElementId wall = addWall(s, {0, 0, 0}, rectangle(4000, 2500));
    const SyElementId door = addOpening(s, 1000, 0, rectangle(900, 2100));
    // Starts at 1500, inside the door's span 1000 to 1900, so the door and this opening overlap.
    const SyElementId overlapping = addOpening(s, 1500, 0, rectangle(900, 1000));
    // Its sill is not level: its outline has a single point (first, so no kept opening hides it).
    const SyElementId slanted = addOpening(s, 2500, 0, Profile{{0, 0}, {400, 50}, {400, 1000}, {0, 1000}});
    // A slot 5 thick ending at the wall's end: kept 11 mm from it, nothing of its width is left.
    const SyElementId sliver = addOpening(s, 3990, 0, rectangle(10, 2100), 5);
    // Starts at 5000, past the wall's end at 4000.
    const SyElementId outside = addOpening(s, 5000, 0, rectangle(900, 2100));
    StudyExpress_BracingCvt study(nullptr, 0, QStringLiteral("Bracing"), QStringLiteral("6"), QString());
    study.buildModel(scene.list({wall, slanted, door, overlapping, sliver, outside}));
    // Of the five openings only the door is kept, both in the study's list and in the wall's own
    // list.
    QCOMPARE(study.bracingWalls().size(), 1);
    QStringList kept;
    for (const BracingOpening *opening : study.bracingOpenings())
        kept << QString::number(opening->elementId());
    QCOMPARE(kept, QStringList{QString::number(door)});
    QCOMPARE(study.bracingWalls().first()->openings().size(), 1);
}

// A wall on z = 0, 2500 high, and a second wall whose foot and height the row gives.
void TestBracing::storeys_data()
{
    QTest::addColumn<double>("foot");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("storeys");
    QTest::addColumn<double>("firstTop");
    // Feet at 0 and 250 share one storey, whose top stays at the first wall's 2500.
    QTest::newRow("feet 0 and 250") << 250.0 << 2450.0 << 1 << 2500.0;
    // A taller wall standing on the same floor does not raise the first storey's top.
    QTest::newRow("taller wall beside") << 0.0 << 2700.0 << 1 << 2500.0;
    // A wall 100 above the first wall's top, only 100 high, still gives one storey.
    QTest::newRow("above, within reach of the top") << 2600.0 << 100.0 << 1 << 2500.0;
    // Same foot as the row before but 2500 high: the second wall makes a second storey.
    QTest::newRow("above") << 2600.0 << 2500.0 << 2 << 2500.0;
}

void TestBracing::storeys()
{
    QFETCH(double, foot);
    QFETCH(double, height);
    QFETCH(int, storeys);
    QFETCH(double, firstTop);
    Scene scene;
    const SyElementId first = addWall(scene.builder, {0, 0, 0}, rectangle(4000, 2500));
    // The second wall stands parallel to the first, 3000 along y from it, at the row's foot.
    const SyElementId second = addWall(scene.builder, {0, 3000, foot}, rectangle(3000, height));
    StudyExpress_BracingCvt study(nullptr, 0, QStringLiteral("Bracing"), QStringLiteral("6"), QString());
    study.buildModel(scene.list({first, second}));
    QCOMPARE(study.levels().size(), storeys);
    // Whatever the second wall, the first storey keeps bottom 0, top 2500 and the name Niveau_0.
    QCOMPARE(study.levels().first()->topZ(), firstTop);
    QCOMPARE(study.levels().first()->bottomZ(), 0.0);
    QCOMPARE(study.levels().first()->name(), QStringLiteral("Niveau_0"));
}

void TestBracing::studyFiles_data()
{
    QTest::addColumn<bool>("manageFloorThickness");
    QTest::addColumn<QString>("firstHeight");
    QTest::addColumn<QString>("upperFoot");
    QTest::addColumn<QString>("upperTop");
    // Without floor thickness the ground level is 2.5 m high and the upper wall is put at 2.5, so
    // its top is 2.5 + 2.5 = 5.
    QTest::newRow("storeys stacked") << false << "2.5" << "2.5" << "5";
    // With floor thickness the ground level reaches the upper wall's real foot, 2.7 m, and that
    // wall keeps its foot at 2.7 and top at 5.2.
    QTest::newRow("floor thickness kept") << true << "2.7" << "2.7" << "5.2";
}

void TestBracing::studyFiles()
{
    QFETCH(bool, manageFloorThickness);
    QFETCH(QString, firstHeight);
    QFETCH(QString, upperFoot);
    QFETCH(QString, upperTop);
    Scene scene;
    const SceneBuilder &s = scene.builder;
    const SyElementId ground = addWall(s, {1000, 0, 0}, rectangle(4000, 2500));
    const SyElementId door = addOpening(s, 2000, 0, rectangle(900, 2100));
    const SyElementId upper = addWall(s, {0, 0, 2700}, rectangle(3000, 2500));
    // The simulated host's script picks the ground wall, the door and the upper wall, which
    // updateStudy collects as the three study elements.
    s.host().script().pick({ground, door, upper});
    StudyExpress_BracingCvt study(nullptr, 0, QStringLiteral("Bracing"), QStringLiteral("6"), QString());
    study.setManageFloorThickness(manageFloorThickness);
    // Starts true so the check below shows updateStudy set it to false.
    bool cancelled = true;
    QVERIFY(study.updateStudy(&cancelled));
    QVERIFY(!cancelled);
    QCOMPARE(study.studyElements()->count(), 3);
    // No host sequence may be left open once the update is done.
    QCOMPARE(s.host().openHostSequences(), 0);

    // Study lengths are written in metres: the ground wall from x 1000 to 5000 mm becomes POD x 1
    // and PED x 5, and the door 2000 - 1000 = 1000 mm from the wall's start becomes d 1.
    const QString written = xmlOf([&](XmlDocument &d, XmlElement &root) { study.writeBodyConstructionStudy(d, root); });
    const QString expected =
        QStringLiteral("<Construction>"
                       "<Level Id=\"0\" H=\"%1\" Name=\"Niveau_0\"><Wall Id=\"%4\">"
                       "<POD x=\"1\" y=\"0\" z=\"0\"/><PED x=\"5\" y=\"0\" z=\"0\"/>"
                       "<POU x=\"1\" y=\"0\" z=\"2.5\"/><PEU x=\"5\" y=\"0\" z=\"2.5\"/>"
                       "<Opening Id=\"%5\" Type=\"1\" RefPoint=\"0\"><b>0.9</b><h>2.1</h><d>1</d></Opening></Wall></Level>"
                       "<Level Id=\"1\" H=\"2.5\" Name=\"Niveau_1\"><Wall Id=\"%6\">"
                       "<POD x=\"0\" y=\"0\" z=\"%2\"/><PED x=\"3\" y=\"0\" z=\"%2\"/>"
                       "<POU x=\"0\" y=\"0\" z=\"%3\"/><PEU x=\"3\" y=\"0\" z=\"%3\"/></Wall></Level>"
                       "</Construction>")
            .arg(firstHeight, upperFoot, upperTop)
            .arg(ground).arg(door).arg(upper);
    // %1 to %3 come from the row; %4 to %6 are the element ids of the ground wall, the door and
    // the upper wall.
    QCOMPARE(written, expected);
}

void TestBracing::emptyBracingStudy()
{
    Scene scene;
    addWall(scene.builder, {0, 0, 0}, rectangle(4000, 2500));
    // Cleared after the scene is built, so only host calls made by the study are recorded.
    scene.builder.host().recorder().clear();
    StudyExpress_BracingWall study(nullptr, 0, QStringLiteral("Bracing"), QStringLiteral("6"), QString());
    bool cancelled = true;
    // With no pick scripted the update still succeeds, is not cancelled and gives the study an id.
    QVERIFY(study.updateStudy(&cancelled));
    QVERIFY(!cancelled);
    QVERIFY(study.id() != 0);
    // No pick may reach the host, and the written construction is empty.
    QVERIFY(scene.builder.host().recorder().operations().filter(QStringLiteral("pick")).isEmpty());
    QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &root) { study.writeBodyConstructionStudy(d, root); }),
             QStringLiteral("<Construction/>"));
}

QTEST_MAIN(TestBracing)
#include "tst_bracing.moc"
