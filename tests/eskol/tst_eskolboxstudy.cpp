// The study base: type numbers and names, identity and labels, tagging of host elements, table
// sharing and the binding of sections to the steel catalogue.

#include "catalogue/SteelSectionCatalogue.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "model/Section.h"
#include "simhost/SimHost.h"
#include "support/PlainStudy.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QTest>

namespace {

// A host with the plug-in's settings, for studies that read and write host elements.
struct HostFixture
{
    // Sandboxed registry and folders for the host's paths and the plug-in's settings.
    WindowsSandbox sandbox;
    SceneBuilder scene;
    // Process-wide configuration; the destructor releases it so each test function starts afresh.
    Configuration *configuration = nullptr;

    HostFixture()
    {
        SimHost &host = scene.host();
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
        Configuration::clearUserAttributeNameCache();
        configuration = Configuration::instance(scene.factory(),
                                                sandbox.path(QStringLiteral("Projects/House_Log.txt")));
        // The studies here are built with no project, so they reach the host through this static
        // factory. It is cleared in the destructor while the scene still exists.
        EskolBoxStudy::setSessionHostFactory(scene.factory());
    }
    ~HostFixture()
    {
        EskolBoxStudy::setSessionHostFactory(nullptr);
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
    }
    // Id list in the order given, built by the scene's factory.
    ISyAPI3DElementIDList *list(const QVector<SyElementId> &ids) const
    {
        ISyAPI3DElementIDList *elements = scene.factory()->createElementIdList();
        for (SyElementId id : ids)
            elements->append(id);
        return elements;
    }
    QString exportIds(SyElementId id) const
    {
        // Reads the attribute that tagging writes, straight from the simulated host element.
        return scene.host().element(id)->userAttributes.value(configuration->exportIdAttribute());
    }
};

} // namespace

class TestEskolBoxStudy : public QObject
{
    Q_OBJECT

private slots:
    void typeNames_data();
    void typeNames();
    void typesFromNames_data();
    void typesFromNames();
    void kindsOfStudy_data();
    void kindsOfStudy();
    void identity();
    void studyLabel_data();
    void studyLabel();
    void tagging_data();
    void tagging();
    void equalSectionsShareOneTable();
    void unresolvedLibrarySection_data();
    void unresolvedLibrarySection();
};

// Numbers 1 to 34 have names. 0, 35 and -1 fall outside and give "UnKnown".
void TestEskolBoxStudy::typeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "UnKnown";
    QTest::newRow("35") << 35 << "UnKnown";
    QTest::newRow("-1") << -1 << "UnKnown";
    QTest::newRow("1") << 1 << "GHSnowWindSeism";
    QTest::newRow("15") << 15 << "BracingWithDiaphragm";
    QTest::newRow("17") << 17 << "ETecto2D";
    QTest::newRow("21") << 21 << "Connect";
    QTest::newRow("22") << 22 << "WJntGash1";
    QTest::newRow("34") << 34 << "SJntBASEA";
}

void TestEskolBoxStudy::typeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(studyTypeName(type), name);
    const PlainStudy study(nullptr, type, 5);
    QCOMPARE(study.typeName(), name);
    // The UId is the type name, an underscore and the id: type 35 with id 5 gives "UnKnown_5".
    QCOMPARE(study.uId(), name + QStringLiteral("_5"));
}

// The reverse lookup does not mirror the names one to one. Wood-joint names such as "WJntGash1"
// give 0 although type 22 is named so. "ETecto2D" gives 16 and "Connect" gives 20, while types 17
// and 21 carry the same names. Matching is case-sensitive, so "wstrrafter" gives 0.
void TestEskolBoxStudy::typesFromNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("wood joint") << "WJntGash1" << 0;
    QTest::newRow("plate joint") << "WJntJuxtPlate" << 0;
    QTest::newRow("unknown") << "UnKnown" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lower case") << "wstrrafter" << 0;
    QTest::newRow("2D") << "ETecto2D" << 16;
    QTest::newRow("3D") << "ETecto3D" << 19;
    QTest::newRow("connection") << "Connect" << 20;
    QTest::newRow("general hypotheses") << "GHSnowWindSeism" << 1;
    QTest::newRow("diaphragm") << "BracingWithDiaphragm" << 15;
    QTest::newRow("beam-column") << "SJntBEPC" << 28;
    QTest::newRow("column base") << "SJntBASEA" << 34;
}

void TestEskolBoxStudy::typesFromNames()
{
    QFETCH(QString, name);
    QTEST(studyTypeFromName(name), "type");
    // Every name read back gives a number whose name it is.
    const int type = studyTypeFromName(name);
    // Checked only for non-zero answers, since 0 stands for any name not found. For "ETecto2D"
    // this requires type 16 to be named "ETecto2D" as well as type 17.
    if (type != 0)
        QCOMPARE(studyTypeName(type), name);
}

// By rows: 2 and 7 are single-element studies, 8 and 13 truss studies, 21 and 27 have connection
// properties, and 28 and 34 are steel connections. Kind is 3 for 16 and 19 and 1 elsewhere,
// including the out-of-range 35.
void TestEskolBoxStudy::kindsOfStudy_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("truss");
    QTest::addColumn<bool>("steel");
    QTest::addColumn<bool>("properties");
    QTest::addColumn<int>("kind");
    QTest::newRow("1") << 1 << false << false << false << false << 1;
    QTest::newRow("2") << 2 << true << false << false << false << 1;
    QTest::newRow("7") << 7 << true << false << false << false << 1;
    QTest::newRow("8") << 8 << false << true << false << false << 1;
    QTest::newRow("13") << 13 << false << true << false << false << 1;
    QTest::newRow("16") << 16 << false << false << false << false << 3;
    QTest::newRow("19") << 19 << false << false << false << false << 3;
    QTest::newRow("21") << 21 << false << false << false << true << 1;
    QTest::newRow("27") << 27 << false << false << false << true << 1;
    QTest::newRow("28") << 28 << false << false << true << false << 1;
    QTest::newRow("34") << 34 << false << false << true << false << 1;
    QTest::newRow("35") << 35 << false << false << false << false << 1;
}

void TestEskolBoxStudy::kindsOfStudy()
{
    QFETCH(int, type);
    // No project is needed: every answer checked here follows from the type number alone.
    const PlainStudy study(nullptr, type, 1);
    QTEST(study.isSingleElementExpress(), "single");
    QTEST(study.isTrussExpress(), "truss");
    QTEST(study.isSteelConnection(), "steel");
    // The free function and the member must agree for every row.
    QTEST(isSteelConnectionType(type), "steel");
    QTEST(study.hasConnectionProperties(), "properties");
    QTEST(study.studyKind(), "kind");
}

void TestEskolBoxStudy::identity()
{
    PlainStudy study(nullptr, 19, 3, QStringLiteral("Roof"), QStringLiteral("6.0"),
                     QStringLiteral("given"), QStringLiteral("3DMembers"));
    QCOMPARE(study.uId(), QStringLiteral("ETecto3D_3"));
    // Empty until set; `setIdSuffix(0)` still gives "_0", so zero is a suffix like any other.
    QCOMPARE(study.idSuffix(), QString());
    study.setIdSuffix(0);
    QCOMPARE(study.idSuffix(), QStringLiteral("_0"));
    study.setIdSuffix(12);
    QCOMPARE(study.idSuffix(), QStringLiteral("_12"));
    // Each of `<`, `>`, `"`, `:`, `/`, `\`, `|`, `?`, `*` and `&` becomes an underscore, while
    // spaces and dots stay. So "a<b>c" starts the result "a_b_c".
    study.setLabel(QStringLiteral("a<b>c\"d:e/f\\g|h?i*j&k l.m"));
    QCOMPARE(study.label(), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k l.m"));
    // The UId and host key are taken as they are.
    study.setUId(QStringLiteral("ETecto3D_3_1: x"));
    QCOMPARE(study.uId(), QStringLiteral("ETecto3D_3_1: x"));
    study.setHostKey(QStringLiteral("K/1"));
    QCOMPARE(study.hostKey(), QStringLiteral("K/1"));
    // Without a stored connection document the text is empty.
    QCOMPARE(study.readStoredDocument(), QString());
    HostXYZ out{};
    const HostXYZ point{1, 2, 3};
    // With false, the answer's x and the output's z both equal the input point's coordinates.
    const HostXYZ answer = study.toStudyPlane(out, point, false);
    QCOMPARE(answer.x, 1.0);
    QCOMPARE(out.z, 3.0);
}

// A subgroup shared by all elements wins, even a non-empty one that differs from the group.
// Failing that, a shared group is used, and an empty shared subgroup also falls back to it.
// Otherwise the given label is kept after being made safe, so "Truss: A/B" becomes "Truss_ A_B".
// For ids 10, 20 and 30 the id is 60, shown as " (60)".
void TestEskolBoxStudy::studyLabel_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("subgroups");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("shared subgroup") << QStringList{"G1", "G2", "G3"} << QStringList{"Roof A", "Roof A", "Roof A"}
                                     << "Frame" << "Roof A (60)";
    QTest::newRow("subgroup wins") << QStringList{"G", "G", "G"} << QStringList{"S", "S", "S"} << "Frame"
                                   << "S (60)";
    QTest::newRow("shared group") << QStringList{"Hall", "Hall", "Hall"} << QStringList{"a", "b", "a"}
                                  << "Frame" << "Hall (60)";
    QTest::newRow("empty shared subgroup") << QStringList{"Hall", "Hall", "Hall"} << QStringList{"", "", ""}
                                           << "Frame" << "Hall (60)";
    QTest::newRow("nothing shared") << QStringList{"A", "B", "A"} << QStringList{"a", "a", "b"}
                                    << "Truss: A/B" << "Truss_ A_B (60)";
    QTest::newRow("late difference") << QStringList{"A", "A", "B"} << QStringList{"", "", ""} << "L"
                                     << "L (60)";
    QTest::newRow("names made safe") << QStringList{"x", "y", "z"} << QStringList{"R|1", "R|1", "R|1"} << "L"
                                     << "R_1 (60)";
}

void TestEskolBoxStudy::studyLabel()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, subgroups);
    QFETCH(QString, label);
    HostFixture f;
    for (int i = 0; i < groups.size(); ++i) {
        // Ids 10, 20 and 30, one metre apart along y, each with the row's group and subgroup.
        f.scene.beam().id(10 * (i + 1)).from(0, i * 1000.0, 0).to(3000, i * 1000.0, 0).section(80, 200)
            .group(groups.at(i)).subgroup(subgroups.at(i)).add();
    }
    PlainStudy study(nullptr, 19, 1, label);
    study.buildStudyLabel(f.list({10, 20, 30}));
    QTEST(study.label(), "expected");
    QCOMPARE(study.id(), quint64(60));
    QCOMPARE(study.uId(), QStringLiteral("ETecto3D_60"));

    // An empty list keeps the label and gives the id 0.
    study.buildStudyLabel(f.list({}));
    QTEST(study.label(), "expected");
    QCOMPARE(study.id(), quint64(0));
    QCOMPARE(study.uId(), QStringLiteral("ETecto3D_0"));
}

// The export-id attribute is a list separated by ';'. The study appends its UId "ETecto3D_7" and
// drops empty parts when it rewrites the value. When the UId is already a whole part, the value is
// left exactly as it was. Matching is exact, so "etecto3d_7" and "ETecto3D_70" do not count.
void TestEskolBoxStudy::tagging_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("untagged") << "" << "ETecto3D_7";
    QTest::newRow("empty parts dropped") << ";A;;B" << "A;B;ETecto3D_7";
    QTest::newRow("already tagged, left as it is") << ";A;;ETecto3D_7;" << ";A;;ETecto3D_7;";
    QTest::newRow("case matters") << "etecto3d_7" << "etecto3d_7;ETecto3D_7";
    QTest::newRow("longer name is another") << "ETecto3D_70" << "ETecto3D_70;ETecto3D_7";
}

void TestEskolBoxStudy::tagging()
{
    QFETCH(QString, before);
    HostFixture f;
    const int attribute = f.configuration->exportIdAttribute();
    f.scene.beam().id(5).from(0, 0, 0).to(3000, 0, 0).section(80, 200).attribute(attribute, before).add();
    f.scene.beam().id(6).from(0, 500, 0).to(3000, 500, 0).section(80, 200).attribute(attribute, before).add();
    PlainStudy study(nullptr, 19, 7);
    // An empty list tags nothing and leaves the attribute unchanged.
    QCOMPARE(study.tagHostElements(f.list({})), 0);
    QCOMPARE(f.exportIds(5), before);
    study.studyElements()->append(5);
    study.studyElements()->append(6);
    // Counts elements handled, so a second pass still answers 2 while writing nothing new.
    QCOMPARE(study.tagStudyElements(), 2);
    QTEST(f.exportIds(5), "after");
    QTEST(f.exportIds(6), "after");
    // Tagging again changes nothing.
    QCOMPARE(study.tagStudyElements(), 2);
    QTEST(f.exportIds(5), "after");
}

void TestEskolBoxStudy::equalSectionsShareOneTable()
{
    HostFixture f;
    // Elements 1 and 2 share profile and dimensions but differ in length; element 3 has another
    // profile.
    f.scene.profile(QStringLiteral("HEA 200")).id(1).from(0, 0, 0).to(3000, 0, 0).section(200, 190).add();
    f.scene.profile(QStringLiteral("HEA 200")).id(2).from(0, 900, 0).to(5000, 900, 0).section(200, 190).add();
    f.scene.profile(QStringLiteral("HEA 220")).id(3).from(0, 1800, 0).to(5000, 1800, 0).section(220, 210).add();
    PlainStudy study(nullptr, 19, 1);
    PropTable *first = study.addPropTable(std::make_unique<Section>(0), 1);
    PropTable *second = study.addPropTable(std::make_unique<Section>(0), 2);
    PropTable *other = study.addPropTable(std::make_unique<Section>(0), 3);
    // Equal sections give back the table already added, so 3 elements need only 2 tables. These
    // are numbered 0 and 1 in the order they were created.
    QCOMPARE(second, first);
    QVERIFY(other != first);
    QCOMPARE(study.propTables().size(), 2);
    QCOMPARE(first->id(), 0);
    QCOMPARE(other->id(), 1);
}

void TestEskolBoxStudy::unresolvedLibrarySection_data()
{
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<bool>("unknown");
    QTest::newRow("all in the catalogue") << QStringList{"HEA 200", "IPE 300"} << false;
    QTest::newRow("one unknown among several") << QStringList{"HEA 200", "QQQ 123", "IPE 300"} << true;
    QTest::newRow("no library section") << QStringList() << false;
}

void TestEskolBoxStudy::unresolvedLibrarySection()
{
    QFETCH(QStringList, profiles);
    HostFixture f;
    // A rectangular section is never looked up.
    f.scene.beam().id(100).from(0, 0, 0).to(3000, 0, 0).section(80, 200).add();
    PlainStudy study(nullptr, 19, 1);
    study.addPropTable(std::make_unique<Section>(0), 100);
    for (int i = 0; i < profiles.size(); ++i) {
        // Profile elements take ids 1, 2 and so on, placed 1000 apart along y.
        const SyElementId id = SyElementId(i + 1);
        f.scene.profile(profiles.at(i)).id(id).from(0, 1000.0 * id, 0).to(3000, 1000.0 * id, 0)
            .section(200, 200).add();
        study.addPropTable(std::make_unique<Section>(0), id);
    }
    // The section map is loaded before the catalogue list is read.
    QVERIFY(loadSteelSectionMap());
    SteelSectionList catalogue;
    QVERIFY(loadSteelSections(catalogue));
    // Binding succeeds even when one profile is missing from the catalogue; that case is only
    // flagged by `steelProfileUnknown`.
    QVERIFY(study.setSteelSections(catalogue));
    QTEST(study.steelProfileUnknown(), "unknown");
    // Every resolvable profile was resolved, also after an unknown one.
    for (PropTable *table : study.propTables()) {
        const auto *section = dynamic_cast<const Section *>(table);
        // "QQQ 123" is skipped since it cannot resolve. Every other library profile must be bound,
        // including one after the unknown.
        if (section && section->sectionType() == Section::LibraryProfile && section->name() != "QQQ 123")
            QVERIFY2(section->libraryProfile(), qPrintable(section->name()));
    }
}

QTEST_MAIN(TestEskolBoxStudy)
#include "tst_eskolboxstudy.moc"
