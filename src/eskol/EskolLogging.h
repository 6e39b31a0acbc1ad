#pragma once

#include <QLoggingCategory>

// Diagnostics of the analysis-program session ("vantrel.eskol").
Q_DECLARE_LOGGING_CATEGORY(lcEskol)
