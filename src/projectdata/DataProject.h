#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QNetworkAccessManager;
class QNetworkReply;
class ZoningReply;

// The record of the building the plug-in works on: its identity, its site, its Eurocode zoning
// and the analysis options that steer how studies are built, with the paths of the analysis
// project that belongs to the open host model. Everything is kept in the host project (texts
// under "VX_" and "ESKOL_" keys); the user's option defaults live in "VantrelAUser.xml". The
// main window creates one when it is first shown and deletes it when it closes; the studies and
// dialogs read and change it through its getters and setters.
class DataProject : public QObject
{
    Q_OBJECT

public:
    // Project_Country values.
    enum Country { France = 0, Switzerland = 1, OtherCountry = 2 };
    // Where a save of the project data comes from.
    enum SaveOrigin { SaveAfterImport = 0, SaveAfterZoningReply = 1, SaveFromDialog = 2 };

    // Reads the record from the host project, its analysis options from the user's defaults and
    // the project, and asks for the zoning of the site. hostFactory may be null: nothing is read
    // from a host then.
    DataProject(ISyAPI3DControllerFactory *hostFactory, QObject *replyReceiver, bool webEnabled,
                const QString &version);
    ~DataProject() override;

    ISyAPI3DControllerFactory *getHostFactory() const { return m_hostFactory; }
    QString getVersion() const { return m_version; }

    // ---- Identity -------------------------------------------------------------------------
    QString getProjectName() const { return m_projectName; }
    // True when the name changed.
    bool setProjectName(QString name);
    QString getProjectClient() const { return m_projectClient; }
    // True when the client changed.
    bool setProjectClient(QString client);
    // Today when no valid date was set (kept from then on).
    QDate getProjectDate();
    void setProjectDate(const QDate &date) { m_projectDate = date; }
    // The host's comments when none were set (kept from then on).
    QString getProjectComments();
    void setProjectComments(QString comments) { m_projectComments = std::move(comments); }
    int getProjectDuration() const { return m_projectDuration; }
    void setProjectDuration(int years) { m_projectDuration = years; }
    QDateTime getDateResult() const { return m_dateResult; }

    bool getProjectNameLink() const { return m_projectNameLink; }
    void setProjectNameLink(bool linked) { m_projectNameLink = linked; }
    bool getProjectClientLink() const { return m_projectClientLink; }
    void setProjectClientLink(bool linked) { m_projectClientLink = linked; }
    bool getProjectCommentsLink() const { return m_projectCommentsLink; }
    void setProjectCommentsLink(bool linked) { m_projectCommentsLink = linked; }
    bool getAltitudeLink() const { return m_altitudeLink; }
    void setAltitudeLink(bool linked) { m_altitudeLink = linked; }

    // ---- The host project's own values ----------------------------------------------------
    QString getHostGuid() const { return m_hostGuid; }
    double getHostLatitude() const { return m_hostLatitude; }
    double getHostLongitude() const { return m_hostLongitude; }
    double getHostAltitude() const { return m_hostAltitude; }
    void setHostAltitude(double metres) { m_hostAltitude = metres; }
    void setHostProjectName(QString name) { m_hostProjectName = std::move(name); }
    void setHostClient(QString client) { m_hostClient = std::move(client); }
    void setHostComments(QString comments) { m_hostComments = std::move(comments); }

    // ---- Site -----------------------------------------------------------------------------
    double getGpsLatitude() const { return m_gpsLatitude; }
    double getGpsLongitude() const { return m_gpsLongitude; }

    double getAltitude() const { return m_altitude; }
    void setAltitude(double metres) { m_altitude = metres; }
    QString getProjectAddress() const { return m_projectAddress; }
    QString getProjectZipCode() const { return m_projectZipCode; }
    QString getProjectCity() const { return m_projectCity; }
    QString getProjectCanton() const { return m_projectCanton; }
    QString getProjectDepartment() const { return m_projectDepartment; }
    int getProjectCountry() const { return m_projectCountry; }
    // Stores the name; the country is France for exactly "France", Switzerland for exactly
    // "Switzerland", another country for anything else.
    void setProjectCountryName(QString name);
    // Takes the country of a code ("T_FRANCE", "T_SWISS_SIA", "T_NOCOUNTRY"); a change of
    // country takes the position given and clears the address (true then). A Swiss project
    // keeps its country for "T_NOCOUNTRY".
    bool applyCountryCode(const QString &code, double latitude, double longitude);

    // ---- Snow -----------------------------------------------------------------------------
    QString getSnowRegion() const { return m_snowRegion; }
    void setSnowRegion(QString region) { m_snowRegion = std::move(region); }
    // 1 for the translated "Protected site", 2 for the translated "Exposed site", else 0.
    void setSnowCeText(const QString &text);
    double getSnowCt() const { return m_snowCt; }
    void setSnowCt(double ct) { m_snowCt = ct; }
    double getSnowUserS() const { return m_snowUserS; }
    void setSnowUserS(double load) { m_snowUserS = load; }
    double getSnowUserSa() const { return m_snowUserSa; }
    void setSnowUserSa(double load) { m_snowUserSa = load; }
    double getSnowUserPsi2() const { return m_snowUserPsi2; }
    void setSnowUserPsi2(double fraction) { m_snowUserPsi2 = fraction; }

    // ---- Wind -----------------------------------------------------------------------------
    QString getWindRegion() const { return m_windRegion; }
    void setWindRegion(QString region) { m_windRegion = std::move(region); }
    double getWindUserQp0() const { return m_windUserQp0; }
    void setWindUserQp0(double pressure) { m_windUserQp0 = pressure; }
    void setWindGroundCategory(int category) { m_windGroundCategory = category; }
    // From a terrain category text of the country's list; 13 (Swiss) or 8 when not found.
    void setWindGroundCategoryText(const QString &text);
    int getWindObstacleType() const { return m_windObstacleType; }
    void setWindObstacleType(int type) { m_windObstacleType = type; }
    double getWindLocalAltitude() const { return m_windLocalAltitude; }
    void setWindLocalAltitude(double metres) { m_windLocalAltitude = metres; }
    double getWindOrographyCoef() const { return m_windOrographyCoef; }
    double getWindOrographyH() const { return m_windOrographyH; }
    void setWindOrographyH(double metres) { m_windOrographyH = metres; }
    double getWindOrographyLu() const { return m_windOrographyLu; }
    void setWindOrographyLu(double metres) { m_windOrographyLu = metres; }
    double getWindOrographyX() const { return m_windOrographyX; }
    void setWindOrographyX(double metres) { m_windOrographyX = metres; }
    double getWindUserP() const { return m_windUserP; }
    void setWindUserP(double pressure) { m_windUserP = pressure; }
    double getWindBuildingHmax() const { return m_windBuildingHmax; }
    void setWindBuildingHmax(double metres) { m_windBuildingHmax = metres; }

    // ---- Seism ----------------------------------------------------------------------------
    int getSeismZone() const { return m_seismZone; }
    void setSeismZone(int zone) { m_seismZone = zone; }
    int getSeismImportance() const { return m_seismImportance; }
    void setSeismImportance(int importance) { m_seismImportance = importance; }
    // "I" 1 ... "IV" 4, any other text 2.
    void setSeismImportanceCode(const QString &code);
    int getSeismSoilClass() const { return m_seismSoilClass; }
    void setSeismSoilClass(int soilClass) { m_seismSoilClass = soilClass; }
    // "A" 1 ... "E" 5, any other text 1.
    void setSeismSoilClassCode(const QString &code);
    double getSeismQHorizontal() const { return m_seismQHorizontal; }
    void setSeismQHorizontal(double q) { m_seismQHorizontal = q; }
    double getSeismUserAccHorizontal() const { return m_seismUserAccHorizontal; }
    void setSeismUserAccHorizontal(double acceleration) { m_seismUserAccHorizontal = acceleration; }
    double getSeismUserAccVertical() const { return m_seismUserAccVertical; }
    void setSeismUserAccVertical(double acceleration) { m_seismUserAccVertical = acceleration; }

    // ---- Zoning reply ---------------------------------------------------------------------
    bool getCreateUser() const { return m_createUser; }
    bool getPremiumcartoUser() const { return m_premiumcartoUser; }
    const QString &getToken() const { return m_token; }
    // The error message of the last zoning reply.
    QString errorMessage() const { return m_errorMessage; }
    QString getErrorMessage() const { return errorMessage(); }
    bool isSnowNotReturned() const { return m_snowError || !m_errorMessage.isEmpty(); }
    bool isWindNotReturned() const { return m_windError || !m_errorMessage.isEmpty(); }
    bool isSeismNotReturned() const { return m_seismError || !m_errorMessage.isEmpty(); }
    // The host site is set, within range, and web requests are allowed.
    bool hasValidLocation() const;
    // Address, zip code, city and country, with the zones for France and Switzerland.
    QString climaticSummaryText() const;

    // ---- Codes (never translated) ---------------------------------------------------------
    QString groundCategoryCode() const;
    QString obstacleTypeCode() const;
    QString seismicClassCode() const;
    QString soilClassCode() const;
    QString snowSiteCode() const;
    QString countryCode() const;
    QString seismZoneSiaCode() const;
    QString windRegionSiaCode() const;

    // ---- Texts (translated) ---------------------------------------------------------------
    QString groundCategoryText() const;
    QString obstacleTypeText() const;
    QString seismImportanceText() const;
    QString seismZoneText() const;
    QString snowExpositionText() const;
    QString countryName() const;
    // Two decimals and the unit, "---" for 0.
    static QString valueWithUnitText(double value, const QString &unit);
    // The texts of the sixteen exported zone values, in the order of zoneExportRows() (qp0 in
    // kN/m², lengths in metres).
    QStringList zoneValueTexts() const;

    // ---- Analysis project -----------------------------------------------------------------
    QString getEskolPath() const { return m_eskolPath; }
    void setEskolPath(QString path);
    // Stores the path as ESKOL_PATH and derives the folder, name and file of the analysis
    // project from it (the stored eskolPath stays).
    void setAnalysisProjectPath(const QString &path);
    // eskolPath := the default path beside that host model file.
    void setDefaultAnalysisProjectPath(const QString &hostFile);
    // "Calcul statique/<simplified base name>.eskol6" beside the open host model.
    QString defaultAnalysisProjectPath() const;
    // Creates the analysis project folder and its sub-folder named after the project.
    void ensureProjectFolders() const;
    QString getAnalysisProjectFolder() const;
    QString getAnalysisProjectName() const { return m_analysisProjectName; }
    QString getAnalysisProjectFile() const;
    // Last change of the analysis project file; invalid when it does not exist.
    QDateTime getAnalysisProjectFileTime() const;

    // ---- Customer identity kept in the host's start-program registry key ------------------
    // Read afresh each time; the e-mail in lower case.
    QString getCustomerMail() const;
    QString getCustomerUser() const;
    QString getCustomerCompany() const;
    // True when the value differed and was written.
    bool setCustomerMail(const QString &mail);
    bool setCustomerUser(const QString &user);
    bool setCustomerCompany(const QString &company);

    // ---- Host project data ----------------------------------------------------------------
    // Typed values of host project data: the default when the stored text is empty (and, for
    // numbers, when it is no number); bools are true exactly for "True".
    QString readAttributeString(const QString &key, const QString &defaultValue) const;
    int readAttributeInt(const QString &key, int defaultValue) const;
    double readAttributeDouble(const QString &key, double defaultValue) const;
    bool readAttributeBool(const QString &key, bool defaultValue) const;
    QDate readAttributeDate(const QString &key, const QDate &defaultValue) const;
    QDateTime readAttributeDateTime(const QString &key, const QDateTime &defaultValue) const;
    void writeHostAttribute(const QString &key, const QString &text) const;
    void writeHostAttributeInt(const QString &key, int value) const;
    // General format with 15 significant digits.
    void writeHostAttributeDouble(const QString &key, double value) const;
    void writeHostAttributeBool(const QString &key, bool value) const;
    void writeHostAttributeDate(const QString &key, const QDate &value) const;
    void writeHostAttributeDateTime(const QString &key, const QDateTime &value) const;

    // Writes the zone values into the host project user attributes that the zoning-export
    // settings name, when the export is switched on there.
    void exportZoneValues() const;
    // Refreshes the host-side values; true when the host's latitude or longitude changed.
    bool readHostProjectData();
    // Fills identity, site and zoning from the "VX_" keys (after readHostProjectData).
    void loadFromProjectAttributes();
    // Writes the record into the host project, pushes the linked values to the host, exports
    // the zone values when the user asked for it and asks for a zoning request where the origin
    // calls for one. False when it asked for a request.
    bool saveToProjectAttributes(int origin, bool locationChanged, bool valuesEdited);
    // The analysis project path of the legacy data file beside the host model, or the default.
    void initAnalysisProjectPath();
    // Reads "CurrentEskolProject" of the legacy data file into eskolPath; true when that names
    // an existing file.
    bool readLegacyDataFile();
    // Re-reads the host project and the stored data, then asks for the zoning (request type 0,
    // or 4 with the fallback when type 0 went out).
    void reload(QObject *receiver, bool fallback);

    // ---- Analysis options -----------------------------------------------------------------
    QString getLoadCase() const { return m_loadCase; }
    // An existing file, else the product key "Vantrel"; written to ESKOL_INIT at once.
    void setLoadCase(const QString &path);
    // The user's defaults, the parts-connection defaults and (when readFromHost) the project's
    // own options; a project without ESKOL_INIT is given every option at once.
    void loadAnalysisOptions(bool readFromHost);
    void saveAnalysisOptions() const;
    void loadUserDefaults();
    // False when the defaults file could not be written.
    bool saveUserDefaults() const;
    // The text of one option in the defaults file; empty when it or the file is missing.
    QString readUserDefault(const QString &name) const;
    // The defaults file in the user's plug-in folder, provisioned from its template.
    QString userDefaultsFilePath() const;

    // Exceptional snow: the option is on and the project is not Swiss.
    bool useExceptionalSnow() const { return m_snow && m_projectCountry != Switzerland; }
    // The number of accompanying variable actions: NbQAcc when limited, else 3.
    int getEffectiveNbQAcc() const { return m_limiteQAcc ? m_nbQAcc : 3; }
    // The combinations are left to the analysis program unless the plug-in generates them.
    bool eskolGeneratesCombinations() const { return !m_generateComb; }

    void setSnow(bool on) { m_snow = on; }
    bool getSnowR() const { return m_snowR; }
    void setSnowR(bool on) { m_snowR = on; }
    bool getExploitH() const { return m_exploitH; }
    void setExploitH(bool on) { m_exploitH = on; }
    bool getEluFire() const { return m_eluFire; }
    void setEluFire(bool on) { m_eluFire = on; }
    bool getEluSism() const { return m_eluSism; }
    void setEluSism(bool on) { m_eluSism = on; }
    bool getElsCr() const { return m_elsCr; }
    void setElsCr(bool on) { m_elsCr = on; }
    bool getGenerateComb() const { return m_generateComb; }
    void setGenerateComb(bool on) { m_generateComb = on; }
    bool getHandWandS() const { return m_handWandS; }
    void setHandWandS(bool on) { m_handWandS = on; }
    bool getLimiteQAcc() const { return m_limiteQAcc; }
    void setLimiteQAcc(bool on) { m_limiteQAcc = on; }
    void setNbQAcc(int count) { m_nbQAcc = count; }
    bool getExportBrut() const { return m_exportBrut; }
    void setExportBrut(bool on) { m_exportBrut = on; }
    bool getDeletePF() const { return m_deletePF; }
    void setDeletePF(bool on) { m_deletePF = on; }
    int getMinPF() const { return m_minPF; }
    void setMinPF(int millimetres) { m_minPF = millimetres; }
    bool getCanonique() const { return m_canonique; }
    void setCanonique(bool on) { m_canonique = on; }
    int getMaxSpace() const { return m_maxSpace; }
    void setMaxSpace(int millimetres) { m_maxSpace = millimetres; }
    bool getCheckVolume() const { return m_checkVolume; }
    void setCheckVolume(bool on) { m_checkVolume = on; }
    int getMinVol() const { return m_minVol; }
    void setMinVol(int n) { m_minVol = n; }
    bool getRelax() const { return m_relax; }
    void setRelax(bool on) { m_relax = on; }
    bool getDeadLoad() const { return m_deadLoad; }
    void setDeadLoad(bool on) { m_deadLoad = on; }
    bool getSurface() const { return m_surface; }
    void setSurface(bool on) { m_surface = on; }
    bool getEnvelop() const { return m_envelop; }
    void setEnvelop(bool on) { m_envelop = on; }
    bool getAutoSupport() const { return m_autoSupport; }
    void setAutoSupport(bool on) { m_autoSupport = on; }
    bool getNotRegular() const { return m_notRegular; }
    void setNotRegular(bool on) { m_notRegular = on; }
    bool getWarningUser() const { return m_warningUser; }
    void setWarningUser(bool on) { m_warningUser = on; }
    bool getManageRoof() const { return m_manageRoof; }
    void setManageRoof(bool on) { m_manageRoof = on; }

    // ---- Parts-connection rules -----------------------------------------------------------
    const QStringList &getConnectorParts() const { return m_connectorParts; }
    void setConnectorParts(const QStringList &parts) { m_connectorParts = parts; }
    const QMap<QString, QStringList> &getPartLinkMap() const { return m_partLinkMap; }
    // The connector parts of the open project; "ALL" stands for every part the rules were
    // saved with.
    static QStringList readConnectionLinks(ISyAPI3DControllerFactory *hostFactory);
    // For every selected part, the parts it may connect with.
    static QMap<QString, QStringList> readPartLinkMap(ISyAPI3DControllerFactory *hostFactory);
    // The user's defaults file "PartsConnector.xml"; a missing or malformed file changes nothing.
    static void loadPartsConnector(ISyAPI3DControllerFactory *hostFactory,
                                   QMap<QString, QStringList> &partLinkMap, QStringList &connectorParts);
    // False when the file could not be written.
    static bool savePartsConnector(ISyAPI3DControllerFactory *hostFactory,
                                   const QMap<QString, QStringList> &partLinkMap,
                                   const QStringList &connectorParts);
    static QString partsConnectorFilePath(ISyAPI3DControllerFactory *hostFactory);

    // ---- General hypotheses written by the analysis program -------------------------------
    // Copies the file's values into the record, saves it and deletes the file; false (record
    // and file untouched) when web requests are off or the file cannot be read.
    bool importFromAnalysisXml(const QString &file);
    // The text of the first element named key in the root's PropTable elements; null when the
    // file cannot be read, empty when nothing matches.
    static QString readPropTableValue(const QString &file, const QString &key);

    // ---- Zoning requests ------------------------------------------------------------------
    // Decides, connects the receiver's slots and posts; true when a request was posted.
    bool sendRequest(int aTypeOfRequest, QObject *receiver);
    QString buildRequestJson(int aTypeOfRequest);
    bool sendLoginRequest(QObject *receiver);
    // The customer's e-mail, user name and company are all known.
    bool hasCompleteIdentity() const;

    // The site and stored values the requests compare, as the host reading and the import set
    // them; set directly by the tests of the zoning client.
    void setHostLocation(double latitude, double longitude);
    void setHostGuid(const QString &guid) { m_hostGuid = guid; }
    void setHostAddress(const QString &address, const QString &zipCode, const QString &city,
                        const QString &country);
    void setGuid(const QString &guid) { m_guid = guid; }
    void setGpsPosition(double latitude, double longitude);
    void setDateResult(const QDateTime &time) { m_dateResult = time; }
    int getWindGroundCategory() const { return m_windGroundCategory; }

signals:
    void replyNivaloKO(int anError);
    void replyNivaloOK(int aTypeOfRequest);

private slots:
    void replyFinish(QNetworkReply *anReply);

private:
    // The zoning client (DataProjectZoning.cpp).
    enum class Decision { Send, Unchanged, Withheld, UnknownType };
    Decision decide(int type);
    void connectReceiver(int type, QObject *receiver);
    void postRequest(int type, const QByteArray &body);
    void readLogin(const ZoningReply &reply);
    void readAcceptedZoning(const ZoningReply &reply);
    void readRefusedZoning(const ZoningReply &reply);
    void readUnrecognisedReply(const ZoningReply &reply);
    void applyAcceptedMembers(const ZoningReply &reply);
    void applySwissZoning(const ZoningReply &reply);
    void takeHostAddress();
    void resetZoning();
    void readReplyTime(const ZoningReply &reply);

    struct StoredField;
    struct OptionField;
    struct AnalysisImport;
    // The "VX_" keys after the identity and link keys, in the order they are written.
    static const QVector<StoredField> &storedFields();
    // The analysis options after LoadCase, in their declared order.
    static const QVector<OptionField> &optionFields();

    ISyAPI3DUtilityController *utility() const;
    void readStoredFields();
    void writeIdentityKeys() const;
    void pushLinkedValuesToHost() const;
    void writeStoredFields() const;
    void updateResultTime(int origin, bool locationChanged, bool valuesEdited);
    bool requestAfterSave(int origin, bool locationChanged, bool valuesEdited);
    void moveHostSiteToStoredSite();
    void readOptionsFromHost();
    void setOptionFromText(const QString &name, const QString &text);
    void applyAnalysisValue(const QString &key, const QString &value, AnalysisImport &import);
    bool applyFrenchZones(const AnalysisImport &import);
    void applySwissZones(const AnalysisImport &import);
    void clearAddress();

    ISyAPI3DControllerFactory *m_hostFactory;
    QNetworkAccessManager *m_networkManager = nullptr;
    bool m_webEnabled;
    QString m_requestTemplate;
    QString m_loginTemplate;
    QString m_errorMessage;
    bool m_snowError = false;
    bool m_windError = false;
    bool m_seismError = false;
    bool m_createUser = false;
    bool m_premiumcartoUser = false;
    bool m_analysis3DUser = false;
    QObject *m_replyReceiver;
    QString m_legacyDataFilePath;
    QString m_eskolPath;
    QString m_analysisProjectFolder;
    QString m_analysisProjectName;
    QString m_analysisProjectFile;
    QString m_version;
    QString m_hostFilePath;
    QString m_token;
    QString m_hostProjectName;
    QString m_hostClient;
    QString m_hostGuid;
    QString m_hostComments;
    QString m_hostAddress;
    QString m_hostZipCode;
    QString m_hostCity;
    QString m_hostCountry;
    double m_hostLatitude = 0.0;
    double m_hostLongitude = 0.0;
    double m_hostAltitude = 0.0;
    QDateTime m_dateResult;
    QDateTime m_lastUpdate;
    bool m_projectNameLink = true;
    bool m_projectClientLink = true;
    bool m_projectCommentsLink = true;
    bool m_altitudeLink = true;
    QString m_projectName;
    QString m_projectClient;
    QDate m_projectDate;
    QString m_projectComments;
    QString m_guid;
    double m_gpsLatitude = 0.0;
    double m_gpsLongitude = 0.0;
    double m_altitude = 0.0;
    QString m_projectAddress;
    QString m_projectZipCode;
    QString m_projectCity;
    QString m_projectCanton;
    QString m_projectDepartment;
    int m_projectCountry = France;
    QString m_projectCountryName;
    int m_projectDuration = 50;
    QString m_snowRegion = QStringLiteral("A1");
    int m_snowCe = 0;
    double m_snowCt = 1.0;
    double m_snowUserS = 0.0;
    double m_snowUserSa = 0.0;
    double m_snowUserPsi2 = 0.0;
    QString m_windRegion = QStringLiteral("1");
    double m_windUserQp0 = 0.0;
    int m_windGroundCategory = 0;
    int m_windObstacleType = 0;
    double m_windLocalAltitude = 0.0;
    double m_windOrographyCoef = 1.0;
    double m_windOrographyH = 0.0;
    double m_windOrographyLu = 0.0;
    double m_windOrographyX = 0.0;
    double m_windUserP = 0.0;
    double m_windBuildingHmax = 5.0;
    int m_seismZone = 0;
    int m_seismImportance = 1;
    int m_seismSoilClass = 1;
    double m_seismQHorizontal = 3.0;
    double m_seismUserAccHorizontal = 0.0;
    double m_seismUserAccVertical = 0.0;

    // The analysis options, in their declared order.
    QString m_loadCase = QStringLiteral("Vantrel");
    bool m_snow = false;
    bool m_snowR = false;
    bool m_exploitH = false;
    bool m_eluFire = false;
    bool m_eluSism = false;
    bool m_elsCr = false;
    bool m_generateComb = false;
    bool m_handWandS = false;
    bool m_limiteQAcc = true;
    int m_nbQAcc = 1;
    bool m_exportBrut = true;
    bool m_deletePF = true;
    int m_minPF = 150;
    bool m_canonique = true;
    int m_maxSpace = 150;
    bool m_checkVolume = false;
    int m_minVol = 100;
    bool m_relax = true;
    bool m_deadLoad = true;
    bool m_surface = false;
    bool m_envelop = false;
    bool m_autoSupport = false;
    bool m_notRegular = false;
    bool m_warningUser = true;
    bool m_manageRoof = false;

    QMap<QString, QStringList> m_partLinkMap;
    QStringList m_connectorParts;
};
