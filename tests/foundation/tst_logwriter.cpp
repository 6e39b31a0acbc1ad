/*
 * Tests the log writer's free functions with Qt Test, each test getting a fresh temporary folder,
 * TMPDIR pointed at it, and logging switched on with tracing into a file there. Cleanup switches
 * logging off and restores TMPDIR. Tests write lines, then read the file back to check the line
 * format, multi-line messages, blank separator lines, the trace filter, configuration through
 * writeLog's trailing arguments, daily file names and the owner-only private temp folder. The
 * writer keeps its switches between calls, so init must configure it before any write and cleanup
 * must reset it.
 */
#include "foundation/services/LogWriter.h"
#include "foundation/services/PrivateTempFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty list when the file cannot be opened, so a log that was never created counts as
// zero lines.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Splitting text that ends in a newline leaves one empty last element; dropping it makes "a\n"
    // one line, while empty lines inside the text are kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// True only when the owner has all of read, write and execute and no group or other bit is set; a
// 0755 folder fails on its group and other read bits.
bool isOwnerOnly(const QString &path)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions actual = QFile::permissions(path);
    return (actual & owner) == owner && !(actual & others);
}

// Turns an integer into a pointer so a test can choose the address printed by writeLog; nothing
// here dereferences it.
const void *fakeAddress(quintptr value)
{
    return reinterpret_cast<const void *>(value);
}

} // namespace

class TestLogWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineFormat_data();
    void lineFormat();
    void multiLineMessages();
    void sequenceLinesArePrecededByAnEmptyLine();
    void traceSwitch_data();
    void traceSwitch();
    void offSwitchWinsOverCallArguments();
    void configuringCallSetsState();
    void emptyMessageWritesNothing();
    void unopenableFileLosesTheLine();
    void dailyFileName_data();
    void dailyFileName();
    void dailyFileNameWithoutCurrentFile();
    void privateTempFolderRefusesForeignEntries();

private:
    // Replaced in every init, so each test writes into a folder of its own.
    QScopedPointer<QTemporaryDir> dir;
    QString logPath;
    // A null value means TMPDIR was unset before init, which cleanup restores by unsetting it.
    QByteArray savedTmpDir;
};

void TestLogWriter::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    logPath = dir->filePath(QStringLiteral("test_Log.txt"));
    savedTmpDir = qgetenv("TMPDIR");
    // Redirecting TMPDIR puts privateTempFolder inside the test folder, as the check at 250 relies
    // on.
    qputenv("TMPDIR", QFile::encodeName(dir->path()));
    // Trace is on here so rows logging lower-case "new ..." lines, such as lineFormat's address
    // row, are written.
    configureLog(true, true, logPath);
}

void TestLogWriter::cleanup()
{
    configureLog(false, false, QString());
    if (savedTmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmpDir);
}

void TestLogWriter::lineFormat_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<quintptr>("address");
    QTest::addColumn<bool>("withDate");
    QTest::addColumn<QString>("pattern");

    // Without a date a line starts with two tabs before the time; with one, the time is preceded
    // by year/month/day. An address of zero adds no suffix, while any other address adds " - 0x",
    // sixteen zero-padded hex digits and a trailing space, so 0xabcdef12 prints as
    // 0x00000000abcdef12.
    QTest::newRow("time only") << "Study created" << quintptr(0) << false
                               << R"(^\t\t\d\d:\d\d:\d\d : Study created$)";
    QTest::newRow("with date") << "Study created" << quintptr(0) << true
                               << R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d : Study created$)";
    QTest::newRow("with address") << "new (Vertex) N3" << quintptr(0xabcdef12) << false
                                  << R"(^\t\t\d\d:\d\d:\d\d : new \(Vertex\) N3 - 0x00000000abcdef12 $)";
    QTest::newRow("full-width address") << "x" << quintptr(0xfedcba9876543210ULL) << true
                                        << R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d : x - 0xfedcba9876543210 $)";
}

void TestLogWriter::lineFormat()
{
    QFETCH(QString, message);
    QFETCH(quintptr, address);
    QFETCH(bool, withDate);
    QFETCH(QString, pattern);

    writeLog(message, fakeAddress(address), withDate);
    const QStringList lines = readLines(logPath);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(QRegularExpression(pattern).match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void TestLogWriter::multiLineMessages()
{
    writeLog(QStringLiteral("first line\nsecond line"));
    writeLog(QStringLiteral("windows line\r\nsecond"), fakeAddress(1));
    writeLog(QStringLiteral("\nwhole\ntext"));

    const QStringList lines = readLines(logPath);
    // Five lines from three calls: the first two calls leave only their first line, with any
    // address suffix after it, and a message starting with a newline gives a bare prefixed line
    // followed by its remaining lines unprefixed.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(0).endsWith(QLatin1String(" : first line")));
    QVERIFY(lines.at(1).endsWith(QLatin1String(" : windows line - 0x0000000000000001 ")));
    QVERIFY(lines.at(2).endsWith(QLatin1String(" : ")));
    QCOMPARE(lines.at(3), QStringLiteral("whole"));
    QCOMPARE(lines.at(4), QStringLiteral("text"));
}

void TestLogWriter::sequenceLinesArePrecededByAnEmptyLine()
{
    writeLog(QStringLiteral("one"));
    writeLog(QStringLiteral("NOUVELLE ETUDE"));
    writeLog(QStringLiteral("SHOW (VANTREL - IHM)"), nullptr, true);
    writeLog(QStringLiteral("Nouvelle etude"));

    const QStringList lines = readLines(logPath);
    // Six lines from four calls: the upper-case "NOUVELLE ETUDE" and "SHOW ..." markers are each
    // preceded by an empty line, whatever the date flag, while the mixed-case "Nouvelle etude" is
    // not.
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines.at(1).isEmpty());
    QVERIFY(lines.at(2).endsWith(QLatin1String(" : NOUVELLE ETUDE")));
    QVERIFY(lines.at(3).isEmpty());
    QVERIFY(lines.at(4).endsWith(QLatin1String(" : SHOW (VANTREL - IHM)")));
    QVERIFY(lines.at(5).endsWith(QLatin1String(" : Nouvelle etude")));
}

void TestLogWriter::traceSwitch_data()
{
    QTest::addColumn<bool>("trace");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");

    // With trace off, any message beginning with lower-case "new" or "delete" is dropped, even
    // "newer things"; the upper-case forms still pass.
    QTest::newRow("off, creation") << false << "new (Member) N12" << false;
    QTest::newRow("off, deletion") << false << "delete (Member) N12" << false;
    QTest::newRow("off, any new-prefixed") << false << "newer things" << false;
    QTest::newRow("off, upper-case creation") << false << "NEW (VANTREL - IHM) " << true;
    QTest::newRow("off, upper-case deletion") << false << "DELETE (VANTREL - IHM) " << true;
    QTest::newRow("off, ordinary") << false << "Export done" << true;
    QTest::newRow("on, creation") << true << "new (Member) N12" << true;
    QTest::newRow("on, deletion") << true << "delete (Member) N12" << true;
}

void TestLogWriter::traceSwitch()
{
    QFETCH(bool, trace);
    QFETCH(QString, message);
    QFETCH(bool, written);

    configureLog(true, trace, logPath);
    writeLog(message, fakeAddress(0x10));
    // Each row starts from a fresh folder, so the file holds only this row's line or does not
    // exist.
    QCOMPARE(readLines(logPath).size(), written ? 1 : 0);
}

void TestLogWriter::offSwitchWinsOverCallArguments()
{
    // The three trailing arguments act as enabled, trace and path; a non-empty path makes the call
    // reconfigure, here switching logging off, and this line is not written, as 182 confirms.
    writeLog(QStringLiteral("new (Configuration)"), nullptr, true, false, true, logPath);
    QVERIFY(!isLogEnabled());
    // An ordinary call asks for "enabled" but gives no path: the writer's state decides.
    writeLog(QStringLiteral("Export done"), nullptr, false, true, true, QString());
    writeLog(QStringLiteral("NEW (VANTREL - IHM) "));
    QVERIFY(!QFile::exists(logPath));

    // Turning logging back on with trace off still writes this line, because it is not a
    // lower-case new/delete message.
    writeLog(QStringLiteral("SAVE CONFIGURATION FILE"), nullptr, true, true, false, logPath);
    const QStringList lines = readLines(logPath);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(QLatin1String(" : SAVE CONFIGURATION FILE")));
}

void TestLogWriter::configuringCallSetsState()
{
    const QString other = dir->filePath(QStringLiteral("other_Log.txt"));
    // The configuring line itself obeys the new trace switch.
    writeLog(QStringLiteral("new (Configuration)"), nullptr, true, true, false, other);
    QVERIFY(isLogEnabled());
    QVERIFY(!isLogTraceEnabled());
    QCOMPARE(logFilePath(), other);
    // Nothing is created because the "new" line is filtered by the trace switch set in the same
    // call.
    QVERIFY(!QFile::exists(other));

    writeLog(QStringLiteral("delete (Edge) N1"), nullptr, false, true, true, QString());
    QVERIFY(!QFile::exists(other));
    // Trace is back on, so this configuring line reaches the new file, and the path set in init is
    // never touched.
    writeLog(QStringLiteral("new (Configuration)"), nullptr, true, true, true, other);
    QCOMPARE(readLines(other).size(), 1);
    QVERIFY(!QFile::exists(logPath));
}

void TestLogWriter::emptyMessageWritesNothing()
{
    // An empty message produces no file at all, even with a date and an address.
    writeLog(QString(), fakeAddress(0x20), true);
    QVERIFY(!QFile::exists(logPath));
}

void TestLogWriter::unopenableFileLosesTheLine()
{
    configureLog(true, true, dir->path()); // a folder cannot be opened as a file
    writeLog(QStringLiteral("lost"));
    configureLog(true, true, dir->filePath(QStringLiteral("missing/folder/x_Log.txt")));
    writeLog(QStringLiteral("lost too"));
    // A failed open drops the line without raising anything, and missing parent folders are not
    // created.
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("missing"))));
}

void TestLogWriter::dailyFileName_data()
{
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // Only the last suffix is removed before the date and "_Log.txt" are appended in the same
    // folder, so "model.final.3d" keeps "model.final", and a name without a dot gets the suffix
    // appended directly.
    QTest::newRow("plain name") << "/Projects/House.3d" << QDate(2024, 3, 5)
                                << "/Projects/House2024_03_05_Log.txt";
    QTest::newRow("several dots") << "/x/model.final.3d" << QDate(2024, 12, 31)
                                  << "/x/model.final2024_12_31_Log.txt";
    QTest::newRow("no extension") << "/x/model" << QDate(2025, 1, 2) << "/x/model2025_01_02_Log.txt";
    QTest::newRow("drive letter") << "C:/Projects/House.3d" << QDate(2024, 3, 5)
                                  << "C:/Projects/House2024_03_05_Log.txt";
}

void TestLogWriter::dailyFileName()
{
    QFETCH(QString, currentFile);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(dailyLogFilePathFor(currentFile, date), expected);
}

void TestLogWriter::dailyFileNameWithoutCurrentFile()
{
    // With no current file the name falls back to the private temp folder and a fixed base name.
    const QString path = dailyLogFilePathFor(QString(), QDate(2024, 3, 5));
    const QString folder = privateTempFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(folder.startsWith(dir->path() + QLatin1Char('/')));
    QCOMPARE(path, folder + QStringLiteral("/Vantrel2024_03_05_Log.txt"));
    QVERIFY(isOwnerOnly(folder));

    configureLog(true, true, path);
    writeLog(QStringLiteral("no current file"));
    QCOMPARE(readLines(path).size(), 1);
}

void TestLogWriter::privateTempFolderRefusesForeignEntries()
{
    const QString expected = privateTempFolder();
    QVERIFY(!expected.isEmpty());
    // Opening the folder to others checks that the next call narrows it back instead of creating
    // another.
    QFile::setPermissions(expected, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QCOMPARE(privateTempFolder(), expected); // an open folder of ours is narrowed again
    QVERIFY(isOwnerOnly(expected));

    QVERIFY(QDir(expected).removeRecursively());
    const QString target = dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(target));
    // A symbolic link standing in the folder's place is refused with an empty path, not followed.
    QVERIFY(QFile::link(target, expected));
    QVERIFY(privateTempFolder().isEmpty());
    // Removes the link itself, freeing the name for the plain-file case.
    QVERIFY(QFile::remove(expected));

    QFile plain(expected);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(privateTempFolder().isEmpty());
    // A refused folder leaves the daily name empty instead of falling back to another location.
    QVERIFY(dailyLogFilePathFor(QString(), QDate(2024, 3, 5)).isEmpty());
}

QTEST_GUILESS_MAIN(TestLogWriter)
#include "tst_logwriter.moc"
