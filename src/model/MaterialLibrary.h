#pragma once

// The analysis program's material library: the grades of the settings file "MaterialEUser.xml"
// under their library records, followed by the entries of the Sylvor-to-Eskol material map.

#include "model/Material.h"

#include <QString>

class VersionNumber;

// Reads the library grades of the standard asked for (EC5, or SIA when siaMode is set) into the
// list, then the material map (readMaterialMap); the map's result. False, with the map left
// unread, when the library file cannot be opened or parsed. An empty path means the user's
// provisioned copy; forceTemplate restores the template over it first.
bool readMaterialLibrary(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                         bool siaMode, bool forceTemplate, const QString &defaultGrade,
                         const QString &path = QString());

// The first entry of that Sylvor name, or null.
Material *findMaterialByName(const MaterialList &list, const QString &name);

// The library reload that precedes every study: restarts the property-table numbering and reads
// the library with the default grade "C18", in SIA mode for a Swiss project with an analysis
// program newer than 6.3.0.0, and from the template when the library was last loaded for a
// version older than 6.3.0.0; the list then holds what was read. A library that cannot be read
// leaves the list and the numbering as they were: false. Storing the installed version and
// reloading the steel sections are the session's.
bool reloadMaterialLibrary(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                           bool swissProject, const VersionNumber &installedVersion,
                           const VersionNumber &storedMaterialVersion);
