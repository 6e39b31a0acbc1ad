// Addresses and paths of the web services. The base addresses are the defaults
// of the corresponding settings.
#pragma once

#include <QString>

// The zoning service: base address and request paths.
extern const QString nivaloBaseAddress; // "https://nivalo.vorlen.com"
extern const QString nivaloZoningPath; // "/api_vantrel"
extern const QString nivaloLoginPath; // "/vantrel/login"
extern const QString nivaloReportPath; // "/vantrel/report"
extern const QString nivaloReportRgpdPath; // "/vantrel/reportrgpd"

// The zoning service's public web address as the product shows it to the user: the text of the
// project-data dialog's web link buttons and the site the zoning messages name.
extern const QString nivaloPublicAddress; // "nivalo.vorlen.com"

// The maker's web site and its download page (followed by the interface language).
extern const QString makerWebSite; // "https://www.vorlen.com"
extern const QString downloadPagePath; // "/vantrel-ddl-soft/?lang="
extern const QString downloadPageAddress; // "https://www.vorlen.com/vantrel-ddl-soft/?lang="

// The product's own page and the support address, shown by the About dialog. They are on the
// maker's domain, as the zoning service is.
extern const QString productWebSite; // "https://vantrel.vorlen.com"
extern const QString supportEmailAddress; // "support@vorlen.com"

// The registry values of the plug-in's settings key that replace the defaults above.
extern const QString registryValueMakerSite; // "MakerSite"
extern const QString registryValueProductSite; // "ProductSite"
extern const QString registryValueSupportMail; // "SupportMail"
