// The Materials tab of the settings dialog: the default grade, and the table that links each
// material name of the model to a grade of the library, to the default grade or to no export.

#include "ui/dialogs/VantrelParametre.h"

#include "ui_VantrelParametre.h"

#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "model/MaterialLinkFile.h"
#include "model/MaterialMap.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// Item 0 of a row's combo box carries the row's index under this role.
constexpr int rowIndexRole = Qt::UserRole + 1;
// Widths and heights in unscaled pixels; fillMaterialTable multiplies them by the display scale
// factor, so at a factor of 1.5 the name column is int(165 × 1.5) = 247 pixels wide.
constexpr int nameColumnWidth = 165;
constexpr int rowHeight = 20;
// Extra width given to the table when its rows are taller than the table, so the vertical scroll
// bar does not cover the link column.
constexpr int scrollBarRoom = 16;

} // namespace

// Fills the default-grade combo with the unbound library entries and selects the configured
// default. Only when a controller factory is present does it rebuild the model's material map from
// the two export options, bind the map's entries to the library and fill the link table. Without a
// factory the table stays empty and m_materialMap is not rebuilt.
void VantrelParametre::loadMaterials()
{
    QComboBox *defaultCombo = m_ui->cbMat;
    for (const Material *entry : qAsConst(m_library)) {
        if (!entry->isBound())
            defaultCombo->addItem(entry->uniqueId());
    }
    if (m_configuration)
        defaultCombo->setCurrentText(m_configuration->defaultMaterial());
    // Computed once here and compared by text in saveMaterialLinks, so it must stay the same
    // between filling the table and saving it; with no configuration the default name inserted is
    // empty.
    m_defaultText = catalogue()->byDefault.arg(m_configuration ? m_configuration->defaultMaterial() : QString());
    if (!m_factory)
        return;
    rebuildMaterialMap(m_materialMap, MaterialMapMode::modelMaterials, m_factory, m_ui->cbExportSurface->isChecked(),
                       m_ui->cbExportEnvelop->isChecked());
    bindMaterialsToLibrary(m_materialMap, m_library);
    fillMaterialTable(m_materialMap);
}

// An unexported row shows the no-export caption. An exported row shows its grade, or m_defaultText
// when its id is empty. Example: an exported row with an empty id shows m_defaultText.
QString VantrelParametre::linkText(const Material &row) const
{
    if (!row.isExported())
        return catalogue()->noExport;
    return row.uniqueId().isEmpty() ? m_defaultText : row.uniqueId();
}

QList<QTableWidgetItem *> VantrelParametre::materialRowItems(const Material &row) const
{
    // Both items are new; setItem in fillMaterialTable hands their ownership to the table.
    return {new QTableWidgetItem(row.userName()), new QTableWidgetItem(linkText(row))};
}

// Offers the unbound library grades that have a non-empty id, then the default and no-export
// captions as the last two items, and opens on the row's present link. Item 0 carries the row
// index so that changeMat can tell which row sent the signal.
std::unique_ptr<QComboBox> VantrelParametre::createMaterialCombo(int row, const Material &material)
{
    auto combo = std::make_unique<QComboBox>();
    for (const Material *entry : qAsConst(m_library)) {
        if (!entry->isBound() && !entry->uniqueId().isEmpty())
            combo->addItem(entry->uniqueId());
    }
    combo->addItem(m_defaultText);
    combo->addItem(catalogue()->noExport);
    // Chosen before the signal is connected, so setting the start value does not mark the
    // materials as changed.
    combo->setCurrentText(linkText(material));
    // Item 0 exists even with an empty library, because the two captions were just added.
    combo->setItemData(0, row, rowIndexRole);
    combo->setStyleSheet(comboBoxStyleSheet() + scrollBarStyleSheet());
    connect(combo.get(), qOverload<int>(&QComboBox::currentIndexChanged), this, &VantrelParametre::changeMat);
    return combo;
}

// Row r of the table is built from entry r of the list; saveMaterialLinks relies on this, reading
// table row r back into m_materialMap entry r.
void VantrelParametre::fillMaterialTable(const MaterialList &rows)
{
    QTableWidget *table = m_ui->tableLinkSylvor;
    const double factor = displayScaleFactor(1.0);
    const int nameWidth = int(nameColumnWidth * factor);
    table->setColumnWidth(0, nameWidth);
    // The link column takes the rest of the width less 2 pixels; a 500-pixel table at factor 1
    // gives 165 and 333.
    table->setColumnWidth(1, table->width() - 2 - nameWidth);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < int(rows.size()); ++r) {
        const Material &row = *rows.at(size_t(r));
        table->insertRow(r);
        table->setRowHeight(r, int(rowHeight * factor));
        const QList<QTableWidgetItem *> items = materialRowItems(row);
        table->setItem(r, 0, items.at(0));
        table->setItem(r, 1, items.at(1));
        // The combo is drawn over the text item, which stays as the text the save reads; release
        // hands the widget to the table.
        table->setCellWidget(r, 1, createMaterialCombo(r, row).release());
    }
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Widens only when all rows, at the first row's height, exceed the table's height: 12 rows of
    // 20 pixels in a 200-pixel table widen it by 16.
    if (table->rowCount() > 0 && table->height() < table->rowCount() * table->rowHeight(0))
        table->setFixedWidth(table->width() + scrollBarRoom);
}

// The index argument is not used. The row comes from item 0 of the sending combo, and its current
// text replaces the column-1 item that saveMaterialLinks reads.
void VantrelParametre::changeMat(int row)
{
    Q_UNUSED(row)
    const auto *combo = qobject_cast<const QComboBox *>(sender());
    // Null when the slot is not reached through a combo's signal; nothing changes then.
    if (!combo)
        return;
    const int index = combo->itemData(0, rowIndexRole).toInt();
    m_ui->tableLinkSylvor->setItem(index, 1, new QTableWidgetItem(combo->currentText()));
    m_materialsChanged = true;
}

// Maps each row's column-1 text back onto its entry. The default caption clears the grade. The
// no-export caption keeps the grade but turns export off. Any other text becomes the grade. An
// empty cell falls back to linkText.
void VantrelParametre::saveMaterialLinks()
{
    const QTableWidget *table = m_ui->tableLinkSylvor;
    const QString noExport = catalogue()->noExport;
    for (int r = 0; r < int(m_materialMap.size()); ++r) {
        Material &row = *m_materialMap.at(size_t(r));
        const QTableWidgetItem *item = table->item(r, 1);
        const QString text = item ? item->text() : linkText(row);
        if (text == m_defaultText)
            row.setUniqueId(QString());
        else if (text != noExport)
            row.setUniqueId(text);
        row.setExported(text != noExport);
    }
    // Merges into the library, keeping any entries it adds in m_addedEntries. The link file is
    // then written to the user folder, but only when a configuration exists.
    mergeMaterialMap(m_materialMap, m_library, m_addedEntries);
    if (m_configuration)
        saveMaterialLinkFile(m_library, m_configuration->userFolder());
    // Read back by the caller through materialLinksSaved().
    m_materialLinksSaved = true;
}
