// The request for the zoning service's report page: its address, headers and body, built from
// the values it carries by one function without side effects.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class DataProject;

// The user's choices above the report: level of detail and topics.
struct ReportChoices {
    bool full = false;
    bool snow = true;
    bool wind = true;
    bool seism = false;
    bool fire = false;
    bool maps = true;
};

// Everything a report request carries.
struct ReportRequestInput {
    QUrl base;              // the zoning service's base address
    QString token;          // the bearer token of the service login
    QString language;       // the interface language code
    ReportChoices choices;
    double latitude = 0.0;
    double longitude = 0.0;
    QString email;          // lower case
    QString clientNumber;
    QString userName;
    QString company;
    QString projectName;
    QString projectClient;
    QString projectGuid;
    double windBuildingHmax = 0.0;
    int seismImportance = 1;
    int seismSoilClass = 1;
    double seismQHorizontal = 0.0;
    double windUserQp0 = 0.0;
    double altitude = 0.0;
    QString privacySetting; // the "Export_RGPD" switch as read, upper-cased
    bool premiumUser = false;
};

struct ReportRequest {
    QUrl address;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The privacy variant ("/vantrel/reportrgpd") rather than the ordinary one.
    bool privacy = false;
    // False when there is no token or the address may not carry one (https, or http to a
    // loopback host only): such a request is not sent.
    bool sendable = false;
};

// The topics as the request names them, in the order of the boxes: "[" "snow" then ", " and
// each further topic, "]"; without snow the first topic follows the bracket after one space.
QString reportFilterArray(const ReportChoices &choices);

ReportRequest buildReportRequest(const ReportRequestInput &input);

// The "Export_RGPD" switch of the zoning export, upper-cased; "FALSE" when it is missing or empty.
QString reportPrivacySetting();

// The values of the project record, the customer identity and the settings as they are now.
ReportRequestInput readReportRequestInput(DataProject *project, const ReportChoices &choices,
                                          const QString &language);
