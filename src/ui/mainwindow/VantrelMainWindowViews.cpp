// The study views of the sections (a scroll area of study buttons under the checked view
// button), the study menu and its actions on the study's host elements.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/host/HostText.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "ui/UiLogging.h"
#include "ui/mainwindow/StudyElements.h"
#include "ui/mainwindow/ViewButtons.h"
#include "ui/mainwindow/WindowAction.h"
#include "ui/mainwindow/WorkingCopyStudies.h"

#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>

namespace {

// The sections' views: the view buttons by their name prefixes, the scroll area and its
// contents widget, whether the buttons' sub-type pattern applies, and where the row of a view
// button is (its parent, or for the wood panels its grandparent).
struct SectionView {
    QStringList buttonPrefixes;
    QString scrollArea;
    QString contents;
    bool withPattern;
    bool rowIsGrandparent;
};

// Each enumerator indexes both sectionViews() and the viewSlots array in connectViewActions, so
// all three must keep the same order.
enum Section { Simple, Truss, Bracing, Frame2D, Frame3D, WoodGash, Wood, Steel1, Steel2, Steel3 };

const QVector<SectionView> &sectionViews()
{
    // The table is built once, on first use.
    static const QVector<SectionView> views = {
        {{QStringLiteral("wr0_pb")}, QStringLiteral("wr0_studiesScrollArea"), QStringLiteral("wr0_studiesContent"), true, false},
        {{QStringLiteral("wr1_pb")}, QStringLiteral("wr1_studiesScrollArea"), QStringLiteral("wr1_studiesContent"), false, false},
        {{QStringLiteral("wr2_pb")}, QStringLiteral("wr2_studiesScrollArea"), QStringLiteral("wr2_studiesContent"), false, false},
        {{QStringLiteral("wr3_pb")}, QStringLiteral("wr3_studiesScrollArea"), QStringLiteral("wr3_studiesContent"), true, false},
        {{QStringLiteral("wr4_pb")}, QStringLiteral("wr4_studiesScrollArea"), QStringLiteral("wr4_studiesContent"), true, false},
        {{QStringLiteral("wr5_pb1_")}, QStringLiteral("wr5_Wood1_studiesScrollArea"), QStringLiteral("wr5_Wood1_studiesContent"), false, false},
        {{QStringLiteral("wr5_pb2_"), QStringLiteral("wr5_pb3_")}, QStringLiteral("wr5_studiesScrollArea"), QStringLiteral("wr5_studiesContent"), false, true},
        {{QStringLiteral("wr5_pb4_")}, QStringLiteral("wr5_steel1_studiesScrollArea"), QStringLiteral("wr5_steel1_studiesContent"), false, false},
        {{QStringLiteral("wr5_pb5_")}, QStringLiteral("wr5_steel2_studiesScrollArea"), QStringLiteral("wr5_steel2_studiesContent"), false, false},
        {{QStringLiteral("wr5_pb6_")}, QStringLiteral("wr5_steel3_studiesScrollArea"), QStringLiteral("wr5_steel3_studiesContent"), false, false},
    };
    return views;
}

// For example, "wr5_pb3_Plates" belongs to Wood through the prefix "wr5_pb3_", and "wr0_pb"
// matches every name that starts with it.
bool inSection(const SectionView &view, const QString &buttonName)
{
    return std::any_of(view.buttonPrefixes.cbegin(), view.buttonPrefixes.cend(),
                       [&buttonName](const QString &prefix) { return buttonName.startsWith(prefix); });
}

// Puts the scroll area right under the row, the widgets that followed the row after it and the
// section's trailing spacer last.
void moveUnderRow(QWidget *row, QWidget *area)
{
    // Does nothing when the row has no parent widget or that parent has no layout.
    QLayout *layout = row && row->parentWidget() ? row->parentWidget()->layout() : nullptr;
    if (!layout)
        return;
    QLayoutItem *spacer = nullptr;
    // Searching from the end takes out only the last spacer.
    for (int i = layout->count() - 1; i >= 0 && !spacer; --i) {
        if (layout->itemAt(i)->spacerItem())
            spacer = layout->takeAt(i);
    }
    // The area is removed before the row's index is taken. For example, [A, row, B, area, spacer]
    // becomes [A, row, B], the row is at index 1, B is taken off, and the result is [A, row, area,
    // B, spacer].
    layout->removeWidget(area);
    const int rowIndex = layout->indexOf(row);
    QList<QLayoutItem *> following;
    // If the row is not in this layout, nothing is taken off and the area simply goes to the end,
    // before the spacer.
    while (rowIndex >= 0 && layout->count() > rowIndex + 1)
        following.append(layout->takeAt(rowIndex + 1));
    layout->addWidget(area);
    for (QLayoutItem *item : qAsConst(following))
        layout->addItem(item);
    if (spacer)
        layout->addItem(spacer);
}

// An auto-exclusive button that is checked cannot be unchecked through setChecked. Exclusivity is
// switched off for the call and then put back as it was.
void uncheck(QAbstractButton *button)
{
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

} // namespace

void VantrelMainWindow::connectViewActions()
{
    using Slot = void (VantrelMainWindow::*)();
    // These slots are in Section order, so the index of a matching section selects its slot.
    static const Slot viewSlots[] = {
        &VantrelMainWindow::simpleElementsViewStudiesClick, &VantrelMainWindow::trussViewStudiesClick,
        &VantrelMainWindow::mobViewStudiesClick,            &VantrelMainWindow::tecto2DViewStudiesClick,
        &VantrelMainWindow::tecto3DViewStudiesClick,        &VantrelMainWindow::connectWood1ViewStudiesClick,
        &VantrelMainWindow::connectWoodViewStudiesClick,    &VantrelMainWindow::connectSteel1ViewStudiesClick,
        &VantrelMainWindow::connectSteel2ViewStudiesClick,  &VantrelMainWindow::connectSteel3ViewStudiesClick,
    };
    for (const ViewButton &view : viewButtons()) {
        auto *button = findChild<QPushButton *>(view.objectName);
        // A view button is connected to the slot of each section whose prefix its name starts
        // with. A button that is not found is skipped.
        for (int i = 0; button && i < sectionViews().size(); ++i) {
            if (inSection(sectionViews().at(i), view.objectName))
                connect(button, &QAbstractButton::clicked, this, viewSlots[i]);
        }
    }
    connect(ui->wr5_rb3_CopyPaste, &QAbstractButton::clicked, this, &VantrelMainWindow::eskolConnectSteelCopyClick);
    connect(ui->actionOpenEskol, &QAction::triggered, this, &VantrelMainWindow::openEskolClick);
    connect(ui->vantrelAbout, &QWidget::customContextMenuRequested, this, &VantrelMainWindow::showStudyMenu);
}

void VantrelMainWindow::simpleElementsViewStudiesClick() { showSectionStudies(Simple); }
void VantrelMainWindow::trussViewStudiesClick() { showSectionStudies(Truss); }
void VantrelMainWindow::mobViewStudiesClick() { showSectionStudies(Bracing); }
void VantrelMainWindow::tecto2DViewStudiesClick() { showSectionStudies(Frame2D); }
void VantrelMainWindow::tecto3DViewStudiesClick() { showSectionStudies(Frame3D); }
void VantrelMainWindow::connectWood1ViewStudiesClick() { showSectionStudies(WoodGash); }
void VantrelMainWindow::connectWoodViewStudiesClick() { showSectionStudies(Wood); }
void VantrelMainWindow::connectSteel1ViewStudiesClick() { showSectionStudies(Steel1); }
void VantrelMainWindow::connectSteel2ViewStudiesClick() { showSectionStudies(Steel2); }
void VantrelMainWindow::connectSteel3ViewStudiesClick() { showSectionStudies(Steel3); }

// Needs a QPushButton sender, a session, and the section's scroll area and contents found by name.
// Clicking a checked button again leaves the area hidden, because it is shown only in the button's
// new checked state.
void VantrelMainWindow::showSectionStudies(int section)
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button || !session)
        return;
    const SectionView &view = sectionViews().at(section);
    auto *area = findChild<QWidget *>(view.scrollArea);
    auto *contents = findChild<QWidget *>(view.contents);
    if (!area || !contents)
        return;
    // The two frame sections close their supports panel before their studies are shown.
    if (section == Frame2D) {
        uncheck(ui->wr3_Appuis_l0_button);
        setSectionOpen(ui->wr3_rb5_Appuis, ui->wr3_Appuis_l0_Title, ui->wr3_Appuis_l1_Contains, false);
    } else if (section == Frame3D) {
        uncheck(ui->wr4_Appuis_l0_button);
        setSectionOpen(ui->wr4_rb4_Appuis, ui->wr4_Appuis_l0_Title, ui->wr4_Appuis_l1_Contains, false);
    }
    const bool checked = button->isChecked();
    {
        // This action ends at the closing brace, before the area is touched. Its ending depends on
        // whether the button is now checked.
        const WindowAction action(this, checked ? WindowAction::Ending::Quiet : WindowAction::Ending::Ready);
        if (checked)
            showStatusMessage(CTranslate::instance()->clickOnStudy, ui->lbApiExplain, StatusInformation, this);
    }
    area->hide();
    // Only the view buttons of the same section are unchecked. Other sections keep their state.
    for (const ViewButton &other : viewButtons()) {
        auto *otherButton = findChild<QAbstractButton *>(other.objectName);
        if (otherButton && otherButton != button && inSection(view, other.objectName))
            uncheck(otherButton);
    }
    // For example, clicking Directs leaves Wood_2 as it is and collapses Wood_3 to its title's
    // height.
    if (section == Wood) {
        uncheck(ui->wr5_rb1_Entailles);
        setSectionOpen(ui->wr5_rb1_Wood_1, ui->wr5_rb1_Wood_1_l0_Title, ui->wr5_rb1_Wood_1_l1_Contains, false);
        if (button != ui->wr5_pb2_Directs)
            ui->wr5_rb1_Wood_2->setFixedHeight(ui->wr5_rb1_Wood_2_l0_Title->height());
        if (button != ui->wr5_pb3_Plates)
            ui->wr5_rb1_Wood_3->setFixedHeight(ui->wr5_rb1_Wood_3_l0_Title->height());
    }
    // Only the Wood section places its row at the grandparent. If the button has no parent, the
    // row is null and moveUnderRow does nothing.
    QWidget *row = view.rowIsGrandparent && button->parentWidget() ? button->parentWidget()->parentWidget()
                                                                  : button->parentWidget();
    moveUnderRow(row, area);
    // Sections without a pattern pass an empty one, so only Type_Study is used to filter.
    const QString pattern = view.withPattern ? button->property("Type_Study2").toString() : QString();
    updateStudiesScrollArea(contents, button->property("Type_Study").toString(), pattern);
    area->setVisible(checked);
}

void VantrelMainWindow::updateStudiesScrollArea(QWidget *contents, const QString &studyType)
{
    updateStudiesScrollArea(contents, studyType, QString());
}

// Rebuilds the list with one button per study matching the type and pattern, followed by an
// expanding spacer. The contents height is the scaled 2 plus one unit per button. The area's
// height is capped by its MaxHeight property.
void VantrelMainWindow::updateStudiesScrollArea(QWidget *contents, const QString &studyType, const QString &pattern)
{
    QLayout *layout = contents ? contents->layout() : nullptr;
    if (!layout)
        return;
    // The count is taken first and item 0 is always taken, so each item present at the start is
    // removed exactly once, along with its widget.
    for (int n = layout->count(); n > 0; --n) {
        QLayoutItem *item = layout->takeAt(0);
        delete item->widget();
        delete item;
    }
    const double unit = displayScaleFactor(18);
    const QString style = QStringLiteral("font: 8pt;min-height: ") + QString::number(unit, 'g', 6)
        + QStringLiteral("px;padding-left: 4px;border-left: 2px solid rgb(0,106,149);");
    int count = 0;
    for (const StudyEntry &entry : qAsConst(studies)) {
        if (!entry.matches(studyType, pattern))
            continue;
        auto *button = new QPushButton(studyShortName(entry.name), contents);
        button->setToolTip(entry.name);
        // The Uid property is what the hover highlight, the click handler and the study menu read
        // to find the study.
        button->setProperty("Uid", entry.uid);
        button->installEventFilter(this);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QAbstractButton::clicked, this, &VantrelMainWindow::displayEskolStudyClick);
        connect(button, &QWidget::customContextMenuRequested, this, &VantrelMainWindow::showStudyMenu);
        button->setStyleSheet(style);
        layout->addWidget(button);
        ++count;
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Fixed, QSizePolicy::Expanding));
    QWidget *viewport = contents->parentWidget();
    // The contents widget sits in the scroll area's viewport, so its grandparent is the area
    // itself.
    QWidget *area = viewport ? viewport->parentWidget() : nullptr;
    if (!area)
        return;
    // For example, with a scale of 1 and three studies, the height is 2 + 18 × 3 = 56.
    const int height = static_cast<int>(displayScaleFactor(2) + unit * count);
    contents->setFixedHeight(height);
    area->setFixedHeight(qMin(height, area->property("MaxHeight").toInt()));
}

// ---- Showing a study -----------------------------------------------------------------------------

void VantrelMainWindow::displayEskolStudyClick()
{
    // With no sender the key is empty, and viewStudy then finds type 0.
    const QString key = sender() ? sender()->property("Uid").toString() : QString();
    viewStudy(key, hostFactory ? hostFactory->getElementController()->getActiveElementIds() : nullptr);
}

void VantrelMainWindow::openEskolClick()
{
    // The action starts before anything reaches the session.
    const WindowAction action(this, WindowAction::Ending::Finish);
    // This opens the session's last study, or an empty key without a session.
    viewStudy(session ? session->lastStudyUId() : QString(),
              hostFactory ? hostFactory->getElementController()->getActiveElementIds() : nullptr);
}

void VantrelMainWindow::viewStudy(const QString &key, const ISyAPI3DElementIDList *elements)
{
    // The action starts before the window is disabled, which lets events in.
    WindowAction action(this, WindowAction::Ending::Finish);
    // The UId is set as the result up front, so the action reports it however the view ends.
    action.setResult(QString(), key);
    setUiEnabled(false);
    const int type = studyTypeOfUid(key, studies);
    // Connections are rebuilt from the program only when the session reports that it viewed the
    // study.
    if (session && session->viewStudy(key, type))
        updateConnectionsFromEskol(ui->wr5_l1_Contains1, elements, key);
}

int VantrelMainWindow::exportAttribute() const
{
    // Returns 0 without a configuration. removeExportKey treats a value of 0 or less as "no
    // attribute".
    return configuration ? configuration->exportIdAttribute() : 0;
}

void VantrelMainWindow::displayActiveElement(const QString &key, bool activation)
{
    if (key.isEmpty() || !hostFactory)
        return;
    // The search covers all elements, hidden ones included. When none carries the key, nothing is
    // refreshed.
    const ISyAPI3DElementIDList *found = elementsOfStudy(hostFactory, hostFactory->getElementController()->getAllElementIds(),
                                                         exportAttribute(), key);
    if (found->count() == 0)
        return;
    ISyAPI3DVisualizationController *view = hostFactory->getVisualizationController();
    if (activation)
        view->activateElements(found);
    else
        view->deactivateElements(found);
    view->refresh();
}

void VantrelMainWindow::displayMainStudyElement(const QString &key)
{
    if (key.isEmpty() || !hostFactory)
        return;
    // Unlike displayActiveElement, only visible elements are searched, and the matches are shown
    // rather than activated.
    const ISyAPI3DElementIDList *found = elementsOfStudy(
        hostFactory, hostFactory->getElementController()->getVisibleElementIds(), exportAttribute(), key);
    if (found->count() == 0)
        return;
    ISyAPI3DVisualizationController *view = hostFactory->getVisualizationController();
    view->showElements(found);
    view->refresh();
}

bool VantrelMainWindow::highlightStudyOnHover(QObject *object, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    // Only Enter and Leave events on objects with a Uid property are handled and reported as
    // consumed. Everything else returns false.
    if ((!enter && event->type() != QEvent::Leave) || !object->property("Uid").isValid())
        return false;
    const QString key = object->property("Uid").toString();
    if (enter)
        displayActiveElement(key, true);
    else if (!studyMenu || !studyMenu->isVisible())
        displayActiveElement(key, false);
    return true;
}

// ---- The study menu ------------------------------------------------------------------------------

void VantrelMainWindow::showStudyMenu(const QPoint &position)
{
    Q_UNUSED(position)
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button || !hostFactory)
        return;
    const QString key = button->property("Uid").toString();
    // Only the last menu is kept: the one before goes with the new one.
    delete studyMenu;
    studyMenu = new QMenu(this);
    studyMenu->setProperty("Uid", key);
    connect(studyMenu, &QMenu::aboutToHide, this, &VantrelMainWindow::doMenuAboutToHide);
    studyMenu->setStyleSheet(menuStyleSheet(displayScaleFactor(1)));

    // Copy, Delete and the element entries need at least one active element, as does Unlink.
    const bool active = hostFactory->getElementController()->getActiveElementIds()->count() > 0;
    const bool steel = isSteelConnectionType(studyTypeOfUid(key, studies));
    const CTranslate *texts = CTranslate::instance();
    // Each action carries the study's key as its data and a fixed object name.
    // doActionfromEskolStudy dispatches on that name.
    const auto add = [this, &key](const char *name, const QString &text) {
        QAction *action = studyMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setData(key);
        connect(action, &QAction::triggered, this, &VantrelMainWindow::doActionfromEskolStudy);
        return action;
    };
    add("menuStudyOpen", texts->menuOpenStudy);
    studyMenu->addSeparator();
    // For example, a steel study with active elements gets Open, Copy, Import, Delete, Activate,
    // Show, Hide, Link, Unlink and Delete study. A non-steel study with none active gets only
    // Open, Link and Delete study.
    if (steel && active)
        add("menuStudyCopy", texts->menuCopyAssembly);
    if (steel)
        add("menuStudyImport", texts->menuImportStudy);
    if (steel && active) {
        add("menuStudyDelete", texts->menuDeleteAssembly);
        studyMenu->addSeparator();
        add("menuStudyActivate", texts->menuActivateElements);
        add("menuStudyShow", texts->menuShowOnlyElements);
        add("menuStudyHide", texts->menuHideElements);
    }
    if (steel)
        studyMenu->addSeparator();
    add("menuStudyLink", texts->menuLinkStudy)->setEnabled(false);
    if (active)
        add("menuStudyUnlink", texts->menuUnlinkStudy);
    add("menuStudyDeleteEskol", texts->menuDeleteStudy);
    // The menu opens at the cursor, not at the position from the signal.
    NestedEvents::exec(*studyMenu, QCursor::pos());
}

QStringList VantrelMainWindow::connectionKeysOf(const ISyAPI3DElementIDList *elements) const
{
    // Returns distinct, non-empty keys in the order they first appear: for example, A, empty, A, B
    // gives [A, B]. The attribute number is 0 without a configuration.
    const int attribute = configuration ? configuration->connectAttribute() : 0;
    QStringList keys;
    QSet<QString> seen;
    for (int i = 0; elements && i < elements->count(); ++i) {
        // Members carry no connection key: only the parts name their connection.
        const QString key = elementAttribute(elements->at(i), attribute);
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            keys.append(key);
        }
    }
    return keys;
}

QStringList VantrelMainWindow::steelConnectionKeysOf(const QString &uid, const ISyAPI3DElementIDList *elements) const
{
    // Only a steel connection is stored as one the window rebuilds: the fasteners of a wood
    // joint carry its key too, yet its study is handled as one without connection.
    return isSteelConnectionType(studyTypeOfUid(uid, studies)) ? connectionKeysOf(elements) : QStringList();
}

SyElementId VantrelMainWindow::copySource(const ISyAPI3DElementIDList *elements) const
{
    // The joint members carry the study's key as well as the parts, in whatever order the host
    // lists them: the copy starts from a part.
    for (int i = 0; session && i < elements->count(); ++i) {
        if (session->isConnectionPart(elements->at(i)))
            return elements->at(i);
    }
    // Returns 0 for an empty list. The menu's copy branch calls this only when the list has
    // elements.
    return elements->count() > 0 ? elements->at(0) : 0;
}

// The export attribute holds ';'-separated keys. Every occurrence of the key is removed, and an
// element is rewritten only if something was removed: for example, "a;b;a" without "a" becomes
// "b", and an element carrying only the key is set to an empty string.
void VantrelMainWindow::removeExportKey(const ISyAPI3DElementIDList *elements, const QString &key)
{
    const int attribute = exportAttribute();
    if (!hostFactory || key.isEmpty() || attribute <= 0)
        return;
    ISyAPI3DAttributeController *attributes = hostFactory->getAttributeController();
    for (int i = 0; elements && i < elements->count(); ++i) {
        const SyElementId element = elements->at(i);
        QStringList keys = elementAttribute(element, attribute).split(QLatin1Char(';'));
        if (keys.removeAll(key) > 0) {
            attributes->setUserAttribute(hostFactory->toElementIdList(element), attribute,
                                         hostChars(keys.join(QLatin1Char(';'))));
        }
    }
}

void VantrelMainWindow::doActionfromEskolStudy()
{
    if (!hostFactory)
        return;
    ISyAPI3DElementController *elements = hostFactory->getElementController();
    ISyAPI3DVisualizationController *view = hostFactory->getVisualizationController();
    // What a delete or an unlink could not do is told as the action ends.
    WindowAction action(this, WindowAction::Ending::Quiet);
    // All active elements are deactivated first, so after the study's key is activated the active
    // list holds only that study's elements.
    view->deactivateElements(elements->getActiveElementIds());
    if (const auto *entry = qobject_cast<QAction *>(sender())) {
        const QString name = entry->objectName();
        const QString key = entry->data().toString();
        displayActiveElement(key, true);
        const ISyAPI3DElementIDList *studyElements = elements->getActiveElementIds();
        // The progress text takes the connections section's caption and the word "Connect".
        const QString progress = CTranslate::instance()->computationInProgress.arg(ui->wr5_l0_button->text(),
                                                                                   QStringLiteral("Connect"));
        if (name == QLatin1String("menuStudyCopy")) {
            ui->lbCalculEnCours->setText(progress);
            if (studyElements->count() > 0)
                copyConnection(ui->wr5_l1_Contains1, copySource(studyElements), key);
        } else if (name == QLatin1String("menuStudyOpen")) {
            viewStudy(key, studyElements);
        } else if (name == QLatin1String("menuStudyImport")) {
            ui->lbCalculEnCours->setText(progress);
            importConnectionStudy(ui->wr5_l1_Contains1, key, false);
        } else if (name == QLatin1String("menuStudyDelete")) {
            // Each distinct connection key found on the study's elements is deleted from the host.
            for (const QString &connection : connectionKeysOf(studyElements))
                deleteConnectionFromHost(connection);
        } else if (name == QLatin1String("menuStudyShow")) {
            view->hideElements(elements->getVisibleElementIds());
            view->showElements(studyElements);
        } else if (name == QLatin1String("menuStudyHide")) {
            view->hideElements(studyElements);
        } else if (name == QLatin1String("menuStudyUnlink") || name == QLatin1String("menuStudyDeleteEskol")) {
            // Unlink and Delete study share the detaching and the key removal. Delete study also
            // removes the study from the session, saves the project, and switches the action to a
            // Finish ending.
            const QStringList connections = steelConnectionKeysOf(key, studyElements);
            for (const QString &connection : connections)
                detachConnectionFromHost(studyElements, connection);
            // The study's key leaves every element, whatever UId a stored connection names.
            removeExportKey(studyElements, key);
            if (name == QLatin1String("menuStudyDeleteEskol") && session) {
                session->removeStudy(key);
                session->saveProject();
                action.endWith(WindowAction::Ending::Finish);
            }
        } else if (name != QLatin1String("menuStudyActivate") && name != QLatin1String("menuStudyLink")) {
            qCDebug(lcUi).noquote() << "study menu entry" << name << key;
        }
    }
    view->refresh();
}

void VantrelMainWindow::doMenuAboutToHide()
{
    // Undoes the hover highlight that highlightStudyOnHover left in place while the menu was open.
    if (studyMenu)
        displayActiveElement(studyMenu->property("Uid").toString(), false);
}
