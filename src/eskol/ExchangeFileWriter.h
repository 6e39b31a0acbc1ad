#pragma once

// The study exchange file: an ExpressBoxProject root naming the analysis project and its version,
// then the VizarudAveRevir element of each study, written with the Latin-1 XML writer. The
// session writes it for every study it sends; the sample studies of the plug-in folder are
// written with it too.

#include <QList>
#include <QString>

class EskolBoxStudy;

// folder/baseName.eebox6.
QString exchangeFilePath(const QString &folder, const QString &baseName);

// Writes the studies into folder/baseName.eebox6 and answers its path; a null path, with the
// reason in `error`, when it could not be written (an earlier file of that name then stays as
// it was).
QString writeExchangeFile(const QString &folder, const QString &baseName, const QString &projectName,
                          const QString &projectVersion, const QList<EskolBoxStudy *> &studies,
                          QString *error = nullptr);
