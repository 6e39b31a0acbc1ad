// File names, extensions, folders and file-dialog filters.
// Path parts use "/" as separator on every platform.
#pragma once

#include <QString>

// File-dialog filters.
extern const QString eskolProjectFilter; // "ESKOL 6.0.x (*.eskol6 *.eexp6)"
extern const QString loadCaseSetFilter; // "ESKOL Case Sets (*.xml)"

// Extensions and the folder of the analysis program's project beside the host project file.
extern const QString eskolProjectExtension; // ".eskol6"
extern const QString exchangeFileExtension; // ".eebox6"
extern const QString btlExtension; // ".btl"
extern const QString eskolProjectFolder; // "Calcul statique"

// The maker's software-manager library and the program-data folders that hold it.
extern const QString softwareManagerLibrary; // "VLSoftwareManager.so"
extern const QString makerProgramDataFolder; // "/Vorlen/"
extern const QString softwareManagerProgramDataFolder; // "/Vorlen/Software Manager/"

// The plug-in module, in the plug-in folder.
extern const QString pluginModuleFileName; // "Vantrel.so"

// The plug-in's folders below the host's profile folder: its installation and its user folder.
extern const QString pluginInstallFolderName; // "API.x64"
extern const QString userPluginFolderName; // "Plugins"

// Host element files of the pinned, fixed and roller supports, in the plug-in folder supportFilesFolder.
extern const QString supportFilesFolder; // "Appuis Statique/"
extern const QString pinnedSupportFile; // "Articulé.3dc"
extern const QString fixedSupportFile; // "Encastré.3dc"
extern const QString rollerSupportFile; // "Rouleau.3dc"

// Update request file written into the temporary folder.
extern const QString updateRequestFileName; // "Update.xml"
