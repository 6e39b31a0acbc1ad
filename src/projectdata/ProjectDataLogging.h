#pragma once

// The diagnostics category of the project data and the zoning client: "vantrel.projectdata". The
// product's own log file is LogWriter's.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProjectData)
