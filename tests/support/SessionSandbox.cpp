/*
 * Sets up and tears down an analysis session below the sandbox root. The constructor redirects
 * TMPDIR below the root, registers the program's install path and a versioned executable when a
 * version is given, points the zoning service at a loopback port, places the host's installation
 * and open model below the root and creates the configuration against the scene's factory. Project
 * data and sessions are made on request; the destructor drops the project data, then releases the
 * configuration and its name cache, then restores TMPDIR.
 */
#include "support/SessionSandbox.h"

#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"

#include <QDir>
#include <QFile>

// The previous TMPDIR is read in the initialiser list, before the body replaces it, so the
// destructor can put it back; an unset variable reads as empty and is unset again.
SessionSandbox::SessionSandbox(const QString &eskolVersion)
    : m_previousTemp(qgetenv("TMPDIR"))
{
    const QString temp = path(QStringLiteral("Temp"));
    QDir().mkpath(temp);
    qputenv("TMPDIR", QFile::encodeName(temp));
    if (!eskolVersion.isEmpty()) {
        WindowsSandbox::setRegistryValue(
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.3\\Settings"),
            QStringLiteral("AppPath"), m_windows.path(QStringLiteral("Eskol")));
        m_windows.writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), eskolVersion);
    }
    // Nothing answers there: a zoning request fails at once and reaches no one.
    WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                     QStringLiteral("http://127.0.0.1:9"));
    SimProject &host = hostProject();
    host.installationDirectory = path(QStringLiteral("Profile/"));
    host.currentFilePath = path(QStringLiteral("Projects/House.3d"));
    QDir().mkpath(path(QStringLiteral("Projects/Calcul statique")));
    // The attribute name cache is cleared before the configuration is made, so names cached by an
    // earlier test do not carry over into this one.
    Configuration::clearUserAttributeNameCache();
    m_configuration = Configuration::instance(m_scene.factory(), path(QStringLiteral("Projects/House_Log.txt")));
}

SessionSandbox::~SessionSandbox()
{
    m_data.reset();
    Configuration::release();
    Configuration::clearUserAttributeNameCache();
    if (m_previousTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_previousTemp);
}

// webEnabled counts only on the first call; later calls return the existing project data whatever
// they pass.
DataProject &SessionSandbox::data(bool webEnabled)
{
    if (!m_data) {
        m_data = std::make_unique<DataProject>(m_scene.factory(), nullptr, webEnabled, QStringLiteral("6.0"));
        m_data->setAnalysisProjectPath(projectFile());
    }
    return *m_data;
}

QString SessionSandbox::projectFile() const
{
    return path(QStringLiteral("Projects/Calcul statique/House.eskol6"));
}

void SessionSandbox::writeProjectFile() const
{
    SimEskolProject project;
    // A newly constructed SimEskolProject is saved at projectFile(), whose folder the constructor
    // already created.
    project.save(projectFile());
}

// If data() was not called before, this creates the project data with web requests off.
std::unique_ptr<EskolBoxProject> SessionSandbox::session(QObject *window)
{
    return std::make_unique<EskolBoxProject>(m_scene.factory(), window, &data(), &m_view, nullptr, nullptr, 0);
}
