// The standard-element controller of the simulated host.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

class SimStandardElementController : public ISyAPI3DStandardElementController
{
public:
    explicit SimStandardElementController(SimHost &host) : m_host(host) {}
    ~SimStandardElementController() override = default;

private:
    [[maybe_unused]] SimHost &m_host;
};
