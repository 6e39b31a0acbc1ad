// Where a check run finds the zoning service. The run is a check of the plug-in, not a request on
// the user's behalf: for its time the plug-in's setting of the zoning service's base address holds
// the scene's address (a test's loopback server), or, when the scene names none, a loopback
// address where nothing answers, so that no zoning request of the run leaves the machine. The
// setting's earlier value comes back when the run ends.
#pragma once

#include <QString>
#include <QVariant>

class RunZoningService
{
public:
    explicit RunZoningService(const QString &sceneAddress);
    ~RunZoningService();
    RunZoningService(const RunZoningService &) = delete;
    RunZoningService &operator=(const RunZoningService &) = delete;

    // The line of the run's summary that tells where the zoning requests go.
    QString summary() const;

private:
    QString m_address;
    bool m_fromScene = false;
    QVariant m_previous;
};
