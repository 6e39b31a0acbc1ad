/*
 * Points the simulated host project at the sandbox: the profile folder becomes the installation
 * directory, and Projects/House.3d becomes the open model. The constructor also creates the
 * Projects folder on disk. The other methods map names to paths below the same root.
 */
#include "support/ProjectSandbox.h"

#include "projectdata/DataProject.h"

#include <QDir>

ProjectSandbox::ProjectSandbox()
{
    SimProject &p = project();
    p.installationDirectory = path(QStringLiteral("Profile/"));
    p.currentFilePath = path(QStringLiteral("Projects/House.3d"));
    QDir().mkpath(path(QStringLiteral("Projects")));
}

ProjectSandbox::~ProjectSandbox() = default;

QString ProjectSandbox::modelFile() const
{
    return project().currentFilePath;
}

QString ProjectSandbox::settingsFile(const QString &name) const
{
    return path(QStringLiteral("Profile/Plugins/Vantrel/Settings/") + name);
}

std::unique_ptr<DataProject> ProjectSandbox::record(bool webEnabled) const
{
    // Each call builds a new record that the caller owns.
    return std::make_unique<DataProject>(factory(), nullptr, webEnabled, QStringLiteral("6.0"));
}
