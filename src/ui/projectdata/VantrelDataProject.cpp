/*
 * Builds the project-data dialog: its form is set up, scaled to the display and wired in the
 * constructor. Styles, combos and the record's values are applied at each show. Every show also
 * asks the record to reload, and the reload's answer redraws the form through refreshProjectData.
 * The change slots only set m_parametersModified and m_heightModified for the save code to read.
 * Save writes the form back and reloads against the parent before closing.
 */
#include "ui/projectdata/VantrelDataProject.h"

#include "ui_VantrelDataProject.h"

#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"
#include "projectdata/DataProject.h"

#include <QShowEvent>

#include <cmath>

namespace {

// Weight words passed to labelStyleSheet.
const QString bold = QStringLiteral("bold");
const QString normal = QStringLiteral("normal");
// The height of the form's label and field rows before scaling.
constexpr int rowHeight = 22;

// Rounds to the nearest pixel, while cutPixels truncates: at a factor of 1.25, 22 pixels become 28
// here (27.5 rounded) but 27 there.
QSize roundedSize(const QSize &size, double factor)
{
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

int cutPixels(int pixels, double factor)
{
    return int(pixels * factor);
}

} // namespace

// m_ui is owned and deleted in the destructor; the project is only borrowed.
VantrelDataProject::VantrelDataProject(QWidget *parent, DataProject *project, QString language)
    : QDialogApi(parent), m_ui(new Ui_VantrelDataProjectClass), m_project(project), m_language(std::move(language))
{
    writeLog(QStringLiteral("NEW (Vantrel Data Project - IHM)"), this);
    m_ui->setupUi(this);
    // The host-data buttons of the climatic pages are a pixel high: they carry the pages' Ctrl+D and
    // show nothing, so the Tab key passes them by.
    for (QPushButton *carrier : {m_ui->pbSylvorDataProject3, m_ui->pbSylvorDataProject4})
        carrier->setFocusPolicy(Qt::NoFocus);
    // Decided once, at construction: a project without a valid site but with a complete identity
    // opens the host's project data at its first show.
    m_hostDataFirst = !m_project->hasValidLocation() && m_project->hasCompleteIdentity();
    scaleToDisplay();
    // On a screen too small for the form its pages scroll above the bottom band.
    setScrollingBody(m_ui->w1_Corp);
    // Run again at every show by showEvent.
    initCombos();
    connectSignals();
}

VantrelDataProject::~VantrelDataProject()
{
    writeLog(QStringLiteral("DELETE (Vantrel  Data Project - IHM)"), this);
    delete m_ui;
}

void VantrelDataProject::connectSignals()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    using Self = VantrelDataProject;
    // qOverload picks among the three parameterBuildingChange overloads, which differ only in the
    // argument type.
    const auto textChange = qOverload<const QString &>(&Self::parameterBuildingChange);
    const auto valueChange = qOverload<double>(&Self::parameterBuildingChange);
    connect(f.pbDataProjectPrint, &QPushButton::clicked, this, &Self::printDataProjectClick);
    connect(f.pbSave, &QPushButton::clicked, this, &Self::dataProjectSaveClick);
    for (QPushButton *button : {f.pbSylvorDataProject, f.pbSylvorDataProject2, f.pbSylvorDataProject3,
                                f.pbSylvorDataProject4})
        connect(button, &QPushButton::clicked, this, &Self::sylvorDataProjectClick);
    for (QPushButton *button : {f.pbLinkName, f.pbLinkClient, f.pbLinkData, f.pbLinkElevation})
        connect(button, &QPushButton::clicked, this, &Self::sylvorLinkClick);
    connect(f.cbWGround, &QComboBox::currentTextChanged, this, textChange);
    connect(f.cbWObstacle, qOverload<int>(&QComboBox::currentIndexChanged), this, &Self::changeObstacle);
    connect(f.cbCountry, &QComboBox::currentTextChanged, this, &Self::changeCountry);
    for (QPushButton *button : {f.pbWebNivalo, f.pbWebNivalo2, f.pbWebNivalo3})
        connect(button, &QPushButton::clicked, this, &Self::webNivaloClick);
    connect(f.cbSeism_Importance, &QComboBox::currentTextChanged, this, textChange);
    connect(f.cbSeism_Class, &QComboBox::currentTextChanged, this, textChange);
    // All three boxes reach the double overload; only sbWAltitude also sets m_heightModified,
    // through sender().
    for (QDoubleSpinBox *box : {f.sbqp0, f.sbSeism_q, f.sbWAltitude})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, valueChange);
    // textEdited fires only for user edits, so filling these fields from the record does not mark
    // the parameters modified.
    connect(f.edName, &QLineEdit::textEdited, this, textChange);
    connect(f.edClient, &QLineEdit::textEdited, this, textChange);
    connect(f.sbProjectElevation, qOverload<int>(&QSpinBox::valueChanged), this,
            qOverload<int>(&Self::parameterBuildingChange));
    connect(f.pbImgExportNivalo, &QPushButton::clicked, this, &Self::settingsNivaloExportResult);
}

void VantrelDataProject::scaleToDisplay()
{
    const double s = displayScaleFactor(1.0);
    // At a scale of 1.0, within single-precision tolerance, the designer's sizes stay as they are.
    if (isWithinTolerance(s, 1.0, Tolerance::singleEpsilon))
        return;
    const Ui_VantrelDataProjectClass &f = *m_ui;
    // Every fixed size is derived from the designer's minimum size, so scaling works from those
    // sizes, not from the current ones.
    setFixedSize(roundedSize(minimumSize(), s));
    // The climatic page lays out its country pages, one over the other.
    const QList<QWidget *> pages = {f.w1_Corp,       f.tabData,       f.tab0_General, f.deDate,
                                    f.tab1_Location, f.tab2_Climatic, f.pbSave,       f.pbDataProjectPrint};
    for (QWidget *widget : pages)
        widget->setFixedSize(roundedSize(widget->minimumSize(), s));

    const QList<QWidget *> rows = {
        f.w2_Bottom, f.teComments, f.lbProjectDuration, f.tab0_GeneralC2L0, f.tab0_GeneralC2L1,
        f.tab0_GeneralC2L2, f.tab0_GeneralC2LBottom, f.tab1_LocationC2L0, f.tab1_LocationC2L1,
        f.tab1_LocationC2L2, f.tab1_LocationC2L3, f.tab1_LocationC2L4, f.tab1_LocationC2LBottom,
        f.tab2_ClimaticC2L0, f.tab2_ClimaticC2L1, f.tab2_ClimaticC2L2, f.tab2_ClimaticC2L3,
        f.tab2_ClimaticC2L4, f.tab2_ClimaticC2L6, f.tab2_ClimaticC2L7, f.tab2_LocationC2LBottom,
        f.tab3_ClimaticC2L0, f.tab3_ClimaticC2L1, f.tab3_ClimaticC2L2, f.tab3_ClimaticC2L3,
        f.tab3_ClimaticC2L4, f.tab3_ClimaticC2L5, f.tab3_ClimaticC2L6, f.tab3_ClimaticC2L7,
        f.tab3_LocationC2LBottom};
    // Row heights are truncated; at a factor of 1.5 a 25-pixel minimum becomes 37.
    for (QWidget *row : rows)
        row->setFixedHeight(cutPixels(row->minimumHeight(), s));

    // The first two columns of the general grid take the scaled minimum widths of an asterisk
    // label and of the name label.
    f.gridLayout_6->setColumnMinimumWidth(0, cutPixels(f.lbAsterix23->minimumWidth(), s));
    f.gridLayout_6->setColumnMinimumWidth(1, cutPixels(f.lbName->minimumWidth(), s));

    const QList<QWidget *> lines = {
        f.lbName, f.lbClient, f.lbAuthor, f.lbAuthorCompany, f.lbAuthorEmail, f.lbDate, f.lbComments,
        f.edName, f.edClient, f.edAuthor, f.edClientCompany, f.edClientMail, f.lbAddress, f.lbZipCode,
        f.lbCity, f.lbCanton, f.lbDepartment, f.lbCountry, f.edAddress, f.edZipCode, f.edCity, f.edCanton,
        f.edDepartment, f.cbCountry, f.lbSRegion, f.lbSExposition, f.lbSThermique, f.lbWRegion, f.lbqp0,
        f.lbWGround, f.lbWObstacle, f.lbWRelativeElevation, f.lbWObstacleHeight, f.lbWObstacleLength,
        f.lbWObstaclePosition, f.lbWAltitude, f.lbSeism_Zone, f.lbSeism_Importance, f.lbSeism_Class,
        f.lbSeism_qh};
    // Every listed label and field gets the same scaled row height: 22 at a factor of 1.5 gives
    // 33.
    const int height = cutPixels(rowHeight, s);
    for (QWidget *line : lines)
        line->setFixedHeight(height);
}

void VantrelDataProject::showEvent(QShowEvent *event)
{
    // The base class handles the show first; combos and style sheets are then renewed on every
    // show, not just the first.
    QDialogApi::showEvent(event);
    initCombos();
    applyStyleSheets();
    const Ui_VantrelDataProjectClass &f = *m_ui;
    f.tab2_French->show();
    f.tab2_World->hide();
    f.lbImgFunction_sw->hide();
    // When the host record is readable, the request's answer reaches refreshProjectData by name
    // and redraws. Otherwise refreshProjectData(0) redraws at once from what the record already
    // holds.
    if (m_project->readHostProjectData()) {
        // The widgets show the record until the answer redraws them, so that a Save made before
        // the answer writes back what the record holds rather than the form's defaults.
        loadFromDataProject();
        m_project->reload(this, false);
    } else {
        refreshProjectData(0);
    }
    // Without a site the user is first shown the host's project data, once.
    if (m_hostDataFirst) {
        // Cleared before the call, so later shows, including those caused by the host dialog, do
        // not open the host's data again.
        m_hostDataFirst = false;
        sylvorDataProjectClick();
    }
}

void VantrelDataProject::fitted()
{
    // Runs after the dialog has been fitted, when w1_Corp has its final width for the tab widths.
    applyTabWidths();
}

void VantrelDataProject::applyTabWidths()
{
    // The body's width divided by three, less 2 pixels: a 900-pixel body gives tabs 298 pixels
    // wide.
    m_ui->tabData->setStyleSheet(tabWidgetStyleSheet(m_ui->w1_Corp->width() / 3 - 2, 0, displayScaleFactor(1.0)));
}

void VantrelDataProject::applyStyleSheets()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const double s = displayScaleFactor(1.0);
    // Dialog-wide sheet for labels, line edits, combos and spin boxes; the widget sheets below
    // then refine single widgets.
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10, normal) + lineEditStyleSheet(10)
                  + comboBoxStyleSheet() + spinBoxStyleSheet());
    f.w1_Corp->setStyleSheet(widgetBackgroundStyleSheet());
    f.w2_Bottom->setStyleSheet(widgetBackgroundStyleSheet());
    f.pbDataProjectPrint->setStyleSheet(
        iconTextButtonStyleSheet(QStringLiteral(":/Param/Print_N"), QStringLiteral(":/Param/Print_H"), QString(), s));
    f.pbSave->setStyleSheet(
        iconTextButtonStyleSheet(QStringLiteral(":/Param/Save_N"), QStringLiteral(":/Param/Save_H"), QString(), s));
    applyTabWidths();
    for (QPushButton *button : {f.pbSylvorDataProject, f.pbSylvorDataProject2}) {
        button->setStyleSheet(
            imageButtonStyleSheet(QStringLiteral(":/Main/LANG_H"), QStringLiteral(":/Main/LANG_N"), QString(), s));
        button->setToolTip(catalogue()->tipShowSylvorProjectData);
    }
    f.pbImgExportNivalo->setStyleSheet(
        imageButtonStyleSheet(QStringLiteral(":/Param/General"), QStringLiteral(":/Param/General_H"), QString(), s));
    f.deDate->setStyleSheet(dateEditStyleSheet());
    f.teComments->setStyleSheet(textEditStyleSheet(10));
    f.teLocalisation->setStyleSheet(textEditStyleSheet(10));
    f.tecompte->setStyleSheet(textEditStyleSheet(11, QStringLiteral("rgb(255, 128, 0)")));
    for (QPushButton *button : {f.pbWebNivalo, f.pbWebNivalo2, f.pbWebNivalo3})
        button->setStyleSheet(linkButtonStyleSheet(10));
    for (QLabel *title : {f.lbGeneral, f.lbExplainCiStart, f.lbProjectLocation, f.lbExplainAsterix,
                          f.lbProjectDuration, f.lbSnow, f.lbWind, f.lbSeism, f.lbExplainAsterix2,
                          f.lbProjectCountry, f.lbSnow_2, f.lbWind_2, f.lbSeism_2, f.lbExplainAsterix3})
        title->setStyleSheet(labelStyleSheet(10, bold));
    // The asterisk labels are found by name from lbAsterix0 to lbAsterix22; any number without a
    // label is skipped by the null check.
    for (int number = 0; number <= 22; ++number)
        if (auto *asterisk = findChild<QLabel *>(QStringLiteral("lbAsterix%1").arg(number)))
            asterisk->setStyleSheet(labelStyleSheet(12, bold));
    f.gridLayout_6->setAlignment(f.lbComments, Qt::AlignTop);
    f.gridLayout_6->setAlignment(f.pbLinkData, Qt::AlignTop);
}

void VantrelDataProject::dataProjectSaveClick()
{
    if (saveToDataProject())
        m_project->reload(parentWidget(), false);
    // The dialog closes whether or not the save changed anything.
    close();
}

void VantrelDataProject::refreshProjectData(int aTypeOfRequest)
{
    // Any answer, whatever its request type, redraws the whole form.
    Q_UNUSED(aTypeOfRequest)
    redraw();
}

void VantrelDataProject::refreshProjectErrorCity(int anError)
{
    Q_UNUSED(anError)
    redraw();
}

void VantrelDataProject::refreshButonLink()
{
    const Ui_VantrelDataProjectClass &f = *m_ui;
    const double s = displayScaleFactor(1.0);
    const QString linked = QStringLiteral(":/Param/Link_N");
    const QString unlinked = QStringLiteral(":/Param/Link_H");
    for (QPushButton *button : {f.pbLinkName, f.pbLinkClient, f.pbLinkData, f.pbLinkElevation}) {
        // The "link" property is the state that sylvorLinkClick toggles. A linked button shows
        // Link_N normally and Link_H on hover, and an unlinked one shows them swapped.
        const bool link = button->property("link").toBool();
        button->setStyleSheet(imageButtonStyleSheet(link ? linked : unlinked, link ? unlinked : linked, QString(), s));
        button->setToolTip(link ? catalogue()->tipLinkedToSylvor : catalogue()->tipUnlinkedFromSylvor);
    }
}

void VantrelDataProject::parameterBuildingChange(const QString &aValue)
{
    Q_UNUSED(aValue)
    m_parametersModified = true;
}

void VantrelDataProject::parameterBuildingChange(double aValue)
{
    Q_UNUSED(aValue)
    m_parametersModified = true;
    // sender() tells which spin box emitted, because all three share this slot.
    if (sender() == m_ui->sbWAltitude)
        m_heightModified = true;
}

void VantrelDataProject::parameterBuildingChange(int aValue)
{
    Q_UNUSED(aValue)
    m_parametersModified = true;
}
