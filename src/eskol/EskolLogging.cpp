/*
 * Gives the declared logging category its one definition for all users.
 */
#include "eskol/EskolLogging.h"

Q_LOGGING_CATEGORY(lcEskol, "vantrel.eskol")
