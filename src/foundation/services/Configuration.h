#pragma once

#include <QMap>
#include <QString>

class ISyAPI3DControllerFactory;

// The plug-in's process-wide settings: its folders, the interface language,
// the window position, the export, backup and log switches, the selection and
// material-link modes, the default material, the host user attributes it
// reserves and the study section last used. Read from the user settings file
// "VantrelSUser.xml" when created, written back by save().
class Configuration
{
public:
    // The user attributes of the plug-in's block.
    static constexpr int blockSize = 20;

    // The instance; created by the first call with a factory and a log file
    // path, null until then. Later calls return it whatever they pass.
    static Configuration *instance(ISyAPI3DControllerFactory *factory = nullptr,
                                   const QString &logFilePath = QString());
    // Deletes the instance; a later instance() call may create a new one.
    static void release();

    virtual ~Configuration();
    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    // Reads the settings file; false (and nothing changed) when it cannot be
    // opened or parsed.
    bool load();
    // Writes the settings file through a temporary file, so that a failed save
    // leaves the previous file intact; names the attribute block in the host
    // when it moved. False when the file could not be written.
    bool save();

    ISyAPI3DControllerFactory *hostFactory() const { return m_hostFactory; }
    const QString &settingsFilePath() const { return m_settingsFilePath; }
    const QString &pluginFolder() const { return m_pluginFolder; }
    const QString &userFolder() const { return m_userFolder; }
    const QString &legacyFolder() const { return m_legacyFolder; }
    // The plug-in module in the plug-in folder (it carries the version resource).
    QString pluginDllPath() const;

    const QString &language() const { return m_language; }
    // An empty code takes the host's language; a code without translation "en".
    void setLanguage(const QString &code);
    bool followHostLanguage() const { return m_followHostLanguage; }
    void setFollowHostLanguage(bool follow) { m_followHostLanguage = follow; }
    // The host's language code (cut before "_"), "en" when it has no translation.
    QString hostLanguage() const;
    // The string-table block of a version resource for the current language.
    QString versionInfoLanguageBlock() const;

    int windowLeft() const { return m_windowLeft; }
    void setWindowLeft(int left) { m_windowLeft = left; }
    int windowTop() const { return m_windowTop; }
    void setWindowTop(int top) { m_windowTop = top; }
    bool studySectionsOffered() const { return m_studySectionsOffered; }
    // The installed analysis program is 6.0.7.0 or newer.
    bool analysisVersionSupported() const { return studySectionsOffered(); }
    const QString &lastSection() const { return m_lastSection; }
    void setLastSection(const QString &section) { m_lastSection = section; }

    bool autoSave3D() const { return m_autoSave3D; }
    void setAutoSave3D(bool on) { m_autoSave3D = on; }
    bool autoSaveProject() const { return m_autoSaveProject; }
    void setAutoSaveProject(bool on) { m_autoSaveProject = on; }
    bool autoScene() const { return m_autoScene; }
    void setAutoScene(bool on) { m_autoScene = on; }
    bool autoSaveStudy() const { return m_autoSaveStudy; }
    void setAutoSaveStudy(bool on) { m_autoSaveStudy = on; }

    bool logEnabled() const { return m_logEnabled; }
    // Switching the log off also switches the advanced log off.
    void setLogEnabled(bool on);
    bool advancedLog() const { return m_advancedLog; }
    // Only takes effect while the log is on.
    void setAdvancedLog(bool on);

    int selectionType() const { return m_selectionType; }
    void setSelectionType(int type) { m_selectionType = type; }
    int linkMaterialMode() const { return m_linkMaterialMode; }
    void setLinkMaterialMode(int mode) { m_linkMaterialMode = mode; }
    const QString &defaultMaterial() const { return m_defaultMaterial; }
    void setDefaultMaterial(const QString &material) { m_defaultMaterial = material; }
    bool exportBtl() const { return m_exportBtl; }
    void setExportBtl(bool on) { m_exportBtl = on; }
    bool exportXEskol() const { return m_exportXEskol; }
    void setExportXEskol(bool on) { m_exportXEskol = on; }
    bool menuTestVisible() const { return m_menuTestVisible; }

    // The first host user attribute of the plug-in's block (0 = not chosen) and
    // the attributes the plug-in names in it.
    int sceneAttribute() const { return m_sceneAttribute; }
    void setSceneAttribute(int number) { m_sceneAttribute = number; }
    int connectAttribute() const { return m_sceneAttribute + 1; }
    int id3DAttribute() const { return m_sceneAttribute + 2; }
    int exportIdAttribute() const { return m_sceneAttribute + 3; }
    int phAttribute(int i) const { return m_sceneAttribute + 5 + i; }
    int pvAttribute(int i) const { return m_sceneAttribute + 10 + i; }
    int ptAttribute(int i) const { return m_sceneAttribute + 15 + i; }

    // The names of the host's user attributes: 1 to 10 always, higher numbers
    // only when named. Filled once per process and kept from then on.
    QMap<int, QString> userAttributeNames() const;
    // Forgets the kept names (for tests that change the host between instances).
    static void clearUserAttributeNameCache();

private:
    Configuration(ISyAPI3DControllerFactory *factory, const QString &logFilePath);

    void readKey(const QString &key, const QString &value);
    QString languageOrEnglish(const QString &code) const;
    int chooseFreeBlock() const;
    void claimBlock();
    void nameBlock(int start, bool defaultNames) const;

    ISyAPI3DControllerFactory *m_hostFactory = nullptr;
    QString m_settingsFilePath;
    QString m_pluginFolder;
    QString m_userFolder;
    QString m_legacyFolder;
    QString m_language;
    bool m_followHostLanguage = true;
    int m_windowLeft = -1;
    int m_windowTop = -1;
    bool m_studySectionsOffered = true;
    QString m_lastSection;
    bool m_autoSave3D = false;
    bool m_autoSaveProject = true;
    bool m_autoScene = true;
    int m_sceneAttribute = 0;
    int m_claimedBlock = 0;
    bool m_logEnabled = false;
    bool m_advancedLog = false;
    bool m_autoSaveStudy = true;
    int m_selectionType = 3;
    int m_linkMaterialMode = 2;
    QString m_defaultMaterial;
    bool m_exportBtl = false;
    bool m_exportXEskol = false;
    bool m_menuTestVisible = false;
};

// True when the translation resource ":/Translations/" + name exists.
bool hasTranslation(const QString &name);

// The string-table block of a version resource for a language code.
QString versionInfoLanguageBlock(const QString &language);

// One value ("FileDescription", "LegalCopyright", "CompanyName", ...) of a
// file's version resource, from the string table of the interface language;
// empty when the resource, the block or the value is missing.
QString readVersionInfoString(const QString &path, const QString &key);
