// A process's state as the system's process table shows it, read by the tests themselves.
#pragma once

#include <QtGlobal>

// The state letter of /proc/<pid>/stat ('R', 'S', 'T' stopped, 'Z' ended and not yet collected,
// ...); 0 when the table has no such process.
char processStateLetter(qint64 pid);
