// The main window's life cycle on the simulated host and the analysis program served in process:
// the version gate at the first show, placement (on the screen once shown, and kept over a close
// and a reopen), the close sequence with its save question, the init-file and project buttons,
// the version message, and the session ended by the destructor.

#include "ui_VantrelMainWindow.h"

#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolInProcess.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/VersionNumber.h"
#include "foundation/vocabulary/CTranslate.h"
#include "projectdata/DataProject.h"
#include "support/DisplayScaleSetting.h"
#include "support/FileContent.h"
#include "support/MainWindowFixture.h"
#include "support/MessageBoxAnswers.h"
#include "support/PlainStudy.h"
#include "support/SceneBuilder.h"
#include "support/TestWindowManager.h"
#include "support/WidgetReach.h"
#include "support/WindowsSandbox.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "windows/ComRuntime.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

struct Fixture : MainWindowFixture
{
    explicit Fixture(const QString &version = QStringLiteral("6.3.1.0"), QWidget *parent = nullptr)
        : MainWindowFixture(options(version, parent))
    {
    }
    static Options options(const QString &version, QWidget *parent)
    {
        Options o;
        o.eskolVersion = version;
        o.parent = parent;
        return o;
    }
};

// The window position the user settings file holds, read as the next start reads it.
QPoint storedPosition(const Fixture &f)
{
    Configuration *configuration =
        Configuration::instance(f.scene.factory(), f.sandbox.path(QStringLiteral("Projects/House_Log.txt")));
    return QPoint(configuration->windowLeft(), configuration->windowTop());
}

// Placed and shown as the plug-in's entry point does.
void placeAndShow(Fixture &f)
{
    f.window->restoreWindowPosition(true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
}

} // namespace

class TestMainWindowLifeCycle : public QObject
{
    Q_OBJECT

private slots:
    void versionGate_data();
    void versionGate();
    void placement_data();
    void placement();
    void shownPlacementStaysOnTheScreen_data();
    void shownPlacementStaysOnTheScreen();
    void positionKeptOverCloseAndReopen();
    void positionKeptWhenTheWindowFillsTheScreenHeight();
    void closeSequence_data();
    void closeSequence();
    void initFileButtons_data();
    void initFileButtons();
    void projectButtonStates();
    void eskolVersionMessage_data();
    void eskolVersionMessage();
    void destructorEndsTheSession();
};

void TestMainWindowLifeCycle::versionGate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("opened");
    QTest::newRow("not installed") << QString() << false;
    QTest::newRow("6.0.6.9") << "6.0.6.9" << false;
    QTest::newRow("6.0.7.0") << "6.0.7.0" << true;
    QTest::newRow("6.3.1.0") << "6.3.1.0" << true;
}

void TestMainWindowLifeCycle::versionGate()
{
    QFETCH(QString, version);
    QFETCH(bool, opened);
    Fixture f(version);
    f.writeAnalysisProject();
    Configuration::instance()->setLastSection(QStringLiteral("Beam"));
    f.show();
    QVERIFY(f.window->projectData());
    QCOMPARE(f.window->eskolSession() != nullptr, opened);
    QCOMPARE(f.program->core().isSessionStarted(), opened);
    QCOMPARE(QFileInfo(f.program->core().project().file()) == QFileInfo(f.analysisProjectFile()), opened);
    // Loading opens the section last used; nothing loaded, nothing opens.
    QCOMPARE(f.ui()->wr0_l0_button->isChecked(), opened);
}

void TestMainWindowLifeCycle::placement_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("leftFromRightBound"); // saved left, from the last valid left; -1000 = never saved
    QTest::addColumn<QString>("placed");         // "as saved", "onto the screen" or "beside the parent"
    QTest::newRow("never saved") << true << -1000 << "beside the parent";
    QTest::newRow("on the right bound") << true << 0 << "as saved";
    // A corner on the screen stays the saved one; the window opens as near to it as fits.
    QTest::newRow("one beyond the right bound") << true << 1 << "onto the screen";
    // Its corner lies beyond the desktop's right edge.
    QTest::newRow("off the screen") << true << 1000 << "beside the parent";
    QTest::newRow("well inside") << true << -300 << "as saved";
    QTest::newRow("never saved, no parent") << false << -1000 << "beside the parent";
}

void TestMainWindowLifeCycle::placement()
{
    QFETCH(bool, withParent);
    QFETCH(int, leftFromRightBound);
    QFETCH(QString, placed);
    QWidget parent;
    parent.setGeometry(100, 50, 1200, 800);
    Fixture f(QStringLiteral("6.3.1.0"), withParent ? &parent : nullptr);
    Configuration *configuration = Configuration::instance();
    // Small enough for the offscreen desktop in both directions; a first placement gives it the
    // size it shows with (its panels fitted to the screen, wider while its sections scroll).
    f.window->setMinimumSize(0, 0);
    f.window->resize(200, 150);
    f.window->restoreWindowPosition(true);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const int lastLeft = desktop.right() - f.window->width();
    const bool saved = leftFromRightBound != -1000;
    const QPoint savedCorner(saved ? lastLeft + leftFromRightBound : -1, saved ? desktop.top() : -1);
    configuration->setWindowLeft(savedCorner.x());
    configuration->setWindowTop(savedCorner.y());

    f.window->restoreWindowPosition(true);

    const QPoint stored(configuration->windowLeft(), configuration->windowTop());
    if (placed == QLatin1String("as saved")) {
        QCOMPARE(f.window->geometry().topLeft(), savedCorner);
        QCOMPARE(stored, savedCorner);
    } else if (placed == QLatin1String("onto the screen")) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(f.window->frameGeometry()), qPrintable(offScreen(f.window.get())));
        QCOMPARE(f.window->frameGeometry().right(), screen.right());
        QCOMPARE(stored, savedCorner);
    } else {
        const QRect reference = withParent ? parent.geometry() : QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint beside(reference.left() + reference.width() - f.window->width() - 204, reference.top() + 112);
        QCOMPARE(f.window->geometry().topLeft(), beside);
        QCOMPARE(stored, beside);
    }
}

void TestMainWindowLifeCycle::shownPlacementStaysOnTheScreen_data()
{
    QTest::addColumn<bool>("savedOnTheRightBound");
    QTest::addColumn<bool>("atTheTop");
    // The place beside the right edge of a parent wider than the screen lies beyond the screen's.
    QTest::newRow("beside a wide parent") << false << false;
    // The saved corner is taken, but the frame around it would leave the screen.
    QTest::newRow("saved on the right bound") << true << true;
}

// Wherever the placement puts the window, once shown its frame lies within the screen's available
// area, moved no further than that.
void TestMainWindowLifeCycle::shownPlacementStaysOnTheScreen()
{
    QFETCH(bool, savedOnTheRightBound);
    QFETCH(bool, atTheTop);
    QWidget parent;
    parent.setGeometry(100, 50, 1200, 800);
    Fixture f(QStringLiteral("6.3.1.0"), &parent);
    f.writeAnalysisProject();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    Configuration::instance()->setWindowLeft(savedOnTheRightBound ? desktop.right() - f.window->width() : -1);
    Configuration::instance()->setWindowTop(savedOnTheRightBound ? desktop.top() : -1);

    placeAndShow(f);

    QTRY_VERIFY2(offScreen(f.window.get()).isEmpty(), qPrintable(offScreen(f.window.get())));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(f.window->frameGeometry().right(), screen.right());
    if (atTheTop)
        QCOMPARE(f.window->frameGeometry().top(), screen.top());
}

// The position stored at a close is the one the next window takes, and closing that one stores
// the same point again: the window does not creep by its frame at each restart.
void TestMainWindowLifeCycle::positionKeptOverCloseAndReopen()
{
    Fixture f;
    f.writeAnalysisProject();
    placeAndShow(f);
    // The client corner and the frame corner differ by the frame, or nothing here could tell them apart.
    QTRY_VERIFY(f.window->geometry().top() > f.window->frameGeometry().top());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Up at the screen's top edge, as high as the frame lets the window go.
    const QPoint placed(321, screen.top() + f.window->geometry().top() - f.window->frameGeometry().top());
    f.window->setGeometry(QRect(placed, f.window->size()));
    QTRY_COMPARE(f.window->geometry().topLeft(), placed);

    QVERIFY(f.window->close());
    f.window.reset();
    QVERIFY(QFile::exists(f.settingsFile()));
    const QPoint stored = storedPosition(f);
    QCOMPARE(stored, placed);

    // The next start, from the same settings file.
    f.createWindow();
    placeAndShow(f);
    QTRY_COMPARE(f.window->geometry().topLeft(), stored);
    QVERIFY(f.window->close());
    f.window.reset();
    QCOMPARE(storedPosition(f), stored);
}

// German at 1.25 the window fills the screen's height, frame included. Moved up to the screen's
// top edge, it opens there again after a close, and the next close stores the same corner. The
// window manager frames the window only once it is shown; until then the host window's frame
// stands for the tool window's.
void TestMainWindowLifeCycle::positionKeptWhenTheWindowFillsTheScreenHeight()
{
    const DisplayScaleSetting scale(120, QStringLiteral("de"));
    const TestWindowManager windowManager(QMargins(4, 24, 4, 4));
    QWidget host;
    host.setGeometry(100, 50, 600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    Fixture f(QStringLiteral("6.3.1.0"), &host);
    f.writeAnalysisProject();
    placeAndShow(f);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(windowManager.frameOf(f.window.get()).height(), screen.height());
    const QPoint placed(300, screen.top() + 24);
    f.window->setGeometry(QRect(placed, f.window->size()));
    QTRY_COMPARE(f.window->geometry().topLeft(), placed);
    QVERIFY(f.window->close());
    f.window.reset();
    QCOMPARE(storedPosition(f), placed);

    f.createWindow(&host);
    placeAndShow(f);
    QTRY_COMPARE(f.window->geometry().topLeft(), placed);
    QVERIFY(screen.contains(windowManager.frameOf(f.window.get())));
    QVERIFY(f.window->close());
    f.window.reset();
    QCOMPARE(storedPosition(f), placed);
}

void TestMainWindowLifeCycle::closeSequence_data()
{
    QTest::addColumn<bool>("uiEnabled");
    QTest::addColumn<bool>("withStudy");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("busy window") << false << true << 0 << false << false << false;
    QTest::newRow("no study") << true << false << 0 << false << true << false;
    QTest::newRow("Save") << true << true << int(QMessageBox::Save) << true << true << true;
    QTest::newRow("No") << true << true << int(QMessageBox::No) << true << true << false;
    QTest::newRow("Cancel") << true << true << int(QMessageBox::Cancel) << true << false << false;
}

void TestMainWindowLifeCycle::closeSequence()
{
    QFETCH(bool, uiEnabled);
    QFETCH(bool, withStudy);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Fixture f;
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.window->eskolSession());
    Configuration::instance()->setAutoSaveProject(false);
    if (withStudy)
        f.window->eskolSession()->keepStudy(std::make_unique<PlainStudy>(f.window->eskolSession(), 2, 1));
    f.window->setUiEnabled(uiEnabled);
    if (answer)
        f.boxes.click(answer);
    QFile::remove(f.settingsFile());
    const QDateTime old(QDate(2000, 1, 1), QTime(0, 0));
    {
        QFile project(f.analysisProjectFile());
        QVERIFY(project.open(QIODevice::ReadWrite) && project.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QSignalSpy closing(f.window.get(), &VantrelMainWindow::closePluggin);
    // Where the window's client area was left: what is stored, and what a restart restores.
    f.window->setGeometry(QRect(QPoint(321, 123), f.window->size()));

    QCOMPARE(f.window->close(), closed);

    QCOMPARE(f.boxes.asked().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.boxes.last().title, CTranslate::instance()->eskolCalculationProjectTitle);
        QCOMPARE(f.boxes.last().defaultButton, int(QMessageBox::Cancel));
    }
    QCOMPARE(closing.count(), closed ? 1 : 0);
    QCOMPARE(f.window->eskolSession() == nullptr, closed);
    QCOMPARE(f.program->core().isSessionStarted(), !closed);
    // The settings with the window's position are written by an accepted close only.
    QCOMPARE(QFile::exists(f.settingsFile()), closed);
    if (closed) {
        const QString settings = QString::fromLatin1(readFileContent(f.settingsFile()));
        QVERIFY2(settings.contains(QStringLiteral("<Key Name=\"Left\">321</Key>")), qPrintable(settings));
    }
    QCOMPARE(QFileInfo(f.analysisProjectFile()).lastModified() > old, saved);
}

void TestMainWindowLifeCycle::initFileButtons_data()
{
    QTest::addColumn<bool>("withInitFile");
    QTest::newRow("load combinations made by the plug-in") << false;
    QTest::newRow("an init file") << true;
}

void TestMainWindowLifeCycle::initFileButtons()
{
    QFETCH(bool, withInitFile);
    Fixture f;
    f.show();
    const QString init = f.sandbox.writeFile(QStringLiteral("Cases/Standard sets.xml"), "<Sets/>");
    f.window->projectData()->setLoadCase(withInitFile ? init : QString());
    f.window->showInitFile(f.window->projectData()->getLoadCase(), true);

    QCOMPARE(f.ui()->pbInitEskol->isVisibleTo(f.window.get()), withInitFile);
    QCOMPARE(f.ui()->pbDeleteInit->isVisibleTo(f.window.get()), withInitFile);
    const QString prefix = withInitFile ? QString() : CTranslate::instance()->eskolProjectLabel;
    QCOMPARE(f.ui()->pbProjetEskol->text(), prefix + QStringLiteral("House"));
    if (withInitFile) {
        QCOMPARE(f.ui()->pbInitEskol->text(), QStringLiteral("(Standard sets)   "));
        QVERIFY(f.ui()->pbInitEskol->toolTip().startsWith(init + QStringLiteral("<br>")));
    }
}

void TestMainWindowLifeCycle::projectButtonStates()
{
    Fixture f;
    f.writeAnalysisProject();
    f.show();
    EskolBoxProject *session = f.window->eskolSession();
    QVERIFY(session);
    const QString file = f.window->projectData()->getAnalysisProjectFile();
    const CTranslate *texts = CTranslate::instance();

    f.window->showProjectFile(file, true);
    QVERIFY(f.ui()->pbProjetEskol->styleSheet().contains(QStringLiteral("rgb(0,106,149)")));
    QCOMPARE(f.ui()->pbProjetEskol->toolTip(), file + QStringLiteral("<br>") + texts->tipChangeEskolProject);
    QCOMPARE(f.ui()->menuEskolProjet->title(), texts->projectNameLabel + QStringLiteral("House"));

    session->setProjectOpened(false);
    f.window->showProjectFile(file, true);
    QVERIFY(f.ui()->pbProjetEskol->styleSheet().contains(QStringLiteral("rgb(255, 128, 0)")));
    QVERIFY(f.ui()->pbProjetEskol->toolTip().startsWith(texts->eskolProjectDisconnected + QStringLiteral("<br>")));

    f.window->showProjectFile(QStringLiteral("Loading"), false);
    QCOMPARE(f.ui()->pbProjetEskol->text(), texts->eskolProjectLabel + QStringLiteral("Loading"));
    QVERIFY(f.ui()->pbProjetEskol->toolTip().isEmpty());
}

void TestMainWindowLifeCycle::eskolVersionMessage_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<bool>("paramEnabled");
    const CTranslate *texts = CTranslate::instance();
    QTest::newRow("missing") << "0.0.0.0" << QStringList{texts->eskolNotInstalled, texts->contactSylvorReseller}
                             << false;
    QTest::newRow("old") << "6.0.6.0"
                         << QStringList{texts->eskolVersionNotCompatible, QStringLiteral("%1%3 6.0.6%4%2"),
                                        QStringLiteral("%1 6.0.7.0%2"), texts->contactSylvorReseller}
                         << false;
    QTest::newRow("current") << "6.0.7.0" << QStringList() << true;
    CTranslate::release();
}

void TestMainWindowLifeCycle::eskolVersionMessage()
{
    QFETCH(QString, installed);
    QFETCH(QStringList, parts);
    QFETCH(bool, paramEnabled);
    Fixture f;
    f.ui()->pbParam->setEnabled(true);
    const QString text = f.window->eskolVersionMessage(VersionNumber::parse(installed));
    QCOMPARE(text.isEmpty(), parts.isEmpty());
    int from = 0;
    for (const QString &part : parts) {
        const int at = text.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in ") + text));
        from = at + part.size();
    }
    QCOMPARE(f.ui()->pbParam->isEnabled(), paramEnabled);
}

void TestMainWindowLifeCycle::destructorEndsTheSession()
{
    Fixture f;
    f.writeAnalysisProject();
    f.show();
    QVERIFY(f.program->core().isSessionStarted());
    f.window.reset();
    QVERIFY(!f.program->core().isSessionStarted());
}

QTEST_MAIN(TestMainWindowLifeCycle)
#include "tst_mainwindowlifecycle.moc"
