#pragma once

#include <QString>

// A named mutex that other programs can test for (an installer checks whether
// the plug-in is running), stood in for by a lock file "<name>.lock" in a
// folder, held by the process that created it until that process ends. A lock
// file left by a process that has ended does not count.
class NamedMutex
{
public:
    // Creates the mutex, or opens it when this process holds it already; false
    // when the folder is unusable or another running process holds it.
    static bool create(const QString &name, const QString &folder);
    // True when a running process (this one included) holds the mutex.
    static bool exists(const QString &name, const QString &folder);
    // Lets go of a mutex this process holds (before its folder goes away).
    static void release(const QString &name, const QString &folder);
};
