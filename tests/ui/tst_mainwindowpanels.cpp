// The main window's sections accordion, its dynamic texts, the display scale and the languages,
// on the simulated host with the analysis program served in process and the DPI override.

#include "support/GeneratedForms.h"
#include "ui_VantrelMainWindow.h"

#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "projectdata/DataProject.h"
#include "support/MainWindowFixture.h"
#include "support/TestLanguage.h"
#include "support/WidgetReach.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "ui/mainwindow/ViewButtons.h"
#include "windows/DisplayDpi.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Builds fixture options in which only the Eskol version is set; every other field keeps the
// default of a plain Options. The tests below pass an empty version for the rows that run without
// Eskol.
MainWindowFixture::Options withEskol(const QString &version)
{
    MainWindowFixture::Options options;
    options.eskolVersion = version;
    return options;
}

// A section is open when its contents show and its height holds them.
bool isOpen(QWidget *panel, QWidget *title, QWidget *contents)
{
    // Both conditions are needed: a closed section keeps its maximum height at its title's height
    // (see headerOpensItsSection), so contents that are merely shown do not count. For example,
    // with a title 30 high and contents 200 high, the section is open only at a maximum height of
    // 230.
    return !contents->isHidden() && panel->maximumHeight() == title->height() + contents->height();
}

// The indicator of a section header as its style draws it.
QSize indicatorSize(const QAbstractButton *header)
{
    // initFrom copies the header's state, font, palette and direction, so the style measures the
    // indicator as it would paint it at the window's current scale.
    QStyleOptionButton option;
    option.initFrom(header);
    // Only the size is kept; the position within the header does not matter for comparing scales.
    return header->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, header).size();
}

// The fixed sizes the form itself gives, before any scaling.
QSize formSize(const QString &name)
{
    // A bare QMainWindow with the generated form set up on it never goes through the window's
    // display scaling, so its minimum sizes are those written in the form.
    QMainWindow plain;
    Ui::VantrelMainWindowClass form;
    setUpForm(form, &plain);
    const auto *widget = plain.findChild<QWidget *>(name);
    // An unknown name yields an invalid QSize, which no scaled size can equal, so a misspelt name
    // fails the comparison.
    return widget ? widget->minimumSize() : QSize();
}

} // namespace

class TestMainWindowPanels : public QObject
{
    Q_OBJECT

private slots:
    // The DPI override outlives a test function, so it is cleared after each one to keep tests
    // that set it from leaking into the rest.
    void cleanup() { DisplayDpi::clearOverride(); }
    void currentSectionIndex_data();
    void currentSectionIndex();
    void headerWithoutSessionOpensNothing();
    void headerWithoutSessionStaysUnchecked_data();
    void headerWithoutSessionStaysUnchecked();
    void headerOpensItsSection();
    void gashOpenerKeepsTheGashPanelClosed();
    void connectionsNeedEskol63031_data();
    void connectionsNeedEskol63031();
    void climaticMap_data();
    void climaticMap();
    void manualActionFollowsTheFile();
    void scaleFollowsTheLanguage();
    void scaleAt144Dpi();
    void followsTheHostLanguage();
    void headerIndicatorsFollowTheHostLanguage();
    void cornerButtonWithinTheMenuBar_data();
    void cornerButtonWithinTheMenuBar();
    void messageBoxesKeepFramedButtons();
    void languageMenu_data();
    void languageMenu();
    void viewButtonsByOwnVersion_data();
    void viewButtonsByOwnVersion();
};

void TestMainWindowPanels::currentSectionIndex_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("index");
    // With no header checked the index is 0; the project-data header maps to 7 although it heads
    // the accordion.
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("project data") << "wr00_l0_button" << 7;
    QTest::newRow("simple elements") << "wr0_l0_button" << 1;
    QTest::newRow("trusses") << "wr1_l0_button" << 2;
    QTest::newRow("bracing") << "wr2_l0_button" << 3;
    QTest::newRow("2D") << "wr3_l0_button" << 4;
    QTest::newRow("3D") << "wr4_l0_button" << 5;
    QTest::newRow("connections") << "wr5_l0_button" << 6;
}

void TestMainWindowPanels::currentSectionIndex()
{
    QFETCH(QString, header);
    QFETCH(int, index);
    MainWindowFixture f;
    // The pattern takes wr00 and wr0 to wr9 followed directly by _l0_button, so nested headers
    // such as wr5_Wood_l0_button are left alone.
    for (auto *button : f.window->findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^wr0*\\d?_l0_button$")))) {
        // An auto-exclusive button that is checked ignores setChecked(false), so exclusivity is
        // switched off first; otherwise the "none" row could not uncheck everything.
        button->setAutoExclusive(false);
        button->setChecked(button->objectName() == header);
    }
    QCOMPARE(f.window->currentSectionIndex(), index);
}

void TestMainWindowPanels::headerWithoutSessionOpensNothing()
{
    // Without Eskol no session starts, so a header click must leave both the section's height and
    // its contents' visibility as they were.
    MainWindowFixture f(withEskol(QString()));
    f.show();
    QVERIFY(!f.window->eskolSession());
    const int before = f.ui()->wr3_Structures2D->maximumHeight();
    f.ui()->wr3_l0_button->click();
    QCOMPARE(f.ui()->wr3_Structures2D->maximumHeight(), before);
    QVERIFY(f.ui()->wr3_l1_Contains->isHidden());
}

void TestMainWindowPanels::headerWithoutSessionStaysUnchecked_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("eskolInstalled");
    // Each top-level study header gets two rows, twelve in all; the project-data header is left
    // out because it is the one expected to stay open.
    for (const char *header : {"wr0_l0_button", "wr1_l0_button", "wr2_l0_button", "wr3_l0_button", "wr4_l0_button",
                               "wr5_l0_button"}) {
        QTest::addRow("%s, no Eskol", header) << QString::fromLatin1(header) << false;
        QTest::addRow("%s, project still loading", header) << QString::fromLatin1(header) << true;
    }
}

// A header clicked before a session exists (no Eskol, or the shown window has not loaded the
// project yet) leaves the headers as the sections show: the project data's checked and open, the
// clicked one unchecked and closed. Once the project has loaded, a header opens its section.
void TestMainWindowPanels::headerWithoutSessionStaysUnchecked()
{
    QFETCH(QString, header);
    QFETCH(bool, eskolInstalled);
    MainWindowFixture f(eskolInstalled ? MainWindowFixture::Options() : withEskol(QString()));
    f.writeAnalysisProject();
    // Shown, with the project's loading still queued.
    f.window->show();
    QVERIFY(!f.window->eskolSession());
    auto *clicked = f.window->findChild<QAbstractButton *>(header);
    QVERIFY(clicked);
    // The header button sits in its title bar, which sits in the section; its contents widget is
    // named after the header's prefix, e.g. "wr3_l0_button" gives "wr3_l1_Contains".
    QWidget *title = clicked->parentWidget();
    QWidget *section = title->parentWidget();
    auto *contents = section->findChild<QWidget *>(header.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_l1_Contains"));
    QVERIFY(contents);
    clicked->click();
    QVERIFY(!clicked->isChecked());
    QVERIFY(!isOpen(section, title, contents));
    QVERIFY(f.ui()->wr00_l0_button->isChecked());
    QVERIFY(isOpen(f.ui()->wr00_Climatique, f.ui()->wr00_l0_Title, f.ui()->wr00_l1_Contains));
    if (!eskolInstalled)
        return;
    // The queued project loading runs from the event loop; the session has to exist before the
    // second click can open the section.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(f.window->eskolSession());
    clicked->click();
    QVERIFY(clicked->isChecked());
    QVERIFY(isOpen(section, title, contents));
}

void TestMainWindowPanels::headerOpensItsSection()
{
    MainWindowFixture f;
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.window->eskolSession());
    // Opening 2D closes every other section, including the project data that opened at the start,
    // and the current index follows as in the currentSectionIndex table.
    f.ui()->wr3_l0_button->click();
    QVERIFY(isOpen(f.ui()->wr3_Structures2D, f.ui()->wr3_l0_Title, f.ui()->wr3_l1_Contains));
    QVERIFY(!isOpen(f.ui()->wr0_ElementSimple, f.ui()->wr0_l0_Title, f.ui()->wr0_l1_Contains));
    QVERIFY(!isOpen(f.ui()->wr00_Climatique, f.ui()->wr00_l0_Title, f.ui()->wr00_l1_Contains));
    QCOMPARE(f.ui()->wr0_ElementSimple->maximumHeight(), f.ui()->wr0_l0_Title->height());
    QCOMPARE(f.window->currentSectionIndex(), 4);

    f.ui()->wr0_l0_button->click();
    QVERIFY(isOpen(f.ui()->wr0_ElementSimple, f.ui()->wr0_l0_Title, f.ui()->wr0_l1_Contains));
    QVERIFY(!isOpen(f.ui()->wr3_Structures2D, f.ui()->wr3_l0_Title, f.ui()->wr3_l1_Contains));
}

void TestMainWindowPanels::gashOpenerKeepsTheGashPanelClosed()
{
    MainWindowFixture f;
    f.writeAnalysisProject();
    f.show();
    // Connections, then its wood subsection, are opened first so that the gash radio button is
    // reachable; it is enabled by hand so that the click takes effect.
    f.ui()->wr5_l0_button->click();
    f.ui()->wr5_Wood_l0_button->click();
    f.ui()->wr5_rb1_Entailles->setEnabled(true);
    f.ui()->wr5_rb1_Entailles->click();
    QVERIFY(f.ui()->wr5_Wood_l0_button->isChecked());
    QVERIFY(isOpen(f.ui()->wr5_rb1_Wood, f.ui()->wr5_Wood_l0_Title, f.ui()->wr5_Wood_l1_Contains));
    // The gash panel stays folded to its title's height while the wood subsection around it stays
    // checked and open, and the steel subsection is not checked by the click.
    QVERIFY(f.ui()->wr5_rb1_Wood_1_l1_Contains->isHidden());
    QCOMPARE(f.ui()->wr5_rb1_Wood_1->maximumHeight(), f.ui()->wr5_rb1_Wood_1_l0_Title->height());
    QVERIFY(!f.ui()->wr5_Steel_l0_button->isChecked());
}

void TestMainWindowPanels::connectionsNeedEskol63031_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("warned");
    QTest::newRow("6.3.0.30") << "6.3.0.30" << true;
    QTest::newRow("6.3.0.31") << "6.3.0.31" << false;
}

void TestMainWindowPanels::connectionsNeedEskol63031()
{
    QFETCH(QString, version);
    QFETCH(bool, warned);
    MainWindowFixture f(withEskol(version));
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.window->eskolSession());
    f.ui()->wr5_l0_button->click();
    // The explanation is read once the connections header has been clicked, since the warning
    // belongs to that section.
    QCOMPARE(f.ui()->lbApiExplain->toPlainText().contains(QStringLiteral("Connection needs more recent version.")),
             warned);
}

void TestMainWindowPanels::climaticMap_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("customerCountry");
    QTest::addColumn<QString>("map");
    QTest::addColumn<bool>("sia");
    QTest::addColumn<QString>("code");
    const QString en = QStringLiteral("en");
    // The customer's country takes precedence over the project's: a Swiss customer gets the SIA
    // data and the Zone_S map even for a project in France. Luxembourg shares Belgium's map.
    QTest::newRow("France") << "France" << QString() << "Zone_F" << false << en;
    QTest::newRow("Belgium") << "Belgium" << QString() << "Zone_B" << false << en;
    QTest::newRow("Luxembourg") << "Luxembourg" << QString() << "Zone_B" << false << en;
    QTest::newRow("United Kingdom") << "United Kingdom" << QString() << "Zone_UK" << false << en;
    QTest::newRow("Switzerland") << "Switzerland" << QString() << "Zone_S" << true << en;
    QTest::newRow("Swiss customer in France") << "France" << "Switzerland" << "Zone_S" << true << en;
    // The longest of the texts: "Données climatiques SIA".
    QTest::newRow("Swiss customer, French") << "France" << "Switzerland" << "Zone_S" << true << "fr";
    QTest::newRow("French") << "France" << QString() << "Zone_F" << false << "fr";
}

void TestMainWindowPanels::climaticMap()
{
    QFETCH(QString, country);
    QFETCH(QString, customerCountry);
    QFETCH(QString, map);
    QFETCH(bool, sia);
    QFETCH(QString, code);
    TestLanguage language;
    // English needs no translation, so thanks to the short-circuit only the other codes are
    // installed, and each must install.
    QVERIFY(code == QLatin1String("en") || language.install(code));
    // No Eskol is needed, since only the project-data texts are checked.
    MainWindowFixture::Options options = withEskol(QString());
    options.customerCountry = customerCountry;
    MainWindowFixture f(options);
    Configuration::instance()->setLanguage(code);
    f.show();
    // The country changes after the window is shown, so the dynamic texts are refreshed explicitly
    // before they are read.
    f.window->projectData()->setProjectCountryName(country);
    f.window->updateDynamicTexts();
    const CTranslate *t = CTranslate::instance();
    QCOMPARE(f.ui()->wr00_rb2_Climatic->text(), sia ? t->climaticSiaData : t->climaticData);
    const QString tip = f.ui()->wr00_rb2_Climatic->toolTip();
    // The tooltip names the map image by its quoted resource path, e.g. ':/Map/Zone_F' for France.
    QVERIFY2(tip.contains(QStringLiteral("':/Map/") + map + QStringLiteral("'")), qPrintable(tip));
    QVERIFY(tip.contains(sia ? t->tipSiaZones : t->tipEurocodeZones));
    // The longer text of the SIA's data has the room of its ink, as the other has.
    const QString cut = textCut(f.ui()->wr00_rb2_Climatic);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Nor does a neighbour paint over it, or over any other text, in the window as drawn.
    const QStringList over = textsPaintedOver(f.window.get());
    QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("\n    "))));
}

void TestMainWindowPanels::manualActionFollowsTheFile()
{
    MainWindowFixture f(withEskol(QString()));
    f.show();
    // Before any manual file exists in the sandbox, the action stays hidden; writing the file
    // under the language folder and refreshing the texts makes it visible.
    QVERIFY(!f.ui()->actionManualPDF->isVisible());
    f.sandbox.writeFile(QStringLiteral("Profile/API.x64/Vantrel/Language/") + CTranslate::instance()->manualFileName,
                        "%PDF");
    f.window->updateDynamicTexts();
    QVERIFY(f.ui()->actionManualPDF->isVisible());
    // The news action does not follow the manual file and stays hidden.
    QVERIFY(!f.ui()->actionNews->isVisible());
}

void TestMainWindowPanels::scaleFollowsTheLanguage()
{
    // At 96 dpi French gives a scale of 1.0, so the minimum sizes read here equal the form's own.
    DisplayDpi::setOverride(96);
    MainWindowFixture f(withEskol(QString()));
    f.show();
    Configuration::instance()->setLanguage(QStringLiteral("fr"));
    f.window->applyDisplayScale();
    const QSize button = f.ui()->wr00_rb1_Project->minimumSize();
    const QSize study = f.ui()->wr0_rb1_Chevron->minimumSize();
    QCOMPARE(button, formSize(QStringLiteral("wr00_rb1_Project")));

    f.window->setLanguage(QStringLiteral("de"));
    const double german = f.window->displayScale();
    // German at 96 dpi scales by 1.3; QSize times a double rounds each side, so a 100 by 30 button
    // becomes 130 by 39.
    QVERIFY(qAbs(german - 1.3) < 1e-6);
    QCOMPARE(f.ui()->wr00_rb1_Project->maximumSize(), button * german);
    QCOMPARE(f.ui()->wr0_rb1_Chevron->maximumSize(), study * german);
    QVERIFY(f.window->menuBar()->height() >= 21);
    const QSize scaled = f.ui()->wr00_rb1_Project->maximumSize();
    // A second application at the same scale must not compound: the size stays at 1.3 times the
    // form's, not 1.69 times.
    f.window->applyDisplayScale();
    QCOMPARE(f.ui()->wr00_rb1_Project->maximumSize(), scaled);

    f.window->setLanguage(QStringLiteral("fr"));
    QVERIFY(qAbs(f.window->displayScale() - 1.0) < 1e-6);
    const QSize back = f.ui()->wr00_rb1_Project->maximumSize();
    // The way back to 1.0 goes through rounded sizes, so one pixel either way is allowed.
    QVERIFY(qAbs(back.width() - button.width()) <= 1 && qAbs(back.height() - button.height()) <= 1);
    // The scroll area's "MaxHeight" property has to track its maximum height after each rescale.
    QCOMPARE(f.ui()->wr0_studiesScrollArea->property("MaxHeight").toInt(),
             f.ui()->wr0_studiesScrollArea->maximumHeight());
}

void TestMainWindowPanels::scaleAt144Dpi()
{
    DisplayDpi::setOverride(144);
    MainWindowFixture::Options options = withEskol(QString());
    // The window is created only after French is set, so its construction already applies the 144
    // dpi scale of 1.5 rather than a later switch doing so.
    options.createWindow = false;
    MainWindowFixture f(options);
    Configuration::instance()->setLanguage(QStringLiteral("fr"));
    f.createWindow();
    QVERIFY(qAbs(f.window->displayScale() - 1.5) < 1e-6);
    QCOMPARE(f.ui()->wr00_rb1_Project->maximumSize(), formSize(QStringLiteral("wr00_rb1_Project")) * 1.5);
    QCOMPARE(f.ui()->w3_communication->maximumSize(), formSize(QStringLiteral("w3_communication")) * 1.5);
    QVERIFY(f.window->menuBar()->maximumHeight() >= 21);
}

// A switch of the host to German gives the section headers' indicators the size a German start
// gives them, as it does their heights.
void TestMainWindowPanels::headerIndicatorsFollowTheHostLanguage()
{
    DisplayDpi::setOverride(96);
    QSize german;
    {
        MainWindowFixture::Options options = withEskol(QString());
        options.createWindow = false;
        MainWindowFixture f(options);
        // The configuration is created on the sandbox's log path before any window exists, so the
        // German setting is there when the window starts.
        Configuration::instance(f.scene.factory(), f.sandbox.path(QStringLiteral("Projects/House_Log.txt")))
            ->setLanguage(QStringLiteral("de"));
        f.createWindow();
        f.show();
        german = indicatorSize(f.ui()->wr0_l0_button);
    }
    MainWindowFixture::Options options = withEskol(QString());
    options.hostLanguage = QStringLiteral("en_US");
    MainWindowFixture f(options);
    f.show();
    // Choosing "sy" makes the window follow the host language, which is en_US here (see
    // followsTheHostLanguage).
    f.window->setLanguage(QStringLiteral("sy"));
    QCoreApplication::processEvents();
    const QSize english = indicatorSize(f.ui()->wr0_l0_button);
    // Without this difference the final comparison would pass even if the language switch never
    // rescaled the indicators.
    QVERIFY2(english != german, "the scale differs between English and German");
    // The host's project language changes, and the LanguageChange event is what makes the window
    // read it again.
    f.scene.host().project().language = QStringLiteral("de_DE");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.window.get(), &change);
    QCoreApplication::processEvents();
    QCOMPARE(Configuration::instance()->language(), QStringLiteral("de"));
    for (QAbstractButton *header : {f.ui()->wr00_l0_button, f.ui()->wr0_l0_button, f.ui()->wr5_l0_button})
        QCOMPARE(indicatorSize(header), german);
}

// A message box over the window draws its buttons as the system does: framed, in the box's font,
// not as the window's own flat text buttons.
void TestMainWindowPanels::cornerButtonWithinTheMenuBar_data()
{
    // Each DPI gets two rows: both start in French, and the second then switches to German, which
    // scales the menu bar again.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("language");
    for (const int dpi : {96, 120, 144}) {
        QTest::addRow("%d dpi, French", dpi) << dpi << QStringLiteral("fr");
        QTest::addRow("%d dpi, French then German", dpi) << dpi << QStringLiteral("de");
    }
}

// The corner button, as a zoning service out of reach shows it, lies within the menu bar's right
// end and is as high as the bar, at every scale and after a switch to German has scaled the bar.
void TestMainWindowPanels::cornerButtonWithinTheMenuBar()
{
    QFETCH(int, dpi);
    QFETCH(QString, language);
    DisplayDpi::setOverride(dpi);
    MainWindowFixture::Options options = withEskol(QString());
    options.createWindow = false;
    MainWindowFixture f(options);
    Configuration::instance(f.scene.factory(), f.sandbox.path(QStringLiteral("Projects/House_Log.txt")))
        ->setLanguage(QStringLiteral("fr"));
    f.createWindow();
    f.show();
    f.window->setLanguage(language);
    // This status code, named for an unreachable zoning service, is what makes the window show its
    // project-data corner button.
    constexpr int kZoningServiceUnreachable = 3;
    f.window->refreshProjectErrorCity(kZoningServiceUnreachable);
    QCoreApplication::processEvents();
    const QPushButton *corner = f.window->projectDataCornerButton();
    const QMenuBar *bar = f.window->menuBar();
    QVERIFY(corner->isVisibleTo(f.window.get()));
    const QRect placed = corner->geometry();
    // On failure the message gives the button's geometry and the bar's size, so the overflow can
    // be measured.
    QVERIFY2(bar->rect().contains(placed),
             qPrintable(QStringLiteral("the corner button at %1,%2 %3x%4 leaves the menu bar of %5x%6")
                            .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                            .arg(bar->width()).arg(bar->height())));
    QCOMPARE(placed.height(), bar->height());
    // The bar spans the whole window width, so its right end is the window's right edge.
    QCOMPARE(bar->width(), f.window->width());
}

void TestMainWindowPanels::messageBoxesKeepFramedButtons()
{
    MainWindowFixture f(withEskol(QString()));
    f.show();
    // The box is parented to the window so that it is shown over it and picks up whatever the
    // window applies to its children.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tutorials"), QStringLiteral("No tutorial found."),
                    QMessageBox::Ok | QMessageBox::Cancel, f.window.get());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const QMessageBox::StandardButton which : {QMessageBox::Ok, QMessageBox::Cancel}) {
        auto *button = qobject_cast<QPushButton *>(box.button(which));
        QVERIFY(button);
        QCOMPARE(button->font().pointSize(), box.font().pointSize());
        QVERIFY(!button->isFlat());
        // A frame: the button's edge is drawn in another colour than its face.
        const QImage drawn = button->grab().toImage();
        const int middle = drawn.height() / 2;
        // The pixel at the left edge, halfway down, is compared with one near the top middle; a
        // flat button paints both in its face colour.
        QVERIFY2(drawn.pixelColor(0, middle) != drawn.pixelColor(drawn.width() / 2, 3),
                 qPrintable(button->text() + QStringLiteral(" is drawn without a frame")));
    }
    // The window's own text buttons stay flat, in the window's larger font.
    QCOMPARE(f.ui()->wr00_rb1_Project->font().pointSize(), 12);
}

void TestMainWindowPanels::followsTheHostLanguage()
{
    MainWindowFixture::Options options = withEskol(QString());
    options.hostLanguage = QStringLiteral("en_US");
    MainWindowFixture f(options);
    f.show();
    Configuration *configuration = Configuration::instance();
    // "sy" switches to following the host, so the stored language becomes the two-letter code
    // taken from the host's en_US.
    f.window->setLanguage(QStringLiteral("sy"));
    QCoreApplication::processEvents();
    QVERIFY(configuration->followHostLanguage());
    QCOMPARE(configuration->language(), QStringLiteral("en"));

    f.scene.host().project().language = QStringLiteral("de_DE");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.window.get(), &change);
    QCoreApplication::processEvents();
    QCOMPARE(configuration->language(), QStringLiteral("de"));
    // Following the host stays on after the switch to German, and its menu entry stays checked.
    QVERIFY(f.ui()->actionSylvor->isChecked());
}

void TestMainWindowPanels::languageMenu_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("checked");
    // Each code checks exactly one of the five language actions.
    QTest::newRow("de") << "de" << "actionGerman";
    QTest::newRow("fr") << "fr" << "actionFrench";
    QTest::newRow("it") << "it" << "actionItalian";
    QTest::newRow("en") << "en" << "actionEnglish";
    QTest::newRow("sy") << "sy" << "actionSylvor";
}

void TestMainWindowPanels::languageMenu()
{
    QFETCH(QString, code);
    QFETCH(QString, checked);
    MainWindowFixture f(withEskol(QString()));
    f.show();
    f.window->setLanguage(code);
    f.window->updateLanguageMenu();
    for (const char *name : {"actionGerman", "actionFrench", "actionItalian", "actionEnglish", "actionSylvor"}) {
        const auto *action = f.window->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(action);
        // Every action is checked, so a second checked entry fails as surely as a missing one.
        QCOMPARE(action->isChecked(), checked == QLatin1String(name));
    }
}

void TestMainWindowPanels::viewButtonsByOwnVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2.7.1.0") << "2.7.1.0" << false;
    QTest::newRow("2.8.0.0") << "2.8.0.0" << true;
}

void TestMainWindowPanels::viewButtonsByOwnVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, shown);
    MainWindowFixture::Options options = withEskol(QString());
    options.pluginVersion = version;
    MainWindowFixture f(options);
    f.show();
    // Each entry of viewButtons names a widget and the study type it carries; the property has to
    // match whether or not the buttons are shown.
    for (const ViewButton &view : viewButtons()) {
        const auto *button = f.window->findChild<QWidget *>(view.objectName);
        QVERIFY(button);
        QCOMPARE(!button->isHidden(), shown);
        QCOMPARE(button->property("Type_Study").toString(), view.studyType);
    }
    // Only some buttons carry a second study type: the Aretier button holds two types joined by a
    // bar, while the DF button has no such property at all.
    QCOMPARE(f.ui()->wr0_pb4_Aretier->property("Type_Study2").toString(), QStringLiteral("T_ARETIER|T_NOUE"));
    QVERIFY(!f.ui()->wr1_pb1_DF->property("Type_Study2").isValid());
}

QTEST_MAIN(TestMainWindowPanels)
#include "tst_mainwindowpanels.moc"
