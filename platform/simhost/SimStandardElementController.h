// The standard-element controller of the simulated host: element files loaded into the model
// (SimStandardElementLibrary) and their instances placed between two points.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

class SimStandardElementController : public ISyAPI3DStandardElementController
{
public:
    explicit SimStandardElementController(SimHost &host) : m_host(host) {}
    ~SimStandardElementController() override = default;

    ISyAPI3DStringList *getLoadedElementNames() override;
    void loadElementFile(const char16_t *path) override;
    SyElementId placeElement(const char16_t *name, const HostXYZ &first, const HostXYZ &second) override;
    bool isPlacementValid(SyElementId id) override;
    // Recorded only.
    void processPlacedElement(SyElementId id) override;

private:
    SimHost &m_host;
};
