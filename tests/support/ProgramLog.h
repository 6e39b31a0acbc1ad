// The simulated analysis program's log as a test reads it: what reached the program, one call
// per line ("CreateStudy(\"WStrRafter_7_0\", ...) -> 1"), without the time and process id.
#pragma once

#include <QString>
#include <QStringList>

QStringList programLogLines(const QString &logFile);
