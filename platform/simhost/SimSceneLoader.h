// Loads a JSON scene (platform/simhost/README.md) into the simulated host. A malformed or
// inconsistent scene is refused whole: the message names the file and the place of the fault,
// and the host is left as it was.
#pragma once

#include <QByteArray>
#include <QString>

class SimHost;

class SimSceneLoader
{
public:
    // Loads the scene file into the host; false with a message on error.
    static bool load(const QString &path, SimHost &host, QString *error);
    // The same for scene text; `fileName` names it in messages.
    static bool loadData(const QByteArray &json, const QString &fileName, SimHost &host, QString *error);
};
