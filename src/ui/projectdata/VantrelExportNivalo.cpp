/*
 * A dialog that chooses which numbered host project attributes ("Attr_N") receive the zone values.
 * Each row has a number label, an editable attribute name and the value label. m_numbers holds one
 * number per zoneExportRows entry, with 0 meaning not exported. It starts from the row defaults,
 * and every show overrides it from the registry. A context menu on a number label picks its
 * number, and changeAttribute keeps each number on one row. OK writes the registry, and if
 * exporting and a utility controller exists, it also writes the names and values to the host
 * before closing.
 */
#include "ui/projectdata/VantrelExportNivalo.h"

#include "ui_VantrelExportNivalo.h"

#include "foundation/host/HostText.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/MenuSeam.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"
#include "projectdata/DataProject.h"
#include "foundation/services/RegistrySettings.h"
#include "projectdata/ZoneExportRows.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScrollArea>

#include <cmath>

namespace {

// The value label keeps its real text in this property, so it can come back after being shown as
// "---".
const char *const valueProperty = "_value";
const QString attributePrefix = QStringLiteral("Attr_");
const QString notExported = QStringLiteral("---");

// 0 gives "---" and 7 gives "Attr_7". getNumeroAttrib reverses this.
QString numberText(int number)
{
    return number == 0 ? notExported : attributePrefix + QString::number(number);
}

// lround rounds halves away from zero: 100×30 at 1.25 gives 125×38.
QSize roundedSize(const QSize &size, double factor)
{
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

// The widths of a row's number and label at the form's scale.
constexpr int kRowNumberWidth = 50;
constexpr int kRowLabelWidth = 300;

// The width is truncated: 50 at 1.25 gives 62 and 300 gives 375.
int cutPixels(int pixels, double factor)
{
    return int(pixels * factor);
}

} // namespace

VantrelExportNivalo::VantrelExportNivalo(QWidget *parent, DataProject *project, QString language)
    : QDialogApi(parent)
    , m_ui(new Ui_VantrelExportNivaloClass)
    , m_project(project)
    , m_language(std::move(language))
{
    // m_numbers must have one entry per zone row, because readInformation and writeInformation
    // index it in the same way.
    for (const ZoneExportRow &row : zoneExportRows())
        m_numbers << row.defaultNumber;
    writeLog(QStringLiteral("NEW (Vantrel Export Nivalo Data - IHM)"), this);
    m_ui->setupUi(this);
    setScrollingBody(m_ui->saCorpMain);
    // m_utility is set only when a project with a host factory is given. Writing to the host is
    // skipped without it.
    if (ISyAPI3DControllerFactory *factory = m_project ? m_project->getHostFactory() : nullptr)
        m_utility = factory->getUtilityController();
    scaleToDisplay();
    connectSignals();
}

VantrelExportNivalo::~VantrelExportNivalo()
{
    writeLog(QStringLiteral("DELETE (Vantrel Export Nivalo Datan - IHM)"), this);
    delete m_ui;
}

// Each show reads the registry and the project again, which discards edits that were not saved
// with OK.
void VantrelExportNivalo::showEvent(QShowEvent *event)
{
    QDialogApi::showEvent(event);
    readInformation();
    applyStyleSheets();
}

// The rows must stay in the order of zoneExportRows and of the project's zoneValueTexts, because
// all three are matched by index. A new vector is built on each call.
QVector<VantrelExportNivalo::RowWidgets> VantrelExportNivalo::rowWidgets() const
{
    const Ui_VantrelExportNivaloClass &f = *m_ui;
    return {{f.lbSRegionNum, f.edSRegion, f.lbSRegionValue},
            {f.lbSExpositionNum, f.edSExposition, f.lbSExpositionValue},
            {f.lbSThermiqueNum, f.edSThermique, f.lbSThermiqueValue},
            {f.lbWRegionNum, f.edWRegion, f.lbWRegionValue},
            {f.lbqp0Num, f.edqp0, f.lbqp0Value},
            {f.lbWGroundNum, f.edWGround, f.lbWGroundValue},
            {f.lbWObstacleNum, f.edWObstacle, f.lbWObstacleValue},
            {f.lbWRelativeElevationNum, f.edWRelativeElevation, f.lbWRelativeElevationValue},
            {f.lbWObstacleHeightNum, f.edWObstacleHeight, f.lbWObstacleHeightValue},
            {f.lbWObstacleLengthNum, f.edWObstacleLength, f.lbWObstacleLengthValue},
            {f.lbWObstaclePositionNum, f.edWObstaclePosition, f.lbWObstaclePositionValue},
            {f.lbWAltitudeNum, f.edWAltitude, f.lbWAltitudeValue},
            {f.lbSeism_ZoneNum, f.edSeism_Zone, f.lbSeism_ZoneValue},
            {f.lbSeism_ImportanceNum, f.edSeism_Importance, f.lbSeism_ImportanceValue},
            {f.lbSeism_ClassNum, f.edSeism_Class, f.lbSeism_ClassValue},
            {f.lbSeism_qNum, f.edSeism_q, f.lbSeism_qValue}};
}

void VantrelExportNivalo::scaleToDisplay()
{
    const double factor = displayScaleFactor(1);
    // Every row's number and label take the same widths at any factor, so that the rows of the
    // three groups share one left edge.
    for (const RowWidgets &row : rowWidgets()) {
        row.number->setFixedWidth(cutPixels(kRowNumberWidth, factor));
        row.edit->setFixedWidth(cutPixels(kRowLabelWidth, factor));
    }
    // Apart from the row widths, the sizes change only when the factor differs from 1 by more than
    // 1e-5.
    if (isWithinTolerance(factor, 1.0, 1e-5))
        return;
    const Ui_VantrelExportNivaloClass &f = *m_ui;
    // The window at the form's size, which the first show fits to its texts and its screen.
    setFixedSize(roundedSize(maximumSize(), factor));
    f.lbImgFunction_3->setFixedSize(roundedSize(f.lbImgFunction_3->minimumSize(), factor));
    f.pbOK->setFixedSize(roundedSize(f.pbOK->minimumSize(), factor));
    f.w1_Corp_Left->setFixedWidth(cutPixels(f.w1_Corp_Left->minimumWidth(), factor));
    // The bottom bar scales its current height, while the other bands scale their minimum height.
    f.w2_Bottom->setFixedHeight(cutPixels(f.w2_Bottom->height(), factor));
    const QList<QWidget *> bands = {f.lbfileDescription, f.tab_Project_Title, f.tab_Snow_Title,
                                    f.tab_Snow_Value,    f.tab_Wind_Title,    f.tab_Wind_Value,
                                    f.tab_Seism_Title,   f.tab_Seism_Value,   f.w3_Bottom};
    for (QWidget *band : bands)
        band->setFixedHeight(cutPixels(band->minimumHeight(), factor));
    // The warning grows with its text, which wraps to more lines in some languages.
    f.tab_Project_Title_2->setMinimumHeight(cutPixels(f.tab_Project_Title_2->minimumHeight(), factor));
    applyStyleSheets();
}

void VantrelExportNivalo::applyStyleSheets()
{
    const Ui_VantrelExportNivaloClass &f = *m_ui;
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10) + lineEditStyleSheet(10)
                  + checkBoxStyleSheet(10, QStringLiteral("bold")));
    f.w1_Corp->setStyleSheet(widgetBackgroundStyleSheet());
    f.w1_Corp_Left->setStyleSheet(widgetBackgroundStyleSheet());
    f.pbOK->setStyleSheet(iconTextButtonStyleSheet(QStringLiteral(":/Param/Save_N"), QStringLiteral(":/Param/Save_H"),
                                                   QString(), displayScaleFactor(1)));
    f.lbfileDescription->setStyleSheet(labelStyleSheet(13, QStringLiteral("bold")));
    f.lbWarning->setStyleSheet(labelStyleSheet(11, QString(), QStringLiteral("rgb(255, 128, 0)")));
    for (QLabel *title : {f.lbProject, f.lbSnow, f.lbWind, f.lbSeism})
        title->setStyleSheet(labelStyleSheet(11, QStringLiteral("bold")));
}

void VantrelExportNivalo::connectSignals()
{
    connect(m_ui->pbOK, &QPushButton::clicked, this, &VantrelExportNivalo::writeInformation);
    connect(m_ui->cbExportNivalo, &QCheckBox::toggled, this, &VantrelExportNivalo::exportNivalo);
    for (const RowWidgets &row : rowWidgets())
        connect(row.number, &QWidget::customContextMenuRequested, this, &VantrelExportNivalo::showMenu);
}

void VantrelExportNivalo::readInformation()
{
    // The registry values fill the numbers first. The labels come from the registry, or from the
    // translated default through the row's member pointer. The values come from the project. A row
    // numbered 0 is then disabled and shows "---". Names from the host replace the labels last.
    m_ui->cbExportNivalo->setChecked(readSettingSwitch(registryKeyEcExport, ecExportSwitch));
    m_ui->cbRgpd->setChecked(readSettingSwitch(registryKeyEcExport, ecExportPrivacySwitch));
    const QVector<ZoneExportRow> &rows = zoneExportRows();
    const QVector<RowWidgets> widgets = rowWidgets();
    const QStringList values = m_project ? m_project->zoneValueTexts() : QStringList();
    const CTranslate *texts = catalogue();
    for (int i = 0; i < rows.size(); ++i)
        m_numbers[i] = readSettingInt(registryKeyEcExport, rows.at(i).numberKey, m_numbers.at(i));
    for (int i = 0; i < rows.size(); ++i)
        widgets.at(i).edit->setText(readSettingString(registryKeyEcExport, rows.at(i).labelKey,
                                                      texts ? texts->*(rows.at(i).defaultLabel) : QString()));
    for (int i = 0; i < rows.size(); ++i) {
        // value(i) gives an empty text when there is no project or the list is shorter than the
        // rows.
        widgets.at(i).value->setText(values.value(i));
        widgets.at(i).value->setProperty(valueProperty, values.value(i));
    }
    for (int i = 0; i < rows.size(); ++i) {
        const bool exported = m_numbers.at(i) != 0;
        widgets.at(i).number->setText(numberText(m_numbers.at(i)));
        widgets.at(i).edit->setEnabled(exported);
        widgets.at(i).value->setEnabled(exported);
        if (!exported)
            widgets.at(i).value->setText(notExported);
    }
    const bool exporting = m_ui->cbExportNivalo->isChecked();
    exportNivalo(exporting);
    // The host is asked for names only while exporting and with a utility controller, and only for
    // numbers that isZoneAttribute accepts. An empty host name keeps the label.
    if (!exporting || !m_utility)
        return;
    for (int i = 0; i < rows.size(); ++i) {
        if (!isZoneAttribute(m_numbers.at(i)))
            continue;
        const QString name = hostText(m_utility->getProjectUserAttributeName(m_numbers.at(i)));
        if (!name.isEmpty())
            widgets.at(i).edit->setText(name);
    }
}

// The text after the prefix is read in base 10: "Attr_12" gives 12, "---" gives 0, and "Attr_x"
// fails to parse and gives 0.
int VantrelExportNivalo::getNumeroAttrib(QString anAttrib)
{
    const int prefix = anAttrib.indexOf(attributePrefix);
    if (prefix < 0)
        return 0;
    bool ok = false;
    const int number = anAttrib.mid(prefix + attributePrefix.size()).toInt(&ok, 10);
    return ok ? number : 0;
}

// Both switches are always saved. The numbers, read back from the labels, and the names are saved
// only when export is checked. The names and then the values are written to host attributes with
// accepted numbers. The dialog closes in every case.
void VantrelExportNivalo::writeInformation()
{
    writeSetting(registryKeyEcExport, ecExportSwitch, m_ui->cbExportNivalo->isChecked());
    writeSetting(registryKeyEcExport, ecExportPrivacySwitch, m_ui->cbRgpd->isChecked());
    if (m_ui->cbExportNivalo->isChecked()) {
        const QVector<ZoneExportRow> &rows = zoneExportRows();
        const QVector<RowWidgets> widgets = rowWidgets();
        for (int i = 0; i < rows.size(); ++i)
            m_numbers[i] = getNumeroAttrib(widgets.at(i).number->text());
        for (int i = 0; i < rows.size(); ++i)
            writeSetting(registryKeyEcExport, rows.at(i).numberKey, m_numbers.at(i));
        for (int i = 0; i < rows.size(); ++i)
            writeSetting(registryKeyEcExport, rows.at(i).labelKey, widgets.at(i).edit->text());
        for (int i = 0; m_utility && i < rows.size(); ++i) {
            if (isZoneAttribute(m_numbers.at(i)))
                m_utility->setProjectUserAttributeName(m_numbers.at(i), hostChars(widgets.at(i).edit->text()));
        }
        for (int i = 0; m_utility && i < rows.size(); ++i) {
            if (isZoneAttribute(m_numbers.at(i)))
                m_utility->setProjectUserAttribute(m_numbers.at(i), hostChars(widgets.at(i).value->text()));
        }
    }
    close();
}

void VantrelExportNivalo::exportNivalo(bool isExport)
{
    // With export off, the warning and the bottom part are disabled but keep their contents.
    m_ui->lbWarning->setEnabled(isExport);
    m_ui->w2_Bottom->setEnabled(isExport);
}

void VantrelExportNivalo::showMenu(QPoint aPosition)
{
    Q_UNUSED(aPosition)
    const auto *clicked = qobject_cast<const QLabel *>(sender());
    if (!clicked)
        return;
    auto *menu = new QMenu(this);
    menu->setStyleSheet(menuStyleSheet(displayScaleFactor(1)));
    QStringList items;
    // The menu offers each number from firstZoneAttribute to lastZoneAttribute, then "---". The
    // label's current item is checked, and each action carries the label's object name for
    // changeAttribute.
    for (int number = firstZoneAttribute; number <= lastZoneAttribute; ++number)
        items << numberText(number);
    items << notExported;
    for (const QString &text : items) {
        QAction *item = menu->addAction(text);
        item->setCheckable(true);
        item->setChecked(text == clicked->text());
        item->setData(clicked->objectName());
        connect(item, &QAction::triggered, this, &VantrelExportNivalo::changeAttribute);
    }
    MenuSeam::exec(*menu, QCursor::pos());
}

// The chosen number is set on the clicked label, and every row is then checked. For example, if
// the snow region takes Attr_3 while the wind region holds it, the wind region becomes "---" and
// its name and value are disabled.
void VantrelExportNivalo::changeAttribute()
{
    const auto *item = qobject_cast<const QAction *>(sender());
    if (!item)
        return;
    const QString name = item->data().toString();
    QLabel *master = name.isEmpty() ? nullptr : findChild<QLabel *>(name);
    if (!master)
        return;
    master->setText(item->text());
    for (const RowWidgets &row : rowWidgets())
        updateAttribute(master, row.number, row.edit, row.value);
}

void VantrelExportNivalo::updateAttribute(QLabel *aMaster, QLabel *aSlave, QLineEdit *aSlaveEdit, QLabel *aSlaveValue)
{
    // Only another row that has the same number is cleared, so the master keeps its new number.
    if (aSlave != aMaster && aSlave->text() == aMaster->text())
        aSlave->setText(notExported);
    const bool exported = aSlave->text() != notExported;
    aSlaveEdit->setEnabled(exported);
    aSlaveValue->setEnabled(exported);
    // An exported row gets back its project value from the property, so choosing a number again
    // restores the value hidden behind "---".
    aSlaveValue->setText(exported ? aSlaveValue->property(valueProperty).toString() : notExported);
}
