#pragma once

// The connector candidates of the parts-connection dialog, read from the host's selection.

#include "syapi3d/SyAPI3D.h"

#include <QStringList>

// Replaces the list with the sorted, distinct, non-empty names of the selected elements that may be
// connectors (of any kind but lines and surfaces, type tests 2 and 11) and are no supports; a
// list that names parts (neither empty nor "NONE" nor "ALL") keeps only the names in both.
void restrictToSelectedElements(QStringList &partNames, ISyAPI3DControllerFactory *factory);
