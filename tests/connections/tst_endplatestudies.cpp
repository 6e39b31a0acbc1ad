// The end-plate connections over the simulated host and the program served in process: the
// Construction element of a new and of a reloaded joint, the selection checks in their order,
// the connection document read back, and the parts of an accepted design placed at the joint.

#include "connections/Platine.h"
#include "connections/StudyConnect_Steel_BeamBeam.h"
#include "connections/StudyConnect_Steel_BeamColumn.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/SceneElementBuilder.h"
#include "support/SessionSandbox.h"
#include "support/SolidExtent.h"
#include "support/ToldToUser.h"
#include "support/UnbuildableValues.h"

#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Ids of the simulated members. Part keys put the smaller id first, so a beam-to-column joint is
// "3_5" and a beam-to-beam joint is "5_7".
constexpr SyElementId kBeam = 5;
constexpr SyElementId kColumn = 3;
constexpr SyElementId kSecondBeam = 7;

enum Kind { BeamColumn, BeamBeam };

// A beam-to-column joint: an HEA 200 column standing at the origin (its flanges face x) and an
// IPE 300 beam along x against its flange, or two IPE 300 beams end to end.
struct Joint
{
    // Holds the scene the members are added to. session() is called only after the members are in
    // it.
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;
    // Either of the two study types, created after the session and used through the base type.
    std::unique_ptr<EskolBoxStudyConnect> study;

    Kind kind;

    // The defaults give an upright 3 m column and an IPE 300 in contact. selectionChecks passes
    // another second profile, a gap or a tilted column top so that one check fails.
    explicit Joint(Kind jointKind, const QString &secondProfile = QStringLiteral("IPE 300"), double gap = 0.0,
                   const HostXYZ &columnTop = HostXYZ{0.0, 0.0, 3000.0})
    {
        kind = jointKind;
        SceneBuilder &scene = sandbox.scene();
        if (kind == BeamColumn) {
            scene.profile(QStringLiteral("HEA 200")).id(kColumn).from(0, 0, 0).to(columnTop).section(200, 190)
                .heightTowards(HostXYZ{1.0, 0.0, 0.0}).add();
            // The beam starts at x 95, half the column's 190 section depth from its axis, so it
            // touches the flange. A gap moves it away.
            scene.profile(QStringLiteral("IPE 300")).id(kBeam).from(95 + gap, 0, 1500).to(3095, 0, 1500)
                .section(150, 300).add();
        } else {
            scene.profile(QStringLiteral("IPE 300")).id(kBeam).from(-3000, 0, 1500).to(0, 0, 1500).section(150, 300).add();
            // The second beam starts at x = gap, meeting the first beam's end at 0 when the gap is
            // 0.
            scene.profile(secondProfile).id(kSecondBeam).from(gap, 0, 1500).to(3000, 0, 1500).section(150, 300).add();
        }
        // The host knows the section of its beams, which a haunch is cut from.
        scene.host().defineSection(QStringLiteral("IPE 300"), 150, 300);
        session = sandbox.session();
        if (kind == BeamColumn)
            study = std::make_unique<StudyConnect_Steel_BeamColumn>(session.get(), 0, QStringLiteral("Joint"),
                                                                    QString(), QString());
        else
            study = std::make_unique<StudyConnect_Steel_BeamBeam>(session.get(), 0, QStringLiteral("Joint"),
                                                                  QString(), QString());
    }
    // The member paired with kBeam for the given kind.
    SyElementId second(Kind kind) const { return kind == BeamColumn ? kColumn : kSecondBeam; }
    // Picks both members in the host script, then runs updateStudy. The result says whether every
    // selection check passed; cancelled is not read.
    bool pickAndCheck(Kind kind)
    {
        sandbox.scene().host().script().pick({kBeam, second(kind)});
        bool cancelled = false;
        return study->updateStudy(&cancelled);
    }
    // Writes the construction body into a fresh Study element and lists each child of its
    // Construction element as "Name=text" in document order; callers compare this list exactly or
    // look up entries.
    QStringList constructionNames()
    {
        XmlDocument document;
        XmlElement parent = document.createElement(QStringLiteral("Study"));
        document.appendChild(parent);
        study->writeBodyConstructionStudy(document, parent);
        QStringList names;
        const XmlElement construction = parent.firstChildElement(QStringLiteral("Construction"));
        for (XmlElement e = construction.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names << e.attribute(QStringLiteral("Name")) + QLatin1Char('=') + e.text();
        return names;
    }
    // An earlier design of this joint kept in the host, with one part of it still in the model.
    void storeDesign(const QByteArray &document)
    {
        // The smaller id, an underscore, then the larger, giving "3_5" or "5_7": the same form
        // that noContactFace and wholeRoadAndRedoCopy use as host keys.
        const QString key = QStringLiteral("%1_%2").arg(std::min(kBeam, second(kind))).arg(std::max(kBeam, second(kind)));
        // Stored under key + "_File" as Latin-1 text. earlierStoredEntriesRebuildAsDesigned
        // expects that exact text back after a rebuild.
        sandbox.hostProject().data.insert(key + QStringLiteral("_File"), QString::fromLatin1(document));
        // A small beam at y 500 whose connect attribute carries the key: the part of the earlier
        // design still in the model.
        sandbox.scene().beam().from(0, 500, 0).to(10, 500, 0).section(10, 10)
            .attribute(sandbox.configuration()->connectAttribute(), key).add();
    }
    QVector<SyElementId> parts()
    {
        QVector<SyElementId> found;
        // A part is any element whose connect attribute equals the study's host key. The list
        // follows the host's element order, which the redesign checks compare directly.
        const int attribute = sandbox.configuration()->connectAttribute();
        for (const auto &[id, element] : sandbox.scene().host().elements()) {
            if (element.userAttributes.value(attribute) == study->hostKey())
                found << element.id;
        }
        return found;
    }
};

QString typeName(Kind kind)
{
    // The Type attribute of the document root for each kind.
    return kind == BeamColumn ? QStringLiteral("SJntBEPC") : QStringLiteral("SJntBEPB");
}

QByteArray connectionDocument(Kind kind, const QByteArray &dimensions, const QByteArray &profile = "IPE 300")
{
    // Table 1 names the beam section. Table 3, present only for beam to column, names the column's
    // HE 200 A.
    QByteArray tables = "<PropTable Id=\"1\" Type=\"Section\"><sProp Name=\"Family\">IPE</sProp><sProp Name=\"Name\">"
        + profile + "</sProp></PropTable>";
    if (kind == BeamColumn)
        tables += "<PropTable Id=\"3\" Type=\"Section\"><sProp Name=\"Family\">HEA</sProp>"
                  "<sProp Name=\"Name\">HE 200 A</sProp></PropTable>";
    // The design text goes inside InternalDimensions, followed by the section tables.
    return "<VizarudAveRevir Type=\"" + typeName(kind).toLatin1() + "\"><InternalDimensions>" + dimensions
        + "</InternalDimensions>" + tables + "</VizarudAveRevir>";
}

// Five rows of two bolts on the 332 mm plate of the IPE 300 without extensions: 68 mm below its
// top edge, then 40 mm apart.
const QByteArray kPlainDesign = "<dProp Name=\"B_Angle\">0</dProp><sProp Name=\"Up_Type\">None</sProp>"
                                "<sProp Name=\"Dn_Type\">None</sProp><iProp Name=\"Fb\">2</iProp>"
                                "<dProp Name=\"Bolt_p11\">0.04</dProp><dProp Name=\"Bolt_p12\">0.04</dProp>"
                                "<dProp Name=\"Bolt_p13\">0.04</dProp><dProp Name=\"Bolt_p14\">0.04</dProp>"
                                "<dProp Name=\"Bolt_p2\">0.14</dProp>";

bool near(const HostXYZ &a, const HostXYZ &b)
{
    // The tolerance is 1e-6 here because expected values include divisions by a hypotenuse.
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
}

} // namespace

// Lets HostXYZ serve as a column type for columnTop and plateStart.
Q_DECLARE_METATYPE(HostXYZ)

class TestEndPlateStudies : public QObject
{
    Q_OBJECT

private slots:
    void newJointConstruction_data();
    void newJointConstruction();
    void reloadedJointConstruction_data();
    void reloadedJointConstruction();
    void selectionChecks_data();
    void selectionChecks();
    void noContactFace_data();
    void noContactFace();
    void collinearBeamsAreNotSloped();
    void documentReadBack_data();
    void documentReadBack();
    void refusedDocumentRevertsTheRetrim();
    void refusedDocumentLeavesTheDesign_data();
    void refusedDocumentLeavesTheDesign();
    void wholeRoadAndRedoCopy_data();
    void wholeRoadAndRedoCopy();
    void acceptedDesignParts_data();
    void acceptedDesignParts();
    void redesignsThatCannotBeBuilt_data();
    void redesignsThatCannotBeBuilt();
    void refusedPart_data();
    void refusedPart();
    void unbuildableValues_data();
    void unbuildableValues();
    void gridsThePlateCannotCarry_data();
    void gridsThePlateCannotCarry();
    void gridsBuiltOnThePlate_data();
    void gridsBuiltOnThePlate();
    void edgeDesignsStillBuild_data();
    void edgeDesignsStillBuild();
    void halfTurnsRead_data();
    void halfTurnsRead();
    void earlierStoredEntriesRebuildAsDesigned_data();
    void earlierStoredEntriesRebuildAsDesigned();

private:
    // The beam-to-column joint built once from the plain design, which the tables redesign.
    Joint &builtJoint();
    // Applies the redesign to the built joint: refused with the status line, nothing changed.
    void expectRefusedRedesign(const QByteArray &dimensions, const QString &refusal);

    // Built once, on the first call of builtJoint, and kept for the rest of the run. Every refused
    // redesign reuses it, so each must leave it exactly as built.
    std::unique_ptr<Joint> m_built;
    // The answer, the parts and the host project data taken right after the build. These form the
    // baseline that each refused redesign is compared with.
    QString m_builtAnswer;
    QVector<SyElementId> m_builtParts;
    QMap<QString, QString> m_builtData;
};

void TestEndPlateStudies::newJointConstruction_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");
    // A new beam-to-column joint sends the angle, no upper type and a lower haunch; a new
    // beam-to-beam joint sends only the angle.
    QTest::newRow("beam to column") << int(BeamColumn) << QStringList{"B_Angle=0", "Up_Type=None", "Dn_Type=Haunch"};
    QTest::newRow("beam to beam") << int(BeamBeam) << QStringList{"B_Angle=0"};
}

void TestEndPlateStudies::newJointConstruction()
{
    QFETCH(int, kind);
    // No design is stored, so the study starts as a new joint.
    Joint joint{Kind(kind)};
    QVERIFY(joint.pickAndCheck(Kind(kind)));
    QTEST(joint.constructionNames(), "names");
}

void TestEndPlateStudies::reloadedJointConstruction_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QStringList>("names");
    // Three bolt rows with row pitches of 90 and 94 mm, 140 mm across, and a 20 mm plate, shared
    // by every row.
    const QByteArray shortPitches = "<dProp Name=\"B_Angle\">0</dProp><iProp Name=\"Bolt_Nr\">3</iProp>"
                                    "<dProp Name=\"Bolt_p11\">0.09</dProp><dProp Name=\"Bolt_p12\">0.094</dProp>"
                                    "<dProp Name=\"Bolt_p2\">0.14</dProp><dProp Name=\"EndPlate_tp\">0.02</dProp>";
    // Bolt_Nr 3 writes its two vertical pitches.
    const QStringList plate{"EndPlate_bp=0.3", "EndPlate_tp=0.02", "EndPlate_M_LibraryTable=STEEL_EN10025", "EndPlate_M_UniqueId=S 235", "afb=0.008", "awb=0.003"};
    // Bolt_e1 0.068, IsLubUser and LubUser are sent although the document holds none of them.
    const QStringList bolts{"Bolt_Nr=3", "Bolt_e1=0.068", "Bolt_p2=0.14", "Bolt_p11=0.09", "Bolt_p12=0.094", "IsLubUser=False", "LubUser=0.05"};
    // The document sets Stiff_In False, so "tsb=0" is sent even though the document holds tsb
    // 0.01.
    QTest::newRow("beam to column, rib above, haunch below, web plate off")
        << int(BeamColumn)
        << shortPitches + "<sProp Name=\"Up_Type\">Stiffener</sProp><dProp Name=\"tsb\">0.01</dProp>"
                          "<bProp Name=\"Stiff_In\">False</bProp>"
        << QStringList{"B_Angle=0", "Up_Type=Stiffener", "Dn_Type=Haunch", "ColumnIsContinues=False"} + plate
            + QStringList{"hru=0.086", "hr1u=0.043", "lru=0.172", "lr1u=0.129", "tru=0.0085", "awru=0.008",
                          "hpd=0.016", "Ljd=1.025", "hjd=0.275", "Stiff_M_LibraryTable=STEEL_EN10025",
                          "Stiff_M_UniqueId=S 355", "Stiff_Up=True", "tcru=0.014", "Stiff_Dn=True", "tcrd=0.014",
                          "Stiff_In=False", "tsb=0", "afc=0.009", "Bolt_Diameter=M16", "Bolt_Class=6.6"}
            + bolts;
    // With a lower haunch, Stiff_In is sent as True and the document's tsb of 0.01 is kept.
    QTest::newRow("beam to beam, plates, haunch below")
        << int(BeamBeam) << shortPitches + "<sProp Name=\"Up_Type\">PlateExt</sProp><dProp Name=\"tsb\">0.01</dProp>"
                                           "<sProp Name=\"Dn_Type\">Haunch</sProp>"
        << QStringList{"B_Angle=0"} + plate
            + QStringList{"Up_Type=PlateExt", "hpu=0.016", "Dn_Type=Haunch", "hpd=0.016", "Ljd=1.025", "hjd=0.275",
                          "Stiff_In=True", "tsb=0.01", "Stiff_M_LibraryTable=STEEL_EN10025", "Stiff_M_UniqueId=S 235",
                          "Bolt_Diameter=M14", "Bolt_Class=6.6"}
            + bolts;
    // Without a lower haunch there is no web stiffener, whatever tsb the document holds.
    QTest::newRow("beam to beam, no haunch")
        << int(BeamBeam) << shortPitches + "<dProp Name=\"tsb\">0.01</dProp>"
        << QStringList{"B_Angle=0"} + plate
            + QStringList{"Up_Type=None", "hpu=0.016", "Dn_Type=None", "hpd=0.016", "Stiff_In=False", "tsb=0",
                          "Stiff_M_LibraryTable=STEEL_EN10025", "Stiff_M_UniqueId=S 235", "Bolt_Diameter=M14",
                          "Bolt_Class=6.6"}
            + bolts;
}

void TestEndPlateStudies::reloadedJointConstruction()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, design);
    Joint joint{Kind(kind)};
    // Stored before pickAndCheck, so the check finds the design already in the host.
    joint.storeDesign(connectionDocument(Kind(kind), design));
    QVERIFY(joint.pickAndCheck(Kind(kind)));
    QTEST(joint.constructionNames(), "names");
}

void TestEndPlateStudies::selectionChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("secondProfile");
    QTest::addColumn<double>("gap");
    QTest::addColumn<HostXYZ>("columnTop");
    QTest::addColumn<QString>("message");
    const CTranslate *t = CTranslate::instance();
    const HostXYZ upright{0.0, 0.0, 3000.0};
    QTest::newRow("profile not recognised") << int(BeamBeam) << "Unknown 1" << 0.0 << upright << t->steelProfileNotRecognised;
    QTest::newRow("column not vertical") << int(BeamColumn) << "IPE 300" << 0.0 << HostXYZ{0.0, 3000.0, 3000.0}
                                         << t->columnNotVertical;
    QTest::newRow("beam to column, not in contact") << int(BeamColumn) << "IPE 300" << 50.0 << upright
                                                    << t->profilesNotInContact;
    QTest::newRow("beam to beam, not in contact") << int(BeamBeam) << "IPE 300" << 50.0 << upright
                                                  << t->profilesNotInContact;
    // This row also has a 50 mm gap, yet only profilesNotIdentical is expected: identical profiles
    // are checked before contact.
    QTest::newRow("profiles not identical") << int(BeamBeam) << "IPE 330" << 50.0 << upright << t->profilesNotIdentical;
}

void TestEndPlateStudies::selectionChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, secondProfile);
    QFETCH(double, gap);
    QFETCH(HostXYZ, columnTop);
    Joint joint(Kind(kind), secondProfile, gap, columnTop);
    // Queues Ok as the answer to the message boxes the study asks.
    joint.sandbox.boxes().click(QMessageBox::Ok);
    QVERIFY(!joint.pickAndCheck(Kind(kind)));
    // One refusal, after the prompt: the first check that fails.
    QStringList refusals;
    for (const MessageBoxSeam::Question &question : joint.sandbox.boxes().asked()) {
        // Only boxes titled incorrectPartsSelection count as refusals.
        if (question.title == CTranslate::instance()->incorrectPartsSelection)
            refusals << question.text;
    }
    QFETCH(QString, message);
    QCOMPARE(refusals, QStringList{message});
    // A refused selection leaves no model change open.
    QCOMPARE(joint.sandbox.scene().host().openModelChanges(), 0);
}

void TestEndPlateStudies::noContactFace_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("beam to column") << int(BeamColumn);
    QTest::newRow("beam to beam") << int(BeamBeam);
}

void TestEndPlateStudies::noContactFace()
{
    // The members kept for this joint no longer share a face: there is no joint to build at.
    QFETCH(int, kind);
    Joint joint(Kind(kind), QStringLiteral("IPE 300"), 50.0);
    const QString key = kind == BeamColumn ? QStringLiteral("3_5") : QStringLiteral("5_7");
    SimHost &host = joint.sandbox.scene().host();
    // Beam1 and Beam2 under the key name the members kept for the joint. With the 50 mm gap they
    // no longer touch.
    host.project().data.insert(key + QStringLiteral("_Beam1"), QString::number(kBeam));
    host.project().data.insert(key + QStringLiteral("_Beam2"), QString::number(joint.second(Kind(kind))));
    joint.study->setHostKey(key);
    // restoreFromHost refuses the joint and leaves no change open.
    QVERIFY(!joint.study->restoreFromHost());
    QCOMPARE(host.openModelChanges(), 0);

    XmlDocument document;
    QVERIFY(parseXml(connectionDocument(Kind(kind), kPlainDesign), document));
    // A document applied to the joint that was not restored must still build nothing.
    joint.study->applyConnectionDocument(document, false);
    QVERIFY(joint.parts().isEmpty());
    QCOMPARE(host.openModelChanges(), 0);
    // No point element is left behind and every start is finite, so nothing was placed from an
    // undefined joint origin.
    for (const auto &[id, element] : host.elements()) {
        QVERIFY2(element.kind != QLatin1String("point"), "a joint marker was left in the model");
        QVERIFY(std::isfinite(element.start.x) && std::isfinite(element.start.y) && std::isfinite(element.start.z));
    }
}

void TestEndPlateStudies::collinearBeamsAreNotSloped()
{
    SessionSandbox sandbox;
    // Both beams lie on one straight line rising 500 over 3000.
    sandbox.scene().profile(QStringLiteral("IPE 300")).id(kBeam).from(-3000, 0, 1000).to(0, 0, 1500).section(150, 300).add();
    sandbox.scene().profile(QStringLiteral("IPE 300")).id(kSecondBeam).from(0, 0, 1500).to(3000, 0, 2000).section(150, 300).add();
    const auto session = sandbox.session();
    StudyConnect_Steel_BeamBeam study(session.get(), 0, QStringLiteral("Joint"), QString(), QString());
    sandbox.scene().host().script().pick({kBeam, kSecondBeam});
    bool cancelled = false;
    QVERIFY(study.updateStudy(&cancelled));
    // Being collinear, the beams meet at angle 0 although both slope.
    QCOMPARE(study.jointAngle(), 0.0);
    const double length = std::hypot(3000.0, 500.0);
    // L = √(3000² + 500²) ≈ 3041.4, and the axis is (3000, 0, 500)/L. The origin is 150, half the
    // 300 depth, along the downward normal (500, 0, −3000)/L from (0, 0, 1500): x ≈ 24.66 and z ≈
    // 1352.04.
    QVERIFY(near(study.jointAxisX(), HostXYZ{3000.0 / length, 0.0, 500.0 / length}));
    // The middle of the lower edge of the shared end face.
    QVERIFY(near(study.jointOrigin(), HostXYZ{150.0 * 500.0 / length, 0.0, 1500.0 - 150.0 * 3000.0 / length}));
}

void TestEndPlateStudies::documentReadBack_data()
{
    QTest::addColumn<QByteArray>("dimensions");
    QTest::addColumn<double>("tcru");
    QTest::addColumn<double>("tcrd");
    QTest::addColumn<int>("fb");
    // Stiff_Up False reads back as tcru 0. No tcrd in the document still gives 14, and Fb 3 gives
    // fb 3.
    QTest::newRow("upper stiffener off") << QByteArray("<bProp Name=\"Stiff_Up\">False</bProp><iProp Name=\"Fb\">3</iProp>"
                                                       "<dProp Name=\"Bolt_p2\">0.1</dProp>")
                                         << 0.0 << 14.0 << 3;
    // A document that lists a pitch across for each gap between the three columns.
    QTest::newRow("upper stiffener off, a pitch across each gap")
        << QByteArray("<bProp Name=\"Stiff_Up\">False</bProp><iProp Name=\"Fb\">3</iProp>"
                      "<dProp Name=\"Bolt_p2\">0.1</dProp><dProp Name=\"Bolt_p2\">0.1</dProp>")
        << 0.0 << 14.0 << 3;
    // Stiff_Up True gives tcru 14, the document's tcrd 0.012 gives 12, and without Fb the count
    // read is 2.
    QTest::newRow("both stiffeners on") << QByteArray("<bProp Name=\"Stiff_Up\">True</bProp><dProp Name=\"tcrd\">0.012</dProp>"
                                                      "<dProp Name=\"Bolt_p2\">0.1</dProp>")
                                        << 14.0 << 12.0 << 2;
}

void TestEndPlateStudies::documentReadBack()
{
    QFETCH(QByteArray, dimensions);
    Joint joint(BeamColumn);
    // The cast holds because the joint was built as BeamColumn.
    auto &study = static_cast<StudyConnect_Steel_BeamColumn &>(*joint.study);
    XmlDocument document;
    QVERIFY(parseXml(connectionDocument(BeamColumn, "<dProp Name=\"B_Angle\">0</dProp><iProp Name=\"Bolt_Nr\">1</iProp>"
                                                        + dimensions),
                     document));
    QVERIFY(study.parseConnectionDocument(document, false));
    QTEST(study.parameters().tcru, "tcru");
    QTEST(study.parameters().tcrd, "tcrd");
    QTEST(study.parameters().fb, "fb");
    // Bolt_Nr 1 needs no row pitch, so p1 stays empty.
    QVERIFY(study.parameters().p1.isEmpty());
}

void TestEndPlateStudies::refusedDocumentRevertsTheRetrim()
{
    // A joint designed before: the part key says the beam was cut back by 14 mm at its start.
    Joint joint(BeamColumn, QStringLiteral("IPE 300"), 14.0);
    SimHost &host = joint.sandbox.scene().host();
    // The stored part key ends in 14, matching the gap.
    host.project().data.insert(QStringLiteral("3_5"), QStringLiteral("True_False_14"));
    joint.sandbox.boxes().click(QMessageBox::Ok);
    QVERIFY(joint.pickAndCheck(BeamColumn));
    QVERIFY(joint.study->membersRetrimmed());
    // After the check the beam's start has moved to 95, back against the flange.
    QCOMPARE(host.element(kBeam)->start.x, 95.0);

    XmlDocument document;
    // The document names an IPE 330 while the beam is an IPE 300, so it is refused.
    QVERIFY(parseXml(connectionDocument(BeamColumn, kPlainDesign, "IPE 330"), document));
    QCOMPARE(joint.study->applyConnectionDocument(document, true), QString());
    QCOMPARE(joint.sandbox.boxes().last().title, CTranslate::instance()->conflictingConnectorTitle);
    // The start is back at 109: the retrim is undone with the refusal.
    QCOMPARE(host.element(kBeam)->start.x, 109.0);
    QVERIFY(!joint.study->membersRetrimmed());
    QVERIFY(joint.parts().isEmpty());
}

void TestEndPlateStudies::refusedDocumentLeavesTheDesign_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("beam to column") << int(BeamColumn);
    QTest::newRow("beam to beam") << int(BeamBeam);
}

// A document of another beam section is refused after it was read: what it says (bolt columns,
// row pitches, the beam's material table) never reaches the study.
void TestEndPlateStudies::refusedDocumentLeavesTheDesign()
{
    QFETCH(int, kind);
    Joint joint{Kind(kind)};
    joint.sandbox.boxes().click(QMessageBox::Ok);
    QVERIFY(joint.pickAndCheck(Kind(kind)));
    // Exactly one of the two casts succeeds, depending on the row's kind.
    auto *study = dynamic_cast<StudyConnect_Steel_BeamColumn *>(joint.study.get());
    auto *beams = dynamic_cast<StudyConnect_Steel_BeamBeam *>(joint.study.get());
    // A reference, so the reads below see the study's current values, while the copy before keeps
    // the earlier ones.
    const EndPlateParameters &parameters = study ? study->parameters() : beams->parameters();
    const EndPlateParameters before = parameters;
    const JointMember member = joint.study->member1();
    const QByteArray design = "<dProp Name=\"B_Angle\">0</dProp><iProp Name=\"Fb\">3</iProp><iProp Name=\"Bolt_Nr\">2</iProp>"
                              "<dProp Name=\"Bolt_p11\">0.07</dProp><dProp Name=\"Bolt_p2\">0.12</dProp>";
    QByteArray document = connectionDocument(Kind(kind), design, "IPE 330");
    // Adds material table 2, naming another steel family and grade, before the root closes.
    document.replace("</VizarudAveRevir>", "<PropTable Id=\"2\" Type=\"Material\"><sProp Name=\"Family\">"
                                           "STEEL_EN10113</sProp><sProp Name=\"Name\">S 460</sProp></PropTable>"
                                           "</VizarudAveRevir>");
    XmlDocument refused;
    QVERIFY(parseXml(document, refused));
    // An empty answer means the document was refused.
    QCOMPARE(joint.study->applyConnectionDocument(refused, true), QString());
    QCOMPARE(joint.sandbox.boxes().last().title, CTranslate::instance()->conflictingConnectorTitle);
    QCOMPARE(parameters.fb, before.fb);
    QCOMPARE(parameters.p1, before.p1);
    QCOMPARE(parameters.p2, before.p2);
    // The beam's steel and catalogue profile are also untouched by the refused tables.
    QCOMPARE(joint.study->member1().steelStandard, member.steelStandard);
    QCOMPARE(joint.study->member1().steelGrade, member.steelGrade);
    QCOMPARE(joint.study->member1().catalogueProfile, member.catalogueProfile);
}

void TestEndPlateStudies::acceptedDesignParts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("subgroup");
    // The plate's axis start: beam to column on the column flange (x 95) through half the plate,
    // 16 mm below the beam's lower flange; beam to beam the first plate behind the contact face.
    QTest::addColumn<HostXYZ>("plateStart");
    QTest::addColumn<QString>("partKey");
    QTest::addColumn<QByteArray>("design");
    // The plate(s), the bolts (rows of Fb) and, at the column, its stiffeners.
    QTest::addColumn<int>("count");
    // x 102 = 95 + 7, and z 1334 = 1500 − 150 − 16: the beam's axis less half its depth, less 16.
    const HostXYZ columnPlate{102.0, 0.0, 1334.0};
    // 13 parts: the plate, five rows of two bolts and two column stiffeners.
    QTest::newRow("beam to column") << int(BeamColumn) << "Beam Column" << columnPlate << "True_True_14" << QByteArray()
                                    << 1 + 10 + 2;
    QTest::newRow("beam to column, three bolt columns")
        << int(BeamColumn) << "Beam Column" << columnPlate << "True_True_14"
        << QByteArray("<iProp Name=\"Fb\">3</iProp><dProp Name=\"Bolt_p2\">0.07</dProp>") << 1 + 15 + 2;
    QTest::newRow("beam to column, no upper stiffener")
        << int(BeamColumn) << "Beam Column" << columnPlate << "True_True_14"
        << QByteArray("<bProp Name=\"Stiff_Up\">False</bProp>") << 1 + 10 + 1;
    // The first plate starts 7 behind the contact face at 0. Two plates and 10 bolts.
    QTest::newRow("beam to beam") << int(BeamBeam) << "Beam Beam" << HostXYZ{-7.0, 0.0, 1334.0} << "False_True_14"
                                  << QByteArray() << 2 + 10;
}

void TestEndPlateStudies::acceptedDesignParts()
{
    QFETCH(int, kind);
    QFETCH(QString, subgroup);
    QFETCH(HostXYZ, plateStart);
    QFETCH(QByteArray, design);
    Joint joint{Kind(kind)};
    QVERIFY(joint.pickAndCheck(Kind(kind)));
    XmlDocument document;
    QVERIFY(parseXml(connectionDocument(Kind(kind), kPlainDesign + design), document));
    // "REDO_ASS" is the answer for a design that was accepted and built.
    QCOMPARE(joint.study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));

    SimHost &host = joint.sandbox.scene().host();
    const QVector<SyElementId> parts = joint.parts();
    QTEST(int(parts.size()), "count");
    const int exportId = joint.sandbox.configuration()->exportIdAttribute();
    for (SyElementId part : parts) {
        QCOMPARE(host.element(part)->group, QStringLiteral("Steel connections"));
        QCOMPARE(host.element(part)->subgroup, subgroup);
        // Each part's export-id attribute includes the study's uId.
        QVERIFY(host.element(part)->userAttributes.value(exportId).contains(joint.study->uId()));
    }
    const Platine *plate = kind == BeamColumn
        ? static_cast<StudyConnect_Steel_BeamColumn &>(*joint.study).endPlate()
        : static_cast<StudyConnect_Steel_BeamBeam &>(*joint.study).firstPlate();
    const SimElement *placed = host.element(plate->plateElementId());
    QVERIFY(placed);
    QVERIFY2(near(placed->start, plateStart), qPrintable(QStringLiteral("%1 %2 %3").arg(placed->start.x)
                                                          .arg(placed->start.y).arg(placed->start.z)));
    QCOMPARE(host.openModelChanges(), 0);
    // The part key is stored in the host data under the study's host key.
    QTEST(host.project().data.value(joint.study->hostKey()), "partKey");
    if (kind == BeamBeam) {
        // Only the second plate carries bolts, each through both plates.
        for (SyElementId part : parts) {
            const SimElement *bolt = host.element(part);
            // Bolts are the parts with a standard element name. 28 is twice the 7 mm each plate
            // lies from the contact face, so each bolt passes through both plates.
            if (!bolt->standardElementName.isEmpty())
                QCOMPARE(std::hypot(bolt->end.x - bolt->start.x, bolt->end.y - bolt->start.y, bolt->end.z - bolt->start.z),
                         28.0);
        }
    }
}

// An end plate designed and built, then redesigned in the program: a later value in the document
// takes the place of the first. A redesign whose counts, bolt grid or lengths the plate cannot
// stand on is refused with a status line naming the value before anything is deleted, so the
// stored design and its parts stay as they were.
void TestEndPlateStudies::redesignsThatCannotBeBuilt_data()
{
    QTest::addColumn<QByteArray>("redesign");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // Builds one property element of the given kind, name and text.
    const auto value = [](const char *kind, const char *name, const QByteArray &text) -> QByteArray {
        return QByteArray("<") + kind + " Name=\"" + name + "\">" + text + "</" + kind + ">";
    };
    // 111 × 115 = 12765 bolts, with 110 row and column pitches each.
    QByteArray grid = value("iProp", "Fb", "111") + value("iProp", "Bolt_Nr", "115");
    for (int k = 0; k < 110; ++k)
        grid += value("dProp", "Bolt_p1", "0.001") + value("dProp", "Bolt_p2", "0.001");
    QByteArray rowPitches;
    // 197 pitches added to the 4 row pitches of kPlainDesign make 201, one more than the 200
    // limit.
    for (int k = 0; k < 197; ++k)
        rowPitches += value("dProp", "Bolt_p1", "0.001");
    // The one accepted row: three columns at 70 mm, hence an empty refusal.
    QTest::newRow("three bolt columns") << value("iProp", "Fb", "3") + value("dProp", "Bolt_p2", "0.07") << "";
    QTest::newRow("no bolt column") << value("iProp", "Fb", "0") << "Fb = 0 does not fit (1 to 200)";
    QTest::newRow("no bolt row") << value("iProp", "Bolt_Nr", "0") << "Bolt_Nr = 0";
    QTest::newRow("2e9 bolts") << value("iProp", "Fb", "2000000000") + value("iProp", "Bolt_Nr", "2000000000")
                               << "Fb = 2000000000";
    // A count too large for an int.
    QTest::newRow("rows beyond an int") << value("iProp", "Bolt_Nr", "99999999999") << "Bolt_Nr = 99999999999";
    QTest::newRow("columns in hexadecimal") << value("iProp", "Fb", "0x10") << "Fb = 0x10";
    QTest::newRow("a blank plate width") << value("dProp", "EndPlate_bp", "") << "EndPlate_bp = \"\" does not fit";
    // −0 is refused as a thickness, while edgeDesignsStillBuild accepts −0 for hpd.
    QTest::newRow("a plate -0 thick") << value("dProp", "EndPlate_tp", "-0") << "EndPlate_tp = -0";
    QTest::newRow("an edge distance with a decimal comma") << value("dProp", "Bolt_e1", "0,5") << "Bolt_e1 = 0,5";
    QTest::newRow("a plate 1e305 m wide") << value("dProp", "EndPlate_bp", "1e305") << "EndPlate_bp = 1e305";
    QTest::newRow("an extension of 2e305 m") << value("dProp", "hpu", "2e305") << "hpu = 2e305 does not fit (0 to 100)";
    QTest::newRow("a row pitch that is no number") << value("dProp", "Bolt_p1", "nan") << "Bolt_p1 = nan";
    QTest::newRow("an angle that is no number") << value("dProp", "B_Angle", "nan") << "B_Angle = nan";
    // At 200 mm across, only 1 to 2 columns fit on this plate.
    QTest::newRow("columns wider than the plate") << value("iProp", "Fb", "3") + value("dProp", "Bolt_p2", "0.2")
                                                  << "Fb = 3 does not fit (1 to 2)";
    QTest::newRow("111 by 115 bolts in 8 kB") << grid << "Fb x Bolt_Nr = 12765";
    QTest::newRow("201 row pitches") << rowPitches << "Bolt_p1 = 201";
}

void TestEndPlateStudies::redesignsThatCannotBeBuilt()
{
    QFETCH(QByteArray, redesign);
    QFETCH(QString, refusal);
    Joint joint(BeamColumn);
    // The log view is set before any design.
    joint.study->setLogView(&joint.sandbox.view());
    QVERIFY(joint.pickAndCheck(BeamColumn));
    XmlDocument design;
    QVERIFY(parseXml(connectionDocument(BeamColumn, kPlainDesign), design));
    QCOMPARE(joint.study->applyConnectionDocument(design, true), QStringLiteral("REDO_ASS"));
    SimHost &host = joint.sandbox.scene().host();
    const QVector<SyElementId> built = joint.parts();
    // The baseline build: plate, ten bolts, two stiffeners.
    QCOMPARE(built.size(), 1 + 10 + 2);
    // A snapshot of the host project data, to prove that a refusal rewrote nothing.
    const QMap<QString, QString> stored = host.project().data;

    XmlDocument redesigned;
    QVERIFY(parseXml(connectionDocument(BeamColumn, kPlainDesign + redesign), redesigned));
    const QString answer = joint.study->applyConnectionDocument(redesigned, true);
    // No model change is left open, whether the redesign is accepted or refused.
    QCOMPARE(host.openModelChanges(), 0);
    if (refusal.isEmpty()) {
        QCOMPARE(answer, QStringLiteral("REDO_ASS"));
        // Accepted: the three-column grid replaces the two-column one.
        QCOMPARE(joint.parts().size(), 1 + 15 + 2);
        return;
    }
    QCOMPARE(answer, QString());
    QVERIFY2(failuresToldToUser(joint.session.get()).contains(refusal), qPrintable(failuresToldToUser(joint.session.get())));
    // The same part ids and the same project data: nothing was deleted or rewritten.
    QCOMPARE(joint.parts(), built);
    QCOMPARE(host.project().data, stored);
}

// A good design of which the host refuses one solid (the stiffeners are created first, then the
// haunch, then the end plate): the status line names the part and the connection is not answered
// as done, so no copy onto further members is offered.
void TestEndPlateStudies::refusedPart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("design"); // beside the plain design
    QTest::addColumn<QString>("creation"); // what the host refuses
    QTest::addColumn<int>("panel"); // the creation the host refuses, from 1
    QTest::addColumn<QString>("part");
    // The host creation call that builds every panel; section pieces go through
    // createSectionElement.
    const QString panel = QStringLiteral("createRectangularPanel");
    QTest::newRow("beam to column, upper stiffener") << int(BeamColumn) << QByteArray() << panel << 1 << "Stiffener";
    QTest::newRow("beam to column, lower stiffener") << int(BeamColumn) << QByteArray() << panel << 2 << "Stiffener";
    QTest::newRow("beam to column, end plate") << int(BeamColumn) << QByteArray() << panel << 3 << "End Plate";
    QTest::newRow("beam to beam, first plate") << int(BeamBeam) << QByteArray() << panel << 1 << "End Plate";
    QTest::newRow("beam to beam, second plate") << int(BeamBeam) << QByteArray() << panel << 2 << "End Plate";
    // A haunch 200 mm high is cut from the 300 mm beam section, one 350 mm high welded from a
    // flange and a web.
    const QByteArray cut = "<sProp Name=\"Dn_Type\">Haunch</sProp><dProp Name=\"Ljd\">0.5</dProp>"
                           "<dProp Name=\"hjd\">0.2</dProp>";
    const QByteArray welded = "<sProp Name=\"Dn_Type\">Haunch</sProp><dProp Name=\"Ljd\">0.5</dProp>"
                              "<dProp Name=\"hjd\">0.35</dProp>";
    const QString section = QStringLiteral("createSectionElement");
    QTest::newRow("beam to column, haunch piece of the section")
        << int(BeamColumn) << cut << section << 1 << "Reinforcement";
    // The stiffeners come first, then the haunch's flange and its web.
    QTest::newRow("beam to column, welded haunch flange") << int(BeamColumn) << welded << panel << 3 << "Reinforcement";
    QTest::newRow("beam to column, welded haunch web") << int(BeamColumn) << welded << panel << 4 << "Reinforcement";
    QTest::newRow("beam to beam, haunch piece of the section")
        << int(BeamBeam) << cut << section << 1 << "Reinforcement";
}

void TestEndPlateStudies::refusedPart()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, design);
    QFETCH(QString, creation);
    QFETCH(int, panel);
    QFETCH(QString, part);
    Joint joint{Kind(kind)};
    joint.study->setLogView(&joint.sandbox.view());
    QVERIFY(joint.pickAndCheck(Kind(kind)));
    // The host refuses the panel-th call of that creation; the rows count calls from 1.
    joint.sandbox.scene().host().refuseCreation(creation, panel);
    XmlDocument document;
    QVERIFY(parseXml(connectionDocument(Kind(kind), kPlainDesign + design), document));
    // An empty answer: the connection is not reported as done.
    QCOMPARE(joint.study->applyConnectionDocument(document, true), QString());
    // The status line is built from connectionPartsRefused with the host key and the refused
    // part's name.
    const QString shown = CTranslate::instance()->connectionPartsRefused.arg(joint.study->hostKey(), part);
    QVERIFY2(failuresToldToUser(joint.session.get()).contains(shown), qPrintable(failuresToldToUser(joint.session.get())));
    QCOMPARE(joint.sandbox.scene().host().openModelChanges(), 0);
}

void TestEndPlateStudies::wholeRoadAndRedoCopy_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<QString>("uId"); // as the program names the study
    QTest::newRow("beam to column") << int(BeamColumn) << "3_5" << "13_15" << "SJntBEPC_3_5_0";
    QTest::newRow("beam to beam") << int(BeamBeam) << "5_7" << "15_17" << "SJntBEPB_5_7_0";
}

void TestEndPlateStudies::wholeRoadAndRedoCopy()
{
    QFETCH(int, kind);
    QFETCH(QString, firstKey);
    QFETCH(QString, secondKey);
    QFETCH(QString, uId);
    // The joint, and the same joint again 2 m further along y.
    Joint joint{Kind(kind)};
    SceneBuilder &scene = joint.sandbox.scene();
    // Ids of the copy are 10 higher (13 or 17, and 15 for the beam), giving keys "13_15" and
    // "15_17".
    const SyElementId copy = joint.second(Kind(kind)) + 10;
    if (kind == BeamColumn) {
        scene.profile(QStringLiteral("HEA 200")).id(copy).from(0, 2000, 0).to(0, 2000, 3000).section(200, 190)
            .heightTowards(HostXYZ{1.0, 0.0, 0.0}).add();
        scene.profile(QStringLiteral("IPE 300")).id(kBeam + 10).from(95, 2000, 1500).to(3095, 2000, 1500).section(150, 300).add();
    } else {
        scene.profile(QStringLiteral("IPE 300")).id(kBeam + 10).from(-3000, 2000, 1500).to(0, 2000, 1500).section(150, 300).add();
        scene.profile(QStringLiteral("IPE 300")).id(copy).from(0, 2000, 1500).to(3000, 2000, 1500).section(150, 300).add();
    }
    // Writes the project file for the session before the study is created.
    joint.sandbox.writeProjectFile();
    SimHost &host = scene.host();
    const int connect = joint.sandbox.configuration()->connectAttribute();
    const int exportId = joint.sandbox.configuration()->exportIdAttribute();
    // Maps each part tagged with the key to its start point, so positions can be compared after
    // the redo.
    const auto partsOf = [&](const QString &key) {
        QMap<SyElementId, HostXYZ> parts;
        for (const auto &[id, element] : host.elements()) {
            if (element.userAttributes.value(connect) == key)
                parts.insert(id, element.start);
        }
        return parts;
    };

    host.script().pick({kBeam, joint.second(Kind(kind))});
    // createStudy takes the study from the joint, and the session keeps it.
    QCOMPARE(joint.session->createStudy(std::move(joint.study), true), QStringLiteral("REDO_ASS"));
    const QMap<SyElementId, HostXYZ> first = partsOf(firstKey);
    QVERIFY(!first.isEmpty());
    QVERIFY(host.project().data.contains(firstKey + QStringLiteral("_File")));

    // The study the session now holds at index 0.
    EskolBoxStudy *kept = joint.session->studies().value(0);
    QVERIFY(kept);
    host.script().pick({kBeam + 10, copy});
    // Redoing the kept study on the second pick builds the same number of parts there.
    QCOMPARE(joint.session->redoStudy(kept, nullptr), QStringLiteral("REDO_ASS"));
    const QMap<SyElementId, HostXYZ> second = partsOf(secondKey);
    QCOMPARE(second.size(), first.size());
    // The export-id attribute is a ';'-separated list that must include the uId.
    for (SyElementId part : second.keys())
        QVERIFY(host.element(part)->userAttributes.value(exportId).split(QLatin1Char(';')).contains(uId));
    // The kept study keeps its uId from the first joint.
    QCOMPARE(kept->uId(), uId);
    const QMap<SyElementId, HostXYZ> firstAfter = partsOf(firstKey);
    // The first joint's parts are neither removed nor moved by the redo.
    QCOMPARE(firstAfter.keys(), first.keys());
    for (SyElementId part : first.keys())
        QVERIFY(near(firstAfter.value(part), first.value(part)));
    QCOMPARE(host.openModelChanges(), 0);
}

Joint &TestEndPlateStudies::builtJoint()
{
    // Built lazily. The build's results are not checked here; they are recorded, and
    // expectRefusedRedesign checks them for every row.
    if (!m_built) {
        m_built = std::make_unique<Joint>(BeamColumn);
        m_built->study->setLogView(&m_built->sandbox.view());
        m_built->pickAndCheck(BeamColumn);
        XmlDocument design;
        parseXml(connectionDocument(BeamColumn, kPlainDesign), design);
        m_builtAnswer = m_built->study->applyConnectionDocument(design, true);
        m_builtParts = m_built->parts();
        m_builtData = m_built->sandbox.scene().host().project().data;
    }
    return *m_built;
}

void TestEndPlateStudies::expectRefusedRedesign(const QByteArray &dimensions, const QString &refusal)
{
    Joint &joint = builtJoint();
    QCOMPARE(m_builtAnswer, QStringLiteral("REDO_ASS"));
    QCOMPARE(m_builtParts.size(), 1 + 10 + 2);
    // Clears the view before each redesign, so earlier rows' lines are not read as this row's
    // refusal.
    joint.sandbox.view().clear();
    XmlDocument redesigned;
    QVERIFY(parseXml(connectionDocument(BeamColumn, dimensions), redesigned));
    // An empty answer means the redesign was refused.
    QCOMPARE(joint.study->applyConnectionDocument(redesigned, true), QString());
    QVERIFY2(failuresToldToUser(joint.session.get()).contains(refusal), qPrintable(failuresToldToUser(joint.session.get())));
    // Same parts, same data and no open change: the refusal came before anything was deleted.
    QCOMPARE(joint.parts(), m_builtParts);
    QCOMPARE(joint.sandbox.scene().host().project().data, m_builtData);
    QCOMPARE(joint.sandbox.scene().host().openModelChanges(), 0);
}

// Every count and size the end plate reads, through the texts no plate can be built from, as a
// redesign of one good build.
void TestEndPlateStudies::unbuildableValues_data()
{
    // The two counts and the two plate sizes, each paired with the texts the helper adds.
    addUnbuildableValueRows({QStringLiteral("Fb"), QStringLiteral("Bolt_Nr")},
                            {QStringLiteral("EndPlate_bp"), QStringLiteral("EndPlate_tp")});
}

void TestEndPlateStudies::unbuildableValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // Every value, counts included, is wrapped as a dProp after the plain design.
    expectRefusedRedesign(kPlainDesign + "<dProp Name=\"" + name.toLatin1() + "\">" + text + "</dProp>", refusal);
}

// A row below the first lies one vertical pitch down, a column beside the first one horizontal
// pitch across. A grid without a pitch for each row, without a pitch across for its columns,
// with rows below the plate or two bolts on one point is refused, naming the value. The plate
// of these designs is 607 mm high: 16 mm above the IPE 300 and its haunch of 16 + 275 mm below.
void TestEndPlateStudies::gridsThePlateCannotCarry_data()
{
    QTest::addColumn<QByteArray>("dimensions");
    QTest::addColumn<QString>("refusal");
    const QByteArray angle = "<dProp Name=\"B_Angle\">0</dProp><iProp Name=\"Fb\">2</iProp>";
    const QByteArray column = "<dProp Name=\"Bolt_p2\">0.14</dProp>";
    const auto rows = [](const QByteArray &first, const QByteArray &second) -> QByteArray {
        return "<dProp Name=\"Bolt_p11\">" + first + "</dProp><dProp Name=\"Bolt_p12\">" + second
            + "</dProp><dProp Name=\"Bolt_p13\">0.131</dProp><dProp Name=\"Bolt_p14\">0.134</dProp>";
    };
    // Five rows with a haunch below. The plate is 0.607 m: 0.016 + 0.300 + 0.016 + 0.275.
    const QByteArray fiveRows = angle + "<iProp Name=\"Bolt_Nr\">5</iProp><sProp Name=\"Dn_Type\">Haunch</sProp>";
    // No Bolt_p1 entries at all, so 0 of the 4 pitches needed for five rows.
    QTest::newRow("five rows, no row pitch") << fiveRows + column << "Bolt_p1 (Bolt_Nr = 5) = 0 does not fit (4 to 200)";
    QTest::newRow("five rows, three row pitches")
        << fiveRows + "<dProp Name=\"Bolt_p11\">0.09</dProp><dProp Name=\"Bolt_p12\">0.094</dProp>"
                      "<dProp Name=\"Bolt_p13\">0.131</dProp>" + column
        << "Bolt_p1 (Bolt_Nr = 5) = 3 does not fit (4 to 200)";
    QTest::newRow("two columns, no column pitch") << fiveRows + rows("0.09", "0.094")
                                                  << "Bolt_p2 (Fb = 2) = 0 does not fit (1 to 200)";
    // 50.427 = e1 0.068 + 50 + 0.094 + 0.131 + 0.134.
    QTest::newRow("a row pitch of 50 m") << fiveRows + rows("50", "0.094") + column
                                         << "Bolt_e1 + Bolt_p1 (Bolt_Nr = 5) = 50.427 does not fit (0 to 0.607).";
    // 0.159 + 0.09 + 0.094 + 0.131 + 0.134 = 0.608, one millimetre past 0.607.
    QTest::newRow("the last row 1 mm below the plate")
        << fiveRows + rows("0.09", "0.094") + column + "<dProp Name=\"Bolt_e1\">0.159</dProp>"
        << "Bolt_e1 + Bolt_p1 (Bolt_Nr = 5) = 0.608 does not fit (0 to 0.607).";
    // Without a haunch the plate is 0.332 = 0.016 + 0.300 + 0.016, and the rows reach 0.068 +
    // 0.449 = 0.517.
    QTest::newRow("rows below a plate without a haunch")
        << fiveRows + rows("0.09", "0.094") + column + "<sProp Name=\"Dn_Type\">None</sProp>"
        << "Bolt_e1 + Bolt_p1 (Bolt_Nr = 5) = 0.517 does not fit (0 to 0.332).";
    // A zero pitch would put two rows on one point.
    QTest::newRow("two rows on one point") << fiveRows + rows("0.09", "0") + column
                                           << "Bolt_p12 = 0 does not fit: a size must be above 0.0001";
    QTest::newRow("two rows 1e-300 m apart") << fiveRows + rows("1e-300", "0.094") + column
                                             << "Bolt_p11 = 1e-300 does not fit: a size must be above 0.0001";
    QTest::newRow("two columns on one point") << fiveRows + rows("0.09", "0.094") + "<dProp Name=\"Bolt_p2\">0</dProp>"
                                              << "Bolt_p2 = 0 does not fit: a size must be above 0.0001";
    // The second Bolt_p2, 0, is the pitch from the second column to the third.
    QTest::newRow("the third column on the second")
        << fiveRows + rows("0.09", "0.094") + column + "<dProp Name=\"Bolt_p2\">0</dProp><iProp Name=\"Fb\">3</iProp>"
        << "Bolt_p2 = 0 does not fit: a size must be above 0.0001";
}

void TestEndPlateStudies::gridsThePlateCannotCarry()
{
    QFETCH(QByteArray, dimensions);
    QFETCH(QString, refusal);
    expectRefusedRedesign(dimensions, refusal);
}

// Grids the plate carries are built whatever pitches beyond them the document holds: a row list
// longer than the rows, a column list longer than the columns, and the single pitch across that
// the study itself writes for three columns, which stands for every column. Each bolt stands on
// the plate, on a point of its own, the columns their pitch apart.
void TestEndPlateStudies::gridsBuiltOnThePlate_data()
{
    QTest::addColumn<QByteArray>("redesign"); // over the plain design: five rows of two, 140 mm across
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<double>>("columns"); // the columns' offsets from the first, mm
    // The one pitch of 140 serves every gap: offsets 0, 140 and 280.
    QTest::newRow("three columns on the one pitch written") << QByteArray("<iProp Name=\"Fb\">3</iProp>") << 5
                                                            << QVector<double>{0, 140, 280};
    // Three rows use 2 of the 4 row pitches of the plain design.
    QTest::newRow("three rows, four row pitches") << QByteArray("<iProp Name=\"Bolt_Nr\">3</iProp>") << 3
                                                  << QVector<double>{0, 140};
    // Two columns use only the first Bolt_p2, 0.14; the later 0.5 and 0 go unread.
    QTest::newRow("two columns, three column pitches")
        << QByteArray("<dProp Name=\"Bolt_p2\">0.5</dProp><dProp Name=\"Bolt_p2\">0</dProp>") << 5
        << QVector<double>{0, 140};
    // 140, then the document's 100: offsets 0, 140 and 240.
    QTest::newRow("three columns, two pitches of their own")
        << QByteArray("<iProp Name=\"Fb\">3</iProp><dProp Name=\"Bolt_p2\">0.1</dProp>") << 5
        << QVector<double>{0, 140, 240};
    // 0.172 + 4 × 0.04 = 0.332, the plate height without extensions, so the last row sits on the
    // edge.
    QTest::newRow("the last row on the plate's lower edge") << QByteArray("<dProp Name=\"Bolt_e1\">0.172</dProp>") << 5
                                                            << QVector<double>{0, 140};
    QTest::newRow("one row, no row pitch") << QByteArray("<iProp Name=\"Bolt_Nr\">1</iProp>") << 1
                                           << QVector<double>{0, 140};
}

void TestEndPlateStudies::gridsBuiltOnThePlate()
{
    QFETCH(QByteArray, redesign);
    QFETCH(int, rows);
    QFETCH(QVector<double>, columns);
    Joint joint(BeamColumn);
    joint.study->setLogView(&joint.sandbox.view());
    QVERIFY(joint.pickAndCheck(BeamColumn));
    XmlDocument design;
    QVERIFY(parseXml(connectionDocument(BeamColumn, kPlainDesign + redesign), design));
    QVERIFY2(joint.study->applyConnectionDocument(design, true) == QLatin1String("REDO_ASS"),
             qPrintable(failuresToldToUser(joint.session.get())));
    const SimHost &host = joint.sandbox.scene().host();
    const SyElementId plate = static_cast<StudyConnect_Steel_BeamColumn &>(*joint.study).endPlate()->plateElementId();
    // The plate's extent across (y) and up (z), against which every bolt start is checked.
    const SolidExtent across = solidExtent(host, plate, &HostXYZ::y);
    const SolidExtent up = solidExtent(host, plate, &HostXYZ::z);
    QVector<HostXYZ> bolts;
    QVector<double> ys;
    for (SyElementId id : joint.parts()) {
        const SimElement *part = host.element(id);
        // Parts without a standard element name are not bolts.
        if (part->standardElementName.isEmpty())
            continue;
        const HostXYZ at = part->start;
        QVERIFY2(at.y >= across.low - 1e-6 && at.y <= across.high + 1e-6 && at.z >= up.low - 1e-6
                     && at.z <= up.high + 1e-6,
                 qPrintable(QStringLiteral("bolt at %1 %2 off the plate").arg(at.y).arg(at.z)));
        for (const HostXYZ &other : qAsConst(bolts))
            QVERIFY2(!near(other, at), qPrintable(QStringLiteral("two bolts at %1 %2").arg(at.y).arg(at.z)));
        bolts.append(at);
        // Collects each distinct y to one micrometre, one per column.
        if (std::none_of(ys.begin(), ys.end(), [&](double y) { return std::abs(y - at.y) < 1e-6; }))
            ys.append(at.y);
    }
    QCOMPARE(bolts.size(), rows * int(columns.size()));
    std::sort(ys.begin(), ys.end());
    QCOMPARE(ys.size(), columns.size());
    for (int c = 0; c < ys.size(); ++c)
        QVERIFY2(std::abs(std::abs(ys.at(c) - ys.first()) - columns.at(c)) < 1e-6, qPrintable(QString::number(ys.at(c))));
}

// Designs at the edge of what the program writes still build: the texts as it may print them,
// a half turn either way, no extension, a grid of 200 bolts.
void TestEndPlateStudies::edgeDesignsStillBuild_data()
{
    QTest::addColumn<QByteArray>("redesign");
    QTest::addColumn<int>("bolts");
    const auto value = [](const char *kind, const char *name, const QByteArray &text) -> QByteArray {
        return QByteArray("<") + kind + " Name=\"" + name + "\">" + text + "</" + kind + ">";
    };
    QByteArray grid = value("iProp", "Bolt_Nr", "100");
    // k from 4 to 98 adds 95 pitches to the plain design's 4, giving the 99 that 100 rows need.
    // Two columns make 200 bolts.
    for (int k = 4; k < 99; ++k)
        grid += value("dProp", "Bolt_p1", "0.001");
    QTest::newRow("two columns of 100 rows") << grid << 200;
    // "+5" and " 2 " read as 5 rows of 2 columns, 10 bolts.
    QTest::newRow("a count with its sign") << value("iProp", "Bolt_Nr", "+5") + value("iProp", "Fb", " 2 ") << 10;
    QTest::newRow("a thickness with spaces") << value("dProp", "EndPlate_tp", " 0.02 ") << 10;
    QTest::newRow("a thickness with an exponent") << value("dProp", "EndPlate_tp", "2E-2") << 10;
    // Zero extensions above and below (−0 included) and a zero edge distance.
    QTest::newRow("no extension, no edge distance") << value("dProp", "hpu", "0") + value("dProp", "hpd", "-0")
                                                           + value("dProp", "Bolt_e1", "0")
                                                    << 10;
}

void TestEndPlateStudies::edgeDesignsStillBuild()
{
    QFETCH(QByteArray, redesign);
    QFETCH(int, bolts);
    Joint joint(BeamColumn);
    joint.study->setLogView(&joint.sandbox.view());
    QVERIFY(joint.pickAndCheck(BeamColumn));
    XmlDocument design;
    QVERIFY(parseXml(connectionDocument(BeamColumn, kPlainDesign + redesign), design));
    QVERIFY2(joint.study->applyConnectionDocument(design, true) == QLatin1String("REDO_ASS"),
             qPrintable(failuresToldToUser(joint.session.get())));
    int placed = 0;
    for (SyElementId id : joint.parts())
        placed += joint.sandbox.scene().host().element(id)->standardElementName.isEmpty() ? 0 : 1;
    QCOMPARE(placed, bolts);
}

// A joint angle of a half turn either way is read (the check against the members aside; the
// plate of a beam turned upside down has no height left, so its bolts are refused then); beyond
// it, no angle.
void TestEndPlateStudies::halfTurnsRead_data()
{
    QTest::addColumn<QByteArray>("angle");
    QTest::addColumn<bool>("read");
    // π to double precision is read in both directions; 3.1416 is just above π and is refused.
    QTest::newRow("a half turn up") << QByteArray("3.141592653589793") << true;
    QTest::newRow("a half turn down") << QByteArray("-3.141592653589793") << true;
    QTest::newRow("beyond a half turn") << QByteArray("3.1416") << false;
}

void TestEndPlateStudies::halfTurnsRead()
{
    QFETCH(QByteArray, angle);
    QFETCH(bool, read);
    Joint joint(BeamColumn);
    joint.study->setLogView(&joint.sandbox.view());
    XmlDocument design;
    QVERIFY(parseXml(connectionDocument(BeamColumn, kPlainDesign + "<dProp Name=\"B_Angle\">" + angle + "</dProp>"),
                     design));
    // Parsed only, with no pick and no build.
    joint.study->parseConnectionDocument(design, false);
    const QString shown = failuresToldToUser(joint.session.get());
    // "B_Angle = " appears in the lines told to the user only when the angle was refused.
    QVERIFY2(shown.contains(QStringLiteral("B_Angle = ")) != read, qPrintable(shown));
}

void TestEndPlateStudies::earlierStoredEntriesRebuildAsDesigned_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("entry"); // the stored entry, as the earlier version wrote it
    QTest::addColumn<QStringList>("names"); // what the rebuilt study sends the program, among others
    // The earlier writer laid out a value with a comment or an instruction beside it on a line of
    // its own, indented (a hand edit, or the program's own remark).
    QTest::newRow("beam to column, comment beside the grade, instruction beside the haunch")
        << int(BeamColumn)
        << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                      "<VizarudAveRevir Type=\"SJntBEPC\" Id=\"SJntBEPC_3_5\">\n"
                      " <InternalDimensions>\n"
                      "  <dProp Name=\"B_Angle\">0</dProp>\n"
                      "  <iProp Name=\"Bolt_Nr\">3</iProp>\n"
                      "  <dProp Name=\"Bolt_p11\">0.09</dProp>\n"
                      "  <dProp Name=\"Bolt_p12\">0.094</dProp>\n"
                      "  <dProp Name=\"Bolt_p2\">0.14</dProp>\n"
                      "  <dProp Name=\"EndPlate_tp\">0.02</dProp>\n"
                      "  <sProp Name=\"EndPlate_M_UniqueId\">\n"
                      "   <!--grade-->S 355</sProp>\n"
                      "  <sProp Name=\"Up_Type\">None</sProp>\n"
                      "  <sProp Name=\"Dn_Type\">\n"
                      "   <?p x?>Haunch</sProp>\n"
                      "  <dProp Name=\"Ljd\">0.5</dProp>\n"
                      "  <dProp Name=\"hjd\">0.2</dProp>\n"
                      "  <bProp Name=\"IsLubUser\">\n"
                      "   <!--set by hand-->True</bProp>\n"
                      " </InternalDimensions>\n"
                      " <PropTable Id=\"1\" Type=\"Section\">\n"
                      "  <sProp Name=\"Family\">IPE</sProp>\n"
                      "  <sProp Name=\"Name\">\n"
                      "   <!--beam-->IPE 300</sProp>\n"
                      " </PropTable>\n"
                      " <PropTable Id=\"3\" Type=\"Section\">\n"
                      "  <sProp Name=\"Family\">HEA</sProp>\n"
                      "  <sProp Name=\"Name\">HE 200 A</sProp>\n"
                      " </PropTable>\n"
                      "</VizarudAveRevir>\n")
        << QStringList{"EndPlate_M_UniqueId=S 355", "Dn_Type=Haunch", "Ljd=0.5", "hjd=0.2", "IsLubUser=True"};
    QTest::newRow("beam to beam, comments beside the haunch and the bolt class")
        << int(BeamBeam)
        << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                      "<VizarudAveRevir Type=\"SJntBEPB\" Id=\"SJntBEPB_5_7\">\n"
                      " <InternalDimensions>\n"
                      "  <dProp Name=\"B_Angle\">0</dProp>\n"
                      "  <iProp Name=\"Bolt_Nr\">3</iProp>\n"
                      "  <dProp Name=\"Bolt_p11\">0.09</dProp>\n"
                      "  <dProp Name=\"Bolt_p12\">0.094</dProp>\n"
                      "  <dProp Name=\"Bolt_p2\">0.14</dProp>\n"
                      "  <sProp Name=\"Up_Type\">\n"
                      "   <!--haunch above-->Haunch<!--kept--></sProp>\n"
                      "  <dProp Name=\"Lju\">0.4</dProp>\n"
                      "  <dProp Name=\"hju\">0.15</dProp>\n"
                      "  <sProp Name=\"Dn_Type\">None</sProp>\n"
                      "  <sProp Name=\"Bolt_Class\">\n"
                      "   <?check class?>8.8</sProp>\n"
                      " </InternalDimensions>\n"
                      " <PropTable Id=\"1\" Type=\"Section\">\n"
                      "  <sProp Name=\"Family\">IPE</sProp>\n"
                      "  <sProp Name=\"Name\">IPE 300</sProp>\n"
                      " </PropTable>\n"
                      "</VizarudAveRevir>\n")
        << QStringList{"Up_Type=Haunch", "Lju=0.4", "hju=0.15", "Bolt_Class=8.8"};
}

// A connection stored by the earlier version, with a comment or an instruction beside some of its
// values, rebuilds with its own values: the study sends them to the program, its parts are built
// in the plate's steel with the haunch, and the entry it stores again is the same text.
void TestEndPlateStudies::earlierStoredEntriesRebuildAsDesigned()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, names);
    // The stored entry is read back and rebuilt as it was designed.
    Joint joint{Kind(kind)};
    joint.study->setLogView(&joint.sandbox.view());
    // Stored before the pick, so the check reads the entry with its comments and instructions.
    joint.storeDesign(entry);
    QVERIFY(joint.pickAndCheck(Kind(kind)));
    const QStringList sent = joint.constructionNames();
    // The values sent include the ones written beside a comment or an instruction.
    for (const QString &name : names)
        QVERIFY2(sent.contains(name), qPrintable(name + QStringLiteral(" not in ") + sent.join(QLatin1Char(' '))));

    XmlDocument stored;
    QVERIFY(parseXml(entry, stored));
    QCOMPARE(joint.study->applyConnectionDocument(stored, true), QStringLiteral("REDO_ASS"));
    const SimHost &host = joint.sandbox.scene().host();
    // Stored again as exactly the same text.
    QCOMPARE(host.project().data.value(joint.study->hostKey() + QStringLiteral("_File")), QString::fromLatin1(entry));
    const CTranslate *texts = CTranslate::instance();
    int haunches = 0;
    for (SyElementId id : joint.parts()) {
        const SimElement *part = host.element(id);
        // Counts the parts named as reinforcement, which the haunch must yield.
        haunches += part->name == texts->reinforcementPart ? 1 : 0;
        // The plate's steel follows the entry: S 355 for the beam-to-column entry, which names its
        // grade, and S 235 for the beam-to-beam entry, which names none.
        if (part->name == texts->endPlatePart)
            QCOMPARE(host.materialName(part->material),
                     kind == BeamColumn ? QStringLiteral("Acier S355") : QStringLiteral("Acier S235"));
    }
    QVERIFY(haunches > 0);
}

QTEST_MAIN(TestEndPlateStudies)
#include "tst_endplatestudies.moc"
