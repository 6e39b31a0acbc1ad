/*
 * Loads, shows and saves the analysis and export settings of three sources: the shared
 * configuration, the host project and the material library. The constructor builds the form, sizes
 * it to the display, connects signals, sets up the tabs and then fills the widgets. Loading
 * happens after the signals are connected. Either save button writes the widgets back in one pass
 * and closes the dialog: configuration values, project options (plus the user defaults for "save
 * as default") and material links only when they have changed. Style sheets are re-applied on
 * every show, and the tab widths again whenever the dialog is fitted.
 */
#include "ui/dialogs/VantrelParametre.h"

#include "ui_VantrelParametre.h"

#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/DialogFitting.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "foundation/widgets/ScreenSeam.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"
#include "model/MaterialMap.h"
#include "projectdata/DataProject.h"

#include <QFileInfo>
#include <QShowEvent>

#include <cmath>
#include <cstdlib>

namespace {

// A display factor within this distance of 1.0 leaves every size as designed in the form.
constexpr float unscaledTolerance = 1e-5f;
// Zero-based tab indices: the selection tab is the one shown first.
constexpr int selectionTab = 1;
// Enabled only when the analysis version is supported; its title switches between SIA and Eurocode
// by project country.
constexpr int eurocodeTab = 3;
// Enabled under the same condition as the Eurocode tab.
constexpr int eskolTectoTab = 5;
// The user attribute block is twenty attributes long; the label shows one past its end.
constexpr int attributeRangeOffset = 20;

// Filter of the case-set file picker opened from the Eurocode tab.
const QString caseSetsFilter = QStringLiteral("ESKOL Case Sets (*.xml)");
const QString siaTitle = QStringLiteral("SIA");
const QString eurocodeTitle = QStringLiteral("Eurocode");
// Normal and hover images of both save buttons; the hover image is passed for two of the three
// states.
const QString saveImage = QStringLiteral(":/Param/Save_N");
const QString saveHoverImage = QStringLiteral(":/Param/Save_H");

// The rows whose height follows the display, by object name.
const QStringList scaledRows = {
    "tab1_GeneralC2L0", "tab1_GeneralC2L1", "tab1_GeneralC2L2", "tab1_GeneralC2L3", "tab1_GeneralC2L4",
    "tab1_GeneralC2L5", "tab1_GeneralC2L6", "tab2_SelectionC2L0", "tab2_SelectionC2L1", "tab2_SelectionC2L2",
    "tab3_Materiau_GenC2L0", "tab3_Materiau_GenC2L1", "tab3_Materiau_GenC2L2", "tab3_Materiau_GenC2L3",
    "tab3_Materiau_GenC2L4", "tab3_Materiau_ParamC2L0", "tab3_Materiau_ParamC2L1", "tab3_Materiau_ParamC2L2",
    "tab4_EurocodeC2L0", "tab4_EurocodeC2L1", "tab4_EurocodeC2L2", "tab4_EurocodeC2L21", "tab4_EurocodeC2L22",
    "tab4_EurocodeC2L23", "tab4_EurocodeC2L24", "tab4_EurocodeC2L25", "tab4_EurocodeC2L26",
    "tab5_EskolTectoC2L0", "tab5_EskolTectoC2L1", "tab5_EskolTectoC2L1B", "tab5_EskolTectoC2L1C",
    "tab5_EskolTectoC2L1D", "tab5_EskolTectoC2L2", "tab5_EskolTectoC2L3", "tab5_EskolTectoC2L4",
    "tab5_EskolTectoC2L6", "tab5_EskolTectoC2L7", "tab6_ConnectC2L0", "tab6_ConnectC2L1", "tab6_ConnectC2L2",
    "w2_Bottom"};

// Rounds each side to the nearest integer, halves away from zero: 300x201 at 1.25 gives
// 375.0x251.25, so 375x251.
QSize roundedSize(const QSize &size, double factor)
{
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

} // namespace

// The project may be null, and so may the configuration. Every step that uses them checks first.
VantrelParametre::VantrelParametre(QWidget *parent, QString logPath, const MaterialList &library,
                                   DataProject *project)
    : QDialogApi(parent)
    , m_ui(std::make_unique<Ui_VantrelParameterClass>())
    , m_project(project)
    , m_logPath(std::move(logPath))
    , m_library(materialRefs(library))
{
    // Must come first: every later step reads widgets that setupUi creates.
    m_ui->setupUi(this);
    // Runs before any geometry is read, so setupParametreTabs sizes the dialog from the scaled
    // body and bottom band.
    scaleToDisplay();
    // On a screen too small for the form its tabs scroll above the bottom band.
    setScrollingBody(m_ui->w1_Corp);
    keepOutOfTabChain(m_ui->tab4_EurocodeC2L2);
    writeLog(QStringLiteral("NEW (Vantrel Parametrage - IHM)"), this);
    // With no configuration instance there is no host factory either, so auto-start is never
    // touched on save.
    m_configuration = Configuration::instance();
    m_factory = m_configuration ? m_configuration->hostFactory() : nullptr;
    // Signals are connected before loading. So setting the attribute spin box can refresh the
    // range label, but only when the loaded value differs from the form's value.
    connectSignals();
    setupParametreTabs();
    // Fills the widgets last, after the tabs know which options the version and country allow.
    loadSettingsIntoWidgets();
}

VantrelParametre::~VantrelParametre()
{
    // The material map is emptied before the deletion is logged.
    m_materialMap.clear();
    writeLog(QStringLiteral("DELETE (Vantrel Parametrage - IHM)"), this);
}

// The base show runs first; style sheets are then rebuilt on each show, with the current display
// scale.
void VantrelParametre::showEvent(QShowEvent *event)
{
    QDialogApi::showEvent(event);
    applyStyleSheets();
}

// Both save buttons share one slot, which tells them apart by sender().
void VantrelParametre::connectSignals()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    connect(f.pbSave, &QPushButton::clicked, this, &VantrelParametre::parametrageButtonOKClick);
    connect(f.pbSaveAsDefault, &QPushButton::clicked, this, &VantrelParametre::parametrageButtonOKClick);
    connect(f.tabParam, &QTabWidget::currentChanged, this, &VantrelParametre::changeIndexTab);
    connect(f.pbRetourMatGen, &QPushButton::clicked, this, &VantrelParametre::retourParamMatGen);
    connect(f.sbNumAttrib, qOverload<int>(&QSpinBox::valueChanged), this,
            &VantrelParametre::SceneAttribValueChanged);
    connect(f.pbParamMat, &QPushButton::clicked, this, &VantrelParametre::parametrageMateriauClick);
    connect(f.rbLinkMat1, &QRadioButton::clicked, this, &VantrelParametre::parametrageMateriauClick);
    connect(f.rbLinkMat2, &QRadioButton::clicked, this, &VantrelParametre::parametrageMateriauClick);
    connect(f.cbClearShortMember, &QCheckBox::clicked, this, &VantrelParametre::clickClearShortMember);
    connect(f.cbCanoniqueVertex, &QCheckBox::clicked, this, &VantrelParametre::clickCanoniqueVertex);
    connect(f.cbAutoLog, &QCheckBox::clicked, this, &VantrelParametre::clickDoLog);
    connect(f.cbClearSmallVolumeMember, &QCheckBox::clicked, this, &VantrelParametre::clickClearSmallVolumeMember);
    connect(f.cbLimNbVarAccomp, &QCheckBox::clicked, this, &VantrelParametre::clickNbAccompLoad);
    connect(f.gb3_advanced, &QGroupBox::clicked, this, &VantrelParametre::clickAdvancedLinearCombination);
    connect(f.cbExportEnvelop, &QCheckBox::clicked, this, &VantrelParametre::clickExportenvelop);
    connect(f.rbCombinaisonType0, &QRadioButton::clicked, this, &VantrelParametre::clickCombinationType);
    connect(f.rbCombinaisonType1, &QRadioButton::clicked, this, &VantrelParametre::clickCombinationType);
    connect(f.pbInitEskolFile, &QPushButton::clicked, this, &VantrelParametre::clickInitEskolFile);
}

// Only one of the two material pages is ever visible; both start on the general page.
void VantrelParametre::setupParametreTabs()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    f.tabParam->setCurrentIndex(selectionTab);
    f.Materiau_Param->hide();
    f.Materiau_Gen->show();
    // Both pages get the tab's full rectangle, so they overlap exactly and switching is a plain
    // show and hide.
    const QRect page(0, 0, f.tab3_Materiau->width(), f.tab3_Materiau->height());
    f.Materiau_Gen->setGeometry(page);
    f.Materiau_Param->setGeometry(page);
    // The auto-start box stays hidden; loading then leaves it unchecked.
    f.cbAutoStart->hide();

    const bool supported = m_configuration && m_configuration->analysisVersionSupported();
    f.tabParam->setTabEnabled(eurocodeTab, supported);
    f.tabParam->setTabEnabled(eskolTectoTab, supported);
    f.pbSaveAsDefault->setVisible(supported);
    // Divides the body width in applyTabWidths: six tabs with the analysis version supported, four
    // otherwise.
    m_tabCount = supported ? 6 : 4;

    // With no project the dialog treats the country as not Swiss.
    const bool swiss = m_project && m_project->getProjectCountry() == DataProject::Switzerland;
    f.cbLoadSnowExc->setEnabled(!swiss);
    f.tabParam->setTabText(eurocodeTab, swiss ? siaTitle : eurocodeTitle);
    f.cbCombiElsCr->setVisible(!swiss);

    // The window is the body plus the bottom band, with 4 pixels added each way.
    setGeometry(x(), y(), f.w1_Corp->width() + 4, f.w1_Corp->height() + f.w2_Bottom->height() + 4);
}

void VantrelParametre::loadSettingsIntoWidgets()
{
    // Cleared before anything else, so the hidden box is unchecked whatever the later loads do.
    m_ui->cbAutoStart->setChecked(false);
    if (m_configuration)
        loadConfigurationValues();
    // The project-backed tabs keep the form's values when there is no project; materials are
    // loaded in either case.
    if (m_project) {
        m_ui->cbWarningSection->setChecked(m_project->getWarningUser());
        m_ui->cbExportRoofThichness->setChecked(m_project->getManageRoof());
        loadEskolTectoOptions();
        loadCombinationSource();
        loadEurocodeOptions();
    }
    loadMaterials();
    placeBesideParent();
}

void VantrelParametre::loadConfigurationValues()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    const Configuration &c = *m_configuration;
    f.cbAutoScene->setChecked(c.autoScene());
    f.sbNumAttrib->setValue(c.sceneAttribute());
    f.cbAutoLog->setChecked(c.logEnabled());
    f.cbAutoAdvancedLog->setChecked(c.advancedLog());
    const QList<QRadioButton *> types = {f.rbSelectionType0, f.rbSelectionType1, f.rbSelectionType2,
                                         f.rbSelectionType3, f.rbSelectionType4};
    const int type = c.selectionType();
    // Selection types outside 1 to 4 fall back to the first button: a stored 7 checks
    // rbSelectionType0.
    types.value(type >= 1 && type <= 4 ? type : 0)->setChecked(true);
    const QList<QRadioButton *> links = {f.rbLinkMat0, f.rbLinkMat1, f.rbLinkMat2};
    const int link = c.linkMaterialMode();
    // Link modes other than 1 and 2 check the first button.
    links.value(link == 1 || link == 2 ? link : 0)->setChecked(true);
    f.cbAutoSaveProject->setChecked(c.autoSaveProject());
    f.cbAutoSave3D->setChecked(c.autoSave3D());
    f.cbAutoSaveStudy->setChecked(c.autoSaveStudy());
    // The advanced-log box is offered only while logging is on, as clickDoLog keeps it.
    f.cbAutoAdvancedLog->setVisible(f.cbAutoLog->isChecked());
}

void VantrelParametre::loadEskolTectoOptions()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    const DataProject &p = *m_project;
    // The box is the inverse of the project flag: checked when raw export is off.
    // saveProjectOptions inverts it back.
    f.cbExportBrut->setChecked(!p.getExportBrut());
    f.cbClearShortMember->setChecked(p.getDeletePF());
    // Each value box is shown only while its checkbox is checked, the same rule the click slots
    // apply later.
    f.sbMinConsole->setVisible(f.cbClearShortMember->isChecked());
    f.sbMinConsole->setValue(p.getMinPF());
    f.cbCanoniqueVertex->setChecked(p.getCanonique());
    f.sbMaxSpace->setVisible(f.cbCanoniqueVertex->isChecked());
    f.sbMaxSpace->setValue(p.getMaxSpace());
    f.cbClearSmallVolumeMember->setChecked(p.getCheckVolume());
    f.sbMinVolume->setVisible(f.cbClearSmallVolumeMember->isChecked());
    f.lbMinVolume->setVisible(f.cbClearSmallVolumeMember->isChecked());
    f.sbMinVolume->setValue(p.getMinVol());
    f.cbMakeArticulation->setChecked(p.getRelax());
    f.cbExportSurface->setChecked(p.getSurface());
    f.cbExportEnvelop->setChecked(p.getEnvelop());
    // Column supports are offered only with envelope export.
    f.cbAutoColumnSupport->setVisible(p.getEnvelop());
    f.cbAutoColumnSupport->setChecked(p.getAutoSupport());
    f.cbNoRegularBeam->setChecked(p.getNotRegular());
    f.cbPoidsPropre->setChecked(p.getDeadLoad());
}

void VantrelParametre::loadCombinationSource()
{
    m_initFile = m_project->getLoadCase();
    // The product name as load case selects the built-in combinations; any other value is taken as
    // a case-set file path.
    const bool productKey = m_initFile == productName;
    m_ui->rbCombinaisonType0->setChecked(productKey);
    m_ui->rbCombinaisonType1->setChecked(!productKey);
    m_ui->pbInitEskolFile->setToolTip(catalogue()->tipChangeEskolInit);
    showInitFile();
    // Called directly while the dialog is not yet visible, so it only sets the rows and never
    // opens the file picker.
    clickCombinationType(false);
}

// The label shows the file name without its suffixes and the tooltip the full path:
// "/x/cases.v2.xml" shows "cases.v2". Both are empty for built-in combinations.
void VantrelParametre::showInitFile()
{
    const bool fromFile = m_ui->rbCombinaisonType1->isChecked();
    m_ui->lbInitEskolFile->setText(fromFile ? QFileInfo(m_initFile).completeBaseName() : QString());
    m_ui->lbInitEskolFile->setToolTip(fromFile ? m_initFile : QString());
}

void VantrelParametre::loadEurocodeOptions()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    const DataProject &p = *m_project;
    f.cbLoadSnowExc->setChecked(p.useExceptionalSnow());
    f.cbLoadSnowRed->setChecked(p.getSnowR());
    f.cbLoadExploitH->setChecked(p.getExploitH());
    f.cbCombiEluFeu->setChecked(p.getEluFire());
    f.cbCombiELuSism->setChecked(p.getEluSism());
    f.cbCombiElsCr->setChecked(p.getElsCr());
    f.gb3_advanced->setChecked(p.getGenerateComb());
    f.gb3_advanced->setToolTip(catalogue()->tipGenerateCombinations);
    f.cbLoadHWithSW->setChecked(p.getHandWandS());
    f.cbLimNbVarAccomp->setChecked(p.getLimiteQAcc());
    // The count of accompanying loads appears only when limiting is on and combinations are
    // generated, matching clickAdvancedLinearCombination.
    f.sbNbAcc->setVisible(f.cbLimNbVarAccomp->isChecked() && p.getGenerateComb());
    f.sbNbAcc->setValue(p.getEffectiveNbQAcc());
}

// Keeps the dialog where it is when there is no parent.
void VantrelParametre::placeBesideParent()
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QRect frame = ScreenSeam::frameGeometry(owner);
    const int clientHeight = owner->height();
    // Aligns left with the parent's frame, and puts the bottom at the frame bottom less the gap
    // between frame and client heights. Frame top 100, frame height 800, client height 770 and
    // dialog height 300 give y = 100 + 800 - 30 - 300 = 570.
    move(frame.left(), frame.top() + frame.height() - std::abs(frame.height() - clientHeight) - height());
}

void VantrelParametre::parametrageButtonOKClick()
{
    // Only the "Save as default" button also writes the user defaults.
    saveSettings(sender() == m_ui->pbSaveAsDefault);
    close();
}

void VantrelParametre::retourParamMatGen()
{
    m_ui->Materiau_Gen->show();
    m_ui->Materiau_Param->hide();
}

// Any tab change brings the material tab back to its general page.
void VantrelParametre::changeIndexTab(int indexTab)
{
    Q_UNUSED(indexTab)
    retourParamMatGen();
}

void VantrelParametre::clickDoLog(bool checked)
{
    m_ui->cbAutoAdvancedLog->setVisible(checked);
    // A hidden advanced-log box is unchecked, so advanced logging is never saved on without
    // logging.
    if (m_ui->cbAutoAdvancedLog->isHidden())
        m_ui->cbAutoAdvancedLog->setChecked(false);
}

void VantrelParametre::SceneAttribValueChanged(int aValue)
{
    // Shows the end of the twenty-attribute block: a start of 5 shows 25.
    m_ui->lbRangeUserAttrib->setText(catalogue()->toValue.arg(aValue + attributeRangeOffset));
}

void VantrelParametre::clickClearShortMember(bool checked)
{
    m_ui->sbMinConsole->setVisible(checked);
}

void VantrelParametre::clickCanoniqueVertex(bool checked)
{
    m_ui->sbMaxSpace->setVisible(checked);
}

void VantrelParametre::clickClearSmallVolumeMember(bool checked)
{
    m_ui->sbMinVolume->setVisible(checked);
    m_ui->lbMinVolume->setVisible(checked);
}

void VantrelParametre::clickExportenvelop(bool checked)
{
    m_ui->cbAutoColumnSupport->setVisible(checked);
}

void VantrelParametre::clickNbAccompLoad(bool checked)
{
    m_ui->sbNbAcc->setVisible(checked);
}

void VantrelParametre::clickAdvancedLinearCombination(bool checked)
{
    // Hiding the group's content takes precedence; with the group on, the limit checkbox still
    // decides.
    m_ui->sbNbAcc->setVisible(checked && m_ui->cbLimNbVarAccomp->isChecked());
}

void VantrelParametre::parametrageMateriauClick()
{
    m_ui->Materiau_Param->show();
    m_ui->Materiau_Gen->hide();
}

void VantrelParametre::clickCombinationType(bool checked)
{
    Q_UNUSED(checked)
    const Ui_VantrelParameterClass &f = *m_ui;
    const bool productKey = f.rbCombinaisonType0->isChecked();
    const bool fromFile = f.rbCombinaisonType1->isChecked();
    // Rows for built-in combinations.
    for (QWidget *row : {f.tab4_EurocodeC2L22, f.tab4_EurocodeC2L23, f.tab4_EurocodeC2L24})
        row->setVisible(productKey);
    // Rows for a case-set file.
    for (QWidget *row : {f.tab4_EurocodeC2L25, f.tab4_EurocodeC2L26})
        row->setVisible(fromFile);
    // The picker opens only on a user click once the dialog is shown, never during loading.
    if (fromFile && isVisible())
        clickInitEskolFile();
}

void VantrelParametre::clickInitEskolFile()
{
    // Opens without a parent widget, starting at the current file.
    const QString chosen =
        FileDialogSeam::getOpenFileName(nullptr, catalogue()->selectDefaultCaseSets, m_initFile, caseSetsFilter);
    // A cancelled pick keeps the previous file and label.
    if (chosen.isEmpty())
        return;
    m_initFile = chosen;
    m_ui->lbInitEskolFile->setText(QFileInfo(m_initFile).completeBaseName());
    m_ui->lbInitEskolFile->setToolTip(m_initFile);
}

void VantrelParametre::saveSettings(bool asDefault)
{
    // The plugin list changes only when the box and the listed state disagree, so a save never
    // adds a duplicate entry.
    if (m_factory) {
        ISyAPI3DUtilityController *utility = m_factory->getUtilityController();
        const bool listed = utility->isAutoStartPlugin(hostChars(productName));
        if (m_ui->cbAutoStart->isChecked() && !listed)
            utility->addAutoStartPlugin(hostChars(productName));
        else if (!m_ui->cbAutoStart->isChecked() && listed)
            utility->removeAutoStartPlugin(hostChars(productName));
    }
    if (m_configuration)
        saveConfigurationValues();
    if (m_project) {
        saveProjectOptions();
        // Stores either the chosen file path or the product name, the two forms
        // loadCombinationSource tells apart.
        m_project->setLoadCase(m_ui->rbCombinaisonType1->isChecked() ? m_initFile : productName);
        // Analysis options are saved on each save; user defaults only for "Save as default".
        m_project->saveAnalysisOptions();
        if (asDefault)
            m_project->saveUserDefaults();
    }
    // Material links are written only after something marked them changed.
    if (m_materialsChanged)
        saveMaterialLinks();
    // Logs with the values just saved, so a log turned off in this save writes nothing.
    if (m_configuration)
        writeLog(QStringLiteral("SAVE CONFIGURATION FILE"), nullptr, false, m_configuration->logEnabled(),
                 m_configuration->advancedLog(), m_logPath);
}

void VantrelParametre::saveConfigurationValues()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    Configuration &c = *m_configuration;
    c.setAutoScene(f.cbAutoScene->isChecked());
    c.setSceneAttribute(f.sbNumAttrib->value());
    c.setLogEnabled(f.cbAutoLog->isChecked());
    c.setAdvancedLog(f.cbAutoAdvancedLog->isChecked());
    // The list starts at the second button, so index i maps to type i + 1. rbSelectionType3 gives
    // 3, and no checked button gives type 0.
    const QList<QRadioButton *> types = {f.rbSelectionType1, f.rbSelectionType2, f.rbSelectionType3,
                                         f.rbSelectionType4};
    int type = 0;
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i)->isChecked())
            type = i + 1;
    }
    c.setSelectionType(type);
    // Mode 1 wins over 2; neither gives 0.
    c.setLinkMaterialMode(f.rbLinkMat1->isChecked() ? 1 : f.rbLinkMat2->isChecked() ? 2 : 0);
    // Without any grade in the library there is nothing to choose: the default stays.
    if (f.cbMat->count() > 0)
        c.setDefaultMaterial(f.cbMat->currentText());
    c.setAutoSaveProject(f.cbAutoSaveProject->isChecked());
    c.setAutoSave3D(f.cbAutoSave3D->isChecked());
    c.setAutoSaveStudy(f.cbAutoSaveStudy->isChecked());
}

void VantrelParametre::saveProjectOptions()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    DataProject &p = *m_project;
    p.setWarningUser(f.cbWarningSection->isChecked());
    p.setManageRoof(f.cbExportRoofThichness->isChecked());
    // The box's own state, whatever the state of its tab.
    if (f.cbLoadSnowExc->isEnabledTo(f.tab5_Eurocode))
        p.setSnow(f.cbLoadSnowExc->isChecked());
    p.setSnowR(f.cbLoadSnowRed->isChecked());
    p.setExploitH(f.cbLoadExploitH->isChecked());
    p.setGenerateComb(f.gb3_advanced->isChecked());
    p.setHandWandS(f.cbLoadHWithSW->isChecked());
    p.setLimiteQAcc(f.cbLimNbVarAccomp->isChecked());
    // Hidden value boxes are still saved with whatever they hold.
    p.setNbQAcc(f.sbNbAcc->value());
    p.setEluFire(f.cbCombiEluFeu->isChecked());
    p.setEluSism(f.cbCombiELuSism->isChecked());
    p.setElsCr(f.cbCombiElsCr->isChecked());
    // Inverted back, as in loadEskolTectoOptions.
    p.setExportBrut(!f.cbExportBrut->isChecked());
    p.setDeletePF(f.cbClearShortMember->isChecked());
    p.setMinPF(f.sbMinConsole->value());
    p.setCanonique(f.cbCanoniqueVertex->isChecked());
    p.setMaxSpace(f.sbMaxSpace->value());
    p.setCheckVolume(f.cbClearSmallVolumeMember->isChecked());
    p.setMinVol(f.sbMinVolume->value());
    p.setRelax(f.cbMakeArticulation->isChecked());
    p.setSurface(f.cbExportSurface->isChecked());
    p.setEnvelop(f.cbExportEnvelop->isChecked());
    p.setAutoSupport(f.cbAutoColumnSupport->isChecked());
    p.setNotRegular(f.cbNoRegularBeam->isChecked());
    p.setDeadLoad(f.cbPoidsPropre->isChecked());
}

void VantrelParametre::scaleToDisplay()
{
    // The same factor is read again by applyTabWidths and applyStyleSheets.
    const double factor = displayScaleFactor(1.0);
    if (isWithinTolerance(factor, 1.0, unscaledTolerance))
        return;
    const Ui_VantrelParameterClass &f = *m_ui;
    // The window and the listed widgets get fixed sizes rounded from their minimum sizes.
    setFixedSize(roundedSize(minimumSize(), factor));
    for (QWidget *widget : {static_cast<QWidget *>(f.Materiau_Gen), static_cast<QWidget *>(f.Materiau_Param),
                            static_cast<QWidget *>(f.tableLinkSylvor), static_cast<QWidget *>(f.pbSave),
                            static_cast<QWidget *>(f.pbSaveAsDefault)})
        widget->setFixedSize(roundedSize(widget->minimumSize(), factor));
    // Names with no matching child are skipped. Heights are truncated, not rounded: 25 at 1.25
    // gives 31.
    for (const QString &name : scaledRows) {
        if (QWidget *row = findChild<QWidget *>(name))
            row->setFixedHeight(int(row->minimumHeight() * factor));
    }
}

// After fitting, the body width can differ, so the tab widths are recomputed.
void VantrelParametre::fitted()
{
    applyTabWidths();
}

void VantrelParametre::applyTabWidths()
{
    // Each tab gets an equal share less 2 pixels: a 900-pixel body gives 148 with six tabs and 223
    // with four.
    m_ui->tabParam->setStyleSheet(tabWidgetStyleSheet(m_ui->w1_Corp->width() / m_tabCount - 2, 0, displayScaleFactor(1.0)));
}

void VantrelParametre::applyStyleSheets()
{
    const Ui_VantrelParameterClass &f = *m_ui;
    const double scale = displayScaleFactor(1.0);
    // The dialog-wide sheet sets the default label look; the per-label sheets below override it.
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10));
    f.w1_Corp->setStyleSheet(widgetBackgroundStyleSheet());
    f.w2_Bottom->setStyleSheet(widgetBackgroundStyleSheet());
    for (QPushButton *button : {f.pbSave, f.pbSaveAsDefault})
        button->setStyleSheet(iconTextButtonStyleSheet(saveImage, saveHoverImage, saveHoverImage, scale));
    applyTabWidths();
    // Found at each show, including widgets on the hidden material page.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setStyleSheet(checkBoxStyleSheet(9, QStringLiteral("normal")));
    for (QSpinBox *box : findChildren<QSpinBox *>())
        box->setStyleSheet(spinBoxStyleSheet());
    for (QLabel *label : {f.lbAutoSaveProject, f.lbAutoSaveStudy})
        label->setStyleSheet(labelStyleSheet(10));
    for (QLabel *label : {f.lbTypeSelection, f.lbLinkMat, f.lbTypeSelection_2, f.lbTitleSimpleElements,
                          f.lbTitlePredefined, f.lbTitleBracings, f.lbTitleConnections})
        label->setStyleSheet(labelStyleSheet(10, QStringLiteral("bold italic")));
    for (QLabel *label : {f.lbExportBrut, f.lbMinVolume, f.lbMakeArticulation})
        label->setStyleSheet(labelStyleSheet(8, QStringLiteral("italic")));
    for (QRadioButton *button : findChildren<QRadioButton *>())
        button->setStyleSheet(plainRadioButtonStyleSheet());
    // A border image: the picture is drawn to the button's size, never cut at its edges.
    f.pbParamMat->setStyleSheet(imageButtonStyleSheet(QStringLiteral(":/Param/LinkS_N"),
                                                      QStringLiteral(":/Param/LinkS_H"),
                                                      QStringLiteral(":/Param/LinkS_H"), scale));
    f.pbRetourMatGen->setStyleSheet(iconTextButtonStyleSheet(QStringLiteral(":/Param/Link_N"),
                                                             QStringLiteral(":/Param/Link_H"),
                                                             QStringLiteral(":/Param/Link_H"), scale));
    f.cbMat->setStyleSheet(comboBoxStyleSheet() + scrollBarStyleSheet());
    f.tableLinkSylvor->setStyleSheet(tableWidgetStyleSheet(scale) + scrollBarStyleSheet());
    f.tab4_EurocodeC2L2->setStyleSheet(scrollBarStyleSheet());
    for (QGroupBox *box : {f.gb1_case, f.gb2_comb, f.gb3_advanced})
        box->setStyleSheet(groupBoxStyleSheet());
    // These three Eskol Tecto rows are made visible again on every show.
    for (QWidget *row : {f.tab5_EskolTectoC2L1B, f.tab5_EskolTectoC2L1C, f.tab5_EskolTectoC2L1D})
        row->setVisible(true);
}
