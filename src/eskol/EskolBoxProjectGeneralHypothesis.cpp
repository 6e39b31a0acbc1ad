// The general-hypothesis study: the project's site and climate data sent to the program, and the
// program's version of them read back into the project data.

#include "eskol/EskolBoxProject.h"

#include "eskol/EskolLogging.h"
#include "eskol/GeneralHypothesisProperties.h"
#include "eskol/IIE6BoxMain.h"
#include "eskol/StudyInfoRequests.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"

#include <QDateTime>
#include <QFile>
#include <QTextEdit>

namespace {

// These values are written as the version and id attributes of the study element that
// writeGeneralHypothesisStudy creates.
const QString kStudyVersion = QStringLiteral("6.0");
const QString kStudyId = QStringLiteral("1");
// This is the file name of the temporary copy that sendDefaultLocation makes of the
// default-location resource.
const QString kDefaultLocationCopyName = QStringLiteral("GeneralHypothesis.eebox6");

// The program's data are newer than the stored zoning result: the analysis project file changed
// after it. A stored result that is missing or invalid counts as older than any project file.
bool programDataAreNewer(const DataProject &data)
{
    const QDateTime projectTime = data.getAnalysisProjectFileTime();
    const QDateTime result = data.getDateResult();
    // With the project file at 10:00 and the result at 09:00, the data are newer. An invalid
    // result also counts as newer. An invalid project time always gives false.
    return projectTime.isValid() && (!result.isValid() || result < projectTime);
}

} // namespace

// Without a data project or a valid location nothing is appended to the root. Otherwise one study
// element is added, carrying its internal dimensions, which are filled from the project data.
bool EskolBoxProject::writeGeneralHypothesisStudy(XmlDocument &document, XmlElement &root)
{
    if (!m_dataProject || !m_dataProject->hasValidLocation())
        return false;
    XmlElement study = document.createElement(xmlVizarudAveRevir);
    study.setAttribute(xmlName, generalHypothesisStudyName);
    study.setAttribute(xmlUId, generalHypothesisStudyName);
    study.setAttribute(xmlVersion, kStudyVersion);
    study.setAttribute(xmlType, studyTypeGHSnowWindSeism);
    study.setAttribute(xmlId, kStudyId);
    root.appendChild(study);
    XmlElement dimensions = document.createElement(xmlInternalDimensions);
    study.appendChild(dimensions);
    writeGeneralHypothesisProperties(document, dimensions, *m_dataProject, m_newerThan6300);
    return false;
}

// The file is named after the study type plus the exchange extension and is placed in the given
// folder. Its root carries the project name and version, which are empty without a data project.
// The method returns a null string when the save fails, and callers test for that with isNull.
QString EskolBoxProject::writeGeneralHypothesisFile(const QString &folder)
{
    const QString path = joinPath(folder, studyTypeGHSnowWindSeism + exchangeFileExtension);
    XmlDocument document;
    XmlElement root = document.createElement(xmlExpressBoxProject);
    root.setAttribute(xmlName, m_dataProject ? m_dataProject->getAnalysisProjectName() : QString());
    root.setAttribute(xmlVersion, m_dataProject ? m_dataProject->getVersion() : QString());
    document.appendChild(root);
    writeGeneralHypothesisStudy(document, root);
    QString error;
    if (!saveLatin1XmlFile(path, document, 1, &error)) {
        writeLog(QStringLiteral("ETUDE - FICHIER DES HYPOTHESES GENERALES NON ECRIT : ") + path, this);
        qCWarning(lcEskol).noquote() << "general-hypothesis file not written:" << path << "-" << error;
        return QString();
    }
    return path;
}

void EskolBoxProject::pushGeneralHypothesis()
{
    if (!m_session)
        return;
    // The log view's HTML is kept here so that, once something has been sent, the view can show
    // its earlier content again in place of the export message.
    const QString kept = m_logView ? m_logView->toHtml() : QString();
    std::optional<long> answer;
    if (m_dataProject && m_dataProject->hasValidLocation()) {
        showStatusMessage(m_translate->exportGeneralLoadInformation, m_logView, StatusInformation);
        // The target folder is the analysis project folder followed by the project name, the same
        // folder sendStudy uses.
        const QString file = writeGeneralHypothesisFile(m_dataProject->getAnalysisProjectFolder()
                                                        + m_dataProject->getAnalysisProjectName());
        if (!file.isNull()) {
            answer = m_session->createNamedStudy(studyTypeGHSnowWindSeism, file);
            // The project is saved automatically only when the program accepts with 1 and the
            // configuration asks for it.
            if (answer == 1 && m_configuration && m_configuration->autoSaveProject())
                saveProject();
        }
    } else {
        // Without a valid location the bundled default location is sent in its place.
        answer = sendDefaultLocation();
    }
    // Nothing was sent: the message stays in the view.
    if (!answer) {
        reportToUser(m_translate->generalInformationNotWritten);
        return;
    }
    if (m_logView)
        showStatusMessage(kept, m_logView, StatusInformation);
    // A push the program stopped answering is told as the program's stop, not as a refusal.
    if (*answer != 1 && !m_session->hasBrokenCalls() && m_session->isAnswering()) {
        writeLog(QStringLiteral("ETUDE - HYPOTHESES GENERALES REFUSEES PAR ESKOL : ") + QString::number(*answer), this);
        qCWarning(lcEskol) << "the program refused the general hypotheses:" << *answer;
        reportToUser(m_translate->generalInformationRefused);
    }
}

// The method sends the bundled default location through a copy in the private temporary folder. It
// returns no value when the folder is missing or the copy fails, and the program's answer
// otherwise.
std::optional<long> EskolBoxProject::sendDefaultLocation()
{
    const QString folder = privateTempFolder();
    if (folder.isEmpty()) {
        qCWarning(lcEskol) << "default location not sent: no private temporary folder";
        return std::nullopt;
    }
    const QString copy = folder + QLatin1Char('/') + kDefaultLocationCopyName;
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed before
    // copying.
    QFile::remove(copy);
    const bool copied = QFile::copy(defaultLocationResource, copy)
        && QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::optional<long> answer;
    if (copied)
        answer = m_session->createNamedStudy(studyTypeGHSnowWindSeism, copy);
    else
        qCWarning(lcEskol).noquote() << "default location not sent: cannot copy it to" << copy;
    // The copy is removed whether or not the send happened.
    QFile::remove(copy);
    return answer;
}

// The method asks the program to write the study's properties into the answer file. It imports
// that file only when it exists and the program's data are newer than the stored zoning result.
void EskolBoxProject::pullGeneralHypothesis()
{
    if (!m_session)
        return;
    showStatusMessage(m_translate->importGeneralLoadInformation, m_logView, StatusInformation);
    const QString path = studyAnswerFilePath(generalHypothesisAnswerFileName);
    if (path.isEmpty()) {
        qCWarning(lcEskol) << "general hypotheses not read: no private temporary folder";
        return;
    }
    // An answer left from an earlier request must never pass for the program's new one.
    QFile::remove(path);
    if (fileExists(path)) {
        qCWarning(lcEskol).noquote() << "general hypotheses not read: cannot remove the old answer" << path;
        return;
    }
    // The call's return value is not checked. Whether the answer file now exists decides what
    // happens next.
    m_session->getStudyInfo(generalHypothesisStudyName, studyPropertiesRequest(path));
    if (m_dataProject && fileExists(path) && programDataAreNewer(*m_dataProject))
        m_dataProject->importFromAnalysisXml(path);
}
