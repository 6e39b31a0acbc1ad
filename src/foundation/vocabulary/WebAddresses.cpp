#include "foundation/vocabulary/WebAddresses.h"

// The zoning service: base address and request paths.
const QString nivaloBaseAddress = QStringLiteral("https://nivalo.vorlen.com");
const QString nivaloZoningPath = QStringLiteral("/api_vantrel");
const QString nivaloLoginPath = QStringLiteral("/vantrel/login");
const QString nivaloReportPath = QStringLiteral("/vantrel/report");
const QString nivaloReportRgpdPath = QStringLiteral("/vantrel/reportrgpd");
const QString nivaloPublicAddress = QStringLiteral("nivalo.vorlen.com");

// The maker's web site and its download page (followed by the interface language).
const QString makerWebSite = QStringLiteral("https://www.vorlen.com");
const QString downloadPagePath = QStringLiteral("/vantrel-ddl-soft/?lang=");
const QString downloadPageAddress = makerWebSite + downloadPagePath;

// The product's own page and the support address, shown by the About dialog.
const QString productWebSite = QStringLiteral("https://vantrel.vorlen.com");
const QString supportEmailAddress = QStringLiteral("support@vorlen.com");

const QString registryValueMakerSite = QStringLiteral("MakerSite");
const QString registryValueProductSite = QStringLiteral("ProductSite");
const QString registryValueSupportMail = QStringLiteral("SupportMail");
