/*
 * Defines the logging category behind every qCDebug(lcFoundation) call.
 */
#include "foundation/services/FoundationLogging.h"

Q_LOGGING_CATEGORY(lcFoundation, "vantrel.foundation")
