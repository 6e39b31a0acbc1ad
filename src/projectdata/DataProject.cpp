#include "projectdata/DataProject.h"

#include "foundation/host/HostText.h"
#include "foundation/services/LogWriter.h"
#include "projectdata/VLClient.h"

namespace {

const QString kCountryFrance = QStringLiteral("France");
const QString kCountrySwitzerland = QStringLiteral("Switzerland");

QString currentFilePath(ISyAPI3DControllerFactory *factory)
{
    if (!factory)
        return QString();
    return hostText(factory->getUtilityController()->getCurrentFilePath());
}

} // namespace

DataProject::DataProject(ISyAPI3DControllerFactory *hostFactory, QObject *replyReceiver,
                         bool webEnabled, const QString &version)
    : m_hostFactory(hostFactory),
      m_webEnabled(webEnabled),
      m_replyReceiver(replyReceiver),
      m_hostFilePath(currentFilePath(hostFactory))
{
    writeLog(QStringLiteral("new (DataProject) ") + m_hostFilePath, this);
    m_version = version;
}

DataProject::~DataProject()
{
    writeLog(QStringLiteral("delete (DataProject) "), this);
}

bool DataProject::hasCompleteIdentity() const
{
    VLClient client(m_hostFactory);
    return !client.getEmail().isEmpty() && !client.getUserName().isEmpty() && !client.getCompany().isEmpty();
}

void DataProject::setProjectCountryName(const QString &name)
{
    m_projectCountryName = name;
    if (name == kCountryFrance)
        m_projectCountry = France;
    else if (name == kCountrySwitzerland)
        m_projectCountry = Switzerland;
    else
        m_projectCountry = OtherCountry;
}
