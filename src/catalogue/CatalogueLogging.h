#pragma once

// The diagnostics category of the steel catalogue: "vantrel.catalogue". The product's own log file is
// LogWriter's.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
