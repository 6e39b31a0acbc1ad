// Host project data read by code that holds only the host's factory.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>

// The text stored in the host project under key, or the default when it is unset or empty
// (and when there is no host).
QString readHostAttribute(ISyAPI3DControllerFactory *hostFactory, const QString &key,
                          const QString &defaultValue);

// Stores the text under key in the host project (nothing without a host).
void writeHostAttribute(ISyAPI3DControllerFactory *hostFactory, const QString &key, const QString &text);
