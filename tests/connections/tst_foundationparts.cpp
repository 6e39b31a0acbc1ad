// The foundation parts under a column's base plate built in the simulated host: the grout pad
// cut to its slope, the shear key and the shear plate (with the warning for a section the host
// lacks), the concrete block, its dimensions and the shear plate's steel; the parts the host
// does not make, or makes and cannot finish, named and none left outside the list.

#include "connections/Ancrage.h"
#include "connections/Ancrage_A2.h"
#include "connections/Ancrage_A3.h"
#include "connections/Platine.h"
#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/SolidExtent.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Builds a column base's foundation parts on a 300 × 400 × 20 base plate in the simulated host and
// checks what comes out, for each of the three shear types (0 grout pad, 1 shear key, 2 shear
// plate). It checks the four plane cuts that slope the pad's sides, the names, colours, materials
// and order of the returned solids, the placing of the key, the warning for an undefined key
// section, and the concrete block's size under the pad or the shear plate. It also checks the
// grade steel of the shear plate. Other rows make the host refuse a panel or leave the key's
// section unfinished. They then check that refusedParts() names each lost part, that the returned
// list matches every element the host holds, and that a second createInHost() starts a fresh
// refusal list.
const double bp = 300.0; // plate width, along y
const double hp = 400.0; // plate height, along x
// Plate thickness: the pad, the shear plate and the block all sit below z = -tp.
const double tp = 20.0;
// Grout pad height. It is also the run of each sloping side at 45 degrees, so the pad's foot
// overhangs the plate by hs on every side.
const double hs = 30.0;
// Material ids of the tests that do not read the materials back (solidsPerShearType adds
// real ones).
const SyMaterialId columnMaterial = 7;
const SyMaterialId concreteMaterial = 9;
const int columnColour = 3;

// Each test builds a fresh plate on the scene's factory. The block and pad extents below are
// measured against its bp, tp and hp.
std::unique_ptr<Platine> basePlate(ISyAPI3DControllerFactory *factory)
{
    return std::make_unique<Platine>(factory, 0, 0, columnColour, bp, tp, hp, 1, 1);
}

// The numbers of a recorded argument text, in order.
QVector<double> numbersOf(const QString &arguments)
{
    // Matches signed decimals with an optional fraction and a lowercase exponent, for example
    // "-1.5e-3". Names, commas and brackets in the text are skipped.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?"));
    QVector<double> values;
    for (auto it = number.globalMatch(arguments); it.hasNext();)
        values.append(it.next().captured(0).toDouble());
    return values;
}

// Absolute tolerance only. Callers widen it (1e-3 for the plane tests) where trigonometry adds
// more rounding.
bool near(double a, double b, double tolerance = 1e-6) { return std::abs(a - b) <= tolerance; }

} // namespace

class TestFoundationParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void padCutToItsSlope();
    void solidsPerShearType_data();
    void solidsPerShearType();
    void blockUnderPadOrPlate_data();
    void blockUnderPadOrPlate();
    void partsTheHostDoesNotBuild_data();
    void partsTheHostDoesNotBuild();
    void gradeMaterial_data();
    void gradeMaterial();
};

// Test mode redirects QStandardPaths to test-only locations, so no run reads or writes the user's
// real settings.
void TestFoundationParts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// The pad of a grout-pad foundation is built from a box and four plane cuts. The recorded
// cutByPlane arguments are checked against the geometry, and then the moved solid's extents are
// checked.
void TestFoundationParts::padCutToItsSlope()
{
    SceneBuilder s = scene();
    const auto plate = basePlate(s.factory());
    Ancrage foundation(s.factory(), columnMaterial, concreteMaterial, columnColour, 0, 0.0, hs);
    ISyAPI3DElementIDList *solids = foundation.createInHost(*plate);
    // The slope passed in is 0.0, yet padSlope() reports π/4. So a zero slope leaves the pad at 45
    // degrees, and the plane checks below depend on that.
    QCOMPARE(foundation.padSlope(), 0.7853981633974483);
    // A grout pad gives two solids, the pad first and then the concrete block. solidsPerShearType
    // pins that order by name.
    QCOMPARE(solids->count(), 2);
    const SyElementId pad = solids->at(0);

    // Each of the four cut planes runs from the pad's lower edge, hs beyond the plate, to its
    // upper edge on the plate's outline, and removes what lies outside and above (z before the
    // move: 0 to hs).
    QVector<QVector<double>> planes;
    for (const SimCall &call : s.host().recorder().calls()) {
        // The first number of each cutByPlane call is dropped by mid(1). The four numbers left are
        // read as the normal (x, y, z) and the offset of n·p = offset.
        if (call.operation.endsWith(QLatin1String("cutByPlane")))
            planes.append(numbersOf(call.arguments).mid(1));
    }
    // One cut per side of the rectangle: two with a normal mostly along x, two mostly along y.
    QCOMPARE(planes.size(), 4);
    for (const QVector<double> &plane : planes) {
        QCOMPARE(plane.size(), 4);
        const HostXYZ n{plane[0], plane[1], plane[2]};
        const double offset = plane[3];
        // An x-dominant normal marks a cut across the hp side. The 0.5 threshold separates the
        // axes because a 45-degree normal has one horizontal component of about 0.707 and the
        // other 0.
        const bool acrossX = std::abs(n.x) > 0.5;
        const double half = acrossX ? hp / 2.0 : bp / 2.0;
        // side picks the +x/-x (or +y/-y) edge the plane belongs to, from the sign of the normal's
        // horizontal component.
        const double side = acrossX ? (n.x > 0 ? 1.0 : -1.0) : (n.y > 0 ? 1.0 : -1.0);
        const auto at = [&](double distance, double z) {
            return acrossX ? HostXYZ{side * distance, 0.0, z} : HostXYZ{0.0, side * distance, z};
        };
        const auto onPlane = [&](const HostXYZ &p) { return near(n.x * p.x + n.y * p.y + n.z * p.z, offset, 1e-3); };
        // A positive z component means the normal points up and outward, which is the side the cut
        // removes.
        QVERIFY2(n.z > 0.0, qPrintable(QString::number(n.z)));
        // Foot of the slope. For an x cut, half = 200, so the point (±230, 0, 0) must lie on the
        // plane.
        QVERIFY2(onPlane(at(half + hs, 0.0)), qPrintable(QString::number(offset)));
        // Top of the slope at the plate outline, (±200, 0, 30). With the foot point this fixes a
        // 30-over-30 rise, which is the 45 degrees.
        QVERIFY2(onPlane(at(half, hs)), qPrintable(QString::number(offset)));
    }

    // Moved under the plate: from -tp - hs to -tp, its lower face (hp + 60) long and its upper
    // face hp long along x (the simulated host cuts the sloping sides that hold the width).
    const SolidExtent z = solidExtent(s.host(), pad, &HostXYZ::z);
    // After the move the pad runs from z = -50 to z = -20, so its top touches the plate's
    // underside.
    QVERIFY(near(z.low, -tp - hs) && near(z.high, -tp));
    // x extents taken at the bottom and top levels. Bottom: -230 to 230 (hp + 60). Top: -200 to
    // 200 (hp).
    const SolidExtent lower = solidExtent(s.host(), pad, &HostXYZ::x, &HostXYZ::z, -tp - hs);
    const SolidExtent upper = solidExtent(s.host(), pad, &HostXYZ::x, &HostXYZ::z, -tp);
    QVERIFY2(near(lower.low, -hp / 2.0 - hs) && near(lower.high, hp / 2.0 + hs),
             qPrintable(QStringLiteral("%1 %2").arg(lower.low).arg(lower.high)));
    QVERIFY2(near(upper.low, -hp / 2.0) && near(upper.high, hp / 2.0),
             qPrintable(QStringLiteral("%1 %2").arg(upper.low).arg(upper.high)));
    const SolidExtent y = solidExtent(s.host(), pad, &HostXYZ::y);
    // Only the overall width is checked along y: 300 + 60 = 360.
    QVERIFY(near(y.high - y.low, bp + 2.0 * hs));
}

// One row per shear type, plus the two types that need a key section run with that section left
// undefined. Colour 4 is the concrete parts' colour here, and the key or shear plate takes
// columnColour.
void TestFoundationParts::solidsPerShearType_data()
{
    QTest::addColumn<int>("shearType");
    QTest::addColumn<bool>("sectionKnown");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<int>>("colours");
    QTest::addColumn<QStringList>("materials"); // "concrete", "column" or "none" per solid
    const QString r = QStringLiteral("Reinforcement");
    const QString c = QStringLiteral("Concrete support");
    // Pad and block only, both in concrete.
    QTest::newRow("grout pad") << 0 << true << QStringList{r, c} << QVector<int>{4, 4}
                               << QStringList{"concrete", "concrete"};
    // The key comes last, in the column's steel and colour.
    QTest::newRow("shear key") << 1 << true << QStringList{r, c, r} << QVector<int>{4, 4, columnColour}
                               << QStringList{"concrete", "concrete", "column"};
    QTest::newRow("shear key, section unknown to the host")
        << 1 << false << QStringList{r, c} << QVector<int>{4, 4} << QStringList{"concrete", "concrete"};
    // Shear plate first (no material yet, since setMaterial is not called), then the key, then the
    // block.
    QTest::newRow("shear plate") << 2 << true << QStringList{r, r, c} << QVector<int>{columnColour, columnColour, 4}
                                 << QStringList{"none", "column", "concrete"};
    QTest::newRow("shear plate, section unknown to the host")
        << 2 << false << QStringList{r, c} << QVector<int>{columnColour, 4} << QStringList{"none", "concrete"};
}

// Real materials are added to the host here so each solid's material can be matched back to
// "column" or "concrete".
void TestFoundationParts::solidsPerShearType()
{
    QFETCH(int, shearType);
    QFETCH(bool, sectionKnown);
    QFETCH(QStringList, names);
    QFETCH(QVector<int>, colours);
    QFETCH(QStringList, materials);
    SceneBuilder s = scene();
    const SyMaterialId column = s.host().addMaterial(QStringLiteral("Acier S355"));
    const SyMaterialId concrete = s.host().addMaterial(QStringLiteral("Beton"));
    // Defining the section lets the host build the key. Without it, the key solid is missing and
    // one warning box appears.
    if (sectionKnown)
        s.host().defineSection(QStringLiteral("IPE 80"), 46, 80);
    // Records the message boxes the build raises, so the warning text can be checked below.
    MessageBoxAnswers boxes;
    const auto plate = basePlate(s.factory());
    std::unique_ptr<Ancrage> foundation;
    // The shear type passed to each constructor matches the class: Ancrage 0, Ancrage_A2 1,
    // Ancrage_A3 2. shearType() is checked to return it.
    if (shearType == 0)
        foundation = std::make_unique<Ancrage>(s.factory(), column, concrete, columnColour, 0, 0.7853981633974483, hs);
    else if (shearType == 1)
        foundation = std::make_unique<Ancrage_A2>(s.factory(), column, concrete, columnColour, 1, 0.7853981633974483,
                                                  hs, 100.0, QStringLiteral("IPE 80"));
    else
        foundation = std::make_unique<Ancrage_A3>(s.factory(), column, concrete, columnColour, 2, hp, bp, 11.0, 100.0,
                                                  QStringLiteral("IPE 80"));
    QCOMPARE(foundation->shearType(), shearType);
    ISyAPI3DElementIDList *solids = foundation->createInHost(*plate);

    QStringList gotNames;
    QVector<int> gotColours;
    QStringList gotMaterials;
    for (int i = 0; i < solids->count(); ++i) {
        const SimElement *solid = s.host().element(solids->at(i));
        QVERIFY(solid);
        gotNames << solid->name;
        gotColours << solid->color;
        // Any id other than the two added materials, including 0, reads as "none".
        gotMaterials << (solid->material == column ? "column" : solid->material == concrete ? "concrete" : "none");
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotColours, colours);
    QCOMPARE(gotMaterials, materials);

    if (sectionKnown && shearType != 0) {
        // The key hangs Ln below the plate (or below the shear plate) from the plate's centre.
        const SimElement *key = s.host().element(solids->at(1 + (shearType == 1 ? 1 : 0)));
        QCOMPARE(key->profileName, QStringLiteral("IPE 80"));
        // A shear key starts at the plate's underside (-20). Under a shear plate it starts at the
        // plate's bottom face, -20 - 11 = -31. In both cases it ends 100 lower.
        const double top = shearType == 1 ? -tp : -tp - 11.0;
        QVERIFY(near(key->start.z, top) && near(key->end.z, top - 100.0));
        QVERIFY(near(key->start.x, 0.0) && near(key->start.y, 0.0));
        // One fitElements call per build that makes a key.
        QCOMPARE(s.host().recorder().count(QStringLiteral("fitElements")), 1);
    }
    // A grout pad never needs a section, so only types 1 and 2 with an undefined section warn.
    const int warnings = sectionKnown || shearType == 0 ? 0 : 1;
    QCOMPARE(boxes.asked().size(), warnings);
    if (warnings) {
        QCOMPARE(boxes.last().icon, int(QMessageBox::Warning));
        QCOMPARE(boxes.last().title, QStringLiteral("Eskol - Creating a connection in progress"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("The current Eskol profile (IPE 80) is missing in Sylvor library - Please do it yourself."));
    }
}

// top is where the block's upper face must lie. It is under the pad (-tp - hs = -50) for types 0
// and 1, and right under the base plate (-20) for the shear plate.
void TestFoundationParts::blockUnderPadOrPlate_data()
{
    QTest::addColumn<int>("shearType");
    QTest::addColumn<double>("eh");
    QTest::addColumn<double>("eb");
    QTest::addColumn<double>("df");
    QTest::addColumn<double>("top");
    QTest::newRow("grout pad: under the pad") << 0 << 200.0 << 200.0 << 500.0 << -tp - hs;
    // eh and eb differ here so a swap of the two axes would fail. Expected x is ±(200 + 250) =
    // ±450, y is ±(150 + 150) = ±300, and z runs from -50 to -650.
    QTest::newRow("grout pad, eh and eb apart") << 0 << 150.0 << 250.0 << 600.0 << -tp - hs;
    QTest::newRow("shear key: under the pad") << 1 << 100.0 << 300.0 << 400.0 << -tp - hs;
    // The pad's hs is not part of this constructor, so the block rises to -20.
    QTest::newRow("shear plate: right under the base plate") << 2 << 150.0 << 250.0 << 500.0 << -tp;
}

// The section is defined so the key is built and no warning box is needed. The block is then found
// by its name, wherever it lies in the list.
void TestFoundationParts::blockUnderPadOrPlate()
{
    QFETCH(int, shearType);
    QFETCH(double, eh);
    QFETCH(double, eb);
    QFETCH(double, df);
    QFETCH(double, top);
    SceneBuilder s = scene();
    s.host().defineSection(QStringLiteral("IPE 80"), 46, 80);
    const auto plate = basePlate(s.factory());
    std::unique_ptr<Ancrage> foundation;
    if (shearType == 2)
        foundation = std::make_unique<Ancrage_A3>(s.factory(), columnMaterial, concreteMaterial, columnColour, 2,
                                                  hp, bp, 11.0, 100.0, QStringLiteral("IPE 80"));
    else if (shearType == 1)
        foundation = std::make_unique<Ancrage_A2>(s.factory(), columnMaterial, concreteMaterial, columnColour, 1,
                                                  0.0, hs, 100.0, QStringLiteral("IPE 80"));
    else
        foundation = std::make_unique<Ancrage>(s.factory(), columnMaterial, concreteMaterial, columnColour, 0, 0.0,
                                               hs);
    // eh, eb and df must be set before createInHost, because the block is sized during the build.
    foundation->setDimensions(eh, eb, df);
    ISyAPI3DElementIDList *solids = foundation->createInHost(*plate);
    SyElementId block = 0;
    for (int i = 0; i < solids->count(); ++i) {
        if (s.host().element(solids->at(i))->name == QLatin1String("Concrete support"))
            block = solids->at(i);
    }
    // Id 0 means no solid named "Concrete support" was returned.
    QVERIFY(block != 0);
    // eh widens the block across the plate width (y), eb lengthens it along the plate height (x).
    const SolidExtent x = solidExtent(s.host(), block, &HostXYZ::x);
    const SolidExtent y = solidExtent(s.host(), block, &HostXYZ::y);
    const SolidExtent z = solidExtent(s.host(), block, &HostXYZ::z);
    // eb is added on both ends along x, and eh on both sides along y.
    QVERIFY2(near(x.low, -hp / 2.0 - eb) && near(x.high, hp / 2.0 + eb), qPrintable(QString::number(x.low)));
    QVERIFY2(near(y.low, -bp / 2.0 - eh) && near(y.high, bp / 2.0 + eh), qPrintable(QString::number(y.low)));
    // df is the block's depth, measured down from its top face.
    QVERIFY2(near(z.high, top) && near(z.low, top - df), qPrintable(QString::number(z.high)));
    if (shearType == 2) {
        // The shear plate lies inside the block's outline, right under the base plate.
        const SolidExtent plateZ = solidExtent(s.host(), solids->at(0), &HostXYZ::z);
        // The shear plate is 11 thick, from -20 to -31, and lies within the block's z range.
        QVERIFY(near(plateZ.high, -tp) && near(plateZ.low, -tp - 11.0));
        QVERIFY(plateZ.low >= z.low && plateZ.high <= z.high);
    }
}

// refusedPanel selects which createRectangularPanel call the host refuses, counted from 1. For a
// grout pad and a shear key, panel 1 is the pad and panel 2 the block. For a shear plate, panel 1
// is the plate and panel 2 the block.
void TestFoundationParts::partsTheHostDoesNotBuild_data()
{
    QTest::addColumn<int>("shearType");
    QTest::addColumn<int>("refusedPanel"); // the panel the host does not make, from 1; 0 none
    QTest::addColumn<bool>("keyUnfinished"); // the host makes the key's section and cannot finish it
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<int>("solids");
    const QString r = QStringLiteral("Reinforcement");
    const QString c = QStringLiteral("Concrete support");
    // A shear key with everything built gives pad, block and key.
    QTest::newRow("all built") << 1 << 0 << false << QStringList() << 3;
    // With the pad refused only the block remains, and the refusal is reported under the pad's
    // name, "Reinforcement".
    QTest::newRow("grout pad refused") << 0 << 1 << false << QStringList{r} << 1;
    QTest::newRow("block under the pad refused") << 0 << 2 << false << QStringList{c} << 1;
    QTest::newRow("pad of a shear key refused") << 1 << 1 << false << QStringList{r} << 2;
    // An unfinished key is reported as "Reinforcement" and does not stay in the host, leaving pad
    // and block.
    QTest::newRow("shear key not finished") << 1 << 0 << true << QStringList{r} << 2;
    // The shear plate and the key are both named "Reinforcement", so a refused plate appears once
    // in the list.
    QTest::newRow("shear plate refused") << 2 << 1 << false << QStringList{r} << 2;
    QTest::newRow("block under the shear plate refused") << 2 << 2 << false << QStringList{c} << 2;
    QTest::newRow("key of a shear plate not finished") << 2 << 0 << true << QStringList{r} << 2;
    // Both are reported in build order, block before key, leaving only the pad.
    QTest::newRow("key not finished and block refused") << 1 << 2 << true << QStringList{c, r} << 1;
}

void TestFoundationParts::partsTheHostDoesNotBuild()
{
    QFETCH(int, shearType);
    QFETCH(int, refusedPanel);
    QFETCH(bool, keyUnfinished);
    QFETCH(QStringList, refused);
    QFETCH(int, solids);
    SceneBuilder s = scene();
    // The last argument tells the simulated host whether it can finish the key built on this
    // section: 0 when it cannot, -1 when it can.
    s.host().defineSection(QStringLiteral("IPE 80"), 46, 80, keyUnfinished ? 0 : -1);
    // The refusal is set before any part is built, so the counting starts with the first panel of
    // this build.
    if (refusedPanel > 0)
        s.host().refuseCreation(QStringLiteral("createRectangularPanel"), refusedPanel);
    MessageBoxAnswers boxes;
    const auto plate = basePlate(s.factory());
    std::unique_ptr<Ancrage> foundation;
    if (shearType == 0)
        foundation = std::make_unique<Ancrage>(s.factory(), columnMaterial, concreteMaterial, columnColour, 0,
                                               0.7853981633974483, hs);
    else if (shearType == 1)
        foundation = std::make_unique<Ancrage_A2>(s.factory(), columnMaterial, concreteMaterial, columnColour, 1,
                                                  0.7853981633974483, hs, 100.0, QStringLiteral("IPE 80"));
    else
        foundation = std::make_unique<Ancrage_A3>(s.factory(), columnMaterial, concreteMaterial, columnColour, 2, hp,
                                                  bp, 11.0, 100.0, QStringLiteral("IPE 80"));
    // The returned list must hold exactly the surviving solids.
    const ISyAPI3DElementIDList *list = foundation->createInHost(*plate);
    QCOMPARE(foundation->refusedParts().parts(), refused);
    // What the list names is all the host holds: no part stays behind outside it.
    QCOMPARE(list->count(), solids);
    // If a refused or unfinished part were left in the host, the host would hold more elements
    // than the list names.
    QCOMPARE(s.host().elements().size(), std::size_t(solids));
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(s.host().element(list->at(i)));
    // The host knows the key's section: no warning that it is missing.
    QCOMPARE(boxes.asked().size(), 0);
    // A second build that the host allows starts afresh.
    foundation->createInHost(*plate);
    // On the second build the refused panel, already counted, is built, so the list is empty. The
    // unfinished key fails again and is listed once, not added to the first build's entry.
    QCOMPARE(foundation->refusedParts().parts(), keyUnfinished ? QStringList{QStringLiteral("Reinforcement")} : QStringList());
}

// Grade codes 2 and 4 name their steels. Code 9 is not one of them and falls back to S235. present
// controls whether the material already exists in the model.
void TestFoundationParts::gradeMaterial_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("name");
    // An existing material must be reused, not duplicated.
    QTest::newRow("S 355, in the model") << 2 << true << "Acier S355";
    QTest::newRow("S 460, created") << 4 << false << "Acier S460";
    // Unknown codes still yield a material, so the shear plate is never left without steel.
    QTest::newRow("unknown code: S 235, created") << 9 << false << "Acier S235";
}

void TestFoundationParts::gradeMaterial()
{
    QFETCH(int, grade);
    QFETCH(bool, present);
    QFETCH(QString, name);
    SceneBuilder s = scene();
    // The existing material is added in group "Métal", so the group check below can tell it apart
    // from a created one.
    const SyMaterialId existing = present ? s.host().addMaterial(name, QString(), QStringLiteral("Métal")) : 0;
    Ancrage_A3 foundation(s.factory(), columnMaterial, concreteMaterial, columnColour, 2, hp, bp, 11.0, 100.0,
                          QStringLiteral("IPE 80"));
    // Before setMaterial() the grade material id is 0. This is why solidsPerShearType expects
    // "none" for the shear plate.
    QCOMPARE(foundation.gradeMaterialId(), SyMaterialId(0));
    // setMaterial() looks the grade's material up by name in the host and adds it in group
    // "Statique" when it is missing.
    foundation.setMaterial(grade);
    const SimMaterial *material = s.host().material(foundation.gradeMaterialId());
    QVERIFY(material);
    QCOMPARE(material->name, name);
    if (present)
        QCOMPARE(material->id, existing);
    QCOMPARE(material->group, present ? QStringLiteral("Métal") : QStringLiteral("Statique"));
    // The shear plate takes that steel.
    MessageBoxAnswers boxes;
    ISyAPI3DElementIDList *solids = foundation.createInHost(*basePlate(s.factory()));
    // The shear plate is the first solid of an Ancrage_A3 build, and it takes the grade material.
    QCOMPARE(s.host().element(solids->at(0))->material, foundation.gradeMaterialId());
}

QTEST_MAIN(TestFoundationParts)
#include "tst_foundationparts.moc"
