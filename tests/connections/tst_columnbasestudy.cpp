// The column-base study of a fixed (33) or pinned (34) foot over a session on the simulated
// host: the pick of one vertical I/H column, the joint frame at its foot, the Construction it
// writes (empty for a new column, the stored design in order otherwise), the design document
// read back with its fallbacks, the parts it builds at the foot and the refusal of a document
// made for another profile.

#include "connections/Platine.h"
#include "connections/StudyConnect_Steel_SteelBase.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "support/DomText.h"
#include "support/SessionSandbox.h"
#include "support/SolidExtent.h"
#include "support/ToldToUser.h"
#include "support/UnbuildableValues.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <memory>

// Drives StudyConnect_Steel_SteelBase through a SessionSandbox scene of five profiles, and
// declares HostXYZ a metatype so that it can be a QTest data column. Each test builds a Base
// fixture, makes a study of type 33 or 34, scripts a pick on the simulated host and calls
// updateStudy, restoreFromHost or the session's createStudy, then checks what the study wrote,
// stored or built. The host's project data, keyed by the column id twice joined with '_', holds
// the stored design under "_File" and the column under "_Beam1". Each part built for a connection
// carries that key in the configured connect attribute, which is how parts() finds them. The
// redesign tests share one built base kept on the test object, so every refused row must leave its
// parts and data exactly as the first build left them.
Q_DECLARE_METATYPE(HostXYZ)

namespace {

// Element ids given to the scene's profiles in Base(); selection and frame tests pick them by
// these ids.
const SyElementId kColumn = 7;
const SyElementId kDrawnDown = 8;
const SyElementId kTilted = 9;
const SyElementId kChannel = 10;
const SyElementId kSecondColumn = 11;
// The host key of kColumn, in the same "<id>_<id>" form that storeDesign and the restore test
// build from a column id.
const QString kKey = QStringLiteral("7_7");

// Only 33 gives the fixed-base type name; any other type, 34 included, gives the pinned one, and
// the name is checked against the stored document and the study's uId prefix.
QString typeName(int type) { return type == 33 ? QStringLiteral("SJntBASEC") : QStringLiteral("SJntBASEA"); }

// Wraps the dimensions, and any optional property tables, in a design document root of the given
// type, encoded as UTF-8 for parseXml.
QByteArray designDocument(int type, const QString &dimensions, const QString &tables = QString())
{
    return (QStringLiteral("<VizarudAveRevir Type=\"%1\"><InternalDimensions>%2</InternalDimensions>%3"
                           "</VizarudAveRevir>")
                .arg(typeName(type), dimensions, tables))
        .toUtf8();
}

// A session over a HEA 200 column standing at (1000, 2000, 0), 3 m high, one drawn from top to
// bottom, a tilted one and a vertical channel.
struct Base
{
    // Owns the simulated host, its scene and its message boxes; the session below is opened from
    // it, so it must outlive the session.
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;

    Base()
    {
        // Each chain ends in add(), which places one element; kDrawnDown runs from z 3000 down to
        // z 500, so its foot is its end point, and kTilted leans 500 in x over its 3000 height.
        sandbox.scene()
            .profile(QStringLiteral("HEA 200")).id(kColumn).name(QStringLiteral("Poteau"))
            .from(1000, 2000, 0).to(1000, 2000, 3000).section(200, 190).material(QStringLiteral("Acier S355")).add()
            .profile(QStringLiteral("HEA 200")).id(kDrawnDown).name(QStringLiteral("Poteau"))
            .from(4000, 2000, 3000).to(4000, 2000, 500).section(200, 190).add()
            .profile(QStringLiteral("HEA 200")).id(kTilted).from(7000, 0, 0).to(7500, 0, 3000).section(200, 190).add()
            .profile(QStringLiteral("UNP 200")).id(kChannel).from(9000, 0, 0).to(9000, 0, 3000).section(75, 200).add()
            .profile(QStringLiteral("HEA 200")).id(kSecondColumn).name(QStringLiteral("Poteau"))
            .from(6000, 2000, 0).to(6000, 2000, 3000).section(200, 190).add();
        // The shear-key section named by kShearSection and kFixedDesign must exist on the host for
        // a design that uses it.
        sandbox.scene().host().defineSection(QStringLiteral("IPE 80"), 46, 80);
        // The project file is written before the session is opened, so the session starts from the
        // scene set up above.
        sandbox.writeProjectFile();
        session = sandbox.session();
    }
    SimHost &host() { return sandbox.scene().host(); }
    // Each study is named "Pied" with an empty third and fourth string and logs to the sandbox's
    // view, from which failuresToldToUser and the status-line checks read.
    std::unique_ptr<StudyConnect_Steel_SteelBase> study(int type)
    {
        auto study = std::make_unique<StudyConnect_Steel_SteelBase>(session.get(), type, 0, QStringLiteral("Pied"),
                                                                    QString(), QString());
        study->setLogView(&sandbox.view());
        return study;
    }
    // The design document kept for the column, with a part of the connection so that it stays.
    void storeDesign(int type, const QString &dimensions, SyElementId column = kColumn)
    {
        // The key is built as in kKey, so for kColumn the design lands under "7_7_File", where a
        // selected study looks for it.
        const QString key = QString::number(column) + QLatin1Char('_') + QString::number(column);
        host().project().data.insert(key + QStringLiteral("_File"), QString::fromUtf8(designDocument(type, dimensions)));
        // The small plate sits at y -5000, away from every column, and carries only the connection
        // key, so that the stored design has a part and is kept.
        sandbox.scene().plate().from(0, -5000, 0).to(10, -5000, 0).section(10, 10)
            .attribute(sandbox.configuration()->connectAttribute(), key).add();
    }
    bool select(StudyConnect_Steel_SteelBase &study, SyElementId column, bool *cancelled = nullptr)
    {
        // The pick is queued on the host's script before updateStudy runs, since updateStudy
        // consumes it.
        host().script().pick({column});
        // Lets callers that do not care about cancelling omit the flag.
        bool dummy = false;
        return study.updateStudy(cancelled ? cancelled : &dummy);
    }
    QVector<SyElementId> parts(const QString &key = kKey)
    {
        // Scans every host element, not only new ones, so parts left over from an earlier build
        // for the same key are counted too.
        QVector<SyElementId> ids;
        const int attribute = sandbox.configuration()->connectAttribute();
        for (const auto &entry : sandbox.scene().host().elements()) {
            // An element without the attribute gives an empty value and so never matches a
            // non-empty key.
            if (entry.second.userAttributes.value(attribute) == key)
                ids.append(entry.first);
        }
        return ids;
    }
};

// "Name=value" of each child of the Construction element, in order.
QStringList constructionValues(StudyConnect_Steel_SteelBase &study, bool *written)
{
    // A fresh root named as the design document's root, into which the study writes its
    // Construction element.
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    document.appendChild(root);
    *written = study.writeBodyConstructionStudy(document, root);
    QStringList values;
    const XmlElement construction = root.firstChildElement(QStringLiteral("Construction"));
    // Walks the children in document order, so a test comparing the list also checks the order in
    // which the study writes its values.
    for (XmlElement value = construction.firstChildElement(); !value.isNull(); value = value.nextSiblingElement())
        values << value.attribute(QStringLiteral("Name")) + QLatin1Char('=') + value.text();
    return values;
}

// An absolute tolerance of 1e-6, used both on millimetre coordinates and on the unit up vector.
bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

// The usual right-handed cross product; for a joint frame X × Y gives its third axis, which the
// frame test expects to point straight up.
HostXYZ cross(const HostXYZ &a, const HostXYZ &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The values the Construction starts with when the stored document sets none of them; rows splice
// these lists in order and replace single entries where the document sets them.
const QStringList kHead{"EndPlate_M_LibraryTable=STEEL_EN10025", "EndPlate_M_UniqueId=S 235", "afc=0.01",
                        "awc=0.006", "Reinf_Type=NONE", "bp=0.356", "hp=0.346", "tp=0.022"};
// The shear-key entries written for SHEAR_A2; the SHEAR_A1 and SHEAR_A3 rows show other sets
// written in their place.
const QStringList kKeyShear{"Shear_Type=SHEAR_A2", "hs=0.03", "Ln=0.1"};
// The shear section entries written after the key entries; the friction row omits them and the
// shear plate row replaces them with its own section.
const QStringList kShearSection{"Shear_S_DefinitionType=Library", "Shear_S_LibraryTable=IPE",
                                "Shear_S_UniqueId=IPE 80", "Shear_M_LibraryTable=STEEL_EN10025",
                                "Shear_M_UniqueId=S 235", "afn=0.003", "awn=0.003"};
// The anchor rod entries of a design that sets none of them: straight rods, M24, class 4.6, 0.3 m
// long.
const QStringList kRods{"Bolt_Type=BT_Simple", "Bolt_Diameter=M24", "Bolt_Class=4.6", "Bolt_L1=0.3"};
// Concrete entries, written last; a row that sets C_M_UniqueId, eh and df keeps the 0.2 eb.
const QStringList kConcrete{"C_M_UniqueId=C20/25", "eb=0.2", "eh=0.2", "df=0.5"};

// A fixed base as the program designs one: gussets, a shear key, hooked rods (lengths in m).
const QString kFixedDesign = QStringLiteral(
    "<sProp Name=\"Reinf_Type\">R1</sProp><dProp Name=\"bp\">0.4</dProp><dProp Name=\"hp\">0.42</dProp>"
    "<dProp Name=\"tp\">0.025</dProp><dProp Name=\"br\">0.09</dProp><dProp Name=\"hr\">0.18</dProp>"
    "<dProp Name=\"er\">0.01</dProp><sProp Name=\"Shear_Type\">SHEAR_A2</sProp><dProp Name=\"hs\">0.03</dProp>"
    "<dProp Name=\"Ln\">0.12</dProp><sProp Name=\"Shear_S_UniqueId\">IPE 80</sProp>"
    "<sProp Name=\"Bolt_Disp\">C1</sProp><dProp Name=\"Bolt_p\">0.28</dProp><dProp Name=\"Bolt_e1\">0.05</dProp>"
    "<sProp Name=\"Bolt_Type\">BT_Hook</sProp><dProp Name=\"Bolt_L1\">0.4</dProp>"
    "<dProp Name=\"Bolt_L2\">0.05</dProp><dProp Name=\"Bolt_ra\">0.075</dProp><dProp Name=\"eb\">0.25</dProp>"
    "<dProp Name=\"eh\">0.25</dProp><dProp Name=\"df\">0.6</dProp>");

// The type a size of a part the fixed design lacks needs, so that the redesign has that part.
QString partOfSize(const QString &name)
{
    // The shear plate sizes bpr, hpr and tpr need SHEAR_A3, which kFixedDesign with its SHEAR_A2
    // key does not use.
    if (name == QLatin1String("bpr") || name == QLatin1String("hpr") || name == QLatin1String("tpr"))
        return QStringLiteral("<sProp Name=\"Shear_Type\">SHEAR_A3</sProp>");
    // Washer-plate sizes need a rod type with a plate; the fixed design's hooked rods have none.
    if (name == QLatin1String("Bolt_dr") || name == QLatin1String("Bolt_tr"))
        return QStringLiteral("<sProp Name=\"Bolt_Type\">BT_RoundPlate</sProp>");
    if (name == QLatin1String("Bolt_br"))
        return QStringLiteral("<sProp Name=\"Bolt_Type\">BT_RectPlate</sProp>");
    // Any other name gets no type prefix, since the fixed design already has that part.
    return QString();
}

} // namespace

// QtTest runs each private slot in turn, calling a slot's _data function first and the slot once
// per row; the members below live on the one test object, so they persist across rows and slots.
class TestColumnBaseStudy : public QObject
{
    Q_OBJECT

private slots:
    // Each test slot below is paired with a _data slot that fills its rows, except the two tests
    // with no table.
    void selection_data();
    void selection();
    void newColumnWritesAnEmptyConstruction();
    void storedDesignWritten_data();
    void storedDesignWritten();
    void jointFrameAtTheFoot_data();
    void jointFrameAtTheFoot();
    void partsAtTheFoot_data();
    void partsAtTheFoot();
    void lengthsThatCannotBeBuilt_data();
    void lengthsThatCannotBeBuilt();
    void refusedBasePlate_data();
    void refusedBasePlate();
    void documentForAnotherProfileRefused();
    void wholeRoadAndACopy_data();
    void wholeRoadAndACopy();
    void unbuildableValues_data();
    void unbuildableValues();
    void anchorsThePlateCannotCarry_data();
    void anchorsThePlateCannotCarry();
    void sizesOfPartsTheBaseLacks_data();
    void sizesOfPartsTheBaseLacks();

private:
    // Applies the redesign over the fixed design to the base built once from it: refused with the
    // status line, the parts and the stored design kept.
    void expectRefusedRedesign(const QString &redesign, const QString &refusal);

    // The fixed base built once from the program's design, which the table redesigns.
    std::unique_ptr<Base> m_built;
    // The study whose applyConnectionDocument is called again for each refused redesign row.
    std::unique_ptr<StudyConnect_Steel_SteelBase> m_builtBase;
    // The answer of the first build, checked on every call so that each row fails if that build
    // did not succeed.
    QString m_builtAnswer;
    // The parts of the first build, compared after each refusal to prove nothing was deleted or
    // added.
    QVector<SyElementId> m_builtParts;
    // A copy of the project data after the first build, compared whole after each refusal so that
    // no entry, the stored design included, may change.
    QMap<QString, QString> m_builtData;
};

void TestColumnBaseStudy::selection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("column"); // 0: the user cancels
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("label");
    // The label combines the column's element name "Poteau", a type-dependent word and the id in
    // brackets; a refused or cancelled pick expects no label.
    QTest::newRow("fixed base") << 33 << quint64(kColumn) << true << "" << "Poteau enca (7)";
    QTest::newRow("pinned base") << 34 << quint64(kColumn) << true << "" << "Poteau arti (7)";
    // kTilted is an HEA 200 like the accepted column, so only its slope makes it refused.
    QTest::newRow("tilted column") << 33 << quint64(kTilted) << false << "The selected column is not vertical." << "";
    QTest::newRow("channel, not an I/H profile") << 34 << quint64(kChannel) << false << "Steel profile not recognised."
                                                 << "";
    // Id 0 is never picked: the test cancels the pick instead, and no box is expected since the
    // message is empty.
    QTest::newRow("cancelled") << 33 << quint64(0) << false << "" << "";
}

void TestColumnBaseStudy::selection()
{
    QFETCH(int, type);
    QFETCH(quint64, column);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QString, label);
    Base base;
    const auto study = base.study(type);
    bool cancelled = false;
    // A cancelled pick must set the cancelled flag and return false without raising a message box.
    if (column == 0)
        base.host().script().cancelPick();
    else
        base.host().script().pick({SyElementId(column)});
    QCOMPARE(study->updateStudy(&cancelled), accepted);
    QCOMPARE(cancelled, column == 0);
    if (message.isEmpty()) {
        // An accepted pick and a cancel both show no box at all, not even an information one.
        QCOMPARE(base.sandbox.boxes().asked().size(), 0);
    } else {
        QCOMPARE(base.sandbox.boxes().asked().size(), 1);
        QCOMPARE(base.sandbox.boxes().last().icon, int(QMessageBox::Critical));
        QCOMPARE(base.sandbox.boxes().last().title, QStringLiteral("Incorrect part selection"));
        QCOMPARE(base.sandbox.boxes().last().text, message);
    }
    if (accepted) {
        QCOMPARE(study->label(), label);
        // The scene names the profile "HEA 200", while the study reports the catalogue name "HE
        // 200 A" for both members.
        QCOMPARE(study->member1().catalogueProfile, QStringLiteral("HE 200 A"));
        QCOMPARE(study->member2().catalogueProfile, QStringLiteral("HE 200 A"));
        QCOMPARE(study->member2().elementId, SyElementId(column));
        // Both members are the same column, so the key repeats its id: "7_7".
        QCOMPARE(study->hostKey(), kKey);
    }
}

void TestColumnBaseStudy::newColumnWritesAnEmptyConstruction()
{
    Base base;
    const auto study = base.study(33);
    QVERIFY(base.select(*study, kColumn));
    // The scene stores nothing under "7_7_File", so the study starts without a stored document.
    QVERIFY(!study->storedDocumentLoaded());
    // Starts true so that the check below proves the call set it to false.
    bool written = true;
    QCOMPARE(constructionValues(*study, &written), QStringList());
    QVERIFY(!written);
}

void TestColumnBaseStudy::storedDesignWritten_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dimensions");
    QTest::addColumn<QStringList>("values");
    // The entries a C1 layout writes; its 0.242 pitch and 0.047 end distance are what the study
    // writes when the document sets neither, as in the first row.
    const QStringList c1{"Bolt_Disp=C1", "Bolt_p=0.242", "Bolt_e1=0.047"};
    QTest::newRow("fixed base: C1, no Bolt_p") << 33 << "<dProp Name=\"bp\">0.356</dProp>"
                                               << kHead + kKeyShear + kShearSection + c1 + kRods + kConcrete;
    // An A1 layout writes Bolt_p but no Bolt_e1, and tp 0.022 equals the value kHead already
    // expects.
    QTest::newRow("pinned base: A1") << 34 << "<dProp Name=\"tp\">0.022</dProp>"
                                     << kHead + kKeyShear + kShearSection + QStringList{"Bolt_Disp=A1", "Bolt_p=0.242"}
                                            + kRods + kConcrete;
    QStringList head = kHead;
    // Index 4 is Reinf_Type and index 5 is bp in kHead; the document sets both.
    head.replace(4, "Reinf_Type=R1");
    head.replace(5, "bp=0.4");
    // With gussets R1 the study adds br, hr and er, taking hr 0.25 from the document and 0.08 and
    // 0.008 otherwise; with SHEAR_A1 it writes hs but neither Ln nor any shear section entry, so
    // the document's IPE 100 never appears.
    QTest::newRow("gussets, grout pad, lengths in metres")
        << 33 << "<sProp Name=\"Reinf_Type\">R1</sProp><dProp Name=\"bp\">0.4</dProp><dProp Name=\"hr\">0.25</dProp>"
                 "<sProp Name=\"Shear_Type\">SHEAR_A1</sProp><dProp Name=\"hs\">0.04</dProp>"
                 "<sProp Name=\"Shear_S_UniqueId\">IPE 100</sProp>"
        << head + QStringList{"br=0.08", "hr=0.25", "er=0.008", "Shear_Type=SHEAR_A1", "hs=0.04"} + c1 + kRods
               + kConcrete;
    // SHEAR_A3 drops hs and Ln and writes the section read from the document, HEA and HE 100 A in
    // S 355; the document's tpr does not appear among the expected values.
    QTest::newRow("shear plate: no hs nor Ln, the section fields")
        << 33 << "<sProp Name=\"Shear_Type\">SHEAR_A3</sProp><dProp Name=\"tpr\">0.015</dProp>"
                 "<sProp Name=\"Shear_S_LibraryTable\">HEA</sProp><sProp Name=\"Shear_S_UniqueId\">HE 100 A</sProp>"
                 "<sProp Name=\"Shear_M_UniqueId\">S 355</sProp>"
        << kHead
               + QStringList{"Shear_Type=SHEAR_A3", "Shear_S_DefinitionType=Library", "Shear_S_LibraryTable=HEA",
                             "Shear_S_UniqueId=HE 100 A", "Shear_M_LibraryTable=STEEL_EN10025",
                             "Shear_M_UniqueId=S 355", "afn=0.003", "awn=0.003"}
               + c1 + kRods + kConcrete;
    // Bolt_p1 is written only for C2 and comes after Bolt_e1, whatever order the document gave.
    QTest::newRow("C2 with Bolt_p and Bolt_p1")
        << 34 << "<sProp Name=\"Bolt_Disp\">C2</sProp><dProp Name=\"Bolt_p\">0.2</dProp>"
                 "<dProp Name=\"Bolt_p1\">0.09</dProp><dProp Name=\"Bolt_e1\">0.05</dProp>"
        << kHead + kKeyShear + kShearSection + QStringList{"Bolt_Disp=C2", "Bolt_p=0.2", "Bolt_e1=0.05", "Bolt_p1=0.09"}
               + kRods + kConcrete;
    // Without Bolt_p1 in the document, C2 writes 0.1046 alongside the 0.242 and 0.047 defaults.
    QTest::newRow("C2 without Bolt_p1: the default offset")
        << 34 << "<sProp Name=\"Bolt_Disp\">C2</sProp>"
        << kHead + kKeyShear + kShearSection
               + QStringList{"Bolt_Disp=C2", "Bolt_p=0.242", "Bolt_e1=0.047", "Bolt_p1=0.1046"} + kRods + kConcrete;
    // The rod entries for these rows, M20 class 8.8 0.5 m long, followed by the entries only that
    // rod type has.
    const auto rods = [](const QString &type, const QStringList &extra) {
        return QStringList{"Bolt_Type=" + type, "Bolt_Diameter=M20", "Bolt_Class=8.8", "Bolt_L1=0.5"} + extra;
    };
    // Every rod row gives Bolt_tr 0.012, but the hooked rod writes no Bolt_tr: only the plate
    // types carry it.
    const QString rodValues = "<sProp Name=\"Bolt_Diameter\">M20</sProp><sProp Name=\"Bolt_Class\">8.8</sProp>"
                              "<dProp Name=\"Bolt_L1\">0.5</dProp><dProp Name=\"Bolt_tr\">0.012</dProp>";
    QTest::newRow("hooked rod") << 33 << "<sProp Name=\"Bolt_Type\">BT_Hook</sProp>" + rodValues
                                << kHead + kKeyShear + kShearSection + c1
                                       + rods("BT_Hook", {"Bolt_L2=0.042", "Bolt_ra=0.072"}) + kConcrete;
    // A round washer plate writes its diameter 0.06, which the document does not give, and the
    // document's 0.012 thickness.
    QTest::newRow("round washer plate") << 33 << "<sProp Name=\"Bolt_Type\">BT_RoundPlate</sProp>" + rodValues
                                        << kHead + kKeyShear + kShearSection + c1
                                               + rods("BT_RoundPlate", {"Bolt_dr=0.06", "Bolt_tr=0.012"}) + kConcrete;
    // A square washer plate writes Bolt_br 0.01 and the document's thickness; the concrete values
    // replace kConcrete except eb.
    QTest::newRow("square washer plate, concrete") << 33 << "<sProp Name=\"Bolt_Type\">BT_RectPlate</sProp>" + rodValues
            + "<sProp Name=\"C_M_UniqueId\">C30/37</sProp><dProp Name=\"eh\">0.15</dProp><dProp Name=\"df\">0.8</dProp>"
        << kHead + kKeyShear + kShearSection + c1 + rods("BT_RectPlate", {"Bolt_br=0.01", "Bolt_tr=0.012"})
               + QStringList{"C_M_UniqueId=C30/37", "eb=0.2", "eh=0.15", "df=0.8"};
}

void TestColumnBaseStudy::storedDesignWritten()
{
    QFETCH(int, type);
    QFETCH(QString, dimensions);
    Base base;
    // The design is stored before the study is made, so that selecting the column finds it.
    base.storeDesign(type, dimensions);
    const auto study = base.study(type);
    QVERIFY(base.select(*study, kColumn));
    QVERIFY(study->storedDocumentLoaded());
    bool written = false;
    // QTEST fetches the row's values and compares the whole list, order included.
    QTEST(constructionValues(*study, &written), "values");
    QVERIFY(written);
}

void TestColumnBaseStudy::jointFrameAtTheFoot_data()
{
    QTest::addColumn<quint64>("column");
    // Each row gives the column and the foot point the joint frame must have: for kDrawnDown that
    // is its lower end, z 500, not its first point.
    QTest::addColumn<bool>("restored"); // from the project entries rather than a pick
    QTest::addColumn<HostXYZ>("foot");
    QTest::newRow("drawn upwards") << quint64(kColumn) << false << HostXYZ{1000, 2000, 0};
    QTest::newRow("drawn downwards") << quint64(kDrawnDown) << false << HostXYZ{4000, 2000, 500};
    QTest::newRow("restored") << quint64(kDrawnDown) << true << HostXYZ{4000, 2000, 500};
}

void TestColumnBaseStudy::jointFrameAtTheFoot()
{
    QFETCH(quint64, column);
    QFETCH(bool, restored);
    QFETCH(HostXYZ, foot);
    Base base;
    const auto study = base.study(33);
    if (restored) {
        // Restoring reads the column id from "<key>_Beam1", so only that entry and the host key
        // are set, with no pick scripted.
        const QString key = QString::number(column) + QLatin1Char('_') + QString::number(column);
        base.host().project().data.insert(key + QStringLiteral("_Beam1"), QString::number(column));
        study->setHostKey(key);
        QVERIFY(study->restoreFromHost());
        QCOMPARE(study->member1().elementId, SyElementId(column));
        QCOMPARE(study->member1().catalogueProfile, QStringLiteral("HE 200 A"));
        // The restored study rebuilds the same label form as a pick, here with kDrawnDown's id 8.
        QCOMPARE(study->label(), QStringLiteral("Poteau enca (8)"));
    } else {
        QVERIFY(base.select(*study, SyElementId(column)));
    }
    const HostXYZ origin = study->jointOrigin();
    QVERIFY(near(origin.x, foot.x) && near(origin.y, foot.y) && near(origin.z, foot.z));
    // For a column drawn downwards this still must give +z, so the frame does not simply follow
    // the drawing direction.
    const HostXYZ up = cross(study->jointAxisX(), study->jointAxisY());
    QVERIFY2(near(up.x, 0) && near(up.y, 0) && near(up.z, 1),
             qPrintable(QStringLiteral("%1 %2 %3").arg(up.x).arg(up.y).arg(up.z)));
    // The base plate lies under the foot, centred on the column.
    study->buildParts();
    study->createPartsInHost();
    const SyElementId plate = study->basePlate()->plateElementId();
    const SolidExtent z = solidExtent(base.host(), plate, &HostXYZ::z);
    const SolidExtent x = solidExtent(base.host(), plate, &HostXYZ::x);
    QVERIFY2(near(z.high, foot.z) && near(z.low, foot.z - 22.0), qPrintable(QString::number(z.high)));
    // Only x is checked for centring; the column's x is its foot's x for both columns.
    QVERIFY(near(x.middle(), foot.x));
}

void TestColumnBaseStudy::partsAtTheFoot_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dimensions");
    // When true, the host gets a "Beton" material and the concrete block is expected to use it;
    // otherwise the block's material must be 0.
    QTest::addColumn<bool>("concrete"); // the host has "Beton"
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QString>("support");
    const QString r = QStringLiteral("Reinforcement");
    const QString c = QStringLiteral("Concrete support");
    // The fixed base with an empty document builds two reinforcement parts around a concrete
    // support and four rods under a C1 layout.
    QTest::newRow("fixed base, shear key, C1")
        << 33 << "" << true << QStringList{r, c, r} << 4 << "Appui Encastré";
    // The C2 layout without Bolt_p1 builds eight rods, using the default inner offset.
    QTest::newRow("pinned base, gussets, shear plate, C2 without Bolt_p1")
        << 34
        << "<sProp Name=\"Reinf_Type\">R1</sProp><sProp Name=\"Shear_Type\">SHEAR_A3</sProp>"
           "<sProp Name=\"Bolt_Disp\">C2</sProp>"
        << false << QStringList{r, r, r, r, c} << 8 << "Appui Articulé";
    QTest::newRow("pinned base, grout pad, A1") << 34 << "<sProp Name=\"Shear_Type\">SHEAR_A1</sProp>" << true
                                                << QStringList{r, c} << 2 << "Appui Articulé";
}

void TestColumnBaseStudy::partsAtTheFoot()
{
    QFETCH(int, type);
    QFETCH(QString, dimensions);
    QFETCH(bool, concrete);
    QFETCH(QStringList, names);
    QFETCH(int, anchors);
    QFETCH(QString, support);
    Base base;
    // The material is added before the study builds, and 0 stands for "no material" in the
    // comparison below.
    const SyMaterialId beton = concrete ? base.host().addMaterial(QStringLiteral("Beton")) : 0;
    const auto study = base.study(type);
    QVERIFY(base.select(*study, kColumn));
    XmlDocument document;
    QVERIFY(parseXml(designDocument(type, dimensions), document));
    // Applying with the check on must answer "REDO_ASS", store the document under the key and
    // leave no model change open.
    QCOMPARE(study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));
    QVERIFY(base.host().project().data.value(kKey + QStringLiteral("_File")).contains(typeName(type)));
    QCOMPARE(base.host().openModelChanges(), 0);

    const QVector<SyElementId> parts = base.parts();
    QStringList gotNames;
    int rods = 0;
    SyElementId block = 0;
    // Rods are told apart by their standard element name; the base plate is left out of the name
    // list and checked by name separately, so names holds the other parts in creation order.
    for (SyElementId id : parts) {
        const SimElement *part = base.host().element(id);
        QCOMPARE(part->group, QStringLiteral("Steel connections"));
        QCOMPARE(part->subgroup, QStringLiteral("SteelBase"));
        if (!part->standardElementName.isEmpty())
            ++rods;
        else if (id != study->basePlate()->plateElementId())
            gotNames << part->name;
        // The block id stays 0 if no part is named "Concrete support"; the material check below
        // then looks up element 0.
        if (part->name == QLatin1String("Concrete support"))
            block = id;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(rods, anchors);
    QCOMPARE(base.host().element(study->basePlate()->plateElementId())->name, support);
    QCOMPARE(base.host().element(block)->material, beton);
    // Everything stands under the column's foot.
    for (SyElementId id : parts)
        QVERIFY2(solidExtent(base.host(), id, &HostXYZ::z).low < 0.0 + 1e-6, qPrintable(QString::number(id)));

    // A second build replaces the parts.
    study->buildParts();
    study->createPartsInHost();
    // Building again over the same key must leave the same number of parts, so the old ones are
    // replaced rather than added to.
    QCOMPARE(base.parts().size(), parts.size());
}

void TestColumnBaseStudy::documentForAnotherProfileRefused()
{
    Base base;
    const auto study = base.study(33);
    QVERIFY(base.select(*study, kColumn));
    XmlDocument document;
    // The table describes an HE 300 A section while the picked column is an HE 200 A, which the
    // checked apply must refuse.
    QVERIFY(parseXml(designDocument(33, "<dProp Name=\"bp\">0.5</dProp>",
                                    "<PropTable Id=\"1\" Type=\"Section\"><sProp Name=\"Family\">HEA</sProp>"
                                    "<sProp Name=\"Name\">HE 300 A</sProp></PropTable>"),
                     document));
    // Refusal answers an empty string and raises a critical box; the checks after it show it
    // happens before anything is stored, built or read into the members.
    QCOMPARE(study->applyConnectionDocument(document, true), QString());
    QCOMPARE(base.sandbox.boxes().last().title, QStringLiteral("Conflicting connector definition (Sylvor vs Eskol)"));
    QCOMPARE(base.sandbox.boxes().last().icon, int(QMessageBox::Critical));
    QVERIFY(!base.host().project().data.contains(kKey + QStringLiteral("_File")));
    QVERIFY(base.parts().isEmpty());
    QVERIFY(!study->basePlate());
    QCOMPARE(study->member1().catalogueProfile, QStringLiteral("HE 200 A"));
    // Read without the check, the same document is taken with its profile.
    QVERIFY(study->parseConnectionDocument(document, false));
    QCOMPARE(study->member1().catalogueProfile, QStringLiteral("HE 300 A"));
    QCOMPARE(study->bp(), 500.0);
}

// A length in metres that is no number, or beyond 100 m once in millimetres, refuses the design
// with a status line naming it: nothing is stored or placed at a place that is no number.
void TestColumnBaseStudy::lengthsThatCannotBeBuilt_data()
{
    QTest::addColumn<QString>("dimensions");
    QTest::addColumn<QString>("refusal");
    // The first row gives the whole status line; the others give only its start, as the test
    // matches a substring. 2e305 m is 2e308 mm, past the largest double, so it becomes infinite.
    QTest::newRow("a plate 2e305 m wide") << "<dProp Name=\"bp\">2e305</dProp>" << "bp = 2e305 does not fit: a size must be above 0.0001 and at most 100.";
    QTest::newRow("a plate 1e305 m thick") << "<dProp Name=\"tp\">1e305</dProp>" << "tp = 1e305";
    QTest::newRow("a rod pitch of 1e306 m") << "<dProp Name=\"Bolt_p\">1e306</dProp>" << "Bolt_p = 1e306";
    // A decimal comma does not parse as a number, so it is refused like an overflow.
    QTest::newRow("a rod pitch with a decimal comma") << "<dProp Name=\"Bolt_p1\">0,2</dProp>" << "Bolt_p1 = 0,2";
    QTest::newRow("a blank plate length") << "<dProp Name=\"hp\"></dProp>" << "hp = \"\" does not fit";
}

void TestColumnBaseStudy::lengthsThatCannotBeBuilt()
{
    QFETCH(QString, dimensions);
    QFETCH(QString, refusal);
    Base base;
    const auto study = base.study(33);
    QVERIFY(base.select(*study, kColumn));
    // Counting all host elements proves the refusal placed nothing, not even parts under another
    // key.
    const std::size_t before = base.host().elements().size();
    XmlDocument document;
    QVERIFY(parseXml(designDocument(33, dimensions), document));
    QCOMPARE(study->applyConnectionDocument(document, true), QString());
    // The match is a substring search, so a row's refusal may be the start of a longer message.
    QVERIFY2(failuresToldToUser(base.session.get()).contains(refusal), qPrintable(failuresToldToUser(base.session.get())));
    // A refused design must not be stored, since the key had no "_File" entry before.
    QVERIFY(!base.host().project().data.contains(kKey + QStringLiteral("_File")));
    QCOMPARE(base.host().elements().size(), before);
}

void TestColumnBaseStudy::refusedBasePlate_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("support");
    // The support name is the base plate's name as the host shows it, and each type has its own.
    QTest::newRow("fixed base") << 33 << "Appui Encastré";
    QTest::newRow("pinned base") << 34 << "Appui Articulé";
}

// A column base built, then built again from the same design while the host refuses its base
// plate (the last panel it creates): the status line names the plate as the host shows it and
// the connection is not answered as done.
void TestColumnBaseStudy::refusedBasePlate()
{
    QFETCH(int, type);
    QFETCH(QString, support);
    Base base;
    const auto study = base.study(type);
    QVERIFY(base.select(*study, kColumn));
    XmlDocument document;
    // An empty dimension list, so the base is built from defaults only.
    QVERIFY(parseXml(designDocument(type, QString()), document));
    // Clearing the recorder makes the count below cover only panels created by the first build.
    base.host().recorder().clear();
    QCOMPARE(study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));
    const int panels = base.host().recorder().count(QStringLiteral("createRectangularPanel"));
    QVERIFY(panels > 0);
    // The host is told to refuse the panel-th rectangular panel created from now on, which is the
    // base plate when the second build creates as many panels as the first.
    base.host().refuseCreation(QStringLiteral("createRectangularPanel"), panels);
    QCOMPARE(study->applyConnectionDocument(document, true), QString());
    // A refused plate leaves the base plate without an element id, while the base plate object
    // stays.
    QCOMPARE(study->basePlate()->plateElementId(), SyElementId(0));
    // The expected status line is the translated template filled with the host key and the support
    // name.
    const QString shown = CTranslate::instance()->connectionPartsRefused.arg(kKey, support);
    QVERIFY2(failuresToldToUser(base.session.get()).contains(shown), qPrintable(failuresToldToUser(base.session.get())));
    QCOMPARE(base.host().openModelChanges(), 0);
}

void TestColumnBaseStudy::wholeRoadAndACopy_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("support");
    // The plate width along y that the program's own design gives: 400 mm for the fixed base, 300
    // mm for the pinned one.
    QTest::addColumn<double>("plateWidth"); // as the program designs it
    QTest::addColumn<int>("rods");
    QTest::addColumn<int>("gussets");
    QTest::newRow("fixed base") << 33 << "Appui Encastré" << 400.0 << 4 << 2;
    QTest::newRow("pinned base") << 34 << "Appui Articulé" << 300.0 << 2 << 0;
}

void TestColumnBaseStudy::wholeRoadAndACopy()
{
    QFETCH(int, type);
    QFETCH(QString, support);
    QFETCH(double, plateWidth);
    QFETCH(int, rods);
    QFETCH(int, gussets);
    Base base;
    auto owned = base.study(type);
    // The session takes ownership of the study, so a QPointer follows it and becomes null if the
    // session deletes it.
    const QPointer<StudyConnect_Steel_SteelBase> study = owned.get();
    base.host().script().pick({kColumn});
    // The pick is scripted before createStudy, which selects, designs and builds in one call.
    QCOMPARE(base.session->createStudy(std::move(owned), true), QStringLiteral("REDO_ASS"));
    QVERIFY(study);
    const QString uId = study->uId();
    // The uId starts with the type name up to its first '_'.
    QCOMPARE(uId.section(QLatin1Char('_'), 0, 0), typeName(type));
    XmlDocument stored;
    QVERIFY(parseXmlText(base.host().project().data.value(kKey + QStringLiteral("_File")), stored));
    QCOMPARE(stored.documentElement().tagName(), QStringLiteral("VizarudAveRevir"));
    // createStudy also records the column under "_Beam1", the entry restoreFromHost reads.
    QCOMPARE(base.host().project().data.value(kKey + QStringLiteral("_Beam1")), QString::number(kColumn));
    const int partCount = base.parts().size();
    QVERIFY(partCount > 0);
    QCOMPARE(base.host().element(study->basePlate()->plateElementId())->name, support);
    // The program's design reached the parts.
    const SolidExtent width = solidExtent(base.host(), study->basePlate()->plateElementId(), &HostXYZ::y);
    QVERIFY2(near(width.high - width.low, plateWidth), qPrintable(QString::number(width.high - width.low)));
    int rodsFound = 0;
    int gussetsFound = 0;
    for (SyElementId id : base.parts()) {
        const SimElement *part = base.host().element(id);
        rodsFound += part->standardElementName.isEmpty() ? 0 : 1;
        // Only the gussets stand above the foot, against the column.
        gussetsFound += solidExtent(base.host(), id, &HostXYZ::z).high > 1.0 ? 1 : 0;
    }
    QCOMPARE(rodsFound, rods);
    QCOMPARE(gussetsFound, gussets);

    // The same assembly onto a second column: its own parts at its own foot, the first ones kept.
    base.host().script().pick({kSecondColumn});
    // The study keeps its uId but works under the new column's key, so the parts and design of
    // "7_7" stay as they were.
    QCOMPARE(base.session->redoStudy(study), QStringLiteral("REDO_ASS"));
    QCOMPARE(study->uId(), uId);
    const QString second = QStringLiteral("11_11");
    QCOMPARE(base.parts(second).size(), partCount);
    QCOMPARE(base.parts().size(), partCount);
    const SyElementId plate = study->basePlate()->plateElementId();
    // The base plate the study now points at is the copy, tagged with the second key.
    QCOMPARE(base.host().element(plate)->userAttributes.value(base.sandbox.configuration()->connectAttribute()), second);
    const SolidExtent x = solidExtent(base.host(), plate, &HostXYZ::x);
    // kSecondColumn stands at x 6000, so the plate is centred there rather than under the first
    // column.
    QVERIFY(near(x.middle(), 6000.0));
    QVERIFY(base.host().project().data.contains(second + QStringLiteral("_File")));
}

// Every size the base reads, through the texts no part can be built from, as a redesign of one
// good build: refused naming the value before anything is deleted, the parts kept.
void TestColumnBaseStudy::unbuildableValues_data()
{
    // The helper adds rows for each listed name; each row carries the name, the text and the
    // expected refusal that the test fetches.
    addUnbuildableValueRows({}, {QStringLiteral("bp"), QStringLiteral("hp"), QStringLiteral("tp"), QStringLiteral("br"),
                                 QStringLiteral("hr"), QStringLiteral("er"), QStringLiteral("hs"), QStringLiteral("Ln"),
                                 QStringLiteral("bpr"), QStringLiteral("hpr"), QStringLiteral("tpr"),
                                 QStringLiteral("Bolt_L1"), QStringLiteral("Bolt_L2"), QStringLiteral("Bolt_ra"),
                                 QStringLiteral("Bolt_dr"), QStringLiteral("Bolt_tr"), QStringLiteral("Bolt_br"),
                                 QStringLiteral("df")});
}

void TestColumnBaseStudy::unbuildableValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // The type prefix from partOfSize comes before the size, so sizes of parts the fixed design
    // lacks reach a part that reads them.
    expectRefusedRedesign(partOfSize(name) + QStringLiteral("<dProp Name=\"%1\">%2</dProp>").arg(name, QString::fromLatin1(text)),
                          refusal);
}

// The fixed design's four hooked M24 rods stand on its 400 by 420 mm plate, 280 mm apart across
// it and 50 mm from either end: a redesign that puts a rod off the plate, or two on one point,
// is refused naming the value before anything is deleted. With "C2" four inner rods stand
// Bolt_p1 further in.
void TestColumnBaseStudy::anchorsThePlateCannotCarry_data()
{
    QTest::addColumn<QString>("redesign");
    QTest::addColumn<QString>("refusal");
    const auto length = [](const char *name, const char *metres) {
        return QStringLiteral("<dProp Name=\"%1\">%2</dProp>").arg(QLatin1String(name), QLatin1String(metres));
    };
    const QString eight = QStringLiteral("<sProp Name=\"Bolt_Disp\">C2</sProp>");
    const QString two = QStringLiteral("<sProp Name=\"Bolt_Disp\">A1</sProp>");
    // Bolt_p must lie within bp, here 0.4 m, so both 5 and 0.401 are out of range.
    QTest::newRow("rods 5 m apart across the plate") << length("Bolt_p", "5") << "Bolt_p = 5 does not fit (0 to 0.4).";
    QTest::newRow("rods 1 mm wider apart than the plate")
        << length("Bolt_p", "0.401") << "Bolt_p = 0.401 does not fit (0 to 0.4).";
    // Bolt_e1 must lie within hp, 0.42 m.
    QTest::newRow("rods 5 m from the plate's end") << length("Bolt_e1", "5") << "Bolt_e1 = 5 does not fit (0 to 0.42).";
    // A pitch of 0 puts two rod lines at one point; 1e-300 with two A1 rods is above 0 but still
    // below the 0.0001 minimum.
    QTest::newRow("two rod lines on one point") << length("Bolt_p", "0")
                                                << "Bolt_p = 0 does not fit: a size must be above 0.0001";
    QTest::newRow("two rods on one point") << two + length("Bolt_p", "1e-300")
                                           << "Bolt_p = 1e-300 does not fit: a size must be above 0.0001";
    // With hp 0.42 and Bolt_e1 0.21, hp - 2 × 0.21 = 0, so the rows at both ends meet on one line.
    QTest::newRow("the rows of both ends on one line")
        << length("Bolt_e1", "0.21") << "hp - 2 x Bolt_e1 = 0 does not fit: a size must be above 0.0001";
    QTest::newRow("inner rods on the outer ones") << eight + length("Bolt_p1", "0")
                                                  << "Bolt_p1 = 0 does not fit: a size must be above 0.0001";
    // With the fixed Bolt_e1 of 0.05, 0.05 + 0.4 = 0.45 exceeds hp 0.42.
    QTest::newRow("inner rods off the plate") << eight + length("Bolt_p1", "0.4")
                                              << "Bolt_e1 + Bolt_p1 = 0.45 does not fit (0 to 0.42).";
    // 0.42 - 2 × (0.05 + 0.16) = 0: the inner rows of both ends meet.
    QTest::newRow("the inner rows on one line")
        << eight + length("Bolt_p1", "0.16") << "hp - 2 x (Bolt_e1 + Bolt_p1) = 0 does not fit: a size must be above";
    // 0.42 - 2 × 0.05 - 0.32 = 0: the inner rods of one end land on the outer rods of the other.
    QTest::newRow("inner rods on the outer ones of the other end")
        << eight + length("Bolt_p1", "0.32") << "hp - 2 x Bolt_e1 - Bolt_p1 = 0 does not fit: a size must be above";
}

void TestColumnBaseStudy::anchorsThePlateCannotCarry()
{
    QFETCH(QString, redesign);
    QFETCH(QString, refusal);
    expectRefusedRedesign(redesign, refusal);
}

void TestColumnBaseStudy::expectRefusedRedesign(const QString &redesign, const QString &refusal)
{
    // The base is built only on the first call and then shared by every row of both tables, so a
    // refused row that changed the base would break every later row.
    if (!m_built) {
        m_built = std::make_unique<Base>();
        m_builtBase = m_built->study(33);
        m_built->select(*m_builtBase, kColumn);
        XmlDocument design;
        parseXml(designDocument(33, kFixedDesign), design);
        m_builtAnswer = m_builtBase->applyConnectionDocument(design, true);
        m_builtParts = m_built->parts();
        m_builtData = m_built->host().project().data;
    }
    QCOMPARE(m_builtAnswer, QStringLiteral("REDO_ASS"));
    QVERIFY(m_builtParts.size() > 4);
    // Clearing the view keeps the previous row's status line out of this row's failure check.
    m_built->sandbox.view().clear();
    XmlDocument redesigned;
    // The first Bolt_p read is the one the rods take: a redesign of it stands in its place.
    QString design = kFixedDesign;
    // A redesign naming Bolt_p gets the fixed design's own Bolt_p removed; any other redesigned
    // value is only appended after the fixed one.
    if (redesign.contains(QLatin1String("\"Bolt_p\"")))
        design.remove(QStringLiteral("<dProp Name=\"Bolt_p\">0.28</dProp>"));
    QVERIFY(parseXml(designDocument(33, design + redesign), redesigned));
    // Each refused redesign answers an empty string; the checks after it show nothing was deleted,
    // stored or left open.
    QCOMPARE(m_builtBase->applyConnectionDocument(redesigned, true), QString());
    QVERIFY2(failuresToldToUser(m_built->session.get()).contains(refusal), qPrintable(failuresToldToUser(m_built->session.get())));
    QCOMPARE(m_built->parts(), m_builtParts);
    QCOMPARE(m_built->host().project().data, m_builtData);
    QCOMPARE(m_built->host().openModelChanges(), 0);
}

// A size of a part the design does not have is no size the base needs: 0 there builds.
void TestColumnBaseStudy::sizesOfPartsTheBaseLacks_data()
{
    QTest::addColumn<QString>("dimensions");
    // The pinned base with Reinf_Type NONE has no gussets, so 0 sizes for them, and a negative
    // zero for er, still build.
    QTest::newRow("no gussets, gussets of 0") << "<sProp Name=\"Reinf_Type\">NONE</sProp><dProp Name=\"br\">0</dProp>"
                                                 "<dProp Name=\"hr\">0</dProp><dProp Name=\"er\">-0</dProp>";
    // A shear plate has no grout height, so hs of 0 builds.
    QTest::newRow("a shear plate, no grout of 0") << "<sProp Name=\"Shear_Type\">SHEAR_A3</sProp>"
                                                     "<dProp Name=\"hs\">0</dProp>";
    // Friction, SHEAR_A1, uses neither the key length nor the shear plate thickness, so both may
    // be 0.
    QTest::newRow("friction, a key length of 0") << "<sProp Name=\"Shear_Type\">SHEAR_A1</sProp>"
                                                    "<dProp Name=\"Ln\">0</dProp><dProp Name=\"tpr\">0</dProp>";
    // Straight rods have no hook or washer plate, so Bolt_L2, Bolt_ra and Bolt_tr of 0 build.
    QTest::newRow("straight rods, no hook of 0") << "<sProp Name=\"Bolt_Type\">BT_Simple</sProp>"
                                                    "<dProp Name=\"Bolt_L2\">0</dProp><dProp Name=\"Bolt_ra\">0</dProp>"
                                                    "<dProp Name=\"Bolt_tr\">0</dProp>";
}

void TestColumnBaseStudy::sizesOfPartsTheBaseLacks()
{
    QFETCH(QString, dimensions);
    Base base;
    const auto study = base.study(34);
    QVERIFY(base.select(*study, kColumn));
    XmlDocument document;
    QVERIFY(parseXml(designDocument(34, dimensions), document));
    // The build must succeed: "REDO_ASS", a base plate and at least one part under the key.
    QCOMPARE(study->applyConnectionDocument(document, true), QStringLiteral("REDO_ASS"));
    QVERIFY(study->basePlate());
    QVERIFY(!base.parts().isEmpty());
}

// QTEST_MAIN supplies main and runs every private slot of the test object; the moc include is
// needed because the class is declared in this file.
QTEST_MAIN(TestColumnBaseStudy)
#include "tst_columnbasestudy.moc"
