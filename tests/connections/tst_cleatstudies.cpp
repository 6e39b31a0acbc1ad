// The two cleated steel connections over the simulated host and the session: the pick and its
// checks, the cleat geometry of a joist from the levels of the two tops, the notch, the result
// document and its check, the Construction element, the cleats created at the joint and the
// beam-to-column joint on a flange or on the web of its column.

#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/DomText.h"
#include "support/SessionSandbox.h"
#include "support/ToldToUser.h"
#include "support/UnbuildableValues.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <cmath>

// Drives the two cleated-joint studies, beam to beam and beam to column, against a simulated host
// held in a SessionSandbox. Each test lays out members with the scene builder and opens a session.
// It then picks joist and support through Joint::update and reads the geometry the study derives,
// or the refusal box it raises. Result documents are built as text, parsed and fed back through
// applyConnectionDocument, and the tests then count the host's elements, tagged parts, recorded
// operations and stored project data. A study is always updated before a document is applied, and
// unbuildableValues keeps one built joint in the test object across its rows.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// Element ids of the joist, which the pick makes member 1, and the support, member 2; host keys
// put the support first, as in "3_5", while labels read "(5-3)".
const SyElementId kJoist = 5;
const SyElementId kSupport = 3;

// One line of a result document's InternalDimensions.
QByteArray prop(const char *kind, const char *name, const QByteArray &value)
{
    // Builds one element such as <dProp Name="L_j">0.012</dProp> from prop("dProp", "L_j",
    // "0.012"); the value goes in raw, so the bad-document rows can place any text there, blank or
    // unparsable.
    return QByteArray("<") + kind + " Name=\"" + name + "\">" + value + "</" + kind + ">";
}

// Documents carry metres while the studies report millimetres: 47 mm becomes "0.047". Twelve
// significant digits keep 60.000005 mm, written 0.060000005, apart from 60 mm, which the tolerance
// rows rely on.
QByteArray metres(double millimetres) { return QByteArray::number(millimetres / 1000.0, 'g', 12); }

// The result document of a beam-to-beam joint with these lengths (mm) and member profiles.
QByteArray beamBeamDocument(double ds, double dp, bool notch = false, const QByteArray &joist = "IPE 200",
                            const QByteArray &support = "IPE 300", const QByteArray &supportTableId = "3")
{
    // Only L_ds, L_dp, IsNotch and the section names vary; the rest is fixed. So the cleat is 0.11
    // m long (L_Lc) and the joint gap 0.012 m (L_j). Two bolt rows stand 0.05 m apart (Bolt_p1),
    // the first 0.03 m down (Bolt_e1). Table 1 holds the joist section, table 2 a material, and
    // the support's table takes its Id from supportTableId.
    return "<VizarudAveRevir Type=\"SJntFEP\"><InternalDimensions>" + prop("bProp", "IsNotch", notch ? "True" : "False")
           + prop("sProp", "L_LibraryTable", "LU") + prop("sProp", "L_UniqueId", "L 100 X 50 X 8")
           + prop("sProp", "L_M_LibraryTable", "STEEL_EN10113") + prop("sProp", "L_M_UniqueId", "S 355")
           + prop("bProp", "L_Reversed", "True") + prop("dProp", "L_ds", metres(ds)) + prop("dProp", "L_dp", metres(dp))
           + prop("dProp", "L_Lc", "0.11") + prop("dProp", "L_j", "0.012") + prop("dProp", "L_gs", "0.02")
           + prop("sProp", "Bolt_Diameter", "M19") + prop("sProp", "Bolt_Class", "8.8") + prop("iProp", "Bolt_Nr", "2")
           + prop("dProp", "Bolt_e1", "0.03") + prop("dProp", "Bolt_e2", "0.028") + prop("dProp", "Bolt_p1", "0.05")
           + prop("dProp", "Bolt_p2", "0.1") + prop("dProp", "Cleat_Colour", "7")
           + "</InternalDimensions>"
             "<PropTable Id=\"1\" Type=\"Section\">" + prop("sProp", "Family", "IPE") + prop("sProp", "Name", joist)
           + "</PropTable><PropTable Id=\"2\" Type=\"Material\">" + prop("sProp", "Family", "STEEL_EN10113")
           + prop("sProp", "Name", "S 275") + "</PropTable>"
             "<PropTable Id=\"" + supportTableId + "\" Type=\"Section\">" + prop("sProp", "Name", support)
           + "</PropTable></VizarudAveRevir>";
}

QByteArray beamColumnDocument(bool web, const QByteArray &column = "HE 200 A")
{
    // A shorter result document: IsWeb follows the argument, L_ds is 0.03 m, L_Lc 0.12 m, L_j 0.01
    // m with two bolt rows, and the column's section sits in table 4.
    return "<VizarudAveRevir Type=\"SJntACLT\"><InternalDimensions>" + prop("bProp", "IsWeb", web ? "True" : "False")
           + prop("dProp", "L_ds", "0.03") + prop("dProp", "L_Lc", "0.12") + prop("dProp", "L_j", "0.01")
           + prop("iProp", "Bolt_Nr", "2") + prop("dProp", "L_dp", "0.5")
           + "</InternalDimensions><PropTable Id=\"1\" Type=\"Section\">" + prop("sProp", "Name", "IPE 200")
           + "</PropTable><PropTable Id=\"4\" Type=\"Section\">" + prop("sProp", "Name", column)
           + "</PropTable></VizarudAveRevir>";
}

XmlDocument parsed(const QByteArray &text)
{
    XmlDocument document;
    // A text that fails to parse is only warned about; the document is returned and handed to the
    // study all the same, so a broken fixture shows up as a later failed check.
    if (!parseXml(text, document))
        qWarning() << "test document not parsed";
    return document;
}

// One test's world: the sandbox owns the simulated scene, its host and the message boxes, while
// session stays null until open(), so studies must be created after beams() or open().
struct Joint
{
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;

    SimHost &host() { return sandbox.scene().host(); }
    void open() { session = sandbox.session(); }
    // A supporting IPE 300 along y through the origin (its top at 150) and an IPE 200 joist
    // along x from `start`.
    void beams(const HostXYZ &start, const QString &joistProfile = QStringLiteral("IPE 200"), double joistHeight = 200)
    {
        // section(150, 300) makes the support 150 wide and 300 high. With its axis at z 0 its top
        // is at 150 and its side faces at x ±75. A joist starting at x 75 just touches a face; one
        // starting at 0 runs in to the axis.
        sandbox.scene()
            .profile(QStringLiteral("IPE 300")).id(kSupport).from(0, -2000, 0).to(0, 2000, 0).section(150, 300).add()
            .profile(joistProfile).id(kJoist).from(start).to(start.x + 3000, start.y, start.z).section(100, joistHeight).add();
        open();
    }
    std::unique_ptr<StudyConnect_Steel_BeamBeam_Cleats> beamBeam()
    {
        // Both factories hand the study the current session, so they must come after open(); the
        // remaining constructor arguments are the same in every test.
        return std::make_unique<StudyConnect_Steel_BeamBeam_Cleats>(session.get(), 0, QStringLiteral("Joint"),
                                                                    QString(), QString());
    }
    std::unique_ptr<StudyConnect_Steel_BeamColumn_Cleats> beamColumn()
    {
        return std::make_unique<StudyConnect_Steel_BeamColumn_Cleats>(session.get(), 0, QStringLiteral("Joint"),
                                                                      QString(), QString());
    }
    bool update(EskolBoxStudy &study)
    {
        // Joist first, then support: the pick order is what makes the joist member 1 and the
        // support member 2.
        host().script().pick({kJoist, kSupport});
        study.setLogView(&sandbox.view());
        // Starting at true means the result is true only when updateStudy reports ready and also
        // clears the flag itself.
        bool cancelled = true;
        const bool ready = study.updateStudy(&cancelled);
        return ready && !cancelled;
    }
    // Counts a named host operation since the recorder was last cleared, so partsAtTheJoint clears
    // it to count only what applying a document does.
    int calls(const QString &operation) { return host().recorder().count(operation); }
    // Only the last box's text is returned, or an empty string when none was asked; tests that
    // need exactly one refusal also check the count of boxes.
    QString refusal() { return sandbox.boxes().asked().isEmpty() ? QString() : sandbox.boxes().last().text; }
};

// Absolute tolerance in millimetres for lengths that come out of floating-point geometry.
bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

QVector<SyElementId> elementIds(const SimHost &host)
{
    // Ids in the order host.elements() yields them, so two snapshots compare equal only when the
    // same elements exist in the same order.
    QVector<SyElementId> ids;
    for (const auto &entry : host.elements())
        ids.append(entry.first);
    return ids;
}

} // namespace

// Qt Test runs each slot once per row of its _data slot on this one object; private members
// therefore persist across rows, which unbuildableValues relies on.
class TestCleatStudies : public QObject
{
    Q_OBJECT

private slots:
    void beamBeamGeometry_data();
    void beamBeamGeometry();
    void beamBeamChecks_data();
    void beamBeamChecks();
    void notchedJoist();
    void contactWithoutFace_data();
    void contactWithoutFace();
    void documentCheck_data();
    void documentCheck();
    void construction();
    void partsAtTheJoint_data();
    void partsAtTheJoint();
    void refusedCleat_data();
    void refusedCleat();
    void beamColumnAxes_data();
    void beamColumnAxes();
    void restoredFromTheHost();
    void roadWithACopy_data();
    void roadWithACopy();
    void badDocuments_data();
    void badDocuments();
    void unbuildableValues_data();
    void unbuildableValues();

private:
    // The beam-to-beam joint built once from a good design, which the table redesigns.
    std::unique_ptr<Joint> m_built;
    // Kept beside m_built so the study and the session it uses live on together; the snapshots
    // below are taken just after the good build and every later row must leave them unchanged.
    std::unique_ptr<StudyConnect_Steel_BeamBeam_Cleats> m_builtCleats;
    QByteArray m_builtDocument;
    QString m_builtAnswer;
    QVector<SyElementId> m_builtElements;
    QMap<QString, QString> m_builtData;
    // Depths of the good build: a refused redesign must not overwrite them, even when the rejected
    // value is one of these depths.
    double m_builtDp = 0.0;
    double m_builtGs = 0.0;
};

void TestCleatStudies::beamBeamGeometry_data()
{
    QTest::addColumn<double>("joistLevel"); // of its axis
    QTest::addColumn<double>("difference");
    QTest::addColumn<bool>("joistHigher");
    // The support's top is at 150 and the joist's top at joistLevel + 100: level 50 gives 150,
    // tops level; 0 gives 100, 50 lower; 100 gives 200, 50 higher.
    QTest::newRow("tops level") << 50.0 << 0.0 << false;
    QTest::newRow("joist 50 lower") << 0.0 << 50.0 << false;
    QTest::newRow("joist 50 higher") << 100.0 << 50.0 << true;
}

void TestCleatStudies::beamBeamGeometry()
{
    QFETCH(double, joistLevel);
    QFETCH(double, difference);
    QFETCH(bool, joistHigher);
    Joint joint;
    // The joist starts at x 75 on the support's face, its axis at joistLevel.
    joint.beams({75, 0, joistLevel});
    auto study = joint.beamBeam();
    QVERIFY(joint.update(*study));
    QVERIFY(joint.sandbox.boxes().asked().isEmpty());

    const double tf1 = study->member1().flangeThickness;
    const double tf2 = study->member2().flangeThickness;
    QCOMPARE(study->levelDifference(), difference);
    // For "joist 50 lower": ds is three joist flanges and dp adds the 50 mm drop, so dp - ds = 50.
    // When the joist is higher the 50 moves into ds, and the support's flanges (tf2) set both
    // depths.
    const double ds = joistHigher ? difference + 3 * tf2 : 3 * tf1;
    const double dp = joistHigher ? 3 * tf2 : difference + 3 * tf1;
    QVERIFY(near(study->ds(), ds));
    QVERIFY(near(study->dp(), dp));
    // The cleat runs down the joist's 200 mm depth less ds and three joist flange thicknesses; gs
    // sits 10 mm, the initial gap, above ds.
    QVERIFY(near(study->lc(), 200 - ds - 3 * tf1));
    QVERIFY(near(study->gs(), ds - 10));
    QCOMPARE(study->gap(), 10.0);
    QVERIFY(!study->jointFlag());
    // The joint at the start of the joist, on the support's face at the joist's bottom.
    QVERIFY(study->member1AtStart());
    // x 75 is both the joist's start and the support's face, half of its 150 width from the axis.
    QCOMPARE(study->jointOrigin().x, 75.0);
    QCOMPARE(study->jointOrigin().y, 0.0);
    // The 200 mm joist's bottom lies 100 below its axis, hence joistLevel - 100.
    QCOMPARE(study->jointOrigin().z, joistLevel - 100);
    QCOMPARE(study->jointAxisX().x, 1.0);
    // The uId joins the joint type with the support's then the joist's id.
    QCOMPARE(study->uId(), QStringLiteral("SJntFEP_3_5"));
    QVERIFY(study->label().endsWith(QStringLiteral(" par cornieres (5-3)")));
}

void TestCleatStudies::beamBeamChecks_data()
{
    QTest::addColumn<QString>("joistProfile");
    QTest::addColumn<HostXYZ>("start");
    QTest::addColumn<HostXYZ>("end");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("text");
    const CTranslate *t = CTranslate::instance();
    // Each row breaks one rule and keeps the rest as in a good joint. The first gives a profile
    // name outside the catalogue; the next, a joist rising 450 mm along its length. Then an IPE
    // 400 whose 400 mm outgrow the support's 300, and a joist whose bottom at -200 lies below the
    // support's at -150. Last, a joist parallel to the support, and one starting 125 mm short of
    // the face at 75.
    QTest::newRow("no catalogue profile") << "Poutre 12" << HostXYZ{75, 0, 50} << HostXYZ{3075, 0, 50} << 200.0
                                          << t->steelProfileNotRecognised;
    QTest::newRow("sloping joist") << "IPE 200" << HostXYZ{75, 0, 50} << HostXYZ{3075, 0, 500} << 200.0
                                   << t->lengthAxesNotHorizontal;
    QTest::newRow("joist deeper") << "IPE 400" << HostXYZ{75, 0, -50} << HostXYZ{3075, 0, -50} << 400.0
                                  << t->supportedSectionTooLarge;
    QTest::newRow("joist bottom lower") << "IPE 200" << HostXYZ{75, 0, -100} << HostXYZ{3075, 0, -100} << 200.0
                                        << t->supportedBottomTooLow;
    QTest::newRow("joist along the support") << "IPE 200" << HostXYZ{75, 0, 50} << HostXYZ{75, 3000, 50} << 200.0
                                             << t->widthAxesNotCompatible;
    QTest::newRow("apart") << "IPE 200" << HostXYZ{200, 0, 50} << HostXYZ{3200, 0, 50} << 200.0
                           << t->profilesNotInContact;
}

void TestCleatStudies::beamBeamChecks()
{
    QFETCH(QString, joistProfile);
    QFETCH(HostXYZ, start);
    QFETCH(HostXYZ, end);
    QFETCH(double, height);
    Joint joint;
    // Built by hand rather than with beams() so that the joist's end, and so its slope and
    // direction, can be set per row.
    joint.sandbox.scene()
        .profile(QStringLiteral("IPE 300")).id(kSupport).from(0, -2000, 0).to(0, 2000, 0).section(150, 300).add()
        .profile(joistProfile).id(kJoist).from(start).to(end).section(100, height).add();
    joint.open();
    auto study = joint.beamBeam();
    // A refused pick raises exactly one box titled incorrectPartsSelection, and its text names the
    // broken rule.
    QVERIFY(!joint.update(*study));
    QCOMPARE(joint.sandbox.boxes().asked().size(), 1);
    QCOMPARE(joint.sandbox.boxes().last().title, CTranslate::instance()->incorrectPartsSelection);
    QTEST(joint.refusal(), "text");
}

void TestCleatStudies::notchedJoist()
{
    // The joist runs into the support up to its axis: the two collide with one contact face.
    Joint joint;
    joint.beams({0, 0, 50});
    auto study = joint.beamBeam();
    QVERIFY(joint.update(*study));
    QVERIFY(study->jointFlag());
    // The origin follows the joist's start at x 0 and its bottom at 50 - 100 = -50.
    QCOMPARE(study->jointOrigin().x, 0.0);
    QCOMPARE(study->jointOrigin().z, -50.0);
    XmlDocument document = parsed(beamBeamDocument(study->ds(), study->dp(), true));
    // The notched document is accepted and cuts the joist with a single fitElements call.
    QCOMPARE(study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));
    QCOMPARE(joint.calls(QStringLiteral("fitElements")), 1);
}

void TestCleatStudies::contactWithoutFace_data()
{
    QTest::addColumn<bool>("column");
    QTest::newRow("beam to beam") << false;
    QTest::newRow("beam to column") << true;
}

void TestCleatStudies::contactWithoutFace()
{
    // The host says the members touch but gives no contact face: the joint would have no
    // origin, so the members count as apart and nothing is placed.
    QFETCH(bool, column);
    Joint joint;
    if (column) {
        // Same column and beam layout as the flange row of beamColumnAxes.
        joint.sandbox.scene()
            .profile(QStringLiteral("HEA 200")).id(kSupport).from(0, 0, -1000).to(0, 0, 2000).section(200, 190).add()
            .profile(QStringLiteral("IPE 200")).id(kJoist).from(95, 0, 500).to(3095, 0, 500).section(100, 200).add();
        joint.open();
    } else {
        joint.beams({75, 0, 50});
    }
    // Contact is still reported, but with no contact outline the study has nothing to place an
    // origin on.
    joint.host().setContactOutlinesMissing(true);
    QVERIFY(joint.host().inContact(kJoist, kSupport));
    std::unique_ptr<StudyConnect_Steel_Cleats> study;
    if (column)
        study = joint.beamColumn();
    else
        study = joint.beamBeam();
    QVERIFY(!joint.update(*study));
    QCOMPARE(joint.refusal(), CTranslate::instance()->profilesNotInContact);
    // The refusal leaves no model change open and the host with only its two members.
    QCOMPARE(joint.host().openModelChanges(), 0);
    QCOMPARE(joint.host().elements().size(), std::size_t(2));
}

void TestCleatStudies::documentCheck_data()
{
    QTest::addColumn<double>("levelError");
    QTest::addColumn<bool>("notch");
    QTest::addColumn<QByteArray>("support");
    QTest::addColumn<QByteArray>("supportTable");
    QTest::addColumn<bool>("accepted");
    // With the joist's axis at 0 its top is 50 below the support's, and ds 10 with dp 60 carry
    // that same 50 as dp - ds.
    QTest::newRow("fits") << 0.0 << false << QByteArray("IPE 300") << QByteArray("3") << true;
    // levelError is added to dp in millimetres: 0.000005 is accepted and 0.5 refused.
    QTest::newRow("level within the tolerance") << 0.000005 << false << QByteArray("IPE 300") << QByteArray("3") << true;
    QTest::newRow("level difference disagrees") << 0.5 << false << QByteArray("IPE 300") << QByteArray("3") << false;
    QTest::newRow("notched in the document") << 0.0 << true << QByteArray("IPE 300") << QByteArray("3") << false;
    // A support profile other than the host's IPE 300, in a table numbered above 2, is refused.
    QTest::newRow("other support profile") << 0.0 << false << QByteArray("IPE 330") << QByteArray("4") << false;
    // A table of Id 2 or below describes member 1: the joist then differs.
    QTest::newRow("support profile in a table of member 1") << 0.0 << false << QByteArray("IPE 300") << QByteArray("2")
                                                             << false;
}

void TestCleatStudies::documentCheck()
{
    QFETCH(double, levelError);
    QFETCH(bool, notch);
    QFETCH(QByteArray, support);
    QFETCH(QByteArray, supportTable);
    QFETCH(bool, accepted);
    Joint joint;
    joint.beams({75, 0, 0});
    auto study = joint.beamBeam();
    QVERIFY(joint.update(*study));
    // ds and dp are fixed here rather than taken from the study; their 50 mm difference matches
    // this layout's level difference.
    const QByteArray text = beamBeamDocument(10, 60 + levelError, notch, "IPE 200", support, supportTable);

    XmlDocument applied = parsed(text);
    QCOMPARE(study->applyConnectionDocument(applied, true), accepted ? QStringLiteral("REDO_ASS") : QString());
    QCOMPARE(joint.sandbox.boxes().asked().size(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(joint.refusal(), CTranslate::instance()->profilesDifferInSylvorAndEskol);
    // Only an accepted document is stored in the project, under the host key with _File appended.
    QCOMPARE(joint.host().project().data.contains(study->hostKey() + QStringLiteral("_File")), accepted);
    // Read, accepted or not.
    QCOMPARE(study->angleProfile(), QStringLiteral("L 100 X 50 X 8"));
    QCOMPARE(study->profileFamily(), 12);
    QCOMPARE(study->boltDiameter(), 18);
    QCOMPARE(study->boltClass(), 6);
    QCOMPARE(study->member1().steelStandard, 1);
    QCOMPARE(study->member1().steelGrade, 1);
    // gap is read from L_j: 0.012 m gives 12 mm, replacing the 10 the update set.
    QCOMPARE(study->gap(), 12.0);

    // Reloaded from the project the check is off: every document is taken.
    XmlDocument reloaded = parsed(text);
    // With the check off, even a notched document over this unnotched layout is parsed, and
    // jointFlag follows its IsNotch.
    QVERIFY(study->parseConnectionDocument(reloaded, false));
    QCOMPARE(study->jointFlag(), notch);
}

void TestCleatStudies::construction()
{
    Joint joint;
    joint.beams({75, 0, 50});
    auto study = joint.beamBeam();
    // Before any update the study writes only the opening Construction properties, with ds and dp
    // of 0.047 m, and returns false.
    const QString first = QStringLiteral("<Construction><bProp Name=\"IsNotch\">False</bProp>"
                                         "<dProp Name=\"L_ds\">0.047</dProp><dProp Name=\"L_dp\">0.047</dProp>"
                                         "<dProp Name=\"L_Lc\">0.12</dProp><dProp Name=\"L_j\">0.01</dProp>");
    bool written = true;
    QCOMPARE(xmlOf([&](XmlDocument &d, XmlElement &p) { written = study->writeBodyConstructionStudy(d, p); }),
             first + QStringLiteral("</Construction>"));
    QVERIFY(!written);

    // A stored joint whose parts still exist: the next pass reloads it and sends everything.
    QVERIFY(joint.update(*study));
    XmlDocument document = parsed(beamBeamDocument(study->ds(), study->dp(), false));
    // Applied with false the answer is empty, yet the document is stored, as the next study's load
    // shows.
    QCOMPARE(study->applyConnectionDocument(document, false), QString());
    auto again = joint.beamBeam();
    QVERIFY(joint.update(*again));
    QVERIFY(again->storedDocumentLoaded());
    const QString all = xmlOf([&](XmlDocument &d, XmlElement &p) { written = again->writeBodyConstructionStudy(d, p); });
    QVERIFY(written);
    // The full body appends the cleat and bolt properties after the opening ones, the bolt
    // spacings in the order e1, p1, e2, p2 rather than the document's.
    QVERIFY2(all.endsWith(QStringLiteral("<sProp Name=\"L_LibraryTable\">LU</sProp>"
                                         "<sProp Name=\"L_UniqueId\">L 100 X 50 X 8</sProp>"
                                         "<sProp Name=\"L_M_LibraryTable\">STEEL_EN10113</sProp>"
                                         "<sProp Name=\"L_M_UniqueId\">S 355</sProp>"
                                         "<bProp Name=\"L_Reversed\">True</bProp>"
                                         "<sProp Name=\"Bolt_Diameter\">M18</sProp>"
                                         "<sProp Name=\"Bolt_Class\">8.8</sProp><iProp Name=\"Bolt_Nr\">2</iProp>"
                                         "<dProp Name=\"Bolt_e1\">0.03</dProp><dProp Name=\"Bolt_p1\">0.05</dProp>"
                                         "<dProp Name=\"Bolt_e2\">0.028</dProp><dProp Name=\"Bolt_p2\">0.1</dProp>"
                                         "</Construction>")),
             qPrintable(all));
}

void TestCleatStudies::partsAtTheJoint_data()
{
    QTest::addColumn<bool>("notch");
    QTest::newRow("not notched") << false;
    QTest::newRow("notched") << true;
}

void TestCleatStudies::partsAtTheJoint()
{
    QFETCH(bool, notch);
    Joint joint;
    // A start at 0 runs the joist to the support's axis and gives a notch; a start at 75 only
    // touches the face.
    joint.beams({notch ? 0.0 : 75.0, 0, 50});
    auto study = joint.beamBeam();
    QVERIFY(joint.update(*study));
    QCOMPARE(study->jointFlag(), notch);
    const HostXYZ joistStart = joint.host().element(kJoist)->start;
    // Cleared so that the counts below cover only what applying the document does.
    joint.host().recorder().clear();
    XmlDocument document = parsed(beamBeamDocument(study->ds(), study->dp(), notch));
    QCOMPARE(study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));

    // The part key: the joint at the start of the joist and at neither end of the support.
    QCOMPARE(joint.host().project().data.value(study->hostKey()), QStringLiteral("True_False_12"));
    // Two cleats of two rows: the angle, two web bolts and two support bolts, then the angle
    // and two support bolts; each tagged with the key, grouped and moved to the joint.
    QVector<SyElementId> parts;
    // Both angles land in beamColumnSubgroup of the steel connections group, in this beam-to-beam
    // joint too.
    for (const SimElement *e : {joint.host().element(study->firstCleat()->angleElementId()),
                                joint.host().element(study->secondCleat()->angleElementId())}) {
        QVERIFY(e);
        QCOMPARE(e->subgroup, CTranslate::instance()->beamColumnSubgroup);
        QCOMPARE(e->group, CTranslate::instance()->steelConnectionsGroup);
    }
    int tagged = 0;
    // Only parts carry the host key in the configured connect attribute: eight tagged out of ten
    // elements leaves the two members untagged.
    for (const auto &entry : joint.host().elements()) {
        if (entry.second.userAttributes.value(joint.sandbox.configuration()->connectAttribute()) == study->hostKey())
            ++tagged;
    }
    QCOMPARE(tagged, 3 + 5);
    // The notch block is made in every case and always removed; only a notched joist is cut.
    QCOMPARE(joint.calls(QStringLiteral("createRectangularBeam")), 1);
    QCOMPARE(joint.calls(QStringLiteral("fitElements")), notch ? 1 : 0);
    // Two members and eight parts; the notch block leaves no element behind.
    QCOMPARE(joint.host().elements().size(), std::size_t(2 + 3 + 5));
    // The joist is shortened at the joint by L_j.
    QCOMPARE(joint.host().element(kJoist)->start.x, joistStart.x + 12);
    QCOMPARE(joint.calls(QStringLiteral("finishJointElements")), 1);
    QCOMPARE(joint.host().openModelChanges(), 0);
}

// A cleat is an angle of the catalogue, or two plates joined when the host has no such section;
// when the host builds neither, the status line names the cleat and the connection is not
// answered as done. The second cleat is created first.
void TestCleatStudies::refusedCleat_data()
{
    QTest::addColumn<QVector<int>>("sections"); // the creations of a section element refused, from 1
    QTest::addColumn<QVector<int>>("panels");   // those of a panel
    QTest::addColumn<bool>("refused");
    QTest::newRow("no angle, two plates") << QVector<int>{1} << QVector<int>{} << false;
    QTest::newRow("no angle nor plates for the second cleat") << QVector<int>{1} << QVector<int>{1, 2} << true;
    QTest::newRow("no angle nor plates for the first cleat") << QVector<int>{2} << QVector<int>{1, 2} << true;
}

void TestCleatStudies::refusedCleat()
{
    QFETCH(QVector<int>, sections);
    QFETCH(QVector<int>, panels);
    QFETCH(bool, refused);
    Joint joint;
    joint.beams({75.0, 0, 50});
    auto study = joint.beamBeam();
    QVERIFY(joint.update(*study));
    // Creations are numbered from 1 per operation. With the second cleat built first, section
    // creation 1 is its angle and 2 the first cleat's. Panels 1 and 2 are the two plates of
    // whichever cleat falls back first.
    for (int section : sections)
        joint.host().refuseCreation(QStringLiteral("createSectionElement"), section);
    for (int panel : panels)
        joint.host().refuseCreation(QStringLiteral("createRectangularPanel"), panel);
    XmlDocument document = parsed(beamBeamDocument(study->ds(), study->dp()));
    const QString answer = study->applyConnectionDocument(document, true);
    const QString shown =
        CTranslate::instance()->connectionPartsRefused.arg(study->hostKey(), CTranslate::instance()->cleatPart);
    // A cleat that falls back to plates still succeeds. Only a cleat with neither empties the
    // answer and adds a status line naming the key and the cleat part.
    QCOMPARE(answer, refused ? QString() : QStringLiteral("REDO_ASS"));
    QCOMPARE(failuresToldToUser(joint.session.get()).contains(shown), refused);
    QCOMPARE(joint.host().openModelChanges(), 0);
}

void TestCleatStudies::beamColumnAxes_data()
{
    QTest::addColumn<HostXYZ>("start");
    QTest::addColumn<HostXYZ>("end");
    QTest::addColumn<HostXYZ>("heightTowards");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("web");
    // The HE 200 A column stands at the origin: its flanges face x (at +-95), its web sides y.
    QTest::newRow("on the flange") << HostXYZ{95, 0, 500} << HostXYZ{3095, 0, 500} << HostXYZ{0, 0, 1} << true << false;
    QTest::newRow("on the web") << HostXYZ{0, 100, 500} << HostXYZ{0, 3100, 500} << HostXYZ{0, 0, 1} << true << true;
    // Height along y lays the IPE on its side, which is refused with widthAxesNotCompatible.
    QTest::newRow("beam lying on its side") << HostXYZ{95, 0, 500} << HostXYZ{3095, 0, 500} << HostXYZ{0, 1, 0}
                                            << false << false;
}

void TestCleatStudies::beamColumnAxes()
{
    QFETCH(HostXYZ, start);
    QFETCH(HostXYZ, end);
    QFETCH(HostXYZ, heightTowards);
    QFETCH(bool, ready);
    QFETCH(bool, web);
    Joint joint;
    joint.sandbox.scene()
        .profile(QStringLiteral("HEA 200")).id(kSupport).from(0, 0, -1000).to(0, 0, 2000).section(200, 190).add()
        .profile(QStringLiteral("IPE 200")).id(kJoist).from(start).to(end).heightTowards(heightTowards).section(100, 200).add();
    joint.open();
    auto study = joint.beamColumn();
    QCOMPARE(joint.update(*study), ready);
    // jointFlag is set for the web case, both when the pick is accepted and when it is refused.
    QCOMPARE(study->jointFlag(), web);
    if (!ready) {
        QCOMPARE(joint.refusal(), CTranslate::instance()->widthAxesNotCompatible);
        return;
    }
    QVERIFY(joint.sandbox.boxes().asked().isEmpty());
    // The origin at the middle of the contact face; x points along the beam, away from the column.
    QVERIFY(near(study->jointOrigin().x, start.x));
    QVERIFY(near(study->jointOrigin().y, start.y));
    // z 500 is the beam's axis, the middle of its 200 mm depth.
    QVERIFY(near(study->jointOrigin().z, 500));
    const HostXYZ along = joint.host().element(kJoist)->xAxis;
    QVERIFY(near(study->jointAxisX().x, along.x) && near(study->jointAxisX().y, along.y));

    XmlDocument document = parsed(beamColumnDocument(web));
    QCOMPARE(study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));
    // The support bolts pass through the cleat's leg and the column's web or flange.
    const double support = web ? study->member2().webThickness : study->member2().flangeThickness;
    // The element with the last id is taken as a support bolt and must carry a standard element
    // name.
    const SimElement *bolt = joint.host().element(joint.host().elementIds().last());
    QVERIFY(!bolt->standardElementName.isEmpty());
    QVERIFY(near(std::hypot(bolt->end.x - bolt->start.x, bolt->end.y - bolt->start.y), 10 + support));
    // The cleats at mid-height of the beam: their bolts' rows lie below its top by L_ds + e1.
    QVERIFY(near(bolt->start.z, 500 + 100 - 30 - 22 - 41.75));
}

void TestCleatStudies::restoredFromTheHost()
{
    // A joint built earlier: its joist was shortened by L_j and no longer touches the support.
    Joint joint;
    joint.beams({75, 0, 50});
    auto built = joint.beamBeam();
    QVERIFY(joint.update(*built));
    XmlDocument document = parsed(beamBeamDocument(built->ds(), built->dp()));
    // With false as the second argument the answer is empty, yet the joint is built: the joist
    // start moves from 75 to 87, L_j being 12 mm.
    QCOMPARE(built->applyConnectionDocument(document, false), QString());
    QCOMPARE(joint.host().element(kJoist)->start.x, 87.0);
    QVERIFY(!joint.host().inContact(kJoist, kSupport));

    // The stored connection: members from the entries, the joist lengthened back to the support.
    auto study = joint.beamBeam();
    // The key carries support then joist, as the first build stored it.
    study->setHostKey(QStringLiteral("3_5"));
    QVERIFY(study->restoreFromHost());
    QVERIFY(study->membersRetrimmed());
    QCOMPARE(study->member1().elementId, kJoist);
    QCOMPARE(study->member2().elementId, kSupport);
    QCOMPARE(study->member1().catalogueProfile, QStringLiteral("IPE 200"));
    QCOMPARE(joint.host().element(kJoist)->start.x, 75.0);
    QCOMPARE(study->jointOrigin().x, 75.0);
    QVERIFY(study->label().endsWith(QStringLiteral(" par cornieres (5-3)")));

    // A refused document puts the joist back as the re-trim found it.
    XmlDocument refused = parsed(beamBeamDocument(10, 500));
    QCOMPARE(study->applyConnectionDocument(refused, true), QString());
    QVERIFY(!study->membersRetrimmed());
    QCOMPARE(joint.host().element(kJoist)->start.x, 87.0);
}

void TestCleatStudies::roadWithACopy_data()
{
    QTest::addColumn<bool>("column");
    QTest::newRow("beam to beam") << false;
    QTest::newRow("beam to column") << true;
}

void TestCleatStudies::roadWithACopy()
{
    // Two like joints 10 m apart: the study runs through the program on the first, then is
    // copied onto the second with the first's result.
    QFETCH(bool, column);
    Joint joint;
    for (double x : {0.0, 10000.0}) {
        // The second joint's ids become 13 and 15, so its host key reads 13_15.
        const SyElementId offset = x > 0 ? 10 : 0;
        if (column) {
            joint.sandbox.scene()
                .profile(QStringLiteral("HEA 200")).id(kSupport + offset).from(x, 0, -1000).to(x, 0, 2000).section(200, 190).add()
                .profile(QStringLiteral("IPE 200")).id(kJoist + offset).from(x + 95, 0, 500).to(x + 3095, 0, 500).section(100, 200).add();
        } else {
            joint.sandbox.scene()
                .profile(QStringLiteral("IPE 300")).id(kSupport + offset).from(x, -2000, 0).to(x, 2000, 0).section(150, 300).add()
                .profile(QStringLiteral("IPE 200")).id(kJoist + offset).from(x + 75, 0, 50).to(x + 3075, 0, 50).section(100, 200).add();
        }
    }
    joint.sandbox.writeProjectFile();
    joint.open();
    std::unique_ptr<StudyConnect_Steel_Cleats> owned;
    if (column)
        owned = joint.beamColumn();
    else
        owned = joint.beamBeam();
    // createStudy takes ownership; the QPointer shows whether the study is still alive afterwards.
    QPointer<StudyConnect_Steel_Cleats> study = owned.get();
    joint.host().script().pick({kJoist, kSupport});
    QCOMPARE(joint.session->createStudy(std::move(owned), true), QStringLiteral("REDO_ASS"));
    QVERIFY(study);
    QVERIFY(joint.sandbox.boxes().asked().isEmpty());
    const QString uId = study->uId();
    // Created through the session, the uId gains a _0 suffix.
    QCOMPARE(uId, QString::fromLatin1(column ? "SJntACLT_3_5_0" : "SJntFEP_3_5_0"));
    const int connectAttribute = joint.sandbox.configuration()->connectAttribute();
    const auto partsOf = [&](const QString &key) {
        int parts = 0;
        for (const auto &entry : joint.host().elements())
            parts += entry.second.userAttributes.value(connectAttribute) == key ? 1 : 0;
        return parts;
    };
    // The program chose nothing: the initial cleats of three rows (an angle, three web bolts and
    // three support bolts; an angle and three support bolts).
    QCOMPARE(partsOf(QStringLiteral("3_5")), 11);
    QVERIFY(joint.host().project().data.contains(QStringLiteral("3_5_File")));

    joint.host().script().pick({kJoist + 10, kSupport + 10});
    // Redoing the same study after a new pick copies it onto the second joint: uId kept, host key
    // changed, the first joint's parts untouched.
    QCOMPARE(joint.session->redoStudy(study), QStringLiteral("REDO_ASS"));
    QCOMPARE(study->uId(), uId);
    QCOMPARE(study->hostKey(), QStringLiteral("13_15"));
    QCOMPARE(partsOf(QStringLiteral("13_15")), 11);
    QCOMPARE(partsOf(QStringLiteral("3_5")), 11);
    QVERIFY(joint.host().project().data.contains(QStringLiteral("13_15_File")));
    // The first cleat's angle now lies near the second joint at x 10000.
    QVERIFY(std::abs(joint.host().element(study->firstCleat()->angleElementId())->start.x) > 9000);

    // The user stops the copies.
    joint.host().script().cancelPick();
    // A cancelled pick ends the copies with an empty answer.
    QCOMPARE(joint.session->redoStudy(study), QString());
}


// Documents that cannot be built, or not stored whole: refused with a status line naming why,
// nothing created in the host and the stored connection kept: among them a count below one row
// or no whole number, and a length that is no number or beyond 100 m, so no part is placed at a
// place that is no number.
void TestCleatStudies::badDocuments_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("storeLimit");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // Each row replaces the text from with to in one good document; from must occur in it, which
    // the test checks first.
    const QByteArray rows = "Name=\"Bolt_Nr\">2<";
    const auto withRows = [](const char *count) -> QByteArray { return QByteArray("Name=\"Bolt_Nr\">") + count + '<'; };
    // Huge or negative counts are refused by naming the value read.
    QTest::newRow("5000 rows") << rows << withRows("5000") << 0 << "Bolt_Nr = 5000";
    QTest::newRow("2e9 rows") << rows << withRows("2000000000") << 0 << "Bolt_Nr = 2000000000";
    QTest::newRow("negative rows") << rows << withRows("-3") << 0 << "Bolt_Nr = -3";
    // The rows stand on the cleat: the first 30 below its top, the last within its 110.
    QTest::newRow("three rows 50 apart on a 110 mm cleat")
        << rows << withRows("3") << 0 << "Bolt_e1 + (Bolt_Nr - 1) x Bolt_p1 = 0.13 does not fit (0 to 0.11)";
    // 0.06 + 0.05 = 0.11 equals the 110 mm length and is accepted, so the upper bound is
    // inclusive.
    QTest::newRow("two rows 50 apart from 60 down a 110 mm cleat")
        << QByteArray("Name=\"Bolt_e1\">0.03<") << QByteArray("Name=\"Bolt_e1\">0.06<") << 0 << "";
    // 0.061 + 0.05 = 0.111 passes the cleat's 0.11 by 1 mm.
    QTest::newRow("two rows 50 apart from 61 down a 110 mm cleat")
        << QByteArray("Name=\"Bolt_e1\">0.03<") << QByteArray("Name=\"Bolt_e1\">0.061<") << 0
        << "Bolt_e1 + (Bolt_Nr - 1) x Bolt_p1 = 0.111 does not fit (0 to 0.11)";
    // 0.03 + 3 x 0.05 = 0.18, beyond the 0.11 cleat.
    QTest::newRow("four rows 50 apart on a 110 mm cleat") << rows << withRows("4") << 0 << "Bolt_Nr = 4";
    QTest::newRow("a cleat length that is no number")
        << QByteArray("Name=\"L_Lc\">0.11<") << QByteArray("Name=\"L_Lc\">nan<") << 0 << "L_Lc = nan";
    QTest::newRow("an edge distance of nan") << QByteArray("Name=\"Bolt_e1\">0.03<")
                                            << QByteArray("Name=\"Bolt_e1\">nan<") << 0 << "Bolt_e1 = nan";
    // 1e400 exceeds the largest double.
    QTest::newRow("a pitch of 1e400") << QByteArray("Name=\"Bolt_p2\">0.1<") << QByteArray("Name=\"Bolt_p2\">1e400<")
                                      << 0 << "Bolt_p2 = 1e400";
    QTest::newRow("no rows") << rows << withRows("0") << 0 << "Bolt_Nr = 0 does not fit (1 to 200)";
    QTest::newRow("rows beyond an int") << rows << withRows("99999999999") << 0 << "Bolt_Nr = 99999999999";
    QTest::newRow("blank rows") << rows << withRows("") << 0 << "Bolt_Nr = \"\" does not fit";
    QTest::newRow("rows in hexadecimal") << rows << withRows("0x10") << 0 << "Bolt_Nr = 0x10";
    // 2e305 is a finite number, yet far beyond the 100 m limit the message states.
    QTest::newRow("a cleat 2e305 m long") << QByteArray("Name=\"L_Lc\">0.11<") << QByteArray("Name=\"L_Lc\">2e305<")
                                          << 0 << "L_Lc = 2e305 does not fit: a size must be above 0.0001 and at most 100.";
    QTest::newRow("a cleat -0 long") << QByteArray("Name=\"L_Lc\">0.11<") << QByteArray("Name=\"L_Lc\">-0<") << 0
                                     << "L_Lc = -0";
    QTest::newRow("a gap with a decimal comma") << QByteArray("Name=\"L_gs\">0.02<")
                                                << QByteArray("Name=\"L_gs\">0,02<") << 0 << "L_gs = 0,02";
    QTest::newRow("a blank gap") << QByteArray("Name=\"L_gs\">0.02<") << QByteArray("Name=\"L_gs\"><") << 0
                                 << "L_gs = \"\" does not fit";
    QTest::newRow("a joint length of 1e305 m") << QByteArray("Name=\"L_j\">0.012<")
                                               << QByteArray("Name=\"L_j\">1e305<") << 0 << "L_j = 1e305";
    // A limit of 100 lets the host keep only part of the document; 0, as the accepted row shows,
    // stores it whole.
    QTest::newRow("a host that keeps only part of the document") << rows << rows << 100 << "could not be stored";
}

void TestCleatStudies::badDocuments()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, storeLimit);
    QFETCH(QString, refusal);
    Joint joint;
    joint.beams({75.0, 0, 50});
    auto study = joint.beamBeam();
    QVERIFY(joint.update(*study));
    const QString earlier = QStringLiteral("<VizarudAveRevir Type=\"SJntFEP\"/>");
    // An earlier document under the key: a refusal must leave it and all other project data as
    // they were.
    joint.host().project().data.insert(study->hostKey() + QStringLiteral("_File"), earlier);
    const QMap<QString, QString> stored = joint.host().project().data;
    joint.host().project().projectDataLimit = storeLimit;
    QByteArray text = beamBeamDocument(study->ds(), study->dp());
    QVERIFY(text.contains(from));
    text.replace(from, to);
    XmlDocument document = parsed(text);

    QElapsedTimer timer;
    // The timer bounds the work at 5 s, so counts such as 2e9 rows must not make the study run
    // over them.
    timer.start();
    const QString answer = study->applyConnectionDocument(document, true);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    if (!refusal.isEmpty()) {
        QCOMPARE(answer, QString());
        QVERIFY2(failuresToldToUser(joint.session.get()).contains(refusal), qPrintable(failuresToldToUser(joint.session.get())));
        QCOMPARE(joint.host().elements().size(), std::size_t(2));
        QCOMPARE(joint.host().project().data, stored);
        return;
    }
    QCOMPARE(answer, QStringLiteral("REDO_ASS"));
    QVERIFY(joint.host().elements().size() > std::size_t(2));
    // An accepted document places every part at finite coordinates.
    for (const auto &entry : joint.host().elements()) {
        for (const HostXYZ &p : {entry.second.start, entry.second.end})
            QVERIFY(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    QVERIFY(joint.host().project().data.value(study->hostKey() + QStringLiteral("_File")).contains(QLatin1String("Bolt_Nr")));
}

// Every count and size the cleats read, and the depths only the beam-to-beam joint reads, through
// the texts no cleat can be built from, as a redesign of one good build: refused naming the
// value, the parts and the depths read before kept.
void TestCleatStudies::unbuildableValues_data()
{
    // The helper supplies the name, text and refusal columns read by unbuildableValues.
    addUnbuildableValueRows({QStringLiteral("Bolt_Nr")}, {QStringLiteral("L_Lc")},
                            {QStringLiteral("L_ds"), QStringLiteral("L_dp"), QStringLiteral("L_gs")});
}

void TestCleatStudies::unbuildableValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // Qt Test calls this slot once per row on the same object, so the good build is made on the
    // first row only and reused by every later one.
    if (!m_built) {
        m_built = std::make_unique<Joint>();
        m_built->beams({75.0, 0, 50});
        m_builtCleats = m_built->beamBeam();
        // The result is checked through m_builtAnswer below rather than here, so a failed build
        // fails every row.
        m_built->update(*m_builtCleats);
        m_builtDocument = beamBeamDocument(m_builtCleats->ds(), m_builtCleats->dp());
        XmlDocument first = parsed(m_builtDocument);
        m_builtAnswer = m_builtCleats->applyConnectionDocument(first, true);
        m_builtElements = elementIds(m_built->host());
        m_builtDp = m_builtCleats->dp();
        m_builtGs = m_builtCleats->gs();
        m_builtData = m_built->host().project().data;
    }
    QCOMPARE(m_builtAnswer, QStringLiteral("REDO_ASS"));
    QVERIFY(m_builtElements.size() > 2);
    // Cleared so that a status line left by an earlier row cannot satisfy this row's check.
    m_built->sandbox.view().clear();
    QByteArray redesign = m_builtDocument;
    // The bad value is added as one more dProp at the end of InternalDimensions, after any
    // property of the same name.
    redesign.replace("</InternalDimensions>", prop("dProp", qPrintable(name), text) + "</InternalDimensions>");
    XmlDocument redesigned = parsed(redesign);
    QCOMPARE(m_builtCleats->applyConnectionDocument(redesigned, true), QString());
    QVERIFY2(failuresToldToUser(m_built->session.get()).contains(refusal), qPrintable(failuresToldToUser(m_built->session.get())));
    // A refused redesign leaves the parts, the stored data and the depths of the good build as
    // they were.
    QCOMPARE(elementIds(m_built->host()), m_builtElements);
    QCOMPARE(m_built->host().project().data, m_builtData);
    QCOMPARE(m_built->host().openModelChanges(), 0);
    QCOMPARE(m_builtCleats->dp(), m_builtDp);
    QCOMPARE(m_builtCleats->gs(), m_builtGs);
}

QTEST_MAIN(TestCleatStudies)
#include "tst_cleatstudies.moc"
