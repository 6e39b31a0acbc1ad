// The Sylvor-to-Eskol material map: the link file read and written in Latin-1 (names outside
// Latin-1 survive as character references), what a save keeps, bad files, the settings dialog's
// material list, merging its choices, and the part-name lists.

#include "foundation/services/Latin1XmlFile.h"
#include "model/Material.h"
#include "model/MaterialLibrary.h"
#include "model/MaterialLinkFile.h"
#include "model/MaterialMap.h"
#include "model/PartNameLists.h"
#include "model/StudyScope.h"
#include "support/FileContent.h"
#include "support/SceneBuilder.h"

#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {



struct OwnedList {
    MaterialList list;
    ~OwnedList() { clearMaterialList(list); }
};

Material *mapEntry(const QString &name, const QString &grade, bool exported = true)
{
    auto *entry = new Material(name, grade, QString(), 0);
    entry->setExported(exported);
    entry->setBound(true);
    return entry;
}

// name|grade|exported of each entry.
QStringList describe(const MaterialList &list)
{
    QStringList rows;
    for (const Material *entry : list) {
        rows << entry->userName() + QLatin1Char('|') + entry->uniqueId() + QLatin1Char('|')
                + (entry->isExported() ? QLatin1String("1") : QLatin1String("0"));
    }
    return rows;
}

QStringList names(const MaterialList &list)
{
    QStringList result;
    for (const Material *entry : list)
        result << entry->userName();
    return result;
}

} // namespace

class TestMaterialMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        StudyScope::resetCounters();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void roundTripOutsideLatin1()
    {
        const QString accented = QStringLiteral("Mélèze");
        const QString polish = QStringLiteral("Żywica");
        const QString beyondBmp = QStringLiteral("木材 ") + QString::fromUcs4(U"\U0001D538");
        OwnedList list;
        list.list << mapEntry(accented, QStringLiteral("C22")) << mapEntry(polish, QStringLiteral("GL24H"))
                  << mapEntry(beyondBmp, QStringLiteral("C24")) << mapEntry(QStringLiteral("Acier"), QString(), false)
                  << mapEntry(QStringLiteral("Sans grade"), QString()) // exported, default grade: left out
                  << mapEntry(QString(), QStringLiteral("C30"))         // no name: left out
                  << new Material(QStringLiteral("C24"), QStringLiteral("C24"), QString(), 0); // a grade
        const QString path = m_folder->filePath(QStringLiteral("link.xml"));
        QVERIFY(saveMaterialLinkFile(list.list, userFolder(), path));

        const QByteArray bytes = readFileContent(path);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Material>\n <PropMapSet"));
        QVERIFY(bytes.contains("M\xE9l\xE8ze"));
        QVERIFY(bytes.contains("&#x17b;ywica"));
        QVERIFY(bytes.contains("&#x6728;&#x6750; &#x1d538;"));
        QVERIFY(bytes.contains("  <Map>\n   <IdObject"));
        QVERIFY(!bytes.contains("Sans grade"));
        QVERIFY(!bytes.contains("C30"));

        OwnedList reread;
        QVERIFY(readMaterialMap(reread.list, userFolder(), QString(), QStringLiteral("C18"), path));
        QCOMPARE(describe(reread.list), (QStringList{accented + "|C22|1", polish + "|GL24H|1",
                                                     beyondBmp + "|C24|1", "Acier||0"}));
        for (const Material *entry : reread.list) {
            QVERIFY(entry->isBound());
            QCOMPARE(entry->defaultGrade(), QStringLiteral("C18"));
        }
        // The file says who the entries are for and which map set they belong to.
        XmlDocument document;
        QVERIFY(readXmlFile(path, document));
        const XmlElement set = document.documentElement().firstChildElement(QStringLiteral("PropMapSet"));
        QCOMPARE(set.attribute(QStringLiteral("Name")), QStringLiteral("Sylvor_Eskol"));
        QCOMPARE(set.attribute(QStringLiteral("Id")), QStringLiteral("0"));
        const XmlElement object = set.firstChildElement(QStringLiteral("Map")).firstChildElement(QStringLiteral("IdObject"));
        QCOMPARE(object.attribute(QStringLiteral("Type")), QStringLiteral("Sylvor"));
        QCOMPARE(object.attribute(QStringLiteral("Export")), QStringLiteral("True"));
    }

    void templateMapThroughTheUserFile()
    {
        OwnedList library;
        QVERIFY(readMaterialLibrary(library.list, userFolder(), QString(), false, false, QStringLiteral("C18")));
        const Material *steel = findMaterialByName(library.list, QStringLiteral("Acier"));
        QVERIFY(steel);
        QVERIFY(!steel->isExported());
        QVERIFY(steel->uniqueId().isEmpty());
        const QByteArray before = readFileContent(linkFile());
        // The user sets Douglas to the default grade (and keeps it exported), Pin to no export.
        OwnedList choices;
        choices.list << new Material(QStringLiteral("Douglas"), QString(), QString(), 0)
                     << new Material(QStringLiteral("Pin"), QStringLiteral("C22"), QString(), 0);
        choices.list.last()->setExported(false);
        mergeMaterialMap(choices.list, library.list);
        QVERIFY(saveMaterialLinkFile(library.list, userFolder()));
        QVERIFY(readFileContent(linkFile()) != before);

        OwnedList reread;
        QVERIFY(readMaterialMap(reread.list, userFolder(), QString(), QString()));
        const QStringList rows = describe(reread.list);
        QVERIFY(!names(reread.list).contains(QStringLiteral("Douglas")));
        QVERIFY(rows.contains(QStringLiteral("Pin|C22|0")));
        QVERIFY(rows.contains(QStringLiteral("Acier||0")));
        QVERIFY(rows.contains(QStringLiteral("Chêne|D30|1")));
        QCOMPARE(reread.list.size(), 9);
    }

    void mapEntriesTakeTheirGradeValues()
    {
        OwnedList list;
        auto *grade = new Material(QStringLiteral("GL24H"), QStringLiteral("GL24H"), QString(), 0);
        grade->setLibraryTable(4);
        grade->setServiceClass(1);
        grade->setInitialHumidity(0.15);
        auto *boundGrade = mapEntry(QStringLiteral("GL24H"), QStringLiteral("X")); // bound: skipped
        boundGrade->setLibraryTable(9);
        list.list << boundGrade << grade;
        const QString path = m_folder->filePath(QStringLiteral("m.xml"));
        QVERIFY(writeFileContent(path, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"
                                "<Material><PropMapSet><Map><IdTable>GL24H</IdTable>"
                                "<IdObject>Lamell\xE9</IdObject><Other/></Map>"
                                "<Map><IdObject Export=\"true\">Inconnu</IdObject><IdTable>ZZ</IdTable></Map>"
                                "</PropMapSet><PropMapSet Name=\"another\"><Map><IdObject>Deux</IdObject>"
                                "</Map></PropMapSet></Material>"));
        QVERIFY(readMaterialMap(list.list, userFolder(), QString(), QStringLiteral("C18"), path));
        // Sorted by grade first ("GL24H" < "X"), then the entries in file order.
        QCOMPARE(names(list.list), (QStringList{"GL24H", "GL24H", QStringLiteral("Lamellé"), "Inconnu", "Deux"}));
        const Material *glulam = list.list.at(2);
        QCOMPARE(glulam->libraryTable(), 4);
        QCOMPARE(glulam->serviceClass(), 1);
        QCOMPARE(glulam->initialHumidity(), 0.15);
        QVERIFY(glulam->isExported()); // no Export attribute reads as exported
        const Material *unknown = list.list.at(3);
        QVERIFY(!unknown->isExported()); // only "True" is true
        QCOMPARE(unknown->libraryTable(), 1);
        QCOMPARE(unknown->initialHumidity(), 0.12);
    }

    void badMapFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("malformed") << QByteArray("<Material><PropMapSet><Map></PropMapSet>");
        QTest::newRow("empty") << QByteArray();
    }
    void badMapFile()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Settings"))));
        QVERIFY(writeFileContent(linkFile(), content));
        OwnedList list;
        list.list << new Material(QStringLiteral("C24"), QStringLiteral("C24"), QString(), 0)
                  << new Material(QStringLiteral("C16"), QStringLiteral("C16"), QString(), 0);
        QVERIFY(!readMaterialMap(list.list, userFolder(), QString(), QString()));
        QCOMPARE(names(list.list), (QStringList{"C16", "C24"}));
        QCOMPARE(readFileContent(linkFile()), content);
        // Through the library: the library is read, the result is the map's.
        OwnedList library;
        QVERIFY(!readMaterialLibrary(library.list, userFolder(), QString(), false, false, QString()));
        QCOMPARE(library.list.size(), 66);
        QCOMPARE(readFileContent(linkFile()), content);
    }

    void failedSaveKeepsTheFile()
    {
        OwnedList list;
        list.list << mapEntry(QStringLiteral("Pin"), QStringLiteral("C22"));
        QVERIFY(!saveMaterialLinkFile(list.list, userFolder(), m_folder->filePath(QStringLiteral("no/such/folder/l.xml"))));
        // A folder in the place of the file cannot be written over.
        const QString folderPath = m_folder->filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(folderPath));
        QVERIFY(!saveMaterialLinkFile(list.list, userFolder(), folderPath));
        QVERIFY(QFileInfo(folderPath).isDir());
        QCOMPARE(describe(list.list), QStringList{"Pin|C22|1"});

        // A write cut short half-way leaves the previous file as it was, and no temporary file.
        const QString path = m_folder->filePath(QStringLiteral("kept/l.xml"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(saveMaterialLinkFile(list.list, userFolder(), path));
        const QByteArray before = readFileContent(path);
        for (int i = 0; i < 200; ++i)
            list.list << mapEntry(QStringLiteral("Essence %1").arg(i), QStringLiteral("C24"));
        rlimit previous{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 2048;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        const bool saved = saveMaterialLinkFile(list.list, userFolder(), path);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved);
        QCOMPARE(readFileContent(path), before);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 1);
    }

    void dialogMaterialList()
    {
        SceneBuilder s = scene();
        s.material(QStringLiteral("Unused"));
        s.beam().from(0, 0, 0).to(3000, 0, 0).section(80, 200).material(QStringLiteral("Pin")).add();
        s.beam().from(0, 500, 0).to(3000, 500, 0).section(80, 200).material(QStringLiteral("Douglas")).add();
        s.post().from(0, 0, 0).to(0, 0, 2500).section(100, 100).material(QStringLiteral("Douglas")).add();
        s.beam().from(0, 900, 0).to(3000, 900, 0).section(80, 200).material(QStringLiteral("Caché")).hidden().add();
        s.support().from(0, 0, -100).to(0, 0, 0).section(100, 100).material(QStringLiteral("Béton")).add();
        s.wall().from(0, 2000, 0).to(3000, 2000, 0).section(200, 2500).material(QStringLiteral("Brique")).add();
        s.line().from(0, 3000, 0).to(3000, 3000, 0).material(QStringLiteral("Trait")).add();

        OwnedList list;
        list.list << new Material(QStringLiteral("stale"), QString(), QString(), 0);
        rebuildMaterialMap(list.list, MaterialMapMode::modelMaterials, s.factory(), false, false);
        QCOMPARE(names(list.list), (QStringList{"Douglas", "Pin"}));
        rebuildMaterialMap(list.list, MaterialMapMode::modelMaterials, s.factory(), false, true);
        QCOMPARE(names(list.list), (QStringList{"Brique", "Douglas", "Pin"}));
        rebuildMaterialMap(list.list, MaterialMapMode::nothing, s.factory(), true, true);
        QVERIFY(list.list.isEmpty());
        rebuildMaterialMap(list.list, 2, s.factory(), false, false);
        QVERIFY(names(list.list).contains(QStringLiteral("Unused")));
        QVERIFY(names(list.list).contains(QStringLiteral("Caché")));
        QStringList sorted = names(list.list);
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names(list.list), sorted);

        // Each row shows its grade by the map.
        OwnedList library;
        QVERIFY(readMaterialLibrary(library.list, userFolder(), QString(), false, false, QString()));
        rebuildMaterialMap(list.list, MaterialMapMode::modelMaterials, s.factory(), false, false);
        bindMaterialsToLibrary(list.list, library.list);
        QCOMPARE(describe(list.list), (QStringList{"Douglas|C24|1", "Pin|C22|1"}));
    }

    void mergeChoices()
    {
        OwnedList target;
        target.list << mapEntry(QStringLiteral("Pin"), QStringLiteral("C22"));
        OwnedList source;
        source.list << new Material(QStringLiteral("Pin"), QStringLiteral("C30"), QStringLiteral("C18"), 0)
                    << new Material(QStringLiteral("Épicéa"), QStringLiteral("C24"), QStringLiteral("C18"), 0)
                    << new Material(QStringLiteral("Défaut"), QString(), QStringLiteral("C18"), 0)
                    << new Material(QStringLiteral("Acier"), QString(), QStringLiteral("C18"), 0);
        source.list.first()->setExported(false);
        source.list.last()->setExported(false);
        mergeMaterialMap(source.list, target.list);
        QCOMPARE(describe(target.list), (QStringList{"Pin|C30|0", QStringLiteral("Épicéa|C24|1"), "Acier||0"}));
        for (const Material *entry : target.list) {
            QVERIFY(entry->isBound());
            QVERIFY(entry->defaultGrade().isEmpty());
        }
    }

    void partNames()
    {
        SceneBuilder s = scene();
        s.beam().from(0, 0, 0).to(3000, 0, 0).section(80, 200).name(QStringLiteral("Panne")).add();
        s.beam().from(0, 500, 0).to(3000, 500, 0).section(80, 200).name(QStringLiteral("Chevron")).add();
        s.beam().from(0, 900, 0).to(3000, 900, 0).section(80, 200).name(QStringLiteral("Chevron")).add();
        s.profile(QStringLiteral("HEA 200")).from(0, 1200, 0).to(3000, 1200, 0).section(200, 190)
            .name(QStringLiteral("Poutre")).add();
        s.beam().from(0, 1500, 0).to(3000, 1500, 0).section(80, 200).name(QStringLiteral("Caché")).hidden().add();
        s.beam().from(0, 1800, 0).to(3000, 1800, 0).section(80, 200).name(QString()).add();
        s.support().from(0, 0, -100).to(0, 0, 0).section(100, 100).add();
        s.beam().from(0, 2400, 0).to(3000, 2400, 0).section(80, 200).name(QStringLiteral("Appui Libre")).add();
        s.wall().from(0, 2000, 0).to(3000, 2000, 0).section(200, 2500).name(QStringLiteral("Mur")).add();
        s.element(QStringLiteral("connector")).from(0, 0, 0).to(0, 0, 100).section(10, 10)
            .name(QStringLiteral("Tire-fond")).add();
        s.element(QStringLiteral("roof")).from(0, 0, 3000).to(3000, 0, 3000).section(100, 100)
            .name(QStringLiteral("Toit")).add();

        QStringList result{QStringLiteral("old")};
        structuralPartNames(result, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Panne", "Poutre"}));

        partNamesWithListed(result, {QStringLiteral("Sabot"), QStringLiteral("Panne")}, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Mur", "Panne", "Poutre", "Sabot"}));
        partNamesWithListed(result, {QStringLiteral("NONE")}, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Mur", "Panne", "Poutre"}));
        partNamesWithListed(result, {QStringLiteral("ALL"), QStringLiteral("ALL")}, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Mur", "Panne", "Poutre"}));
        partNamesWithListed(result, {QStringLiteral("ALL"), QStringLiteral("Sabot")}, s.factory());
        QVERIFY(result.contains(QStringLiteral("ALL")));
    }

private:
    QString userFolder() const { return m_folder->path() + QLatin1Char('/'); }
    QString linkFile() const { return m_folder->filePath(QStringLiteral("Settings/LinkSEUser.xml")); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestMaterialMap)
#include "tst_materialmap.moc"
