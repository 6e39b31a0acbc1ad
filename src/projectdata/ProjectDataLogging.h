#pragma once

// The diagnostics category of the project data, the customer identity and the record of helper
// processes: "vantrel.projectdata". The product's own log file is LogWriter's.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProjectData)
