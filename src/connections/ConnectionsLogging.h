#pragma once

#include <QLoggingCategory>

// Diagnostics of the connection studies ("vantrel.connections").
Q_DECLARE_LOGGING_CATEGORY(lcConnections)
