#include "model/ModelTrace.h"

#include "foundation/services/LogWriter.h"

#include <QString>

namespace {

void traceLine(const char *verb, const char *className, qint64 number, const void *object)
{
    if (!isLogEnabled() || !isLogTraceEnabled())
        return;
    writeLog(QLatin1String(verb) + QLatin1String(" (") + QLatin1String(className)
                 + QLatin1String(") N") + QString::number(number),
             object);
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
