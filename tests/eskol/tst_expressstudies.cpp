// The single-element and truss express studies: what each writes under its construction from
// a small simulated roof, their prompts, the support-count boxes and the trusses' empty study.

#include "eskol/StudyExpress_Column.h"
#include "eskol/StudyExpress_Floor.h"
#include "eskol/StudyExpress_Generique.h"
#include "eskol/StudyExpress_Purlin.h"
#include "eskol/StudyExpress_Rafter.h"
#include "eskol/StudyExpress_Ridge.h"
#include "eskol/StudyExpress_TrussA.h"
#include "eskol/StudyExpress_TrussB.h"
#include "eskol/StudyExpress_TrussC.h"
#include "eskol/StudyExpress_TrussH.h"
#include "eskol/StudyExpress_TrussL.h"
#include "eskol/StudyExpress_TrussP.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "simhost/SimHost.h"
#include "support/DomText.h"
#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/SceneElementBuilder.h"

#include <QTextEdit>
#include <QTest>

#include <memory>

namespace {

// Builds each express study on a small simulated roof and drives it with scripted picks. It then
// checks what the study returns, the cancel flag, the study element it adds and the name=value
// properties it writes under Construction. Roof points the studies' session host factory at its
// own scene for as long as it lives, and it lays out named beams whose coordinates produce the
// expected slopes and loading widths. makeStudy turns a row's kind into a concrete study. The
// prompts and support-count slots read the questions recorded by MessageBoxAnswers instead, and
// the truss rows check that those studies need no pick, add no element and write an empty
// Construction.
const QString kStudyLabel = QStringLiteral("Study");
// With kStudyLabel, this value shows up in the truss XML check as Name="Study (id)" and
// Version="6", so changing either one means changing that literal too.
const QString kVersion = QStringLiteral("6");

// The roof the studies are picked from, its elements by name.
class Roof
{
public:
    // Installs the scene's factory before any beam is added, so every study built while this Roof
    // lives talks to this scene. The destructor clears it again, so a study must be destroyed
    // first; declaring the study after the Roof ensures that.
    Roof()
    {
        EskolBoxStudy::setSessionHostFactory(m_scene.factory());
        // The studied beam is 5000 long along x, with a 100 by 200 section centred on z = 0, so
        // its underside lies at z = -100.
        beam("Beam", {0, 0, 0}, {5000, 0, 0});
        // Cross beams carrying the beam's underside near its two ends.
        beam("S1", {50, -200, -150}, {50, 200, -150}, 100, 100);
        // Each cross beam is 100 wide along the beam and centred 50 in from an end, so together
        // they cover 0..100 and 4900..5000. The expected span p1 = 4.9 is 5000 less half of each
        // 100 support.
        beam("S2", {4950, -200, -150}, {4950, 200, -150}, 100, 100);
        // A parallel purlin 1200 away across the beam and 600 higher.
        beam("Second", {0, 1039.2304845413264, 600}, {5000, 1039.2304845413264, 600});
        // Its height axis (0, 0.5, 0.866) leans 30° from vertical, which the leaning purlin row
        // reads back as T_DEVERS with Slope=0.523599.
        m_scene.beam().from(0, -3000, 0).to(5000, -3000, 0).section(100, 200)
            .heightTowards({0, 0.5, 0.8660254037844386}).name(QStringLiteral("Tilted")).add();
        // Rises 3000 over 4000 horizontally, so its slope is atan(0.75) = 0.643501, the value the
        // plumb purlin and generic rows expect.
        beam("Rafter", {0, 6000, 0}, {4000, 6000, 3000}, 80, 160);
        // A purlin level within the tolerance, and its neighbour straight above it.
        beam("Level", {0, -6000, 0}, {5000, -6000, 0.000009});
        beam("Above", {5000, -6000, 600}, {10000, -6000, 600});
        // Eaves purlins and rafters of the two roof slopes beside the beam taken as a hip.
        beam("EaveA", {1000, 1000, -1000}, {1000, 3000, -1000});
        beam("EaveB", {3000, 1000, -1000}, {5000, 1000, -1000});
        // RafterUp climbs 1500 over 2900 toward the beam and RafterB climbs 1500 over 1900, giving
        // SlopePA = atan(1500/2900) = 0.477345 and SlopePB = atan(1500/1900) = 0.668289.
        beam("RafterUp", {2000, 3000, -1000}, {2000, 100, 500});
        // Same run and rise as RafterUp but descending toward the beam. Swapping it in turns the
        // hip row into the valley row while the slopes stay unchanged.
        beam("RafterDown", {2000, 100, -1000}, {2000, 3000, 500});
        beam("RafterB", {3500, -2000, -1000}, {3500, -100, 500});
        // Stands vertically 3000 tall, which the column row reads back as H=3.
        beam("Post", {8000, 0, 0}, {8000, 0, 3000}, 100, 100);
    }
    ~Roof() { EskolBoxStudy::setSessionHostFactory(nullptr); }

    SceneBuilder &scene() { return m_scene; }
    // Every name used in a pick must be one given to beam() in the constructor.
    SyElementId id(const QString &name) const { return m_scene.id(name); }
    // The user's picks in order, each a comma-separated list of names.
    void pick(const QStringList &picks)
    {
        // Each entry becomes one scripted pick, and the host answers them in turn, so their order
        // must follow the order in which the study asks.
        for (const QString &names : picks) {
            QVector<SyElementId> ids;
            for (const QString &name : names.split(QLatin1Char(',')))
                ids << id(name);
            m_scene.host().script().pick(ids);
        }
    }

private:
    // The default 100 by 200 section matches the studied beam's.
    void beam(const char *name, const HostXYZ &from, const HostXYZ &to, double width = 100, double height = 200)
    {
        m_scene.beam().from(from).to(to).section(width, height).name(QLatin1String(name)).add();
    }

    SceneBuilder m_scene;
};

// Any kind not matched below, including "C" or a misspelt one, falls through to a TrussC. Ridge
// takes an extra argument, 0 for the ridge row and 1 for hip or valley, and the truss constructors
// take one string fewer.
std::unique_ptr<EskolBoxStudyExpress> makeStudy(const QString &kind)
{
    if (kind == QLatin1String("rafter"))
        return std::make_unique<StudyExpress_Rafter>(nullptr, 0, kStudyLabel, kVersion, QString(), QString());
    if (kind == QLatin1String("purlin"))
        return std::make_unique<StudyExpress_Purlin>(nullptr, 0, kStudyLabel, kVersion, QString(), QString());
    if (kind == QLatin1String("ridge"))
        return std::make_unique<StudyExpress_Ridge>(nullptr, 0, kStudyLabel, 0, kVersion, QString(), QString());
    if (kind == QLatin1String("hip or valley"))
        return std::make_unique<StudyExpress_Ridge>(nullptr, 0, kStudyLabel, 1, kVersion, QString(), QString());
    if (kind == QLatin1String("floor"))
        return std::make_unique<StudyExpress_Floor>(nullptr, 0, kStudyLabel, kVersion, QString(), QString());
    if (kind == QLatin1String("generic"))
        return std::make_unique<StudyExpress_Generique>(nullptr, 0, kStudyLabel, kVersion, QString(), QString());
    if (kind == QLatin1String("column"))
        return std::make_unique<StudyExpress_Column>(nullptr, 0, kStudyLabel, kVersion, QString(), QString());
    if (kind == QLatin1String("H"))
        return std::make_unique<StudyExpress_TrussH>(nullptr, 0, kStudyLabel, kVersion, QString());
    if (kind == QLatin1String("P"))
        return std::make_unique<StudyExpress_TrussP>(nullptr, 0, kStudyLabel, kVersion, QString());
    if (kind == QLatin1String("A"))
        return std::make_unique<StudyExpress_TrussA>(nullptr, 0, kStudyLabel, kVersion, QString());
    if (kind == QLatin1String("B"))
        return std::make_unique<StudyExpress_TrussB>(nullptr, 0, kStudyLabel, kVersion, QString());
    if (kind == QLatin1String("L"))
        return std::make_unique<StudyExpress_TrussL>(nullptr, 0, kStudyLabel, kVersion, QString());
    return std::make_unique<StudyExpress_TrussC>(nullptr, 0, kStudyLabel, kVersion, QString());
}

// "name=value" of every property under the study's Construction element.
QStringList constructionOf(EskolBoxStudyExpress &study)
{
    XmlDocument document;
    // The study writes its body into this root, so constructionOf can read the result back from
    // it.
    XmlElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    document.appendChild(root);
    study.writeBodyConstructionStudy(document, root);
    QStringList properties;
    // Only the first Construction child is read, and each of its direct children yields Name=text
    // in document order, so every expected list is order-sensitive.
    const XmlElement construction = root.firstChildElement(QStringLiteral("Construction"));
    for (XmlElement e = construction.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        properties << e.attribute(QStringLiteral("Name")) + QLatin1Char('=') + e.text();
    return properties;
}

// The supports under the beam's two ends and its single span.
const QStringList kBeamSupports = {"Nb_Supports=2", "pL=0", "pR=0", "p1=4.9", "Support_RL=0.1", "Support_RR=0.1"};
// What a study writes of supports it never computed.
const QStringList kNoSupports = {"Nb_Supports=0", "pL=0", "pR=0", "Support_RL=0", "Support_RR=0"};

} // namespace

// Data-driven QtTest slots: each _data slot supplies rows that the slot of the same name runs once
// per row.
class TestExpressStudies : public QObject
{
    Q_OBJECT

private slots:
    void constructions_data();
    void constructions();
    void prompts_data();
    void prompts();
    void supportCountBoxes_data();
    void supportCountBoxes();
    void trusses_data();
    void trusses();
    void classNames();
};

// A row gives the study kind, the scripted picks in order, whether updateStudy should succeed and
// the full Construction list. Rows that reach the support pick end with kBeamSupports and the
// others with kNoSupports; the column row writes only H.
void TestExpressStudies::constructions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<QStringList>("construction");
    // The beam first, then both cross supports together in one pick.
    const QStringList beamAndSupports = {"Beam", "S1,S2"};
    // Second is picked together with Beam, and its 1200 distance becomes Entraxe, or E2 and E3 for
    // the ridge.
    const QStringList withSecond = {"Beam,Second", "S1,S2"};
    QTest::newRow("rafter alone") << "rafter" << beamAndSupports << true
                                  << QStringList{"Rafter_Type=T_SIMPLERAFTER", "Slope=0", "Entraxe=0"} + kBeamSupports;
    QTest::newRow("rafter and its loading width")
        << "rafter" << withSecond << true << QStringList{"Rafter_Type=T_SIMPLERAFTER", "Slope=0", "Entraxe=1.2"} + kBeamSupports;
    QTest::newRow("purlin beside a higher one")
        << "purlin" << withSecond << true << QStringList{"Purlin_Montage=T_APLOMB", "Slope=0.523599", "Entraxe=1.2"} + kBeamSupports;
    QTest::newRow("plumb purlin alone, slope of a roof element")
        << "purlin" << QStringList{"Beam", "Rafter", "S1,S2"} << true
        << QStringList{"Purlin_Montage=T_APLOMB", "Slope=0.643501", "Entraxe=0"} + kBeamSupports;
    // Only the beam is scripted, so the roof-element prompt that follows gets no pick. The row
    // expects failure with supports never computed.
    QTest::newRow("plumb purlin alone, roof element prompt cancelled")
        << "purlin" << QStringList{"Beam"} << false << QStringList{"Purlin_Montage=T_APLOMB", "Slope=0", "Entraxe=0"} + kNoSupports;
    QTest::newRow("purlin leaning 30 degrees")
        << "purlin" << QStringList{"Tilted"} << false << QStringList{"Purlin_Montage=T_DEVERS", "Slope=0.523599", "Entraxe=0"} + kNoSupports;
    QTest::newRow("purlin under one straight above")
        << "purlin" << QStringList{"Level,Above"} << false
        << QStringList{"Purlin_Montage=T_APLOMB", "Slope=1.5708", "Entraxe=0.6"} + kNoSupports;
    QTest::newRow("principal rafter") << "ridge" << withSecond << true
                                      << QStringList{"Position_Type=T_ARBA", "Slope=0", "E2=1.2", "E3=1.2"} + kBeamSupports;
    // The hip and valley rows differ only in RafterUp versus RafterDown, and both Position_Type
    // and the trailing properties follow that choice.
    QTest::newRow("hip") << "hip or valley" << QStringList{"Beam", "EaveA,EaveB", "RafterUp,RafterB", "S1,S2"} << true
                         << QStringList{"Position_Type=T_ARETIER", "SlopePA=0.477345", "SlopePB=0.668289", "AngleG=1.5708",
                                        "LZone_Type=HZA2_P", "F2=1"} + kBeamSupports;
    QTest::newRow("valley") << "hip or valley" << QStringList{"Beam", "EaveA,EaveB", "RafterDown,RafterB", "S1,S2"} << true
                            << QStringList{"Position_Type=T_NOUE", "SlopePA=0.477345", "SlopePB=0.668289", "AngleG=1.5708",
                                           "E1=1", "F1=1"} + kBeamSupports;
    QTest::newRow("floor") << "floor" << withSecond << true << QStringList{"Entraxe=1.2"} + kBeamSupports;
    QTest::newRow("generic") << "generic" << QStringList{"Rafter"} << false
                             << QStringList{"Slope=0.643501", "Entraxe=0"} + kNoSupports;
    // The column study writes only H, with no support properties.
    QTest::newRow("column") << "column" << QStringList{"Post"} << true << QStringList{"H=3"};
}

void TestExpressStudies::constructions()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, picks);
    QFETCH(bool, updated);
    QFETCH(QStringList, construction);
    // The roof comes before the study, so it is destroyed after it and the session factory stays
    // set while the study lives.
    Roof roof;
    roof.pick(picks);
    // With a log view set, prompts go to the view rather than to message boxes, in contrast with
    // prompts().
    QTextEdit view;
    std::unique_ptr<EskolBoxStudyExpress> study = makeStudy(kind);
    study->setLogView(&view);
    bool cancelled = false;
    QCOMPARE(study->updateStudy(&cancelled), updated);
    // A purlin whose supports are not found ends the study, but the user stopped nothing.
    const QSet<QString> noDefaultSupport{QStringLiteral("purlin leaning 30 degrees"), QStringLiteral("generic"),
                                         QStringLiteral("purlin under one straight above")};
    // A failure normally means the user cancelled, but the three tags above fail without a cancel.
    // The set matches exact row names, so renaming those rows breaks this check.
    QCOMPARE(cancelled, !updated && !noDefaultSupport.contains(QString::fromLatin1(QTest::currentDataTag())));
    // The study's id is the element named first in the first pick; section(',', 0, 0) takes the
    // text before the first comma, e.g. Beam for "Beam,Second".
    QCOMPARE(study->id(), roof.id(picks.first().section(QLatin1Char(','), 0, 0)));
    // A successful update adds exactly one study element, and a failed one adds none.
    QCOMPARE(study->studyElements()->count(), updated ? 1 : 0);
    QCOMPARE(constructionOf(*study), construction);
}

// Without a status view every prompt comes to the user as a box.
void TestExpressStudies::prompts_data()
{
    const CTranslate *texts = CTranslate::instance();
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("rafter") << "rafter" << QStringList{"Beam", "S1,S2"}
                            << QStringList{texts->selectRafters + texts->hintPartAndLoadingWidth, texts->adjustDefaultSupports};
    QTest::newRow("plumb purlin") << "purlin" << QStringList{"Beam", "Rafter", "S1,S2"}
                                  << QStringList{texts->selectPurlins + texts->hintPartAndLoadingWidth, texts->selectRoofElement,
                                                 texts->adjustDefaultSupports};
    QTest::newRow("floor") << "floor" << QStringList{"Beam"}
                           << QStringList{texts->selectFloorParts + texts->hintPartAndLoadingWidth, texts->adjustDefaultSupports};
    QTest::newRow("hip") << "hip or valley" << QStringList{"Beam", "EaveA,EaveB", "RafterUp,RafterB", "S1,S2"}
                         << QStringList{texts->selectDoubleSupportedBeam, texts->selectEavesPurlins + texts->hintEavesPurlins,
                                        texts->selectTwoRafters + texts->hintRafters, texts->adjustDefaultSupports};
    // The column study asks only for its selection, unlike the beam studies, which end with
    // adjustDefaultSupports.
    QTest::newRow("column") << "column" << QStringList{"Post"} << QStringList{texts->selectColumn};
}

void TestExpressStudies::prompts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, prompts);
    Roof roof;
    roof.pick(picks);
    // Created before the study runs so that it records every box shown; its asked() list is read
    // after updateStudy.
    const MessageBoxAnswers answers;
    std::unique_ptr<EskolBoxStudyExpress> study = makeStudy(kind);
    bool cancelled = false;
    // No log view is set and the result is ignored, because only the questions asked matter here.
    study->updateStudy(&cancelled);
    QStringList asked;
    // Progress boxes start with generatingContact up to its first '%', the part before the count
    // is filled in, and they are dropped so the expected lists hold only prompts. If that text has
    // no '%', the whole text serves as the prefix.
    const QString counting = CTranslate::instance()->generatingContact.section(QLatin1Char('%'), 0, 0);
    for (const MessageBoxSeam::Question &question : answers.asked()) {
        if (!question.text.startsWith(counting))
            asked << question.text;
    }
    QCOMPARE(asked, prompts);
}

void TestExpressStudies::supportCountBoxes_data()
{
    const CTranslate *texts = CTranslate::instance();
    QTest::addColumn<int>("supports");
    QTest::addColumn<QString>("message");
    // One and nine supports each show one box, while two and eight show none; these rows bracket
    // the counts the rafter study accepts.
    QTest::newRow("one") << 1 << texts->missingSupport;
    QTest::newRow("two") << 2 << QString();
    QTest::newRow("eight") << 8 << QString();
    QTest::newRow("nine") << 9 << texts->tooManySupports;
}

void TestExpressStudies::supportCountBoxes()
{
    QFETCH(int, supports);
    QFETCH(QString, message);
    SceneBuilder scene;
    // Set by hand because no Roof is used here, and cleared at the end of the slot.
    EskolBoxStudy::setSessionHostFactory(scene.factory());
    const SyElementId beam = scene.beam().from(0, 0, 0).to(5000, 0, 0).section(100, 200).addId();
    QVector<SyElementId> crossBeams;
    for (int i = 0; i < supports; ++i) {
        // Spreads the cross beams evenly from x = 50 to 4950, e.g. with nine the step is 4900/8 =
        // 612.5. A single support goes to 2500, which avoids dividing by zero.
        const double x = supports == 1 ? 2500.0 : 50.0 + i * 4900.0 / (supports - 1);
        crossBeams << scene.beam().from(x, -200, -150).to(x, 200, -150).section(100, 100).addId();
    }
    // Two scripted picks: the beam first, then all cross beams together.
    scene.host().script().pick({beam});
    scene.host().script().pick(crossBeams);
    const MessageBoxAnswers answers;
    QTextEdit view;
    StudyExpress_Rafter study(nullptr, 0, kStudyLabel, kVersion, QString(), QString());
    study.setLogView(&view);
    bool cancelled = false;
    // The update succeeds exactly when no box is expected, and supportCount reports the picked
    // count even when the study refuses it.
    QCOMPARE(study.updateStudy(&cancelled), message.isEmpty());
    QCOMPARE(study.supportCount(), supports);
    QCOMPARE(study.studyElements()->count(), message.isEmpty() ? 1 : 0);
    // Prompts go to the log view, so the only box recorded is the refusal.
    QCOMPARE(answers.asked().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        // The refusal box must carry this icon, the simple-element export title, the expected text
        // and these buttons.
        const MessageBoxSeam::Question box = answers.last();
        QCOMPARE(box.icon, 3);
        QCOMPARE(box.title, CTranslate::instance()->simpleElementExportTitle);
        QCOMPARE(box.text, message);
        QCOMPARE(box.buttons, 0x400);
    }
    EskolBoxStudy::setSessionHostFactory(nullptr);
}

void TestExpressStudies::trusses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    // type is the value type() reports for each truss, and studyTypeName turns it into the uId
    // prefix.
    QTest::newRow("H") << "H" << 8;
    QTest::newRow("P") << "P" << 9;
    QTest::newRow("A") << "A" << 10;
    QTest::newRow("B") << "B" << 11;
    QTest::newRow("L") << "L" << 12;
    QTest::newRow("C") << "C" << 13;
}

void TestExpressStudies::trusses()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    Roof roof;
    // Snapshot of the scene, used to show that the truss adds no element.
    const QVector<SyElementId> before = roof.scene().host().elementIds();
    std::unique_ptr<EskolBoxStudyExpress> first = makeStudy(kind);
    std::unique_ptr<EskolBoxStudyExpress> second = makeStudy(kind);
    // Starting at true proves that updateStudy sets the flag back to false.
    bool cancelled = true;
    // No picks are scripted, yet both studies still succeed.
    QVERIFY(first->updateStudy(&cancelled));
    QVERIFY(!cancelled);
    QVERIFY(second->updateStudy(&cancelled));
    QCOMPARE(first->type(), type);
    // Two studies of the same kind get different ids, and hence different uIds.
    QVERIFY(first->id() != second->id());
    QCOMPARE(first->uId(), studyTypeName(type) + QLatin1Char('_') + QString::number(first->id()));
    QVERIFY(first->uId() != second->uId());
    QCOMPARE(roof.scene().host().elementIds(), before);
    // No pickElements call is recorded, because the trusses never ask the user for elements.
    QVERIFY(roof.scene().host().recorder().operations().filter(QStringLiteral("pickElements")).isEmpty());

    // The study element holds one empty Construction, nothing else.
    const QString written = xmlOf([&](XmlDocument &document, XmlElement &root) { first->writeStudy(document, root); });
    // Name is the "Study" label followed by the id, and Id and UId repeat what the study reports.
    const QString start = QStringLiteral("<VizarudAveRevir Name=\"Study (%1)\" Version=\"6\" Type=\"%2\" Id=\"%1\" UId=\"%3\">")
                              .arg(first->id()).arg(studyTypeName(type), first->uId());
    QCOMPARE(written, start + QStringLiteral("<Construction/></VizarudAveRevir>"));
}

void TestExpressStudies::classNames()
{
    // These kinds report the base class's name, because metaObject() returns the nearest class
    // with its own meta-object; only the column study has one.
    for (const char *kind : {"rafter", "purlin", "ridge", "floor", "generic", "H"})
        QCOMPARE(makeStudy(QLatin1String(kind))->metaObject()->className(), "EskolBoxStudyExpress");
    QCOMPARE(makeStudy(QStringLiteral("column"))->metaObject()->className(), "StudyExpress_Column");
}

QTEST_MAIN(TestExpressStudies)
#include "tst_expressstudies.moc"
