// The functions a plug-in module exports for the host, which looks them up by name: the plug-in's
// description, and the entry points that start, close and query it.
#pragma once

#include "syapi3d/SyAPI3D.h"

#define SY_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

SY_PLUGIN_EXPORT const char16_t *get_plugin_name();
SY_PLUGIN_EXPORT int get_min_version_major();
SY_PLUGIN_EXPORT int get_min_version_minor();
SY_PLUGIN_EXPORT const char16_t *get_contact_name();
SY_PLUGIN_EXPORT const char16_t *get_contact_email();
SY_PLUGIN_EXPORT bool plugin_x64_init(ISyAPI3DControllerFactory *factory);
SY_PLUGIN_EXPORT bool plugin_x64_close();
SY_PLUGIN_EXPORT bool plugin_is_active();
