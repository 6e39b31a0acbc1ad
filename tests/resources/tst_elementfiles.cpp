// The standard-element files of bolts and anchor rods carried under ":/Steel/", the support files
// of the plug-in folder, and the simulated host's reader of the element-file format.

#include "support/ElementFileCopy.h"
#include "support/FileContent.h"

#include "foundation/vocabulary/SupportNames.h"
#include "simhost/ElementFile.h"
#include "simhost/SimStandardElementLibrary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// QTest runs the private slots in the order they are declared, with initTestCase first, and all of
// them share the single temporary directory held by m_dir.
class TestElementFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void embeddedFiles();
    void readsACopyOnDisk();
    void displayNames();
    void supportFiles_data();
    void supportFiles();
    void sameBytesOnEveryBuild_data();
    void sameBytesOnEveryBuild();
    void badInput_data();
    void badInput();
    void missingFile();

private:
    // Created once for the whole test object and removed with it, so copies, generated output and
    // damaged files written by the functions below all land here and need no cleanup of their own.
    QTemporaryDir m_dir;
};

// A failure in initTestCase skips every test function, so an unusable temporary directory stops
// the run here rather than failing each function separately.
void TestElementFiles::initTestCase()
{
    // Test mode sends QStandardPaths' writable locations to a separate test tree; findExecutable
    // still searches the normal executable path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestElementFiles::embeddedFiles()
{
    // The captures are family, nominal diameter, washer count and nut count; "BL M16-2RD-1E" gives
    // BL, 16, 2 and 1.
    const QRegularExpression pattern(QStringLiteral("^(AN|ANR|ANC|BL) M(\\d+)-(\\d)RD-(\\d)E$"));
    // Each family ships with one fixed washer and nut suffix, so a name that fits the pattern but
    // mixes the counts, such as "AN M16-2RD-1E", is refused by the endsWith check in the loop.
    const QMap<QString, QString> suffixes = {{QStringLiteral("AN"), QStringLiteral("-1RD-1E")},
                                             {QStringLiteral("ANR"), QStringLiteral("-2RD-3E")},
                                             {QStringLiteral("ANC"), QStringLiteral("-2RD-3E")},
                                             {QStringLiteral("BL"), QStringLiteral("-2RD-1E")}};
    // Every family must have exactly these eleven sizes, which is checked after the loop.
    const QList<int> diameters = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30};
    QMap<QString, QList<int>> found;
    const QStringList names = QDir(QStringLiteral(":/Steel")).entryList(QDir::Files);
    // Four families times eleven diameters gives 44 entries, so an extra or missing file fails
    // here before any name is parsed.
    QCOMPARE(names.size(), 44);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const QString family = match.captured(1);
        QVERIFY2(name.endsWith(suffixes.value(family)), qPrintable(name));
        ElementFile element;
        QString error;
        QVERIFY2(ElementFile::read(QStringLiteral(":/Steel/") + name, &element, &error), qPrintable(error));
        QCOMPARE(element.name, name);
        QCOMPARE(element.family, family);
        // The captured size is text, so "16" becomes 16.0 before it is compared with the stored
        // double.
        QCOMPARE(element.diameter, match.captured(2).toDouble());
        QCOMPARE(element.washers, match.captured(3).toInt());
        QCOMPARE(element.nuts, match.captured(4).toInt());
        QVERIFY(!element.parts.isEmpty());
        // The shank is stored first and carries the nominal diameter; readsACopyOnDisk relies on
        // the head coming right after it.
        QCOMPARE(element.parts.first().kind, QStringLiteral("shank"));
        QCOMPARE(element.parts.first().diameter, element.diameter);
        int washers = 0, nuts = 0, heads = 0;
        for (const ElementFile::Part &part : qAsConst(element.parts)) {
            washers += part.kind == QLatin1String("washer") ? 1 : 0;
            nuts += part.kind == QLatin1String("nut") ? 1 : 0;
            heads += part.kind == QLatin1String("head") ? 1 : 0;
            // Every part other than the shank must reach beyond the shank, by either its diameter
            // or its width, so a washer or nut narrower than the rod fails.
            if (part.kind != QLatin1String("shank"))
                QVERIFY(part.diameter > element.diameter || part.width > element.diameter);
        }
        QCOMPARE(washers, element.washers);
        QCOMPARE(nuts, element.nuts);
        // Only the BL family has a head; the three anchor-rod families have none.
        QCOMPARE(heads, family == QLatin1String("BL") ? 1 : 0);
        QVERIFY(element.envelopeDiameter() > element.diameter);
        // Sorting each list before the comparison makes the check independent of the listing
        // order, and a duplicate or missing size changes the list length and fails.
        found[family].append(match.captured(2).toInt());
    }
    for (auto it = found.begin(); it != found.end(); ++it) {
        std::sort(it->begin(), it->end());
        QCOMPARE(it.value(), diameters);
    }
}

void TestElementFiles::readsACopyOnDisk()
{
    // The plug-in copies an entry to a temporary file and has the host import that file.
    const QString path = m_dir.filePath(QStringLiteral("temp.stdvbm"));
    // Copying to an ordinary disk file exercises read outside the Qt resource system. QFile::copy
    // refuses to overwrite an existing target, so the file is removed again at the end.
    QVERIFY(QFile::copy(QStringLiteral(":/Steel/BL M16-2RD-1E"), path));
    ElementFile element;
    QVERIFY(ElementFile::read(path, &element));
    QCOMPARE(element.name, QStringLiteral("BL M16-2RD-1E"));
    // The parts are shank, head, two washers and one nut, matching the 2RD-1E in the name.
    QCOMPARE(element.parts.size(), 1 + 1 + 2 + 1);
    QCOMPARE(element.parts.at(1).kind, QStringLiteral("head"));
    QCOMPARE(element.parts.at(1).width, 24.0); // hexagon of an M16 bolt
    QVERIFY(QFile::remove(path));
}

void TestElementFiles::displayNames()
{
    ElementFile element;
    QVERIFY(ElementFile::read(QStringLiteral(":/Steel/AN M20-1RD-1E"), &element));
    // English and French give a label built from the family and size, while a language with no
    // label ("es") falls back to the element's name.
    QCOMPARE(element.displayName(QStringLiteral("en")), QStringLiteral("Anchor rod AN M20"));
    QCOMPARE(element.displayName(QStringLiteral("fr")), QStringLiteral("Tige d'ancrage AN M20"));
    QCOMPARE(element.displayName(QStringLiteral("es")), QStringLiteral("AN M20-1RD-1E"));
}

void TestElementFiles::supportFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // Each row gives a file in the support folder and the element name the plug-in expects for it,
    // taken from the constants in SupportNames.h.
    QTest::newRow("pinned") << "Articulé.3dc" << supportPinned;
    QTest::newRow("roller") << "Rouleau.3dc" << supportRoller;
    QTest::newRow("fixed") << "Encastré.3dc" << supportFixed;
}

// The support files of the plug-in folder: each one block, named as the plug-in knows the kind.
void TestElementFiles::supportFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    ElementFile element;
    QString error;
    // The folder name holds a space and the file names hold accented letters, so a successful read
    // also shows that such paths are handled.
    QVERIFY2(ElementFile::read(QStringLiteral(VANTREL_PLUGIN_FOLDER_DIR "/Appuis Statique/") + file, &element, &error),
             qPrintable(error));
    QVERIFY(element.isSupport());
    QCOMPARE(element.name, name);
    // block() returns a pointer that is checked for null before its dimensions are read.
    QVERIFY(element.block());
    // All three dimensions must be strictly positive; the "flat support" row in badInput shows
    // that the reader itself refuses a zero dimension.
    QVERIFY(element.block()->width > 0.0 && element.block()->height > 0.0 && element.block()->thickness > 0.0);
    QVERIFY(element.displayName(QStringLiteral("en")) != element.name);
    // The host's library of standard elements takes no support.
    SimStandardElementLibrary library;
    // The same file that ElementFile accepts is refused by the host library, which gives its
    // reason in error.
    QVERIFY(!library.load(QStringLiteral(VANTREL_PLUGIN_FOLDER_DIR "/Appuis Statique/") + file, &error));
    QVERIFY2(error.contains(QLatin1String("not a standard element")), qPrintable(error));
}

void TestElementFiles::sameBytesOnEveryBuild_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shipped"); // the folder of the files the build made
    QTest::addColumn<bool>("byName");     // shipped under the element name, else under the file name
    // Bolt files ship under the element name and support files under the file name; the
    // generator's --list output gives both, separated by a tab.
    QTest::newRow("bolts and anchor rods") << "src/resources/Steel/elements.json" << ":/Steel/" << true;
    QTest::newRow("supports") << "plugin-folder/supports.json" << VANTREL_PLUGIN_FOLDER_DIR "/Appuis Statique/"
                              << false;
}

// The generator run again writes byte for byte the files the build made.
void TestElementFiles::sameBytesOnEveryBuild()
{
    QFETCH(QString, description);
    QFETCH(QString, shipped);
    QFETCH(bool, byName);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Only this function needs python3, so skipping it leaves the rest of the test usable on
    // machines without python3.
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/");
    const QString generator = source + QStringLiteral("src/resources/tools/element_files.py");
    // Each data row writes into its own subfolder named after its data tag, so the outputs of the
    // two rows never mix.
    const QString output = m_dir.filePath(QStringLiteral("generated/") + QString(QTest::currentDataTag()));
    QProcess run;
    // The first run with --list only prints one line per element; the second run, with --output,
    // writes the files.
    run.start(python, {generator, source + description, QStringLiteral("--list")});
    QVERIFY(run.waitForFinished(60000) && run.exitCode() == 0);
    // SkipEmptyParts drops the empty piece after the final newline, so lines counts exactly the
    // listed elements.
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.start(python, {generator, source + description, QStringLiteral("--output"), output});
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    QVERIFY(!lines.isEmpty());
    // Counting the files in both folders catches extra files that are not in the list, whether the
    // generator wrote them or the build shipped them.
    QCOMPARE(QDir(output).entryList(QDir::Files).size(), lines.size());
    QCOMPARE(QDir(shipped).entryList(QDir::Files).size(), lines.size());
    for (const QString &line : lines) {
        const QString name = line.section(QLatin1Char('\t'), 0, 0);
        const QString file = line.section(QLatin1Char('\t'), 1, 1);
        const QByteArray built = readFileContent(shipped + (byName ? name : file));
        // The explicit length of 16 keeps the terminating zero byte of the SQLite header in the
        // comparison.
        QVERIFY2(built.startsWith(QByteArray("SQLite format 3\0", 16)), qPrintable(name));
        // Byte equality with the fresh output shows that the generator is deterministic and that
        // the shipped files match their JSON description.
        QVERIFY2(readFileContent(output + QLatin1Char('/') + file) == built, qPrintable(name));
    }
}

void TestElementFiles::badInput_data()
{
    QTest::addColumn<QStringList>("statements"); // run on a copy of BL M16; none: the file holds `content`
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray good = readFileContent(QStringLiteral(":/Steel/BL M16-2RD-1E"));
    QByteArray damaged = good;
    // Bytes 1024 to 3071 are overwritten with 0xff while the header stays intact, so the file
    // still opens and the damage is reported as malformed.
    damaged.replace(1024, 2048, QByteArray(2048, '\xff'));
    // Wraps a single statement into the list that badInput runs on a copy of BL M16.
    const auto copy = [](const QString &statement) { return QStringList{statement}; };
    QTest::newRow("JSON") << QStringList() << QByteArray(R"({"format": "vantrel-standard-element"})")
                          << "not a readable SQLite database";
    // An empty file opens as an empty SQLite database, so the error is the missing Version table
    // rather than an unreadable file.
    QTest::newRow("empty file") << QStringList() << QByteArray() << "not a standard-element file (no table Version)";
    // Keeping only the first 3000 bytes cuts the database off partway through its content.
    QTest::newRow("truncated") << QStringList() << good.left(3000) << "malformed";
    QTest::newRow("damaged pages") << QStringList() << damaged << "malformed";
    QTest::newRow("no structure") << copy("DROP TABLE ElementStructure") << QByteArray()
                                  << "no table ElementStructure";
    // A view that returns valid values is still refused, so the reader must check that Version is
    // a real table and not only that it can be selected from.
    QTest::newRow("version a view") << QStringList{QStringLiteral("DROP TABLE Version"),
                                                   QStringLiteral("CREATE VIEW Version AS SELECT "
                                                                  "'vantrel-standard-element' AS Format, 1 AS Number")}
                                    << QByteArray() << "no table Version";
    QTest::newRow("other format") << copy("UPDATE Version SET Format = 'scene'") << QByteArray()
                                  << "not a standard-element file";
    QTest::newRow("no version row") << copy("DELETE FROM Version") << QByteArray() << "not a standard-element file";
    QTest::newRow("later version") << copy("UPDATE Version SET Number = 2") << QByteArray() << "unsupported version 2";
    QTest::newRow("text version") << copy("UPDATE Version SET Number = 'one'") << QByteArray()
                                  << "unsupported version one";
    QTest::newRow("no name") << copy("DELETE FROM ElementData WHERE Key = 'Name'") << QByteArray() << "has no name";
    // A name stored as an integer gets the same message as a deleted name row.
    QTest::newRow("number as name") << copy("UPDATE ElementData SET Value = 5 WHERE Key = 'Name'") << QByteArray()
                                    << "has no name";
    QTest::newRow("no diameter") << copy("DELETE FROM ElementData WHERE Key = 'Diameter'") << QByteArray()
                                 << "no valid diameter";
    QTest::newRow("negative diameter") << copy("UPDATE ElementData SET Value = -4 WHERE Key = 'Diameter'")
                                       << QByteArray() << "no valid diameter";
    // SQLite reads 1e999 as infinity, which the reader refuses like a negative value.
    QTest::newRow("infinite diameter") << copy("UPDATE ElementData SET Value = 1e999 WHERE Key = 'Diameter'")
                                       << QByteArray() << "no valid diameter";
    // The text '16' is refused even though it reads as a number, so the stored type of the value
    // must be numeric.
    QTest::newRow("text diameter") << copy("UPDATE ElementData SET Value = '16' WHERE Key = 'Diameter'")
                                   << QByteArray() << "no valid diameter";
    QTest::newRow("fractional nuts") << copy("UPDATE ElementData SET Value = 1.5 WHERE Key = 'Nuts'") << QByteArray()
                                     << "\"Nuts\" is not a whole number";
    QTest::newRow("text washers") << copy("UPDATE ElementData SET Value = '2' WHERE Key = 'Washers'") << QByteArray()
                                  << "\"Washers\" is not a whole number";
    // Counts beyond the int range are refused before any conversion.
    QTest::newRow("nuts 11e9") << copy("UPDATE ElementData SET Value = 11e9 WHERE Key = 'Nuts'") << QByteArray()
                               << "\"Nuts\" is not a whole number from 0 to 2147483647";
    QTest::newRow("washers 1e300") << copy("UPDATE ElementData SET Value = 1e300 WHERE Key = 'Washers'")
                                   << QByteArray() << "\"Washers\" is not a whole number";
    // 2147483648 is one past the largest 32-bit int, the first count that no longer fits.
    QTest::newRow("nuts just past int") << copy("UPDATE ElementData SET Value = 2147483648 WHERE Key = 'Nuts'")
                                        << QByteArray() << "\"Nuts\" is not a whole number";
    // Parts are named by their Position, which starts at 1 with the shank.
    QTest::newRow("unknown part") << copy("UPDATE ElementStructure SET Kind = 'rivet' WHERE Position = 2")
                                  << QByteArray() << "part 2 is invalid";
    QTest::newRow("negative part size") << copy("UPDATE ElementStructure SET Width = -1 WHERE Position = 5")
                                        << QByteArray() << "part 5 is invalid";
    QTest::newRow("unknown kind") << copy("INSERT INTO ElementData VALUES ('Kind', 'rivet')") << QByteArray()
                                  << "unknown element kind \"rivet\"";
    // The bolt copy marked as a support keeps its shank at Position 1, and a support takes no
    // shank.
    QTest::newRow("support with a shank") << copy("INSERT INTO ElementData VALUES ('Kind', 'support')") << QByteArray()
                                          << "part 1 is invalid";
    QTest::newRow("support without a block")
        << QStringList{QStringLiteral("INSERT INTO ElementData VALUES ('Kind', 'support')"),
                       QStringLiteral("DELETE FROM ElementStructure")}
        << QByteArray() << "the support has no valid block";
    QTest::newRow("flat support")
        << QStringList{QStringLiteral("INSERT INTO ElementData VALUES ('Kind', 'support')"),
                       QStringLiteral("DELETE FROM ElementStructure"),
                       QStringLiteral("INSERT INTO ElementStructure VALUES (1, 'block', NULL, 200, 200, 0)")}
        << QByteArray() << "the support has no valid block";
    QTest::newRow("text part size") << copy("UPDATE ElementStructure SET Height = 'tall' WHERE Position = 2")
                                    << QByteArray() << "part 2 is invalid";
}

void TestElementFiles::badInput()
{
    QFETCH(QStringList, statements);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // All rows share this one path inside m_dir.
    const QString path = m_dir.filePath(QStringLiteral("bad.stdvbm"));
    QString error;
    // Rows without statements write content as it stands; the others copy the good file and run
    // the statements on the copy, with error reporting a statement that fails.
    if (statements.isEmpty())
        QVERIFY(writeFileContent(path, content));
    else
        QVERIFY2(writeElementFileCopy(QStringLiteral("BL M16-2RD-1E"), path, statements, &error), qPrintable(error));
    // The bytes saved here show that read leaves the file exactly as it found it.
    const QByteArray before = readFileContent(path);
    ElementFile element;
    // A sentinel name shows that a failed read leaves the output element untouched rather than
    // partly filled.
    element.name = QStringLiteral("kept");
    QVERIFY(!ElementFile::read(path, &element, &error));
    // The message must name both the problem and the path, so the user can tell which file failed.
    QVERIFY2(error.contains(message) && error.contains(path), qPrintable(error));
    QCOMPARE(element.name, QStringLiteral("kept"));
    QVERIFY(readFileContent(path) == before); // read only
}

void TestElementFiles::missingFile()
{
    ElementFile element;
    QString error;
    QVERIFY(!ElementFile::read(m_dir.filePath(QStringLiteral("none.stdvbm")), &element, &error));
    QVERIFY2(error.contains(QLatin1String("cannot be read")), qPrintable(error));
    // M17 is not among the shipped sizes, so this resource does not exist; leaving out the error
    // pointer shows that read also works without one.
    QVERIFY(!ElementFile::read(QStringLiteral(":/Steel/BL M17-2RD-1E"), &element));
    // The directory exists but is not a regular file, and it gets a message of its own.
    QVERIFY(!ElementFile::read(m_dir.path(), &element, &error));
    QVERIFY2(error.contains(QLatin1String("not a regular file")), qPrintable(error));
    // After three failed reads the default element still has an empty name.
    QVERIFY(element.name.isEmpty());
}

// Provides a main with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestElementFiles)
#include "tst_elementfiles.moc"
