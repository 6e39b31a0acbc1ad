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
#include "support/TemporaryUserFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {



// A list that owns the given entries, in order.
template <typename... Entries>
MaterialList listOf(Entries... entries)
{
    // The fold expression over the comma operator pushes the arguments left to right, so the list
    // keeps call order. Each entry is moved in because unique pointers cannot be copied.
    MaterialList list;
    (list.push_back(std::move(entries)), ...);
    return list;
}

// A plain entry: the third constructor argument, the default grade, is left empty and the fourth
// is 0. No flags are set here, unlike mapEntry.
std::unique_ptr<Material> material(const QString &name, const QString &grade)
{
    return std::make_unique<Material>(name, grade, QString(), 0);
}

// An entry shaped like one readMaterialMap produces: always marked bound, and exported unless the
// caller passes false. Comparisons with a reread list then see the same flags.
std::unique_ptr<Material> mapEntry(const QString &name, const QString &grade, bool exported = true)
{
    auto entry = material(name, grade);
    entry->setExported(exported);
    entry->setBound(true);
    return entry;
}

// name|grade|exported of each entry.
QStringList describe(const MaterialList &list)
{
    // One row per entry, such as "Pin|C22|1". An entry with no grade gives "Acier||0", so the rows
    // tell an empty grade apart from one filled in from a default.
    QStringList rows;
    for (const auto &entry : list) {
        rows << entry->userName() + QLatin1Char('|') + entry->uniqueId() + QLatin1Char('|')
                + (entry->isExported() ? QLatin1String("1") : QLatin1String("0"));
    }
    return rows;
}

// User names in list order, with no sorting, so tests can check the order the code under test
// left.
QStringList names(const MaterialList &list)
{
    QStringList result;
    for (const auto &entry : list)
        result << entry->userName();
    return result;
}

// main checks this variable before running any test; writtenBytesDoNotDependOnTheHashSeed sets it
// in each child process it starts.
const char sampleFileVariable[] = "VANTREL_SAMPLE_FILE";

// A link file and a document whose elements carry many attributes, set out of alphabetical
// order: the kind of content whose order a hash would scramble.
bool writeSampleFile(const QString &path)
{
    // Forty entries. Those with i divisible by 3 (0, 3, 6, …) get no grade, and those with i
    // divisible by 5 are not exported, so the written bytes cover the Export flag and the
    // left-out-grade rule. For example, i = 38 gives C24, exported.
    MaterialList list;
    for (int i = 0; i < 40; ++i)
        list.push_back(mapEntry(QStringLiteral("Essence %1").arg(i), i % 3 ? QStringLiteral("C24") : QString(), i % 5 != 0));
    // An empty user folder is passed; only the path decides where the file goes.
    if (!saveMaterialLinkFile(list, QString(), path))
        return false;
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("Sample"));
    document.appendChild(root);
    for (int i = 0; i < 20; ++i) {
        XmlElement element = document.createElement(QStringLiteral("Member"));
        // Ten attributes set in an order that is not alphabetical. The test expects them back in
        // exactly this order, beginning Id, Name, Color, Zeta.
        for (const char *name : {"Id", "Name", "Color", "Zeta", "Alpha", "Mid", "Beta", "Omega", "Gamma", "Delta"})
            element.setAttribute(QLatin1String(name), QString::number(i) + QLatin1String(name));
        root.appendChild(element);
    }
    // The second file sits next to the link file with a ".doc" suffix. The test reads both and
    // compares them together.
    return saveLatin1XmlFile(path + QStringLiteral(".doc"), document);
}

} // namespace

// Each test function starts from reset counters and a new temporary user folder made in init, so
// files and numbering from one test do not carry into the next.
class TestMaterialMap : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Reset first, so any counter shared by all tests, such as the one behind material ids,
        // starts from the same value in every test function.
        StudyScope::resetCounters();
        // Replacing the pointer gives every test function its own folder; userFolder() and
        // linkFile() both point into it.
        m_folder = std::make_unique<TemporaryUserFolder>();
        QVERIFY(m_folder->isValid());
    }

    void roundTripOutsideLatin1()
    {
        const QString accented = QStringLiteral("Mélèze");
        const QString polish = QStringLiteral("Żywica");
        // U+1D538 lies outside the Basic Multilingual Plane, so QString holds it as a surrogate
        // pair. The check below expects one reference, &#x1d538;, not two.
        const QString beyondBmp = QStringLiteral("木材 ") + QString::fromUcs4(U"\U0001D538");
        // Seven entries, of which only the first four come back. "Sans grade" is exported with an
        // empty grade, the nameless one has no name, and the last, built with material() and so
        // never marked bound, is absent from the reread rows.
        const MaterialList list = listOf(
            mapEntry(accented, QStringLiteral("C22")), mapEntry(polish, QStringLiteral("GL24H")),
            mapEntry(beyondBmp, QStringLiteral("C24")), mapEntry(QStringLiteral("Acier"), QString(), false),
            mapEntry(QStringLiteral("Sans grade"), QString()), // exported, default grade: left out
            mapEntry(QString(), QStringLiteral("C30")),         // no name: left out
            material(QStringLiteral("C24"), QStringLiteral("C24"))); // a grade
        const QString path = m_folder->filePath(QStringLiteral("link.xml"));
        QVERIFY(saveMaterialLinkFile(list, userFolder(), path));

        const QByteArray bytes = readFileContent(path);
        // The exact start of the file: the Latin-1 declaration, then one more space of indent for
        // each level.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Material>\n <PropMapSet"));
        // é and è exist in Latin-1, so they are written as the single bytes 0xE9 and 0xE8 rather
        // than as references.
        QVERIFY(bytes.contains("M\xE9l\xE8ze"));
        // Ż (U+017B) is outside Latin-1, so it becomes a character reference with lower-case hex
        // digits.
        QVERIFY(bytes.contains("&#x17b;ywica"));
        QVERIFY(bytes.contains("&#x6728;&#x6750; &#x1d538;"));
        // Map is indented by two spaces and IdObject by three, one level below PropMapSet.
        QVERIFY(bytes.contains("  <Map>\n   <IdObject"));
        QVERIFY(!bytes.contains("Sans grade"));
        QVERIFY(!bytes.contains("C30"));

        MaterialList reread;
        // Reread with default grade "C18". "Acier" still comes back with an empty grade: the
        // default is kept separately in defaultGrade() and is not written into uniqueId().
        QVERIFY(readMaterialMap(reread, userFolder(), QString(), QStringLiteral("C18"), path));
        QCOMPARE(describe(reread), (QStringList{accented + "|C22|1", polish + "|GL24H|1",
                                                     beyondBmp + "|C24|1", "Acier||0"}));
        for (const auto &entry : reread) {
            QVERIFY(entry->isBound());
            QCOMPARE(entry->defaultGrade(), QStringLiteral("C18"));
        }
        // The file says who the entries are for and which map set they belong to.
        XmlDocument document;
        QVERIFY(readXmlFile(path, document));
        // The written PropMapSet carries Name "Sylvor_Eskol" and Id "0", and each IdObject carries
        // Type "Sylvor" and Export "True" with a capital T.
        const XmlElement set = document.documentElement().firstChildElement(QStringLiteral("PropMapSet"));
        QCOMPARE(set.attribute(QStringLiteral("Name")), QStringLiteral("Sylvor_Eskol"));
        QCOMPARE(set.attribute(QStringLiteral("Id")), QStringLiteral("0"));
        const XmlElement object = set.firstChildElement(QStringLiteral("Map")).firstChildElement(QStringLiteral("IdObject"));
        QCOMPARE(object.attribute(QStringLiteral("Type")), QStringLiteral("Sylvor"));
        QCOMPARE(object.attribute(QStringLiteral("Export")), QStringLiteral("True"));
    }

    void templateMapThroughTheUserFile()
    {
        MaterialList library;
        // With no user file in the new folder, the library holds the template map entries. Among
        // them "Acier" is not exported and has no grade.
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), false, false, QStringLiteral("C18")));
        const Material *steel = findMaterialByName(library, QStringLiteral("Acier"));
        QVERIFY(steel);
        QVERIFY(!steel->isExported());
        QVERIFY(steel->uniqueId().isEmpty());
        // Bytes before the save, used to prove that the save below changes the link file.
        const QByteArray before = readFileContent(linkFile());
        // The user sets Douglas to the default grade (and keeps it exported), Pin to no export.
        const MaterialList choices
            = listOf(material(QStringLiteral("Douglas"), QString()), material(QStringLiteral("Pin"), QStringLiteral("C22")));
        // The list itself is const, but only the pointers are; the Material they point to can
        // still be changed.
        choices.back()->setExported(false);
        // "Douglas" becomes exported with an empty grade, which the save leaves out. "Pin" takes
        // C22 and is not exported.
        mergeMaterialMap(choices, library);
        QVERIFY(saveMaterialLinkFile(library, userFolder()));
        QVERIFY(readFileContent(linkFile()) != before);

        MaterialList reread;
        // With no explicit path, the map is read back from Settings/LinkSEUser.xml in the user
        // folder.
        QVERIFY(readMaterialMap(reread, userFolder(), QString(), QString()));
        const QStringList rows = describe(reread);
        QVERIFY(!names(reread).contains(QStringLiteral("Douglas")));
        QVERIFY(rows.contains(QStringLiteral("Pin|C22|0")));
        QVERIFY(rows.contains(QStringLiteral("Acier||0")));
        QVERIFY(rows.contains(QStringLiteral("Chêne|D30|1")));
        // The exact count makes sure the merge and save add or drop nothing beyond "Douglas".
        QCOMPARE(int(reread.size()), 9);
    }

    void mapEntriesTakeTheirGradeValues()
    {
        // A grade entry, not bound, holding library values: table 4, service class 1, humidity
        // 0.15. Map entries that name GL24H should take these values.
        auto grade = material(QStringLiteral("GL24H"), QStringLiteral("GL24H"));
        grade->setLibraryTable(4);
        grade->setServiceClass(1);
        grade->setInitialHumidity(0.15);
        // A bound entry named like the grade, with table 9. It is skipped when grade values are
        // looked up, so "Lamellé" gets table 4, not 9.
        auto boundGrade = mapEntry(QStringLiteral("GL24H"), QStringLiteral("X")); // bound: skipped
        boundGrade->setLibraryTable(9);
        MaterialList list = listOf(std::move(boundGrade), std::move(grade));
        const QString path = m_folder->filePath(QStringLiteral("m.xml"));
        // The file puts IdTable before IdObject and adds an extra element. It writes Export="true"
        // in lower case, uses the unknown grade ZZ, and has a second PropMapSet named "another",
        // whose entry "Deux" is also read.
        QVERIFY(writeFileContent(path, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"
                                "<Material><PropMapSet><Map><IdTable>GL24H</IdTable>"
                                "<IdObject>Lamell\xE9</IdObject><Other/></Map>"
                                "<Map><IdObject Export=\"true\">Inconnu</IdObject><IdTable>ZZ</IdTable></Map>"
                                "</PropMapSet><PropMapSet Name=\"another\"><Map><IdObject>Deux</IdObject>"
                                "</Map></PropMapSet></Material>"));
        QVERIFY(readMaterialMap(list, userFolder(), QString(), QStringLiteral("C18"), path));
        // Sorted by grade first ("GL24H" < "X"), then the entries in file order.
        QCOMPARE(names(list), (QStringList{"GL24H", "GL24H", QStringLiteral("Lamellé"), "Inconnu", "Deux"}));
        // Index 2 is "Lamellé": the two existing entries sort first, by grade, and the file
        // entries follow in file order.
        const Material *glulam = list.at(2).get();
        QCOMPARE(glulam->libraryTable(), 4);
        QCOMPARE(glulam->serviceClass(), 1);
        QCOMPARE(glulam->initialHumidity(), 0.15);
        QVERIFY(glulam->isExported()); // no Export attribute reads as exported
        const Material *unknown = list.at(3).get();
        // Lower-case "true" reads as not exported, while a missing Export attribute reads as
        // exported.
        QVERIFY(!unknown->isExported()); // only "True" is true
        // Grade ZZ is not in the list, so the entry gets table 1 and humidity 0.12 rather than
        // values copied from a grade.
        QCOMPARE(unknown->libraryTable(), 1);
        QCOMPARE(unknown->initialHumidity(), 0.12);
    }

    // 40,000 entries over a few grades read in about four times the time of 10,000: each entry
    // finds its grade's values through one look-up, not a search of everything read before it
    // (which took 13 s for 40,000 and grows sixteenfold).
    void largeMapReadsInLinearTime()
    {
        // timedRead answers -1 when the file cannot be written, the read fails, or the result is
        // wrong, so a fast but incomplete read cannot pass.
        const qint64 tenThousand = timedRead(10000);
        const qint64 fortyThousand = timedRead(40000);
        QVERIFY2(tenThousand >= 0 && fortyThousand >= 0, "the map is read whole, with the grades' values");
        // Linear growth gives about 4×, and a search through all earlier entries gives about 16×;
        // the bound of 8 lies between them. The 50 ms floor keeps a very fast first read from
        // making the bound too tight: 20 ms for 10,000 still allows 400 ms. The 60 s cap limits
        // the absolute time.
        QVERIFY2(fortyThousand < 8 * std::max<qint64>(tenThousand, 50) && fortyThousand < 60000,
                 qPrintable(QStringLiteral("10000: %1 ms, 40000: %2 ms").arg(tenThousand).arg(fortyThousand)));
    }

    // The same content written by two processes with different hash seeds gives the same bytes.
    void writtenBytesDoNotDependOnTheHashSeed()
    {
        QList<QByteArray> written;
        // Three seeds: equal bytes across all three show the output does not follow hash order.
        for (const char *seed : {"1", "2", "77"}) {
            const QString path = m_folder->filePath(QStringLiteral("seed%1.xml").arg(QLatin1String(seed)));
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Qt reads QT_HASH_SEED at start-up to fix the seed of its hashes, so each child
            // hashes differently.
            environment.insert(QStringLiteral("QT_HASH_SEED"), QLatin1String(seed));
            environment.insert(QLatin1String(sampleFileVariable), path);
            child.setProcessEnvironment(environment);
            // The same test executable is started with no arguments. main sees the sample
            // variable, writes the two files and exits with 0 or 1 without running tests.
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            // The link file and the ".doc" document are joined, so one comparison covers both.
            written << readFileContent(path) + readFileContent(path + QStringLiteral(".doc"));
        }
        // The attributes appear in the order they were set, not sorted and not in hash order.
        QVERIFY(written.first().contains("<Member Id=\"0Id\" Name=\"0Name\" Color=\"0Color\" Zeta=\"0Zeta\""));
        // Entry 38 is written: 38 % 3 = 2 gives grade C24, and 38 % 5 = 3 makes it exported.
        QVERIFY(written.first().contains("Essence 38"));
        QCOMPARE(written.at(1), written.first());
        QCOMPARE(written.at(2), written.first());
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
        // The Settings folder is created first, because writeFileContent writes to linkFile()
        // inside it.
        QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Settings"))));
        QVERIFY(writeFileContent(linkFile(), content));
        MaterialList list
            = listOf(material(QStringLiteral("C24"), QStringLiteral("C24")), material(QStringLiteral("C16"), QStringLiteral("C16")));
        // The read fails, but the list is still sorted: C24 and C16 come out as C16, C24.
        QVERIFY(!readMaterialMap(list, userFolder(), QString(), QString()));
        QCOMPARE(names(list), (QStringList{"C16", "C24"}));
        // A failed read must not rewrite or replace the user's file.
        QCOMPARE(readFileContent(linkFile()), content);
        // Through the library: the library is read, the result is the map's.
        MaterialList library;
        // readMaterialLibrary still loads all 66 grades but returns false, taking its result from
        // the broken map.
        QVERIFY(!readMaterialLibrary(library, userFolder(), QString(), false, false, QString()));
        QCOMPARE(int(library.size()), 66);
        QCOMPARE(readFileContent(linkFile()), content);
    }

    void failedSaveKeepsTheFile()
    {
        MaterialList list = listOf(mapEntry(QStringLiteral("Pin"), QStringLiteral("C22")));
        // The parent folders do not exist, so the save fails.
        QVERIFY(!saveMaterialLinkFile(list, userFolder(), m_folder->filePath(QStringLiteral("no/such/folder/l.xml"))));
        // A folder in the place of the file cannot be written over.
        const QString folderPath = m_folder->filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(folderPath));
        // A directory sits at the target path. The save fails and the directory stays a directory.
        QVERIFY(!saveMaterialLinkFile(list, userFolder(), folderPath));
        QVERIFY(QFileInfo(folderPath).isDir());
        // A failed save leaves the list's entries and flags unchanged.
        QCOMPARE(describe(list), QStringList{"Pin|C22|1"});

        // A write cut short half-way leaves the previous file as it was, and no temporary file.
        const QString path = m_folder->filePath(QStringLiteral("kept/l.xml"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // A first save that succeeds, whose bytes must survive the failing one below.
        QVERIFY(saveMaterialLinkFile(list, userFolder(), path));
        const QByteArray before = readFileContent(path);
        // Two hundred more entries push the file past the 2048-byte limit set next.
        for (int i = 0; i < 200; ++i)
            list.push_back(mapEntry(QStringLiteral("Essence %1").arg(i), QStringLiteral("C24")));
        rlimit previous{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
        // Writing past RLIMIT_FSIZE sends SIGXFSZ, which would end the process. With the signal
        // ignored, the write fails with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 2048;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        // The limit covers every file this process writes, so the earlier limit and signal handler
        // are restored right after this single save.
        const bool saved = saveMaterialLinkFile(list, userFolder(), path);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
        // Checked only after restoring, since a failing QVERIFY returns from the test at once and
        // would leave the limit in place.
        QVERIFY(!saved);
        QCOMPARE(readFileContent(path), before);
        // Exactly one file remains in the folder: the earlier file, with no temporary file left
        // behind.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 1);
    }

    void dialogMaterialList()
    {
        SceneBuilder s = scene();
        // The scene includes a material no element uses, one used only by a hidden beam, and ones
        // used by a support, a wall and a line. These cases show what each mode and flag lets into
        // the list.
        s.material(QStringLiteral("Unused"));
        s.beam().from(0, 0, 0).to(3000, 0, 0).section(80, 200).material(QStringLiteral("Pin")).add();
        s.beam().from(0, 500, 0).to(3000, 500, 0).section(80, 200).material(QStringLiteral("Douglas")).add();
        s.post().from(0, 0, 0).to(0, 0, 2500).section(100, 100).material(QStringLiteral("Douglas")).add();
        s.beam().from(0, 900, 0).to(3000, 900, 0).section(80, 200).material(QStringLiteral("Caché")).hidden().add();
        s.support().from(0, 0, -100).to(0, 0, 0).section(100, 100).material(QStringLiteral("Béton")).add();
        s.wall().from(0, 2000, 0).to(3000, 2000, 0).section(200, 2500).material(QStringLiteral("Brique")).add();
        s.line().from(0, 3000, 0).to(3000, 3000, 0).material(QStringLiteral("Trait")).add();

        MaterialList list = listOf(material(QStringLiteral("stale"), QString()));
        // In this mode with both flags false, the list holds only the visible beams' and post's
        // materials, sorted and each once. "Douglas" appears once although two elements use it,
        // and "stale" is dropped.
        rebuildMaterialMap(list, MaterialMapMode::modelMaterials, s.factory(), false, false);
        QCOMPARE(names(list), (QStringList{"Douglas", "Pin"}));
        // With the last flag true, the wall's "Brique" joins; "Béton" and "Trait" still do not.
        rebuildMaterialMap(list, MaterialMapMode::modelMaterials, s.factory(), false, true);
        QCOMPARE(names(list), (QStringList{"Brique", "Douglas", "Pin"}));
        // This mode empties the list even with both flags true.
        rebuildMaterialMap(list, MaterialMapMode::nothing, s.factory(), true, true);
        QVERIFY(list.empty());
        // Mode 2 also lists the unused material and the hidden beam's material, and the result is
        // still sorted.
        rebuildMaterialMap(list, 2, s.factory(), false, false);
        QVERIFY(names(list).contains(QStringLiteral("Unused")));
        QVERIFY(names(list).contains(QStringLiteral("Caché")));
        QStringList sorted = names(list);
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names(list), sorted);

        // Each row shows its grade by the map.
        MaterialList library;
        QVERIFY(readMaterialLibrary(library, userFolder(), QString(), false, false, QString()));
        rebuildMaterialMap(list, MaterialMapMode::modelMaterials, s.factory(), false, false);
        // Binding fills each row from the template map: Douglas maps to C24 and Pin to C22.
        bindMaterialsToLibrary(list, library);
        QCOMPARE(describe(list), (QStringList{"Douglas|C24|1", "Pin|C22|1"}));
    }

    void mergeChoices()
    {
        // The target already holds Pin, bound, with C22.
        MaterialList target = listOf(mapEntry(QStringLiteral("Pin"), QStringLiteral("C22")));
        const auto choice = [](const QString &name, const QString &grade) {
            return std::make_unique<Material>(name, grade, QStringLiteral("C18"), 0);
        };
        // Pin changes to C30 and is not exported, Épicéa is new, Défaut is exported with an empty
        // grade, and Acier has an empty grade and is not exported.
        const MaterialList source = listOf(choice(QStringLiteral("Pin"), QStringLiteral("C30")),
                                           choice(QStringLiteral("Épicéa"), QStringLiteral("C24")),
                                           choice(QStringLiteral("Défaut"), QString()),
                                           choice(QStringLiteral("Acier"), QString()));
        source.front()->setExported(false);
        source.back()->setExported(false);
        // Pin is updated in place, Épicéa and Acier are added after it in source order, and Défaut
        // is dropped, as an exported entry with no grade.
        mergeMaterialMap(source, target);
        QCOMPARE(describe(target), (QStringList{"Pin|C30|0", QStringLiteral("Épicéa|C24|1"), "Acier||0"}));
        for (const auto &entry : target) {
            QVERIFY(entry->isBound());
            // The sources' default grade "C18" is not carried into the target.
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
        // "old" is replaced, not kept. The duplicate "Chevron" appears once and the list is
        // sorted. The hidden beam, the nameless beam, the support, the wall, the connector, the
        // roof and the beam named "Appui Libre" are left out.
        structuralPartNames(result, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Panne", "Poutre"}));

        // The wall's "Mur" now counts. "Sabot" is added, and "Panne", already present, stays
        // single.
        partNamesWithListed(result, {QStringLiteral("Sabot"), QStringLiteral("Panne")}, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Mur", "Panne", "Poutre", "Sabot"}));
        // "NONE" adds nothing and is not kept as a name.
        partNamesWithListed(result, {QStringLiteral("NONE")}, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Mur", "Panne", "Poutre"}));
        // "ALL", even given twice, adds no entry of its own.
        partNamesWithListed(result, {QStringLiteral("ALL"), QStringLiteral("ALL")}, s.factory());
        QCOMPARE(result, (QStringList{"Chevron", "Mur", "Panne", "Poutre"}));
        // When another name comes with it, "ALL" is kept as a literal name.
        partNamesWithListed(result, {QStringLiteral("ALL"), QStringLiteral("Sabot")}, s.factory());
        QVERIFY(result.contains(QStringLiteral("ALL")));
    }

private:
    // Reads a map of that many entries over four grades and answers the milliseconds it took.
    qint64 timedRead(int entries)
    {
        // Four grades used in turn, so entry i takes grade i % 4.
        const QStringList grades{QStringLiteral("C18"), QStringLiteral("C24"), QStringLiteral("GL24H"), QStringLiteral("D30")};
        QByteArray content = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Material><PropMapSet Name=\"Sylvor_Eskol\" Id=\"0\">";
        // About 120 bytes per entry, so the buffer is rarely regrown while the content is built.
        content.reserve(entries * 120);
        for (int i = 0; i < entries; ++i) {
            content += "<Map><IdObject Type=\"Sylvor\" Export=\"True\">Essence " + QByteArray::number(i)
                + "</IdObject><IdTable>" + grades.at(i % grades.size()).toLatin1() + "</IdTable></Map>";
        }
        content += "</PropMapSet></Material>\n";
        const QString path = m_folder->filePath(QStringLiteral("large%1.xml").arg(entries));
        if (!writeFileContent(path, content))
            return -1;
        MaterialList list;
        // Grade g gets table g + 2, so the table alone shows which grade an entry took: D30 gives
        // 5.
        for (int g = 0; g < grades.size(); ++g) {
            list.push_back(material(grades.at(g), grades.at(g)));
            list.back()->setLibraryTable(g + 2);
        }
        QElapsedTimer timer;
        timer.start();
        const bool read = readMaterialMap(list, userFolder(), QString(), QStringLiteral("C18"), path);
        const qint64 elapsed = timer.elapsed();
        // Every entry is there, the last one with its grade's values (D30 is the fourth grade).
        const Material *last = list.back().get();
        // No QVERIFY here, because its early return only works in void functions. The list must
        // hold all entries plus the 4 grades, and the last must be the last file entry. For 10,000
        // entries, 9999 % 4 = 3 gives D30 and table 5.
        if (!read || int(list.size()) != entries + grades.size()
            || last->userName() != QStringLiteral("Essence %1").arg(entries - 1) || last->libraryTable() != 2 + (entries - 1) % 4)
            return -1;
        return elapsed;
    }

    QString userFolder() const { return m_folder->path(); }
    QString linkFile() const { return m_folder->filePath(QStringLiteral("Settings/LinkSEUser.xml")); }

    std::unique_ptr<TemporaryUserFolder> m_folder;
};

// Run with VANTREL_SAMPLE_FILE set, the executable only writes the sample file there (see
// writtenBytesDoNotDependOnTheHashSeed).
int main(int argc, char *argv[])
{
    // The QCoreApplication exists before anything else runs, in both the child mode and the test
    // run.
    QCoreApplication application(argc, argv);
    const QString sample = qEnvironmentVariable(sampleFileVariable);
    // Child mode: only the sample files are written, and the exit code reports whether that
    // worked.
    if (!sample.isEmpty())
        return writeSampleFile(sample) ? 0 : 1;
    TestMaterialMap test;
    // Sets the source path QTest uses for finding test data, as the standard main macros do,
    // before running the slots.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_materialmap.moc"
