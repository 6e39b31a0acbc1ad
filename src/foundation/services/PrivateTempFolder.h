// The program's private folder for fixed temporary file names.
#pragma once

#include <QString>

// A per-user folder under the temporary location, readable and writable by its owner only
// (mode 0700). It is created when missing. Returns an empty text when the folder cannot be
// created, or when something that is not our own plain folder already holds its name.
QString privateTempFolder();
