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
    if (m_logView)
        showStatusMessage(m_translate->creatingExportFile, m_logView, StatusPlain);
    const QString projectName = m_dataProject ? m_dataProject->getAnalysisProjectName() : QString();
    EskolBoxStudy *requested = nullptr;
    if (!uId.isEmpty()) {
        for (EskolBoxStudy *study : qAsConst(m_studies)) {
            if (study->uId() == uId) {
                requested = study;
                break;
            }
        }
    }
    const QString path =
        joinPath(folder, (requested ? requested->label() : projectName) + exchangeFileExtension);
    writeLog(QStringLiteral("Ecriture Fichier eebox6 ") + path, this);

    XmlDocument document;
    XmlElement root = document.createElement(xmlExpressBoxProject);
    root.setAttribute(xmlName, projectName);
    root.setAttribute(xmlVersion, m_dataProject ? m_dataProject->getVersion() : QString());
    document.appendChild(root);
    if (requested) {
        requested->writeStudy(document, root);
    } else if (uId.isEmpty()) {
        for (EskolBoxStudy *study : qAsConst(m_studies))
            study->writeStudy(document, root);
    }

    QString error;
    if (!saveLatin1XmlFile(path, document, 1, &error)) {
        qCWarning(lcEskol).noquote() << "exchange file not written:" << error;
        writeLog(QStringLiteral("ERREUR Ecriture Fichier eebox6 ") + error, this);
        return QString();
    }
    return path;
}
