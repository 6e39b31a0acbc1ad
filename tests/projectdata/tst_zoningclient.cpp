// The zoning service client of the project data record, against a loopback server: what each
// request sends and when, and what each kind of reply does to the record and its receiver.

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/services/ServiceAddress.h"
#include "projectdata/DataProject.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// Lets HttpAnswer serve as a QTest data column, as repliesWhateverTheStatus, badReplies and login
// use it with addColumn and QFETCH.
Q_DECLARE_METATYPE(HttpAnswer)

namespace {

// The loopback server matches requests by these paths. Type-5 requests go to the login path and
// every other sent type goes to the zoning path, as sendRules checks.
const QByteArray zoningPath = "/api_vantrel";
const QByteArray loginPath = "/vantrel/login";
// Given to both host and record when a test wants the type-0 request to find nothing different to
// ask about.
const QString guid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");

// The slots through which the main window and the project-data dialog hear the replies.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Each slot appends its name and argument in arrival order, e.g. "refreshProjectData(2)". The
    // tests compare the whole list, so a missing, extra or repeated call fails them.
    QStringList calls;

public slots:
    void refreshProjectData(int type) { calls << QStringLiteral("refreshProjectData(%1)").arg(type); }
    void refreshProjectErrorCity(int error) { calls << QStringLiteral("refreshProjectErrorCity(%1)").arg(error); }
    void nivaloAuthentificationOK(int type) { calls << QStringLiteral("nivaloAuthentificationOK(%1)").arg(type); }
    void nivaloAuthentificationKO(int error) { calls << QStringLiteral("nivaloAuthentificationKO(%1)").arg(error); }
};

// Every message of the debug output while it lives.
class MessageCapture
{
public:
    // Installs its handler and keeps the one it replaces, which the destructor puts back. While it
    // is installed, messages are only stored, not passed on.
    MessageCapture() { m_previous = qInstallMessageHandler(&MessageCapture::handle); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    static QString text() { return messages().join(QLatin1Char('\n')); }

private:
    static QStringList &messages()
    {
        // Function-static and never cleared, so text() returns the messages of every capture made
        // so far in the process, not only those of the current one.
        static QStringList all;
        return all;
    }
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { messages() << message; }
    QtMessageHandler m_previous;
};

// Compact text, so the byte counts given to cutShort fall inside the object.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A body that does not parse yields an empty object, whose "type" then reads as 0.
QJsonObject bodyOf(const RecordedHttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// The member names of a JSON object text in the order they are written.
QStringList memberOrder(const QString &body)
{
    QStringList names;
    // Matches a quoted name followed by " : ", the separator the record writes, with blanks around
    // the colon. A backslash and the character after it are skipped together, so an escaped quote
    // inside a name does not end the match. String values are followed by ", " or "}", so they are
    // not taken as names.
    static const QRegularExpression member(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\" : "));
    for (auto match = member.globalMatch(body); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

// The values a bad reply must leave as they were.
QVariantList zoningOf(const DataProject &record)
{
    // Compared as one list before and after a reply, so a change in any one of these values fails
    // the test.
    return {record.getGpsLatitude(), record.getGpsLongitude(), record.getAltitude(), record.getProjectName(),
            record.getProjectAddress(), record.getProjectCity(), record.getProjectCountry(), record.getSnowRegion(),
            record.getSnowUserS(), record.getWindRegion(), record.getWindUserQp0(), record.getWindGroundCategory(),
            record.getWindBuildingHmax(), record.getSeismZone(), record.getSeismUserAccHorizontal(),
            record.getDateResult()};
}

QJsonObject frenchZoning(int type)
{
    // A complete accepted reply. The tests show what the record makes of it: "IIIb" becomes ground
    // category 4 and the zone text "4" becomes 4. The reply's qp0 of 50.0 is not taken when a
    // value was preset.
    return {{"Result", "ok"}, {"Type", type}, {"Project_Country_Code", "fr"}, {"Project_Country", "France"},
            {"GPS_Latitude", 45.19}, {"GPS_Longitude", 5.72}, {"Altitude", 214.0}, {"Project_Street", "1 rue Haute"},
            {"Project_ZipCode", "38000"}, {"Project_City", "Grenoble"}, {"Project_Department", "Isère"},
            {"Snow_Region", "C2"}, {"Snow_User_S", 0.65}, {"Wind_Region", "2"}, {"Wind_User_qp0", 50.0},
            {"Wind_WorstGroundCategory", "IIIb"}, {"Wind_WorstGroundObstacle", 2}, {"Wind_Building_Hmax", 9.5},
            {"Seism_Zone", "4"}, {"Seism_User_Ag_Horizontal", 1.6}, {"Premiumcarto_User", true},
            {"Error_Message", ""}, {"Last_Update", "2026/03/02 10:00:00"}};
}

QJsonObject refusal(const QString &message)
{
    // A "ko" result. Its Error_Message is what getErrorMessage later shows, while the msg text
    // decides how the refusal is treated: badReplies' quota message is passed over entirely.
    return {{"Result", "ko"}, {"Type", 2}, {"msg", message}, {"Error_Message", "No zoning here"},
            {"Last_Update", "2026/03/02 10:00:00"}};
}

} // namespace

// A sandboxed registry pointing the client at the loopback server, a simulated host and a
// customer identity.
class ZoningFixture
{
public:
    explicit ZoningFixture(bool identity = true)
    {
        // Without a listening server no test here can run, so the whole run stops.
        if (!server.listen())
            qFatal("no loopback server");
        // Written before any record exists, so the construction request already goes to this
        // server.
        pointAt(server);
        // Blanks at both ends, so the "C-1234" sent as idClient shows that the record trims it.
        host.host().project().clientNumber = QStringLiteral(" C-1234 ");
        // Raw values with blanks, capitals, quotes and a double blank. zoningRequest shows them
        // sent lower-cased, trimmed, without quotes and with single blanks.
        if (identity)
            setIdentity(QStringLiteral(" Anna.Berg@Example.COM "), QStringLiteral("Anna  \"Nan\" Berg"),
                        QStringLiteral("Charpentes Berg"));
    }

    // The record reads this address when it sends, not only at construction: untrustedCertificate
    // repoints it after construction, and the next request reaches the other server.
    static void pointAt(const LoopbackHttpServer &target)
    {
        WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                         target.baseAddress().toString());
    }

    static void setIdentity(const QString &mail, const QString &user, const QString &company)
    {
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Mail"), mail);
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_User"), user);
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, QStringLiteral("Kunden_Company"), company);
    }

    // The record, once the request of its construction reached the server, which answers it
    // so; the answers queued afterwards are for the requests that follow.
    std::unique_ptr<DataProject> record(QObject *receiver = nullptr,
                                        const HttpAnswer &construction = HttpAnswer::silence())
    {
        // Queued before the record is made, since construction sends a type-4 request to the
        // zoning path. Answers for a path are used in the order they were queued, so the answers a
        // test queues later serve its later requests.
        server.answer("POST", zoningPath, construction);
        // Counts from the current size, not from zero, so requests already recorded are not
        // mistaken for the construction request.
        const int before = server.requests().size();
        auto made = std::make_unique<DataProject>(host.factory(), receiver, true, QStringLiteral("6.0"));
        // The construction request is recorded first, so a test's own first request is
        // requests().at(1).
        if (!server.waitForRequests(before + 1))
            qFatal("no request at construction");
        return made;
    }

    void answer(const QByteArray &path, const HttpAnswer &answer) { server.answer("POST", path, answer); }

    // A valid site whose type-0 request has nothing new to ask.
    static void placeAtSite(DataProject &record)
    {
        // Host location and stored position agree and the GUIDs match, so a type-0 request has
        // nothing to send. This valid site is also what a login request needs.
        record.setHostLocation(45.19, 5.72);
        record.setGpsPosition(45.19, 5.72);
        record.setHostGuid(guid);
        record.setGuid(guid);
    }

    // Runs the event loop until the record handled that many replies.
    static bool waitForReplies(DataProject &record, int count)
    {
        // The spy is empty when made, so the first test holds only for a count of 0. Otherwise it
        // waits up to five seconds for the next finished signal, and a reply that finished before
        // this call is not seen. Every caller passes 1 right after sending.
        auto *manager = record.findChild<QNetworkAccessManager *>();
        QSignalSpy finished(manager, &QNetworkAccessManager::finished);
        return finished.count() >= count || finished.wait(5000);
    }

    // Members are built in this order before the constructor body runs. The sandbox therefore
    // already receives the registry writes made by pointAt and setIdentity, and the server exists
    // before it is asked to listen.
    WindowsSandbox sandbox;
    LoopbackHttpServer server;
    SceneBuilder host = scene();
};

class TestZoningClient : public QObject
{
    Q_OBJECT

private slots:
    // Standard paths point at test locations, so nothing the record writes there lands in the
    // user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { CTranslate::release(); }

    void zoningRequest()
    {
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, HttpAnswer::silence());
        // The value is passed on verbatim as "rgpd". With no such key, roughnessCode sees "false".
        WindowsSandbox::setRegistryValue(registryKeyEcExport, QStringLiteral("Export_RGPD"), QStringLiteral("TRUE"));
        // Sent with fifteen significant digits: 45.123456789012345 becomes 45.1234567890123. qp0
        // below keeps only six, so 1.2345678 becomes 1.23457.
        record->setHostLocation(45.123456789012345, 5.7245);
        record->setHostGuid(guid);
        // Its quotes are removed, so "projectName" carries Hangar Nord.
        record->setProjectName(QStringLiteral("Hangar \"Nord\""));
        record->setProjectClient(QStringLiteral("Commune"));
        record->setWindBuildingHmax(7.5);
        record->setSeismImportance(3);
        record->setSeismSoilClass(2);
        record->setSeismQHorizontal(1.5);
        record->setWindUserQp0(1.2345678);
        record->setAltitude(212.5);
        // Category 3 is sent as the roughness code "IIIa".
        record->setWindGroundCategory(3);

        // The second request, after construction's. Its reply never comes, since only silence is
        // queued.
        QVERIFY(record->sendRequest(2, nullptr));
        QVERIFY(f.server.waitForRequests(2));
        const RecordedHttpRequest &request = f.server.requests().at(1);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, zoningPath);
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        // No login has taken place, so there is no token and no authorization header.
        QVERIFY(request.header("authorization").isEmpty());
        const QString expected = QStringLiteral(
            R"({"lat" : 45.1234567890123, "long" : 5.7245, "idMail" : "anna.berg@example.com", )"
            R"("idClient" : "C-1234", "idName" : "Anna Nan Berg", "societyName" : "Charpentes Berg", )"
            R"("projectName" : "Hangar Nord", "projectClient" : "Commune", )"
            R"("projectGuid" : "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", "windhtpd" : 7.5, "seismImp" : 3, )"
            R"("seismClass" : 2, "seismQ" : 1.5, "windqp0" : 1.23457, "elevation" : 212.5, "rgpd" : "TRUE", )"
            R"("logo" : "1d25fd107573867771c9d7beb2084b10bc41311b6c8c81a16039770e737693d6c39fafbf945811e60678)"
            R"(fdb6d504bdf82f236b5f194d5c66abf7b0f08919498e", "rugosite" : "IIIa", "type" : 2})");
        QCOMPARE(QString::fromUtf8(request.body), expected);
        // The sent body is exactly this function's text, so the body tests below call it directly
        // without a server.
        QCOMPARE(record->buildRequestJson(2), expected);
    }

    void loginRequest()
    {
        ZoningFixture f;
        f.answer(loginPath, HttpAnswer::silence());
        auto record = f.record();
        ZoningFixture::placeAtSite(*record);
        // A login sends only its type and the trimmed, lower-cased e-mail.
        QVERIFY(record->sendLoginRequest(nullptr));
        QVERIFY(f.server.waitForRequests(2));
        const RecordedHttpRequest &request = f.server.requests().at(1);
        QCOMPARE(request.path, loginPath);
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(QString::fromUtf8(request.body), QStringLiteral(R"({"type" : 5, "idMail" : "anna.berg@example.com"})"));
    }

    // French categories end at 8 and Swiss ones run from 9 to 13. Each undetermined one is sent as
    // "unknown", as is a value below 0. Reading a reply maps back differently: countryMapping
    // turns a Swiss "IIa" into 10, but a German "IV" into 6.
    void roughnessCode_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("code");
        QTest::newRow("sea") << 0 << "0";
        QTest::newRow("lakes") << 1 << "0";
        QTest::newRow("open field") << 2 << "II";
        QTest::newRow("hedges") << 3 << "IIIa";
        QTest::newRow("grove") << 5 << "IIIb";
        QTest::newRow("forests") << 7 << "IV";
        QTest::newRow("French undetermined") << 8 << "unknown";
        QTest::newRow("Swiss II") << 9 << "II";
        QTest::newRow("Swiss IIa") << 10 << "IIa";
        QTest::newRow("Swiss III") << 11 << "III";
        QTest::newRow("Swiss IV") << 12 << "IV";
        QTest::newRow("Swiss undetermined") << 13 << "unknown";
        QTest::newRow("out of range") << -1 << "unknown";
    }
    void roughnessCode()
    {
        QFETCH(int, category);
        QFETCH(QString, code);
        WindowsSandbox sandbox;
        // No factory and no receiver: the body is built from the record's own values and the
        // sandboxed registry alone.
        DataProject record(nullptr, nullptr, false, QString());
        record.setWindGroundCategory(category);
        const QJsonObject body = QJsonDocument::fromJson(record.buildRequestJson(1).toUtf8()).object();
        QCOMPARE(body.value("rugosite").toString(), code);
        QCOMPARE(body.value("type").toInt(), 1);
        // With no export key in the sandbox, "rgpd" is the literal text false.
        QCOMPARE(body.value("rgpd").toString(), QStringLiteral("false"));
    }

    // A name made to break the body: it reaches the service as the same text without its quotes,
    // and every other member keeps its place and value.
    void hostileNames()
    {
        // Holds arg-style %1, %19 and %2, a backslash before a quote, a fake closing part with a
        // second "type", a backslash-n, U+0001 and a tab. Each of these would upset a body built
        // by plain text substitution.
        const QString name = QStringLiteral("%1 %19 \\\" : 0, \"type\" : 9} \\n") + QChar(0x01) + QStringLiteral("\t%2");
        WindowsSandbox sandbox;
        // The same text serves as user and company, so idName and societyName face the same test.
        ZoningFixture::setIdentity(QStringLiteral("a@b.ch"), name, name);
        DataProject record(nullptr, nullptr, false, QString());
        record.setProjectName(name);
        // "%1" alone as the client checks that no later argument is substituted into it.
        record.setProjectClient(QStringLiteral("%1"));
        const QString body = record.buildRequestJson(0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(body.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // memberOrder reads the raw text, so an extra or shifted member shows here even though the
        // parsed object would hold each name once.
        QCOMPARE(memberOrder(body),
                 QStringList({"lat", "long", "idMail", "idClient", "idName", "societyName", "projectName",
                              "projectClient", "projectGuid", "windhtpd", "seismImp", "seismClass", "seismQ",
                              "windqp0", "elevation", "rgpd", "logo", "rugosite", "type"}));
        QString unquoted = name;
        unquoted.remove(QLatin1Char('"'));
        // Only the double quotes are removed. Backslashes, controls, the tab and the percent signs
        // come back unchanged after parsing.
        QCOMPARE(object.value("projectName").toString(), unquoted);
        QCOMPARE(object.value("projectClient").toString(), QStringLiteral("%1"));
        QCOMPARE(object.value("idMail").toString(), QStringLiteral("a@b.ch"));
        // The injected "type" : 9 stayed inside the name string.
        QCOMPARE(object.value("type").toInt(), 0);
        QCOMPARE(object.value("logo").toString().size(), 128);
    }

    void sendRules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("identity");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("altitudeChange");
        QTest::addColumn<bool>("otherGuid");
        QTest::addColumn<bool>("sent");
        // Latitude 0 stands for no site (0,0). altitudeChange is added to the host's altitude
        // against a stored 300. A type-0 request goes out when the altitude moves by 0.001, even
        // without site or identity, but not for 0.000005. Another GUID sends it only with a site,
        // a latitude in range and an identity. Type 5 needs site and identity, types 3 and 4 need
        // neither, and 6 is never sent.
        QTest::newRow("0 nothing new") << 0 << true << 45.19 << 0.0 << false << false;
        QTest::newRow("0 altitude moved") << 0 << false << 0.0 << 0.001 << false << true;
        QTest::newRow("0 altitude within tolerance") << 0 << true << 45.19 << 0.000005 << false << false;
        QTest::newRow("0 other guid") << 0 << true << 45.19 << 0.0 << true << true;
        QTest::newRow("0 other guid, no site") << 0 << true << 0.0 << 0.0 << true << false;
        QTest::newRow("0 other guid, latitude out of range") << 0 << true << 90.1 << 0.0 << true << false;
        QTest::newRow("0 other guid, no identity") << 0 << false << 45.19 << 0.0 << true << false;
        QTest::newRow("5 site and identity") << 5 << true << 45.19 << 0.0 << false << true;
        QTest::newRow("5 no site") << 5 << true << 0.0 << 0.0 << false << false;
        QTest::newRow("5 no identity") << 5 << false << 45.19 << 0.0 << false << false;
        QTest::newRow("4 without site or identity") << 4 << false << 0.0 << 0.0 << false << true;
        QTest::newRow("3 without site or identity") << 3 << false << 0.0 << 0.0 << false << true;
        QTest::newRow("unknown type") << 6 << true << 45.19 << 0.0 << false << false;
    }
    void sendRules()
    {
        QFETCH(int, type);
        QFETCH(bool, identity);
        QFETCH(double, latitude);
        QFETCH(double, altitudeChange);
        QFETCH(bool, otherGuid);
        QFETCH(bool, sent);
        ZoningFixture f(identity);
        auto record = f.record();
        // Silence on both paths, so whatever is sent gets no reply, and the record stays as set
        // below.
        f.answer(zoningPath, HttpAnswer::silence());
        f.answer(loginPath, HttpAnswer::silence());
        // Host and stored site agree, at the host's latitude (0 and 0 is no site).
        record->setHostLocation(latitude, latitude == 0.0 ? 0.0 : 5.72);
        record->setGpsPosition(latitude, latitude == 0.0 ? 0.0 : 5.72);
        record->setAltitude(300.0);
        // The host's altitude is the one compared with the stored 300 for the type-0 decision.
        record->setHostAltitude(300.0 + altitudeChange);
        record->setHostGuid(guid);
        // Any GUID unlike the host's counts as different.
        record->setGuid(otherGuid ? QStringLiteral("{other}") : guid);

        QCOMPARE(record->sendRequest(type, nullptr), sent);
        if (sent) {
            QVERIFY(f.server.waitForRequests(2));
            // Type 5 is the only type sent to the login path, and its body still carries the
            // requested type.
            QCOMPARE(f.server.requests().at(1).path, type == 5 ? loginPath : zoningPath);
            QCOMPARE(bodyOf(f.server.requests().at(1)).value("type").toInt(), type);
        } else {
            // A request posted now would reach the server before this later one.
            QVERIFY(record->sendRequest(2, nullptr));
            QVERIFY(f.server.waitForRequests(2));
            // Checks briefly that no third request follows, which a withheld request posted late
            // would be.
            QVERIFY(!f.server.waitForRequests(3, 100));
            QCOMPARE(bodyOf(f.server.requests().at(1)).value("type").toInt(), 2);
        }
    }

    void webDisabled()
    {
        ZoningFixture f;
        // With false as the third argument nothing is sent: even placed at a site, the record
        // reports no valid location and refuses types 0 to 5.
        DataProject record(f.host.factory(), nullptr, false, QString());
        ZoningFixture::placeAtSite(record);
        QVERIFY(!record.hasValidLocation());
        QSignalSpy kept(&record, &DataProject::replyNivaloOK);
        Receiver receiver;
        for (int type = 0; type <= 5; ++type)
            QVERIFY(!record.sendRequest(type, &receiver));
        // The signal itself works and is counted, but the receiver hears nothing: a refused
        // request leaves it unconnected, unlike the withheld one in withheldRequests.
        emit record.replyNivaloOK(4);
        QCOMPARE(kept.count(), 1);
        QVERIFY(receiver.calls.isEmpty());
        // Gives any stray connection time to show before checking that the server was never
        // reached.
        QTest::qWait(50);
        QCOMPARE(f.server.connectionCount(), 0);
    }

    void constructionAsksForZoning()
    {
        ZoningFixture f;
        Receiver receiver;
        // The receiver given at construction also hears the reply to the construction request,
        // which is of type 4.
        auto record = f.record(&receiver, HttpAnswer::json(json(frenchZoning(4))));
        QCOMPARE(bodyOf(f.server.requests().at(0)).value("type").toInt(), 4);
        // QTRY_COMPARE runs the event loop until the reply has been handled or its timeout passes.
        QTRY_COMPARE(receiver.calls, QStringList({"refreshProjectData(4)"}));
    }

    void acceptedZoning()
    {
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, HttpAnswer::json(json(frenchZoning(2))));
        Receiver receiver;
        // Set before sending, to show that for France the reply's qp0 of 50.0 does not replace it.
        record->setWindUserQp0(7.0);
        QVERIFY(record->sendRequest(2, &receiver));
        QTRY_COMPARE(receiver.calls, QStringList({"refreshProjectData(2)"}));
        QCOMPARE(record->getGpsLatitude(), 45.19);
        QCOMPARE(record->getAltitude(), 214.0);
        QCOMPARE(record->getProjectAddress(), QStringLiteral("1 rue Haute"));
        QCOMPARE(record->getProjectDepartment(), QStringLiteral("Isère"));
        // Taken from the country code "fr".
        QCOMPARE(record->getProjectCountry(), int(DataProject::France));
        QCOMPARE(record->getSnowRegion(), QStringLiteral("C2"));
        QCOMPARE(record->getSnowUserS(), 0.65);
        QCOMPARE(record->getWindUserQp0(), 7.0);
        // The reply's "IIIb" is read as category 4.
        QCOMPARE(record->getWindGroundCategory(), 4);
        QCOMPARE(record->getWindObstacleType(), 2);
        QCOMPARE(record->getSeismZone(), 4);
        QCOMPARE(record->getSeismUserAccHorizontal(), 1.6);
        // The reply holds no vertical value, so the horizontal 1.6 is used for both.
        QCOMPARE(record->getSeismUserAccVertical(), 1.6);
        QVERIFY(record->getPremiumcartoUser());
        QVERIFY(!record->isSnowNotReturned());
    }

    // Texts holding NUL or other control characters, and numbers that are no finite value: what
    // is stored in the host is what the record shows, and nothing non-finite reaches it.
    void hostileReplyValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("snowRegion");
        QTest::addColumn<QString>("city");
        // The members every row shares; each row adds the region and city it tests.
        const QByteArray head = R"({"Result":"ok","Type":2,"Project_Country_Code":"fr","Project_Country":"France",)";
        QTest::newRow("NUL before the region") << head + R"("Snow_Region":"\u0000C2","Project_City":"Grenoble"})"
                                               << "C2" << "Grenoble";
        // The BEL, ESC and U+0085 controls are dropped, leaving "B1" and "Grenoble".
        QTest::newRow("controls in the texts")
            << head + R"("Snow_Region":"B\u00071","Project_City":"Gre\u001bnoble\u0085"})" << "B1" << "Grenoble";
        QTest::newRow("non-characters in the texts")
            << head + R"("Snow_Region":"A\uffff1","Project_City":"\ufffeGrenoble\ufffe"})" << "A1" << "Grenoble";
        // Both numbers lie outside the double range. Whether QJsonDocument parses them decides
        // which branch of the test applies.
        QTest::newRow("an altitude beyond a double")
            << head + R"("Snow_Region":"A2","Project_City":"Lyon","Altitude":1e400,"GPS_Latitude":-1e999})"
            << "A2" << "Lyon";
    }
    void hostileReplyValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, snowRegion);
        QFETCH(QString, city);
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, HttpAnswer::json(body));
        Receiver receiver;
        // A known altitude, so the unreadable-reply branch can check it is untouched.
        record->setAltitude(812.0);
        QVERIFY(record->sendRequest(2, &receiver));
        QVERIFY(ZoningFixture::waitForReplies(*record, 1));
        // Holds in both branches: neither an infinite altitude nor an infinite latitude is ever
        // stored.
        QVERIFY(std::isfinite(record->getAltitude()));
        QVERIFY(std::isfinite(record->getGpsLatitude()));
        // A number the JSON parser itself refuses makes the reply unreadable: nothing changes.
        if (QJsonDocument::fromJson(body).isNull()) {
            QCOMPARE(receiver.calls, QStringList({"refreshProjectErrorCity(3)"}));
            QCOMPARE(record->getAltitude(), 812.0);
            return;
        }
        QCOMPARE(receiver.calls, QStringList({"refreshProjectData(2)"}));
        QCOMPARE(record->getSnowRegion(), snowRegion);
        QCOMPARE(record->getProjectCity(), city);
        // The host's project data holds the stored values as text, so an infinite or NaN number
        // would show there as "inf" or "nan".
        const QList<QString> stored = f.host.host().project().data.values();
        QVERIFY(stored.contains(snowRegion));
        QVERIFY(stored.contains(city));
        for (const QString &value : stored)
            QVERIFY2(!value.contains(QLatin1String("inf")) && !value.contains(QLatin1String("nan")), qPrintable(value));
    }

    // A reply's escapes may leave half of a surrogate pair standing alone: it is dropped like the
    // control characters beside it, whole pairs stay, and what the host keeps is what the record
    // shows.
    void replyTextsFilteredUnitByUnit_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QByteArray>("value"); // as the reply writes it
        // The key under which the host stores the value. The reply's Project_Street is kept as
        // VX_Project_Address.
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("expected");
        // The NUL and the lone high surrogate at the end are both dropped.
        QTest::newRow("lone high surrogate after a NUL")
            << QStringLiteral("Snow_Region") << QByteArray(R"("\u0000C2\ud800")") << QStringLiteral("VX_Snow_Region")
            << QStringLiteral("C2");
        QTest::newRow("lone low surrogate after a NUL")
            << QStringLiteral("Project_Street") << QByteArray(R"("1 rue\u0000 Haute\udfff")")
            << QStringLiteral("VX_Project_Address") << QStringLiteral("1 rue Haute");
        QTest::newRow("controls and non-characters around a lone surrogate")
            << QStringLiteral("Project_City") << QByteArray(R"("\u0001Gre\udbffnoble\ufffe")")
            << QStringLiteral("VX_Project_City") << QStringLiteral("Grenoble");
        // The low surrogate opening the text and the high one closing it are dropped, while the
        // valid pair between them stays as one character.
        QTest::newRow("a pair kept, its halves alone dropped")
            << QStringLiteral("Project_City") << QByteArray(R"("\udc00Cham\ud83c\udfd4onix\ud83c")")
            << QStringLiteral("VX_Project_City") << QStringLiteral("Cham\U0001F3D4onix");
        // A low surrogate followed by a high one forms no pair, so both go.
        QTest::newRow("low before high is no pair")
            << QStringLiteral("Project_City") << QByteArray(R"("Lyon\udfd4\ud83c")") << QStringLiteral("VX_Project_City")
            << QStringLiteral("Lyon");
    }
    void replyTextsFilteredUnitByUnit()
    {
        QFETCH(QString, member);
        QFETCH(QByteArray, value);
        QFETCH(QString, storedKey);
        QFETCH(QString, expected);
        ZoningFixture f;
        auto record = f.record();
        const QByteArray head = R"({"Result":"ok","Type":2,"Project_Country_Code":"fr","Project_Country":"France",)";
        // The reply is written as raw bytes, so the escapes reach the record's parser exactly as
        // the row writes them.
        f.answer(zoningPath, HttpAnswer::json(head + '"' + member.toLatin1() + "\":" + value + '}'));
        Receiver receiver;
        QVERIFY(record->sendRequest(2, &receiver));
        QVERIFY(ZoningFixture::waitForReplies(*record, 1));
        QCOMPARE(receiver.calls, QStringList({"refreshProjectData(2)"}));
        const QMap<QString, QString> stored = f.host.host().project().data;
        QCOMPARE(stored.value(storedKey), expected);
        // Picks the getter that matches the member, since the stored key's name differs from the
        // member's.
        const QString shown = member == QLatin1String("Snow_Region")      ? record->getSnowRegion()
                            : member == QLatin1String("Project_Street") ? record->getProjectAddress()
                                                                        : record->getProjectCity();
        QCOMPARE(shown, expected);
    }

    // Swiss and other replies: the regions and codes the record keeps, and whose address it takes.
    void countryMapping_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("windRegion");
        QTest::addColumn<QVariant>("qp0");
        QTest::addColumn<QString>("snowRegion");
        QTest::addColumn<QVariant>("seismZone");
        QTest::addColumn<QString>("ground");
        QTest::addColumn<double>("keptQp0");
        QTest::addColumn<QString>("keptSnow");
        QTest::addColumn<int>("keptZone");
        QTest::addColumn<int>("keptGround");
        QTest::addColumn<QString>("city");
        // Swiss rows. A wind region given as a range with no qp0 yields its upper end, so 1.1-2.7
        // gives 2.7; a given qp0 of 0.9 wins, and "Alps-" gives 0. Snow "+200 m" becomes
        // "C(+200m)", "-200 m" becomes "A(-200m)" and "+500 m" becomes "E(+500m)". Zone "Z3a"
        // gives 4, "Z1a" gives 1, and "Z9" or no zone gives 0. Grounds IIa, III, IV and V become
        // 10 to 13.
        QTest::newRow("Swiss, pressure from the region")
            << "sw" << "Switzerland" << "1.1-2.7" << QVariant() << "+200 m" << QVariant("Z3a") << "IIa"
            << 2.7 << "C(+200m)" << 4 << 10 << "Host city";
        QTest::newRow("Swiss, pressure given")
            << "sw" << "Switzerland" << "1.1-2.7" << QVariant(0.9) << "-200 m" << QVariant("Z1a") << "IV"
            << 0.9 << "A(-200m)" << 1 << 12 << "Host city";
        QTest::newRow("Swiss, region not a pressure")
            << "sw" << "Switzerland" << "Alps-" << QVariant() << "+500 m" << QVariant("Z9") << "V"
            << 0.0 << "E(+500m)" << 0 << 13 << "Host city";
        QTest::newRow("Swiss, no seismic zone")
            << "sw" << "Switzerland" << "3.3" << QVariant() << "C(+200m)" << QVariant() << "III"
            << 3.3 << "C(+200m)" << 0 << 11 << "Host city";
        // Other countries keep the preset qp0 of 7.0 and the snow text as sent. A numeric zone "3"
        // is taken, while "Z2" gives 0. Ground IV becomes 6 and V becomes 8.
        QTest::newRow("other country")
            << "de" << "Deutschland" << "2" << QVariant(42.0) << "+200 m" << QVariant("3") << "IV"
            << 7.0 << "+200 m" << 3 << 6 << "Host city";
        QTest::newRow("other country, zone not a number")
            << "it" << "Italia" << "2" << QVariant() << "A1" << QVariant("Z2") << "V"
            << 7.0 << "A1" << 0 << 8 << "Host city";
        // France takes its city from the reply, keeps the preset zone 2 when the reply's zone is
        // empty, and maps ground "0" to 0.
        QTest::newRow("France keeps the replied address")
            << "fr" << "France" << "3" << QVariant() << "D" << QVariant("") << "0"
            << 7.0 << "D" << 2 << 0 << "Replied city";
    }
    void countryMapping()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, country);
        QFETCH(QString, windRegion);
        QFETCH(QVariant, qp0);
        QFETCH(QString, snowRegion);
        QFETCH(QVariant, seismZone);
        QFETCH(QString, ground);
        QFETCH(double, keptQp0);
        QFETCH(QString, keptSnow);
        QFETCH(int, keptZone);
        QFETCH(int, keptGround);
        QFETCH(QString, city);

        QJsonObject reply{{"Result", "ok"}, {"Type", 2}, {"Project_Country_Code", countryCode},
                          {"Project_Country", country}, {"Wind_Region", windRegion}, {"Snow_Region", snowRegion},
                          {"Wind_WorstGroundCategory", ground}, {"Project_City", "Replied city"},
                          {"Project_Canton", "VD"}};
        // Left out of the reply when the row gives no value, so an absent member is tested rather
        // than a null one.
        if (qp0.isValid())
            reply.insert("Wind_User_qp0", qp0.toDouble());
        if (seismZone.isValid())
            reply.insert("Seism_Zone", seismZone.toString());
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, HttpAnswer::json(json(reply)));
        Receiver receiver;
        // The host's address: every country but France keeps this city and zip code.
        record->setHostAddress(QStringLiteral("Host street"), QStringLiteral("1000"), QStringLiteral("Host city"),
                               country);
        record->setWindUserQp0(7.0);
        // Preset values that the reply may or may not replace; keptQp0 and keptZone show which.
        record->setSeismZone(2);
        QVERIFY(record->sendRequest(2, &receiver));
        QTRY_COMPARE(receiver.calls, QStringList({"refreshProjectData(2)"}));
        QCOMPARE(record->getWindUserQp0(), keptQp0);
        QCOMPARE(record->getSnowRegion(), keptSnow);
        QCOMPARE(record->getSeismZone(), keptZone);
        QCOMPARE(record->getWindGroundCategory(), keptGround);
        QCOMPARE(record->getProjectCity(), city);
        // Only a French reply keeps its canton, and for the others it is emptied. France's zip
        // code stays empty, since the reply carries none.
        QCOMPARE(record->getProjectCanton(), countryCode == "fr" ? QStringLiteral("VD") : QString());
        QCOMPARE(record->getProjectZipCode(), countryCode == "fr" ? QString() : QStringLiteral("1000"));
    }

    // A type-4 reply newer than the stored result by more than ten seconds asks again (type 3)
    // instead of storing; ten seconds exactly is stored.
    void newerResultAskedAgain_data()
    {
        // The seconds by which the reply's Last_Update lies after the stored result date.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("10 s") << 10 << 4 << false;
        QTest::newRow("11 s") << 11 << 4 << true;
        QTest::newRow("11 s, not type 4") << 11 << 2 << false;
        // An older reply is stored like any other.
        QTest::newRow("before the stored result") << -60 << 4 << false;
    }
    void newerResultAskedAgain()
    {
        QFETCH(int, seconds);
        QFETCH(int, type);
        QFETCH(bool, askedAgain);
        // The stored result date; the reply's date is this plus the row's seconds.
        const QDateTime stored(QDate(2026, 3, 2), QTime(9, 30, 0));
        const QDateTime replied = stored.addSecs(seconds);
        QJsonObject reply = frenchZoning(type);
        // The format of the reply's Last_Update, the same one frenchZoning writes.
        reply.insert("Last_Update", replied.toString("yyyy/MM/dd hh:mm:ss"));
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, HttpAnswer::json(json(reply)));
        // Serves the type-3 request if one is sent again, so that request stays unanswered.
        f.answer(zoningPath, HttpAnswer::silence());
        Receiver receiver;
        record->setDateResult(stored);
        QVERIFY(record->sendRequest(type, &receiver));
        QVERIFY(ZoningFixture::waitForReplies(*record, 1));
        // The reply's latitude is in place in both branches.
        QCOMPARE(record->getGpsLatitude(), 45.19);
        if (askedAgain) {
            QVERIFY(f.server.waitForRequests(3));
            QCOMPARE(bodyOf(f.server.requests().at(2)).value("type").toInt(), 3);
            // Asking again keeps the old result date, and no receiver call follows; the wait below
            // gives a late call time to arrive.
            QCOMPARE(record->getDateResult(), stored);
            QTest::qWait(20);
            QVERIFY(receiver.calls.isEmpty());
        } else {
            QCOMPARE(receiver.calls, QStringList({QStringLiteral("refreshProjectData(%1)").arg(type)}));
            QCOMPARE(record->getDateResult(), replied);
            // Construction's request and this one only: nothing was asked again.
            QCOMPARE(f.server.requests().size(), 2);
        }
    }

    void refusedZoning()
    {
        ZoningFixture f;
        QJsonObject reply = refusal(QStringLiteral("outside the covered area"));
        // A refusal may still carry a latitude, which the record keeps.
        reply.insert("GPS_Latitude", 46.5);
        Receiver receiver;
        // Installed before the record is made, so messages from its construction are caught too.
        MessageCapture capture;
        auto record = f.record();
        f.answer(zoningPath, HttpAnswer::json(json(reply)));
        // The host's address and country, which the refusal falls back on.
        record->setHostAddress(QStringLiteral("Host street"), QStringLiteral("1000"), QStringLiteral("Lausanne"),
                               QStringLiteral("Switzerland"));
        // Values the refusal must reset to the Swiss defaults checked below.
        record->setSnowRegion(QStringLiteral("C2"));
        record->setAltitude(500.0);
        record->setWindBuildingHmax(12.0);
        record->setSeismZone(4);
        QVERIFY(record->sendRequest(2, &receiver));
        // Code 1 marks a refusal.
        QTRY_COMPARE(receiver.calls, QStringList({"refreshProjectErrorCity(1)"}));
        QVERIFY(record->isSnowNotReturned() && record->isWindNotReturned() && record->isSeismNotReturned());
        QCOMPARE(record->getErrorMessage(), QStringLiteral("No zoning here"));
        QCOMPARE(record->getGpsLatitude(), 46.5);
        // The altitude is reset to 0 rather than kept at 500.
        QCOMPARE(record->getAltitude(), 0.0);
        QCOMPARE(record->getProjectCity(), QStringLiteral("Lausanne"));
        QCOMPARE(record->getProjectCountry(), int(DataProject::Switzerland));
        // Swiss defaults after a refusal: snow "A1", wind region "1", ground 13, building height
        // 5.0 and zone 1.
        QCOMPARE(record->getSnowRegion(), QStringLiteral("A1"));
        QCOMPARE(record->getWindRegion(), QStringLiteral("1"));
        QCOMPARE(record->getWindGroundCategory(), 13);
        QCOMPARE(record->getWindBuildingHmax(), 5.0);
        QCOMPARE(record->getSeismZone(), 1);
        // The debug line names the host's street, zip code and city, followed by the reply's
        // Error_Message.
        QVERIFY(MessageCapture::text().contains(
            QStringLiteral("Receive Nivalo  Error : Host street 1000 Lausanne No zoning here")));
    }

    // A reply body that reads is the service's answer whatever the HTTP status it comes with.
    void repliesWhateverTheStatus_data()
    {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("seismZone"); // 3 before the reply
        const QByteArray refused = json(refusal(QStringLiteral("outside the covered area")));
        // A refusal resets the zone to the default 1 whatever the status. Accepted zoning sets the
        // reply's 4, and an unreadable body leaves the preset 3.
        QTest::newRow("refusal with 401") << HttpAnswer::json(refused, 401) << "refreshProjectErrorCity(1)" << 1;
        QTest::newRow("refusal with 403") << HttpAnswer::json(refused, 403) << "refreshProjectErrorCity(1)" << 1;
        QTest::newRow("refusal with 400") << HttpAnswer::json(refused, 400) << "refreshProjectErrorCity(1)" << 1;
        QTest::newRow("zoning with 500") << HttpAnswer::json(json(frenchZoning(2)), 500) << "refreshProjectData(2)" << 4;
        QTest::newRow("zoning with 302") << HttpAnswer::json(json(frenchZoning(2)), 302) << "refreshProjectData(2)" << 4;
        // Cut after 30 bytes, the body no longer parses, so it counts as unreadable (code 3)
        // despite the refusal inside it.
        QTest::newRow("refusal cut short") << HttpAnswer::cutShort(refused, 30) << "refreshProjectErrorCity(3)" << 3;
    }
    void repliesWhateverTheStatus()
    {
        QFETCH(HttpAnswer, answer);
        QFETCH(QString, call);
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, answer);
        Receiver receiver;
        record->setSnowRegion(QStringLiteral("B2"));
        record->setSeismZone(3);
        QVERIFY(record->sendRequest(2, &receiver));
        QTRY_COMPARE(receiver.calls, QStringList{call});
        QTEST(record->getSeismZone(), "seismZone");
        const bool refusal = call == QLatin1String("refreshProjectErrorCity(1)");
        if (refusal)
            QVERIFY(record->isSnowNotReturned());
        // The snow region follows the same three paths: reset to "A1", set to the reply's "C2", or
        // left at the preset "B2".
        QCOMPARE(record->getSnowRegion(), refusal ? QStringLiteral("A1") : call.contains(QLatin1String("Data"))
                                                                             ? QStringLiteral("C2")
                                                                             : QStringLiteral("B2"));
    }

    // Replies that carry no zoning leave it as it was; the receiver hears the error path.
    void badReplies_data()
    {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("message");
        // The message every code-3 error leaves; the "other company" row has its own.
        const QString own = QStringLiteral("Error occurs in calculation process (is the building yours?), change the GUID to solve this problem.");
        // A refusal whose msg tells of the monthly limit or of nearness is passed over: no
        // receiver call, no error message, nothing changed.
        QTest::newRow("quota refusal")
            << HttpAnswer::json(json(refusal(QStringLiteral("Error: Max buildings per month or too close to another"))))
            << QStringList() << QString();
        QTest::newRow("unknown result") << HttpAnswer::json(R"({"Result":"maybe","Type":2})")
                                        << QStringList({"refreshProjectErrorCity(3)"}) << own;
        QTest::newRow("no result") << HttpAnswer::json(R"({"Type":2,"GPS_Latitude":1.0})")
                                   << QStringList({"refreshProjectErrorCity(3)"}) << own;
        // A reply holding only an "error" member about the company gives code 2.
        QTest::newRow("other company")
            << HttpAnswer::json(R"({"error":"you are not registered in the company of the building"})")
            << QStringList({"refreshProjectErrorCity(2)"})
            << QStringLiteral("This building is already listed  by another company, change the GUID to solve this problem.");
        QTest::newRow("not JSON") << HttpAnswer::reply(200, "<html>maintenance</html>", "text/html")
                                  << QStringList({"refreshProjectErrorCity(3)"}) << own;
        QTest::newRow("JSON array") << HttpAnswer::json(R"([{"Result":"ok"}])")
                                    << QStringList({"refreshProjectErrorCity(3)"}) << own;
        QTest::newRow("error status with an unreadable body")
            << HttpAnswer::reply(500, "<html>Internal error</html>", "text/html")
            << QStringList({"refreshProjectErrorCity(3)"}) << own;
        QTest::newRow("body cut short") << HttpAnswer::cutShort(json(frenchZoning(2)), 40)
                                        << QStringList({"refreshProjectErrorCity(3)"}) << own;
        // One member of the wrong JSON type rejects the whole reply, so the valid Snow_Region
        // beside it is not applied either.
        QTest::newRow("number given as text")
            << HttpAnswer::json(R"({"Result":"ok","Type":2,"GPS_Latitude":"46.2","Snow_Region":"B1"})")
            << QStringList({"refreshProjectErrorCity(3)"}) << own;
        QTest::newRow("text given as object")
            << HttpAnswer::json(R"({"Result":"ok","Type":2,"Snow_Region":{"a":1},"Altitude":12})")
            << QStringList({"refreshProjectErrorCity(3)"}) << own;
        // A refusal is rejected as unreadable when its Create_User flag is the text "yes".
        QTest::newRow("refusal with a broken flag")
            << HttpAnswer::json(R"({"Result":"ko","Type":2,"msg":"x","Create_User":"yes"})")
            << QStringList({"refreshProjectErrorCity(3)"}) << own;
    }
    void badReplies()
    {
        QFETCH(HttpAnswer, answer);
        QFETCH(QStringList, calls);
        QFETCH(QString, message);
        ZoningFixture f;
        auto record = f.record();
        f.answer(zoningPath, answer);
        Receiver receiver;
        // Presets unlike frenchZoning's values, so even a partly applied reply would show in the
        // comparison.
        record->setGpsPosition(45.5, 6.25);
        record->setAltitude(812.0);
        record->setSnowRegion(QStringLiteral("C2"));
        record->setSeismZone(3);
        record->setDateResult(QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
        const QVariantList before = zoningOf(*record);
        QVERIFY(record->sendRequest(2, &receiver));
        // Waits for the network reply rather than for a receiver call, since the quota row expects
        // no call.
        QVERIFY(ZoningFixture::waitForReplies(*record, 1));
        QCOMPARE(receiver.calls, calls);
        QCOMPARE(zoningOf(*record), before);
        QCOMPARE(record->getErrorMessage(), message);
    }

    // The token column holds the token after the second reply. A refusal, or an accepted reply
    // without a non-empty token, clears it and gives KO(-1). A body that does not read as JSON
    // keeps the first login's token and gives KO(3).
    void login_data()
    {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("token");
        const QByteArray refused = R"({"Result":"ko","Type":5})";
        QTest::newRow("accepted") << HttpAnswer::json(R"({"Result":"ok","Type":5,"token":"tk-91x"})")
                                  << "nivaloAuthentificationOK(5)" << "tk-91x";
        QTest::newRow("accepted without token") << HttpAnswer::json(R"({"Result":"ok","Type":5})")
                                                << "nivaloAuthentificationKO(-1)" << "";
        QTest::newRow("accepted with empty token") << HttpAnswer::json(R"({"Result":"ok","Type":5,"token":""})")
                                                   << "nivaloAuthentificationKO(-1)" << "";
        // The token in a refused reply is ignored.
        QTest::newRow("refused") << HttpAnswer::json(R"({"Result":"ko","Type":5,"token":"tk-ignored"})")
                                 << "nivaloAuthentificationKO(-1)" << "";
        // The refusal is read whatever the status it comes with.
        QTest::newRow("refused with 401") << HttpAnswer::json(refused, 401) << "nivaloAuthentificationKO(-1)" << "";
        QTest::newRow("refused with 403") << HttpAnswer::json(refused, 403) << "nivaloAuthentificationKO(-1)" << "";
        QTest::newRow("refused with 500") << HttpAnswer::json(refused, 500) << "nivaloAuthentificationKO(-1)" << "";
        QTest::newRow("not JSON") << HttpAnswer::json("Bad gateway") << "nivaloAuthentificationKO(3)" << "tk-first";
        QTest::newRow("not JSON, 502") << HttpAnswer::reply(502, "Bad gateway") << "nivaloAuthentificationKO(3)"
                                       << "tk-first";
        QTest::newRow("refusal cut short") << HttpAnswer::cutShort(refused, 12) << "nivaloAuthentificationKO(3)"
                                           << "tk-first";
    }
    void login()
    {
        QFETCH(HttpAnswer, answer);
        QFETCH(QString, call);
        QFETCH(QString, token);
        ZoningFixture f;
        // Served to the first login; the row's answer is queued after it for the second.
        f.answer(loginPath, HttpAnswer::json(R"({"Result":"ok","Type":5,"token":"tk-first"})"));
        f.answer(loginPath, answer);
        auto record = f.record();
        ZoningFixture::placeAtSite(*record);
        Receiver receiver;
        QVERIFY(record->sendLoginRequest(&receiver));
        // The first login succeeds, so the row's answer is judged against a record that already
        // holds a token.
        QTRY_COMPARE(receiver.calls, QStringList({"nivaloAuthentificationOK(5)"}));
        QCOMPARE(record->getToken(), QStringLiteral("tk-first"));
        QVERIFY(record->sendLoginRequest(&receiver));
        QTRY_COMPARE(receiver.calls.size(), 2);
        QCOMPARE(receiver.calls.at(1), call);
        QCOMPARE(record->getToken(), token);
    }

    // The token never reaches the debug output, even inside a reply body that is printed.
    void tokenNeverPrinted()
    {
        const QByteArray token = "tk-7f3a9c";
        ZoningFixture f;
        // Queued on the login path before the record is made. Construction's request goes to the
        // zoning path and leaves this answer for the login below.
        f.answer(loginPath, HttpAnswer::json(json({{"Result", "ok"}, {"Type", 5}, {"token", QString::fromLatin1(token)}})));
        // Installed before the record, so everything from construction onward is caught.
        MessageCapture capture;
        auto record = f.record();
        // Three zoning replies that each hold the token: one with no Result, one cut off inside
        // the token, and one plain-text error with status 500.
        f.answer(zoningPath, HttpAnswer::json(json({{"Type", 5}, {"token", QString::fromLatin1(token)}, {"note", "no result"}})));
        f.answer(zoningPath, HttpAnswer::cutShort("{\"Result\":\"ok\",\"token\" : \"" + token + "\"}", 28));
        f.answer(zoningPath, HttpAnswer::reply(500, "session " + token + " expired"));
        ZoningFixture::placeAtSite(*record);
        Receiver receiver;
        QVERIFY(record->sendLoginRequest(&receiver));
        QTRY_COMPARE(receiver.calls.size(), 1);
        QCOMPARE(record->getToken(), QString::fromLatin1(token));
        for (int reply = 1; reply <= 3; ++reply) {
            QVERIFY(record->sendRequest(2, &receiver));
            // Each reply gives exactly one further receiver call.
            QTRY_COMPARE(receiver.calls.size(), 1 + reply);
        }
        QCOMPARE(receiver.calls.last(), QStringLiteral("refreshProjectErrorCity(3)"));
        const QString printed = MessageCapture::text();
        QVERIFY(printed.contains(QStringLiteral("Receive Nivalo Exception - Unknown result")));
        // The printed output contains asterisks where the reply body is shown.
        QVERIFY(printed.contains(QStringLiteral("***")));
        QVERIFY2(!printed.contains(QString::fromLatin1(token)), qPrintable(printed));
        // Even the start of the token is absent, so partial masking would not pass.
        QVERIFY2(!printed.contains(QStringLiteral("tk-7f3a")), qPrintable(printed));
    }

    // A data request withheld for want of a site is answered 100 ms later on replyNivaloOK; a
    // withheld login is never answered so, since the receivers take that for a login.
    void withheldRequests()
    {
        ZoningFixture f;
        auto record = f.record();
        // A GUID but no location, so there is no site.
        record->setHostGuid(guid);
        Receiver receiver;
        // A withheld login gets no signal at all.
        QVERIFY(!record->sendLoginRequest(&receiver));
        QVERIFY(!record->sendRequest(0, &receiver));
        QVERIFY(receiver.calls.isEmpty());
        QTRY_COMPARE(receiver.calls, QStringList({"refreshProjectData(0)"}));
        // Only construction's request reached the server; both of these were withheld.
        QCOMPARE(f.server.requests().size(), 1);
    }

    // No answer at all: the request stays open, nothing is signalled and nothing changes, and
    // the record can go with the request still in flight.
    void noAnswer()
    {
        ZoningFixture f;
        Receiver receiver;
        auto record = f.record(&receiver);
        f.answer(zoningPath, HttpAnswer::silence());
        record->setSnowRegion(QStringLiteral("B2"));
        const QVariantList before = zoningOf(*record);
        QVERIFY(record->sendRequest(1, &receiver));
        QVERIFY(f.server.waitForRequests(2));
        // Long enough for an incoming reply to have been handled.
        QTest::qWait(200);
        QVERIFY(receiver.calls.isEmpty());
        QCOMPARE(zoningOf(*record), before);
        // Destroying the record while its request is still open is part of the test.
        record.reset();
    }

    // A server whose certificate no authority signed is never talked to.
    void untrustedCertificate()
    {
        // Gives the TLS server a folder for its self-signed certificate, for as long as the test
        // runs.
        QTemporaryDir folder;
        LoopbackHttpServer secure;
        QVERIFY(secure.listenTlsSelfSigned(folder.path()));
        secure.answer("POST", zoningPath, HttpAnswer::json(json(frenchZoning(2))));
        ZoningFixture f;
        auto record = f.record();
        // Repointed after construction, so the construction request went to the plain server and
        // only the next request meets TLS.
        ZoningFixture::pointAt(secure);
        const QVariantList before = zoningOf(*record);
        Receiver receiver;
        QVERIFY(record->sendRequest(2, &receiver));
        // Code 3, as for other replies that cannot be read.
        QTRY_COMPARE(receiver.calls, QStringList({"refreshProjectErrorCity(3)"}));
        // One connection was opened, yet no request got through.
        QCOMPARE(secure.connectionCount(), 1);
        QVERIFY(secure.requests().isEmpty());
        QCOMPARE(zoningOf(*record), before);
    }
};

QTEST_GUILESS_MAIN(TestZoningClient)
#include "tst_zoningclient.moc"
