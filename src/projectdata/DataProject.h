#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QObject>
#include <QString>
#include <QStringList>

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

    // Analysis project: the folder (with its closing "/"), the base name and the file
    // "<folder><name>.eskol6" of the path given last.
    void setAnalysisProjectPath(const QString &path);
    QString getAnalysisProjectFolder() const { return m_analysisProjectFolder; }
    QString getAnalysisProjectName() const { return m_analysisProjectName; }
    QString getAnalysisProjectFile() const { return m_analysisProjectFile; }

    // The connector parts of the open project: the list kept under the key that the project's
    // CONNECTION_LINK value names; empty for "_AUTO" (the default) or a list starting "NONE".
    static QStringList readConnectionLinks(ISyAPI3DControllerFactory *hostFactory);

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

private:
    ISyAPI3DControllerFactory *m_hostFactory;
    bool m_webEnabled;
    QObject *m_replyReceiver;
    QString m_version;
    QString m_hostFilePath;
    QString m_analysisProjectFolder;
    QString m_analysisProjectName;
    QString m_analysisProjectFile;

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
