/*
 * Resolves a test artefact's path inside the folder chosen by the environment, creating that
 * folder first.
 */
#include "support/ArtifactPath.h"

#include <QDir>

QString artifactPath(const QString &fileName)
{
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}
