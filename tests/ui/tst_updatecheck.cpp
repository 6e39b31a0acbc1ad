// The update check of the main window through the stand-in software-manager library, copied into
// the host's program-data folder of a sandbox: the request file the window's set-up writes, what
// the library's answers change in it, the library's calls back, and a library that is missing or
// lacks a function. The temporary folder is the test's own.

#include "foundation/services/PrivateTempFolder.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/VLLib_SoftwareManager.h"
#include "foundation/vocabulary/CTranslate.h"
#include "softwaremanager/SoftwareManagerApi.h"
#include "support/FileContent.h"
#include "support/MainWindowFixture.h"
#include "support/TestLanguage.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kLocalManager = QStringLiteral("Profile/API.x64/ProgramData/Vorlen/Software Manager/");
const QString kNoLibrary = QStringLiteral("none");
// A file in the library's place that is no library.
const QString kBrokenLibrary = QStringLiteral("broken");

QString requestFilePath()
{
    return QDir(privateTempFolder()).filePath(QStringLiteral("Update.xml"));
}

// A window whose host carries the stand-in library (of the build folder "softwaremanager" plus
// the variant), or no library.
struct UpdateFixture
{
    std::unique_ptr<MainWindowFixture> f;

    explicit UpdateFixture(const QString &eskolVersion = QStringLiteral("6.3.0.31"),
                           const QString &variant = QString(), int apiVersion = 30)
    {
        MainWindowFixture::Options options;
        options.eskolVersion = eskolVersion;
        options.createWindow = false;
        f = std::make_unique<MainWindowFixture>(options);
        qputenv("XDG_DATA_DIRS", QFile::encodeName(f->sandbox.path(QStringLiteral("System/ProgramData"))));
        if (variant == kBrokenLibrary)
            installBrokenLibrary();
        else if (variant != kNoLibrary)
            installLibrary(variant);
        f->scene.host().project().apiVersion = apiVersion;
        f->scene.host().project().apiBuild = 7;
        f->createWindow();
        f->show();
    }
    ~UpdateFixture()
    {
        f.reset();
        qunsetenv("XDG_DATA_DIRS");
    }
    void installLibrary(const QString &variant) const
    {
        const QString built = QStringLiteral(VANTREL_BINARY_DIR "/softwaremanager") + variant;
        const QString folder = f->sandbox.path(kLocalManager);
        QDir().mkpath(folder);
        for (const QString &suffix : {QString(), QStringLiteral(".version")}) {
            const QString name = QStringLiteral("VLSoftwareManager.so") + suffix;
            if (!QFile::copy(QDir(built).filePath(name), folder + name))
                qFatal("cannot install %s", qPrintable(name));
        }
    }
    void installBrokenLibrary() const
    {
        const QString folder = f->sandbox.path(kLocalManager);
        QDir().mkpath(folder);
        if (!writeFileContent(folder + QStringLiteral("VLSoftwareManager.so"), "no library"))
            qFatal("cannot write the broken library");
    }
    VantrelMainWindow *window() const { return f->window.get(); }
    VLLib_SoftwareManager *manager() const { return window()->updateManager(); }
    QString inLibraryFolder(const QString &name) const { return manager()->libraryFolder() + name; }
    void writeState(const QByteArray &state) const
    {
        QVERIFY(writeFileContent(inLibraryFolder(standInUpdateStateName()), state));
    }
    QStringList requests() const
    {
        return QString::fromUtf8(readFileContent(inLibraryFolder(standInRequestRecordName())))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QByteArray lastRequest() const { return readFileContent(inLibraryFolder(standInLastRequestName())); }
};

// The "Name" attribute of every key of a request, in order.
QStringList requestKeys(const QByteArray &request)
{
    XmlDocument document;
    if (!parseXml(request, document))
        return {QStringLiteral("unreadable")};
    QStringList keys;
    for (XmlElement key = document.documentElement().firstChildElement().firstChildElement(QStringLiteral("Key"));
         !key.isNull(); key = key.nextSiblingElement(QStringLiteral("Key")))
        keys << key.attribute(QStringLiteral("Name"));
    return keys;
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        m_previousTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    }
    void cleanupTestCase() { qputenv("TMPDIR", m_previousTemp); }
    void init() { QFile::remove(requestFilePath()); }

    void requestOfTheWindow_data();
    void requestOfTheWindow();
    void libraryValuesReachTheNextRequest();
    void formFollowsTheHostAndTheLanguage();
    void withoutLibrary_data();
    void withoutLibrary();
    void missingFunction_data();
    void missingFunction();
    void setupCallBack_data();
    void setupCallBack();

private:
    QTemporaryDir m_temp;
    QByteArray m_previousTemp;
};

void TestUpdateCheck::requestOfTheWindow_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("requested");
    QTest::newRow("Eskol 6.3.0.31") << "6.3.0.31" << "6.3.0.31";
    QTest::newRow("Eskol not installed") << "" << "";
    QTest::newRow("a version of code 0 counts as none") << "10.0.0.0" << "";
}

// The request of a user's check, in French (the message outside ASCII), against the expected file.
void TestUpdateCheck::requestOfTheWindow()
{
    QFETCH(QString, installed);
    QFETCH(QString, requested);
    TestLanguage french(QStringLiteral("fr"));
    QVERIFY(french.isLoaded());
    UpdateFixture u(installed);
    QVERIFY(u.manager());
    QCOMPARE(u.manager()->status(), VLLib_SoftwareManager::statusLoaded);
    u.f->ui()->actionSearchUpdate->trigger();

    QCOMPARE(u.requests(), QStringList{QStringLiteral("kind=2 mode=1 install=0 options=1,0,0 receiver=1 previous=0 "
                                                      "request=") + requestFilePath()});
    QByteArray expected = readFileContent(QStringLiteral(VANTREL_SOURCE_DIR "/tests/ui/data/Update.xml"));
    QVERIFY(!expected.isEmpty());
    expected.replace("@APPLICATION@", (u.f->pluginFolder() + QStringLiteral("Vantrel.so")).toLatin1());
    expected.replace("@ESKOL@", requested.toLatin1());
    QCOMPARE(u.lastRequest(), expected);
    QCOMPARE(readFileContent(requestFilePath()), expected);
    QVERIFY(expected.contains("mettre \xe0 jour"));
}

// What the library reports replaces the record the next request is made of: its path comes in,
// the values the library left at their start (the host API, the texts of the set-up) go, and a
// version the library set to 0.0.0.0 is left out.
void TestUpdateCheck::libraryValuesReachTheNextRequest()
{
    UpdateFixture u;
    u.writeState("XmlLoaded=true\nUpdateAvailable=true\nLatestVersion=2.8.1.0\nPath=/opt/vorlen/vantrel\n"
                 "ThirdPartyVersion=0.0.0.0\n");
    u.window()->updateButtonClick();
    QTRY_VERIFY(u.manager()->updateInformation().updateAvailable());
    QCOMPARE(u.manager()->updateInformation().latestVersion.text, QStringLiteral("2.8.1"));
    QCOMPARE(requestKeys(u.lastRequest()).mid(4, 5),
             (QStringList{QStringLiteral("App_Tiers_Version"), QStringLiteral("App_Tiers_Message"),
                          QStringLiteral("Check"), QStringLiteral("Setup"), QStringLiteral("Title")}));
    // The call back loaded the project again.
    QVERIFY(u.window()->eskolSession());

    u.window()->updateButtonClick();
    QCOMPARE(requestKeys(u.lastRequest()),
             (QStringList{QStringLiteral("Name"), QStringLiteral("Application"), QStringLiteral("Path"),
                          QStringLiteral("Title"),
                          QStringLiteral("Lang"), QStringLiteral("Font"), QStringLiteral("background"),
                          QStringLiteral("theme")}));
    QVERIFY(u.lastRequest().contains("<Key Name=\"Path\">/opt/vorlen/vantrel</Key>"));
    QVERIFY2(u.requests().value(1).contains(QLatin1String(" previous=1 ")), qPrintable(u.requests().join('\n')));
}

// A host API version of 0 is left out; a language change renews the form's language.
void TestUpdateCheck::formFollowsTheHostAndTheLanguage()
{
    UpdateFixture u(QStringLiteral("6.3.0.31"), QString(), 0);
    u.window()->setLanguage(QStringLiteral("de"));
    u.window()->updateButtonClick();
    const QByteArray request = u.lastRequest();
    QCOMPARE(requestKeys(request).mid(2, 2),
             (QStringList{QStringLiteral("Api_3D_Build"), QStringLiteral("App_Tiers_Version")}));
    QVERIFY2(request.contains("<Key Name=\"Lang\">de</Key>"), request.constData());
    QVERIFY(request.contains("<Key Name=\"Title\">vantrel</Key>"));
}

void TestUpdateCheck::withoutLibrary_data()
{
    const QString library =
        QRegularExpression::escape(QStringLiteral("ProgramData/Vorlen/Software Manager/VLSoftwareManager.so"));
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("message");
    QTest::newRow("none installed")
        << kNoLibrary
        << QStringLiteral("^library loaded failed: no VLSoftwareManager\\.so that only its owner can write at "
                          "/.+/Profile/API\\.x64/%1 or /.+/System/%1$").arg(library);
    QTest::newRow("no library in its place")
        << kBrokenLibrary
        << QStringLiteral("^library loaded failed: Cannot load library /.+/%1: .*file too short").arg(library);
}

// Without a library the window runs: nothing is checked or written, and the slots do nothing. The
// debug line names the library and why it did not load.
void TestUpdateCheck::withoutLibrary()
{
    QFETCH(QString, variant);
    QFETCH(QString, message);
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.foundation.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(message));
    UpdateFixture u(QStringLiteral("6.3.0.31"), variant);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(u.manager());
    QCOMPARE(u.manager()->status(), VLLib_SoftwareManager::statusLoadFailed);
    u.f->ui()->actionSearchUpdate->trigger();
    QVERIFY(!u.manager()->checkUpdate(1, false));
    QVERIFY(!QFile::exists(requestFilePath()));
    u.window()->updateXmlIsLoaded(true);
    QVERIFY(!u.manager()->updateInformation().updateAvailable());
    QVERIFY(u.window()->isVisible());
}

void TestUpdateCheck::missingFunction_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("checked");
    QTest::newRow("without checkUpdate_V4") << "-without-check" << false;
    QTest::newRow("without readUpdateInformation_V2") << "-without-read" << true;
}

// A name that does not resolve skips its call: the request file is still written, and the record
// stays as it was.
void TestUpdateCheck::missingFunction()
{
    QFETCH(QString, variant);
    QFETCH(bool, checked);
    UpdateFixture u(QStringLiteral("6.3.0.31"), variant);
    QCOMPARE(u.manager()->status(), VLLib_SoftwareManager::statusLoaded);
    QCOMPARE(u.manager()->checkUpdate(1, false), checked);
    QCOMPARE(requestKeys(readFileContent(requestFilePath())).value(0), QStringLiteral("Name"));
    QCOMPARE(u.requests().size(), checked ? 1 : 0);
    UpdateInformation record;
    record.check = QStringLiteral("kept");
    QVERIFY(!u.manager()->readUpdateInformation(&record));
    QCOMPARE(record.check, QStringLiteral("kept"));
}

void TestUpdateCheck::setupCallBack_data()
{
    QTest::addColumn<bool>("launched");
    QTest::newRow("setup launched") << true;
    QTest::newRow("setup not launched") << false;
}

// A setup that starts closes the window, which frees the manager; one that does not leaves both.
void TestUpdateCheck::setupCallBack()
{
    QFETCH(bool, launched);
    UpdateFixture u;
    u.writeState(launched ? "SetupLaunched=true\n" : "SetupLaunched=false\n");
    QSignalSpy closed(u.window(), &VantrelMainWindow::closePluggin);
    u.window()->updateButtonClick();
    QTRY_COMPARE(u.requests().size(), 1);
    QTest::qWait(50);
    QCOMPARE(closed.count(), launched ? 1 : 0);
    QCOMPARE(u.window()->isVisible(), !launched);
    QCOMPARE(u.manager() != nullptr, !launched);
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
