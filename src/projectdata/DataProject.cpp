#include "projectdata/DataProject.h"

#include "foundation/host/HostText.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/FileNames.h"

#include <QFileInfo>

namespace {

const QString kCountryFrance = QStringLiteral("France");
const QString kCountrySwitzerland = QStringLiteral("Switzerland");
const QString kConnectionLink = QStringLiteral("CONNECTION_LINK");
const QString kMethodAuto = QStringLiteral("_AUTO");
const QString kListNone = QStringLiteral("NONE");

// The project's text under the key; the default when it is unset or empty.
QString projectText(ISyAPI3DControllerFactory *factory, const QString &key, const QString &defaultValue)
{
    const QString text = hostText(factory->getUtilityController()->getProjectData(hostChars(key)));
    return text.isEmpty() ? defaultValue : text;
}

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

void DataProject::setAnalysisProjectPath(const QString &path)
{
    const QFileInfo info(path);
    m_analysisProjectFolder = info.absolutePath() + QLatin1Char('/');
    m_analysisProjectName = info.completeBaseName();
    m_analysisProjectFile = m_analysisProjectFolder + m_analysisProjectName + eskolProjectExtension;
}

QStringList DataProject::readConnectionLinks(ISyAPI3DControllerFactory *hostFactory)
{
    if (!hostFactory)
        return QStringList();
    const QString option = projectText(hostFactory, kConnectionLink, kMethodAuto);
    const QStringList items = projectText(hostFactory, option, kListNone).split(QLatin1Char(','));
    if (option == kMethodAuto || items.first() == kListNone)
        return QStringList();
    QStringList parts;
    for (const QString &item : items) {
        if (!item.isEmpty())
            parts << item;
    }
    return parts;
}
