// The About dialog over a plug-in module whose version resource is written per case, and a
// software manager over the stand-in library copied into a sandbox: the version and texts
// shown, the update offered, the links opened, the form's translations and an offscreen
// picture in English and French.

#include "support/TsFile.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/VLLib_SoftwareManager.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "foundation/widgets/ApplicationFonts.h"
#include "geometry/DisplayScale.h"
#include "softwaremanager/SoftwareManagerApi.h"
#include "support/DisplayScaleSetting.h"
#include "support/SceneBuilder.h"
#include "support/TestLanguage.h"
#include "support/WidgetReach.h"
#include "support/WindowsSandbox.h"
#include "ui/dialogs/VantrelAbout.h"
#include "windows/DisplayDpi.h"
#include "windows/FileVersionResource.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The module's place inside the sandbox; the fixture writes a plain text file there, and that path
// is what the dialog and the manager receive as the plug-in module.
const QString pluginRelative = QStringLiteral("Sylvor/API.x64/Vantrel/Vantrel.so");
// Folder beside the host where addManager installs the library; libraryOthersCanWriteIsNotLoaded
// later opens it to other users' writes.
const QString localManager = QStringLiteral("Sylvor/API.x64/ProgramData/Vorlen/Software Manager/");
// The built library; addManager copies it and the file of the same name plus ".version" into
// localManager.
const QString builtLibrary = QStringLiteral(VANTREL_BINARY_DIR "/softwaremanager/VLSoftwareManager.so");

// What the desktop was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to the desktop, in order; init clears it before each test so counts cover
    // only that test.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by slot name, so this name must stay equal to the "open"
    // passed to setUrlHandler in initTestCase.
    void open(const QUrl &url) { opened << url; }
};

// One description per language block, so that the block read can be told.
QMap<QString, FileVersionResource::StringTable> languageTables()
{
    // Each text ends with its block's language code, so a label shows which block was read: the
    // "fr" block gives "Description fr", and a language with no block of its own, such as "es",
    // shows "Description en".
    QMap<QString, FileVersionResource::StringTable> tables;
    const QMap<QString, QString> blocks{{"000904b0", "en"}, {"000c04b0", "fr"}, {"000704b0", "de"},
                                        {"001004b0", "it"}};
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
        tables.insert(it.key(), {{"FileDescription", "Description " + it.value()},
                                 {"LegalCopyright", "Copyright " + it.value()},
                                 {"CompanyName", "Company " + it.value()}});
    return tables;
}

// A host, the configuration in a language, the plug-in module (with a version resource when a
// version is given) and, when asked, a software manager over the stand-in library reporting the
// given update.
struct AboutFixture
{
    // Holds every file and registry value the test writes; the environment variable set below
    // points into it.
    WindowsSandbox sandbox;
    SceneBuilder scene;
    QString dllPath;
    // Optional: without it the dialog gets a null manager, the "no manager" case of update().
    std::unique_ptr<VLLib_SoftwareManager> manager;
    // Destroyed before the manager in the destructor, since open() hands the dialog the manager's
    // raw pointer.
    std::unique_ptr<VantrelAbout> dialog;

    explicit AboutFixture(const QString &language, const QString &version = QStringLiteral("6.1.2.0"))
    {
        // Points the XDG data folders at the sandbox, so the system-wide lookup reaches the
        // sandbox's "System/ProgramData" and not the machine's folders.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(sandbox.path(QStringLiteral("System/ProgramData"))));
        // Creates the configuration singleton with the scene's factory and a log inside the
        // sandbox; the destructor releases it, so one fixture at a time may be alive.
        Configuration::instance(scene.factory(), sandbox.path(QStringLiteral("Projects/House_Log.txt")))
            ->setLanguage(language);
        dllPath = sandbox.writeFile(pluginRelative, "module");
        if (!version.isEmpty())
            FileVersionResource::write(dllPath, version, languageTables());
    }
    ~AboutFixture()
    {
        // Reverse order of dependence: dialog, then manager, then the configuration, then the
        // environment variable.
        dialog.reset();
        manager.reset();
        Configuration::release();
        qunsetenv("XDG_DATA_DIRS");
    }

    // Installs the stand-in library beside the host and lets the manager check once, so that it
    // holds the update the library reports.
    bool addManager(bool available, const QString &latest)
    {
        const QString folder = sandbox.path(localManager);
        QDir().mkpath(folder);
        // QFile::copy refuses an existing destination, so a second call in one sandbox returns
        // false here.
        for (const QString &suffix : {QString(), QStringLiteral(".version")})
            if (!QFile::copy(builtLibrary + suffix, folder + QStringLiteral("VLSoftwareManager.so") + suffix))
                return false;
        manager = std::make_unique<VLLib_SoftwareManager>(nullptr, QStringLiteral("Vantrel"), dllPath, true, false);
        // The manager loads the library on construction; a library it does not accept ends the
        // set-up with false.
        if (!manager->isLoaded())
            return false;
        QFile state(manager->libraryFolder() + standInUpdateStateName());
        if (!state.open(QIODevice::WriteOnly))
            return false;
        state.write(QStringLiteral("LatestVersion=%1\nUpdateAvailable=%2\n")
                        .arg(latest, available ? QStringLiteral("true") : QStringLiteral("false"))
                        .toUtf8());
        state.close();
        UpdateInformation record;
        // The check and then the read are both needed for the manager to hold the reported update;
        // either failing returns false.
        return manager->checkUpdate(1, false) && manager->readUpdateInformation(&record);
    }
    // The requests the stand-in library recorded, one line each.
    QStringList requests() const
    {
        // Returns an empty list while the library has written no record, so counts before any
        // request start at 0.
        QFile record(manager->libraryFolder() + standInRequestRecordName());
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    VantrelAbout *open()
    {
        dialog = std::make_unique<VantrelAbout>(nullptr, dllPath, manager.get());
        dialog->show();
        return dialog.get();
    }
    template <class T> T *child(const char *name) const
    {
        // A missing child ends the whole run through qFatal instead of failing one case, so a
        // renamed widget shows at once.
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // The version button; update() checks that it is enabled only when an update is available.
    QPushButton *version() const { return child<QPushButton>("pbnoVersion"); }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
};

// Every translatable text of the form as the dialog shows it.
QMap<QString, QString> formTexts(const VantrelAbout &dialog)
{
    // Keys are widget names and values the shown texts; translations() matches the values against
    // a language file's source texts.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("windowTitle"), dialog.windowTitle());
    for (const char *label : {"lbinfo1", "lbinfo2", "lbinfo3", "lbinfo4", "lbinfo5", "lblaws"})
        texts.insert(QLatin1String(label), dialog.findChild<QLabel *>(QLatin1String(label))->text());
    texts.insert(QStringLiteral("pbOK toolTip"), dialog.findChild<QPushButton *>(QStringLiteral("pbOK"))->toolTip());
    return texts;
}

QString artifactPath(const QString &fileName)
{
    // VANTREL_ARTIFACT_DIR chooses where pictures go; without it they land in the system temporary
    // folder.
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

} // namespace

class TestVantrelAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths lookups away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        loadApplicationFonts();
        // A fixed 96 DPI and scale 1.0 keep sizes and pixel positions the same on every machine;
        // renders() relies on the 420 by 325 size that follows.
        DisplayDpi::setOverride(96);
        displayScaleFactor(1.0, true);
        // Routes these schemes to m_urls, so clicked links are recorded instead of opening a
        // browser or mail client.
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        DisplayDpi::clearOverride();
    }
    // Each test starts with no recorded URL, so its "exactly one opened" checks stay true.
    void init() { m_urls.opened.clear(); }

    void versions_data()
    {
        QTest::addColumn<QString>("fileVersion"); // empty: no version resource
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("description");
        QTest::newRow("build 0 left out") << "6.1.2.0" << "6.1.2" << "Description en";
        QTest::newRow("build shown") << "6.1.2.5" << "6.1.2.5" << "Description en";
        QTest::newRow("no version resource") << "" << "0.0.0" << "";
    }
    void versions()
    {
        QFETCH(QString, fileVersion);
        QFETCH(QString, shown);
        QFETCH(QString, description);
        AboutFixture f(QStringLiteral("en"), fileVersion);
        f.open();
        QCOMPARE(f.version()->text(), shown);
        QCOMPARE(f.label("lbfileDescription"), description);
        const bool resource = !fileVersion.isEmpty();
        QCOMPARE(f.label("lbcopyright"), resource ? QStringLiteral("Copyright en") : QString());
        QCOMPARE(f.label("lbsociety"), resource ? QStringLiteral("Company en") : QString());
    }

    void versionTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("block");
        QTest::newRow("fr") << "fr" << "fr";
        QTest::newRow("de") << "de" << "de";
        QTest::newRow("it") << "it" << "it";
        QTest::newRow("en") << "en" << "en";
        // Spanish has no block in languageTables, so the English block is expected.
        QTest::newRow("es, without its own block") << "es" << "en";
    }
    void versionTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, block);
        AboutFixture f(language);
        f.open();
        QCOMPARE(f.label("lbfileDescription"), QString(QStringLiteral("Description ") + block));
        QCOMPARE(f.label("lbcopyright"), QString(QStringLiteral("Copyright ") + block));
        QCOMPARE(f.label("lbsociety"), QString(QStringLiteral("Company ") + block));
    }

    void update_data()
    {
        QTest::addColumn<bool>("withManager");
        QTest::addColumn<bool>("available");
        // Rows 1 and 2 install the library, row 3 leaves the dialog without a manager and
        // therefore without any update.
        QTest::newRow("no update") << true << false;
        QTest::newRow("update available") << true << true;
        QTest::newRow("no manager") << false << false;
    }
    void update()
    {
        QFETCH(bool, withManager);
        QFETCH(bool, available);
        AboutFixture f(QStringLiteral("en"));
        if (withManager)
            QVERIFY(f.addManager(available, QStringLiteral("6.2.0.3")));
        f.open();
        // The version button is enabled only when the manager reports an update.
        QCOMPARE(f.version()->isEnabled(), available);
        QCOMPARE(f.version()->toolTip(),
                 available ? CTranslate::instance()->downloadLatestVersion.arg(QStringLiteral("6.2.0.3")) : QString());
        if (available)
            QVERIFY(f.version()->toolTip().contains(QLatin1String("6.2.0.3")));
        // addManager's own check already left a request in the record, so only requests after this
        // count are the click's.
        const int before = withManager ? f.requests().size() : 0;
        QSignalSpy finished(f.dialog.get(), &QDialog::finished);
        QTest::mouseClick(f.version(), Qt::LeftButton);
        // A click with an update available finishes the dialog once and hides it; otherwise the
        // click does nothing.
        QCOMPARE(finished.count(), available ? 1 : 0);
        QCOMPARE(f.dialog->isVisible(), !available);
        if (!withManager)
            return;
        const QStringList after = f.requests().mid(before);
        QCOMPARE(after.size(), available ? 1 : 0);
        if (available)
            QVERIFY2(after.first().startsWith(QLatin1String("kind=2 mode=1 install=1 ")), qPrintable(after.first()));
    }

    // Without the library the manager reports no update and its check writes and calls nothing.
    void managerWithoutLibrary()
    {
        AboutFixture f(QStringLiteral("en"));
        // No library was copied into this sandbox, so the manager has nothing to load.
        VLLib_SoftwareManager manager(nullptr, QStringLiteral("Vantrel"), f.dllPath, true, false);
        QVERIFY(!manager.isLoaded());
        QCOMPARE(manager.status(), VLLib_SoftwareManager::statusLoadFailed);
        QVERIFY(!manager.checkUpdate(1, true));
        UpdateInformation record;
        record.check = QStringLiteral("kept");
        // A failing read leaves the caller's record as it was, shown by the "kept" marker.
        QVERIFY(!manager.readUpdateInformation(&record));
        QCOMPARE(record.check, QStringLiteral("kept"));
        QVERIFY(!manager.updateInformation().updateAvailable());
        QCOMPARE(manager.updateInformation().thirdPartyAttribute, QStringLiteral("minEskolBuild2"));
    }

    // A library in a folder other users can write is never loaded.
    void libraryOthersCanWriteIsNotLoaded()
    {
        AboutFixture f(QStringLiteral("en"));
        QVERIFY(f.addManager(false, QStringLiteral("6.2.0.0")));
        // Releasing the manager frees the installed library before the folder permissions change
        // below.
        f.manager.reset();
        // Both the system folder and the folder beside the host get the others-may-write bit;
        // either one alone would leave a loadable copy.
        for (const QString &folder : {f.sandbox.path(QStringLiteral("System/ProgramData/Vorlen/Software Manager")),
                                      f.sandbox.path(localManager)})
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOther));
        VLLib_SoftwareManager manager(nullptr, QStringLiteral("Vantrel"), f.dllPath, true, false);
        QVERIFY(!manager.isLoaded());
        QVERIFY(!manager.checkUpdate(1, true));
    }

    void links_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("language");
        QTest::newRow("mail") << "pbmail" << "en";
        QTest::newRow("maker's site") << "pbweb" << "en";
        QTest::newRow("download page, fr") << "pbweb2" << "fr";
        QTest::newRow("download page, de") << "pbweb2" << "de";
        QTest::newRow("download page, it") << "pbweb2" << "it";
    }
    void links()
    {
        QFETCH(QString, button);
        QFETCH(QString, language);
        AboutFixture f(language);
        f.open();
        // findChild instead of child(), so an unknown name fails this case through QVERIFY rather
        // than ending the run.
        auto *link = f.dialog->findChild<QPushButton *>(button);
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        // One click opens exactly one address.
        QCOMPARE(m_urls.opened.size(), 1);
        const QString opened = m_urls.opened.first().toString();
        if (button == QLatin1String("pbmail")) {
            QVERIFY(!link->text().isEmpty());
            // The mail button opens "mailto:" followed by the address shown on the button.
            QCOMPARE(opened, QStringLiteral("mailto:") + link->text());
        } else if (button == QLatin1String("pbweb")) {
            QCOMPARE(QUrl(opened), QUrl(makerWebSite));
        } else {
            // The download page is on the maker's site and ends with the dialog's language, e.g.
            // "?lang=de".
            QVERIFY2(opened.startsWith(makerWebSite), qPrintable(opened));
            QVERIFY2(opened.endsWith(QStringLiteral("/vantrel-ddl-soft/?lang=") + language), qPrintable(opened));
        }
        // Opening a link leaves the dialog open, unlike the version button when an update is
        // available.
        QVERIFY(f.dialog->isVisible());
    }

    // The plug-in's own version texts are shown whole, in every language and at every scale.
    void versionTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dpi");
        for (const char *language : {"en", "fr", "de", "it"}) {
            // 96 DPI is scale 1.0 and 120 DPI is scale 1.25 (120 / 96), giving eight rows for four
            // languages.
            QTest::addRow("%s 1.0", language) << QString::fromLatin1(language) << 96;
            QTest::addRow("%s 1.25", language) << QString::fromLatin1(language) << 120;
        }
    }
    void versionTextsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, dpi);
        TestLanguage installed(language);
        // English needs no translation file; every other language must load one.
        QVERIFY(language == QLatin1String("en") || installed.isLoaded());
        const DisplayScaleSetting scale(dpi, language);
        // No version resource is written; the built companion ".version" file copied below
        // supplies the texts instead.
        AboutFixture f(language, QString());
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_BINARY_DIR "/Vantrel.so.version"),
                            f.dllPath + QStringLiteral(".version")));
        f.open();
        // Waits until the window is exposed so sizes and positions come from the finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        QVERIFY(f.label("lbcopyright").startsWith(QStringLiteral("Copyright © Vorlen.")));
        QVERIFY(f.label("lbfileDescription").contains(QStringLiteral("Sylvor")));
        for (const char *name : {"lbfileDescription", "lbcopyright", "lbsociety", "lbinfo1", "lbinfo2", "lbinfo3",
                                 "lbinfo4", "lbinfo5", "lblaws"}) {
            const auto *label = f.child<QLabel>(name);
            // A cut-off fault is reported first; the text check runs only when the widget is not
            // cut off, so each label gives one message at most.
            QString fault = cutOff(label);
            if (fault.isEmpty())
                fault = textCut(label);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QVERIFY2(cutOff(f.child<QPushButton>("pbOK")).isEmpty(), qPrintable(cutOff(f.child<QPushButton>("pbOK"))));
        for (const char *name : {"pbweb", "pbmail", "pbweb2", "pbnoVersion"}) {
            const auto *button = f.child<QPushButton>(name);
            QString fault = cutOff(button);
            // A button narrower than its size hint cannot show its whole text, even when it lies
            // fully inside the dialog.
            if (fault.isEmpty() && button->width() < button->sizeHint().width())
                fault = QStringLiteral("%1 is %2 px wide, its text needs %3")
                            .arg(QLatin1String(name)).arg(button->width()).arg(button->sizeHint().width());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // Each caption stays level with its text.
        QCOMPARE(f.child<QLabel>("lbinfo1")->y(), f.child<QLabel>("lbcopyright")->y());
        QCOMPARE(f.child<QLabel>("lbinfo4")->y(), f.child<QPushButton>("pbmail")->y());
        const QString outside = offScreen(f.dialog.get());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    // The product's addresses are on the zoning service's domain, the maker's; each is a setting
    // whose stored value replaces the default when it is an address of its kind.
    void addresses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("product site") << "pbweb2" << registryValueProductSite << "" << productWebSite;
        QTest::newRow("product site stored") << "pbweb2" << registryValueProductSite
                                             << "https://vantrel.vorlen.de" << "https://vantrel.vorlen.de";
        QTest::newRow("product site refused") << "pbweb2" << registryValueProductSite << "ftp://vantrel.vorlen.de"
                                              << productWebSite;
        QTest::newRow("support mail") << "pbmail" << registryValueSupportMail << "" << supportEmailAddress;
        QTest::newRow("support mail stored") << "pbmail" << registryValueSupportMail << "hotline@vorlen.de"
                                             << "hotline@vorlen.de";
        QTest::newRow("support mail with a header") << "pbmail" << registryValueSupportMail
                                                    << "hotline@vorlen.de?cc=other@example.net" << supportEmailAddress;
        QTest::newRow("support mail without domain") << "pbmail" << registryValueSupportMail << "hotline"
                                                     << supportEmailAddress;
        QTest::newRow("maker site stored") << "pbweb" << registryValueMakerSite << "https://www.vorlen.de"
                                           << "https://www.vorlen.de";
    }
    void addresses()
    {
        QFETCH(QString, button);
        QFETCH(QString, setting);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Drops the first label of the zoning service's host, so a host "api.a.b" gives the domain
        // "a.b".
        const QString domain = QUrl(nivaloBaseAddress).host().section(QLatin1Char('.'), 1);
        QVERIFY(QUrl(productWebSite).host().endsWith(QLatin1Char('.') + domain));
        QVERIFY(supportEmailAddress.endsWith(QLatin1Char('@') + domain));
        QVERIFY(!productWebSite.contains(QStringLiteral("example")));
        AboutFixture f(QStringLiteral("en"));
        // An empty stored value writes nothing, so the built-in default is shown; the refused rows
        // (an ftp address, a mail with a header, a mail without a domain) also fall back to the
        // default.
        if (!stored.isEmpty())
            WindowsSandbox::setRegistryValue(registryKeySettings, setting, stored);
        f.open();
        auto *link = f.child<QPushButton>(qPrintable(button));
        QCOMPARE(link->text(), shown);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(m_urls.opened.size(), 1);
        // The download page's opened address is checked in links(), so only the mail and maker
        // buttons are compared here.
        if (button == QLatin1String("pbmail"))
            QCOMPARE(m_urls.opened.first(), QUrl(QStringLiteral("mailto:") + shown));
        else if (button == QLatin1String("pbweb"))
            QCOMPARE(m_urls.opened.first(), QUrl(shown));
    }

    void translations_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"fr", "de", "it"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // Each language's file holds every text of the form, none unfinished, and the dialog shows them.
    void translations()
    {
        QFETCH(QString, language);
        // Reads only the entries of the dialog's form context from the language file.
        const TsFile ts = readTs(QStringLiteral(VANTREL_SOURCE_DIR "/src/resources/translations/dialogs/"
                                                "VantrelAbout_%1.ts").arg(language), QStringLiteral("VantrelAboutClass"));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        // An entry still marked unfinished would leave the form partly untranslated.
        QCOMPARE(ts.unfinished, 0);
        QMap<QString, QString> english;
        {
            AboutFixture f(QStringLiteral("en"));
            english = formTexts(*f.open());
        }
        QStringList sources = english.values();
        QStringList held = ts.translations.keys();
        sources.sort();
        // Several widgets can share a source text; duplicates are removed so the set of sources is
        // compared with the file's set of keys, none extra and none missing.
        sources.removeDuplicates();
        held.sort();
        QCOMPARE(held, sources);

        TestLanguage installed(language);
        QVERIFY(installed.isLoaded());
        AboutFixture f(language);
        const QMap<QString, QString> shown = formTexts(*f.open());
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // The failure message names the widget whose source text has no translation.
            QVERIFY2(!ts.translations.value(it.value()).isEmpty(), qPrintable(it.key()));
            QCOMPARE(shown.value(it.key()), ts.translations.value(it.value()));
        }
        // Shows the language was really applied: the legal text differs from English.
        QVERIFY(shown.value(QStringLiteral("lblaws")) != english.value(QStringLiteral("lblaws")));
    }

    void renders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("websiteLabel");
        QTest::newRow("en") << "en" << "Website :";
        QTest::newRow("fr") << "fr" << "Site web :";
    }
    void renders()
    {
        QFETCH(QString, language);
        QFETCH(QString, websiteLabel);
        TestLanguage installed(language);
        AboutFixture f(language);
        // An available update enables the version button, so the picture shows its enabled state.
        QVERIFY(f.addManager(true, QStringLiteral("6.2.0.0")));
        f.open();
        QCOMPARE(f.label("lbinfo3"), websiteLabel);
        QVERIFY(f.version()->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        const QImage image = f.dialog->grab().toImage();
        // The size holds only with the 96 DPI and scale 1.0 fixed in initTestCase.
        QCOMPARE(image.size(), QSize(420, 325));
        // The accent colour at the border, the body's background inside it.
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 106, 149));
        const QWidget *bar = f.child<QWidget>("w3_Bottom");
        // Samples 10 px in from the bottom bar's left edge, halfway down, mapped into the dialog's
        // coordinates of the grabbed image.
        QCOMPARE(image.pixelColor(bar->mapTo(f.dialog.get(), QPoint(10, bar->height() / 2))), QColor(212, 208, 200));
        const QString file = artifactPath(QStringLiteral("VantrelAbout_%1.png").arg(language));
        // The picture is kept for inspection outside the run; a failed save fails the case with
        // the path.
        QVERIFY2(image.save(file), qPrintable(file));
    }

private:
    // Must outlive every test, since initTestCase registers it as the URL handler for the whole
    // run.
    UrlRecorder m_urls;
};

// Creates the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TestVantrelAbout)
#include "tst_vantrelabout.moc"
