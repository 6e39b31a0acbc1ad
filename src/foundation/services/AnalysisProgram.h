#pragma once

#include "foundation/services/VersionNumber.h"

#include <QString>

// Where the registry says the analysis program (Eskol) and the host program
// are installed.

// The Eskol executable of the newest installed version (6.3 down to 6.0):
// its "Settings" value AppPath + "/bin/ESKOL.exe"; empty when no version is
// recorded or its AppPath is empty.
QString analysisProgramExePath();

// The file version of that executable; 0.0.0.0 when it is not installed.
VersionNumber installedAnalysisVersion();

// Eskol's working copy "<project>.ixa" of a project: searched in the per-user
// working folder that the registry records (6.3.2, else 6.3.1, else 6.3.0), in
// its sub-folders newest first, each holding a folder per project. Empty when
// none holds one.
QString findEskolWorkingCopy(const QString &projectName);

// The host's installation folder (its environment key's SYLVOR.DIR value).
QString hostInstallFolder();

// True when the folder of the path lies in the host's installation folder,
// compared by whole path components and without regard to case; false when the
// installation folder is unknown.
bool isInsideHostInstallDir(const QString &path);
