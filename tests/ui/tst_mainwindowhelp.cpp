// The main window's help menu, its tutorial search against the loopback server and its settings
// action, on the simulated host with the analysis program served in process. What the desktop is
// asked to open is caught by URL handlers.

#include "ui_VantrelMainWindow.h"

#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/TestLanguage.h"
#include "support/TutorialSearchRoute.h"
#include "ui/dialogs/VantrelParametre.h"
#include "ui/mainwindow/HelpWebAddresses.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// HttpAnswer must be a registered metatype so that replies_data can add it as a column and replies
// can take it back with QFETCH.
Q_DECLARE_METATYPE(HttpAnswer)

namespace {

// The key the search fixture stores and hands to the loopback route; searchRequest checks that it
// reaches the x-api-key header and that it appears in no captured message.
const QByteArray kKey = "k3y0123456789abcdefghijklmnopqrstuvwxyzA";

// What the desktop was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Each URL the desktop was asked to open, in call order; init empties it before every test
    // row, so a comparison sees only that row's openings.
    QList<QUrl> opened;

public slots:
    // The slot's name, "open", is the one initTestCase passes to QDesktopServices::setUrlHandler,
    // so each openUrl for http, https or file lands here instead of in a browser or viewer.
    void open(const QUrl &url) { opened << url; }
};

// Writes one value under the settings key of the simulated host's registry, where the window and
// tutorialServiceAddress read their settings.
void storeSetting(const QString &name, const QVariant &value)
{
    WindowsSandbox::setRegistryValue(registryKeySettings, name, value);
}

// A shown window whose tutorial service is the loopback server, with the key stored unless told.
struct SearchFixture
{
    // Declared before the window, so the window is destroyed first and never outlives the server
    // it was pointed at.
    LoopbackHttpServer server;
    MainWindowFixture window;

    // Listens, installs the route that gives the answer, then stores the server's address and,
    // when withKey, the key, all before the window is shown; without a port the run stops, since
    // no search test can proceed.
    explicit SearchFixture(const HttpAnswer &answer, bool withKey = true)
    {
        if (!server.listen())
            qFatal("loopback server");
        serveTutorialSearch(server, kKey, answer);
        storeSetting(registryValueTutorialService, server.baseAddress().toString());
        if (withKey)
            storeSetting(registryValueTutorialApiKey, QString::fromLatin1(kKey));
        window.show();
    }
    // The window's status text, which becomes the editable search field in search mode.
    QTextEdit *status() const { return window.ui()->lbApiExplain; }
    bool inSearchMode() const
    {
        // Search mode needs all four marks together: the "Tutora" property set, the field
        // editable, no text, and the search placeholder; if any one is missing, the window has
        // left search mode.
        return status()->property("Tutora").toBool() && !status()->isReadOnly() && status()->toPlainText().isEmpty()
            && status()->placeholderText() == CTranslate::instance()->tutorialSearchPlaceholder;
    }
    // Types the text into the search field and presses the key.
    void type(const QString &text, Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The video help action readies the field first, so each call starts a fresh search from
        // the menu.
        window.ui()->actionVideoHelp->trigger();
        QTest::keyClicks(status(), text);
        // Return is the default key because it sends the search; newSearchAfterNoResult shows that
        // the keypad's Enter only adds a line.
        QTest::keyClick(status(), key, modifiers);
    }
};

// Every message of the program's categories, debug included, while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        // The list is static, so it is emptied here to keep an earlier capture's messages out of
        // all().
        s_messages.clear();
        // Turns on every level, debug included, for the categories under "vantrel.", so traces
        // that would be filtered out are captured.
        QLoggingCategory::setFilterRules(QStringLiteral("vantrel.*=true"));
        // The previous handler is kept for the destructor to put back; captured messages are not
        // passed on to it.
        m_previous = qInstallMessageHandler(&MessageCapture::keep);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        // Drops the rule again so later tests log with the default filtering.
        QLoggingCategory::setFilterRules(QString());
    }
    static QString all() { return s_messages.join(QLatin1Char('\n')); }

private:
    static void keep(QtMsgType, const QMessageLogContext &, const QString &message) { s_messages << message; }
    // Static because the handler is a plain function with no object to reach, so only one capture
    // can be active at a time.
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

QString queryValue(const QByteArray &target, const QString &name)
{
    // The query is taken still encoded and only the value is decoded, so a percent escape such as
    // %26 inside the search comes back as "&".
    return QUrlQuery(QUrl::fromEncoded(target).query(QUrl::FullyEncoded)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

// Each slot builds its own window fixture; m_urls is the only state shared between slots, and it
// is reset by init.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Catches openings for the whole run, so no test starts a real browser and the replies
        // rows can prove that a file link was never opened.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
    }
    void cleanupTestCase()
    {
        // Removes the handlers before m_urls goes away with the test object.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    void init() { m_urls.opened.clear(); }

    void helpFiles_data();
    void helpFiles();
    void videoPage();
    void videoPageOnTheProductsDomain();
    void serviceAddress_data();
    void serviceAddress();
    void searchRequest_data();
    void searchRequest();
    void nothingSent_data();
    void nothingSent();
    void replies_data();
    void replies();
    void newSearchAfterNoResult();
    void settingsDialog();
    void settingsNeedTheSession();

private:
    UrlRecorder m_urls;
};

void TestMainWindowHelp::helpFiles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("news");
    QTest::newRow("en") << "en" << "VANTREL - Good Practice Guide.pdf" << "Vantrel_News-en.html";
    QTest::newRow("fr") << "fr" << "VANTREL - Guide des bonnes pratiques.pdf" << "Vantrel_News-fr.html";
    QTest::newRow("de") << "de" << "VANTREL - Leitfaden für gute Praxis.pdf" << "Vantrel_News-de.html";
    // Italian gets its own news page but the English manual's file name.
    QTest::newRow("it: the English manual") << "it" << "VANTREL - Good Practice Guide.pdf" << "Vantrel_News-it.html";
}

// Each file is asked of the desktop as a local file of the plug-in's language folder, present or not.
void TestMainWindowHelp::helpFiles()
{
    QFETCH(QString, language);
    QFETCH(QString, manual);
    QFETCH(QString, news);
    TestLanguage installed(language);
    // English needs nothing loaded; any other row must really have its language installed, or it
    // would silently test English.
    QVERIFY(language == QLatin1String("en") || installed.isLoaded());
    MainWindowFixture f;
    f.show();
    f.window->manualPDFButtonClick();
    f.ui()->actionNews->trigger();
    const QString folder = f.pluginFolder() + QStringLiteral("Language/");
    // The manual comes first, as it was asked for first; both are file URLs under the plug-in's
    // "Language/" folder, whether or not the files exist.
    QCOMPARE(m_urls.opened, (QList<QUrl>{QUrl::fromLocalFile(folder + manual), QUrl::fromLocalFile(folder + news)}));
}

void TestMainWindowHelp::videoPage()
{
    MainWindowFixture f;
    // Stored after the fixture is built, so the page is read when the entry is triggered, not when
    // the window is made.
    storeSetting(registryValueVideoPage, QStringLiteral("https://videos.example.net/vantrel"));
    f.ui()->actionVideoTutorials->trigger();
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://videos.example.net/vantrel"))});
}

// Without a setting the entry opens the product's own video page, on the zoning service's domain,
// and its text names the site it opens.
void TestMainWindowHelp::videoPageOnTheProductsDomain()
{
    MainWindowFixture f;
    f.ui()->actionVideoTutorials->trigger();
    QCOMPARE(m_urls.opened.size(), 1);
    const QString host = m_urls.opened.first().host();
    // The domain is the zoning host minus its first label: "api.example.org" gives "example.org",
    // and the opened host must then end with ".example.org".
    const QString domain = QUrl(nivaloBaseAddress).host().section(QLatin1Char('.'), 1);
    QVERIFY2(host.endsWith(QLatin1Char('.') + domain), qPrintable(host));
    // The text must end with the host in brackets, for example "… (videos.example.org)".
    QVERIFY2(f.ui()->actionVideoTutorials->text().endsWith(QStringLiteral(" (") + host + QLatin1Char(')')),
             qPrintable(f.ui()->actionVideoTutorials->text()));
}

void TestMainWindowHelp::serviceAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    QTest::newRow("https") << "https://search.example.net" << "https://search.example.net";
    QTest::newRow("loopback http") << "http://127.0.0.1:8123" << "http://127.0.0.1:8123";
    // Plain http to a host that is not loopback falls back to the default address, as does any
    // address with a query.
    QTest::newRow("http to another host") << "http://search.example.net" << defaultTutorialServiceAddress;
    QTest::newRow("with a query") << "https://search.example.net/?a=b" << defaultTutorialServiceAddress;
}

// The key travels only to an https address, or to a loopback server over http.
void TestMainWindowHelp::serviceAddress()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    // No window is needed here; the sandbox provides the registry that the setting is written to
    // and tutorialServiceAddress reads.
    WindowsSandbox sandbox;
    storeSetting(registryValueTutorialService, stored);
    QCOMPARE(tutorialServiceAddress(), QUrl(used));
}

void TestMainWindowHelp::searchRequest_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("search");
    // Tabs and runs of blanks become single spaces and both ends are trimmed; every other
    // character passes through as typed.
    QTest::newRow("runs of blanks") << "  timber   frame \t roof  " << "timber frame roof";
    QTest::newRow("quotes, ampersand and query signs") << "say \"hi\" & name=x+y#z \\ end"
                                                       << "say \"hi\" & name=x+y#z \\ end";
    QTest::newRow("control character") << QString::fromUtf8("a\x01" "b é") << QString::fromUtf8("a\x01" "b é");
    // Calling searchTutoraRequest directly still sends a request with an empty name, unlike typing
    // empty text in nothingSent.
    QTest::newRow("blanks only: an empty search") << "   " << "";
}

// The address carries the search as one "name" value and the expiry one hour ahead, the headers
// the key and the type, and the body the search as a JSON text in the template's order.
void TestMainWindowHelp::searchRequest()
{
    QFETCH(QString, typed);
    QFETCH(QString, search);
    MessageCapture messages;
    // Errors that come with data lead only to a trace, so no question box holds up this test.
    SearchFixture f(tutorialErrors(true));
    // The expiry must fall between now plus one hour taken just before and just after the call;
    // the format carries no zone, so it is read as local time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(3600);
    f.window.window->searchTutoraRequest(typed);
    const QDateTime after = QDateTime::currentDateTime().addSecs(3600);
    QVERIFY(f.server.waitForRequests(1));
    const RecordedHttpRequest request = f.server.requests().at(0);

    QCOMPARE(request.method, QByteArray("POST"));
    QVERIFY2(request.path.startsWith("/sessions/search/share?"), request.path.constData());
    // Split by hand to check that there are exactly two items, name then expireAt, an order
    // QUrlQuery would not reveal.
    const QList<QByteArray> items = request.path.mid(request.path.indexOf('?') + 1).split('&');
    QCOMPARE(items.size(), 2);
    QVERIFY(items.at(0).startsWith("name=") && items.at(1).startsWith("expireAt="));
    QCOMPARE(queryValue(request.path, QStringLiteral("name")), search);
    const QString expiry = queryValue(request.path, QStringLiteral("expireAt"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$")).match(expiry).hasMatch(),
             qPrintable(expiry));
    const QDateTime expires = QDateTime::fromString(expiry, Qt::ISODateWithMs);
    QVERIFY(expires >= before && expires <= after);

    QCOMPARE(request.header("x-api-key"), kKey);
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));

    // QJsonObject sorts its keys, so the template's order, Terms before FilterTags, can only be
    // checked on the raw bytes, here and at the last body check.
    QVERIFY2(request.body.startsWith("{\"Terms\": "), request.body.constData());
    QJsonParseError error;
    const QJsonObject body = QJsonDocument::fromJson(request.body, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(body.keys(), (QStringList{QStringLiteral("FilterTags"), QStringLiteral("Terms")}));
    QCOMPARE(body.value(QStringLiteral("Terms")).toString(), search);
    QCOMPARE(body.value(QStringLiteral("FilterTags")).toArray(), QJsonArray{QStringLiteral("Plugin:Vantrel")});
    QVERIFY(request.body.indexOf("\"FilterTags\"") > request.body.indexOf("\"Terms\""));

    // The answer with errors and data is traced; the key shows in no message.
    QTRY_VERIFY(messages.all().contains(QLatin1String("refused")));
    QVERIFY(!messages.all().contains(QString::fromLatin1(kKey)));
}

void TestMainWindowHelp::nothingSent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<bool>("notSetUp");
    QTest::newRow("empty text") << "" << true << false;
    QTest::newRow("no key") << "roof" << false << true;
}

// Nothing goes out for an empty text, nor without the key, which the status line then asks for
// and no log or line shows.
void TestMainWindowHelp::nothingSent()
{
    QFETCH(QString, typed);
    QFETCH(bool, withKey);
    QFETCH(bool, notSetUp);
    SearchFixture f(tutorialLink(QStringLiteral("https://tutorials.example.com/t/1")), withKey);
    f.type(typed);
    // Waits 300 ms for a request that must not come; a connection count of zero shows the server
    // was not even contacted.
    QVERIFY(!f.server.waitForRequests(1, 300));
    QCOMPARE(f.server.connectionCount(), 0);
    const QString shown = f.status()->toPlainText();
    // Only the no-key row shows the not-set-up notice; both rows leave search mode.
    QCOMPARE(shown.contains(CTranslate::instance()->tutorialSearchNotSetUp), notSetUp);
    QVERIFY(!f.status()->property("Tutora").toBool());
    QVERIFY(m_urls.opened.isEmpty());
}

void TestMainWindowHelp::replies_data()
{
    QTest::addColumn<HttpAnswer>("answer");
    QTest::addColumn<bool>("rightKey");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    QTest::addColumn<bool>("asked");
    const QString link = QStringLiteral("https://tutorials.example.com/t/42?at=10");
    QTest::newRow("link") << tutorialLink(link) << true << link << false;
    QTest::newRow("loopback http link") << tutorialLink(QStringLiteral("http://127.0.0.1/t")) << true
                                        << "http://127.0.0.1/t" << false;
    QTest::newRow("no data") << tutorialNoData() << true << "" << true;
    QTest::newRow("errors") << tutorialErrors() << true << "" << true;
    QTest::newRow("errors with data: trace only") << tutorialErrors(true) << true << "" << false;
    QTest::newRow("not JSON") << tutorialNotJson() << true << "" << true;
    QTest::newRow("server error") << HttpAnswer::reply(500, "") << true << "" << true;
    // The other key is stored after the fixture, replacing kKey, so the route does not answer with
    // the link.
    QTest::newRow("wrong key") << tutorialLink(link) << false << "" << true;
    // Only absolute web links are opened; file, script and relative links lead to the no-result
    // question instead.
    QTest::newRow("local file link") << tutorialLink(QStringLiteral("file:///etc/passwd")) << true << "" << true;
    QTest::newRow("script link") << tutorialLink(QStringLiteral("javascript:alert(1)")) << true << "" << true;
    QTest::newRow("relative link") << tutorialLink(QStringLiteral("t/42")) << true << "" << true;
}

// A web link is opened; any other answer offers a new search, except errors that came with data.
void TestMainWindowHelp::replies()
{
    QFETCH(HttpAnswer, answer);
    QFETCH(bool, rightKey);
    QFETCH(QString, opened);
    QFETCH(bool, asked);
    SearchFixture f(answer);
    if (!rightKey)
        storeSetting(registryValueTutorialApiKey, QStringLiteral("another0123456789abcdefghijklmnopqrstuvw"));
    // The answer is queued before the search, so a question is declined at once and the window
    // stays out of search mode.
    f.window.boxes.click(QMessageBox::Cancel);
    f.type(QStringLiteral("purlin"));
    QVERIFY(f.server.waitForRequests(1));
    // When nothing should happen, a fixed 200 ms wait gives a wrong opening or question time to
    // show; otherwise the test polls until either one appears.
    if (opened.isEmpty() && !asked) {
        QTest::qWait(200);
    } else {
        QTRY_VERIFY(!m_urls.opened.isEmpty() || !f.window.boxes.asked().isEmpty());
    }
    QCOMPARE(m_urls.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QCOMPARE(f.window.boxes.asked().size(), asked ? 1 : 0);
    if (asked) {
        const MessageBoxSeam::Question question = f.window.boxes.last();
        QCOMPARE(question.title, CTranslate::instance()->tutorialSearchTitle);
        QCOMPARE(question.text, CTranslate::instance()->noTutorialFound);
        QCOMPARE(question.buttons, int(QMessageBox::Ok | QMessageBox::Cancel));
        QCOMPARE(question.defaultButton, int(QMessageBox::Ok));
        QVERIFY(!f.inSearchMode());
    }
}

// OK on the no-result question opens the search field again, where Return sends the next search
// and the keypad's Enter only edits the text.
void TestMainWindowHelp::newSearchAfterNoResult()
{
    SearchFixture f(tutorialNoData());
    // OK on the no-result question is what returns the window to search mode.
    f.window.boxes.click(QMessageBox::Ok);
    f.type(QStringLiteral("truss"));
    QVERIFY(f.server.waitForRequests(1));
    QTRY_VERIFY(f.inSearchMode());

    QTest::keyClicks(f.status(), QStringLiteral("bracing"));
    // The keypad's Enter only adds a newline, giving "bracing\n", and sends nothing within 300 ms.
    QTest::keyClick(f.status(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!f.server.waitForRequests(2, 300));
    QVERIFY(f.status()->property("Tutora").toBool());
    QCOMPARE(f.status()->toPlainText(), QStringLiteral("bracing\n"));

    // Cancel is queued for any question the second search brings up.
    f.window.boxes.click(QMessageBox::Cancel);
    QTest::keyClick(f.status(), Qt::Key_Return);
    QVERIFY(f.server.waitForRequests(2));
    // The newline from the keypad's Enter is trimmed away, so the second search's name is just
    // "bracing".
    QCOMPARE(queryValue(f.server.requests().at(1).path, QStringLiteral("name")), QStringLiteral("bracing"));
    QVERIFY(!f.status()->property("Tutora").toBool());
}

// The settings dialog stands where the window stood while the window is hidden; its place is kept
// as the window's.
void TestMainWindowHelp::settingsDialog()
{
    MainWindowFixture f;
    // The analysis project lets the session start, which the settings button needs, as
    // settingsNeedTheSession shows.
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.window->eskolSession());
    f.window->move(120, 80);
    const QPoint corner = f.window->frameGeometry().topLeft();
    QPoint shownAt;
    bool windowHidden = false;
    // The zero timer fires inside the dialog's modal loop, once the button click has opened it; it
    // records the dialog's place and whether the window is hidden, then moves the dialog and
    // rejects it.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<VantrelParametre *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownAt = dialog->pos();
        windowHidden = f.window->isHidden();
        dialog->move(corner + QPoint(30, 40));
        dialog->reject();
    });
    f.ui()->pbParam->click();
    QCOMPARE(shownAt, corner);
    QVERIFY(windowHidden);
    QVERIFY(f.window->isVisible());
    const Configuration *configuration = Configuration::instance();
    // Even after Reject, the dialog's last place is saved as the window's: with the frame at (120,
    // 80), the stored place is (150, 120).
    QCOMPARE(QPoint(configuration->windowLeft(), configuration->windowTop()), corner + QPoint(30, 40));
}

void TestMainWindowHelp::settingsNeedTheSession()
{
    MainWindowFixture::Options options;
    // An empty version leaves the fixture without a session.
    options.eskolVersion.clear();
    MainWindowFixture f(options);
    f.show();
    QVERIFY(!f.window->eskolSession());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    f.ui()->actionParam->trigger();
    // Runs the zero timer; opened staying false shows that no modal dialog came up and the window
    // stayed shown.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QVERIFY(f.window->isVisible());
}

QTEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindowhelp.moc"
