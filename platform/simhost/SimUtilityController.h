// The utility controller of the simulated host: files and folders, the session, project data
// and project attributes.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;

class SimUtilityController : public ISyAPI3DUtilityController
{
public:
    explicit SimUtilityController(SimHost &host) : m_host(host) {}
    ~SimUtilityController() override = default;

    ISyAPI3DString *getCurrentFilePath() override;
    bool saveCurrentFile() override;
    ISyAPI3DString *getInstallationDirectory() override;
    ISyAPI3DString *getPluginDirectory() override;

    ISyAPI3DString *getLanguage() override;
    std::uintptr_t getMainWindowHandle() override;
    void resetHostText(const char16_t *text, int first, int second) override;
    ISyAPI3DString *getClientNumber() override;

    ISyAPI3DString *getProjectData(const char16_t *key) override;
    void setProjectData(const char16_t *key, const char16_t *text) override;
    void removeProjectData(const char16_t *key) override;

    ISyAPI3DString *getProjectUserAttributeName(int number) override;
    void setProjectUserAttributeName(int number, const char16_t *name) override;
    void setProjectUserAttribute(int number, const char16_t *text) override;

private:
    SimHost &m_host;
};
