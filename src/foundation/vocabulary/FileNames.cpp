#include "foundation/vocabulary/FileNames.h"

// File-dialog filters.
const QString eskolProjectFilter = QStringLiteral("ESKOL 6.0.x (*.eskol6 *.eexp6)");
const QString loadCaseSetFilter = QStringLiteral("ESKOL Case Sets (*.xml)");

// Extensions and the folder of the analysis program's project beside the host project file.
const QString eskolProjectExtension = QStringLiteral(".eskol6");
const QString exchangeFileExtension = QStringLiteral(".eebox6");
const QString btlExtension = QStringLiteral(".btl");
const QString eskolProjectFolder = QStringLiteral("Calcul statique");

// The maker's software-manager library and the program-data folders that hold it.
const QString softwareManagerLibrary = QStringLiteral("VLSoftwareManager.so");
const QString makerProgramDataFolder = QStringLiteral("/Vorlen/");
const QString softwareManagerProgramDataFolder = QStringLiteral("/Vorlen/Software Manager/");

// The plug-in's folders below the host's profile folder: its installation and its user folder.
const QString pluginInstallFolderName = QStringLiteral("API.x64");
const QString userPluginFolderName = QStringLiteral("Plugins");

// Host element files of the pinned, fixed and roller supports, in the plug-in folder supportFilesFolder.
const QString supportFilesFolder = QStringLiteral("Appuis Statique/");
const QString pinnedSupportFile = QStringLiteral("Articulé.3dc");
const QString fixedSupportFile = QStringLiteral("Encastré.3dc");
const QString rollerSupportFile = QStringLiteral("Rouleau.3dc");

// Update request file written into the temporary folder.
const QString pluginModuleFileName = QStringLiteral("Vantrel.so");
const QString updateRequestFileName = QStringLiteral("Update.xml");
