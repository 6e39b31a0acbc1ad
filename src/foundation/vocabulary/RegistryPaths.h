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
extern const QString clientNumberFileName; // "/CLIENT_NR.TXT"
extern const QString sylvorImageName; // "3D.exe"
extern const QString comSurrogateImageName; // "DllHost.exe"
