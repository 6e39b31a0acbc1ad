#pragma once

// The diagnostics category of the foundation (files, settings, XML, widgets): "vantrel.foundation". The product's own log file is
// LogWriter's.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFoundation)
