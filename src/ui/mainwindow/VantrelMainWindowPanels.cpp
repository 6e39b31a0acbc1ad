// The main window's wiring, its sections accordion, the panels' style sheets and the texts that
// follow the language and the project.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "ui/dialogs/VantrelAbout.h"
#include "ui/mainwindow/HelpWebAddresses.h"
#include "ui/mainwindow/ViewButtons.h"
#include "ui/mainwindow/WindowAction.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Lowest installed analysis version for the connections section; logicielButtonClick adds a notice
// when the installed version is below it.
const QString kConnectionVersion = QStringLiteral("6.3.0.31");

// Rich-text tooltip with the image above the text: imageTip(":/Logo/Report", "Report") gives
// "<html><img src=':/Logo/Report'><br />Report</html>".
QString imageTip(const QString &image, const QString &text)
{
    return QStringLiteral("<html><img src='") + image + QStringLiteral("'><br />") + text + QStringLiteral("</html>");
}

// Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted
// around setChecked and then restored, letting the accordion uncheck every button.
void setChecked(QAbstractButton *button, bool checked)
{
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

} // namespace

// ---- Wiring --------------------------------------------------------------------------------------

void VantrelMainWindow::fitCornerButton()
{
    // Nothing to fit before connectSignals has made the button.
    if (!cornerButton)
        return;
    // The button is square, with a side equal to the menu bar's height.
    const int side = menuBar()->height();
    cornerButton->setFixedSize(side, side);
    // The menu bar lays its corner widget out from its right end by the size the widget asks for:
    // asking for less than its fixed size, the button would reach past the window's edge.
    cornerButton->setStyleSheet(QStringLiteral("QPushButton { width: %1px; height: %1px; }").arg(side));
}

void VantrelMainWindow::connectSignals()
{
    // The corner button is created only once, parented to the menu bar, and starts hidden.
    if (!cornerButton) {
        cornerButton = new QPushButton(QString(), menuBar());
        cornerButton->setIcon(QIcon(QStringLiteral(":/Main/LANG_H")));
        cornerButton->setCursor(Qt::PointingHandCursor);
        fitCornerButton();
        menuBar()->setCornerWidget(cornerButton, Qt::TopRightCorner);
        cornerButton->hide();
    }

    // The about dialog opens from both the menu action and the button.
    connect(ui->actionvantrelAbout, &QAction::triggered, this, &VantrelMainWindow::aboutButtonClick);
    connect(ui->vantrelAbout, &QAbstractButton::clicked, this, &VantrelMainWindow::aboutButtonClick);
    // Every section header routes to logicielButtonClick, which keeps only one section open.
    for (QAbstractButton *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                                    ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button})
        connect(header, &QAbstractButton::clicked, this, &VantrelMainWindow::logicielButtonClick);
    // The wood and steel openers and their sub-openers route to woodOrSteelButtonClick.
    for (QAbstractButton *opener : {ui->wr5_Wood_l0_button, ui->wr5_Steel_l0_button, ui->wr5_rb1_Entailles,
                                    ui->wr5_rb4_PoutrePoteau, ui->wr5_rb5_PoutrePoutre, ui->wr5_rb6_PiedsPoteau})
        connect(opener, &QAbstractButton::clicked, this, &VantrelMainWindow::woodOrSteelButtonClick);

    // Study types are attached as dynamic properties to the buttons found by object name; names
    // with no matching child are skipped, and Type_Study2 is set only when the entry has a pattern
    // property.
    for (const ViewButton &view : viewButtons()) {
        if (QObject *button = findChild<QObject *>(view.objectName)) {
            button->setProperty("Type_Study", view.studyType);
            if (view.patternProperty)
                button->setProperty("Type_Study2", view.pattern);
        }
    }

    connectHelpActions();
    connectProjectActions();
    connectStudyButtons();

    // The manager is parented to the window, so it is freed with it; every reply it finishes goes
    // to replyTutoraFinish, so it must exist before any tutorial search is posted.
    networkManager = new QNetworkAccessManager(this);
    connect(networkManager, &QNetworkAccessManager::finished, this, &VantrelMainWindow::replyTutoraFinish);
    // A right-click on the about button emits customContextMenuRequested instead of showing Qt's
    // default menu.
    ui->vantrelAbout->setContextMenuPolicy(Qt::CustomContextMenu);
    connectViewActions();
}

// ---- Style sheets and dynamic texts --------------------------------------------------------------

// The sheets whose sizes follow the display scale: the menus, and the section headers and openers
// with their indicators.
void VantrelMainWindow::applyScaledStyleSheets()
{
    const double scale = displayScaleFactor(1);
    // Three tiers of buttons get scaled sheets: section headers largest, then the openers, then
    // the steel and gash sub-openers, with decreasing sizes.
    menuBar()->setStyleSheet(menuStyleSheet(scale) + flatButtonStyleSheet(12));
    for (QWidget *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                            ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button})
        header->setStyleSheet(radioButtonStyleSheet(13, 18, scale));
    for (QWidget *opener : {ui->wr5_Wood_l0_button, ui->wr5_Steel_l0_button, ui->wr3_Appuis_l0_button,
                            ui->wr4_Appuis_l0_button})
        opener->setStyleSheet(radioButtonStyleSheet(11, 14, scale));
    for (QWidget *opener : {ui->wr5_rb1_Entailles, ui->wr5_rb4_PoutrePoteau, ui->wr5_rb5_PoutrePoutre,
                            ui->wr5_rb6_PiedsPoteau})
        opener->setStyleSheet(radioButtonStyleSheet(10, 12, scale));
}

void VantrelMainWindow::applyPanelStyleSheets()
{
    // The window's sheet is set first; sheets set on child widgets below override it within their
    // own subtrees.
    setStyleSheet(mainWindowStyleSheet(10));
    // The window's own buttons are flat; the message boxes it parents keep their framed buttons.
    ui->centralWidget->setStyleSheet(flatButtonStyleSheet(12));
    ui->w1_Main->setStyleSheet(plainTabWidgetStyleSheet());
    applyScaledStyleSheets();
    // The contents bars of every section and support sub-section share the accent label sheet.
    for (QWidget *bar : {ui->wr00_l1_Contains0, ui->wr0_l1_Contains0, ui->wr1_l1_Contains0, ui->wr2_l1_Contains0,
                         ui->wr3_l1_Contains0, ui->wr3_Appuis_l1_Contains0, ui->wr4_l1_Contains0,
                         ui->wr4_Appuis_l1_Contains0, ui->wr5_l1_Contains0})
        bar->setStyleSheet(accentLabelStyleSheet());
    // The leaf study buttons inside the connections and supports sub-sections share one sheet.
    for (QWidget *button :
         {static_cast<QWidget *>(ui->wr5_rb1_Gash_ArbaEntrait), static_cast<QWidget *>(ui->wr5_rb1_Gash_CFArbaEntrait),
          static_cast<QWidget *>(ui->wr5_rb1_Gash_ArbaPoincon), static_cast<QWidget *>(ui->wr5_rb1_Gash_CFPoincon),
          static_cast<QWidget *>(ui->wr5_rb2_Directs), static_cast<QWidget *>(ui->wr5_rb3_Plates),
          static_cast<QWidget *>(ui->wr5_pb4_PoutrePoteau), static_cast<QWidget *>(ui->wr5_rb4_PoutrePoteau_Plates),
          static_cast<QWidget *>(ui->wr5_rb4_PoutrePoteau_Cleats), static_cast<QWidget *>(ui->wr5_pb5_PoutrePoutre),
          static_cast<QWidget *>(ui->wr5_rb5_PoutrePoutre_Plates),
          static_cast<QWidget *>(ui->wr5_rb5_PoutrePoutre_Splices),
          static_cast<QWidget *>(ui->wr5_rb5_PoutrePoutre_Cleats), static_cast<QWidget *>(ui->wr5_rb6_PiedsPoteau_Art),
          static_cast<QWidget *>(ui->wr5_rb6_PiedsPoteau_Enc), static_cast<QWidget *>(ui->wr3_Appuis_rb1_Art),
          static_cast<QWidget *>(ui->wr3_Appuis_rb2_RH), static_cast<QWidget *>(ui->wr3_Appuis_rb3_Enc),
          static_cast<QWidget *>(ui->wr4_Appuis_rb1_Art), static_cast<QWidget *>(ui->wr4_Appuis_rb2_RH),
          static_cast<QWidget *>(ui->wr4_Appuis_rb3_Enc)})
        button->setStyleSheet(sectionButtonStyleSheet());
    // Scroll areas are looked up by name; any missing name is skipped.
    for (const QString &name : studiesScrollAreaNames()) {
        if (QWidget *area = findChild<QWidget *>(name))
            area->setStyleSheet(scrollBarStyleSheet());
    }
    if (auto *sections = findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea")))
        sections->verticalScrollBar()->setStyleSheet(verticalScrollBarStyleSheet());
    ui->lbApiExplain->setStyleSheet(lightTextEditStyleSheet(11) + scrollBarStyleSheet());
    ui->pbInitEskol->setStyleSheet(linkButtonStyleSheet(8));
    ui->lbCalculEnCours->setStyleSheet(labelStyleSheet(9));
    ui->lbAbort->setStyleSheet(labelStyleSheet(8));
    // Texts and tooltips are set last, after every sheet, and the project data buttons are fitted
    // to them.
    fitSteelGroupTitles();
    updateDynamicTexts();
}

// Printing needs a valid location, a complete identity and no error message; without a data
// project the button keeps its state.
void VantrelMainWindow::updatePrintButton()
{
    if (dataProject) {
        ui->wr00_rb3_Print->setEnabled(dataProject->hasValidLocation() && dataProject->hasCompleteIdentity()
                                       && dataProject->errorMessage().isEmpty());
    }
}

void VantrelMainWindow::updateDynamicTexts()
{
    const CTranslate *t = CTranslate::instance();
    if (dataProject)
        ui->wr00_l0_button->setToolTip(dataProject->climaticSummaryText());
    updatePrintButton();
    ui->wr00_rb1_Project->setToolTip(imageTip(QStringLiteral(":/Logo/Localisation"), t->tipLocateProject));

    // Map choice: Belgium or Luxembourg gives Zone_B, the United Kingdom Zone_UK, Switzerland
    // Zone_S with the SIA texts, and any other country Zone_F.
    QString map = QStringLiteral("Zone_F");
    QString mapText = t->tipEurocodeZones;
    const QString country = dataProject ? dataProject->countryName() : QString();
    if (country == QLatin1String("Belgium") || country == QLatin1String("Luxembourg")) {
        map = QStringLiteral("Zone_B");
    } else if (country == QLatin1String("United Kingdom")) {
        map = QStringLiteral("Zone_UK");
    } else if ((dataProject && country == t->countrySwitzerland)
               || (client && client->getCountry() == QLatin1String("Switzerland"))) {
        map = QStringLiteral("Zone_S");
        mapText = t->tipSiaZones;
    }
    ui->wr00_rb2_Climatic->setText(map == QLatin1String("Zone_S") ? t->climaticSiaData : t->climaticData);
    ui->wr00_rb2_Climatic->setToolTip(imageTip(QStringLiteral(":/Map/") + map, mapText));
    // The buttons are fitted after their texts change, since the SIA label differs from the
    // default one.
    fitProjectDataButtonsToTexts();

    // Each widget gets its image resource and translated text, joined by imageTip.
    const QVector<QPair<QWidget *, QPair<QString, QString>>> tips = {
        {ui->wr00_rb3_Print, {QStringLiteral(":/Logo/Report"), t->tipClimaticReport}},
        {ui->wr0_rb1_Chevron, {QStringLiteral(":/Logo/EX_Chevron"), t->tipRafters}},
        {ui->wr0_rb2_Pannes, {QStringLiteral(":/Logo/EX_Panne"), t->tipPurlins}},
        {ui->wr0_rb3_Arba, {QStringLiteral(":/Logo/EX_Arba"), t->tipRoofBeams}},
        {ui->wr0_rb4_Aretier, {QStringLiteral(":/Logo/EX_Arba"), t->tipDoubleSupportedBeams}},
        {ui->wr0_rb5_Solives, {QStringLiteral(":/Logo/EX_Solive"), t->tipFloorBeams}},
        {ui->wr0_rb6_Poteaux, {QStringLiteral(":/Logo/EX_Poteau"), t->tipColumns}},
        {ui->wr0_rb7_Generique, {QStringLiteral(":/Logo/EX_Gen"), t->tipGenericBeams}},
        {ui->wr1_rb1_DF, {QStringLiteral(":/Logo/EX_FermeDF"), t->tipHalfTruss}},
        {ui->wr1_rb2_FP, {QStringLiteral(":/Logo/EX_FermeP"), t->tipTrussPalladio}},
        {ui->wr1_rb3_FA, {QStringLiteral(":/Logo/EX_FermeA"), t->tipTrussA}},
        {ui->wr1_rb4_FB, {QStringLiteral(":/Logo/EX_FermeB"), t->tipTrussB}},
        {ui->wr1_rb5_FL, {QStringLiteral(":/Logo/EX_FermeL"), t->tipTrussL}},
        {ui->wr1_rb6_FC, {QStringLiteral(":/Logo/EX_FermeC"), t->tipTrussC}},
        {ui->wr2_rb1_Paroi, {QStringLiteral(":/Logo/EX_Paroi"), t->tipSingleWall}},
        {ui->wr2_rb2_Ossature, {QStringLiteral(":/Logo/EX_Ossature"), t->tipTimberFrameDiaphragms}},
        {ui->wr3_rb1_Verticale, {QStringLiteral(":/Logo/2D_Vert"), t->tipVerticalStructure}},
        {ui->wr3_rb2_Horizontale, {QStringLiteral(":/Logo/2D_Horiz"), t->tipHorizontalStructure}},
        {ui->wr3_rb3_X, {QStringLiteral(":/Logo/2D_Obl"), t->tipObliqueStructure}},
        {ui->wr4_rb1_Standard, {QStringLiteral(":/Logo/3D_Poutres"), t->tipBeamStructure}},
        {ui->wr4_rb2_Coques, {QStringLiteral(":/Logo/3D_Coques"), t->tipBeamAndShellStructure}},
        {ui->wr5_rb1_Entailles, {QStringLiteral(":/Logo/Wood_Gash"), t->tipGashConnection}},
        {ui->wr5_rb2_Directs, {QStringLiteral(":/Logo/Wood_Organs"), t->tipSteelOrgansConnection}},
        {ui->wr5_rb3_Plates, {QStringLiteral(":/Logo/Wood_Plate"), t->tipAuxiliaryPlatesConnection}},
        {ui->wr5_rb1_Gash_ArbaEntrait, {QStringLiteral(":/Logo/Wood_Gash1"), t->tipGashRafterTieBeam}},
        {ui->wr5_rb1_Gash_CFArbaEntrait, {QStringLiteral(":/Logo/Wood_Gash2"), t->tipGashBracing}},
        {ui->wr5_rb1_Gash_ArbaPoincon, {QStringLiteral(":/Logo/Wood_Gash3"), t->tipGashRaftersPost}},
        {ui->wr5_rb1_Gash_CFPoincon, {QStringLiteral(":/Logo/Wood_Gash4"), t->tipGashBracingPost}},
        {ui->wr5_pb4_PoutrePoteau, {QStringLiteral(":/Logo/Steel_Column"), t->tipBeamColumnEndPlate}},
        {ui->wr5_rb4_PoutrePoteau_Plates, {QStringLiteral(":/Logo/Steel_Column"), t->tipBeamColumnEndPlate}},
        {ui->wr5_rb4_PoutrePoteau_Cleats, {QStringLiteral(":/Logo/Steel_Column_Cleat"), t->tipBeamColumnCleats}},
        {ui->wr5_pb5_PoutrePoutre, {QStringLiteral(":/Logo/Steel_Beam"), t->tipBeamBeamEndPlate}},
        {ui->wr5_rb5_PoutrePoutre_Plates, {QStringLiteral(":/Logo/Steel_Beam"), t->tipBeamBeamEndPlate}},
        {ui->wr5_rb5_PoutrePoutre_Splices, {QStringLiteral(":/Logo/Steel_Beam_Splice"), t->tipBeamBeamSplices}},
        {ui->wr5_rb5_PoutrePoutre_Cleats, {QStringLiteral(":/Logo/Steel_Beam_Cleat"), t->tipBeamBeamCleats}},
        {ui->wr5_rb6_PiedsPoteau_Art, {QStringLiteral(":/Logo/Steel_Base_Art"), t->tipPinnedBase}},
        {ui->wr5_rb6_PiedsPoteau_Enc, {QStringLiteral(":/Logo/Steel_Base_Enc"), t->tipFixedBase}},
    };
    for (const auto &tip : tips)
        tip.first->setToolTip(imageTip(tip.second.first, tip.second.second));

    const QString pluginFolder = configuration ? configuration->pluginFolder() : QString();
    // The manual and news entries show only when a configuration exists and the file for the
    // current language is present.
    ui->actionManualPDF->setVisible(configuration && fileExists(helpFilePath(pluginFolder, t->manualFileName)));
    ui->actionNews->setVisible(configuration && fileExists(helpFilePath(pluginFolder, t->newsFileName)));
}

// ---- Sections ------------------------------------------------------------------------------------

void VantrelMainWindow::setSectionOpen(QWidget *panel, QWidget *title, QWidget *contents, bool open)
{
    // A closed section keeps only its title's height and an open one adds its contents: title 30
    // and contents 200 give 230 open and 30 closed.
    int height = title->height();
    if (open)
        height += contents->height();
    else
        uncheckSectionButtons(contents);
    contents->setVisible(open);
    contents->setEnabled(open);
    panel->setFixedHeight(height);
    NestedEvents::process();
}

void VantrelMainWindow::updateSectionsAccordion()
{
    // A top section opens only if its header is both enabled and checked; sub-sections below
    // follow their opener's checked state alone.
    const auto headerOpen = [](const QAbstractButton *header) { return header->isEnabled() && header->isChecked(); };
    setSectionOpen(ui->wr00_Climatique, ui->wr00_l0_Title, ui->wr00_l1_Contains, headerOpen(ui->wr00_l0_button));
    // The print button is updated right after the climatic section is laid out.
    updatePrintButton();
    setSectionOpen(ui->wr0_ElementSimple, ui->wr0_l0_Title, ui->wr0_l1_Contains, headerOpen(ui->wr0_l0_button));
    setSectionOpen(ui->wr1_Fermes, ui->wr1_l0_Title, ui->wr1_l1_Contains, headerOpen(ui->wr1_l0_button));
    setSectionOpen(ui->wr2_Mob, ui->wr2_l0_Title, ui->wr2_l1_Contains, headerOpen(ui->wr2_l0_button));
    setSectionOpen(ui->wr3_Structures2D, ui->wr3_l0_Title, ui->wr3_l1_Contains, headerOpen(ui->wr3_l0_button));
    setSectionOpen(ui->wr3_rb5_Appuis, ui->wr3_Appuis_l0_Title, ui->wr3_Appuis_l1_Contains,
                   ui->wr3_Appuis_l0_button->isChecked());
    setSectionOpen(ui->wr4_Structures3D, ui->wr4_l0_Title, ui->wr4_l1_Contains, headerOpen(ui->wr4_l0_button));
    setSectionOpen(ui->wr4_rb4_Appuis, ui->wr4_Appuis_l0_Title, ui->wr4_Appuis_l1_Contains,
                   ui->wr4_Appuis_l0_button->isChecked());
    setSectionOpen(ui->wr5_Assemblages, ui->wr5_l0_Title, ui->wr5_l1_Contains, headerOpen(ui->wr5_l0_button));
    setSectionOpen(ui->wr5_rb1_Wood, ui->wr5_Wood_l0_Title, ui->wr5_Wood_l1_Contains,
                   ui->wr5_Wood_l0_button->isChecked());
    // The gash connections stay closed.
    setSectionOpen(ui->wr5_rb1_Wood_1, ui->wr5_rb1_Wood_1_l0_Title, ui->wr5_rb1_Wood_1_l1_Contains, false);
    setSectionOpen(ui->wr5_rb2_Steel, ui->wr5_Steel_l0_Title, ui->wr5_Steel_l1_Contains,
                   ui->wr5_Steel_l0_button->isChecked());
    setSectionOpen(ui->wr5_rb2_Steel_1, ui->wr5_rb2_Steel_1_l0_Title, ui->wr5_rb2_Steel_1_l1_Contains,
                   ui->wr5_rb4_PoutrePoteau->isChecked());
    setSectionOpen(ui->wr5_rb2_Steel_2, ui->wr5_rb2_Steel_2_l0_Title, ui->wr5_rb2_Steel_2_l1_Contains,
                   ui->wr5_rb5_PoutrePoutre->isChecked());
    setSectionOpen(ui->wr5_rb2_Steel_3, ui->wr5_rb2_Steel_3_l0_Title, ui->wr5_rb2_Steel_3_l1_Contains,
                   ui->wr5_rb6_PiedsPoteau->isChecked());
}

void VantrelMainWindow::logicielButtonClick()
{
    // Only radio buttons are handled; any other sender is ignored.
    auto *clicked = qobject_cast<QRadioButton *>(sender());
    if (!clicked)
        return;
    if (!session) {
        // No section opens before the analysis project is loaded: the click that checked its
        // header is taken back, and the headers show the section the accordion keeps open.
        const QVector<QPair<QAbstractButton *, const QWidget *>> sections = {
            {ui->wr00_l0_button, ui->wr00_l1_Contains}, {ui->wr0_l0_button, ui->wr0_l1_Contains},
            {ui->wr1_l0_button, ui->wr1_l1_Contains},   {ui->wr2_l0_button, ui->wr2_l1_Contains},
            {ui->wr3_l0_button, ui->wr3_l1_Contains},   {ui->wr4_l0_button, ui->wr4_l1_Contains},
            {ui->wr5_l0_button, ui->wr5_l1_Contains}};
        // Each header is rechecked to match whether its contents are visible, undoing the click.
        for (const auto &section : sections)
            setChecked(section.first, !section.second->isHidden());
        return;
    }
    // The section opens within the action, whose end then shows the ready message. The window is
    // enabled and in front, as the click on it shows: enabling it again would lay the sections out
    // anew and lose the scroll that brings the opened one into view.
    WindowAction action(this, WindowAction::Ending::Ready);
    // Exclusivity is enforced by hand: only the clicked header stays checked.
    for (QAbstractButton *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                                    ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button})
        setChecked(header, header == clicked);
    // Switching sections closes every sub-section opener.
    for (QAbstractButton *opener : {ui->wr3_Appuis_l0_button, ui->wr4_Appuis_l0_button, ui->wr5_Wood_l0_button,
                                    ui->wr5_rb1_Entailles, ui->wr5_Steel_l0_button, ui->wr5_rb4_PoutrePoteau,
                                    ui->wr5_rb5_PoutrePoutre, ui->wr5_rb6_PiedsPoteau})
        setChecked(opener, false);
    const int index = currentSectionIndex();
    session->refreshHostElements();
    // The new section index is passed with the previous currentSection, so currentSection must be
    // updated only after this call.
    session->applyElementVisibility(session->hostElementIds(), index, currentSection);
    currentSection = index;
    updateSectionsAccordion();
    // The panel scrolled into view is the clicked header's grandparent, or none when it has no
    // parent.
    scrollSectionIntoView(clicked->parentWidget() ? clicked->parentWidget()->parentWidget() : nullptr);
    // The notice is added only while the connections section is open and the installed analysis
    // version is below kConnectionVersion.
    if (ui->wr5_l0_button->isChecked() && *session->installedVersion() < VersionNumber::parse(kConnectionVersion))
        action.setNotice(CTranslate::instance()->connectionNeedsNewerEskol);
}

void VantrelMainWindow::woodOrSteelButtonClick()
{
    auto *clicked = qobject_cast<QRadioButton *>(sender());
    if (!clicked)
        return;
    // Both study scroll areas are hidden before the openers are reset.
    ui->wr5_studiesScrollArea->hide();
    ui->wr5_Wood1_studiesScrollArea->hide();
    // Clicking the gash opener checks both the wood header and that opener, and unchecks every
    // steel opener.
    setChecked(ui->wr5_Wood_l0_button, clicked == ui->wr5_Wood_l0_button || clicked == ui->wr5_rb1_Entailles);
    setChecked(ui->wr5_rb1_Entailles, clicked == ui->wr5_rb1_Entailles);
    setChecked(ui->wr5_pb2_Directs, false);
    setChecked(ui->wr5_pb3_Plates, false);
    const QVector<QAbstractButton *> steel = {ui->wr5_rb4_PoutrePoteau, ui->wr5_rb5_PoutrePoutre,
                                              ui->wr5_rb6_PiedsPoteau};
    // The steel header stays checked when it or one of its three openers was clicked; among the
    // openers, only the clicked one stays checked.
    setChecked(ui->wr5_Steel_l0_button, clicked == ui->wr5_Steel_l0_button || steel.contains(clicked));
    for (QAbstractButton *opener : steel)
        setChecked(opener, opener == clicked);
    // The accordion then resizes the sections to match the new checks.
    updateSectionsAccordion();
}

void VantrelMainWindow::aboutButtonClick()
{
    // Without a configuration the about dialog gets an empty DLL path; the software manager passed
    // may be null if it was never set up.
    const QString dllPath = configuration ? configuration->pluginDllPath() : QString();
    VantrelAbout about(this, dllPath, softwareManager.get());
    NestedEvents::exec(about);
}
