/*
 * Writes creation and deletion lines for model objects through LogWriter. Each public function
 * passes a verb to one formatter, which builds "verb (class)" plus an optional " N<number>"
 * suffix. Nothing is formatted or written unless both logging and tracing are enabled.
 */
#include "model/ModelTrace.h"

#include "foundation/services/LogWriter.h"

#include <QString>

namespace {

void traceText(const char *verb, const char *className, const QString &suffix, const void *object)
{
    // The check comes first, so no string is built while tracing is off.
    if (!isLogEnabled() || !isLogTraceEnabled())
        return;
    writeLog(QLatin1String(verb) + QLatin1String(" (") + QLatin1String(className) + QLatin1Char(')') + suffix,
             object);
}

void traceLine(const char *verb, const char *className, qint64 number, const void *object)
{
    // Example: traceCreated("NodalCS", 7, p) writes "new (NodalCS) N7".
    traceText(verb, className, QLatin1String(" N") + QString::number(number), object);
}

} // namespace

void traceCreated(const char *className, qint64 number, const void *object)
{
    traceLine("new", className, number, object);
}

void traceDeleted(const char *className, qint64 number, const void *object)
{
    traceLine("delete", className, number, object);
}

void traceClassCreated(const char *className, const void *object)
{
    traceText("new", className, QString(), object);
}

void traceClassDeleted(const char *className, const void *object)
{
    traceText("delete", className, QString(), object);
}
