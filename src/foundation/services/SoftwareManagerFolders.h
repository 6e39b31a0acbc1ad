#pragma once

#include <QString>
#include <QStringList>

// The maker's program-data folders ("Vorlen/", "Vorlen/Software Manager/" and a
// per-installation folder in it) and the software-manager library
// "VLSoftwareManager.so" they hold, either beside the host installation
// (parent of the plug-in folder + "/ProgramData") or in the system's
// program-data folder. The library is copied or loaded only from a folder, and
// as a file, that no other user can write.

// The system's program-data folder: among the generic data locations the last
// one whose text contains "ProgramData" (any case), else the platform default.
QString systemProgramDataFolder();

// Copies the first missing level of the maker's folders from beside the host
// into the system folder, and replaces the system's library by the host's copy
// when that one is newer.
void migrateSoftwareManagerFolders(const QString &pluginFolder);

// The folder, ending with "/", to load the software-manager library from: the
// one the installation and the versions choose, else the other one; empty when
// neither holds a library that is safe to load.
QString softwareManagerFolder(const QString &pluginFolder);

// The two paths of the library that softwareManagerFolder() looks at: the one
// beside the host, then the system's.
QStringList softwareManagerLibraryPaths(const QString &pluginFolder);

// True when the path exists and only its owner (the current user or the
// system administrator) may write it.
bool isProtectedFromOtherUsers(const QString &path);
