// The studies list of the open analysis project, and the steel connections rebuilt from the
// documents the analysis program writes for its studies.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "connections/EskolBoxStudyConnect.h"
#include "eskol/EskolBoxProject.h"
#include "eskol/StudyInfoRequests.h"
#include "foundation/host/HostText.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/VLXML.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"
#include "ui/mainwindow/WorkingCopyStudies.h"
#include "ui/mainwindow/WindowAction.h"

#include <QFile>
#include <QMessageBox>
#include <QSet>

namespace {

// The same run results as in the study buttons: repeat on kRedo, and treat kAbort as no result.
const QString kRedo = QStringLiteral("REDO_ASS");
const QString kAbort = QStringLiteral("ABORT");

} // namespace

// The list is always replaced by the working copy's entries. Nested connections are offered only
// when a parent UId is given. Only nested entries of that parent with a steel connection type are
// offered, and they all share one answer.
void VantrelMainWindow::readStudiesList(const QString &uid)
{
    showStatusMessage(CTranslate::instance()->updatingProject, ui->lbApiExplain, StatusInformation, this);
    // The old list is kept in previous so that newly appeared studies can be told apart from ones
    // already known.
    const QList<StudyEntry> previous = std::exchange(studies, {});
    const WorkingCopyStudies read = WorkingCopyStudies::read(VLXML(QStringLiteral("ixa"), workingCopyPath).read());
    studies = read.entries;
    if (uid.isEmpty())
        return;
    QSet<QString> previousKeys;
    for (const StudyEntry &entry : previous)
        previousKeys.insert(entry.uid);
    // Starting from NoButton makes the first offer ask the user.
    int answer = QMessageBox::NoButton;
    for (const WorkingCopyStudies::Nested &nested : read.nested) {
        const StudyEntry &entry = read.entries.at(nested.index);
        if (nested.parentUid == uid && isSteelConnectionType(studyTypeFromName(entry.type)))
            offerNestedConnection(entry, nested.parentUid, previousKeys, &answer);
    }
}

// Whether the program still holds the project is read before followWorkingCopy runs. If it holds
// it, every UId listed before but missing after the reload is reported as lost.
void VantrelMainWindow::followProgramAfterStop()
{
    const QList<StudyEntry> previous = studies;
    // Without a program holding the project, the list empties (followWorkingCopy).
    const bool held = session->holdsProjectAfterStop();
    followWorkingCopy();
    if (!held)
        return;
    // With no working copy path the list is not reloaded. The comparison then uses the list as
    // followWorkingCopy left it.
    if (!workingCopyPath.isEmpty())
        reloadStudiesFromProject(QString());
    QSet<QString> listed;
    for (const StudyEntry &entry : qAsConst(studies))
        listed.insert(entry.uid);
    for (const StudyEntry &entry : previous) {
        if (!listed.contains(entry.uid))
            session->reportLostStudy(entry.uid, entry.name);
    }
}

// A Yes or YesToAll answer shows the parent study's elements. A UId unknown before the read is
// imported. A known one instead has its own elements made the only active ones, and its
// connections are rebuilt from the program's document.
void VantrelMainWindow::offerNestedConnection(const StudyEntry &entry, const QString &parentUid,
                                              const QSet<QString> &previousKeys, int *answer)
{
    // For example, after YesToAll every later offer skips the box and proceeds, and after NoToAll
    // every later offer returns at once. After Yes or No the next offer asks again.
    if (*answer != QMessageBox::YesToAll && *answer != QMessageBox::NoToAll) {
        const CTranslate *texts = CTranslate::instance();
        *answer = askMessageBox(QMessageBox::Information, texts->steelConnector, texts->assembliesDetected,
                                QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll,
                                QMessageBox::Yes, this);
    }
    if (*answer != QMessageBox::Yes && *answer != QMessageBox::YesToAll)
        return;
    displayMainStudyElement(parentUid);
    if (!previousKeys.contains(entry.uid)) {
        // The import is marked as nested, so it does not end a window action of its own.
        importConnectionStudy(ui->wr5_l1_Contains1, entry.uid, true);
        return;
    }
    ISyAPI3DElementController *elements = hostFactory->getElementController();
    hostFactory->getVisualizationController()->deactivateElements(elements->getVisibleElementIds());
    displayActiveElement(entry.uid, true);
    updateConnectionsFromEskol(ui->wr5_l1_Contains1, elements->getActiveElementIds(), entry.uid);
}

// A linear search that returns the type of the first entry with that UId, or 0 when no entry has
// it.
int VantrelMainWindow::studyTypeOfUid(const QString &uid, const QList<StudyEntry> &entries)
{
    for (const StudyEntry &entry : entries) {
        if (entry.uid == uid)
            return studyTypeFromName(entry.type);
    }
    return 0;
}

// An empty path is returned unchanged, and every caller stops on it.
QString VantrelMainWindow::connectionDocumentPath() const
{
    // A file left from an earlier request would be taken for the program's answer.
    const QString path = studyAnswerFilePath(connectionAnswerFileName);
    if (!path.isEmpty())
        QFile::remove(path);
    return path;
}

// Each step that fails (no session, no elements, no path, no file written, unreadable XML) returns
// silently. Every non-empty key found on the elements is rebuilt from the same document.
void VantrelMainWindow::updateConnectionsFromEskol(QWidget *parent, const ISyAPI3DElementIDList *elements,
                                                   const QString &uid)
{
    // The old answer file is removed even if the checks below then return early.
    const QString path = connectionDocumentPath();
    if (!session || !elements || path.isEmpty())
        return;
    session->getStudyInfo(uid, studyPropertiesRequest(path));
    XmlDocument document;
    if (!fileExists(path) || !readXmlFile(path, document))
        return;
    // Keys are collected only when the UId's type is a steel connection. Otherwise the list is
    // empty and nothing is rebuilt.
    const QStringList keys = steelConnectionKeysOf(uid, elements);
    for (const QString &key : qAsConst(keys)) {
        // An element of no connection (a joint member) names none to rebuild.
        if (!key.isEmpty())
            rebuildConnectionStudy(parent, uid, key, document);
    }
}

// The kind of study is chosen from the UId's type in the current studies list. The host key must
// be set before restoreFromHost. The UId is set even when no joint is found.
void VantrelMainWindow::rebuildConnectionStudy(QWidget *parent, const QString &uid, const QString &connectionKey,
                                               XmlDocument &document)
{
    Q_UNUSED(parent)
    std::unique_ptr<EskolBoxStudyConnect> study =
        buildConnectionStudy(rebuildTable.rowForStudyType(studyTypeOfUid(uid, studies)));
    if (!study) {
        showStatusMessage(CTranslate::instance()->assemblyUnknownDelete, nullptr, StatusInformation, this);
        return;
    }
    study->setHostKey(connectionKey);
    const bool jointFound = study->restoreFromHost();
    study->setUId(uid);
    if (!jointFound) {
        // Its parts and its stored document stay as they are; the user learns which one it was.
        showStatusMessage(CTranslate::instance()->connectionNotRebuilt.arg(study->label()), nullptr,
                          StatusInformation, this);
        return;
    }
    // The document is applied only to a joint that was found on the host.
    study->applyConnectionDocument(document, false);
}

// Unlike rebuilding, the kind of study comes from the Type attribute of the document's root
// element. The session keeps the study, and redoStudy is called at least once, repeating while it
// returns kRedo. An aborted study is discarded.
void VantrelMainWindow::importConnectionStudy(QWidget *parent, const QString &uid, bool nested)
{
    if (!session)
        return;
    const QString path = connectionDocumentPath();
    session->getStudyInfo(uid, studyPropertiesRequest(path));
    QString result;
    if (!fileExists(path)) {
        showStatusMessage(CTranslate::instance()->assemblyUnknownCopy, nullptr, StatusInformation, this);
    } else {
        XmlDocument document;
        // An unreadable document returns here without ending the action, even when the import is
        // not nested.
        if (!readXmlFile(path, document))
            return;
        std::unique_ptr<EskolBoxStudyConnect> study =
            buildConnectionStudy(rebuildTable.rowForType(document.documentElement().attribute(QStringLiteral("Type"))));
        if (!study) {
            showStatusMessage(CTranslate::instance()->assemblyUnknownCopy, nullptr, StatusInformation, this);
        } else {
            study->setUId(uid);
            EskolBoxStudy *kept = session->keepStudy(std::move(study));
            result = kRedo;
            while (result == kRedo)
                result = session->redoStudy(kept, &document);
            if (result == kAbort) {
                session->discardStudy(kept);
                result.clear();
            }
        }
    }
    // A nested import leaves the ending to the action that is already in progress.
    if (!nested)
        endConnectionAction(parent, result);
}

// Returns null for a null row, a row without a create function, or a missing session. The name
// joins the group and kind captions with a space. A caption whose button is missing is empty,
// giving for example " Plates".
std::unique_ptr<EskolBoxStudyConnect> VantrelMainWindow::buildConnectionStudy(const ConnectionRebuildTable::Row *row)
{
    if (!row || !row->create || !session)
        return nullptr;
    const auto caption = [this](const QString &name) {
        const auto *button = findChild<QAbstractButton *>(name);
        return button ? button->text() : QString();
    };
    return row->create(session.get(), caption(row->groupButton) + QLatin1Char(' ') + caption(row->kindButton));
}

void VantrelMainWindow::endConnectionAction(QWidget *container, const QString &result)
{
    // Both study actions are updated before the action ends.
    ui->actionOpenEskol->setEnabled(session && session->hasStudies());
    ui->actionOpenEskolStandAlone->setEnabled(dataProject && fileExists(dataProject->getAnalysisProjectFile()));
    // The end of the action it belongs to, or an action of its own.
    WindowAction action(this, WindowAction::Ending::Finish);
    action.setContainer(container);
    action.setResult(result);
}

QString VantrelMainWindow::elementAttribute(SyElementId element, int number) const
{
    // Returns an empty string without a host factory. Otherwise it returns the element's user
    // attribute with that number, converted by hostText.
    return hostFactory ? hostText(hostFactory->getAttributeController()->getUserAttribute(element, number)) : QString();
}
