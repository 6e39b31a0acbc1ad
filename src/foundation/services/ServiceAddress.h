// Base addresses of the web services the plug-in asks, each a registry setting of the plug-in.
#pragma once

#include <QString>
#include <QUrl>

// The registry value of the zoning service's base address, under the plug-in's settings key.
extern const QString registryValueNivaloService; // "NivaloService"

// True for an absolute https address with a host, and for an http address whose host is a
// loopback address (a local test server); user information, a query or a fragment make the
// address unusable as a base.
bool isAcceptedServiceAddress(const QUrl &address);

// The value of the plug-in's settings key named settingName when it is an accepted address, the
// default otherwise (a refused value is reported on the debug output). A trailing "/" is dropped,
// so paths beginning with "/" can be appended.
QUrl serviceBaseAddress(const QString &settingName, const QString &defaultAddress);

// The zoning service: the setting "NivaloService", default "https://nivalo.vorlen.com".
QUrl nivaloServiceAddress();

// The base address followed by a path beginning with "/".
QUrl serviceRequestAddress(const QUrl &base, const QString &path);

// A page the user's browser is sent to: the value of the plug-in's settings key named settingName
// when it is an absolute http or https address with a host, the default otherwise.
QUrl webPageAddress(const QString &settingName, const QString &defaultAddress);

// A mail address the user writes to: the value of the plug-in's settings key named settingName
// when it has the form name@domain (no blanks, nothing that a "mailto:" address would read as a
// header), the default otherwise.
QString mailAddressSetting(const QString &settingName, const QString &defaultAddress);
