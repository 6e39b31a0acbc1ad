// The text summary of a simulated scene that the check mode prints: elements by kind,
// materials, containers and the project.
#pragma once

#include <QString>

class SimHost;

namespace SceneSummary {
QString text(const SimHost &host, const QString &sceneName);
}
