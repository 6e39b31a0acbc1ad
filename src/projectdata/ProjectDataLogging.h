// Diagnostics of the project data and the zoning client.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProjectData)
