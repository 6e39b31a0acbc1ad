// The main window as a new user meets it on the simulated host, with the analysis program served
// in process: what the host shows per section, the language followed from the start, the section
// restored, the application font, the studies list of a changed
// project, the study menu on a study without connection, and what the user is told when no
// support is found, the zoning service is out of reach, the program cannot be started or a study
// was created; the steel connections' title rows and the window on a small screen, at the display
// scales and in German.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskol/EskolBoxStudy.h"
#include "eskolapi/IBoxServer.h"
#include "eskolsim/SimEskolProject.h"
#include "foundation/services/Configuration.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "support/DisplayScaleSetting.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/SceneElementBuilder.h"
#include "support/TestLanguage.h"
#include "support/TestScreen.h"
#include "support/WidgetReach.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/ComRuntime.h"
#include "windows/DisplayDpi.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTcpServer>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

#include <functional>

namespace {

// A window in English whose zoning service is a local one that never answers, unless the test
// gives another address.
struct RunFixture : MainWindowFixture
{
    LoopbackHttpServer zoning;

    explicit RunFixture(const Options &options) : MainWindowFixture(options)
    {
        useSilentZoningService(zoning);
        FileDialogSeam::reset();
    }
    ~RunFixture() { FileDialogSeam::reset(); }
    static Options english(bool createWindow = true)
    {
        Options o;
        o.hostLanguage = QStringLiteral("en_US");
        o.pluginVersion = QStringLiteral("2.8.0.0");
        o.createWindow = createWindow;
        return o;
    }
    Configuration *settings() const { return Configuration::instance(); }
    QVector<SyElementId> visible() { return scene.host().visibleElementIds(); }
    QString status() const { return ui()->lbApiExplain->toPlainText(); }
};

bool isOpen(QWidget *panel, QWidget *title, QWidget *contents)
{
    return !contents->isHidden() && panel->maximumHeight() == title->height() + contents->height();
}

// The working copy that the program keeps of the open project, holding these studies.
void writeWorkingCopy(RunFixture &f, const QByteArray &studies)
{
    const QString path = f.program->core().workingCopy();
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<EskolProject Name=\"House\"><Project>" + studies + "</Project></EskolProject>");
}

MainWindowFixture::Options withPluginVersion(MainWindowFixture::Options options, const QString &version)
{
    options.pluginVersion = version;
    return options;
}

// The window of a test case in that language (English, or the language's translations installed)
// and at that display scale, shown after its placement as the plug-in's entry point does.
struct ScaledRun
{
    TestLanguage language;
    DisplayScaleSetting scale;
    RunFixture fixture;

    ScaledRun(int dpi, const QString &code, const QString &pluginVersion = QStringLiteral("2.8.0.0"))
        : language(code), scale(dpi, code), fixture(withPluginVersion(RunFixture::english(false), pluginVersion))
    {
        fixture.settings()->setLanguage(code);
        fixture.createWindow();
        fixture.writeAnalysisProject();
        fixture.window->restoreWindowPosition(true);
        fixture.show();
    }
    bool languageReady(const QString &code) const { return code == QLatin1String("en") || language.isLoaded(); }
};

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect geometryIn(const QWidget *widget, const QWidget *parent)
{
    return QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size());
}

// Empty when the button's text, plain and, where it can be pressed, bold, fits the width its style
// leaves for it.
QString launcherTextCut(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    QFont bold = button->font();
    bold.setBold(true);
    const int plain = button->fontMetrics().horizontalAdvance(button->text());
    const int needed = button->isEnabled() ? qMax(plain, QFontMetrics(bold).horizontalAdvance(button->text())) : plain;
    if (needed > room)
        return QStringLiteral("%1 leaves %2 px to its text \"%3\", which needs %4")
            .arg(button->objectName()).arg(room).arg(button->text()).arg(needed);
    return QString();
}

// The seven section headers, top to bottom, and the panels they open.
QVector<QPair<QAbstractButton *, QWidget *>> sections(const RunFixture &f)
{
    const Ui::VantrelMainWindowClass *ui = f.ui();
    return {{ui->wr00_l0_button, ui->wr00_Climatique}, {ui->wr0_l0_button, ui->wr0_ElementSimple},
            {ui->wr1_l0_button, ui->wr1_Fermes},       {ui->wr2_l0_button, ui->wr2_Mob},
            {ui->wr3_l0_button, ui->wr3_Structures2D}, {ui->wr4_l0_button, ui->wr4_Structures3D},
            {ui->wr5_l0_button, ui->wr5_Assemblages}};
}

// The rows of the tests on a low screen: the offscreen platform's 800 x 600 (an empty screen) and
// a 1366 x 768 one less its task bar.
void addLowScreenRows()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QRect>("screen");
    QTest::newRow("800 x 600, 1.0") << 96 << "en" << QRect();
    QTest::newRow("800 x 600, German 1.25") << 120 << "de" << QRect();
    QTest::newRow("1366 x 768, 1.25") << 120 << "en" << QRect(0, 0, 1366, 728);
    QTest::newRow("1366 x 768, German 1.5") << 144 << "de" << QRect(0, 0, 1366, 728);
}

const QByteArray kRafterStudy = "<Study Id=\"WStrRafter\" UId=\"WStrRafter_7_0\" Name=\"WStrRafter_7\"/>";

} // namespace

class TestMainWindowUserRun : public QObject
{
    Q_OBJECT

private slots:
    void sectionSwitchChangesWhatTheHostShows();
    void followsTheHostLanguageFromAnEnglishStart();
    void restoredSectionIsTheOneOpen();
    void applicationFontReachesEarlierWidgets();
    void studiesListFollowsAChangedProject();
    void unlinkOfAStudyWithoutConnection_data();
    void unlinkOfAStudyWithoutConnection();
    void menuOfAWoodFastenerStudy_data();
    void menuOfAWoodFastenerStudy();
    void noDefaultSupportIsNoUserStop();
    void unreachableZoningServiceIsNoRefusal();
    void programThatCannotStartIsReported();
    void createdStudyIsConfirmed();
    void steelTitleRowsKeepTheirButtonsApart_data();
    void steelTitleRowsKeepTheirButtonsApart();
    void woodButtonsShowTheirTexts_data();
    void woodButtonsShowTheirTexts();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();
    void windowStaysOnTheScreenWhenGermanIsChosen();
    void noScrollBarWhereTheSectionsFit_data();
    void noScrollBarWhereTheSectionsFit();
    void lowScreenSharesTheHeight_data();
    void lowScreenSharesTheHeight();
    void openedSectionIsScrolledIntoView_data();
    void openedSectionIsScrolledIntoView();
    void statusViewSpansTheWindow_data();
    void statusViewSpansTheWindow();
    void hostSwitchToGermanGivesTheGermanStartWidth();
};

void TestMainWindowUserRun::sectionSwitchChangesWhatTheHostShows()
{
    RunFixture f(RunFixture::english());
    const SyElementId rafter = f.scene.rafter().from(0, 0, 0).to(3000, 0, 0).section(100, 200).addId();
    const SyElementId support = f.scene.support().from(0, 0, -200).to(0, 0, 0).section(100, 100).addId();
    const SyElementId wall = f.scene.wall().from(0, 1000, 0).to(3000, 1000, 0).section(100, 2500).addId();
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.window->eskolSession());

    f.ui()->wr0_l0_button->click();
    QVector<SyElementId> shown = f.visible();
    QVERIFY(shown.contains(rafter));
    QVERIFY(!shown.contains(support));

    f.ui()->wr2_l0_button->click();
    shown = f.visible();
    QVERIFY(shown.contains(wall));
    QVERIFY(!shown.contains(rafter));
    QVERIFY(!shown.contains(support));
}

void TestMainWindowUserRun::followsTheHostLanguageFromAnEnglishStart()
{
    RunFixture f(RunFixture::english(false));
    f.settings()->setFollowHostLanguage(true);
    f.settings()->setLanguage(QStringLiteral("en"));
    f.createWindow();
    f.show();
    QCOMPARE(f.settings()->language(), QStringLiteral("en"));

    // The host switches to German by itself.
    f.scene.host().project().language = QStringLiteral("de_DE");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.window.get(), &change);
    QCOMPARE(f.settings()->language(), QStringLiteral("de"));
}

void TestMainWindowUserRun::restoredSectionIsTheOneOpen()
{
    RunFixture f(RunFixture::english());
    f.settings()->setLastSection(QStringLiteral("Etecto2D"));
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.window->eskolSession());
    QVERIFY(f.ui()->wr3_l0_button->isChecked());
    QVERIFY(isOpen(f.ui()->wr3_Structures2D, f.ui()->wr3_l0_Title, f.ui()->wr3_l1_Contains));
    QVERIFY(!isOpen(f.ui()->wr00_Climatique, f.ui()->wr00_l0_Title, f.ui()->wr00_l1_Contains));
    QVERIFY(f.ui()->wr00_l1_Contains->isHidden());
}

void TestMainWindowUserRun::applicationFontReachesEarlierWidgets()
{
    const QFont original = QApplication::font();
    QWidget hostWidget; // made before the window, as the host's own are
    {
        RunFixture f(RunFixture::english());
        QCOMPARE(QApplication::font().family(), QStringLiteral("Lato"));
        QCOMPARE(hostWidget.font().family(), QStringLiteral("Lato"));
    }
    QApplication::setFont(original);
}

void TestMainWindowUserRun::studiesListFollowsAChangedProject()
{
    RunFixture f(RunFixture::english(false));
    f.useProgramWorkingFolder();
    f.createWindow();
    f.writeAnalysisProject();
    f.show();
    writeWorkingCopy(f, kRafterStudy);
    f.window->reloadStudiesFromProject(QString());
    QCOMPARE(f.window->studyEntries().size(), 1);

    const QString other = f.sandbox.path(QStringLiteral("Projects/Other.eskol6"));
    SimEskolProject().save(other);
    FileDialogSeam::queueFileName(other);
    f.ui()->pbProjetEskol->click();
    QCOMPARE(QFileInfo(f.program->core().project().file()), QFileInfo(other));
    // The other project holds no study: nothing of the first one's list is left.
    QVERIFY(f.window->studyEntries().isEmpty());
}

void TestMainWindowUserRun::unlinkOfAStudyWithoutConnection_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("unlink") << "menuStudyUnlink";
    QTest::newRow("delete in the program") << "menuStudyDeleteEskol";
}

void TestMainWindowUserRun::unlinkOfAStudyWithoutConnection()
{
    QFETCH(QString, entry);
    RunFixture f(RunFixture::english(false));
    f.useProgramWorkingFolder();
    f.createWindow();
    f.writeAnalysisProject();
    f.show();
    writeWorkingCopy(f, kRafterStudy);
    f.window->reloadStudiesFromProject(QString());
    const QString key = QStringLiteral("WStrRafter_7_0");
    SceneElementBuilder builder = f.scene.rafter().from(0, 0, 0).to(3000, 0, 0).section(100, 200);
    builder.attribute(f.settings()->exportIdAttribute(), QStringLiteral("Y;") + key);
    const SyElementId rafter = builder.addId();
    f.scene.host().setActiveElements({rafter});
    f.openStudyMenu(key, [&entry](QMenu *menu) { MainWindowFixture::trigger(menu, entry); });
    QCOMPARE(f.scene.host().element(rafter)->userAttributes.value(f.settings()->exportIdAttribute()),
             QStringLiteral("Y"));
    QVERIFY2(!f.boxes.askedTexts().contains(CTranslate::instance()->assemblyUnknownDelete), qPrintable(f.boxes.askedTexts()));
}

void TestMainWindowUserRun::menuOfAWoodFastenerStudy_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("untagged"); // the study's UId leaves every element
    QTest::newRow("open") << "menuStudyOpen" << false;
    QTest::newRow("unlink") << "menuStudyUnlink" << true;
    QTest::newRow("delete in the program") << "menuStudyDeleteEskol" << true;
}

// A joint designed from the "Direct by organs" button, then its study menu as the user reaches
// it: the pointer over the study's button, a right click, the entry. The fasteners carry the
// joint's key, yet the study is no stored steel connection to rebuild: it is opened, unlinked or
// deleted as any other study, and unlinking takes its UId off every element.
void TestMainWindowUserRun::menuOfAWoodFastenerStudy()
{
    QFETCH(QString, entry);
    QFETCH(bool, untagged);
    RunFixture f(RunFixture::english(false));
    f.useProgramWorkingFolder();
    const SyElementId a = f.scene.beam().from(0, 0, 0).to(2000, 0, 0).section(100, 200).name("A").addId();
    const SyElementId b = f.scene.beam().from(500, 100, 0).to(1500, 100, 0).section(100, 200).name("B").addId();
    f.createWindow();
    f.writeAnalysisProject();
    f.show();
    f.scene.host().script().pick({a});
    f.scene.host().script().pick({b});
    f.ui()->wr5_l0_button->click();
    f.ui()->wr5_Wood_l0_button->click();
    QVERIFY(f.ui()->wr5_rb2_Directs->isEnabled());
    f.ui()->wr5_rb2_Directs->click();
    QCOMPARE(f.window->eskolSession()->studies().size(), 1);
    const QString key = f.window->eskolSession()->studies().constFirst()->uId();
    const int exportId = f.settings()->exportIdAttribute();
    const auto tagged = [&] {
        QVector<SyElementId> found;
        for (SyElementId id : f.scene.host().elementIds()) {
            if (f.scene.host().element(id)->userAttributes.value(exportId).split(QLatin1Char(';')).contains(key))
                found << id;
        }
        return found;
    };
    const int connect = f.settings()->connectAttribute();
    const QVector<SyElementId> designed = tagged();
    QCOMPARE(designed.size(), 4); // the fasteners, which carry the joint's key as well
    for (SyElementId fastener : designed)
        QVERIFY(!f.scene.host().element(fastener)->userAttributes.value(connect).isEmpty());
    f.window->reloadStudiesFromProject(QString());
    const int askedBefore = f.boxes.asked().size();

    f.window->updateStudiesScrollArea(f.ui()->wr5_studiesContent, QStringLiteral("WJntJuxt"));
    auto *button = qobject_cast<QPushButton *>(f.ui()->wr5_studiesContent->layout()->itemAt(0)->widget());
    QVERIFY(button);
    QCOMPARE(button->property("Uid").toString(), key);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    QTimer::singleShot(0, f.window.get(), [&f, &entry] {
        if (QMenu *menu = f.window->currentStudyMenu()) {
            MainWindowFixture::trigger(menu, entry);
            menu->close();
        }
    });
    emit button->customContextMenuRequested(QPoint());

    QStringList asked;
    for (int i = askedBefore; i < f.boxes.asked().size(); ++i)
        asked << f.boxes.asked().at(i).text;
    QVERIFY2(!asked.contains(CTranslate::instance()->assemblyUnknownDelete), qPrintable(asked.join(QLatin1Char('\n'))));
    QCOMPARE(tagged().isEmpty(), untagged);
    if (entry == QLatin1String("menuStudyDeleteEskol"))
        QVERIFY(!f.program->core().project().study(key));
}

void TestMainWindowUserRun::noDefaultSupportIsNoUserStop()
{
    RunFixture f(RunFixture::english());
    // A rafter alone in the model: nothing bears it.
    f.scene.rafter().id(7).from(0, 0, 0).to(3000, 0, 0).section(100, 200).material(QStringLiteral("C24")).add();
    f.writeAnalysisProject();
    f.show();
    f.ui()->wr0_l0_button->click();
    f.scene.host().script().pick({7});
    f.ui()->wr0_rb1_Chevron->click();
    const QString told = f.boxes.askedTexts() + f.status();
    QVERIFY2(f.boxes.askedTexts().contains(CTranslate::instance()->noDefaultSupport), qPrintable(told));
    QVERIFY2(!told.contains(CTranslate::instance()->exportStoppedByUser), qPrintable(told));
    QVERIFY(f.window->eskolSession()->studies().isEmpty());
}

void TestMainWindowUserRun::unreachableZoningServiceIsNoRefusal()
{
    RunFixture f(RunFixture::english(false));
    // A port nobody listens on: the connection is refused before any answer of the service.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    RunFixture::setZoningAddress(QStringLiteral("http://127.0.0.1:%1").arg(port));
    f.scene.host().project().latitude = 45.19;
    f.scene.host().project().longitude = 5.72;
    f.createWindow();
    f.writeAnalysisProject();
    f.show();
    const CTranslate *texts = CTranslate::instance();
    QPushButton *corner = f.window->projectDataCornerButton();
    QTRY_COMPARE_WITH_TIMEOUT(corner->toolTip(), texts->zoningServiceUnreachable, 20000);
    QCOMPARE(f.window->projectData()->getErrorMessage(), texts->zoningServiceUnreachable);
    QVERIFY(corner->isVisibleTo(f.window.get()));
}

void TestMainWindowUserRun::programThatCannotStartIsReported()
{
    RunFixture f(RunFixture::english(false));
    // The program is installed and registered, but its server cannot be started.
    f.program.reset();
    ComRuntime::registerLocalServer(boxServerProgId, QStringLiteral("{00000000-0000-0000-0000-000000000001}"), QString());
    f.createWindow();
    f.writeAnalysisProject();
    f.show();
    QStringList boxes;
    for (const MessageBoxSeam::Question &question : f.boxes.asked()) {
        if (question.text.startsWith(QLatin1String("Error in InitESKOL")))
            boxes << question.text;
    }
    // Once, however many calls the window tried.
    QCOMPARE(boxes, QStringList{QStringLiteral("Error in InitESKOL [0x80040154]")});
}

// The user presses "Rafter", picks the rafter "Chevron Sud" (7) and confirms its supports: the
// study is confirmed under the name the user knows it by, not its name in the program.
void TestMainWindowUserRun::createdStudyIsConfirmed()
{
    RunFixture f(RunFixture::english());
    f.scene.rafter().id(7).name(QStringLiteral("Chevron Sud")).from(0, 0, 0).to(3000, 0, 0).section(100, 200)
        .material(QStringLiteral("C24")).add();
    f.scene.beam().id(8).from(50, -200, -150).to(50, 200, -150).section(100, 100).add();
    f.scene.beam().id(9).from(2950, -200, -150).to(2950, 200, -150).section(100, 100).add();
    f.writeAnalysisProject();
    f.show();
    f.scene.host().script().pick({7});
    f.scene.host().script().pick({8, 9});
    f.ui()->wr0_l0_button->click();
    f.ui()->wr0_rb1_Chevron->click();
    QCOMPARE(f.window->eskolSession()->studies().size(), 1);
    QVERIFY(f.program->core().project().study(QStringLiteral("WStrRafter_7_0")));
    const QString shown = f.status();
    const QString confirmation = QStringLiteral("Study \"Chevron Sud (7)\" created in Eskol.");
    QVERIFY2(shown.startsWith(confirmation), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("WStrRafter_7_0")), qPrintable(shown));
    // The ready hint follows it.
    QVERIFY2(shown.indexOf(QStringLiteral("on the export of your choice.")) > confirmation.size(), qPrintable(shown));
}

void TestMainWindowUserRun::steelTitleRowsKeepTheirButtonsApart_data()
{
    addScaleRows();
}

// The opener of a steel group and the button that starts its study share one title row: neither
// covers the other, the opener's indicator shows whole and the button's text fits.
void TestMainWindowUserRun::steelTitleRowsKeepTheirButtonsApart()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    ScaledRun run(dpi, code);
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(f.window->eskolSession());
    f.ui()->wr5_l0_button->click();
    f.ui()->wr5_Steel_l0_button->click();
    const struct {
        QRadioButton *opener;
        QPushButton *launcher;
    } rows[] = {{f.ui()->wr5_rb4_PoutrePoteau, f.ui()->wr5_pb4_PoutrePoteau},
                {f.ui()->wr5_rb5_PoutrePoutre, f.ui()->wr5_pb5_PoutrePoutre}};
    for (const auto &row : rows) {
        QTRY_VERIFY(row.launcher->isVisible());
        const QWidget *title = row.opener->parentWidget();
        QCOMPARE(row.launcher->parentWidget(), title);
        const QRect opener = geometryIn(row.opener, title);
        const QRect launcher = geometryIn(row.launcher, title);
        QVERIFY2(!opener.intersects(launcher), qPrintable(QStringLiteral("%1 at %2 covers %3 at %4")
                                                              .arg(row.opener->objectName(), rectText(opener),
                                                                   row.launcher->objectName(), rectText(launcher))));
        QVERIFY2(title->rect().contains(launcher), qPrintable(row.launcher->objectName() + " leaves its row"));
        QStyleOptionButton option;
        option.initFrom(row.opener);
        const QRect indicator =
            row.opener->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, row.opener);
        QVERIFY2(row.opener->rect().contains(indicator), qPrintable(row.opener->objectName() + " cuts its indicator"));
        const QString cut = launcherTextCut(row.launcher);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

void TestMainWindowUserRun::woodButtonsShowTheirTexts_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("1.0") << 96;
    QTest::newRow("1.25") << 120;
    QTest::newRow("1.5") << 144;
}

// The wood connections' study buttons of the plug-in as it ships (its version hides the view
// buttons) show their French texts whole, within their rows and the sections' page. CTest runs the
// 1.25 and 1.5 rows once more with the fonts drawn at those rows' dpi (tests/CMakeLists.txt).
void TestMainWindowUserRun::woodButtonsShowTheirTexts()
{
    QFETCH(int, dpi);
    const QString code = QStringLiteral("fr");
    ScaledRun run(dpi, code, QStringLiteral("2.7.1.0"));
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(f.window->eskolSession());
    f.ui()->wr5_l0_button->click();
    f.ui()->wr5_Wood_l0_button->click();
    QCOMPARE(f.ui()->wr5_rb3_Plates->text(), QStringLiteral("Avec plaques Auxiliaires"));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    QVERIFY(area);
    for (QPushButton *button : {f.ui()->wr5_rb2_Directs, f.ui()->wr5_rb3_Plates}) {
        QTRY_VERIFY(button->isVisible());
        const QString cut = launcherTextCut(button);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QWidget *row = button->parentWidget();
        QVERIFY2(row->rect().contains(geometryIn(button, row)),
                 qPrintable(QStringLiteral("%1 at %2 leaves its row of %3")
                                .arg(button->objectName(), rectText(geometryIn(button, row)), rectText(row->rect()))));
        const QRect inPage = geometryIn(button, area->viewport());
        QVERIFY2(inPage.right() < area->viewport()->width(),
                 qPrintable(QStringLiteral("%1 at %2 runs past the sections' page, %3 px wide")
                                .arg(button->objectName(), rectText(inPage))
                                .arg(area->viewport()->width())));
    }
}

void TestMainWindowUserRun::windowStaysOnTheScreen_data()
{
    addScaleRows();
}

// However tall the scaled panels, the window lies within the screen's available area and every
// section header, the open section's buttons and the status view can be reached.
void TestMainWindowUserRun::windowStaysOnTheScreen()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    ScaledRun run(dpi, code);
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(f.window->eskolSession());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.ui()->wr5_l0_button->click();
    f.ui()->wr5_Steel_l0_button->click();
    f.ui()->wr5_rb5_PoutrePoutre->click();
    QTRY_VERIFY2(offScreen(f.window.get()).isEmpty(), qPrintable(offScreen(f.window.get())));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    QVERIFY(area);
    const QList<QWidget *> reachable = {f.ui()->wr00_l0_button, f.ui()->wr0_l0_button, f.ui()->wr1_l0_button,
                                        f.ui()->wr2_l0_button,  f.ui()->wr3_l0_button, f.ui()->wr4_l0_button,
                                        f.ui()->wr5_l0_button,  f.ui()->wr5_Wood_l0_button,
                                        f.ui()->wr5_Steel_l0_button, f.ui()->wr5_rb4_PoutrePoteau,
                                        f.ui()->wr5_rb6_PiedsPoteau, f.ui()->wr5_pb5_PoutrePoutre,
                                        f.ui()->wr5_rb5_PoutrePoutre_Plates, f.ui()->wr5_rb5_PoutrePoutre_Splices,
                                        f.ui()->wr5_rb5_PoutrePoutre_Cleats, f.ui()->wr5_rb3_CopyPaste};
    for (QWidget *widget : reachable) {
        const QString fault = unreachable(widget, area);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    for (QWidget *widget : {static_cast<QWidget *>(f.ui()->lbApiExplain), static_cast<QWidget *>(f.ui()->pbProjetEskol),
                            static_cast<QWidget *>(f.ui()->w3_communication)}) {
        const QString fault = cutOff(widget);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// The user switches an English window to German: the panels grow by 30 %, the window stays on
// the screen with every section header in reach.
void TestMainWindowUserRun::windowStaysOnTheScreenWhenGermanIsChosen()
{
    DisplayDpi::setOverride(96);
    RunFixture f(RunFixture::english(false));
    f.settings()->setLanguage(QStringLiteral("en"));
    f.createWindow();
    f.writeAnalysisProject();
    f.window->restoreWindowPosition(true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    f.window->setLanguage(QStringLiteral("de"));

    QVERIFY(qAbs(f.window->displayScale() - 1.3) < 1e-6);
    QTRY_VERIFY2(offScreen(f.window.get()).isEmpty(), qPrintable(offScreen(f.window.get())));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    for (QWidget *header : {f.ui()->wr00_l0_button, f.ui()->wr0_l0_button, f.ui()->wr1_l0_button,
                            f.ui()->wr2_l0_button, f.ui()->wr3_l0_button, f.ui()->wr4_l0_button,
                            f.ui()->wr5_l0_button}) {
        const QString fault = unreachable(header, area);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestMainWindowUserRun::noScrollBarWhereTheSectionsFit_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("code");
    QTest::newRow("1.0") << 96 << "en";
    QTest::newRow("1.25") << 120 << "en";
    QTest::newRow("German") << 96 << "de";
}

// On a 1920 x 1080 screen the whole panel fits at these scales: whichever section is open, the
// sections show no scroll bar, and they keep the width of their tab page.
void TestMainWindowUserRun::noScrollBarWhereTheSectionsFit()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    const TestScreen screen(QRect(0, 0, 1920, 1040));
    ScaledRun run(dpi, code);
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(f.window->eskolSession());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    QVERIFY(area);
    for (const auto &section : sections(f)) {
        section.first->click();
        QCoreApplication::processEvents();
        QVERIFY2(area->verticalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 open: the sections scroll by %2 px")
                                .arg(section.first->objectName())
                                .arg(area->verticalScrollBar()->maximum())));
        QVERIFY2(cutOff(section.second).isEmpty(), qPrintable(cutOff(section.second)));
    }
}

void TestMainWindowUserRun::lowScreenSharesTheHeight_data()
{
    addLowScreenRows();
}

// On a screen too low for the whole panel the sections and the status view give way alike, in
// proportion to their heights; the tab bar stays in view beside the sections and the status view
// keeps its buttons.
void TestMainWindowUserRun::lowScreenSharesTheHeight()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    QFETCH(QRect, screen);
    const TestScreen testScreen(screen);
    ScaledRun run(dpi, code);
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(f.window->eskolSession());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY2(offScreen(f.window.get()).isEmpty(), qPrintable(offScreen(f.window.get())));
    const int sectionsHeight = f.ui()->w1_softwares->height();
    const int statusHeight = f.ui()->w3_communication->height();
    // The form's sections panel is 510 px high and its status view 160 px.
    const double share = double(sectionsHeight) / (sectionsHeight + statusHeight);
    QVERIFY2(qAbs(share - 510.0 / 670.0) < 0.01,
             qPrintable(QStringLiteral("the sections have %1 px, the status view %2 px")
                            .arg(sectionsHeight)
                            .arg(statusHeight)));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    QVERIFY(area);
    area->verticalScrollBar()->setValue(0);
    QTabBar *tabBar = f.ui()->w1_Main->findChild<QTabBar *>();
    QVERIFY(tabBar);
    QVERIFY(!area->isAncestorOf(tabBar));
    QVERIFY2(cutOff(tabBar).isEmpty(), qPrintable(cutOff(tabBar)));
    for (QWidget *widget : {static_cast<QWidget *>(f.ui()->lbApiExplain), static_cast<QWidget *>(f.ui()->pbProjetEskol),
                            static_cast<QWidget *>(f.ui()->w3_communication_L3)}) {
        const QString fault = cutOff(widget);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestMainWindowUserRun::openedSectionIsScrolledIntoView_data()
{
    addLowScreenRows();
}

// Opening a section from the bottom up on a low screen brings it into view: its title whole, and
// the whole section where it fits the panel.
void TestMainWindowUserRun::openedSectionIsScrolledIntoView()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    QFETCH(QRect, screen);
    const TestScreen testScreen(screen);
    ScaledRun run(dpi, code);
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(f.window->eskolSession());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    QVERIFY(area);
    auto all = sections(f);
    std::reverse(all.begin(), all.end());
    for (const auto &section : all) {
        section.first->click();
        QCoreApplication::processEvents();
        const QWidget *title = section.first->parentWidget();
        QVERIFY2(cutOff(title).isEmpty(), qPrintable(cutOff(title)));
        if (section.second->height() <= area->viewport()->height())
            QVERIFY2(cutOff(section.second).isEmpty(), qPrintable(cutOff(section.second)));
    }
}

void TestMainWindowUserRun::statusViewSpansTheWindow_data()
{
    addLowScreenRows();
}

// While the sections scroll beside their slim bar, the status view below them still spans the
// window from edge to edge, as the sections' panel does.
void TestMainWindowUserRun::statusViewSpansTheWindow()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    QFETCH(QRect, screen);
    const TestScreen testScreen(screen);
    ScaledRun run(dpi, code);
    QVERIFY(run.languageReady(code));
    RunFixture &f = run.fixture;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *area = f.window->findChild<QScrollArea *>(QStringLiteral("w1_sectionsScrollArea"));
    QVERIFY(area);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    const int windowWidth = f.window->width();
    for (QWidget *panel : {f.ui()->w1_softwares, f.ui()->w3_communication}) {
        const QRect placed = geometryIn(panel, f.window.get());
        QVERIFY2(placed.left() == 0 && placed.width() == windowWidth,
                 qPrintable(QStringLiteral("%1 lies at %2 in a window %3 px wide")
                                .arg(panel->objectName(), rectText(placed))
                                .arg(windowWidth)));
    }
}

// A window that follows the host's language, started in English, and the host switching to German:
// on a screen where the German sections need no scroll bar the window is as wide as one started
// in German, and its panels span it.
void TestMainWindowUserRun::hostSwitchToGermanGivesTheGermanStartWidth()
{
    const TestScreen screen(QRect(0, 0, 1920, 1040));
    int germanStart = 0;
    {
        ScaledRun run(96, QStringLiteral("de"));
        QVERIFY(run.languageReady(QStringLiteral("de")));
        QVERIFY(QTest::qWaitForWindowExposed(run.fixture.window.get()));
        germanStart = run.fixture.window->width();
    }
    DisplayDpi::setOverride(96);
    RunFixture f(RunFixture::english(false));
    f.settings()->setFollowHostLanguage(true);
    f.settings()->setLanguage(QStringLiteral("en"));
    f.createWindow();
    f.writeAnalysisProject();
    f.window->restoreWindowPosition(true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    f.scene.host().project().language = QStringLiteral("de_DE");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.window.get(), &change);
    QCoreApplication::processEvents();
    QCOMPARE(f.settings()->language(), QStringLiteral("de"));
    QVERIFY(qAbs(f.window->displayScale() - 1.3) < 1e-6);
    QCOMPARE(f.window->width(), germanStart);
    for (QWidget *panel : {f.ui()->w1_softwares, f.ui()->w3_communication}) {
        const QRect placed = geometryIn(panel, f.window.get());
        QVERIFY2(placed.left() == 0 && placed.width() == f.window->width(),
                 qPrintable(QStringLiteral("%1 lies at %2 in a window %3 px wide")
                                .arg(panel->objectName(), rectText(placed))
                                .arg(f.window->width())));
    }
}

QTEST_MAIN(TestMainWindowUserRun)
#include "tst_mainwindowuserrun.moc"
