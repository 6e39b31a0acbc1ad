/*
 * Defines the lcUi logging category that the header declares.
 */
#include "ui/UiLogging.h"

Q_LOGGING_CATEGORY(lcUi, "vantrel.ui")
