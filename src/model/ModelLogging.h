#pragma once

// The diagnostics category of the analysis model: "vantrel.model". The product's own log file is
// LogWriter's.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModel)
