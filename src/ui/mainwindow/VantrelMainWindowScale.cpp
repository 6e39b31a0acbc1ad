// The main window's display scale, fonts, panels at each show and its languages.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/VLLib_SoftwareManager.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/widgets/ApplicationFonts.h"
#include "foundation/widgets/TextRoom.h"
#include "geometry/DisplayScale.h"
#include "projectdata/DataProject.h"
#include "ui/mainwindow/PluginState.h"
#include "ui/mainwindow/ViewButtons.h"
#include "ui/mainwindow/WindowGeometry.h"
#include "ui/mainwindow/WindowAction.h"

#include <QActionGroup>
#include <QLayout>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>

#include <cmath>

namespace {

// The view buttons show only when the plugin library's file version is at least this one.
const QString kViewsVersion = QStringLiteral("2.8.0.0");
// The language code that means following the host: setLanguage stores it as a flag and takes the
// host's language.
const QString kFollowHost = QStringLiteral("sy");
// The menu bar never gets lower than this, however small the ratio.
constexpr int kMinimumMenuBarHeight = 21;
// The form's indent of the wood connections' panel, left of its rule.
constexpr int kWoodPanelIndent = 15;

// The panel, title and contents of every section and sub-panel, the wood rows' panels and titles.
const QStringList &sectionWidgetNames()
{
    // Built once; scaleFixedSizes looks each name up with findChild, and a name that finds nothing
    // gives a null that the scaling lambda skips.
    static const QStringList names = {
        QStringLiteral("wr00_Climatique"), QStringLiteral("wr00_l0_Title"), QStringLiteral("wr00_l1_Contains"),
        QStringLiteral("wr0_ElementSimple"), QStringLiteral("wr0_l0_Title"), QStringLiteral("wr0_l1_Contains"),
        QStringLiteral("wr1_Fermes"), QStringLiteral("wr1_l0_Title"), QStringLiteral("wr1_l1_Contains"),
        QStringLiteral("wr2_Mob"), QStringLiteral("wr2_l0_Title"), QStringLiteral("wr2_l1_Contains"),
        QStringLiteral("wr3_Structures2D"), QStringLiteral("wr3_l0_Title"), QStringLiteral("wr3_l1_Contains"),
        QStringLiteral("wr4_Structures3D"), QStringLiteral("wr4_l0_Title"), QStringLiteral("wr4_l1_Contains"),
        QStringLiteral("wr5_Assemblages"), QStringLiteral("wr5_l0_Title"), QStringLiteral("wr5_l1_Contains"),
        QStringLiteral("wr3_rb5_Appuis"), QStringLiteral("wr3_Appuis_l0_Title"), QStringLiteral("wr3_Appuis_l1_Contains"),
        QStringLiteral("wr4_rb4_Appuis"), QStringLiteral("wr4_Appuis_l0_Title"), QStringLiteral("wr4_Appuis_l1_Contains"),
        QStringLiteral("wr5_rb1_Wood"), QStringLiteral("wr5_Wood_l0_Title"), QStringLiteral("wr5_Wood_l1_Contains"),
        QStringLiteral("wr5_rb1_Wood_1"), QStringLiteral("wr5_rb1_Wood_1_l0_Title"),
        QStringLiteral("wr5_rb1_Wood_1_l1_Contains"), QStringLiteral("wr5_rb2_Steel"), QStringLiteral("wr5_Steel_l0_Title"),
        QStringLiteral("wr5_Steel_l1_Contains"), QStringLiteral("wr5_rb2_Steel_1"),
        QStringLiteral("wr5_rb2_Steel_1_l0_Title"), QStringLiteral("wr5_rb2_Steel_1_l1_Contains"),
        QStringLiteral("wr5_rb2_Steel_2"), QStringLiteral("wr5_rb2_Steel_2_l0_Title"),
        QStringLiteral("wr5_rb2_Steel_2_l1_Contains"), QStringLiteral("wr5_rb2_Steel_3"),
        QStringLiteral("wr5_rb2_Steel_3_l0_Title"), QStringLiteral("wr5_rb2_Steel_3_l1_Contains"),
        QStringLiteral("wr5_rb1_Wood_2"), QStringLiteral("wr5_rb1_Wood_2_l0_Title"), QStringLiteral("wr5_rb1_Wood_3"),
        QStringLiteral("wr5_rb1_Wood_3_l0_Title"),
        // Project-data buttons, tool buttons, support buttons and the bottom panels.
        QStringLiteral("wr00_rb1_Project"), QStringLiteral("wr00_rb2_Climatic"), QStringLiteral("wr00_rb3_Print"),
        QStringLiteral("wr3_rb4_Connexion"), QStringLiteral("wr4_rb3_Connexion"), QStringLiteral("wr5_rb3_CopyPaste"),
        QStringLiteral("wr3_Appuis_rb1_Art"), QStringLiteral("wr3_Appuis_rb2_RH"), QStringLiteral("wr3_Appuis_rb3_Enc"),
        QStringLiteral("wr4_Appuis_rb1_Art"), QStringLiteral("wr4_Appuis_rb2_RH"), QStringLiteral("wr4_Appuis_rb3_Enc"),
        QStringLiteral("w1_softwares"), QStringLiteral("vantrelAbout"),
        QStringLiteral("w3_calculencours"), QStringLiteral("w3_communication"), QStringLiteral("pbDeleteInit"),
        QStringLiteral("pbParam"),
    };
    return names;
}

// The study buttons of sections 1 to 6 and the row widgets that hold them.
const QRegularExpression &studyRowPattern()
{
    // Matches names such as "widget5_rb4_PoutrePoteau_Plates", "wr3_rb1_Standard" and
    // "wr5_pb4_PoutrePoteau"; a name that is not matched here or listed above is not scaled.
    static const QRegularExpression pattern(
        QStringLiteral("^(widget[0-5]_rb\\d_.*|wr[0-5]_rb\\d_(Chevron|Pannes|Arba|Aretier|Solives|Poteaux|Generique|DF|"
                       "FP|FA|FB|FL|FC|Paroi|Ossature|Verticale|Horizontale|X|Standard|Coques|Directs|Plates|"
                       "Gash_.*|PoutrePoteau_.*|PoutrePoutre_.*|PiedsPoteau_.*)|wr5_pb[456]_.*)$"));
    return pattern;
}

// The rows of the first five sections that hold a study's launcher, each named after its launcher.
const QRegularExpression &launcherRowPattern()
{
    // The capture drops "widget", so "widget2_rb1_Pannes" gives "2_rb1_Pannes" and its launcher
    // "wr2_rb1_Pannes"; section 5 is not matched.
    static const QRegularExpression pattern(QStringLiteral("^widget([0-4]_rb\\d_.*)$"));
    return pattern;
}

int truncated(double value)
{
    return static_cast<int>(value);
}

} // namespace

// ---- Display scale -------------------------------------------------------------------------------

void VantrelMainWindow::scaleFixedSizes(double ratio)
{
    // The status view and the window's width are scaled from their full sizes, whatever a low
    // screen left them.
    ui->w3_communication->setFixedHeight(statusViewHeight);
    // Called with zero before the window's size is scaled from its minimum.
    widenForSectionsScrollBar(0);
    // The ratio scales the current sizes, so calls compound: scaling 1.0 to 1.5 and then 1.5 to
    // 1.25 gives 1.5 * 0.8333 = 1.25 of the form's sizes.
    setFixedSize(minimumSize() * ratio);
    menuBar()->setFixedHeight(qMax(kMinimumMenuBarHeight, qRound(menuBar()->minimumHeight() * ratio)));
    // A widget that is both listed and matched by the pattern is scaled once, not by the ratio
    // squared.
    QSet<QWidget *> scaled;
    const auto scale = [&](QWidget *widget) {
        if (widget && !scaled.contains(widget)) {
            scaled.insert(widget);
            widget->setFixedSize(widget->minimumSize() * ratio);
        }
    };
    for (const QString &name : sectionWidgetNames())
        scale(findChild<QWidget *>(name));
    const QList<QWidget *> widgets = findChildren<QWidget *>(studyRowPattern());
    for (QWidget *widget : widgets)
        scale(widget);
    // Stored after scaling, so the next call starts from this height and not from what a low
    // screen left.
    statusViewHeight = ui->w3_communication->height();
    // The sections' tab widget is as high as its panel (wrapSectionsInScrollArea).
    ui->w1_Main->setFixedWidth(qRound(ui->w1_Main->minimumWidth() * ratio));

    // Icons are sized from 16 pixels at each call, not from their current size, so they do not
    // compound.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->wr3_rb4_Connexion),
                                    static_cast<QAbstractButton *>(ui->wr4_rb3_Connexion)})
        button->setIconSize(QSize(truncated(16 * ratio), truncated(16 * ratio)));
    // The copy-paste icon keeps its 16 by 15 shape.
    ui->wr5_rb3_CopyPaste->setIconSize(QSize(truncated(16 * ratio), truncated(15 * ratio)));

    const QVector<QWidget *> headers = {ui->w3_communication_L3, ui->wr00_l0_button, ui->wr0_l0_button,
                                        ui->wr1_l0_button,       ui->wr2_l0_button,  ui->wr3_l0_button,
                                        ui->wr4_l0_button,       ui->wr5_l0_button};
    for (QWidget *header : headers)
        header->setFixedHeight(truncated(header->minimumHeight() * ratio));
    for (QWidget *contents : {ui->wr00_l1_Contains, ui->wr0_l1_Contains, ui->wr1_l1_Contains, ui->wr2_l1_Contains,
                              ui->wr3_l1_Contains, ui->wr4_l1_Contains, ui->wr5_l1_Contains}) {
        if (contents->layout())
            contents->layout()->setContentsMargins(truncated(40 * ratio), 0, truncated(5 * ratio), 0);
    }
    for (QScrollArea *area : {ui->wr0_studiesScrollArea, ui->wr1_studiesScrollArea, ui->wr2_studiesScrollArea,
                              ui->wr3_studiesScrollArea, ui->wr4_studiesScrollArea, ui->wr5_steel1_studiesScrollArea,
                              ui->wr5_steel2_studiesScrollArea, ui->wr5_steel3_studiesScrollArea})
        area->setMaximumHeight(truncated(area->maximumHeight() * ratio));
}

void VantrelMainWindow::applyDisplayScale()
{
    const double factor = displayScaleFactor(1, true);
    // The ratio is taken against the scale applied last, so only the change is applied to sizes
    // already scaled.
    const double ratio = factor / appliedScale;
    ui->wr0_studiesScrollArea->hide();
    // The tolerance keeps rounding differences between equal factors from rescaling everything.
    if (std::fabs(ratio - 1.0) > 0.00001) {
        // Stored before scaling, so a nested call during scaling sees a ratio of one.
        appliedScale = factor;
        scaleFixedSizes(ratio);
        fitCornerButton();
    }
    // The property is written at every call, rescaled or not, so it always holds the current
    // maximum.
    for (const QString &name : studiesScrollAreaNames()) {
        if (QWidget *area = findChild<QWidget *>(name))
            area->setProperty("MaxHeight", area->maximumHeight());
    }
    // The texts are fitted after scaling, as growing to a text starts from the scaled minimum
    // widths.
    fitSteelGroupTitles();
    fitSectionsToTexts();
}

void VantrelMainWindow::fitSteelGroupTitles()
{
    fitOpenerBesideLauncher(ui->wr5_rb4_PoutrePoteau, ui->wr5_pb4_PoutrePoteau);
    fitOpenerBesideLauncher(ui->wr5_rb5_PoutrePoutre, ui->wr5_pb5_PoutrePoutre);
}

void VantrelMainWindow::fitSectionsToTexts()
{
    fitProjectDataButtonsToTexts();
    fitSectionHeadersToTexts();
    // The study rows of the first five sections, each in its section's column of rows.
    const QList<QWidget *> rows = findChildren<QWidget *>(launcherRowPattern());
    for (QWidget *row : rows) {
        // The launcher's name is rebuilt from the row's, e.g. row "widget0_rb2_Poteaux" gives
        // launcher "wr0_rb2_Poteaux".
        const QString name = QStringLiteral("wr") + launcherRowPattern().match(row->objectName()).captured(1);
        auto *launcher = findChild<QPushButton *>(name);
        // A row is widened only when the launcher is its direct child and the row has a panel to
        // measure room in.
        if (launcher && launcher->parentWidget() == row && row->parentWidget())
            widenRowTo(row, growLauncherToText(launcher), roomInPanel(row->parentWidget()));
    }
    fitWoodRowsToTexts();
}

// A title only grows; its section widens to at least the title, and the page is fitted to the
// widest section afterwards.
void VantrelMainWindow::fitSectionHeadersToTexts()
{
    for (QRadioButton *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                                 ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button}) {
        QWidget *title = header->parentWidget();
        QWidget *section = title->parentWidget();
        const int needed = growLauncherToText(header);
        if (title->minimumWidth() < needed) {
            title->setFixedWidth(needed);
            section->setFixedWidth(qMax(section->minimumWidth(), needed));
        }
    }
    fitSectionsPageToSections();
}

// Example: widest section 420, tab widget 500, tab bar 90, scroll-bar room 12 give a page of 398
// and a lack of 22. With a bar of 60 and w1_softwares at 600 the strip is 40, so only the tab
// widget widens by 22; a strip of 10 also widens the window and its panels by 12.
void VantrelMainWindow::fitSectionsPageToSections()
{
    int widest = 0;
    for (const QWidget *section : {ui->wr00_Climatique, ui->wr0_ElementSimple, ui->wr1_Fermes, ui->wr2_Mob,
                                   ui->wr3_Structures2D, ui->wr4_Structures3D, ui->wr5_Assemblages})
        widest = qMax(widest, section->minimumWidth());
    // The page beside the tab bar, as wide as the tab widget's style sheet draws its tabs, less the
    // sections' scroll bar where it shows.
    QTabBar *tabs = ui->w1_Main->tabBar();
    // Polished first, so the tab bar's size hint reflects the style sheet.
    ui->w1_Main->ensurePolished();
    tabs->ensurePolished();
    // Computed from minimum widths, so it reflects earlier fixes made by the header and button
    // passes.
    const int page = ui->w1_Main->minimumWidth() - tabs->sizeHint().width() - sectionsScrollBarRoom;
    const int lack = widest - page;
    if (lack <= 0)
        return;
    // The tab widget widens into the strip its panel leaves beside the VANTREL bar, and the window
    // with it by what the strip lacks: the bar is drawn over anything that reaches under it.
    const int bar = qMax(ui->w1_Right->minimumWidth(), ui->w1_Right->minimumSizeHint().width());
    const int strip = qMax(0, ui->w1_softwares->minimumWidth() - bar - ui->w1_Main->minimumWidth());
    const int wider = lack - qMin(lack, strip);
    if (wider > 0) {
        for (QWidget *widget : {static_cast<QWidget *>(this), ui->w1_softwares, ui->w3_communication,
                                ui->w3_calculencours})
            widget->setFixedWidth(widget->minimumWidth() + wider);
    }
    ui->w1_Main->setFixedWidth(ui->w1_Main->minimumWidth() + lack);
}

void VantrelMainWindow::fitProjectDataButtonsToTexts()
{
    int needed = 0;
    for (QPushButton *button : {ui->wr00_rb1_Project, ui->wr00_rb2_Climatic, ui->wr00_rb3_Print}) {
        growToText(button);
        // Each button grows to its text first; the widest sets how much room the column needs.
        needed = qMax(needed, button->minimumWidth());
    }
    // The buttons stand in one column beside the section's rule.
    const int lack = needed - roomInPanel(ui->wr00_l1_Contains1);
    if (lack <= 0)
        return;
    for (QWidget *part : {ui->wr00_l1_Contains, ui->wr00_Climatique})
        part->setFixedWidth(part->minimumWidth() + lack);
    // The climatic button's text follows the site's country, after the headers were fitted.
    fitSectionsPageToSections();
}

// The two wood launchers set the width the wood rows need; the rows are capped at the room beside
// the rule.
void VantrelMainWindow::fitWoodRowsToTexts()
{
    int needed = 0;
    for (QPushButton *launcher : {ui->wr5_rb2_Directs, ui->wr5_rb3_Plates})
        needed = qMax(needed, growLauncherToText(launcher));
    QLayout *panel = ui->wr5_Wood_l1_Contains->layout();
    if (!panel)
        return;
    const QMargins margins = panel->contentsMargins();
    // The width the rows may take beside the panel's rule without an indent.
    const int room = ui->wr5_Wood_l1_Contains->minimumWidth() - margins.right()
        - ui->wr5_Wood_l1_Contains0->minimumWidth() - panel->spacing();
    for (QWidget *row : {ui->wr5_rb1_Wood_2, ui->wr5_rb1_Wood_2_l0_Title, ui->wr5_rb1_Wood_3,
                         ui->wr5_rb1_Wood_3_l0_Title}) {
        if (row->minimumWidth() < needed)
            row->setFixedWidth(qMin(needed, room));
    }
    const int rows = qMax(ui->wr5_rb1_Wood_2->minimumWidth(), ui->wr5_rb1_Wood_3->minimumWidth());
    // What the rows leave becomes the left indent, at most kWoodPanelIndent: rows of 240 in 249
    // give an indent of 9, rows of 249 none.
    panel->setContentsMargins(qBound(0, room - rows, kWoodPanelIndent), margins.top(), margins.right(),
                              margins.bottom());
}

// The global scope is named so that the call goes to the free function and not back to this
// member.
void VantrelMainWindow::loadApplicationFonts()
{
    ::loadApplicationFonts();
}

// ---- Panels at each show -------------------------------------------------------------------------

void VantrelMainWindow::checkLastSectionHeader(const QString &last)
{
    // Each kind's place selects the header at the same place below, e.g. "Connect" the assemblies
    // header and "Beam" the simple-element header.
    static const QStringList kinds = {QStringLiteral("Connect"), QStringLiteral("Etecto3D"),
                                      QStringLiteral("Etecto2D"), QStringLiteral("Wall"),
                                      QStringLiteral("Truss"),   QStringLiteral("Beam")};
    const QVector<QAbstractButton *> headers = {ui->wr5_l0_button, ui->wr4_l0_button, ui->wr3_l0_button,
                                                ui->wr2_l0_button, ui->wr1_l0_button, ui->wr0_l0_button};
    const int kind = kinds.indexOf(last);
    // Without a session only the project-data header is checked; an unknown section with a session
    // checks nothing.
    if (session && kind >= 0)
        headers.at(kind)->setChecked(true);
    else if (last == QLatin1String("Nivalo") || !session)
        ui->wr00_l0_button->setChecked(true);
}

void VantrelMainWindow::initPanels()
{
    setWindowTitle(QStringLiteral("vantrel"));
    for (QWidget *tool : {static_cast<QWidget *>(ui->wr3_rb4_Connexion), static_cast<QWidget *>(ui->wr4_rb3_Connexion),
                          static_cast<QWidget *>(ui->wr5_rb3_CopyPaste)}) {
        tool->setEnabled(true);
        tool->setVisible(true);
    }
    // Without a configuration the version is not read and the view buttons stay hidden.
    const bool views = configuration
        && readFileVersion(configuration->pluginDllPath()) >= VersionNumber::parse(kViewsVersion);
    for (const ViewButton &view : viewButtons()) {
        if (QWidget *button = findChild<QWidget *>(view.objectName))
            button->setVisible(views);
    }
    // With the view buttons hidden, these rows take a fixed indent of 12.
    if (!views) {
        for (const char *row : {"widget5_rb1_Gash1_ArbaEntrait", "widget5_rb1_Gash2_CFArbaEntrait",
                                "widget5_rb1_Gash3_ArbaPoincon", "widget5_rb1_Gash4_CFPoincon",
                                "widget5_rb4_PoutrePoteau_Plates", "widget5_rb4_PoutrePoteau_Cleats",
                                "widget5_rb5_PoutrePoutre_Plates", "widget5_rb5_PoutrePoutre_Splices",
                                "widget5_rb5_PoutrePoutre_Cleats", "widget5_rb6_PiedsPoteau_Art",
                                "widget5_rb6_PiedsPoteau_Enc"}) {
            auto *widget = findChild<QWidget *>(QString::fromLatin1(row));
            if (widget && widget->layout())
                widget->layout()->setContentsMargins(12, 0, 0, 0);
        }
    }
    for (QWidget *header : {ui->wr00_l0_button, ui->wr0_l0_button, ui->wr1_l0_button, ui->wr2_l0_button,
                            ui->wr3_l0_button, ui->wr4_l0_button, ui->wr5_l0_button})
        header->setEnabled(true);
    checkLastSectionHeader(configuration ? configuration->lastSection() : QString());

    ui->actionInitEskol->setVisible(true);
    ui->actionInitVantrel->setVisible(true);
    ui->actionInitResult->setVisible(true);
    ui->menuTest->menuAction()->setVisible(configuration && configuration->menuTestVisible());
    ui->actionProjectData->setVisible(webRequestsEnabled);
    ui->cbBTL->hide();
    ui->cbXESKOL->hide();
    ui->lbCalculEnCours->clear();
    ui->lbAbort->clear();
    // Tabs 1 to 5 are disabled, bounded by the tab count, so a form with fewer tabs is not indexed
    // past its end.
    for (int tab = 1; tab <= 5 && tab < ui->w1_Main->count(); ++tab)
        ui->w1_Main->setTabEnabled(tab, false);

    // The group is parented to the window and makes the language actions exclusive.
    auto *languages = new QActionGroup(this);
    languages->setExclusive(true);
    for (QAction *action : {ui->actionGerman, ui->actionEnglish, ui->actionFrench, ui->actionItalian, ui->actionSylvor})
        languages->addAction(action);
    connect(languages, &QActionGroup::triggered, this, &VantrelMainWindow::btLanguageClick);
    if (configuration) {
        // A language is offered only when its translation is found; the host-following entry is
        // always enabled.
        ui->actionGerman->setEnabled(hasTranslation(QStringLiteral("Vantrel_de")));
        ui->actionFrench->setEnabled(hasTranslation(QStringLiteral("Vantrel_fr")));
        ui->actionItalian->setEnabled(hasTranslation(QStringLiteral("Vantrel_it")));
        ui->actionSylvor->setEnabled(true);
        updateLanguageMenu();
    }
    updateSectionsAccordion();
    setUiEnabled(true);
    // The menu action follows the button's state after setUiEnabled.
    ui->actionProjetEskol->setEnabled(ui->pbProjetEskol->isEnabled());
    // Runs after the menus and headers are set, so the widths fit the texts shown at the show.
    fitSectionsToTexts();
    // Of the wood connections only the fastener study starts from the window.
    for (QWidget *button : {static_cast<QWidget *>(ui->wr5_rb1_Entailles), static_cast<QWidget *>(ui->wr5_rb3_Plates),
                            static_cast<QWidget *>(ui->wr5_rb1_Gash_ArbaEntrait),
                            static_cast<QWidget *>(ui->wr5_rb1_Gash_CFArbaEntrait),
                            static_cast<QWidget *>(ui->wr5_rb1_Gash_ArbaPoincon),
                            static_cast<QWidget *>(ui->wr5_rb1_Gash_CFPoincon)})
        button->setEnabled(false);
}

// ---- Languages -----------------------------------------------------------------------------------

void VantrelMainWindow::btLanguageClick(QAction *triggeredAction)
{
    Q_UNUSED(triggeredAction)
    QString code = QStringLiteral("en");
    const QVector<QPair<QAction *, QString>> actions = {{ui->actionGerman, QStringLiteral("de")},
                                                        {ui->actionFrench, QStringLiteral("fr")},
                                                        {ui->actionItalian, QStringLiteral("it")},
                                                        {ui->actionSylvor, kFollowHost}};
    for (const auto &action : actions) {
        if (action.first->isChecked()) {
            code = action.second;
            break;
        }
    }
    setLanguage(code);
}

void VantrelMainWindow::setLanguage(const QString &code)
{
    if (!configuration)
        return;
    const bool follow = code == kFollowHost;
    // The follow flag is saved even when the language itself does not change below.
    configuration->setFollowHostLanguage(follow);
    const QString language = follow ? configuration->hostLanguage() : code;
    // An unchanged language returns here, before any translation or rescaling.
    if (language == configuration->language())
        return;
    const WindowAction action(this, WindowAction::Ending::Quiet);
    // Set before the translator is installed, so changeEvent does not take the LanguageChange that
    // follows for the host's own.
    ownLanguageChange = true;
    configuration->setLanguage(language);
    installTranslation(configuration->language(), translator);
    // The catalogue is released and fetched again, so its texts come from the new translation.
    CTranslate::release();
    catalogue = CTranslate::instance();
    if (session)
        session->refreshTranslations();
    // The software manager's form is given the product title and new language, with the remaining
    // three fields empty.
    if (softwareManager)
        softwareManager->setForm(productTitle, configuration->language(), QString(), QString(), QString());
    // The display scale is applied again so that the sections fit the new texts.
    applyDisplayScale();
    // The panels' new heights, fitted to the screen again, and their indicators at the new scale.
    if (isVisible()) {
        applyScaledStyleSheets();
        // Re-applies the enabled state the window already has, so the indicators take the new
        // style sheets.
        setUiEnabled(ui->w1_softwares->isEnabled());
    }
    updateLanguageMenu();
}

void VantrelMainWindow::updateLanguageMenu()
{
    if (!configuration)
        return;
    const bool follow = configuration->followHostLanguage();
    const QString language = configuration->language();
    // The host entry is checked only while following the host and enabled.
    ui->actionSylvor->setChecked(follow && ui->actionSylvor->isEnabled());
    const QVector<QPair<QAction *, QString>> actions = {{ui->actionGerman, QStringLiteral("de")},
                                                        {ui->actionFrench, QStringLiteral("fr")},
                                                        {ui->actionItalian, QStringLiteral("it")},
                                                        {ui->actionEnglish, QStringLiteral("en")}};
    for (const auto &action : actions)
        action.first->setChecked(language == action.second && !follow && action.first->isEnabled());
}

void VantrelMainWindow::changeEvent(QEvent *event)
{
    // A hidden window passes every event on to QMainWindow, language changes included.
    if (!isVisible() || (event->type() != QEvent::LocaleChange && event->type() != QEvent::LanguageChange)) {
        QMainWindow::changeEvent(event);
        return;
    }
    if (event->type() == QEvent::LocaleChange) {
        // Only the language part of the system locale is kept: "de_CH" gives "de".
        setLanguage(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
        return;
    }
    // A language change not started by this window, while following the host, takes the host's
    // language again.
    if (!ownLanguageChange && configuration && configuration->followHostLanguage()) {
        setLanguage(kFollowHost);
    } else if (translationChanged) {
        // Cleared first, so a LanguageChange sent while retranslating does not run this branch
        // twice.
        translationChanged = false;
        // The texts change as an action, whose end shows the ready message in the new language.
        const WindowAction action(this, WindowAction::Ending::Ready);
        ui->retranslateUi(this);
        fitSectionsToTexts();
        updateDynamicTexts();
        // Without project data the project file shows empty.
        showProjectFile(projectData() ? projectData()->getAnalysisProjectFile() : QString(), true);
        // Cleared only here, so a host language change is recognised again after the window's own
        // change has been shown.
        ownLanguageChange = false;
    }
}
