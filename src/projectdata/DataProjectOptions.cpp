// The analysis options: their copy in the host project ("ESKOL_" keys) and the user's defaults
// file "VantrelAUser.xml", provisioned from the template ":/Settings/VantrelA".

#include "projectdata/DataProject.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/KeyElementWriters.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "projectdata/ProjectDataLogging.h"

#include <QDir>

namespace {

// kLegacyFolder is appended to the user folder to locate the older defaults file. kTrue is the
// only text that reads as true; any other text reads as false.
const QString kLegacyFolder = QStringLiteral("Configuration/");
const QString kTrue = QStringLiteral("True");

// Calls visit(name, text) for every option element of a defaults document, in document order.
template <class Visit>
void forEachDefault(const XmlDocument &document, Visit visit)
{
    // Only entries of the section elements directly under the root are visited. A visit returning
    // false stops the walk across all later sections too.
    for (XmlElement section = document.documentElement().firstChildElement(settingsSectionElement);
         !section.isNull(); section = section.nextSiblingElement(settingsSectionElement)) {
        for (XmlElement entry = section.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            if (!visit(entry.attribute(settingsNameAttribute), entry.text()))
                return;
        }
    }
}

} // namespace

// One option after LoadCase: its key in the defaults file, its host key and its field.
struct DataProject::OptionField
{
    // Both names bind to the vocabulary's key constants, so the table holds references to them and
    // no copies.
    const QString &name;
    const QString &hostKey;
    // Each entry sets exactly one of flag and number. Readers test flag and otherwise use number.
    bool DataProject::*flag = nullptr;
    int DataProject::*number = nullptr;
};

const QVector<DataProject::OptionField> &DataProject::optionFields()
{
    using D = DataProject;
    // The table is built once, on the first call. Its order is the order in which host keys are
    // read and written.
    static const QVector<OptionField> fields = {
        {optionKeySnow, projectAttributeEskolSnow, &D::m_snow, nullptr},
        {optionKeySnowR, projectAttributeEskolSnowr, &D::m_snowR, nullptr},
        {optionKeyExploitH, projectAttributeEskolExploith, &D::m_exploitH, nullptr},
        {optionKeyEluFire, projectAttributeEskolElufire, &D::m_eluFire, nullptr},
        {optionKeyEluSism, projectAttributeEskolElusism, &D::m_eluSism, nullptr},
        {optionKeyElsCr, projectAttributeEskolElscr, &D::m_elsCr, nullptr},
        {optionKeyGenerateComb, projectAttributeEskolGeneratecomb, &D::m_generateComb, nullptr},
        {optionKeyHandWandS, projectAttributeEskolHandwands, &D::m_handWandS, nullptr},
        {optionKeyLimiteQAcc, projectAttributeEskolLimiteqacc, &D::m_limiteQAcc, nullptr},
        {optionKeyNbQAcc, projectAttributeEskolNbqacc, nullptr, &D::m_nbQAcc},
        {optionKeyExportBrut, projectAttributeEskolExportbrut, &D::m_exportBrut, nullptr},
        {optionKeyDeletePF, projectAttributeEskolDeletepf, &D::m_deletePF, nullptr},
        {optionKeyMinPF, projectAttributeEskolMinpf, nullptr, &D::m_minPF},
        {optionKeyCanonique, projectAttributeEskolCanonique, &D::m_canonique, nullptr},
        {optionKeyMaxSpace, projectAttributeEskolMaxspace, nullptr, &D::m_maxSpace},
        {optionKeyCheckVolume, projectAttributeEskolCheckvolume, &D::m_checkVolume, nullptr},
        {optionKeyMinVol, projectAttributeEskolMinvol, nullptr, &D::m_minVol},
        {optionKeyRelax, projectAttributeEskolRelax, &D::m_relax, nullptr},
        {optionKeyDeadLoad, projectAttributeEskolDeadload, &D::m_deadLoad, nullptr},
        {optionKeySurface, projectAttributeEskolSurface, &D::m_surface, nullptr},
        {optionKeyEnvelop, projectAttributeEskolEnvelop, &D::m_envelop, nullptr},
        {optionKeyAutoSupport, projectAttributeEskolAutosupport, &D::m_autoSupport, nullptr},
        {optionKeyNotRegular, projectAttributeEskolNoregular, &D::m_notRegular, nullptr},
        {optionKeyWarningUser, projectAttributeEskolWarningUser, &D::m_warningUser, nullptr},
        {optionKeyManageRoof, projectAttributeEskolMobFloor, &D::m_manageRoof, nullptr}};
    return fields;
}

void DataProject::setLoadCase(const QString &path)
{
    // An empty path, or one naming no existing file, falls back to productName. The choice is
    // written to the host at once.
    m_loadCase = !path.isEmpty() && fileExists(path) ? path : productName;
    writeHostAttribute(projectAttributeEskolInit, m_loadCase);
}

void DataProject::loadAnalysisOptions(bool readFromHost)
{
    // User defaults load first and host values then override them, because readOptionsFromHost
    // passes each current value as the default for a missing key.
    loadUserDefaults();
    loadPartsConnector(m_hostFactory, m_partLinkMap, m_connectorParts);
    if (!readFromHost)
        return;
    const QString init = readAttributeString(projectAttributeEskolInit, QString());
    // If the init key names a missing file, the load case from the defaults is kept. Since init is
    // not empty, nothing is written back to the host.
    if (!init.isEmpty() && fileExists(init))
        m_loadCase = init;
    readOptionsFromHost();
    // A project with no init key gets the options just loaded from the defaults, so the host now
    // holds them.
    if (init.isEmpty())
        saveAnalysisOptions();
}

void DataProject::readOptionsFromHost()
{
    for (const OptionField &option : optionFields()) {
        if (option.flag)
            this->*option.flag = readAttributeBool(option.hostKey, this->*option.flag);
        else
            this->*option.number = readAttributeInt(option.hostKey, this->*option.number);
    }
}

void DataProject::saveAnalysisOptions() const
{
    // The init key is written first. loadAnalysisOptions treats its absence as a project that has
    // never been saved.
    writeHostAttribute(projectAttributeEskolInit, m_loadCase);
    for (const OptionField &option : optionFields()) {
        if (option.flag)
            writeHostAttributeBool(option.hostKey, this->*option.flag);
        else
            writeHostAttributeInt(option.hostKey, this->*option.number);
    }
}

QString DataProject::userDefaultsFilePath() const
{
    // With no host factory the path is empty, and readers of it then fail to load.
    if (!m_hostFactory)
        return QString();
    const QString userFolder = userPluginFolder(m_hostFactory, productName);
    // mkpath succeeds when the folder already exists, so this is run on every call.
    QDir().mkpath(joinPath(userFolder, QStringLiteral("Settings")));
    return provisionUserFile(userFolder, analysisDefaultsBaseName,
                             userFolder + kLegacyFolder + analysisDefaultsFileName, false);
}

void DataProject::setOptionFromText(const QString &name, const QString &text)
{
    // Unlike setLoadCase, text from the defaults file is stored without checking that the file
    // exists.
    if (name == optionKeyLoadCase) {
        m_loadCase = text;
        return;
    }
    // Unknown names are ignored. Numbers are read in base 10, and text that is not a number gives
    // 0.
    for (const OptionField &option : optionFields()) {
        if (option.name != name)
            continue;
        if (option.flag)
            this->*option.flag = text == kTrue;
        else
            this->*option.number = text.toInt(nullptr, 10);
        return;
    }
}

void DataProject::loadUserDefaults()
{
    XmlDocument document;
    QString error;
    // The read fails, and is logged, when there is no host, because the path is then empty.
    if (!readXmlFile(userDefaultsFilePath(), document, &error)) {
        qCWarning(lcProjectData) << "analysis defaults not read:" << error;
        return;
    }
    forEachDefault(document, [this](const QString &name, const QString &text) {
        setOptionFromText(name, text);
        return true;
    });
}

QString DataProject::readUserDefault(const QString &name) const
{
    XmlDocument document;
    if (!readXmlFile(userDefaultsFilePath(), document))
        return QString();
    QString found;
    // The first entry with the name ends the walk. A missing name, or an unreadable file, gives a
    // null string.
    forEachDefault(document, [&](const QString &entryName, const QString &text) {
        if (entryName != name)
            return true;
        found = text;
        return false;
    });
    return found;
}

bool DataProject::saveUserDefaults() const
{
    const QString path = userDefaultsFilePath();
    if (path.isEmpty())
        return false;
    XmlDocument document;
    XmlElement root = document.createElement(settingsRootElement);
    document.appendChild(root);
    XmlElement section = document.createElement(settingsSectionElement);
    root.appendChild(section);
    // Entries follow the order of analysisOptionKeys. Every Text entry writes m_loadCase, and
    // every other key is written once for each field whose name matches it.
    for (const AnalysisOptionKey &option : analysisOptionKeys()) {
        if (option.type == AnalysisOptionType::Text) {
            writeKeyString(document, section, option.fileKey, m_loadCase);
            continue;
        }
        for (const OptionField &field : optionFields()) {
            if (field.name != option.fileKey)
                continue;
            if (field.flag)
                writeKeyBool(document, section, field.name, this->*field.flag);
            else
                writeKeyInt(document, section, field.name, this->*field.number);
        }
    }
    // A failed write is logged and reported as false, and the file on disk is not replaced.
    if (!saveLatin1XmlFile(path, document)) {
        qCWarning(lcProjectData) << "analysis defaults not written:" << path;
        return false;
    }
    return true;
}
