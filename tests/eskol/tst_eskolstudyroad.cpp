// The study road from a simulated host selection to a study in the simulated program: the first
// export, the replace question, every way the road ends early, the load-case option, the
// read-back of sections and materials, connection properties and BTL files, the redo pass, the
// test export, and one whole run through the eskol-sim process.

#include "eskol/EskolBoxProject.h"
#include "eskol/StudyExpress_Column.h"
#include "eskol/StudyInfoRequests.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/CTranslate.h"
#include "model/Section.h"
#include "projectdata/DataProject.h"
#include "simhost/SimHost.h"
#include "simhost/SimSceneLoader.h"
#include "support/EskolSessionLog.h"
#include "support/ExchangeFiles.h"
#include "support/FileContent.h"
#include "support/RoadStudy.h"
#include "support/SessionSandbox.h"
#include "support/ToldToUser.h"
#include "windows/ComRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

// The id the rafter's first study must get: the study type name, the element id 7 from Road's
// scene and the suffix _0 that firstExport reads through idSuffix. A second study kept beside it
// takes _1, as in the "new name" row of existingStudy.
const QString kUId = QStringLiteral("WStrRafter_7_0");
// The label of the first study. Road::exchangeFile builds the exchange file name from it. A second
// study kept beside the first gets " - 2" added, as the "new name" row expects.
const QString kLabel = QStringLiteral("Rafter (7)");
// What the user does to a box instead of clicking one of its buttons.
const int kEscape = -1;
// Both values are negative, so they can never collide with a QMessageBox standard button, whose
// values are never negative. queue passes any other value to click as a button.
const int kClose = -2; // the window's close button

// A status text as the status view shows it, without its markup.
QString plainStatus(const QString &text)
{
    // The pattern is static so it is compiled once. It strips the placeholders %1 to %4 that
    // translated status texts carry, so that a text can be compared with the plain message the
    // session log records. For example, "%1Saving%2" becomes "Saving".
    static const QRegularExpression markup(QStringLiteral("%[1-4]"));
    // A copy is made because QString::remove works in place and the parameter is const.
    return QString(text).remove(markup);
}

// A session over one rafter (id 7, 100 x 200, C24) and a support (id 9), with an existing
// analysis project.
struct Road
{
    // The sandbox is declared before the session, so it is built first and, since members are
    // destroyed in reverse order, it outlives the session that sandbox.session() made from it.
    SessionSandbox sandbox;
    std::unique_ptr<EskolBoxProject> session;

    explicit Road(const QString &version = QStringLiteral("6.3.1.0")) : sandbox(version)
    {
        // The rafter is 3000 long on x, with a 100 x 200 section and grade C24; sectionCheck's
        // change texts compare against these values. The support with id 9 is what "no member in
        // the pick" selects, to show that a pick without a rafter leads to no study.
        sandbox.scene()
            .rafter().id(7).from(0, 0, 0).to(3000, 0, 0).section(100, 200).material(QStringLiteral("C24")).add()
            .support().id(9).from(5000, 0, 0).to(5100, 0, 0).section(100, 100).add();
        // The project file must exist before the session is opened. firstExport later expects a
        // SaveProject call on exactly this file.
        sandbox.writeProjectFile();
        // Each Road gets its own session. Tests that compare program calls take a mark of
        // sandbox.programCalls() after this point, so any calls made while opening the session
        // stay out of the comparison.
        session = sandbox.session();
    }
    SimHost &host() { return sandbox.scene().host(); }
    SimEskolProject &program() { return sandbox.program().core().project(); }
    // The user picks these elements when the study asks; nothing: he cancels.
    void pick(const QVector<SyElementId> &elements = {7})
    {
        // An empty list scripts a cancelled pick, which the "pick cancelled" row of waysOut uses
        // to reach the stop message. Any other list is what the host returns as the user's
        // selection.
        if (elements.isEmpty())
            host().script().cancelPick();
        else
            host().script().pick(elements);
    }
    // The road of a new study over the rafter.
    QString run(std::unique_ptr<RoadStudy> study)
    {
        // The pick has to be scripted before createStudy, because the road reads the host
        // selection during that call; firstExport checks that the pickElements operation is
        // recorded. Every road here passes true as the second argument.
        pick();
        return session->createStudy(std::move(study), true);
    }
    // A study kept by the program before the road, as an earlier export left it.
    void addProgramStudy(const QString &name)
    {
        SimEskolStudy study;
        study.name = name;
        // The type is the text before the first underscore, so "WStrRafter_7_0" gives
        // "WStrRafter". The exchange field is left untouched, so waysOut and exportStudyTest can
        // tell from it whether a new study was sent.
        study.type = name.section(QLatin1Char('_'), 0, 0);
        program().studies().append(study);
    }
    QStringList programStudies()
    {
        QStringList names;
        // The program's studies are listed in the order they were appended, which existingStudy
        // relies on when it expects kUId before "WStrRafter_7_1".
        for (const SimEskolStudy &study : program().studies())
            names << study.name;
        return names;
    }
    void queue(const QList<int> &answers)
    {
        // Answers are queued before the road runs and are used in order by the boxes it opens.
        // waysOut checks that none are pending afterwards, so every row queues exactly as many
        // answers as boxes are asked.
        for (int answer : answers) {
            if (answer == kEscape)
                sandbox.boxes().escape();
            else if (answer == kClose)
                sandbox.boxes().close();
            else
                sandbox.boxes().click(answer);
        }
    }
    QString tag()
    {
        // Reads the export id attribute of the rafter. It is empty when the rafter was never
        // tagged, and it joins several names with ';' when two studies were kept, as existingStudy
        // shows.
        return host().element(7)->userAttributes.value(sandbox.configuration()->exportIdAttribute());
    }
    QString exchangeFile(const QString &label = kLabel) const
    {
        // With the default label this is Projects/Calcul statique/House/Rafter (7).eebox6 under
        // the sandbox. existingStudy passes "Rafter (7) - 2" for the second study.
        return sandbox.path(QStringLiteral("Projects/Calcul statique/House/") + label + QStringLiteral(".eebox6"));
    }
    QString writeFile(const QString &relative, const QByteArray &content) const
    {
        const QString path = sandbox.path(relative);
        // The parent folders are created first so that nested paths such as Init/Cases.xml or
        // Answers/WStrSection.xml can be written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // An empty path is returned when writing fails, so a caller that goes on passes an empty
        // file name.
        return writeFileContent(path, content) ? path : QString();
    }
    // The road's calls to the program since the mark, the existence tests left out.
    QStringList callsAfter(int mark) const
    {
        // An existence test is a GetStudyInfo call whose second argument is empty. For example,
        // GetStudyInfo("X", "") -> 0 is dropped, while a GetStudyInfo call with a filled request
        // is kept, so expected lists hold only requests with content.
        static const QRegularExpression existence(QStringLiteral("^GetStudyInfo\\(\"[^\"]*\", \"\"\\)"));
        QStringList calls;
        // mark is the count of calls taken before the step under test, so mid(mark) keeps only the
        // calls made since. A mark of 0 keeps everything since the sandbox started.
        for (const QString &call : sandbox.programCalls().mid(mark)) {
            if (!existence.match(call).hasMatch())
                calls << call;
        }
        return calls;
    }
    QStringList hostOptionCalls()
    {
        // Returns every recorded host operation whose name contains HostOption, in recording
        // order, because waysOut and redoPass compare the exact sequence of query, off and on.
        return host().recorder().operations().filter(QStringLiteral("HostOption"));
    }
};

} // namespace

class TestEskolStudyRoad : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before each test function, so each one starts with the long call timeout.
    // wholeRoadThroughTheProgramProcess lowers it for its own run.
    void init() { ComRuntime::setCallTimeout(120000); }
    void firstExport();
    void existingStudy_data();
    void existingStudy();
    void waysOut_data();
    void waysOut();
    void noSession();
    void loadCases_data();
    void loadCases();
    void sectionCheck_data();
    void sectionCheck();
    void readBackOfTheProgramsChanges();
    void readBackOfAnUnchangedSection_data();
    void readBackOfAnUnchangedSection();
    void staleAnswersAreNeverRead();
    void connectionAndBtlAnswers_data();
    void connectionAndBtlAnswers();
    void redoPass_data();
    void redoPass();
    void exportStudyTest_data();
    void exportStudyTest();
    void wholeRoadThroughTheProgramProcess();
};

void TestEskolStudyRoad::firstExport()
{
    Road road;
    // The mark and the cleared recorder limit the checks below to what this road does, not to what
    // opening the session did.
    const int mark = road.sandbox.programCalls().size();
    road.host().recorder().clear();
    auto owned = std::make_unique<RoadStudy>(road.session.get(), 2);
    // A QPointer is used because ownership passes to the session; it turns null if the session
    // deletes the study, which existingStudy uses to see the old study replaced.
    QPointer<RoadStudy> study = owned.get();
    // With the Scene setting on, the study's calls end with updateHostModel. existingStudy leaves
    // the setting off and checks that the call is absent.
    road.sandbox.configuration()->setAutoScene(true);
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.eskol.debug=true"));
    // The debug category is switched on only for this run. ignoreMessage makes the test fail
    // unless exactly such a line, "Call Contact Api" followed by two numbers, is logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Call Contact Api \\d+ \\d+$")));
    const QString answer = road.run(std::move(owned));
    // The filter rules are reset so the debug output does not reach the other tests.
    QLoggingCategory::setFilterRules(QString());

    // An empty answer is a road that went through. Other tests see "ABORT", "REDO_ASS" or a text
    // listing the program's changes.
    QCOMPARE(answer, QString());
    // No box is asked on a first export, because the program holds no study under this id yet.
    QCOMPARE(road.sandbox.boxes().asked().size(), 0);
    QVERIFY(study);
    QCOMPARE(road.session->studies(), QList<EskolBoxStudy *>{study.data()});
    QCOMPARE(study->uId(), kUId);
    QCOMPARE(study->label(), kLabel);
    QCOMPARE(study->idSuffix(), QStringLiteral("_0"));
    QVERIFY(!road.session->replaceExisting());
    QVERIFY(road.session->isCreationStarted());
    QCOMPARE(study->logView(), &road.sandbox.view());
    QCOMPARE(study->calls, (QStringList{"updateStudy", "createDefaultLoads", "createLoadCases", "hasBrokenFibres",
                                        "updateHostModel"}));

    const QString file = road.exchangeFile();
    QVERIFY(readFileContent(file).contains("UId=\"WStrRafter_7_0\""));
    const QString sections = studyAnswerFilePath(sectionAnswerFileName);
    const QString materials = studyAnswerFilePath(materialAnswerFileName);
    const QString hypotheses = studyAnswerFilePath(generalHypothesisAnswerFileName);
    // The expected order is: create the study from the exchange file, make it current, show it,
    // save the project, a general-hypotheses request the program answers with 0, then one request
    // for sections and materials.
    const QStringList expected{
        QStringLiteral("CreateStudy(\"%1\", \"WStrRafter\", \"%2\") -> 1").arg(kUId, file),
        QStringLiteral("ChangeCurrentStudy(\"%1\") -> 1").arg(kUId),
        QStringLiteral("Show() -> 1"),
        QStringLiteral("SaveProject(\"%1\") -> 1").arg(road.sandbox.projectFile()),
        QStringLiteral("GetStudyInfo(\"GHSnowWindSeism_1\", \"%1\") -> 0").arg(studyPropertiesRequest(hypotheses)),
        QStringLiteral("GetStudyInfo(\"%1\", \"%2\") -> 1").arg(kUId, sectionsAndMaterialsRequest(sections, materials)),
    };
    QCOMPARE(road.callsAfter(mark), expected);
    QCOMPARE(road.programStudies(), QStringList{kUId});
    QCOMPARE(road.sandbox.program().core().currentStudy(), kUId);
    // The program's sizes are ours: nothing to report, and the answers are gone.
    QVERIFY(!QFileInfo::exists(sections));
    QVERIFY(!QFileInfo::exists(materials));
    QCOMPARE(road.tag(), kUId);
    // The single element of the study is what stays selected in the host.
    QCOMPARE(road.host().activeElementIds(), QVector<SyElementId>{7});

    // The host option is off from before the selection is read until after the tagging.
    const QStringList operations = road.host().recorder().operations();
    // The first switch-off is taken, against the last switch-on, so the whole span from reading
    // the pick to the last attribute write is covered.
    const int off = operations.indexOf(QStringLiteral("ISyAPI3DUtilityController::switchHostOptionOff"));
    const int on = operations.lastIndexOf(QStringLiteral("ISyAPI3DUtilityController::switchHostOptionOn"));
    QVERIFY(off >= 0);
    QVERIFY(off < operations.indexOf(QStringLiteral("ISyAPI3DElementController::pickElements")));
    QVERIFY(on > operations.lastIndexOf(QStringLiteral("ISyAPI3DAttributeController::setUserAttribute")));
    // The option ends up on again, as it was before the road.
    QVERIFY(road.host().project().hostOptionOn);
}

void TestEskolStudyRoad::existingStudy_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("uId");
    QTest::addColumn<QString>("label");
    // The "replace" row takes Yes, so the old study is removed. The "new name" row takes No, so
    // the study gets _1 and " - 2" and both are kept.
    QTest::addColumn<bool>("removed"); // the old study went, in the program and in the session
    QTest::newRow("replace") << int(QMessageBox::Yes) << kUId << kLabel << true;
    QTest::newRow("new name") << int(QMessageBox::No) << "WStrRafter_7_1" << "Rafter (7) - 2" << false;
}

void TestEskolStudyRoad::existingStudy()
{
    QFETCH(int, button);
    QFETCH(QString, uId);
    QFETCH(bool, removed);
    Road road;
    // The log is created after the first road, and is cleared again below, so only the second
    // road's messages are compared.
    const EskolSessionLog log;
    auto firstStudy = std::make_unique<RoadStudy>(road.session.get(), 2);
    QPointer<EskolBoxStudy> first = firstStudy.get();
    QCOMPARE(road.run(std::move(firstStudy)), QString());
    const int mark = road.sandbox.programCalls().size();
    log.clear();
    road.queue({button});
    auto owned = std::make_unique<RoadStudy>(road.session.get(), 2);
    QPointer<RoadStudy> again = owned.get();
    QCOMPARE(road.run(std::move(owned)), QString());

    QCOMPARE(road.sandbox.boxes().asked().size(), 1);
    QCOMPARE(road.sandbox.boxes().last().text, CTranslate::instance()->studyExistsOverwrite);
    // Yes is the default button, so pressing Enter on the replace question replaces the study.
    QCOMPARE(road.sandbox.boxes().last().defaultButton, int(QMessageBox::Yes));
    QVERIFY(again);
    QCOMPARE(again->uId(), uId);
    QTEST(again->label(), "label");
    QCOMPARE(road.session->replaceExisting(), removed);
    // When the study is replaced, the session deletes the first study object, which nulls its
    // QPointer.
    QCOMPARE(first.isNull(), removed);
    QCOMPARE(road.session->studies().size(), removed ? 1 : 2);
    QCOMPARE(road.session->studies().constLast(), again.data());
    QVERIFY(!again->calls.contains(QStringLiteral("updateHostModel"))); // the Scene setting is off

    // The old study in the program goes just before the new one is created under its name.
    const QStringList calls = road.callsAfter(mark);
    const QString create =
        QStringLiteral("CreateStudy(\"%1\", \"WStrRafter\", \"%2\") -> 1").arg(uId, road.exchangeFile(again->label()));
    QCOMPARE(calls.filter(QStringLiteral("RemoveStudy")),
             removed ? QStringList{"RemoveStudy(\"WStrRafter_7_0\") -> 1"} : QStringList());
    // When the study is replaced, the RemoveStudy call comes first, so the creation is at index 1.
    QCOMPARE(calls.indexOf(create), removed ? 1 : 0);
    // The status lines of the calls to the program: the removal when there is one, then the
    // project's update once (put back after the creation's own line), and the selection.
    const CTranslate *texts = CTranslate::instance();
    QStringList lines;
    for (const QString *text : {&texts->deletingUpdatingEskolStudy, &texts->creatingUpdatingEskolProject,
                                &texts->creatingEskolStudy, &texts->selectingEskolStudy})
        lines << plainStatus(*text);
    QStringList statuses;
    for (const QString &message : log.messages(QString())) {
        if (lines.contains(message))
            statuses << message;
    }
    // The project update is logged before the creation and again after it, and the selection comes
    // last. A replacement puts the removal line in front of these.
    const QStringList created{lines.at(1), lines.at(2), lines.at(1), lines.at(3)};
    QCOMPARE(statuses, removed ? QStringList{lines.at(0)} + created : created);
    QCOMPARE(road.programStudies(), removed ? QStringList{kUId} : (QStringList{kUId, "WStrRafter_7_1"}));
    // Tagged once for each name the rafter's studies took.
    QCOMPARE(road.tag(), removed ? kUId : QStringLiteral("WStrRafter_7_0;WStrRafter_7_1"));
}

void TestEskolStudyRoad::waysOut_data()
{
    QTest::addColumn<QVector<SyElementId>>("pick"); // empty: the user cancels
    QTest::addColumn<bool>("brokenFibres");
    QTest::addColumn<QList<int>>("answers"); // queued: replace question, then the broken fibres
    QTest::addColumn<bool>("unwritable");    // the study file cannot be written
    QTest::addColumn<int>("fault");          // the call the program fails (Refusal), none when 0
    QTest::addColumn<bool>("optionOn");      // the host option before the road
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("kept");          // the new study is kept by the session
    QTest::addColumn<QStringList>("sent");   // what the road sent the program, the read-back left out
    QTest::addColumn<QString>("message");    // the last message box, "" when none
    QTest::addColumn<QString>("status");     // what the status view says in the end, "" when not checked

    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // A fault of 0 means no program method is made to fail in that row.
    const int none = 0;
    const int creation = int(BoxMethod::CreateStudy);
    const int removal = int(BoxMethod::RemoveStudy);
    const QVector<SyElementId> rafter{7};
    const CTranslate *texts = CTranslate::instance();
    const QString stop = texts->exportStoppedByUser;
    const QString replace = texts->studyExistsOverwrite;
    const QString remove = QStringLiteral("RemoveStudy(\"WStrRafter_7_0\") -> 1");
    // The prefix ends in "-> " so that each row appends the result it expects: "1", "0", or "0
    // (planned)" for the method made to fail. waysOut replaces FILE with the real exchange path.
    const QString create = QStringLiteral("CreateStudy(\"WStrRafter_7_0\", \"WStrRafter\", \"FILE\") -> ");
    // These are the four calls of a complete replacement. waysOut treats a list of four as a study
    // the program took.
    const QStringList replaced{remove, create + "1", "ChangeCurrentStudy(\"WStrRafter_7_0\") -> 1", "Show() -> 1"};
    QTest::newRow("no member in the pick") << QVector<SyElementId>{9} << false << QList<int>{} << false << none << true
                                           << "" << false << QStringList() << "" << "";
    QTest::newRow("pick cancelled") << QVector<SyElementId>{} << false << QList<int>{} << false << none << true << ""
                                    << false << QStringList() << stop << "";
    QTest::newRow("replace question, Escape") << rafter << false << QList<int>{kEscape} << false << none << true
                                              << "ABORT" << false << QStringList() << replace << "";
    QTest::newRow("replace question, window closed") << rafter << false << QList<int>{kClose} << false << none
                                                     << true << "ABORT" << false << QStringList() << replace << "";
    // The first Yes answers the replace question. The second answer is to the broken-fibres
    // question, where No stops the export and Yes goes on with a caution message.
    QTest::newRow("broken fibres, No") << rafter << true << QList<int>{yes, no} << false << none << true << "" << false
                                       << QStringList() << stop << "";
    QTest::newRow("broken fibres, Yes") << rafter << true << QList<int>{yes, yes} << false << none << true << "" << true
                                        << replaced << texts->caution3DPartsOrBrokenFibres << "";
    // Writing the file fails, so nothing reaches the program and the old study stays there
    // untouched.
    QTest::newRow("study file not written") << rafter << false << QList<int>{yes} << true << none << true << "" << false
                                            << QStringList() << replace << "";
    // The old study is gone: the user is told, and the exchange file stays. The session keeps
    // only what the program holds.
    QTest::newRow("study refused") << rafter << false << QList<int>{yes} << false << creation << true << "" << false
                                   << QStringList{remove, create + "0 (planned)"} << replace
                                   << texts->studyRemovedNewRefused;
    // The program keeps the old study and refuses the new one under its name.
    QTest::newRow("old study not removed") << rafter << false << QList<int>{yes} << false << removal << true << "" << false
                                           << QStringList{"RemoveStudy(\"WStrRafter_7_0\") -> 0 (planned)", create + "0"}
                                           << replace << texts->studyNotReplaced;
    QTest::newRow("option off from the start") << rafter << false << QList<int>{yes} << false << none << false << ""
                                               << true << replaced << replace << "";
}

void TestEskolStudyRoad::waysOut()
{
    QFETCH(QVector<SyElementId>, pick);
    QFETCH(bool, brokenFibres);
    QFETCH(QList<int>, answers);
    QFETCH(bool, unwritable);
    QFETCH(int, fault);
    QFETCH(bool, optionOn);
    QFETCH(bool, kept);
    QFETCH(QStringList, sent);
    QFETCH(QString, status);
    Road road;
    // The program holds kUId before every row, so each row that picks the rafter is asked the
    // replace question.
    road.addProgramStudy(kUId);
    // The option state is set before the recorder is cleared, so only the road's own option calls
    // are recorded.
    road.host().project().hostOptionOn = optionOn;
    road.host().recorder().clear();
    road.queue(answers);
    // The Study setting asks for the exchange file to go once sent.
    road.sandbox.configuration()->setAutoSaveStudy(false);
    if (unwritable)
        QVERIFY(QDir().mkpath(road.exchangeFile())); // a folder where the file goes
    if (fault)
        road.sandbox.program().faults().set(BoxMethod(fault), SimEskolFaults::answer(0, 1));
    auto owned = std::make_unique<RoadStudy>(road.session.get(), 2);
    owned->brokenFibres = brokenFibres;
    QPointer<RoadStudy> study = owned.get();
    const int mark = road.sandbox.programCalls().size();

    road.pick(pick);
    QTEST(road.session->createStudy(std::move(owned), true), "answer");

    QCOMPARE(!study.isNull(), kept);
    QCOMPARE(road.session->studies().size(), kept ? 1 : 0);
    static const QRegularExpression sending(QStringLiteral("^(RemoveStudy|CreateStudy|ChangeCurrentStudy|Show)\\("));
    // replaceInStrings changes the fetched copy of sent in place. The size read next does not
    // depend on it.
    QCOMPARE(road.callsAfter(mark).filter(sending), sent.replaceInStrings(QStringLiteral("FILE"), road.exchangeFile()));
    // Only the four-call list counts as taken; a refused creation or an early end sends fewer
    // calls or none.
    const bool taken = sent.size() == 4; // removed, created, made current and shown
    // Refused after the old study went, the study leaves the program without either, and its
    // exchange file is all that holds what was sent.
    const bool lost = fault == int(BoxMethod::CreateStudy);
    QCOMPARE(road.programStudies(), lost ? QStringList() : QStringList{kUId});
    if (!lost)
        QCOMPARE(road.program().study(kUId)->exchange.isEmpty(), !taken);
    // The exchange file stays on disk only in the lost case. In every other row it is absent
    // afterwards, and in the unwritable row the path is a folder.
    QCOMPARE(QFileInfo(road.exchangeFile()).isFile(), lost);
    const QString shown = failuresToldToUser(road.session.get());
    if (status.isEmpty())
        QVERIFY2(!shown.contains(QStringLiteral("Eskol refused")), qPrintable(shown));
    else
        QCOMPARE(shown, plainStatus(status));
    QTEST(road.sandbox.boxes().last().text, "message");
    // Every queued answer must have been used by a box the road asked.
    QCOMPARE(road.sandbox.boxes().pending(), 0);
    // Only a study the program took and showed is tagged.
    QCOMPARE(road.tag(), taken ? kUId : QString());
    // The host option is as it was, whichever way the road ended.
    QCOMPARE(road.host().project().hostOptionOn, optionOn);
    // Whether the option is on is always queried. It is switched off and back on only when it was
    // on at the start.
    QStringList option{"ISyAPI3DUtilityController::isHostOptionOn"};
    if (optionOn)
        option << "ISyAPI3DUtilityController::switchHostOptionOff" << "ISyAPI3DUtilityController::switchHostOptionOn";
    QCOMPARE(road.hostOptionCalls(), option);
    if (unwritable) {
        QVERIFY(failuresToldToUser(road.session.get()).contains(QStringLiteral("could not be written")));
        QVERIFY(QFileInfo(road.exchangeFile()).isDir());
    }
}

void TestEskolStudyRoad::noSession()
{
    Road road(QStringLiteral("6.0.6.9"));
    QVERIFY(!road.session->hasSession());
    // This study stays on the stack and is never handed to the session. It serves the calls that
    // take a study pointer.
    RoadStudy study(road.session.get(), 2);
    auto owned = std::make_unique<RoadStudy>(road.session.get(), 2);
    road.host().recorder().clear();
    QCOMPARE(road.run(std::move(owned)), QStringLiteral("ABORT"));
    QCOMPARE(road.session->redoStudy(&study), QStringLiteral("ABORT"));
    QCOMPARE(road.session->nameStudy(&study), int(EskolBoxProject::namingDismissed));
    QVERIFY(!road.session->exportStudyTest(&study, road.exchangeFile()));
    QVERIFY(!road.session->isCreationStarted());
    // Without a session, no road step touches the host at all.
    QCOMPARE(road.host().recorder().calls().size(), 0);
    // The study is never updated, so it keeps the id it was built with.
    QCOMPARE(study.uId(), QStringLiteral("WStrRafter_0"));
    QCOMPARE(study.calls, QStringList());
}

void TestEskolStudyRoad::loadCases_data()
{
    QTest::addColumn<bool>("initFile"); // the option names an init file, else the built-in scheme
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("built-in scheme") << false << true << QStringList{"createDefaultLoads", "createLoadCases"};
    QTest::newRow("init file read") << true << true << QStringList{"importLoadCases FILE"};
    QTest::newRow("init file refused") << true << false
                                       << QStringList{"importLoadCases FILE", "createDefaultLoads", "createLoadCases"};
}

void TestEskolStudyRoad::loadCases()
{
    QFETCH(bool, initFile);
    QFETCH(bool, imported);
    QFETCH(QStringList, calls);
    Road road;
    // The file is written in every row, but the option names it only in the init-file rows.
    const QString file = road.writeFile(QStringLiteral("Init/Cases.xml"), "<UserDefinition/>");
    if (initFile)
        road.sandbox.data().setLoadCase(file);
    // With no init file set, the load-case option reads "Vantrel".
    QCOMPARE(road.sandbox.data().getLoadCase() == QLatin1String("Vantrel"), !initFile);
    auto owned = std::make_unique<RoadStudy>(road.session.get(), 2);
    // importAnswer decides whether importing the init file succeeds. When it fails, the road falls
    // back to the built-in calls after the import.
    owned->importAnswer = imported;
    QPointer<RoadStudy> study = owned.get();
    QCOMPARE(road.run(std::move(owned)), QString());
    // Filtering on "Load" keeps createDefaultLoads, createLoadCases and importLoadCases, and drops
    // the study's other calls.
    QCOMPARE(study->calls.filter(QStringLiteral("Load")), calls.replaceInStrings(QStringLiteral("FILE"), file));
}

void TestEskolStudyRoad::sectionCheck_data()
{
    QTest::addColumn<QString>("unit");
    // The values are in metres and are written into the answer files. An empty array writes no
    // files at all.
    QTest::addColumn<QByteArray>("answers"); // the program's width, height (m) and grade; none when empty
    QTest::addColumn<QStringList>("changes"); // "S mine theirs" or "M mine theirs"
    const QByteArray same = "0.1 0.2 C24";
    QTest::newRow("mm, same") << "mm" << same << QStringList();
    QTest::newRow("cm, same") << "cm" << same << QStringList();
    QTest::newRow("m, same") << "m" << same << QStringList();
    QTest::newRow("in, same") << "in" << same << QStringList();
    // 0.24 m is 240 mm against the sent 200, so a section change from 100x200 to 100x240 is
    // reported.
    QTest::newRow("mm, higher") << "mm" << QByteArray("0.1 0.24 C24") << QStringList{"S 100x200 100x240"};
    QTest::newRow("cm, wider") << "cm" << QByteArray("0.12 0.2 C24") << QStringList{"S 10x20 12x20"};
    // 100 mm / 25.4 = 3.93701 in and 200 mm / 25.4 = 7.87402 in. The program's width of 0.127 m is
    // exactly 5 in.
    QTest::newRow("in, wider") << "in" << QByteArray("0.127 0.2 C24") << QStringList{"S 3.93701x7.87402 5x7.87402"};
    // An unknown unit is handled as millimetres, so 0.12 m is shown as 120.
    QTest::newRow("unknown unit as mm") << "ft" << QByteArray("0.12 0.2 C24") << QStringList{"S 100x200 120x200"};
    QTest::newRow("other grade") << "mm" << QByteArray("0.1 0.2 GL24h") << QStringList{"M C24 GL24h"};
    // With no answer files, the section reads as 0x0 and the grade as empty, and both are reported
    // as changes.
    QTest::newRow("nothing written") << "mm" << QByteArray() << QStringList{"S 100x200 0x0", "M C24 "};
}

void TestEskolStudyRoad::sectionCheck()
{
    QFETCH(QString, unit);
    QFETCH(QByteArray, answers);
    QFETCH(QStringList, changes);
    Road road;
    // The host's length unit decides the units of the sizes in the change texts.
    road.host().project().lengthUnit = unit;
    RoadStudy study(road.session.get(), 2);
    study.setLogView(&road.sandbox.view());
    road.pick();
    bool cancelled = false;
    // updateStudy reads the pick scripted above, which fills the study's section before it is
    // compared.
    QVERIFY(study.updateStudy(&cancelled));
    // The materials are set so that the study holds the grade, C24, that the program's grade is
    // compared with.
    study.setMaterials(road.session->materialLibrary(), road.sandbox.configuration()->linkMaterialMode());
    QString sectionFile = road.sandbox.path(QStringLiteral("Answers/WStrSection.xml"));
    QString materialFile = road.sandbox.path(QStringLiteral("Answers/WStrMaterial.xml"));
    if (!answers.isEmpty()) {
        const QList<QByteArray> values = answers.split(' ');
        // The height is written before the width in the file, so the comparison does not depend on
        // the order of the properties.
        sectionFile = road.writeFile(QStringLiteral("Answers/WStrSection.xml"),
                                     "<WStrSection><PropTable Type=\"Section\"><dProp Name=\"1-1-h\">" + values[1]
                                         + "</dProp><dProp Name=\"1-1-b\">" + values[0] + "</dProp></PropTable></WStrSection>");
        materialFile = road.writeFile(QStringLiteral("Answers/WStrMaterial.xml"),
                                      "<WStrMaterial><PropTable Type=\"Material\"><sProp Name=\"UniqueId\">" + values[2]
                                          + "</sProp></PropTable></WStrMaterial>");
    }
    const CTranslate *texts = CTranslate::instance();
    QString expected;
    for (const QString &change : changes) {
        const QStringList parts = change.split(QLatin1Char(' '));
        // Changes are appended in the row's order. In the "nothing written" row, the section text
        // comes before the material text.
        expected += (parts[0] == QLatin1String("S") ? texts->sectionChanged : texts->materialChanged).arg(parts[1], parts[2]);
    }
    if (!expected.isEmpty())
        expected.prepend(texts->eskolModifications);

    QCOMPARE(road.session->checkImportedSectionMaterial(sectionFile, materialFile, &study), expected);
    // Both answer files are removed afterwards, even in the row where they were never written.
    QVERIFY(!QFileInfo::exists(sectionFile));
    QVERIFY(!QFileInfo::exists(materialFile));
}

void TestEskolStudyRoad::readBackOfTheProgramsChanges()
{
    Road road;
    // While the program is shown, the user makes the rafter higher there.
    road.sandbox.program().core().setEditsOnShow({{QStringLiteral("1-1-h"), QStringLiteral("0.24")}});
    const CTranslate *texts = CTranslate::instance();
    QCOMPARE(road.run(std::make_unique<RoadStudy>(road.session.get(), 2)),
             texts->eskolModifications + texts->sectionChanged.arg(QStringLiteral("100x200"), QStringLiteral("100x240")));

    // Without the warning option nothing is asked.
    road.sandbox.data().setWarningUser(false);
    const int mark = road.sandbox.programCalls().size();
    // The queued Yes answers the replace question that the second road over the same rafter
    // raises.
    road.sandbox.boxes().click(QMessageBox::Yes);
    QCOMPARE(road.run(std::make_unique<RoadStudy>(road.session.get(), 2)), QString());
    // With the warning option off, no sections request is sent to the program.
    QCOMPARE(road.callsAfter(mark).filter(QStringLiteral("GetSections")), QStringList());
}

void TestEskolStudyRoad::readBackOfAnUnchangedSection_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("rectangle") << 100 << 200;
    // Sent with its width alone; the program's height is that width.
    QTest::newRow("square") << 100 << 100;
}

// A column study over a post the program leaves as it was sent: no change is reported.
void TestEskolStudyRoad::readBackOfAnUnchangedSection()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Road road;
    // The post stands at y = 1000 and rises 3000 on z. A square section is the case where only its
    // width is sent.
    road.sandbox.scene().post().id(8).from(0, 1000, 0).to(0, 1000, 3000).section(width, height)
        .material(QStringLiteral("C24")).add();
    road.pick({8});
    auto study = std::make_unique<StudyExpress_Column>(road.session.get(), 0, QStringLiteral("Column"),
                                                       QStringLiteral("6"), QString(), QString());
    QCOMPARE(road.session->createStudy(std::move(study), true), QString());
    // Counting from mark 0 covers every call since the sandbox started: exactly one sections
    // request is made, and the empty answer above shows that it reported no change.
    QVERIFY(road.callsAfter(0).filter(QStringLiteral("GetSections")).size() == 1);
}

void TestEskolStudyRoad::staleAnswersAreNeverRead()
{
    Road road;
    // Answers an earlier request left; this time the program writes none.
    const QString sections = studyAnswerFilePath(sectionAnswerFileName);
    const QString materials = studyAnswerFilePath(materialAnswerFileName);
    const QString connection = studyAnswerFilePath(connectionAnswerFileName);
    const QString btl = studyAnswerFilePath(QStringLiteral("Truss (7).btl"));
    QVERIFY(writeFileContent(sections, "<WStrSection><PropTable Type=\"Section\"><dProp Name=\"1-1-h\">0.3</dProp>"
                                       "<dProp Name=\"1-1-b\">0.3</dProp></PropTable></WStrSection>"));
    QVERIFY(writeFileContent(materials, "<WStrMaterial><PropTable><sProp Name=\"UniqueId\">D40</sProp></PropTable></WStrMaterial>"));
    QVERIFY(writeFileContent(connection, "<VizarudAveRevir/>"));
    QVERIFY(writeFileContent(btl, "[STALE]\n"));
    // GetStudyInfo answers 0 on every call, so the program writes no new answer files and only the
    // stale ones are left.
    road.sandbox.program().faults().set(BoxMethod::GetStudyInfo, SimEskolFaults::answer(0));

    // Nothing written is nothing changed: no section or material change is told from empty values.
    QCOMPARE(road.run(std::make_unique<RoadStudy>(road.session.get(), 2)), QString());
    // The stale sections file is removed by the first road, even though its values were not taken
    // as changes.
    QVERIFY(!QFileInfo::exists(sections));

    // Type 8 reads a BTL answer and type 21 reads connection properties. "(none)" shows that the
    // stale content was not read.
    for (int type : {8, 21}) {
        auto owned = std::make_unique<RoadStudy>(road.session.get(), type, QStringLiteral("Truss"));
        QPointer<RoadStudy> study = owned.get();
        road.run(std::move(owned));
        QCOMPARE(study->calls.filter(QRegularExpression(QStringLiteral("^(importBtl|readStudyXProperties)"))),
                 QStringList{type == 8 ? "importBtl (none)" : "readStudyXProperties (none)"});
    }
}

void TestEskolStudyRoad::connectionAndBtlAnswers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("exportBtl");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("reads"); // what the study read back
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("tagged");
    const QStringList properties{"readStudyXProperties VizarudAveRevir"};
    // A steel connection reads its properties and returns REDO_ASS, but leaves the rafter
    // untagged.
    QTest::newRow("steel connection") << 28 << false << "REDO_ASS" << properties << QStringList{"GetStudyXProperties"} << false;
    QTest::newRow("wood connection with properties") << 21 << false << "REDO_ASS" << properties
                                                     << QStringList{"GetStudyXProperties"} << true;
    QTest::newRow("truss") << 8 << false << "" << QStringList{"importBtl [GENERAL]"} << QStringList{"GetBTL"} << true;
    // A frame asks for a BTL only with the BTL setting on, and even then it reads none back.
    QTest::newRow("frame, BTL setting") << 19 << true << "" << QStringList() << QStringList{"GetBTL"} << true;
    QTest::newRow("frame") << 19 << false << "" << QStringList() << QStringList() << true;
}

void TestEskolStudyRoad::connectionAndBtlAnswers()
{
    QFETCH(int, type);
    QFETCH(bool, exportBtl);
    QFETCH(QStringList, requests);
    QFETCH(bool, tagged);
    Road road;
    road.sandbox.configuration()->setExportBtl(exportBtl);
    auto owned = std::make_unique<RoadStudy>(road.session.get(), type);
    // Every row sets REDO_ASS as the connection answer. Only the connection types return it as the
    // road's answer.
    owned->connectionAnswer = QStringLiteral("REDO_ASS");
    QPointer<RoadStudy> study = owned.get();
    const int mark = road.sandbox.programCalls().size();
    QTEST(road.run(std::move(owned)), "answer");
    QTEST(study->calls.filter(QRegularExpression(QStringLiteral("^(readStudyXProperties|importBtl)"))), "reads");
    QStringList asked;
    for (const QString &call : road.callsAfter(mark)) {
        // Only GetStudyInfo calls for this study's id are counted. The order of the names in the
        // list follows the order of the calls.
        if (!call.startsWith(QStringLiteral("GetStudyInfo(\"") + study->uId()))
            continue;
        for (const QString &request : {QStringLiteral("GetStudyXProperties"), QStringLiteral("GetBTL"), QStringLiteral("GetSections")}) {
            if (call.contains(request))
                asked << request;
        }
    }
    QCOMPARE(asked, requests);
    QCOMPARE(!road.tag().isEmpty(), tagged);
}

void TestEskolStudyRoad::redoPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("given");  // the document handed over, "" for none
    QTest::addColumn<QString>("stored"); // the document kept in the host project
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("applied"); // the call of applyConnectionDocument, "" when none
    QTest::newRow("steel, document given") << 28 << "<Given/>" << "<Stored/>" << "REDO_ASS" << "applyConnectionDocument Given";
    QTest::newRow("steel, stored document") << 28 << "" << "<Stored/>" << "REDO_ASS" << "applyConnectionDocument Stored";
    // Stored XML that does not parse is passed on as an empty document.
    QTest::newRow("steel, stored document broken") << 28 << "" << "<Stored>" << "REDO_ASS" << "applyConnectionDocument (empty)";
    // A wood connection applies no document and its redo answer is empty.
    QTest::newRow("wood connection") << 22 << "" << "<Stored/>" << "" << "";
}

void TestEskolStudyRoad::redoPass()
{
    QFETCH(int, type);
    QFETCH(QString, given);
    QFETCH(QString, stored);
    QFETCH(QString, applied);
    Road road;
    auto owned = std::make_unique<RoadStudy>(road.session.get(), type);
    // The host key names the project data entry, JNT_1_File, from which a stored document is read
    // when none is given.
    owned->setHostKey(QStringLiteral("JNT_1"));
    owned->connectionAnswer = QStringLiteral("REDO_ASS");
    QPointer<RoadStudy> study = owned.get();
    road.run(std::move(owned));
    QVERIFY(study);
    // The flag is off after the first road and is expected on after the redo pass.
    QVERIFY(!study->connectFlag());
    road.host().project().data[QStringLiteral("JNT_1_File")] = stored;
    study->calls.clear();
    road.host().recorder().clear();
    const int mark = road.sandbox.programCalls().size();

    XmlDocument document;
    if (!given.isEmpty())
        QVERIFY(parseXml(given.toUtf8(), document));
    road.pick();
    QTEST(road.session->redoStudy(study, given.isEmpty() ? nullptr : &document), "answer");

    // Only the study's update and its document: the study stays kept, the program untouched.
    QCOMPARE(study->calls, applied.isEmpty() ? QStringList{"updateStudy"} : (QStringList{"updateStudy", applied}));
    QVERIFY(study->connectFlag());
    QCOMPARE(road.session->studies(), QList<EskolBoxStudy *>{study.data()});
    // The redo pass makes no calls to the program at all.
    QCOMPARE(road.sandbox.programCalls().mid(mark), QStringList());
    QVERIFY(road.host().project().hostOptionOn);
    // The three calls are the query, the switch-off and the switch-on around the redo pick.
    QCOMPARE(road.hostOptionCalls().size(), 3);

    // A study the session does not keep has no second pass.
    RoadStudy stranger(road.session.get(), type);
    // A study the session does not hold is refused with ABORT, and none of its methods are called.
    QCOMPARE(road.session->redoStudy(&stranger), QStringLiteral("ABORT"));
    QCOMPARE(stranger.calls, QStringList());
}

void TestEskolStudyRoad::exportStudyTest_data()
{
    // An empty list means there is no study in the program yet. Otherwise it holds the answer to
    // the replace question.
    QTest::addColumn<QList<int>>("answers"); // to the replace question; none: no study yet
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("refused"); // the program refuses the study
    QTest::addColumn<QStringList>("studies"); // the program's studies afterwards
    const QStringList rafter{"WStrRafter_12_0"};
    QTest::newRow("new study") << QList<int>{} << true << false << rafter;
    QTest::newRow("existing, replaced") << QList<int>{QMessageBox::Yes} << true << false << rafter;
    // The creation fails after the old study was removed, so the program is left without any
    // study.
    QTest::newRow("existing, replacement refused") << QList<int>{QMessageBox::Yes} << true << true << QStringList();
    QTest::newRow("existing, Escape") << QList<int>{kEscape} << false << false << rafter;
    QTest::newRow("existing, window closed") << QList<int>{kClose} << false << false << rafter;
}

void TestEskolStudyRoad::exportStudyTest()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, sent);
    QFETCH(bool, refused);
    Road road;
    // A row counts as an existing study whenever it queues an answer, because only then does the
    // program hold WStrRafter_12_0.
    const bool existing = !answers.isEmpty();
    if (existing)
        road.addProgramStudy(QStringLiteral("WStrRafter_12_0"));
    road.queue(answers);
    if (refused)
        road.sandbox.program().faults().set(BoxMethod::CreateStudy, SimEskolFaults::answer(0, 1));
    // The sample is built by the free exchangeFile helper from the type, the label "Rafter (12)"
    // and a body with a 0.08 x 0.2 m section in C24.
    const QString file = road.writeFile(
        QStringLiteral("Samples/Rafter.eebox6"),
        exchangeFile(QStringLiteral("WStrRafter"), QStringLiteral("Rafter (12)"),
                     sectionAndMaterialBody(QStringLiteral("0.08"), QStringLiteral("0.2"), QStringLiteral("C24"))));
    // The 12 matches the id WStrRafter_12_0 and the label "Rafter (12)" that the rows expect.
    PlainStudy study(road.session.get(), 2, 12);
    const int mark = road.sandbox.programCalls().size();
    // The result tells whether the study was sent. Escape and closing the window give false
    // without any call.
    QCOMPARE(road.session->exportStudyTest(&study, file), sent);
    QTEST(road.programStudies(), "studies");
    const QStringList calls = road.callsAfter(mark);
    const QString created = refused ? QStringLiteral("0 (planned)") : QStringLiteral("1");
    // A study replaced goes from the program just before the new one is created.
    QStringList sending;
    if (sent && existing)
        sending << QStringLiteral("RemoveStudy(\"WStrRafter_12_0\") -> 1");
    if (sent)
        sending << QStringLiteral("CreateStudy(\"WStrRafter_12_0\", \"WStrRafter\", \"%1\") -> %2").arg(file, created);
    static const QRegularExpression sendingCalls(QStringLiteral("^(RemoveStudy|CreateStudy)\\("));
    QCOMPARE(calls.filter(sendingCalls), sending);
    // When the creation is not refused, the program's study holds exchange data only if the file
    // was sent.
    if (!refused)
        QCOMPARE(road.program().study(QStringLiteral("WStrRafter_12_0"))->exchange.isEmpty(), !sent);
    QCOMPARE(failuresToldToUser(road.session.get()).contains(QStringLiteral("the old study was removed")), refused);
    // The file sent is the user's own: it stays whatever happened.
    QVERIFY(QFileInfo(file).isFile());
    // A test export leaves no study kept by the session, whatever happened.
    QVERIFY(!road.session->hasStudies());
}

void TestEskolStudyRoad::wholeRoadThroughTheProgramProcess()
{
    SessionSandbox sandbox;
    // Here calls go to the eskol-sim process instead of the in-process program.
    QVERIFY(sandbox.useProgramProcess(QStringLiteral(VANTREL_BINARY_DIR "/eskol-sim")));
    // The shorter timeout replaces the one init set, for this run only.
    ComRuntime::setCallTimeout(20000);
    QString error;
    // The scene comes from a JSON file; its length unit is cm, which the next line checks.
    QVERIFY2(SimSceneLoader::load(QStringLiteral(VANTREL_SOURCE_DIR "/tests/eskol/data/road-scene.json"), sandbox.scene().host(), &error),
             qPrintable(error));
    QCOMPARE(sandbox.hostProject().lengthUnit, QStringLiteral("cm"));
    sandbox.writeProjectFile();
    // Elements 1 and 2 are picked, and the road must produce the id WStrRafter_3_0 from them.
    sandbox.scene().host().script().pick({1, 2});
    QString answer;
    QString uId;
    {
        const auto session = sandbox.session();
        QVERIFY(session->hasSession());
        auto owned = std::make_unique<RoadStudy>(session.get(), 2);
        QPointer<RoadStudy> study = owned.get();
        answer = session->createStudy(std::move(owned), true);
        QVERIFY(study);
        // The id is copied inside the block, so the checks below do not depend on the study object
        // after the session is destroyed.
        uId = study->uId();
    }
    QCOMPARE(answer, QString());
    QCOMPARE(uId, QStringLiteral("WStrRafter_3_0"));
    const QStringList calls = sandbox.programCalls();
    const QString file = sandbox.path(QStringLiteral("Projects/Calcul statique/House/Rafter (3).eebox6"));
    QVERIFY2(calls.contains(QStringLiteral("CreateStudy(\"%1\", \"WStrRafter\", \"%2\") -> 1").arg(uId, file)),
             qPrintable(calls.join(QLatin1Char('\n'))));
    QVERIFY(calls.contains(QStringLiteral("Show() -> 1")));
    // The program wrote the sections in the host's unit's terms, and they matched.
    QVERIFY(calls.contains(QStringLiteral("GetStudyInfo(\"%1\", \"%2\") -> 1")
                               .arg(uId, sectionsAndMaterialsRequest(studyAnswerFilePath(sectionAnswerFileName),
                                                                     studyAnswerFilePath(materialAnswerFileName)))));
    // Element 1 carries the study id in the export id attribute.
    QCOMPARE(sandbox.scene().host().element(1)->userAttributes.value(sandbox.configuration()->exportIdAttribute()), uId);
    QVERIFY(readFileContent(file).contains("Name=\"Rafter (3)\""));
}

QTEST_MAIN(TestEskolStudyRoad)
#include "tst_eskolstudyroad.moc"
