#pragma once

#include <QStringList>

// The record of the COM surrogate processes that each host session's analysis
// program session started, kept in the current user's registry so that the next
// session can end those left behind by a host process that is gone.
//
// Processes are named by their id texts "<pid>:<start time>" (see
// ProcessUtilities): an entry is tied to the very host process that wrote it,
// and a recorded surrogate is ended only while that same process still runs
// under the surrogate's name for the current user.

// Id texts of the running host processes (the current process's executable).
QStringList findHostProcessIds();

// Id texts of the current user's running COM surrogates.
QStringList findComSurrogatePids();

// Ends the recorded surrogates of host processes that no longer run and of the
// current process, and removes their entries; entries of other running host
// processes stay.
void cleanupComSurrogates();

// Records the surrogates under the current process, replacing its earlier entry.
void registerComSurrogates(const QStringList &surrogateIds);
