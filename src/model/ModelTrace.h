#pragma once

// Creation and deletion lines of the model objects in the log ("new (Vertex) N12").
// Nothing is built when logging or tracing is off.

#include <QtGlobal>

void traceCreated(const char *className, qint64 number, const void *object);
void traceDeleted(const char *className, qint64 number, const void *object);
