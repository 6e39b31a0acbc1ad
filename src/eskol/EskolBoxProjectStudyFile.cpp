// The study exchange file: the document every study reaches the analysis program through.

#include "eskol/EskolBoxProject.h"

#include "eskol/EskolBoxStudy.h"
#include "eskol/EskolLogging.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"

QString EskolBoxProject::writeStudyFile(const QString &folder, const QString &uId)
{
    const QString projectName = m_dataProject ? m_dataProject->getAnalysisProjectName() : QString();
    if (uId.isEmpty())
        return writeStudiesFile(folder, projectName, m_studies);
    for (EskolBoxStudy *study : qAsConst(m_studies)) {
        if (study->uId() == uId)
            return writeStudiesFile(folder, study->label(), {study});
    }
    return writeStudiesFile(folder, projectName, {});
}

QString EskolBoxProject::writeStudiesFile(const QString &folder, const QString &baseName,
                                          const QList<EskolBoxStudy *> &studies)
{
    if (m_logView)
        showStatusMessage(m_translate->creatingExportFile, m_logView, StatusPlain);
    const QString path = joinPath(folder, baseName + exchangeFileExtension);
    writeLog(QStringLiteral("Ecriture Fichier eebox6 ") + path, this);

    XmlDocument document;
    XmlElement root = document.createElement(xmlExpressBoxProject);
    root.setAttribute(xmlName, m_dataProject ? m_dataProject->getAnalysisProjectName() : QString());
    root.setAttribute(xmlVersion, m_dataProject ? m_dataProject->getVersion() : QString());
    document.appendChild(root);
    for (EskolBoxStudy *study : studies)
        study->writeStudy(document, root);

    QString error;
    if (!saveLatin1XmlFile(path, document, 1, &error)) {
        qCWarning(lcEskol).noquote() << "exchange file not written:" << error;
        writeLog(QStringLiteral("ERREUR Ecriture Fichier eebox6 ") + error, this);
        return QString();
    }
    return path;
}
