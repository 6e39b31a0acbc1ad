#include "ui/mainwindow/HelpWebAddresses.h"

#include "foundation/vocabulary/RegistryPaths.h"
#include "windows/RegistryStore.h"

const QString registryValueVideoPage = QStringLiteral("VideoPage");
const QString defaultVideoPageAddress = QStringLiteral("https://video.example.com/vantrel");
const QString registryValueTutorialService = QStringLiteral("TutorialService");
const QString defaultTutorialServiceAddress = QStringLiteral("https://tutora.vorlen.com");

namespace {

QUrl addressSetting(const QString &value, const QString &defaultAddress)
{
    const QUrl stored(RegistryStore(registryKeySettings).stringValue(value), QUrl::StrictMode);
    const bool web = stored.scheme() == QLatin1String("https") || stored.scheme() == QLatin1String("http");
    return stored.isValid() && web && !stored.host().isEmpty() ? stored : QUrl(defaultAddress);
}

} // namespace

QUrl videoPageAddress()
{
    return addressSetting(registryValueVideoPage, defaultVideoPageAddress);
}

QUrl tutorialServiceAddress()
{
    return addressSetting(registryValueTutorialService, defaultTutorialServiceAddress);
}
