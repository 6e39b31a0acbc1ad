// eskol-sim: the simulated analysis program.
//
//   eskol-sim [--log FILE] [--faults FILE] [-Embedding]
//       serves the program's automation class on its local endpoint until its last client has
//       gone (or, when none comes, for half a minute); the registry root comes from the
//       environment variable the component runtime sets. A fault plan that does not read as one
//       (SimEskolFaults::loadFile) ends it with code 2, the reason in its log and on stderr.
//   eskol-sim PROJECT...
//       the program started by itself on a project file (not as a server): it notes each
//       argument it was given, one "OPEN <argument>" line each after a "STANDALONE <count>" line,
//       in the log named by the environment variable ESKOL_SIM_LOG, and ends.
//   eskol-sim --register --install FOLDER --user-folder FOLDER [--version V] [--log FILE]
//             [--faults FILE] [--registry-root FOLDER]
//       registers this program as the installed analysis program.

#include "eskolsim/SimEskolCore.h"
#include "eskolsim/SimEskolFaults.h"
#include "eskolsim/SimEskolInstallation.h"
#include "eskolsim/SimEskolLog.h"
#include "eskolsim/SimEskolServer.h"
#include "windows/ComLocalServer.h"
#include "windows/ComRuntime.h"
#include "windows/RegistryStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kIdleMilliseconds = 30000;
constexpr int kGraceMilliseconds = 1000;

int registerProgram(const QCommandLineParser &options)
{
    if (options.isSet(QStringLiteral("registry-root")))
        RegistryStore::setRoot(QFileInfo(options.value(QStringLiteral("registry-root"))).absoluteFilePath());
    SimEskolInstallation installation;
    installation.program = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    installation.installFolder = QFileInfo(options.value(QStringLiteral("install"))).absoluteFilePath();
    installation.userFolder = QFileInfo(options.value(QStringLiteral("user-folder"))).absoluteFilePath();
    if (options.isSet(QStringLiteral("version")))
        installation.version = options.value(QStringLiteral("version"));
    if (options.isSet(QStringLiteral("log")))
        installation.logFile = QFileInfo(options.value(QStringLiteral("log"))).absoluteFilePath();
    if (options.isSet(QStringLiteral("faults")))
        installation.faultFile = QFileInfo(options.value(QStringLiteral("faults"))).absoluteFilePath();
    if (!options.isSet(QStringLiteral("install")) || !options.isSet(QStringLiteral("user-folder"))
        || !installation.registerProgram()) {
        std::fputs("eskol-sim: registration failed\n", stderr);
        return 1;
    }
    return 0;
}

// The program ends, with this code, rather than run on a plan other than the one written.
constexpr int kPlanRefusedExit = 2;

void refusePlan(const SimEskolLog &log, const QString &file, const QString &error)
{
    const QString text = QStringLiteral("fault plan %1 refused: %2").arg(file, error);
    log.write(QStringLiteral("EXIT ") + text);
    std::fprintf(stderr, "eskol-sim: %s\n", qPrintable(text));
}

int standAlone(const QStringList &arguments)
{
    const SimEskolLog log(qEnvironmentVariable("ESKOL_SIM_LOG"));
    log.write(QStringLiteral("STANDALONE %1").arg(arguments.size()));
    for (const QString &argument : arguments)
        log.write(QStringLiteral("OPEN ") + argument);
    return 0;
}

int serve(QCoreApplication &application, const QCommandLineParser &options)
{
    const QString root = qEnvironmentVariable(ComRuntime::registryRootVariable);
    if (!root.isEmpty())
        RegistryStore::setRoot(root);
    const SimEskolLog log(options.value(QStringLiteral("log")));
    log.write(QStringLiteral("START pid %1").arg(QCoreApplication::applicationPid()));
    const QString faultFile = options.value(QStringLiteral("faults"));
    QString planError;
    if (!faultFile.isEmpty() && !SimEskolFaults().loadFile(faultFile, &planError)) {
        refusePlan(log, faultFile, planError);
        return kPlanRefusedExit;
    }
    SimEskolCore core;
    SimEskolServer server(&core, log);
    server.setFaultFile(faultFile);
    // What a plan's rules have used belongs to the run: its programs share the user folder.
    server.faults().setRunFolder(SimEskolCore::userFolder());
    // A plan changed into one that does not read ends the program as well.
    server.setPlanRefusedHandler([&](const QString &error) {
        refusePlan(log, faultFile, error);
        application.exit(kPlanRefusedExit);
    });
    // A planned death is the system's kill: nothing of the program runs after it.
    server.setKillHandler([] { std::raise(SIGKILL); });
    ComLocalServer endpoint(&server);
    if (!endpoint.listen(ComRuntime::localServerEndpoint(SimEskolInstallation::classId))) {
        log.write(QStringLiteral("EXIT another server answers"));
        return 0;
    }
    // The program ends once no client has been connected for a while: at first (nobody came),
    // and after the last client has gone (unless another one came meanwhile).
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &application, [&] {
        if (endpoint.isIdle())
            application.quit();
    });
    idle.start(kIdleMilliseconds);
    QObject::connect(&endpoint, &ComLocalServer::clientsGone, &application, [&] { idle.start(kGraceMilliseconds); });
    const int code = application.exec();
    log.write(QStringLiteral("EXIT"));
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("eskol-sim"));
    QCommandLineParser options;
    options.addOptions({
        {QStringLiteral("log"), QStringLiteral("Call log file."), QStringLiteral("file")},
        {QStringLiteral("faults"), QStringLiteral("Planned faults (JSON)."), QStringLiteral("file")},
        {QStringLiteral("Embedding"), QStringLiteral("Started by the component runtime.")},
        {QStringLiteral("register"), QStringLiteral("Register as the installed analysis program.")},
        {QStringLiteral("install"), QStringLiteral("Installation folder."), QStringLiteral("folder")},
        {QStringLiteral("user-folder"), QStringLiteral("Folder of the working copies."), QStringLiteral("folder")},
        {QStringLiteral("version"), QStringLiteral("Version of the program."), QStringLiteral("version")},
        {QStringLiteral("registry-root"), QStringLiteral("Registry root to register into."), QStringLiteral("folder")},
    });
    options.addPositionalArgument(QStringLiteral("project"), QStringLiteral("Project file to open by itself."));
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.process(application);
    if (options.isSet(QStringLiteral("register")))
        return registerProgram(options);
    if (!options.positionalArguments().isEmpty())
        return standAlone(options.positionalArguments());
    return serve(application, options);
}
