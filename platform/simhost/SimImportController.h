// The import controller of the simulated host: element files and BTL files.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

class SimImportController : public ISyAPI3DImportController
{
public:
    explicit SimImportController(SimHost &host) : m_host(host) {}
    ~SimImportController() override = default;

    ISyAPI3DElementIDList *importElementFile(const char16_t *path) override;
    void importBtl(const char16_t *path) override;

private:
    SimHost &m_host;
};
