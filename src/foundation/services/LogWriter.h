// The daily log file: one plain-text line per message.
#pragma once

#include <QDate>
#include <QString>

class ISyAPI3DControllerFactory;

// Appends one line to the log file. A call with a non-empty path first sets the writer's
// switches and file from enabled, trace and path; with an empty path they are ignored and the
// writer's own state decides. Ordinary calls give only the message, the object and withDate.
// Nothing is written when the writer is off, when the message is empty, or when tracing is off
// and the message begins with "new" or "delete". A file that cannot be opened loses the line.
void writeLog(const QString &message, const void *object = nullptr, bool withDate = false,
              bool enabled = true, bool trace = true, const QString &path = QString());

// Sets the writer's switches and file; what writeLog does with a non-empty path.
void configureLog(bool enabled, bool trace, const QString &path);
bool isLogEnabled();
bool isLogTraceEnabled();
QString logFilePath();

// The daily log file beside the current file: its folder, its name without the last extension,
// the date as "yyyy_MM_dd" and "_Log.txt". Without a current file the log lies in the program's
// private temporary folder, named after the product; empty when that folder is unusable.
QString dailyLogFilePathFor(const QString &currentFile, const QDate &date);
// The daily log file of today for the host's current file.
QString dailyLogFilePath(ISyAPI3DControllerFactory *factory);
