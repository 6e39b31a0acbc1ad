#pragma once

// Marks what the plug-in module exports besides its entry points: the module is built with
// hidden symbols, and only declarations carrying this mark stay visible to other programs.
#define ESKOL_EXPORT __attribute__((visibility("default")))
