// The host program sylvor-sim: its check mode on the example scenes, its scripted steps with the
// box answers and the analysis program's log, and how it runs or refuses a plug-in module.
#include "support/ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString program = QStringLiteral(VANTREL_BINARY_DIR "/sylvor-sim");
const QString probe = QStringLiteral(VANTREL_BINARY_DIR "/sylvor-sim-probe.so");

QString example(const QString &name) { return QStringLiteral(VANTREL_SOURCE_DIR "/examples/") + name; }

ProcessRun run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return runProcess(program, arguments, env, 60000);
}

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) >= 0;
}

// A scene of one beam with the given script.
QString writeScene(const QTemporaryDir &folder, const QString &script)
{
    const QString path = folder.filePath(QStringLiteral("scene.json"));
    writeText(path, QStringLiteral(R"({"elements": [{"id": 1, "kind": "beam", "from": [0, 0, 0], "to": [1000, 0, 0],)"
                                   R"( "section": [100, 200]}], "script": %1})").arg(script));
    return path;
}

// The check run of the scene with the probe's window up.
ProcessRun runProbe(const QString &scene)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    return run({QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe}, env);
}

// The first of the lines the run did not print as a line of its own; empty when it printed all.
QString lineNotPrinted(const ProcessRun &r, const QStringList &lines)
{
    const QStringList printed = r.out.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!printed.contains(line))
            return line;
    }
    return QString();
}

} // namespace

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
};

void TestSylvorSim::checkModeSummarisesExample_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("timber frame") << example(QStringLiteral("timber-frame.json"))
                                  << QStringList{QStringLiteral("Project: /tmp/Sylvor/Projects/Charpente.3d (language fr_FR, project data: 2)"),
                                                 QStringLiteral("Elements: 25"), QStringLiteral("  post: 6"),
                                                 QStringLiteral("  purlin: 3"), QStringLiteral("  rafter: 10"),
                                                 QStringLiteral("  support: 6"), QStringLiteral("Materials: 3"),
                                                 QStringLiteral("  C24 (code C24, group Bois massif): 16 elements"),
                                                 QStringLiteral("  GL24h (code GL24h, group Lamellé-collé): 3 elements"),
                                                 QStringLiteral("  Appuis (code Appuis, group Statique): 6 elements"),
                                                 QStringLiteral("  Toiture: 13 elements")};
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
    const ProcessRun r = run({QStringLiteral("--check"), scene});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList printed = r.out.split(QLatin1Char('\n'));
    QCOMPARE(printed.first(), QStringLiteral("Scene: ") + scene);
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + r.out));
}

void TestSylvorSim::checkModeRunsPlugin()
{
    const ProcessRun r = run({QStringLiteral("--check"), example(QStringLiteral("timber-frame.json")),
                       QStringLiteral("--plugin"), probe});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Plug-in: Probe (needs Sylvor 30.4, host 30.4)")), qPrintable(r.out));
    const int init = r.out.indexOf(
        QStringLiteral("probe: init, 25 elements, first \"Appui Articul?\", file /tmp/Sylvor/Projects/Charpente.3d"));
    const int active = r.out.indexOf(QStringLiteral("Plug-in started (active: yes)"));
    const int close = r.out.indexOf(QStringLiteral("probe: close"));
    const int closed = r.out.indexOf(QStringLiteral("Plug-in closed (active: no)"));
    QVERIFY2(init >= 0 && active > init && close > active && closed > close, qPrintable(r.out));
}

void TestSylvorSim::refusesPlugin_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("minimumMajor");
    QTest::addColumn<QString>("message");
    QTest::newRow("needs a newer host") << probe << QStringLiteral("31") << QStringLiteral("needs Sylvor 31.4, this host is 30.4");
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/Vantrel.so") << QString() << QStringLiteral("no such file");
    QTest::newRow("not a library") << example(QStringLiteral("timber-frame.json")) << QString() << QStringLiteral("timber-frame.json: ");
}

void TestSylvorSim::refusesPlugin()
{
    QFETCH(QString, module);
    QFETCH(QString, minimumMajor);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!minimumMajor.isEmpty())
        env.insert(QStringLiteral("SYLVOR_PROBE_MIN_MAJOR"), minimumMajor);
    const ProcessRun r = run({QStringLiteral("--check"), example(QStringLiteral("timber-frame.json")),
                       QStringLiteral("--plugin"), module}, env);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains(QStringLiteral("sylvor-sim: ") + module), qPrintable(r.err));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("probe: init")));
}

void TestSylvorSim::refusesBadScene()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"elements": [{"id": 1, "kind": "beem", "from": [0, 0, 0], "to": [1, 0, 0], "section": [1, 1]}]})");
    file.close();
    const ProcessRun r = run({QStringLiteral("--check"), path});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(path + QStringLiteral(": elements[0] (id 1).kind: unknown kind \"beem\"")), qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("Elements:")));
}

void TestSylvorSim::checkModeRunsSteps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("answered from the scene")
        << R"({"steps": ["probeAsk"], "answers": ["No"]})" << QStringList() << 0
        << QStringList{QStringLiteral("Step probeAsk: pressed \"Ask\""), QStringLiteral("  answered No"),
                       QStringLiteral("Box answered: Go on? -> No")};
    QTest::newRow("by its standard name")
        << R"({"steps": ["probeAsk"], "answers": ["yes"]})" << QStringList() << 0
        << QStringList{QStringLiteral("  answered Yes")};
    QTest::newRow("steps of the command line first")
        << R"({"steps": ["nothingHere"], "answers": ["No"]})" << QStringList{QStringLiteral("--step"), QStringLiteral("probeAsk")} << 0
        << QStringList{QStringLiteral("Step probeAsk: pressed \"Ask\"")};
    QTest::newRow("no such widget") << R"({"steps": ["nothingHere", "probeAsk"]})" << QStringList() << 4
                                    << QStringList{QStringLiteral("Step nothingHere: no such widget")};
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
    const ProcessRun r = run(QStringList{QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe} + arguments, env);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    for (const QString &line : lines)
        QVERIFY2(r.out.split(QLatin1Char('\n')).contains(line), qPrintable(line + QStringLiteral(" not in:\n") + r.out));
    // A failed step stops the run: the step after it is never pressed; the run ends saying so,
    // with what the status view showed last.
    if (exitCode != 0) {
        QVERIFY2(!r.out.contains(QStringLiteral("pressed")), qPrintable(r.out));
        QVERIFY2(r.out.endsWith(QStringLiteral("Check failed (exit code 4): (empty status view)\n")), qPrintable(r.out));
    }
}

void TestSylvorSim::checkModeAnswersEachBoxOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one answer a box")
        << R"({"steps": ["probeAsk", "probeAsk"], "answers": ["Yes", "No"]})" << 0
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("Box answered: Go on? -> No")};
    // The box is cancelled, so that the run goes on, and the run fails.
    QTest::newRow("no answer left")
        << R"({"steps": ["probeAsk", "probeAsk"], "answers": ["Yes"]})" << 4
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("Box answered: Go on? -> Cancel"),
                       QStringLiteral("Box without a scripted answer: Go on?"),
                       QStringLiteral("Check failed (exit code 4): answered Cancel")};
    QTest::newRow("answer left unused")
        << R"({"steps": ["probeAsk"], "answers": ["Yes", "Save"]})" << 4
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("Scripted answer not used: Save"),
                       QStringLiteral("Check failed (exit code 4): answered Yes")};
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

    QTest::newRow("box: an answer of none of its buttons")
        << R"({"steps": ["probeAsk"], "answers": ["Save"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Save\" names no button of box Go on? (buttons: Cancel, Yes, No)"),
                       QStringLiteral("Box answered: Go on? -> Cancel"), QStringLiteral("  answered Cancel")};
    QTest::newRow("dialog: no answer")
        << R"({"steps": ["probeDialog"]})" << 4
        << QStringList{QStringLiteral("Dialog without a scripted answer: probeSettings (Probe settings)"),
                       QStringLiteral("  dialog rejected")};
    QTest::newRow("dialog: its button")
        << R"({"steps": ["probeDialog"], "answers": ["Apply"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: probeSettings (Probe settings) -> Apply"),
                       QStringLiteral("  dialog accepted")};
    QTest::newRow("dialog: ok") << R"({"steps": ["probeDialog"], "answers": ["ok"]})" << 0
                                << QStringList{QStringLiteral("Dialog answered: probeSettings (Probe settings) -> Ok"),
                                               QStringLiteral("  dialog accepted")};
    QTest::newRow("dialog: an answer of none of its buttons")
        << R"({"steps": ["probeDialog"], "answers": ["Yes"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Yes\" names no button of dialog probeSettings (Probe settings) "
                                      "(buttons: Apply, ok, cancel)"),
                       QStringLiteral("  dialog rejected")};
    QTest::newRow("each answer to the dialog it names")
        << R"({"steps": ["probeAsk", "probeDialog"], "answers": [{"dialog": "Probe settings", "answer": "Apply"}, "No"]})"
        << 0
        << QStringList{QStringLiteral("Box answered: Go on? -> No"),
                       QStringLiteral("Dialog answered: probeSettings (Probe settings) -> Apply")};
    QTest::newRow("a named dialog that never comes")
        << R"({"steps": ["probeAsk"], "answers": [{"dialog": "probeSettings", "answer": "ok"}, "Yes"]})" << 4
        << QStringList{QStringLiteral("Box answered: Go on? -> Yes"),
                       QStringLiteral("Scripted answer not used: ok (for probeSettings)")};
}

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

void TestSylvorSim::checkModeReadsAnalysisLog_data()
{
    QTest::addColumn<QString>("before");   // the log before the run; null: no log
    QTest::addColumn<QString>("during");   // what the step adds to it; null: nothing
    QTest::addColumn<QString>("atClose");  // what the plug-in's close adds to it; null: nothing
    QTest::addColumn<bool>("exchangeFile");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line"); // {file}: the exchange file, {log}: the log

    const QString opened = QStringLiteral("12:00:00 [42] OpenProject(\"/tmp/Abri.eskol6\") -> 1\n");
    const QString created = QStringLiteral("12:00:01 [42] CreateStudy(\"WStrRafter_16_0\", \"WStrRafter\", \"{file}\") -> 1");
    const QString none;
    const QString noStudy = QStringLiteral("No study reached the analysis program");
    QTest::newRow("study created") << opened << created << none << true << 0
                                   << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file}");
    QTest::newRow("exchange file gone") << opened << created << none << false << 0
                                        << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file} (missing)");
    QTest::newRow("refused by the program")
        << opened << QString(created).replace(QStringLiteral("-> 1"), QStringLiteral("-> 0")) << none << true << 4 << noStudy;
    QTest::newRow("only the site data")
        << opened << QStringLiteral("12:00:01 [42] CreateStudy(\"GHSnowWindSeism_1\", \"GHSnowWindSeism\", \"{file}\") -> 1")
        << none << true << 4 << noStudy;
    QTest::newRow("a study at the close") << opened << none << created << true << 0
                                          << QStringLiteral("Study created, exchange file WStrRafter_16_0: {file}");
    QTest::newRow("created before the steps") << opened + created + QLatin1Char('\n') << none << none << true << 4 << noStudy;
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
    const QString scene = writeScene(folder, QStringLiteral(R"({"steps": ["probeAsk"], "answers": ["Yes"]})"));
    const QString file = folder.filePath(QStringLiteral("Rafter.eebox6"));
    const QString logPath = folder.filePath(QStringLiteral("eskol-sim.log"));
    const auto filled = [&](QString text) {
        return text.replace(QStringLiteral("{file}"), file).replace(QStringLiteral("{log}"), logPath);
    };
    if (exchangeFile)
        QVERIFY(writeText(file, QStringLiteral("<Studies/>")));
    if (!before.isNull())
        QVERIFY(writeText(logPath, filled(before)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("SYLVOR_PROBE_LOG"), logPath);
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
    QVERIFY2(r.out.endsWith(failed) == (exitCode != 0), qPrintable(r.out));
}

// The general hypotheses (the site data) are the study of the steps when they reach the program
// after a dialog took the scene's answer (as the project data, saved, send them); those the
// plug-in sends by itself, after a box or a cancelled dialog, before the steps or at its close,
// are not.
void TestSylvorSim::checkModeCountsTheSiteDataOfTheSteps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("during");  // what the step adds to the log
    QTest::addColumn<QString>("atClose"); // what the close adds to it
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");

    const QString siteData = QStringLiteral("12:00:01 [42] CreateStudy(\"GHSnowWindSeism_1\", \"GHSnowWindSeism\", \"{file}\") -> 1");
    const QString none;
    const QString dialog = QStringLiteral(R"({"steps": ["probeDialog"], "answers": ["%1"]})");
    const QString counted = QStringLiteral("Study created, exchange file GHSnowWindSeism_1: {file}");
    const QString noStudy = QStringLiteral("No study reached the analysis program");
    QTest::newRow("after the dialog, pressed") << dialog.arg(QStringLiteral("Apply")) << siteData << none << 0 << counted;
    QTest::newRow("after the dialog, accepted") << dialog.arg(QStringLiteral("ok")) << siteData << none << 0 << counted;
    QTest::newRow("after the dialog, cancelled") << dialog.arg(QStringLiteral("cancel")) << siteData << none << 4 << noStudy;
    QTest::newRow("after a box") << QStringLiteral(R"({"steps": ["probeAsk"], "answers": ["Yes"]})") << siteData << none << 4
                                 << noStudy;
    QTest::newRow("refused after the dialog")
        << dialog.arg(QStringLiteral("Apply")) << QString(siteData).replace(QStringLiteral("-> 1"), QStringLiteral("-> 0")) << none
        << 4 << noStudy;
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
    const QString file = folder.filePath(QStringLiteral("GHSnowWindSeism.eebox6"));
    const QString logPath = folder.filePath(QStringLiteral("eskol-sim.log"));
    QVERIFY(writeText(file, QStringLiteral("<ExpressBoxProject/>")));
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
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // {folder}: the folder the dialogs show

    QTest::newRow("save: no answer")
        << R"({"steps": ["probeSave"]})" << 4
        << QStringList{QStringLiteral("Dialog without a scripted answer: QFileDialog (Probe save)"),
                       QStringLiteral("  file cancelled")};
    QTest::newRow("save: a name in its folder")
        << R"({"steps": ["probeSave"], "answers": ["Abri 2.eskol6"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe save) -> {folder}/Abri 2.eskol6"),
                       QStringLiteral("  file {folder}/Abri 2.eskol6")};
    QTest::newRow("save: a path elsewhere")
        << R"({"steps": ["probeSave"], "answers": ["{folder}/sub/Report.pdf"]})" << 0
        << QStringList{QStringLiteral("  file {folder}/sub/Report.pdf")};
    QTest::newRow("save: cancel")
        << R"({"steps": ["probeSave"], "answers": ["cancel"]})" << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe save) -> Cancel"),
                       QStringLiteral("  file cancelled")};
    QTest::newRow("save over a file that is there, replaced")
        << R"({"steps": ["probeSave"], "answers": ["Abri.eskol6", "Yes"]})" << 0
        << QStringList{QStringLiteral("Box answered: Abri.eskol6 already exists. Do you want to replace it? -> Yes"),
                       QStringLiteral("  file {folder}/Abri.eskol6")};
    QTest::newRow("save over a file that is there, no answer to the question")
        << R"({"steps": ["probeSave"], "answers": ["Abri.eskol6"]})" << 4
        << QStringList{QStringLiteral("Box without a scripted answer: Abri.eskol6 already exists. Do you want to replace it?"),
                       QStringLiteral("Dialog without a scripted answer: QFileDialog (Probe save)"),
                       QStringLiteral("  file cancelled")};
    QTest::newRow("open: a file that is there, for the dialog it names")
        << R"({"steps": ["probeAsk", "probeOpen"], "answers": [{"dialog": "Probe open", "answer": "Abri.eskol6"}, "Yes"]})"
        << 0
        << QStringList{QStringLiteral("Dialog answered: QFileDialog (Probe open) -> {folder}/Abri.eskol6"),
                       QStringLiteral("Box answered: Go on? -> Yes"), QStringLiteral("  file {folder}/Abri.eskol6")};
    QTest::newRow("open: no such file")
        << R"({"steps": ["probeOpen"], "answers": ["Hangar.eskol6"]})" << 4
        << QStringList{QStringLiteral("Scripted answer \"Hangar.eskol6\" names no file for dialog QFileDialog (Probe open) "
                                      "(no file {folder}/Hangar.eskol6)"),
                       QStringLiteral("Dialog answered: QFileDialog (Probe open) -> Cancel"), QStringLiteral("  file cancelled")};
    QTest::newRow("open: cancel") << R"({"steps": ["probeOpen"], "answers": ["Cancel"]})" << 0
                                  << QStringList{QStringLiteral("  file cancelled")};
}

void TestSylvorSim::checkModeAnswersFileDialogs()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString shown = folder.filePath(QStringLiteral("shown"));
    QVERIFY(QDir().mkpath(shown + QStringLiteral("/sub")));
    QVERIFY(writeText(shown + QStringLiteral("/Abri.eskol6"), QStringLiteral("<EskolProject/>")));
    const QString scene = writeScene(folder, QString(script).replace(QStringLiteral("{folder}"), shown));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SYLVOR_PROBE_WINDOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("SYLVOR_PROBE_FOLDER"), shown);
    const ProcessRun r = run({QStringLiteral("--check"), scene, QStringLiteral("--plugin"), probe}, env);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.out + r.err));
    const QStringList printed = r.out.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString expected = QString(line).replace(QStringLiteral("{folder}"), shown);
        QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + r.out));
    }
    QVERIFY2(!r.out.contains(QStringLiteral("not used")), qPrintable(r.out));
    QCOMPARE(r.out.contains(QStringLiteral("Check failed (exit code 4)")), exitCode != 0);
}

// Each scripted pick answers one pick of the host, in order: a pick that finds none left is
// cancelled and fails the run, saying what the plug-in asked for, and a pick left unused fails it.
void TestSylvorSim::checkModeTakesEachPickOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one pick each") << R"({"steps": ["probePick", "probePick"], "picks": [[1], null]})" << 0
                                   << QStringList{QStringLiteral("  pick cancelled")};
    QTest::newRow("a pick left unused")
        << R"({"steps": ["probePick"], "picks": [[1], [1]]})" << 4
        << QStringList{QStringLiteral("  picked 1"), QStringLiteral("Scripted pick not used: picks[1] [1]"),
                       QStringLiteral("Check failed (exit code 4): picked 1")};
    QTest::newRow("a cancel left unused")
        << R"({"steps": ["probePick"], "picks": [[1], null]})" << 4
        << QStringList{QStringLiteral("Scripted pick not used: picks[1] null")};
    QTest::newRow("picks and no step") << R"({"picks": [[1]]})" << 4
                                       << QStringList{QStringLiteral("Scripted pick not used: picks[0] [1]")};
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
    QCOMPARE(r.out.contains(QStringLiteral("Pick without a scripted answer")) || r.out.contains(QStringLiteral("not used")),
             exitCode != 0);
}

QTEST_GUILESS_MAIN(TestSylvorSim)
#include "tst_sylvorsim.moc"
