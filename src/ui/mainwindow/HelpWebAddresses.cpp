/*
 * Defines the registry value names, defaults and search path declared in the header, and reads the
 * addresses and the key from the plug-in's settings.
 */
#include "ui/mainwindow/HelpWebAddresses.h"

#include "foundation/services/FileUtilities.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "windows/RegistryStore.h"

const QString registryValueVideoPage = QStringLiteral("VideoPage");
const QString defaultVideoPageAddress = QStringLiteral("https://videos.vorlen.com/vantrel");
const QString registryValueTutorialService = QStringLiteral("TutorialService");
const QString defaultTutorialServiceAddress = QStringLiteral("https://tutora.vorlen.com");
const QString registryValueTutorialApiKey = QStringLiteral("TutorialApiKey");
const QString tutorialSearchPath = QStringLiteral("/sessions/search/share");

QUrl videoPageAddress()
{
    return webPageAddress(registryValueVideoPage, defaultVideoPageAddress);
}

QUrl tutorialServiceAddress()
{
    // The service is sent the key: https only, or http to a loopback test server.
    return serviceBaseAddress(registryValueTutorialService, defaultTutorialServiceAddress);
}

// A new RegistryStore is opened on each call, so a changed key is seen by the next call.
QString tutorialApiKey()
{
    return RegistryStore(registryKeySettings).stringValue(registryValueTutorialApiKey).trimmed();
}

// Builds pluginFolder, then Language, then fileName through two joinPath calls, so separators are
// handled as joinPath handles them.
QString helpFilePath(const QString &pluginFolder, const QString &fileName)
{
    return joinPath(joinPath(pluginFolder, QStringLiteral("Language")), fileName);
}
