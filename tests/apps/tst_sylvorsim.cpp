// The host program sylvor-sim: its check mode on the example scenes, its scripted steps with the
// box answers and the analysis program's log, and how it runs or refuses a plug-in module.
#include "support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the host program under test, fixed when the test is built; every run below starts this
// one binary.
const QString program = QStringLiteral(VANTREL_BINARY_DIR "/sylvor-sim");
// Probe module in the same build folder, passed to the host after --plugin; most rows below drive
// its steps, boxes and dialogs.
const QString probe = QStringLiteral(VANTREL_BINARY_DIR "/sylvor-sim-probe.so");

// Appends name to the examples folder, whose prefix already ends in a slash, so name must be a
// bare file name such as timber-frame.json.
QString example(const QString &name) { return QStringLiteral(VANTREL_SOURCE_DIR "/examples/") + name; }

// Copies the given environment, or the system one by default, and always sets QT_QPA_PLATFORM to
// offscreen, replacing any value the caller gave, so the host's windows, boxes and dialogs open
// without a display.
ProcessRun run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Hands the program, the arguments, the environment and 60000 to runProcess; the tests read
    // only exitCode, out and err from the ProcessRun it returns.
    return runProcess(program, arguments, env, 60000);
}

// Writes text as UTF-8, replacing any earlier content of the file; the file is closed when the
// QFile goes out of scope.
bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // False when the file cannot be opened, or when write reports an error with -1; a write of
    // zero bytes, as for empty text, still counts as success.
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) >= 0;
}

// A scene of two beams with the given script, and what else the scene holds ("sections": ...).
QString writeScene(const QTemporaryDir &folder, const QString &script, const QString &more = QString())
{
    // Every call writes the same file name, so a folder holds one scene at a time.
    const QString path = folder.filePath(QStringLiteral("scene.json"));
    // Both %1 and %2 are filled in one pass, so a %1 inside the script is not filled again. With
    // more = "sections": [...], %1 becomes a space, the text and a comma, giving ..., "sections":
    // [...], "script": {...}}; with more empty, nothing comes between the elements array and
    // "script". The script must itself be a JSON value.
    writeText(path, QStringLiteral(R"({"elements": [{"id": 1, "kind": "beam", "from": [0, 0, 0], "to": [1000, 0, 0],)"
                                   R"( "section": [100, 200]}, {"id": 2, "kind": "beam", "from": [0, 2000, 0],)"
                                   R"( "to": [1000, 2000, 0], "section": [100, 200]}],%1 "script": %2})")
                        .arg(more.isEmpty() ? QString() : QLatin1Char(' ') + more + QLatin1Char(','), script));
    // The path is what the caller passes to --check.
    return path;
}

// The check run of the scene with the probe's window up.
ProcessRun runProbe(const QString &scene)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Same variable and value as the runs in checkModeRunsSteps and the log tests, so those rows
    // and these share one probe setup.
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    // Argument order is --check scene --plugin probe. run then adds offscreen on top of this
    // environment.
    return run({QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe}, env);
}

// The first of the lines the run did not print as a line of its own; empty when it printed all.
QString lineNotPrinted(const ProcessRun &r, const QStringList &lines)
{
    // Splitting on '\n' makes each expected line match only a whole printed line. For out "a\n
    // b\n" the parts are "a", "  b" and "", so "b" alone is not found.
    const QStringList printed = r.out.split(QLatin1Char('\n'));
    // The first missing entry in the order of lines is returned; the order in which the host
    // printed them is not checked.
    for (const QString &line : lines) {
        if (!printed.contains(line))
            return line;
    }
    // A null string, so the callers' isEmpty() test passes.
    return QString();
}

} // namespace

// Each *_data slot fills the table that the slot of the same name reads with QFETCH, and QTest
// runs that slot once for each row; every row starts a fresh host process.
class TestSylvorSim : public QObject
{
    Q_OBJECT

private slots:
    void checkModeSummarisesExample_data();
    void checkModeSummarisesExample();
    void checkModeRunsPlugin();
    void refusesPlugin_data();
    void refusesPlugin();
    void refusesBadScene();
    void checkModeRunsSteps_data();
    void checkModeRunsSteps();
    void checkModeAnswersEachBoxOnce_data();
    void checkModeAnswersEachBoxOnce();
    void checkModeAnswersWhatTheButtonsSay_data();
    void checkModeAnswersWhatTheButtonsSay();
    void checkModeReadsAnalysisLog_data();
    void checkModeReadsAnalysisLog();
    void checkModeCountsTheSiteDataOfTheSteps_data();
    void checkModeCountsTheSiteDataOfTheSteps();
    void checkModeAnswersFileDialogs_data();
    void checkModeAnswersFileDialogs();
    void checkModeTakesEachPickOnce_data();
    void checkModeTakesEachPickOnce();
    void checkModeAnswersOnlyAsAUserCan_data();
    void checkModeAnswersOnlyAsAUserCan();
};

// Rows give a scene path and summary lines that must each appear verbatim; lines not listed are
// not checked.
void TestSylvorSim::checkModeSummarisesExample_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QStringList>("lines");
    // The kind counts add up to the element count: 6 + 3 + 10 + 6 = 25.
    QTest::newRow("timber frame") << example(QStringLiteral("timber-frame.json"))
                                  << QStringList{QStringLiteral("Project: /tmp/Sylvor/Projects/Charpente.3d (language fr_FR, project data: 2)"),
                                                 QStringLiteral("Elements: 25"), QStringLiteral("  post: 6"),
                                                 QStringLiteral("  purlin: 3"), QStringLiteral("  rafter: 10"),
                                                 QStringLiteral("  support: 6"), QStringLiteral("Materials: 3"),
                                                 QStringLiteral("  C24 (code C24, group Bois massif): 16 elements"),
                                                 QStringLiteral("  GL24h (code GL24h, group Lamellé-collé): 3 elements"),
                                                 QStringLiteral("  Appuis (code Appuis, group Statique): 6 elements"),
                                                 QStringLiteral("  Toiture: 13 elements")};
    // Kinds add up to 9 + 4 = 13. Only one of the 2 materials is listed, since the check is for
    // presence only.
    QTest::newRow("steel portal") << example(QStringLiteral("steel-portal.json"))
                                  << QStringList{QStringLiteral("Project: /tmp/Sylvor/Projects/Portique.3d (language fr_FR, project data: 1)"),
                                                 QStringLiteral("  VX_Project_Name = Hangar agricole"),
                                                 QStringLiteral("Elements: 13"), QStringLiteral("  profile: 9"),
                                                 QStringLiteral("  support: 4"), QStringLiteral("Materials: 2"),
                                                 QStringLiteral("  S235 (code S235, group Acier): 9 elements")};
}

void TestSylvorSim::checkModeSummarisesExample()
{
    QFETCH(QString, scene);
    QFETCH(QStringList, lines);
    // No --plugin, so this is the plain check run of the scene file.
    const ProcessRun r = run({QStringLiteral("--check"), scene});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList printed = r.out.split(QLatin1Char('\n'));
    // split always yields at least one part, so first() has an element even for empty output. The
    // first line must echo the scene path exactly as passed.
    QCOMPARE(printed.first(), QStringLiteral("Scene: ") + scene);
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + r.out));
}

// Checks that the plug-in's lines come in lifecycle order: the probe's init, the host marking it
// active, the probe's close, then the host marking it inactive.
void TestSylvorSim::checkModeRunsPlugin()
{
    const ProcessRun r = run({QStringLiteral("--check"), example(QStringLiteral("timber-frame.json")),
                       QStringLiteral("--plugin"), probe});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The host prints what version the module needs and its own version.
    QVERIFY2(r.out.contains(QStringLiteral("Plug-in: Probe (needs Sylvor 30.4, host 30.4)")), qPrintable(r.out));
    // The 25 elements match the count checked for the same scene in checkModeSummarisesExample.
    const int init = r.out.indexOf(
        QStringLiteral("probe: init, 25 elements, first \"Appui Articul?\", file /tmp/Sylvor/Projects/Charpente.3d"));
    const int active = r.out.indexOf(QStringLiteral("Plug-in started (active: yes)"));
    const int close = r.out.indexOf(QStringLiteral("probe: close"));
    const int closed = r.out.indexOf(QStringLiteral("Plug-in closed (active: no)"));
    // indexOf gives -1 for an absent line, so init >= 0 and the strict chain require all four
    // lines, in that order. For example, with close missing, close is -1 and close > active fails.
    QVERIFY2(init >= 0 && active > init && close > active && closed > close, qPrintable(r.out));
}

// Rows give the module path, an optional value for SYLVOR_PROBE_MIN_MAJOR, and a piece of the
// host's error text.
void TestSylvorSim::refusesPlugin_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("minimumMajor");
    QTest::addColumn<QString>("message");
    // Setting 31 makes the probe require 31.4, which the 30.4 host declines.
    QTest::newRow("needs a newer host") << probe << QStringLiteral("31") << QStringLiteral("needs Sylvor 31.4, this host is 30.4");
    // No minimum is set; the path does not exist, so nothing is loaded.
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/Vantrel.so") << QString() << QStringLiteral("no such file");
    // A JSON file given as a module. Only the prefix "timber-frame.json: " is checked, so the
    // wording after it is free.
    QTest::newRow("not a library") << example(QStringLiteral("timber-frame.json")) << QString() << QStringLiteral("timber-frame.json: ");
}

void TestSylvorSim::refusesPlugin()
{
    QFETCH(QString, module);
    QFETCH(QString, minimumMajor);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty value leaves the variable out of the environment built here.
    if (!minimumMajor.isEmpty())
        env.insert(QStringLiteral("SYLVOR_PROBE_MIN_MAJOR"), minimumMajor);
    const ProcessRun r = run({QStringLiteral("--check"), example(QStringLiteral("timber-frame.json")),
                       QStringLiteral("--plugin"), module}, env);
    // Exit code 3 is the refusal of a module, apart from 2 for a bad scene and 4 for a failed
    // check in the tests below.
    QCOMPARE(r.exitCode, 3);
    // The error names the module path exactly as it was given on the command line.
    QVERIFY2(r.err.contains(QStringLiteral("sylvor-sim: ") + module), qPrintable(r.err));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // No "probe: init" line shows that no code of the refused module ran.
    QVERIFY(!r.out.contains(QStringLiteral("probe: init")));
}

// A scene whose only fault is an element kind the host does not know.
void TestSylvorSim::refusesBadScene()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The JSON is well formed; only the kind "beem" is unknown.
    file.write(R"({"elements": [{"id": 1, "kind": "beem", "from": [0, 0, 0], "to": [1, 0, 0], "section": [1, 1]}]})");
    file.close();
    const ProcessRun r = run({QStringLiteral("--check"), path});
    // Exit code 2 for a scene the host refuses.
    QCOMPARE(r.exitCode, 2);
    // The message locates the fault as path, array index, element id and field: elements[0] (id
    // 1).kind.
    QVERIFY2(r.err.contains(path + QStringLiteral(": elements[0] (id 1).kind: unknown kind \"beem\"")), qPrintable(r.err));
    // The summary is never printed, so the host stops before counting elements.
    QVERIFY(!r.out.contains(QStringLiteral("Elements:")));
}

// Rows give a script, extra command-line arguments placed after --plugin probe, the expected exit
// code, and lines that must each be printed whole.
void TestSylvorSim::checkModeRunsSteps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // probeAsk presses the button "Ask"; the box it opens, "Go on?", takes the scene's "No". The
    // step, the probe and the host each print a line.
    QTest::newRow("answered from the scene")
        << R"({"steps": ["probeAsk"], "answers": ["No"]})" << QStringList() << 0
        << QStringList{QStringLiteral("Step probeAsk: pressed \"Ask\""), QStringLiteral("  answered No"),
                       QStringLiteral("Box answered: Go on? -> No")};
    // A lower-case "yes" still chooses the Yes button, which is printed capitalised.
    QTest::newRow("by its standard name")
        << R"({"steps": ["probeAsk"], "answers": ["yes"]})" << QStringList() << 0
        << QStringList{QStringLiteral("  answered Yes")};
    // The scene's steps hold only nothingHere, which fails with 4 whenever it runs. Exit 0 shows
    // that with --step only probeAsk runs, while the scene's answer "No" still answers the box.
    QTest::newRow("steps of the command line first")
        << R"({"steps": ["nothingHere"], "answers": ["No"]})" << QStringList{QStringLiteral("--step"), QStringLiteral("probeAsk")} << 0
        << QStringList{QStringLiteral("Step probeAsk: pressed \"Ask\"")};
    // nothingHere fails first, so probeAsk after it is never pressed.
    QTest::newRow("no such widget") << R"({"steps": ["nothingHere", "probeAsk"]})" << QStringList() << 4
                                    << QStringList{QStringLiteral("Step nothingHere: no such widget")};
    // The widget exists, but pressing is refused because it is disabled.
    QTest::newRow("not enabled") << R"({"steps": ["probeDisabled"]})" << QStringList() << 4
                                 << QStringList{QStringLiteral("Step probeDisabled: not enabled")};
}

void TestSylvorSim::checkModeRunsSteps()
{
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    const QString scene = writeScene(folder, script);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    // The extra arguments go after --plugin probe on the command line.
    const ProcessRun r = run(QStringList{QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe} + arguments, env);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    for (const QString &line : lines)
        QVERIFY2(r.out.split(QLatin1Char('\n')).contains(line), qPrintable(line + QStringLiteral(" not in:\n") + r.out));
    // A failed step stops the run: the step after it is never pressed; the run ends saying so,
    // with what the status view showed last.
    if (exitCode != 0) {
        // In both failing rows nothing at all is pressed: not the step after the missing widget,
        // and not the disabled button either.
        QVERIFY2(!r.out.contains(QStringLiteral("pressed")), qPrintable(r.out));
        // Nothing was pressed, so the status view is still empty when the run ends.
        QVERIFY2(r.out.endsWith(QStringLiteral("Check failed (exit code 4): (empty status view)\n")), qPrintable(r.out));
    }
}

// Rows check that each scripted answer answers one box, in order, and that answers left over or
// missing fail the run.
void TestSylvorSim::checkModeAnswersEachBoxOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // Two presses take the two answers in turn: Yes, then No.
    QTest::newRow("one answer a box")
        << R"({"steps": ["probeAsk", "probeAsk"], "answers": ["Yes", "No"]})" << 0
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("Box answered: Go on? -> No")};
    // The box is cancelled, so that the run goes on, and the run fails.
    QTest::newRow("no answer left")
        << R"({"steps": ["probeAsk", "probeAsk"], "answers": ["Yes"]})" << 4
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("Box answered: Go on? -> Cancel"),
                       QStringLiteral("Box without a scripted answer: Go on?"),
                       QStringLiteral("Check failed (exit code 4): answered Cancel")};
    // The box takes Yes, and the extra "Save" is left over; that alone gives exit 4, quoting the
    // status "answered Yes".
    QTest::newRow("answer left unused")
        << R"({"steps": ["probeAsk"], "answers": ["Yes", "Save"]})" << 4
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("Scripted answer not used: Save"),
                       QStringLiteral("Check failed (exit code 4): answered Yes")};
    // An answer with no step to use it fails the run by itself.
    QTest::newRow("no step, an answer") << R"({"answers": ["Yes"]})" << 4
                                        << QStringList{QStringLiteral("Scripted answer not used: Yes")};
}

void TestSylvorSim::checkModeAnswersEachBoxOnce()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    const ProcessRun r = runProbe(writeScene(folder, script));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QString missing = lineNotPrinted(r, lines);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
    // A missing or unused answer is reported exactly when the run fails, so the passing row must
    // print neither.
    QCOMPARE(r.out.contains(QStringLiteral("Box without a scripted answer")) || r.out.contains(QStringLiteral("not used")),
             exitCode != 0);
}

// Every box and dialog takes an answer that names one of its buttons, and an answer that names a
// dialog waits for it; anything else fails the run, saying which box or dialog and which answer.
void TestSylvorSim::checkModeAnswersWhatTheButtonsSay_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // Save is none of Cancel, Yes and No, so the box is cancelled and the run fails; the probe
    // then sees Cancel.
    QTest::newRow("box: an answer of none of its buttons")
        << R"({"steps": ["probeAsk"], "answers": ["Save"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Save\" names no button of box Go on? (buttons: Cancel, Yes, No)"),
                       QStringLiteral("Box answered: Go on? -> Cancel"), QStringLiteral("  answered Cancel")};
    // A dialog left without an answer is rejected, and the run fails.
    QTest::newRow("dialog: no answer")
        << R"({"steps": ["probeDialog"]})" << 4
        << QStringList{QStringLiteral("Dialog without a scripted answer: probeSettings (Probe settings)"),
                       QStringLiteral("  dialog rejected")};
    // Apply is one of the dialog's buttons; pressing it accepts the dialog.
    QTest::newRow("dialog: its button")
        << R"({"steps": ["probeDialog"], "answers": ["Apply"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: probeSettings (Probe settings) -> Apply"),
                       QStringLiteral("  dialog accepted")};
    // No button of the dialog has the role: a user has nothing to press for "ok".
    QTest::newRow("dialog: ok, no button accepts")
        << R"({"steps": ["probeDialog"], "answers": ["ok"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"ok\" names no button of dialog probeSettings (Probe settings) "
                                      "(buttons: Apply, cancel)"),
                       QStringLiteral("  dialog rejected")};
    // Yes is not a button of this dialog, so it is refused like "ok" above.
    QTest::newRow("dialog: an answer of none of its buttons")
        << R"({"steps": ["probeDialog"], "answers": ["Yes"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Yes\" names no button of dialog probeSettings (Probe settings) "
                                      "(buttons: Apply, cancel)"),
                       QStringLiteral("  dialog rejected")};
    // The object answer is kept for the dialog titled Probe settings, so the box opened first
    // takes the plain "No" even though it comes second in the list.
    QTest::newRow("each answer to the dialog it names")
        << R"({"steps": ["probeAsk", "probeDialog"], "answers": [{"dialog": "Probe settings", "answer": "Apply"}, "No"]})"
        << 0
        << QStringList{QStringLiteral("Box answered: Go on? -> No"),
                       QStringLiteral("Dialog answered: probeSettings (Probe settings) -> Apply")};
    // The answer held for probeSettings is never used because no dialog opens; exit 4 even though
    // the box got its Yes.
    QTest::newRow("a named dialog that never comes")
        << R"({"steps": ["probeAsk"], "answers": [{"dialog": "probeSettings", "answer": "ok"}, "Yes"]})" << 4
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"),
                       QStringLiteral("Scripted answer not used: ok (for probeSettings)")};
}

// Only the final "Check failed" line is tied to the exit code here, since several failing rows
// print a refusal rather than an unused answer.
void TestSylvorSim::checkModeAnswersWhatTheButtonsSay()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    const ProcessRun r = runProbe(writeScene(folder, script));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QString missing = lineNotPrinted(r, lines);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
    QCOMPARE(r.out.contains(QStringLiteral("Check failed (exit code 4)")), exitCode != 0);
}

// Rows describe the analysis program's log around one probeAsk step, whether the exchange file
// exists, and one line the run must print.
void TestSylvorSim::checkModeReadsAnalysisLog_data()
{
    QTest::addColumn<QString>("before");   // the log before the run; null: no log
    QTest::addColumn<QString>("during");   // what the step adds to it; null: nothing
    QTest::addColumn<QString>("atClose");  // what the plug-in's close adds to it; null: nothing
    QTest::addColumn<bool>("exchangeFile");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line"); // {file}: the exchange file, {log}: the log

    // The opening line ends in a newline, so text added later starts on a line of its own.
    const QString opened = QStringLiteral("12:00:00 [42] OpenProject(\"/tmp/Abri.eskol6\") -> 1\n");
    // No trailing newline; the save lines below bring their own leading one.
    const QString created = QStringLiteral("12:00:01 [42] CreateStudy(\"WStrRafter_16_0\", \"WStrRafter\", \"{file}\") -> 1");
    // Copied first because replace changes the string in place; only the result -> 1 becomes -> 0.
    const QString refused = QString(created).replace(QStringLiteral("-> 1"), QStringLiteral("-> 0"));
    const QString second = QStringLiteral("12:00:03 [42] CreateStudy(\"WStrRafter_16_1\", \"WStrRafter\", \"{file}\") -> 0");
    // The save call text is reused inside the expected messages, so log and message stay in step.
    const QString saveCall = QStringLiteral("SaveProject(\"/tmp/Abri.eskol6\")");
    // The leading newline lets saved be appended to created as a separate line; mid(1) drops it
    // where the text stands alone at the close.
    const QString saved = QStringLiteral("\n12:00:02 [42] ") + saveCall + QStringLiteral(" -> 1");
    const QString notSaved = QStringLiteral("\n12:00:02 [42] ") + saveCall + QStringLiteral(" -> 0");
    // A default QString is null; the test treats null as "write or set nothing", using isNull.
    const QString none;
    const QString noStudy = QStringLiteral("No study reached the analysis program");
    const QString step = QStringLiteral("Step probeAsk: ");
    // Status the failing rows quote: probeAsk answered Yes is the last thing the probe reported.
    const QString told = QStringLiteral("; the status view told: answered Yes");
    // Created with result 1 and saved afterwards: exit 0, and the line names the study and the
    // exchange file.
    QTest::newRow("study created") << opened << created + saved << none << true << 0
                                   << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file}");
    // Same log, but the exchange file is not written: still exit 0, with "(missing)" after the
    // path.
    QTest::newRow("exchange file gone") << opened << created + saved << none << false << 0
                                        << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file} (missing)");
    // Result 0 means the study did not count, so no study reached the program and the run fails.
    QTest::newRow("refused by the program") << opened << refused << none << true << 4 << noStudy;
    // The same input as the row before, checking another line: one failing run prints both the
    // summary and the step's reason.
    QTest::newRow("refused by the program, the step named")
        << opened << refused << none << true << 4
        << step + QStringLiteral("the analysis program refused the study WStrRafter_16_0 (CreateStudy(\"WStrRafter_16_0\", "
                                 "\"WStrRafter\", \"{file}\") -> 0)") + told;
    // A result of 0 followed by "(planned)" is still a refusal.
    QTest::newRow("refused as planned")
        << opened << QString(created).replace(QStringLiteral("-> 1"), QStringLiteral("-> 0 (planned)")) << none << true << 4
        << noStudy;
    // The first study counts, but the second refusal still fails the run, and the reason names
    // _16_1.
    QTest::newRow("a study, then another refused")
        << opened << created + saved + QLatin1Char('\n') + second << none << true << 4
        << step + QStringLiteral("the analysis program refused the study WStrRafter_16_1 (CreateStudy(\"WStrRafter_16_1\", "
                                 "\"WStrRafter\", \"{file}\") -> 0)") + told;
    // The save returned 0, so the step fails even though the study was created.
    QTest::newRow("the project's save refused")
        << opened << created + notSaved << none << true << 4
        << step + QStringLiteral("the analysis project was not saved (") + saveCall + QStringLiteral(" -> 0)") + told;
    // A created study needs a save of the project after it within the run.
    QTest::newRow("a study no save followed")
        << opened << created << none << true << 4
        << step + QStringLiteral("the study WStrRafter_16_0 is not saved: no save of the analysis project followed it") + told;
    // A save written only at the plug-in's close still completes the study made during the step:
    // exit 0.
    QTest::newRow("saved at the close") << opened << created << saved.mid(1) << true << 0
                                        << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file}");
    // A failed save at the close is reported under "The close:" with the status view as it stood
    // then, and the run still ends with "answered Yes".
    QTest::newRow("the save at the close refused")
        << opened << created + saved << notSaved.mid(1) << true << 4
        << QStringLiteral("The close: the analysis project was not saved (") + saveCall
            + QStringLiteral(" -> 0); the status view told: (empty status view)");
    // A site-data study alone, after a box, is not counted; see
    // checkModeCountsTheSiteDataOfTheSteps.
    QTest::newRow("only the site data")
        << opened << QStringLiteral("12:00:01 [42] CreateStudy(\"GHSnowWindSeism_1\", \"GHSnowWindSeism\", \"{file}\") -> 1")
        << none << true << 4 << noStudy;
    // A study and its save both written at the close count, unlike site data written at the close.
    QTest::newRow("a study at the close") << opened << none << created + saved << true << 0
                                          << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file}");
    // A creation already in the log before the run does not count, so only lines added during the
    // run are read. The newline is kept so the log ends on a full line.
    QTest::newRow("created before the steps") << opened + created + QLatin1Char('\n') << none << none << true << 4 << noStudy;
    // No log file is written at all; the line quotes the log path, and the run fails.
    QTest::newRow("no log") << none << none << none << false << 4 << QStringLiteral("Analysis program log: none ({log})");
}

void TestSylvorSim::checkModeReadsAnalysisLog()
{
    QFETCH(QString, before);
    QFETCH(QString, during);
    QFETCH(QString, atClose);
    QFETCH(bool, exchangeFile);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    QTemporaryDir folder;
    // Every row shares the same step and answer, which is why the failing rows quote "answered
    // Yes".
    const QString scene = writeScene(folder, QStringLiteral(R"({"steps": ["probeAsk"], "answers": ["Yes"]})"));
    // The {file} placeholders in the log lines become this path.
    const QString file = folder.filePath(QStringLiteral("Rafter.eebox6"));
    const QString logPath = folder.filePath(QStringLiteral("eskol-sim.log"));
    // Takes text by value, so the lambda edits its own copy; both placeholders are filled.
    const auto filled = [&](QString text) {
        return text.replace(QStringLiteral("{file}"), file).replace(QStringLiteral("{log}"), logPath);
    };
    // Without this file the created-study line ends with "(missing)".
    if (exchangeFile)
        QVERIFY(writeText(file, QStringLiteral("<Studies/>")));
    // A null before leaves no log file, for the "no log" row.
    if (!before.isNull())
        QVERIFY(writeText(logPath, filled(before)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    // The probe writes to the same path that --analysis-log below hands to the host.
    env.insert(QStringLiteral("SYLVOR_PROBE_LOG"), logPath);
    // Null leaves the variable unset, so the step adds nothing to the log.
    if (!during.isNull())
        env.insert(QStringLiteral("SYLVOR_PROBE_LOG_LINE"), filled(during));
    if (!atClose.isNull())
        env.insert(QStringLiteral("SYLVOR_PROBE_CLOSE_LOG_LINE"), filled(atClose));
    const ProcessRun r = run({QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe,
                       QStringLiteral("--analysis-log"), logPath}, env);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QString expected = filled(line);
    QVERIFY2(r.out.split(QLatin1Char('\n')).contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + r.out));
    // A study that was not created: the last line gives the exit code and the plug-in's last word.
    const QString failed = QStringLiteral("Check failed (exit code 4): answered Yes\n");
    // The last line must be exactly this for every failing row, and absent for every passing one.
    QVERIFY2(r.out.endsWith(failed) == (exitCode != 0), qPrintable(r.out));
}

// The general hypotheses (the site data) are the study of the steps when they reach the program
// after a dialog took the scene's answer (as the project data, saved, send them); those the
// plug-in sends by itself, after a box or a cancelled dialog, before the steps or at its close,
// are not.
void TestSylvorSim::checkModeCountsTheSiteDataOfTheSteps_data()
{
    // Rows vary the step that comes before site data reaches the log, and whether it arrives
    // during the steps or at the close.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("during");  // what the step adds to the log
    QTest::addColumn<QString>("atClose"); // what the close adds to it
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");

    // A site-data creation with result 1; {file} becomes the exchange file written in the slot.
    const QString siteData = QStringLiteral("12:00:01 [42] CreateStudy(\"GHSnowWindSeism_1\", \"GHSnowWindSeism\", \"{file}\") -> 1");
    // The leading newline puts the save on its own line after siteData.
    const QString saved = QStringLiteral("\n12:00:02 [42] SaveProject(\"/tmp/Abri.eskol6\") -> 1");
    const QString none;
    // A probeDialog step whose single answer is filled in with arg.
    const QString dialog = QStringLiteral(R"({"steps": ["probeDialog"], "answers": ["%1"]})");
    const QString counted = QStringLiteral("Study created, exchange file GHSnowWindSeism_1: {file}");
    const QString noStudy = QStringLiteral("No study reached the analysis program");
    // Apply accepts the dialog, and site data saved after it count as the study of the steps.
    QTest::newRow("after the dialog, pressed") << dialog.arg(QStringLiteral("Apply")) << siteData + saved << none << 0 << counted;
    // probeForm accepted with "ok" through its button box counts the same way.
    QTest::newRow("after the dialog, accepted")
        << QStringLiteral(R"({"steps": ["probeForm"], "answers": ["ok"]})") << siteData + saved << none << 0 << counted;
    // A cancelled dialog: site data after it do not count, and the run fails.
    QTest::newRow("after the dialog, cancelled") << dialog.arg(QStringLiteral("cancel")) << siteData << none << 4 << noStudy;
    // After a box rather than a dialog, site data do not count.
    QTest::newRow("after a box") << QStringLiteral(R"({"steps": ["probeAsk"], "answers": ["Yes"]})") << siteData << none << 4
                                 << noStudy;
    // A dialog answered, but the creation result is 0, so nothing counts.
    QTest::newRow("refused after the dialog")
        << dialog.arg(QStringLiteral("Apply")) << QString(siteData).replace(QStringLiteral("-> 1"), QStringLiteral("-> 0")) << none
        << 4 << noStudy;
    // Site data written at the close do not count even after an accepted dialog, unlike the study
    // at the close in checkModeReadsAnalysisLog.
    QTest::newRow("at the close, after the dialog") << dialog.arg(QStringLiteral("Apply")) << none << siteData << 4 << noStudy;
}

void TestSylvorSim::checkModeCountsTheSiteDataOfTheSteps()
{
    QFETCH(QString, script);
    QFETCH(QString, during);
    QFETCH(QString, atClose);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    QTemporaryDir folder;
    const QString scene = writeScene(folder, script);
    // The exchange file always exists here, so no row reports it as missing.
    const QString file = folder.filePath(QStringLiteral("GHSnowWindSeism.eebox6"));
    const QString logPath = folder.filePath(QStringLiteral("eskol-sim.log"));
    QVERIFY(writeText(file, QStringLiteral("<ExpressBoxProject/>")));
    // The log starts with an opened project, so only the lines added by the step or the close are
    // new.
    QVERIFY(writeText(logPath, QStringLiteral("12:00:00 [42] OpenProject(\"/tmp/Abri.eskol6\") -> 1\n")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("SYLVOR_PROBE_LOG"), logPath);
    if (!during.isNull())
        env.insert(QStringLiteral("SYLVOR_PROBE_LOG_LINE"), QString(during).replace(QStringLiteral("{file}"), file));
    if (!atClose.isNull())
        env.insert(QStringLiteral("SYLVOR_PROBE_CLOSE_LOG_LINE"), QString(atClose).replace(QStringLiteral("{file}"), file));
    const ProcessRun r = run({QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe,
                              QStringLiteral("--analysis-log"), logPath}, env);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QString expected = QString(line).replace(QStringLiteral("{file}"), file);
    QVERIFY2(r.out.split(QLatin1Char('\n')).contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + r.out));
}

// A file dialog takes a path, typed as its file name (a relative one in the folder it shows), or
// "cancel"; without an answer it fails the run, naming the dialog by its title. A dialog that
// opens a file takes only a file that is there; one that saves over a file asks first.
void TestSylvorSim::checkModeAnswersFileDialogs_data()
{
    // Rows give a script, in which {folder} is the folder the dialogs show, the exit code, and
    // lines that must each be printed.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // {folder}: the folder the dialogs show

    // No answer: the dialog is named by its class and title, and the probe sees a cancel.
    QTest::newRow("save: no answer")
        << R"({"steps": ["probeSave"]})" << 4
        << QStringList{QStringLiteral("Dialog without a scripted answer: QFileDialog (Probe save)"),
                       QStringLiteral("  file cancelled")};
    // A bare name is resolved in the shown folder, spaces kept: "Abri 2.eskol6" becomes
    // {folder}/Abri 2.eskol6.
    QTest::newRow("save: a name in its folder")
        << R"({"steps": ["probeSave"], "answers": ["Abri 2.eskol6"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe save) -> {folder}/Abri 2.eskol6"),
                       QStringLiteral("  file {folder}/Abri 2.eskol6")};
    // An absolute path into sub, which the slot creates.
    QTest::newRow("save: a path elsewhere")
        << R"({"steps": ["probeSave"], "answers": ["{folder}/sub/Report.pdf"]})" << 0
        << QStringList{QStringLiteral("  file {folder}/sub/Report.pdf")};
    // A scripted cancel is a valid answer, so the run passes even though the probe sees no file.
    QTest::newRow("save: cancel")
        << R"({"steps": ["probeSave"], "answers": ["cancel"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe save) -> Cancel"),
                       QStringLiteral("  file cancelled")};
    // Abri.eskol6 is written by the slot, so saving over it opens the replace box, which takes the
    // next answer, Yes.
    QTest::newRow("save over a file that is there, replaced")
        << R"({"steps": ["probeSave"], "answers": ["Abri.eskol6", "Yes"]})" << 0
        << QStringList{QStringLiteral("Box answered: Abri.eskol6 already exists. Do you want to replace it? -> Yes"),
                       QStringLiteral("  file {folder}/Abri.eskol6")};
    // With no answer for the replace box, that box fails, and the save dialog is then also
    // reported as left without an answer.
    QTest::newRow("save over a file that is there, no answer to the question")
        << R"({"steps": ["probeSave"], "answers": ["Abri.eskol6"]})" << 4
        << QStringList{QStringLiteral("Box without a scripted answer: Abri.eskol6 already exists. Do you want to replace it?"),
                       QStringLiteral("Dialog without a scripted answer: QFileDialog (Probe save)"),
                       QStringLiteral("  file cancelled")};
    // The answer for Probe open waits for the second step while the box takes Yes; the order of
    // lines is not checked.
    QTest::newRow("open: a file that is there, for the dialog it names")
        << R"({"steps": ["probeAsk", "probeOpen"], "answers": [{"dialog": "Probe open", "answer": "Abri.eskol6"}, "Yes"]})"
        << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe open) -> {folder}/Abri.eskol6"),
                       QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("  file {folder}/Abri.eskol6")};
    // An open dialog refuses a file that does not exist; the reason gives the resolved path, and
    // the dialog is cancelled.
    QTest::newRow("open: no such file")
        << R"({"steps": ["probeOpen"], "answers": ["Hangar.eskol6"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Hangar.eskol6\" names no file for dialog QFileDialog (Probe open) "
                                      "(no file {folder}/Hangar.eskol6)"),
                       QStringLiteral("Dialog answered: QFileDialog (Probe open) -> Cancel"), QStringLiteral("  file cancelled")};
    // "Cancel" in capitals is taken like "cancel".
    QTest::newRow("open: cancel") << R"({"steps": ["probeOpen"], "answers": ["Cancel"]})" << 0
                                  << QStringList{QStringLiteral("  file cancelled")};
    // The plug-in gets the path the scene gave, as a user who types it gets it ({folder} is the
    // home folder of these runs too).
    QTest::newRow("save: into a folder not there yet")
        << R"({"steps": ["probeSave"], "answers": ["{folder}/new/deeper/Report.pdf"]})" << 0
        << QStringList{QStringLiteral("  file {folder}/new/deeper/Report.pdf")};
    // A relative path with a missing folder still resolves against the shown folder, and the
    // plug-in gets it.
    QTest::newRow("save: a relative path into a folder not there yet")
        << R"({"steps": ["probeSave"], "answers": ["new/Report.pdf"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe save) -> {folder}/new/Report.pdf"),
                       QStringLiteral("  file {folder}/new/Report.pdf")};
    // ~ is the HOME the slot sets to the shown folder, so ~/new/Abri.pdf becomes
    // {folder}/new/Abri.pdf.
    QTest::newRow("save: from the home folder, ~/")
        << R"({"steps": ["probeSave"], "answers": ["~/new/Abri.pdf"]})" << 0
        << QStringList{QStringLiteral("  file {folder}/new/Abri.pdf")};
    // $HOME is expanded to the same folder.
    QTest::newRow("save: from the home folder, $HOME/")
        << R"({"steps": ["probeSave"], "answers": ["$HOME/new/Abri.pdf"]})" << 0
        << QStringList{QStringLiteral("  file {folder}/new/Abri.pdf")};
    QTest::newRow("save: a file:// address")
        << R"({"steps": ["probeSave"], "answers": ["file://{folder}/new/Abri.pdf"]})" << 0
        << QStringList{QStringLiteral("  file {folder}/new/Abri.pdf")};
    // What the dialog cannot take fails the run with its own reason, and the dialog is cancelled.
    QTest::newRow("save: a double quote in the name")
        << R"({"steps": ["probeSave"], "answers": ["Abri \"2\".eskol6"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Abri \"2\".eskol6\" cannot be typed: the dialog reads a double "
                                      "quote as the bounds of a list of names for dialog QFileDialog (Probe save) "
                                      "({folder}/Abri \"2\".eskol6)"),
                       QStringLiteral("  file cancelled")};
    // sub exists as a folder, made by the slot's mkpath, so it is refused as a file.
    QTest::newRow("save: a folder")
        << R"({"steps": ["probeSave"], "answers": ["sub"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"sub\" names a folder, not a file for dialog QFileDialog (Probe save) "
                                      "({folder}/sub)"),
                       QStringLiteral("  file cancelled")};
    // An empty answer resolves to the shown folder itself, which the reason quotes.
    QTest::newRow("save: an empty name")
        << R"({"steps": ["probeSave"], "answers": [""]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"\" is empty: it names no file for dialog QFileDialog (Probe save) "
                                      "({folder})"),
                       QStringLiteral("  file cancelled")};
    // "." is the shown folder, printed without a trailing /.
    QTest::newRow("save: .")
        << R"({"steps": ["probeSave"], "answers": ["."]})" << 4
        << QStringList{QStringLiteral("Scripted answer \".\" names a folder, not a file for dialog QFileDialog (Probe save) "
                                      "({folder})")};
    // ".." is the temporary folder that holds the shown one; only the cancel is checked.
    QTest::newRow("open: ..")
        << R"({"steps": ["probeOpen"], "answers": [".."]})" << 4
        << QStringList{QStringLiteral("  file cancelled")};
    // 252 letters and ".pdf" make 256 ASCII characters, so 256 bytes in UTF-8, one over the 255
    // limit in the message.
    const QString longName = QString(252, QLatin1Char('a')) + QStringLiteral(".pdf");
    // The name holds no %, so arg leaves it intact in both the script and the message.
    QTest::newRow("save: a name over 255 bytes")
        << QStringLiteral(R"({"steps": ["probeSave"], "answers": ["%1"]})").arg(longName) << 4
        << QStringList{QStringLiteral("Scripted answer \"%1\" names a file whose name is longer than 255 bytes for dialog "
                                      "QFileDialog (Probe save) (256 bytes)").arg(longName),
                       QStringLiteral("  file cancelled")};
}

void TestSylvorSim::checkModeAnswersFileDialogs()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A folder inside the temporary one, so ".." from it is the temporary folder.
    const QString shown = folder.filePath(QStringLiteral("shown"));
    // mkpath makes both the shown folder and its sub folder in one call.
    QVERIFY(QDir().mkpath(shown + QStringLiteral("/sub")));
    // The file that the replace and open rows expect to find.
    QVERIFY(writeText(shown + QStringLiteral("/Abri.eskol6"), QStringLiteral("<EskolProject/>")));
    // {folder} is filled in before the scene is written, so the host reads absolute paths.
    const QString scene = writeScene(folder, QString(script).replace(QStringLiteral("{folder}"), shown));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    // The probe's dialogs show this folder; relative answers resolve against it.
    env.insert(QStringLiteral("SYLVOR_PROBE_FOLDER"), shown);
    // HOME is the same folder, for the ~/ and $HOME/ rows.
    env.insert(QStringLiteral("HOME"), shown);
    const ProcessRun r = run({QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe}, env);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QStringList printed = r.out.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The same substitution, applied to each expected line.
        const QString expected = QString(line).replace(QStringLiteral("{folder}"), shown);
        QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + r.out));
    }
    // Every row, passing or failing, uses all of its answers.
    QVERIFY2(!r.out.contains(QStringLiteral("not used")), qPrintable(r.out));
    QCOMPARE(r.out.contains(QStringLiteral("Check failed (exit code 4)")), exitCode != 0);
}

// Each scripted pick answers one pick of the host, in order: a pick that finds none left is
// cancelled and fails the run, saying what the plug-in asked for, and a pick left unused fails it.
void TestSylvorSim::checkModeTakesEachPickOnce_data()
{
    // Rows give a script with picks, the exit code, and lines that must each be printed; picks are
    // counted from 0 in messages.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // The first pick takes element 1; null cancels the second and is still a scripted answer, so
    // exit 0.
    QTest::newRow("one pick each") << R"({"steps": ["probePick", "probePick"], "picks": [[1], null]})" << 0
                                   << QStringList{QStringLiteral("  pick cancelled")};
    // The second pick is unused, so the run fails; the final status is the probe's "picked 1".
    QTest::newRow("a pick left unused")
        << R"({"steps": ["probePick"], "picks": [[1], [1]]})" << 4
        << QStringList{QStringLiteral("  picked 1"), QStringLiteral("Scripted pick not used: picks[1] [1]"),
                       QStringLiteral("Check failed (exit code 4): picked 1")};
    // An unused null counts as an unused pick too.
    QTest::newRow("a cancel left unused")
        << R"({"steps": ["probePick"], "picks": [[1], null]})" << 4
        << QStringList{QStringLiteral("Scripted pick not used: picks[1] null")};
    // Picks with no step to ask for them fail the run.
    QTest::newRow("picks and no step") << R"({"picks": [[1]]})" << 4
                                       << QStringList{QStringLiteral("Scripted pick not used: picks[0] [1]")};
    // The second pick finds nothing scripted; the message gives its index and the prompt the probe
    // showed.
    QTest::newRow("no pick left")
        << R"({"steps": ["probePick", "probePick"], "picks": [[1]]})" << 4
        << QStringList{QStringLiteral("Pick without a scripted answer: picks[1] (the plug-in asked: Pick a beam)"),
                       QStringLiteral("Check failed (exit code 4): pick cancelled")};
}

void TestSylvorSim::checkModeTakesEachPickOnce()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    const ProcessRun r = runProbe(writeScene(folder, script));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QString missing = lineNotPrinted(r, lines);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
    // A missing or unused pick is reported exactly when the run fails.
    QCOMPARE(r.out.contains(QStringLiteral("Pick without a scripted answer")) || r.out.contains(QStringLiteral("not used")),
             exitCode != 0);
}

// The host answers only as a user can: a pick among the elements the prompt offered, a placement
// the scene scripts, a button that is enabled and shown, named by its text or its role, and a
// part of a section the model holds. Anything else fails the run, saying what and where.
void TestSylvorSim::checkModeAnswersOnlyAsAUserCan_data()
{
    // Rows give a script, extra scene content for writeScene, the exit code, and lines that must
    // each be printed.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("more"); // what else the scene holds
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    const QString none;
    // A section named HEA 200 placed before "script"; only the part row uses it.
    const QString heaSection = QStringLiteral(R"("sections": [{"name": "HEA 200", "section": [200, 190]}])");
    // probePickFrom offers only element 1, as the message in the next row shows.
    QTest::newRow("pick: among the elements offered") << R"({"steps": ["probePickFrom"], "picks": [[1]]})" << none << 0
                                                      << QStringList{QStringLiteral("  picked 1")};
    // Element 2 was not offered, so the whole pick is refused and cancelled.
    QTest::newRow("pick: an element not offered")
        << R"({"steps": ["probePickFrom"], "picks": [[1, 2]]})" << none << 4
        << QStringList{QStringLiteral("Scripted pick picks[0] [1, 2] names elements the prompt did not offer "
                                      "(offered: [1]; the plug-in asked: Pick a beam)"),
                       QStringLiteral("  pick cancelled")};
    // One placement made, then the null cancels the next, so the probe reports one placed.
    QTest::newRow("placement: one, then cancelled")
        << R"({"steps": ["probePlace"], "placements": [[0, 0, 500], null]})" << none << 0
        << QStringList{QStringLiteral("  placed 1")};
    // No placement is scripted, so the probe places none and the run fails.
    QTest::newRow("placement: none scripted")
        << R"({"steps": ["probePlace"]})" << none << 4
        << QStringList{QStringLiteral("Placement without a scripted answer: placements[0] (the plug-in asked: Place the beam)"),
                       QStringLiteral("  placed 0")};
    // The leading null cancels at once, leaving [0, 0, 500] unused.
    QTest::newRow("placement: one left unused")
        << R"({"steps": ["probePlace"], "placements": [null, [0, 0, 500]]})" << none << 4
        << QStringList{QStringLiteral("Scripted placement not used: placements[1] [0, 0, 500]"), QStringLiteral("  placed 0")};
    // With HEA 200 in the scene the host creates the part.
    QTest::newRow("part: of a section the model holds") << R"({"steps": ["probePart"]})" << heaSection << 0
                                                        << QStringList{QStringLiteral("  part made")};
    // Without sections the host refuses; the line quotes the host's own error text.
    QTest::newRow("part: refused by the host")
        << R"({"steps": ["probePart"]})" << none << 4
        << QStringList{QStringLiteral("Part not created by the host: Section element not created: unknown section "
                                      "\"HEA 200\" or invalid axis"),
                       QStringLiteral("  part refused")};
    // "ok" presses the button box's OK, and the form's own handler stores the form.
    QTest::newRow("ok: the button box's OK, its own handler run")
        << R"({"steps": ["probeForm"], "answers": ["ok"]})" << none << 0
        << QStringList{QStringLiteral("Dialog answered: probeForm (Probe form) -> OK"), QStringLiteral("  form stored")};
    QTest::newRow("cancel: the button box's Cancel")
        << R"({"steps": ["probeForm"], "answers": ["cancel"]})" << none << 0
        << QStringList{QStringLiteral("Dialog answered: probeForm (Probe form) -> Cancel"), QStringLiteral("  form rejected")};
    // The disabled button is not listed among the buttons, so "ok" finds only cancel.
    QTest::newRow("ok: the only button disabled")
        << R"({"steps": ["probeLocked"], "answers": ["ok"]})" << none << 4
        << QStringList{QStringLiteral("Scripted answer \"ok\" names no button of dialog probeLocked (Probe locked) "
                                      "(buttons: cancel)"),
                       QStringLiteral("  locked rejected")};
    // Naming the disabled button by its text fails as well; only the rejection is checked.
    QTest::newRow("a disabled button by its text")
        << R"({"steps": ["probeLocked"], "answers": ["Continue"]})" << none << 4
        << QStringList{QStringLiteral("  locked rejected")};
    // The box's buttons read Replace and Keep; "yes" picks Replace by its role, not by its text.
    QTest::newRow("yes: the button of that role")
        << R"({"steps": ["probeReplace"], "answers": ["yes"]})" << none << 0
        << QStringList{QStringLiteral("Box answered: Replace it? -> Replace"), QStringLiteral("  answered Replace")};
    // An empty answer matches no button text or role.
    QTest::newRow("an empty answer names no button")
        << R"({"steps": ["probeReplace"], "answers": [""]})" << none << 4
        << QStringList{QStringLiteral("Scripted answer \"\" names no button of box Replace it? (buttons: Replace, Keep)")};
    // The print dialog takes a scripted cancel like any other dialog.
    QTest::newRow("print dialog: cancelled") << R"({"steps": ["probePrint"], "answers": ["cancel"]})" << none << 0
                                             << QStringList{QStringLiteral("Dialog answered: QPrintDialog (Print) -> Cancel"),
                                                           QStringLiteral("  print cancelled")};
    QTest::newRow("print dialog: no answer")
        << R"({"steps": ["probePrint"]})" << none << 4
        << QStringList{QStringLiteral("Dialog without a scripted answer: QPrintDialog (Print)"), QStringLiteral("  print cancelled")};
}

void TestSylvorSim::checkModeAnswersOnlyAsAUserCan()
{
    QFETCH(QString, script);
    QFETCH(QString, more);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    // Unlike the other callers, this one passes more to writeScene.
    const ProcessRun r = runProbe(writeScene(folder, script, more));
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QString missing = lineNotPrinted(r, lines);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not in:\n") + r.out));
    QCOMPARE(r.out.contains(QStringLiteral("Check failed (exit code 4)")), exitCode != 0);
}

// A main without a GUI application for the test itself; the host runs in its own process with the
// offscreen platform.
QTEST_GUILESS_MAIN(TestSylvorSim)
#include "tst_sylvorsim.moc"
