// The general hypotheses that the analysis program writes back (its own copy of the site and
// climate data): read into the record, reconciled with the zones of the country and saved.

#include "projectdata/DataProject.h"

#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/ProjectDataKeys.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/ZoneLists.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/ProjectDataLogging.h"

#include <QFile>

namespace {

// Icon and button codes handed to askMessageBox by applySwissZones; the button code is passed both
// as the offered buttons and as the default button.
constexpr int kWarningIcon = 2;
constexpr int kOkButton = 0x400;
// The analysis program writes loads in N/m², the record holds kN/m².
constexpr double kNewtonsPerKilonewton = 1000.0;

// Every plain number and every load read from the analysis file goes through this one conversion,
// so all of them treat unreadable text the same way.
double numberOf(const QString &text)
{
    return finiteNumber(text);
}

// The position of the text among the codes prefix + "1" ... prefix + count, or the fallback.
int numberedCode(const QString &text, const QString &prefix, int count, int fallback)
{
    // Matching is exact and case-sensitive. For example, numberedCode("EC1_GC3", "EC1_GC", 8, 8)
    // matches at i = 2 and returns 2, while "EC1_GC9" or "ec1_gc3" matches nothing and returns the
    // fallback 8.
    for (int i = 0; i < count; ++i) {
        if (text == prefix + QString::number(i + 1))
            return i;
    }
    return fallback;
}

int positionOr(const QStringList &list, const QString &text, int fallback)
{
    // indexOf gives -1 when the text is absent, and that case is replaced by the fallback.
    const int position = list.indexOf(text);
    return position < 0 ? fallback : position;
}

} // namespace

// What the file says about the site, kept for the country step; absent keys keep the record's.
struct DataProject::AnalysisImport
{
    QString countryCode;
    QString address;
    QString city;
    QString canton;
    QString department;
    // The site is held here rather than written to the record, so the country step and
    // applyFrenchZones decide whether it replaces the stored site.
    double latitude = 0.0;
    double longitude = 0.0;
    // The zones stay as text. For Switzerland they hold the SIA codes, and elsewhere the stored
    // wind region and the seismic number written as text.
    QString snowRegion;
    QString windRegion;
    QString seismZone;
};

bool DataProject::importFromAnalysisXml(const QString &file)
{
    // With the web disabled, nothing is read and the file is left on disk. The file is removed
    // only at the end of a successful import.
    if (!m_webEnabled)
        return false;
    XmlDocument document;
    QString error;
    // A file that cannot be read is logged and left in place, and the record is not touched.
    if (!readXmlFile(file, document, &error)) {
        qCWarning(lcProjectData) << "general hypotheses not imported:" << error;
        return false;
    }
    // The import starts from the record's current values, so keys missing from the file keep them.
    // For Switzerland, wind and seismic values are seeded as SIA codes, so applySwissZones
    // compares codes with codes.
    const bool swiss = m_projectCountry == Switzerland;
    AnalysisImport import{countryCode(), m_projectAddress, m_projectCity, m_projectCanton,
                          m_projectDepartment, m_gpsLatitude, m_gpsLongitude, m_snowRegion,
                          swiss ? windRegionSiaCode() : m_windRegion,
                          swiss ? seismZoneSiaCode() : QString::number(m_seismZone)};
    // Only named elements inside the xmlInternalDimensions groups directly under the root are
    // applied. A key that appears twice takes its last value.
    for (XmlElement group = document.documentElement().firstChildElement(xmlInternalDimensions);
         !group.isNull(); group = group.nextSiblingElement(xmlInternalDimensions)) {
        for (XmlElement value = group.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
            if (value.hasAttribute(settingsNameAttribute))
                applyAnalysisValue(value.attribute(settingsNameAttribute), value.text(), import);
        }
    }
    // The country is applied before the branch below, so the branch sees the imported country.
    bool locationChanged = applyCountryCode(import.countryCode, import.latitude, import.longitude);
    if (m_projectCountry == France) {
        // The call comes first in the || so the French zones are applied even when locationChanged
        // is already true.
        locationChanged = applyFrenchZones(import) || locationChanged;
    } else if (m_projectCountry == Switzerland) {
        applySwissZones(import);
    } else {
        m_snowRegion = import.snowRegion;
        m_windRegion = import.windRegion;
        // A seismic zone text that is not a whole number becomes 0.
        m_seismZone = import.seismZone.toInt();
    }
    // The site-change flag is dropped for OtherCountry.
    saveToProjectAttributes(SaveAfterImport, locationChanged && m_projectCountry != OtherCountry, false);
    QFile::remove(file);
    return true;
}

// Keys are tried in turn as text, plain number, load, then the special keys; unknown keys change
// nothing. QMap::value returns a null pointer for an absent key, which is what moves the chain on
// to the next test.
void DataProject::applyAnalysisValue(const QString &key, const QString &value, AnalysisImport &import)
{
    // Name, client, comments and guid go straight into the record. The site and zone texts go into
    // the import, for the country step.
    const QMap<QString, QString *> texts = {
        {pdProjectName, &m_projectName},         {pdProjectClient, &m_projectClient},
        {pdProjectComments, &m_projectComments}, {pdGuid, &m_guid},
        {pdProjectCountry, &import.countryCode}, {pdProjectAddress, &import.address},
        {pdProjectCity, &import.city},           {pdProjectCanton, &import.canton},
        {pdProjectDepartment, &import.department}, {pdSnowRegion, &import.snowRegion},
        {pdWindRegion, &import.windRegion},      {pdSeismZone, &import.seismZone}};
    const QMap<QString, double *> numbers = {
        {pdAltitude, &m_altitude},
        {pdGPSLatitude, &import.latitude},
        {pdGPSLongitude, &import.longitude},
        {pdSnowCt, &m_snowCt},
        {pdSnowUserPsi2, &m_snowUserPsi2},
        {pdWindLocalAltitude, &m_windLocalAltitude},
        {pdWindOrographyCoef, &m_windOrographyCoef},
        {pdWindOrographyH, &m_windOrographyH},
        {pdWindOrographyLu, &m_windOrographyLu},
        {pdWindOrographyX, &m_windOrographyX},
        {pdWindBuildingHmax, &m_windBuildingHmax},
        {pdSeismQHorizontal, &m_seismQHorizontal},
        {pdSeismUserAccHorizontal, &m_seismUserAccHorizontal},
        {pdSeismUserAccVertical, &m_seismUserAccVertical}};
    // Loads arrive in N/m². For example, "450" is stored as 0.45 kN/m².
    const QMap<QString, double *> loads = {
        {pdSnowUserS, &m_snowUserS}, {pdSnowUserSa, &m_snowUserSa},
        {pdWindUserP, &m_windUserP}, {pdWindUserQp0, &m_windUserQp0}};
    if (QString *text = texts.value(key))
        *text = value;
    else if (double *number = numbers.value(key))
        *number = numberOf(value);
    else if (double *load = loads.value(key))
        *load = numberOf(value) / kNewtonsPerKilonewton;
    else if (key == pdProjectDate)
        m_projectDate = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
    else if (key == pdProjectDuration)
        m_projectDuration = value.toInt();
    else if (key == pdSnowCe)
        m_snowCe = value == QLatin1String("EC1_SNOW_PROTECTEDSITE") ? 1
            : value == QLatin1String("EC1_SNOW_EXPOSEDSITE")        ? 2
                                                                    : 0;
    else if (key == pdWindGroundCategory)
        m_windGroundCategory = m_projectCountry == Switzerland
            ? 9 + positionOr({QStringLiteral("SWISS_SIA_II"), QStringLiteral("SWISS_SIA_IIa"),
                              QStringLiteral("SWISS_SIA_III"), QStringLiteral("SWISS_SIA_IV")},
                             value, 4)
            : numberedCode(value, QStringLiteral("EC1_GC"), 8, 8);
    else if (key == pdWindObstacleType)
        m_windObstacleType = numberedCode(value, QStringLiteral("EC1_OT"), 6, 1);
    else if (key == pdSeismImportance)
        setSeismImportanceCode(value);
    else if (key == pdSeismSoilClass)
        setSeismSoilClassCode(value);
}

bool DataProject::applyFrenchZones(const AnalysisImport &import)
{
    // The French zones are taken as they come, with no check against the site.
    m_snowRegion = import.snowRegion;
    m_windRegion = import.windRegion;
    m_seismZone = import.seismZone.toInt();
    bool changed = false;
    // A new city brings the imported site. Of the cleared fields, only the zip code stays empty,
    // because canton, department and address are set from the import below.
    if (m_projectCity != import.city) {
        m_gpsLatitude = import.latitude;
        m_gpsLongitude = import.longitude;
        m_projectAddress.clear();
        m_projectZipCode.clear();
        m_projectCanton.clear();
        m_projectDepartment.clear();
        changed = true;
    }
    m_projectCity = import.city;
    // The comparison must come before the assignments that follow, or it would always find the
    // values equal.
    changed = changed || m_projectCanton != import.canton || m_projectDepartment != import.department;
    m_projectCanton = import.canton;
    m_projectDepartment = import.department;
    m_projectAddress = import.address;
    return changed;
}

void DataProject::applySwissZones(const AnalysisImport &import)
{
    const QString user = QStringLiteral("User");
    // When any zone holds a user value ("User" in any case), the record keeps all its zones, and
    // no message is shown.
    const bool userValues = import.snowRegion.contains(user, Qt::CaseInsensitive)
        || import.windRegion.contains(user, Qt::CaseInsensitive)
        || import.seismZone.contains(user, Qt::CaseInsensitive);
    if (userValues)
        return;
    // The mismatch is measured against the record's codes before they are overwritten.
    const bool mismatch = windRegionSiaCode() != import.windRegion || m_snowRegion != import.snowRegion
        || seismZoneSiaCode() != import.seismZone;
    m_snowRegion = import.snowRegion;
    // swissWindRegions and swissWindPressures are parallel lists: a region code is stored as the
    // pressure at the same position. An unknown code leaves m_windRegion as it was.
    const int wind = swissWindRegions.indexOf(import.windRegion);
    if (wind >= 0)
        m_windRegion = swissWindPressures.at(wind);
    m_seismZone = swissSeismicZoneToStored(import.seismZone);
    // The warning comes after the imported zones are already stored, and it offers only the one
    // button.
    if (mismatch) {
        const CTranslate *t = CTranslate::instance();
        askMessageBox(kWarningIcon, t->climateZonesTitle,
                      t->climateZonesMismatch + QStringLiteral("<br><br>") + t->climateZonesFromPosition
                          + QStringLiteral("<br>") + t->websiteConnectionInterrupted,
                      kOkButton, kOkButton);
    }
}

// A file that cannot be read gives a null QString. A missing key or an element with no text gives
// an empty, non-null string, so callers can tell the two cases apart with isNull. The first
// element with the name wins.
QString DataProject::readPropTableValue(const QString &file, const QString &key)
{
    XmlDocument document;
    if (!readXmlFile(file, document))
        return QString();
    for (XmlElement table = document.documentElement().firstChildElement(xmlPropTable); !table.isNull();
         table = table.nextSiblingElement(xmlPropTable)) {
        for (XmlElement value = table.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
            if (value.attribute(settingsNameAttribute) == key)
                return value.text().isNull() ? QStringLiteral("") : value.text();
        }
    }
    return QStringLiteral("");
}
