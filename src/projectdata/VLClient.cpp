/*
 * Gathers the customer identity of the host installation. The customer number comes from the host
 * API. Every other field comes from the start program's registry key, or else from a numbered line
 * of the customer-number file found from the host's executable folder. The constructor reads every
 * field once. The getters for e-mail, company and user name read again on each call and overwrite
 * their member. The setters simplify the text, keep it and write it back to the registry key. Each
 * registry access builds its own RegistryStore.
 */
#include "projectdata/VLClient.h"

#include "foundation/host/HostText.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "syapi3d/SyAPI3D.h"
#include "windows/RegistryStore.h"

#include <QDir>
#include <QFile>

namespace {

// The customer-number file's line of each field.
constexpr int companyLine = 2;
constexpr int userLine = 3;
constexpr int addressLine = 4;
constexpr int cityLine = 5;
constexpr int telephoneLine = 6;
constexpr int mailLine = 8;
constexpr int countryLine = 10;

QString hostCustomerNumber(ISyAPI3DControllerFactory *factory)
{
    // Without a factory the customer number stays empty.
    if (!factory)
        return QString();
    return hostText(factory->getUtilityController()->getClientNumber()).simplified();
}

// The host's executable folder as a path with "/" separators; empty when unknown.
QString hostExecutableFolder()
{
    // The start key's default executable folder is tried first, then the environment key's
    // executable value.
    QString folder = RegistryStore(registryKeySylvorStart).stringValue(registryValueDefaultExeDir).simplified();
    if (folder.isEmpty())
        folder = RegistryStore(registryKeySylvorEnv).stringValue(registryValueSylvorExe).simplified();
    // Backslashes become "/" so the path built from this folder uses one kind of separator.
    return folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

// Each field initialiser calls readCustomerField, which reads only the registry and the file and
// no member, so the order of the initialisers does not matter.
VLClient::VLClient(ISyAPI3DControllerFactory *hostFactory)
    : m_hostFactory(hostFactory),
      m_customerNumber(hostCustomerNumber(hostFactory)),
      m_company(readCustomerField(registryValueCustomerCompany, companyLine)),
      m_userName(readCustomerField(registryValueCustomerUser, userLine)),
      m_address(readCustomerField(registryValueCustomerAddress, addressLine)),
      m_city(readCustomerField(registryValueCustomerCity, cityLine)),
      m_country(readCustomerField(registryValueCustomerCountry, countryLine)),
      m_telephone(readCustomerField(registryValueCustomerTel, telephoneLine)),
      m_email(readCustomerField(registryValueCustomerMail, mailLine).toLower())
{
}

VLClient::~VLClient() = default;

QString VLClient::getEmail()
{
    // Reading again lets a value changed in the registry since construction, by setEmail or by the
    // host, show here; the kept member is overwritten.
    m_email = readCustomerField(registryValueCustomerMail, mailLine).toLower();
    return m_email;
}

QString VLClient::getCompany()
{
    m_company = readCustomerField(registryValueCustomerCompany, companyLine);
    return m_company;
}

QString VLClient::getUserName()
{
    m_userName = readCustomerField(registryValueCustomerUser, userLine);
    return m_userName;
}

void VLClient::setEmail(const QString &email)
{
    m_email = email.simplified().toLower();
    writeCustomerField(registryValueCustomerMail, m_email);
}

void VLClient::setUserName(const QString &userName)
{
    m_userName = userName.simplified();
    writeCustomerField(registryValueCustomerUser, m_userName);
}

QString VLClient::readCustomerField(const QString &key, int line) const
{
    const RegistryStore start(registryKeySylvorStart);
    // Presence, not content, decides: an empty registry value hides the file's line for that
    // field.
    if (start.contains(key))
        return start.stringValue(key).simplified();
    return readClientNumberFile(line);
}

QString VLClient::readClientNumberFile(int line) const
{
    const QString folder = hostExecutableFolder();
    if (folder.isEmpty() || line < 1)
        return QString();
    // The file is looked up from the parent of the executable folder; cleanPath folds the ".."
    // away before the existence check.
    const QString path = QDir::cleanPath(joinPath(folder, QStringLiteral("..")) + clientNumberFileName);
    QFile file(path);
    if (!fileExists(path) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The host writes the file in its Windows code page: Latin-1 for the characters used here.
    QByteArray text;
    for (int read = 0; read < line; ++read) {
        if (file.atEnd())
            return QString();
        text = file.readLine();
    }
    return QString::fromLatin1(text).simplified();
}

void VLClient::writeCustomerField(const QString &key, const QString &text) const
{
    RegistryStore start(registryKeySylvorStart);
    // Simplified here as well, so a caller other than the setters also stores the normalised text.
    start.setValue(key, text.simplified());
    start.sync();
}
