/*
 * Tests the Configuration singleton against a SimHost whose installation folder, project file and
 * language lie in a WindowsSandbox. Each test builds a Fixture and may write the user settings XML
 * or registry values first. It then creates the instance from the host factory and the log path.
 * Checks cover the values read, the exact bytes save writes, the user attribute block named on the
 * host project, the log switches and version strings. The Fixture destructor releases the
 * singleton, clears the attribute name cache and switches logging off, so the next test starts
 * with no instance and no cached names.
 */
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "simhost/SimHost.h"
#include "support/WindowsSandbox.h"
#include "windows/FileVersionResource.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using AttributeNames = QMap<int, QString>;

namespace {

// Registry key under which the tests place the Language, MenuTest and Font values read by the code
// under test.
const QString settingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings");

// Gives an empty array when the file cannot be opened, so a missing file and an empty file compare
// equal.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps key lines in the XML declaration, a root element (Vantrel unless given) and one
// AppSettings section, in the layout save produces; settingsFile("  <Key Name=\"Left\">5</Key>\n")
// yields five lines from declaration to closing root.
QByteArray settingsFile(const QByteArray &keys, const QByteArray &root = QByteArrayLiteral("Vantrel"))
{
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<" + root + ">\n <AppSettings>\n" + keys
        + " </AppSettings>\n</" + root + ">\n";
}

// A host whose profile folder lies in the sandbox, and the configuration over it.
struct Fixture
{
    WindowsSandbox sandbox;
    SimHost host;

    explicit Fixture(const QString &language = QStringLiteral("en_US"))
    {
        // The trailing slash is kept; the folder paths expected in instanceNeedsFactoryAndPath are
        // built by appending to it.
        host.project().installationDirectory = sandbox.path(QStringLiteral("Profile/"));
        host.project().currentFilePath = sandbox.path(QStringLiteral("Projects/House.3d"));
        host.project().language = language;
        // The log file lies beside the project file, so its folder must exist before a
        // configuration can write to it.
        QDir().mkpath(sandbox.path(QStringLiteral("Projects")));
        Configuration::clearUserAttributeNameCache();
    }
    // The body runs before the members are destroyed, so the configuration is released while its
    // host and sandbox still exist; clearing the name cache and logging keeps this test's state
    // out of the next one.
    ~Fixture()
    {
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
    }

    // Where the configuration keeps the user settings, under the profile's
    // Plugins/Vantrel/Settings folder.
    QString userFile() const { return sandbox.path(QStringLiteral("Profile/Plugins/Vantrel/Settings/VantrelSUser.xml")); }
    void writeUserFile(const QByteArray &content) const
    {
        sandbox.writeFile(QStringLiteral("Profile/Plugins/Vantrel/Settings/VantrelSUser.xml"), content);
    }
    // Log path given to Configuration::instance, named after the project file House.3d.
    QString logFile() const { return sandbox.path(QStringLiteral("Projects/House_Log.txt")); }
    // Creates the singleton, or returns the existing one: once it exists, the arguments are
    // ignored.
    Configuration *create() { return Configuration::instance(host.factory(), logFile()); }
    // Name as the host shows it: the stored name when one is set, otherwise the host's default for
    // that number, e.g. User40 for an unnamed 40.
    QString attributeName(int number) const
    {
        return host.project().userAttributeNames.value(number, host.project().defaultUserAttributeName(number));
    }
};

// The configuration reports a code only when a Vantrel_ translation for it is installed and falls
// back to en otherwise; this keeps the expectations right on builds without that translation.
QString expectedLanguage(const QString &code)
{
    return hasTranslation(QStringLiteral("Vantrel_") + code) ? code : QStringLiteral("en");
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void instanceNeedsFactoryAndPath();
    void newUserStartsFromTemplate();
    void saveWritesExactFile();
    void roundTrip();
    void unreadableFileKeepsDefaults_data();
    void unreadableFileKeepsDefaults();
    void failedSaveKeepsPreviousFile();
    void unusableSettingsPlaceIsLeftAlone_data();
    void unusableSettingsPlaceIsLeftAlone();
    void nestingLimitOfTheSettingsFile_data();
    void nestingLimitOfTheSettingsFile();
    void readingRules_data();
    void readingRules();
    void languageFromRegistry_data();
    void languageFromRegistry();
    void setterRules();
    void attributeBlock_data();
    void attributeBlock();
    void savedBlockMoveRenamesAttributes();
    void frenchHostDefaultNames();
    void studySectionsFollowInstalledVersion();
    void logSwitchesFromSettings();
    void versionInfoStrings();
};

void TestConfiguration::instanceNeedsFactoryAndPath()
{
    Fixture fixture;
    // No instance is made without a factory or without a log path, and no settings file appears;
    // once created, every call returns the same object, whatever its arguments.
    QVERIFY(!Configuration::instance());
    QVERIFY(!Configuration::instance(nullptr, fixture.logFile()));
    QVERIFY(!Configuration::instance(fixture.host.factory(), QString()));
    QVERIFY(!QFileInfo::exists(fixture.userFile()));

    Configuration *configuration = fixture.create();
    QVERIFY(configuration);
    QCOMPARE(Configuration::instance(), configuration);
    QCOMPARE(Configuration::instance(nullptr, QStringLiteral("other")), configuration);
    QCOMPARE(configuration->settingsFilePath(), fixture.userFile());
    // All folders are derived from the installation directory: plug-in files under
    // API.x64/Vantrel, user data under Plugins/Vantrel, legacy settings in the plug-in's
    // Configuration folder.
    QCOMPARE(configuration->pluginFolder(), fixture.sandbox.path(QStringLiteral("Profile/API.x64/Vantrel/")));
    QCOMPARE(configuration->userFolder(), fixture.sandbox.path(QStringLiteral("Profile/Plugins/Vantrel/")));
    QCOMPARE(configuration->legacyFolder(),
             fixture.sandbox.path(QStringLiteral("Profile/API.x64/Vantrel/Configuration/")));
    QCOMPARE(configuration->pluginDllPath(), fixture.sandbox.path(QStringLiteral("Profile/API.x64/Vantrel/Vantrel.so")));
    Configuration::release();
    QVERIFY(!Configuration::instance());
}

void TestConfiguration::newUserStartsFromTemplate()
{
    Fixture fixture(QStringLiteral("de_DE"));
    const Configuration *configuration = fixture.create();
    // No settings file existed, so creation writes one from the template; the values below are the
    // template's, which differ from the built-in defaults seen in unreadableFileKeepsDefaults (C24
    // against C22, autoScene off).
    QVERIFY(QFileInfo::exists(fixture.userFile()));
    QCOMPARE(configuration->windowLeft(), -1);
    QCOMPARE(configuration->windowTop(), -1);
    // The expected language is fr, not the host's de, falling back to en where no French
    // translation is installed.
    QCOMPARE(configuration->language(), expectedLanguage(QStringLiteral("fr")));
    QVERIFY(configuration->followHostLanguage());
    QCOMPARE(configuration->selectionType(), 3);
    QCOMPARE(configuration->linkMaterialMode(), 2);
    QCOMPARE(configuration->defaultMaterial(), QStringLiteral("C24"));
    QVERIFY(configuration->autoSaveProject());
    QVERIFY(!configuration->autoSave3D());
    QVERIFY(configuration->autoSaveStudy());
    QVERIFY(!configuration->autoScene());
    QVERIFY(!configuration->logEnabled());
    QCOMPARE(configuration->lastSection(), QStringLiteral("Nivalo"));
    QVERIFY(!configuration->studySectionsOffered());
    // A new user gets a free block, and the host learns its names.
    QCOMPARE(configuration->sceneAttribute(), 11);
    // 11 is where the block starts when no user attribute is named, as the first row of
    // attributeBlock also shows.
    QCOMPARE(fixture.attributeName(11), QStringLiteral("Vantrel_Scene"));
}

void TestConfiguration::saveWritesExactFile()
{
    Fixture fixture;
    Configuration *configuration = fixture.create();
    configuration->setWindowLeft(120);
    configuration->setWindowTop(-5);
    configuration->setLanguage(QStringLiteral("en"));
    configuration->setFollowHostLanguage(false);
    configuration->setSelectionType(4);
    configuration->setLinkMaterialMode(0);
    // é fits iso-8859-1 and is written as the single byte E9; € does not and appears as a
    // character reference in the expected file.
    configuration->setDefaultMaterial(QStringLiteral("GL24h é€"));
    configuration->setAutoSaveProject(false);
    configuration->setAutoSave3D(true);
    configuration->setAutoSaveStudy(false);
    configuration->setAutoScene(true);
    configuration->setSceneAttribute(40);
    configuration->setLogEnabled(true);
    configuration->setAdvancedLog(true);
    configuration->setLastSection(QStringLiteral("Etecto2D"));
    // Set but not expected in the output below: export switches have no key in the file.
    configuration->setExportBtl(true);
    QVERIFY(configuration->save());

    // Keys follow a fixed order with one space of indent per level, and booleans are written True
    // or False.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                                "<Vantrel>\n"
                                " <AppSettings>\n"
                                "  <Key Name=\"Left\">120</Key>\n"
                                "  <Key Name=\"Top\">-5</Key>\n"
                                "  <Key Name=\"Lang\">en</Key>\n"
                                "  <Key Name=\"Sy\">False</Key>\n"
                                "  <Key Name=\"Type\">4</Key>\n"
                                "  <Key Name=\"LinkMat\">0</Key>\n"
                                "  <Key Name=\"DefaultMat\">GL24h \xE9&#x20ac;</Key>\n"
                                "  <Key Name=\"Project\">False</Key>\n"
                                "  <Key Name=\"3D\">True</Key>\n"
                                "  <Key Name=\"Study\">False</Key>\n"
                                "  <Key Name=\"Scene\">True</Key>\n"
                                "  <Key Name=\"AttribScene\">40</Key>\n"
                                "  <Key Name=\"Log\">True</Key>\n"
                                "  <Key Name=\"Advanced\">True</Key>\n"
                                "  <Key Name=\"LastSection\">Etecto2D</Key>\n"
                                " </AppSettings>\n"
                                "</Vantrel>\n";
    QCOMPARE(readAll(fixture.userFile()), expected);
}

void TestConfiguration::roundTrip()
{
    Fixture fixture;
    Configuration *configuration = fixture.create();
    configuration->setWindowLeft(300);
    configuration->setWindowTop(200);
    configuration->setFollowHostLanguage(false);
    configuration->setSelectionType(1);
    configuration->setLinkMaterialMode(1);
    configuration->setDefaultMaterial(QStringLiteral("S235 €"));
    configuration->setAutoSave3D(true);
    configuration->setSceneAttribute(60);
    configuration->setLogEnabled(true);
    configuration->setLastSection(QStringLiteral("Connect"));
    configuration->setExportXEskol(true);
    QVERIFY(configuration->save());
    // Releasing and creating again makes the new instance read the values back from the file just
    // saved.
    Configuration::release();

    configuration = fixture.create();
    QCOMPARE(configuration->windowLeft(), 300);
    QCOMPARE(configuration->windowTop(), 200);
    QVERIFY(!configuration->followHostLanguage());
    QCOMPARE(configuration->selectionType(), 1);
    QCOMPARE(configuration->linkMaterialMode(), 1);
    QCOMPARE(configuration->defaultMaterial(), QStringLiteral("S235 €"));
    QVERIFY(configuration->autoSave3D());
    QCOMPARE(configuration->sceneAttribute(), 60);
    QVERIFY(configuration->logEnabled());
    // Advanced log was never switched on, so it reads back off although logging is on.
    QVERIFY(!configuration->advancedLog());
    QCOMPARE(configuration->lastSection(), QStringLiteral("Connect"));
    QVERIFY(!configuration->exportXEskol());  // never stored
}

void TestConfiguration::unreadableFileKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    // Unclosed elements make this malformed XML, even though it begins like a valid settings file.
    QTest::newRow("not XML") << QByteArray("<Vantrel><AppSettings><Key Name=\"Left\">5</Key>");
    QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3);
}

void TestConfiguration::unreadableFileKeepsDefaults()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    fixture.writeUserFile(content);
    Configuration *configuration = fixture.create();
    // Neither input is read at all: the built-in defaults apply, not the template's, and the scene
    // block stays 0 until a save.
    QCOMPARE(configuration->windowLeft(), -1);
    QCOMPARE(configuration->defaultMaterial(), QStringLiteral("C22"));
    QCOMPARE(configuration->selectionType(), 3);
    QVERIFY(configuration->autoScene());
    QCOMPARE(configuration->lastSection(), QStringLiteral("Nivalo"));
    QCOMPARE(configuration->language(), QStringLiteral("en"));
    QCOMPARE(configuration->sceneAttribute(), 0);
    // Nothing overwritten and no attribute named until a save.
    QCOMPARE(readAll(fixture.userFile()), content);
    QVERIFY(fixture.host.project().userAttributeNames.isEmpty());

    // The save chooses the free block at 11, names it on the host and overwrites the unreadable
    // file with a valid one.
    QVERIFY(configuration->save());
    QCOMPARE(configuration->sceneAttribute(), 11);
    QCOMPARE(fixture.attributeName(11), QStringLiteral("Vantrel_Scene"));
    QCOMPARE(fixture.attributeName(1), QStringLiteral("User1"));
    QVERIFY(readAll(fixture.userFile()).contains("<Key Name=\"AttribScene\">11</Key>"));
}

void TestConfiguration::failedSaveKeepsPreviousFile()
{
    Fixture fixture;
    Configuration *configuration = fixture.create();
    const QByteArray before = readAll(fixture.userFile());
    QVERIFY(!before.isEmpty());
    // 4000 characters push the file past the 1024-byte limit set below, so the write stops
    // part-way.
    configuration->setDefaultMaterial(QString(4000, QLatin1Char('x')));

    // The file size limit makes the write fail half-way.
    rlimit previous{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
    // With SIGXFSZ ignored, exceeding the limit makes the write fail instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1024;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const bool saved = configuration->save();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    // The previous file is unchanged and it is the only file in the folder: no partial or
    // temporary file is left behind.
    QCOMPARE(readAll(fixture.userFile()), before);
    QCOMPARE(QDir(QFileInfo(fixture.userFile()).absolutePath()).entryList(QDir::Files).size(), 1);
}

// A folder or a broken link where the settings file belongs is named as such, read as no
// settings and never replaced by a save.
void TestConfiguration::unusableSettingsPlaceIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory") << "directory" << "is a directory";
    QTest::newRow("looping link") << "loop" << "is a symbolic link that loops";
    QTest::newRow("dangling link") << "dangling" << "is a symbolic link to nothing";
}

void TestConfiguration::unusableSettingsPlaceIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Fixture fixture;
    const QString place = fixture.userFile();
    // Only the parent folder is created; each row then puts its own kind of entry at the settings
    // path.
    QDir().mkpath(QFileInfo(place).absolutePath());
    const QString nowhere = fixture.sandbox.path(QStringLiteral("Nowhere/VantrelSUser.xml"));
    const QString partner = place + QStringLiteral(".other");
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(place));
    } else if (kind == QLatin1String("loop")) {
        // Two links pointing at each other form a loop that never reaches a file.
        QVERIFY(QFile::link(partner, place));
        QVERIFY(QFile::link(place, partner));
    } else {
        // The target sits in a folder that does not exist, so the link resolves to nothing.
        QVERIFY(QFile::link(nowhere, place));
    }
    // Empty for the directory row; kept so the check after the save shows the link was not
    // repointed.
    const QString linkTarget = QFileInfo(place).symLinkTarget();

    // The debug message must name the settings path and end with exactly the reason for this row.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("settings not read, .*VantrelSUser\\.xml ")
                                                            + QRegularExpression::escape(reason) + QLatin1Char('$')));
    Configuration *configuration = fixture.create();
    QCOMPARE(configuration->windowLeft(), -1);
    QCOMPARE(configuration->defaultMaterial(), QStringLiteral("C22"));
    // save refuses rather than replacing the folder or link with a file.
    QVERIFY(!configuration->save());

    const QFileInfo after(place);
    QCOMPARE(after.isDir(), kind == QLatin1String("directory"));
    QCOMPARE(after.isSymLink(), kind != QLatin1String("directory"));
    QCOMPARE(after.symLinkTarget(), linkTarget);
    // The save did not follow the dangling link and create its target.
    QVERIFY(!QFileInfo::exists(nowhere));
    QVERIFY(!QFileInfo(place).isFile());
}

// The settings reader takes the nesting limit of every XML file: 1000 levels are read, one more
// and a hundred thousand (which would exhaust the stack of a recursive reader) read as no file.
void TestConfiguration::nestingLimitOfTheSettingsFile_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("left");
    QTest::newRow("1000 levels") << 1000 << 5;
    QTest::newRow("1001 levels") << 1001 << -1;
    QTest::newRow("100000 levels") << 100000 << -1;
}

void TestConfiguration::nestingLimitOfTheSettingsFile()
{
    QFETCH(int, depth);
    QFETCH(int, left);
    // The root and AppSettings are the first two levels.
    const int inner = depth - 2;
    QByteArray keys = "  <Key Name=\"Left\">5</Key>\n";
    // inner nested x elements after the Left key: for 1000 levels that is 998 inside Vantrel and
    // AppSettings.
    keys += QByteArray("<x>").repeated(inner) + QByteArray("</x>").repeated(inner) + '\n';
    Fixture fixture;
    fixture.writeUserFile(settingsFile(keys));
    const Configuration *configuration = fixture.create();
    // 5 when the file is read; -1, the default, when its depth rejects the whole file, even though
    // the Left key comes before the deep nesting.
    QCOMPARE(configuration->windowLeft(), left);
}

void TestConfiguration::readingRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("language");

    // The root element's name is not checked: the keys under AppSettings are read anyway.
    QTest::newRow("another root element")
        << settingsFile("  <Key Name=\"Left\">7</Key>\n  <Key Name=\"Lang\">en</Key>\n", "Other") << 7 << "C22"
        << true << "en";
    QTest::newRow("key read twice: last wins")
        << settingsFile("  <Key Name=\"Left\">7</Key>\n  <Key Name=\"Left\">8</Key>\n") << 8 << "C22" << true << "en";
    // Keys are read from every AppSettings section, not only the first.
    QTest::newRow("two sections") << QByteArray("<Vantrel><AppSettings><Key Name=\"Left\">1</Key></AppSettings>"
                                                "<AppSettings><Key Name=\"DefaultMat\">C30</Key></AppSettings></Vantrel>")
                                  << 1 << "C30" << true << "en";
    // Only the exact text True counts; true reads as false.
    QTest::newRow("only True is true") << settingsFile("  <Key Name=\"Project\">true</Key>\n") << -1 << "C22" << false
                                       << "en";
    // 12px does not parse and gives 0, not the -1 default, while the unknown key is ignored.
    QTest::newRow("integer that does not parse")
        << settingsFile("  <Key Name=\"Left\">12px</Key>\n  <Key Name=\"Unknown\">3</Key>\n") << 0 << "C22" << true
        << "en";
    // A language with no translation falls back to en.
    QTest::newRow("language without translation")
        << settingsFile("  <Key Name=\"Lang\">es</Key>\n") << -1 << "C22" << true << "en";
    // An empty Lang means the host's language, en_US here, which gives en.
    QTest::newRow("empty language: the host's") << settingsFile("  <Key Name=\"Lang\"></Key>\n") << -1 << "C22"
                                                << true << "en";
}

void TestConfiguration::readingRules()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    fixture.writeUserFile(content);
    const Configuration *configuration = fixture.create();
    // QTEST compares against the column of that name in the current row.
    QTEST(configuration->windowLeft(), "left");
    QTEST(configuration->defaultMaterial(), "material");
    QTEST(configuration->autoSaveProject(), "project");
    QTEST(configuration->language(), "language");
}

void TestConfiguration::languageFromRegistry_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("registryLanguage");
    QTest::addColumn<QString>("hostLanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("menuTest");
    QTest::addColumn<bool>("follow");

    // With no Lang key in the file, the registry's Language value is used.
    QTest::newRow("registry language") << QByteArray("  <Key Name=\"Sy\">False</Key>\n") << "de" << "en_US"
                                       << "de" << true << true;
    // No registry language and a host language with no translation: en.
    QTest::newRow("no registry: the host's") << QByteArray() << "" << "xx_YY" << "en" << true << true;
    // A Lang key in the file wins and the registry is then not read, so MenuTest stays hidden
    // although it is set to true.
    QTest::newRow("file language: registry not read")
        << QByteArray("  <Key Name=\"Lang\">en</Key>\n  <Key Name=\"Sy\">False</Key>\n") << "de" << "en_US" << "en"
        << false << false;
}

void TestConfiguration::languageFromRegistry()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, registryLanguage);
    QFETCH(QString, hostLanguage);
    QFETCH(QString, language);
    QFETCH(bool, menuTest);
    Fixture fixture(hostLanguage);
    if (!registryLanguage.isEmpty())
        WindowsSandbox::setRegistryValue(settingsKey, QStringLiteral("Language"), registryLanguage);
    // MenuTest is set in every row, so menuTestVisible shows whether the registry was read at all.
    WindowsSandbox::setRegistryValue(settingsKey, QStringLiteral("MenuTest"), true);
    fixture.writeUserFile(settingsFile(keys));
    const Configuration *configuration = fixture.create();
    QCOMPARE(configuration->language(), language);
    QCOMPARE(configuration->menuTestVisible(), menuTest);
    QTEST(configuration->followHostLanguage(), "follow");
    // Read only: the plug-in never writes these values.
    QCOMPARE(RegistryStore(settingsKey).stringValue(QStringLiteral("Language")), registryLanguage);
}

void TestConfiguration::setterRules()
{
    Fixture fixture(QStringLiteral("it_IT"));
    Configuration *configuration = fixture.create();
    configuration->setLogEnabled(false);
    // Advanced log can be switched on only while logging is on, and switching logging off also
    // turns it off.
    configuration->setAdvancedLog(true);
    QVERIFY(!configuration->advancedLog());
    configuration->setLogEnabled(true);
    configuration->setAdvancedLog(true);
    QVERIFY(configuration->advancedLog());
    configuration->setLogEnabled(false);
    QVERIFY(!configuration->logEnabled());
    QVERIFY(!configuration->advancedLog());

    // A language with no translation becomes en; an empty one goes back to the host's, it_IT here.
    configuration->setLanguage(QStringLiteral("es"));
    QCOMPARE(configuration->language(), QStringLiteral("en"));
    configuration->setLanguage(QString());
    QCOMPARE(configuration->language(), expectedLanguage(QStringLiteral("it")));
    QCOMPARE(configuration->hostLanguage(), expectedLanguage(QStringLiteral("it")));

    // es and nl get blocks of their own, while pt gets 000904b0, the block that versionInfoStrings
    // fills for en.
    QCOMPARE(versionInfoLanguageBlock(QStringLiteral("es")), QStringLiteral("000a04b0"));
    QCOMPARE(versionInfoLanguageBlock(QStringLiteral("nl")), QStringLiteral("001304b0"));
    QCOMPARE(versionInfoLanguageBlock(QStringLiteral("pt")), QStringLiteral("000904b0"));
}

void TestConfiguration::attributeBlock_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<AttributeNames>("named");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("block");

    // Adds MineN for every N from from to to onto an existing map, so a row can name several
    // ranges.
    auto namedRange = [](int from, int to, AttributeNames names = {}) {
        for (int number = from; number <= to; ++number)
            names.insert(number, QStringLiteral("Mine%1").arg(number));
        return names;
    };
    // Nothing named: the block starts at 11, the first number after the host's attributes 1 to 10.
    QTest::newRow("all free from 11") << 100 << AttributeNames() << QByteArray() << 11;
    // A name at 21 lies inside a block starting at 11, so the block moves past it to 22.
    QTest::newRow("one named at 21") << 100 << AttributeNames{{21, QStringLiteral("Beams")}} << QByteArray()
                                     << 22;
    // The host already names 40 Vantrel_Scene, so that block is reused and the stored 12 is
    // ignored.
    QTest::newRow("block already named at 40")
        << 100 << AttributeNames{{40, QStringLiteral("Vantrel_Scene")}}
        << QByteArray("  <Key Name=\"AttribScene\">12</Key>\n") << 40;
    QTest::newRow("block from the file") << 100 << AttributeNames() << QByteArray("  <Key Name=\"AttribScene\">50</Key>\n")
                                         << 50;
    // A stored block outside the numbers the plug-in may claim is unset: a free block is chosen.
    const struct { const char *row; const char *value; } outOfRange[] = {
        {"stored block negative", "-5"},          {"stored block on a host attribute", "1"},
        {"stored block on the last host attribute", "10"}, {"stored block near the int maximum", "2147483640"},
        {"stored block at the int maximum", "2147483647"}, {"stored block beyond int", "99999999999"},
        {"stored block past the searched attributes", "980"}};
    // Each out-of-range stored value, whether negative, on the host's attributes, overflowing int
    // or past the search, yields the free block at 11.
    for (const auto &row : outOfRange)
        QTest::newRow(row.row) << 100 << AttributeNames()
                               << QByteArray("  <Key Name=\"AttribScene\">") + row.value + "</Key>\n" << 11;
    // Count 30 with 16 to 30 named leaves only 11 to 15 free, too short for a block, so it starts
    // after the count at 31.
    QTest::newRow("short run before named ones: after the count") << 30 << namedRange(16, 30) << QByteArray() << 31;
    // Count 40 with 11 to 20 and 26 to 40 named leaves 21 to 25, too short, so the block starts at
    // 41.
    QTest::newRow("short run in the middle: after the count")
        << 40 << namedRange(26, 40, namedRange(11, 20)) << QByteArray() << 41;
    // A free run that reaches the count is taken although shorter than a block: 21 to 25 gives 21.
    QTest::newRow("trailing run up to the count") << 25 << namedRange(11, 20) << QByteArray() << 21;
    // With everything up to the count named, the block starts just after it, at 26.
    QTest::newRow("everything named") << 25 << namedRange(11, 25) << QByteArray() << 26;
}

void TestConfiguration::attributeBlock()
{
    QFETCH(int, count);
    QFETCH(AttributeNames, named);
    QFETCH(QByteArray, keys);
    QFETCH(int, block);
    Fixture fixture;
    // Count and names must be set before create, since the block is chosen and named while the
    // instance is built.
    fixture.host.project().userAttributeCount = count;
    fixture.host.project().userAttributeNames = named;
    fixture.writeUserFile(settingsFile(keys));

    const Configuration *configuration = fixture.create();

    QCOMPARE(configuration->sceneAttribute(), block);
    // Each role of the block carries its own Vantrel_ name at the number its accessor returns.
    QCOMPARE(fixture.attributeName(block), QStringLiteral("Vantrel_Scene"));
    QCOMPARE(fixture.attributeName(configuration->connectAttribute()), QStringLiteral("Vantrel_Connect"));
    QCOMPARE(fixture.attributeName(configuration->id3DAttribute()), QStringLiteral("Vantrel_3D_ID"));
    QCOMPARE(fixture.attributeName(configuration->exportIdAttribute()), QStringLiteral("Vantrel_Export_ID"));
    QCOMPARE(fixture.attributeName(configuration->phAttribute(0)), QStringLiteral("Vantrel_PH0"));
    QCOMPARE(fixture.attributeName(configuration->pvAttribute(1)), QStringLiteral("Vantrel_PV1"));
    QCOMPARE(fixture.attributeName(configuration->ptAttribute(1)), QStringLiteral("Vantrel_PT1"));
    // block+4 has no role and keeps the host's default name.
    QCOMPARE(fixture.attributeName(block + 4), QStringLiteral("User%1").arg(block + 4));
    // Names given outside the block survive; only numbers inside it are renamed.
    for (auto name = named.cbegin(); name != named.cend(); ++name) {
        if (name.key() < block || name.key() >= block + Configuration::blockSize)
            QCOMPARE(fixture.attributeName(name.key()), name.value());
    }
}

void TestConfiguration::savedBlockMoveRenamesAttributes()
{
    Fixture fixture;
    Configuration *configuration = fixture.create();
    QCOMPARE(configuration->sceneAttribute(), 11);
    configuration->setSceneAttribute(40);
    QCOMPARE(fixture.attributeName(11), QStringLiteral("Vantrel_Scene"));  // not before the save
    QVERIFY(configuration->save());
    // After the save the old block from 11 returns to default User names and the new block from 40
    // is named, with PT1 at offset 16, i.e. 56.
    for (int offset : {0, 1, 2, 3, 5, 10, 11, 15, 16})
        QCOMPARE(fixture.attributeName(11 + offset), QStringLiteral("User%1").arg(11 + offset));
    QCOMPARE(fixture.attributeName(40), QStringLiteral("Vantrel_Scene"));
    QCOMPARE(fixture.attributeName(56), QStringLiteral("Vantrel_PT1"));

    // Saving again without a move names nothing.
    fixture.host.project().userAttributeNames.remove(40);
    QVERIFY(configuration->save());
    // 40 is left at its default, showing that this save named nothing.
    QCOMPARE(fixture.attributeName(40), QStringLiteral("User40"));
}

void TestConfiguration::frenchHostDefaultNames()
{
    // The expected Utilisateur name needs the French translation.
    if (!hasTranslation(QStringLiteral("Vantrel_fr")))
        QSKIP("no French translation");
    Fixture fixture(QStringLiteral("fr_FR"));
    // An explicit English default name on a French host counts as a real name.
    fixture.host.project().userAttributeNames.insert(12, QStringLiteral("User12"));
    Configuration *configuration = fixture.create();
    // "User12" is not the French default name: the block starts after it.
    QCOMPARE(configuration->sceneAttribute(), 13);
    configuration->setSceneAttribute(60);
    QVERIFY(configuration->save());
    // Freeing the old block stores French default names explicitly, so the value is read straight
    // from userAttributeNames.
    QCOMPARE(fixture.host.project().userAttributeNames.value(13), QStringLiteral("Utilisateur13"));
    // 12 was not in the moved block and keeps the name given to it.
    QCOMPARE(fixture.attributeName(12), QStringLiteral("User12"));
}

void TestConfiguration::studySectionsFollowInstalledVersion()
{
    Fixture fixture;
    // AppPath points at the sandbox folder where the versioned executable is written.
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.0\\Settings"),
                                     QStringLiteral("AppPath"), fixture.sandbox.path(QStringLiteral("Eskol")));
    fixture.sandbox.writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), QStringLiteral("6.0.7.0"));
    QVERIFY(fixture.create()->studySectionsOffered());
    // Released so the next create reads the replaced executable's version.
    Configuration::release();
    fixture.sandbox.writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), QStringLiteral("6.0.6.9"));
    QVERIFY(!fixture.create()->studySectionsOffered());
}

void TestConfiguration::logSwitchesFromSettings()
{
    Fixture fixture;
    fixture.writeUserFile(settingsFile("  <Key Name=\"Log\">True</Key>\n  <Key Name=\"Advanced\">True</Key>\n"));
    const Configuration *configuration = fixture.create();
    // Log and Advanced both True switch on logging and tracing, writing to the path passed to
    // instance.
    QVERIFY(isLogEnabled());
    QVERIFY(isLogTraceEnabled());
    QCOMPARE(logFilePath(), fixture.logFile());
    const QByteArray log = readAll(fixture.logFile());
    // The log records construction with the object's address in hex, and release records deletion.
    QVERIFY2(log.contains(" : new (Configuration) - 0x"), log.constData());
    QVERIFY(log.contains(QByteArray::number(quintptr(configuration), 16)));
    Configuration::release();
    QVERIFY(readAll(fixture.logFile()).contains(" : delete (Configuration) - 0x"));

    Fixture quiet;
    quiet.writeUserFile(settingsFile("  <Key Name=\"Log\">False</Key>\n  <Key Name=\"Advanced\">True</Key>\n"));
    quiet.create();
    // Advanced True alone enables nothing, and no log file is created.
    QVERIFY(!isLogEnabled());
    QVERIFY(!QFileInfo::exists(quiet.logFile()));
}

void TestConfiguration::versionInfoStrings()
{
    Fixture fixture;
    // The module is written at the plug-in path with two string tables, 000904b0 and 000c04b0.
    const QString module = fixture.sandbox.writeFile(QStringLiteral("Profile/API.x64/Vantrel/Vantrel.so"), "x");
    QMap<QString, FileVersionResource::StringTable> tables;
    tables[QStringLiteral("000904b0")][QStringLiteral("CompanyName")] = QStringLiteral("Vorlen");
    tables[QStringLiteral("000c04b0")][QStringLiteral("CompanyName")] = QStringLiteral("Vorlen SA");
    QVERIFY(FileVersionResource::write(module, QStringLiteral("2.7.1.0"), tables));

    // Before any configuration exists, the 000904b0 table is read.
    QCOMPARE(readVersionInfoString(module, QStringLiteral("CompanyName")), QStringLiteral("Vorlen"));
    Configuration *configuration = fixture.create();
    QCOMPARE(configuration->pluginDllPath(), module);
    configuration->setLanguage(QStringLiteral("en"));
    QCOMPARE(readVersionInfoString(module, QStringLiteral("CompanyName")), QStringLiteral("Vorlen"));
    // A missing string or a missing file gives an empty string.
    QCOMPARE(readVersionInfoString(module, QStringLiteral("LegalCopyright")), QString());
    QCOMPARE(readVersionInfoString(fixture.sandbox.path(QStringLiteral("none.so")), QStringLiteral("CompanyName")),
             QString());
    // fr is kept only when its translation exists; otherwise setLanguage falls back to en and the
    // 000c04b0 table is not chosen.
    if (hasTranslation(QStringLiteral("Vantrel_fr"))) {
        configuration->setLanguage(QStringLiteral("fr"));
        QCOMPARE(readVersionInfoString(module, QStringLiteral("CompanyName")), QStringLiteral("Vorlen SA"));
    }
}

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
