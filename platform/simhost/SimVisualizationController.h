// The visualization controller of the simulated host: colours, visibility, activity.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

// Implements the host's visualization interface over a SimHost reference, so the host must outlive
// the controller.
class SimVisualizationController : public ISyAPI3DVisualizationController
{
public:
    explicit SimVisualizationController(SimHost &host) : m_host(host) {}
    ~SimVisualizationController() override = default;

    // getColor and isActive read one element by id, while the other calls take a host id list and
    // act on each id in it.
    int getColor(SyElementId id) override;
    void setColor(const ISyAPI3DElementIDList *elements, int color) override;
    void hideElements(const ISyAPI3DElementIDList *elements) override;
    void showElements(const ISyAPI3DElementIDList *elements) override;
    void activateElements(const ISyAPI3DElementIDList *elements) override;
    void deactivateElements(const ISyAPI3DElementIDList *elements) override;
    bool isActive(SyElementId id) override;
    void refresh() override;
    // Only recorded.
    void postActivation() override;

private:
    SimHost &m_host;
};
