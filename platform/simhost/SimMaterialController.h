// The material controller of the simulated host.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

// Implements the plug-in API's material interface over a host it only references, so the host must
// outlive the controller.
class SimMaterialController : public ISyAPI3DMaterialController
{
public:
    // Each call goes through this host, to its recorder first and then its material table.
    explicit SimMaterialController(SimHost &host) : m_host(host) {}
    ~SimMaterialController() override = default;

    SyMaterialId getMaterialId(const char16_t *name) override;
    ISyAPI3DString *getMaterialName(SyMaterialId id) override;
    ISyAPI3DString *getMaterialCode(SyMaterialId id) override;
    ISyAPI3DElementIDList *getMaterialIds() override;
    SyMaterialId createMaterial(const char16_t *name) override;
    void setMaterialGroup(SyMaterialId id, const char16_t *group) override;
    void setMaterialGrade(SyMaterialId id, const char16_t *grade) override;

private:
    SimHost &m_host;
};
