/*
 * Builds the zoning service's report request. readReportRequestInput gathers the values from the
 * project record, the customer client and the registry setting into one ReportRequestInput.
 * buildReportRequest then turns that input alone into address, headers, body and the sendable
 * flag. The body is the privacy variant or the ordinary one, each written key by key through
 * OrderedJsonWriter. Both variants share reportFilterArray and modeText, so topics and mode read
 * the same in either.
 */
#include "ui/projectdata/ReportRequest.h"

#include "foundation/services/OrderedJsonWriter.h"
#include "foundation/services/RegistrySettings.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "projectdata/ZoningRequestTexts.h"

namespace {

// The report's request type; the zoning client's own requests are 0 to 5.
constexpr int reportRequestType = 6;
// Digit counts passed to the writer's number formatting: the location is written with 15 digits,
// the building and site values with 6.
constexpr int locationDigits = 15;
constexpr int valueDigits = 6;

// Compared with the setting after reportPrivacySetting has upper-cased it, so any casing of "true"
// in the registry matches.
const QString privacyOn = QStringLiteral("TRUE");

QString modeText(const ReportChoices &choices)
{
    return choices.full ? QStringLiteral("full") : QStringLiteral("synthetic");
}

QString privacyBody(const ReportRequestInput &in)
{
    // Each coordinate is formatted once, because the same text feeds both the lat/long fields and
    // locationDigest; the digest therefore stays tied to exactly what is sent.
    const QString latitude = OrderedJsonWriter::numberText(in.latitude, locationDigits);
    const QString longitude = OrderedJsonWriter::numberText(in.longitude, locationDigits);
    OrderedJsonWriter json;
    // The keys go out in the order of these calls. The free-text name, company and project fields
    // pass through withoutDoubleQuotes first.
    json.beginObject()
        .json(QStringLiteral("lat"), latitude)
        .json(QStringLiteral("long"), longitude)
        .text(QStringLiteral("idMail"), in.email)
        .text(QStringLiteral("idClient"), in.clientNumber)
        .text(QStringLiteral("idName"), withoutDoubleQuotes(in.userName))
        .text(QStringLiteral("societyName"), withoutDoubleQuotes(in.company))
        .text(QStringLiteral("projectName"), withoutDoubleQuotes(in.projectName))
        .text(QStringLiteral("projectClient"), withoutDoubleQuotes(in.projectClient))
        .text(QStringLiteral("projectGuid"), in.projectGuid)
        .number(QStringLiteral("windhtpd"), in.windBuildingHmax, valueDigits)
        .integer(QStringLiteral("seismImp"), in.seismImportance)
        .integer(QStringLiteral("seismClass"), in.seismSoilClass)
        .number(QStringLiteral("seismQ"), in.seismQHorizontal, valueDigits)
        .number(QStringLiteral("windqp0"), in.windUserQp0, valueDigits)
        .number(QStringLiteral("elevation"), in.altitude, valueDigits)
        .text(QStringLiteral("rgpd"), in.privacySetting)
        .text(QStringLiteral("logo"), locationDigest(latitude, in.email, longitude))
        .integer(QStringLiteral("type"), reportRequestType)
        .json(QStringLiteral("filters"), reportFilterArray(in.choices))
        .text(QStringLiteral("mode"), modeText(in.choices))
        .text(QStringLiteral("lang"), in.language)
        .endObject();
    return json.toString();
}

// The ordinary variant carries only the identity, the project GUID, the request type, the topics,
// the mode and the language; it has no location and no building or seismic values.
QString ordinaryBody(const ReportRequestInput &in)
{
    OrderedJsonWriter json;
    json.beginObject()
        .text(QStringLiteral("idMail"), in.email)
        .text(QStringLiteral("idClient"), in.clientNumber)
        .text(QStringLiteral("projectGuid"), in.projectGuid)
        .integer(QStringLiteral("type"), reportRequestType)
        .json(QStringLiteral("filters"), reportFilterArray(in.choices))
        .text(QStringLiteral("mode"), modeText(in.choices))
        .text(QStringLiteral("lang"), in.language)
        .endObject();
    return json.toString();
}

} // namespace

QString reportFilterArray(const ReportChoices &choices)
{
    // The array order is this order of the boxes, whatever order the choices were ticked in.
    const QPair<bool, QString> topics[] = {
        {choices.snow, QStringLiteral("snow")},   {choices.wind, QStringLiteral("wind")},
        {choices.seism, QStringLiteral("seism")}, {choices.fire, QStringLiteral("fire")},
        {choices.maps, QStringLiteral("globalMaps")},
    };
    QString text = QStringLiteral("[");
    for (const auto &topic : topics) {
        if (!topic.first)
            continue;
        // A separator goes before every topic except snow, which is first when present. With wind
        // and seism only, the text is "[, "wind", "seism"]" before the replace and "[ "wind",
        // "seism"]" after it. With nothing ticked the result is "[]".
        if (topic.second != QLatin1String("snow"))
            text += QStringLiteral(", ");
        text += OrderedJsonWriter::quoted(topic.second);
    }
    text += QLatin1Char(']');
    return text.replace(QStringLiteral("[,"), QStringLiteral("["));
}

ReportRequest buildReportRequest(const ReportRequestInput &input)
{
    ReportRequest request;
    // Both conditions are needed: a premium user with the switch off, or the switch on without
    // premium, gets the ordinary path and body.
    request.privacy = input.privacySetting == privacyOn && input.premiumUser;
    request.address = serviceRequestAddress(input.base, request.privacy ? nivaloReportRgpdPath : nivaloReportPath);
    request.body = (request.privacy ? privacyBody(input) : ordinaryBody(input)).toUtf8();
    request.headers = {
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
        {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + input.token.toUtf8()},
    };
    // Both a non-empty token and an accepted base address are required; the headers and body are
    // filled either way.
    request.sendable = !input.token.isEmpty() && isAcceptedServiceAddress(input.base);
    return request;
}

QString reportPrivacySetting()
{
    // A missing entry yields "FALSE". toUpper lets "true" or "True" count as on.
    return readSettingString(registryKeyEcExport, QStringLiteral("Export_RGPD"), QStringLiteral("FALSE")).toUpper();
}

ReportRequestInput readReportRequestInput(DataProject *project, const ReportChoices &choices,
                                          const QString &language)
{
    ReportRequestInput in;
    in.base = nivaloServiceAddress();
    in.token = project->getToken();
    in.language = language;
    in.choices = choices;
    // The customer identity comes from the host through the project's factory, not from the
    // project record.
    VLClient client(project->getHostFactory());
    in.email = client.getEmail();
    in.clientNumber = client.getClientNumber();
    in.userName = client.getUserName();
    in.company = client.getCompany();
    in.latitude = project->getHostLatitude();
    in.longitude = project->getHostLongitude();
    in.projectName = project->getProjectName();
    in.projectClient = project->getProjectClient();
    in.projectGuid = project->getHostGuid();
    in.windBuildingHmax = project->getWindBuildingHmax();
    in.seismImportance = project->getSeismImportance();
    in.seismSoilClass = project->getSeismSoilClass();
    in.seismQHorizontal = project->getSeismQHorizontal();
    in.windUserQp0 = project->getWindUserQp0();
    in.altitude = project->getAltitude();
    // Read fresh for each request, so a switch changed in the export settings applies to the next
    // report.
    in.privacySetting = reportPrivacySetting();
    in.premiumUser = project->getPremiumcartoUser();
    return in;
}
