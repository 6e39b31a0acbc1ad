// sylvor-sim: the simulated Sylvor host program. It loads a JSON scene, shows it, and runs a
// plug-in module against the simulated host. With --check it loads the scene (and the
// plug-in), runs the scene's steps (or those of --step) on the plug-in's window with the
// scene's picks and box answers, its zoning service or none, prints a summary and exits.
// The run fails when the scene left a box, a dialog, a pick or a placement without its answer,
// an answer, a pick or a placement unused, when the host refused a part or a pick, or when a
// step failed in the analysis program (a study refused or not saved).
#include "CheckRun.h"
#include "CheckScript.h"
#include "ModalDriver.h"
#include "PluginModule.h"
#include "RunZoningService.h"
#include "SceneSummary.h"
#include "ScriptedPicks.h"
#include "SimHostWindow.h"

#include "simhost/SimHost.h"
#include "simhost/SimSceneLoader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

namespace {

// Lets the plug-in's queued work run for a moment.
void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes "--plugin PATH" (or "--plugin=PATH") out of the arguments before the application
// sees them: Qt's own "-plugin" option would swallow it.
QString takePluginOption(int &argc, char *argv[])
{
    QString path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "--plugin" || arg == "-plugin") && i + 1 < argc) {
            path = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith("--plugin=")) {
            path = QString::fromLocal8Bit(arg.mid(9));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return path;
}

// The check mode needs no display: it runs offscreen unless a platform is chosen.
void chooseOffscreenForCheck(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--check") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Puts the scene's model file and the host profile below a folder of the run's own.
void moveProjectInto(SimProject &project, const QString &folder)
{
    const QString root = QDir(folder).absolutePath();
    const QString modelName = QFileInfo(project.currentFilePath).fileName();
    QDir().mkpath(root + QStringLiteral("/Projects"));
    project.currentFilePath = root + QStringLiteral("/Projects/") + modelName;
    project.installationDirectory = root + QStringLiteral("/Profile/");
    project.pluginDirectory = root + QStringLiteral("/Profile/API.x64/Vantrel/");
}

// Each line of the text indented by two blanks.
QString indented(const QString &text)
{
    QString result;
    for (const QString &line : text.split(QLatin1Char('\n')))
        result += QStringLiteral("  ") + line + QLatin1Char('\n');
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString pluginPath = takePluginOption(argc, argv);
    chooseOffscreenForCheck(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sylvor-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The simulated Sylvor host."));
    parser.addHelpOption();
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Load the scene and the plug-in, print a summary and exit."));
    const QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("The plug-in module to run."),
                                          QStringLiteral("PATH"));
    const QCommandLineOption projectFolderOption(
        QStringLiteral("project-folder"),
        QStringLiteral("Give the run a folder of its own: the scene's model file goes to FOLDER/Projects, "
                       "the host profile (and its plug-in folder) to FOLDER/Profile."),
        QStringLiteral("FOLDER"));
    const QCommandLineOption stepOption(
        QStringLiteral("step"),
        QStringLiteral("Check mode: press the plug-in's widget of this object name (repeatable; replaces the scene's steps)."),
        QStringLiteral("OBJECT"));
    const QCommandLineOption analysisLogOption(
        QStringLiteral("analysis-log"),
        QStringLiteral("Check mode: the analysis program's call log, printed after the steps; a run whose steps "
                       "created no study there fails."),
        QStringLiteral("FILE"));
    parser.addOption(checkOption);
    parser.addOption(stepOption);
    parser.addOption(analysisLogOption);
    parser.addOption(pluginOption);
    parser.addOption(projectFolderOption);
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The JSON scene to load."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    const QString scenePath = positional.value(0);
    const bool check = parser.isSet(checkOption);

    SimHost host;
    if (!scenePath.isEmpty()) {
        QString error;
        if (!SimSceneLoader::load(scenePath, host, &error)) {
            err << "sylvor-sim: " << error << '\n';
            return 2;
        }
    }

    if (parser.isSet(projectFolderOption))
        moveProjectInto(host.project(), parser.value(projectFolderOption));

    SimHostWindow window(host);
    window.setSceneName(QFileInfo(scenePath).fileName());
    host.project().mainWindowHandle = static_cast<std::uintptr_t>(window.winId());

    PluginModule plugin;
    if (!pluginPath.isEmpty()) {
        QString error;
        if (!plugin.load(pluginPath, &error)) {
            err << "sylvor-sim: " << error << '\n';
            return 3;
        }
    }

    if (check) {
        out << SceneSummary::text(host, scenePath);
        // Every modal box of the run is answered from the scene: nothing waits for a user.
        const CheckScript script = CheckScript::read(scenePath);
        ModalDriver modalDriver(script.answers);
        // And every pick, each scripted pick once.
        const ScriptedPicks picks(host.script());
        const QStringList steps = parser.isSet(stepOption) ? parser.values(stepOption) : script.steps;
        bool passed = true;
        QString lastStatus;
        if (plugin.isLoaded()) {
            // For the time of the plug-in's run, until it is closed.
            const RunZoningService zoningService(script.zoningService);
            out << zoningService.summary() << '\n';
            out << QStringLiteral("Plug-in: %1 (needs Sylvor %2.%3, host %4.%5)\n")
                       .arg(plugin.name())
                       .arg(plugin.minimumMajor())
                       .arg(plugin.minimumMinor())
                       .arg(SimHost::apiVersionMajor)
                       .arg(SimHost::apiVersionMinor);
            out.flush();
            plugin.init(host.factory());
            runEventsFor(200);
            out << QStringLiteral("Plug-in started (active: %1)\n").arg(plugin.isActive() ? "yes" : "no");
            out.flush();
            CheckRun run(out);
            if (parser.isSet(analysisLogOption))
                run.markAnalysisLog(parser.value(analysisLogOption));
            QObject::connect(&modalDriver, &ModalDriver::dialogAnswered, &app, [&run] { run.noteAnsweredDialog(); });
            if (!steps.isEmpty()) {
                passed = run.runSteps(steps);
                lastStatus = CheckRun::statusText();
                out << QStringLiteral("Status view:\n") << indented(lastStatus);
            }
            plugin.close();
            runEventsFor(50);
            out << QStringLiteral("Plug-in closed (active: %1)\n").arg(plugin.isActive() ? "yes" : "no");
            for (const QString &answered : modalDriver.answered())
                out << answered << '\n';
            // The scene answers every box and dialog of the run, each answer once.
            for (const QString &failure : modalDriver.failures())
                out << failure << '\n';
            for (const QString &answer : modalDriver.unusedAnswers())
                out << QStringLiteral("Scripted answer not used: ") << answer << '\n';
            for (const QString &failure : picks.failures())
                out << failure << '\n';
            for (const QString &pick : picks.unusedPicks())
                out << QStringLiteral("Scripted pick not used: ") << pick << '\n';
            for (const QString &placement : picks.unusedPlacements())
                out << QStringLiteral("Scripted placement not used: ") << placement << '\n';
            // A part of a connection that the host did not make: the model lacks it.
            for (const QString &part : host.refusedParts())
                out << QStringLiteral("Part not created by the host: ") << part << '\n';
            passed = passed && modalDriver.failures().isEmpty() && modalDriver.unusedAnswers().isEmpty()
                && picks.failures().isEmpty() && picks.unusedPicks().isEmpty() && picks.unusedPlacements().isEmpty()
                && host.refusedParts().isEmpty();
            // After the close, which may still save the analysis project.
            if (parser.isSet(analysisLogOption)) {
                const bool studied = run.reportAnalysisLog();
                if (!steps.isEmpty())
                    passed = studied && passed;
            }
        } else if (parser.isSet(stepOption)) {
            out << QStringLiteral("Steps not run: no plug-in\n");
            passed = false;
        }
        const int exitCode = passed ? 0 : 4;
        // A failed run ends with what the plug-in said last, which tells why.
        if (!passed)
            out << QStringLiteral("Check failed (exit code %1): %2\n").arg(exitCode).arg(CheckRun::oneLine(lastStatus));
        out.flush();
        return exitCode;
    }

    window.show();
    if (plugin.isLoaded()) {
        QObject::connect(&window, &SimHostWindow::startPluginRequested, &window,
                         [&] { plugin.init(host.factory()); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&] { plugin.close(); });
        QTimer::singleShot(0, &window, [&] { plugin.init(host.factory()); });
    }
    return app.exec();
}
