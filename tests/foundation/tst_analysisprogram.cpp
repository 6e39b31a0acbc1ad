#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/FileUtilities.h"
#include "support/WindowsSandbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/time.h>

namespace {

// Holds one subkey per installed version; each subkey's Settings key carries an AppPath value.
const QString machineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL");
// Holds one subkey per user version, whose ClientUserTMPPath value names the folder that holds the
// session folders.
const QString userKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL");
// Its SYLVOR.DIR value names the host install folder that isInsideHostInstallDir compares against.
const QString hostKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Sylvor\\ENV");

// Records an installed version and, when a file version is given, its executable.
QString install(const WindowsSandbox &sandbox, const QString &key, const QString &fileVersion)
{
    // Each version gets its own folder, named "Eskol " plus the version key, for example "Eskol
    // 6.3".
    const QString folder = sandbox.path(QStringLiteral("Eskol ") + key);
    WindowsSandbox::setRegistryValue(machineKey + QLatin1Char('\\') + key + QStringLiteral("\\Settings"),
                                     QStringLiteral("AppPath"), folder);
    // With an empty file version, only the registry entry exists and no executable is written.
    if (!fileVersion.isEmpty())
        sandbox.writeVersionedFile(QStringLiteral("Eskol ") + key + QStringLiteral("/bin/ESKOL.exe"), fileVersion);
    // The path is returned even when no executable was written, so callers can compare against the
    // expected path either way.
    return folder + QStringLiteral("/bin/ESKOL.exe");
}

void setAge(const QString &folder, int secondsAgo)
{
    // The time is taken relative to now, so a larger secondsAgo means an older folder: 1000 is
    // older than 10, and 0 is the newest.
    const qint64 when = QDateTime::currentSecsSinceEpoch() - secondsAgo;
    // The first timeval is the access time and the second the modification time; both are set to
    // the same second with zero microseconds.
    const timeval times[2] = {{when, 0}, {when, 0}};
    QVERIFY(::utimes(QFile::encodeName(folder).constData(), times) == 0);
}

} // namespace

class TestAnalysisProgram : public QObject
{
    Q_OBJECT

private slots:
    void newestRecordedVersionWins();
    void nothingInstalled();
    void versionGate_data();
    void versionGate();
    void workingCopyNewestSessionFirst();
    void workingCopyUserVersions();
    void insideHostInstallDir_data();
    void insideHostInstallDir();
};

// Versions 6.0, 6.1 and 6.3 are recorded; both the path and the version text must come from 6.3.
void TestAnalysisProgram::newestRecordedVersionWins()
{
    WindowsSandbox sandbox;
    install(sandbox, QStringLiteral("6.0"), QStringLiteral("6.0.7.2"));
    install(sandbox, QStringLiteral("6.1"), QStringLiteral("6.1.0.0"));
    const QString newest = install(sandbox, QStringLiteral("6.3"), QStringLiteral("6.3.0.31"));
    QCOMPARE(analysisProgramExePath(), newest);
    QCOMPARE(installedAnalysisVersion().text(), QStringLiteral("6.3.0.31"));
}

void TestAnalysisProgram::nothingInstalled()
{
    WindowsSandbox sandbox;
    // With no recorded version, the path is empty and the version reads as 0.0.0.
    QCOMPARE(analysisProgramExePath(), QString());
    QCOMPARE(installedAnalysisVersion().text(), QStringLiteral("0.0.0"));

    // A recorded version without a folder names no executable.
    WindowsSandbox::setRegistryValue(machineKey + QStringLiteral("\\6.2\\Settings"), QStringLiteral("AppPath"),
                                     QString());
    QCOMPARE(analysisProgramExePath(), QString());

    // The newest recorded version decides even when its executable is missing.
    install(sandbox, QStringLiteral("6.1"), QStringLiteral("6.1.0.0"));
    install(sandbox, QStringLiteral("6.3"), QString());
    QVERIFY(analysisProgramExePath().endsWith(QStringLiteral("Eskol 6.3/bin/ESKOL.exe")));
    QCOMPARE(installedAnalysisVersion().text(), QStringLiteral("0.0.0"));
}

void TestAnalysisProgram::versionGate_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("older");
    QTest::newRow("just below") << "6.0.6.65535" << true;
    QTest::newRow("at the gate") << "6.0.7.0" << false;
    QTest::newRow("just above") << "6.0.7.1" << false;
    QTest::newRow("older major") << "5.9.9.9" << true;
    QTest::newRow("newer minor") << "6.3.0.0" << false;
    QTest::newRow("not installed") << "" << true;
}

void TestAnalysisProgram::versionGate()
{
    QFETCH(QString, installed);
    QFETCH(bool, older);
    WindowsSandbox sandbox;
    if (!installed.isEmpty())
        install(sandbox, QStringLiteral("6.0"), installed);
    // Only the 6.0 entry is recorded, so the comparison uses exactly the version written into its
    // executable.
    QCOMPARE(installedAnalysisVersion() < VersionNumber::parse(QStringLiteral("6.0.7.0")), older);
}

void TestAnalysisProgram::workingCopyNewestSessionFirst()
{
    WindowsSandbox sandbox;
    const QString work = sandbox.path(QStringLiteral("EskolTmp"));
    WindowsSandbox::setRegistryValue(userKey + QStringLiteral("\\6.3.1"), QStringLiteral("ClientUserTMPPath"), work);
    // A, B and C are session folders under the registered work folder; C holds only a lower-case
    // house/house.ixa.
    const QString inNewer = sandbox.writeFile(QStringLiteral("EskolTmp/A/House/House.ixa"), "a");
    const QString inOlder = sandbox.writeFile(QStringLiteral("EskolTmp/B/House/House.ixa"), "b");
    sandbox.writeFile(QStringLiteral("EskolTmp/C/house/house.ixa"), "c");
    // The ages are set after the files are written, since creating a file inside a folder updates
    // that folder's modification time.
    setAge(sandbox.path(QStringLiteral("EskolTmp/A")), 10);
    setAge(sandbox.path(QStringLiteral("EskolTmp/B")), 1000);
    setAge(sandbox.path(QStringLiteral("EskolTmp/C")), 0);

    // C is the most recent folder but its lower-case copy is never returned; A (10 s old) wins
    // over B (1000 s old).
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("House")), inNewer);
    // Removing each found copy in turn shows the fallback to the next older session, and then an
    // empty result once none are left.
    QFile::remove(inNewer);
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("House")), inOlder);
    QFile::remove(inOlder);
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("House")), QString());
    // An empty project name finds nothing.
    QCOMPARE(findEskolWorkingCopy(QString()), QString());
}

void TestAnalysisProgram::workingCopyUserVersions()
{
    WindowsSandbox sandbox;
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("House")), QString());
    const QString copy = sandbox.writeFile(QStringLiteral("new/S/House/House.ixa"), "x");
    sandbox.writeFile(QStringLiteral("old/S/House/House.ixa"), "x");
    WindowsSandbox::setRegistryValue(userKey + QStringLiteral("\\6.3.0"), QStringLiteral("ClientUserTMPPath"),
                                     sandbox.path(QStringLiteral("old")));
    WindowsSandbox::setRegistryValue(userKey + QStringLiteral("\\6.3.2"), QStringLiteral("ClientUserTMPPath"),
                                     sandbox.path(QStringLiteral("new")));
    // Version 6.3.2 is newer than 6.3.0, so its folder "new" is searched and its copy returned.
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("House")), copy);
    // The newest recorded version decides, even with an empty folder.
    WindowsSandbox::setRegistryValue(userKey + QStringLiteral("\\6.3.2"), QStringLiteral("ClientUserTMPPath"),
                                     QString());
    QCOMPARE(findEskolWorkingCopy(QStringLiteral("House")), QString());
}

void TestAnalysisProgram::insideHostInstallDir_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    // These rows cover a missing host value, a case-insensitive match, a trailing separator,
    // backslash separators, and a folder name that is only a string prefix or that matches in the
    // middle of the path.
    QTest::newRow("unknown host folder") << "" << "/opt/Sylvor/API.x64/Vantrel.so" << false;
    QTest::newRow("below") << "/opt/Sylvor" << "/opt/Sylvor/API.x64/Vantrel.so" << true;
    QTest::newRow("directly in") << "/opt/Sylvor" << "/opt/Sylvor/Vantrel.so" << true;
    QTest::newRow("letter case") << "/opt/Sylvor/" << "/OPT/sylvor/API.x64/Vantrel.so" << true;
    QTest::newRow("name is only a prefix") << "/opt/Sylvor" << "/opt/Sylvor2/API.x64/Vantrel.so" << false;
    QTest::newRow("name in the middle") << "/Sylvor" << "/opt/Sylvor/Vantrel.so" << false;
    QTest::newRow("outside") << "/opt/Sylvor" << "/home/user/Vantrel.so" << false;
    QTest::newRow("windows separators") << "\\opt\\Sylvor" << "/opt/Sylvor/API.x64/x.so" << true;
}

void TestAnalysisProgram::insideHostInstallDir()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    WindowsSandbox sandbox;
    // An empty host in a row means no SYLVOR.DIR value is written at all.
    if (!host.isEmpty())
        WindowsSandbox::setRegistryValue(hostKey, QStringLiteral("SYLVOR.DIR"), host);
    QCOMPARE(isInsideHostInstallDir(path), inside);
}

// The GUI-less main runs these tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestAnalysisProgram)
#include "tst_analysisprogram.moc"
