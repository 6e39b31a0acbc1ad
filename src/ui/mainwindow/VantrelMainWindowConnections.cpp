// Stored steel connections turned back into study objects: copied onto further members,
// deleted from the host model, or detached from elements.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "connections/EskolBoxStudyConnect.h"
#include "eskol/EskolBoxProject.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "projectdata/DataProject.h"
#include "ui/mainwindow/WindowAction.h"


namespace {

// The answer redoDetachedStudy gives when it wants another pass; kAbort is the answer of a pass
// the user stopped, which ends the copy with an empty result, as a cancelled pick does.
const QString kRedo = QStringLiteral("REDO_ASS");
const QString kAbort = QStringLiteral("ABORT");
// Appended to a host key, names the project-data entry that holds the connection's stored
// document.
const QString kFileEntry = QStringLiteral("_File");

// The study keys of the kind (its type name, then "_") among a ";"-separated list, each once.
QStringList studyKeysOfKind(const QString &keys, const QString &typeName)
{
    // The "_" keeps another type that starts with the same letters from matching: for type "Bolt",
    // keys "Bolt_1;BoltX_2;;Bolt_1" give just ["Bolt_1"].
    const QString prefix = typeName + QLatin1Char('_');
    QStringList found;
    for (const QString &key : keys.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (key.startsWith(prefix) && !found.contains(key))
            found.append(key);
    }
    return found;
}

// The keys both lists hold, in the order of the first.
QStringList commonKeys(const QStringList &first, const QStringList &second)
{
    // For ["A_1", "A_2"] and ["A_2", "A_3"] the result is ["A_2"]; an empty list on either side
    // gives none.
    QStringList common;
    for (const QString &key : first) {
        if (second.contains(key))
            common.append(key);
    }
    return common;
}

} // namespace

void VantrelMainWindow::eskolConnectSteelCopyClick()
{
    if (!session)
        return;
    // The in-progress panel's text is set before the run disables the window and shows that panel.
    ui->lbCalculEnCours->setText(
        CTranslate::instance()->computationInProgress.arg(ui->wr5_l0_button->text(), QStringLiteral("Connect")));
    runConnectionCopy(ui->wr5_l1_Contains1);
}

void VantrelMainWindow::runConnectionCopy(QWidget *container)
{
    // The action lasts until this method returns, including the early return after copyConnection,
    // so the copy runs within it.
    const WindowAction action(this, WindowAction::Ending::Finish);
    if (dataProject)
        dataProject->reload(this, false);
    setUiEnabled(false);
    if (session) {
        const CTranslate *texts = CTranslate::instance();
        bool cancelled = false;
        const ISyAPI3DElementIDList *picked = promptSelectElements(hostFactory, texts->selectConnectionToCopy,
                                                                   ui->lbApiExplain, &cancelled, 1, 0, true, nullptr);
        // A cancelled, missing or empty pick falls through to the stopped-by-user message.
        if (!cancelled && picked && picked->count() > 0) {
            const SyElementId element = picked->at(0);
            // The split keeps empty parts, so an empty attribute gives one empty key and the UId
            // stays empty; "A_1;B_2" also gives none, and the copy then looks for its designing
            // study.
            const QStringList keys =
                elementAttribute(element, exportAttribute()).split(QLatin1Char(';'));
            const QString uid = keys.size() == 1 ? keys.constFirst() : QString();
            copyConnection(container, element, uid);
            // copyConnection ends the action itself, so returning here keeps the end from running
            // twice.
            return;
        }
        showStatusMessage(texts->exportStoppedByUser, nullptr, StatusInformation, this);
    }
    endConnectionAction(container, QString());
}

void VantrelMainWindow::copyConnection(QWidget *container, SyElementId element, const QString &uid)
{
    QString result;
    if (session && element != 0) {
        const QString unknown = CTranslate::instance()->assemblyUnknownCopy;
        std::unique_ptr<EskolBoxStudyConnect> study;
        XmlDocument document;
        // Only a part of a connection leads to a stored document; any other element gets the
        // unknown-copy message and no study, so the result stays empty.
        if (session->isConnectionPart(element)) {
            // Without a configuration, attribute number 0 is read.
            const QString hostKey = elementAttribute(element, configuration ? configuration->connectAttribute() : 0);
            study = rebuildStoredConnection(hostKey, document, unknown);
        } else {
            showStatusMessage(unknown, nullptr, StatusInformation, this);
        }
        if (study) {
            // The UId comes first from the picked element, then from the stored document's Id, and
            // only then from the studies the part and its members belong to.
            if (!uid.isEmpty())
                study->setUId(uid);
            else if (study->uId().isEmpty())
                study->setUId(designingStudyOf(element, study->hostKey(), study->typeName()));
            // Every pass applies the stored document to the members the user picks next.
            result = kRedo;
            while (result == kRedo)
                result = session->redoDetachedStudy(study.get(), document);
            if (result == kAbort)
                result.clear();
        }
    }
    endConnectionAction(container, result);
}

void VantrelMainWindow::deleteConnectionFromHost(const QString &hostKey)
{
    // The study deletes what the stored document describes, so the document read while rebuilding
    // is passed back to it.
    XmlDocument document;
    const std::unique_ptr<EskolBoxStudyConnect> study =
        rebuildStoredConnection(hostKey, document, CTranslate::instance()->assemblyUnknownDelete);
    if (study)
        study->deleteFromHost(document);
}

void VantrelMainWindow::detachConnectionFromHost(const ISyAPI3DElementIDList *elements, const QString &hostKey)
{
    XmlDocument document;
    const std::unique_ptr<EskolBoxStudyConnect> study =
        rebuildStoredConnection(hostKey, document, CTranslate::instance()->assemblyUnknownDelete);
    if (study)
        study->detachFromHost(elements);
}

QString VantrelMainWindow::designingStudyOf(SyElementId part, const QString &hostKey, const QString &typeName) const
{
    // An entry stored without the UId of its study (an earlier version's): the copy must carry
    // that study's UId all the same, so that the study's delete and unlink reach what it makes.
    const int attribute = exportAttribute();
    // A part that carries exactly one key of the kind settles it without looking at the members.
    const QStringList ofPart = studyKeysOfKind(elementAttribute(part, attribute), typeName);
    if (ofPart.size() == 1)
        return ofPart.constFirst();
    ISyAPI3DUtilityController *utility = hostFactory ? hostFactory->getUtilityController() : nullptr;
    if (!utility)
        return QString();
    const auto keysOfMember = [&](const QString &suffix) {
        // The member's element id is stored as text; a missing or non-numeric entry reads as 0 and
        // contributes no keys.
        const SyElementId member = hostText(utility->getProjectData(hostChars(hostKey + suffix))).toLongLong();
        return member != 0 ? studyKeysOfKind(elementAttribute(member, attribute), typeName) : QStringList();
    };
    const QStringList ofMembers = commonKeys(keysOfMember(QStringLiteral("_Beam1")), keysOfMember(QStringLiteral("_Beam2")));
    // A part with no key of the kind relies on the members alone; a part with several keeps only
    // those the members share, e.g. part {A_1, A_2} with members sharing {A_2} gives A_2.
    const QStringList candidates = ofPart.isEmpty() ? ofMembers : commonKeys(ofPart, ofMembers);
    return candidates.size() == 1 ? candidates.constFirst() : QString();
}

std::unique_ptr<EskolBoxStudyConnect> VantrelMainWindow::rebuildStoredConnection(const QString &hostKey,
                                                                                 XmlDocument &document,
                                                                                 const QString &unknownMessage)
{
    if (!session || !hostFactory)
        return nullptr;
    const QString stored =
        hostText(hostFactory->getUtilityController()->getProjectData(hostChars(hostKey + kFileEntry)));
    // A missing or unreadable document leaves an empty one: an unknown type.
    if (!parseXmlText(stored, document))
        document = XmlDocument();
    const XmlElement root = document.documentElement();
    std::unique_ptr<EskolBoxStudyConnect> study =
        buildConnectionStudy(rebuildTable.rowForType(root.attribute(QStringLiteral("Type"))));
    if (!study) {
        showStatusMessage(unknownMessage, nullptr, StatusInformation, this);
        return nullptr;
    }
    // Id may be missing from older documents, which leaves the UId empty for the caller to fill.
    study->setUId(root.attribute(QStringLiteral("Id")));
    study->setHostKey(hostKey);
    return study;
}
