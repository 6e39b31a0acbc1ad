// A plug-in module loaded by the host program: its information exports, its minimum host
// version checked against the simulated host, and its entry points.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QLibrary>
#include <QString>

class PluginModule
{
public:
    // Loads the module and checks that it is a plug-in this host can run; false with a message
    // otherwise (the module is then left unloaded).
    bool load(const QString &path, QString *error);
    bool isLoaded() const { return m_init != nullptr; }

    QString name() const;
    int minimumMajor() const { return m_minimumMajor; }
    int minimumMinor() const { return m_minimumMinor; }

    // The entry points (false when the module is not loaded).
    bool init(ISyAPI3DControllerFactory *factory);
    bool close();
    bool isActive() const;

    // True when a host of version (hostMajor, hostMinor) satisfies the minimum version.
    static bool versionSatisfies(int minimumMajor, int minimumMinor, int hostMajor, int hostMinor);

private:
    using VersionFunction = int (*)();
    using NameFunction = const char16_t *(*)();
    using InitFunction = bool (*)(ISyAPI3DControllerFactory *);
    using BoolFunction = bool (*)();

    QLibrary m_library;
    NameFunction m_name = nullptr;
    InitFunction m_init = nullptr;
    BoolFunction m_close = nullptr;
    BoolFunction m_isActive = nullptr;
    int m_minimumMajor = 0;
    int m_minimumMinor = 0;
};
