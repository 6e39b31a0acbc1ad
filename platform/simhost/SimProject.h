// The project side of the simulated host: files and folders, the session, project data and
// attributes.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// What the user changes in the host's project-data dialog; a field without a value stays.
struct SimProjectEdit
{
    std::optional<QString> projectName;
    std::optional<QString> projectClient;
    std::optional<QString> projectComments;
    std::optional<double> latitude;  // degrees
    std::optional<double> longitude; // degrees
    std::optional<double> altitude;  // millimetres
};

struct SimProject
{
    QString currentFilePath = QStringLiteral("/tmp/Sylvor/Projects/House.3d");
    QString installationDirectory = QStringLiteral("/tmp/Sylvor/Profile/");
    QString pluginDirectory = QStringLiteral("/tmp/Sylvor/Profile/API.x64/Vantrel/");
    QString language = QStringLiteral("fr_FR");
    QString clientNumber;                      // the installation's customer number
    std::uintptr_t mainWindowHandle = 0;
    // The plug-in API's version and build the host reports.
    int apiVersion = 30;
    int apiBuild = 4;
    int saveCount = 0;
    // What saveCurrentFile answers (false: the disk refuses the save).
    bool saveSucceeds = true;
    QString hostText;

    int userAttributeCount = 100;
    QMap<int, QString> userAttributeNames;     // attributes named so far (others: default name)

    // The project's own fields; the site in degrees and the altitude in millimetres.
    QString projectName;
    QString projectClient;
    QString projectComments;
    QString projectGuid;
    QString projectAddress;
    QString projectZipCode;
    QString projectCity;
    QString projectCountry;
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;

    QMap<QString, QString> data;               // project data by key
    // The longest text a project-data entry keeps (0: no limit); a longer one is cut there, as a
    // host with a bounded store keeps it.
    int projectDataLimit = 0;
    QMap<int, QString> attributeNames;         // project user attributes: names
    QMap<int, QString> attributeValues;        // project user attributes: values
    QSet<QString> autoStartPlugins;            // the plug-ins Sylvor starts by itself

    // The option a study creation switches off while it runs, and the unit lengths are shown in.
    bool hostOptionOn = true;
    QString lengthUnit = QStringLiteral("mm");

    void apply(const SimProjectEdit &edit)
    {
        projectName = edit.projectName.value_or(projectName);
        projectClient = edit.projectClient.value_or(projectClient);
        projectComments = edit.projectComments.value_or(projectComments);
        latitude = edit.latitude.value_or(latitude);
        longitude = edit.longitude.value_or(longitude);
        altitude = edit.altitude.value_or(altitude);
    }

    // The name of a user attribute nobody named: "User" and its number, or "Utilisateur" and
    // its number when the language is French.
    QString defaultUserAttributeName(int number) const
    {
        const bool french = language.startsWith(QLatin1String("fr"));
        return (french ? QStringLiteral("Utilisateur") : QStringLiteral("User")) + QString::number(number);
    }
};
