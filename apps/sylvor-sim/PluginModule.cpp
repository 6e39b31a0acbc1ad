/*
 * Loads a plug-in library with QLibrary and keeps its entry points only once the module proves to
 * be a plug-in this host version can run. Three exports are required and three (close, active
 * state, name) are optional. A non-null m_init is the loaded state, and each entry-point wrapper
 * tests it first, so after a refused load no resolved pointer is ever called.
 */
#include "PluginModule.h"

#include "simhost/SimHost.h"
#include "windows/WideText.h"

#include <QFileInfo>

// Majors are compared first, minors only when the majors are equal: a minimum of 2.3 is met by
// host 2.5 and by host 3.0, but not by 2.2 or 1.9.
bool PluginModule::versionSatisfies(int minimumMajor, int minimumMinor, int hostMajor, int hostMinor)
{
    return minimumMajor < hostMajor || (minimumMajor == hostMajor && minimumMinor <= hostMinor);
}

bool PluginModule::load(const QString &path, QString *error)
{
    // Every refusal clears m_init and unloads the library, so isLoaded() is false and no entry
    // point runs.
    const auto refuse = [&](const QString &message) {
        if (error)
            *error = path + QStringLiteral(": ") + message;
        m_init = nullptr;
        m_library.unload();
        return false;
    };
    if (!QFileInfo(path).isFile())
        return refuse(QStringLiteral("no such file"));
    // With an absolute path QLibrary loads this very file rather than searching its library paths
    // for the name.
    m_library.setFileName(QFileInfo(path).absoluteFilePath());
    if (!m_library.load())
        return refuse(m_library.errorString());
    const auto major = reinterpret_cast<VersionFunction>(m_library.resolve("get_min_version_major"));
    const auto minor = reinterpret_cast<VersionFunction>(m_library.resolve("get_min_version_minor"));
    const auto init = reinterpret_cast<InitFunction>(m_library.resolve("plugin_x64_init"));
    m_close = reinterpret_cast<BoolFunction>(m_library.resolve("plugin_x64_close"));
    m_isActive = reinterpret_cast<BoolFunction>(m_library.resolve("plugin_is_active"));
    m_name = reinterpret_cast<NameFunction>(m_library.resolve("get_plugin_name"));
    if (!major || !minor || !init)
        return refuse(QStringLiteral("not a Sylvor plug-in (get_min_version_major, get_min_version_minor "
                                     "and plugin_x64_init are required)"));
    m_minimumMajor = major();
    m_minimumMinor = minor();
    if (!versionSatisfies(m_minimumMajor, m_minimumMinor, SimHost::apiVersionMajor, SimHost::apiVersionMinor))
        return refuse(QStringLiteral("needs Sylvor %1.%2, this host is %3.%4")
                          .arg(m_minimumMajor)
                          .arg(m_minimumMinor)
                          .arg(SimHost::apiVersionMajor)
                          .arg(SimHost::apiVersionMinor));
    m_init = init;
    return true;
}

QString PluginModule::name() const
{
    const char16_t *text = m_name ? m_name() : nullptr;
    // With no name export, or a null name, the file's base name stands in.
    return text ? wideText(text) : QFileInfo(m_library.fileName()).baseName();
}

bool PluginModule::init(ISyAPI3DControllerFactory *factory) { return m_init && m_init(factory); }

bool PluginModule::close() { return m_init && m_close && m_close(); }

bool PluginModule::isActive() const { return m_init && m_isActive && m_isActive(); }
