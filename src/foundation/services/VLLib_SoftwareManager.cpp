#include "foundation/services/VLLib_SoftwareManager.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/services/SoftwareManagerFolders.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/UpdateVocabulary.h"
#include "softwaremanager/SoftwareManagerApi.h"

#include <QDir>
#include "foundation/services/XmlDocument.h"
#include <QFileInfo>
#include <QLibrary>

namespace {

void appendKey(XmlDocument &document, XmlElement &parent, const QString &name, const QString &text)
{
    if (text.isEmpty())
        return;
    XmlElement key = document.createElement(updateKeyElement);
    key.setAttribute(updateNameAttribute, name);
    key.appendChild(document.createTextNode(text));
    parent.appendChild(key);
}

} // namespace

VLLib_SoftwareManager::VLLib_SoftwareManager(QObject *receiver, const QString &name, const QString &application,
                                             bool option1, bool option3)
    : m_receiver(receiver), m_option1(option1), m_option3(option3), m_name(name), m_application(application)
{
    m_libraryFolder = softwareManagerFolder(QFileInfo(application).absolutePath());
    // Only an absolute path: a bare name would be looked for along the library search path.
    if (!m_libraryFolder.isEmpty() && QDir::isAbsolutePath(m_libraryFolder)) {
        m_library = new QLibrary(m_libraryFolder + softwareManagerLibrary, this);
        if (m_library->isLoaded() || m_library->load())
            m_status = statusLoaded;
    }
    if (m_status != statusLoaded)
        qCDebug(lcFoundation) << "library loaded failed";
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
    const auto check = reinterpret_cast<CheckUpdateV4>(m_library->resolve(checkUpdateV4Name()));
    if (!check)
        return false;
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
    appendKey(document, update, updateEntryName, m_name);
    appendKey(document, update, updateEntryApplication, m_application);
    appendKey(document, update, updateEntryCheck, m_info.check);
    appendKey(document, update, updateEntrySetup, m_info.setup);
    appendKey(document, update, updateEntryPath, m_info.path);
    const QString path = QDir(folder).filePath(updateRequestFileName);
    return saveLatin1XmlFile(path, document) ? path : QString();
}
