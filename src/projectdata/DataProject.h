#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class ZoningReply;

// The record of the building the plug-in works on: its site and the analysis options that steer
// how studies are built. The main window creates one when it is first shown and deletes it when
// it closes; the studies and dialogs read it through its getters.
class DataProject : public QObject
{
    Q_OBJECT

public:
    // Project_Country values.
    enum Country { France = 0, Switzerland = 1, OtherCountry = 2 };

    // The record with its initial values; hostFactory may be null (nothing is read then).
    DataProject(ISyAPI3DControllerFactory *hostFactory, QObject *replyReceiver, bool webEnabled,
                const QString &version);
    ~DataProject() override;

    ISyAPI3DControllerFactory *getHostFactory() const { return m_hostFactory; }
    QString getVersion() const { return m_version; }

    // Site.
    double getAltitude() const { return m_altitude; }
    void setAltitude(double metres) { m_altitude = metres; }
    int getProjectCountry() const { return m_projectCountry; }
    // Stores the name; the country is France for exactly "France", Switzerland for exactly
    // "Switzerland", another country for anything else.
    void setProjectCountryName(const QString &name);

    // Analysis options, derived.
    // Exceptional snow: the option is on and the project is not Swiss.
    bool useExceptionalSnow() const { return m_snow && m_projectCountry != Switzerland; }
    // The number of accompanying variable actions: NbQAcc when limited, else 3.
    int getEffectiveNbQAcc() const { return m_limiteQAcc ? m_nbQAcc : 3; }
    // The combinations are left to the analysis program unless the plug-in generates them.
    bool eskolGeneratesCombinations() const { return !m_generateComb; }

    // Analysis options.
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

    // ---- Zoning service client ------------------------------------------------------------
    // Requests to the zoning service and the handling of its replies (DataProjectZoning.cpp),
    // with the fields they read and write.

    // Posts zoning request type (0 to 4: zoning data, 5: login) when the rules of its type allow,
    // after connecting the receiver's reply slots in place of every earlier connection; true when
    // a request was posted. Nothing at all happens while web requests are disabled.
    bool sendRequest(int type, QObject *receiver);
    // The JSON body of a request type (the login body for 5).
    QString buildRequestJson(int type);
    bool sendLoginRequest(QObject *receiver) { return sendRequest(5, receiver); }
    // The bearer token of the last accepted login; held in memory only.
    const QString &getToken() const { return m_token; }

    // The host site is set, inside the coordinate ranges, and web requests are allowed.
    bool hasValidLocation() const;
    // The customer's e-mail, user name and company are all known.
    bool hasCompleteIdentity() const;

    // Saves the record into the host project after an import (0), a zoning reply (1) or a dialog
    // save (2); false when it asked for a zoning request.
    bool saveToProjectAttributes(int origin, bool locationChanged, bool valuesEdited);
    void setWindGroundCategoryText(const QString &code);

    // The host project's site and identity, as the host reading leaves them.
    double getHostLatitude() const { return m_hostLatitude; }
    double getHostLongitude() const { return m_hostLongitude; }
    double getHostAltitude() const { return m_hostAltitude; }
    void setHostAltitude(double metres) { m_hostAltitude = metres; }
    void setHostLocation(double latitude, double longitude);
    const QString &getHostGuid() const { return m_hostGuid; }
    void setHostGuid(const QString &guid) { m_hostGuid = guid; }
    void setHostAddress(const QString &address, const QString &zipCode, const QString &city,
                        const QString &country);

    // Identity, site and zoning kept with the project.
    QString getProjectName() const { return m_projectName; }
    bool setProjectName(QString name);
    QString getProjectClient() const { return m_projectClient; }
    bool setProjectClient(QString client);
    void setGuid(const QString &guid) { m_guid = guid; }
    double getGpsLatitude() const { return m_gpsLatitude; }
    double getGpsLongitude() const { return m_gpsLongitude; }
    void setGpsPosition(double latitude, double longitude);
    QString getProjectAddress() const { return m_projectAddress; }
    QString getProjectZipCode() const { return m_projectZipCode; }
    QString getProjectCity() const { return m_projectCity; }
    QString getProjectCanton() const { return m_projectCanton; }
    QString getProjectDepartment() const { return m_projectDepartment; }
    QDateTime getDateResult() const { return m_dateResult; }
    void setDateResult(const QDateTime &time) { m_dateResult = time; }
    bool getCreateUser() const { return m_createUser; }
    bool getPremiumcartoUser() const { return m_premiumcartoUser; }
    bool isSnowNotReturned() const { return m_snowError || !m_errorMessage.isEmpty(); }
    bool isWindNotReturned() const { return m_windError || !m_errorMessage.isEmpty(); }
    bool isSeismNotReturned() const { return m_seismError || !m_errorMessage.isEmpty(); }
    QString getErrorMessage() const { return m_errorMessage; }

    QString getSnowRegion() const { return m_snowRegion; }
    void setSnowRegion(QString region) { m_snowRegion = region; }
    double getSnowUserS() const { return m_snowUserS; }
    void setSnowUserS(double value) { m_snowUserS = value; }
    double getSnowUserSa() const { return m_snowUserSa; }
    void setSnowUserSa(double value) { m_snowUserSa = value; }
    double getSnowUserPsi2() const { return m_snowUserPsi2; }
    void setSnowUserPsi2(double value) { m_snowUserPsi2 = value; }
    QString getWindRegion() const { return m_windRegion; }
    void setWindRegion(QString region) { m_windRegion = region; }
    double getWindUserQp0() const { return m_windUserQp0; }
    void setWindUserQp0(double value) { m_windUserQp0 = value; }
    double getWindUserP() const { return m_windUserP; }
    void setWindUserP(double value) { m_windUserP = value; }
    int getWindGroundCategory() const { return m_windGroundCategory; }
    void setWindGroundCategory(int category) { m_windGroundCategory = category; }
    int getWindObstacleType() const { return m_windObstacleType; }
    void setWindObstacleType(int type) { m_windObstacleType = type; }
    double getWindLocalAltitude() const { return m_windLocalAltitude; }
    void setWindLocalAltitude(double metres) { m_windLocalAltitude = metres; }
    double getWindOrographyH() const { return m_windOrographyH; }
    void setWindOrographyH(double metres) { m_windOrographyH = metres; }
    double getWindOrographyLu() const { return m_windOrographyLu; }
    void setWindOrographyLu(double metres) { m_windOrographyLu = metres; }
    double getWindOrographyX() const { return m_windOrographyX; }
    void setWindOrographyX(double metres) { m_windOrographyX = metres; }
    double getWindBuildingHmax() const { return m_windBuildingHmax; }
    void setWindBuildingHmax(double metres) { m_windBuildingHmax = metres; }
    int getSeismZone() const { return m_seismZone; }
    void setSeismZone(int zone) { m_seismZone = zone; }
    int getSeismImportance() const { return m_seismImportance; }
    void setSeismImportance(int importance) { m_seismImportance = importance; }
    int getSeismSoilClass() const { return m_seismSoilClass; }
    void setSeismSoilClass(int soilClass) { m_seismSoilClass = soilClass; }
    double getSeismQHorizontal() const { return m_seismQHorizontal; }
    void setSeismQHorizontal(double q) { m_seismQHorizontal = q; }
    double getSeismUserAccHorizontal() const { return m_seismUserAccHorizontal; }
    void setSeismUserAccHorizontal(double value) { m_seismUserAccHorizontal = value; }
    double getSeismUserAccVertical() const { return m_seismUserAccVertical; }
    void setSeismUserAccVertical(double value) { m_seismUserAccVertical = value; }

signals:
    void replyNivaloKO(int anError);
    void replyNivaloOK(int aTypeOfRequest);

private slots:
    void replyFinish(QNetworkReply *anReply);

private:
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

    QNetworkAccessManager *m_networkManager = nullptr;
    QString m_token;
    QString m_errorMessage;
    bool m_snowError = false;
    bool m_windError = false;
    bool m_seismError = false;
    bool m_createUser = false;
    bool m_premiumcartoUser = false;
    bool m_analysis3DUser = false;
    double m_hostLatitude = 0.0;
    double m_hostLongitude = 0.0;
    double m_hostAltitude = 0.0;
    QString m_hostGuid;
    QString m_hostAddress;
    QString m_hostZipCode;
    QString m_hostCity;
    QString m_hostCountry;
    QDateTime m_dateResult;
    QDateTime m_lastUpdate;
    QString m_projectName;
    QString m_projectClient;
    QString m_guid;
    double m_gpsLatitude = 0.0;
    double m_gpsLongitude = 0.0;
    QString m_projectAddress;
    QString m_projectZipCode;
    QString m_projectCity;
    QString m_projectCanton;
    QString m_projectDepartment;
    QString m_snowRegion = QStringLiteral("A1");
    double m_snowUserS = 0.0;
    double m_snowUserSa = 0.0;
    double m_snowUserPsi2 = 0.0;
    QString m_windRegion = QStringLiteral("1");
    double m_windUserQp0 = 0.0;
    int m_windGroundCategory = 0;
    int m_windObstacleType = 0;
    double m_windLocalAltitude = 0.0;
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
    // ---- end of the zoning service client ---------------------------------------------------

private:
    ISyAPI3DControllerFactory *m_hostFactory;
    bool m_webEnabled;
    QObject *m_replyReceiver;
    QString m_version;
    QString m_hostFilePath;

    double m_altitude = 0.0;
    int m_projectCountry = France;
    QString m_projectCountryName;

    // The analysis options, in their declared order.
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
};
