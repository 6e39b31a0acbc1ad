// A host project in a temporary root for the project-data tests: the host's profile folder
// (where the user's settings files are provisioned), the folder of the open model and the
// registry all lie below the root, and message boxes are answered from a queue.
#pragma once

#include "support/MessageBoxAnswers.h"
#include "support/SceneBuilder.h"
#include "support/WindowsSandbox.h"

#include <QString>

#include <memory>

class DataProject;

class ProjectSandbox
{
public:
    ProjectSandbox();
    ~ProjectSandbox();
    ProjectSandbox(const ProjectSandbox &) = delete;
    ProjectSandbox &operator=(const ProjectSandbox &) = delete;

    bool isValid() const { return m_windows.isValid(); }
    QString path(const QString &relative) const { return m_windows.path(relative); }
    WindowsSandbox &windows() { return m_windows; }
    MessageBoxAnswers &answers() { return m_answers; }
    SceneBuilder &scene() { return m_scene; }
    SimProject &project() const { return m_scene.host().project(); }
    ISyAPI3DControllerFactory *factory() const { return m_scene.factory(); }

    // The open model: "Projects/House.3d" below the root.
    QString modelFile() const;
    // The user's settings folder of the plug-in, and a file in it.
    QString settingsFile(const QString &name) const;
    // The text stored under a host project data key (empty when unset).
    QString data(const QString &key) const { return project().data.value(key); }

    // A record of the project as the main window creates it.
    std::unique_ptr<DataProject> record(bool webEnabled = true) const;

private:
    WindowsSandbox m_windows;
    MessageBoxAnswers m_answers;
    SceneBuilder m_scene;
};
