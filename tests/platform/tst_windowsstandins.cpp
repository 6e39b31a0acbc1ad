#include "support/ProcessState.h"
#include "support/WindowsSandbox.h"
#include "windows/ComChannel.h"
#include "windows/ComRuntime.h"
#include "windows/FileVersionResource.h"
#include "windows/NamedMutex.h"
#include "windows/ProcessTable.h"
#include "windows/RegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child of this process that waits to be signalled.
pid_t waitingChild()
{
    // The child blocks in pause until a signal arrives. _exit ends it without running the parent's
    // exit handlers or Qt teardown. If fork fails it returns -1, which the caller rejects with
    // child > 0.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::pause();
        ::_exit(0);
    }
    return pid;
}

// Collects the children that have ended.
void collectEndedChildren()
{
    // With WNOHANG, waitpid returns 0 while unfinished children remain and -1 when there are none,
    // so the loop stops in both cases. It only reaps children that have already ended, so servers
    // adopted under the subreaper flag do not stay as zombies.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

} // namespace

// QTest runs each private slot in declaration order. A slot ending in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestWindowsStandIns : public QObject
{
    Q_OBJECT

private slots:
    void registryKeyIsTheApplicationsSettings();
    void registryHivesAreSeparate();
    void registryRejectsUnknownKeys();
    void versionResourceRoundTrip();
    void versionResourceMissingOrMalformed_data();
    void versionResourceMissingOrMalformed();
    void versionResourceRefusesOverlongPath();
    void pluginModuleVersionFromBuild();
    void processTableReadsFolder();
    void namedMutexLivesWithProcess();
    void processTableReadsRealProcess();
    void processRunsUntilItEnds();
    void startEndsWhenTheServerLeaves();
};

void TestWindowsStandIns::registryKeyIsTheApplicationsSettings()
{
    WindowsSandbox sandbox;
    QVERIFY(sandbox.isValid());
    {
        // Below Software the key names organisation, application and group, so QSettings for that
        // organisation and application reads it as Settings/Font. Syncing in an inner scope writes
        // the value before QSettings opens the file.
        RegistryStore key(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings"));
        QVERIFY(key.isValid());
        key.setValue(QStringLiteral("Font"), QStringLiteral("Arial"));
        QVERIFY(key.sync());
    }
    QSettings settings(QStringLiteral("Vorlen"), QStringLiteral("Vantrel"));
    QCOMPARE(settings.value(QStringLiteral("Settings/Font")).toString(), QStringLiteral("Arial"));
    settings.setValue(QStringLiteral("Settings/EC_Export/Active"), true);
    settings.sync();

    // In the other direction, a nested QSettings group shows up as registry subkeys. The key uses
    // backslashes where QSettings uses slashes.
    const RegistryStore key(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel"));
    QCOMPARE(key.childGroups(), QStringList{QStringLiteral("Settings")});
    QVERIFY(key.hasSubKey(QStringLiteral("Settings\\EC_Export")));
    QVERIFY(key.value(QStringLiteral("Settings\\EC_Export\\Active")).toBool());
    // The settings file lies under the sandbox, so the test never touches the user's real
    // configuration.
    QVERIFY(QFileInfo(settings.fileName()).absoluteFilePath().startsWith(sandbox.path()));
}

void TestWindowsStandIns::registryHivesAreSeparate()
{
    WindowsSandbox sandbox;
    // The value goes into the machine hive. It must be found through the short HKLM prefix even
    // though the case differs (SOFTWARE and Software), and stringValue also accepts slashes. The
    // same path under the user hive must not see it.
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.3\\Settings"),
                                     QStringLiteral("AppPath"), QStringLiteral("/opt/eskol"));
    const RegistryStore machine(QStringLiteral("HKLM\\Software\\Praxon\\ESKOL"));
    const RegistryStore user(QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL"));
    QVERIFY(machine.hasSubKey(QStringLiteral("6.3")));
    QCOMPARE(machine.stringValue(QStringLiteral("6.3/Settings/AppPath")), QStringLiteral("/opt/eskol"));
    QVERIFY(!user.hasSubKey(QStringLiteral("6.3")));
    QVERIFY(!user.contains(QStringLiteral("6.3/Settings/AppPath")));
}

void TestWindowsStandIns::registryRejectsUnknownKeys()
{
    WindowsSandbox sandbox;
    // Each path is refused: an unsupported hive, a user key outside Software, and Software with
    // nothing below it.
    for (const QString &path : {QStringLiteral("HKEY_CLASSES_ROOT\\Software\\Vorlen\\Vantrel"),
                                QStringLiteral("HKEY_CURRENT_USER\\Environment\\Vorlen"),
                                QStringLiteral("HKEY_CURRENT_USER\\Software")}) {
        RegistryStore key(path);
        QVERIFY2(!key.isValid(), qPrintable(path));
        // Writes to an invalid key are dropped, so sync reports failure and reads return the given
        // default, 7 here.
        key.setValue(QStringLiteral("x"), 1);
        QVERIFY(!key.sync());
        QCOMPARE(key.value(QStringLiteral("x"), 7).toInt(), 7);
    }
    // Rejected keys create nothing on disk, not even the registry folder.
    QVERIFY(!QDir(sandbox.path(QStringLiteral("registry"))).exists());
}

void TestWindowsStandIns::versionResourceRoundTrip()
{
    WindowsSandbox sandbox;
    const QString file = sandbox.writeFile(QStringLiteral("bin/Vantrel.so"), "module");
    QMap<QString, FileVersionResource::StringTable> tables;
    tables[QStringLiteral("000904b0")][QStringLiteral("CompanyName")] = QStringLiteral("Vorlen");
    tables[QStringLiteral("000c04b0")][QStringLiteral("FileDescription")] = QStringLiteral("Module d'étude");
    // Each of the four version parts fills 16 bits. 2.7.1.65535 gives MS = 2<<16|7 = 131079 and LS
    // = 1<<16|65535 = 131071, and 65535 is the largest a part may hold. Strings are stored per
    // block name, so a lookup fails when either the block or the name was never written.
    QVERIFY(FileVersionResource::write(file, QStringLiteral("2.7.1.65535"), tables));

    FileVersionResource resource;
    QVERIFY(resource.load(file));
    QCOMPARE(resource.fileVersionMS(), (2u << 16) | 7u);
    QCOMPARE(resource.fileVersionLS(), (1u << 16) | 65535u);
    QString value;
    QVERIFY(resource.queryString(QStringLiteral("\\StringFileInfo\\000904b0\\CompanyName"), value));
    QCOMPARE(value, QStringLiteral("Vorlen"));
    QVERIFY(resource.queryString(QStringLiteral("\\StringFileInfo\\000c04b0\\FileDescription"), value));
    QCOMPARE(value, QStringLiteral("Module d'étude"));
    QVERIFY(!resource.queryString(QStringLiteral("\\StringFileInfo\\000704b0\\CompanyName"), value));
    QVERIFY(!resource.queryString(QStringLiteral("\\StringFileInfo\\000904b0\\LegalCopyright"), value));
}

void TestWindowsStandIns::versionResourceMissingOrMalformed_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("sidecar");

    // Every row must make load fail. The cases are: no sidecar, a sidecar without its file, three
    // parts, a part above 65535, no FileVersion line, and a line without '='.
    QTest::newRow("no sidecar") << true << QByteArray();
    QTest::newRow("sidecar without file") << false << QByteArray("FileVersion=1.2.3.4\n");
    QTest::newRow("three numbers") << true << QByteArray("FileVersion=1.2.3\n");
    QTest::newRow("number too large") << true << QByteArray("FileVersion=1.2.3.65536\n");
    QTest::newRow("no fixed version") << true << QByteArray("[000904b0]\nCompanyName=Vorlen\n");
    QTest::newRow("line without value") << true << QByteArray("FileVersion=1.2.3.4\ngarbage\n");
}

void TestWindowsStandIns::versionResourceMissingOrMalformed()
{
    QFETCH(bool, withFile);
    QFETCH(QByteArray, sidecar);
    WindowsSandbox sandbox;
    const QString file = sandbox.path(QStringLiteral("tool.exe"));
    if (withFile)
        sandbox.writeFile(QStringLiteral("tool.exe"), "x");
    if (!sidecar.isEmpty())
        sandbox.writeFile(QStringLiteral("tool.exe.version"), sidecar);
    FileVersionResource resource;
    // After a failed load the version reads as zero and every string query fails.
    QVERIFY(!resource.load(file));
    QCOMPARE(resource.fileVersionMS(), 0u);
    QString value;
    QVERIFY(!resource.queryString(QStringLiteral("\\StringFileInfo\\000904b0\\CompanyName"), value));
}

void TestWindowsStandIns::versionResourceRefusesOverlongPath()
{
    WindowsSandbox sandbox;
    QString relative;
    // Adds whole folders until the sandbox path alone exceeds maxPathLength, so the file path is
    // past the limit too. Writing still succeeds and creates the sidecar, but load refuses the
    // file.
    while (sandbox.path(relative).size() <= FileVersionResource::maxPathLength)
        relative += QStringLiteral("folder_of_some_length/");
    const QString file = sandbox.writeFile(relative + QStringLiteral("tool.exe"), "x");
    QVERIFY(FileVersionResource::write(file, QStringLiteral("1.2.3.4")));
    QVERIFY(QFileInfo::exists(FileVersionResource::sidecarPath(file)));
    FileVersionResource resource;
    QVERIFY(!resource.load(file));
}

void TestWindowsStandIns::pluginModuleVersionFromBuild()
{
    WindowsSandbox sandbox;
    const QString module = sandbox.writeFile(QStringLiteral("Vantrel.so"), "module");
    QVERIFY(QFile::copy(QStringLiteral(VANTREL_BINARY_DIR "/Vantrel.so.version"),
                        FileVersionResource::sidecarPath(module)));
    FileVersionResource resource;
    QVERIFY(resource.load(module));
    QCOMPARE(resource.fileVersionMS(), (2u << 16) | 7u);
    QCOMPARE(resource.fileVersionLS(), 1u << 16);
    for (const QString &block : {QStringLiteral("000904b0"), QStringLiteral("000c04b0"), QStringLiteral("000704b0"),
                                 QStringLiteral("001004b0")}) {
        for (const QString &name : {QStringLiteral("CompanyName"), QStringLiteral("FileDescription"),
                                    QStringLiteral("LegalCopyright")}) {
            QString value;
            QVERIFY2(resource.queryString(QStringLiteral("\\StringFileInfo\\") + block + QLatin1Char('\\') + name, value),
                     qPrintable(block + name));
            QVERIFY(!value.isEmpty());
        }
    }
}

void TestWindowsStandIns::processTableReadsFolder()
{
    WindowsSandbox sandbox;
    // Entry 41 gets an extra argument containing parentheses and must still parse with start time
    // 5000. Without setProcessOwner, its owner is the current user.
    sandbox.writeProcessEntry(QStringLiteral("proc"), 41, QStringLiteral("DllHost.exe"), 5000, "weird) (name");
    const QString root = sandbox.writeProcessEntry(QStringLiteral("proc"), 42, QStringLiteral("3D.exe"), 6000);
    sandbox.setProcessOwner(QStringLiteral("proc"), 42, 4711);
    QDir().mkpath(root + QStringLiteral("/43"));  // cannot be queried: no image
    sandbox.writeProcessEntry(QStringLiteral("proc"), 44, QStringLiteral("DllHost.exe"), 7000);
    QFile::remove(root + QStringLiteral("/44/status"));  // cannot be queried: no owner
    // The folder named self is not a number, so it is not listed.
    QDir().mkpath(root + QStringLiteral("/self"));
    const ProcessTable table(root);
    QList<ProcessTable::Entry> entries;
    QVERIFY(table.enumerate(entries));
    // Sorted by pid because the order enumerate returns is not relied on.
    std::sort(entries.begin(), entries.end(),
              [](const ProcessTable::Entry &a, const ProcessTable::Entry &b) { return a.pid < b.pid; });
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).pid, qint64(41));
    QCOMPARE(entries.at(0).imageName, QStringLiteral("DllHost.exe"));
    QCOMPARE(entries.at(0).startTime, quint64(5000));
    QCOMPARE(entries.at(0).ownerId, ProcessTable::currentUserId());
    QCOMPARE(entries.at(1).imageName, QStringLiteral("3D.exe"));
    QCOMPARE(entries.at(1).startTime, quint64(6000));
    QCOMPARE(entries.at(1).ownerId, quint32(4711));

    // This process, read from the real table, runs for the current user.
    ProcessTable::Entry self;
    QVERIFY(ProcessTable().readEntry(QCoreApplication::applicationPid(), self));
    QCOMPARE(self.ownerId, ProcessTable::currentUserId());

    // A missing root makes enumerate return false and empties the list, which still held two
    // entries before this call.
    const ProcessTable missing(sandbox.path(QStringLiteral("no-proc")));
    QVERIFY(!missing.enumerate(entries));
    QVERIFY(entries.isEmpty());
}

void TestWindowsStandIns::namedMutexLivesWithProcess()
{
    WindowsSandbox sandbox;
    const QString folder = sandbox.path();
    QVERIFY(!NamedMutex::exists(QStringLiteral("VantrelMutex"), folder));
    // Creating the same name twice in one process succeeds both times. A different name is not
    // seen, and creating in a folder that does not exist fails.
    QVERIFY(NamedMutex::create(QStringLiteral("VantrelMutex"), folder));
    QVERIFY(NamedMutex::create(QStringLiteral("VantrelMutex"), folder));
    QVERIFY(NamedMutex::exists(QStringLiteral("VantrelMutex"), folder));
    QVERIFY(!NamedMutex::exists(QStringLiteral("OtherMutex"), folder));
    QVERIFY(!NamedMutex::create(QStringLiteral("VantrelMutex"), sandbox.path(QStringLiteral("missing"))));

    // A lock left by a process that has ended does not count.
    sandbox.writeFile(QStringLiteral("Stale.lock"),
                      "2147483000\nsylvor-sim\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    QVERIFY(!NamedMutex::exists(QStringLiteral("Stale"), folder));

    // After release, exists no longer finds the name.
    NamedMutex::release(QStringLiteral("VantrelMutex"), folder);
    QVERIFY(!NamedMutex::exists(QStringLiteral("VantrelMutex"), folder));
}

void TestWindowsStandIns::processTableReadsRealProcess()
{
    const ProcessTable table;
    ProcessTable::Entry self;
    // For the real table, the image name is the executable's file name and the start time is
    // positive.
    QVERIFY(table.readEntry(QCoreApplication::applicationPid(), self));
    QCOMPARE(self.imageName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(self.startTime > 0);
}

// A process that has ended counts as gone at once, also while its parent has not collected it
// (the system still answers a signal test for it); a stopped one still runs.
void TestWindowsStandIns::processRunsUntilItEnds()
{
    QVERIFY(ProcessTable::isRunning(QCoreApplication::applicationPid()));
    const pid_t child = waitingChild();
    QVERIFY(child > 0);
    QVERIFY(ProcessTable::isRunning(child));
    // SIGSTOP stops the child. QTRY_COMPARE polls until its state letter reads T, and a stopped
    // child still counts as running.
    QCOMPARE(::kill(child, SIGSTOP), 0);
    QTRY_COMPARE(processStateLetter(child), 'T');
    QVERIFY(ProcessTable::isRunning(child));
    // SIGKILL leaves the child as a zombie (state Z) because nothing has waited for it yet. kill
    // with signal 0 therefore still succeeds.
    QCOMPARE(::kill(child, SIGKILL), 0);
    QTRY_COMPARE(processStateLetter(child), 'Z');
    QCOMPARE(::kill(child, 0), 0);
    QVERIFY(!ProcessTable::isRunning(child));
    // Nor does the table list it.
    ProcessTable::Entry entry;
    QVERIFY(!ProcessTable().readEntry(child, entry));
    // Waiting reaps the zombie, and the process stays not running afterwards. Pid 0 is never
    // reported as running.
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    QVERIFY(!ProcessTable::isRunning(child));
    QVERIFY(!ProcessTable::isRunning(0));
}

// A registered server that leaves at once, without taking its endpoint: the start fails when it
// has gone, not at the end of the start timeout. The server ends as a child of this process
// (which adopts what it starts, as a session leader does) and stays in the process table until
// it is collected.
void TestWindowsStandIns::startEndsWhenTheServerLeaves()
{
    WindowsSandbox sandbox;
    const QString classId = QStringLiteral("{0B7E3A52-6C1D-4E8F-9A2B-5D4C3B2A1F00}");
    // /bin/true exits at once with success and never serves the class it is registered for.
    QVERIFY(ComRuntime::registerLocalServer(QStringLiteral("Vantrel.LeavingServer"), classId,
                                            QStringLiteral("/bin/true")));
    // prctl returns 0 on success. The flag is cleared after the start so later cases run without
    // it.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    constexpr int startTimeoutMs = 6000;
    const int shippedStartTimeout = ComRuntime::startTimeout();
    // The shipped timeout is saved first and the start timeout set to 6000 ms. The check below
    // requires failure within 3000 ms, half of that, so only a start that notices the server has
    // exited can pass.
    ComRuntime::setStartTimeout(startTimeoutMs);
    QVERIFY(ComResult::succeeded(ComRuntime::initialize()));
    std::unique_ptr<ComChannel> channel;
    QElapsedTimer timer;
    timer.start();
    const HResult created = ComRuntime::createInstance(classId, channel);
    const qint64 took = timer.elapsed();
    // Everything is undone before the first check, so a failing comparison cannot leave COM
    // initialised, the timeout changed or the subreaper flag set.
    ComRuntime::uninitialize();
    ComRuntime::setStartTimeout(shippedStartTimeout);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    collectEndedChildren();
    // The start must fail with serverExecFailure and leave the channel empty.
    QCOMPARE(created, ComResult::serverExecFailure);
    QVERIFY(!channel);
    QVERIFY2(took < startTimeoutMs / 2, qPrintable(QString::number(took)));
}

QTEST_GUILESS_MAIN(TestWindowsStandIns)
#include "tst_windowsstandins.moc"
