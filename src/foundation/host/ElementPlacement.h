// Interactive placement of element copies, and the backup of the host's current 3D file.
#pragma once

#include "syapi3d/SyAPI3D.h"

class QTextEdit;

// Copies the elements in place and lets the user place copy after copy from the start point of
// the first copy, until he cancels; the originals are detached first. The copies placed, each
// round's copies in order (the copy in hand when the user cancels is deleted).
ISyAPI3DElementIDList *placeElementCopies(ISyAPI3DControllerFactory *factory,
                                          const ISyAPI3DElementIDList *list);

// Hides the elements (a support model loaded from the support library) and lets the user place
// copy after copy of them from the origin until he cancels; then deletes the elements given.
bool placeSupportCopies(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *list);

// Saves the host's current 3D file under a wait cursor, announced in the log view; the host's
// answer (false when the save failed).
bool backupHost3DFile(ISyAPI3DControllerFactory *factory, QTextEdit *logView);
