/*
 * Exercises the helpers the plug-in uses to set up and inspect its files on disk. WindowsSandbox
 * supplies a throw-away folder tree in which each test writes only the files it needs.
 * provisionUserFile is checked for every mix of an existing user file, a legacy file, the force
 * flag and a template, and for failures that must leave existing files intact. Further tests read
 * a version resource, copy folder trees, join paths with mixed separators and check the XML key
 * writers' output.
 */
#include "foundation/services/FileUtilities.h"
#include "foundation/services/KeyElementWriters.h"
#include "foundation/services/XmlDocument.h"
#include "support/DomText.h"
#include "support/WindowsSandbox.h"
#include "windows/FileVersionResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// An unreadable or absent file reads as "<missing>", which no expected content matches, so a
// missing file fails a content comparison instead of passing as empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFileUtilities : public QObject
{
    Q_OBJECT

private slots:
    void provision_data();
    void provision();
    void provisionKeepsUserFileWhenTemplateUnreadable();
    void provisionKeepsLegacyFileWhenMoveFails();
    void provisionFromEmbeddedTemplate();
    void fileVersion();
    void copyFolderCopiesTree();
    void copyFolderFailures();
    void joinPathSeparators_data();
    void joinPathSeparators();
    void keyWriters();
};

void TestFileUtilities::provision_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("withTemplate");
    // What the user file holds afterwards ("" = no file) and whether the legacy file is left.
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("legacyLeft");

    // Without force, an existing user file is kept, otherwise a legacy file is moved in, otherwise
    // the template is copied; with force and a template, the template replaces whatever is there;
    // with force and no template, the user file is kept and a lone legacy file stays put. Only
    // that last case leaves the legacy file behind, even when the user file beside it wins.
    const QByteArray none, user("user"), legacy("legacy"), tpl("template");
    // state: none
    QTest::newRow("none") << false << false << false << false << none << false;
    QTest::newRow("none, template") << false << false << false << true << tpl << false;
    QTest::newRow("none, force") << false << false << true << false << none << false;
    QTest::newRow("none, force, template") << false << false << true << true << tpl << false;
    // state: user file only
    QTest::newRow("user") << true << false << false << false << user << false;
    QTest::newRow("user, template") << true << false << false << true << user << false;
    QTest::newRow("user, force: kept without template") << true << false << true << false << user << false;
    QTest::newRow("user, force, template") << true << false << true << true << tpl << false;
    // state: legacy file only
    QTest::newRow("legacy: moved") << false << true << false << false << legacy << false;
    QTest::newRow("legacy, template: moved") << false << true << false << true << legacy << false;
    QTest::newRow("legacy, force: kept, no user file") << false << true << true << false << none << true;
    QTest::newRow("legacy, force, template") << false << true << true << true << tpl << false;
    // state: both
    QTest::newRow("both") << true << true << false << false << user << false;
    QTest::newRow("both, template") << true << true << false << true << user << false;
    QTest::newRow("both, force: user kept") << true << true << true << false << user << false;
    QTest::newRow("both, force, template") << true << true << true << true << tpl << false;
}

void TestFileUtilities::provision()
{
    QFETCH(bool, user);
    QFETCH(bool, legacy);
    QFETCH(bool, force);
    QFETCH(bool, withTemplate);
    QFETCH(QByteArray, expected);
    QFETCH(bool, legacyLeft);

    WindowsSandbox sandbox;
    // The user folder ends in a separator; the user file is expected under it as
    // Settings/<name>User.xml.
    const QString userFolder = sandbox.path(QStringLiteral("Plugins/Vantrel/"));
    const QString userFile = sandbox.path(QStringLiteral("Plugins/Vantrel/Settings/VantrelSUser.xml"));
    const QString legacyFile = sandbox.path(QStringLiteral("API.x64/Vantrel/Configuration/VantrelSUser.xml"));
    const QString templates = sandbox.path(QStringLiteral("templates"));
    QDir().mkpath(templates);
    if (user)
        sandbox.writeFile(QStringLiteral("Plugins/Vantrel/Settings/VantrelSUser.xml"), "user");
    if (legacy)
        sandbox.writeFile(QStringLiteral("API.x64/Vantrel/Configuration/VantrelSUser.xml"), "legacy");
    if (withTemplate)
        sandbox.writeFile(QStringLiteral("templates/VantrelS"), "template");

    // The return value is the user file's path in every row, whether or not a file was made.
    const QString result = provisionUserFile(userFolder, QStringLiteral("VantrelS"), legacyFile, force, templates);

    QCOMPARE(result, userFile);
    // Existence must match the table: an empty expected value means no user file at all.
    QCOMPARE(fileExists(userFile), !expected.isEmpty());
    if (!expected.isEmpty()) {
        QCOMPARE(readAll(userFile), expected);
        // Permissions are checked only on a file the call wrote, never on an untouched user file.
        if (expected != "user")
            QCOMPARE(int(QFileInfo(userFile).permissions() & 0x0777), 0x0600); // read and write by the owner
    }
    QCOMPARE(QFileInfo::exists(legacyFile), legacyLeft);
    if (legacyLeft)
        QCOMPARE(readAll(legacyFile), QByteArray("legacy"));
    // No temporary file is left beside the user file.
    QCOMPARE(QDir(QFileInfo(userFile).absolutePath()).entryList(QDir::Files).size(), expected.isEmpty() ? 0 : 1);
}

void TestFileUtilities::provisionKeepsUserFileWhenTemplateUnreadable()
{
    WindowsSandbox sandbox;
    const QString userFile = sandbox.writeFile(QStringLiteral("user/Settings/MaterialEUser.xml"), "mine");
    // A template that exists but cannot be read: the replacement fails before the user file is touched.
    QDir().mkpath(sandbox.path(QStringLiteral("templates/MaterialE")));
    // Force is on and there is no legacy file, so only the template could replace the user file;
    // it is a folder, and "mine" must survive.
    provisionUserFile(sandbox.path(QStringLiteral("user")), QStringLiteral("MaterialE"), QString(), true,
                      sandbox.path(QStringLiteral("templates")));
    QCOMPARE(readAll(userFile), QByteArray("mine"));
}

void TestFileUtilities::provisionKeepsLegacyFileWhenMoveFails()
{
    WindowsSandbox sandbox;
    const QString legacyFile = sandbox.writeFile(QStringLiteral("legacy/LinkSEUser.xml"), "legacy");
    sandbox.writeFile(QStringLiteral("templates/LinkSE"), "template");
    // The user file's place is taken by a folder, so the legacy file cannot be moved there.
    QDir().mkpath(sandbox.path(QStringLiteral("user/Settings/LinkSEUser.xml")));
    // Without force the legacy file is the source; the returned path is the one a folder occupies.
    const QString result = provisionUserFile(sandbox.path(QStringLiteral("user")), QStringLiteral("LinkSE"),
                                             legacyFile, false, sandbox.path(QStringLiteral("templates")));
    // fileExists is false for a folder, as the version test also shows.
    QVERIFY(!fileExists(result));
    // The failed move leaves the legacy file's content in place.
    QCOMPARE(readAll(legacyFile), QByteArray("legacy"));
}

void TestFileUtilities::provisionFromEmbeddedTemplate()
{
    WindowsSandbox sandbox;
    // With no template folder the file is filled from the embedded resource under :/Settings/,
    // compared byte for byte below.
    const QString result = provisionUserFile(sandbox.path(QStringLiteral("user")), QStringLiteral("VantrelS"),
                                             QString(), false);
    QCOMPARE(result, sandbox.path(QStringLiteral("user/Settings/VantrelSUser.xml")));
    QFile resource(QStringLiteral(":/Settings/VantrelS"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(readAll(result), resource.readAll());

    // A name with no embedded template gives back a path where no file exists.
    const QString missing = provisionUserFile(sandbox.path(QStringLiteral("user")), QStringLiteral("NoSuchTemplate"),
                                              QString(), false);
    QVERIFY(!fileExists(missing));
}

void TestFileUtilities::fileVersion()
{
    WindowsSandbox sandbox;
    const QString module = sandbox.writeVersionedFile(QStringLiteral("Vantrel.so"), QStringLiteral("2.7.1.0"));
    const VersionNumber version = readFileVersion(module);
    QCOMPARE(version.major, 2);
    QCOMPARE(version.minor, 7);
    QCOMPARE(version.patch, 1);
    QCOMPARE(version.build, 0);
    // text() leaves out the build number, giving three parts, while code() gives 2710 for this
    // version.
    QCOMPARE(version.text(), QStringLiteral("2.7.1"));
    QCOMPARE(version.code(), 2710);

    const QString plain = sandbox.writeFile(QStringLiteral("plain.so"), "x");
    // A file with no version resource, an absent file and an empty path all give an all-zero
    // version whose text is "0.0.0".
    for (const QString &path : {plain, sandbox.path(QStringLiteral("missing.so")), QString()}) {
        const VersionNumber none = readFileVersion(path);
        QCOMPARE(none.text(), QStringLiteral("0.0.0"));
        QCOMPARE(none.major + none.minor + none.patch + none.build, 0);
    }
    QVERIFY(fileExists(module));
    // fileExists is false for the sandbox root, a folder, and for an empty path.
    QVERIFY(!fileExists(sandbox.path()));
    QVERIFY(!fileExists(QString()));
}

void TestFileUtilities::copyFolderCopiesTree()
{
    WindowsSandbox sandbox;
    sandbox.writeFile(QStringLiteral("from/a.txt"), "a");
    sandbox.writeFile(QStringLiteral("from/sub/b.txt"), "b");
    sandbox.writeFile(QStringLiteral("from/sub/deeper/c.txt"), "c");
    // The destination "to/new" does not exist beforehand; copyFolder creates it and copies files
    // three levels deep.
    QVERIFY(copyFolder(sandbox.path(QStringLiteral("from")), sandbox.path(QStringLiteral("to/new"))));
    QCOMPARE(readAll(sandbox.path(QStringLiteral("to/new/a.txt"))), QByteArray("a"));
    QCOMPARE(readAll(sandbox.path(QStringLiteral("to/new/sub/b.txt"))), QByteArray("b"));
    QCOMPARE(readAll(sandbox.path(QStringLiteral("to/new/sub/deeper/c.txt"))), QByteArray("c"));
}

void TestFileUtilities::copyFolderFailures()
{
    WindowsSandbox sandbox;
    // A missing source fails without creating the destination.
    QVERIFY(!copyFolder(sandbox.path(QStringLiteral("absent")), sandbox.path(QStringLiteral("to"))));
    QVERIFY(!QFileInfo::exists(sandbox.path(QStringLiteral("to"))));

    sandbox.writeFile(QStringLiteral("from/a.txt"), "new");
    sandbox.writeFile(QStringLiteral("to/a.txt"), "old");
    // An existing file at the destination makes the copy fail, and the old content stays.
    QVERIFY(!copyFolder(sandbox.path(QStringLiteral("from")), sandbox.path(QStringLiteral("to"))));
    QCOMPARE(readAll(sandbox.path(QStringLiteral("to/a.txt"))), QByteArray("old"));
}

void TestFileUtilities::joinPathSeparators_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    // Trailing slashes or backslashes on the folder collapse to one slash, a leading slash on the
    // name is dropped while a trailing one stays, the root and the ":/" resource prefix are not
    // doubled, and an empty folder leaves the name alone.
    QTest::newRow("plain") << "/a/b" << "c" << "/a/b/c";
    QTest::newRow("trailing separator") << "/a/b/" << "c" << "/a/b/c";
    QTest::newRow("both sides") << "/a/b\\" << "/c/" << "/a/b/c/";
    QTest::newRow("root") << "/" << "c" << "/c";
    QTest::newRow("resource prefix") << ":/Settings/" << "VantrelS" << ":/Settings/VantrelS";
    QTest::newRow("no folder") << "" << "c" << "c";
}

void TestFileUtilities::joinPathSeparators()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    // QTEST compares the result with this row's joined column.
    QTEST(joinPath(folder, name), "joined");
}

void TestFileUtilities::keyWriters()
{
    XmlDocument document;
    XmlElement section = document.createElement(QStringLiteral("AppSettings"));
    document.appendChild(section);
    // Each writer appends one Key element named by its key, in call order.
    writeKeyString(document, section, QStringLiteral("Lang"), QStringLiteral("fr"));
    writeKeyInt(document, section, QStringLiteral("Left"), -1);
    writeKeyBool(document, section, QStringLiteral("Log"), true);
    writeKeyBool(document, section, QStringLiteral("3D"), false);
    // Integers are written in decimal with their sign; booleans as "True" and "False" with a
    // capital letter.
    QCOMPARE(canonicalXml(section),
             QStringLiteral("<AppSettings><Key Name=\"Lang\">fr</Key><Key Name=\"Left\">-1</Key>"
                            "<Key Name=\"Log\">True</Key><Key Name=\"3D\">False</Key></AppSettings>"));
}

// Needs no GUI, so a core application runs the tests.
QTEST_GUILESS_MAIN(TestFileUtilities)
#include "tst_fileutilities.moc"
