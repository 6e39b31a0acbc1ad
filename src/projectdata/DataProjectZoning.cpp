// The zoning service client of the project data record: requests and replies.

#include "projectdata/DataProject.h"

#include "foundation/services/OrderedJsonWriter.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "geometry/Tolerance.h"
#include "projectdata/ProjectDataLogging.h"
#include "projectdata/VLClient.h"
#include "projectdata/ZoningReply.h"
#include "projectdata/ZoningRequestTexts.h"
#include "windows/RegistryStore.h"

#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>

#include <cmath>

namespace {

// Request type 5 is the login: it goes to the login path with only the mail address, and it is
// also the highest type that decide() accepts.
constexpr int loginType = 5;

// No host, no route, no answer in time, or a proxy in the way: the service was never heard. An
// answer cut short or a refused certificate is not among them; it reads as an unreadable reply.
bool isServiceUnreachable(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        // The proxy errors form one contiguous run of Qt's enum, from ProxyConnectionRefusedError
        // to UnknownProxyError, so a range check covers them all.
        return error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError;
    }
}

// A data request withheld for an invalid site or an incomplete identity is answered this late.
constexpr int deferredAnswerMs = 100;

// Matched as a substring of the refusal's msg member; such a refusal is only logged and emits no
// signal, so no receiver slot runs.
const QString kQuotaRefusal = QStringLiteral("Max buildings per month or too close");
// Searched in the printable body of an unrecognised reply; when it is found the reply ends with
// code 2 instead of 3.
const QString kOtherCompany = QStringLiteral("are not registered in the company of the building");
// Value name under the export registry key that rgpdSetting() reads.
const QString kExportRgpd = QStringLiteral("Export_RGPD");
// Format of the Last_Update member; a text in any other form gives an invalid time, and
// readReplyTime then keeps the earlier one.
const QString kReplyTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

// The service answered: the transfer came through, whatever HTTP status it carries (a refusal
// may come with 401 or 403, and its body is read as any other). A connection that failed, was
// dropped or was refused by a proxy or TLS carries no answer of the service.
bool isServiceAnswer(const QNetworkReply &reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return true;
    // Below the content errors lie the connection and proxy errors: the transfer itself failed.
    const bool transferFailed = error < QNetworkReply::ContentAccessDenied;
    // A content or protocol error that carries an HTTP status, such as ContentAccessDenied with
    // 403, still counts as an answer, so its body is parsed; without a status no HTTP response
    // arrived.
    return !transferFailed && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// The roughness code sent for a terrain category.
QString roughnessCode(int category)
{
    // Category 8 and anything outside 0 to 12 give "unknown"; for example, category 9 is sent as
    // "II", like 2.
    switch (category) {
    case 0: case 1: return QStringLiteral("0");
    case 2: case 9: return QStringLiteral("II");
    case 3: return QStringLiteral("IIIa");
    case 4: case 5: return QStringLiteral("IIIb");
    case 6: case 7: case 12: return QStringLiteral("IV");
    case 10: return QStringLiteral("IIa");
    case 11: return QStringLiteral("III");
    default: return QStringLiteral("unknown");
    }
}

// The stored value is trimmed and its inner whitespace collapsed; an unset or blank value is sent
// as the text "false", and any other text is sent as it stands.
QString rgpdSetting()
{
    const QString stored = RegistryStore(registryKeyEcExport).stringValue(kExportRgpd).simplified();
    return stored.isEmpty() ? QStringLiteral("false") : stored;
}

// The Swiss snow regions as the record keeps them.
QString swissSnowRegion(const QString &region)
{
    // The two lists are parallel, so the replied text at an index becomes the kept label at that
    // index: "+200 m" becomes "C(+200m)". An unlisted text passes through unchanged, including a
    // label that was already converted.
    static const QStringList replied = {QStringLiteral("-200 m"), QStringLiteral("+0 m"), QStringLiteral("+200 m"),
                                        QStringLiteral("+400 m"), QStringLiteral("+500 m")};
    static const QStringList kept = {QStringLiteral("A(-200m)"), QStringLiteral("B(0m)"), QStringLiteral("C(+200m)"),
                                     QStringLiteral("D(+400m)"), QStringLiteral("E(+500m)")};
    const int index = replied.indexOf(region);
    return index < 0 ? region : kept.at(index);
}

int swissSeismZone(const QString &zone)
{
    static const QStringList zones = {QStringLiteral("Z1a"), QStringLiteral("Z1b"), QStringLiteral("Z2"),
                                      QStringLiteral("Z3a"), QStringLiteral("Z3b")};
    // The zone's position plus one: "Z1a" gives 1 and "Z3b" gives 5; an unknown or empty zone
    // gives -1 + 1, that is 0.
    return zones.indexOf(zone) + 1;
}

// True when the values are not equal within Tolerance::singleEpsilon; decide() uses it to tell
// whether the host site has moved from the last replied position.
bool differs(double a, double b)
{
    return !isWithinTolerance(a, b, Tolerance::singleEpsilon);
}

// Connects the record's signal to the receiver's slot of that signature, once.
void connectByName(QObject *record, const char *signal, QObject *receiver, const char *slot)
{
    const QMetaObject *senderMeta = record->metaObject();
    const QMetaObject *receiverMeta = receiver->metaObject();
    const int signalIndex = senderMeta->indexOfSignal(signal);
    // Only the slot is normalised; the signal texts passed by connectReceiver are already in
    // normalised form.
    const int slotIndex = receiverMeta->indexOfSlot(QMetaObject::normalizedSignature(slot).constData());
    // A missing slot is only logged: the other signal can still be connected, and the request goes
    // ahead.
    if (signalIndex < 0 || slotIndex < 0) {
        qCWarning(lcProjectData) << receiverMeta->className() << "has no slot" << slot << "for the zoning replies";
        return;
    }
    QObject::connect(record, senderMeta->method(signalIndex), receiver, receiverMeta->method(slotIndex),
                     Qt::UniqueConnection);
}

} // namespace

// Sends the type 5 request, so the receiver is wired to the authentication slots.
bool DataProject::sendLoginRequest(QObject *receiver)
{
    return sendRequest(loginType, receiver);
}

// The body is built before decide(), then the receiver is rewired. The request is either posted
// or, when withheld, answered by a deferred replyNivaloOK so the receiver still refreshes. Returns
// true only when something was posted; Unchanged, UnknownType and Withheld all return false.
bool DataProject::sendRequest(int type, QObject *receiver)
{
    // With web access off, nothing is connected or emitted, and the existing receiver connections
    // stay as they were.
    if (!m_webEnabled)
        return false;
    const QString body = buildRequestJson(type);
    const Decision decision = decide(type);
    connectReceiver(type, receiver);
    // A withheld login, or a call without a receiver, gets no deferred answer. The timer belongs
    // to this record, and its signal reaches whichever receiver is connected when it fires; a
    // later sendRequest may have replaced that receiver.
    if (decision == Decision::Withheld && type != loginType && receiver)
        QTimer::singleShot(deferredAnswerMs, this, [this, type] { emit replyNivaloOK(type); });
    if (decision != Decision::Send)
        return false;
    postRequest(type, body.toUtf8());
    return true;
}

// Types 1 to 4 are always sent. Type 0 is sent when the host site has moved, and is Unchanged when
// the site is still and the GUID matches. Otherwise types 0 and 5 need both a valid site and a
// complete identity; for example, type 0 at the same coordinates but with another GUID falls
// through to that check.
DataProject::Decision DataProject::decide(int type)
{
    if (type < 0 || type > loginType) {
        qCWarning(lcProjectData) << "No zoning request of type" << type;
        return Decision::UnknownType;
    }
    if (type >= 1 && type <= 4)
        return Decision::Send;
    // The identity is read first, as the body was: both come from the same registry values.
    const bool identity = hasCompleteIdentity();
    const bool site = hasValidLocation();
    if (type == 0) {
        // Host altitude is compared with the replied altitude, and the host coordinates with the
        // replied GPS position.
        const bool moved = differs(m_hostAltitude, m_altitude) || differs(m_hostLatitude, m_gpsLatitude)
            || differs(m_hostLongitude, m_gpsLongitude);
        if (moved)
            return Decision::Send;
        if (m_hostGuid == m_guid)
            return Decision::Unchanged;
    }
    return site && identity ? Decision::Send : Decision::Withheld;
}

// Both signals lose every connection first, so only the latest receiver hears the replies, and a
// null receiver leaves both unconnected. A login is wired to the authentication slots; any other
// type goes to the refresh slots.
void DataProject::connectReceiver(int type, QObject *receiver)
{
    disconnect(this, &DataProject::replyNivaloOK, nullptr, nullptr);
    disconnect(this, &DataProject::replyNivaloKO, nullptr, nullptr);
    if (!receiver)
        return;
    const bool login = type == loginType;
    connectByName(this, "replyNivaloOK(int)", receiver,
                  login ? "nivaloAuthentificationOK(int)" : "refreshProjectData(int)");
    connectByName(this, "replyNivaloKO(int)", receiver,
                  login ? "nivaloAuthentificationKO(int)" : "refreshProjectErrorCity(int)");
}

void DataProject::postRequest(int type, const QByteArray &body)
{
    // Login and zoning requests differ only in the path; both are posted as JSON to the same
    // service address.
    const QString path = type == loginType ? nivaloLoginPath : nivaloZoningPath;
    QNetworkRequest request(serviceRequestAddress(nivaloServiceAddress(), path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    qCDebug(lcProjectData) << "Send Nivalo request" << type << "to" << request.url().toString();
    m_networkManager->post(request, body);
}

// A login body holds only type and idMail. A zoning body writes its members in the fixed order
// below: coordinates to 15 digits, other numbers to 6, free texts without double quotes. The logo
// member is a digest of the 15-digit coordinate texts and the mail.
QString DataProject::buildRequestJson(int type)
{
    VLClient client(m_hostFactory);
    const QString email = client.getEmail();
    OrderedJsonWriter json;
    if (type == loginType)
        return json.beginObject().integer(QStringLiteral("type"), loginType).text(QStringLiteral("idMail"), email)
            .endObject().toString();

    // Formatted at the same precision as the lat and long members, so the digest agrees with what
    // the body carries.
    const QString latitude = OrderedJsonWriter::numberText(m_hostLatitude, 15);
    const QString longitude = OrderedJsonWriter::numberText(m_hostLongitude, 15);
    json.beginObject()
        .number(QStringLiteral("lat"), m_hostLatitude, 15)
        .number(QStringLiteral("long"), m_hostLongitude, 15)
        .text(QStringLiteral("idMail"), email)
        .text(QStringLiteral("idClient"), client.getCustomerNumber())
        .text(QStringLiteral("idName"), withoutDoubleQuotes(client.getUserName()))
        .text(QStringLiteral("societyName"), withoutDoubleQuotes(client.getCompany()))
        .text(QStringLiteral("projectName"), withoutDoubleQuotes(m_projectName))
        .text(QStringLiteral("projectClient"), withoutDoubleQuotes(m_projectClient))
        .text(QStringLiteral("projectGuid"), m_hostGuid)
        .number(QStringLiteral("windhtpd"), m_windBuildingHmax, 6)
        .integer(QStringLiteral("seismImp"), m_seismImportance)
        .integer(QStringLiteral("seismClass"), m_seismSoilClass)
        .number(QStringLiteral("seismQ"), m_seismQHorizontal, 6)
        .number(QStringLiteral("windqp0"), m_windUserQp0, 6)
        .number(QStringLiteral("elevation"), m_altitude, 6)
        .text(QStringLiteral("rgpd"), rgpdSetting())
        .text(QStringLiteral("logo"), locationDigest(latitude, email, longitude))
        .text(QStringLiteral("rugosite"), roughnessCode(m_windGroundCategory))
        .integer(QStringLiteral("type"), type)
        .endObject();
    return json.toString();
}

// Mail, user name and company must all be non-empty; the customer number sent in the body is not
// checked.
bool DataProject::hasCompleteIdentity() const
{
    VLClient client(m_hostFactory);
    return !client.getEmail().isEmpty() && !client.getUserName().isEmpty() && !client.getCompany().isEmpty();
}

// The user flag, the message and the three error flags are reset before dispatch, so each reply
// starts from a clean state. An unreachable service ends with code 3 before the body's kind is
// examined; otherwise the parsed kind picks the reader.
void DataProject::replyFinish(QNetworkReply *anReply)
{
    // deleteLater keeps the reply alive until control returns to the event loop, so it can still
    // be read below.
    anReply->deleteLater();
    const bool delivered = isServiceAnswer(*anReply);
    if (anReply->error() != QNetworkReply::NoError) {
        const QVariant status = anReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        qCWarning(lcProjectData) << (delivered ? "Nivalo answered with an error status:" : "Nivalo request failed:")
                                 << anReply->errorString() << "status" << status.toInt();
    }
    // The body is read whether or not the service answered; delivered tells the parser which case
    // applies.
    const ZoningReply reply(anReply->readAll(), delivered);

    m_createUser = false;
    m_errorMessage.clear();
    m_snowError = false;
    m_windError = false;
    m_seismError = false;

    // The service said nothing about the building: the calculation error, with a message of its own.
    if (isServiceUnreachable(anReply->error())) {
        m_errorMessage = CTranslate::instance()->zoningServiceUnreachable;
        emit replyNivaloKO(3);
        return;
    }

    switch (reply.kind()) {
    case ZoningReply::Kind::Login: readLogin(reply); break;
    case ZoningReply::Kind::Accepted: readAcceptedZoning(reply); break;
    case ZoningReply::Kind::Refused: readRefusedZoning(reply); break;
    case ZoningReply::Kind::Unrecognised: readUnrecognisedReply(reply); break;
    }
}

// Emits OK with type 5, or KO with -1; a failed login also clears any earlier token.
void DataProject::readLogin(const ZoningReply &reply)
{
    // An accepted login without a token is no login: the report pages could not be fetched.
    const QString token = reply.text(QStringLiteral("token"));
    if (reply.text(QStringLiteral("Result")) == QLatin1String("ok") && !token.isEmpty()) {
        m_token = token;
        emit replyNivaloOK(loginType);
        return;
    }
    m_token.clear();
    emit replyNivaloKO(-1);
}

// Copies the members the reply carries, then applies the country rules: Swiss replies convert the
// regions and the seismic zone, and other countries take Seism_Zone as a number when it is
// present. Any country code other than "fr" replaces the address with the host's.
void DataProject::readAcceptedZoning(const ZoningReply &reply)
{
    applyAcceptedMembers(reply);
    const QString countryCode = reply.text(QStringLiteral("Project_Country_Code"));
    if (countryCode == QLatin1String("sw")) {
        applySwissZoning(reply);
    } else {
        const QString zone = reply.text(QStringLiteral("Seism_Zone"));
        if (!zone.isEmpty())
            m_seismZone = zone.toInt();
    }
    // A reply without a country code keeps the replied address, as a French reply does.
    if (reply.has(QStringLiteral("Project_Country_Code")) && countryCode != QLatin1String("fr"))
        takeHostAddress();
    readReplyTime(reply);

    // Without a stored result there is nothing newer to ask for: the reply is stored.
    if (m_lastUpdate.isValid() && m_dateResult.isValid() && reply.type() == 4
        && m_dateResult.addSecs(10) < m_lastUpdate) {
        // With a null receiver, connectReceiver drops the current receiver's connections, so the
        // answer to this request reaches no slot.
        sendRequest(3, nullptr);
        return;
    }
    // The second argument is true only when the reply answers a type 0 request.
    saveToProjectAttributes(1, reply.type() == 0, false);
    emit replyNivaloOK(reply.type());
}

// Each helper writes its field only when the member is present, so a missing member keeps the
// record's earlier value.
void DataProject::applyAcceptedMembers(const ZoningReply &reply)
{
    const auto text = [&reply](const char *name, QString &field) {
        if (reply.has(QLatin1String(name)))
            field = reply.text(QLatin1String(name));
    };
    const auto number = [&reply](const char *name, double &field) {
        if (reply.has(QLatin1String(name)))
            field = reply.number(QLatin1String(name));
    };
    const auto flag = [&reply](const char *name, bool &field) {
        if (reply.has(QLatin1String(name)))
            field = reply.boolean(QLatin1String(name));
    };
    // In the alphabetical order of the member names: the country comes before the terrain
    // category, whose codes depend on it.
    number("Altitude", m_altitude);
    flag("Analysis3D_User", m_analysis3DUser);
    flag("Create_User", m_createUser);
    text("Error_Message", m_errorMessage);
    number("GPS_Latitude", m_gpsLatitude);
    number("GPS_Longitude", m_gpsLongitude);
    flag("Premiumcarto_User", m_premiumcartoUser);
    text("Project_Canton", m_projectCanton);
    text("Project_City", m_projectCity);
    text("Project_Client", m_projectClient);
    if (reply.has(QStringLiteral("Project_Country")))
        setProjectCountryName(reply.text(QStringLiteral("Project_Country")));
    text("Project_Department", m_projectDepartment);
    text("Project_Name", m_projectName);
    text("Project_Street", m_projectAddress);
    text("Project_ZipCode", m_projectZipCode);
    flag("Seism_Error", m_seismError);
    // One horizontal acceleration feeds both components: the vertical value is set equal to the
    // horizontal one.
    if (reply.has(QStringLiteral("Seism_User_Ag_Horizontal"))) {
        m_seismUserAccHorizontal = reply.number(QStringLiteral("Seism_User_Ag_Horizontal"));
        m_seismUserAccVertical = m_seismUserAccHorizontal;
    }
    flag("Snow_Error", m_snowError);
    text("Snow_Region", m_snowRegion);
    number("Snow_User_Psi2", m_snowUserPsi2);
    number("Snow_User_S", m_snowUserS);
    number("Snow_User_Sa", m_snowUserSa);
    number("Wind_Building_Hmax", m_windBuildingHmax);
    flag("Wind_Error", m_windError);
    number("Wind_LocalAltitude", m_windLocalAltitude);
    number("Wind_Orography_H", m_windOrographyH);
    number("Wind_Orography_Lu", m_windOrographyLu);
    number("Wind_Orography_X", m_windOrographyX);
    text("Wind_Region", m_windRegion);
    number("Wind_User_P", m_windUserP);
    if (reply.has(QStringLiteral("Wind_WorstGroundCategory")))
        setWindGroundCategoryText(reply.text(QStringLiteral("Wind_WorstGroundCategory")));
    if (reply.has(QStringLiteral("Wind_WorstGroundObstacle")))
        m_windObstacleType = reply.integer(QStringLiteral("Wind_WorstGroundObstacle"));
}

void DataProject::applySwissZoning(const ZoningReply &reply)
{
    // A Swiss wind region names its reference pressure last ("1.1-2.7").
    if (reply.has(QStringLiteral("Wind_User_qp0"))) {
        m_windUserQp0 = reply.number(QStringLiteral("Wind_User_qp0"));
    } else {
        bool isNumber = false;
        // For example, "1.1-2.7" gives 2.7, a region without '-' such as "1.3" is read whole, and
        // a non-numeric or infinite value gives 0.
        const double pressure = m_windRegion.split(QLatin1Char('-')).constLast().toDouble(&isNumber);
        m_windUserQp0 = isNumber && std::isfinite(pressure) ? pressure : 0.0;
    }
    m_snowRegion = swissSnowRegion(m_snowRegion);
    // Seism_Zone is read from the reply again here, so an absent zone sets 0 rather than keeping
    // the earlier zone.
    m_seismZone = swissSeismZone(reply.text(QStringLiteral("Seism_Zone")));
}

// Canton and department are cleared, as the host address has no fields for them.
void DataProject::takeHostAddress()
{
    m_projectAddress = m_hostAddress;
    m_projectZipCode = m_hostZipCode;
    m_projectCity = m_hostCity;
    m_projectCanton.clear();
    m_projectDepartment.clear();
}

// An absent or malformed Last_Update leaves the previous time in place.
void DataProject::readReplyTime(const ZoningReply &reply)
{
    const QDateTime time = QDateTime::fromString(reply.text(QStringLiteral("Last_Update")), kReplyTimeFormat);
    if (time.isValid())
        m_lastUpdate = time;
}

// From the reply it takes only the user flags, the message, the GPS position and the project name
// and client; it then resets all zoning values and emits code 1. A quota refusal returns before
// any of this, keeping only the resets replyFinish made.
void DataProject::readRefusedZoning(const ZoningReply &reply)
{
    if (reply.text(QStringLiteral("msg")).contains(kQuotaRefusal)) {
        qCDebug(lcProjectData) << "Receive Nivalo refusal: the monthly quota of buildings is reached";
        return;
    }
    const auto flag = [&reply](const char *name, bool &field) {
        if (reply.has(QLatin1String(name)))
            field = reply.boolean(QLatin1String(name));
    };
    flag("Create_User", m_createUser);
    flag("Premiumcarto_User", m_premiumcartoUser);
    flag("Analysis3D_User", m_analysis3DUser);
    if (reply.has(QStringLiteral("Error_Message")))
        m_errorMessage = reply.text(QStringLiteral("Error_Message"));
    if (reply.has(QStringLiteral("GPS_Latitude")))
        m_gpsLatitude = reply.number(QStringLiteral("GPS_Latitude"));
    if (reply.has(QStringLiteral("GPS_Longitude")))
        m_gpsLongitude = reply.number(QStringLiteral("GPS_Longitude"));
    if (reply.has(QStringLiteral("Project_Name")))
        m_projectName = reply.text(QStringLiteral("Project_Name"));
    if (reply.has(QStringLiteral("Project_Client")))
        m_projectClient = reply.text(QStringLiteral("Project_Client"));

    resetZoning();
    qCDebug(lcProjectData).noquote() << "Receive Nivalo  Error :" << m_hostAddress << m_hostZipCode << m_hostCity
                                     << m_errorMessage;
    readReplyTime(reply);
    emit replyNivaloKO(1);
}

// Sets the three error flags and restores fixed defaults: snow region A1, wind region 1, building
// height 5 and seismic zone 1. Address and country fall back to the host's, while wind orography,
// the user qp0 and the GPS position are left untouched.
void DataProject::resetZoning()
{
    m_snowError = true;
    m_windError = true;
    m_seismError = true;
    m_altitude = 0.0;
    m_projectAddress = m_hostAddress;
    m_projectZipCode = m_hostZipCode;
    m_projectCity = m_hostCity;
    m_projectCanton.clear();
    m_projectDepartment.clear();
    setProjectCountryName(m_hostCountry);
    m_snowRegion = QStringLiteral("A1");
    m_snowUserS = 0.0;
    m_snowUserSa = 0.0;
    m_snowUserPsi2 = 0.0;
    m_windRegion = QStringLiteral("1");
    m_windUserP = 0.0;
    setWindGroundCategoryText(QStringLiteral("unknown"));
    m_windObstacleType = 0;
    m_windLocalAltitude = 0.0;
    m_windBuildingHmax = 5.0;
    m_seismZone = 1;
    m_seismUserAccHorizontal = 0.0;
    m_seismUserAccVertical = 0.0;
}

// The token is masked in the logged body. A body containing the other-company text yields code 2
// with its own message; any other unreadable reply yields code 3 with the calculation error
// message.
void DataProject::readUnrecognisedReply(const ZoningReply &reply)
{
    QString body = reply.printableBody();
    if (!m_token.isEmpty())
        body.replace(m_token, QStringLiteral("***"));
    qCDebug(lcProjectData).noquote() << "Receive Nivalo Exception - Unknown result" << body;
    if (!reply.defect().isEmpty())
        qCWarning(lcProjectData).noquote() << "Nivalo reply refused:" << reply.defect();
    const CTranslate *texts = CTranslate::instance();
    if (body.contains(kOtherCompany)) {
        m_errorMessage = texts->buildingListedByOtherCompany;
        emit replyNivaloKO(2);
        return;
    }
    m_errorMessage = texts->calculationProcessError;
    emit replyNivaloKO(3);
}
