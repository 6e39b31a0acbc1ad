/*
 * Defines the lcProjectData logging category that the header declares.
 */
#include "projectdata/ProjectDataLogging.h"

Q_LOGGING_CATEGORY(lcProjectData, "vantrel.projectdata")
