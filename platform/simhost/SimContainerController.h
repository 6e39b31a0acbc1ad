// The container controller of the simulated host: named sets of elements.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

// Implements the interface's container controller over a SimHost that it only refers to, so the
// host must outlive the controller. All container state lives in the host, not here.
class SimContainerController : public ISyAPI3DContainerController
{
public:
    explicit SimContainerController(SimHost &host) : m_host(host) {}
    ~SimContainerController() override = default;

    bool containerExists(const char16_t *name) override;
    bool createContainer(const char16_t *name) override;
    void deleteContainer(const char16_t *name) override;
    ISyAPI3DElementIDList *getContainerElements(const char16_t *name) override;
    void addToContainer(const char16_t *name, const ISyAPI3DElementIDList *elements) override;
    void removeFromContainer(const char16_t *name, const ISyAPI3DElementIDList *elements) override;

private:
    SimHost &m_host;
};
