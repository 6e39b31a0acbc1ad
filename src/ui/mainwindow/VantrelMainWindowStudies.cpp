// The study buttons: each slot builds the study of its sending button from its section's
// table and runs it in the analysis program with the window disabled.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/host/SelectedConnectors.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/NestedEvents.h"
#include "projectdata/DataProject.h"
#include "ui/dialogs/VantrelConnectParts.h"
#include "ui/mainwindow/StudyButtonTables.h"
#include "ui/mainwindow/WindowAction.h"

#include <QPushButton>

namespace {

// The result strings a study run can return: runStudy repeats a run while it gets kRedo, and turns
// kAbort into an empty result.
const QString kAbort = QStringLiteral("ABORT");
const QString kRedo = QStringLiteral("REDO_ASS");
// The element display of the parts-connection dialog: every element.
const int kConnectionDisplay = 7;

// The buttons of each slot, as the form's sections hold them.
struct SlotButtons
{
    // The slot that connectStudyButtons connects to the clicked signal of every button named in
    // senders.
    void (VantrelMainWindow::*slot)();
    QStringList senders;
};

// The table that connectStudyButtons walks. The last row's slot, eskolTectoConnexionClick, opens
// the parts-connection dialog instead of going through startStudyFromButton.
QVector<SlotButtons> slotButtons()
{
    return {
        {&VantrelMainWindow::SimpleElementsButtonClick,
         {QStringLiteral("wr0_rb1_Chevron"), QStringLiteral("wr0_rb2_Pannes"), QStringLiteral("wr0_rb3_Arba"),
          QStringLiteral("wr0_rb4_Aretier"), QStringLiteral("wr0_rb5_Solives"), QStringLiteral("wr0_rb6_Poteaux"),
          QStringLiteral("wr0_rb7_Generique")}},
        {&VantrelMainWindow::eskolExpressFermesButtonClick,
         {QStringLiteral("wr1_rb1_DF"), QStringLiteral("wr1_rb2_FP"), QStringLiteral("wr1_rb3_FA"),
          QStringLiteral("wr1_rb4_FB"), QStringLiteral("wr1_rb5_FL"), QStringLiteral("wr1_rb6_FC")}},
        {&VantrelMainWindow::eskolExpressOssaturesButtonClick,
         {QStringLiteral("wr2_rb1_Paroi"), QStringLiteral("wr2_rb2_Ossature")}},
        {&VantrelMainWindow::eskolTecto2DTypeButtonClick,
         {QStringLiteral("wr3_rb1_Verticale"), QStringLiteral("wr3_rb2_Horizontale"), QStringLiteral("wr3_rb3_X")}},
        {&VantrelMainWindow::eskolTecto3DTypeButtonClick,
         {QStringLiteral("wr4_rb1_Standard"), QStringLiteral("wr4_rb2_Coques")}},
        {&VantrelMainWindow::eskolConnectWoodButtonClick,
         {QStringLiteral("wr5_rb1_Gash_ArbaEntrait"), QStringLiteral("wr5_rb1_Gash_CFArbaEntrait"),
          QStringLiteral("wr5_rb1_Gash_ArbaPoincon"), QStringLiteral("wr5_rb1_Gash_CFPoincon"),
          QStringLiteral("wr5_rb2_Directs"), QStringLiteral("wr5_rb3_Plates")}},
        {&VantrelMainWindow::eskolConnectSteelButtonClick,
         {QStringLiteral("wr5_pb4_PoutrePoteau"), QStringLiteral("wr5_rb4_PoutrePoteau_Plates"),
          QStringLiteral("wr5_rb4_PoutrePoteau_Cleats"), QStringLiteral("wr5_pb5_PoutrePoutre"),
          QStringLiteral("wr5_rb5_PoutrePoutre_Plates"), QStringLiteral("wr5_rb5_PoutrePoutre_Splices"),
          QStringLiteral("wr5_rb5_PoutrePoutre_Cleats"), QStringLiteral("wr5_rb6_PiedsPoteau_Art"),
          QStringLiteral("wr5_rb6_PiedsPoteau_Enc")}},
        {&VantrelMainWindow::eskolTectoConnexionClick,
         {QStringLiteral("wr3_rb4_Connexion"), QStringLiteral("wr4_rb3_Connexion")}},
    };
}

} // namespace

void VantrelMainWindow::connectStudyButtons()
{
    for (const SlotButtons &buttons : slotButtons()) {
        for (const QString &name : buttons.senders) {
            // A name with no matching child in the form is skipped, so that button simply stays
            // unconnected.
            if (auto *button = findChild<QAbstractButton *>(name))
                connect(button, &QAbstractButton::clicked, this, buttons.slot);
        }
    }
}

// Each of these slots passes only its section's table. startStudyFromButton then uses the sending
// button's object name to pick the row within it.
void VantrelMainWindow::SimpleElementsButtonClick()
{
    startStudyFromButton(StudyButtonTables::simpleElements());
}

void VantrelMainWindow::eskolExpressFermesButtonClick()
{
    startStudyFromButton(StudyButtonTables::trusses());
}

void VantrelMainWindow::eskolExpressOssaturesButtonClick()
{
    startStudyFromButton(StudyButtonTables::bracings());
}

void VantrelMainWindow::eskolTecto2DTypeButtonClick()
{
    startStudyFromButton(StudyButtonTables::tecto2D());
}

void VantrelMainWindow::eskolTecto3DTypeButtonClick()
{
    startStudyFromButton(StudyButtonTables::tecto3D());
}

void VantrelMainWindow::eskolConnectSteelButtonClick()
{
    startStudyFromButton(StudyButtonTables::steelConnections());
}

void VantrelMainWindow::eskolConnectWoodButtonClick()
{
    startStudyFromButton(StudyButtonTables::woodConnections());
}

// Nothing happens without a session, or when the sender is not a QPushButton whose object name has
// a row in the section. The new study is named from the section's namePrefix followed by the
// button's text.
void VantrelMainWindow::startStudyFromButton(const StudyButtonSection &section)
{
    if (!session)
        return;
    auto *button = qobject_cast<QPushButton *>(sender());
    const StudyButtonRow *row = button ? section.row(button->objectName()) : nullptr;
    if (!row)
        return;
    std::unique_ptr<EskolBoxStudy> study = row->make(session.get(), section.namePrefix + button->text());
    // The abort hint is hidden for the whole run and shown again only after runStudy returns.
    if (section.hidesAbortHint)
        ui->lbAbort->hide();
    const auto *header = findChild<QAbstractButton *>(section.captionButton);
    // The first placeholder gets the section's caption button text, or an empty string if that
    // button is not found. The second gets the clicked button's text. A field width of 0 adds no
    // padding.
    ui->lbCalculEnCours->setText(CTranslate::instance()->computationInProgress
                                     .arg(header ? header->text() : QString(), 0, QLatin1Char(' '))
                                     .arg(button->text(), 0, QLatin1Char(' ')));
    // The section is recorded as the last one used before the run starts.
    if (configuration)
        configuration->setLastSection(section.kind);
    // The container is the section's widget looked up by name. It is null if no such widget
    // exists.
    runStudy(std::move(study), findChild<QWidget *>(section.container));
    if (section.hidesAbortHint)
        ui->lbAbort->show();
}

// The project is reloaded before the window is disabled. Whatever result and UId the run produces
// are handed to the Finish action at the end.
void VantrelMainWindow::runStudy(std::unique_ptr<EskolBoxStudy> study, QWidget *container)
{
    WindowAction action(this, WindowAction::Ending::Finish);
    action.setContainer(container);
    if (dataProject)
        dataProject->reload(this, false);
    setUiEnabled(false);
    QString result;
    QString uId;
    if (study && session) {
        // Valid to the end of the run: the session owns it once it keeps it, `study` until then.
        EskolBoxStudy *const running = study.get();
        bool redo = false;
        // The first pass hands the owning pointer to runStudyRoad. Each later pass calls redoStudy
        // through the raw pointer with a fresh, empty document, until the result is anything other
        // than kRedo.
        do {
            const XmlDocument document;
            result = redo ? session->redoStudy(running, document) : session->runStudyRoad(study, true);
            redo = result == kRedo;
        } while (redo);
        // The UId is read only after the loop has finished, through the pointer that the existing
        // comment keeps valid.
        uId = running->uId();
        // An aborted run reaches the action as an empty result.
        if (result == kAbort)
            result.clear();
        // This frees the study if the session did not take it.
        study.reset();
        ui->actionOpenEskol->setEnabled(session->hasStudies());
    }
    // This is updated whether or not a study ran: it only needs the project and its analysis file
    // on disk.
    ui->actionOpenEskolStandAlone->setEnabled(dataProject && fileExists(dataProject->getAnalysisProjectFile()));
    action.setResult(result, uId);
}

// Needs both a session and a host factory. The dialog gets the names of the selected elements
// (empty names removed) and the project's connector parts, narrowed to the selected elements.
void VantrelMainWindow::eskolTectoConnexionClick()
{
    if (!session || !hostFactory)
        return;
    const WindowAction action(this, WindowAction::Ending::Quiet);
    // An element without a name names no part.
    QStringList names = selectedElementNames(hostFactory);
    names.removeAll(QString());
    QStringList candidates = dataProject ? dataProject->getConnectorParts() : QStringList();
    restrictToSelectedElements(candidates, hostFactory);
    const int section = currentSectionIndex();
    session->refreshHostElements();
    // The element display switches to kConnectionDisplay while the dialog is open. The later call
    // passes the two displays in the reverse order, to return to the current section's display.
    session->applyElementVisibility(session->hostElementIds(), kConnectionDisplay, section);
    {
        // The braces destroy the dialog before the display is restored and the active elements are
        // deactivated.
        VantrelConnectParts dialog(this, names, candidates, dataProject.get());
        NestedEvents::exec(dialog);
    }
    session->applyElementVisibility(session->hostElementIds(), section, kConnectionDisplay);
    hostFactory->getVisualizationController()->deactivateElements(
        hostFactory->getElementController()->getActiveElementIds());
}
