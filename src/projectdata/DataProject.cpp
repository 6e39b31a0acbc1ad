#include "projectdata/DataProject.h"

#include "foundation/host/HostText.h"
#include "foundation/services/LogWriter.h"
#include "projectdata/ProjectDataLogging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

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
    m_networkManager = new QNetworkAccessManager(this);
    connect(m_networkManager, &QNetworkAccessManager::finished, this, &DataProject::replyFinish);
    // Certificate errors end the request; they are reported and never ignored.
    connect(m_networkManager, &QNetworkAccessManager::sslErrors, this,
            [](QNetworkReply *reply, const QList<QSslError> &errors) {
                for (const QSslError &error : errors)
                    qCWarning(lcProjectData) << "Refused certificate of" << reply->url().host() << ':'
                                             << error.errorString();
            });
    if (!sendRequest(0, m_replyReceiver))
        sendRequest(4, m_replyReceiver);
    m_version = version;
}

DataProject::~DataProject()
{
    writeLog(QStringLiteral("delete (DataProject) "), this);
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
