// The splice of two collinear steel beams over the simulated host and the session: one cover
// plate with its bolt group by position code, the plates of a design, the Construction element,
// the result document and its check, the pick and its checks, the road with a copy, and the
// documents refused for their counts or for a store the host cuts short.

#include "connections/Splice.h"
#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/DomText.h"
#include "support/SessionSandbox.h"
#include "support/TestLanguage.h"
#include "support/ToldToUser.h"
#include "support/UnbuildableValues.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

// Exercises a steel beam-to-beam splice against a simulated host and session. Single Splice plates
// are built directly through a scene factory. Whole studies go through Joint, which lays two
// beams, opens a session, picks them and updates the study before a connection document is
// applied. Documents are assembled as text by spliceDocument, prop and counts, then parsed and
// applied. The tests read back the study's parts and design, the host's elements and their connect
// attribute, the project data stored under the host key, and what the user was told; HostXYZ is
// declared a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// Beam ids. The host key of the pair puts the lower id first, so these two give "3_5", as
// contactWithoutFace and roadWithACopy expect.
const SyElementId kFirst = 5;
const SyElementId kSecond = 3;

// Absolute tolerance for box corners taken from facets. Some corners are exactly 0, where a
// relative compare would not help.
bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

QString text(const HostXYZ &p) { return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z); }

// The bolts of a result list, in order.
QVector<const SimElement *> boltsOf(const SimHost &host, const ISyAPI3DElementIDList *list)
{
    QVector<const SimElement *> bolts;
    for (int i = 0; i < list->count(); ++i) {
        const SimElement *e = host.element(list->at(i));
        // A bolt is told from a plate or beam by having a standard element name. Ids the host does
        // not know are skipped, not dereferenced.
        if (e && !e->standardElementName.isEmpty())
            bolts.append(e);
    }
    return bolts;
}

QByteArray prop(const char *kind, const char *name, const QByteArray &value)
{
    // Builds one property element, e.g. <iProp Name="F_Bolt_Nr">2</iProp>. The value is pasted in
    // unescaped, so rows can pass blank, signed or malformed text exactly as written.
    return QByteArray("<") + kind + " Name=\"" + name + "\">" + value + "</" + kind + ">";
}

QByteArray spliceDocument(const QByteArray &dimensions, const QByteArray &section = "IPE 200")
{
    // A document of type SJntBSPL. Its section table names the beams' profile (IPE 200 unless
    // changed) and its material table names S 460 of STEEL_EN10113. documentCheck swaps the
    // section or the type to get refusals.
    return "<VizarudAveRevir Type=\"SJntBSPL\"><InternalDimensions>" + dimensions
           + "</InternalDimensions><PropTable Id=\"7\" Type=\"Section\">" + prop("sProp", "Family", "IPE")
           + prop("sProp", "Name", section) + "</PropTable><PropTable Id=\"1\" Type=\"Material\">"
           + prop("sProp", "Family", "STEEL_EN10113") + prop("sProp", "Name", "S 460")
           + "</PropTable></VizarudAveRevir>";
}

// The counts of a design, with the pitch of the web rows (m).
QByteArray counts(const QByteArray &flangeBolts, const QByteArray &webBolts, const QByteArray &webRows,
                  const QByteArray &webPitch = "0.0965")
{
    // The default pitch is 0.0965 m, i.e. 96.5 mm. At that pitch three web rows are accepted and
    // four refused, the range 1 to 3 that refusalsInTheLanguage expects.
    return prop("iProp", "F_Bolt_Nr", flangeBolts) + prop("iProp", "W_Bolt_Nr", webBolts)
           + prop("iProp", "W_Bolt_Nc", webRows) + prop("dProp", "W_Bolt_p2", webPitch);
}

// What the host holds of every element: its place and the connection it belongs to.
QStringList elementsOf(const SimHost &host, int connect)
{
    QStringList shown;
    for (const auto &entry : host.elements()) {
        const SimElement &e = entry.second;
        // One line per element: id, standard name (empty for plates and beams), both ends and the
        // connect attribute. Two snapshots are equal only if nothing was added, moved or retagged.
        shown << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(entry.first)
                     .arg(e.standardElementName, text(e.start), text(e.end), e.userAttributes.value(connect));
    }
    return shown;
}

XmlDocument parsed(const QByteArray &text)
{
    XmlDocument document;
    // A malformed test text only warns. The document is still returned and the caller goes on with
    // it.
    if (!parseXml(text, document))
        qWarning() << "test document not parsed";
    return document;
}

// One test's world. The sandbox owns the simulated scene, host, message boxes and log view;
// session exists only after open(). Tests lay the beams before open(), and splice() needs the open
// session, whose raw pointer the study receives.
struct Joint
{
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;

    SimHost &host() { return sandbox.scene().host(); }
    // Two IPE 200 along x meeting end to end at x = at (+ x0), the second from `second` on.
    void beams(double x0 = 0.0, const QString &secondProfile = QStringLiteral("IPE 200"), double gap = 0.0,
               SyElementId offset = 0)
    {
        // Ids are shifted by offset so a second pair can stand beside the first. With offset 10
        // and x0 = 10000, the pair is 15 and 13, meeting at x = 13000.
        sandbox.scene()
            .profile(QStringLiteral("IPE 200")).id(kFirst + offset).from(x0, 0, 0).to(x0 + 3000, 0, 0).section(100, 200).add()
            .profile(secondProfile).id(kSecond + offset).from(x0 + 3000 + gap, 0, 0).to(x0 + 6000, 0, 0).section(100, 200).add();
    }
    void open() { session = sandbox.session(); }
    std::unique_ptr<StudyConnect_Steel_BeamBeam_Splices> splice()
    {
        // A fresh study each call. A second study over the same beams reads back what the first
        // one stored (see construction).
        return std::make_unique<StudyConnect_Steel_BeamBeam_Splices>(session.get(), 0, QStringLiteral("Joint"),
                                                                     QString(), QString());
    }
    bool update(EskolBoxStudy &study)
    {
        // The two beams become the script's pick before the update. pickChecks shows that the
        // update judges this pair.
        host().script().pick({kFirst, kSecond});
        study.setLogView(&sandbox.view());
        // Starts true, so success also needs updateStudy to clear it. A run that leaves it set
        // counts as failed.
        bool cancelled = true;
        return study.updateStudy(&cancelled) && !cancelled;
    }
    // Text of the last message box, or empty when none was shown. It is compared with catalogue
    // texts.
    QString refusal() { return sandbox.boxes().asked().isEmpty() ? QString() : sandbox.boxes().last().text; }
};

} // namespace

// QTest runs the slots in declaration order on one object. That is what lets unbuildableValues
// keep a single build in members across all its rows.
class TestSplice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plateByPosition_data();
    void plateByPosition();
    void webRowsCentred();
    void fastenerNames_data();
    void fastenerNames();
    void designedPlates_data();
    void designedPlates();
    void construction();
    void codecFallbacks();
    void documentCheck_data();
    void documentCheck();
    void pickChecks_data();
    void pickChecks();
    void contactWithoutFace();
    void roadWithACopy();
    void countsOfADocument_data();
    void countsOfADocument();
    void refusedDocumentLeavesTheDesign_data();
    void refusedDocumentLeavesTheDesign();
    void refusalsInTheLanguage_data();
    void refusalsInTheLanguage();
    void refusedPlate_data();
    void refusedPlate();
    void unbuildableValues_data();
    void unbuildableValues();

private:
    // TMPDIR points here from initTestCase, so temporary files land in a directory that goes away
    // with the test object.
    QTemporaryDir m_temp;
    // The splice built once from a good design, which the table of unbuildable values redesigns.
    std::unique_ptr<Joint> m_built;
    std::unique_ptr<StudyConnect_Steel_BeamBeam_Splices> m_builtSplice;
    // Answer of the first build. It is checked on every row rather than once.
    QString m_builtAnswer;
    // Host elements and project data right after the first build: the state every refused row must
    // leave untouched.
    QStringList m_builtElements;
    QMap<QString, QString> m_builtData;
};

void TestSplice::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Set before any test makes temporary files, so they all go into m_temp.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestSplice::plateByPosition_data()
{
    // Rows cover all eight position codes. Codes 0 and 3 are outer flange plates, 1, 2, 4 and 5
    // inner plates to one side, 6 and 7 web plates on the two faces. Only 0, 3 and 6 receive
    // bolts.
    QTest::addColumn<int>("code");
    QTest::addColumn<HostXYZ>("low");  // the plate's box
    QTest::addColumn<HostXYZ>("high");
    QTest::addColumn<int>("bolts");
    QTest::addColumn<double>("boltFrom"); // z of a flange bolt's first point, y of a web bolt's
    QTest::addColumn<double>("boltTo");
    // Origin (0, 10, 100); plate 120 wide, 10 thick, 200 long; two bolts a side, two rows.
    QTest::newRow("outer top") << 0 << HostXYZ{-100, -50, 100} << HostXYZ{100, 70, 110} << 8 << 110.0 << 80.0;
    // Inner plates start at the origin's y = 10 and reach 120 to one side (10..130 or -110..10).
    // Those under the top flange lie below z = 100, those on the bottom flange above it.
    QTest::newRow("inner under the top flange, +y") << 1 << HostXYZ{-100, 10, 90} << HostXYZ{100, 130, 100} << 0
                                                    << 0.0 << 0.0;
    QTest::newRow("inner under the top flange, -y") << 2 << HostXYZ{-100, -110, 90} << HostXYZ{100, 10, 100} << 0
                                                    << 0.0 << 0.0;
    // Code 0 in numbers: 200 long about x = 0 gives -100..100, 120 wide about y = 10 gives
    // -50..70, 10 thick from z = 100 up gives 100..110, and its bolts run from 110 down to 80.
    // Code 3 is the same plate below, with bolts from 90 up to 120.
    QTest::newRow("outer bottom") << 3 << HostXYZ{-100, -50, 90} << HostXYZ{100, 70, 100} << 8 << 90.0 << 120.0;
    QTest::newRow("inner on the bottom flange, +y") << 4 << HostXYZ{-100, 10, 100} << HostXYZ{100, 130, 110} << 0
                                                    << 0.0 << 0.0;
    QTest::newRow("inner on the bottom flange, -y") << 5 << HostXYZ{-100, -110, 100} << HostXYZ{100, 10, 110} << 0
                                                    << 0.0 << 0.0;
    // Web plates turn the 120 width to z (40..160 about z = 100) and the 10 thickness to y (0..10
    // on the -y face, 10..20 on +y). Only the -y plate has bolts, running in y from 0 to 30.
    QTest::newRow("web, -y face") << 6 << HostXYZ{-100, 0, 40} << HostXYZ{100, 10, 160} << 8 << 0.0 << 30.0;
    QTest::newRow("web, +y face") << 7 << HostXYZ{-100, 10, 40} << HostXYZ{100, 20, 160} << 0 << 0.0 << 0.0;
}

void TestSplice::plateByPosition()
{
    QFETCH(int, code);
    QFETCH(HostXYZ, low);
    QFETCH(HostXYZ, high);
    QFETCH(int, bolts);
    SceneBuilder s = scene();
    Splice plate(s.factory(), 0, 3, 6, 120, 10, 200, code);
    // Kind 0 is the bolt kind, as fastenerNames shows.
    plate.setFasteners(0, 16, 6, 30);
    plate.setBoltGrid(2, 2);
    plate.setPitches(40, 60);
    plate.setE1(25);
    // Placed at origin (0, 10, 100). The returned list holds every bolt followed by the plate.
    const ISyAPI3DElementIDList *result = plate.createInHost({0, 10, 100});
    QCOMPARE(result->at(result->count() - 1), plate.plateElementId());
    QVector<HostXYZ> corners;
    // The bounding box comes from every facet outline point of the plate's solid. It checks the
    // solid as built, not just the element's two end points.
    for (const auto &facet : s.host().solid(plate.plateElementId()).facets)
        corners += facet.outline;
    HostXYZ lowest = corners.first(), highest = corners.first();
    for (const HostXYZ &p : corners) {
        lowest = {std::min(lowest.x, p.x), std::min(lowest.y, p.y), std::min(lowest.z, p.z)};
        highest = {std::max(highest.x, p.x), std::max(highest.y, p.y), std::max(highest.z, p.z)};
    }
    QVERIFY2(near(lowest.x, low.x) && near(lowest.y, low.y) && near(lowest.z, low.z), qPrintable(text(lowest)));
    QVERIFY2(near(highest.x, high.x) && near(highest.y, high.y) && near(highest.z, high.z), qPrintable(text(highest)));

    const QVector<const SimElement *> placed = boltsOf(s.host(), result);
    QCOMPARE(placed.size(), bolts);
    // Each returned id is either a bolt or the one plate.
    QCOMPARE(result->count(), bolts + 1);
    for (int i = 0; i < result->count(); ++i) {
        const SimElement *e = s.host().element(result->at(i));
        // Bolts and plate alike carry the splice part name, colour 6 and the same material.
        QCOMPARE(e->name, CTranslate::instance()->splicePart);
        QCOMPARE(e->color, 6);
        QCOMPARE(s.host().materialName(e->material), QStringLiteral("Acier S420"));
    }
    // Plates without bolts stop here; their bolt columns hold 0.
    if (bolts == 0)
        return;
    QFETCH(double, boltFrom);
    QFETCH(double, boltTo);
    // Along the plate: 25 and 65 from each end; across: the flange rows at -30 and +30.
    QVector<double> xs;
    for (const SimElement *bolt : placed)
        xs.append(bolt->start.x);
    std::sort(xs.begin(), xs.end());
    // Each x appears twice, once per row. The 70 between -35 and 35 is the gap across the joint at
    // x = 0, where no bolt stands.
    QCOMPARE(xs.first(), -75.0);
    QCOMPARE(xs.last(), 75.0);
    QVERIFY(xs.contains(-35.0) && xs.contains(35.0));
    for (const SimElement *bolt : placed) {
        // Web bolts pass through the web along y. Flange bolts pass along z at y = ±30, half of p2
        // = 60.
        if (code == 6) {
            QCOMPARE(bolt->start.y, boltFrom);
            QCOMPARE(bolt->end.y, boltTo);
        } else {
            QCOMPARE(bolt->start.z, boltFrom);
            QCOMPARE(bolt->end.z, boltTo);
            QCOMPARE(std::abs(bolt->start.y), 30.0);
        }
    }
}

void TestSplice::webRowsCentred()
{
    SceneBuilder s = scene();
    // A web plate (code 6), 160 long, with one bolt a side in three rows, centred at z = 500.
    Splice plate(s.factory(), 0, 0, 1, 117, 8, 160, 6);
    plate.setFasteners(0, 12, 7, 20);
    plate.setBoltGrid(1, 3);
    plate.setPitches(40, 80);
    QVector<double> levels;
    for (const SimElement *bolt : boltsOf(s.host(), plate.createInHost({0, -4, 500})))
        levels.append(bolt->start.z);
    // Rows are p2 = 80 apart about the origin's z, 500 ± 80. Each level appears twice, one bolt on
    // each side of the joint, listed from the top row down.
    QCOMPARE(levels, (QVector<double>{580, 580, 500, 500, 420, 420}));
}

void TestSplice::fastenerNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QString>("name");
    QTest::newRow("bolt") << 0 << 16 << "BL M16-2RD-1E";
    // 33 is not in the diameter table, so the name falls back to M18. codecFallbacks sees the same
    // fallback for W_Bolt_Diameter M33.
    QTest::newRow("bolt outside the table") << 0 << 33 << "BL M18-2RD-1E";
    QTest::newRow("anchor rod") << 1 << 16 << "AN M16-1RD-1E";
    // Kind 3 is neither bolt nor anchor rod and gets no name.
    QTest::newRow("other kind") << 3 << 16 << "";
}

void TestSplice::fastenerNames()
{
    QFETCH(int, kind);
    QFETCH(int, diameter);
    // The name depends only on kind and diameter, so no factory is needed.
    Splice plate(nullptr, 0, 0, 1, 100, 10, 100, 0);
    plate.setFasteners(kind, diameter, 6, 20);
    QTEST(plate.fastenerElementName(), "name");
}

void TestSplice::designedPlates_data()
{
    QTest::addColumn<bool>("inside");
    QTest::newRow("outer plates only") << false;
    QTest::newRow("with inner plates") << true;
}

void TestSplice::designedPlates()
{
    QFETCH(bool, inside);
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    // The study must have taken the picked pair before a document is applied.
    QVERIFY(joint.update(*study));
    XmlDocument document = parsed(spliceDocument(prop("bProp", "IsInside", inside ? "True" : "False")));
    // Applied with the document check off. This answers an empty string here, yet the parts are
    // still built.
    QCOMPARE(study->applyConnectionDocument(document, false), QString());

    // The default design: flange plates 300 x 13, web plates 117 x 8, all 162.5 long.
    const QVector<const Splice *> parts = study->parts();
    QVector<int> codes;
    for (const Splice *part : parts)
        codes.append(part->positionCode());
    // Web plates come first (+y, then -y), then any inner plates, then the outer top and bottom
    // plates. The outer top plate is therefore second from last in both orders.
    QCOMPARE(codes, inside ? (QVector<int>{7, 6, 1, 2, 4, 5, 0, 3}) : (QVector<int>{7, 6, 0, 3}));
    const double tf = study->member1().flangeThickness;
    const double tw = study->member1().webThickness;
    for (const Splice *part : parts) {
        // 162.5 = (2 x 2 - 2) x 41.75 + 35 + 2 x 22, from the default F_Bolt_Nr, p1, sm and e1
        // that construction writes out.
        QCOMPARE(part->length(), 162.5);
        const bool web = part->positionCode() >= 6;
        const bool outer = part->positionCode() == 0 || part->positionCode() == 3;
        QCOMPARE(part->width(), web ? 117.0 : outer ? 300.0 : 118.0);
        QCOMPARE(part->thickness(), web ? 8.0 : 13.0);
        // Web bolts pass both web plates and the web. Outer flange bolts pass the outer plate, the
        // flange and, with inner plates, the inner plate too.
        if (part->positionCode() == 6)
            QCOMPARE(part->fastenerLength(), 2 * 8 + tw);
        if (outer)
            QCOMPARE(part->fastenerLength(), 13 + tf + (inside ? 13 : 0));
    }
    // Eight bolts on each outer plate and on the -y web plate; every part tagged and grouped.
    int bolts = 0;
    int tagged = 0;
    const int connect = joint.sandbox.configuration()->connectAttribute();
    for (const auto &entry : joint.host().elements()) {
        bolts += entry.second.standardElementName.isEmpty() ? 0 : 1;
        // The connect attribute carries the study's host key. Each tagged element is also put in
        // the beam-column subgroup.
        if (entry.second.userAttributes.value(connect) == study->hostKey()) {
            ++tagged;
            QCOMPARE(entry.second.subgroup, CTranslate::instance()->beamColumnSubgroup);
        }
    }
    QCOMPARE(bolts, 24);
    // Tagged elements are the bolts plus every plate; the two beams carry no tag.
    QCOMPARE(tagged, 24 + parts.size());
    // Centred on the joint at x = 3000.
    const SimElement *top = joint.host().element(parts.at(parts.size() - 2)->plateElementId());
    QCOMPARE(top->start.x + top->end.x, 6000.0);
    // No model change is left open once the document has been applied.
    QCOMPARE(joint.host().openModelChanges(), 0);
}

void TestSplice::construction()
{
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    // Starts true so the first call has to set it false.
    bool written = true;
    // Before any pick or document, only the default Category A is written and the call returns
    // false.
    QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { written = study->writeBodyConstructionStudy(d, p); }),
             QStringLiteral("<Construction><sProp Name=\"Category\">A</sProp></Construction>"));
    QVERIFY(!written);

    // The stored joint reloaded on the next pass: everything, bp1u only with inner plates.
    QVERIFY(joint.update(*study));
    // Category B and a web plate thickness tp = 0.01 m. Everything else stays at the defaults.
    XmlDocument document = parsed(spliceDocument(prop("sProp", "Category", "B") + prop("dProp", "tp", "0.01")));
    study->applyConnectionDocument(document, false);
    auto again = joint.splice();
    QVERIFY(joint.update(*again));
    const QString all = xmlOf([&](XmlDocument &d, XmlElement &p) { written = again->writeBodyConstructionStudy(d, p); });
    QVERIFY(written);
    // Sizes held in millimetres are written in metres: the default outer plate 300 x 13 appears as
    // bpu 0.3 and tpu 0.013. The plate material is STEEL_EN10025 S 235 although the document's
    // table names S 460, because that table goes to the members (see codecFallbacks).
    QCOMPARE(all, QStringLiteral(
                      "<Construction><sProp Name=\"Category\">B</sProp>"
                      "<sProp Name=\"Splice_M_LibraryTable\">STEEL_EN10025</sProp>"
                      "<sProp Name=\"Splice_M_UniqueId\">S 235</sProp><bProp Name=\"IsInside\">False</bProp>"
                      "<dProp Name=\"bpu\">0.3</dProp><dProp Name=\"tpu\">0.013</dProp>"
                      "<sProp Name=\"F_Bolt_Diameter\">M14</sProp><sProp Name=\"F_Bolt_Class\">10.9</sProp>"
                      "<iProp Name=\"F_Bolt_Nr\">2</iProp><dProp Name=\"F_Bolt_p2\">0.0965</dProp>"
                      "<dProp Name=\"F_Bolt_e1\">0.022</dProp><dProp Name=\"F_Bolt_p1\">0.04175</dProp>"
                      "<dProp Name=\"F_Bolt_sm\">0.035</dProp><dProp Name=\"F_Bolt_Friction\">0.3</dProp>"
                      "<dProp Name=\"bp\">0.117</dProp><dProp Name=\"tp\">0.01</dProp>"
                      "<sProp Name=\"W_Bolt_Diameter\">M12</sProp><sProp Name=\"W_Bolt_Class\">10.9</sProp>"
                      "<iProp Name=\"W_Bolt_Nr\">2</iProp><iProp Name=\"W_Bolt_Nc\">2</iProp>"
                      "<dProp Name=\"W_Bolt_p2\">0.0965</dProp><dProp Name=\"W_Bolt_e1\">0.022</dProp>"
                      "<dProp Name=\"W_Bolt_p1\">0.04175</dProp><dProp Name=\"W_Bolt_sm\">0.035</dProp>"
                      "<dProp Name=\"W_Bolt_Friction\">0.3</dProp></Construction>"));
}

void TestSplice::codecFallbacks()
{
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    // Values outside each catalogue: a category, a library table and a grade no table holds, a
    // bolt diameter beyond the table, and IsInside written in lower case.
    XmlDocument document = parsed(spliceDocument(
        prop("sProp", "Category", "C") + prop("sProp", "F_Bolt_Class", "12.9") + prop("sProp", "W_Bolt_Diameter", "M33")
        + prop("sProp", "Splice_M_LibraryTable", "STEEL_X") + prop("sProp", "Splice_M_UniqueId", "S 500")
        + prop("bProp", "IsInside", "true") + prop("dProp", "F_Bolt_Friction", "0.45") + prop("dProp", "bp1u", "0.12")));
    // Parsed only. Reading a design needs no pick or update.
    QVERIFY(study->parseConnectionDocument(document, false));
    // Unknown category, table and grade fall back to 0, M33 falls back to 18 as in fastenerNames,
    // and "true" does not count as True.
    QCOMPARE(study->design().category, 0);
    QCOMPARE(study->design().flangeClass, 5);
    QCOMPARE(study->design().webDiameter, 18);
    QCOMPARE(study->design().steelStandard, 0);
    QCOMPARE(study->design().steelGrade, 0);
    QVERIFY(!study->design().inside);
    // Friction is kept as read, while bp1u 0.12 m becomes 120 mm.
    QCOMPARE(study->design().flangeFriction, 0.45);
    QCOMPARE(study->design().bp1u, 120.0);
    // The material table stands for both beams.
    QCOMPARE(study->member1().steelStandard, 1);
    QCOMPARE(study->member1().steelGrade, 4);
}

void TestSplice::documentCheck_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("boxShown");
    // Any dimension will do. The rows differ only in section, type, or a missing
    // InternalDimensions.
    const QByteArray dimensions = prop("iProp", "W_Bolt_Nc", "3");
    QTest::newRow("same section") << spliceDocument(dimensions) << true << false;
    QTest::newRow("other section") << spliceDocument(dimensions, "IPE 220") << false << true;
    // Another type and a document without dimensions are refused without any message box.
    QTest::newRow("other type") << spliceDocument(dimensions).replace("SJntBSPL", "SJntFEP") << false << false;
    QTest::newRow("no dimensions") << QByteArray("<VizarudAveRevir Type=\"SJntBSPL\"/>") << false << false;
}

void TestSplice::documentCheck()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, checked);
    QFETCH(bool, boxShown);
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    QVERIFY(joint.update(*study));
    XmlDocument applied = parsed(document);
    // With the check on, only the accepted document answers REDO_ASS; refused ones answer empty.
    QCOMPARE(study->applyConnectionDocument(applied, true), checked ? QStringLiteral("REDO_ASS") : QString());
    // Only the section mismatch asks the user, under the conflicting connector title.
    QCOMPARE(joint.sandbox.boxes().asked().size(), boxShown ? 1 : 0);
    if (boxShown)
        QCOMPARE(joint.sandbox.boxes().last().title, CTranslate::instance()->conflictingConnectorTitle);
    QCOMPARE(study->parts().isEmpty(), !checked);
    // More than the two beams in the host means parts were placed.
    QCOMPARE(joint.host().elements().size() > 2, checked);
}

void TestSplice::pickChecks_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("gap");
    QTest::addColumn<HostXYZ>("heightTowards");
    QTest::addColumn<QString>("text");
    const CTranslate *t = CTranslate::instance();
    // Each row breaks one check while the others hold. This first row uses a profile name outside
    // the catalogue.
    QTest::newRow("no catalogue profile") << "Poutre 8" << 0.0 << HostXYZ{0, 0, 1} << t->steelProfileNotRecognised;
    QTest::newRow("other profile") << "IPE 220" << 0.0 << HostXYZ{0, 0, 1} << t->profilesNotIdentical;
    // heightTowards (0, 1, 0) turns the second beam's height to y, so its width axis no longer
    // matches the first beam's.
    QTest::newRow("second beam on its side") << "IPE 200" << 0.0 << HostXYZ{0, 1, 0} << t->widthAxesNotCompatible;
    // A 20 mm gap between aligned beams fails the contact check.
    QTest::newRow("aligned and apart") << "IPE 200" << 20.0 << HostXYZ{0, 0, 1} << t->profilesNotInContact;
}

void TestSplice::pickChecks()
{
    QFETCH(QString, second);
    QFETCH(double, gap);
    QFETCH(HostXYZ, heightTowards);
    Joint joint;
    // Built directly rather than through beams(), so the second beam's profile, gap and height
    // direction can be set.
    joint.sandbox.scene()
        .profile(QStringLiteral("IPE 200")).id(kFirst).from(0, 0, 0).to(3000, 0, 0).section(100, 200).add()
        .profile(second).id(kSecond).from(3000 + gap, 0, 0).to(6000, 0, 0).heightTowards(heightTowards)
        .section(100, 200).add();
    joint.open();
    auto study = joint.splice();
    // Each bad pick makes the update fail and shows exactly one box, titled for an incorrect
    // selection. Its text names the failed check.
    QVERIFY(!joint.update(*study));
    QCOMPARE(joint.sandbox.boxes().asked().size(), 1);
    QCOMPARE(joint.sandbox.boxes().last().title, CTranslate::instance()->incorrectPartsSelection);
    QTEST(joint.refusal(), "text");
}

void TestSplice::contactWithoutFace()
{
    // The host reports contact but gives no face: the splice has no origin and is not placed,
    // neither when picked nor when restored from the stored entries.
    Joint joint;
    joint.beams();
    joint.open();
    // inContact still answers true below, but no contact outline is given.
    joint.host().setContactOutlinesMissing(true);
    auto study = joint.splice();
    QVERIFY(!joint.update(*study));
    QCOMPARE(joint.refusal(), CTranslate::instance()->profilesNotInContact);
    // Stored entries under key 3_5 naming beam 5 as Beam1 and beam 3 as Beam2. restoreFromHost
    // reads these for that key.
    joint.host().project().data[QStringLiteral("3_5_Beam1")] = QStringLiteral("5");
    joint.host().project().data[QStringLiteral("3_5_Beam2")] = QStringLiteral("3");
    auto restored = joint.splice();
    restored->setHostKey(QStringLiteral("3_5"));
    // Contact is reported, so the refusal comes from the missing face alone.
    QVERIFY(joint.host().inContact(kFirst, kSecond));
    QVERIFY(!restored->restoreFromHost());
}

void TestSplice::roadWithACopy()
{
    Joint joint;
    joint.beams();
    // A second pair, ids 15 and 13, from x = 10000, meeting at x = 13000.
    joint.beams(10000, QStringLiteral("IPE 200"), 0, 10);
    joint.sandbox.writeProjectFile();
    joint.open();
    auto owned = joint.splice();
    // The session takes ownership in createStudy. The QPointer shows the study still exists
    // afterwards.
    QPointer<StudyConnect_Steel_BeamBeam_Splices> study = owned.get();
    joint.host().script().pick({kFirst, kSecond});
    // createStudy uses the pick made just before and builds with the defaults, showing no box.
    QCOMPARE(joint.session->createStudy(std::move(owned), true), QStringLiteral("REDO_ASS"));
    QVERIFY(study);
    QVERIFY(joint.sandbox.boxes().asked().isEmpty());
    // The uId joins the type and the host key 3_5.
    QCOMPARE(study->uId(), QStringLiteral("SJntBSPL_3_5_0"));
    const int connect = joint.sandbox.configuration()->connectAttribute();
    const auto partsOf = [&](const QString &key) {
        int parts = 0;
        for (const auto &entry : joint.host().elements())
            parts += entry.second.userAttributes.value(connect) == key ? 1 : 0;
        return parts;
    };
    // Default design: four outer-only plates and 24 bolts.
    QCOMPARE(partsOf(QStringLiteral("3_5")), 4 + 24);

    joint.host().script().pick({kFirst + 10, kSecond + 10});
    // Redoing on the new pick moves the study to 13_15 and builds there. The parts tagged 3_5
    // stay, leaving a copy on the first pair.
    QCOMPARE(joint.session->redoStudy(study), QStringLiteral("REDO_ASS"));
    QCOMPARE(study->hostKey(), QStringLiteral("13_15"));
    QCOMPARE(partsOf(QStringLiteral("13_15")), 4 + 24);
    QCOMPARE(partsOf(QStringLiteral("3_5")), 4 + 24);
    // Its first plate, 162.5 long about x = 13000, starts near 12918.75, not near the first joint
    // at 3000.
    QVERIFY(joint.host().element(study->parts().first()->plateElementId())->start.x > 12000);
}

// A built splice is redesigned in the program: a document whose counts or lengths cannot be built
// is refused with a status line naming the value, before anything is stored or placed, so the stored
// connection and the parts in the host stay as they were. The web rows stand over the 200 mm web
// of the beams, W_Bolt_p2 apart; the bound of the web bolts counts both web plates on both sides
// of the joint.
void TestSplice::countsOfADocument_data()
{
    QTest::addColumn<QByteArray>("dimensions");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::addColumn<int>("bolts");       // when accepted
    // Bolts number 4 x F_Bolt_Nr on each outer flange plate and 2 x W_Bolt_Nr x W_Bolt_Nc on the
    // -y web plate. Here that is 8 + 8 + 2 x 2 x 3.
    QTest::newRow("three rows 96.5 apart") << counts("2", "2", "3") << "" << 8 + 8 + 12;
    // (2 x 200 - 2) x 75 + 35 + 2 x 22 = 29929 mm with the default sm and e1, under the 100 m
    // bound.
    QTest::newRow("flange plates 29.9 m long") << counts("200", "2", "2") + prop("dProp", "F_Bolt_p1", "0.075") << ""
                                               << 800 + 800 + 8;
    // A plus sign, surrounding spaces and an exponent are all read as numbers.
    QTest::newRow("counts and sizes as printed") << counts("+2", " 2 ", "2") + prop("dProp", "tpu", " 0.013 ")
                                                        + prop("dProp", "tp", "8E-3")
                                                 << "" << 8 + 8 + 8;
    // Without inner plates their width is no size the splice needs.
    QTest::newRow("no inner plates, an inner width of 0")
        << counts("2", "2", "2") + prop("bProp", "IsInside", "False") + prop("dProp", "bp1u", "0") << "" << 8 + 8 + 8;
    // Ten rows 15 mm apart fit over the web, giving 2 x 10 x 10 = 200 web bolts.
    QTest::newRow("ten by ten web bolts 15 apart") << counts("1", "10", "10", "0.015") << "" << 4 + 4 + 200;
    // Counts out of range are refused with the parameter and its value named. The 2e9 rows must
    // still be refused within the 5 s the test allows.
    QTest::newRow("500 flange bolts") << counts("500", "2", "2") << "F_Bolt_Nr = 500" << 0;
    QTest::newRow("2e9 flange bolts") << counts("2000000000", "2", "2") << "F_Bolt_Nr = 2000000000" << 0;
    QTest::newRow("negative flange bolts") << counts("-1", "2", "2") << "F_Bolt_Nr = -1" << 0;
    QTest::newRow("201 web bolts") << counts("2", "201", "2") << "W_Bolt_Nr = 201" << 0;
    QTest::newRow("negative web bolts") << counts("2", "-4", "2") << "W_Bolt_Nr = -4" << 0;
    QTest::newRow("four rows 96.5 apart") << counts("2", "2", "4") << "W_Bolt_Nc = 4" << 0;
    QTest::newRow("2e9 web rows") << counts("2", "2", "2000000000", "0.001") << "W_Bolt_Nc = 2000000000" << 0;
    QTest::newRow("negative web rows") << counts("2", "2", "-2") << "W_Bolt_Nc = -2" << 0;
    QTest::newRow("a row pitch that is no number") << counts("2", "2", "2", "nan") << "W_Bolt_p2 = nan" << 0;
    // The reported 12000 is 4 x 100 x 30: both web plates on both sides of the joint.
    QTest::newRow("100 by 30 web bolts 1 mm apart")
        << counts("2", "100", "30", "0.001") << "W_Bolt_Nr x W_Bolt_Nc = 12000" << 0;
    // A plate needs a bolt on each side of the joint, a web plate a row; a count is a whole number.
    QTest::newRow("no flange bolts") << counts("0", "2", "2") << "F_Bolt_Nr = 0 does not fit (1 to 200)" << 0;
    QTest::newRow("no web bolts") << counts("2", "0", "2") << "W_Bolt_Nr = 0" << 0;
    QTest::newRow("no web rows") << counts("2", "2", "0") << "W_Bolt_Nc = 0" << 0;
    // A count beyond int range is named by its text as given.
    QTest::newRow("flange bolts beyond an int") << counts("99999999999", "2", "2") << "F_Bolt_Nr = 99999999999" << 0;
    // Hexadecimal, blanks and decimals are not read as whole numbers.
    QTest::newRow("web bolts in hexadecimal") << counts("2", "0x10", "2") << "W_Bolt_Nr = 0x10" << 0;
    QTest::newRow("blank web rows") << counts("2", "2", "") << "W_Bolt_Nc = \"\" does not fit" << 0;
    QTest::newRow("web bolts of 2.5") << counts("2", "2.5", "2") << "W_Bolt_Nr = 2.5" << 0;
    QTest::newRow("one bolt a side, one row") << counts("1", "1", "1") << "" << 4 + 4 + 2;
    // A length is a number in metres, within 100 m once in millimetres, a plate's size above 0;
    // so are the plates' lengths (2n - 2) p1 + sm + 2 e1 it gives.
    QTest::newRow("a row pitch with a decimal comma") << counts("2", "2", "2", "0,05") << "W_Bolt_p2 = 0,05" << 0;
    QTest::newRow("a blank row pitch") << counts("2", "2", "2", "") << "W_Bolt_p2 = \"\" does not fit" << 0;
    // 1e400 overflows a double and is refused.
    QTest::newRow("a row pitch of 1e400") << counts("2", "2", "2", "1e400") << "W_Bolt_p2 = 1e400" << 0;
    // The message gives the size bound in metres.
    QTest::newRow("a flange plate 2e305 m wide")
        << counts("2", "2", "2") + prop("dProp", "bpu", "2e305") << "bpu = 2e305 does not fit: a size must be above 0.0001 and at most 100." << 0;
    // -0 is not above 0.
    QTest::newRow("a web plate -0 thick") << counts("2", "2", "2") + prop("dProp", "tp", "-0") << "tp = -0" << 0;
    QTest::newRow("a flange pitch of 1e305 m") << counts("2", "2", "2") + prop("dProp", "F_Bolt_p1", "1e305")
                                               << "F_Bolt_p1 = 1e305" << 0;
    // (2 x 200 - 2) x 99 m = 39402 m before sm and 2 e1 are added, far past 100 m, although each
    // value alone fits.
    QTest::newRow("200 flange bolts 99 m apart")
        << counts("200", "2", "2") + prop("dProp", "F_Bolt_p1", "99")
        << "(2 x F_Bolt_Nr - 2) x F_Bolt_p1 + F_Bolt_sm + 2 x F_Bolt_e1 = 39402" << 0;
    // (2 x 1 - 2) x p1 + 0 + 2 x 0 = 0, a plate of no length.
    QTest::newRow("web plates of no length")
        << counts("2", "1", "2") + prop("dProp", "W_Bolt_sm", "0") + prop("dProp", "W_Bolt_e1", "0")
        << "(2 x W_Bolt_Nr - 2) x W_Bolt_p1 + W_Bolt_sm + 2 x W_Bolt_e1 = 0" << 0;
}

void TestSplice::countsOfADocument()
{
    QFETCH(QByteArray, dimensions);
    QFETCH(QString, refusal);
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    QVERIFY(joint.update(*study));
    // A first good build of 2, 2, 2. Every row is measured against the state it leaves.
    XmlDocument first = parsed(spliceDocument(counts("2", "2", "2")));
    QCOMPARE(study->applyConnectionDocument(first, true), QStringLiteral("REDO_ASS"));
    const int connect = joint.sandbox.configuration()->connectAttribute();
    const QStringList built = elementsOf(joint.host(), connect);
    const QMap<QString, QString> stored = joint.host().project().data;
    // The applied document is stored under the host key with a _File suffix.
    QVERIFY(stored.value(study->hostKey() + QStringLiteral("_File")).contains(QLatin1String("W_Bolt_Nc")));

    XmlDocument redesigned = parsed(spliceDocument(dimensions));
    QElapsedTimer timer;
    timer.start();
    // Timed so that an enormous count cannot pass by simply running long.
    const QString answer = study->applyConnectionDocument(redesigned, true);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // Refused or accepted, no model change may be left open.
    QCOMPARE(joint.host().openModelChanges(), 0);
    if (!refusal.isEmpty()) {
        QCOMPARE(answer, QString());
        QVERIFY2(failuresToldToUser(joint.session.get()).contains(refusal), qPrintable(failuresToldToUser(joint.session.get())));
        // A refused redesign leaves every element and every stored entry as the first build left
        // them.
        QCOMPARE(elementsOf(joint.host(), connect), built);
        QCOMPARE(joint.host().project().data, stored);
        return;
    }
    QCOMPARE(answer, QStringLiteral("REDO_ASS"));
    int bolts = 0;
    for (const auto &entry : joint.host().elements()) {
        bolts += entry.second.standardElementName.isEmpty() ? 0 : 1;
        // Every placed point must be finite, which the extreme accepted sizes put to the test.
        for (const HostXYZ &p : {entry.second.start, entry.second.end})
            QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), qPrintable(text(p)));
    }
    QTEST(bolts, "bolts");
    const QString file = joint.host().project().data.value(study->hostKey() + QStringLiteral("_File"));
    XmlDocument kept;
    // Stored as text and parsed back, so it is compared in canonical form rather than byte for
    // byte.
    QVERIFY(parseXmlText(file, kept));
    // The document as applied, naming its study.
    QCOMPARE(kept.documentElement().attribute(QStringLiteral("Id")), study->uId());
    XmlElement expected = redesigned.documentElement();
    expected.setAttribute(QStringLiteral("Id"), study->uId());
    QCOMPARE(canonicalXml(kept.documentElement()), canonicalXml(expected));
}

void TestSplice::refusedDocumentLeavesTheDesign_data()
{
    QTest::addColumn<QByteArray>("document");
    // Values that differ from the defaults come before the refused count or section. A parse that
    // kept them as it read would show here.
    const QByteArray read = prop("dProp", "bpu", "0.5") + prop("sProp", "F_Bolt_Diameter", "M24")
                            + prop("dProp", "W_Bolt_p2", "0.05");
    QTest::newRow("a count refused") << spliceDocument(read + counts("500", "2", "2"));
    QTest::newRow("another section") << spliceDocument(read + counts("2", "2", "2"), "IPE 220");
}

// What a refused document says never reaches the study: its design and member 1's tables stay
// those of the last accepted one.
void TestSplice::refusedDocumentLeavesTheDesign()
{
    QFETCH(QByteArray, document);
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    QVERIFY(joint.update(*study));
    // Copied, since design() is read again after the refusal.
    const StudyConnect_Steel_BeamBeam_Splices::Design before = study->design();
    const JointMember member = study->member1();
    XmlDocument refused = parsed(document);
    // An empty answer means refused.
    QCOMPARE(study->applyConnectionDocument(refused, true), QString());
    const StudyConnect_Steel_BeamBeam_Splices::Design &after = study->design();
    QCOMPARE(after.bpu, before.bpu);
    QCOMPARE(after.flangeDiameter, before.flangeDiameter);
    QCOMPARE(after.flangeBolts, before.flangeBolts);
    QCOMPARE(after.webP2, before.webP2);
    QCOMPARE(study->member1().steelStandard, member.steelStandard);
    QCOMPARE(study->member1().steelGrade, member.steelGrade);
    QCOMPARE(study->member1().profileFamily, member.profileFamily);
    QCOMPARE(study->member1().catalogueProfile, member.catalogueProfile);
}

void TestSplice::refusalsInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    // In the store rows the limit of 100 cuts the store short. The count rows are refused for
    // W_Bolt_Nc = 9 before anything is stored.
    QTest::addColumn<int>("storeLimit");
    QTest::addColumn<QString>("opening"); // the start of the status line in that language
    QTest::newRow("count, English") << "en" << 0 << "The connection document is refused: W_Bolt_Nc = 9 does not fit";
    QTest::newRow("count, French") << "fr" << 0 << "Le document de l'assemblage est refusé : W_Bolt_Nc = 9";
    QTest::newRow("count, German") << "de" << 0 << "Das Verbindungsdokument wird abgelehnt: W_Bolt_Nc = 9";
    QTest::newRow("count, Italian") << "it" << 0 << "Il documento del collegamento è rifiutato: W_Bolt_Nc = 9";
    QTest::newRow("store, English") << "en" << 100 << "The connection 3_5 could not be stored in the project";
    QTest::newRow("store, French") << "fr" << 100 << "L'assemblage 3_5 n'a pas pu être enregistré dans le projet";
    QTest::newRow("store, German") << "de" << 100 << "Die Verbindung 3_5 konnte nicht im Projekt gespeichert werden";
    QTest::newRow("store, Italian") << "it" << 100 << "Il collegamento 3_5 non ha potuto essere salvato nel progetto";
}

// The refusal of a document's count and of a store the host cuts short are catalogue texts,
// shown in the user's language with the parameter, its value and its range, or the host key.
void TestSplice::refusalsInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, storeLimit);
    QFETCH(QString, opening);
    TestLanguage language;
    QVERIFY(language.install(code));
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    QVERIFY(joint.update(*study));
    joint.host().project().projectDataLimit = storeLimit;
    // Store rows use a good design so only the store fails. Count rows ask for 9 web rows, outside
    // 1 to 3.
    XmlDocument document = parsed(spliceDocument(counts("2", "2", storeLimit > 0 ? "2" : "9")));
    QCOMPARE(study->applyConnectionDocument(document, true), QString());
    const CTranslate *t = CTranslate::instance();
    // The expected line is built from the catalogue with the same arguments, then checked against
    // the language's opening, so the wrong catalogue would show.
    const QString shown = storeLimit > 0 ? t->connectionNotStored.arg(study->hostKey())
                                         : t->documentValueRefused.arg(QStringLiteral("W_Bolt_Nc"), QStringLiteral("9"),
                                                                       QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY2(shown.startsWith(opening), qPrintable(shown));
    QVERIFY2(failuresToldToUser(joint.session.get()).contains(shown), qPrintable(failuresToldToUser(joint.session.get())));
    // Only the two beams remain, even when the store was the step that failed.
    QCOMPARE(joint.host().elements().size(), std::size_t(2));
}

void TestSplice::refusedPlate_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("panel");       // the creation of a panel the host refuses, from 1
    QTest::addColumn<QString>("opening"); // the start of the status line in that language
    QTest::newRow("first web plate, English") << "en" << 1 << "Sylvor did not create the part Splice of the connection 3_5";
    QTest::newRow("second web plate, French") << "fr" << 2 << "Sylvor n'a pas créé la pièce Éclisse de l'assemblage 3_5";
    QTest::newRow("top flange plate, German") << "de" << 3 << "Sylvor hat das Teil Lasche der Verbindung 3_5";
    QTest::newRow("bottom flange plate, Italian") << "it" << 4 << "Sylvor non ha creato il pezzo Coprigiunto del collegamento 3_5";
}

// A good design whose plate the host refuses to create: the user is told which part in their
// language, and the connection is not answered as done (no copy onto further beams is offered).
void TestSplice::refusedPlate()
{
    QFETCH(QString, code);
    QFETCH(int, panel);
    QFETCH(QString, opening);
    TestLanguage language;
    QVERIFY(language.install(code));
    Joint joint;
    joint.beams();
    joint.open();
    auto study = joint.splice();
    QVERIFY(joint.update(*study));
    // The panel-th call to createRectangularPanel fails. The default outer-only design makes four
    // plates, so each row hits a different one.
    joint.host().refuseCreation(QStringLiteral("createRectangularPanel"), panel);
    XmlDocument document = parsed(spliceDocument(counts("2", "2", "2")));
    QCOMPARE(study->applyConnectionDocument(document, true), QString());
    const CTranslate *t = CTranslate::instance();
    // The message is built from the host key and the translated part name.
    const QString shown = t->connectionPartsRefused.arg(study->hostKey(), t->splicePart);
    QVERIFY2(shown.startsWith(opening), qPrintable(shown));
    QVERIFY2(failuresToldToUser(joint.session.get()).contains(shown), qPrintable(failuresToldToUser(joint.session.get())));
}

// Every count and size the splice reads, through the texts no plate can be built from, as a
// redesign of one good build; the width of the inner plates with the inner plates.
void TestSplice::unbuildableValues_data()
{
    // Rows for three counts and five sizes. Each row carries a text no plate can be built from and
    // the refusal expected.
    addUnbuildableValueRows({QStringLiteral("F_Bolt_Nr"), QStringLiteral("W_Bolt_Nr"), QStringLiteral("W_Bolt_Nc")},
                            {QStringLiteral("bpu"), QStringLiteral("tpu"), QStringLiteral("bp1u"), QStringLiteral("bp"),
                             QStringLiteral("tp")});
}

void TestSplice::unbuildableValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // IsInside is True, so bp1u, the inner plate width, is a size the splice needs.
    const QByteArray design = counts("2", "2", "2") + prop("bProp", "IsInside", "True");
    // Built on the first row only. The Joint and study live in members so later rows redesign the
    // same build.
    if (!m_built) {
        m_built = std::make_unique<Joint>();
        m_built->beams();
        m_built->open();
        m_builtSplice = m_built->splice();
        // Results are checked on every row below instead of here, so each row fails if the shared
        // build failed.
        m_built->update(*m_builtSplice);
        XmlDocument first = parsed(spliceDocument(design));
        m_builtAnswer = m_builtSplice->applyConnectionDocument(first, true);
        m_builtElements = elementsOf(m_built->host(), m_built->sandbox.configuration()->connectAttribute());
        m_builtData = m_built->host().project().data;
    }
    QCOMPARE(m_builtAnswer, QStringLiteral("REDO_ASS"));
    // Eight parts: two web plates, four inner plates and two outer flange plates.
    QCOMPARE(m_builtSplice->parts().size(), 8);
    // Cleared so that only this row's messages are searched.
    m_built->sandbox.view().clear();
    XmlDocument redesigned =
        parsed(spliceDocument(design + "<dProp Name=\"" + name.toLatin1() + "\">" + text + "</dProp>"));
    QCOMPARE(m_builtSplice->applyConnectionDocument(redesigned, true), QString());
    QVERIFY2(failuresToldToUser(m_built->session.get()).contains(refusal), qPrintable(failuresToldToUser(m_built->session.get())));
    // The host and the stored project data must equal the snapshot, whatever earlier rows did.
    QCOMPARE(elementsOf(m_built->host(), m_built->sandbox.configuration()->connectAttribute()), m_builtElements);
    QCOMPARE(m_built->host().project().data, m_builtData);
    QCOMPARE(m_built->host().openModelChanges(), 0);
}

QTEST_MAIN(TestSplice)
#include "tst_splice.moc"
