// The record's values kept in the host project: typed project data under "VX_" keys, the values
// that follow the host's own project fields, the zone values exported to the project user
// attributes, and the legacy data file beside the host model.

#include "projectdata/DataProject.h"

#include "foundation/host/HostText.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/RegistrySettings.h"
#include "foundation/vocabulary/ProjectDataKeys.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "geometry/Tolerance.h"
#include "projectdata/HostAttributes.h"
#include "projectdata/ProjectDataLogging.h"
#include "projectdata/ZoneExportRows.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Reading and writing share these formats, so dates and times round-trip only in exactly these
// forms.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
const QString kDateTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
// The host keeps the altitude in millimetres and the record keeps it in metres.
constexpr double kMillimetresPerMetre = 1000.0;

// Every record key is the "VX_" prefix plus the name. The option and host-field keys are written
// without it.
QString key(const QString &name)
{
    return projectDataAttributePrefix + name;
}

} // namespace

// One "VX_" value: its key name, and the field it fills with the default of a missing value.
struct DataProject::StoredField
{
    // Each entry sets exactly one of the three field pointers, and only the default that matches
    // it is used.
    const QString &name;
    QString DataProject::*text = nullptr;
    int DataProject::*integer = nullptr;
    double DataProject::*number = nullptr;
    QString textDefault;
    int intDefault = 0;
    double doubleDefault = 0.0;
};

const QVector<DataProject::StoredField> &DataProject::storedFields()
{
    using D = DataProject;
    // Each helper fills only the pointer and the default of its type, so the table entries cannot
    // mix types.
    auto text = [](const QString &name, QString D::*field, const QString &fallback = QString()) {
        return StoredField{name, field, nullptr, nullptr, fallback, 0, 0.0};
    };
    auto integer = [](const QString &name, int D::*field, int fallback) {
        return StoredField{name, nullptr, field, nullptr, QString(), fallback, 0.0};
    };
    auto number = [](const QString &name, double D::*field, double fallback) {
        return StoredField{name, nullptr, nullptr, field, QString(), 0, fallback};
    };
    // A missing key takes the default beside it: a missing duration becomes 50 and a missing snow
    // region "A1". Altitude's 0.0 is never used, because readStoredFields handles it apart.
    static const QVector<StoredField> fields = {
        text(pdGuid, &D::m_guid),
        number(pdGPSLatitude, &D::m_gpsLatitude, 0.0),
        number(pdGPSLongitude, &D::m_gpsLongitude, 0.0),
        number(pdAltitude, &D::m_altitude, 0.0),
        text(pdProjectAddress, &D::m_projectAddress),
        text(pdProjectZipCode, &D::m_projectZipCode),
        text(pdProjectCity, &D::m_projectCity),
        text(pdProjectCanton, &D::m_projectCanton),
        text(pdProjectDepartment, &D::m_projectDepartment),
        integer(pdProjectCountry, &D::m_projectCountry, 0),
        text(pdProjectCountryName, &D::m_projectCountryName),
        integer(pdProjectDuration, &D::m_projectDuration, 50),
        text(pdSnowRegion, &D::m_snowRegion, QStringLiteral("A1")),
        integer(pdSnowCe, &D::m_snowCe, 0),
        number(pdSnowCt, &D::m_snowCt, 1.0),
        text(pdWindRegion, &D::m_windRegion, QStringLiteral("1")),
        number(pdWindUserQp0, &D::m_windUserQp0, 1.0),
        integer(pdWindGroundCategory, &D::m_windGroundCategory, 0),
        integer(pdWindObstacleType, &D::m_windObstacleType, 0),
        number(pdWindLocalAltitude, &D::m_windLocalAltitude, 0.0),
        number(pdWindOrographyCoef, &D::m_windOrographyCoef, 1.0),
        number(pdWindOrographyH, &D::m_windOrographyH, 0.0),
        number(pdWindOrographyLu, &D::m_windOrographyLu, 0.0),
        number(pdWindOrographyX, &D::m_windOrographyX, 0.0),
        number(pdWindBuildingHmax, &D::m_windBuildingHmax, 5.0),
        integer(pdSeismZone, &D::m_seismZone, 1),
        integer(pdSeismImportance, &D::m_seismImportance, 2),
        integer(pdSeismSoilClass, &D::m_seismSoilClass, 1),
        number(pdSeismQHorizontal, &D::m_seismQHorizontal, 3.0),
        number(pdSnowUserS, &D::m_snowUserS, 0.45),
        number(pdSnowUserSa, &D::m_snowUserSa, 1.0),
        number(pdSnowUserPsi2, &D::m_snowUserPsi2, 0.0),
        number(pdWindUserP, &D::m_windUserP, 0.0),
        number(pdSeismUserAccHorizontal, &D::m_seismUserAccHorizontal, 0.5),
        number(pdSeismUserAccVertical, &D::m_seismUserAccVertical, 0.5)};
    return fields;
}

// ---- Typed host project data ------------------------------------------------------------------

QString DataProject::readAttributeString(const QString &key, const QString &defaultValue) const
{
    return readHostAttribute(m_hostFactory, key, defaultValue);
}

int DataProject::readAttributeInt(const QString &key, int defaultValue) const
{
    bool ok = false;
    // A missing key reads as empty text, toInt then fails, and the default is returned.
    const int value = readAttributeString(key, QString()).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

double DataProject::readAttributeDouble(const QString &key, double defaultValue) const
{
    bool ok = false;
    const double value = readAttributeString(key, QString()).toDouble(&ok);
    // Text that parses to infinity or NaN is rejected like unparsable text.
    return ok && std::isfinite(value) ? value : defaultValue;
}

bool DataProject::readAttributeBool(const QString &key, bool defaultValue) const
{
    const QString text = readAttributeString(key, QString());
    // Empty text gives the default. Any other text except "True" reads as false.
    return text.isEmpty() ? defaultValue : text == kTrue;
}

QDate DataProject::readAttributeDate(const QString &key, const QDate &defaultValue) const
{
    const QString text = readAttributeString(key, QString());
    // Text that is present but malformed gives an invalid date, not the default.
    return text.isEmpty() ? defaultValue : QDate::fromString(text, kDateFormat);
}

QDateTime DataProject::readAttributeDateTime(const QString &key, const QDateTime &defaultValue) const
{
    const QString text = readAttributeString(key, QString());
    return text.isEmpty() ? defaultValue : QDateTime::fromString(text, kDateTimeFormat);
}

void DataProject::writeHostAttribute(const QString &key, const QString &text) const
{
    ::writeHostAttribute(m_hostFactory, key, text);
}

void DataProject::writeHostAttributeInt(const QString &key, int value) const
{
    writeHostAttribute(key, QString::number(value));
}

void DataProject::writeHostAttributeDouble(const QString &key, double value) const
{
    // Fifteen significant digits keep stored doubles close to their value when read back.
    writeHostAttribute(key, QString::number(value, 'g', 15));
}

void DataProject::writeHostAttributeBool(const QString &key, bool value) const
{
    writeHostAttribute(key, value ? kTrue : kFalse);
}

void DataProject::writeHostAttributeDate(const QString &key, const QDate &value) const
{
    writeHostAttribute(key, value.toString(kDateFormat));
}

void DataProject::writeHostAttributeDateTime(const QString &key, const QDateTime &value) const
{
    writeHostAttribute(key, value.toString(kDateTimeFormat));
}

// ---- The host project's own fields ------------------------------------------------------------

bool DataProject::readHostProjectData()
{
    // With no host controller, nothing is read and no move is reported.
    ISyAPI3DUtilityController *host = utility();
    if (!host)
        return false;
    m_hostProjectName = hostText(host->getProjectName()).simplified();
    m_hostClient = hostText(host->getProjectClient());
    m_hostGuid = hostText(host->getProjectGuid());
    m_hostAddress = hostText(host->getProjectAddress());
    m_hostZipCode = hostText(host->getProjectZipCode());
    m_hostCity = hostText(host->getProjectCity());
    m_hostCountry = hostText(host->getProjectCountry());
    // A site the host reports as no finite number is no site.
    const auto finite = [](double value) { return std::isfinite(value) ? value : 0.0; };
    const double latitude = finite(host->getLatitude());
    const double longitude = finite(host->getLongitude());
    // A move is reported when either coordinate differs from the previous host value by more than
    // singleEpsilon. The altitude is not compared.
    const bool moved = !isWithinTolerance(latitude, m_hostLatitude, Tolerance::singleEpsilon)
        || !isWithinTolerance(longitude, m_hostLongitude, Tolerance::singleEpsilon);
    m_hostLatitude = latitude;
    m_hostLongitude = longitude;
    // The host altitude is in millimetres: 450000 becomes 450 m.
    m_hostAltitude = finite(host->getAltitude()) / kMillimetresPerMetre;
    m_hostComments = hostText(host->getProjectComments());
    return moved;
}

// ---- Load -------------------------------------------------------------------------------------

void DataProject::loadFromProjectAttributes()
{
    // The linked values come from the m_host fields, so readHostProjectData must run first. A
    // missing result time reads as now.
    m_dateResult = readAttributeDateTime(key(pdDateResult), QDateTime::currentDateTime());
    m_projectNameLink = readAttributeBool(key(pdProjectName + projectDataLinkSuffix), true);
    m_projectClientLink = readAttributeBool(key(pdProjectClient + projectDataLinkSuffix), true);
    m_projectCommentsLink = readAttributeBool(key(pdProjectComments + projectDataLinkSuffix), true);
    m_altitudeLink = readAttributeBool(key(pdAltitude + projectDataLinkSuffix), true);

    m_projectName = m_projectNameLink ? m_hostProjectName
                                      : readAttributeString(key(pdProjectName), m_hostProjectName);
    // An empty name falls back to the host file's name without its last suffix: "/p/Hall A.mod"
    // gives "Hall A".
    if (m_projectName.isEmpty())
        m_projectName = QFileInfo(m_hostFilePath).completeBaseName().simplified();
    m_projectClient = m_projectClientLink ? m_hostClient
                                          : readAttributeString(key(pdProjectClient), m_hostClient);
    m_projectDate = readAttributeDate(key(pdProjectDate), QDate::currentDate());
    m_projectComments = m_projectCommentsLink
        ? m_hostComments
        : readAttributeString(key(pdProjectComments), m_hostComments);
    // This runs last because the altitude depends on m_altitudeLink, which is read above.
    readStoredFields();
}

void DataProject::readStoredFields()
{
    for (const StoredField &field : storedFields()) {
        const QString k = key(field.name);
        if (field.text)
            this->*field.text = readAttributeString(k, field.textDefault);
        else if (field.integer)
            this->*field.integer = readAttributeInt(k, field.intDefault);
        else if (&field.name == &pdAltitude)
            m_altitude = m_altitudeLink ? m_hostAltitude : readAttributeDouble(k, m_hostAltitude);
        else
            this->*field.number = readAttributeDouble(k, field.doubleDefault);
    }
    // Out-of-range stored values are pulled to the nearest bound: an importance of 7 becomes 4,
    // and a soil class of 0 becomes 1.
    m_seismImportance = std::clamp(m_seismImportance, 1, 4);
    m_seismSoilClass = std::clamp(m_seismSoilClass, 1, 5);
}

// ---- Save -------------------------------------------------------------------------------------

bool DataProject::saveToProjectAttributes(int origin, bool locationChanged, bool valuesEdited)
{
    // The result time is written first, then the identity keys, the host's linked fields and the
    // stored fields. Zone export happens only for users of the premium mapping service. The return
    // is true only when no request is sent.
    updateResultTime(origin, locationChanged, valuesEdited);
    writeIdentityKeys();
    pushLinkedValuesToHost();
    writeStoredFields();
    if (m_premiumcartoUser)
        exportZoneValues();
    return requestAfterSave(origin, locationChanged, valuesEdited);
}

void DataProject::updateResultTime(int origin, bool locationChanged, bool valuesEdited)
{
    // Only these three cases change the result time, and only a change is written back to the
    // host.
    if (origin == SaveFromDialog && valuesEdited)
        m_dateResult = QDateTime::currentDateTime();
    else if (origin == SaveAfterZoningReply && m_lastUpdate.isValid())
        m_dateResult = m_lastUpdate;
    else if (origin == SaveAfterImport && locationChanged)
        m_dateResult = m_lastUpdate;
    else
        return;
    writeHostAttributeDateTime(key(pdDateResult), m_dateResult);
}

void DataProject::writeIdentityKeys() const
{
    writeHostAttribute(key(pdProjectName), m_projectName);
    writeHostAttribute(key(pdProjectClient), m_projectClient);
    writeHostAttributeDate(key(pdProjectDate), m_projectDate);
    writeHostAttribute(key(pdProjectComments), m_projectComments);
    writeHostAttributeBool(key(pdProjectName + projectDataLinkSuffix), m_projectNameLink);
    writeHostAttributeBool(key(pdProjectClient + projectDataLinkSuffix), m_projectClientLink);
    writeHostAttributeBool(key(pdProjectComments + projectDataLinkSuffix), m_projectCommentsLink);
    writeHostAttributeBool(key(pdAltitude + projectDataLinkSuffix), m_altitudeLink);
}

void DataProject::pushLinkedValuesToHost() const
{
    // Only linked values are pushed to the host, and the altitude is converted from metres to
    // millimetres.
    ISyAPI3DUtilityController *host = utility();
    if (!host)
        return;
    if (m_projectNameLink)
        host->setProjectName(hostChars(m_projectName));
    if (m_projectClientLink)
        host->setProjectClient(hostChars(m_projectClient));
    if (m_projectCommentsLink)
        host->setProjectComments(hostChars(m_projectComments));
    if (m_altitudeLink)
        host->setAltitude(m_altitude * kMillimetresPerMetre);
}

void DataProject::writeStoredFields() const
{
    for (const StoredField &field : storedFields()) {
        const QString k = key(field.name);
        if (field.text)
            writeHostAttribute(k, this->*field.text);
        else if (field.integer)
            writeHostAttributeInt(k, this->*field.integer);
        else
            writeHostAttributeDouble(k, this->*field.number);
    }
}

bool DataProject::requestAfterSave(int origin, bool locationChanged, bool valuesEdited)
{
    // After an import, a moved site is first copied to the host, so the request that follows is
    // made with the new site. Returning false tells the caller that a request is on its way.
    if (origin == SaveAfterImport) {
        if (locationChanged)
            moveHostSiteToStoredSite();
        sendRequest(locationChanged ? 1 : 2, nullptr);
        return false;
    }
    if (origin == SaveFromDialog && (locationChanged || valuesEdited)) {
        sendRequest(locationChanged ? 0 : 2, nullptr);
        return false;
    }
    return true;
}

void DataProject::moveHostSiteToStoredSite()
{
    // The cached host values are updated even when no host controller exists.
    m_hostLatitude = m_gpsLatitude;
    m_hostLongitude = m_gpsLongitude;
    m_hostAltitude = m_altitude;
    if (ISyAPI3DUtilityController *host = utility()) {
        host->setLatitude(m_gpsLatitude);
        host->setLongitude(m_gpsLongitude);
        host->setAltitude(m_altitude * kMillimetresPerMetre);
    }
}

// ---- Zone export ------------------------------------------------------------------------------

void DataProject::exportZoneValues() const
{
    // Export needs the registry switch. Rows and texts are parallel by index. Each row's attribute
    // number comes from the registry, rows with a number of 0 or less are skipped, and nothing is
    // written without a host.
    if (!readSettingSwitch(registryKeyEcExport, ecExportSwitch))
        return;
    const QVector<ZoneExportRow> &rows = zoneExportRows();
    const QStringList texts = zoneValueTexts();
    ISyAPI3DUtilityController *host = utility();
    for (int i = 0; host && i < rows.size(); ++i) {
        const int attribute = readSettingInt(registryKeyEcExport, rows.at(i).numberKey, rows.at(i).defaultNumber);
        if (attribute > 0)
            host->setProjectUserAttribute(attribute, hostChars(texts.at(i)));
    }
}

// ---- Legacy data file -------------------------------------------------------------------------

void DataProject::initAnalysisProjectPath()
{
    const QFileInfo host(m_hostFilePath);
    // The legacy file sits beside the host model: "/p/Hall.mod" gives "/p/Hall" plus the suffix.
    m_legacyDataFilePath = joinPath(host.absolutePath(), host.completeBaseName() + legacyDataFileSuffix);
    // A default analysis path is set whenever the legacy file gives no existing project path.
    if (!readLegacyDataFile())
        setDefaultAnalysisProjectPath(m_hostFilePath);
}

bool DataProject::readLegacyDataFile()
{
    if (!fileExists(m_legacyDataFilePath))
        return false;
    XmlDocument document;
    QString error;
    if (!readXmlFile(m_legacyDataFilePath, document, &error)) {
        qCDebug(lcProjectData) << "legacy data file not read:" << error;
        return false;
    }
    for (XmlElement section = document.documentElement().firstChildElement(settingsSectionElement);
         !section.isNull(); section = section.nextSiblingElement(settingsSectionElement)) {
        for (XmlElement entry = section.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            // If the key appears more than once, the last entry wins across all sections.
            if (entry.attribute(settingsNameAttribute) == legacyKeyCurrentEskolProject)
                m_eskolPath = entry.text();
        }
    }
    // The path is kept even when it names no file, but only a path to an existing file counts as
    // success.
    return !m_eskolPath.isEmpty() && fileExists(m_eskolPath);
}
