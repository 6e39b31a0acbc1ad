// The timber connection studies over the simulated host and the program served in process:
// the joint frame of the fastener study from its two picks, the refusals of its selection, the
// fastener definition read from the program's working copy and the fastener grid placed from
// it, or refused when it cannot stand on the joint; the gash and plate studies, which select
// nothing and refuse every document.

#include "connections/StudyConnect_Wood_Gash1.h"
#include "connections/StudyConnect_Wood_Organs.h"
#include "connections/StudyConnect_Wood_Plates.h"
#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolConnectionDesign.h"
#include "eskolsim/SimEskolCore.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/FileContent.h"
#include "support/SessionSandbox.h"
#include "support/TestLanguage.h"
#include "support/ToldToUser.h"
#include "support/UnbuildableValues.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

using Points = QVector<HostXYZ>;

// Two members side by side across their width: A along x at y -50..50, B above it.
struct Joint
{
    // Owns the scene, the files and the program of the test. The session below is opened from it
    // and is declared after it, so it is destroyed first.
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;
    SyElementId a = 0;
    SyElementId b = 0;

    // B's centre line at y = bY, z = bZ; heightAlongY turns B's section a quarter.
    explicit Joint(double bY = 100.0, double bZ = 0.0, bool heightAlongY = false)
    {
        // A runs along x from 0 to 2000 with a 100 × 200 section. Going by the struct comment, the
        // 100 lies across y (y from −50 to 50) and the 200 lies along z (z from −100 to 100).
        a = sandbox.scene().beam().from(0, 0, 0).to(2000, 0, 0).section(100, 200).name("A").addId();
        // With the default bY = 100, B spans y 50 to 150 and touches A's face at y = 50 over x 500
        // to 1500.
        SceneElementBuilder second = sandbox.scene().beam().from(500, bY, bZ).to(1500, bY, bZ).section(100, 200).name("B");
        // Turns B so its 200 lies along y. Its width axis is then no longer parallel to A's; the
        // "width axes not parallel" row relies on this.
        if (heightAlongY)
            second.heightTowards(HostXYZ{0, 1, 0});
        b = second.addId();
        sandbox.writeProjectFile();
        // The session is opened only after the project file is written with both members.
        session = sandbox.session();
    }
    SimHost &host() { return sandbox.scene().host(); }
    std::unique_ptr<StudyConnect_Wood_Organs> study()
    {
        // The study gets the raw session pointer. Each test declares the study after its Joint, so
        // the study is destroyed before the session.
        auto organs = std::make_unique<StudyConnect_Wood_Organs>(session.get(), 0, QStringLiteral("Joint"),
                                                                 QString(), QString());
        organs->setLogView(&sandbox.view());
        return organs;
    }
    void picks(const QVector<SyElementId> &first, const QVector<SyElementId> &second)
    {
        // The picks are queued in order; updateStudy takes the first for member 1 and the second
        // for member 2.
        host().script().pick(first);
        host().script().pick(second);
    }
    // The program's per-user folder, where it keeps its working copies.
    QString userFolder()
    {
        // The registry value under ClientUserTMPPath points the program at this folder, which is
        // where workingCopy writes the project copy.
        const QString folder = sandbox.path(QStringLiteral("EskolUser"));
        WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL\\6.3.1"),
                                         QStringLiteral("ClientUserTMPPath"), folder);
        return folder;
    }
    // A working copy of the project, holding these studies.
    void workingCopy(const QByteArray &studies)
    {
        // The copy's path under the user folder is Session1/House/House.ixa.
        const QString copy = userFolder() + QStringLiteral("/Session1/House/House.ixa");
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // If the write fails, QVERIFY returns only from this helper. The test is marked failed but
        // goes on to its own checks.
        QVERIFY(writeFileContent(copy, "<EskolProject><Project>" + studies + "</Project></EskolProject>"));
    }
    // The placed fasteners, in model order.
    QVector<const SimElement *> fasteners()
    {
        // Only fasteners carry a standard element name; the members and posts of the scene have
        // none.
        QVector<const SimElement *> found;
        for (SyElementId id : host().elementIds()) {
            const SimElement *e = host().element(id);
            if (!e->standardElementName.isEmpty())
                found << e;
        }
        return found;
    }
    // The vectors are compared whole, so the visible ids must also come in the same order as the
    // model's.
    bool allVisible() { return host().visibleElementIds() == host().elementIds(); }
};

QByteArray study(const QString &uId, const QByteArray &groups)
{
    // The study's groups are wrapped in Data/PGData, under the UId the study is looked up by.
    return "<Study UId=\"" + uId.toLatin1() + "\"><Data><PGData>" + groups + "</PGData></Data></Study>";
}

QByteArray distribution(const QByteArray &nr, const QByteArray &nc, const QByteArray &d1, const QByteArray &d2)
{
    // Lengths in the group are in metres and come back as millimetres. For example, d1 = "0.08"
    // with 3 along gives offsets of −80, 0 and 80 mm.
    QByteArray group = "<P_OrganDistribution><p1_Distrib_Mode>T_CENTER</p1_Distrib_Mode>";
    // A null nr leaves the count tag out entirely, which is how the "no first count" row is built.
    // An empty but non-null value would still write an empty tag.
    if (!nr.isNull())
        group += "<p1_Distrib_Nr>" + nr + "</p1_Distrib_Nr>";
    return group + "<p1_Distrib_Nc>" + nc + "</p1_Distrib_Nc><p1_Distrib_d1>" + d1 + "</p1_Distrib_d1><p1_Distrib_d2>" + d2
        + "</p1_Distrib_d2></P_OrganDistribution>";
}

bool near(const HostXYZ &p, const HostXYZ &q)
{
    // Each coordinate must agree to within 1e-6; a differing sign on any axis fails.
    return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6 && std::abs(p.z - q.z) < 1e-6;
}

QString text(const HostXYZ &p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z);
}

// What the host holds of every element: its place and its standard element.
QStringList elementsOf(const SimHost &host)
{
    QStringList shown;
    for (const auto &entry : host.elements()) {
        const SimElement &e = entry.second;
        // One line per element: its id, its standard element name, its start and its end. Two
        // calls are compared to prove nothing was added, removed or moved.
        shown << QStringLiteral("%1 %2 %3 %4").arg(entry.first).arg(e.standardElementName, text(e.start), text(e.end));
    }
    return shown;
}

} // namespace

// HostXYZ must be a known metatype to be used as a QTest column and read with QFETCH.
Q_DECLARE_METATYPE(HostXYZ)

class TestWoodConnections : public QObject
{
    Q_OBJECT

private slots:
    void jointFrame_data();
    void jointFrame();
    void selectionRefused_data();
    void selectionRefused();
    void fastenerGrid_data();
    void fastenerGrid();
    void gridThatCannotStand_data();
    void gridThatCannotStand();
    void organReference_data();
    void organReference();
    void memberProperties();
    void workingCopy_data();
    void workingCopy();
    void gashAndPlates_data();
    void gashAndPlates();
    void restoreReadsTheMembersBack();
    void wholeRoadEndsWithTheFasteners_data();
    void wholeRoadEndsWithTheFasteners();
    void storedConnectionReadsBackAndDeletesWhole();
    void secondDesignReplacesTheFasteners();
    void refusedDefinitionLeavesTheStudy();
    void nailsOfThatDefinitionAreTaken();
    void missingFastenerDataInTheLanguage_data();
    void missingFastenerDataInTheLanguage();
    void unbuildableValues_data();
    void unbuildableValues();

private:
    // The fastener joint built once from a good definition, which the table redefines.
    std::unique_ptr<Joint> m_built;
    // Kept with m_built across the rows of unbuildableValues. Each row redefines the same good
    // joint, and only the first row builds it.
    std::unique_ptr<StudyConnect_Wood_Organs> m_builtOrgans;
    // Answer, elements and project data as they were right after the good definition was applied.
    // Each row compares against these.
    QString m_builtAnswer;
    QStringList m_builtElements;
    QMap<QString, QString> m_builtData;
};

void TestWoodConnections::jointFrame_data()
{
    QTest::addColumn<double>("bY");
    QTest::addColumn<HostXYZ>("origin");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // Touching at y = 50: the extents reach A's far face (y -50) and B's (y 150).
    QTest::newRow("touching") << 100.0 << HostXYZ{1000, 50, 0} << -100.0 << 100.0;
    // 10 mm apart: A's copy shifted across the gap meets B at y = 60.
    QTest::newRow("apart, through a shifted copy") << 110.0 << HostXYZ{1000, 60, 0} << -110.0 << 100.0;
}

void TestWoodConnections::jointFrame()
{
    QFETCH(double, bY);
    QFETCH(HostXYZ, origin);
    Joint joint(bY);
    // Between the picks only the neighbourhood of A stays visible: a post 10 mm below A stays,
    // one 11 mm below goes.
    joint.sandbox.scene().post().from(100, 0, -1110).to(100, 0, -110).section(100, 100).add();
    const SyElementId far = joint.sandbox.scene().post().from(300, 0, -1111).to(300, 0, -111).section(100, 100).addId();
    // Counted before the picks, so a shifted copy made during the study would show up as an extra
    // element.
    const int elements = joint.host().elementIds().size();
    joint.picks({joint.a}, {joint.b});
    auto organs = joint.study();
    // Starts true, so the check below proves updateStudy cleared it.
    bool cancelled = true;
    QVERIFY(organs->updateStudy(&cancelled));
    QVERIFY(!cancelled);
    QVERIFY2(near(organs->jointOrigin(), origin), qPrintable(text(organs->jointOrigin())));
    QVERIFY(near(organs->contactNormal(), HostXYZ{0, 1, 0}) || near(organs->contactNormal(), HostXYZ{0, -1, 0}));
    const double sign = organs->contactNormal().y;
    QFETCH(double, lower);
    QFETCH(double, upper);
    // The span along the normal covers both members whichever way the normal points.
    QCOMPARE(origin.y + sign * organs->lowerExtent(), sign > 0 ? origin.y + lower : origin.y - upper);
    QCOMPARE(origin.y + sign * organs->upperExtent(), sign > 0 ? origin.y + upper : origin.y - lower);
    QCOMPARE(organs->jointAngle(), 0.0);
    QCOMPARE(organs->member1().elementId, joint.a);
    QCOMPARE(organs->member2().elementId, joint.b);
    // The UId is built from the ids in pick order: member 1's first, then member 2's.
    QCOMPARE(organs->uId(), QStringLiteral("WJntJuxt_%1_%2").arg(joint.a).arg(joint.b));
    QVERIFY(organs->label().contains(CTranslate::instance()->directByOrgans));
    QCOMPARE(joint.host().elementIds().size(), elements); // no copy left
    QVERIFY(joint.allVisible());
    QStringList hidden;
    for (const SimCall &call : joint.host().recorder().calls()) {
        if (call.operation.endsWith(QLatin1String("::hideElements")))
            hidden << call.arguments;
    }
    // Exactly one hideElements call, naming only the far post. Neither the members nor the post 10
    // mm below may be hidden.
    QCOMPARE(hidden, QStringList{QStringLiteral("[%1]").arg(far)});
    // No message box is shown when the selection is accepted.
    QVERIFY(joint.sandbox.boxes().asked().isEmpty());
}

void TestWoodConnections::selectionRefused_data()
{
    const CTranslate *t = CTranslate::instance();
    QTest::addColumn<double>("bY");
    QTest::addColumn<double>("bZ");
    QTest::addColumn<bool>("heightAlongY");
    // "A" picks A again as the second member. "cancel" cancels the second pick.
    QTest::addColumn<QString>("second");  // "A", "B" or "cancel"
    QTest::addColumn<bool>("firstCancelled");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    // The two cancelled rows expect no box: title and message stay empty, and the study reports
    // itself cancelled.
    QTest::newRow("first pick cancelled") << 100.0 << 0.0 << false << "B" << true << QString() << QString();
    QTest::newRow("second pick cancelled") << 100.0 << 0.0 << false << "cancel" << false << QString() << QString();
    QTest::newRow("one element twice") << 100.0 << 0.0 << false << "A" << false << t->assemblyCreationControl
                                       << t->beamsMustDiffer;
    // B at y = 90 spans y 40 to 140, which runs 10 mm into A (up to 50).
    QTest::newRow("colliding") << 90.0 << 0.0 << false << "B" << false << t->assemblyCreationControl
                               << t->partsInCollision;
    // With its height along y, B at y = 150 spans y 50 to 250. It touches A, but its width axis
    // now lies along z.
    QTest::newRow("width axes not parallel") << 150.0 << 0.0 << true << "B" << false << t->incorrectPartsSelection
                                             << t->widthAxesNotCompatible;
    // B raised 900 mm along z sits far above A's z −100 to 100, and no shift across y brings the
    // two together.
    QTest::newRow("no contact even shifted") << 100.0 << 900.0 << false << "B" << false << t->incorrectPartsSelection
                                             << t->yourProfilesNotInContact;
}

void TestWoodConnections::selectionRefused()
{
    QFETCH(double, bY);
    QFETCH(double, bZ);
    QFETCH(bool, heightAlongY);
    QFETCH(QString, second);
    QFETCH(bool, firstCancelled);
    QFETCH(QString, title);
    QFETCH(QString, message);
    Joint joint(bY, bZ, heightAlongY);
    // A third element far away is hidden between the picks.
    joint.sandbox.scene().beam().from(0, 5000, 0).to(1000, 5000, 0).section(100, 100).add();
    const QVector<SyElementId> before = joint.host().elementIds();
    if (firstCancelled)
        joint.host().script().cancelPick();
    else
        joint.host().script().pick({joint.a});
    if (second == QLatin1String("cancel"))
        joint.host().script().cancelPick();
    else
        joint.host().script().pick({second == QLatin1String("A") ? joint.a : joint.b});
    // Queues the answer to the refusal box for the rows that show one.
    joint.sandbox.boxes().click(QMessageBox::Ok);
    auto organs = joint.study();
    bool cancelled = false;
    QVERIFY(!organs->updateStudy(&cancelled));
    // Cancelled is true exactly in the rows without a message, the two cancelled picks; a refusal
    // with a box leaves it false.
    QCOMPARE(cancelled, message.isEmpty());
    QCOMPARE(joint.sandbox.boxes().last().title, title);
    QCOMPARE(joint.sandbox.boxes().last().text, message);
    // The same ids in the same order: any shifted copy of A was deleted, and nothing else was
    // added or removed.
    QCOMPARE(joint.host().elementIds(), before); // the shifted copies are gone
    QVERIFY(joint.allVisible());
}

void TestWoodConnections::fastenerGrid_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<Points>("offsets"); // (along x1, 0, along z1) from the origin

    // With no groups the defaults give 2 × 2 at 100 mm, i.e. offsets of ±50 along x1 and z1.
    QTest::newRow("defaults, 2 by 2 at 100") << QByteArray()
                                             << Points{{-50, 0, -50}, {-50, 0, 50}, {50, 0, -50}, {50, 0, 50}};
    QTest::newRow("3 by 1 at 80") << distribution("3", "1", "0.08", "0.08")
                                  << Points{{-80, 0, 0}, {0, 0, 0}, {80, 0, 0}};
    // Trace: 1 along puts x1 at 0. 3 across at 0.04 m gives z1 of −40, 0 and 40; the 0.06 along
    // has no effect with a single fastener.
    QTest::newRow("1 by 3, 60 and 40") << distribution("1", "3", "0.06", "0.04")
                                       << Points{{0, 0, -40}, {0, 0, 0}, {0, 0, 40}};
    // Without a count along, no fastener is placed.
    QTest::newRow("no first count") << distribution(QByteArray(), "2", "0.1", "0.1") << Points{};
}

void TestWoodConnections::fastenerGrid()
{
    QFETCH(QByteArray, groups);
    QFETCH(Points, offsets);
    Joint joint;
    joint.picks({joint.a}, {joint.b});
    auto organs = joint.study();
    // nullptr is accepted when the caller does not need the cancelled flag.
    QVERIFY(organs->updateStudy(nullptr));
    // The copy must be written after updateStudy, because the study's UId names the study in it.
    joint.workingCopy(study(organs->uId(), groups));
    XmlDocument document;
    // The document gives only the joint type; the fastener definition comes from the working copy.
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", document));
    QCOMPARE(organs->applyConnectionDocument(document, true), QString()); // the series ends here

    const QVector<const SimElement *> placed = joint.fasteners();
    QCOMPARE(placed.size(), offsets.size());
    const HostXYZ origin = organs->jointOrigin();
    // The material every placed fastener must carry. Its id is only required to be non-zero when
    // something was placed (see the check after the loop).
    const SyMaterialId material = joint.host().materialId(QStringLiteral("Acier 6.8"));
    for (int k = 0; k < placed.size(); ++k) {
        const SimElement *fastener = placed.at(k);
        QCOMPARE(fastener->standardElementName, QStringLiteral("BL M16-2RD-1E"));
        QCOMPARE(fastener->material, material);
        // From A's far face to B's, through the grid point.
        const HostXYZ point{origin.x + offsets.at(k).x, 0, origin.z + offsets.at(k).z};
        const HostXYZ low{point.x, -50, point.z};
        const HostXYZ high{point.x, 150, point.z};
        QVERIFY2((near(fastener->start, low) && near(fastener->end, high))
                     || (near(fastener->start, high) && near(fastener->end, low)),
                 qPrintable(text(fastener->start) + text(fastener->end)));
    }
    // With no fastener placed, the material need not exist, and its id may be 0.
    QVERIFY(material != 0 || placed.isEmpty());
}

// A distribution the contact face cannot hold, or beyond any sane grid, is refused with a status
// line naming the count or the extent, before the document is stored or a fastener placed: the
// stored connection and the host's elements stay as they were. The face of the joint is 1000 mm
// along x1 and 200 mm along z1, and its 16 mm bolts stand at least a diameter apart. Without a
// measured face the sane bound alone holds. A count or a spacing that is no number, or a
// spacing beyond 100 m, is refused with its text.
void TestWoodConnections::gridThatCannotStand_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::addColumn<Points>("offsets");  // when accepted, as in fastenerGrid

    // Trace: (3 − 1) × 80 = 160 fits in 1000 and (2 − 1) × 60 = 60 in 200. The offsets are −80, 0,
    // 80 along x1 and ±30 along z1.
    QTest::newRow("3 by 2 at 80 and 60") << distribution("3", "2", "0.08", "0.06") << true << QString()
                                         << Points{{-80, 0, -30}, {-80, 0, 30}, {0, 0, -30}, {0, 0, 30}, {80, 0, -30}, {80, 0, 30}};
    // With bolts at least 16 mm apart, 64 along need 63 × 16 = 1008 mm, more than the 1000 mm
    // face. The 15 mm spacing is never reached because the count is refused first.
    QTest::newRow("64 along the face") << distribution("64", "1", "0.015", "0.1") << true << "p1_Distrib_Nr = 64"
                                       << Points{};
    QTest::newRow("5000 along") << distribution("5000", "1", "0", "0") << true << "p1_Distrib_Nr = 5000" << Points{};
    // The count is refused on its own value, so the 2e9 × 2e9 grid is never built.
    QTest::newRow("2e9 along") << distribution("2000000000", "2000000000", "0", "0") << true
                               << "p1_Distrib_Nr = 2000000000" << Points{};
    QTest::newRow("negative along") << distribution("-2", "1", "0.1", "0.1") << true << "p1_Distrib_Nr = -2" << Points{};
    // 14 across need 13 × 16 = 208 mm, more than the 200 mm face.
    QTest::newRow("14 across the face") << distribution("1", "14", "0.1", "0.01") << true << "p1_Distrib_Nc = 14"
                                        << Points{};
    QTest::newRow("negative across") << distribution("1", "-1", "0.1", "0.1") << true << "p1_Distrib_Nc = -1"
                                     << Points{};
    // Spans are compared in metres: (3 − 1) × 0.6 = 1.2 against the face's 1 m. The negative
    // spacing in the next row gives the same 1.2.
    QTest::newRow("three 600 apart along") << distribution("3", "1", "0.6", "0.1") << true
                                           << "(p1_Distrib_Nr - 1) x p1_Distrib_d1 = 1.2 does not fit (0 to 1)." << Points{};
    QTest::newRow("three -600 apart along") << distribution("3", "1", "-0.6", "0.1") << true
                                            << "(p1_Distrib_Nr - 1) x p1_Distrib_d1 = 1.2 does not fit (0 to 1)." << Points{};
    QTest::newRow("two 250 apart across") << distribution("1", "2", "0.1", "0.25") << true
                                          << "(p1_Distrib_Nc - 1) x p1_Distrib_d2 = 0.25 does not fit (0 to 0.2)." << Points{};
    // Without a measured face, only the sane bound of 200 per direction applies, and 201 is over
    // it.
    QTest::newRow("no face, 201 along") << distribution("201", "1", "0", "0") << false << "p1_Distrib_Nr = 201"
                                        << Points{};
    QTest::newRow("no face, 201 across") << distribution("1", "201", "0", "0") << false << "p1_Distrib_Nc = 201"
                                         << Points{};
    // 200 is allowed in each direction, but their product of 40000 is refused.
    QTest::newRow("no face, 200 by 200") << distribution("200", "200", "0", "0") << false
                                         << "p1_Distrib_Nr x p1_Distrib_Nc = 40000" << Points{};
    QTest::newRow("a spacing that is no number") << distribution("3", "1", "nan", "0.1") << true
                                                 << "p1_Distrib_d1 = nan does not fit (-100 to 100)." << Points{};
    // 1e400 overflows a double and is refused, named by its text as written.
    QTest::newRow("a spacing of 1e400") << distribution("1", "2", "0.1", "1e400") << true << "p1_Distrib_d2 = 1e400"
                                        << Points{};
    QTest::newRow("an infinite spacing") << distribution("2", "1", "inf", "0.1") << true << "p1_Distrib_d1 = inf"
                                         << Points{};
    QTest::newRow("no fastener along") << distribution("0", "1", "0.1", "0.1") << true << "p1_Distrib_Nr = 0"
                                       << Points{};
    QTest::newRow("no fastener across") << distribution("1", "0", "0.1", "0.1") << true << "p1_Distrib_Nc = 0"
                                        << Points{};
    QTest::newRow("two 1e20 m apart along") << distribution("2", "1", "1e20", "0.1") << true
                                            << "p1_Distrib_d1 = 1e20 does not fit (-100 to 100)." << Points{};
    QTest::newRow("two 1e20 m apart across") << distribution("1", "2", "0.1", "-1e20") << true
                                             << "p1_Distrib_d2 = -1e20 does not fit (-100 to 100)." << Points{};
    // Without a face the spacing is refused by its own bound; the row only requires that the
    // refusal names the value.
    QTest::newRow("no face, two 1e20 m apart") << distribution("2", "1", "1e20", "0.1") << false
                                               << "p1_Distrib_d1 = 1e20" << Points{};
    QTest::newRow("no face, two 101 m apart") << distribution("1", "2", "0.1", "101") << false
                                              << "p1_Distrib_d2 = 101 does not fit (-100 to 100)." << Points{};
    // Without a face the span bound is 100 m: (3 − 1) × 60 = 120.
    QTest::newRow("no face, three 60 m apart") << distribution("3", "1", "60", "0.1") << false
                                               << "(p1_Distrib_Nr - 1) x p1_Distrib_d1 = 120 does not fit (0 to 100)."
                                               << Points{};
    // A spacing must exceed the bolt diameter of 0.016 m; 0 puts the three on one point.
    QTest::newRow("three on one point along") << distribution("3", "1", "0", "0.1") << true
                                              << "p1_Distrib_d1 = 0 does not fit: a size must be above 0.016" << Points{};
    QTest::newRow("two on one point across") << distribution("1", "2", "0.1", "0") << true
                                             << "p1_Distrib_d2 = 0 does not fit: a size must be above 0.016" << Points{};
    // A negative spacing is judged by its size: 10 mm is under the 16 mm diameter.
    QTest::newRow("two 10 mm apart along") << distribution("2", "2", "-0.01", "0.1") << true
                                           << "p1_Distrib_d1 = -0.01 does not fit: a size must be above 0.016"
                                           << Points{};
    QTest::newRow("no face, four on one point") << distribution("2", "2", "0", "0") << false
                                                << "p1_Distrib_d1 = 0 does not fit: a size must be above 0.016"
                                                << Points{};
    // Exactly one diameter apart is accepted, and with a single fastener across, its spacing of 0
    // is not checked. The offsets are ±8, half of 16.
    QTest::newRow("two a diameter apart, one fastener across at 0")
        << distribution("2", "1", "0.016", "0") << true << QString() << Points{{-8, 0, 0}, {8, 0, 0}};
    // Even a single fastener is refused when a spacing is beyond the 100 m bound.
    QTest::newRow("one fastener at 1e306 m") << distribution("1", "1", "1e306", "1e306") << true
                                             << "p1_Distrib_d1 = 1e306" << Points{};
}

void TestWoodConnections::gridThatCannotStand()
{
    QFETCH(QByteArray, groups);
    QFETCH(bool, measured);
    QFETCH(QString, refusal);
    QFETCH(Points, offsets);
    Joint joint;
    auto organs = joint.study();
    // Picking and updating measures the contact face. setJointMembers alone leaves it unmeasured,
    // so only the sane bounds apply.
    if (measured) {
        joint.picks({joint.a}, {joint.b});
        QVERIFY(organs->updateStudy(nullptr));
    } else {
        organs->setJointMembers(joint.a, joint.b, QString());
    }
    joint.workingCopy(study(organs->uId(), groups));
    const QString fileEntry = organs->hostKey() + QStringLiteral("_File");
    // Plants an earlier stored document under the study's key. A refusal must keep it; an accepted
    // definition must replace it.
    joint.host().project().data.insert(fileEntry, QStringLiteral("<VizarudAveRevir Type=\"WJntJuxt\"><Earlier/></VizarudAveRevir>"));
    // Snapshot of the stored data, compared after a refusal.
    const QMap<QString, QString> stored = joint.host().project().data;
    const QStringList elements = elementsOf(joint.host());
    XmlDocument document;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", document));

    QElapsedTimer timer;
    timer.start();
    // The answer is empty whether the definition is refused or not; a refusal is only told to the
    // user.
    QCOMPARE(organs->applyConnectionDocument(document, true), QString());
    // Huge counts such as 2e9 must be refused without being walked through; the whole apply must
    // take under 5 s.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    if (!refusal.isEmpty()) {
        QVERIFY2(failuresToldToUser(joint.session.get()).contains(refusal), qPrintable(failuresToldToUser(joint.session.get())));
        QCOMPARE(elementsOf(joint.host()), elements);
        QCOMPARE(joint.host().project().data, stored);
        return;
    }
    // Accepted: the planted document was replaced by the new one.
    QVERIFY(!joint.host().project().data.value(fileEntry).contains(QLatin1String("Earlier")));
    const QVector<const SimElement *> placed = joint.fasteners();
    QCOMPARE(placed.size(), offsets.size());
    const HostXYZ origin = organs->jointOrigin();
    for (int k = 0; k < placed.size(); ++k) {
        const HostXYZ point{origin.x + offsets.at(k).x, 0, origin.z + offsets.at(k).z};
        const HostXYZ low{point.x, -50, point.z};
        const HostXYZ high{point.x, 150, point.z};
        const SimElement *fastener = placed.at(k);
        QVERIFY2((near(fastener->start, low) && near(fastener->end, high))
                     || (near(fastener->start, high) && near(fastener->end, low)),
                 qPrintable(text(fastener->start) + text(fastener->end)));
    }
}

void TestWoodConnections::organReference_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("rodClass");

    // Bolts take the bolt reference; rods the rod reference and class; nails and lower screws
    // their UniqueIds. Types other than rods keep S235 as the class.
    QTest::newRow("bolts") << QByteArray("T_BOLTS") << 0 << "M20" << "S235";
    QTest::newRow("rods") << QByteArray("T_RODS") << 1 << "TF 12" << "S355";
    QTest::newRow("nails") << QByteArray("T_NAILS") << 2 << "Nail 3.1" << "S235";
    QTest::newRow("lower screws") << QByteArray("T_SCREWINF") << 6 << "Screw 8" << "S235";
    // An unknown type reads as code 0 and takes the bolt reference, like T_BOLTS.
    QTest::newRow("unknown type") << QByteArray("T_GLUE") << 0 << "M20" << "S235";
}

void TestWoodConnections::organReference()
{
    QFETCH(QByteArray, type);
    Joint joint;
    auto organs = joint.study();
    organs->setJointMembers(joint.a, joint.b, QString());
    joint.workingCopy(study(organs->uId(),
                            "<P_OrganType><p1_Organ_Type>" + type + "</p1_Organ_Type><p1_Bolt_Dref>M20</p1_Bolt_Dref>"
                            "<p1_Bolt_Class>8.8</p1_Bolt_Class><p1_Rod_Ref>TF 12</p1_Rod_Ref><p1_Rod_Class>S355</p1_Rod_Class>"
                            "<p1_Nail_UniqueId>Nail 3.1</p1_Nail_UniqueId><p1_Screwinf_UniqueId>Screw 8</p1_Screwinf_UniqueId>"
                            "</P_OrganType>"));
    QVERIFY(organs->readOrganData());
    QTEST(organs->organs().organType, "code");
    QTEST(organs->organs().organReference, "reference");
    QTEST(organs->organs().rodClass, "rodClass");
    // "M20" reads as a diameter of 20, and class "8.8" as code 6, the same code
    // createSteelElementInHost turns into "Acier 8.8".
    QCOMPARE(organs->organs().boltDiameter, 20);
    QCOMPARE(organs->organs().boltClass, 6);
}

void TestWoodConnections::memberProperties()
{
    Joint joint;
    auto organs = joint.study();
    organs->setJointMembers(joint.a, joint.b, QString());
    // The other study comes first and names nails; the type must stay 0, proving only the study
    // with this joint's UId is read.
    joint.workingCopy(study(QStringLiteral("Other"), "<P_OrganType><p1_Organ_Type>T_NAILS</p1_Organ_Type></P_OrganType>")
                      + study(organs->uId(), "<P_MembersProperties><p1_Wood_LibraryTable>x</p1_Wood_LibraryTable>"
                                             "<p1_Wood_UniqueId>GL24h</p1_Wood_UniqueId>"
                                             "<p1_Node_Position>T_INTERMEDIATENODE</p1_Node_Position>"
                                             "<p1_Angle>0.5</p1_Angle><p1_b>0.12</p1_b><p1_h>0.24</p1_h>"
                                             "<p2_Wood_UniqueId>C30</p2_Wood_UniqueId><p2_TypeSection>T_ENDNODE</p2_TypeSection>"
                                             "<p2_Angle>bad</p2_Angle><p2_b>0.08</p2_b></P_MembersProperties>"));
    QVERIFY(organs->readOrganData());
    const WoodOrganRecord &record = organs->organs();
    QCOMPARE(record.member1.grade, QStringLiteral("GL24h"));
    // T_INTERMEDIATENODE reads as 1, and a library table of "x" as 0.
    QCOMPARE(record.member1.nodePosition, 1);
    QCOMPARE(record.member1.libraryTable, 0);
    QCOMPARE(organs->member1Angle(), 0.5);
    // Section sizes are given in metres and read in millimetres: 0.12 → 120, 0.24 → 240.
    QCOMPARE(organs->member1().width, 120.0);
    QCOMPARE(organs->member1().height, 240.0);
    QCOMPARE(record.member2.grade, QStringLiteral("C30"));
    QCOMPARE(record.member2.sectionType, 0);
    // An angle of "bad" reads as 0.
    QCOMPARE(organs->member2Angle(), 0.0);
    QCOMPARE(organs->member2().width, 80.0);
    QCOMPARE(organs->member2().height, 0.0); // in the group but not given
    // The groups this study lacks keep their defaults; the other study's organ is not read.
    QCOMPARE(record.organType, 0);
    QCOMPARE(record.countAlongX, 2);
    // The defaults of the missing groups: 2 along x and 100 mm apart along z.
    QCOMPARE(record.spacingZ, 100.0);
}

void TestWoodConnections::workingCopy_data()
{
    // "%1" is replaced by this study's UId before the copy is written.
    QTest::addColumn<QByteArray>("studies"); // "%1": this study's UId
    QTest::addColumn<bool>("accepted");

    QTest::newRow("no working copy") << QByteArray() << false;
    // The UId names members 7 and 8, not this joint's, so the copy holds no study for it.
    QTest::newRow("other studies only") << study(QStringLiteral("WJntJuxt_7_8"), distribution("1", "1", "0", "0")) << false;
    QTest::newRow("this study") << study(QStringLiteral("%1"), distribution("1", "1", "0", "0")) << true;
}

void TestWoodConnections::workingCopy()
{
    QFETCH(QByteArray, studies);
    QFETCH(bool, accepted);
    // The members 30 mm apart: the re-trim moves member 1.
    Joint joint(130.0);
    auto organs = joint.study();
    organs->setJointMembers(joint.a, joint.b, QString());
    // The "no working copy" row has a null QByteArray, so no file is written at all.
    if (!studies.isNull())
        joint.workingCopy(studies.replace("%1", organs->uId().toLatin1()));
    // The value retrimJointMembers reads is stored under the study's key before it is called.
    joint.host().project().data.insert(organs->hostKey(), QStringLiteral("True_True_30"));
    const HostXYZ start = joint.host().element(joint.a)->start;
    organs->retrimJointMembers();
    QVERIFY(organs->membersRetrimmed());
    organs->setLogView(&joint.sandbox.view());

    XmlDocument document;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"><Joint/></VizarudAveRevir>", document));
    QCOMPARE(organs->applyConnectionDocument(document, true), QString());
    const QString stored = joint.host().project().data.value(organs->hostKey() + QStringLiteral("_File"));
    QCOMPARE(stored.contains(QLatin1String("<Joint")), accepted);
    // Accepted: A keeps the re-trimmed start. Refused: A's start is back where it was and the
    // study no longer counts as re-trimmed.
    QCOMPARE(near(joint.host().element(joint.a)->start, start), !accepted); // a refusal reverts the re-trim
    QCOMPARE(organs->membersRetrimmed(), accepted);
    QCOMPARE(failuresToldToUser(joint.session.get()).contains(QLatin1String("was not found")), !accepted);
}

void TestWoodConnections::gashAndPlates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QByteArray>("document");

    // Each kind is paired with a document of its own type and with an unrelated one. It must
    // refuse both.
    for (const QByteArray &document : {QByteArray("<VizarudAveRevir Type=\"WJntGash1\"><InternalDimensions/></VizarudAveRevir>"),
                                       QByteArray("<Other/>")}) {
        // 22 and 27 are the type codes the studies report for gash and plates.
        QTest::newRow(QByteArray("gash " + document).constData()) << "gash" << 22 << "WJntGash1" << document;
        QTest::newRow(QByteArray("plates " + document).constData()) << "plates" << 27 << "WJntJuxtPlate" << document;
    }
}

void TestWoodConnections::gashAndPlates()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, document);
    Joint joint(130.0);
    std::unique_ptr<StudyConnect_Wood> wood;
    if (kind == QLatin1String("gash"))
        wood = std::make_unique<StudyConnect_Wood_Gash1>(joint.session.get(), 0, QStringLiteral("Gash"), QString(), QString());
    else
        wood = std::make_unique<StudyConnect_Wood_Plates>(joint.session.get(), 0, QStringLiteral("Plates"), QString(), QString());
    QTEST(wood->type(), "type");
    QTEST(wood->typeName(), "typeName");
    QVERIFY(!wood->isSteelConnection());
    // A pick is queued to show that the study does not take it.
    joint.host().script().pick({joint.a});
    wood->setLogView(&joint.sandbox.view());
    const QString shown = joint.sandbox.view().toPlainText();
    bool cancelled = false;
    QVERIFY(!wood->updateStudy(&cancelled));
    // Still pending: updateStudy returned false without prompting for a pick.
    QCOMPARE(joint.host().script().pendingPicks(), 1); // no prompt, no pick
    // The log view's text is unchanged, so nothing was written to it.
    QCOMPARE(joint.sandbox.view().toPlainText(), shown);

    wood->setJointMembers(joint.a, joint.b, QString());
    joint.host().project().data.insert(wood->hostKey(), QStringLiteral("True_True_30"));
    const HostXYZ start = joint.host().element(joint.a)->start;
    wood->retrimJointMembers();
    const QString file = joint.sandbox.path(QStringLiteral("WStrConnect.xml"));
    QVERIFY(writeFileContent(file, document));
    QCOMPARE(wood->readStudyXProperties(file), QString());
    // Whatever the document, A's start ends where it was before the re-trim.
    QVERIFY(near(joint.host().element(joint.a)->start, start));
    QVERIFY(!wood->membersRetrimmed());
    // No document is stored under the study's key.
    QVERIFY(!joint.host().project().data.contains(wood->hostKey() + QStringLiteral("_File")));
}

void TestWoodConnections::restoreReadsTheMembersBack()
{
    Joint joint;
    joint.host().element(joint.a)->profileName = QStringLiteral("120x240");
    // The members are found through "<key>_Beam1" and "<key>_Beam2", where the key is the two ids
    // joined by "_".
    joint.host().project().data.insert(QStringLiteral("%1_%2_Beam1").arg(joint.a).arg(joint.b), QString::number(joint.a));
    joint.host().project().data.insert(QStringLiteral("%1_%2_Beam2").arg(joint.a).arg(joint.b), QString::number(joint.b));
    StudyConnect_Wood_Plates plates(joint.session.get(), 0, QStringLiteral("Plates"), QString(), QString());
    plates.setHostKey(QStringLiteral("%1_%2").arg(joint.a).arg(joint.b));
    // Restoring checks the members again, and succeeds because the default joint's members touch.
    QVERIFY(plates.restoreFromHost()); // the members touch
    QCOMPARE(plates.member1().elementId, joint.a);
    QCOMPARE(plates.member2().elementId, joint.b);
    QCOMPARE(plates.member1().catalogueProfile, QStringLiteral("120x240"));
    QCOMPARE(plates.member2().catalogueProfile, QStringLiteral("120x240"));
    // The label is built from the members' names and the ids of the two elements.
    QCOMPARE(plates.label(), QStringLiteral("A-B par platine (%1-%2)").arg(joint.a).arg(joint.b));
}

void TestWoodConnections::wholeRoadEndsWithTheFasteners_data()
{
    QTest::addColumn<QString>("along");  // p1_Distrib_Nr as the engineer changes it, if he does
    QTest::addColumn<QString>("across"); // p1_Distrib_Nc
    QTest::addColumn<int>("fasteners");

    // With no override the program designs the default 2 × 2 grid, which gives 4 fasteners.
    QTest::newRow("as the program designs it") << QString() << QString() << 4;
    QTest::newRow("three in one row") << "3" << "1" << 3;
}

// From the two picks through the program to the fasteners defined in its working copy; the
// answer ends the series without asking for another pick.
void TestWoodConnections::wholeRoadEndsWithTheFasteners()
{
    QFETCH(QString, along);
    QFETCH(QString, across);
    Joint joint;
    // The user folder must be registered before the project is reopened.
    joint.userFolder();
    QVERIFY(joint.session->reopenProject());
    if (!along.isEmpty()) {
        SimEskolConnectionDesign edited;
        edited.setWorkingData(QStringLiteral("PGData/P_OrganDistribution/p1_Distrib_Nr"), along)
            .setWorkingData(QStringLiteral("PGData/P_OrganDistribution/p1_Distrib_Nc"), across);
        // The overrides change the counts in the working copy the program writes, in place of its
        // own design.
        joint.sandbox.program().core().setDesignOverrides(edited);
    }
    joint.picks({joint.a}, {joint.b});
    // This pick comes after the two the study uses. It must still be pending afterwards.
    joint.host().script().pick({joint.a}); // a further pick, never asked for
    const QString key = QStringLiteral("%1_%2").arg(joint.a).arg(joint.b);
    // createStudy takes ownership of the study and drives it through the picks, the program and
    // the placement of the fasteners.
    QCOMPARE(joint.session->createStudy(joint.study(), true), QString());
    QCOMPARE(joint.host().script().pendingPicks(), 1);
    QTEST(int(joint.fasteners().size()), "fasteners");
    for (const SimElement *fastener : joint.fasteners())
        QCOMPARE(fastener->material, joint.host().materialId(QStringLiteral("Acier 6.8")));
    QVERIFY(joint.host().project().data.value(key + QStringLiteral("_File")).contains(QLatin1String("VizarudAveRevir")));
    // The member ids are stored under the key "<a>_<b>".
    QCOMPARE(joint.host().project().data.value(key + QStringLiteral("_Beam1")), QString::number(joint.a));
    QVERIFY(joint.allVisible());
}

// The fasteners of a designed joint carry its key: the stored document is still found when it is
// read again, and deleting the stored connection takes every fastener with it.
void TestWoodConnections::storedConnectionReadsBackAndDeletesWhole()
{
    Joint joint;
    joint.userFolder();
    QVERIFY(joint.session->reopenProject());
    joint.picks({joint.a}, {joint.b});
    auto owned = joint.study();
    // The session owns the study once it is moved in. QPointer shows whether the study still
    // exists, and QVERIFY(designed) confirms the session kept it.
    QPointer<StudyConnect_Wood_Organs> designed = owned.get();
    QCOMPARE(joint.session->createStudy(std::move(owned), true), QString());
    QVERIFY(designed);
    const QString key = designed->hostKey();
    const QString stored = joint.host().project().data.value(key + QStringLiteral("_File"));
    QVERIFY(stored.contains(QLatin1String("VizarudAveRevir")));
    const int connect = joint.sandbox.configuration()->connectAttribute();
    const int exportId = joint.sandbox.configuration()->exportIdAttribute();
    QCOMPARE(joint.fasteners().size(), 4);
    for (const SimElement *fastener : joint.fasteners()) {
        QCOMPARE(fastener->userAttributes.value(connect), key);
        // The export id attribute is a ';'-separated list that must include the study's UId.
        QVERIFY(fastener->userAttributes.value(exportId).split(QLatin1Char(';')).contains(designed->uId()));
    }

    auto again = joint.study();
    // A new study given only the key finds the same stored document.
    again->setHostKey(key);
    QCOMPARE(again->readStoredDocument(), stored);
    XmlDocument document;
    QVERIFY(parseXml(stored.toUtf8(), document));
    // Deleting removes every fastener carrying the key and the stored document, but leaves both
    // members in place.
    QVERIFY(again->deleteFromHost(document));
    QVERIFY(joint.fasteners().isEmpty());
    QVERIFY(!joint.host().project().data.contains(key + QStringLiteral("_File")));
    QVERIFY(joint.host().contains(joint.a) && joint.host().contains(joint.b));
}

// Designing the joint again on the same pair replaces the fasteners of its key; on the way, the
// joint's earlier definition is read under the name the working copy holds it by.
void TestWoodConnections::secondDesignReplacesTheFasteners()
{
    Joint joint;
    joint.userFolder();
    QVERIFY(joint.session->reopenProject());
    joint.picks({joint.a}, {joint.b});
    QCOMPARE(joint.session->createStudy(joint.study(), true), QString());
    QVector<SyElementId> earlier;
    const int connect = joint.sandbox.configuration()->connectAttribute();
    for (SyElementId id : joint.host().elementIds()) {
        if (!joint.host().element(id)->standardElementName.isEmpty())
            earlier << id;
    }
    QCOMPARE(earlier.size(), 4);

    joint.picks({joint.a}, {joint.b});
    // The question whether to replace the pair's existing study is answered Yes before the study
    // is created.
    joint.sandbox.boxes().click(QMessageBox::Yes); // the study of the pair is replaced
    auto owned = joint.study();
    QPointer<StudyConnect_Wood_Organs> again = owned.get();
    QCOMPARE(joint.session->createStudy(std::move(owned), true), QString());
    QVERIFY(again);
    const QString key = again->hostKey();
    QCOMPARE(joint.fasteners().size(), 4);
    for (SyElementId id : joint.host().elementIds()) {
        const SimElement *element = joint.host().element(id);
        if (element->standardElementName.isEmpty())
            continue;
        // Every fastener present now is a new element: none of the earlier ids survive.
        QVERIFY2(!earlier.contains(id), qPrintable(QString::number(id)));
        QCOMPARE(element->userAttributes.value(connect), key);
    }
    QVERIFY(again->storedDocumentLoaded());
    // The UId with the smaller id first, whichever member was picked first.
    const QString unnamed = QStringLiteral("WJntJuxt_%1_%2").arg(qMin(joint.a, joint.b)).arg(qMax(joint.a, joint.b));
    const QString missing = CTranslate::instance()->fastenerDataNotFound.arg(unnamed);
    // The earlier definition was found, so the message naming this UId was never shown.
    QVERIFY2(!joint.sandbox.view().toPlainText().contains(missing), qPrintable(joint.sandbox.view().toPlainText()));
}

// A definition that is refused leaves every value of the study as it was: the fastener record,
// the members' sections and angles. Rods of 20 mm stand a diameter apart: 64 of them do not fit
// on the 1000 mm of the face.
void TestWoodConnections::refusedDefinitionLeavesTheStudy()
{
    Joint joint;
    joint.picks({joint.a}, {joint.b});
    auto organs = joint.study();
    QVERIFY(organs->updateStudy(nullptr));
    const QByteArray members = "<P_MembersProperties><p1_Wood_UniqueId>GL28h</p1_Wood_UniqueId><p1_Angle>0.5</p1_Angle>"
                               "<p1_b>0.3</p1_b><p2_h>0.4</p2_h></P_MembersProperties>";
    const QByteArray organ = "<P_OrganType><p1_Organ_Type>T_RODS</p1_Organ_Type><p1_Bolt_Dref>M20</p1_Bolt_Dref>"
                             "<p1_Bolt_Class>10.9</p1_Bolt_Class></P_OrganType>";
    // Trace: rods of 20 mm at least a diameter apart need 63 × 20 = 1260 mm for 64 along, more
    // than the 1000 mm face.
    joint.workingCopy(study(organs->uId(), members + organ + distribution("64", "1", "0.015", "0.1")));
    // Copies taken before the apply, so the sections can be compared after the refusal.
    const JointMember member1 = organs->member1();
    const JointMember member2 = organs->member2();
    XmlDocument document;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", document));
    QCOMPARE(organs->applyConnectionDocument(document, true), QString());
    QVERIFY(failuresToldToUser(joint.session.get()).contains(QLatin1String("p1_Distrib_Nr = 64")));

    // A default record: after the refusal, the organ record must still match it field by field.
    const WoodOrganRecord defaults;
    QCOMPARE(organs->organs().member1.grade, defaults.member1.grade);
    QCOMPARE(organs->organs().organType, defaults.organType);
    QCOMPARE(organs->organs().boltDiameter, defaults.boltDiameter);
    QCOMPARE(organs->organs().boltClass, defaults.boltClass);
    QCOMPARE(organs->organs().countAlongX, defaults.countAlongX);
    QCOMPARE(organs->organs().spacingX, defaults.spacingX);
    QCOMPARE(organs->member1Angle(), 0.0);
    QCOMPARE(organs->member1().width, member1.width);
    QCOMPARE(organs->member2().height, member2.height);
}

// The definition an earlier version refused with nails (as the program writes it, with the bolt
// reference it keeps for every organ type): nails 15 mm apart stand apart, and 64 of them fit on
// the 1000 mm of the face, so the study takes it.
void TestWoodConnections::nailsOfThatDefinitionAreTaken()
{
    Joint joint;
    joint.picks({joint.a}, {joint.b});
    auto organs = joint.study();
    QVERIFY(organs->updateStudy(nullptr));
    const QByteArray members = "<P_MembersProperties><p1_Wood_UniqueId>GL28h</p1_Wood_UniqueId><p1_Angle>0.5</p1_Angle>"
                               "<p1_b>0.3</p1_b><p2_h>0.4</p2_h></P_MembersProperties>";
    const QByteArray organ = "<P_OrganType><p1_Organ_Type>T_NAILS</p1_Organ_Type><p1_Bolt_Dref>M20</p1_Bolt_Dref>"
                             "<p1_Bolt_Class>10.9</p1_Bolt_Class></P_OrganType>";
    joint.workingCopy(study(organs->uId(), members + organ + distribution("64", "1", "0.015", "0.1")));
    XmlDocument document;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", document));
    organs->applyConnectionDocument(document, true);
    const QString told = failuresToldToUser(joint.session.get());
    QVERIFY2(!told.contains(QLatin1String("p1_Distrib")), qPrintable(told));
    // The 64 along were taken, and so was the angle from the member group.
    QCOMPARE(organs->organs().countAlongX, 64);
    QCOMPARE(organs->member1Angle(), 0.5);
}

void TestWoodConnections::missingFastenerDataInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("opening"); // the start of the text in that language
    QTest::newRow("French") << "fr" << "Les données des organes de l'assemblage";
    QTest::newRow("German") << "de" << "Die Verbindungsmitteldaten der Verbindung";
    QTest::newRow("Italian") << "it" << "I dati dei connettori del collegamento";
}

// A working copy without the joint's fastener data: the refusal is a catalogue text, shown in the
// user's language with the joint's UId.
void TestWoodConnections::missingFastenerDataInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, opening);
    // TestLanguage switches the catalogue texts, so fastenerDataNotFound below is read in that
    // language.
    TestLanguage language;
    QVERIFY(language.install(code));
    Joint joint;
    auto organs = joint.study();
    organs->setJointMembers(joint.a, joint.b, QString());
    // The copy only holds a study for members 7 and 8, so this joint's fastener data is missing.
    joint.workingCopy(study(QStringLiteral("WJntJuxt_7_8"), distribution("1", "1", "0", "0")));
    XmlDocument document;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", document));
    QCOMPARE(organs->applyConnectionDocument(document, true), QString());
    const QString shown = CTranslate::instance()->fastenerDataNotFound.arg(organs->uId());
    // Proves the text comes from the installed language rather than a fixed string.
    QVERIFY2(shown.startsWith(opening), qPrintable(shown));
    QVERIFY2(failuresToldToUser(joint.session.get()).contains(shown), qPrintable(failuresToldToUser(joint.session.get())));
    QVERIFY(joint.fasteners().isEmpty());
}

// The distribution of a good definition, 2 by 2 at 100 mm about the joint, with one value
// given the text.
static QByteArray distributionWith(const QString &name, const QByteArray &text)
{
    // The distribution used by every row. With an empty name, each value stays at its good
    // default.
    QByteArray group = "<P_OrganDistribution><p1_Distrib_Mode>T_CENTER</p1_Distrib_Mode>";
    const QList<QPair<QString, QByteArray>> values{{QStringLiteral("p1_Center_X"), "0"},   {QStringLiteral("p1_Center_Z"), "0"},
                                                   {QStringLiteral("p1_Distrib_Nr"), "2"}, {QStringLiteral("p1_Distrib_Nc"), "2"},
                                                   {QStringLiteral("p1_Distrib_d1"), "0.1"}, {QStringLiteral("p1_Distrib_d2"), "0.1"}};
    for (const auto &value : values) {
        const QByteArray tag = value.first.toLatin1();
        // Only the value whose name matches is given the row's text; the other five keep their
        // good values.
        group += "<" + tag + ">" + (value.first == name ? text : value.second) + "</" + tag + ">";
    }
    return group + "</P_OrganDistribution>";
}

// Every count and length of the distribution, through the texts no fastener can be placed by,
// as a redefinition of one good joint: refused naming the value as the working copy holds it,
// the fasteners and the stored connection kept.
void TestWoodConnections::unbuildableValues_data()
{
    // The counts go in the first list and the lengths in the third; the second list is empty.
    addUnbuildableValueRows({QStringLiteral("p1_Distrib_Nr"), QStringLiteral("p1_Distrib_Nc")}, {},
                            {QStringLiteral("p1_Center_X"), QStringLiteral("p1_Center_Z"), QStringLiteral("p1_Distrib_d1"),
                             QStringLiteral("p1_Distrib_d2")});
}

void TestWoodConnections::unbuildableValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    XmlDocument document;
    QVERIFY(parseXml("<VizarudAveRevir Type=\"WJntJuxt\"/>", document));
    // The good joint is built on the first row only. Later rows reuse it, and rely on each earlier
    // row's refusal having left it unchanged.
    if (!m_built) {
        m_built = std::make_unique<Joint>();
        m_builtOrgans = m_built->study();
        m_built->picks({m_built->a}, {m_built->b});
        m_builtOrgans->updateStudy(nullptr);
        // With an empty name, all six values are the good ones: a 2 × 2 grid at 0.1 m about the
        // centre.
        m_built->workingCopy(study(m_builtOrgans->uId(), distributionWith(QString(), QByteArray())));
        m_builtAnswer = m_builtOrgans->applyConnectionDocument(document, true);
        m_builtElements = elementsOf(m_built->host());
        m_builtData = m_built->host().project().data;
    }
    QCOMPARE(m_builtAnswer, QString()); // the series ends with the fasteners
    QCOMPARE(m_built->fasteners().size(), 4);
    QVERIFY(m_builtData.contains(m_builtOrgans->hostKey() + QStringLiteral("_File")));
    // The log view is cleared before each redefinition.
    m_built->sandbox.view().clear();
    // The working copy is overwritten with the definition carrying this row's unbuildable value.
    m_built->workingCopy(study(m_builtOrgans->uId(), distributionWith(name, text)));
    QCOMPARE(m_builtOrgans->applyConnectionDocument(document, true), QString());
    QVERIFY2(failuresToldToUser(m_built->session.get()).contains(refusal), qPrintable(failuresToldToUser(m_built->session.get())));
    // The elements and stored data must match the snapshot taken after the good build, so a row
    // that was accepted would also fail every later row.
    QCOMPARE(elementsOf(m_built->host()), m_builtElements);
    QCOMPARE(m_built->host().project().data, m_builtData);
}

QTEST_MAIN(TestWoodConnections)
#include "tst_woodconnections.moc"
