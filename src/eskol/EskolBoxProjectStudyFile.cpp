// The study exchange file: the document every study reaches the analysis program through.

#include "eskol/EskolBoxProject.h"

#include "eskol/EskolBoxStudy.h"
#include "eskol/EskolLogging.h"
#include "eskol/ExchangeFileWriter.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"

// An empty uId writes every kept study under the project name. A uId that matches a kept study
// writes only that study, under the study's label. An unknown uId writes a file with no study,
// under the project name.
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

// The method logs the target path and writes the file through writeExchangeFile. It returns that
// path, or a null string on failure. sendStudy tests for the null string to stop the road.
QString EskolBoxProject::writeStudiesFile(const QString &folder, const QString &baseName,
                                          const QList<EskolBoxStudy *> &studies)
{
    if (m_logView)
        showStatusMessage(m_translate->creatingExportFile, m_logView, StatusPlain);
    // This logged path is computed separately from the path writeExchangeFile returns.
    writeLog(QStringLiteral("Ecriture Fichier eebox6 ") + exchangeFilePath(folder, baseName), this);
    const QString projectName = m_dataProject ? m_dataProject->getAnalysisProjectName() : QString();
    const QString version = m_dataProject ? m_dataProject->getVersion() : QString();
    QString error;
    const QString path = writeExchangeFile(folder, baseName, projectName, version, studies, &error);
    if (path.isNull()) {
        qCWarning(lcEskol).noquote() << "exchange file not written:" << error;
        writeLog(QStringLiteral("ERREUR Ecriture Fichier eebox6 ") + error, this);
    }
    return path;
}
