// Registry keys and values of the plug-in, of the analysis program and of the host,
// and the host process names.
#pragma once

#include <QString>
#include "foundation/vocabulary/ProductNames.h"

// The plug-in's own registry settings (group registryGroupSettings).
extern const QString registryGroupSettings; // "Settings"
extern const QString registryValueLanguage; // "Language"
extern const QString registryValueMenuTest; // "MenuTest"
extern const QString registryValueFont; // "Font"
extern const QString registryValueMaterialVersion; // "Material_Version"
extern const QString registryGroupComSurrogate; // "Com_Surrogate"
extern const QString registryCurrentUserSoftware; // "HKEY_CURRENT_USER\Software\"
extern const QString registryKeyMaker; // "HKEY_CURRENT_USER\Software\Vorlen"
extern const QString registryKeySettings; // "HKEY_CURRENT_USER\Software\Vorlen\Vantrel\Settings"
extern const QString registryKeyEcExport; // "HKEY_CURRENT_USER\Software\Vorlen\Vantrel\Settings\EC_Export"
// Values of registryKeyEcExport: the export switch ("TRUE" exports) and, for each zone value,
// the number of the host project user attribute that receives it (0 or less: not exported).
extern const QString ecExportSwitch; // "Export_EC_ZONE"
extern const QString ecExportSnowRegion; // "Snow_R"
extern const QString ecExportSnowExposure; // "Snow_CE"
extern const QString ecExportSnowThermal; // "Snow_CT"
extern const QString ecExportWindRegion; // "Wind_R"
extern const QString ecExportWindPressure; // "Wind_QP"
extern const QString ecExportWindGround; // "Wind_RUG"
extern const QString ecExportWindOrography; // "Wind_ORO"
extern const QString ecExportWindLocalAltitude; // "Wind_DAC"
extern const QString ecExportWindObstacleHeight; // "Wind_HS"
extern const QString ecExportWindObstacleLength; // "Wind_L"
extern const QString ecExportWindObstacleDistance; // "Wind_X"
extern const QString ecExportWindBuildingHeight; // "Wind_HP"
extern const QString ecExportSeismZone; // "Seism_R"
extern const QString ecExportSeismImportance; // "Seism_I"
extern const QString ecExportSeismSoil; // "Seism_S"
extern const QString ecExportSeismBehaviour; // "Seism_Q"
extern const QString registryKeyComSurrogate; // "HKEY_CURRENT_USER\Software\Vorlen\Vantrel\Com_Surrogate"

// The analysis program's installations and user settings.
extern const QString registryKeyEskolMachine; // "HKEY_LOCAL_MACHINE\SOFTWARE\Praxon\ESKOL"
extern const QString registryValueAppPath; // "AppPath"
extern const QString registryKeyEskolUser; // "HKEY_CURRENT_USER\Software\Praxon\ESKOL"
extern const QString registryValueClientUserTmpPath; // "ClientUserTMPPath"

// The host's environment and start-program keys, its customer-number file and process names.
extern const QString registryKeySylvorEnv; // "HKEY_CURRENT_USER\Software\Sylvor\ENV"
extern const QString registryValueSylvorDir; // "SYLVOR.DIR"
extern const QString registryValueSylvorExe; // "SYLVOR_EXE"
extern const QString registryKeySylvorStart; // "HKEY_CURRENT_USER\Software\Sylvor\Sylvor start\6.0"
extern const QString registryValueDefaultExeDir; // "Default_Exe_Dir"
// The customer identity kept by the start program.
extern const QString registryValueCustomerCompany; // "Kunden_Company"
extern const QString registryValueCustomerUser; // "Kunden_User"
extern const QString registryValueCustomerAddress; // "Kunden_Address"
extern const QString registryValueCustomerCity; // "Kunden_City"
extern const QString registryValueCustomerCountry; // "Kunden_Country"
extern const QString registryValueCustomerTel; // "Kunden_Tel"
extern const QString registryValueCustomerMail; // "Kunden_Mail"
extern const QString clientNumberFileName; // "/CLIENT_NR.TXT"
extern const QString sylvorImageName; // "3D.exe"
extern const QString comSurrogateImageName; // "DllHost.exe"
