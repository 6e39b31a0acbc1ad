// Interactive picking of host elements, with the prompt and the retry messages in the main
// window's log view.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>

class QTextEdit;

// The status of the last interactive operation: its text through `text`, true when the user
// cancelled (status code 1).
bool lastPickStatus(ISyAPI3DElementController *elements, QString *text);

// Shows the prompt and lets the user pick; the first element picked, or -1 (all bits set) with
// `cancelled` set when the user cancelled or picked nothing. The elements picked are deactivated.
SyElementId promptSelectElement(ISyAPI3DControllerFactory *factory, const QString &prompt,
                                QTextEdit *logView, bool *cancelled);

// Shows the prompt and lets the user pick, among the candidates when a list is given, until the
// number picked lies between minimum and maximum (0: no maximum); each pick out of bounds shows
// the retry message. A cancelled pick gives a new empty list, an empty pick the empty pick; both
// set `cancelled`.
ISyAPI3DElementIDList *promptSelectElements(ISyAPI3DControllerFactory *factory, const QString &prompt,
                                            QTextEdit *logView, bool *cancelled, int minimum,
                                            int maximum, bool deactivateAfterPick,
                                            const ISyAPI3DElementIDList *candidates);

// Deactivates the elements of the list, or the active elements when the list is null.
void deactivateElements(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *list);
