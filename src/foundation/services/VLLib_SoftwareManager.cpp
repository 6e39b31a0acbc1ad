/*
 * Wraps the software-manager library, loaded at run time from the folder softwareManagerFolder
 * chooses, and calls it through functions resolved by name. The setters first gather the update
 * form's texts and version data, each overwriting only with a non-empty or non-zero value.
 * checkUpdate then writes them as an XML request file in the private temporary folder, hands its
 * path to the library and keeps the form handle it returns. readUpdateInformation needs that
 * handle, and copies the record it reads into the same data the next request file is built from.
 */
#include "foundation/services/VLLib_SoftwareManager.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/services/SoftwareManagerFolders.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/UpdateVocabulary.h"
#include "softwaremanager/SoftwareManagerApi.h"

#include "foundation/services/XmlDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

const QString kNoVersion = QStringLiteral("0.0.0.0");

// Every entry is a key element told apart by its name attribute and holding the value as text; the
// element is returned so callers can add attributes.
XmlElement appendKey(XmlDocument &document, XmlElement &parent, const QString &name, const QString &text)
{
    XmlElement key = document.createElement(updateKeyElement);
    key.setAttribute(updateNameAttribute, name);
    key.appendChild(document.createTextNode(text));
    parent.appendChild(key);
    return key;
}

void appendTextKey(XmlDocument &document, XmlElement &parent, const QString &name, const QString &text)
{
    if (!text.isEmpty())
        appendKey(document, parent, name, text);
}

void appendNumberKey(XmlDocument &document, XmlElement &parent, const QString &name, qint32 number)
{
    // Zero counts as unset, so an API version or build of 0 writes no key.
    if (number != 0)
        appendKey(document, parent, name, QString::number(number));
}

void setAttributeUnlessEmpty(XmlElement &element, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        element.setAttribute(name, value);
}

void assignUnlessEmpty(QString &field, const QString &value)
{
    if (!value.isEmpty())
        field = value;
}

} // namespace

VLLib_SoftwareManager::VLLib_SoftwareManager(QObject *receiver, const QString &name, const QString &application,
                                             bool option1, bool option3)
    : m_receiver(receiver), m_option1(option1), m_option3(option3), m_name(name), m_application(application)
{
    // The folder of the application path is the plug-in folder that both library folders are
    // derived from.
    const QString pluginFolder = QFileInfo(application).absolutePath();
    m_libraryFolder = softwareManagerFolder(pluginFolder);
    QString failure;
    // Only an absolute path: a bare name would be looked for along the library search path.
    if (!m_libraryFolder.isEmpty() && QDir::isAbsolutePath(m_libraryFolder)) {
        m_library = new QLibrary(m_libraryFolder + softwareManagerLibrary, this);
        // m_status becomes statusLoaded only on success; otherwise the reason is logged, and
        // checkUpdate and readUpdateInformation return false at once.
        if (m_library->isLoaded() || m_library->load())
            m_status = statusLoaded;
        else
            failure = m_library->errorString();
    } else {
        // When no folder was chosen, the message lists both paths looked at, joined by " or ".
        failure = QStringLiteral("no %1 that only its owner can write at %2")
                      .arg(softwareManagerLibrary,
                           softwareManagerLibraryPaths(pluginFolder).join(QStringLiteral(" or ")));
    }
    if (m_status != statusLoaded)
        qCDebug(lcFoundation).noquote() << "library loaded failed:" << failure;
}

VLLib_SoftwareManager::~VLLib_SoftwareManager() = default;

bool VLLib_SoftwareManager::isLoaded() const
{
    return m_library && m_library->isLoaded();
}

bool VLLib_SoftwareManager::checkUpdate(int mode, bool install)
{
    if (!isLoaded())
        return false;
    const QString path = writeUpdateRequestFile();
    // The function is resolved on each call; a library without it leaves the state unchanged and
    // gives false.
    const auto check = reinterpret_cast<CheckUpdateV4>(m_library->resolve(checkUpdateV4Name()));
    if (!check)
        return false;
    // The previous handle is passed back in and the returned one replaces it, so a null return
    // also clears m_formHandle.
    m_formHandle = check(m_receiver, m_formHandle, path, m_libraryFolder, 2, mode, install, m_option1, m_option2,
                         m_option3);
    if (!m_formHandle)
        return false;
    m_status = statusLoaded;
    return true;
}

bool VLLib_SoftwareManager::readUpdateInformation(UpdateInformation *record)
{
    if (!record || !isLoaded() || !m_formHandle)
        return false;
    const auto read = reinterpret_cast<ReadUpdateInformationV2>(m_library->resolve(readUpdateInformationV2Name()));
    if (!read)
        return false;
    const bool answer = read(m_formHandle, record);
    // The record is stored even when the read reports failure, so the next request file carries
    // whatever the library left in it.
    m_info = *record;
    return answer;
}

QString VLLib_SoftwareManager::writeUpdateRequestFile() const
{
    const QString folder = privateTempFolder();
    if (folder.isEmpty())
        return QString();
    XmlDocument document;
    XmlElement root = document.createElement(updateRootElement);
    document.appendChild(root);
    XmlElement update = document.createElement(updateAppElement);
    root.appendChild(update);
    appendTextKey(document, update, updateEntryName, m_name);
    appendTextKey(document, update, updateEntryApplication, m_application);
    appendNumberKey(document, update, updateEntryApi3DVersion, m_info.apiVersion);
    appendNumberKey(document, update, updateEntryApi3DBuild, m_info.apiBuild);
    if (m_info.thirdPartyVersion.text != kNoVersion) {
        XmlElement version = appendKey(document, update, updateEntryAppTiersVersion, m_info.thirdPartyVersion.text);
        setAttributeUnlessEmpty(version, updateXmlAttribAttribute, m_info.thirdPartyAttribute);
    }
    appendTextKey(document, update, updateEntryAppTiersMessage, m_info.thirdPartyMessage);
    appendTextKey(document, update, updateEntryCheck, m_info.check);
    appendTextKey(document, update, updateEntrySetup, m_info.setup);
    appendTextKey(document, update, updateEntryPath, m_info.path);
    appendTextKey(document, update, updateEntryTitle, m_title);
    appendTextKey(document, update, updateEntryLang, m_language);
    // The font key carries the size as text; family and colours ride on it as attributes, so
    // without a size none of them is written.
    if (m_fontSize != 0) {
        XmlElement font = appendKey(document, update, updateEntryFont, QString::number(m_fontSize));
        setAttributeUnlessEmpty(font, updateStyleAttribute, m_fontFamily);
        setAttributeUnlessEmpty(font, updateColorAttribute, m_textColor);
        setAttributeUnlessEmpty(font, updateActiveAttribute, m_activeColor);
    }
    appendTextKey(document, update, updateEntryBackground, m_background);
    appendTextKey(document, update, updateEntryTheme, m_theme);
    appendTextKey(document, update, updateEntryPicture, m_picture);
    appendTextKey(document, update, updateEntryIcon, m_icon);
    const QString path = QDir(folder).filePath(updateRequestFileName);
    // The file name is fixed, so each call overwrites the previous request; an empty path is
    // returned when the folder or the save fails.
    return saveLatin1XmlFile(path, document) ? path : QString();
}

void VLLib_SoftwareManager::setColors(const QString &background, const QString &theme)
{
    // Empty arguments leave the stored values as they are, so a setter can add or change a value
    // but never clear one.
    assignUnlessEmpty(m_background, background);
    assignUnlessEmpty(m_theme, theme);
}

void VLLib_SoftwareManager::setForm(const QString &title, const QString &language, const QString &picture,
                                    const QString &icon, const QString &extra)
{
    assignUnlessEmpty(m_title, title);
    assignUnlessEmpty(m_language, language);
    assignUnlessEmpty(m_picture, picture);
    assignUnlessEmpty(m_icon, icon);
    assignUnlessEmpty(m_formExtra, extra);
}

void VLLib_SoftwareManager::setFont(const QString &family, const QString &textColor, const QString &activeColor,
                                    int size)
{
    assignUnlessEmpty(m_fontFamily, family);
    assignUnlessEmpty(m_textColor, textColor);
    assignUnlessEmpty(m_activeColor, activeColor);
    if (size != 0)
        m_fontSize = size;
}

void VLLib_SoftwareManager::setApiVersion(int version, int build)
{
    if (version != 0)
        m_info.apiVersion = version;
    if (build != 0)
        m_info.apiBuild = build;
}

void VLLib_SoftwareManager::setSetup(const QString &setup)
{
    assignUnlessEmpty(m_info.setup, setup);
}

void VLLib_SoftwareManager::setCheck(const QString &check)
{
    assignUnlessEmpty(m_info.check, check);
}

void VLLib_SoftwareManager::setThirdPartyApplication(const QString &attribute, const QString &message,
                                                     const VersionNumber &version)
{
    assignUnlessEmpty(m_info.thirdPartyAttribute, attribute);
    assignUnlessEmpty(m_info.thirdPartyMessage, message);
    // A version whose code is 0 leaves the whole stored version, text included, untouched.
    if (version.code() == 0)
        return;
    UpdateVersion &field = m_info.thirdPartyVersion;
    field.code = version.code();
    field.text = version.text();
    field.major = version.major;
    field.minor = version.minor;
    field.patch = version.patch;
    field.build = version.build;
}
