/*
 * Defines the connections logging category that the header declares.
 */
#include "connections/ConnectionsLogging.h"

Q_LOGGING_CATEGORY(lcConnections, "vantrel.connections")
