#pragma once

// The user's map from Sylvor material names to the analysis program's grades, "LinkSEUser.xml":
// under the root "Material" one "PropMapSet" of "Map" entries, each the Sylvor name (with its
// export flag) and the grade (empty for the default grade). Latin-1, any other character as a
// character reference.

#include "model/Material.h"

#include <QString>

// Sorts the list by grade and appends the map's entries (bound), each with the library values of
// its grade when the list holds that grade. False when the file cannot be opened or parsed (the
// list is then only sorted). An empty path means the user's provisioned copy.
bool readMaterialMap(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                     const QString &defaultGrade, const QString &path = QString());

// Writes the map entries of the list (bound, named, with a grade, not exported, or named like a
// grade of the list) in list order.
// False when the file cannot be written; the previous file then stays as it was. An empty path
// means the user's copy.
bool saveMaterialLinkFile(const MaterialList &list, const QString &userFolder,
                          const QString &path = QString());
bool saveMaterialLinkFile(const MaterialRefs &list, const QString &userFolder,
                          const QString &path = QString());
