/*
 * Shows the scene view beside a table of the host's elements and keeps the table selection and the
 * host's active elements in step, in both directions. A user's selection goes through
 * takeSelection to setActiveElements. A change of active elements in the host comes back through
 * showActiveElements as a selection made in code, and m_syncing stops that selection from being
 * sent back. Model changes refill the whole table, at most once per turn of the event loop.
 */
#include "SimHostWindow.h"

#include "SceneView.h"

#include "simhost/SimHost.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace {
// ColumnCount ends the enum, so it equals the number of columns.
enum Column { IdColumn, NameColumn, KindColumn, MaterialColumn, GroupColumn, ColumnCount };
}

SimHostWindow::SimHostWindow(SimHost &host, QWidget *parent)
    : QMainWindow(parent), m_host(host), m_view(new SceneView(host)), m_table(new QTableWidget(0, ColumnCount))
{
    setWindowTitle(QStringLiteral("Sylvor (simulated)"));
    m_table->setHorizontalHeaderLabels({tr("Id"), tr("Name"), tr("Kind"), tr("Material"), tr("Group")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_view);
    splitter->addWidget(m_table);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({640, 520});
    setCentralWidget(splitter);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *quit = file->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    QMenu *plugins = menuBar()->addMenu(tr("&Plug-in"));
    connect(plugins->addAction(tr("&Start")), &QAction::triggered, this, &SimHostWindow::startPluginRequested);

    connect(m_table, &QTableWidget::itemSelectionChanged, this, &SimHostWindow::takeSelection);
    connect(&m_host, &SimHost::activeElementsChanged, this, &SimHostWindow::showActiveElements);
    // Several modelChanged signals in one turn of the event loop queue a single refill. The flag
    // is cleared when fillTable runs.
    connect(&m_host, &SimHost::modelChanged, this, [this] {
        if (m_refillQueued)
            return;
        m_refillQueued = true;
        QTimer::singleShot(0, this, &SimHostWindow::fillTable);
    });
    fillTable();
    resize(1200, 720);
}

void SimHostWindow::setSceneName(const QString &name)
{
    setWindowTitle(QStringLiteral("Sylvor (simulated) - ") + name);
}

void SimHostWindow::fillTable()
{
    m_refillQueued = false;
    m_syncing = true;
    // Dropping every row first discards the old items, which the table owns, before the new row
    // count is set.
    m_table->setRowCount(0);
    m_table->setRowCount(static_cast<int>(m_host.elements().size()));
    int row = 0;
    for (const auto &entry : m_host.elements()) {
        const SimElement &e = entry.second;
        auto *id = new QTableWidgetItem(QString::number(e.id));
        // The id is kept as item data, so rows map back to elements without parsing the shown
        // text.
        id->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(e.id));
        m_table->setItem(row, IdColumn, id);
        m_table->setItem(row, NameColumn, new QTableWidgetItem(e.name));
        m_table->setItem(row, KindColumn, new QTableWidgetItem(e.kind));
        m_table->setItem(row, MaterialColumn, new QTableWidgetItem(m_host.materialName(e.material)));
        m_table->setItem(row, GroupColumn, new QTableWidgetItem(e.group));
        ++row;
    }
    m_table->resizeColumnsToContents();
    m_syncing = false;
    // Rebuilding the rows loses the selection, so the host's active elements are selected again.
    showActiveElements();
}

void SimHostWindow::showActiveElements()
{
    m_syncing = true;
    QItemSelection selection;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const SimElement *e = m_host.element(m_table->item(row, IdColumn)->data(Qt::UserRole).toULongLong());
        if (e && e->active)
            selection.select(m_table->model()->index(row, 0), m_table->model()->index(row, ColumnCount - 1));
    }
    // A single ClearAndSelect replaces the selection in one change, and m_syncing makes
    // takeSelection ignore it.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
    updateStatus();
}

void SimHostWindow::takeSelection()
{
    if (m_syncing)
        return;
    QVector<SyElementId> ids;
    // selectedRows gives one index per fully selected row, taken in the id column.
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows(IdColumn))
        ids.append(index.data(Qt::UserRole).toULongLong());
    // If the host reports the new active elements at once, showActiveElements selects the rows
    // again while the flag is set, so takeSelection does not run again.
    m_syncing = true;
    m_host.setActiveElements(ids);
    m_syncing = false;
    updateStatus();
}

void SimHostWindow::updateStatus()
{
    // For example "12 elements, 3 active".
    statusBar()->showMessage(tr("%1 elements, %2 active")
                                 .arg(m_host.elements().size())
                                 .arg(m_host.activeElementIds().size()));
}
