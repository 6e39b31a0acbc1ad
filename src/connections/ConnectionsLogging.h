#pragma once

// The diagnostics category of the connection studies and their parts: "vantrel.connections".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcConnections)
