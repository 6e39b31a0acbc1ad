// The project-data dialog after the zoning service's answers, on a real project record and the
// simulated host, the record's requests answered by the loopback server from its script: the
// message, tab and focus that open, the zone headings, the linked fields, the host's own
// project data, the report, the zoning-export settings and the Save that reloads the parent.
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/ArtifactPath.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/ZoningReplyReceiver.h"
#include "ui/projectdata/ReportFactory.h"
#include "ui/projectdata/VantrelDataProject.h"
#include "ui/projectdata/VantrelExportNivalo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

namespace {

// The path the fixture's server answers the zoning POST on; the print button's login goes to
// `loginPath`, which `printReport` answers separately.
const QByteArray zoningPath = "/api_vantrel";
const QByteArray loginPath = "/vantrel/login";
// Warning marks are found by a substring match on a style sheet, so only this exact spelling of
// the colour counts as orange.
const QString orange = QStringLiteral("rgb(255, 128, 0)");

// Compact output keeps the served body on one line, the same for every row.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// An accepted zoning answer for a French site, with what the row adds.
QJsonObject accepted(const QJsonObject &extra = QJsonObject())
{
    // `QJsonObject::insert` replaces a key that is already there, so `extra` overrides the base
    // answer; for example, `accepted({{"Project_Country_Code", "sw"}})` serves "sw" where "fr"
    // stood.
    QJsonObject reply{{"Result", "ok"},          {"Type", 0},           {"Project_Country_Code", "fr"},
                      {"Project_Country", "France"}, {"GPS_Latitude", 45.19}, {"GPS_Longitude", 5.72},
                      {"Altitude", 214.0},      {"Snow_Region", "C2"}, {"Wind_Region", "2"},
                      {"Seism_Zone", "4"},      {"Error_Message", ""}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        reply.insert(it.key(), it.value());
    return reply;
}

// The default is a complete identity; rows clear one field to make an incomplete one.
struct Customer {
    QString user = QStringLiteral("Anna Berg");
    QString mail = QStringLiteral("anna@example.com");
    QString company = QStringLiteral("Charpentes Berg");
};

// A sandboxed host project, a customer, and a record built when the host's site is set: the
// zoning request of its construction is answered with `reply` (nothing is asked for a site
// that is not valid).
struct Fixture {
    explicit Fixture(const QJsonObject &reply = accepted(), const Customer &customer = Customer(),
                     bool validSite = true)
    {
        // The server must listen before its address is known, and the address must be in the
        // registry before the record is built, because building the record sends the zoning
        // request.
        if (!server.listen())
            qFatal("no loopback server");
        WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                         server.baseAddress().toString());
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_User"), customer.user);
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Mail"), customer.mail);
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Company"), customer.company);
        SimProject &host = sandbox.project();
        // A 0.0 site is the invalid case: the record asks nothing for it.
        host.latitude = validSite ? 45.19 : 0.0;
        host.longitude = validSite ? 5.72 : 0.0;
        host.altitude = validSite ? 214000.0 : 0.0;
        host.projectName = QStringLiteral("House");
        // The answer is registered before the record exists, so the request its construction sends
        // already has a reply.
        server.answer("POST", zoningPath, HttpAnswer::json(json(reply)));
        record = sandbox.record(true);
        // Only a valid site waits; with no request, the wait would time out after 5 s and `qFatal`
        // would end the run.
        if (validSite && !waitForAnswer())
            qFatal("no zoning answer");
    }

    // Runs the event loop until the record stored an answer.
    bool waitForAnswer()
    {
        // Both spies count, so a refused answer ends the wait as well as an accepted one. A spy
        // sees only signals emitted after it is made.
        QSignalSpy ok(record.get(), &DataProject::replyNivaloOK);
        QSignalSpy ko(record.get(), &DataProject::replyNivaloKO);
        return QTest::qWaitFor([&] { return ok.count() + ko.count() > 0; }, 5000);
    }

    VantrelDataProject &open(QWidget *parent = nullptr)
    {
        // Each call replaces the previous dialog, and the assignment destroys the old one.
        dialog = std::make_unique<VantrelDataProject>(parent, record.get(), QStringLiteral("en"));
        dialog->show();
        return *dialog;
    }

    template<class T = QWidget> T *child(const char *name) const
    {
        // A missing name stops the whole run with `qFatal` instead of failing one row.
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    // Tabs are told apart by the object name of the current page.
    QString currentTab() const { return child<QTabWidget>("tabData")->currentWidget()->objectName(); }
    // `isHidden` reads the widget's own flag, so a child counts as shown even while a parent is
    // hidden.
    bool shown(const char *name) const { return !child(name)->isHidden(); }
    // True when the record's answers reach the dialog: an answer redraws the project name.
    bool dialogHearsAnswers() const
    {
        // Each call makes a new marker, "Answered 1" then "Answered 2", so text left by an earlier
        // call cannot pass. The line edit is read right after `emit` with no event loop, so only a
        // slot that runs during the emit counts. The record's name is overwritten as a side
        // effect.
        const QString marker = QStringLiteral("Answered %1").arg(++answerCount);
        record->setProjectName(marker);
        emit record->replyNivaloOK(0);
        return child<QLineEdit>("edName")->text() == marker;
    }
    int hostDialogs()
    {
        // Counts how often the simulated host was asked for its own project-data dialog.
        return sandbox.scene().host().recorder().count(QStringLiteral("showProjectDataDialog"));
    }

    // Members are destroyed in reverse order, so the dialog goes before the record it points to,
    // and the record goes before the server and sandbox it uses.
    ProjectSandbox sandbox;
    LoopbackHttpServer server;
    std::unique_ptr<DataProject> record;
    std::unique_ptr<VantrelDataProject> dialog;
    mutable int answerCount = 0;
};

// The report's creations, instead of report dialogs.
struct ReportCalls {
    // The arguments of one report creation, kept for comparison.
    struct Call {
        QWidget *parent;
        DataProject *data;
        QString language;
        QRect geometry;
    };
    ReportCalls()
    {
        // The lambda captures `this`; the destructor removes it before the object goes, so no
        // later creation appends to a freed vector.
        ReportFactory::setCreator([this](QWidget *parent, DataProject *data, const QString &language,
                                         const QRect &geometry) { calls.append({parent, data, language, geometry}); });
    }
    ~ReportCalls() { ReportFactory::setCreator(nullptr); }
    QVector<Call> calls;
};

} // namespace

// Both types are data-table columns and need meta-type registration.
Q_DECLARE_METATYPE(QJsonObject)
Q_DECLARE_METATYPE(Customer)

class TestDataProjectReplies : public QObject
{
    Q_OBJECT

private slots:
    // English is installed once for the whole class; `cleanup` releases the translations after
    // each row.
    void initTestCase() { QVERIFY(m_language.install(QStringLiteral("en"))); }
    void cleanup() { CTranslate::release(); }

    void messageAndTab_data();
    void messageAndTab();
    void zoneHeadings_data();
    void zoneHeadings();
    void serviceTextsShowAsText();
    void linkButtonClickedTwice();
    void hostDataAction_data();
    void hostDataAction();
    void hostDataFirst();
    void printReport_data();
    void printReport();
    void exportSettings_data();
    void exportSettings();
    void saveAfterNameChange();
    void renders();

private:
    TestLanguage m_language;
};

void TestDataProjectReplies::messageAndTab_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<Customer>("customer");
    QTest::addColumn<bool>("validSite");
    // When set, the host's site is cleared after the record's first answer and before the dialog
    // shows.
    QTest::addColumn<bool>("siteLost"); // the host's site is cleared before the show
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("message"); // the text shown, "" when neither box shows
    QTest::addColumn<QString>("focus");   // "" when the focus is not asked for
    QTest::addColumn<bool>("printable");

    const CTranslate &t = *CTranslate::instance();
    const Customer complete;
    Customer noUser;
    noUser.user.clear();
    Customer noCompany;
    noCompany.company.clear();
    Customer noMail;
    noMail.mail.clear();
    // Texts given as HTML are turned into plain text, because the boxes are read with
    // `toPlainText`.
    const QString identityText = QTextDocumentFragment::fromHtml(t.zoningIdentityMissing).toPlainText();
    const QJsonObject created = accepted({{"Create_User", true}});
    // A new account shows the customer's mail on the general tab. After a lost site, the account
    // row can no longer print.
    QTest::newRow("account created") << created << complete << true << false << "tab0_General" << "anna@example.com"
                                     << "" << true;
    QTest::newRow("account created, site lost") << created << complete << true << true << "tab0_General"
                                                << "anna@example.com" << "" << false;
    QTest::newRow("user missing") << accepted() << noUser << true << false << "tab0_General" << identityText
                                  << "edAuthor" << false;
    QTest::newRow("company missing") << accepted() << noCompany << true << false << "tab0_General" << identityText
                                     << "edClientCompany" << false;
    QTest::newRow("mail missing") << accepted() << noMail << true << false << "tab0_General" << identityText
                                  << "edClientMail" << false;
    // The stored fields cannot take the focus.
    for (const QString &refusal : {t.buildingListedByOtherCompany, t.calculationProcessError}) {
        const QJsonObject refused{{"Result", "ko"}, {"Type", 0}, {"Error_Message", refusal}};
        QTest::newRow(qPrintable(refusal.left(20))) << refused << complete << true << false << "tab0_General"
                                                    << refusal << "" << false;
    }
    // With no valid site, no request is made and the location tab opens with the location-needed
    // text.
    QTest::newRow("site not valid") << accepted() << complete << false << false << "tab1_Location"
                                    << QTextDocumentFragment::fromHtml(t.zoningLocationNeeded).toPlainText() << ""
                                    << false;
    // The served message is one line, but it is expected back with a line break after its first
    // sentence.
    QTest::newRow("other error") << accepted({{"Error_Message", "Zone not known. Try again later."}}) << complete
                                 << true << false << "tab1_Location" << "Zone not known.\nTry again later." << ""
                                 << false;
    // A complete answer opens the climatic tab with no message and allows printing.
    QTest::newRow("complete") << accepted() << complete << true << false << "tab2_Climatic" << "" << "" << true;
}

void TestDataProjectReplies::messageAndTab()
{
    QFETCH(QJsonObject, reply);
    QFETCH(Customer, customer);
    QFETCH(bool, validSite);
    QFETCH(bool, siteLost);
    QFETCH(QString, tab);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(bool, printable);
    // The record gets its first answer before the site is cleared, so only the dialog's show sees
    // the cleared site.
    Fixture f(reply, customer, validSite);
    if (siteLost) {
        f.sandbox.project().latitude = 0.0;
        f.sandbox.project().longitude = 0.0;
    }
    f.open();
    // A lost site is asked for again (the spy listens from the request on); the answer redraws
    // the dialog.
    if (siteLost)
        QVERIFY(f.waitForAnswer());
    QCOMPARE(f.currentTab(), tab);
    // The general tab shows only the account box, the location tab only the location box, and the
    // climatic tab neither.
    const bool general = tab == QLatin1String("tab0_General");
    QCOMPARE(f.shown("tecompte"), general);
    QCOMPARE(f.shown("teLocalisation"), tab == QLatin1String("tab1_Location"));
    // The account box may hold more than the message and break it differently, so it is checked by
    // containment after whitespace is simplified. The location box is compared exactly.
    if (general)
        QVERIFY2(f.child<QTextEdit>("tecompte")->toPlainText().simplified().contains(message.simplified()),
                 qPrintable(f.child<QTextEdit>("tecompte")->toPlainText()));
    else if (!message.isEmpty())
        QCOMPARE(f.child<QTextEdit>("teLocalisation")->toPlainText(), message);
    if (!focus.isEmpty())
        QCOMPARE(f.dialog->focusWidget(), f.child(qPrintable(focus)));
    // Printing is allowed exactly when the three footnotes are not orange, so both follow the same
    // row value.
    QCOMPARE(f.child<QPushButton>("pbDataProjectPrint")->isEnabled(), printable);
    for (const char *footnote : {"lbExplainAsterix", "lbExplainAsterix2", "lbExplainAsterix3"}) {
        QCOMPARE(f.child<QLabel>(footnote)->text(), CTranslate::instance()->defaultDataFromPosition);
        QCOMPARE(f.child<QLabel>(footnote)->styleSheet().contains(orange), !printable);
    }
    // For the two-sentence error, the box is orange and bold ("font-weight:600" in Qt's HTML), and
    // has exactly one `<br />`, the one between the sentences.
    if (message.contains(QLatin1String("Try again"))) {
        auto *box = f.child<QTextEdit>("teLocalisation");
        QVERIFY(box->styleSheet().contains(orange));
        QVERIFY(box->toHtml().contains(QLatin1String("font-weight:600")));
        QCOMPARE(box->toHtml().count(QLatin1String("<br />")), 1);
    }
}

void TestDataProjectReplies::zoneHeadings_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("swiss");
    QTest::addColumn<bool>("windReturned");
    // The country code picks the map suffix: "sw" gives _S, "be" and "lu" give _B, "uk" gives _UK,
    // and "es" falls to _F like the default "fr".
    QTest::newRow("Switzerland") << accepted({{"Project_Country_Code", "sw"}, {"Project_Country", "Switzerland"}})
                                 << "_S" << true << true;
    QTest::newRow("Belgium") << accepted({{"Project_Country_Code", "be"}, {"Project_Country", "Belgium"}}) << "_B"
                             << false << true;
    QTest::newRow("Luxembourg") << accepted({{"Project_Country_Code", "lu"}, {"Project_Country", "Luxembourg"}})
                                << "_B" << false << true;
    QTest::newRow("United Kingdom")
        << accepted({{"Project_Country_Code", "uk"}, {"Project_Country", "United Kingdom"}}) << "_UK" << false << true;
    QTest::newRow("Spain") << accepted({{"Project_Country_Code", "es"}, {"Project_Country", "Spain"}}) << "_F"
                           << false << true;
    // `Wind_Error` marks only the wind theme as not returned; snow and seismic stay returned.
    QTest::newRow("wind not returned") << accepted({{"Wind_Error", true}}) << "_F" << false << false;
}

void TestDataProjectReplies::zoneHeadings()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QString, suffix);
    QFETCH(bool, swiss);
    QFETCH(bool, windReturned);
    Fixture f(reply);
    f.open();
    const CTranslate &t = *CTranslate::instance();
    // Swiss sites get the SIA tip and all others the Eurocode tip.
    const QString tip = swiss ? t.tipSiaZones : t.tipEurocodeZones;
    const struct {
        const char *heading;
        const char *tip;
        const char *map;
        bool returned;
    } themes[] = {{"lbSnow", "lbSnowTip", "ZoneSnow", true},
                  {"lbWind", "lbWindTip", "ZoneWind", windReturned},
                  {"lbSeism", "lbSeismTip", "ZoneSeism", true}};
    for (const auto &theme : themes) {
        auto *heading = f.child<QLabel>(theme.heading);
        auto *icon = f.child<QLabel>(theme.tip);
        // A returned theme gets the country tip and no orange. A missing one gets the not-returned
        // text in orange and an icon with no tooltip. For Switzerland, the snow icon's tip is
        // `<img src=':/Map/ZoneSnow_S'>`.
        QCOMPARE(heading->toolTip(), theme.returned ? tip : t.dataNotReturnedByNivalo);
        QCOMPARE(heading->styleSheet().contains(orange), !theme.returned);
        QCOMPARE(icon->toolTip(), theme.returned
                     ? QStringLiteral("<html><img src=':/Map/%1%2'></html>").arg(theme.map, suffix)
                     : QString());
        // The other-countries page shows the same.
        const QByteArray other = QByteArray(theme.heading) + "_2";
        QCOMPARE(f.child<QLabel>(other.constData())->toolTip(), heading->toolTip());
        QCOMPARE(f.child<QLabel>(other.constData())->styleSheet(), heading->styleSheet());
        const QByteArray otherTip = QByteArray(theme.tip) + "_2";
        QCOMPARE(f.child<QLabel>(otherTip.constData())->toolTip(), icon->toolTip());
    }
    // The ground and obstacle labels turn orange together with a missing wind zone.
    for (const char *label : {"lbWGround", "lbWObstacle"})
        QCOMPARE(f.child<QLabel>(label)->styleSheet().contains(orange), !windReturned);
}

void TestDataProjectReplies::serviceTextsShowAsText()
{
    Customer marked;
    // The tags in the mail must come out as literal text, not as italics.
    marked.mail = QStringLiteral("<i>anna</i>@example.com");
    Fixture f(accepted({{"Error_Message", "<b>Zone</b> &amp; <a href='x'>more</a>. Next"}, {"Create_User", true}}),
              marked);
    f.open();
    QVERIFY(f.child<QTextEdit>("tecompte")->toPlainText().contains(QStringLiteral("<i>anna</i>@example.com")));
    // Without the new account the error shows, as it came.
    f.dialog.reset();
    Fixture g(accepted({{"Error_Message", "<b>Zone</b> &amp; <a href='x'>more</a>. Next"}}));
    g.open();
    // Tags and `&amp;` are kept as typed, so the message is shown as plain text. Only the line
    // break after the first sentence is added.
    QCOMPARE(g.child<QTextEdit>("teLocalisation")->toPlainText(),
             QStringLiteral("<b>Zone</b> &amp; <a href='x'>more</a>.\nNext"));
}

void TestDataProjectReplies::linkButtonClickedTwice()
{
    Fixture f;
    f.open();
    auto *button = f.child<QPushButton>("pbLinkName");
    const bool link = button->property("link").toBool();
    const QString tip = button->toolTip();
    const QString style = button->styleSheet();
    // The sandbox value under the link key is read before the clicks, for comparison after the
    // second click.
    const QString stored = f.sandbox.data(QStringLiteral("VX_Project_Name_LINK"));
    button->click();
    // One click flips the link flag and changes the tooltip; the second must bring back the flag,
    // tooltip, style, the record's flag and the stored value.
    QCOMPARE(button->property("link").toBool(), !link);
    QVERIFY(button->toolTip() != tip);
    button->click();
    QCOMPARE(button->property("link").toBool(), link);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->styleSheet(), style);
    QCOMPARE(f.record->getProjectNameLink(), link);
    QCOMPARE(f.sandbox.data(QStringLiteral("VX_Project_Name_LINK")), stored);
}

// Ctrl+D on each page, the pages of the climatic tab included, whose host-data buttons are a
// pixel high and are no stop of the Tab key.
void TestDataProjectReplies::hostDataAction_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("country");
    QTest::newRow("general") << 0 << "France";
    QTest::newRow("location") << 1 << "France";
    QTest::newRow("climatic, France") << 2 << "France";
    QTest::newRow("climatic, abroad") << 2 << "Deutschland";
}

void TestDataProjectReplies::hostDataAction()
{
    QFETCH(int, tab);
    QFETCH(QString, country);
    Fixture f;
    // The country name set before the show decides which climatic page the third tab shows.
    f.record->setProjectCountryName(country);
    f.open();
    f.child<QTabWidget>("tabData")->setCurrentIndex(tab);
    // Before the host-data action, an answer emitted by the record does not redraw the dialog; the
    // last line checks that it does afterwards.
    QVERIFY(!f.dialogHearsAnswers());
    // The typed name is not saved yet; the action must save it before the host's dialog runs.
    f.child<QLineEdit>("edName")->setText(QStringLiteral("Barn"));
    SimProjectEdit edit;
    edit.projectComments = QStringLiteral("From the host");
    // The queued edit is applied by the simulated host when its project-data dialog runs.
    f.sandbox.scene().host().script().editProject(edit);
    // The shortcut reaches only an active window, and the key goes to whichever widget has focus.
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    // The shortcut clicks its button a moment later, as a click shows.
    QTRY_COMPARE(f.hostDialogs(), 1);
    // Saved before the host's dialog ran, then read again with the host's edit.
    QCOMPARE(f.sandbox.data(QStringLiteral("VX_Project_Name")), QStringLiteral("Barn"));
    // The name typed in the form survives, and the comment comes from the host's edit. Together
    // they show that the record was saved and then read again.
    QCOMPARE(f.record->getProjectName(), QStringLiteral("Barn"));
    QCOMPARE(f.record->getProjectComments(), QStringLiteral("From the host"));
    QVERIFY(f.dialogHearsAnswers());
}

void TestDataProjectReplies::hostDataFirst()
{
    // No site yet but a complete identity: the first show asks the host's project data.
    Fixture f(accepted(), Customer(), false);
    SimProjectEdit edit;
    edit.latitude = 45.19;
    edit.longitude = 5.72;
    f.sandbox.scene().host().script().editProject(edit);
    // Requests are counted before the show, so the one sent for the host-provided site can be told
    // apart.
    const int before = f.server.requests().size();
    f.open();
    // The host's dialog has already run when `open` returns.
    QCOMPARE(f.hostDialogs(), 1);
    // The save before the host's dialog wrote the loaded widgets, not the form's blanks.
    QCOMPARE(f.record->getProjectName(), QStringLiteral("House"));
    QCOMPARE(f.sandbox.data(QStringLiteral("VX_Project_Name")), QStringLiteral("House"));
    // The new site is asked for, and its answer redraws the dialog.
    QVERIFY(f.server.waitForRequests(before + 1));
    QTRY_COMPARE(f.currentTab(), QStringLiteral("tab2_Climatic"));
    // A second show, with the site now valid, does not ask the host again.
    f.dialog->hide();
    f.dialog->show();
    QCOMPARE(f.hostDialogs(), 1);
}

void TestDataProjectReplies::printReport_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("reports");
    // A login answer of type 5 with a token leads to one report; a refusal leads to none.
    QTest::newRow("login accepted") << QByteArray(R"({"Result":"ok","Type":5,"token":"tk-9"})") << 1;
    QTest::newRow("login refused") << QByteArray(R"({"Result":"ko","Type":5})") << 0;
}

void TestDataProjectReplies::printReport()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, reports);
    // Declared before the fixture, so the creator stays installed until after the dialog is
    // destroyed.
    ReportCalls made;
    Fixture f;
    // A second answer, on another path, added to the fixture's server after the zoning answer.
    f.server.answer("POST", loginPath, HttpAnswer::json(answer));
    f.open();
    auto *print = f.child<QPushButton>("pbDataProjectPrint");
    QVERIFY(print->isEnabled());
    const int before = f.server.requests().size();
    print->click();
    // The button stays disabled while the login is pending and is enabled again whichever answer
    // comes.
    QVERIFY(!print->isEnabled());
    QVERIFY(f.server.waitForRequests(before + 1));
    // The first request after the click is the login.
    QCOMPARE(f.server.requests().at(before).path, loginPath);
    QTRY_VERIFY(print->isEnabled());
    QCOMPARE(made.calls.size(), reports);
    if (reports == 0)
        return;
    const ReportCalls::Call &call = made.calls.at(0);
    QCOMPARE(call.parent, f.dialog.get());
    QCOMPARE(call.data, f.record.get());
    QCOMPARE(call.language, QStringLiteral("en"));
    // The report is expected in the left half of the available area at the origin, minus the
    // frame's overhead. For an area of 1920×1040 and an overhead of 16×39, the rectangle is (0, 0,
    // 944, 1001). Integer division rounds an odd width down.
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    area.setTopLeft(QPoint(0, 0));
    const QSize overhead = f.dialog->frameGeometry().size() - f.dialog->size();
    QCOMPARE(call.geometry, QRect(0, 0, area.width() / 2 - overhead.width(), area.height() - overhead.height()));
}

void TestDataProjectReplies::exportSettings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("reloads");
    // A reload follows a change of the stored privacy switch, made in the dialog or straight in
    // the registry, and not the button that closes the export.
    QTest::newRow("closed unchanged") << "close" << false;
    QTest::newRow("saved unchanged") << "save" << false;
    QTest::newRow("saved with the privacy switch") << "toggle" << true;
    QTest::newRow("switch changed while open") << "outside" << true;
}

void TestDataProjectReplies::exportSettings()
{
    QFETCH(QString, action);
    QFETCH(bool, reloads);
    // A premium answer opens the export-settings button, which the next lines check.
    Fixture f(accepted({{"Premiumcarto_User", true}}));
    f.open();
    auto *settings = f.child<QPushButton>("pbImgExportNivalo");
    QVERIFY(settings->isEnabled());
    bool ran = false;
    // `click()` blocks while the export dialog runs modally, so this zero-delay timer fires inside
    // that dialog's loop. If no export dialog is the active modal widget, `ran` stays false and
    // fails below.
    QTimer::singleShot(0, [&] {
        auto *exportDialog = qobject_cast<VantrelExportNivalo *>(QApplication::activeModalWidget());
        if (!exportDialog)
            return;
        ran = true;
        if (action == QLatin1String("outside"))
            WindowsSandbox::setRegistryValue(registryKeyEcExport, QStringLiteral("Export_RGPD"), "true");
        if (action == QLatin1String("toggle"))
            exportDialog->findChild<QCheckBox *>(QStringLiteral("cbRgpd"))->toggle();
        if (action == QLatin1String("close") || action == QLatin1String("outside"))
            exportDialog->close();
        else
            exportDialog->findChild<QPushButton *>(QStringLiteral("pbOK"))->click();
    });
    settings->click();
    QVERIFY(ran);
    // No export dialog is left as a child of the project dialog once it has closed.
    QVERIFY(!f.dialog->findChild<VantrelExportNivalo *>());
    // Whether the dialog follows the record's answers shows whether it reloaded.
    QCOMPARE(f.dialogHearsAnswers(), reloads);
}

void TestDataProjectReplies::saveAfterNameChange()
{
    ZoningReplyReceiver parent; // outlives its child, the dialog
    Fixture f;
    f.open(&parent);
    // The keys are typed after the loaded name "House", giving the "House 2" checked below.
    QTest::keyClicks(f.child<QLineEdit>("edName"), QStringLiteral(" 2"));
    f.child<QPushButton>("pbSave")->click();
    QCOMPARE(f.record->getProjectName(), QStringLiteral("House 2"));
    const int before = parent.answers;
    // After Save, an answer from the record reaches the parent receiver once.
    emit f.record->replyNivaloOK(0);
    QCOMPARE(parent.answers, before + 1);
}

void TestDataProjectReplies::renders()
{
    Customer noUser;
    noUser.user.clear();
    // The two fixtures stay alive together here, unlike in the plain-text test.
    Fixture f(accepted(), noUser);
    f.open();
    // The images go to the artifact path for a visual check; only a failed save fails the test.
    QVERIFY(f.dialog->grab().save(artifactPath(QStringLiteral("dataproject-identity-message.png"))));
    Fixture g(accepted({{"Error_Message", "Zone not known. Try again later."}}));
    g.open();
    QCOMPARE(g.currentTab(), QStringLiteral("tab1_Location"));
    QVERIFY(g.dialog->grab().save(artifactPath(QStringLiteral("dataproject-location-error.png"))));
}

QTEST_MAIN(TestDataProjectReplies)
#include "tst_dataprojectreplies.moc"
