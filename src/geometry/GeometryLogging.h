#pragma once

// The diagnostics category of the geometry kernel: "vantrel.geometry". The product's own log file is
// LogWriter's.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGeometry)
