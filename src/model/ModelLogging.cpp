/*
 * Defines the lcModel category that the header declares for shared use.
 */
#include "model/ModelLogging.h"

Q_LOGGING_CATEGORY(lcModel, "vantrel.model")
