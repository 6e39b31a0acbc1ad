#include "foundation/vocabulary/RegistryPaths.h"

// The plug-in's own registry settings (group registryGroupSettings).
const QString registryGroupSettings = QStringLiteral("Settings");
const QString registryValueLanguage = QStringLiteral("Language");
const QString registryValueMenuTest = QStringLiteral("MenuTest");
const QString registryValueFont = QStringLiteral("Font");
const QString registryValueMaterialVersion = QStringLiteral("Material_Version");
const QString registryGroupComSurrogate = QStringLiteral("Com_Surrogate");
const QString registryCurrentUserSoftware = QStringLiteral("HKEY_CURRENT_USER\\Software\\");
const QString registryKeyMaker = registryCurrentUserSoftware + makerName;
const QString registryKeySettings = registryKeyMaker + QLatin1Char('\\') + productName + QLatin1Char('\\') + registryGroupSettings;
const QString registryKeyEcExport = registryKeySettings + QStringLiteral("\\EC_Export");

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
const QString clientNumberFileName = QStringLiteral("/CLIENT_NR.TXT");
const QString sylvorImageName = QStringLiteral("3D.exe");
const QString comSurrogateImageName = QStringLiteral("DllHost.exe");
