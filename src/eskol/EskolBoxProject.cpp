#include "eskol/EskolBoxProject.h"

#include "eskol/EskolBoxStudy.h"
#include "eskol/EskolLogging.h"
#include "eskol/IIE6BoxMain.h"
#include "foundation/host/HostText.h"
#include "foundation/services/AnalysisProgram.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/RegistrySettings.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/WaitCursor.h"
#include "model/MaterialLibrary.h"
#include "projectdata/DataProject.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QScopedValueRollback>

#include <utility>

namespace {

// The library was written for this version when the registry holds no other.
const QString kDefaultMaterialVersion = QStringLiteral("6.2.0.0");

// The version that last read the material library, as it is stored: all four numbers, so that
// a zero build reads back as the version that wrote it (the printed text drops a zero build).
QString storedVersionText(const VersionNumber &version)
{
    return QStringLiteral("%1.%2.%3.%4").arg(version.major).arg(version.minor).arg(version.patch).arg(version.build);
}

// The stored version of the material library; the default when absent or blank. Earlier sessions
// stored the printed text, which drops a zero build: three numbers stand for a build of 0.
VersionNumber storedMaterialVersion()
{
    QString text = readSettingString(registryKeySettings, registryValueMaterialVersion, kDefaultMaterialVersion);
    if (text.count(QLatin1Char('.')) == 2)
        text += QStringLiteral(".0");
    return VersionNumber::parse(text);
}

} // namespace

EskolBoxProject::EskolBoxProject(ISyAPI3DControllerFactory *hostFactory, QObject *mainWindow,
                                 DataProject *dataProject, QTextEdit *logView, QLabel *abortLabel,
                                 QProgressBar *progressBar, int sectionIndex)
    : m_translate(CTranslate::instance()),
      m_hostFactory(hostFactory),
      m_configuration(Configuration::instance()),
      m_dataProject(dataProject),
      m_installedVersion(installedAnalysisVersion()),
      m_mainWindow(mainWindow),
      m_logView(logView),
      m_abortLabel(abortLabel),
      m_progressBar(progressBar),
      m_sectionIndex(sectionIndex)
{
    writeLog(QStringLiteral("new (EskolBoxProject)"), this);
    m_newerThan6300 = m_installedVersion > VersionNumber::parse(eskolLibraryVersion);
    if (m_installedVersion < VersionNumber::parse(eskolMinimumVersion)) {
        qCInfo(lcEskol).noquote() << "no session: the analysis program is older than"
                                  << eskolMinimumVersion << "or missing";
        return;
    }
    const WaitCursor cursor;
    NestedEvents::process();
    if (m_mainWindow) {
        connect(this, SIGNAL(changeProjectEskol(long)), m_mainWindow,
                SLOT(changeProjectEskolHasChanged(long)), Qt::UniqueConnection);
    }
    m_session = std::make_unique<IIE6BoxMain>(m_logView, m_abortLabel);
    m_session->setReconnectionHandler([this] { reopenAfterRestart(); });
    openProject();
    reloadLibraries();
    refreshHostElements();
}

EskolBoxProject::~EskolBoxProject()
{
    qDeleteAll(m_studies);
    m_studies.clear();
    m_materialLibrary.clear();
    m_steelSections.clear();
    m_session.reset();
    writeLog(QStringLiteral("delete (EskolBoxProject)"), this);
}

// ---- The analysis project ------------------------------------------------------------------------

void EskolBoxProject::openProject()
{
    const WaitCursor cursor;
    const long answer = openProjectFile();
    emit changeProjectEskol(answer);
}

long EskolBoxProject::openProjectFile()
{
    const QString file = m_dataProject ? m_dataProject->getAnalysisProjectFile() : QString();
    long answer = 0;
    {
        const QScopedValueRollback<bool> opening(m_openingProject, true);
        answer = m_session->openProject(file);
    }
    m_project.opened(answer, fileExists(file), m_session->connectionSerial());
    return answer;
}

// Runs inside whichever call to the program found it gone and started it again (the session
// owner calls it from its connection, before that call goes on), so it may come in the middle of
// any road of the session: it opens the user's project in the new program before the call that
// needs it is sent.
void EskolBoxProject::reopenAfterRestart()
{
    const QString file = m_dataProject ? m_dataProject->getAnalysisProjectFile() : QString();
    // The session's own open is under way; a project not counted as opened is opened by the road
    // itself; a new one has nothing to lose.
    if (m_openingProject || !m_project.isOpened() || !fileExists(file))
        return;
    writeLog(QStringLiteral("ESKOL RELANCE - REOUVERTURE DU PROJET : ") + file, this);
    qCInfo(lcEskol).noquote() << "the program was started again: its project is opened again" << file;
    // The same project as before: the window is not told of a change.
    openProjectFile();
    if (!holdsProject(file)) {
        m_stoppedInAction = true;
        m_session->takeBrokenCalls();
        reportToUser(m_translate->projectNotReopened);
    } else if (!m_session->takeBrokenCalls().isEmpty()) {
        m_stoppedInAction = true;
        reportToUser(m_translate->programRestarted);
    }
}

bool EskolBoxProject::holdsProject(const QString &file) const
{
    return m_project.isHeldBy(m_session->connectionSerial(), fileExists(file));
}

bool EskolBoxProject::reopenProject()
{
    if (!m_session)
        return false;
    openProject();
    return true;
}

bool EskolBoxProject::askNewProjectName(const QString &file)
{
    // The dialog comes back for a name equal to the current one; Cancel leaves the project
    // still to be named, so the user is never held in the dialog.
    for (;;) {
        const QString name = FileDialogSeam::getSaveFileName(nullptr, m_translate->saveEskolProject,
                                                             file, eskolProjectFilter);
        if (name.isEmpty()) {
            qCInfo(lcEskol) << "save under a new name cancelled";
            return false;
        }
        if (name != file) {
            m_dataProject->setAnalysisProjectPath(name);
            m_project.nameGiven();
            emit changeProjectEskol(1);
            return true;
        }
    }
}

bool EskolBoxProject::saveProject()
{
    const SaveOutcome outcome = trySaveProject();
    if (outcome == SaveOutcome::NoNewName || outcome == SaveOutcome::Refused)
        reportToUser(m_translate->projectNotSaved);
    else if (outcome == SaveOutcome::NotHeld)
        reportToUser(m_translate->projectNotReopened);
    return outcome == SaveOutcome::Saved;
}

EskolBoxProject::SaveOutcome EskolBoxProject::trySaveProject()
{
    if (!m_session || m_project.isReadOnly() || !m_project.isOpened() || !m_dataProject)
        return SaveOutcome::NotPossible;
    const QString file = m_dataProject->getAnalysisProjectFile();
    const QFileInfo info(file);
    if (info.exists() && !info.isWritable()) {
        askMessageBox(QMessageBox::Warning, m_translate->eskolCalculationProjectTitle,
                      m_translate->calculationProjectReadOnly, QMessageBox::Ok, QMessageBox::Ok);
        return SaveOutcome::FileReadOnly;
    }
    if (m_project.needsNewName() && !askNewProjectName(file))
        return SaveOutcome::NoNewName;
    const WaitCursor cursor;
    const QString target = m_dataProject->getAnalysisProjectFile();
    // A program started again since the project was opened reopens it now, before the check.
    m_session->ensureConnected(0);
    if (!holdsProject(target)) {
        writeLog(QStringLiteral("ESKOL - PROJET NON SAUVEGARDE, ESKOL NE LE DETIENT PAS : ") + target, this);
        qCWarning(lcEskol).noquote() << "not saved: the program does not hold the project" << target;
        return SaveOutcome::NotHeld;
    }
    if (m_session->saveProject(target) != 1) {
        writeLog(QStringLiteral("ESKOL - PROJET NON SAUVEGARDE : ") + target, this);
        qCWarning(lcEskol).noquote() << "the program did not save the project" << target;
        return SaveOutcome::Refused;
    }
    m_project.saved(m_session->connectionSerial());
    return SaveOutcome::Saved;
}

bool EskolBoxProject::closeSession()
{
    if (!m_session)
        return false;
    const WaitCursor cursor;
    const long answer = m_session->endSession();
    m_project.sessionEnded(m_dataProject && fileExists(m_dataProject->getAnalysisProjectFile()));
    emit changeProjectEskol(1);
    return answer == 1;
}

// ---- Libraries and host elements ---------------------------------------------------------------

bool EskolBoxProject::reloadLibraries()
{
    const VersionNumber stored = storedMaterialVersion();
    const bool swissProject = m_dataProject && m_dataProject->getProjectCountry() == DataProject::Switzerland;
    const QString userFolder = m_configuration ? m_configuration->userFolder() : QString();
    const QString legacyFolder = m_configuration ? m_configuration->legacyFolder() : QString();
    m_materialsByName.clear();
    if (!reloadMaterialLibrary(m_materialLibrary, userFolder, legacyFolder, swissProject,
                               m_installedVersion, stored)) {
        writeLog(QStringLiteral("ETUDE - LIBRAIRIE DES MATERIAUX ILLISIBLE, LIBRAIRIES CONSERVEES : ")
                     + userFolder,
                 this);
        qCWarning(lcEskol).noquote() << "material library not read in" << userFolder
                                     << "- the libraries stay as they were";
        return false;
    }
    writeSetting(registryKeySettings, registryValueMaterialVersion, storedVersionText(m_installedVersion));

    loadSteelSectionMap();
    SteelSectionList catalogue;
    if (loadSteelSections(catalogue))
        m_steelSections = std::move(catalogue);
    else
        qCWarning(lcEskol) << "steel-section catalogue not read - the catalogue stays as it was";
    return true;
}

void EskolBoxProject::refreshFrom(const ISyAPI3DElementIDList *elements)
{
    if (!m_hostFactory)
        return;
    // The previous list is the host's: it is abandoned, never released.
    m_hostElementIds = m_hostFactory->createElementIdList();
    if (elements)
        m_hostElementIds->appendList(elements);
    m_linkedPartNames = DataProject::readConnectionLinks(m_hostFactory);
}

void EskolBoxProject::refreshHostElements()
{
    if (m_hostFactory)
        refreshFrom(m_hostFactory->getElementController()->getAllElementIds());
}

void EskolBoxProject::refreshSelectedHostElements()
{
    if (m_hostFactory)
        refreshFrom(m_hostFactory->getElementController()->getActiveElementIds());
}

void EskolBoxProject::refreshTranslations()
{
    m_translate = CTranslate::instance();
    if (m_session)
        m_session->refreshTranslations();
}

// ---- Studies in the program ----------------------------------------------------------------------

long EskolBoxProject::getStudyInfo(const QString &name, const QString &request)
{
    return m_session ? m_session->getStudyInfo(name, request) : 0;
}

bool EskolBoxProject::removeStudy(const QString &name)
{
    if (!m_session)
        return false;
    m_session->removeStudy(name);
    return true;
}

bool EskolBoxProject::viewStudy(const QString &name)
{
    if (!m_session)
        return false;
    if (m_session->changeAndShowStudy(name) != 1) {
        const QString label = studyLabel(name).toHtmlEscaped();
        if (m_session->getStudyInfo(name, QString()) != 1)
            reportToUser(m_translate->studyNotInProgram.arg(label));
        else
            reportToUser(m_translate->studyNotShown.arg(label));
        return false;
    }
    return m_configuration && m_configuration->autoSaveProject() && saveProject();
}

bool EskolBoxProject::viewStudy(const QString &uId, int type)
{
    qCDebug(lcEskol).noquote() << "view study" << uId << "of type" << studyTypeName(type);
    return viewStudy(uId);
}

QString EskolBoxProject::firstStudyUId() const
{
    return m_studies.isEmpty() ? QString() : m_studies.constFirst()->uId();
}

QString EskolBoxProject::lastStudyUId() const
{
    return m_studies.isEmpty() ? QString() : m_studies.constLast()->uId();
}

EskolBoxStudy *EskolBoxProject::keptStudy(const QString &uId) const
{
    for (EskolBoxStudy *study : m_studies) {
        if (study->uId() == uId)
            return study;
    }
    return nullptr;
}

QString EskolBoxProject::studyLabel(const QString &uId) const
{
    const EskolBoxStudy *study = keptStudy(uId);
    return study ? study->label() : uId;
}

EskolBoxStudy *EskolBoxProject::keepStudy(std::unique_ptr<EskolBoxStudy> study)
{
    const QString uId = study->uId();
    for (int i = 0; i < m_studies.size(); ++i) {
        if (m_studies.at(i)->uId() == uId) {
            writeLog(QStringLiteral("Suppression Etude (API)") + uId);
            delete m_studies.takeAt(i);
            break;
        }
    }
    m_studies.append(study.release());
    return m_studies.constLast();
}

// ---- What the user is to read once the action ends -----------------------------------------------

void EskolBoxProject::beginAction()
{
    m_actionMessages.clear();
    m_stoppedInAction = false;
    if (m_session)
        m_session->resumeCalls();
}

void EskolBoxProject::reportBrokenCalls()
{
    if (m_session && !m_session->takeBrokenCalls().isEmpty()) {
        m_stoppedInAction = true;
        reportToUser(m_translate->programStopped);
    }
    if (m_session && !m_session->isAnswering())
        reportToUser(m_translate->programNotAnswering);
}

bool EskolBoxProject::programStoppedInAction() const
{
    return m_stoppedInAction || (m_session && m_session->hasBrokenCalls());
}

bool EskolBoxProject::holdsProjectAfterStop()
{
    if (!m_session || !m_dataProject)
        return false;
    // A program started again opens the project before this returns (reopenAfterRestart).
    m_session->ensureConnected(0);
    const bool held = m_project.isOpened() && m_session->isConnected()
        && holdsProject(m_dataProject->getAnalysisProjectFile());
    m_goneAfterConnection = held ? -1 : m_session->connectionSerial();
    return held;
}

bool EskolBoxProject::isProgramGone() const
{
    return m_session && m_goneAfterConnection >= 0 && m_session->connectionSerial() == m_goneAfterConnection;
}

void EskolBoxProject::reportLostStudy(const QString &uId, const QString &label)
{
    reportToUser(m_translate->studyLostProgramStopped.arg(label.toHtmlEscaped()));
    discardStudy(keptStudy(uId));
}

bool EskolBoxProject::hasUntoldReports() const
{
    return !m_actionMessages.isEmpty() || (m_session && (m_session->hasBrokenCalls() || !m_session->isAnswering()));
}

void EskolBoxProject::reportToUser(const QString &text)
{
    // Once the program left a call unanswered, what the action read from the calls after it is
    // no answer of the program's: a refusal or a stop it would tell is not known to be true.
    if (m_session && !m_session->isAnswering()) {
        m_actionMessages.report(m_translate->programNotAnswering);
        return;
    }
    m_actionMessages.report(text);
}
