#pragma once

// Creation and deletion lines of the model objects in the log ("new (Vertex) N12").
// Nothing is built when logging or tracing is off.

#include <QtGlobal>

void traceCreated(const char *className, qint64 number, const void *object);
void traceDeleted(const char *className, qint64 number, const void *object);

// The same lines for an object without a number ("new (StudyExpress_Rafter)").
void traceClassCreated(const char *className, const void *object);
void traceClassDeleted(const char *className, const void *object);
