// Diagnostics of the project data: category "vantrel.projectdata".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProjectData)
