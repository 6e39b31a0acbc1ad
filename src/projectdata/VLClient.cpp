#include "projectdata/VLClient.h"

#include "foundation/host/HostText.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "syapi3d/SyAPI3D.h"
#include "windows/RegistryStore.h"

namespace {

const QString kKundenCompany = QStringLiteral("Kunden_Company");
const QString kKundenUser = QStringLiteral("Kunden_User");
const QString kKundenMail = QStringLiteral("Kunden_Mail");

} // namespace

VLClient::VLClient(ISyAPI3DControllerFactory *hostFactory)
    : m_hostFactory(hostFactory)
{
    if (m_hostFactory)
        m_customerNumber = hostText(m_hostFactory->getUtilityController()->getClientNumber()).simplified();
    m_company = readCustomerField(kKundenCompany);
    m_userName = readCustomerField(kKundenUser);
    m_email = readCustomerField(kKundenMail).toLower();
}

VLClient::~VLClient() = default;

QString VLClient::getEmail()
{
    m_email = readCustomerField(kKundenMail).toLower();
    return m_email;
}

QString VLClient::getCompany()
{
    m_company = readCustomerField(kKundenCompany);
    return m_company;
}

QString VLClient::getUserName()
{
    m_userName = readCustomerField(kKundenUser);
    return m_userName;
}

QString VLClient::readCustomerField(const QString &key)
{
    return RegistryStore(registryKeySylvorStart).stringValue(key).simplified();
}
