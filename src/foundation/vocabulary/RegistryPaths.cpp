/*
 * Defines the registry key paths and value names for the plug-in, the analysis program and the
 * host, along with two process image names. Most are literals, but four keys are joined at
 * start-up from makerName, productName and constants defined earlier in this file. Definitions in
 * one file are initialised from top to bottom, so each composed key must stay below the parts it
 * uses. Key paths are full native paths that start with a hive name and use backslashes as
 * separators.
 */
#include "foundation/vocabulary/RegistryPaths.h"

#include "windows/ComSurrogate.h"

// The plug-in's own registry settings (group registryGroupSettings).
const QString registryGroupSettings = QStringLiteral("Settings");
const QString registryValueLanguage = QStringLiteral("Language");
const QString registryValueMenuTest = QStringLiteral("MenuTest");
const QString registryValueFont = QStringLiteral("Font");
const QString registryValueMaterialVersion = QStringLiteral("Material_Version");
const QString registryGroupComSurrogate = QStringLiteral("Com_Surrogate");
// The trailing backslash lets makerName be appended with no separator, so registryKeyMaker is this
// text followed directly by makerName.
const QString registryCurrentUserSoftware = QStringLiteral("HKEY_CURRENT_USER\\Software\\");
const QString registryKeyMaker = registryCurrentUserSoftware + makerName;
// Joins registryKeyMaker, productName and "Settings" with one backslash between each pair.
// registryKeyEcExport then appends "\EC_Export", which carries its own leading separator.
const QString registryKeySettings = registryKeyMaker + QLatin1Char('\\') + productName + QLatin1Char('\\') + registryGroupSettings;
const QString registryKeyEcExport = registryKeySettings + QStringLiteral("\\EC_Export");
const QString ecExportSwitch = QStringLiteral("Export_EC_ZONE");
const QString ecExportSnowRegion = QStringLiteral("Snow_R");
const QString ecExportSnowExposure = QStringLiteral("Snow_CE");
const QString ecExportSnowThermal = QStringLiteral("Snow_CT");
const QString ecExportWindRegion = QStringLiteral("Wind_R");
const QString ecExportWindPressure = QStringLiteral("Wind_QP");
const QString ecExportWindGround = QStringLiteral("Wind_RUG");
const QString ecExportWindOrography = QStringLiteral("Wind_ORO");
const QString ecExportWindLocalAltitude = QStringLiteral("Wind_DAC");
const QString ecExportWindObstacleHeight = QStringLiteral("Wind_HS");
const QString ecExportWindObstacleLength = QStringLiteral("Wind_L");
const QString ecExportWindObstacleDistance = QStringLiteral("Wind_X");
const QString ecExportWindBuildingHeight = QStringLiteral("Wind_HP");
const QString ecExportSeismZone = QStringLiteral("Seism_R");
const QString ecExportSeismImportance = QStringLiteral("Seism_I");
const QString ecExportSeismSoil = QStringLiteral("Seism_S");
const QString ecExportSeismBehaviour = QStringLiteral("Seism_Q");
// This key sits beside the Settings group, not under it: it repeats the maker and product path
// rather than extending registryKeySettings.
const QString registryKeyComSurrogate =
    registryKeyMaker + QLatin1Char('\\') + productName + QLatin1Char('\\') + registryGroupComSurrogate;

// The analysis program's installations and user settings.
const QString registryKeyEskolMachine = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL");
const QString registryValueAppPath = QStringLiteral("AppPath");
const QString registryKeyEskolUser = QStringLiteral("HKEY_CURRENT_USER\\Software\\Praxon\\ESKOL");
const QString registryValueClientUserTmpPath = QStringLiteral("ClientUserTMPPath");

// The host's environment and start-program keys, its customer-number file and process names.
const QString registryKeySylvorEnv = QStringLiteral("HKEY_CURRENT_USER\\Software\\Sylvor\\ENV");
const QString registryValueSylvorDir = QStringLiteral("SYLVOR.DIR");
const QString registryValueSylvorExe = QStringLiteral("SYLVOR_EXE");
const QString registryKeySylvorStart = QStringLiteral("HKEY_CURRENT_USER\\Software\\Sylvor\\Sylvor start\\6.0");
const QString registryValueDefaultExeDir = QStringLiteral("Default_Exe_Dir");
const QString registryValueCustomerCompany = QStringLiteral("Kunden_Company");
const QString registryValueCustomerUser = QStringLiteral("Kunden_User");
const QString registryValueCustomerAddress = QStringLiteral("Kunden_Address");
const QString registryValueCustomerCity = QStringLiteral("Kunden_City");
const QString registryValueCustomerCountry = QStringLiteral("Kunden_Country");
const QString registryValueCustomerTel = QStringLiteral("Kunden_Tel");
const QString registryValueCustomerMail = QStringLiteral("Kunden_Mail");
// The leading slash lets the name be appended directly to a directory path, as in dir +
// clientNumberFileName.
const QString clientNumberFileName = QStringLiteral("/CLIENT_NR.TXT");
const QString sylvorImageName = QStringLiteral("3D.exe");
// QString::fromLatin1 turns each byte of comSurrogateExecutable into one character, and this runs
// at start-up like the composed keys above.
const QString comSurrogateImageName = QString::fromLatin1(comSurrogateExecutable);
