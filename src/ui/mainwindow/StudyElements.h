#pragma once

// The host elements that belong to a study: those whose export attribute (the keys of their
// studies, separated by ";") holds the study's key.

#include "syapi3d/SyAPI3D.h"

#include <QString>

// Whether the attribute holds the key itself (not a key it is part of).
bool exportKeysContain(const QString &attribute, const QString &key);

// A new host list of the candidates that belong to the study, in their order; one attribute
// read per candidate.
ISyAPI3DElementIDList *elementsOfStudy(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *candidates,
                                       int exportAttribute, const QString &key);
