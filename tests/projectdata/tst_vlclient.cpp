// The customer identity: fields from the start program's registry key, the customer-number
// file for values the key does not hold, the user name and e-mail written back, and the
// identity test of the project data record.

#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"
#include "windows/RegistryStore.h"

#include <QTest>

namespace {

// One value per line, each line telling which it is, between blanks; line 7 and 9 empty.
const QByteArray fullFile = "  40512 \r\n"
                            " File   Company \r\n"
                            "File User\r\n"
                            "File Address\r\n"
                            "File City\r\n"
                            "File Tel\r\n"
                            "\r\n"
                            "  File.Mail@Example.FR  \r\n"
                            "\r\n"
                            "File Country\r\n";

// Gives each test a sandboxed registry and file area, plus a scene whose factory the client is
// built from. The constructor points the start key's exe-folder value at a folder inside the
// sandbox. writeClientFile puts the customer-number file in that folder's parent, which is where
// clientNumberFile shows the client looks for it.
struct ClientFixture
{
    WindowsSandbox sandbox;
    SceneBuilder scene;

    ClientFixture()
    {
        // Without this value the client finds no folder, and every field that comes from the file
        // reads empty, as the "no folder" row of clientNumberFile shows.
        setStart(registryValueDefaultExeDir, sandbox.path(QStringLiteral("Sylvor/Exe")));
    }
    // Static because it touches only the sandboxed registry, so tests also call it with no fixture
    // object at hand. The value is written raw and the client does its own trimming.
    static void setStart(const QString &name, const QVariant &value)
    {
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, name, value);
    }
    // Reads the start key back as text, so a test can check what the client's setters stored
    // rather than what its getters return.
    static QString start(const QString &name)
    {
        return RegistryStore(registryKeySylvorStart).stringValue(name);
    }
    void writeClientFile(const QByteArray &content) const
    {
        sandbox.writeFile(QStringLiteral("Sylvor/CLIENT_NR.TXT"), content);
    }
};

// Maps a data row's field name to the getter it tests. Any name not listed, in practice "country",
// falls through to getCountry, so a misspelled row name would quietly test the country.
QString field(VLClient &client, const QString &name)
{
    if (name == QLatin1String("company"))
        return client.getCompany();
    if (name == QLatin1String("user"))
        return client.getUserName();
    if (name == QLatin1String("mail"))
        return client.getEmail();
    if (name == QLatin1String("address"))
        return client.getAddress();
    if (name == QLatin1String("city"))
        return client.getCity();
    if (name == QLatin1String("tel"))
        return client.getTelephone();
    return client.getCountry();
}

} // namespace

class TestVLClient : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the name for field(), the start-key value that overrides the field, and what
    // fullFile gives when that value is absent. File lines come back with blanks at the ends
    // dropped and inner runs collapsed, so " File   Company " becomes "File Company"; the e-mail
    // line is also lower-cased.
    void fieldSources_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fromFile");
        QTest::newRow("company") << "company" << registryValueCustomerCompany << "File Company";
        QTest::newRow("user") << "user" << registryValueCustomerUser << "File User";
        QTest::newRow("address") << "address" << registryValueCustomerAddress << "File Address";
        QTest::newRow("city") << "city" << registryValueCustomerCity << "File City";
        QTest::newRow("telephone") << "tel" << registryValueCustomerTel << "File Tel";
        QTest::newRow("e-mail") << "mail" << registryValueCustomerMail << "file.mail@example.fr";
        QTest::newRow("country") << "country" << registryValueCustomerCountry << "File Country";
    }
    // The key's value wins, trimmed, even when empty; without it, the field's line of the file.
    void fieldSources()
    {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, fromFile);
        // A new fixture per row, so a key value written by one row cannot reach the next.
        ClientFixture f;
        f.writeClientFile(fullFile);
        {
            // A fresh client at each stage: address, city, telephone and country are read once at
            // construction (see rereadsOnlyWhatIsAskedAgain), so one client reused across the
            // stages would keep its first values.
            VLClient client(f.scene.factory());
            QCOMPARE(::field(client, field), fromFile);
        }
        // Both ends are trimmed and the triple blank collapses to one, giving "Key Value". The
        // e-mail is also lower-cased, hence "key value" in the check below.
        ClientFixture::setStart(key, QStringLiteral("  Key   Value  "));
        {
            VLClient client(f.scene.factory());
            const QString expected = field == QLatin1String("mail") ? QStringLiteral("key value") : QStringLiteral("Key Value");
            QCOMPARE(::field(client, field), expected);
        }
        // An empty value, not an absent one: the file's line must not come back.
        ClientFixture::setStart(key, QString());
        {
            VLClient client(f.scene.factory());
            QCOMPARE(::field(client, field), QString());
        }
    }

    void clientNumberFile_data()
    {
        QTest::addColumn<QString>("exeDir");     // Default_Exe_Dir; absent when null
        QTest::addColumn<QString>("envExe");     // SYLVOR_EXE; absent when null
        QTest::addColumn<QByteArray>("content"); // the file; none when null
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        const QString exe = QStringLiteral("Sylvor/Exe");
        // Five lines with no line end after the last, so the second row checks that the final line
        // is still read.
        const QByteArray five = "1\n2\n3\n4\n5";
        QTest::newRow("line 2") << exe << QString() << fullFile << 2 << "File Company";
        QTest::newRow("last line without end") << exe << QString() << five << 5 << "5";
        QTest::newRow("empty line") << exe << QString() << fullFile << 7 << "";
        QTest::newRow("e-mail beyond a five-line file") << exe << QString() << five << 8 << "";
        QTest::newRow("country beyond a five-line file") << exe << QString() << five << 10 << "";
        QTest::newRow("line 0") << exe << QString() << fullFile << 0 << "";
        // An empty but non-null array, so the file exists with nothing in it, unlike the "missing
        // file" row.
        QTest::newRow("empty file") << exe << QString() << QByteArray("") << 1 << "";
        // The bytes are read as Latin-1, one character per byte, which gives the accented text of
        // the expected column rather than invalid UTF-8.
        QTest::newRow("Latin-1 bytes") << exe << QString() << QByteArray("x\nSoci\xe9t\xe9 \xc0 B\xe2le\n") << 2
                                       << QStringLiteral("Société À Bâle");
        QTest::newRow("missing file") << exe << QString() << QByteArray() << 2 << "";
        // An empty start-key value counts as no folder, so the folder comes from the environment
        // key instead.
        QTest::newRow("folder from the environment key") << "" << exe << fullFile << 3 << "File User";
        QTest::newRow("environment key when the start key has none") << QString() << exe << fullFile << 3 << "File User";
        // Backslashes and a trailing separator in the stored folder still lead to the same file.
        QTest::newRow("folder with backslashes") << "Sylvor\\Exe\\" << QString() << fullFile << 4 << "File Address";
        QTest::newRow("no folder") << QString() << QString() << fullFile << 2 << "";
        // A folder of blanks is no folder, and an empty environment value gives none either, so
        // nothing is read.
        QTest::newRow("blank folder") << "   " << "" << fullFile << 2 << "";
    }
    void clientNumberFile()
    {
        QFETCH(QString, exeDir);
        QFETCH(QString, envExe);
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(QString, expected);
        WindowsSandbox sandbox;
        // Places a folder inside the sandbox but leaves empty or blank names as they are.
        // Prefixing them would turn "" and "   " into real sandbox paths, and the last rows would
        // no longer test a missing folder.
        const auto rooted = [&](const QString &folder) {
            return folder.simplified().isEmpty() ? folder : sandbox.path() + QLatin1Char('/') + folder;
        };
        if (!exeDir.isNull())
            WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueDefaultExeDir, rooted(exeDir));
        if (!envExe.isNull())
            WindowsSandbox::setRegistryValue(registryKeySylvorEnv, registryValueSylvorExe, rooted(envExe));
        if (!content.isNull())
            sandbox.writeFile(QStringLiteral("Sylvor/CLIENT_NR.TXT"), content);
        // Built without a factory, and const: reading the file needs neither a scene nor a
        // non-const client.
        const VLClient client(nullptr);
        QCOMPARE(client.readClientNumberFile(line), expected);
    }

    void emailLowerCasedAndTrimmed()
    {
        ClientFixture f;
        f.writeClientFile(fullFile);
        // Built before the key changes, yet the getter below sees the new value: the e-mail is
        // read again on each call.
        VLClient client(f.scene.factory());
        ClientFixture::setStart(registryValueCustomerMail, QStringLiteral("  Jean.DUPONT@Example.fr "));
        QCOMPARE(client.getEmail(), QStringLiteral("jean.dupont@example.fr"));

        // The setter stores the trimmed, lower-cased value in the start key, where both this
        // client and the check below read it.
        client.setEmail(QStringLiteral("  Marie.Curie@Atelier-Bois.FR  "));
        QCOMPARE(ClientFixture::start(registryValueCustomerMail), QStringLiteral("marie.curie@atelier-bois.fr"));
        QCOMPARE(client.getEmail(), QStringLiteral("marie.curie@atelier-bois.fr"));
        // Before storing, the blanks at the ends are dropped and the triple inner blank becomes
        // one.
        client.setUserName(QStringLiteral("  Marie   Curie "));
        QCOMPARE(ClientFixture::start(registryValueCustomerUser), QStringLiteral("Marie Curie"));
        // A second client with no factory reads the name the first one stored, so the setter
        // writes through to the registry rather than keeping the name in the object.
        QCOMPARE(VLClient(nullptr).getUserName(), QStringLiteral("Marie Curie"));
    }

    // The e-mail, company and user name are read again; the rest is what construction found.
    void rereadsOnlyWhatIsAskedAgain()
    {
        ClientFixture f;
        // The customer number comes from the host's project record through the factory. Its end
        // blanks are dropped, giving "40 512".
        f.scene.host().project().clientNumber = QStringLiteral("  40 512 ");
        ClientFixture::setStart(registryValueCustomerCompany, QStringLiteral("Old Company"));
        ClientFixture::setStart(registryValueCustomerCountry, QStringLiteral("France"));
        VLClient client(f.scene.factory());
        QCOMPARE(client.getCustomerNumber(), QStringLiteral("40 512"));
        QCOMPARE(client.getClientNumber(), client.getCustomerNumber());
        // These changes come after construction, so the checks below tell which values are fetched
        // again at each call.
        ClientFixture::setStart(registryValueCustomerCompany, QStringLiteral("New Company"));
        ClientFixture::setStart(registryValueCustomerCountry, QStringLiteral("Suisse"));
        f.scene.host().project().clientNumber = QStringLiteral("1");
        QCOMPARE(client.getCompany(), QStringLiteral("New Company"));
        QCOMPARE(client.getCountry(), QStringLiteral("France"));
        QCOMPARE(client.getCustomerNumber(), QStringLiteral("40 512"));
        // Without a factory there is no host project, and the customer number is empty.
        QCOMPARE(VLClient(nullptr).getCustomerNumber(), QString());
    }

    // Identity is complete only when e-mail, user and company all hold text. The e-mail is trimmed
    // first, so "   " counts as missing.
    void completeIdentity_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("complete");
        QTest::newRow("all three") << "a@b.fr" << "Anne" << "Bois SA" << true;
        QTest::newRow("no e-mail") << "" << "Anne" << "Bois SA" << false;
        QTest::newRow("blank e-mail") << "   " << "Anne" << "Bois SA" << false;
        QTest::newRow("no user") << "a@b.fr" << "" << "Bois SA" << false;
        QTest::newRow("no company") << "a@b.fr" << "Anne" << "" << false;
    }
    void completeIdentity()
    {
        QFETCH(QString, mail);
        QFETCH(QString, user);
        QFETCH(QString, company);
        QFETCH(bool, complete);
        ClientFixture f;
        // The file holds all three: the key's empty values must not fall back to it.
        f.writeClientFile(fullFile);
        ClientFixture::setStart(registryValueCustomerMail, mail);
        ClientFixture::setStart(registryValueCustomerUser, user);
        ClientFixture::setStart(registryValueCustomerCompany, company);
        // Address and city are emptied in every row, and the "all three" row still expects true,
        // so neither takes part in the test.
        ClientFixture::setStart(registryValueCustomerAddress, QString());
        ClientFixture::setStart(registryValueCustomerCity, QString());
        // Built with no receiver and with false as the third argument, which, as the zoning tests
        // show, sends no request. Only the registry and the file decide the result.
        const DataProject project(f.scene.factory(), nullptr, false, QString());
        QCOMPARE(project.hasCompleteIdentity(), complete);
    }
};

QTEST_GUILESS_MAIN(TestVLClient)
#include "tst_vlclient.moc"
