#pragma once

#include <QString>

// A file in the tests' artefact folder (VANTREL_ARTIFACT_DIR, else the temporary folder), the
// folder made when missing: renders and screenshots for a reviewer.
QString artifactPath(const QString &fileName);
