// Materials: the table written for a study, reading from the host, sharing, the library read
// from "MaterialEUser.xml" in both standards, binding in the three link modes and the default
// grade, and the library reload before a study.

#include "foundation/services/VersionNumber.h"
#include "model/Material.h"
#include "model/MaterialLibrary.h"
#include "model/StudyScope.h"
#include "support/FileContent.h"
#include "support/DomText.h"
#include "support/SceneBuilder.h"
#include "support/TableText.h"
#include "support/TemporaryUserFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {


// For example, prop("sProp", "LibraryName", "Praxon_Wood") gives <sProp
// Name="LibraryName">Praxon_Wood</sProp>.
QString prop(const char *tag, const QString &name, const QString &value)
{
    return QStringLiteral("<%1 Name=\"%2\">%3</%1>").arg(QLatin1String(tag), name, value);
}

// The table text of a material, the optional properties left out when empty.
QString materialXml(int id, const QString &library, const QString &table, const QString &serviceClass,
                    const QString &humidity, const QString &type, const QString &grade,
                    const QString &userName)
{
    // Fixed property order: LibraryName, LibraryTable, then ServiceClass and InitialHumidity only
    // when given, then DefinitionType "Library", MaterialType, UniqueId and UserName. A table that
    // says "Manual" cannot match this text.
    QString xml = QStringLiteral("<PropTable Id=\"%1\" Type=\"Material\">").arg(id)
        + prop("sProp", "LibraryName", library) + prop("sProp", "LibraryTable", table);
    if (!serviceClass.isEmpty())
        xml += prop("iProp", "ServiceClass", serviceClass);
    if (!humidity.isEmpty())
        xml += prop("dProp", "InitialHumidity", humidity);
    return xml + prop("sProp", "DefinitionType", "Library") + prop("sProp", "MaterialType", type)
        + prop("sProp", "UniqueId", grade) + prop("sProp", "UserName", userName) + "</PropTable>";
}




} // namespace

// Each test function starts with reset counters and a new user folder. Ids therefore start from
// the same value, and each library read sees only files the test itself writes.
class TestMaterials : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        StudyScope::resetCounters();
        m_folder = std::make_unique<TemporaryUserFolder>();
        QVERIFY(m_folder->isValid());
    }

    void studyMaterialTable()
    {
        // No grade, default grade C24. The written grade and the table's UniqueId both become C24,
        // with wood values: EC5 solid-wood table, service class 2, humidity 0.12.
        Material material(QStringLiteral("Douglas"), QString(), QStringLiteral("C24"), 0);
        QCOMPARE(material.writtenGrade(), QStringLiteral("C24"));
        QCOMPARE(tableText(material), materialXml(0, "Praxon_Wood", "WOOD_EC5_BMC_EN338_2016", "2",
                                                 "0.12", "Wood", "C24", "Douglas"));
        material.setUniqueId(QStringLiteral("GL24H"));
        // Table 0 is written as GENERIC and type 7 as GENERIC. Service class 0 and humidity 0
        // leave both optional properties out.
        material.setLibraryTable(0);
        material.setMaterialType(7);
        material.setServiceClass(0);
        material.setInitialHumidity(0.0);
        QCOMPARE(tableText(material),
                 materialXml(0, "Praxon_Wood", "GENERIC", "", "", "GENERIC", "GL24H", "Douglas"));
        XmlDocument document;
        XmlElement parent = document.createElement(QStringLiteral("m"));
        // The reference holds only the id, here 0, because the counters were reset in init.
        QVERIFY(material.writeReference(document, parent));
        QCOMPARE(canonicalChildrenXml(parent), QStringLiteral("<IdTable>0</IdTable>"));
    }

    void nonFiniteHumidityIsNotWritten_data()
    {
        QTest::addColumn<double>("humidity");
        QTest::newRow("nan") << qQNaN();
        QTest::newRow("infinite") << qInf();
    }
    void nonFiniteHumidityIsNotWritten()
    {
        QFETCH(double, humidity);
        Material material(QStringLiteral("Pin"), QStringLiteral("C22"), QString(), 0);
        material.setInitialHumidity(humidity);
        // A non-finite humidity is left out, while service class 2 and the other values stay.
        QCOMPARE(tableText(material), materialXml(0, "Praxon_Wood", "WOOD_EC5_BMC_EN338_2016", "2", "",
                                                 "Wood", "C22", "Pin"));
    }

    void tableCodes()
    {
        // Name lookups are case-sensitive: "wood_ec5_lvls" and "wood" give 0. Code 17 is GENERIC.
        QCOMPARE(libraryTableCode(QStringLiteral("WOOD_EC5_BMC_EN338_2016")), 1);
        QCOMPARE(libraryTableCode(QStringLiteral("WOOD_SIA265_BMC")), 5);
        QCOMPARE(libraryTableCode(QStringLiteral("CONCRETE_EC2")), 16);
        QCOMPARE(libraryTableCode(QStringLiteral("wood_ec5_lvls")), 0);
        QCOMPARE(libraryTableName(14), QStringLiteral("STEEL_EN10025"));
        QCOMPARE(libraryTableName(17), QStringLiteral("GENERIC"));
        QCOMPARE(materialTypeCode(QStringLiteral("Concrete")), 3);
        QCOMPARE(materialTypeCode(QStringLiteral("wood")), 0);
    }

    void readFromHost_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("studyKind");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("type");
        QTest::newRow("beam, frame") << "beam" << 0 << "C24" << int(Material::Wood);
        QTest::newRow("beam, express") << "beam" << 1 << "C24" << int(Material::Wood);
        QTest::newRow("profile, frame: steel of its code") << "profile" << 0 << "C24" << int(Material::Steel);
        QTest::newRow("profile, express: wood of the default grade") << "profile" << 1 << "C18"
                                                                      << int(Material::Wood);
    }
    void readFromHost()
    {
        QFETCH(QString, kind);
        QFETCH(int, studyKind);
        QFETCH(QString, grade);
        QFETCH(int, type);
        SceneBuilder s = scene();
        s.material(QStringLiteral("Douglas"), QStringLiteral("C24"));
        const SyElementId element = s.element(kind).from(0, 0, 0).to(3000, 0, 0).section(100, 200)
                                        .material(QStringLiteral("Douglas")).addId();
        // The fourth argument is the study kind, fed from the data rows: 0 or 1.
        Material material(QString(), QString(), QStringLiteral("C18"), studyKind);
        material.readFromHost(s.factory(), element);
        QCOMPARE(material.userName(), QStringLiteral("Douglas"));
        // A profile in kind 0 becomes Steel but keeps "C24". In kind 1 it becomes Wood with the
        // default grade C18. A beam keeps C24 in both.
        QCOMPARE(material.uniqueId(), grade);
        QCOMPARE(material.materialType(), type);
    }

    void sharing()
    {
        Material kept(QStringLiteral("Douglas"), QStringLiteral("C24"), QString(), 0);
        Material sameButLibrary(QStringLiteral("Douglas"), QStringLiteral("C24"), QStringLiteral("C18"), 1);
        sameButLibrary.setLibraryName(QStringLiteral("Other"));
        sameButLibrary.setServiceClass(1);
        sameButLibrary.setExported(false);
        // Library name, service class, exported flag, default grade and study kind differ, yet
        // kept is found. findEqual answers the kept table's pointer.
        QCOMPARE(sameButLibrary.findEqual({&kept}), static_cast<PropTable *>(&kept));
        Material otherTable(QStringLiteral("Douglas"), QStringLiteral("C24"), QString(), 0);
        otherTable.setLibraryTable(4);
        // Table, user name and material type each count: a difference in any one of them finds
        // nothing.
        QVERIFY(!otherTable.findEqual({&kept}));
        Material otherName(QStringLiteral("Pin"), QStringLiteral("C24"), QString(), 0);
        QVERIFY(!otherName.findEqual({&kept}));
        Material steel(QStringLiteral("Douglas"), QStringLiteral("C24"), QString(), 0);
        steel.setMaterialType(Material::Steel);
        QVERIFY(!steel.findEqual({&kept}));
    }

    void libraryStandards_data()
    {
        QTest::addColumn<bool>("sia");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("table");
        QTest::newRow("EC5 C14") << false << "C14" << "WOOD_EC5_BMC_EN338_2016";
        QTest::newRow("SIA C14") << true << "C14" << "WOOD_SIA265_BMC";
        QTest::newRow("EC5 GL24H") << false << "GL24H" << "WOOD_EC5_LC_EN14080";
        QTest::newRow("SIA GL24H") << true << "GL24H" << "WOOD_SIA265_LC";
        QTest::newRow("EC5 KERTO_S") << false << "KERTO_S" << "WOOD_EC5_LVLS";
        QTest::newRow("SIA KERTO_S") << true << "KERTO_S" << "WOOD_EC5_LVLS";
        QTest::newRow("EC5 S 235") << false << "S 235" << "STEEL_EN10025";
        QTest::newRow("SIA S 235") << true << "S 235" << "STEEL_EN10025";
    }
    void libraryStandards()
    {
        QFETCH(bool, sia);
        QFETCH(QString, grade);
        QFETCH(QString, table);
        MaterialList library;
        // The flag before the standard is chosen per row. Solid wood and glulam move to SIA
        // tables, while KERTO_S and S 235 keep the same table in both standards.
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), sia, false, QStringLiteral("C18")));
        // 66 grades of either standard, then the ten entries of the map template.
        QCOMPARE(int(library.size()), 76);
        const Material *entry = findMaterialByName(library, grade);
        QVERIFY(entry);
        QCOMPARE(libraryTableName(entry->libraryTable()), table);
        QCOMPARE(entry->uniqueId(), grade);
        // Library grades are not bound and carry the default grade passed to the read.
        QVERIFY(!entry->isBound());
        QCOMPARE(entry->defaultGrade(), QStringLiteral("C18"));
    }

    void libraryOrderAndSteelGrades()
    {
        MaterialList library;
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), false, false, QString()));
        // Grades sorted by id, map entries after them in file order.
        for (int i = 1; i < 66; ++i)
            QVERIFY(library.at(i - 1)->uniqueId() <= library.at(i)->uniqueId());
        QCOMPARE(library.at(66)->userName(), QStringLiteral("Chêne"));
        // Index 66 is the first map entry: bound, unlike the grades before it.
        QVERIFY(library.at(66)->isBound());
        QCOMPARE(library.back()->userName(), QStringLiteral("Acier"));
        Material *steel = findMaterialByName(library, QStringLiteral("S 355"));
        QVERIFY(steel);
        // A steel grade has no service class or humidity, and it uses the steel library name.
        QCOMPARE(tableText(*steel), materialXml(steel->id(), "Praxon_Steel", "STEEL_EN10025", "", "",
                                               "Steel", "S 355", "S 355"));
        // A map entry takes its grade's library values.
        const Material *oak = library.at(66).get();
        QCOMPARE(oak->uniqueId(), QStringLiteral("D30"));
        // The map entry takes its table from D30 rather than the wood default.
        QCOMPARE(libraryTableName(oak->libraryTable()), QStringLiteral("WOOD_EC5_BMD_EN338_2016"));
    }

    void libraryFileRules()
    {
        // Old table name, a grade before its record, a grade of the other standard, grades
        // without id or record, an unknown element, and a humidity that is no number.
        const QByteArray content =
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Material>\n"
            " <Mat Type=\"Eskol\" Id=\"EARLY\"><iProp Name=\"Bdd\">0</iProp></Mat>\n"
            " <Mat Type=\"Bdd\" Id=\"0\"><sProp Name=\"LibraryTable\">WOOD_EC5_BMR_EN14080</sProp>"
            "<sProp Name=\"LibraryName\">Praxon_Wood</sProp><sProp Name=\"LibraryStandard\">EC5</sProp>"
            "<sProp Name=\"DefinitionType\">Manual</sProp><sProp Name=\"MaterialType\">Wood</sProp></Mat>\n"
            " <Mat Type=\"Bdd\" Id=\"1\"><sProp Name=\"LibraryTable\">WOOD_SIA265_BMC</sProp>"
            "<sProp Name=\"LibraryStandard\">SIA</sProp></Mat>\n"
            " <Mat Type=\"Eskol\" Id=\"GT24\"><iProp Name=\"Bdd\">0</iProp><iProp Name=\"ServiceClass\">1</iProp>"
            "<dProp Name=\"InitialHumidity\">nan</dProp></Mat>\n"
            " <Mat Type=\"Eskol\" Id=\"SIA1\"><iProp Name=\"Bdd\">1</iProp></Mat>\n"
            " <Mat Type=\"Eskol\"><iProp Name=\"Bdd\">0</iProp></Mat>\n"
            " <Mat Type=\"Eskol\" Id=\"NOBDD\"/>\n"
            " <Other Type=\"Eskol\" Id=\"X\"><iProp Name=\"Bdd\">0</iProp></Other>\n"
            " <Mat Type=\"Custom\" Id=\"Y\"><iProp Name=\"Bdd\">0</iProp></Mat>\n"
            "</Material>\n";
        const QString path = m_folder->filePath(QStringLiteral("library.xml"));
        QVERIFY(writeFileContent(path, content));
        MaterialList library;
        // Only GT24 survives the file. EARLY comes before its record, SIA1 points to an SIA record
        // in an EC5 read, and the rest lack an id or a record, use another element name or another
        // type. The ten template entries are still added: 1 + 10.
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), false, false, QStringLiteral("C18"), path));
        QCOMPARE(int(library.size()), 1 + 10);
        Material *grade = library.front().get();
        QCOMPARE(grade->uniqueId(), QStringLiteral("GT24"));
        // The old table name is read as its newer form.
        QCOMPARE(libraryTableName(grade->libraryTable()), QStringLiteral("WOOD_EC5_BMR_EN14080_EN338_2016"));
        QVERIFY(grade->isManual());
        QCOMPARE(grade->serviceClass(), 1);
        // The humidity "nan" reads as NaN, and the table text then leaves it out.
        QVERIFY(qIsNaN(grade->initialHumidity()));
        QVERIFY(!tableText(*grade).contains(QStringLiteral("InitialHumidity")));
        QVERIFY(tableText(*grade).contains(QStringLiteral(">Manual<")));
    }

    void badLibraryFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("malformed") << QByteArray("<Material><Mat Type=\"Bdd\"></Material>");
        QTest::newRow("not xml") << QByteArray("\x01\x02 binary");
        QTest::newRow("empty") << QByteArray();
    }
    void badLibraryFile()
    {
        QFETCH(QByteArray, content);
        // The user's own (broken) library: nothing read, the map left alone, the file untouched.
        const QString settings = m_folder->filePath(QStringLiteral("Settings"));
        QVERIFY(QDir().mkpath(settings));
        const QString libraryPath = settings + QStringLiteral("/MaterialEUser.xml");
        QVERIFY(writeFileContent(libraryPath, content));
        MaterialList library;
        // A broken user library gives false and an empty list, and it does not create a link file.
        QVERIFY(!readMaterialLibrary(library, userFolder(), QString(), false, false, QStringLiteral("C18")));
        QVERIFY(library.empty());
        QCOMPARE(readFileContent(libraryPath), content);
        QVERIFY(!QFile::exists(settings + QStringLiteral("/LinkSEUser.xml")));
    }

    void missingLibraryFile()
    {
        MaterialList library;
        // An explicit path that does not exist gives false and leaves the list empty.
        QVERIFY(!readMaterialLibrary(library, userFolder(), QString(), false, false, QString(),
                                     m_folder->filePath(QStringLiteral("none.xml"))));
        QVERIFY(library.empty());
    }

    void legacyLibraryIsMoved()
    {
        QTemporaryDir legacy;
        const QByteArray content =
            "<Material><Mat Type=\"Bdd\" Id=\"0\"><sProp Name=\"LibraryTable\">WOOD_EC5_LVLS</sProp></Mat>"
            "<Mat Type=\"Eskol\" Id=\"LVL\"><iProp Name=\"Bdd\">0</iProp></Mat></Material>";
        QVERIFY(writeFileContent(legacy.filePath(QStringLiteral("MaterialEUser.xml")), content));
        MaterialList library;
        // The library is found in the legacy folder; its grade LVL comes first.
        QVERIFY(readMaterialLibrary(library, userFolder(), legacy.path(), false, false, QString()));
        QCOMPARE(library.front()->uniqueId(), QStringLiteral("LVL"));
        // The same bytes appear in the user's Settings folder.
        QCOMPARE(readFileContent(m_folder->filePath(QStringLiteral("Settings/MaterialEUser.xml"))), content);
    }

    void binding_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("defaultGrade");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("exported");
        // Modes as used below: 0 by code, 1 by map, 2 both. Each row gives name, code, default
        // grade, then the expected grade, table, bound and exported.
        QTest::newRow("code: found") << 0 << "Lamellé" << "GL24H" << "C18" << "GL24H"
                                     << "WOOD_EC5_LC_EN14080" << true << true;
        // XX is no grade, so the default C18 is taken and the entry counts as bound.
        QTest::newRow("code: not found, default grade") << 0 << "Douglas" << "XX" << "C18" << "C18"
                                                        << "WOOD_EC5_BMC_EN338_2016" << true << true;
        // With an empty code and no default grade, nothing is bound, and the table stays the wood
        // default.
        QTest::newRow("code: empty code ignores the map") << 0 << "Douglas" << "" << "" << ""
                                                          << "WOOD_EC5_BMC_EN338_2016" << false << true;
        QTest::newRow("map: by name") << 1 << "Chêne" << "XX" << "C18" << "D30"
                                      << "WOOD_EC5_BMD_EN338_2016" << true << true;
        QTest::newRow("map: named like a grade") << 1 << "GL28H" << "" << "C18" << "GL28H"
                                                 << "WOOD_EC5_LC_EN14080" << true << true;
        // Inconnu is not in the map, so the default GT24 applies and the code D40 is not looked at
        // in this mode.
        QTest::newRow("map: code ignored") << 1 << "Inconnu" << "D40" << "GT24" << "GT24"
                                           << "WOOD_EC5_BMR_EN14080_EN338_2016" << true << true;
        // The map's Acier is not exported: the grade stays empty, bound is true and exported is
        // false.
        QTest::newRow("map: not exported") << 1 << "Acier" << "S 235" << "C18" << "" << "WOOD_EC5_BMC_EN338_2016"
                                           << true << false;
        QTest::newRow("both: code first") << 2 << "Douglas" << "D40" << "C18" << "D40"
                                          << "WOOD_EC5_BMD_EN338_2016" << true << true;
        QTest::newRow("both: then the map") << 2 << "Douglas" << "XX" << "C18" << "C24"
                                            << "WOOD_EC5_BMC_EN338_2016" << true << true;
        // With no match and no usable default, the code XX stays as the grade and the entry is not
        // bound.
        QTest::newRow("nothing found, no default") << 2 << "Inconnu" << "XX" << "" << "XX"
                                                   << "WOOD_EC5_BMC_EN338_2016" << false << true;
        QTest::newRow("default grade not in library") << 2 << "Inconnu" << "XX" << "Z99" << "XX"
                                                      << "WOOD_EC5_BMC_EN338_2016" << false << true;
    }
    void binding()
    {
        QFETCH(int, mode);
        QFETCH(QString, userName);
        QFETCH(QString, code);
        QFETCH(QString, defaultGrade);
        QFETCH(QString, grade);
        QFETCH(QString, table);
        QFETCH(bool, bound);
        QFETCH(bool, exported);
        MaterialList library;
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), false, false, QStringLiteral("C18")));
        Material material(userName, code, defaultGrade, 0);
        material.bindToLibrary(library, mode);
        QCOMPARE(material.uniqueId(), grade);
        QCOMPARE(libraryTableName(material.libraryTable()), table);
        QCOMPARE(material.isBound(), bound);
        QCOMPARE(material.isExported(), exported);
        // A grade left empty is written as the default grade.
        QCOMPARE(material.writtenGrade(), grade.isEmpty() ? defaultGrade : grade);
    }

    void steelBindingTakesSteelValues()
    {
        MaterialList library;
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), false, false, QStringLiteral("C18")));
        Material material(QStringLiteral("Acier S235"), QStringLiteral("S 235"), QStringLiteral("C18"), 0);
        material.setMaterialType(Material::Steel);
        // Binding copies the steel record's values, replacing the wood defaults: steel library
        // name, steel table, and no service class or humidity.
        material.bindToLibrary(library, MaterialLinkMode::byCode);
        QCOMPARE(tableText(material), materialXml(material.id(), "Praxon_Steel", "STEEL_EN10025", "", "",
                                                 "Steel", "S 235", "Acier S235"));
    }

    void reloadBeforeStudy_data()
    {
        QTest::addColumn<bool>("swiss");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("c14Table");
        QTest::newRow("old library: template restored") << false << "6.3.1.0" << "6.2.0.0" << true
                                                        << "WOOD_EC5_BMC_EN338_2016";
        QTest::newRow("current library, unreadable: list kept") << false << "6.3.1.0" << "6.3.0.0" << false << "";
        QTest::newRow("swiss, newer program: SIA") << true << "6.3.1.0" << "6.2.0.0" << true
                                                   << "WOOD_SIA265_BMC";
        QTest::newRow("swiss, 6.3.0.0: EC5") << true << "6.3.0.0" << "6.2.0.0" << true
                                             << "WOOD_EC5_BMC_EN338_2016";
    }
    void reloadBeforeStudy()
    {
        QFETCH(bool, swiss);
        QFETCH(QString, installed);
        QFETCH(QString, stored);
        QFETCH(bool, restored);
        QFETCH(QString, c14Table);
        const QString settings = m_folder->filePath(QStringLiteral("Settings"));
        QVERIFY(QDir().mkpath(settings));
        // A user library that cannot be parsed, so only a restore can succeed.
        QVERIFY(writeFileContent(settings + QStringLiteral("/MaterialEUser.xml"), "<Material><broken></Material>"));
        MaterialList library;
        library.push_back(std::make_unique<Material>(QStringLiteral("old"), QString(), QString(), 0));
        // Five ids are taken, so the counter is above zero and a restart would be visible.
        for (int i = 0; i < 5; ++i)
            StudyScope::propTableCount.take();
        const int counter = StudyScope::propTableCount.value();
        const bool read = reloadMaterialLibrary(library, userFolder(), QString(), swiss,
                                                VersionNumber::parse(installed), VersionNumber::parse(stored));
        QCOMPARE(read, restored);
        // A library that cannot be read leaves the list and its numbering as they were.
        QCOMPARE(findMaterialByName(library, QStringLiteral("old")) != nullptr, !restored);
        if (!restored) {
            // On failure, the "old" entry and the id counter are both unchanged.
            QCOMPARE(library.size(), size_t(1));
            QCOMPARE(StudyScope::propTableCount.value(), counter);
            return;
        }
        // The numbering restarted with the reload.
        const auto lowest = std::min_element(library.cbegin(), library.cend(),
                                             [](const auto &a, const auto &b) { return a->id() < b->id(); });
        // After a reload, the lowest id is 0: numbering starts again.
        QCOMPARE((*lowest)->id(), 0);
        const Material *c14 = findMaterialByName(library, QStringLiteral("C14"));
        QVERIFY(c14);
        QCOMPARE(libraryTableName(c14->libraryTable()), c14Table);
        // C14 carries C18 as its default grade, though reloadMaterialLibrary is given no default
        // grade.
        QCOMPARE(c14->defaultGrade(), QStringLiteral("C18"));
    }

private:
    QString userFolder() const { return m_folder->path(); }

    std::unique_ptr<TemporaryUserFolder> m_folder;
};

// This file has no child-process mode, so the standard GUI-less main runs the tests directly.
QTEST_GUILESS_MAIN(TestMaterials)
#include "tst_materials.moc"
