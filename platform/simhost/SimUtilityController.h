// The utility controller of the simulated host: files and folders, the session, project data
// and project attributes.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>

class SimHost;

// Implements the host's utility interface over a SimHost: each method records its call on the
// host, then reads or writes the host's project record.
class SimUtilityController : public ISyAPI3DUtilityController
{
public:
    // Only a reference is held, so the host must outlive the controller.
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
    // Begin and end calls are forwarded to the host's open and close methods, and the host keeps
    // track of their pairing.
    void beginHostSequence() override;
    void beginModelChange() override;
    void endModelChange() override;
    void endHostSequence() override;

    // Project data is one text per key; setProjectData cuts the text to the project's limit when
    // that limit is positive.
    ISyAPI3DString *getProjectData(const char16_t *key) override;
    void setProjectData(const char16_t *key, const char16_t *text) override;
    void removeProjectData(const char16_t *key) override;

    // User attributes are kept by number, with names and values in separate tables.
    ISyAPI3DString *getProjectUserAttributeName(int number) override;
    void setProjectUserAttributeName(int number, const char16_t *name) override;
    void setProjectUserAttribute(int number, const char16_t *text) override;

    ISyAPI3DString *getProjectName() override;
    void setProjectName(const char16_t *name) override;
    ISyAPI3DString *getProjectClient() override;
    void setProjectClient(const char16_t *client) override;
    ISyAPI3DString *getProjectComments() override;
    void setProjectComments(const char16_t *comments) override;
    ISyAPI3DString *getProjectGuid() override;
    ISyAPI3DString *getProjectAddress() override;
    ISyAPI3DString *getProjectZipCode() override;
    ISyAPI3DString *getProjectCity() override;
    ISyAPI3DString *getProjectCountry() override;
    // Latitude and longitude are in degrees and altitude in millimetres, as the parameter names
    // say; each is stored as given.
    double getLatitude() override;
    void setLatitude(double degrees) override;
    double getLongitude() override;
    void setLongitude(double degrees) override;
    double getAltitude() override;
    void setAltitude(double millimetres) override;
    // Records the call and applies the next scripted edit of the project, if any.
    void showProjectDataDialog() override;

    bool isAutoStartPlugin(const char16_t *name) override;
    void addAutoStartPlugin(const char16_t *name) override;
    void removeAutoStartPlugin(const char16_t *name) override;

    // The host option is a flag kept in the project.
    bool isHostOptionOn() override;
    void switchHostOptionOff() override;
    void switchHostOptionOn() override;
    ISyAPI3DString *getLengthUnit() override;

    int getApiVersion() override;
    int getApiBuild() override;

private:
    // Shared by the plain text and number fields: record the call under `operation`, then return
    // the value or write it into `field`.
    ISyAPI3DString *text(const char *operation, const QString &value);
    void setText(const char *operation, const char16_t *value, QString &field);
    double number(const char *operation, double value);
    void setNumber(const char *operation, double value, double &field);

    // Every call goes through this host, using its record, its project and its new strings.
    SimHost &m_host;
};
