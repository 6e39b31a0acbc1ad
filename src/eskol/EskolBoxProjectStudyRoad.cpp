// The study road: a study goes from the host selection to the analysis program, and what the
// program computed comes back.

#include "eskol/EskolBoxProject.h"

#include "eskol/EskolBoxStudy.h"
#include "eskol/EskolLogging.h"
#include "eskol/IIE6BoxMain.h"
#include "eskol/StudyInfoRequests.h"
#include "foundation/widgets/WaitCursor.h"
#include "foundation/host/ContactTests.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostOptionGuard.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "model/Material.h"
#include "model/Section.h"
#include "projectdata/DataProject.h"

#include <QFile>
#include <QMessageBox>

namespace {

// kAbort means the road never started, or naming was dismissed. An empty string means the road
// stopped, was refused, or produced no answer text.
const QString kAbort = QStringLiteral("ABORT");
const QString kBtlExtension = QStringLiteral(".btl");

// Millimetres per unit of the length unit the host shows.
double lengthUnitFactor(ISyAPI3DUtilityController *utility)
{
    // An absent or unknown unit gives 1, so lengths are shown in millimetres. With "cm", for
    // example, 250 mm shows as 25.
    const QString unit = utility ? hostText(utility->getLengthUnit()) : QString();
    if (unit == QLatin1String("cm"))
        return 10.0;
    if (unit == QLatin1String("m"))
        return 1000.0;
    if (unit == QLatin1String("in"))
        return 25.4;
    return 1.0;
}

QString sizeText(double width, double height)
{
    // The 'g' format with 6 significant digits means comparing these strings compares sizes to 6
    // digits. For example, sizeText(120, 240) gives "120x240".
    return QString::number(width, 'g', 6) + QLatin1Char('x') + QString::number(height, 'g', 6);
}

// An answer file is asked for only once an earlier answer of that name is gone: a stale file
// must never pass for the program's new answer. False when the file is still there (or the
// private folder is unusable).
bool clearAnswerFile(const QString &path)
{
    if (path.isEmpty()) {
        qCWarning(lcEskol) << "no answer asked: no private temporary folder";
        return false;
    }
    // Removal can fail without an error, so the file's absence is checked again after it.
    QFile::remove(path);
    if (fileExists(path)) {
        qCWarning(lcEskol).noquote() << "no answer asked: cannot remove the old answer" << path;
        return false;
    }
    return true;
}

} // namespace

// The study is passed on as a reference. If sendStudy does not move it into the kept list, it is
// destroyed when this function returns.
QString EskolBoxProject::createStudy(std::unique_ptr<EskolBoxStudy> study, bool show)
{
    return runStudyRoad(study, show);
}

QString EskolBoxProject::runStudyRoad(std::unique_ptr<EskolBoxStudy> &study, bool show)
{
    if (!m_session || !study)
        return kAbort;
    startRoad(study.get());
    const HostOptionGuard option(m_hostFactory ? m_hostFactory->getUtilityController() : nullptr);
    // A new study goes through updateStudy with the connect flag off, while redoPass turns it on.
    study->setConnectFlag(false);
    QString answer;
    // If the update fails or the user cancels, answer stays empty and nothing is sent.
    if (study->updateStudy(&m_creationCancelled))
        answer = sendStudy(study, show);
    if (m_creationCancelled)
        showStatusMessage(m_translate->exportStoppedByUser, nullptr, StatusPlain);
    return answer;
}

QString EskolBoxProject::redoStudy(EskolBoxStudy *study, const XmlDocument *document)
{
    // Only a study that is already kept can be redone here. redoDetachedStudy accepts any non-null
    // study.
    if (!m_session || !m_studies.contains(study))
        return kAbort;
    return redoPass(study, document);
}

QString EskolBoxProject::redoDetachedStudy(EskolBoxStudy *study, const XmlDocument &document)
{
    if (!m_session || !study)
        return kAbort;
    return redoPass(study, &document);
}

void EskolBoxProject::discardStudy(EskolBoxStudy *study)
{
    const int index = m_studies.indexOf(study);
    if (index >= 0)
        delete m_studies.takeAt(index);
}

QString EskolBoxProject::redoPass(EskolBoxStudy *study, const XmlDocument *document)
{
    startRoad(study);
    const HostOptionGuard option(m_hostFactory ? m_hostFactory->getUtilityController() : nullptr);
    XmlDocument connection;
    // A given document is copied. Otherwise the study's stored text is parsed, and a parse failure
    // leaves the connection document empty, with the error logged.
    if (document) {
        connection = *document;
    } else {
        QString error;
        const QString stored = study->readStoredDocument();
        if (!stored.isEmpty() && !parseXmlText(stored, connection, &error))
            qCWarning(lcEskol).noquote() << "stored connection document not read:" << error;
    }
    study->setConnectFlag(true);
    // Only a steel-connection study whose update succeeded gets the connection document applied.
    // Any other study returns an empty string.
    if (!study->updateStudy(&m_creationCancelled) || !study->isSteelConnection())
        return QString();
    showRoadStatus(m_translate->sylvorImportConnectionFile);
    return study->applyConnectionDocument(connection, true);
}

QString EskolBoxProject::redoStudy(EskolBoxStudy *study, const XmlDocument &document)
{
    // A document without a root element counts as no document, so the stored one is used in its
    // place.
    return redoStudy(study, document.documentElement().isNull() ? nullptr : &document);
}

// This resets the per-road state before any study work: the flags, the created name and label, and
// the host activation. It also rereads m_linkedPartNames, which isConnectionPart uses.
void EskolBoxProject::startRoad(EskolBoxStudy *study)
{
    writeLog(QStringLiteral("NOUVELLE ETUDE - Creation (createStudy) : ") + study->typeName());
    study->setLogView(m_logView);
    study->setProgressBar(m_progressBar);
    if (m_hostFactory)
        deactivateElements(m_hostFactory, nullptr);
    m_creationStarted = true;
    m_creationCancelled = false;
    m_createdStudyName.clear();
    m_createdStudyLabel.clear();
    m_linkedPartNames = DataProject::readConnectionLinks(m_hostFactory);
}

QString EskolBoxProject::sendStudy(std::unique_ptr<EskolBoxStudy> &study, bool show)
{
    // The libraries are reloaded before they are handed to the study, so the study uses the
    // material library as it is now.
    reloadLibraries();
    study->setMaterials(m_materialLibrary, m_configuration ? m_configuration->linkMaterialMode() : 0);
    study->setSteelSections(m_steelSections);
    prepareLoads(study.get());
    // The project is reopened if needed before the program is asked about existing study names.
    if (!m_project.isOpened())
        reopenProject();
    qCDebug(lcEskol).noquote() << "Call Contact Api" << contactHostCallCount() << contactQueryCount();

    // nameStudy may set m_replaceExisting and changes the study's uId and label. The file written
    // below already carries the final name.
    const int naming = nameStudy(study.get());
    if (naming == namingDismissed)
        return kAbort;
    // Asked before anything changes: a No leaves the kept studies and the program as they were.
    const bool brokenFibres = study->hasBrokenFibres();
    // Unconnected members trigger no question here. The flag is only passed to the program.
    const bool unconnected = study->hasUnconnectedMembers();
    if (brokenFibres && !confirmBrokenFibres()) {
        showStatusMessage(m_translate->exportStoppedByUser, nullptr, StatusPlain);
        return QString();
    }
    // Without a data project the folder is empty.
    const QString folder = m_dataProject
        ? m_dataProject->getAnalysisProjectFolder() + m_dataProject->getAnalysisProjectName()
        : QString();
    const QString file = writeStudiesFile(folder, study->label(), {study.get()});
    if (file.isNull()) {
        reportToUser(m_translate->studyFileNotWritten);
        return QString();
    }

    selectInHost(study.get());
    showRoadStatus(m_translate->deletingUpdatingProject);
    const QString uId = study->uId();
    if (m_configuration && m_configuration->autoScene()) {
        showRoadStatus(m_translate->creatingExportScene);
        if (!uId.isEmpty())
            study->updateHostModel();
    }
    // The old study goes before the new one is created under its name.
    const int connection = m_session->connectionSerial();
    // Removal is tried only when the user chose to replace. It counts as done only when the
    // program answers 1.
    const bool removed = m_replaceExisting && m_session->removeStudy(uId) == 1;
    const long created = m_session->createAndShowStudy(study->typeName(), file, uId, show, naming,
                                                       study->steelProfileUnknown(), brokenFibres, unconnected);
    // The connection serial taken before the calls lets checkRefusal tell a program restart apart
    // from a plain refusal.
    Refusal refusal = created == 1 ? Refusal::None : checkRefusal(uId, removed, connection);
    // Saved after every study, the file holds what the program held before this road: opened
    // again, the program holds the old study again, so that no later save loses it.
    if (refusal == Refusal::OldStudyRemoved && m_configuration && m_configuration->autoSaveProject()
        && holdsProject(m_dataProject ? m_dataProject->getAnalysisProjectFile() : QString())) {
        openProjectFile();
        if (m_session->getStudyInfo(uId, QString()) == 1)
            refusal = Refusal::OldStudyKept;
    }
    // A replacement the program refused leaves the file as the only copy of what was sent.
    if (refusal != Refusal::OldStudyRemoved && m_configuration && !m_configuration->autoSaveStudy()) {
        showRoadStatus(m_translate->deletingExportFile);
        QFile::remove(file);
    }
    reportRefusal(refusal, study->label());
    // Only a study the program holds is kept: a refused one stays with the caller, and the
    // study a refused replacement removed from the program goes too.
    if (refusal == Refusal::OldStudyRemoved)
        discardStudy(keptStudy(uId));
    if (refusal != Refusal::None)
        return QString();
    // A study the program holds but did not show is saved all the same: the file keeps it.
    const bool shown = created == 1;
    if (!shown)
        reportToUser(m_translate->studyNotShown.arg(study->label().toHtmlEscaped()));
    if (!saveCreatedStudy(uId, study->label(), shown))
        return QString();
    // Ownership moves into the kept list and study is empty afterwards, so only kept is used from
    // here on.
    EskolBoxStudy *kept = keepStudy(std::move(study));
    m_createdStudyName = uId;
    m_createdStudyLabel = kept->label();
    // Only a study the program showed is read back. A study that was saved but not shown returns
    // an empty string.
    return shown ? readBack(kept) : QString();
}

// The method returns false only when the program stopped during the save, which shows as a changed
// connection serial. Every other outcome returns true, with a message when needed.
bool EskolBoxProject::saveCreatedStudy(const QString &uId, const QString &label, bool confirm)
{
    const QString created = m_translate->studyCreatedInEskol.arg(label.toHtmlEscaped());
    // Without the automatic save the user saves the project; the program holds the study.
    if (!m_configuration || !m_configuration->autoSaveProject()) {
        if (confirm)
            m_actionMessages.confirm(created);
        return true;
    }
    const int connection = m_session->connectionSerial();
    const SaveOutcome outcome = trySaveProject();
    if (outcome == SaveOutcome::Saved) {
        if (confirm)
            m_actionMessages.confirm(created);
        return true;
    }
    if (outcome == SaveOutcome::NotHeld) {
        reportToUser(m_translate->projectNotReopened);
        return true;
    }
    // The program is asked about the study before the serial is compared, so held reflects the
    // program as it is after any restart.
    const bool held = m_session->getStudyInfo(uId, QString()) == 1;
    if (m_session->connectionSerial() != connection) {
        reportRefusal(refusalAfterStop(uId, held), label);
        return false;
    }
    reportToUser(m_translate->studyNotSaved.arg(label.toHtmlEscaped()));
    return true;
}

// With replacement chosen, a successful removal and the study held, the result is None. With no
// replacement and the study held, it is also None. With replacement chosen, a failed removal and
// the study held, the study held is the old one, so the result is OldStudyKept. With replacement
// chosen and the study not held, the result is OldStudyRemoved. With no replacement and the study
// not held, it is NotCreated.
EskolBoxProject::Refusal EskolBoxProject::checkRefusal(const QString &uId, bool removed, int connection) const
{
    const bool held = m_session->getStudyInfo(uId, QString()) == 1;
    if (m_session->connectionSerial() != connection)
        return refusalAfterStop(uId, held);
    // The program holds the new study, only showing it failed.
    if (held && (removed || !m_replaceExisting))
        return Refusal::None;
    writeLog(QStringLiteral("ETUDE - REFUSEE PAR ESKOL : ") + uId, this);
    if (!m_replaceExisting) {
        qCWarning(lcEskol).noquote() << "the program refused the study" << uId;
        return Refusal::NotCreated;
    }
    qCWarning(lcEskol).noquote() << "the program refused the study" << uId
                                 << (held ? "- the existing study is kept" : "- the existing study was removed");
    return held ? Refusal::OldStudyKept : Refusal::OldStudyRemoved;
}

// A changed connection serial means the program was started again. The old study survives only
// when this was a replacement and the program holds the uId.
EskolBoxProject::Refusal EskolBoxProject::refusalAfterStop(const QString &uId, bool held) const
{
    // Started again, the program holds what the project file holds: the old study of a
    // replacement, never the new one.
    const bool oldKept = m_replaceExisting && held;
    writeLog(QStringLiteral("ETUDE - ESKOL ARRETE AVANT LA SAUVEGARDE : ") + uId, this);
    qCWarning(lcEskol).noquote() << "the program stopped before the study was saved:" << uId
                                 << (oldKept ? "- the project keeps the earlier study" : "");
    return oldKept ? Refusal::StoppedOldKept : Refusal::StoppedNotCreated;
}

void EskolBoxProject::reportRefusal(Refusal refusal, const QString &label)
{
    const QString shownLabel = label.toHtmlEscaped();
    switch (refusal) {
    case Refusal::NotCreated:
        reportToUser(m_translate->studyNotCreated);
        break;
    case Refusal::OldStudyKept:
        reportToUser(m_translate->studyNotReplaced);
        break;
    case Refusal::OldStudyRemoved:
        reportToUser(m_translate->studyRemovedNewRefused);
        break;
    case Refusal::StoppedNotCreated:
        reportToUser(m_translate->studyLostProgramStopped.arg(shownLabel));
        break;
    case Refusal::StoppedOldKept:
        reportToUser(m_translate->studyKeptProgramStopped.arg(shownLabel));
        break;
    case Refusal::None:
        break;
    }
}

void EskolBoxProject::prepareLoads(EskolBoxStudy *study)
{
    writeLog(QStringLiteral("ETUDE - Creation Charges Elementaires"));
    const QString initFile = m_dataProject ? m_dataProject->getLoadCase() : QString();
    // Default loads and load cases are created when the project's load file is the product name
    // itself or when importing it fails.
    if (initFile == productName || !study->importLoadCases(initFile, 0.0)) {
        study->createDefaultLoads();
        study->createLoadCases();
    }
}

bool EskolBoxProject::confirmBrokenFibres() const
{
    // Yes is the default. Any other answer counts as a refusal and stops the road.
    return askMessageBox(QMessageBox::Warning, m_translate->exportStaticCalculationTitle,
                         m_translate->caution3DPartsOrBrokenFibres, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Yes)
        == QMessageBox::Yes;
}

void EskolBoxProject::selectInHost(const EskolBoxStudy *study) const
{
    if (!m_hostFactory)
        return;
    ISyAPI3DVisualizationController *visualization = m_hostFactory->getVisualizationController();
    // Every host element is deactivated first. Then, for a single-element study, only the study's
    // element is activated again.
    visualization->deactivateElements(m_hostFactory->getElementController()->getAllElementIds());
    if (study->isSingleElementExpress())
        visualization->activateElements(m_hostFactory->toElementIdList(study->id()));
}

// The steps run in a fixed order: general hypotheses, the section and material check, connection
// properties, the BTL export, then tagging. Each step that sets answer replaces the text of the
// earlier ones.
QString EskolBoxProject::readBack(EskolBoxStudy *study)
{
    pullGeneralHypothesis();
    const QString uId = study->uId();
    QString answer;
    if (study->isSingleElementExpress() && m_dataProject && m_dataProject->getWarningUser()) {
        showRoadStatus(m_translate->eskolImportSectionsMaterials);
        const QString sectionFile = studyAnswerFilePath(sectionAnswerFileName);
        const QString materialFile = studyAnswerFilePath(materialAnswerFileName);
        // Only what the program wrote is compared: a request it did not carry out wrote nothing,
        // and empty values are no change of the study.
        if (clearAnswerFile(sectionFile) && clearAnswerFile(materialFile)
            && m_session->getStudyInfo(uId, sectionsAndMaterialsRequest(sectionFile, materialFile)) == 1
            && fileExists(sectionFile) && fileExists(materialFile)) {
            answer = checkImportedSectionMaterial(sectionFile, materialFile, study);
        }
    }
    const bool exportXEskol = m_configuration && m_configuration->exportXEskol();
    if (study->isSteelConnection() || exportXEskol) {
        showRoadStatus(m_translate->sylvorImportConnectionFile);
        if (study->isSteelConnection())
            answer = readConnectionProperties(study);
    }
    if (study->hasConnectionProperties()) {
        showRoadStatus(m_translate->sylvorImportConnectionFile);
        answer = readConnectionProperties(study);
    }
    if (study->isTrussExpress() || (m_configuration && m_configuration->exportBtl())) {
        showRoadStatus(m_translate->eskolExportingBtl);
        const QString btlFile = studyAnswerFilePath(study->label() + kBtlExtension);
        if (clearAnswerFile(btlFile)) {
            // The request's answer is not checked. Only a truss study imports the BTL file.
            m_session->getStudyInfo(uId, btlRequest(btlFile));
            if (study->isTrussExpress())
                study->importBtl(btlFile);
        }
    }
    // Steel-connection studies are not tagged. Every other study has its elements tagged.
    if (!study->isSteelConnection())
        study->tagStudyElements();
    return answer;
}

// The method returns an empty string when the old answer file cannot be cleared. Otherwise it
// returns the study's reading of the file the program wrote.
QString EskolBoxProject::readConnectionProperties(EskolBoxStudy *study)
{
    const QString connectFile = studyAnswerFilePath(connectionAnswerFileName);
    if (!clearAnswerFile(connectFile))
        return QString();
    m_session->getStudyInfo(study->uId(), studyPropertiesRequest(connectFile));
    return study->readStudyXProperties(connectFile);
}

void EskolBoxProject::showRoadStatus(const QString &text) const
{
    // A progress line needs the view: without one it would become a modal box.
    if (m_logView)
        showStatusMessage(text, m_logView, StatusInformation);
}

// ---- Naming, test export and the check of what the program changed ---------------------------

int EskolBoxProject::nameStudy(EskolBoxStudy *study)
{
    if (!m_session || !study)
        return namingDismissed;
    const QString prefix = study->uId();
    int index = 0;
    {
        const WaitCursor cursor;
        showRoadStatus(m_translate->studyExistenceTest);
        // A negative index means no name is free, and the road stops.
        index = m_session->firstFreeStudyIndex(prefix);
        // The replace flag is reset on every naming, so a choice from an earlier road is never
        // reused.
        m_replaceExisting = false;
    }
    if (index < 0) {
        writeLog(QStringLiteral("ETUDE - AUCUN NOM LIBRE : ") + prefix, this);
        qCWarning(lcEskol).noquote() << "no free study name for" << prefix;
        return namingDismissed;
    }
    int answer = namingAccepted;
    if (index > 0) {
        // Escape or closing the box answers neither: the road stops.
        const int button = askDismissibleQuestion(QMessageBox::Warning, m_translate->exportStaticCalculationTitle,
                                                  m_translate->studyExistsOverwrite,
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (button == QMessageBox::Yes) {
            m_replaceExisting = true;
            // If the program answers 2 and the user says Yes, the uId becomes prefix_1 and the
            // label gains " - 2". If the user says No, the uId becomes prefix_2 and the label
            // gains " - 3". An index of 0 gives prefix_0 with no question and no label change.
            --index; // the new study takes the name of the last existing one
        } else if (button != QMessageBox::No) {
            answer = namingDismissed;
        }
    }
    study->setUId(prefix + QLatin1Char('_') + QString::number(index));
    study->setIdSuffix(uint(index));
    if (index > 0)
        study->setLabel(study->label() + QStringLiteral(" - ") + QString::number(index + 1));
    return answer;
}

// The method sends a file that is already written, with no study file written here. It returns
// false only when it could not start or naming was dismissed, and true even when the program
// refused.
bool EskolBoxProject::exportStudyTest(EskolBoxStudy *study, const QString &file)
{
    if (!m_session || !study || nameStudy(study) == namingDismissed)
        return false;
    const QString uId = study->uId();
    const int connection = m_session->connectionSerial();
    const bool removed = m_replaceExisting && m_session->removeStudy(uId) == 1;
    const long created = m_session->createAndShowStudy(study->typeName(), file, uId, true, namingAccepted,
                                                       false, false, false);
    if (created == 1)
        saveCreatedStudy(uId, study->label(), true);
    else
        reportRefusal(checkRefusal(uId, removed, connection), study->label());
    return true;
}

QString EskolBoxProject::checkImportedSectionMaterial(const QString &sectionFile,
                                                      const QString &materialFile,
                                                      const EskolBoxStudy *study) const
{
    QString report;
    ISyAPI3DUtilityController *utility = m_hostFactory ? m_hostFactory->getUtilityController() : nullptr;
    for (const PropTable *table : study->propTables()) {
        if (const auto *section = dynamic_cast<const Section *>(table)) {
            // The factor converts millimetres to host units. With "m", for example, a 100x200 mm
            // section becomes "0.1x0.2".
            const double factor = lengthUnitFactor(utility);
            const QString mine = sizeText(section->getWidth() / factor, section->getHeight() / factor);
            // The program gives metres.
            const double height = finiteNumber(DataProject::readPropTableValue(sectionFile, QStringLiteral("1-1-h")));
            const double width = finiteNumber(DataProject::readPropTableValue(sectionFile, QStringLiteral("1-1-b")));
            // Program values in metres are multiplied by 1000 to get millimetres and then divided
            // by the same factor. So b = 0.1 and h = 0.2 in a host set to "m" also give "0.1x0.2",
            // and no change is reported.
            const QString theirs = sizeText(width * 1000.0 / factor, height * 1000.0 / factor);
            if (mine != theirs)
                report += m_translate->sectionChanged.arg(mine, theirs);
            QFile::remove(sectionFile);
        } else if (const auto *material = dynamic_cast<const Material *>(table)) {
            // Materials are compared by their UniqueId text, not by their properties.
            const QString theirs = DataProject::readPropTableValue(materialFile, QStringLiteral("UniqueId"));
            if (material->uniqueId() != theirs)
                report += m_translate->materialChanged.arg(material->uniqueId(), theirs);
            QFile::remove(materialFile);
        }
    }
    // The heading is added only when some change was found. An empty report means the program
    // changed nothing.
    if (!report.isEmpty())
        report.prepend(m_translate->eskolModifications);
    return report;
}
