#pragma once

#include <QString>
#include <QStringList>

// Look-up and termination of running processes by executable name.
//
// A process is recorded by its id text "<pid>:<start time>": the pid alone could
// name a later, unrelated process once the first one has ended, so termination
// checks the start time as well. Names are compared without regard to case.
// Only the current user's processes are looked at: those of other users are
// neither listed nor ended.

// The id text of the current process, as findProcessIds would list it.
QString currentProcessIdText();

// The executable name of the current process; empty when it cannot be read.
QString currentProcessImageName();

// Empties the list and appends the id text of every running process whose
// executable has that name; processes that cannot be queried are skipped.
// Returns the list's size (0 when the processes cannot be enumerated).
int findProcessIds(const QString &executableName, QStringList &ids);

// Ends (at once) every running process whose executable has that name and
// whose id text, start time included, is in the list; an id text without a
// start time, or whose process has since been replaced, is left alone.
// Returns how many were ended.
int terminateProcesses(const QString &executableName, const QStringList &ids);
