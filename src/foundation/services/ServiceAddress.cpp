/*
 * Reads service, web-page and mail addresses from the plug-in's settings key and checks each
 * against its own rule, falling back to the caller's default and warning when a stored value is
 * refused. Service bases lose their trailing slashes, so serviceRequestAddress can append a path
 * beginning with "/". Defaults are not checked.
 */
#include "foundation/services/ServiceAddress.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "windows/RegistryStore.h"

#include <QHostAddress>
#include <QRegularExpression>

const QString registryValueNivaloService = QStringLiteral("NivaloService");

namespace {

bool isLoopbackHost(const QString &host)
{
    // "localhost" is matched by name in any case; any other host counts only as an IP literal, so
    // a name that merely resolves to a loopback address is refused.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QUrl withoutTrailingSlash(QUrl address)
{
    QString path = address.path();
    // All trailing slashes go: a path of "/api//" becomes "/api", and a path of "/" becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    address.setPath(path);
    return address;
}

} // namespace

bool isAcceptedServiceAddress(const QUrl &address)
{
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return false;
    if (!address.userInfo().isEmpty() || address.hasQuery() || address.hasFragment())
        return false;
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(address.host());
}

QUrl serviceBaseAddress(const QString &settingName, const QString &defaultAddress)
{
    const QString stored = RegistryStore(registryKeySettings).stringValue(settingName).trimmed();
    if (stored.isEmpty())
        return withoutTrailingSlash(QUrl(defaultAddress));
    // StrictMode makes a stored text with invalid characters an invalid URL, which
    // isAcceptedServiceAddress then refuses.
    const QUrl address(stored, QUrl::StrictMode);
    if (isAcceptedServiceAddress(address))
        return withoutTrailingSlash(address);
    qCWarning(lcFoundation).noquote() << "Service address" << settingName << "refused (https, or http to a"
                                      << "loopback host, only):" << stored << "- using" << defaultAddress;
    return withoutTrailingSlash(QUrl(defaultAddress));
}

QUrl nivaloServiceAddress()
{
    return serviceBaseAddress(registryValueNivaloService, nivaloBaseAddress);
}

QUrl serviceRequestAddress(const QUrl &base, const QString &path)
{
    QUrl address = base;
    // Plain concatenation: a base path "/api" and "/zones" give "/api/zones"; a path without a
    // leading "/" would join onto the last segment.
    address.setPath(base.path() + path);
    return address;
}

QUrl webPageAddress(const QString &settingName, const QString &defaultAddress)
{
    const QString stored = RegistryStore(registryKeySettings).stringValue(settingName).trimmed();
    const QUrl address(stored, QUrl::StrictMode);
    // Unlike a service base, any host is taken over http, and no trailing slash is dropped.
    const bool web = address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    if (!stored.isEmpty() && address.isValid() && web && !address.host().isEmpty())
        return address;
    if (!stored.isEmpty())
        qCWarning(lcFoundation).noquote() << "Web address" << settingName << "refused:" << stored << "- using"
                                          << defaultAddress;
    return QUrl(defaultAddress);
}

QString mailAddressSetting(const QString &settingName, const QString &defaultAddress)
{
    static const QRegularExpression mail(QStringLiteral("\\A[^@\\s?&#/:]+@[^@\\s?&#/:]+\\.[^@\\s?&#/:.]+\\z"));
    const QString stored = RegistryStore(registryKeySettings).stringValue(settingName).trimmed();
    if (mail.match(stored).hasMatch())
        return stored;
    if (!stored.isEmpty())
        qCWarning(lcFoundation).noquote() << "Mail address" << settingName << "refused:" << stored << "- using"
                                          << defaultAddress;
    return defaultAddress;
}
