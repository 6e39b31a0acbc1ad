/*
 * Holds the plug-in's user settings as one process-wide instance, created by instance() once a
 * factory and a log path are known, and removed by release(). The constructor finds the folders
 * and provisions the per-user settings file. It loads the file key by key, fills in the language
 * from the registry or the host, and gates study sections on the installed analysis version. The
 * instance also owns a block of host user attributes that the plug-in names. load finds or chooses
 * that block and names it, and save moves the names after the file is written when the block
 * changed.
 */
#include "foundation/services/Configuration.h"

#include "foundation/vocabulary/FileNames.h"

#include "foundation/services/AnalysisProgram.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/FoundationLogging.h"
#include "foundation/host/HostText.h"
#include "foundation/services/KeyElementWriters.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/TextFormats.h"
#include "foundation/services/VersionNumber.h"
#include "syapi3d/SyAPI3D.h"
#include "windows/FileVersionResource.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include "foundation/services/XmlDocument.h"
#include <QFile>
#include <QPair>
#include <QVector>

namespace {

Configuration *g_instance = nullptr;
// Filled on first use by userAttributeNames and kept across instances until
// clearUserAttributeNameCache empties it.
QMap<int, QString> g_userAttributeNames;

const QLatin1String kTranslationPrefix(":/Translations/");
const QLatin1String kEnglish("en");
const QLatin1String kFrench("fr");
const QLatin1String kLegacySubFolder("Configuration/");
const QLatin1String kSettingsFolder("Settings");
const QLatin1String kGateVersion("6.0.7.0");
const QLatin1String kDefaultSection("Nivalo");
const QLatin1String kDefaultMaterial("C22");
const QLatin1String kNewLine("new (Configuration)");
const QLatin1String kDeleteLine("delete (Configuration)");

// Host user attributes are searched below this number only.
constexpr int kLastAttributeNumber = 999;
// The first attribute a free block may start at; 1 to 10 are the host's own.
constexpr int kFirstFreeAttribute = 11;

// The name the host gives an attribute nobody named, in a language.
QString defaultAttributeName(int number, const QString &language)
{
    // Any language but French gets the English form: attribute 16 is User16, or Utilisateur16 in
    // French.
    return (language == kFrench ? QStringLiteral("Utilisateur") : QStringLiteral("User")) + QString::number(number);
}

// A block may start at a number the plug-in may claim, its twenty numbers below the last
// attribute number searched; anything else reads as no block chosen.
bool isBlockStart(int number)
{
    return number >= kFirstFreeAttribute && number <= kLastAttributeNumber - Configuration::blockSize;
}

int toInt(const QString &text)
{
    return text.trimmed().toInt();
}

// Offsets in the block of the attributes the plug-in names, with their names.
QVector<QPair<int, QString>> blockNames()
{
    // Offsets not listed, such as 4 and 6 to 9, are never renamed. With the block at 11, attribute
    // 16 takes the first PH name.
    return {{0, userAttributeScene},
            {1, userAttributeConnect},
            {2, userAttribute3DId},
            {3, userAttributeExportId},
            {5, userAttributePHPrefix + QLatin1Char('0')},
            {10, userAttributePVPrefix + QLatin1Char('0')},
            {11, userAttributePVPrefix + QLatin1Char('1')},
            {15, userAttributePTPrefix + QLatin1Char('0')},
            {16, userAttributePTPrefix + QLatin1Char('1')}};
}

bool writeDocument(const QString &path, const XmlDocument &document)
{
    QString error;
    if (saveLatin1XmlFile(path, document, 1, &error))
        return true;
    qCDebug(lcFoundation).noquote() << "Configuration::save: settings not written," << error;
    return false;
}

} // namespace

Configuration *Configuration::instance(ISyAPI3DControllerFactory *factory, const QString &logFilePath)
{
    // Only the first call with a factory and a non-empty log path creates the instance. Other
    // calls return what exists, which may be null.
    if (!g_instance && factory && !logFilePath.isEmpty())
        g_instance = new Configuration(factory, logFilePath);
    return g_instance;
}

void Configuration::release()
{
    if (!g_instance)
        return;
    writeLog(kDeleteLine, g_instance);
    delete g_instance;
    g_instance = nullptr;
}

Configuration::Configuration(ISyAPI3DControllerFactory *factory, const QString &logFilePath)
    : m_hostFactory(factory), m_lastSection(kDefaultSection), m_defaultMaterial(kDefaultMaterial)
{
    m_pluginFolder = pluginInstallFolder(factory, productName);
    m_userFolder = userPluginFolder(factory, productName);
    m_legacyFolder = m_pluginFolder + kLegacySubFolder;
    // The settings folder is made before provisionUserFile places the settings file in it, and
    // load reads that file right after.
    QDir().mkpath(joinPath(m_userFolder, kSettingsFolder));
    m_settingsFilePath = provisionUserFile(m_userFolder, userSettingsBaseName,
                                           m_legacyFolder + userSettingsFileName, false);
    load();
    // An empty language here means the file had no language key or could not be read, because an
    // empty key already yields the host language. The registry value then applies, and the plug-in
    // follows the host language.
    if (m_language.isEmpty()) {
        const RegistryStore settings(registryKeySettings);
        m_language = settings.stringValue(registryValueLanguage);
        m_followHostLanguage = true;
        m_menuTestVisible = settings.value(registryValueMenuTest, false).toBool();
    }
    if (m_language.isEmpty())
        m_language = hostLanguage();
    if (installedAnalysisVersion() < VersionNumber::parse(kGateVersion))
        m_studySectionsOffered = false;
    writeLog(kNewLine, this, true, m_logEnabled, m_advancedLog, logFilePath);
}

Configuration::~Configuration() = default;

bool Configuration::load()
{
    XmlDocument document;
    QString error;
    // A file that cannot be read leaves every setting at its default and names no block; save then
    // chooses one.
    if (!readXmlFile(m_settingsFilePath, document, &error)) {
        qCDebug(lcFoundation).noquote() << "Configuration::load: settings not read," << error;
        return false;
    }
    const XmlElement root = document.documentElement();
    for (XmlElement section = root.firstChildElement(settingsSectionElement); !section.isNull();
         section = section.nextSiblingElement(settingsSectionElement)) {
        for (XmlElement key = section.firstChildElement(settingsKeyElement); !key.isNull();
             key = key.nextSiblingElement(settingsKeyElement))
            readKey(key.attribute(settingsNameAttribute), key.text());
    }
    // An attribute that already carries the scene name overrides the saved number. The map is
    // ordered, so the lowest such number is taken.
    const QMap<int, QString> names = userAttributeNames();
    for (auto name = names.cbegin(); name != names.cend(); ++name) {
        if (name.value() == userAttributeScene) {
            if (name.key() != 0)
                m_sceneAttribute = name.key();
            break;
        }
    }
    if (m_sceneAttribute == 0)
        m_sceneAttribute = chooseFreeBlock();
    m_claimedBlock = m_sceneAttribute;
    nameBlock(m_claimedBlock, false);
    return true;
}

void Configuration::readKey(const QString &key, const QString &value)
{
    if (key == keyLeft)
        m_windowLeft = toInt(value);
    else if (key == keyTop)
        m_windowTop = toInt(value);
    else if (key == keyLang)
        m_language = value.isEmpty() ? hostLanguage() : languageOrEnglish(value);
    else if (key == keySy)
        m_followHostLanguage = textToBool(value);
    else if (key == keyType)
        m_selectionType = toInt(value);
    else if (key == keyLinkMat)
        m_linkMaterialMode = toInt(value);
    else if (key == keyDefaultMat)
        m_defaultMaterial = value;
    else if (key == keyProject)
        m_autoSaveProject = textToBool(value);
    else if (key == key3D)
        m_autoSave3D = textToBool(value);
    else if (key == keyStudy)
        m_autoSaveStudy = textToBool(value);
    else if (key == keyScene)
        m_autoScene = textToBool(value);
    else if (key == keyAttribScene)
        m_sceneAttribute = isBlockStart(toInt(value)) ? toInt(value) : 0;
    else if (key == keyLog)
        m_logEnabled = textToBool(value);
    else if (key == keyAdvanced)
        m_advancedLog = textToBool(value);
    else if (key == keyLastSection)
        m_lastSection = value;
}

bool Configuration::save()
{
    XmlDocument document;
    document.appendChild(document.createProcessingInstruction(xmlDeclarationTarget, xmlDeclarationData));
    XmlElement root = document.createElement(settingsRootElement);
    document.appendChild(root);
    XmlElement section = document.createElement(settingsSectionElement);
    root.appendChild(section);
    writeKeyInt(document, section, keyLeft, m_windowLeft);
    writeKeyInt(document, section, keyTop, m_windowTop);
    writeKeyString(document, section, keyLang, m_language);
    writeKeyBool(document, section, keySy, m_followHostLanguage);
    writeKeyInt(document, section, keyType, m_selectionType);
    writeKeyInt(document, section, keyLinkMat, m_linkMaterialMode);
    writeKeyString(document, section, keyDefaultMat, m_defaultMaterial);
    writeKeyBool(document, section, keyProject, m_autoSaveProject);
    writeKeyBool(document, section, key3D, m_autoSave3D);
    writeKeyBool(document, section, keyStudy, m_autoSaveStudy);
    writeKeyBool(document, section, keyScene, m_autoScene);
    // A block is chosen here when none is set, so the file always records one.
    if (m_sceneAttribute == 0)
        m_sceneAttribute = chooseFreeBlock();
    writeKeyInt(document, section, keyAttribScene, m_sceneAttribute);
    writeKeyBool(document, section, keyLog, m_logEnabled);
    writeKeyBool(document, section, keyAdvanced, m_advancedLog);
    writeKeyString(document, section, keyLastSection, m_lastSection);
    // On a failed write the host's attribute names stay unchanged. Claiming only after the write
    // keeps the names in step with the block the file records.
    if (!writeDocument(m_settingsFilePath, document))
        return false;
    claimBlock();
    return true;
}

// Renames the attributes of the block claimed before back to their default
// names and names the current block, when the block moved.
void Configuration::claimBlock()
{
    if (m_sceneAttribute == m_claimedBlock)
        return;
    if (m_claimedBlock != 0)
        nameBlock(m_claimedBlock, true);
    nameBlock(m_sceneAttribute, false);
    m_claimedBlock = m_sceneAttribute;
}

void Configuration::nameBlock(int start, bool defaultNames) const
{
    // Zero or a negative start means no block, so nothing is renamed.
    if (start <= 0)
        return;
    ISyAPI3DAttributeController *attributes = m_hostFactory->getAttributeController();
    const QString language = hostLanguage();
    for (const auto &entry : blockNames()) {
        const int number = start + entry.first;
        const QString name = defaultNames ? defaultAttributeName(number, language) : entry.second;
        // With start 11, attribute 11 takes the scene name, 16 the PH name and 26 and 27 the PT
        // names. Default names use the host's language, not the setting.
        attributes->setUserAttributeName(number, hostChars(name));
    }
}

// The first run of blockSize default-named attributes from 11 on. A shorter run
// is taken only when it runs on to the last attribute (everything above is
// free); otherwise the block starts after the last attribute, so that no
// attribute the user named is renamed.
int Configuration::chooseFreeBlock() const
{
    ISyAPI3DAttributeController *attributes = m_hostFactory->getAttributeController();
    const int count = attributes->getUserAttributeCount();
    const QString language = hostLanguage();
    int start = count + 1;
    int run = 0;
    int lastChecked = 0;
    // The scan includes count + 1, the first number above the last attribute, and stops below 999.
    for (int number = kFirstFreeAttribute; number <= count + 1 && number < kLastAttributeNumber; ++number) {
        lastChecked = number;
        if (hostText(attributes->getUserAttributeName(number)) != defaultAttributeName(number, language)) {
            run = 0;
            continue;
        }
        if (++run == 1)
            start = number;
        if (run == blockSize)
            return start;
    }
    // Example with 14 attributes and a block size above 5. If 11 to 15 all have default names, the
    // run is 5 and the scan ended at 15, at least 14, so 11 is returned. If 13 is named, the run
    // restarts and 14 is returned. If only 15 is named, the run ends at 0 and 15 (count + 1) is
    // returned.
    return run > 0 && lastChecked >= count ? start : count + 1;
}

QMap<int, QString> Configuration::userAttributeNames() const
{
    if (g_userAttributeNames.isEmpty()) {
        ISyAPI3DAttributeController *attributes = m_hostFactory->getAttributeController();
        const int count = attributes->getUserAttributeCount();
        // Numbers 1 to 10 are always recorded, and above them only names that differ from the
        // default in m_language. The loop therefore reads on past default-named attributes until
        // it holds count entries or reaches 998. With count 12, attribute 11 default and attribute
        // 12 named, it records 1 to 10 and 12, then reads on from 13.
        for (int number = 1; g_userAttributeNames.size() < count && number < kLastAttributeNumber; ++number) {
            const QString name = hostText(attributes->getUserAttributeName(number));
            if (number < kFirstFreeAttribute || name != defaultAttributeName(number, m_language))
                g_userAttributeNames.insert(number, name);
        }
    }
    return g_userAttributeNames;
}

void Configuration::clearUserAttributeNameCache()
{
    g_userAttributeNames.clear();
}

QString Configuration::pluginDllPath() const
{
    return m_pluginFolder + pluginModuleFileName;
}

void Configuration::setLanguage(const QString &code)
{
    m_language = code.isEmpty() ? hostLanguage() : languageOrEnglish(code);
}

QString Configuration::languageOrEnglish(const QString &code) const
{
    return hasTranslation(productPrefix + code) ? code : QString(kEnglish);
}

QString Configuration::hostLanguage() const
{
    const QString host = hostText(m_hostFactory->getUtilityController()->getLanguage());
    // Only the part before the first underscore is used: fr_FR becomes fr, which stays fr only if
    // that translation exists.
    return languageOrEnglish(host.section(QLatin1Char('_'), 0, 0));
}

QString Configuration::versionInfoLanguageBlock() const
{
    return ::versionInfoLanguageBlock(m_language);
}

void Configuration::setLogEnabled(bool on)
{
    m_logEnabled = on;
    // Turning logging off also turns advanced logging off, so advanced logging never stays on
    // alone.
    if (!on)
        m_advancedLog = false;
}

void Configuration::setAdvancedLog(bool on)
{
    m_advancedLog = on && m_logEnabled;
}

bool hasTranslation(const QString &name)
{
    // The ":/" prefix looks in the resources compiled into the application, not on disk.
    return !name.isEmpty() && QFile::exists(kTranslationPrefix + name);
}

QString versionInfoLanguageBlock(const QString &language)
{
    static const QMap<QString, QString> blocks{
        {QStringLiteral("de"), QStringLiteral("000704b0")}, {QStringLiteral("es"), QStringLiteral("000a04b0")},
        {QStringLiteral("en"), QStringLiteral("000904b0")}, {QStringLiteral("fr"), QStringLiteral("000c04b0")},
        {QStringLiteral("it"), QStringLiteral("001004b0")}, {QStringLiteral("nl"), QStringLiteral("001304b0")}};
    // Languages that are not in the table get the same block as English.
    return blocks.value(language, QStringLiteral("000904b0"));
}

QString readVersionInfoString(const QString &path, const QString &key)
{
    FileVersionResource resource;
    if (!resource.load(path))
        return QString();
    // Without an instance, the English block is used.
    const Configuration *configuration = Configuration::instance();
    const QString block = configuration ? configuration->versionInfoLanguageBlock()
                                        : versionInfoLanguageBlock(kEnglish);
    QString value;
    // The query path is \StringFileInfo\<block>\<key>. The value starts empty, so an empty string
    // comes back when the query fills nothing in.
    resource.queryString(QStringLiteral("\\StringFileInfo\\") + block + QLatin1Char('\\') + key, value);
    return value;
}
