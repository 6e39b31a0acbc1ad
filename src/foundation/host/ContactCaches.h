// The host's answers to "do these two elements collide" and "are they in contact", kept for one
// study: every study empties both when it is built, the host-access helpers fill them.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <optional>

// The two questions whose answers are kept.
enum class ContactQuestion { Collision, Contact };

// The answer kept for the pair (both orders share one entry), or none.
std::optional<bool> cachedContactAnswer(ContactQuestion question, SyElementId a, SyElementId b);
// Keeps the host's answer for the pair.
void keepContactAnswer(ContactQuestion question, SyElementId a, SyElementId b, bool answer);

void clearContactCaches();
