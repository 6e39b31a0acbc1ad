// The studies list read from the analysis program's working copy, the study views and the study
// menu, and the stored steel connections copied, deleted and detached, on the simulated host
// with the analysis program served in process and a plug-in module of version 2.8.0.0.

#include "ui_VantrelMainWindow.h"

#include "connections/EskolBoxStudyConnect.h"
#include "eskol/EskolBoxProject.h"
#include "eskolsim/SimEskolProject.h"
#include "eskol/StudyInfoRequests.h"
#include "foundation/host/ElementPicking.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/vocabulary/CTranslate.h"
#include "simhost/SimHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainWindowFixture.h"
#include "support/PerFunctionFixture.h"
#include "support/SceneElementBuilder.h"
#include "ui/mainwindow/ConnectionRebuildTable.h"
#include "ui/mainwindow/StudyElements.h"
#include "ui/mainwindow/VantrelMainWindow.h"
#include "ui/mainwindow/WorkingCopyStudies.h"
#include "windows/DisplayDpi.h"

#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include <memory>

namespace {

// What the test connection studies were asked to do, in order.
QStringList &connectionLog()
{
    // A function-local static shared by every fixture and test in the process. ViewsFixture clears
    // it on construction so each test reads only its own entries. Each entry reads "uid hostKey
    // mode Type". For example, a redo with an empty host key logs "SJntBEPC_1_0  redo SJntBEPC",
    // with two spaces.
    static QStringList log;
    return log;
}

// The answer of the next document applied, when not the usual one.
QString &connectionAnswer()
{
    // An empty value means the default answer. applyConnectionDocument takes the value out with
    // std::exchange, so a scripted answer affects only the next document applied and later ones
    // fall back to the default.
    static QString answer;
    return answer;
}

// A steel connection study that applies a document by logging it; its redo passes go on while
// the simulated user still has picks scripted.
class LoggedConnection : public EskolBoxStudyConnect
{
public:
    // The type code 28 is the same code the fixture registers for SJntBEPC in the window's rebuild
    // table. The version "6.0" matches the one standardRebuildTable expects from the standard
    // rows.
    LoggedConnection(EskolBoxProject *project, const QString &label)
        : EskolBoxStudyConnect(project, 28, 1, label, QStringLiteral("6.0"), QString(), QString()), m_project(project)
    {
    }
    // Each pass takes the members the user picks; a cancelled pick ends the passes.
    bool updateStudy(bool *cancelled) override
    {
        // Each pass consumes one scripted pick from the simulated host. A scripted cancelPick, or
        // a script with nothing left, reports the pick as cancelled.
        bool pickCancelled = false;
        promptSelectElements(m_project->hostFactory(), QString(), m_project->logView(), &pickCancelled, 1, 0, true, nullptr);
        *cancelled = pickCancelled;
        // Returning false together with a set cancelled flag is what ends the redo passes. With
        // one pick followed by one cancel, a study gets exactly one logged pass.
        return !pickCancelled;
    }
    QString applyConnectionDocument(XmlDocument &document, bool redo) override
    {
        // The line records the study's own uid, the host key it was bound to (empty for a study
        // not yet placed in the scene), the mode, and the Type attribute of the document's root
        // element.
        connectionLog() << QStringLiteral("%1 %2 %3 %4")
                               .arg(uId(), hostKey(), redo ? QStringLiteral("redo") : QStringLiteral("update"),
                                    document.documentElement().attribute(QStringLiteral("Type")));
        // A scripted answer wins over the default for one call only, because it is cleared as it
        // is returned.
        if (!connectionAnswer().isEmpty())
            return std::exchange(connectionAnswer(), QString());
        // By default a redo returns "REDO_ASS" and an update returns an empty string. The tests
        // that expect several passes rely on this default.
        return redo ? QStringLiteral("REDO_ASS") : QString();
    }
    QString readStudyXProperties(const QString &) override { return QString(); }
    // Its members are where the connection left them.
    bool restoreFromHost() override { return true; }
    bool isSteelConnection() const override { return true; }
    bool parseConnectionDocument(XmlDocument &, bool) override { return true; }

private:
    // Not owned. It is kept only to reach the host factory and log view on every pass.
    EskolBoxProject *m_project;
};

// The UId of the frame study in the nested-connection tests. Nested keys are built from it as
// "ETecto2D_1_0:J1".
const QString kPortal = QStringLiteral("ETecto2D_1_0");

struct ViewsFixture : MainWindowFixture
{
    // The loopback server lives as long as the fixture, so the window's zoning requests are
    // answered silently for the whole test.
    LoopbackHttpServer zoning;

    explicit ViewsFixture(const QString &pluginVersion = QStringLiteral("2.8.0.0"))
        : MainWindowFixture(options(pluginVersion))
    {
        // Both statics outlive any one fixture, so they are reset before the window can apply any
        // document.
        connectionLog().clear();
        connectionAnswer().clear();
        useSilentZoningService(zoning);
        useProgramWorkingFolder();
        writeAnalysisProject();
        show();
        // Registers SJntBEPC (type 28, with its group and kind buttons) with a factory of
        // LoggedConnection. Every study the window rebuilds for that type therefore logs its
        // documents instead of acting on them. The other connection types keep whatever the
        // window's table gives them.
        window->connectionRebuildTable().addRow(
            {QStringLiteral("SJntBEPC"), 28, QStringLiteral("wr5_rb4_PoutrePoteau"),
             QStringLiteral("wr5_rb4_PoutrePoteau_Plates"),
             [](EskolBoxProject *project, const QString &label) {
                 return std::make_unique<LoggedConnection>(project, label);
             }});
    }
    // Only the plug-in version differs from the fixture's default options.
    static Options options(const QString &version)
    {
        Options o;
        o.pluginVersion = version;
        return o;
    }
    // The attribute names used for export keys and connection keys are read from this singleton.
    // Elements built here and the window's lookups therefore agree on them.
    Configuration *settings() const { return Configuration::instance(); }
    // The program's working copy replaced by the text, then the list reloaded.
    void reload(const QByteArray &studies, const QString &uid = QString())
    {
        // QVERIFY returns from this void helper on failure, so a missing working-copy path stops
        // the test before the window reloads.
        const QString path = program->core().workingCopy();
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The studies text is wrapped in a minimal project. An empty byte array gives a project
        // with no studies, which menuEntries uses for its unknown-key row.
        file.write("<EskolProject Name=\"House\"><Project>" + studies + "</Project></EskolProject>");
        file.close();
        // The uid selects which frame study's nested connections the reload asks about.
        // nestedConnectionQuestion shows that kPortal leads to questions, while another uid or an
        // empty one leads to none.
        window->reloadStudiesFromProject(uid);
    }
    // One line per listed study, formatted "name|uid|subType|type", for example
    // "Valley|WStrRidge_1_0|T_NOUE|WStrRidge". An empty list gives an empty string.
    QString entries() const
    {
        QStringList lines;
        for (const StudyEntry &entry : window->studyEntries())
            lines << QStringList{entry.name, entry.uid, entry.subType, entry.type}.join(QLatin1Char('|'));
        return lines.join(QLatin1Char('\n'));
    }
    // A program study the plug-in can ask for its connection document ("outer:inner" for one
    // made inside a frame study).
    void programStudy(const QString &name, const QString &type)
    {
        SimEskolStudy study;
        // section(':', -1) keeps the last part, so "ETecto2D_1_0:J1" gives a study named J1, while
        // a name without a colon is kept whole.
        study.name = name.section(QLatin1Char(':'), -1);
        study.type = type;
        study.label = study.name;
        const QString outer = name.section(QLatin1Char(':'), 0, 0);
        // Without a colon the first section equals the whole name, and the study is added at the
        // top level of the program's project.
        if (outer == name) {
            program->core().project().putStudy(study);
            return;
        }
        // The frame study is created on demand as an ETecto2D. That recursive call has no colon,
        // so it ends at the top level.
        if (!program->core().project().study(outer))
            programStudy(outer, QStringLiteral("ETecto2D"));
        QVERIFY(program->core().addDetailStudy(outer, study));
    }
    SyElementId element(const QString &exportKeys, const QString &connection = QString())
    {
        // Every element is the same 1000-long beam with a 100 by 200 section. Only the attributes
        // distinguish one element from another.
        SceneElementBuilder builder = scene.beam().from(0, 0, 0).to(1000, 0, 0).section(100, 200);
        // The export attribute is always written, even as an empty string. Only the connection
        // attribute is optional.
        builder.attribute(settings()->exportIdAttribute(), exportKeys);
        if (!connection.isEmpty())
            builder.attribute(settings()->connectAttribute(), connection);
        return builder.addId();
    }
    void storeConnection(const QString &key, const QString &type, const QString &uid)
    {
        // The stored connection is three project entries under the key: "_File" holds the document
        // whose Type and Id the copy path reads, and "_Beam1"/"_Beam2" hold "0". A key with no
        // "_File" entry, such as K_3 in copyRefused, has no stored document.
        scene.host().project().data.insert(key + QStringLiteral("_File"),
                                           QStringLiteral("<VizarudAveRevir Type=\"%1\" Id=\"%2\"/>").arg(type, uid));
        scene.host().project().data.insert(key + QStringLiteral("_Beam1"), QStringLiteral("0"));
        scene.host().project().data.insert(key + QStringLiteral("_Beam2"), QStringLiteral("0"));
    }
    QPushButton *studyButton(QWidget *contents, int index) const
    {
        // The helper assumes the layout item at the index is a widget. It returns null if that
        // widget is not a button, and index 0 is the first study button.
        return qobject_cast<QPushButton *>(contents->layout()->itemAt(index)->widget());
    }
    QStringList buttonTexts(QWidget *contents) const
    {
        QStringList texts;
        // Only direct children of the content widget are counted, in child order, so the texts
        // follow the order in which the buttons were added.
        for (const QPushButton *button : contents->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
            texts << button->text();
        return texts;
    }
};

// Each action is written as its object name, with "(off)" added when disabled, and each separator
// as "-". This gives strings such as "menuStudyOpen - menuStudyLink(off)".
QString menuEntryNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-")
                                        : action->objectName() + (action->isEnabled() ? QString() : QStringLiteral("(off)")));
    return names.join(QLatin1Char(' '));
}

// A top-level steel study whose uid, SJntBEPC_1_0, is also the export key the menu tests give
// their elements.
const QByteArray kSteelStudy = "<Study Id=\"SJntBEPC\" UId=\"SJntBEPC_1_0\" Name=\"SJntBEPC_1\"/>";

} // namespace

class TestMainWindowViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs after every test function, so the DPI override set by scrollAreaHeight never reaches
    // later tests.
    void cleanup() { DisplayDpi::clearOverride(); }
    void cleanupTestCase();
    void studiesOfTheWorkingCopy_data();
    void studiesOfTheWorkingCopy();
    void shortNames_data();
    void shortNames();
    void exportKeys_data();
    void exportKeys();
    void scrollAreaHeight_data();
    void scrollAreaHeight();
    void ridgePatternListsOnlyItsSubType();
    void viewButtonShowsTheStudiesUnderItsRow();
    void hoverHighlightsTheStudy();
    void studyButtonShowsTheStudyInTheProgram_data();
    void studyButtonShowsTheStudyInTheProgram();
    void nestedConnectionQuestion_data();
    void nestedConnectionQuestion();
    void knownNestedConnectionIsUpdatedNotImported();
    void menuEntries_data();
    void menuEntries();
    void newMenuReleasesThePreviousOne();
    void menuShowHideAndActivate_data();
    void menuShowHideAndActivate();
    void menuDeletesEachConnectionOnce();
    void menuUnlinksAndRemovesTheProgramStudy();
    void copyTakesTheUIdOfTheExportAttribute_data();
    void copyTakesTheUIdOfTheExportAttribute();
    void copyRefused_data();
    void copyRefused();
    void connectionDocumentIsAskedAfresh();
    void abortedImportKeepsNoStudy();
    void standardRebuildTable_data();
    void standardRebuildTable();

private:
    // The window of the current test function, built for its first row and kept for the next
    // ones: for rows that only read it.
    ViewsFixture &sharedFixture();

    // Holds at most one fixture for the current test function so that data rows can share it.
    PerFunctionFixture<ViewsFixture> m_shared;
};

void TestMainWindowViews::init()
{
    // Runs before every row. It lets the holder keep its fixture while rows of the same function
    // follow and release it when the function changes.
    m_shared.keepForCurrentFunction();
}

void TestMainWindowViews::cleanupTestCase()
{
    // Releases the last kept window once every function has run.
    m_shared.reset();
}

ViewsFixture &TestMainWindowViews::sharedFixture()
{
    return m_shared.get();
}

void TestMainWindowViews::studiesOfTheWorkingCopy_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("2.8.0.0") << "2.8.0.0"
                             << "Rafter_1|WStrRafter_1_0||WStrRafter\n"
                                "Valley|WStrRidge_1_0|T_NOUE|WStrRidge\n"
                                "Joint (2D)|ETecto2D_1_0:SJntBEPC_1_0||SJntBEPC\n"
                                "Portal|ETecto2D_1_0|2DVerticalExpress|ETecto2D"
                             << QStringList{"wr0_pb1_Chevron", "wr0_pb4_Aretier", "wr3_pb1_Verticale",
                                            "wr5_pb4_PoutrePoteau_Plates"};
    // With the older plug-in, nothing is listed and no study button is enabled.
    QTest::newRow("2.7.1.0") << "2.7.1.0" << QString() << QStringList();
}

void TestMainWindowViews::studiesOfTheWorkingCopy()
{
    QFETCH(QString, version);
    QFETCH(QString, entries);
    QFETCH(QStringList, enabled);
    ViewsFixture f(version);
    f.reload("<Study Id=\"WStrRafter\" UId=\"WStrRafter_1_0\" Name=\"rafter_1\">"
             "<DetailStudies><Study Id=\"SJntBEPC\" UId=\"X\" Name=\"x\"/></DetailStudies></Study>"
             "<Note Id=\"WStrPurlin\" UId=\"N\" Name=\"n\"/>"
             "<Study Id=\"GHSnowWindSeism\" UId=\"GH\" Name=\"gh\"/>"
             "<Study Id=\"WStrRidge\" UId=\"WStrRidge_1_0\" Name=\"Valley\">T_NOUE</Study>"
             "<Study Id=\"ETecto2D\" UId=\"ETecto2D_1_0\" Name=\"portal\"><DetailStudies>"
             "<Study Id=\"SJntBEPC\" UId=\"SJntBEPC_1_0\" Name=\"joint\"/><Other Id=\"SJntFEP\"/>"
             "</DetailStudies>2DVerticalExpress</Study>");
    QCOMPARE(f.entries(), entries);
    QStringList enabledButtons;
    // Only buttons carrying the Type_Study property are study-type buttons. Those not
    // force-disabled are collected and sorted, so the comparison does not depend on widget order.
    for (const QPushButton *button : f.window->findChildren<QPushButton *>()) {
        if (button->property("Type_Study").isValid() && !button->testAttribute(Qt::WA_ForceDisabled))
            enabledButtons << button->objectName();
    }
    enabledButtons.sort();
    QCOMPARE(enabledButtons, enabled);
    // Reading the working copy must not open any message box.
    QVERIFY(f.boxes.asked().isEmpty());
}

void TestMainWindowViews::shortNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    // Names starting with the connection prefix keep what follows the first underscore:
    // "SJntBEPC_1_2" gives "1_2", and a name without an underscore gives an empty string.
    QTest::newRow("connection") << "SJntBEPC_12" << "12";
    QTest::newRow("connection with two parts") << "SJntBEPC_1_2" << "1_2";
    QTest::newRow("connection without number") << "SJntFEP" << "";
    // Other names lose a trailing "_number" and a bracketed suffix, so "Joint_2 (2D)" gives
    // "Joint".
    QTest::newRow("numbered") << "Rafter_1" << "Rafter";
    QTest::newRow("bracketed") << "Wall (3)" << "Wall";
    QTest::newRow("nested") << "Joint_2 (2D)" << "Joint";
    QTest::newRow("plain") << "Portal" << "Portal";
}

void TestMainWindowViews::shortNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QCOMPARE(studyShortName(name), shortName);
}

void TestMainWindowViews::exportKeys_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    // The attribute is a ';'-separated list matched item by item. "A:B" is one whole key, so "B"
    // does not match, "AB" does not contain "A", and a trailing ';' adds only an empty item.
    QTest::newRow("first key") << "A;A:B" << "A" << true;
    QTest::newRow("nested key") << "A;A:B" << "A:B" << true;
    QTest::newRow("part of a key") << "A;A:B" << "B" << false;
    QTest::newRow("prefix") << "AB" << "A" << false;
    QTest::newRow("trailing separator") << "A;" << "A" << true;
    QTest::newRow("empty attribute") << "" << "A" << false;
}

void TestMainWindowViews::exportKeys()
{
    QFETCH(QString, attribute);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QCOMPARE(exportKeysContain(attribute, key), found);
}

void TestMainWindowViews::scrollAreaHeight_data()
{
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("areaHeight");
    // The three rafter studies fill a content widget 56 pixels high at 96 DPI. The scroll area
    // takes the smaller of 56 and MaxHeight: 100 gives 56 and 40 gives 40.
    QTest::newRow("room for all") << 100 << 56;
    QTest::newRow("limited") << 40 << 40;
}

void TestMainWindowViews::scrollAreaHeight()
{
    QFETCH(int, maxHeight);
    QFETCH(int, areaHeight);
    // Fixing the DPI makes the pixel heights independent of the screen the test runs on.
    DisplayDpi::setOverride(96);
    ViewsFixture f;
    f.reload("<Study Id=\"WStrRafter\" UId=\"R1\" Name=\"Rafter_1\"/><Study Id=\"WStrRafter\" UId=\"R2\" Name=\"Rafter_2\"/>"
             "<Study Id=\"WStrPurlin\" UId=\"P1\" Name=\"Purlin\"/><Study Id=\"WStrRafter\" UId=\"R3\" Name=\"Rafter_3\"/>");
    // updateStudiesScrollArea reads this dynamic property as the upper limit for the area's
    // height.
    f.ui()->wr0_studiesScrollArea->setProperty("MaxHeight", maxHeight);
    f.window->updateStudiesScrollArea(f.ui()->wr0_studiesContent, QStringLiteral("WStrRafter"));
    QCOMPARE(f.ui()->wr0_studiesContent->height(), 56);
    QCOMPARE(f.ui()->wr0_studiesScrollArea->height(), areaHeight);
    QPushButton *first = f.studyButton(f.ui()->wr0_studiesContent, 0);
    // Each button keeps the full study name as its tool tip and the study uid in its "Uid"
    // property. The button text is the short name.
    QCOMPARE(first->toolTip(), QStringLiteral("Rafter_1"));
    QCOMPARE(first->property("Uid").toString(), QStringLiteral("R1"));
    // A second fill replaces the buttons.
    f.window->updateStudiesScrollArea(f.ui()->wr0_studiesContent, QStringLiteral("WStrPurlin"));
    QCOMPARE(f.buttonTexts(f.ui()->wr0_studiesContent), QStringList{QStringLiteral("Purlin")});
}

void TestMainWindowViews::ridgePatternListsOnlyItsSubType()
{
    ViewsFixture f;
    f.reload("<Study Id=\"WStrRidge\" UId=\"A\" Name=\"Ridge\">T_ARBA</Study>"
             "<Study Id=\"WStrRidge\" UId=\"B\" Name=\"Valley\">T_NOUE</Study>"
             "<Study Id=\"WStrRidge\" UId=\"C\" Name=\"Plain\"/>"
             "<Study Id=\"WStrRidge\" UId=\"D\" Name=\"Hip\">T_ARETIER</Study>");
    // Studies without a sub type, such as "Plain", appear for every filter. The others appear only
    // when their sub type is in the filter.
    f.window->updateStudiesScrollArea(f.ui()->wr0_studiesContent, QStringLiteral("WStrRidge"), QStringLiteral("T_ARBA"));
    QCOMPARE(f.buttonTexts(f.ui()->wr0_studiesContent), (QStringList{"Ridge", "Plain"}));
    // The filter is a '|'-separated list, and the buttons keep working-copy order rather than
    // filter order.
    f.window->updateStudiesScrollArea(f.ui()->wr0_studiesContent, QStringLiteral("WStrRidge"),
                                      QStringLiteral("T_ARETIER|T_NOUE"));
    QCOMPARE(f.buttonTexts(f.ui()->wr0_studiesContent), (QStringList{"Valley", "Plain", "Hip"}));
}

void TestMainWindowViews::viewButtonShowsTheStudiesUnderItsRow()
{
    ViewsFixture f;
    f.reload("<Study Id=\"WStrPurlin\" UId=\"P1\" Name=\"Purlin_1\"/>");
    QPushButton *view = f.ui()->wr0_pb2_Pannes;
    QVERIFY(!view->testAttribute(Qt::WA_ForceDisabled));
    f.ui()->wr0_l0_button->click();
    view->click();
    QVERIFY(f.ui()->wr0_studiesScrollArea->isVisibleTo(f.window.get()));
    // The translated text is shown with its %N placeholders filled, so they are stripped before
    // the containment check.
    QVERIFY(f.ui()->lbApiExplain->toPlainText().contains(
        QString(CTranslate::instance()->clickOnStudy).remove(QRegularExpression(QStringLiteral("%\\d")))));
    QLayout *layout = view->parentWidget()->parentWidget()->layout();
    // The scroll area is moved into the view button's row layout, directly after the button's own
    // row.
    QCOMPARE(layout->indexOf(f.ui()->wr0_studiesScrollArea), layout->indexOf(view->parentWidget()) + 1);
    // The spacer stays the last item, so inserting the scroll area does not disturb the layout's
    // bottom stretch.
    QVERIFY(layout->itemAt(layout->count() - 1)->spacerItem());
    QCOMPARE(f.buttonTexts(f.ui()->wr0_studiesContent), QStringList{QStringLiteral("Purlin")});

    // Unchecking reloads the list, which hides every view.
    f.reload("<Study Id=\"WStrPurlin\" UId=\"P1\" Name=\"Purlin_1\"/><Study Id=\"WStrColumn\" UId=\"C1\" Name=\"Post\"/>");
    // The button is forced checked so that the click unchecks it.
    view->setChecked(true);
    view->click();
    QVERIFY(!view->isChecked());
    QVERIFY(!f.ui()->wr0_studiesScrollArea->isVisibleTo(f.window.get()));
    QVERIFY(!f.ui()->wr0_pb6_Poteaux->testAttribute(Qt::WA_ForceDisabled));
}

void TestMainWindowViews::hoverHighlightsTheStudy()
{
    ViewsFixture f;
    f.reload("<Study Id=\"WStrPurlin\" UId=\"P1\" Name=\"Purlin_1\"/>");
    // Export keys are matched as whole keys, so the element exporting "P10" must stay inactive
    // when the study with uid P1 is hovered.
    const SyElementId purlin = f.element(QStringLiteral("P1"));
    f.element(QStringLiteral("P10"));
    f.window->updateStudiesScrollArea(f.ui()->wr0_studiesContent, QStringLiteral("WStrPurlin"));
    QPushButton *button = f.studyButton(f.ui()->wr0_studiesContent, 0);
    QEvent enter(QEvent::Enter);
    // Sending Enter makes only the study's elements active. Leave then empties the host's active
    // set.
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(f.scene.host().activeElementIds(), QVector<SyElementId>{purlin});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(f.scene.host().activeElementIds().isEmpty());
}

void TestMainWindowViews::studyButtonShowsTheStudyInTheProgram_data()
{
    QTest::addColumn<bool>("lastStudy");
    QTest::newRow("study button") << false;
    QTest::newRow("open the last study") << true;
}

void TestMainWindowViews::studyButtonShowsTheStudyInTheProgram()
{
    QFETCH(bool, lastStudy);
    ViewsFixture f;
    const QString key = QStringLiteral("SJntBEPC_1_0");
    f.programStudy(key, QStringLiteral("SJntBEPC"));
    f.reload(kSteelStudy);
    if (lastStudy) {
        // One pick and one cancel let the import run a single redo pass and end. The import makes
        // this study the session's last one, which actionOpenEskol then opens.
        f.scene.host().script().pick({f.element(QString())});
        f.scene.host().script().cancelPick();
        f.window->importConnectionStudy(f.ui()->wr5_l1_Contains1, key, true);
        // The import's logged pass is cleared so that it cannot be confused with anything the open
        // does.
        connectionLog().clear();
        f.ui()->actionOpenEskol->trigger();
    } else {
        f.window->updateStudiesScrollArea(f.ui()->wr5_steel1_studiesContent, QStringLiteral("SJntBEPC"));
        // The clicked signal is emitted directly rather than through a simulated mouse click.
        emit f.studyButton(f.ui()->wr5_steel1_studiesContent, 0)->clicked();
    }
    QCOMPARE(f.program->core().currentStudy(), key);
    QVERIFY(f.program->core().isShown());
    // The software controls must be enabled again once the program shows the study.
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

void TestMainWindowViews::nestedConnectionQuestion_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("imported");
    const QStringList both{kPortal + ":J1", kPortal + ":J2"};
    // YesToAll and NoToAll settle both nested steel studies with one question. Yes followed by No
    // asks twice and imports only J1. The nested WJntJuxt study is never asked about.
    QTest::newRow("yes to all") << kPortal << QVector<int>{QMessageBox::YesToAll} << 1 << both;
    QTest::newRow("no to all") << kPortal << QVector<int>{QMessageBox::NoToAll} << 1 << QStringList();
    QTest::newRow("yes, then no") << kPortal << QVector<int>{QMessageBox::Yes, QMessageBox::No} << 2
                                  << QStringList{kPortal + ":J1"};
    // A reload for another frame's uid, or with no uid, asks nothing and imports nothing.
    QTest::newRow("another study") << "ETecto2D_9_0" << QVector<int>() << 0 << QStringList();
    QTest::newRow("no study") << QString() << QVector<int>() << 0 << QStringList();
}

void TestMainWindowViews::nestedConnectionQuestion()
{
    QFETCH(QString, uid);
    QFETCH(QVector<int>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, imported);
    ViewsFixture f;
    const SyElementId beam = f.element(QString());
    // One pick and one cancel are scripted per expected import, so each imported study runs
    // exactly one redo pass.
    for (int i = 0; i < imported.size(); ++i) {
        f.scene.host().script().pick({beam});
        f.scene.host().script().cancelPick();
    }
    f.programStudy(kPortal + ":J1", QStringLiteral("SJntBEPC"));
    f.programStudy(kPortal + ":J2", QStringLiteral("SJntBEPC"));
    // Answers are queued before the reload because the questions are asked while the reload runs.
    for (int answer : answers)
        f.boxes.click(answer);
    f.reload("<Study Id=\"ETecto2D\" UId=\"" + kPortal.toLatin1() + "\" Name=\"portal\"><DetailStudies>"
             "<Study Id=\"SJntBEPC\" UId=\"J1\" Name=\"a\"/><Study Id=\"WJntJuxt\" UId=\"W\" Name=\"w\"/>"
             "<Study Id=\"SJntBEPC\" UId=\"J2\" Name=\"b\"/></DetailStudies></Study>",
             uid);
    QCOMPARE(f.boxes.asked().size(), questions);
    if (questions > 0)
        QCOMPARE(f.boxes.last().title, CTranslate::instance()->steelConnector);
    QStringList kept;
    for (const EskolBoxStudy *study : f.window->eskolSession()->studies())
        kept << study->uId();
    QCOMPARE(kept, imported);
    QStringList applied;
    for (const QString &key : imported)
        applied << key + QStringLiteral("  redo SJntBEPC");
    // Each imported study logs one redo with an empty host key, in the same order as the session
    // lists them.
    QCOMPARE(connectionLog(), applied);
}

void TestMainWindowViews::knownNestedConnectionIsUpdatedNotImported()
{
    ViewsFixture f;
    const QString key = kPortal + QStringLiteral(":J1");
    f.programStudy(key, QStringLiteral("SJntBEPC"));
    // The element exports both the frame key and the nested key and belongs to connection K_1.
    // This is how the reload finds the nested study already placed in the scene.
    f.element(kPortal + QLatin1Char(';') + key, QStringLiteral("K_1"));
    const QByteArray copy = "<Study Id=\"ETecto2D\" UId=\"" + kPortal.toLatin1()
        + "\" Name=\"portal\"><DetailStudies><Study Id=\"SJntBEPC\" UId=\"J1\" Name=\"a\"/></DetailStudies></Study>";
    // Without a uid this first reload asks nothing. The Yes queued next is therefore consumed only
    // by the second reload, which names the frame.
    f.reload(copy);
    f.boxes.click(QMessageBox::Yes);
    f.reload(copy, kPortal);
    QCOMPARE(f.boxes.asked().size(), 1);
    QVERIFY(f.window->eskolSession()->studies().isEmpty());
    // A connection already in the scene is updated through its host key K_1 in update mode and is
    // not kept as a new session study.
    QCOMPARE(connectionLog(), QStringList{key + QStringLiteral(" K_1 update SJntBEPC")});
}

void TestMainWindowViews::menuEntries_data()
{
    QTest::addColumn<QByteArray>("workingCopy");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("entries");
    const QByteArray rafter = "<Study Id=\"WStrRafter\" UId=\"SJntBEPC_1_0\" Name=\"r\"/>";
    // Copy, delete, activate, show and hide appear only for a steel study whose elements are
    // active. Unlink needs active elements for any study, and Link is disabled in every row.
    QTest::newRow("steel, nothing active")
        << kSteelStudy << false << "menuStudyOpen - menuStudyImport - menuStudyLink(off) menuStudyDeleteEskol";
    QTest::newRow("steel, elements active")
        << kSteelStudy << true
        << "menuStudyOpen - menuStudyCopy menuStudyImport menuStudyDelete - menuStudyActivate menuStudyShow "
           "menuStudyHide - menuStudyLink(off) menuStudyUnlink menuStudyDeleteEskol";
    QTest::newRow("other, nothing active") << rafter << false << "menuStudyOpen - menuStudyLink(off) menuStudyDeleteEskol";
    QTest::newRow("other, elements active")
        << rafter << true << "menuStudyOpen - menuStudyLink(off) menuStudyUnlink menuStudyDeleteEskol";
    // With no study in the working copy, the key gets the same menu as a non-steel study.
    QTest::newRow("unknown key") << QByteArray() << true
                                 << "menuStudyOpen - menuStudyLink(off) menuStudyUnlink menuStudyDeleteEskol";
}

void TestMainWindowViews::menuEntries()
{
    QFETCH(QByteArray, workingCopy);
    QFETCH(bool, active);
    QFETCH(QString, entries);
    ViewsFixture f;
    f.reload(workingCopy);
    // The element's export key equals the study uid, so setting it active counts as the study
    // having active elements.
    const SyElementId element = f.element(QStringLiteral("SJntBEPC_1_0"));
    if (active)
        f.scene.host().setActiveElements({element});
    QString shown;
    // The callback runs while the menu is open. The highlight check after it shows the state once
    // the menu has closed.
    f.openStudyMenu(QStringLiteral("SJntBEPC_1_0"), [&shown](QMenu *menu) { shown = menuEntryNames(menu); });
    QCOMPARE(shown, entries);
    // The window keeps the last menu after it closes, along with the uid the menu was opened for.
    QCOMPARE(f.window->currentStudyMenu()->property("Uid").toString(), QStringLiteral("SJntBEPC_1_0"));
    // Closing the menu takes the highlight off the study's elements.
    QVERIFY(!f.scene.host().element(element)->active);
}

void TestMainWindowViews::newMenuReleasesThePreviousOne()
{
    ViewsFixture f;
    f.openStudyMenu(QStringLiteral("A"), [](QMenu *) {});
    QPointer<QMenu> first = f.window->currentStudyMenu();
    // The guarded pointer becomes null once opening the second menu destroys the first.
    QVERIFY(first);
    f.openStudyMenu(QStringLiteral("B"), [](QMenu *) {});
    QVERIFY(!first);
    QCOMPARE(f.window->currentStudyMenu()->property("Uid").toString(), QStringLiteral("B"));
}

void TestMainWindowViews::menuShowHideAndActivate_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("active");
    // Element 1 exports the key, element 2 exports "X;key" and so also matches, and element 3
    // exports only "X". All three actions leave exactly the study's elements 1 and 2 active. Hide
    // leaves only element 3 visible, and Activate keeps every element visible.
    QTest::newRow("show") << "menuStudyShow" << "1 2" << "1 2";
    QTest::newRow("hide") << "menuStudyHide" << "3" << "1 2";
    QTest::newRow("activate") << "menuStudyActivate" << "1 2 3" << "1 2";
}

void TestMainWindowViews::menuShowHideAndActivate()
{
    QFETCH(QString, entry);
    QFETCH(QString, visible);
    QFETCH(QString, active);
    ViewsFixture f;
    f.reload(kSteelStudy);
    const QString key = QStringLiteral("SJntBEPC_1_0");
    const QVector<SyElementId> ids = {f.element(key), f.element(QStringLiteral("X;") + key),
                                      f.element(QStringLiteral("X"))};
    // Element 3 starts active, so the results show that each action replaces the active set.
    f.scene.host().setActiveElements({ids.at(2)});
    QString activeInMenu;
    QString visibleInMenu;
    // Maps element ids to their 1-based positions in ids, so the host's lists can be compared as
    // short strings such as "1 2".
    const auto names = [&ids](const QVector<SyElementId> &list) {
        QStringList numbers;
        for (SyElementId id : list)
            numbers << QString::number(ids.indexOf(id) + 1);
        return numbers.join(QLatin1Char(' '));
    };
    f.openStudyMenu(key, [&](QMenu *menu) {
        MainWindowFixture::trigger(menu, entry);
        activeInMenu = names(f.scene.host().activeElementIds());
        visibleInMenu = names(f.scene.host().visibleElementIds());
    });
    QCOMPARE(visibleInMenu, visible);
    QCOMPARE(activeInMenu, active);
}

void TestMainWindowViews::menuDeletesEachConnectionOnce()
{
    ViewsFixture f;
    f.reload(kSteelStudy);
    const QString key = QStringLiteral("SJntBEPC_1_0");
    // K_1 has a type the table knows, while K_2's type SJntXXX is in no table row. Both point at
    // the same study uid.
    f.storeConnection(QStringLiteral("K_1"), QStringLiteral("SJntBEPC"), key);
    f.storeConnection(QStringLiteral("K_2"), QStringLiteral("SJntXXX"), key);
    const SyElementId first = f.element(key, QStringLiteral("K_1"));
    f.element(key, QStringLiteral("K_1"));
    const SyElementId other = f.element(key, QStringLiteral("K_2"));
    // The menu offers Delete only when the study has active elements, so one of its parts is
    // activated first.
    f.scene.host().setActiveElements({first});
    f.openStudyMenu(key, [](QMenu *menu) { MainWindowFixture::trigger(menu, QStringLiteral("menuStudyDelete")); });
    // The parts of the known connection are gone with its entries; the unknown one stops alone.
    QCOMPARE(f.scene.host().elementIds(), QVector<SyElementId>{other});
    QVERIFY(!f.scene.host().project().data.contains(QStringLiteral("K_1_File")));
    QVERIFY(f.scene.host().project().data.contains(QStringLiteral("K_2_File")));
    QCOMPARE(f.boxes.askedTexts(), CTranslate::instance()->assemblyUnknownDelete);
}

void TestMainWindowViews::menuUnlinksAndRemovesTheProgramStudy()
{
    ViewsFixture f;
    const QString key = QStringLiteral("SJntBEPC_1_0");
    f.programStudy(key, QStringLiteral("SJntBEPC"));
    f.reload(kSteelStudy);
    f.storeConnection(QStringLiteral("K_1"), QStringLiteral("SJntBEPC"), key);
    // The part exports the key "Y" alongside the study key. The unlink must remove only the study
    // key.
    const SyElementId part = f.element(QStringLiteral("Y;") + key, QStringLiteral("K_1"));
    f.scene.host().setActiveElements({part});
    f.openStudyMenu(key, [](QMenu *menu) { MainWindowFixture::trigger(menu, QStringLiteral("menuStudyDeleteEskol")); });
    // Only the study's key is stripped from the export attribute, so "Y;SJntBEPC_1_0" becomes "Y".
    QCOMPARE(f.scene.host().element(part)->userAttributes.value(f.settings()->exportIdAttribute()), QStringLiteral("Y"));
    QVERIFY(!f.scene.host().project().data.contains(QStringLiteral("K_1_File")));
    QVERIFY(!f.program->core().project().study(key));
}

void TestMainWindowViews::copyTakesTheUIdOfTheExportAttribute_data()
{
    QTest::addColumn<QString>("exportKeys");
    QTest::addColumn<QString>("uid");
    // The copy takes its uid from the export attribute only when that attribute holds exactly one
    // key. Two keys, a trailing ';' or an empty attribute fall back to the Id of the stored
    // document.
    QTest::newRow("one key") << "S_1" << "S_1";
    QTest::newRow("two keys") << "S_1;S_2" << "STORED";
    QTest::newRow("trailing separator") << "S_1;" << "STORED";
    QTest::newRow("empty") << "" << "STORED";
}

void TestMainWindowViews::copyTakesTheUIdOfTheExportAttribute()
{
    QFETCH(QString, exportKeys);
    QFETCH(QString, uid);
    ViewsFixture f;
    f.storeConnection(QStringLiteral("K_1"), QStringLiteral("SJntBEPC"), QStringLiteral("STORED"));
    const SyElementId part = f.element(exportKeys, QStringLiteral("K_1"));
    const SyElementId beam = f.element(QString());
    // The first pick chooses the connection part to copy. Each later pick feeds one redo pass, and
    // the empty script then ends the passes, which gives the two logged passes.
    f.scene.host().script().pick({part});
    f.scene.host().script().pick({beam});
    f.scene.host().script().pick({beam});
    // The slot is called by name through the meta-object system, the same way a button connection
    // would reach it.
    QMetaObject::invokeMethod(f.window.get(), "eskolConnectSteelCopyClick");
    // The stored document is applied to each pair of members the user picks, until he stops.
    const QString pass = uid + QStringLiteral(" K_1 redo SJntBEPC");
    QCOMPARE(connectionLog(), (QStringList{pass, pass}));
    QVERIFY(f.ui()->w1_softwares->isEnabled());
    // A copy applies the stored document without keeping a study in the session.
    QVERIFY(f.window->eskolSession()->studies().isEmpty());
}

void TestMainWindowViews::copyRefused_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("message");
    // A part with no stored entries, a stored type the table cannot rebuild (WJntJuxt), or a key
    // without a stored document all give the unknown-copy message.
    QTest::newRow("not a connection part") << "K" << true << "unknown";
    QTest::newRow("unknown type") << "K_2" << true << "unknown";
    QTest::newRow("no stored document") << "K_3" << true << "unknown";
    // With no pick scripted, the simulated pick reports a cancellation and the stop-by-user
    // message is shown.
    QTest::newRow("cancelled pick") << "K_1" << false << "stopped";
}

void TestMainWindowViews::copyRefused()
{
    QFETCH(QString, connection);
    QFETCH(bool, picked);
    QFETCH(QString, message);
    ViewsFixture f;
    f.storeConnection(QStringLiteral("K_1"), QStringLiteral("SJntBEPC"), QStringLiteral("S"));
    f.storeConnection(QStringLiteral("K_2"), QStringLiteral("WJntJuxt"), QStringLiteral("S"));
    const SyElementId part = f.element(QStringLiteral("S"), connection);
    if (picked)
        f.scene.host().script().pick({part});
    QMetaObject::invokeMethod(f.window.get(), "eskolConnectSteelCopyClick");
    const CTranslate *texts = CTranslate::instance();
    QCOMPARE(f.boxes.askedTexts(), message == QLatin1String("unknown") ? texts->assemblyUnknownCopy : texts->exportStoppedByUser);
    // A refused copy applies no document, and the software controls are enabled again afterwards.
    QVERIFY(connectionLog().isEmpty());
    QVERIFY(f.ui()->w1_softwares->isEnabled());
}

void TestMainWindowViews::connectionDocumentIsAskedAfresh()
{
    ViewsFixture f;
    const QString key = QStringLiteral("SJntBEPC_1_0");
    f.reload(kSteelStudy);
    // A document left by an earlier request is not taken for the answer to this one.
    const QString stale = studyAnswerFilePath(QStringLiteral("WStrConnect.xml"));
    QFile file(stale);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<VizarudAveRevir Type=\"SJntBEPC\"/>");
    file.close();
    f.openStudyMenu(key, [](QMenu *menu) { MainWindowFixture::trigger(menu, QStringLiteral("menuStudyImport")); });
    QCOMPARE(f.boxes.askedTexts(), CTranslate::instance()->assemblyUnknownCopy);
    QVERIFY(f.window->eskolSession()->studies().isEmpty());
    // Once the program has the study and one pick and one cancel are scripted, the same import
    // runs a single redo pass.
    f.programStudy(key, QStringLiteral("SJntBEPC"));
    f.scene.host().script().pick({f.element(QString())});
    f.scene.host().script().cancelPick();
    f.openStudyMenu(key, [](QMenu *menu) { MainWindowFixture::trigger(menu, QStringLiteral("menuStudyImport")); });
    QCOMPARE(connectionLog(), QStringList{key + QStringLiteral("  redo SJntBEPC")});
    // A successful import records the study as the session's last one, which actionOpenEskol
    // opens.
    QCOMPARE(f.window->eskolSession()->lastStudyUId(), key);
}

void TestMainWindowViews::abortedImportKeepsNoStudy()
{
    ViewsFixture f;
    const QString key = QStringLiteral("SJntBEPC_1_0");
    f.programStudy(key, QStringLiteral("SJntBEPC"));
    f.reload(kSteelStudy);
    f.scene.host().script().pick({f.element(QString())});
    // The scripted answer replaces the default "REDO_ASS" for the first pass only.
    connectionAnswer() = QStringLiteral("ABORT");
    f.openStudyMenu(key, [](QMenu *menu) { MainWindowFixture::trigger(menu, QStringLiteral("menuStudyImport")); });
    // The abort ends the import after its first pass, keeps no study, and does not echo the answer
    // into the explanation text.
    QCOMPARE(connectionLog().size(), 1);
    QVERIFY(f.window->eskolSession()->studies().isEmpty());
    QVERIFY(!f.ui()->lbApiExplain->toPlainText().contains(QStringLiteral("ABORT")));
}

void TestMainWindowViews::standardRebuildTable_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<int>("studyType");
    QTest::addColumn<QString>("groupButton");
    QTest::addColumn<QString>("kindButton");
    // The type codes run 28 to 34 in table order, except the column bases: the fixed base takes 33
    // and the pinned base takes 34.
    QTest::newRow("beam to column by plates") << "SJntBEPC" << 28 << "wr5_rb4_PoutrePoteau" << "wr5_rb4_PoutrePoteau_Plates";
    QTest::newRow("beam to column by cleats") << "SJntACLT" << 29 << "wr5_rb4_PoutrePoteau" << "wr5_rb4_PoutrePoteau_Cleats";
    QTest::newRow("beam to beam by plates") << "SJntBEPB" << 30 << "wr5_rb5_PoutrePoutre" << "wr5_rb5_PoutrePoutre_Plates";
    QTest::newRow("beam splice") << "SJntBSPL" << 31 << "wr5_rb5_PoutrePoutre" << "wr5_rb5_PoutrePoutre_Splices";
    QTest::newRow("beam to beam by cleats") << "SJntFEP" << 32 << "wr5_rb5_PoutrePoutre" << "wr5_rb5_PoutrePoutre_Cleats";
    QTest::newRow("pinned column base") << "SJntBASEA" << 34 << "wr5_rb6_PiedsPoteau" << "wr5_rb6_PiedsPoteau_Art";
    QTest::newRow("fixed column base") << "SJntBASEC" << 33 << "wr5_rb6_PiedsPoteau" << "wr5_rb6_PiedsPoteau_Enc";
}

// The window's own table rebuilds each steel connection kind as a new study of its class, named
// from buttons of the form.
void TestMainWindowViews::standardRebuildTable()
{
    QFETCH(QString, typeName);
    QFETCH(int, studyType);
    // Every row only reads the window, so all rows share the fixture built for the first row.
    ViewsFixture &f = sharedFixture();
    // The standard table is built on its own, so the fixture's extra SJntBEPC row does not affect
    // it.
    const ConnectionRebuildTable table = ConnectionRebuildTable::standard();
    const ConnectionRebuildTable::Row *row = table.rowForType(typeName);
    QVERIFY(row);
    // Lookup by type name and by type code must return the same row object.
    QCOMPARE(table.rowForStudyType(studyType), row);
    QTEST(row->groupButton, "groupButton");
    QTEST(row->kindButton, "kindButton");
    // Both button names must exist in the form, since the window names rebuilt studies from them.
    QVERIFY(f.window->findChild<QAbstractButton *>(row->groupButton));
    QVERIFY(f.window->findChild<QAbstractButton *>(row->kindButton));
    // Each factory receives the window's session and builds a study with id 1, version "6.0", and
    // the given label.
    const std::unique_ptr<EskolBoxStudyConnect> study = row->create(f.window->eskolSession(), QStringLiteral("Rebuilt"));
    QVERIFY(study);
    QCOMPARE(study->type(), studyType);
    QCOMPARE(study->typeName(), typeName);
    QCOMPARE(study->id(), quint64(1));
    QCOMPARE(study->version(), QStringLiteral("6.0"));
    QCOMPARE(study->label(), QStringLiteral("Rebuilt"));
}

QTEST_MAIN(TestMainWindowViews)
#include "tst_mainwindowviews.moc"
