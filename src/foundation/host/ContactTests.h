// Contact tests between host elements, answered through the two per-study caches of
// ContactCaches.h, and the searches built on them.
#pragma once

#include "syapi3d/SyAPI3D.h"

class QTextEdit;

// The host's collision and contact tests for a pair, asked at most once per unordered pair while
// the caches hold: the answer is kept under (smaller id, larger id) and the host is asked with
// the ids in the order given.
bool elementsCollideCached(ISyAPI3DElementController *elements, SyElementId a, SyElementId b);
bool elementsInContactCached(ISyAPI3DElementController *elements, SyElementId a, SyElementId b);

// Every call of either cached test, and the calls that reached the host; kept for the process.
int contactQueryCount();
int contactHostCallCount();

// True when an element of the list other than id collides with it or touches it. The walk stops
// with false at the first other support of the list when id is a support itself (free supports
// count as supports).
bool touchesOtherElement(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *list,
                         SyElementId id);

// A new list of every other element of the model in contact with id, in model order; each hit
// shows its running count in the log view.
ISyAPI3DElementIDList *findElementsInContact(ISyAPI3DControllerFactory *factory, SyElementId id,
                                             QTextEdit *logView);
