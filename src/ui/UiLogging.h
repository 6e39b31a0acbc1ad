#pragma once

#include <QLoggingCategory>

// Diagnostics of the windows and dialogs: "vantrel.ui".
Q_DECLARE_LOGGING_CATEGORY(lcUi)
