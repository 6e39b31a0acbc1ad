#include "foundation/services/FileUtilities.h"
#include "foundation/services/SoftwareManagerFolders.h"
#include "support/WindowsSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString managerFolder = QStringLiteral("Vorlen/Software Manager/");
const QString library = managerFolder + QStringLiteral("VLSoftwareManager.so");

// The host installation "Sylvor" with its plug-in folder, and the system's program-data folder.
struct Layout
{
    WindowsSandbox sandbox;
    QString plugin = sandbox.path(QStringLiteral("Sylvor/API.x64/Vantrel"));
    QString local = QStringLiteral("Sylvor/API.x64/ProgramData/");
    QString system = QStringLiteral("System/ProgramData/");

    Layout() { qputenv("XDG_DATA_DIRS", QFile::encodeName(sandbox.path(system))); }
    ~Layout() { qunsetenv("XDG_DATA_DIRS"); }

    QString path(const QString &root, const QString &relative) const { return sandbox.path(root + relative); }
    void addLibrary(const QString &root, const QString &version) const
    {
        sandbox.writeVersionedFile(root + library, version);
    }
    QString libraryVersion(const QString &root) const { return readFileVersion(path(root, library)).text(); }
    void setHostFolder(const QString &relative) const
    {
        WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Sylvor\\ENV"),
                                         QStringLiteral("SYLVOR.DIR"), sandbox.path(relative));
    }
};

} // namespace

class TestSoftwareManagerFolders : public QObject
{
    Q_OBJECT

private slots:
    void systemFolderFromDataLocations();
    void migrationCopiesFirstMissingLevel_data();
    void migrationCopiesFirstMissingLevel();
    void migrationReplacesOlderSystemLibrary_data();
    void migrationReplacesOlderSystemLibrary();
    void loadFolderChoice_data();
    void loadFolderChoice();
    void neverLoadsFromFolderOthersCanWrite();
};

void TestSoftwareManagerFolders::systemFolderFromDataLocations()
{
    WindowsSandbox sandbox;
    qputenv("XDG_DATA_DIRS", "/usr/share:/srv/ProgramData:/srv/other/programdata/x:/usr/local/share");
    QCOMPARE(systemProgramDataFolder(), QStringLiteral("/srv/other/programdata/x"));
    qputenv("XDG_DATA_DIRS", "/usr/share");
    QCOMPARE(systemProgramDataFolder(), QStringLiteral("/var/lib/ProgramData"));
    qunsetenv("XDG_DATA_DIRS");
}

void TestSoftwareManagerFolders::migrationCopiesFirstMissingLevel_data()
{
    QTest::addColumn<QString>("systemHas");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QStringList>("notCopied");

    const QString top = QStringLiteral("Vorlen/readme.txt");
    const QString manager = managerFolder + QStringLiteral("manager.txt");
    const QString installation = managerFolder + QStringLiteral("Vantrel/setup.txt");
    QTest::newRow("nothing") << QString() << QStringList{top, manager, installation} << QStringList();
    QTest::newRow("maker folder") << QStringLiteral("Vorlen/own.txt") << QStringList{manager, installation}
                                  << QStringList{top};
    QTest::newRow("manager folder") << managerFolder + QStringLiteral("own.txt") << QStringList{installation}
                                    << QStringList{top, manager};
    QTest::newRow("everything") << managerFolder + QStringLiteral("Vantrel/own.txt") << QStringList()
                                << QStringList{top, manager, installation};
}

void TestSoftwareManagerFolders::migrationCopiesFirstMissingLevel()
{
    QFETCH(QString, systemHas);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, notCopied);
    Layout layout;
    for (const QString &file : copied + notCopied)
        layout.sandbox.writeFile(layout.local + file, "local");
    if (!systemHas.isEmpty())
        layout.sandbox.writeFile(layout.system + systemHas, "system");

    migrateSoftwareManagerFolders(layout.plugin);

    for (const QString &file : copied)
        QVERIFY2(QFileInfo::exists(layout.path(layout.system, file)), qPrintable(file));
    for (const QString &file : notCopied)
        QVERIFY2(!QFileInfo::exists(layout.path(layout.system, file)), qPrintable(file));
}

void TestSoftwareManagerFolders::migrationReplacesOlderSystemLibrary_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("after");
    QTest::newRow("local newer") << "1.2.0.0" << "1.1.0.0" << "1.2.0";
    QTest::newRow("same") << "1.2.0.0" << "1.2.0.0" << "1.2.0";
    QTest::newRow("local older") << "1.1.0.0" << "1.2.0.0" << "1.2.0";
}

void TestSoftwareManagerFolders::migrationReplacesOlderSystemLibrary()
{
    QFETCH(QString, local);
    QFETCH(QString, system);
    Layout layout;
    layout.addLibrary(layout.local, local);
    layout.addLibrary(layout.system, system);
    migrateSoftwareManagerFolders(layout.plugin);
    QTEST(layout.libraryVersion(layout.system), "after");
}

void TestSoftwareManagerFolders::loadFolderChoice_data()
{
    QTest::addColumn<QString>("local");  // library version beside the host, "" = none
    QTest::addColumn<QString>("system"); // library version in the system folder, "" = none
    QTest::addColumn<bool>("insideHost");
    QTest::addColumn<QString>("chosen"); // "local", "system" or "" (none)
    QTest::addColumn<QString>("systemAfter");

    // The missing system folders are copied first, library included.
    QTest::newRow("local only: copied") << "1.0.0.0" << "" << false << "system" << "1.0.0";
    QTest::newRow("local only inside the host") << "1.0.0.0" << "" << true << "local" << "1.0.0";
    QTest::newRow("local newer: copied, loaded from the system") << "1.2.0.0" << "1.1.0.0" << false << "system"
                                                                  << "1.2.0";
    QTest::newRow("local newer inside the host") << "1.2.0.0" << "1.1.0.0" << true << "local" << "1.2.0";
    QTest::newRow("local older") << "1.0.0.0" << "1.1.0.0" << false << "system" << "1.1.0";
    QTest::newRow("system only") << "" << "1.1.0.0" << true << "system" << "1.1.0";
    QTest::newRow("none") << "" << "" << false << "" << "0.0.0";
}

void TestSoftwareManagerFolders::loadFolderChoice()
{
    QFETCH(QString, local);
    QFETCH(QString, system);
    QFETCH(bool, insideHost);
    QFETCH(QString, chosen);
    Layout layout;
    if (!local.isEmpty())
        layout.addLibrary(layout.local, local);
    if (!system.isEmpty())
        layout.addLibrary(layout.system, system);
    if (insideHost)
        layout.setHostFolder(QStringLiteral("Sylvor"));

    const QString folder = softwareManagerFolder(layout.plugin);

    const QString expected = chosen.isEmpty() ? QString()
        : layout.path(chosen == QLatin1String("local") ? layout.local : layout.system, managerFolder);
    QCOMPARE(folder, expected);
    QTEST(layout.libraryVersion(layout.system), "systemAfter");
}

void TestSoftwareManagerFolders::neverLoadsFromFolderOthersCanWrite()
{
    Layout layout;
    layout.addLibrary(layout.local, QStringLiteral("1.2.0.0"));
    const QString localFolder = layout.path(layout.local, managerFolder);
    QFile::setPermissions(localFolder, QFileDevice::Permissions(0x7777));

    // Not copied and not loaded from a folder anyone may write.
    QCOMPARE(softwareManagerFolder(layout.plugin), QString());
    QVERIFY(!QFileInfo::exists(layout.path(layout.system, library)));

    // A protected system copy is used instead.
    layout.addLibrary(layout.system, QStringLiteral("1.1.0.0"));
    QCOMPARE(softwareManagerFolder(layout.plugin), layout.path(layout.system, managerFolder));
    QCOMPARE(layout.libraryVersion(layout.system), QStringLiteral("1.1.0"));

    // Nor from a library file others may replace.
    QFile::setPermissions(localFolder, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(layout.path(layout.system, managerFolder), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(layout.path(layout.local, library), QFileDevice::Permissions(0x6666));
    QCOMPARE(softwareManagerFolder(layout.plugin), QString());
    QVERIFY(!isProtectedFromOtherUsers(layout.path(layout.local, library)));
    QVERIFY(isProtectedFromOtherUsers(localFolder));
}

QTEST_GUILESS_MAIN(TestSoftwareManagerFolders)
#include "tst_softwaremanagerfolders.moc"
