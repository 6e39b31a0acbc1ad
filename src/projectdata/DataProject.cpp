/*
 * Holds a host project's identity, site, climatic-load and analysis-project settings. It converts
 * between the stored numeric values, the code strings of the load tables and the translated
 * display texts. The constructor reads the host's current file and the stored analysis-project
 * path. When a host factory is given, it then settles that path, loads options and host data, and
 * sends a request whose replies arrive at replyFinish; reload repeats the last three steps.
 * Setters given an unknown text or code store a default value, and each code or text getter
 * returns a fixed fallback for values outside its table.
 */
#include "projectdata/DataProject.h"
#include "projectdata/ProjectDataLogging.h"

#include "foundation/host/HostText.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/ZoneLists.h"
#include "geometry/Tolerance.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include "projectdata/VLClient.h"
#include <QSslError>

namespace {

const QString kCountryFrance = QStringLiteral("France");
const QString kCountrySwitzerland = QStringLiteral("Switzerland");
const QString kCodeFrance = QStringLiteral("T_FRANCE");
const QString kCodeSwitzerland = QStringLiteral("T_SWISS_SIA");
const QString kCodeNoCountry = QStringLiteral("T_NOCOUNTRY");
// A stored analysis project path holding this marker (in any case) is not the project's own.
const QString kInitMarker = QStringLiteral("3D/INIT/");

// With no factory the host file path is empty, and the constructor then skips every host step.
QString currentFilePath(ISyAPI3DControllerFactory *factory)
{
    if (!factory)
        return QString();
    return hostText(factory->getUtilityController()->getCurrentFilePath());
}

// The entry of a code table, or the fallback when the value has none.
QString codeOf(int value, const QMap<int, QString> &codes, const QString &fallback)
{
    // QMap::value returns the fallback for any key absent from the table. Values a table leaves
    // out on purpose, such as a default that has no entry of its own, also come out as the
    // fallback.
    return codes.value(value, fallback);
}

// Writes the value under the customer key when it differs; true when it wrote.
bool writeCustomerValue(const QString &name, const QString &value)
{
    // Only the customer key under the start registry path is touched. An unchanged value is
    // neither written nor synced, so callers can use the result to decide whether to refresh
    // anything.
    RegistryStore store(registryKeySylvorStart);
    if (store.stringValue(name) == value)
        return false;
    store.setValue(name, value);
    store.sync();
    return true;
}

} // namespace

DataProject::DataProject(ISyAPI3DControllerFactory *hostFactory, QObject *replyReceiver,
                         bool webEnabled, const QString &version)
    : m_hostFactory(hostFactory),
      m_webEnabled(webEnabled),
      m_replyReceiver(replyReceiver),
      m_hostFilePath(currentFilePath(hostFactory))
{
    writeLog(QStringLiteral("new (DataProject) ") + m_hostFilePath, this);
    // A stored path containing the init marker is dropped, and the options are then not read from
    // the project (loadAnalysisOptions gets false), since that path is not this project's own.
    bool readOptionsFromProject = true;
    m_eskolPath = readAttributeString(projectAttributeEskolPath, QString());
    if (m_eskolPath.contains(kInitMarker, Qt::CaseInsensitive)) {
        m_eskolPath.clear();
        readOptionsFromProject = false;
    }
    m_networkManager = new QNetworkAccessManager(this);
    connect(m_networkManager, &QNetworkAccessManager::finished, this, &DataProject::replyFinish);
    // Certificate errors end the request; they are reported and never ignored.
    connect(m_networkManager, &QNetworkAccessManager::sslErrors, this,
            [](QNetworkReply *reply, const QList<QSslError> &errors) {
                for (const QSslError &error : errors)
                    qCWarning(lcProjectData) << "Refused certificate of" << reply->url().host() << ':'
                                             << error.errorString();
            });
    if (m_hostFactory) {
        // A missing or empty path is replaced by initAnalysisProjectPath, and
        // setAnalysisProjectPath then writes the result back into the host attribute.
        if (m_eskolPath.isEmpty() || !fileExists(m_eskolPath))
            initAnalysisProjectPath();
        setAnalysisProjectPath(m_eskolPath);
        loadAnalysisOptions(readOptionsFromProject);
        readHostProjectData();
        loadFromProjectAttributes();
        // A fallback request with the other value is sent whenever the first call returns false.
        if (!sendRequest(0, m_replyReceiver))
            sendRequest(4, m_replyReceiver);
    }
    m_version = version;
}

DataProject::~DataProject()
{
    delete m_networkManager;
    m_networkManager = nullptr;
    writeLog(QStringLiteral("delete (DataProject) "), this);
}

ISyAPI3DUtilityController *DataProject::utility() const
{
    return m_hostFactory ? m_hostFactory->getUtilityController() : nullptr;
}

// ---- Identity ---------------------------------------------------------------------------------

bool DataProject::setProjectName(QString name)
{
    // Returns whether the name changed; an equal name leaves the field untouched and returns
    // false.
    if (name == m_projectName)
        return false;
    m_projectName = std::move(name);
    return true;
}

bool DataProject::setProjectClient(QString client)
{
    if (client == m_projectClient)
        return false;
    m_projectClient = std::move(client);
    return true;
}

QDate DataProject::getProjectDate()
{
    // The date is fixed the first time it is asked for, so later calls keep returning that day
    // even after the date rolls over.
    if (!m_projectDate.isValid())
        m_projectDate = QDate::currentDate();
    return m_projectDate;
}

QString DataProject::getProjectComments()
{
    // The host comments are copied in only while the project's own comments are empty. If the host
    // comments are empty too, the copy is tried again on every call.
    if (m_projectComments.isEmpty())
        m_projectComments = m_hostComments;
    return m_projectComments;
}

// ---- Site -------------------------------------------------------------------------------------

void DataProject::setProjectCountryName(QString name)
{
    m_projectCountryName = std::move(name);
    // Matches the fixed English names, not the translated ones; the given name is kept as it came,
    // whichever country it selects.
    if (m_projectCountryName == kCountryFrance)
        m_projectCountry = France;
    else if (m_projectCountryName == kCountrySwitzerland)
        m_projectCountry = Switzerland;
    else
        m_projectCountry = OtherCountry;
}

void DataProject::clearAddress()
{
    m_projectAddress.clear();
    m_projectZipCode.clear();
    m_projectCity.clear();
    m_projectCanton.clear();
    m_projectDepartment.clear();
}

bool DataProject::applyCountryCode(const QString &code, double latitude, double longitude)
{
    // A Swiss project refuses the no-country code: the call returns false and nothing changes.
    if (m_projectCountry == Switzerland && code == kCodeNoCountry)
        return false;
    // The comparison is made against the code of the country before this call. Example: a French
    // project given T_SWISS_SIA reports true, takes the new coordinates, clears the address and
    // becomes Switzerland. The same code a second time reports false and keeps the coordinates,
    // but still resets the name to the translated Swiss text.
    const bool changed = code != countryCode();
    if (changed) {
        m_gpsLatitude = latitude;
        m_gpsLongitude = longitude;
        clearAddress();
        m_projectCountryName.clear();
    }
    const CTranslate *texts = CTranslate::instance();
    if (code == kCodeFrance) {
        m_projectCountry = France;
        m_projectCountryName = texts->countryFrance;
    } else if (code == kCodeSwitzerland) {
        m_projectCountry = Switzerland;
        m_projectCountryName = texts->countrySwitzerland;
    } else {
        // Other codes keep whatever name is set; it is cleared only when the code changed.
        m_projectCountry = OtherCountry;
    }
    return changed;
}

bool DataProject::hasValidLocation() const
{
    const double tolerance = Tolerance::singleEpsilon;
    // Coordinates at zero, zero within tolerance count as unset. A location is valid only inside
    // the latitude and longitude bounds, with the bounds included, and only while the web is
    // enabled.
    const bool atOrigin = isWithinTolerance(m_hostLatitude, 0.0, tolerance)
        && isWithinTolerance(m_hostLongitude, 0.0, tolerance);
    return !atOrigin && isInRange(m_hostLatitude, -90.0, 90.0, true, true, tolerance)
        && isInRange(m_hostLongitude, -180.0, 180.0, true, true, tolerance) && m_webEnabled;
}

QString DataProject::climaticSummaryText() const
{
    const QString country = countryName();
    // Example: "1 Rue X, 75001 Paris, France (A1, 2, 3)". The bracketed snow region, wind region
    // and seismic zone are added only for France or Switzerland and only while no error message is
    // set.
    QString text = m_projectAddress + QStringLiteral(", ") + m_projectZipCode + QLatin1Char(' ')
        + m_projectCity + QStringLiteral(", ") + country;
    const CTranslate *texts = CTranslate::instance();
    if (m_errorMessage.isEmpty()
        && (country == texts->countrySwitzerland || country == texts->countryFrance)) {
        text += QStringLiteral(" (") + m_snowRegion + QStringLiteral(", ") + m_windRegion
            + QStringLiteral(", ") + QString::number(m_seismZone) + QLatin1Char(')');
    }
    return text;
}

// ---- Snow, wind and seism from texts ---------------------------------------------------------

void DataProject::setSnowCeText(const QString &text)
{
    const CTranslate *texts = CTranslate::instance();
    // Protected maps to 1, exposed to 2 and any other text to 0; snowSiteCode and
    // snowExpositionText map these values back.
    if (text == texts->siteProtected)
        m_snowCe = 1;
    else if (text == texts->siteExposed)
        m_snowCe = 2;
    else
        m_snowCe = 0;
}

void DataProject::setWindGroundCategoryText(const QString &text)
{
    static const QVector<int> french = {0, 2, 3, 4, 6};
    static const QVector<int> swiss = {9, 10, 11, 12};
    // The text's position in the country's list picks the value. Example: the second French text
    // gives 2. An unknown text gives 13 for Switzerland or 8 otherwise. Neither appears in
    // groundCategoryCode's table, so both read back as "EC1_GC1", and groundCategoryText shows
    // them as the sea text.
    if (m_projectCountry == Switzerland) {
        const int position = swissTerrainCategories.indexOf(text);
        m_windGroundCategory = position < 0 ? 13 : swiss.at(position);
    } else {
        const int position = frenchTerrainCategories.indexOf(text);
        m_windGroundCategory = position < 0 ? 8 : french.at(position);
    }
}

void DataProject::setSeismImportanceCode(const QString &code)
{
    static const QStringList codes = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                      QStringLiteral("IV")};
    const int position = codes.indexOf(code);
    m_seismImportance = position < 0 ? 2 : position + 1;
}

void DataProject::setSeismSoilClassCode(const QString &code)
{
    static const QStringList codes = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D"), QStringLiteral("E")};
    const int position = codes.indexOf(code);
    // Letters A to E map to 1 to 5; an unknown code gives 1. soilClassCode returns 1 through its
    // fallback "A".
    m_seismSoilClass = position < 0 ? 1 : position + 1;
}

// ---- Codes ------------------------------------------------------------------------------------

QString DataProject::groundCategoryCode() const
{
    static const QMap<int, QString> codes = {
        {0, QStringLiteral("EC1_GC1")}, {1, QStringLiteral("EC1_GC2")}, {2, QStringLiteral("EC1_GC3")},
        {3, QStringLiteral("EC1_GC4")}, {4, QStringLiteral("EC1_GC5")}, {5, QStringLiteral("EC1_GC6")},
        {6, QStringLiteral("EC1_GC7")}, {7, QStringLiteral("EC1_GC8")}, {9, QStringLiteral("SWISS_SIA_II")},
        {10, QStringLiteral("SWISS_SIA_IIa")}, {11, QStringLiteral("SWISS_SIA_III")},
        {12, QStringLiteral("SWISS_SIA_IV")}};
    return codeOf(m_windGroundCategory, codes, QStringLiteral("EC1_GC1"));
}

QString DataProject::obstacleTypeCode() const
{
    // Types 0 to 5 give EC1_OT1 to EC1_OT6; any other value gives EC1_OT2.
    if (m_windObstacleType < 0 || m_windObstacleType > 5)
        return QStringLiteral("EC1_OT2");
    return QStringLiteral("EC1_OT") + QString::number(m_windObstacleType + 1);
}

QString DataProject::seismicClassCode() const
{
    static const QMap<int, QString> codes = {
        {1, QStringLiteral("I")}, {3, QStringLiteral("III")}, {4, QStringLiteral("IV")}};
    return codeOf(m_seismImportance, codes, QStringLiteral("II"));
}

QString DataProject::soilClassCode() const
{
    static const QMap<int, QString> codes = {
        {2, QStringLiteral("B")}, {3, QStringLiteral("C")}, {4, QStringLiteral("D")}, {5, QStringLiteral("E")}};
    return codeOf(m_seismSoilClass, codes, QStringLiteral("A"));
}

QString DataProject::snowSiteCode() const
{
    static const QMap<int, QString> codes = {
        {1, QStringLiteral("EC1_SNOW_PROTECTEDSITE")}, {2, QStringLiteral("EC1_SNOW_EXPOSEDSITE")}};
    return codeOf(m_snowCe, codes, QStringLiteral("EC1_SNOW_NORMALSITE"));
}

QString DataProject::countryCode() const
{
    // France has no entry and is the fallback, so any country value other than the two listed
    // yields T_FRANCE.
    static const QMap<int, QString> codes = {{1, kCodeSwitzerland}, {2, kCodeNoCountry}};
    return codeOf(m_projectCountry, codes, kCodeFrance);
}

QString DataProject::seismZoneSiaCode() const
{
    // The zone is counted from 1. Zone 1 picks the first entry, and a zone outside the list also
    // gives the first entry.
    return swissSeismicZones.value(m_seismZone - 1, swissSeismicZones.first());
}

QString DataProject::windRegionSiaCode() const
{
    // The wind region text is looked up among the pressures. Its position picks the region. When
    // the text is absent, indexOf returns -1 and value falls back to the first region.
    return swissWindRegions.value(swissWindPressures.indexOf(m_windRegion), swissWindRegions.first());
}

// ---- Texts ------------------------------------------------------------------------------------

QString DataProject::groundCategoryText() const
{
    const CTranslate *t = CTranslate::instance();
    const QMap<int, QString> texts = {
        {0, t->terrainSea}, {1, t->terrainLakes}, {2, t->terrainOpenField}, {3, t->terrainCountryside},
        {4, t->terrainIndustrial}, {5, t->terrainDenseGrove}, {6, t->terrainUrban}, {7, t->terrainForests},
        {9, t->terrainLakeShore}, {10, t->terrainGreatPlain}, {11, t->terrainLocalities},
        {12, t->terrainLargeUrban}};
    return codeOf(m_windGroundCategory, texts, t->terrainSea);
}

QString DataProject::obstacleTypeText() const
{
    const CTranslate *t = CTranslate::instance();
    const QStringList texts = {t->orographyFlat,  t->orographyObstacles,     t->orographyHillChain,
                               t->orographyCliff, t->orographyIsolatedHills, t->orographyUserDefined};
    return texts.value(m_windObstacleType, texts.first());
}

QString DataProject::seismImportanceText() const
{
    const CTranslate *t = CTranslate::instance();
    const QStringList texts = {t->importanceNoLongActivity, t->importanceIndividual,
                               t->importanceCollective, t->importanceProtection};
    // Importance counts from 1. A value of 0, or one beyond the four texts, shows the first text.
    return texts.value(m_seismImportance - 1, texts.first());
}

QString DataProject::seismZoneText() const
{
    // Swiss projects show the zone's code, not a translated text.
    if (m_projectCountry == Switzerland)
        return seismZoneSiaCode();
    const CTranslate *t = CTranslate::instance();
    const QStringList texts = {t->seismicVeryLow, t->seismicLow, t->seismicModerate, t->seismicMedium,
                               t->seismicStrong};
    return texts.value(m_seismZone - 1, texts.first());
}

QString DataProject::snowExpositionText() const
{
    const CTranslate *t = CTranslate::instance();
    const QMap<int, QString> texts = {{1, t->siteProtected}, {2, t->siteExposed}};
    return codeOf(m_snowCe, texts, t->siteNormal);
}

QString DataProject::countryName() const
{
    const CTranslate *t = CTranslate::instance();
    if (m_projectCountry == Switzerland)
        return t->countrySwitzerland;
    if (m_projectCountry == OtherCountry)
        return m_projectCountryName.isEmpty() ? t->countryOthers : m_projectCountryName;
    return t->countryFrance;
}

QString DataProject::valueWithUnitText(double value, const QString &unit)
{
    // Exactly zero means unset and shows "---". Example: 1.5 with " m" gives "1.50 m".
    if (value == 0.0)
        return QStringLiteral("---");
    return QString::number(value, 'f', 2) + unit;
}

QStringList DataProject::zoneValueTexts() const
{
    const QString metres = QStringLiteral(" m");
    // The sixteen values come in a fixed order. Measured values read as "---" when zero, and the
    // soil class is shown as its code letter.
    return {m_snowRegion,
            snowExpositionText(),
            valueWithUnitText(m_snowCt, QString()),
            m_windRegion,
            valueWithUnitText(m_windUserQp0, QStringLiteral(" kN/m²")),
            groundCategoryText(),
            obstacleTypeText(),
            valueWithUnitText(m_windLocalAltitude, metres),
            valueWithUnitText(m_windOrographyH, metres),
            valueWithUnitText(m_windOrographyLu, metres),
            valueWithUnitText(m_windOrographyX, metres),
            valueWithUnitText(m_windBuildingHmax, metres),
            seismZoneText(),
            seismImportanceText(),
            soilClassCode(),
            valueWithUnitText(m_seismQHorizontal, QString())};
}

// ---- Analysis project -------------------------------------------------------------------------

void DataProject::setEskolPath(QString path)
{
    m_eskolPath = std::move(path);
    setAnalysisProjectPath(m_eskolPath);
}

void DataProject::setAnalysisProjectPath(const QString &path)
{
    // The path is stored in the host first. Folder, name and file are then derived from it.
    // Example: ".../jobs/house.v2.ext" gives the folder ".../jobs/", the name "house.v2" and the
    // file ".../jobs/house.v2" plus the project extension.
    writeHostAttribute(projectAttributeEskolPath, path);
    const QFileInfo info(path);
    m_analysisProjectFolder = info.absolutePath() + QLatin1Char('/');
    m_analysisProjectName = info.completeBaseName();
    m_analysisProjectFile = m_analysisProjectFolder + m_analysisProjectName + eskolProjectExtension;
    // One level only: nothing is made when the project's folder itself is missing.
    const QFileInfo file(m_analysisProjectFile);
    const QDir folder(file.absolutePath());
    if (folder.exists())
        folder.mkdir(file.completeBaseName().simplified());
}

namespace {

// The path is the host file's folder, then the analysis folder name, then the host file's base
// name with whitespace trimmed and collapsed, plus the project extension.
QString defaultAnalysisPathFor(const QString &hostFile)
{
    const QFileInfo info(hostFile);
    return joinPath(joinPath(info.absolutePath(), eskolProjectFolder),
                    info.completeBaseName().simplified() + eskolProjectExtension);
}

} // namespace

void DataProject::setDefaultAnalysisProjectPath(const QString &hostFile)
{
    m_eskolPath = defaultAnalysisPathFor(hostFile);
}

QString DataProject::defaultAnalysisProjectPath() const
{
    return defaultAnalysisPathFor(m_hostFilePath);
}

void DataProject::ensureProjectFolders() const
{
    // mkpath creates every missing level, unlike setAnalysisProjectPath. Each folder getter below
    // therefore creates the folders as a side effect, even though the getters are const.
    QDir().mkpath(m_analysisProjectFolder);
    QDir().mkpath(m_analysisProjectFolder + m_analysisProjectName);
}

QString DataProject::getAnalysisProjectFolder() const
{
    ensureProjectFolders();
    return m_analysisProjectFolder;
}

QString DataProject::getAnalysisProjectFile() const
{
    ensureProjectFolders();
    return m_analysisProjectFile;
}

QDateTime DataProject::getAnalysisProjectFileTime() const
{
    ensureProjectFolders();
    // Returns an invalid date-time when the project file does not exist yet.
    if (!fileExists(m_analysisProjectFile))
        return QDateTime();
    return QFileInfo(m_analysisProjectFile).lastModified();
}

// ---- Customer identity ------------------------------------------------------------------------

QString DataProject::getCustomerMail() const
{
    // A fresh client is built from the factory on every call. The setters below write the
    // registry, not this client.
    return VLClient(m_hostFactory).getEmail();
}

QString DataProject::getCustomerUser() const
{
    return VLClient(m_hostFactory).getUserName();
}

QString DataProject::getCustomerCompany() const
{
    return VLClient(m_hostFactory).getCompany();
}

bool DataProject::setCustomerMail(const QString &mail)
{
    return writeCustomerValue(registryValueCustomerMail, mail);
}

bool DataProject::setCustomerUser(const QString &user)
{
    return writeCustomerValue(registryValueCustomerUser, user);
}

bool DataProject::setCustomerCompany(const QString &company)
{
    return writeCustomerValue(registryValueCustomerCompany, company);
}

// ---- Reload -----------------------------------------------------------------------------------

void DataProject::reload(QObject *receiver, bool fallback)
{
    readHostProjectData();
    loadFromProjectAttributes();
    // Unlike the constructor, the second request is sent only when the caller asks for the
    // fallback.
    if (!sendRequest(0, receiver) && fallback)
        sendRequest(4, receiver);
}
