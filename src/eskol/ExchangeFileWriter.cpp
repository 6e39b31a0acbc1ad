/*
 * Builds the exchange XML in memory and only then saves it. The root is an ExpressBoxProject
 * element carrying the project's name and version, and each study fills it in list order. The
 * result is written through the Latin-1 saver to the folder's .eebox6 path.
 */
#include "eskol/ExchangeFileWriter.h"

#include "eskol/EskolBoxStudy.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/FileNames.h"

QString exchangeFilePath(const QString &folder, const QString &baseName)
{
    return joinPath(folder, baseName + exchangeFileExtension);
}

QString writeExchangeFile(const QString &folder, const QString &baseName, const QString &projectName,
                          const QString &projectVersion, const QList<EskolBoxStudy *> &studies,
                          QString *error)
{
    XmlDocument document;
    XmlElement root = document.createElement(xmlExpressBoxProject);
    root.setAttribute(xmlName, projectName);
    root.setAttribute(xmlVersion, projectVersion);
    document.appendChild(root);
    // Each study appends its own element under the root; an empty list yields a root with no
    // children.
    for (EskolBoxStudy *study : studies)
        study->writeStudy(document, root);

    const QString path = exchangeFilePath(folder, baseName);
    if (!saveLatin1XmlFile(path, document, 1, error))
        return QString();
    return path;
}
