// The host's answers to "do these two elements collide" and "are they in contact", kept for one
// study: every study empties them when it is built, the host-access helpers fill them.
#pragma once

#include "foundation/host/ElementPairAnswers.h"
#include "syapi3d/SyAPI3D.h"

#include <optional>

// The answer kept for the pair (both orders share one entry), or none.
std::optional<bool> cachedContactAnswer(ContactQuestion question, SyElementId a, SyElementId b);
// Keeps the host's answer for the pair.
void keepContactAnswer(ContactQuestion question, SyElementId a, SyElementId b, bool answer);

void clearContactCaches();
