/*
 * Edits the part-connection rules of the project. On the first tab, for each part, it sets the
 * partners the part may connect with, or automatic connection. On the connectors tab it sets which
 * candidate parts count as connectors. Rules are host attributes of DataProject, read through
 * stored and written through store. The markers partsListAll and partsListNone stand for every
 * entry and for no entry. Connector parts are left out of the parts tab, so changing the connector
 * selection rebuilds it. The current list entries highlight the matching visible host elements.
 * Saving writes the method, the known parts, each partner list and the connector list, and can
 * also save them as the default.
 */
#include "ui/dialogs/VantrelConnectParts.h"

#include "ui_VantrelConnectParts.h"

#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"
#include "projectdata/DataProject.h"
#include "projectdata/PartLinkKeys.h"
#include "projectdata/PartListText.h"

#include <QPixmap>
#include <QShowEvent>
#include <QSignalBlocker>

#include <cmath>

namespace {

// A display factor within this distance of 1.0 counts as unscaled.
constexpr float unscaledTolerance = 1e-5f;
// Index of the connectors' tab in tabWidget; tab 0 is the parts tab.
constexpr int connectorTab = 1;
const QString linkedImage = QStringLiteral(":/Param/Link_N");
const QString automaticImage = QStringLiteral(":/Param/Link_O");
const QString saveImage = QStringLiteral(":/Param/Save_N");
const QString saveHoverImage = QStringLiteral(":/Param/Save_H");

// Rounded to the nearest pixel: 100x30 at factor 1.5 gives 150x45.
QSize roundedSize(const QSize &size, double factor)
{
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

bool startsWith(const QStringList &list, const QString &marker)
{
    // A list stands for a marker when the marker is its first entry; an empty list matches no
    // marker.
    return !list.isEmpty() && list.first() == marker;
}

QStringList entryNames(const QListWidget &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

// The checked entries' names; the marker "ALL" when every entry is checked, "NONE" when none is.
QStringList checkedNames(const QListWidget &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->checkState() == Qt::Checked)
            names << list.item(i)->text();
    }
    if (names.isEmpty())
        return {partsListNone};
    if (names.size() == list.count())
        return {partsListAll};
    return names;
}

void setAllChecked(QListWidget &list, bool checked)
{
    // Signals are blocked so that itemChanged handlers do not run once for each entry; the callers
    // update m_partLinks or m_connectorParts themselves.
    const QSignalBlocker blocker(&list);
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QListWidgetItem *appendItem(QListWidget &list, const QString &name)
{
    // The list owns the item through the parent argument.
    auto *item = new QListWidgetItem(name, &list);
    return item;
}

} // namespace

// Both methods start as automatic until loadSettings reads the stored ones.
VantrelConnectParts::VantrelConnectParts(QWidget *parent, const QStringList &partNames,
                                         const QStringList &candidateConnectors, DataProject *dataProject)
    : QDialogApi(parent)
    , m_ui(std::make_unique<Ui_VantrelConnectPartsClass>())
    , m_dataProject(dataProject)
    , m_partNames(partNames)
    , m_method(partsMethodAuto)
    , m_candidateConnectors(candidateConnectors)
    , m_connectorMethod(partsMethodAuto)
{
    m_ui->setupUi(this);
    scaleToDisplay();
    // On a screen too small for the form its tabs scroll above the bottom band.
    setScrollingBody(m_ui->w1_Main);
    writeLog(QStringLiteral("NEW (Vantrel Connect Part - IHM)"), this);
    if (const Configuration *configuration = Configuration::instance())
        m_hostFactory = configuration->hostFactory();
    // setChecked in loadSettings emits no clicked signal, so the two click handlers at the end are
    // called directly to fill the lists.
    connectSignals();
    loadSettings();
    m_ui->tabWidget->setCurrentIndex(0);
    clearCurrentItems();
    updateSelectionParts();
    // Shown only on the connectors' tab, in a window whose size is fitted once: its room is kept
    // while it is hidden.
    QSizePolicy keptRoom = m_ui->pbSaveAsDefault->sizePolicy();
    keptRoom.setRetainSizeWhenHidden(true);
    m_ui->pbSaveAsDefault->setSizePolicy(keptRoom);
    m_ui->pbSaveAsDefault->hide();
    // Connectors first: clickConnectionChoicetype leaves out connector parts, so m_connectorParts
    // must be filled before the parts lists are built.
    clickSpecificConnectionChoicetype(true);
    clickConnectionChoicetype(true);
}

VantrelConnectParts::~VantrelConnectParts()
{
    writeLog(QStringLiteral("DELETE (Vantrel Connect Part - IHM)"), this);
}

void VantrelConnectParts::showEvent(QShowEvent *event)
{
    QDialogApi::showEvent(event);
    applyStyleSheets();
}

void VantrelConnectParts::connectSignals()
{
    const Ui_VantrelConnectPartsClass &f = *m_ui;
    connect(f.pbSave, &QPushButton::clicked, this, &VantrelConnectParts::connectButtonOKClick);
    // Both save buttons share one handler, which tells them apart by sender().
    connect(f.pbSaveAsDefault, &QPushButton::clicked, this, &VantrelConnectParts::connectButtonOKClick);
    connect(f.listPartsName, &QListWidget::itemSelectionChanged, this, &VantrelConnectParts::changePartName);
    connect(f.listPartsCheckedName, &QListWidget::itemSelectionChanged, this,
            &VantrelConnectParts::updateSelectionParts);
    connect(f.listPartsConnection, &QListWidget::itemSelectionChanged, this,
            &VantrelConnectParts::updateSelectionParts);
    connect(f.rb_connect_auto, &QRadioButton::clicked, this, &VantrelConnectParts::clickConnectionChoicetype);
    connect(f.rb_connect_with, &QRadioButton::clicked, this, &VantrelConnectParts::clickConnectionChoicetype);
    connect(f.pbAll, &QPushButton::clicked, this, &VantrelConnectParts::clickAllConnect);
    connect(f.pbNone, &QPushButton::clicked, this, &VantrelConnectParts::clickNoneConnect);
    connect(f.listPartsCheckedName, &QListWidget::itemChanged, this, &VantrelConnectParts::changeCheckedPartName);
    connect(f.rb_part_connect_auto, &QRadioButton::clicked, this,
            &VantrelConnectParts::clickSpecificConnectionChoicetype);
    connect(f.rb_part_connect_name, &QRadioButton::clicked, this,
            &VantrelConnectParts::clickSpecificConnectionChoicetype);
    connect(f.pbAll_Part, &QPushButton::clicked, this, &VantrelConnectParts::clickAllPartConnect);
    connect(f.pbNone_Part, &QPushButton::clicked, this, &VantrelConnectParts::clickNonePartConnect);
    connect(f.tabWidget, &QTabWidget::currentChanged, this, &VantrelConnectParts::clickChangedIndexTab);
    connect(f.listPartsConnection, &QListWidget::itemChanged, this, &VantrelConnectParts::changePartsConnection);
}

QString VantrelConnectParts::stored(const QString &key, const QString &defaultValue) const
{
    // Without a project or with an empty key the default is returned, so the dialog then works on
    // defaults alone.
    return m_dataProject && !key.isEmpty() ? m_dataProject->readAttributeString(key, defaultValue) : defaultValue;
}

void VantrelConnectParts::store(const QString &key, const QString &text) const
{
    if (m_dataProject && !key.isEmpty())
        m_dataProject->writeHostAttribute(key, text);
}

QString VantrelConnectParts::storedPartList(const QString &part) const
{
    // The key depends on the current method. A part with no stored list reads as the all-marker,
    // so it links with every part.
    return stored(partLinkKey(part, m_method), partsListAll);
}

void VantrelConnectParts::loadSettings()
{
    m_method = stored(partsKeyMethodLink, partsMethodAuto);
    m_ui->rb_connect_auto->setChecked(m_method == partsMethodAuto);
    m_ui->rb_connect_with->setChecked(m_method == partsMethodLink);
    // partsListInit as the default marks a project that has never stored a list; such a project
    // has no known parts.
    m_knownParts = splitPartNames(stored(partsKeyPartList, partsListInit));
    if (startsWith(m_knownParts, partsListInit))
        m_knownParts.clear();
    m_connectorMethod = stored(partsKeyConnectionLink, partsMethodAuto);
    m_ui->rb_part_connect_auto->setChecked(m_connectorMethod == partsMethodAuto);
    m_ui->rb_part_connect_name->setChecked(m_connectorMethod == partsMethodLink);
}

void VantrelConnectParts::clearCurrentItems()
{
    for (QListWidget *list : {m_ui->listPartsName, m_ui->listPartsCheckedName, m_ui->listPartsConnection})
        list->setCurrentItem(nullptr);
}

void VantrelConnectParts::clickSpecificConnectionChoicetype(bool checked)
{
    Q_UNUSED(checked)
    const Ui_VantrelConnectPartsClass &f = *m_ui;
    // On first use every current part counts as known, so none of them is added as new below.
    if (m_knownParts.isEmpty())
        m_knownParts = m_partNames;
    // The connector list can be edited only when connectors are not chosen automatically.
    f.main_Connection->setEnabled(!f.rb_part_connect_auto->isChecked());
    const bool linked = f.rb_part_connect_name->isChecked();
    f.lbTypeConnect_2->setPixmap(QPixmap(linked ? linkedImage : automaticImage));
    m_connectorMethod = linked ? partsMethodLink : partsMethodAuto;
    f.wid0Explain_Part->setText(linked ? catalogue()->selectedPartsAreAssemblyParts : catalogue()->allPartsExportable);

    {
        // The blocker keeps changePartsConnection from running while the list is rebuilt.
        const QSignalBlocker blocker(f.listPartsConnection);
        f.listPartsConnection->clear();
        const QStringList defaults = m_dataProject ? m_dataProject->getConnectorParts() : QStringList();
        // The connector list is stored under the method text itself as its key, with the project's
        // connector parts, joined, as the default.
        const QStringList items = splitPartNames(stored(m_connectorMethod, joinPartNames(defaults)));
        // Project connector parts that are not known parts are new, and they are added to an
        // explicit stored list.
        const QStringList newDefaults = subtractStringLists(defaults, m_knownParts);
        // All-marker gives every candidate, none-marker gives no part, anything else the stored
        // names plus the new defaults: stored {A}, defaults {A,B} and known {A} give {A,B}.
        if (startsWith(items, partsListAll))
            m_connectorParts = m_candidateConnectors;
        else if (startsWith(items, partsListNone))
            m_connectorParts.clear();
        else
            m_connectorParts = items + newDefaults;
        m_connectorParts.removeDuplicates();
        // Only candidates get an entry; a stored name that is no candidate stays in
        // m_connectorParts without being shown.
        for (const QString &name : qAsConst(m_candidateConnectors))
            appendItem(*f.listPartsConnection, name)
                ->setCheckState(m_connectorParts.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    // In link mode the first row is made current, and its selection signal, no longer blocked,
    // highlights that element.
    if (m_connectorMethod == partsMethodLink)
        f.listPartsConnection->setCurrentRow(0);
    updateSelectionParts();
}

bool VantrelConnectParts::isConnectorPart(const QString &name) const
{
    // m_connectorParts may hold the all-marker, set by clickAllPartConnect, which stands for every
    // candidate.
    if (startsWith(m_connectorParts, partsListAll))
        return m_candidateConnectors.contains(name);
    return m_connectorParts.contains(name);
}

void VantrelConnectParts::clickConnectionChoicetype(bool checked)
{
    Q_UNUSED(checked)
    const Ui_VantrelConnectPartsClass &f = *m_ui;
    // The partner lists can be edited only when parts do not connect automatically.
    f.main_Algo->setEnabled(!f.rb_connect_auto->isChecked());
    const bool linked = f.rb_connect_with->isChecked();
    f.lbTypeConnect->setPixmap(QPixmap(linked ? linkedImage : automaticImage));
    m_method = linked ? partsMethodLink : partsMethodAuto;
    f.wid0Explain->setText(linked ? catalogue()->connectOnlyAllowed : catalogue()->connectAllInContact);

    {
        const QSignalBlocker partsBlocker(f.listPartsName);
        const QSignalBlocker partnersBlocker(f.listPartsCheckedName);
        f.listPartsName->clear();
        f.listPartsCheckedName->clear();
        // Parts missing from the last build are new. They are appended to every explicit stored
        // partner list, so a new part connects by default.
        const QStringList newParts = subtractStringLists(m_partNames, m_knownParts);
        for (const QString &name : qAsConst(m_partNames)) {
            // A connector part gets no entry in either list and no new m_partLinks entry.
            if (isConnectorPart(name))
                continue;
            appendItem(*f.listPartsName, name);
            const QStringList items = splitPartNames(storedPartList(name));
            // The all-marker expands to every part name, connectors included; the none-marker
            // gives an empty list.
            if (startsWith(items, partsListAll))
                m_partLinks.insert(name, m_partNames);
            else if (startsWith(items, partsListNone))
                m_partLinks.insert(name, QStringList());
            else
                m_partLinks.insert(name, items + newParts);
            // The partner list mirrors the part list, one entry for each part that is not a
            // connector.
            appendItem(*f.listPartsCheckedName, name);
        }
        // From now on every current part is known, so a rebuild from the connectors tab adds no
        // new parts again.
        m_knownParts = m_partNames;
    }
    if (m_method == partsMethodLink)
        f.listPartsName->setCurrentRow(0);
    updateSelectionParts();
}

QString VantrelConnectParts::selectedPart() const
{
    const QListWidgetItem *current = m_ui->listPartsName->currentItem();
    return current ? current->text() : QString();
}

void VantrelConnectParts::changePartName()
{
    const QString part = selectedPart();
    if (!part.isEmpty() && m_method == partsMethodLink) {
        // operator[] inserts an empty list for a part that has none, so such a part shows no
        // partner checked.
        const QStringList partners = m_partLinks[part];
        QListWidget *list = m_ui->listPartsCheckedName;
        // Signals are blocked so that checking entries again does not run changeCheckedPartName.
        const QSignalBlocker blocker(list);
        list->setCurrentItem(nullptr);
        const bool all = startsWith(partners, partsListAll);
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            // A part whose list is the all-marker shows every entry checked.
            item->setCheckState(all || partners.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    updateSelectionParts();
}

void VantrelConnectParts::addPart(QStringList &list, const QString &part) const
{
    // An all-marker list already includes the part; a none-marker list is replaced by the part
    // alone.
    if (startsWith(list, partsListAll))
        return;
    if (startsWith(list, partsListNone))
        list = QStringList{part};
    else if (!list.contains(part))
        list << part;
}

void VantrelConnectParts::removePart(QStringList &list, const QString &part) const
{
    if (startsWith(list, partsListAll)) {
        // Removing a part from the all-marker expands the marker first: all of {A,B,C} minus B
        // gives {A,C}.
        list = m_partNames;
        list.removeAll(part);
    } else if (!startsWith(list, partsListNone)) {
        list.removeAll(part);
    }
}

void VantrelConnectParts::changeCheckedPartName(QListWidgetItem *aItem)
{
    const QString part = selectedPart();
    if (!aItem || part.isEmpty() || m_method != partsMethodLink)
        return;
    // Links are kept both ways. The checked entry's own list gains or loses the selected part. The
    // selected part's list is rebuilt from the check boxes, and that may give a marker.
    QStringList &partnerList = m_partLinks[aItem->text()];
    if (aItem->checkState() == Qt::Checked)
        addPart(partnerList, part);
    else
        removePart(partnerList, part);
    m_partLinks.insert(part, checkedNames(*m_ui->listPartsCheckedName));
    // Making the entry current again lets updateSelectionParts highlight the part and this
    // partner.
    m_ui->listPartsCheckedName->setCurrentItem(aItem);
}

void VantrelConnectParts::clickAllConnect()
{
    const QString part = selectedPart();
    if (part.isEmpty())
        return;
    setAllChecked(*m_ui->listPartsCheckedName, true);
    // Every partner gains the selected part, while the part's own list becomes the all-marker.
    for (const QString &name : entryNames(*m_ui->listPartsCheckedName))
        addPart(m_partLinks[name], part);
    m_partLinks.insert(part, {partsListAll});
}

void VantrelConnectParts::clickNoneConnect()
{
    const QString part = selectedPart();
    if (part.isEmpty())
        return;
    setAllChecked(*m_ui->listPartsCheckedName, false);
    for (const QString &name : entryNames(*m_ui->listPartsCheckedName))
        removePart(m_partLinks[name], part);
    m_partLinks.insert(part, {partsListNone});
}

void VantrelConnectParts::changePartsConnection(QListWidgetItem *aItem)
{
    // Acts only in link mode, and only when the list has a current item.
    if (!aItem || !m_ui->listPartsConnection->currentItem() || m_connectorMethod != partsMethodLink)
        return;
    m_connectorParts = checkedNames(*m_ui->listPartsConnection);
    m_ui->listPartsConnection->setCurrentItem(aItem);
    // The parts tab is rebuilt, because the new connector parts must leave it and former ones
    // return.
    clickConnectionChoicetype(true);
}

void VantrelConnectParts::clickAllPartConnect()
{
    setAllChecked(*m_ui->listPartsConnection, true);
    // The marker, not the names, is kept, so isConnectorPart treats every candidate as a
    // connector.
    m_connectorParts = QStringList{partsListAll};
}

void VantrelConnectParts::clickNonePartConnect()
{
    setAllChecked(*m_ui->listPartsConnection, false);
    m_connectorParts = QStringList{partsListNone};
}

void VantrelConnectParts::clickChangedIndexTab(int index)
{
    clearCurrentItems();
    updateSelectionParts();
    // The save-as-default button shows only on the connectors tab; its room stays reserved on the
    // other tab.
    m_ui->pbSaveAsDefault->setVisible(index == connectorTab);
}

void VantrelConnectParts::updateSelectionParts()
{
    const Ui_VantrelConnectPartsClass &f = *m_ui;
    QString first;
    QString second;
    const auto currentText = [](const QListWidget *list) {
        const QListWidgetItem *item = list->currentItem();
        return item ? item->text() : QString();
    };
    // On the parts tab the selected part and its selected partner are highlighted; on the
    // connectors tab only the selected connector. In automatic mode both names stay empty.
    if (f.tabWidget->currentIndex() == 0 && m_method == partsMethodLink) {
        first = currentText(f.listPartsName);
        second = currentText(f.listPartsCheckedName);
    } else if (f.tabWidget->currentIndex() == connectorTab && m_connectorMethod == partsMethodLink) {
        second = currentText(f.listPartsConnection);
    }
    // Without a host factory the host view is left as it is.
    if (!m_hostFactory)
        return;
    ISyAPI3DElementIDList *highlighted = m_hostFactory->createElementIdList();
    ISyAPI3DElementController *elements = m_hostFactory->getElementController();
    ISyAPI3DAttributeController *attributes = m_hostFactory->getAttributeController();
    ISyAPI3DVisualizationController *view = m_hostFactory->getVisualizationController();
    const ISyAPI3DElementIDList *visible = elements->getVisibleElementIds();
    // Every visible element is deactivated first. Then those whose name equals one of the two
    // names are activated; an element with an empty name never matches.
    view->deactivateElements(visible);
    for (int i = 0; visible && i < visible->count(); ++i) {
        const QString name = hostText(attributes->getName(visible->at(i)));
        if (!name.isEmpty() && (name == first || name == second))
            highlighted->append(visible->at(i));
    }
    view->activateElements(highlighted);
    view->postActivation();
    view->refresh();
}

QString VantrelConnectParts::storedForm(const QStringList &list, const QListWidget &entries)
{
    // An empty list is stored as the none-marker.
    if (list.isEmpty())
        return partsListNone;
    // A list with as many names as there are entries, each of them an entry, is stored as the
    // all-marker: with entries A, B and C, {A,B,C} gives the marker and {A,B,D} gives the joined
    // names.
    if (list.size() == entries.count()) {
        bool every = true;
        for (int i = 0; every && i < entries.count(); ++i)
            every = list.contains(entries.item(i)->text());
        if (every)
            return partsListAll;
    }
    return joinPartNames(list);
}

void VantrelConnectParts::connectButtonOKClick()
{
    // sender() tells the save-as-default button from the plain save button.
    saveSettings(sender() == m_ui->pbSaveAsDefault);
    close();
}

void VantrelConnectParts::saveSettings(bool asDefault)
{
    store(partsKeyMethodLink, m_method);
    // The known parts are stored so that the next opening can tell which parts are new.
    store(partsKeyPartList, joinPartNames(m_knownParts));
    const QListWidget &partners = *m_ui->listPartsCheckedName;
    for (const QString &name : entryNames(partners))
        store(partLinkKey(name, m_method), storedForm(m_partLinks.value(name), partners));
    store(partsKeyConnectionLink, m_connectorMethod);
    // Passing through storedForm turns a full selection into the all-marker before it reaches the
    // project.
    m_connectorParts = splitPartNames(storedForm(m_connectorParts, *m_ui->listPartsConnection));
    if (m_dataProject)
        m_dataProject->setConnectorParts(m_connectorParts);
    // The connector list is again stored under the method text as its key.
    store(m_connectorMethod, joinPartNames(m_connectorParts));
    // As default, the partner links and the connector list are also handed to
    // DataProject::savePartsConnector with the host factory.
    if (asDefault)
        DataProject::savePartsConnector(m_hostFactory, m_partLinks, m_connectorParts);
}

void VantrelConnectParts::scaleToDisplay()
{
    const double factor = displayScaleFactor(1.0);
    if (isWithinTolerance(factor, 1.0, unscaledTolerance))
        return;
    const Ui_VantrelConnectPartsClass &f = *m_ui;
    setFixedSize(roundedSize(minimumSize(), factor));
    // Row heights are truncated, not rounded, unlike the button sizes below.
    for (QWidget *row : {f.wid0Choice, f.wid1Choice, f.wid0Choice_2, f.wid1Choice_2, f.w1_Main, f.w2_Bottom})
        row->setFixedHeight(int(row->minimumHeight() * factor));
    for (QPushButton *button : {f.pbAll, f.pbNone, f.pbAll_Part, f.pbNone_Part, f.pbSave, f.pbSaveAsDefault})
        button->setFixedSize(roundedSize(button->minimumSize(), factor));
}

void VantrelConnectParts::fitted()
{
    applyTabWidths();
}

void VantrelConnectParts::applyTabWidths()
{
    // Each tab gets half of w1_Main's width less 2: a width of 600 gives 298. It depends on that
    // width, so it is applied again when fitted runs.
    m_ui->tabWidget->setStyleSheet(tabWidgetStyleSheet(m_ui->w1_Main->width() / 2 - 2, 0, displayScaleFactor(1.0)));
}

void VantrelConnectParts::applyStyleSheets()
{
    const Ui_VantrelConnectPartsClass &f = *m_ui;
    const double scale = displayScaleFactor(1.0);
    // The dialog-wide sheet comes first; the sheets of single widgets below override it for those
    // widgets.
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10) + plainRadioButtonStyleSheet()
                  + checkBoxStyleSheet(10, QStringLiteral("normal")));
    applyTabWidths();
    f.w1_Main->setStyleSheet(widgetBackgroundStyleSheet());
    for (QRadioButton *button : {f.rb_connect_auto, f.rb_connect_with, f.rb_part_connect_auto, f.rb_part_connect_name})
        button->setStyleSheet(plainRadioButtonStyleSheet());
    for (QPushButton *button : {f.pbAll, f.pbNone, f.pbAll_Part, f.pbNone_Part})
        button->setStyleSheet(pushButtonStyleSheet(10));
    for (QListWidget *list : {f.listPartsName, f.listPartsCheckedName, f.listPartsConnection})
        list->setStyleSheet(listWidgetStyleSheet(scale) + scrollBarStyleSheet());
    for (QPushButton *button : {f.pbSave, f.pbSaveAsDefault})
        button->setStyleSheet(iconTextButtonStyleSheet(saveImage, saveHoverImage, saveHoverImage, scale));
}
