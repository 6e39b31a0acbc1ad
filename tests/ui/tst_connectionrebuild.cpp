// Steel connections designed through the analysis program served in process, then rebuilt by the
// window from the program's document of their study, as after a frame study was run again: in
// place when the members still meet, untouched (parts, members and stored document) when they no
// longer do. Also the bolts the host re-places and the joint members, which all keep the host keys;
// what the user reads after a part the host refused on each road that builds the parts; and the
// study's UId taken off every element by the study menu's unlink and delete in the program.
// The host speaks French: every steel connection lands in the catalogue's group.

#include "ui_VantrelMainWindow.h"

#include "connections/StudyConnect_Steel_BeamBeam.h"
#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"
#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"
#include "connections/StudyConnect_Steel_BeamColumn.h"
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"
#include "connections/StudyConnect_Steel_SteelBase.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/SceneElementBuilder.h"
#include "support/TestLanguage.h"
#include "support/SteelJointKinds.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Kind = SteelJointKind;

constexpr SyElementId kFirst = 5;
constexpr SyElementId kSecond = 3;

// Where a part lies and which connection and studies it belongs to.
struct Placed
{
    HostXYZ start;
    HostXYZ end;
    QString exportIds;
};

bool near(const HostXYZ &a, const HostXYZ &b)
{
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
}

bool before(const Placed &a, const Placed &b)
{
    const auto key = [](const Placed &p) { return std::tuple(p.start.x, p.start.y, p.start.z, p.end.x, p.end.y, p.end.z); };
    return key(a) < key(b);
}

QString text(const HostXYZ &p) { return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z); }

struct Fixture : MainWindowFixture
{
    LoopbackHttpServer zoning;
    TestLanguage french;
    Kind kind;
    QString uId;

    explicit Fixture(Kind jointKind) : MainWindowFixture(options()), kind(jointKind)
    {
        // The texts in French before the window and its session take them.
        french.install(QStringLiteral("fr"));
        useSilentZoningService(zoning);
        useProgramWorkingFolder();
        buildJoint();
        createWindow();
        writeAnalysisProject();
        show();
    }
    static Options options()
    {
        Options o;
        o.createWindow = false;
        o.pluginVersion = QStringLiteral("2.8.0.0");
        return o;
    }
    SimHost &host() const { return scene.host(); }
    Configuration *settings() const { return Configuration::instance(); }
    SyElementId second() const { return kind == Kind::FixedBase ? kFirst : kSecond; }
    QString key() const { return kind == Kind::FixedBase ? QStringLiteral("5_5") : QStringLiteral("3_5"); }

    // Member 1 (5) and member 2 (3), named, with their joint well away from the world origin.
    void buildJoint()
    {
        switch (kind) {
        case Kind::BeamColumnPlates:
            scene.profile(QStringLiteral("HEA 200")).id(kSecond).name("Column").from(2000, 0, 0).to(2000, 0, 3000)
                .section(200, 190).heightTowards(HostXYZ{1.0, 0.0, 0.0}).add();
            scene.profile(QStringLiteral("IPE 300")).id(kFirst).name("Beam").from(2095, 0, 1500).to(5095, 0, 1500)
                .section(150, 300).add();
            host().defineSection(QStringLiteral("IPE 300"), 150, 300); // the program's haunch below
            break;
        case Kind::BeamBeamPlates:
            scene.profile(QStringLiteral("IPE 300")).id(kFirst).name("Beam").from(1000, 0, 1500).to(4000, 0, 1500)
                .section(150, 300).add();
            scene.profile(QStringLiteral("IPE 300")).id(kSecond).name("Other").from(4000, 0, 1500).to(7000, 0, 1500)
                .section(150, 300).add();
            break;
        case Kind::BeamSplice:
            scene.profile(QStringLiteral("IPE 200")).id(kFirst).name("Beam").from(1000, 0, 0).to(4000, 0, 0)
                .section(100, 200).add();
            scene.profile(QStringLiteral("IPE 200")).id(kSecond).name("Other").from(4000, 0, 0).to(7000, 0, 0)
                .section(100, 200).add();
            break;
        case Kind::BeamBeamCleats:
            // The joist runs into the support: the joint is at the joist's end.
            scene.profile(QStringLiteral("IPE 300")).id(kSecond).name("Support").from(4000, -2000, 0)
                .to(4000, 2000, 0).section(150, 300).add();
            scene.profile(QStringLiteral("IPE 200")).id(kFirst).name("Joist").from(925, 0, 50).to(3925, 0, 50)
                .section(100, 200).add();
            break;
        case Kind::BeamColumnCleats:
            scene.profile(QStringLiteral("HEA 200")).id(kSecond).name("Column").from(4000, 0, -1000).to(4000, 0, 2000)
                .section(200, 190).add();
            scene.profile(QStringLiteral("IPE 200")).id(kFirst).name("Beam").from(905, 0, 500).to(3905, 0, 500)
                .section(100, 200).add();
            break;
        case Kind::PinnedBase: // not a row of this test
        case Kind::FixedBase:
            scene.profile(QStringLiteral("HEA 200")).id(kFirst).name("Column").from(1000, 2000, 0).to(1000, 2000, 3000)
                .section(200, 190).material(QStringLiteral("Acier S355")).add();
            host().defineSection(QStringLiteral("IPE 100"), 55, 100); // the program's shear key
            break;
        }
    }
    std::unique_ptr<EskolBoxStudyConnect> newStudy() const
    {
        return newSteelJointStudy(kind, window->eskolSession(), QStringLiteral("Joint"));
    }
    // The study run through the program on the members, as from its button; the first copy
    // pass is cancelled.
    bool design()
    {
        if (kind == Kind::FixedBase)
            host().script().pick({kFirst});
        else
            host().script().pick({kFirst, kSecond});
        std::unique_ptr<EskolBoxStudyConnect> study = newStudy();
        EskolBoxProject *session = window->eskolSession();
        if (session->createStudy(std::move(study), true) != QLatin1String("REDO_ASS"))
            return false;
        if (session->studies().isEmpty())
            return false;
        EskolBoxStudy *kept = session->studies().last();
        uId = kept->uId();
        host().script().cancelPick();
        session->redoStudy(kept);
        return true;
    }
    // The studies list of the window holds the program's study of the connection.
    void listTheStudy()
    {
        const EskolBoxStudy *kept = window->eskolSession()->studies().last();
        QFile file(program->core().workingCopy());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<EskolProject Name=\"House\"><Project><Study Id=\"" + kept->typeName().toLatin1() + "\" UId=\""
                   + uId.toLatin1() + "\" Name=\"joint\"/></Project></EskolProject>");
        file.close();
        window->reloadStudiesFromProject(QString());
    }
    // The window rebuilds the connections of the study's elements from the program's document.
    void rebuild()
    {
        ISyAPI3DElementIDList *elements = scene.factory()->createElementIdList();
        const int exportId = settings()->exportIdAttribute();
        for (const auto &[id, element] : host().elements()) {
            if (element.userAttributes.value(exportId).split(QLatin1Char(';')).contains(uId))
                elements->append(id);
        }
        window->updateConnectionsFromEskol(ui()->wr5_l1_Contains1, elements, uId);
    }
    // The parts of the connection by their place.
    QVector<Placed> parts() const
    {
        QVector<Placed> found;
        const int connect = settings()->connectAttribute();
        const int exportId = settings()->exportIdAttribute();
        for (const auto &[id, element] : host().elements()) {
            if (element.userAttributes.value(connect) == key())
                found.append({element.start, element.end, element.userAttributes.value(exportId)});
        }
        std::sort(found.begin(), found.end(), before);
        return found;
    }
    QStringList groups() const
    {
        QStringList found;
        const int connect = settings()->connectAttribute();
        for (const auto &[id, element] : host().elements()) {
            if (element.userAttributes.value(connect) == key() && !found.contains(element.group))
                found.append(element.group);
        }
        return found;
    }
    bool membersCarryTheUId() const
    {
        const int exportId = settings()->exportIdAttribute();
        for (SyElementId member : {kFirst, second()}) {
            if (!host().element(member)->userAttributes.value(exportId).split(QLatin1Char(';')).contains(uId))
                return false;
        }
        return true;
    }
    // The user points at the study's button in the list of its kind, right-clicks it and
    // chooses the entry of its menu.
    void chooseInStudyMenu(const QString &entry)
    {
        QWidget *contents = kind == Kind::FixedBase ? ui()->wr5_steel3_studiesContent
            : kind == Kind::BeamColumnPlates || kind == Kind::BeamColumnCleats ? ui()->wr5_steel1_studiesContent
                                                                   : ui()->wr5_steel2_studiesContent;
        window->updateStudiesScrollArea(contents, window->eskolSession()->studies().last()->typeName());
        auto *button = qobject_cast<QPushButton *>(contents->layout()->itemAt(0)->widget());
        QVERIFY(button);
        QCOMPARE(button->property("Uid").toString(), uId);
        chooseInButtonMenu(button, entry);
    }
    void moveMember(SyElementId member, const HostXYZ &by)
    {
        host().moveElements({member}, SimGeometry::RigidMotion::translation(by));
    }
    // The user picks the members of the joint (for a redo pass too).
    void pickMembers()
    {
        if (kind == Kind::FixedBase)
            host().script().pick({kFirst});
        else
            host().script().pick({kFirst, kSecond});
    }
    // The elements whose export attribute holds the study's UId.
    int taggedElements() const
    {
        const int exportId = settings()->exportIdAttribute();
        int count = 0;
        for (const auto &[id, element] : host().elements())
            count += element.userAttributes.value(exportId).split(QLatin1Char(';')).contains(uId) ? 1 : 0;
        return count;
    }
    QString status() const { return ui()->lbApiExplain->toPlainText(); }
};

// A catalogue text as the status view shows it: without its emphasis.
QString plainText(const QString &text)
{
    static const QRegularExpression emphasis(QStringLiteral("%[1-4]"));
    return QString(text).remove(emphasis);
}

void compareParts(const QVector<Placed> &after, const QVector<Placed> &before, const QString &uId)
{
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        QVERIFY2(near(after.at(i).start, before.at(i).start) && near(after.at(i).end, before.at(i).end),
                 qPrintable(QStringLiteral("part %1 at %2 - %3, was at %4 - %5")
                                .arg(i)
                                .arg(text(after.at(i).start), text(after.at(i).end), text(before.at(i).start),
                                     text(before.at(i).end))));
        QVERIFY2(after.at(i).exportIds.split(QLatin1Char(';')).contains(uId), qPrintable(after.at(i).exportIds));
    }
}

} // namespace

Q_DECLARE_METATYPE(HostXYZ)

class TestConnectionRebuild : public QObject
{
    Q_OBJECT

private slots:
    void rebuiltInPlace_data();
    void rebuiltInPlace();
    void membersApartChangeNothing_data();
    void membersApartChangeNothing();
    void replacedPlacementsKeepTheirKeys_data();
    void replacedPlacementsKeepTheirKeys();
    void copiedFromTheStudyMenu_data();
    void copiedFromTheStudyMenu();
    void refusedPartIsReadAfterTheRun_data();
    void refusedPartIsReadAfterTheRun();
    void unlinkTakesTheUIdOffEveryElement_data();
    void unlinkTakesTheUIdOffEveryElement();
    void copyOfAnOlderEntryGoesWithItsStudy_data();
    void copyOfAnOlderEntryGoesWithItsStudy();
};

void TestConnectionRebuild::rebuiltInPlace_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("beam to column by plates") << int(Kind::BeamColumnPlates);
    QTest::newRow("beam to beam by plates") << int(Kind::BeamBeamPlates);
    QTest::newRow("splice at x = 4000") << int(Kind::BeamSplice);
    QTest::newRow("beam to beam by cleats, joint at the joist's end") << int(Kind::BeamBeamCleats);
    QTest::newRow("beam to column by cleats, joint at the beam's end") << int(Kind::BeamColumnCleats);
    QTest::newRow("column base") << int(Kind::FixedBase);
}

// A rebuild with the members where they were puts the same parts in the same places, each with
// the host keys, in the catalogue's group; the members carry the study's UId.
void TestConnectionRebuild::rebuiltInPlace()
{
    QFETCH(int, kind);
    Fixture f{Kind(kind)};
    QVERIFY(f.french.isLoaded());
    QCOMPARE(CTranslate::instance()->steelConnectionsGroup, QStringLiteral("Assemblages métalliques"));
    QVERIFY(f.design());
    const QVector<Placed> designed = f.parts();
    QVERIFY(!designed.isEmpty());
    QVERIFY(f.membersCarryTheUId());
    QCOMPARE(f.groups(), QStringList{CTranslate::instance()->steelConnectionsGroup});
    const HostXYZ memberStart = f.host().element(kFirst)->start;
    const HostXYZ memberEnd = f.host().element(kFirst)->end;

    f.listTheStudy();
    f.rebuild();
    compareParts(f.parts(), designed, f.uId);
    QCOMPARE(f.groups(), QStringList{CTranslate::instance()->steelConnectionsGroup});
    QVERIFY2(near(f.host().element(kFirst)->start, memberStart), qPrintable(text(f.host().element(kFirst)->start)));
    QVERIFY2(near(f.host().element(kFirst)->end, memberEnd), qPrintable(text(f.host().element(kFirst)->end)));
    QVERIFY2(f.boxes.asked().isEmpty(), qPrintable(f.boxes.askedTexts()));
    QCOMPARE(f.host().openModelChanges(), 0);
}

void TestConnectionRebuild::membersApartChangeNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<SyElementId>("moved");
    QTest::addColumn<HostXYZ>("by");
    QTest::addColumn<QString>("label");
    // The member away from the joint, by 50 or by 200 mm.
    for (double distance : {50.0, 200.0}) {
        QTest::addRow("beam to column by plates, %d", int(distance)) << int(Kind::BeamColumnPlates) << kFirst << HostXYZ{distance, 0, 0}
                                                        << "Beam-Column par platine (5-3)";
        QTest::addRow("beam to beam by plates, %d", int(distance)) << int(Kind::BeamBeamPlates) << kSecond << HostXYZ{distance, 0, 0}
                                                      << "Beam-Other par platine (5-3)";
        QTest::addRow("splice, %d", int(distance)) << int(Kind::BeamSplice) << kSecond << HostXYZ{distance, 0, 0}
                                      << "Beam-Other par eclisses (5-3)";
        QTest::addRow("beam to beam by cleats, %d", int(distance)) << int(Kind::BeamBeamCleats) << kFirst << HostXYZ{-distance, 0, 0}
                                                      << "Joist-Support par cornieres (5-3)";
        QTest::addRow("beam to column by cleats, %d", int(distance)) << int(Kind::BeamColumnCleats) << kFirst << HostXYZ{-distance, 0, 0}
                                                        << "Beam-Column par cornieres (5-3)";
    }
}

// A rebuild whose members no longer meet leaves the parts, the members and the stored document as
// they were, and names the connection it could not rebuild.
void TestConnectionRebuild::membersApartChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(SyElementId, moved);
    QFETCH(HostXYZ, by);
    QFETCH(QString, label);
    Fixture f{Kind(kind)};
    QVERIFY(f.design());
    f.moveMember(moved, by);
    const QVector<Placed> designed = f.parts();
    QVERIFY(!designed.isEmpty());
    const QString stored = f.host().project().data.value(f.key() + QStringLiteral("_File"));
    QVERIFY(!stored.isEmpty());
    const SimElement member1 = *f.host().element(kFirst);
    const SimElement member2 = *f.host().element(kSecond);

    f.listTheStudy();
    f.rebuild();
    compareParts(f.parts(), designed, f.uId);
    QCOMPARE(f.host().project().data.value(f.key() + QStringLiteral("_File")), stored);
    QVERIFY(near(f.host().element(kFirst)->start, member1.start) && near(f.host().element(kFirst)->end, member1.end));
    QVERIFY(near(f.host().element(kSecond)->start, member2.start) && near(f.host().element(kSecond)->end, member2.end));
    QVERIFY2(f.boxes.asked().size() == 1, qPrintable(f.boxes.askedTexts()));
    QCOMPARE(f.boxes.last().text, CTranslate::instance()->connectionNotRebuilt.arg(label));
    QCOMPARE(f.host().openModelChanges(), 0);

    // The next read of the stored connection still finds it.
    std::unique_ptr<EskolBoxStudyConnect> study = f.newStudy();
    study->setHostKey(f.key());
    QCOMPARE(study->readStoredDocument(), stored);
}

void TestConnectionRebuild::replacedPlacementsKeepTheirKeys_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("beam to column by plates") << int(Kind::BeamColumnPlates);
    QTest::newRow("splice") << int(Kind::BeamSplice);
    QTest::newRow("beam to beam by cleats") << int(Kind::BeamBeamCleats);
    QTest::newRow("beam to column by cleats") << int(Kind::BeamColumnCleats);
    QTest::newRow("column base") << int(Kind::FixedBase);
}

// The host confirms no placement, so every bolt and rod is placed again: the new ones are parts
// of the connection with both keys, and designing the joint again leaves no duplicate behind.
void TestConnectionRebuild::replacedPlacementsKeepTheirKeys()
{
    QFETCH(int, kind);
    Fixture f{Kind(kind)};
    QVERIFY(f.design());
    const QVector<Placed> confirmed = f.parts();
    const int total = int(f.host().elementIds().size());
    f.window->eskolSession()->discardStudy(f.window->eskolSession()->studies().value(0));

    f.host().standardElements().setPlacementCheck([](const SimElement &) { return false; });
    // The program still holds the study: the user replaces it, each time.
    f.boxes.click(QMessageBox::Yes);
    QVERIFY(f.design());
    QVERIFY(f.host().recorder().count(QStringLiteral("isPlacementValid")) > 0);
    compareParts(f.parts(), confirmed, f.uId);
    f.boxes.click(QMessageBox::Yes);
    QVERIFY(f.design());
    compareParts(f.parts(), confirmed, f.uId);
    QCOMPARE(int(f.host().elementIds().size()), total);
}

void TestConnectionRebuild::copiedFromTheStudyMenu_data()
{
    rebuiltInPlace_data();
}

// "Copy assembly" in the study menu of a designed joint, whose members carry the study's UId as
// its parts do: the copy starts from a part of the connection and applies it to the members the
// user picks next (here the same ones again), until he stops.
void TestConnectionRebuild::copiedFromTheStudyMenu()
{
    QFETCH(int, kind);
    Fixture f{Kind(kind)};
    QVERIFY(f.design());
    const QVector<Placed> designed = f.parts();
    QVERIFY(!designed.isEmpty());
    f.listTheStudy();
    if (Kind(kind) == Kind::FixedBase)
        f.host().script().pick({kFirst});
    else
        f.host().script().pick({kFirst, kSecond});
    f.host().script().cancelPick();
    f.chooseInStudyMenu(QStringLiteral("menuStudyCopy"));
    QVERIFY2(!f.boxes.askedTexts().contains(CTranslate::instance()->assemblyUnknownCopy),
             qPrintable(f.boxes.askedTexts()));
    QCOMPARE(f.host().script().pendingPicks(), 0);
    compareParts(f.parts(), designed, f.uId);
    QVERIFY(f.membersCarryTheUId());
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

void TestConnectionRebuild::refusedPartIsReadAfterTheRun_data()
{
    QTest::addColumn<QString>("road"); // the study button, or the entry of the study menu
    QTest::newRow("study button") << "wr5_rb5_PoutrePoutre_Splices";
    QTest::newRow("copy") << "menuStudyCopy";
    QTest::newRow("import") << "menuStudyImport";
    QTest::newRow("open, the connection rebuilt") << "menuStudyOpen";
}

// The host refuses the first splice plate of the joint on the road the user takes: once it has
// ended, the window still names the part, before its ready hint; from the study button the
// confirmation of the study comes first.
void TestConnectionRebuild::refusedPartIsReadAfterTheRun()
{
    QFETCH(QString, road);
    Fixture f{Kind::BeamSplice};
    const bool button = road.startsWith(QLatin1String("wr5_"));
    if (!button) {
        QVERIFY(f.design());
        f.listTheStudy();
    }
    // Open rebuilds the connection on its stored members; the other roads let the user pick them,
    // and the refusal ends the road: no further pair is asked for.
    if (road != QLatin1String("menuStudyOpen"))
        f.pickMembers();
    f.host().refuseCreation(QStringLiteral("createRectangularPanel"), 1);

    if (button) {
        for (QAbstractButton *opener : {f.ui()->wr5_l0_button, f.ui()->wr5_Steel_l0_button, f.ui()->wr5_rb5_PoutrePoutre})
            opener->click();
        f.window->findChild<QAbstractButton *>(road)->click();
    } else {
        f.chooseInStudyMenu(road);
    }

    QCOMPARE(f.host().script().pendingPicks(), 0);
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    const CTranslate *texts = CTranslate::instance();
    const QString shown = f.status();
    const int refusal = shown.indexOf(texts->connectionPartsRefused.arg(f.key(), texts->splicePart));
    QVERIFY2(refusal >= 0, qPrintable(shown));
    QVERIFY2(shown.indexOf(plainText(texts->clickOnExport)) > refusal, qPrintable(shown));
    const int confirmation = shown.indexOf(texts->studyCreatedInEskol.arg(QStringLiteral("Beam-Other par eclisses (5-3)")));
    if (button)
        QVERIFY2(confirmation >= 0 && confirmation < refusal, qPrintable(shown));
    else
        QVERIFY2(confirmation < 0, qPrintable(shown));
}

void TestConnectionRebuild::unlinkTakesTheUIdOffEveryElement_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("older"); // the stored connection names no study, as an older one
    QTest::newRow("unlink") << "menuStudyUnlink" << false;
    QTest::newRow("delete in the program") << "menuStudyDeleteEskol" << false;
    QTest::newRow("unlink, older stored connection") << "menuStudyUnlink" << true;
}

// A designed splice: its stored connection names its study (type and UId), and the study menu's
// unlink and delete in the program take the study's UId off every element of it, whatever the
// stored connection names, with its stored entries and its parts' key.
void TestConnectionRebuild::unlinkTakesTheUIdOffEveryElement()
{
    QFETCH(QString, entry);
    QFETCH(bool, older);
    Fixture f{Kind::BeamSplice};
    QVERIFY(f.design());
    const QString fileEntry = f.key() + QStringLiteral("_File");
    QString stored = f.host().project().data.value(fileEntry);
    XmlDocument document;
    QVERIFY(parseXmlText(stored, document));
    QCOMPARE(document.documentElement().attribute(QStringLiteral("Type")), QStringLiteral("SJntBSPL"));
    QCOMPARE(document.documentElement().attribute(QStringLiteral("Id")), f.uId);
    if (older) {
        stored.remove(QRegularExpression(QStringLiteral("\\sId=\"[^\"]*\"")));
        QVERIFY(!stored.contains(QStringLiteral(" Id=\"") + f.uId));
        f.host().project().data.insert(fileEntry, stored);
    }
    const int designed = f.taggedElements();
    QVERIFY(designed > 2); // the members and the parts
    f.listTheStudy();

    f.chooseInStudyMenu(entry);

    QCOMPARE(f.taggedElements(), 0);
    QVERIFY(f.parts().isEmpty()); // no element keeps the connection's key
    for (const char *suffix : {"_File", "_Beam1", "_Beam2"})
        QVERIFY(!f.host().project().data.contains(f.key() + QLatin1String(suffix)));
    QCOMPARE(f.program->core().project().study(f.uId) == nullptr, entry == QLatin1String("menuStudyDeleteEskol"));
    QVERIFY2(!f.boxes.askedTexts().contains(CTranslate::instance()->assemblyUnknownDelete), qPrintable(f.boxes.askedTexts()));
}

void TestConnectionRebuild::copyOfAnOlderEntryGoesWithItsStudy_data()
{
    QTest::addColumn<bool>("partOfAnotherStudy"); // else the part the user picks carries no study
    QTest::newRow("the part picked is also in another study") << true;
    QTest::newRow("the part picked carries no study") << false;
}

// A splice stored by an older version, whose entry names no study, copied with " Copy/paste"
// from a part that carries no single study key onto a second pair of beams: the copy belongs to
// the splice's study, whose "Delete assembly" then removes both connections.
void TestConnectionRebuild::copyOfAnOlderEntryGoesWithItsStudy()
{
    QFETCH(bool, partOfAnotherStudy);
    Fixture f{Kind::BeamSplice};
    QVERIFY(f.design());
    const QString fileEntry = f.key() + QStringLiteral("_File");
    QString stored = f.host().project().data.value(fileEntry);
    stored.remove(QRegularExpression(QStringLiteral("\\sId=\"[^\"]*\"")));
    QVERIFY(!stored.contains(QStringLiteral(" Id=")));
    f.host().project().data.insert(fileEntry, stored);
    const int exportId = f.settings()->exportIdAttribute();
    const int connect = f.settings()->connectAttribute();
    SyElementId part = 0;
    for (const auto &[id, element] : f.host().elements()) {
        if (element.userAttributes.value(connect) == f.key() && !element.standardElementName.isEmpty()) {
            part = id;
            break;
        }
    }
    QVERIFY(part != 0);
    f.host().element(part)->userAttributes[exportId] =
        partOfAnotherStudy ? f.uId + QStringLiteral(";Frame_1") : QString();
    f.scene.profile(QStringLiteral("IPE 200")).id(13).name("Beam").from(1000, 3000, 0).to(4000, 3000, 0)
        .section(100, 200).add();
    f.scene.profile(QStringLiteral("IPE 200")).id(15).name("Other").from(4000, 3000, 0).to(7000, 3000, 0)
        .section(100, 200).add();
    f.listTheStudy();
    const auto partsOf = [&](const QString &key) {
        int count = 0;
        for (const auto &[id, element] : f.host().elements())
            count += element.userAttributes.value(connect) == key ? 1 : 0;
        return count;
    };
    QVERIFY(partsOf(f.key()) > 0);

    f.host().script().pick({part});
    f.host().script().pick({13, 15});
    f.host().script().cancelPick();
    for (QAbstractButton *opener : {f.ui()->wr5_l0_button, f.ui()->wr5_Steel_l0_button})
        opener->click();
    f.ui()->wr5_rb3_CopyPaste->click();
    QCOMPARE(f.host().script().pendingPicks(), 0);
    QVERIFY(partsOf(QStringLiteral("13_15")) > 0);
    for (SyElementId member : {SyElementId(13), SyElementId(15)})
        QVERIFY2(f.host().element(member)->userAttributes.value(exportId).split(QLatin1Char(';')).contains(f.uId),
                 qPrintable(f.host().element(member)->userAttributes.value(exportId)));

    f.chooseInStudyMenu(QStringLiteral("menuStudyDelete"));
    QCOMPARE(partsOf(QStringLiteral("13_15")), 0);
    QCOMPARE(partsOf(f.key()), 0);
    for (const QString &key : {f.key(), QStringLiteral("13_15")})
        QVERIFY(!f.host().project().data.contains(key + QStringLiteral("_File")));
}

QTEST_MAIN(TestConnectionRebuild)
#include "tst_connectionrebuild.moc"
